#include "productdb/FirebirdTransaction.h"

#include "platform/LazyFirebird.h"
#include "productdb/FirebirdClientLocale.h"
#include "productdb/FirebirdException.h"
#include "productdb/FirebirdParameterBlock.h"

FirebirdTransactionPtr FirebirdTransaction::Create(const FirebirdDatabasePtr& database)
{
    if (!database)
        throw FirebirdException(QByteArrayLiteral("Transaction without a database"));
    return FirebirdTransactionPtr(new FirebirdTransaction(database));
}

FirebirdTransaction::FirebirdTransaction(const FirebirdDatabasePtr& database)
    : m_database(database)
{
}

FirebirdTransaction::~FirebirdTransaction()
{
    if (!Started())
        return;
    const FirebirdClientLocale neutral;
    ISC_STATUS_ARRAY status;
    LazyFirebird::isc_rollback_transaction(status, &m_handle);
}

void FirebirdTransaction::Start()
{
    FirebirdParameterBlock parameters(isc_tpb_version3);
    for (const char tag : {isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait})
        parameters.Add(tag);
    start(parameters);
}

void FirebirdTransaction::StartReadOnly()
{
    FirebirdParameterBlock parameters(isc_tpb_version3);
    // A snapshot would wait on a writer's rows it cannot tell committed or not (a transaction
    // prepared for a two-phase commit) for as long as that writer lives: the last committed
    // version of each row is read, whatever holds a newer one.
    for (const char tag : {isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait})
        parameters.Add(tag);
    // A lock the engine waits for all the same (a table's metadata) is not waited for longer than
    // the attachment may take, also where no watchdog watches the call.
    if (const auto limit = m_database->TimeLimit())
        parameters.AddSeconds(isc_tpb_lock_timeout, *limit);
    start(parameters);
}

void FirebirdTransaction::start(const FirebirdParameterBlock& parameters)
{
    if (Started())
        throw FirebirdException(QByteArrayLiteral("Transaction already started"));
    if (!m_database->Connected())
        throw FirebirdException(QByteArrayLiteral("Database is not connected"));
    const FirebirdClientLocale neutral;
    ISC_STATUS_ARRAY status;
    LazyFirebird::isc_start_transaction(status, &m_handle, 1, m_database->Handle(), parameters.Size(), parameters.Data());
    FirebirdException::throwOnError(status);
}

void FirebirdTransaction::Commit()
{
    const FirebirdClientLocale neutral;
    ISC_STATUS_ARRAY status;
    LazyFirebird::isc_commit_transaction(status, &m_handle);
    FirebirdException::throwOnError(status);
}
