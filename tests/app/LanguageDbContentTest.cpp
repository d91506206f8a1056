// The shipped English language database, as the build makes it from resources/databases: every
// table the program reads exists with its columns, and the data keep the rules the readers rely on.
// Its English texts and the English defaults in code are free of known misspellings.
#include "CodeText.h"
#include "ProgramSources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <set>
#include <string>
#include <vector>

namespace {

// Misspellings and Spanish marks the English texts once had, and the Spanish names of the
// exposure limits, which English texts call 8-hour TWA, STEL and biological limit.
const QRegularExpression& knownMisspellings()
{
    static const QRegularExpression wrong(
        QStringLiteral("Asssigned|Propiert|[Rr]equeriment|[Aa]rquitectur|does not exists|"
                       "\\b(?:[Ss]hare|from|[Uu]se|with|become|has|have|specified|assign|pick|on|to|as) and "
                       "(?:existing|independent|invalid|access point|old|element|external|empty)\\b|"
                       "\\b(?:select|is not) and (?:input|output)\\b|[¿¡]|\\bVLA-E[DC]\\b|\\bVLB\\b|Phrases R|"
                       "\\bits not\\b|\\b[Aa]cces [Pp]oint|\\bunkown\\b|\\bMinimun\\b|\\bFullfill\\b"));
    return wrong;
}

// The texts a source file's string literals make, each with the line it starts on: literals
// written one after another are the one text they make, escapes stand for the characters they
// write ("\xBF" for the Latin-1 one), except in runs of bytes ("\xEF\xBB\xBF"), which are no text.
std::vector<std::pair<int, QString>> codeTexts(const SourceFile& file)
{
    static const QRegularExpression escape(QStringLiteral(R"re(\\(u[0-9A-Fa-f]{4}|x[0-9A-Fa-f]{2}|.))re"));
    static const QRegularExpression bytes(QStringLiteral(R"re(\\x[0-9A-Fa-f]{2}\\x)re"));
    const auto unescaped = [](const QString& literal) {
        if (literal.contains(bytes))
            return QString();
        QString text;
        qsizetype from = 0;
        for (auto it = escape.globalMatch(literal); it.hasNext();) {
            const auto found = it.next();
            text += QStringView(literal).mid(from, found.capturedStart() - from);
            const QString code = found.captured(1);
            if (code.size() > 1)
                text += QChar(code.mid(1).toUShort(nullptr, 16));
            else
                text += code == QLatin1String("n") ? QStringLiteral("\n") : code;
            from = found.capturedEnd();
        }
        return text + literal.mid(from);
    };
    const CodeText read = CodeText::Read(file.text);
    const auto& literals = read.literals;
    std::vector<std::pair<int, QString>> texts;
    int line = 1;
    int counted = 0;
    for (size_t i = 0; i < literals.size();) {
        line += int(QStringView(read.code).mid(counted, literals[i].start - counted).count(QLatin1Char('\n')));
        counted = literals[i].start;
        QString text = unescaped(literals[i].text);
        for (++i; i < literals.size()
                  && QStringView(read.code).mid(literals[i - 1].end, literals[i].start - literals[i - 1].end).trimmed().isEmpty();
             ++i)
            text += unescaped(literals[i].text);
        texts.emplace_back(line, text);
    }
    return texts;
}

class LanguageDbContent : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Test executables live in <build>/tests, the program folder is <build>/bin.
        const QString path = QDir(QCoreApplication::applicationDirPath())
                                 .absoluteFilePath(QStringLiteral("../bin/databases/MOVREKDATA_EN.DB"));
        ASSERT_TRUE(QFileInfo::exists(path)) << "build the QentarDatabases target first: " << path.toStdString();
        ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    }
    static void TearDownTestSuite()
    {
        sqlite3_close(db);
        db = nullptr;
    }

    // All rows of a query, each column as text (NULL as an empty text).
    static std::vector<std::vector<std::string>> rows(const std::string& sql)
    {
        std::vector<std::vector<std::string>> result;
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql << ": " << sqlite3_errmsg(db);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto* text = sqlite3_column_text(stmt, c);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            result.push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
        return result;
    }
    static int count(const std::string& sql) { return std::stoi(rows(sql).at(0).at(0)); }

    static sqlite3* db;
};
sqlite3* LanguageDbContent::db = nullptr;

struct TableColumns {
    const char* table;
    std::vector<const char*> columns;
    bool mayBeEmpty = false;
};
} // namespace

