// Every user-interface text key the program's sources name has its row in the English language
// database the build makes, in the section its lookup reads: a missing row leaves a control
// blank, or the English default where the code gives one, in every language. Keys built from a
// number at run time are checked by family.
#include "TextKeyScanner.h"
#include "modules/checkmatrix/CValidationTabbedViews.h"
#include "modules/pldiagram/CPLGfxTabbedView.h"
#include "modules/reqmatrix/CLayoutMatrixTabbedViews.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <span>

namespace {

// Keys the sources spell that no lookup reads as they stand, each with why.
const char* const VdmaCategory = "a category as the component library files write it, matched as it stands";
const std::map<QString, const char*> NotLooked = {
    {"CAT_1", VdmaCategory},
    {"CAT_2", VdmaCategory},
    {"CAT_3", VdmaCategory},
    {"CAT_4", VdmaCategory},
    {"CAT_na", VdmaCategory},
    {"QT_QPA_PLATFORM", "the environment variable the help tools set"},
};

// Keys the program builds at run time from a number, by family; each member needs its row.
struct KeyFamily
{
    const char* section;
    const char* format;
    int first;
    int last;
};
const KeyFamily BuiltKeys[] = {
    {"RODEDEZAV_UI", "MSG_LOGICERR%1", 1, 7},  // the logic expression's parse errors by code
    {"PL_UI", "IDC_LOGWARNING%1", 25, 29},     // the low MTTFd warnings by category
    {"MOVREK_UI", "IDC_DLGCAPTIONSUSTANCIASTIP%1", 1, 12}, // the substance calculator's value tooltips
};

struct LanguageTexts
{
    QSet<QString> sections;
    QSet<QString> tables;
    QHash<QString, QSet<QString>> keys; // section -> keys
};

LanguageTexts builtTexts()
{
    LanguageTexts texts;
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bin/databases/MOVREKDATA_EN.DB"));
    sqlite3* db = nullptr;
    if (!QFileInfo::exists(path) || sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return texts;
    }
    const auto each = [db](const QString& sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
            row(statement);
        sqlite3_finalize(statement);
    };
    const auto column = [](sqlite3_stmt* statement, int index) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, index)));
    };
    QStringList tables;
    each(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name LIKE '%\\_EN' ESCAPE '\\'"),
         [&](sqlite3_stmt* s) { tables << column(s, 0); });
    for (const QString& table : tables) {
        const QString base = table.chopped(3);
        texts.tables.insert(base);
        bool text = false;
        each(QStringLiteral("PRAGMA table_info([%1])").arg(table),
             [&](sqlite3_stmt* s) { text = text || column(s, 1) == QLatin1String("CtrlID"); });
        if (!text)
            continue;
        texts.sections.insert(base);
        each(QStringLiteral("SELECT CtrlID FROM [%1]").arg(table), [&](sqlite3_stmt* s) { texts.keys[base].insert(column(s, 0)); });
    }
    sqlite3_close(db);
    return texts;
}

SourceFile source(const char* path, const char* text)
{
    return {QString::fromLatin1(path), QString::fromUtf8(text)};
}

std::map<QString, QSet<QString>> scanned(const std::vector<SourceFile>& files)
{
    TextKeyScanner scanner({QStringLiteral("MOVREK_UI"), QStringLiteral("PL_UI"), QStringLiteral("AUDIT_UI")},
                           {QStringLiteral("MC_RIESGOS")});
    std::map<QString, QSet<QString>> found;
    for (const auto& use : scanner.Scan(files))
        found[use.key] = use.sections;
    return found;
}

} // namespace

