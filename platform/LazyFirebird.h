#pragma once

#include "platform/CLazyLibrary.h"

#include <ibase.h>

// The Firebird client, opened when the first SISTEMA library is attached. A client that does not
// load makes each call fail as the client fails to reach a database: its status record holds
// isc_unavailable, which the text call then tells.
namespace LazyFirebird {
CLazyLibrary& Library();

inline constexpr auto Unavailable = [](ISC_STATUS* status, auto...) -> ISC_STATUS {
    status[0] = isc_arg_gds;
    status[1] = isc_unavailable;
    status[2] = isc_arg_end;
    return status[1];
};
// Tells the one error of that record, then that there is no more.
inline constexpr auto UnavailableText = [](ISC_SCHAR* buffer, unsigned int size, const ISC_STATUS** cursor) -> ISC_LONG {
    if (size == 0 || (*cursor)[0] == isc_arg_end)
        return 0;
    qstrncpy(buffer, "unavailable database (the Firebird client library could not be loaded)", size);
    *cursor += 2;
    return ISC_LONG(qstrlen(buffer));
};

inline constinit const CLazyFunction<decltype(&::isc_attach_database)> isc_attach_database{Library, "isc_attach_database", Unavailable};
inline constinit const CLazyFunction<decltype(&::isc_detach_database)> isc_detach_database{Library, "isc_detach_database", Unavailable};
inline constinit const CLazyFunction<decltype(&::isc_commit_transaction)> isc_commit_transaction{Library, "isc_commit_transaction", Unavailable};
inline constinit const CLazyFunction<decltype(&::isc_rollback_transaction)> isc_rollback_transaction{
    Library, "isc_rollback_transaction", Unavailable};
inline constinit const CLazyFunction<decltype(&::isc_dsql_allocate_statement)> isc_dsql_allocate_statement{
    Library, "isc_dsql_allocate_statement", Unavailable};
inline constinit const CLazyFunction<decltype(&::isc_dsql_prepare)> isc_dsql_prepare{Library, "isc_dsql_prepare", Unavailable};
inline constinit const CLazyFunction<decltype(&::isc_dsql_describe)> isc_dsql_describe{Library, "isc_dsql_describe", Unavailable};
inline constinit const CLazyFunction<decltype(&::isc_dsql_describe_bind)> isc_dsql_describe_bind{Library, "isc_dsql_describe_bind", Unavailable};
inline constinit const CLazyFunction<decltype(&::isc_dsql_execute)> isc_dsql_execute{Library, "isc_dsql_execute", Unavailable};
inline constinit const CLazyFunction<decltype(&::isc_dsql_fetch)> isc_dsql_fetch{Library, "isc_dsql_fetch", Unavailable};
inline constinit const CLazyFunction<decltype(&::isc_dsql_free_statement)> isc_dsql_free_statement{Library, "isc_dsql_free_statement", Unavailable};
inline constinit const CLazyFunction<decltype(&::isc_dsql_sql_info)> isc_dsql_sql_info{Library, "isc_dsql_sql_info", Unavailable};
inline constinit const CLazyFunction<decltype(&::isc_open_blob2)> isc_open_blob2{Library, "isc_open_blob2", Unavailable};
inline constinit const CLazyFunction<decltype(&::isc_get_segment)> isc_get_segment{Library, "isc_get_segment", Unavailable};
inline constinit const CLazyFunction<decltype(&::isc_close_blob)> isc_close_blob{Library, "isc_close_blob", Unavailable};
inline constinit const CLazyFunction<decltype(&::fb_cancel_operation)> fb_cancel_operation{Library, "fb_cancel_operation", Unavailable};
inline constinit const CLazyFunction<decltype(&::fb_interpret)> fb_interpret{Library, "fb_interpret", UnavailableText};
// Decodes the answer of a call that succeeded: it cannot be reached without the client.
inline constinit const CLazyFunction<decltype(&::isc_vax_integer)> isc_vax_integer{Library, "isc_vax_integer"};

inline constinit const CLazyFunction<decltype(&::isc_start_transaction)> startTransaction{Library, "isc_start_transaction", Unavailable};

// Starts a transaction over one database: after the count come, for each database, its handle's
// address, the parameter block's length (a short, passed as the int it is promoted to) and the block.
inline ISC_STATUS isc_start_transaction(ISC_STATUS* status, isc_tr_handle* transaction, short count,
                                        isc_db_handle* database, short length, const ISC_SCHAR* parameters)
{
    return startTransaction(status, transaction, count, database, int(length), parameters);
}
} // namespace LazyFirebird