TEST_F(LanguageDbContent, EveryTableTheProgramReadsHasItsColumns)
{
    const char* text[] = {"CtrlID", "Descripcion"};
    const char* menu[] = {"Id", "Position", "RootMenu", "Descripcion"};
    std::vector<TableColumns> cases;
    for (const char* section : {"MOVREK_UI", "PL_UI", "RODEDEZAV_UI", "CHECKMATRIX_UI", "HRNGAP_UI", "AUDIT_UI", "REPORT_MSG"})
        cases.push_back({section, {std::begin(text), std::end(text)}});
    cases.push_back({"MOVREK_MNU", {std::begin(menu), std::end(menu)}});
    for (const char* section : {"HRNI_MNU", "UDM_MNU", "VDMALIB_MNU", "PLGFX_MNU", "RODEDEZAV_MNU"})
        cases.push_back({section, {std::begin(menu), std::end(menu)}, true});
    const std::vector<TableColumns> reference = {
        {"MOVREK_STRTABLE", {"Id", "Descripcion"}},
        {"FE", {"IDFrequencia", "Descripcion", "Coeficiente"}},
        {"LO", {"IDProbabilidad", "Descripcion", "Coeficiente"}},
        {"DPH", {"IDPerdida", "Descripcion", "Coeficiente"}},
        {"NP", {"IDPersonas", "Descripcion", "Coeficiente"}},
        {"HRN", {"IDHRN", "min", "max", "Descripcion", "Color"}},
        {"TIPO_RIESGOS", {"Tipo", "Editable", "Descripcion"}},
        {"LISTADO_RIESGOS", {"Codigo", "Tipo", "Descripcion"}},
        {"MC_RIESGOS", {"ID", "Root", "Level", "Tipo", "Hide", "TipoOperacion", "Operacion", "Operacion2", "Descripcion"}},
        {"MC_NORM", {"MCId", "Descripcion", "Norma"}},
        {"MODOS", {"CodModo", "Descripcion"}},
        {"ColTabla", {"ID", "Tipo", "NomCol", "HRNi", "HRNf", "HRNGap"}},
        {"MATRIX_ELEMENTS", {"Id", "Descripcion", "Tipo", "Codigo", "XLSColor", "IDBMPResource", "Prefix", "Deprecated"}},
        {"PERFORMANCE_LEVEL", {"Codigo", "Descripcion"}},
        {"PL_CAT", {"ID", "File"}},
        {"PATH_CATEGORIAS", {"ID", "Clave", "Descripcion"}},
        {"PATH_CATEGORIAS_ANSI", {"ID", "Clave", "Descripcion"}},
        {"PATH_CATEGORIAS_SIL", {"ID", "Clave", "Descripcion"}},
        {"EN-1394-10", {"ID", "Categoria", "Requisitos", "Comportamiento", "Principios", "MTTFd", "DCavg", "CCF"}},
        {"EN-1394-10-MTTFd", {"ID", "Descripcion"}},
        {"EN-1394-10-DCavg", {"ID", "Descripcion"}},
        {"EN-1394-10-CCF", {"ID", "Descripcion"}},
        {"EN-1394-C1", {"ID", "Component", "Valor", "ValorAfectado"}},
        {"EN-1394-E1", {"ID", "Tipo", "DCStart", "DCEnd", "Descripcion", "Dependencia", "NotEnoughForPL"}},
        {"EN-1394-E1-TIPOS", {"ID", "Descripcion"}},
        {"EN-1394-F1", {"ID", "Tipo", "Descripcion", "Puntos"}},
        {"EN-1394-F1-TIPOS", {"ID", "Descripcion"}},
        {"EN-1394-FTIPO", {"Descripcion"}},
        {"PSMRS_CODES", {"IDFuncion", "Descripcion"}},
        {"PSMRS_SIMB", {"ID", "Descripcion"}},
        {"D_TECHNOLOGY", {"ID", "Val", "Descripcion"}},
        {"D_DETERMINATION", {"Val", "Descripcion"}},
        {"IEC-61800-5-2-TYPES", {"Id", "Descripcion"}},
        {"IEC-61800-5-2", {"Id", "NombreCorto", "Nombre", "Descripcion", "Flags"}},
        {"EN-15066", {"Id", "BodyRegion", "SpecificBodyArea", "maxP", "maxF", "maxEnergy", "EffectiveMass", "KConstant", "maxPMul", "maxFMul"}},
        {"VLA-ED-EC", {"ID", "Agente_Quimico", "FrasesR", "EINECS", "CAS", "NOTAS", "CM", "VLB", "ID_VLB", "CancerCod", "MutagenCod",
                       "VLA-ED_ppm", "VLA-ED_mg_m3", "VLA-EC_ppm", "VLA-EC_mg_m3"}},
        {"VLB", {"ID", "EINECS", "CAS", "Agente_Quimico", "IB", "VLB", "CodMuestreo", "NOTAS", "FrasesR", "ID_VLB"}},
        {"EN-349", {"ID", "Parte", "Espacio", "Figura"}},
        {"FRASESR", {"ID", "Descripcion"}},
        {"NOTAS_SUSTANCIAS", {"Clave", "Descripcion"}},
        {"COD_CANCERMUT", {"Codigo", "Descripcion"}},
        {"COD_CAT_CANCER", {"Codigo", "Descripcion"}},
        {"COD_CAT_MUT", {"Codigo", "Descripcion"}},
        {"VLB_CODMUESTREO", {"Codigo", "Descripcion"}},
    };
    cases.insert(cases.end(), reference.begin(), reference.end());

    for (const TableColumns& c : cases) {
        const std::string table = std::string(c.table) + "_EN";
        std::set<std::string> have;
        for (const auto& info : rows("PRAGMA table_info([" + table + "])"))
            have.insert(info.at(1));
        for (const char* column : c.columns)
            EXPECT_TRUE(have.count(column)) << table << " lacks " << column;
        if (!c.mayBeEmpty) {
            EXPECT_GT(count("SELECT count(*) FROM [" + table + "]"), 0) << table << " is empty";
        }
    }
}

