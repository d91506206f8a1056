#pragma once

#include "productdb/CDaoDatabase.h"
#include "productdb/ValData.h"

#include <list>

namespace MyDAODatabases {

// The database of validation tests: one table VALIDATIONS of the tests that can be proposed
// for each layout element type.
class CValidationsDb : public CDaoDatabase
{
public:
    using ValidationList = std::list<valdata>;

    // Replaces any file at the path by an empty validations database; 1 or 0, no message.
    static int Create(const QString& path);
    // 1 when the file opened as a validations database; a file older than the TestType
    // column gains it.
    int Open(const QString& path);

    int GetAllValidations(ValidationList& validations);
    // The tests of one element type by ascending TestNum.
    int GetValidationsByType(int elementType, ValidationList& validations);
    // Stores the test and gives it the number the database assigned; 0 on any failure, no message.
    int AddValidation(valdata* validation);
    // Rewrite and delete the test of the record's TestNum; a database failure throws
    // CppSQLite3Exception to the caller.
    int UpdateValidation(const valdata& validation);
    int DeleteValidation(const valdata* validation);

    CppSQLite3DB& GetDb() { return m_db; }

    static const DaoSchema& Schema();

private:
    static valdata ReadValidation(const CppSQLite3Query& row);
    void InsertValidation(valdata& validation);
};

} // namespace MyDAODatabases
