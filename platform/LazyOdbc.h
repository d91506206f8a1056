#pragma once

#include "platform/CLazyLibrary.h"

#include <sql.h>
#include <sqlext.h>

// The ODBC driver manager, opened when a foreign data file is first imported. A manager that does
// not load makes each call fail as the manager fails: no handle, SQL_ERROR and no diagnostics.
namespace LazyOdbc {
CLazyLibrary& Library();

inline constinit const CLazyFunction<decltype(&::SQLAllocHandle)> SQLAllocHandle{
    Library, "SQLAllocHandle", [](SQLSMALLINT, SQLHANDLE, SQLHANDLE* made) -> SQLRETURN {
        *made = SQL_NULL_HANDLE;
        return SQL_ERROR;
    }};
inline constinit const CLazyFunction<decltype(&::SQLFreeHandle)> SQLFreeHandle{Library, "SQLFreeHandle", SQL_INVALID_HANDLE};
inline constinit const CLazyFunction<decltype(&::SQLSetEnvAttr)> SQLSetEnvAttr{Library, "SQLSetEnvAttr", SQL_ERROR};
inline constinit const CLazyFunction<decltype(&::SQLDriversW)> SQLDriversW{Library, "SQLDriversW", SQL_ERROR};
inline constinit const CLazyFunction<decltype(&::SQLDriverConnectW)> SQLDriverConnectW{Library, "SQLDriverConnectW", SQL_ERROR};
inline constinit const CLazyFunction<decltype(&::SQLDisconnect)> SQLDisconnect{Library, "SQLDisconnect", SQL_ERROR};
inline constinit const CLazyFunction<decltype(&::SQLGetInfoW)> SQLGetInfoW{Library, "SQLGetInfoW", SQL_ERROR};
inline constinit const CLazyFunction<decltype(&::SQLGetDiagRecW)> SQLGetDiagRecW{Library, "SQLGetDiagRecW", SQL_NO_DATA};
inline constinit const CLazyFunction<decltype(&::SQLExecDirectW)> SQLExecDirectW{Library, "SQLExecDirectW", SQL_ERROR};
inline constinit const CLazyFunction<decltype(&::SQLTablesW)> SQLTablesW{Library, "SQLTablesW", SQL_ERROR};
inline constinit const CLazyFunction<decltype(&::SQLColumnsW)> SQLColumnsW{Library, "SQLColumnsW", SQL_ERROR};
inline constinit const CLazyFunction<decltype(&::SQLNumResultCols)> SQLNumResultCols{Library, "SQLNumResultCols", SQL_ERROR};
inline constinit const CLazyFunction<decltype(&::SQLDescribeColW)> SQLDescribeColW{Library, "SQLDescribeColW", SQL_ERROR};
inline constinit const CLazyFunction<decltype(&::SQLFetch)> SQLFetch{Library, "SQLFetch", SQL_ERROR};
inline constinit const CLazyFunction<decltype(&::SQLGetData)> SQLGetData{Library, "SQLGetData", SQL_ERROR};
} // namespace LazyOdbc