// Spelling dictionaries are packages of the distribution: no text sends the user to a system page.
TEST_F(LanguageDbContent, SpellCheckerLanguagesTextNamesTheDictionaryPackages)
{
    const auto text = rows("SELECT Descripcion FROM [MOVREK_UI_EN] WHERE CtrlID = 'MSG_INFO_CHANGESPCLANG'");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_NE(text[0][0].find("hunspell-*"), std::string::npos) << text[0][0];
    EXPECT_EQ(count("SELECT count(*) FROM [MOVREK_UI_EN] WHERE Descripcion LIKE '%will now open%'"), 0);
}

// The program has no text of its own for these questions: without their rows the user is asked
// in an empty box.
TEST_F(LanguageDbContent, QuestionsWithoutBuiltInTextHaveTheirRows)
{
    for (const char* key : {"MSG_ASKCONFIRMCH_ASTATE", "MSG_ASKCONFIRMCELLDRAG"}) {
        const auto text = rows(std::string("SELECT Descripcion FROM [MOVREK_UI_EN] WHERE CtrlID = '") + key + "'");
        ASSERT_EQ(text.size(), 1u) << key;
        EXPECT_FALSE(text[0][0].empty()) << key;
    }
}

// The verification formats warning n with these arguments: s a name, f a number.
TEST_F(LanguageDbContent, PLWarningsTakeTheArgumentsTheVerificationPasses)
{
    const char* expected[34] = {"sf", "s", "s", "s", "s", "s", "s", "", "", "s", "s", "s", "s", "s", "sf", "sff", "",
                                "s", "s", "s", "s", "s", "s", "s", "s", "s", "s", "s", "s", "s", "s", "s", "s", "s"};
    const QRegularExpression conversion(QStringLiteral("%(%|[-+ #0-9.]*([a-zA-Z]))"));
    for (int n = 1; n <= 34; ++n) {
        const auto found = rows("SELECT Descripcion FROM [PL_UI_EN] WHERE [CtrlID]='LOG_WARNING10" + QString::asprintf("%02d", n).toStdString() + "'");
        ASSERT_EQ(found.size(), 1u) << "warning " << n;
        std::string kinds;
        for (auto it = conversion.globalMatch(QString::fromStdString(found[0][0])); it.hasNext();) {
            const QString letter = it.next().captured(2);
            if (!letter.isEmpty())
                kinds += letter == QLatin1String("s") ? 's' : letter == QLatin1String("f") ? 'f' : '?';
        }
        EXPECT_EQ(kinds, expected[n - 1]) << "warning " << n << ": " << found[0][0];
    }
}

