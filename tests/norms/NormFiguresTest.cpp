// The figures the calculators show are shipped: every picture a shipped norm table names, and
// the fixed ones, are in the image folder the build gives the program.
#include "platform/CppSQLite3DB.h"
#include "platform/CppSQLite3Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(NormFigures, EveryFigureTheShippedTablesNameIsInstalled)
{
    const QDir bin(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    const QString path = bin.filePath(QStringLiteral("databases/MOVREKDATA_EN.DB"));
    ASSERT_TRUE(QFile::exists(path)) << "build the QentarDatabases target first";
    CppSQLite3DB db;
    db.open(path, CppSQLite3DB::OpenReadOnly);
    QStringList tables;
    for (CppSQLite3Query rows = db.execQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
         !rows.eof(); rows.nextRow())
        tables << rows.getStringField(0);

    QStringList named{QStringLiteral("EN-13855.jpg"), QStringLiteral("EN-13855_3.JPG"), QStringLiteral("EN-294.jpg"),
                      QStringLiteral("EN-294-1.jpg"), QStringLiteral("EN-294-2.jpg"), QStringLiteral("EN-842.jpg")};
    // The laser scanner's figures by system and approach.
    for (const char* scanner : {"MO", "SH", "SVB", "SVH"})
        named << QStringLiteral("EN-999-SCANNER-%1.jpg").arg(QString::fromLatin1(scanner));
    // An access-opening option shows the figure of its clause.
    for (CppSQLite3Query rows = db.execQuery(
             QStringLiteral("SELECT Operacion2 FROM [MC_RIESGOS_EN] WHERE Operacion = 'EN-547' AND Hide = 0"));
         !rows.eof(); rows.nextRow())
        named << QStringLiteral("EN-547-%1.jpg").arg(rows.getStringField(0));
    QStringList tablesWithFigures;
    for (const QString& table : tables) {
        if (!db.columnExists(table, QStringLiteral("Figura")))
            continue;
        tablesWithFigures << table;
        qint16 type = 0;
        for (const QString& figure : db.getDistinctValues(table, QStringLiteral("Figura"), type, 0))
            if (figure != QStringLiteral("NULL") && !figure.isEmpty())
                named << figure;
    }
    // The guard, reach-distance and crushing tables at least.
    for (const char* table : {"EN-PARTES_EN", "EN-ABERTURAS_EN", "EN-294-3_EN", "EN-811-A1-MODOS_EN", "EN-349_EN"})
        EXPECT_TRUE(tablesWithFigures.contains(QString::fromLatin1(table))) << table;

    QStringList missing;
    for (const QString& figure : named)
        if (!QFile::exists(bin.filePath(QStringLiteral("imagenes/") + figure)))
            missing << figure;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}