// The scanner finds each kind of lookup with its section, and leaves other names alone.
TEST(UiTextKeys, TheScannerFindsKeysWithTheSectionsTheirLookupsRead)
{
    const std::vector<SourceFile> files = {
        source("app/Sections.h", R"src(inline const QString PlUi = QStringLiteral("PL_UI");)src"),
        source("audit/AuditText.h", R"src(inline QString AuditText(const char* key, const QString& english)
{
    return IAppInterface::TextOf(QStringLiteral("AUDIT_UI"), QLatin1String(key), english); // "NOT_A_KEY"
})src"),
        source("ui/Dialog.cpp", R"src(#include "app/Sections.h"
#include "audit/AuditText.h"
const QString& Aliased = PlUi;
struct Row { const char* section; const char* key; int bitmap; };
const Row Rows[] = {{"MOVREK_UI", "OK_BUTTON", 228}, {nullptr, "ROW_FROM_ELSEWHERE", 1}};
QString label(const char* key);
void Dialog::build()
{
    setWindowTitle(IAppInterface::TextOf(Aliased, QStringLiteral("DLG_CAPTION"), QStringLiteral("Caption (1);")));
    m_ok->setText(AuditText("BT_ACCEPT", QString()));
    m_name->setText(label("LABEL_NAME"));
    m_node.MapMemberToXMLNode(&m_value, "XML_NODE");
    db.GetDescByID("MC_RIESGOS", "ID", 3, text);
    const char* english = "DEFAULT_SHAPED";
    m_hint->setText(Text("HINT_WITH_DEFAULT", "A hint"));
})src"),
        // A variable given a constant's value stays that file's own: another file's variable of
        // the same name reads no section.
        source("ui/Pane.cpp", R"src(void Pane::swap(QWidget* widget)
{
    page = PlUi;
    setTitle(IAppInterface::TextOf(page, QStringLiteral("PANE_TITLE"), QString()));
})src"),
        source("ui/Other.cpp", R"src(void Other::show(const QString& page)
{
    setTitle(IAppInterface::TextOf(page, QStringLiteral("OTHER_TITLE"), QString()));
})src"),
        // A word of a default text that names a constant elsewhere leaves the wrapper's section.
        source("ui/Grid.cpp", R"src(QString gridText(const char* key, const char* english)
{
    return IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QString::fromLatin1(key), QString::fromLatin1(english));
}
void Grid::remove()
{
    ask(gridText("MSG_ASKDELPLDATA", "Delete the PlUi data of the element?"));
})src"),
    };
    const std::map<QString, QSet<QString>> expected = {
        {"DLG_CAPTION", {"PL_UI"}},
        {"BT_ACCEPT", {"AUDIT_UI"}},
        {"OK_BUTTON", {"MOVREK_UI"}},
        {"ROW_FROM_ELSEWHERE", {}},
        {"LABEL_NAME", {}},
        {"HINT_WITH_DEFAULT", {}},
        {"PANE_TITLE", {"PL_UI"}},
        {"OTHER_TITLE", {}},
        {"MSG_ASKDELPLDATA", {"MOVREK_UI"}},
    };
    EXPECT_EQ(scanned(files), expected);
}

TEST(UiTextKeys, EveryKeyTheProgramNamesHasItsEnglishRow)
{
    const LanguageTexts texts = builtTexts();
    ASSERT_GE(texts.sections.size(), 7) << "build the QentarDatabases target first";
    const std::vector<SourceFile> files = programSources();
    ASSERT_GT(files.size(), 500u) << qPrintable(sourceFolder());
    TextKeyScanner scanner(texts.sections, texts.tables);
    const auto uses = scanner.Scan(files);
    // The scan finds the keys of the whole program, not of a corner of it.
    ASSERT_GT(uses.size(), 4000u);
    QStringList missing;
    for (const auto& use : uses) {
        if (NotLooked.count(use.key))
            continue;
        bool found = false;
        for (const QString& section : use.sections.isEmpty() ? texts.sections : use.sections)
            found = found || texts.keys.value(section).contains(use.key);
        if (!found) {
            QStringList sections(use.sections.begin(), use.sections.end());
            sections.sort();
            missing << QStringLiteral("%1:%2 %3 in %4").arg(use.file).arg(use.line).arg(use.key,
                                                                                sections.isEmpty() ? QStringLiteral("any section") : sections.join(QLatin1Char('/')));
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " keys have no row:\n" << qPrintable(missing.join(QLatin1Char('\n')));
    for (const auto& [key, why] : NotLooked) {
        bool named = false;
        for (const auto& use : uses)
            named = named || use.key == key;
        EXPECT_TRUE(named) << qPrintable(key) << " is no longer named by the program: " << why;
    }
}

TEST(UiTextKeys, EveryKeyBuiltAtRunTimeHasItsEnglishRow)
{
    const LanguageTexts texts = builtTexts();
    ASSERT_GE(texts.sections.size(), 7) << "build the QentarDatabases target first";
    for (const KeyFamily& family : BuiltKeys)
        for (int n = family.first; n <= family.last; ++n) {
            const QString key = QString::fromLatin1(family.format).arg(n);
            EXPECT_TRUE(texts.keys.value(QString::fromLatin1(family.section)).contains(key))
                << qPrintable(key) << " in " << family.section;
        }
}

// The tab tool bars of the layout modules show each button's tip from the string table by the
// button's command, as the main tool bar does: a command without its row has a button without a tip.
TEST(UiTextKeys, EveryTabToolBarButtonHasItsStringTableRow)
{
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bin/databases/MOVREKDATA_EN.DB"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK)
        << "build the QentarDatabases target first";
    QSet<int> ids;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT Id FROM [MOVREK_STRTABLE_EN] WHERE Descripcion LIKE '%_' || char(10) || '_%'", -1,
                       &statement, nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
        ids.insert(sqlite3_column_int(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    const struct
    {
        const char* bar;
        std::span<const int> buttons;
    } bars[] = {{"requirements matrix", CLayoutMatrixTabbedViews::Buttons},
                {"PL diagram", CPLGfxTabbedView::Buttons},
                {"check matrix", CValidationTabbedViews::Buttons}};
    for (const auto& bar : bars)
        for (int command : bar.buttons)
            EXPECT_TRUE(command == 0 || ids.contains(command)) << bar.bar << " " << command;
}
