#include "NestedXML.h"
#include "PaddedFile.h"
#include "ValidationLibraryTestSupport.h"
#include "ValidationTestSupport.h"

#include "serialization/XMLFileText.h"

#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ValidationLibraryTest;

namespace {

class CXMLValidationsTest : public ::testing::Test
{
protected:
    LibraryHost host;
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // Opens the bytes as a library file into `library`.
    int openBytes(CXMLValidations& library, const QByteArray& bytes, const QString& name = QStringLiteral("lib.xml"))
    {
        EXPECT_TRUE(writeFile(path(name), bytes));
        return library.Open(path(name));
    }

    CXMLValidations filledLibrary()
    {
        CXMLValidations library;
        library.SetManufacturer(QStringLiteral("Tools & <Sons> \"Ω\""));
        library.SetLibraryName(QStringLiteral("Presses 'A' 中"));
        EXPECT_EQ(library.Add(record(Input, 4, 2, "Wiring", "Measure & compare")), 1);
        EXPECT_EQ(library.Add(record(Input, 7, 0, "Cut", "Pull the plug")), 1);
        EXPECT_EQ(library.Add(record(Output, 1, 1, "", "Switch on")), 1);
        EXPECT_EQ(library.Add(Plc), 1);
        EXPECT_EQ(library.SetActive(Input, 1), 1);
        return library;
    }
};

std::vector<std::tuple<long, int, QString, QString>> fieldsOf(const ValidationParamList* tests)
{
    std::vector<std::tuple<long, int, QString, QString>> fields;
    if (tests)
        for (const auto& test : *tests)
            fields.emplace_back(test->GetTestNum(), int(test->GetType()), test->GetDescription(), test->GetMethod());
    return fields;
}

TEST_F(CXMLValidationsTest, SaveAndOpenRoundTrip)
{
    CXMLValidations saved = filledLibrary();
    ASSERT_EQ(saved.Save(path(QStringLiteral("Round.xml"))), 1);
    EXPECT_EQ(saved.GetFileName(), QStringLiteral("Round.xml"));

    CXMLValidations read;
    ASSERT_EQ(read.Open(path(QStringLiteral("Round.xml"))), 1);
    EXPECT_EQ(read.GetManufacturer(), saved.GetManufacturer());
    EXPECT_EQ(read.GetLibraryName(), saved.GetLibraryName());
    EXPECT_EQ(read.GetLanguage(), QString());
    EXPECT_EQ(read.GetVersion(), QStringLiteral("1.0"));
    EXPECT_EQ(read.GetFileName(), QStringLiteral("Round.xml"));
    // The type with an empty list is not a type of the file any more.
    EXPECT_EQ(read.GetCount(), 2u);
    EXPECT_EQ(read.Find(Plc), nullptr);
    EXPECT_EQ(fieldsOf(read.Find(Input)), fieldsOf(saved.Find(Input)));
    EXPECT_EQ(fieldsOf(read.Find(Output)), fieldsOf(saved.Find(Output)));
    EXPECT_EQ(read.IsActive(Input), 1);
    EXPECT_EQ(read.IsActive(Output), 0);
    for (const auto& test : *read.Find(Input)) {
        EXPECT_EQ(test->GetPassed(), 0);
        EXPECT_TRUE(test->GetNote().isEmpty());
    }

    QFile file(path(QStringLiteral("Round.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    EXPECT_TRUE(text.contains("<Language/>"));
    EXPECT_TRUE(text.contains("Tools &amp; &lt;Sons&gt; &quot;"));
    EXPECT_TRUE(text.contains("<Description>Switch (described)</Description>"));
    EXPECT_TRUE(text.contains("<ListOfValidations/>")) << "the empty type is still written";
    EXPECT_LT(text.indexOf("<IDType>10</IDType>"), text.indexOf("<IDType>11</IDType>"));
}

TEST_F(CXMLValidationsTest, FailedOpenKeepsTheLibrary)
{
    const QByteArray good = libraryText("Lib", block("10", {"m"}));
    QByteArray bigEndian("\xFE\xFF", 2);
    bigEndian += QStringEncoder(QStringEncoder::Utf16BE)(QString::fromUtf8(good));
    const struct
    {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"empty file", ""},
        {"two bytes", "<a"},
        {"UTF-16 big-endian", bigEndian},
        {"malformed XML", libraryText("Lib", "<ElementValData>")},
        {"text at the top", "<?xml version=\"1.0\"?><Manufacturer>M</Manufacturer> stray"},
        {"no Manufacturer", QByteArray(good).replace("Manufacturer", "Maker")},
        {"no Version", QByteArray(good).replace("Version>", "Release>")},
        {"no library name", QByteArray(good).replace("ValidationLibraryName", "Name")},
        {"no ValidationData", QByteArray(good).replace("ValidationData", "Data")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CXMLValidations library = filledLibrary();
        ASSERT_EQ(library.Save(path(QStringLiteral("held.xml"))), 1);
        EXPECT_EQ(openBytes(library, row.bytes), 0);
        EXPECT_EQ(library.GetFileName(), QStringLiteral("held.xml"));
        EXPECT_EQ(library.GetManufacturer(), filledLibrary().GetManufacturer());
        EXPECT_EQ(library.GetCountById(Input), 2u);
        EXPECT_EQ(library.IsActive(Input), 1);
    }
    CXMLValidations library;
    EXPECT_EQ(library.Open(path(QStringLiteral("missing.xml"))), 0);
    EXPECT_EQ(library.Open(QString()), 0);
    EXPECT_TRUE(host.boxes.empty());
}

// A file larger than any validation list is refused unread, whatever it holds, and the library
// keeps its tests; a file of a real size opens.
TEST_F(CXMLValidationsTest, AFileLargerThanTheBoundIsRefusedUnread)
{
    const QByteArray good = libraryText("Lib", block("10", {"m"}));
    for (const qint64 size : {qint64(good.size()) + 1, MaxXMLFileBytes + 1}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(writeFile(path(QStringLiteral("padded.xml")), good));
        ASSERT_TRUE(padFileTo(path(QStringLiteral("padded.xml")), size));
        const bool withinBound = size <= MaxXMLFileBytes;
        CXMLValidations library = filledLibrary();
        EXPECT_EQ(library.Open(path(QStringLiteral("padded.xml"))), withinBound ? 1 : 0);
        EXPECT_EQ(library.GetLibraryName(), withinBound ? QStringLiteral("Lib") : filledLibrary().GetLibraryName());
        EXPECT_EQ(library.GetCountById(Input), withinBound ? 1u : 2u);
    }
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(CXMLValidationsTest, NestingBeyondTheLimitIsRefused)
{
    for (const NestingCase& c : NestingCases) {
        SCOPED_TRACE(c.depth);
        // The validation data and the unknown element are two of the levels.
        const QByteArray deep = "<Deep>" + nestedElements(c.depth - 2) + "</Deep>";
        CXMLValidations library = filledLibrary();
        EXPECT_EQ(openBytes(library, libraryText("Deep", block("11", {"m"}) + deep)), c.read ? 1 : 0);
        EXPECT_EQ(library.GetLibraryName(), c.read ? QStringLiteral("Deep") : filledLibrary().GetLibraryName());
        EXPECT_EQ(library.GetCountById(Input), c.read ? 0u : 2u);
    }
}

TEST_F(CXMLValidationsTest, BlocksAndEnabledFlags)
{
    const struct
    {
        const char* idType;
        const char* enabled; // null: no Enabled element
        bool loaded;
        int active;
    } rows[] = {
        {"12", nullptr, true, 1}, {" 12", "2", true, 1},   {"+12", "yes", true, 0}, {"12", "0", true, 0},
        {"12", "3x", true, 1},    {"12", "", true, 0},     {"12a", "1", false, 0},  {"", "1", false, 0},
        {"4294967308", nullptr, false, 0}, {"12 ", nullptr, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.idType);
        SCOPED_TRACE(row.enabled ? row.enabled : "(none)");
        const QByteArray enabled = row.enabled ? "<Enabled>" + QByteArray(row.enabled) + "</Enabled>" : QByteArray();
        CXMLValidations library;
        ASSERT_EQ(openBytes(library, libraryText("Lib", block(row.idType, {"m"}, enabled))), 1);
        EXPECT_EQ(library.GetCountById(12), row.loaded ? 1u : 0u);
        EXPECT_EQ(library.GetCount(), row.loaded ? 1u : 0u);
        EXPECT_EQ(library.IsActive(12), row.active);
    }
}

TEST_F(CXMLValidationsTest, TestsOfABlock)
{
    const struct
    {
        const char* name;
        QByteArray validation;
        std::vector<std::tuple<long, int, QString, QString>> read;
    } rows[] = {
        {"all fields", "<Method>M</Method><Name>N</Name><TestType>2</TestType><TestNum>5</TestNum>",
         {{5, 2, "N", "M"}}},
        {"type of 300", "<TestNum>1</TestNum><TestType>300</TestType><Name>N</Name><Method>M</Method>",
         {{1, 44, "N", "M"}}},
        {"type not a number", "<TestNum>1</TestNum><TestType>two</TestType><Method>M</Method>", {{1, 0, "", "M"}}},
        {"no type", "<TestNum>3</TestNum><Method>M</Method>", {{3, 0, "", "M"}}},
        {"number not a number", "<TestNum>x</TestNum><TestType>1</TestType><Method>M</Method>", {{0, 1, "", "M"}}},
        {"no method", "<TestNum>1</TestNum><TestType>1</TestType><Name>N</Name>", {}},
        {"no number", "<TestType>1</TestType><Name>N</Name><Method>M</Method>", {}},
        {"entities", "<TestNum>1</TestNum><Name>a &amp; b &#x3A9;</Name><Method>&lt;&#65;&gt;</Method>",
         {{1, 0, "a & b Ω", "<A>"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray data = "<ElementValData><IDType>11</IDType><ListOfValidations><Validation>" + row.validation
            + "</Validation><Other/></ListOfValidations></ElementValData>";
        CXMLValidations library;
        ASSERT_EQ(openBytes(library, libraryText("Lib", data)), 1);
        EXPECT_EQ(fieldsOf(library.Find(11)), row.read);
        EXPECT_EQ(library.GetCount(), row.read.empty() ? 0u : 1u) << "a block without tests is no entry";
    }
}

TEST_F(CXMLValidationsTest, DuplicatedTypeKeepsTheFirstBlock)
{
    CXMLValidations library;
    const QByteArray blocks = block("11", {"first"}, "<Enabled>0</Enabled>") + block("11", {"second", "third"})
        + block("11", {"fourth"}) + block("12", {"other"});
    ASSERT_EQ(openBytes(library, libraryText("Lib", blocks)), 1);
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].prompt, QStringLiteral("ERROR: Element ID 11 is duplicated on validation template file"));
    EXPECT_EQ(host.boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONERROR));
    ASSERT_EQ(library.GetCountById(11), 1u);
    EXPECT_EQ(library.Find(11)->front()->GetMethod(), QStringLiteral("first"));
    EXPECT_EQ(library.IsActive(11), 0);
    EXPECT_EQ(library.GetCountById(12), 1u);
}

TEST_F(CXMLValidationsTest, FileForms)
{
    const QByteArray text = libraryText("Lïb", block("11", {"Prüfen"}));
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* libraryName;
    } rows[] = {
        {"UTF-8", text, "Lïb"},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + text, "Lïb"},
        {"UTF-16 little-endian", QByteArray("\xFF\xFE", 2) + QStringEncoder(QStringEncoder::Utf16LE)(QString::fromUtf8(text)),
         "Lïb"},
        {"8-bit Windows text", libraryText("L\xEF" "b", block("11", {"Pr\xFC" "fen"})), "Lïb"},
        {"no Language, CR LF lines", QByteArray(text).replace("<Language>EN</Language>", "").replace("\n", "\r\n"),
         "Lïb"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CXMLValidations library;
        ASSERT_EQ(openBytes(library, row.bytes), 1);
        EXPECT_EQ(library.GetLibraryName(), QString::fromUtf8(row.libraryName));
        EXPECT_EQ(library.GetVersion(), QStringLiteral("2.1"));
        ASSERT_EQ(library.GetCountById(11), 1u);
        EXPECT_EQ(library.Find(11)->front()->GetMethod(), QStringLiteral("Prüfen"));
    }
}

TEST_F(CXMLValidationsTest, OnlyAnEmptyListGivesAnEmptyLibrary)
{
    CXMLValidations library;
    const QByteArray data = "<ElementValData><IDType>11</IDType><ListOfValidations/></ElementValData>";
    ASSERT_EQ(openBytes(library, libraryText("Lib", data)), 1);
    EXPECT_EQ(library.GetCount(), 0u);
    EXPECT_EQ(library.GetLibraryName(), QStringLiteral("Lib"));
    EXPECT_EQ(library.GetLanguage(), QStringLiteral("EN"));
}

TEST_F(CXMLValidationsTest, SaveFailures)
{
    CXMLValidations library = filledLibrary();
    EXPECT_EQ(library.Save(QString()), 0);
    EXPECT_EQ(library.Save(path(QStringLiteral("no/such/folder.xml"))), 0);
    EXPECT_EQ(library.Save(dir.path()), 0);
    EXPECT_TRUE(library.GetFileName().isEmpty());
}

TEST_F(CXMLValidationsTest, ValidableTypesAndAdding)
{
    const struct
    {
        int type;
        int validable;
    } rows[] = {{Input, 1}, {Output, 1}, {Plc, 1}, {SafetyRelay, 1}, {AuxRelay, 1}, {IOModule, 1}, {Guard, 0}, {99, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(CXMLValidations::IsValidable(row.type), row.validable);
        CXMLValidations library;
        EXPECT_EQ(library.Add(record(row.type, 1, 1, "n", "m")), row.validable);
        EXPECT_EQ(library.GetCountById(row.type), unsigned(row.validable));
        EXPECT_EQ(library.Add(row.type), 0) << "the type already has a list, or is not validable";
        EXPECT_EQ(library.IsActive(row.type), 0);
    }
    CXMLValidations library;
    EXPECT_EQ(library.Add(Plc), 1);
    EXPECT_EQ(library.Add(Plc), 0);
    EXPECT_EQ(library.IsActive(Plc), 0);
    EXPECT_EQ(library.SetActive(Output, 1), 0);
    EXPECT_EQ(library.SetActive(Plc, 5), 1);
    EXPECT_EQ(library.IsActive(Plc), 1);
    EXPECT_EQ(library.SetActive(Plc, 0), 1);
    EXPECT_EQ(library.IsActive(Plc), 0);
}

TEST_F(CXMLValidationsTest, SetGetFindAndDelete)
{
    CXMLValidations library;
    const ValidationParamList tests = ValidationTest::threeTests();
    EXPECT_EQ(library.Set(Guard, tests, 0), 0);
    EXPECT_EQ(library.GetCount(), 0u);
    EXPECT_EQ(library.Set(Guard, tests, 1), 1) << "Set takes any type";
    ASSERT_NE(library.Find(Guard), nullptr);
    EXPECT_TRUE(ValidationTest::sameLists(*library.Find(Guard), tests));
    EXPECT_NE(library.Find(Guard)->front().get(), tests.front().get()) << "copies, not the caller's tests";
    EXPECT_EQ(library.GetMaxTestNumForId(Guard), 9);
    EXPECT_EQ(library.Set(Guard, *library.Find(Guard), 0), 1);
    EXPECT_EQ(library.GetCountById(Guard), 3u) << "a list set onto itself stays";

    ValidationParamList out = ValidationTest::threeTests();
    out.pop_back();
    EXPECT_EQ(library.Get(Input, out), 0);
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(library.Get(Guard, out), 1);
    EXPECT_TRUE(ValidationTest::sameLists(out, tests));

    EXPECT_EQ(library.DeleteById(Input), 0);
    EXPECT_EQ(library.DeleteById(Guard), 1);
    EXPECT_EQ(library.GetCount(), 1u);
    EXPECT_EQ(library.GetCountById(Guard), 0u);
    EXPECT_EQ(library.GetMaxTestNumForId(Guard), 0);
    EXPECT_EQ(library.GetMaxTestNumForId(Input), 0);
    EXPECT_EQ(out.size(), 3u) << "copies handed out stay";
}

TEST_F(CXMLValidationsTest, CopiesAreDeepAndClearKeepsTheVersion)
{
    CXMLValidations original = filledLibrary();
    ASSERT_EQ(original.Save(path(QStringLiteral("orig.xml"))), 1);
    CXMLValidations copy(original);
    CXMLValidations assigned(QStringLiteral("other.xml"));
    assigned = original;
    original.Clear();
    EXPECT_EQ(original.GetCount(), 0u);
    EXPECT_TRUE(original.GetFileName().isEmpty());
    EXPECT_TRUE(original.GetManufacturer().isEmpty());
    EXPECT_EQ(original.IsActive(Input), 0);
    EXPECT_EQ(original.GetVersion(), QStringLiteral("1.0"));
    for (const CXMLValidations* library : {&copy, &assigned}) {
        EXPECT_EQ(library->GetFileName(), QStringLiteral("orig.xml"));
        EXPECT_EQ(library->GetLibraryName(), filledLibrary().GetLibraryName());
        EXPECT_EQ(library->GetCount(), 3u);
        EXPECT_EQ(library->GetCountById(Input), 2u);
        EXPECT_EQ(library->IsActive(Input), 1);
    }
}

TEST_F(CXMLValidationsTest, SortsAndNumbers)
{
    using ValidationTest::makeTest;
    CXMLValidations library;
    ValidationParamList tests;
    tests.push_back(makeTest(7, ValidationParam::IOCheck, "a"));
    tests.push_back(makeTest(3, ValidationParam::Abnormal, "C"));
    tests.push_back(makeTest(9, ValidationParam::IOCheck, "b"));
    library.Set(Input, tests, 1);
    library.Set(Output, tests, 1);
    const auto order = [&](elementDbTypes type) {
        std::vector<std::pair<QString, long>> seen;
        for (const auto& test : *library.Find(type))
            seen.emplace_back(test->GetDescription(), test->GetTestNum());
        return seen;
    };
    using Order = std::vector<std::pair<QString, long>>;

    EXPECT_EQ(library.SortByParamDescription(0), 6u);
    EXPECT_EQ(order(Input), (Order{{"b", 1}, {"a", 2}, {"C", 3}}));
    EXPECT_EQ(library.SortByParamDescription(1), 6u);
    EXPECT_EQ(order(Output), (Order{{"C", 1}, {"a", 2}, {"b", 3}}));
    // Equal types keep their order, also when sorting descending.
    EXPECT_EQ(library.SortByParamType(0), 6u);
    EXPECT_EQ(order(Input), (Order{{"a", 1}, {"b", 2}, {"C", 3}}));
    EXPECT_EQ(CXMLValidations::SortByParamType(1, tests), 3u);
    EXPECT_EQ(tests[0]->GetDescription(), QStringLiteral("C"));
    EXPECT_EQ(tests[2]->GetTestNum(), 3);

    library.Find(Input)->front()->SetTestNum(40);
    library.Find(Output)->front()->SetTestNum(40);
    EXPECT_EQ(library.NormalizeTestNumbers(Input), 3u);
    EXPECT_EQ(library.Find(Input)->front()->GetTestNum(), 1);
    EXPECT_EQ(library.Find(Output)->front()->GetTestNum(), 40) << "only the given type";
    EXPECT_EQ(library.NormalizeTestNumbers(Plc), 0u);
}

TEST_F(CXMLValidationsTest, SortedByElementTypeName)
{
    CXMLValidations library;
    for (const int type : std::initializer_list<int>{Output, AuxRelay, Input, 99})
        library.Set(type, {}, 1);
    std::vector<elementDbTypes> types;
    for (const auto& [type, tests] : library.GetSorted()) {
        types.push_back(type);
        EXPECT_EQ(tests, library.Find(type));
    }
    // An unknown type has no name; uppercase names come before lowercase ones.
    EXPECT_EQ(types, (std::vector<elementDbTypes>{99, Output, Input, AuxRelay}));
}

} // namespace
