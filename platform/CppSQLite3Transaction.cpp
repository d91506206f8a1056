#include "platform/CppSQLite3Transaction.h"

#include "platform/CppSQLite3DB.h"
#include "platform/CppSQLite3Exception.h"

#include <QtDebug>

CppSQLite3Transaction::CppSQLite3Transaction(CppSQLite3DB& db) : m_db(db)
{
    m_db.beginTransaction();
    m_active = true;
}

CppSQLite3Transaction::~CppSQLite3Transaction()
{
    if (!m_active)
        return;
    try {
        m_db.rollbackTransaction();
    } catch (const CppSQLite3Exception& e) {
        // SQLite may already have rolled back on the error that brought us here.
        qDebug().noquote() << e.errorMessage();
    }
}

void CppSQLite3Transaction::commit()
{
    m_db.commitTransaction();
    m_active = false;
}
