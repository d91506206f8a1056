#include "LanguageDbFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

class LanguageDb : public LanguageDbFixture
{
protected:
    void SetUp() override
    {
        LanguageDbFixture::SetUp();
        ASSERT_EQ(db.Open(english), 1);
    }
    ZubLanguage english;
};

const QString Default = QStringLiteral("default");

// ---------------------------------------------------------------- opening

TEST_F(LanguageDbFixture, OpensTheFileOfTheLanguageOrFallsBackToEnglish)
{
    const QString warning = QStringLiteral(
        "ERROR: The file '%1' containing the current specified language is not located in the 'databases' application "
        "directory.\nThe program will use english language by default, please change your language setting.");
    struct Case
    {
        QString code;
        QString fileNamed; // in the warning, or empty for none
    };
    for (const Case& c : {Case{"EN", ""}, Case{"en", ""}, Case{"FR", "MOVREKDATA_FR.DB"}, Case{"..", "MOVREKDATA_...DB"},
                          Case{"1'", "MOVREKDATA_1'.DB"}}) {
        CQentarLanguageDb languageDb;
        ZubLanguage language;
        language.code = c.code;
        app.boxes.clear();
        EXPECT_EQ(languageDb.Open(language), 1) << qPrintable(c.code);
        EXPECT_TRUE(languageDb.IsOpened());
        if (c.fileNamed.isEmpty()) {
            EXPECT_TRUE(app.boxes.empty()) << qPrintable(c.code);
            EXPECT_EQ(languageDb.GetLanguage(), c.code);
        } else {
            ASSERT_EQ(app.boxes.size(), 1u) << qPrintable(c.code);
            EXPECT_EQ(app.boxes[0].prompt, warning.arg(c.fileNamed));
            EXPECT_EQ(app.boxes[0].style, MsgBox::MB_ICONEXCLAMATION);
            EXPECT_EQ(language.code, QStringLiteral("EN"));
            EXPECT_EQ(languageDb.GetLanguage(), QStringLiteral("EN"));
        }
        QString text = Default;
        EXPECT_EQ(languageDb.GetUICtrlTxt("MOVREK_UI", "LABEL_OK", text), 1) << qPrintable(c.code);
        EXPECT_EQ(text, QStringLiteral("OK"));
    }
}

TEST_F(LanguageDbFixture, WithoutTheEnglishFileOpeningFails)
{
    ASSERT_TRUE(QFile::remove(databasePath()));
    ZubLanguage language;
    language.code = "DE";
    EXPECT_EQ(db.Open(language), 0);
    EXPECT_FALSE(db.IsOpened());
    ASSERT_EQ(app.boxes.size(), 2u);
    EXPECT_EQ(app.boxes[1].prompt, QStringLiteral("ERROR: The database containing the default language is not found."));
    EXPECT_EQ(app.boxes[1].style, MsgBox::MB_ICONERROR);
}

TEST_F(LanguageDbFixture, ReopeningThePathKeepsTheConnectionAndAnotherPathClosesIt)
{
    const QString other = dir.filePath("other.db");
    ASSERT_TRUE(QFile::copy(databasePath(), other));
    const auto hasTempTable = [&] {
        return db.ExecuteQuery("SELECT count(*) FROM temp.sqlite_master WHERE name = 'marker'").getIntField(0);
    };
    ASSERT_EQ(db.Open(databasePath()), 1);
    db.ExecuteQuery("CREATE TEMP TABLE marker (x)");
    EXPECT_EQ(db.Open(databasePath()), 1);
    EXPECT_EQ(hasTempTable(), 1);
    EXPECT_EQ(db.Open(other), 1);
    EXPECT_EQ(hasTempTable(), 0);

    EXPECT_EQ(db.Open(dir.filePath("missing.db")), 0);
    EXPECT_FALSE(db.IsOpened());
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(db.Close(), 0);
    ASSERT_EQ(db.Open(other), 1);
    EXPECT_EQ(db.Close(), 1);
    EXPECT_EQ(db.Close(), 0);
}

TEST_F(LanguageDbFixture, DamagedFileFailsToOpenWithTheErrorBox)
{
    QFile file(databasePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(8192, '\xA5'));
    file.close();
    ZubLanguage language;
    EXPECT_EQ(db.Open(language), 0);
    EXPECT_FALSE(db.IsOpened());
    ASSERT_EQ(app.boxes.size(), 2u);
    EXPECT_TRUE(app.boxes[0].prompt.startsWith(
        "SQL Error code 26: \nOpen language database error: \nError Message: SQLITE_NOTADB[26]: "))
        << qPrintable(app.boxes[0].prompt);
    EXPECT_EQ(app.boxes[1].prompt, QStringLiteral("ERROR: The database containing the default language is not found."));
    QString text = Default;
    EXPECT_EQ(db.GetUICtrlTxt("MOVREK_UI", "LABEL_OK", text), 0);
    EXPECT_EQ(text, Default);
}

