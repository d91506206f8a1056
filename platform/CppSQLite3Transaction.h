#pragma once

class CppSQLite3DB;

// A transaction that rolls back unless committed, so a write that throws half-way leaves
// the file as it was.
class CppSQLite3Transaction
{
public:
    explicit CppSQLite3Transaction(CppSQLite3DB& db);
    ~CppSQLite3Transaction();
    CppSQLite3Transaction(const CppSQLite3Transaction&) = delete;
    CppSQLite3Transaction& operator=(const CppSQLite3Transaction&) = delete;

    void commit();

private:
    CppSQLite3DB& m_db;
    bool m_active = false;
};
