// The shipped English language database gives the library browser its tables: a row for every
// library column the reads store, the library's technology and determination codes, and the
// warnings of the reads with their places for values.
#include "TestData.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <memory>

namespace {

class SistemaLanguageRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = QDir(builtProgramFolder()).filePath(QStringLiteral("databases/MOVREKDATA_EN.DB"));
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        sqlite3* opened = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &opened, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        db.reset(opened);
    }

    // The first column of every row of the query, as text.
    QStringList column(const QString& sql) const
    {
        QStringList values;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db.get(), sql.toUtf8().constData(), -1, &statement, nullptr), SQLITE_OK)
            << sql.toStdString();
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            values << QString::fromUtf8(text ? reinterpret_cast<const char*>(text) : "");
        }
        sqlite3_finalize(statement);
        return values;
    }

    struct Close
    {
        void operator()(sqlite3* handle) const { sqlite3_close(handle); }
    };
    std::unique_ptr<sqlite3, Close> db;
};

TEST_F(SistemaLanguageRows, AliasTablesNameTheColumnsTheReadsStore)
{
    const std::map<QString, QStringList> read = {
        {QStringLiteral("COMPONENTS"),
         {"NAME", "CAT", "SSMVERSION", "MANUFACTURER", "PARTNO", "DESCRIPTION", "PLDOCUMENTATION", "CATDOCUMENTATION",
          "MISSIONTIME", "CCFSCORE", "CCFSCOREDET", "DCAVG", "DCAVGDOCUMENTATION", "DCAVGDET", "MTTFD", "MTTFDDET",
          "PLDET", "PFH", "PLDIRECTNOBIND", "ISPLPFHBIND", "CATCONDITIONSRELEVANT"}},
        {QStringLiteral("BLOCKS"),
         {"NAME", "DESCRIPTION", "DCDOCUMENTATION", "MISSIONTIME", "MTTFD", "MTTFDDET", "DC", "DCDET"}},
        {QStringLiteral("ELEMENTS"),
         {"NAME", "DESCRIPTION", "DCDOCUMENTATION", "PARTNO", "MANUFACTURER", "TECHNOLOGY", "B10D", "USEB10D",
          "MISSIONTIME", "MTTFD", "DC", "DCDET"}},
    };
    for (const auto& [table, columns] : read) {
        const QStringList shown =
            column(QStringLiteral("SELECT FIELD FROM [%1_EN] WHERE Visible <> 0 AND Descripcion <> ''").arg(table));
        for (const QString& name : columns)
            EXPECT_TRUE(shown.contains(name)) << table.toStdString() << " does not show " << name.toStdString();
    }
}

TEST_F(SistemaLanguageRows, TechnologyAndDeterminationCodesAreTheLibrarys)
{
    // The numbers the PL model keeps for the codes a library holds.
    const std::map<QString, int> technologies = {
        {QStringLiteral("tecElectromechanic"), 1}, {QStringLiteral("tecElectronic"), 2},
        {QStringLiteral("tecHydraulic"), 3},       {QStringLiteral("tecMechanic"), 4},
        {QStringLiteral("tecPneumatic"), 5},       {QStringLiteral("tecOther"), 6},
    };
    for (const auto& [code, id] : technologies)
        EXPECT_EQ(column(QStringLiteral("SELECT ID FROM [D_TECHNOLOGY_EN] WHERE Val = '%1'").arg(code)),
                  QStringList{QString::number(id)})
            << code.toStdString();
    for (const char* code : {"detSubItems", "detDirect", "detMeasures"})
        EXPECT_EQ(column(QStringLiteral("SELECT Descripcion FROM [D_DETERMINATION_EN] WHERE Val = '%1'")
                             .arg(QLatin1String(code)))
                      .size(),
                  1)
            << code;
}

TEST_F(SistemaLanguageRows, WarningsKeepTheirPlacesForValues)
{
    const std::map<QString, int> places = {
        {QStringLiteral("BLOCKFILL_NO_MEASURES"), 1}, {QStringLiteral("MTTFD_DETINVALID"), 0},
        {QStringLiteral("BLOCKFILL_INVALID_EL"), 2},  {QStringLiteral("ELEMENTFILL_NO_NOP"), 1},
        {QStringLiteral("ELEMENTFILL_NO_MEASURES"), 1}, {QStringLiteral("DCAVGDET_INVALID"), 0},
        {QStringLiteral("CCFMEASURES_INVALID"), 0},   {QStringLiteral("CAT_INVALID"), 0},
    };
    for (const auto& [key, count] : places) {
        const QStringList texts = column(QStringLiteral("SELECT Descripcion FROM [PL_UI_EN] WHERE CtrlID = '%1'").arg(key));
        ASSERT_EQ(texts.size(), 1) << key.toStdString();
        EXPECT_EQ(texts[0].count(QStringLiteral("%s")), count) << key.toStdString();
        EXPECT_EQ(texts[0].count(QLatin1Char('%')), count) << key.toStdString();
    }
}

// The messages of a library that reached a read limit name the library and the limit.
TEST_F(SistemaLanguageRows, ReadLimitMessagesKeepTheirPlacesForTheLibraryAndTheLimit)
{
    for (const QString& key : {QStringLiteral("MSG_LIBNOANSWER"), QStringLiteral("MSG_LIBTOOMANYROWS")}) {
        const QStringList texts = column(QStringLiteral("SELECT Descripcion FROM [PL_UI_EN] WHERE CtrlID = '%1'").arg(key));
        ASSERT_EQ(texts.size(), 1) << key.toStdString();
        EXPECT_EQ(texts[0].count(QStringLiteral("%1")), 1) << key.toStdString();
        EXPECT_EQ(texts[0].count(QStringLiteral("%2")), 1) << key.toStdString();
        EXPECT_EQ(texts[0].count(QLatin1Char('%')), 2) << key.toStdString();
    }
}

} // namespace
