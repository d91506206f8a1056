#pragma once

#include "productdb/FirebirdDatabase.h"

#include <memory>

class FirebirdParameterBlock;

// A transaction on one attachment, with the client's default attributes (read-write,
// concurrency, wait). It keeps its database alive; one still running when the last
// reference goes is rolled back, so nothing is committed unless asked for.
class FirebirdTransaction
{
public:
    static std::shared_ptr<FirebirdTransaction> Create(const FirebirdDatabasePtr& database);
    ~FirebirdTransaction();
    FirebirdTransaction(const FirebirdTransaction&) = delete;
    FirebirdTransaction& operator=(const FirebirdTransaction&) = delete;

    // Each throws FirebirdException with the client's message.
    void Start();
    // Can only read, and reads each row as last committed: what reads of files that are never
    // written take. A lock it waits for is waited for no longer than the attachment's time limit.
    void StartReadOnly();
    void Commit();
    bool Started() const { return m_handle != 0; }

    const FirebirdDatabasePtr& Database() const { return m_database; }
    FirebirdHandle* Handle() { return &m_handle; }

private:
    explicit FirebirdTransaction(const FirebirdDatabasePtr& database);
    void start(const FirebirdParameterBlock& parameters);

    FirebirdDatabasePtr m_database;
    FirebirdHandle m_handle = 0;
};

using FirebirdTransactionPtr = std::shared_ptr<FirebirdTransaction>;