TEST_F(LanguageDbContent, HrnFactorsAndBandsFitTheScoringTemplate)
{
    // The template's defaults: value ids 1..n without gaps, four adjacent bands.
    const struct { const char* table; const char* id; int values; } factors[] = {
        {"FE_EN", "IDFrequencia", 6}, {"LO_EN", "IDProbabilidad", 8}, {"DPH_EN", "IDPerdida", 7}, {"NP_EN", "IDPersonas", 5}};
    for (const auto& f : factors) {
        const auto ids = rows(std::string("SELECT ") + f.id + " FROM [" + f.table + "] ORDER BY " + f.id);
        ASSERT_EQ(int(ids.size()), f.values) << f.table;
        for (int i = 0; i < f.values; ++i)
            EXPECT_EQ(std::stoi(ids[i][0]), i + 1) << f.table;
        EXPECT_EQ(count(std::string("SELECT count(*) FROM [") + f.table + "] a JOIN [" + f.table + "] b ON b." + f.id + " = a." + f.id +
                        " + 1 WHERE b.Coeficiente <= a.Coeficiente"), 0) << f.table << " coefficients must rise";
    }
    const auto bands = rows("SELECT IDHRN, min, max FROM [HRN_EN] ORDER BY IDHRN");
    ASSERT_EQ(bands.size(), 4u);
    EXPECT_EQ(std::stod(bands.front()[1]), 0.0);
    for (size_t i = 1; i < bands.size(); ++i)
        EXPECT_EQ(std::stod(bands[i][1]), std::stod(bands[i - 1][2])) << "band " << bands[i][0];
}

TEST_F(LanguageDbContent, ReferencesBetweenTablesResolve)
{
    const struct { const char* what; const char* sql; } orphans[] = {
        {"hazard without its type", "SELECT count(*) FROM [LISTADO_RIESGOS_EN] h LEFT JOIN [TIPO_RIESGOS_EN] t ON t.Tipo = h.Tipo WHERE t.Tipo IS NULL"},
        {"DC measure without its type", "SELECT count(*) FROM [EN-1394-E1_EN] m LEFT JOIN [EN-1394-E1-TIPOS_EN] t ON t.ID = m.Tipo WHERE t.ID IS NULL"},
        {"CCF measure without its type", "SELECT count(*) FROM [EN-1394-F1_EN] m LEFT JOIN [EN-1394-F1-TIPOS_EN] t ON t.ID = m.Tipo WHERE t.ID IS NULL"},
        {"drive function under no type", "SELECT count(*) FROM [IEC-61800-5-2_EN] f WHERE NOT EXISTS (SELECT 1 FROM [IEC-61800-5-2-TYPES_EN] t WHERE (t.Id & f.Flags) <> 0)"},
        {"measure option whose parent is missing", "SELECT count(*) FROM [MC_RIESGOS_EN] m WHERE m.Root <> 0 AND NOT EXISTS (SELECT 1 FROM [MC_RIESGOS_EN] p WHERE p.ID = m.Root)"},
        {"measure option without children nor operation", "SELECT count(*) FROM [MC_RIESGOS_EN] m WHERE m.TipoOperacion = 0 AND NOT EXISTS (SELECT 1 FROM [MC_RIESGOS_EN] c WHERE c.Root = m.ID AND c.Hide = 0)"},
        {"measure option without its norm", "SELECT count(*) FROM [MC_RIESGOS_EN] m LEFT JOIN [MC_NORM_EN] n ON n.MCId = m.ID WHERE n.MCId IS NULL"},
        {"substance pointing to missing biological limits", "SELECT count(*) FROM [VLA-ED-EC_EN] s WHERE s.VLB = 1 AND NOT EXISTS (SELECT 1 FROM [VLB_EN] b WHERE b.ID_VLB = s.ID_VLB)"},
        {"category demand without its text", "SELECT count(*) FROM [EN-1394-10_EN] c WHERE NOT EXISTS (SELECT 1 FROM [EN-1394-10-MTTFd_EN] x WHERE x.ID = c.MTTFd) "
                                              "OR NOT EXISTS (SELECT 1 FROM [EN-1394-10-DCavg_EN] x WHERE x.ID = c.DCavg) OR NOT EXISTS (SELECT 1 FROM [EN-1394-10-CCF_EN] x WHERE x.ID = c.CCF)"},
        {"element type of an unknown function kind", "SELECT count(*) FROM [MATRIX_ELEMENTS_EN] WHERE Tipo NOT BETWEEN 0 AND 13"},
        {"element types sharing a first id", "SELECT count(*) FROM [MATRIX_ELEMENTS_EN] a JOIN [MATRIX_ELEMENTS_EN] b ON a.Codigo = b.Codigo AND a.Id < b.Id"},
    };
    for (const auto& o : orphans)
        EXPECT_EQ(count(o.sql), 0) << o.what;

    // A norm table that a measure operation opens must be there.
    for (const auto& op : rows("SELECT DISTINCT Operacion FROM [MC_RIESGOS_EN] WHERE TipoOperacion = 1 AND Operacion IN ('EN-349','EN-547','EN-1037','EN-15066','IEC-61800-5-2')"))
        EXPECT_FALSE(rows("PRAGMA table_info([" + op[0] + "_EN])").empty()) << op[0];
    EXPECT_EQ(count("SELECT sum(Puntos) FROM [EN-1394-F1_EN]"), 100);
}

