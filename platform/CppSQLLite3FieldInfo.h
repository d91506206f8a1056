#pragma once

#include <QString>
#include <QtGlobal>

// One column description: the primary-key flag and, in order and meaning, the 18 result
// columns of ODBC's SQLColumns, so that SQLite columns and ODBC columns can be matched.
// A record with an empty columnName stands for no column.
struct CppSQLLite3FieldInfo
{
    // The type codes the SQLite reader sets in sqlDataType (ODBC SQL type codes).
    static constexpr qint16 SqlBigInt = -5;
    static constexpr qint16 SqlReal = 7;
    static constexpr qint16 SqlWVarChar = -9;
    static constexpr qint16 SqlLongVarBinary = -4;

    bool isPrimaryKey = false;
    QString tableCatalog;
    QString tableSchema;
    QString tableName;
    QString columnName;
    qint16 dataType = 0;
    QString typeName;
    qint32 columnSize = 0;
    qint32 bufferLength = 0;
    qint16 decimalDigits = 0;
    qint16 numPrecRadix = 10;
    qint16 nullable = 0;
    QString remarks;
    QString columnDefault;
    qint16 sqlDataType = 0;
    qint16 sqlDatetimeSub = 0;
    qint32 charOctetLength = 0;
    qint32 ordinalPosition = 0;
    QString isNullable;
};