TEST_F(LanguageDbFixture, ReadOnlyFileServesItsTexts)
{
    ASSERT_TRUE(QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ZubLanguage language;
    ASSERT_EQ(db.Open(language), 1);
    QString text;
    EXPECT_EQ(db.GetUICtrlTxt("MOVREK_UI", "KEY'Q", text), 1);
    EXPECT_EQ(text, QStringLiteral("O'Brien"));
    EXPECT_EQ(db.GetRiskCodeMap().size(), 2u);
    EXPECT_TRUE(app.boxes.empty());
}

// ---------------------------------------------------------------- texts and menus

TEST_F(LanguageDb, TextsByKeyWithTheEnglishDefaultOnAMiss)
{
    struct Case
    {
        QString section;
        QString key;
        int result;
        QString text;
    };
    const Case cases[] = {
        {"MOVREK_UI", "LABEL_OK", 1, "OK"},
        {"MOVREK_UI", "KEY'Q", 1, "O'Brien"},
        {"MOVREK_UI", "LABEL_NULL", 1, ""},
        {"PL_UI", "LABEL_PL", 1, "Performance Level"},
        {"PL_UI", "LABEL_OK", 0, Default},
        {"MOVREK_UI", "x' OR '1'='1", 0, Default},
        {"MOVREK_UI", "MISSING", 0, Default},
    };
    for (const Case& c : cases) {
        traces.clear();
        QString text = Default;
        EXPECT_EQ(db.GetUICtrlTxt(c.section, c.key, text), c.result) << qPrintable(c.key);
        EXPECT_EQ(text, c.text) << qPrintable(c.key);
        const QStringList expectedTraces =
            c.result ? QStringList() : QStringList{QStringLiteral("\nGetUICtrlTxt: Failed for %1 on table [%2]").arg(c.key, c.section)};
        EXPECT_EQ(traces, expectedTraces) << qPrintable(c.key);
    }
    EXPECT_TRUE(app.boxes.empty());
}

// A table with its keys indexed is read a key at a time, one without them whole: both answer
// alike, a key that stands twice with its first row, a key of another case with nothing, a key
// added or changed with what the file holds then.
struct KeySchema
{
    const char* schema;
    bool twice; // the table may hold a key twice
};

class LanguageDbKeys : public LanguageDb, public ::testing::WithParamInterface<KeySchema>
{
};

TEST_P(LanguageDbKeys, TextsAreTheSameWhetherTheKeysAreIndexedOrNot)
{
    const KeySchema& c = GetParam();
    if (c.twice)
        insert("MOVREK_UI", {{"LABEL_TWICE", "first"}, {"label_twice", "other case"}, {"LABEL_TWICE", "second"}});
    exec(QString::fromLatin1(c.schema));
    const auto control = [&](const char* key) {
        QString text = Default;
        return db.GetUICtrlTxt("MOVREK_UI", QLatin1String(key), text) ? text : QStringLiteral("(none)");
    };
    EXPECT_EQ(control("LABEL_OK"), QStringLiteral("OK"));
    EXPECT_EQ(control("LABEL_NULL"), QString());
    EXPECT_EQ(control("label_ok"), QStringLiteral("(none)"));
    if (c.twice) {
        EXPECT_EQ(control("LABEL_TWICE"), QStringLiteral("first"));
        EXPECT_EQ(control("label_twice"), QStringLiteral("other case"));
    }
    EXPECT_EQ(control("LABEL_LATER"), QStringLiteral("(none)"));

    insert("MOVREK_UI", {{"LABEL_LATER", "later"}});
    exec(QStringLiteral("UPDATE [MOVREK_UI_EN] SET Descripcion='Okay' WHERE CtrlID='LABEL_OK';"));
    QCoreApplication::processEvents();
    EXPECT_EQ(control("LABEL_LATER"), QStringLiteral("later"));
    EXPECT_EQ(control("LABEL_OK"), QStringLiteral("Okay"));
    EXPECT_TRUE(app.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, LanguageDbKeys,
    ::testing::Values(
        KeySchema{"", true}, KeySchema{"CREATE INDEX Keys ON [MOVREK_UI_EN](CtrlID);", true},
        KeySchema{"CREATE UNIQUE INDEX Keys ON [MOVREK_UI_EN](CtrlID);", false},
        // Keys that compare without case: the index finds both spellings, the text only its own.
        KeySchema{"CREATE TABLE Blind (CtrlID TEXT COLLATE NOCASE, Descripcion TEXT); INSERT INTO Blind SELECT * FROM "
                  "[MOVREK_UI_EN]; DROP TABLE [MOVREK_UI_EN]; ALTER TABLE Blind RENAME TO [MOVREK_UI_EN]; CREATE "
                  "INDEX Keys ON [MOVREK_UI_EN](CtrlID);",
                  true}));

TEST_F(LanguageDb, SectionWithoutTableShowsTheTableQueryBoxOnEveryLookup)
{
    QString text = Default;
    EXPECT_EQ(db.GetUICtrlTxt("AUDIT_UI", "LABEL_OK", text), 0);
    EXPECT_EQ(db.GetUICtrlTxt("AUDIT_UI", "LABEL_OK", text), 0);
    EXPECT_EQ(text, Default);
    ASSERT_EQ(app.boxes.size(), 2u);
    EXPECT_EQ(app.boxes[0].prompt,
              QStringLiteral("SQL Error code 1: \nQueryAllRecordsOnTable error:\nQuery: 'SELECT * FROM [AUDIT_UI_EN] ;'"
                             "\nExtended error code: 1\nError Message: SQLITE_ERROR[1]: no such table: AUDIT_UI_EN"));
    EXPECT_EQ(app.boxes[0].style, MsgBox::MB_ICONERROR);
}

// A section's table is read whole at its first lookup; what the file holds afterwards is what
// the next lookup answers, whoever changed it.
TEST_F(LanguageDb, TextsStayThoseOfTheFileAsItChanges)
{
    insert("MOVREK_UI", {{"LABEL_TWICE", "first"}, {"LABEL_TWICE", "second"}});
    insert("MOVREK_MNU", {{500, 0, -1, "File"}, {500, 0, -1, "Later"}});
    const auto control = [&](const char* key) {
        QString text = Default;
        db.GetUICtrlTxt("MOVREK_UI", QLatin1String(key), text);
        return text;
    };
    const auto menu = [&] {
        QString text = Default;
        db.GetMnuTxt(500, 0, text, -1);
        return text;
    };
    EXPECT_EQ(control("LABEL_TWICE"), QStringLiteral("first")) << "the first row of a key, as a lookup finds it";
    EXPECT_EQ(menu(), QStringLiteral("File"));
    EXPECT_EQ(control("LABEL_OK"), QStringLiteral("OK"));

    exec(QStringLiteral("UPDATE [MOVREK_UI_EN] SET Descripcion='Okay' WHERE CtrlID='LABEL_OK';"
                        "DELETE FROM [MOVREK_MNU_EN] WHERE Descripcion='File';"));
    EXPECT_EQ(control("LABEL_OK"), QStringLiteral("Okay"));
    EXPECT_EQ(menu(), QStringLiteral("Later"));
    insert("MOVREK_UI", {{"LABEL_NEW", "new"}});
    EXPECT_EQ(control("LABEL_NEW"), QStringLiteral("new"));

    // Another file, the same tables: its own texts.
    const QString other = dir.filePath(QStringLiteral("other.db"));
    ASSERT_TRUE(QFile::copy(readDatabasePath(), other));
    CppSQLite3DB connection;
    connection.open(other);
    connection.execDML(QStringLiteral("UPDATE [MOVREK_UI_EN] SET Descripcion='Fine' WHERE CtrlID='LABEL_OK';"));
    connection.close();
    ASSERT_EQ(db.Open(other), 1);
    EXPECT_EQ(control("LABEL_OK"), QStringLiteral("Fine"));
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(LanguageDb, AnotherConnectionsChangeIsLookedForOncePerTurnOfTheEventLoop)
{
    const auto control = [&] {
        QString text = Default;
        db.GetUICtrlTxt("MOVREK_UI", QStringLiteral("LABEL_OK"), text);
        return text;
    };
    EXPECT_EQ(control(), QStringLiteral("OK"));
    QCoreApplication::processEvents();
    // The turn's first lookup has looked: what is committed after it waits for the next turn.
    EXPECT_EQ(control(), QStringLiteral("OK"));
    CppSQLite3DB other;
    other.open(readDatabasePath());
    other.execDML(QStringLiteral("UPDATE [MOVREK_UI_EN] SET Descripcion='Okay' WHERE CtrlID='LABEL_OK';"));
    EXPECT_EQ(control(), QStringLiteral("OK"));
    QCoreApplication::processEvents();
    EXPECT_EQ(control(), QStringLiteral("Okay"));
    // The connection's own change is seen at once.
    db.ExecuteQuery(QStringLiteral("UPDATE [MOVREK_UI_EN] SET Descripcion='Fine' WHERE CtrlID='LABEL_OK';"));
    EXPECT_EQ(control(), QStringLiteral("Fine"));
}

// The texts of a window being built are one read of the file: meanwhile another connection
// cannot commit, and once the last reading together ends it can and its change is seen. A change
// this connection makes is written at once, not with the reads around it.
TEST_F(LanguageDb, TextsReadTogetherAreOneReadOfTheFile)
{
    insert("MOVREK_UI", {{"LABEL_A", "a"}, {"LABEL_B", "b"}, {"LABEL_C", "c"}});
    const auto control = [&](const char* key) {
        QString text = Default;
        db.GetUICtrlTxt("MOVREK_UI", QLatin1String(key), text);
        return text;
    };
    CppSQLite3DB other;
    other.open(readDatabasePath());
    other.setBusyTimeout(0);
    const auto otherWrites = [&](const char* text) {
        try {
            other.execDML(QStringLiteral("UPDATE [MOVREK_UI_EN] SET Descripcion='%1' WHERE CtrlID='LABEL_C';")
                              .arg(QLatin1String(text)));
            return true;
        } catch (const CppSQLite3Exception& e) {
            EXPECT_EQ(e.errorCode(), 5) << qPrintable(e.errorMessage()); // SQLITE_BUSY
            return false;
        }
    };
    {
        const CQentarLanguageDb::ReadTogether outer(db);
        EXPECT_EQ(control("LABEL_A"), QStringLiteral("a"));
        {
            const CQentarLanguageDb::ReadTogether inner(db);
            EXPECT_EQ(control("LABEL_B"), QStringLiteral("b"));
        }
        EXPECT_EQ(control("LABEL_OK"), QStringLiteral("OK"));
        EXPECT_FALSE(otherWrites("other")) << "the file is read until the outermost ends";
    }
    EXPECT_TRUE(otherWrites("other"));
    QCoreApplication::processEvents();
    EXPECT_EQ(control("LABEL_C"), QStringLiteral("other"));

    for (const bool byUpdate : {true, false}) {
        const CQentarLanguageDb::ReadTogether texts(db);
        EXPECT_EQ(control("LABEL_NULL"), QString());
        if (byUpdate) {
            EXPECT_EQ(db.UpdateMatrixElementData({1, 100, 11, 0, QStringLiteral("Changed")}), 1);
        } else {
            db.ExecuteQuery(QStringLiteral("UPDATE [MOVREK_UI_EN] SET Descripcion='own' WHERE CtrlID='LABEL_A';"));
        }
        EXPECT_TRUE(otherWrites(byUpdate ? "after update" : "after query")) << "the change ended the reading together";
        EXPECT_EQ(control("KEY'Q"), QStringLiteral("O'Brien"));
    }
    EXPECT_EQ(other.execQuery(QStringLiteral("SELECT Descripcion FROM [MOVREK_UI_EN] WHERE CtrlID='LABEL_A'"))
                  .getStringField(QStringLiteral("Descripcion")),
              QStringLiteral("own"));
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(LanguageDb, SectionThatIsNoPlainNameNeverReachesSql)
{
    QString text = Default;
    EXPECT_EQ(db.GetUICtrlTxt("MOVREK_UI_EN] --", "LABEL_OK", text), 0);
    EXPECT_EQ(text, Default);
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_TRUE(traces.join('\n').contains("refused table name 'MOVREK_UI_EN] --_EN'"));
}

TEST_F(LanguageDb, MenuTextsFromTheMainTableAndFromASection)
{
    insert("MOVREK_MNU", {{500, 0, -1, "File"}, {32001, -1, 500, "Open"}});
    insert("HRNI_MNU", {{-1, 2, 600, "Export"}});
    struct Case
    {
        QString section; // empty: the main menu table
        int id, position, root;
        int result;
        QString text;
    };
    const Case cases[] = {
        {"", 500, 0, -1, 1, "File"},          {"", 32001, -1, 500, 1, "Open"},
        {"", 32001, -1, 501, 0, Default},     {"HRNI_MNU", -1, 2, 600, 1, "Export"},
        {"HRNI_MNU", 500, 0, -1, 1, Default},
    };
    for (const Case& c : cases) {
        QString text = Default;
        const int result = c.section.isEmpty() ? db.GetMnuTxt(c.id, c.position, text, c.root)
                                               : db.GetMnuTxt(c.section, c.id, c.position, text, c.root);
        EXPECT_EQ(result, c.result) << c.id;
        EXPECT_EQ(text, c.text) << c.id;
    }
}

TEST_F(LanguageDb, StringTableKeepsTheLaterTextOfAnId)
{
    const QHash<int, QString> strings = db.GetUIStringMap();
    EXPECT_EQ(strings, (QHash<int, QString>{{1, "uno"}, {2, "two"}}));
}

TEST_F(LanguageDb, ClosedDatabaseGivesThePartsEmptyResults)
{
    ASSERT_EQ(db.Close(), 1);
    traces.clear();
    QString text = Default;
    EXPECT_EQ(db.GetUICtrlTxt("MOVREK_UI", "LABEL_OK", text), 0);
    EXPECT_EQ(db.GetMnuTxt(1, 0, text, -1), 0);
    EXPECT_EQ(db.GetMnuTxt("HRNI_MNU", 1, 0, text, -1), 0);
    EXPECT_EQ(text, Default);
    EXPECT_TRUE(traces.isEmpty());
    EXPECT_TRUE(db.GetUIStringMap().isEmpty());
    EXPECT_TRUE(db.GetRecordsFromTable("MOVREK_UI").isNull());
    EXPECT_TRUE(db.GetDistinctRecordsFromTable("MOVREK_UI", "CtrlID").isNull());
    EXPECT_EQ(db.TableExists("MOVREK_UI"), 0);
    EXPECT_EQ(db.OptionHasMoreOptions(2), 1);
    EXPECT_EQ(db.IsMCHidden(2), 1);
    EXPECT_EQ(db.HasOperation(2), 0);
    EXPECT_EQ(db.IsMatrixCodeInUse(999), 1);
    EXPECT_EQ(db.GetAPTypes(), (std::map<uint16_t, QString>{{0, "Not defined"},
                                                              {1, "Global Access Point"},
                                                              {2, "Local Access Point"},
                                                              {3, "Zone Access Point"}}));
    EXPECT_TRUE(app.boxes.empty());

    try {
        db.ExecuteQuery("SELECT 1");
        ADD_FAILURE() << "no exception";
    } catch (const CppSQLite3Exception& e) {
        EXPECT_EQ(e.errorMessage(), QStringLiteral("CPPSQLITE_ERROR[1000]: Database not open"));
    }
    // These run their query anyway: the table query's box reports the closed connection.
    VLBRow vlb;
    EXPECT_TRUE(db.GetRecordDataFromTableById("VLB", 7).isNull());
    EXPECT_EQ(db.GetVLBRow(7, vlb), 0);
    ASSERT_EQ(app.boxes.size(), 2u);
    EXPECT_TRUE(app.boxes[1].prompt.endsWith("Error Message: CPPSQLITE_ERROR[1000]: Database not open"));
}

// ---------------------------------------------------------------- generic readers

TEST_F(LanguageDb, GenericReadersBindTheirValues)
{
    CppSQLite3Query rows = db.GetRecordsFromTable("MOVREK_UI", "WHERE [CtrlID] LIKE ?", "[CtrlID] DESC", {"LABEL%"});
    QStringList keys;
    for (; !rows.eof(); rows.nextRow())
        keys << rows.getStringField("CtrlID");
    EXPECT_EQ(keys, (QStringList{"LABEL_OK", "LABEL_NULL", "LABEL_APGLOBAL"}));

    CppSQLite3Query distinct = db.GetDistinctRecordsFromTable("MC_RIESGOS", "Level");
    QList<int> levels;
    for (; !distinct.eof(); distinct.nextRow())
        levels << distinct.getIntField(0);
    EXPECT_EQ(levels, (QList<int>{1, 2}));
    EXPECT_TRUE(db.GetDistinctRecordsFromTable("MC_RIESGOS", "Level]; DROP TABLE x; --").isNull());

    EXPECT_EQ(db.GetRecordDataFromTableById("VLB", 8).getStringField("IB"), QStringLiteral("blood"));

    QString text = "stale";
    EXPECT_EQ(db.GetDescByID("MC_RIESGOS", "ID", 2, text), 1);
    EXPECT_EQ(text, QStringLiteral("Fixed guard"));
    EXPECT_EQ(db.GetGenericDescription(99, "ID", "MC_RIESGOS", text), 0);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(db.GetDescByStringID("MOVREK_UI", "CtrlID", "KEY'Q", text), 1);
    EXPECT_EQ(text, QStringLiteral("O'Brien"));

    text = "kept";
    EXPECT_EQ(db.GetStrFieldByID(99, "PL_CAT", "File", text), 0);
    EXPECT_EQ(text, QStringLiteral("kept"));
    EXPECT_EQ(db.GetStrFieldByID(3, "PL_CAT", "File", text), 1);
    EXPECT_EQ(text, QStringLiteral("cat3\\circuit.png"));

    std::pair<double, QString> factor{7.0, "stale"};
    EXPECT_EQ(db.GetDescAndFactorByID("FE", "IDFrequencia", 2, factor), 1);
    EXPECT_EQ(factor, (std::pair<double, QString>{1.0, "Monthly"}));
    EXPECT_EQ(db.GetDescAndFactorByID("FE", "IDFrequencia", 3, factor), 0);
    EXPECT_TRUE(factor.second.isEmpty());

    EXPECT_EQ(db.TableExists("EN-15066"), 1);
    EXPECT_EQ(db.TableExists("AUDIT_UI"), 0);
    EXPECT_EQ(db.ColumnExists("EN-15066", "BodyRegion"), 1);
    EXPECT_EQ(db.ColumnExists("EN-15066", "bodyregion"), 0);
    EXPECT_TRUE(app.boxes.empty());
}

// ---------------------------------------------------------------- reference tables

TEST_F(LanguageDb, HrnFactorTablesGoToTheCallersMapWhichRefusesKnownIds)
{
    using Reader = int (CQentarLanguageDb::*)(const CQentarLanguageDb::FactorSink&);
    struct Case
    {
        Reader read;
        int added;
        std::map<int, std::pair<QString, double>> factors;
    };
    const Case cases[] = {
        {&CQentarLanguageDb::GetFrequencyMap, 2, {{1, {"Annually", 0.1}}, {2, {"Monthly", 1.0}}}},
        {&CQentarLanguageDb::GetPerdidaMap, 1, {{4, {"Fracture", 2.0}}}},
        {&CQentarLanguageDb::GetPersonasMap, 1, {{5, {"1-2 persons", 1.0}}}},
        {&CQentarLanguageDb::GetProbabilityMap, 1, {{6, {"Possible", 5.0}}}},
    };
    for (const Case& c : cases) {
        std::map<int, std::pair<QString, double>> factors;
        const int added = (db.*c.read)([&](int id, const QString& description, double factor) {
            return factors.try_emplace(id, description, factor).second;
        });
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(factors, c.factors);
    }

    std::map<int, QString> bands;
    EXPECT_EQ(db.GetHRNMap([&](int id, const QString& description, double min, double max, uint32_t color) {
        return bands.try_emplace(id, QStringLiteral("%1 %2-%3 %4").arg(description).arg(min).arg(max).arg(color)).second;
    }), 3);
    EXPECT_EQ(bands, (std::map<int, QString>{{1, "Negligible 0-5 65280"}, {2, "High 5-50 255"}}));
}

TEST_F(LanguageDb, HazardsMeasuresNormsAndModes)
{
    const auto types = db.GetHazardTypeMap();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types.at(2).Descripcion, QStringLiteral("Mechanical"));
    EXPECT_EQ(types.at(2).Editable, 1);

    const auto hazards = db.GetRiskCodeMap();
    ASSERT_EQ(hazards.size(), 2u);
    EXPECT_EQ(hazards.at(10).Descripcion, QStringLiteral("O'Brien hazard"));
    EXPECT_EQ(hazards.at(10).Tipo, 1);
    EXPECT_TRUE(hazards.at(11).Descripcion.isEmpty());

    const auto measures = db.GetMCForRiskType(5, 1);
    ASSERT_EQ(measures.size(), 2u);
    EXPECT_EQ(measures.at(4).Descripcion, QStringLiteral("Second root, later row"));
    EXPECT_EQ(db.GetMCForRiskType(5, 2).at(2).Operacion2, QStringLiteral("OP2"));
    EXPECT_EQ(db.GetMCOptionsByRoot(1), (std::map<int, QString>{{2, "Fixed guard"}}));
    EXPECT_EQ(db.GetMCDescriptionMap(0), (std::map<int, QString>{{3, "Hidden child"}}));
    EXPECT_EQ(db.GetMCDescriptionMap(1).size(), 4u);
    EXPECT_EQ(db.GetMCDescriptionMap(1).at(4), QStringLiteral("Second root"));
    EXPECT_EQ(db.OptionHasMoreOptions(1), 1);
    EXPECT_EQ(db.OptionHasMoreOptions(2), 0);
    EXPECT_EQ(db.HasOperation(2), 1);
    EXPECT_EQ(db.HasOperation(1), 0);
    EXPECT_EQ(db.IsMCHidden(3), 1);
    EXPECT_EQ(db.IsMCHidden(2), 0);
    EXPECT_TRUE(db.GetMCOperationByID(3, 0).eof());
    EXPECT_FALSE(db.GetMCOperationByID(3, 1).eof());

    int operationType = -5;
    QString operation = "unchanged";
    EXPECT_EQ(db.GetOperationForOption(3, operationType, operation), 0); // hidden: no row
    EXPECT_EQ(operationType, -5);
    EXPECT_EQ(db.GetOperationForOption(1, operationType, operation), 0); // a row without operation
    EXPECT_EQ(operationType, 0);
    EXPECT_EQ(db.GetOperationForOption(2, operationType, operation), 1);
    EXPECT_EQ(operationType, 3);
    EXPECT_EQ(operation, QStringLiteral("OP"));
    EXPECT_EQ(db.GetOperation2ForOption(2, operation), 1);
    EXPECT_EQ(operation, QStringLiteral("OP2"));

    const auto norms = db.GetNormativeMap();
    ASSERT_EQ(norms.size(), 1u);
    EXPECT_EQ(norms.at(2).Norma, QStringLiteral("ISO 14120"));

    QString mode = "stale";
    EXPECT_EQ(db.GetModeDesc(2, mode), 1);
    EXPECT_EQ(mode, QStringLiteral("Maintenance"));
    EXPECT_EQ(db.GetModeDesc(9, mode), 0);
    EXPECT_TRUE(mode.isEmpty());
    CQentarLanguageDb::IdTextList modes{{4, "Described by the user"}};
    EXPECT_EQ(db.GetPredefinedModes(modes), 3);
    EXPECT_EQ(modes, (CQentarLanguageDb::IdTextList{{4, "Described by the user"}, {1, "Normal"}, {2, "Maintenance"}}));

    const auto apTypes = db.GetAPTypes();
    EXPECT_EQ(apTypes.at(1), QStringLiteral("Global (db)"));
    EXPECT_EQ(apTypes.at(3), QStringLiteral("Zone Access Point"));
}

TEST_F(LanguageDb, LayoutElementTypesFollowSqlPrecedenceAndTheCallersContainer)
{
    const auto functions = db.GetElementFunctionTypeMap();
    EXPECT_EQ(functions.size(), 3u);
    EXPECT_EQ(functions.count(0), 0u);
    EXPECT_EQ(functions.at(2).Prefix, QStringLiteral("K"));
    EXPECT_EQ(functions.at(2).IDBMPResource, 502);

    std::vector<MatrixElementRow> rows(3);
    EXPECT_EQ(db.GetAllMatrixElements(rows), 1);
    std::vector<int> ids;
    for (const MatrixElementRow& row : rows)
        ids.push_back(row.Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 0}));

    CQentarLanguageDb::ElementTypeNames names{{77, "caller's"}};
    EXPECT_EQ(db.GetLayoutElementTypeNamesMap(names), 1);
    EXPECT_EQ(names, (CQentarLanguageDb::ElementTypeNames{{0, "Zero id"}, {1, "Switch"}, {2, "Contactor"}, {77, "caller's"}}));
    CQentarLanguageDb::ElementTypeNames ioNames;
    EXPECT_EQ(db.GetLayoutElementTypeNamesMapForIOs(ioNames), 1);
    EXPECT_EQ(ioNames, (CQentarLanguageDb::ElementTypeNames{{1, "Switch"}, {2, "Contactor"}, {3, "Old sensor"}}));

    CQentarLanguageDb::ElementTypeNameList ordered{{77, "caller's"}};
    EXPECT_EQ(db.GetLayoutElementTypeNamesOrdered(ordered), 1);
    EXPECT_EQ(ordered, (CQentarLanguageDb::ElementTypeNameList{{77, "caller's"}, {2, "Contactor"}, {1, "Switch"}, {0, "Zero id"}}));
    CQentarLanguageDb::ElementTypeNameList ioOrdered;
    EXPECT_EQ(db.GetLayoutElementTypeNamesLstForIOsOrdered(ioOrdered), 1);
    EXPECT_EQ(ioOrdered,
              (CQentarLanguageDb::ElementTypeNameList{{2, "Contactor"}, {5, "Old PLC"}, {4, "Old relay"}, {1, "Switch"}}));

    EXPECT_EQ(db.IsMatrixCodeInUse(102), 1);
    EXPECT_EQ(db.IsMatrixCodeInUse(999), 0);
}

TEST_F(LanguageDb, ChangesGoToTheUsersCopyWhichAProgramUpdateKeeps)
{
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray shipped = bytes(databasePath());
    ASSERT_EQ(readDatabasePath(), QDir(app.userDataFolder).filePath("databases/MOVREKDATA_EN.DB"));

    EXPECT_EQ(db.UpdateMatrixElementData({1, 200, 99, 1, "Switch 'new'"}), 1);
    EXPECT_EQ(bytes(databasePath()), shipped);
    EXPECT_NE(bytes(readDatabasePath()), shipped);

    // The program's database changes with an update; the user's changed copy stays.
    CppSQLite3DB program;
    program.open(databasePath());
    program.execDML("UPDATE [MATRIX_ELEMENTS_EN] SET [Descripcion]='Switch v2' WHERE [Id]=2");
    program.close();
    CQentarLanguageDb reopened;
    ZubLanguage language;
    ASSERT_EQ(reopened.Open(language), 1);
    const auto functions = reopened.GetElementFunctionTypeMap();
    EXPECT_EQ(functions.at(1).Descripcion, QStringLiteral("Switch 'new'"));
    EXPECT_EQ(functions.at(2).Descripcion, QStringLiteral("Contactor"));
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(LanguageDb, LayoutElementTypeUpdateChangesOneRow)
{
    EXPECT_EQ(db.UpdateMatrixElementData({1, 200, 99, 1, "Switch 'new'"}), 1);
    const auto functions = db.GetElementFunctionTypeMap();
    EXPECT_EQ(functions.at(1).Descripcion, QStringLiteral("Switch 'new'"));
    EXPECT_EQ(functions.at(1).Codigo, 200);
    EXPECT_EQ(functions.at(1).XLSColor, 99);
    EXPECT_EQ(functions.at(1).Tipo, 1);
    EXPECT_EQ(db.UpdateMatrixElementData({42, 1, 1, 1, "nobody"}), 0);
    EXPECT_TRUE(app.boxes.empty());

    exec("DROP TABLE [MATRIX_ELEMENTS_EN]");
    EXPECT_EQ(db.UpdateMatrixElementData({1, 200, 99, 1, "x"}), 0);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.startsWith("SQL Error code 1: \nCQentarLanguageDb::UpdateMatrixElementData error: "));
    // The failed update left no transaction open behind it.
    EXPECT_EQ(db.ExecuteQuery("SELECT 1").getIntField(0), 1);
    EXPECT_EQ(db.UpdateMatrixElementData({1, 200, 99, 1, "x"}), 0);
    EXPECT_EQ(app.boxes.size(), 2u);
}

TEST_F(LanguageDb, PerformanceLevelAndRiskGraphTables)
{
    EXPECT_EQ(db.GetPerformanceLevelMap(), (std::map<int, QString>{{1, "PL a"}, {5, "PL e"}}));
    QString file = "stale";
    EXPECT_EQ(db.GetCircuitCat(4, file), 0);
    EXPECT_TRUE(file.isEmpty());
    EXPECT_EQ(db.GetSchemaFileForCategory(3, "/opt/qentar/imagenes/"),
              QStringLiteral("/opt/qentar/imagenes/general_psmrs/cat3/circuit.png"));
    EXPECT_EQ(db.GetSchemaFileForCategory(3, "/opt/qentar/imagenes"),
              QStringLiteral("/opt/qentar/imagenes/general_psmrs/cat3/circuit.png"));
    EXPECT_TRUE(db.GetSchemaFileForCategory(4, "/x/").isEmpty());

    const char* expected[] = {"P1", "A1", "S1"};
    for (int kind = 0; kind < 3; ++kind) {
        const auto paths = db.GetCategoryPathMap(kind);
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_EQ(paths.at(1).Clave, QString::fromLatin1(expected[kind]));
    }
    EXPECT_TRUE(db.GetCategoryPathMap(3).empty());
    EXPECT_TRUE(db.GetCategoryPathMap(-1).empty());

    std::vector<Cat1394Data> categories(5);
    EXPECT_EQ(db.Get1394CategoryItems(categories), 2);
    EXPECT_EQ(categories[0].ID, 2); // table order
    EXPECT_EQ(categories[0].MTTFd, 2); // the low byte of 258
    EXPECT_EQ(categories[0].Comportamiento, QStringLiteral("Behaviour"));
    EXPECT_TRUE(categories[1].Requisitos.isEmpty());

    const auto c1 = db.GetEN1394C1Map();
    ASSERT_EQ(c1.size(), 1u);
    EXPECT_EQ(c1.at(1).Component, QStringLiteral("Relay"));
    EXPECT_EQ(c1.at(1).ValorAfectado, 1);
    EXPECT_EQ(db.GetEN1394DCMap().at(1).DCEnd, 90);
    EXPECT_EQ(db.GetEN1394DCMap().at(1).NotEnoughForPL, QStringLiteral("no"));
    EXPECT_EQ(db.GetEN1394F1CCF().at(1).Puntos, 15);
}

TEST_F(LanguageDb, DrivesRobotsSubstancesAndColumns)
{
    CQentarLanguageDb::IdTextList types{{9, "stale"}};
    EXPECT_EQ(db.GetIEC61800Types(types), 1);
    EXPECT_EQ(types, (CQentarLanguageDb::IdTextList{{1, "Stopping"}, {2, "Monitoring"}}));
    const auto functions = db.GetIEC61800_5_2Map();
    ASSERT_EQ(functions.size(), 1u);
    EXPECT_EQ(functions.at(1).NombreCorto, QStringLiteral("STO"));
    EXPECT_EQ(functions.at(1).imageIndex, -1);
    EXPECT_EQ(functions.at(1).Flags, 4);

    std::map<int, iso15066Entry> regions{{9, {}}};
    EXPECT_EQ(db.GetISO15066Table(regions), 1);
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions.at(1).name, QStringLiteral("Skull - Forehead"));
    EXPECT_EQ(regions.at(2).name, QStringLiteral("Hand"));
    EXPECT_EQ(regions.at(2).KConstant, 75);
    EXPECT_DOUBLE_EQ(regions.at(2).EffectiveMass, 0.6);

    const auto agents = db.GetVLAEDTable();
    ASSERT_EQ(agents.size(), 2u);
    EXPECT_EQ(agents.at(1).Agente_Quimico, QStringLiteral("Acetone"));
    EXPECT_DOUBLE_EQ(agents.at(1).VLA_ED_mg_m3, 1210.0);
    EXPECT_DOUBLE_EQ(agents.at(1).VLA_EC_ppm, 0.0);
    EXPECT_EQ(db.GetVLAEDTable("WHERE [CAS]=?", {"71-43-2"}).size(), 1u);

    VLAEDECRow agent;
    EXPECT_EQ(db.GetVLAEDECRow(2, agent), 1);
    EXPECT_EQ(agent.MutagenCod, 2);
    EXPECT_EQ(db.GetVLAEDECRow(3, agent), 0);

    VLBRow limit;
    EXPECT_EQ(db.GetVLBRow(8, limit), 1);
    EXPECT_EQ(limit.ID, 8);
    EXPECT_EQ(limit.IB, QStringLiteral("blood"));
    EXPECT_TRUE(limit.VLB.isEmpty());
    std::map<int, VLBRow> limits{{1, {}}};
    EXPECT_EQ(db.GetVLBRecordsById(7, limits), 2);
    EXPECT_EQ(limits.at(7).VLB, QStringLiteral("50 mg/l"));

    QString text = "kept";
    EXPECT_EQ(db.GetPSMRSDescByCode(13, text), 0);
    EXPECT_EQ(text, QStringLiteral("kept"));
    EXPECT_EQ(db.GetPSMRSDescByCode(12, text), 1);
    EXPECT_EQ(text, QStringLiteral("Emergency stop"));

    const auto columns = db.GetTableColumnItemsMap();
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_EQ(columns.at(1).NomCol, QStringLiteral("Hazard"));
    EXPECT_TRUE(columns.at(1).HRNi);
    EXPECT_FALSE(columns.at(1).HRNf);
    EXPECT_TRUE(columns.at(1).HRNGap);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(LanguageDb, AReadThatMeetsAMissingColumnShowsItsBox)
{
    exec("ALTER TABLE [MC_RIESGOS_EN] RENAME COLUMN Descripcion TO Texto");
    EXPECT_TRUE(db.GetMCDescriptionMap(1).empty());
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("SQL Error code 1000: \nGetMCDescriptionMap error: \nError Message: "
                                                  "CPPSQLITE_ERROR[1000]: Invalid field name requested"));
}