// The required-level dialog accepts only these question keys per graph, under the answer ids it works with.
TEST_F(LanguageDbContent, RiskGraphAnswersUseTheDialogsKeys)
{
    const struct { const char* table; const char* keys; } graphs[] = {
        {"PATH_CATEGORIAS_EN", "SSFFPP"}, {"PATH_CATEGORIAS_ANSI_EN", "SSSEEAAA"}, {"PATH_CATEGORIAS_SIL_EN", "SSSSFFPPWWW"}};
    for (const auto& g : graphs) {
        std::string keys;
        int expectedId = 1;
        for (const auto& row : rows(std::string("SELECT ID, Clave FROM [") + g.table + "] ORDER BY ID")) {
            EXPECT_EQ(std::stoi(row[0]), expectedId++) << g.table;
            keys += row[1];
        }
        EXPECT_EQ(keys, g.keys) << g.table;
    }
}

// The access-opening and danger-signal rows were typed without the licensed standards: they ship
// marked unchecked, so that their calculators say so, until someone checks and marks them.
TEST_F(LanguageDbContent, ReferenceRowsTypedWithoutTheStandardShipUnchecked)
{
    const auto marks = rows("SELECT Tabla, Verificada FROM [REFERENCE_CHECKS_EN] ORDER BY Tabla");
    const std::vector<std::vector<std::string>> expected = {{"EN-547", "0"}, {"EN-547-SUPLEMENTOS", "0"}, {"EN-842", "0"}};
    EXPECT_EQ(marks, expected);
    EXPECT_EQ(count("SELECT count(*) FROM [MOVREK_UI_EN] WHERE CtrlID = 'MSG_PROVISIONALREFVALUES' AND Descripcion LIKE '%\\%s%' ESCAPE '\\'"), 1);
}

// The English texts a user reads carry none of the misspellings and Spanish marks that crept in
// from the Spanish originals; the keys stay as they are, only the texts are English.
TEST_F(LanguageDbContent, EnglishTextsHaveNoKnownMisspellingsOrSpanishMarks)
{
    const QRegularExpression& wrong = knownMisspellings();
    const auto tables = rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%\\_EN' ESCAPE '\\' "
                             "AND sql LIKE '%CtrlID%' AND sql LIKE '%Descripcion%'");
    ASSERT_GE(tables.size(), 5u);
    int texts = 0;
    for (const auto& table : tables)
        for (const auto& row : rows("SELECT CtrlID, Descripcion FROM [" + table[0] + "]")) {
            ++texts;
            const QString text = QString::fromStdString(row[1]);
            const QRegularExpressionMatch found = wrong.match(text);
            EXPECT_FALSE(found.hasMatch()) << table[0] << "." << row[0] << " has \"" << found.captured().toStdString()
                                           << "\": " << row[1];
        }
    EXPECT_GT(texts, 1000);
}

// The same holds for the English texts the program's code gives: the defaults a user reads where
// a row is missing, and the texts shown without a row. A literal shaped like a name (a key, a
// table, a column, an XML node) is no text.
TEST(EnglishCodeDefaults, HaveNoKnownMisspellingsOrSpanishMarks)
{
    const std::vector<SourceFile> files = programSources();
    ASSERT_GT(files.size(), 500u) << qPrintable(sourceFolder());
    const QRegularExpression name(QStringLiteral(R"re(^[A-Za-z_][\w:.\-]*$)re"));
    int texts = 0;
    QStringList found;
    for (const SourceFile& file : files)
        for (const auto& [line, text] : codeTexts(file)) {
            if (text.contains(name))
                continue;
            ++texts;
            const QRegularExpressionMatch wrong = knownMisspellings().match(text);
            if (wrong.hasMatch())
                found << QStringLiteral("%1:%2 has \"%3\": %4").arg(file.path).arg(line).arg(wrong.captured(), text);
        }
    EXPECT_GT(texts, 5000);
    EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(QLatin1Char('\n')));
}
