#include "productdb/FirebirdTransaction.h"

#include "platform/LazyFirebird.h"
#include "productdb/FirebirdClientLocale.h"
#include "productdb/FirebirdException.h"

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
    static const char parameters[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait};
    start(parameters, sizeof parameters);
}

void FirebirdTransaction::StartReadOnly()
{
    static const char parameters[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_wait};
    start(parameters, sizeof parameters);
}

void FirebirdTransaction::start(const char* parameters, std::size_t size)
{
    if (Started())
        throw FirebirdException(QByteArrayLiteral("Transaction already started"));
    if (!m_database->Connected())
        throw FirebirdException(QByteArrayLiteral("Database is not connected"));
    const FirebirdClientLocale neutral;
    ISC_STATUS_ARRAY status;
    LazyFirebird::isc_start_transaction(status, &m_handle, 1, m_database->Handle(), short(size), parameters);
    FirebirdException::throwOnError(status);
}

void FirebirdTransaction::Commit()
{
    const FirebirdClientLocale neutral;
    ISC_STATUS_ARRAY status;
    LazyFirebird::isc_commit_transaction(status, &m_handle);
    FirebirdException::throwOnError(status);
}