// ---------------------------------------------------------------- the shipped database

TEST(ShippedLanguageDb, HoldsATextOfEveryTableFamily)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("../bin/databases/MOVREKDATA_EN.DB");
    if (!QFile::exists(path))
        GTEST_SKIP() << "no built database at " << qPrintable(path);
    RecordingApp app;
    CQentarLanguageDb english;
    ZubLanguage language;
    app.programFolder = QDir(QCoreApplication::applicationDirPath()).filePath("../bin");
    ASSERT_EQ(english.Open(language), 1);

    const char* tables[] = {"MOVREK_UI", "MOVREK_MNU", "MOVREK_STRTABLE", "FE", "DPH", "NP", "LO", "HRN",
                            "TIPO_RIESGOS", "LISTADO_RIESGOS", "MC_RIESGOS", "MC_NORM", "MODOS", "MATRIX_ELEMENTS",
                            "PERFORMANCE_LEVEL", "PL_CAT", "PATH_CATEGORIAS", "PATH_CATEGORIAS_ANSI",
                            "PATH_CATEGORIAS_SIL", "EN-1394-10", "EN-1394-C1", "EN-1394-E1", "EN-1394-F1",
                            "IEC-61800-5-2-TYPES", "IEC-61800-5-2", "EN-15066", "VLA-ED-EC", "VLB", "PSMRS_CODES",
                            "ColTabla"};
    for (const char* table : tables) {
        EXPECT_EQ(english.TableExists(table), 1) << table;
        CppSQLite3Query rows = english.GetRecordsFromTable(table);
        EXPECT_TRUE(!rows.isNull() && !rows.eof()) << table << " has no rows";
    }
    QString text;
    EXPECT_EQ(english.GetUICtrlTxt("MOVREK_UI", "LABEL_APGLOBAL", text), 1);
    EXPECT_FALSE(text.isEmpty());
    // The project document's own texts.
    const std::pair<const char*, const char*> documentKeys[] = {
        {"MOVREK_UI", "MSG_ASKSAVEMODIFIED"}, {"MOVREK_UI", "MSG_CERTIFIED"},     {"MOVREK_UI", "MSG_NORESPONSABLE"},
        {"MOVREK_UI", "MSG_ASKDELETESFREFS"}, {"MOVREK_UI", "CAPTION_PICKTINPUT"},
        {"RODEDEZAV_UI", "ZONE_NONE"},        {"RODEDEZAV_UI", "MSG_MAXELREACHED"}, {"RODEDEZAV_UI", "MSG_ASKDELELEMENTS"},
        {"RODEDEZAV_UI", "MSG_ASK_CHGIDS"},   {"PL_UI", "LABEL_COPYOF"},          {"REPORT_MSG", "LABEL_PRINTING"}};
    for (const auto& [section, key] : documentKeys) {
        text.clear();
        EXPECT_EQ(english.GetUICtrlTxt(section, key, text), 1) << section << " " << key;
        EXPECT_FALSE(text.isEmpty()) << key;
    }
    EXPECT_EQ((english.GetUICtrlTxt("PL_UI", "LABEL_COPYOF", text), text), QStringLiteral("Copy of "));
    // The error of a picture file that cannot be loaded, as the measure summary shows it.
    EXPECT_EQ((english.GetUICtrlTxt("PL_UI", "ERROR_IMAGELOAD2", text), text),
              QStringLiteral("ERROR: Could not load the picture file."));
    EXPECT_FALSE(english.GetUIStringMap().isEmpty());
    EXPECT_FALSE(english.GetRiskCodeMap().empty());
    EXPECT_FALSE(english.GetMCDescriptionMap(1).empty());
    EXPECT_FALSE(english.GetHazardTypeMap().empty());
    EXPECT_FALSE(english.GetNormativeMap().empty());
    EXPECT_FALSE(english.GetElementFunctionTypeMap().empty());
    EXPECT_FALSE(english.GetPerformanceLevelMap().empty());
    EXPECT_FALSE(english.GetEN1394C1Map().empty());
    EXPECT_FALSE(english.GetEN1394DCMap().empty());
    EXPECT_FALSE(english.GetEN1394F1CCF().empty());
    EXPECT_FALSE(english.GetIEC61800_5_2Map().empty());
    EXPECT_FALSE(english.GetTableColumnItemsMap().empty());
    std::map<int, iso15066Entry> regions;
    EXPECT_EQ(english.GetISO15066Table(regions), 1);
    std::map<int, QString> factors;
    EXPECT_GT(english.GetFrequencyMap([&](int id, const QString& d, double) { return factors.try_emplace(id, d).second; }), 0);
    EXPECT_TRUE(app.boxes.empty()) << qPrintable(app.boxes.empty() ? QString() : app.boxes[0].prompt);
}

} // namespace
