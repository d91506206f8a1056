#include "LayoutFixtures.h"
#include "layout/libraries/CXMLElementsDataTemplate.h"
#include "layout/libraries/CXMLPLCParamManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace LayoutMatrixSpace;
using ParamMap = XMLElementPLCParams::ParamMap;

namespace {

QString goldenPath(const char* name)
{
    return testDataPath(QStringLiteral("layout/") + QLatin1String(name));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

template <class Library>
void fillHeader(Library& library)
{
    library.SetManufacturer(QStringLiteral("ACME"));
    library.SetLibraryName(QStringLiteral("Press line"));
    library.SetLanguage(QStringLiteral("en"));
}

// Definitions of two inputs and an output; type 7 with parameters, type 12 added only.
void fillPLCLibrary(CXMLPLCParamManager& library)
{
    fillHeader(library);
    library.SetParamDefinitions({{1, "Start"}, {2, "Stop & reset"}}, {{1, "Motor"}});
    XMLElementPLCParams params;
    params.SetInputParams({{1, "I0.1"}, {2, "I0.2"}});
    params.SetOutputParams({{1, "Q0.1"}});
    library.Add(7);
    library.Set(7, params);
    library.Add(12);
}

std::unique_ptr<CProductGenericData> accessory(const char* reference, quint32 quantity)
{
    auto record = std::make_unique<CProductGenericData>();
    record->SetReference(QString::fromLatin1(reference));
    record->SetDescription(QStringLiteral("for ") + QString::fromLatin1(reference));
    record->SetQuantity(quantity);
    return record;
}

// Type 7 with product data and two accessories, type 9 added only.
void fillElementLibrary(CXMLElementsDataTemplate& library)
{
    fillHeader(library);
    CGenericElementData data(QStringLiteral("DS-100"), QStringLiteral("Door switch"));
    data.SetManufacturer(QStringLiteral("ACME"));
    data.GetElementData().SetDocumentationURL(QStringLiteral("http://example.com/ds100.pdf"));
    data.GetElementData().SetImageURLorPath(QStringLiteral("not/in/the/file.png"));
    CAccesoryList accessories;
    accessories.Add(accessory("BR-1", 2));
    accessories.Add(accessory("M12-4", 1));
    data.SetAccesoryList(accessories);
    library.Add(7);
    library.Set(7, data);
    library.Add(9);
}

class XMLLibraries : public testing::Test
{
protected:
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

    // The library writes the golden file; reading that file gives a library, checked by
    // check, that writes it again unchanged.
    template <class Library>
    void expectGoldenFile(Library& written, const char* golden, const std::function<void(Library&)>& check)
    {
        const QString file = path("written.xml");
        ASSERT_EQ(written.Save(file), 1);
        EXPECT_EQ(fileText(file), fileText(goldenPath(golden)));

        Library read;
        ASSERT_EQ(read.Open(goldenPath(golden)), 1);
        EXPECT_EQ(read.GetManufacturer(), QStringLiteral("ACME"));
        EXPECT_EQ(read.GetLibraryName(), QStringLiteral("Press line"));
        EXPECT_EQ(read.GetLanguage(), QStringLiteral("en"));
        check(read);

        const QString again = path("again.xml");
        ASSERT_EQ(read.Save(again), 1);
        EXPECT_EQ(fileBytes(again), fileBytes(goldenPath(golden)));
    }

    QTemporaryDir m_dir;
};

TEST_F(XMLLibraries, PLCLibraryFile)
{
    CXMLPLCParamManager written;
    fillPLCLibrary(written);
    expectGoldenFile<CXMLPLCParamManager>(written, "plc-param-library.xml", [](CXMLPLCParamManager& read) {
        EXPECT_EQ(read.GetParamDescriptions().GetInputParams(), (ParamMap{{1, "Start"}, {2, "Stop & reset"}}));
        EXPECT_EQ(read.GetParamDescriptions().GetOutputParams(), (ParamMap{{1, "Motor"}}));
        ASSERT_NE(read.Find(7), nullptr);
        EXPECT_EQ(read.Find(7)->GetInputParams(), (ParamMap{{1, "I0.1"}, {2, "I0.2"}}));
        EXPECT_EQ(read.Find(7)->GetOutputParams(), (ParamMap{{1, "Q0.1"}}));
        ASSERT_NE(read.Find(12), nullptr);
        EXPECT_EQ(read.Find(12)->IsEmpty(), 1);
        EXPECT_EQ(read.GetRecords().size(), 2u);
    });
}

TEST_F(XMLLibraries, ElementDataLibraryFile)
{
    CXMLElementsDataTemplate written;
    fillElementLibrary(written);
    written.SetActive(9, 0);
    expectGoldenFile<CXMLElementsDataTemplate>(written, "element-data-library.xml",
                                               [](CXMLElementsDataTemplate& read) {
        const CGenericElementData* data = read.Find(7);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->GetProductRef(), QStringLiteral("DS-100"));
        EXPECT_EQ(data->GetDescription(), QStringLiteral("Door switch"));
        EXPECT_EQ(data->GetManufacturer(), QStringLiteral("ACME"));
        EXPECT_TRUE(data->GetElementData().GetImageURLOrPath().isEmpty());
        ASSERT_EQ(data->GetAccessoriesCount(), 2);
        EXPECT_EQ(read.Find(7)->GetPointerToList()->front()->GetReference(), QStringLiteral("BR-1"));
        EXPECT_EQ(read.Find(7)->GetPointerToList()->front()->GetQuantity(), 2u);
        ASSERT_NE(read.Find(9), nullptr);
        EXPECT_EQ(read.IsActive(9), 1) << "the enabled flags are not part of the file";
    });
}

TEST_F(XMLLibraries, SavingWritesTheCurrentVersion)
{
    QByteArray older = fileBytes(goldenPath("element-data-library.xml"));
    ASSERT_TRUE(older.contains("<Version>1.0</Version>"));
    older.replace("<Version>1.0</Version>", "<Version>2.0</Version>");
    const QString file = path("older.xml");
    writeFile(file, older);
    CXMLElementsDataTemplate library;
    ASSERT_EQ(library.Open(file), 1);
    ASSERT_EQ(library.Save(file), 1);
    EXPECT_TRUE(fileBytes(file).contains("<Version>1.0</Version>"));
}

// A file that is not a whole library of the class leaves the open library as it was.
TEST_F(XMLLibraries, FailedOpenKeepsTheLibrary)
{
    const QByteArray plc = fileBytes(goldenPath("plc-param-library.xml"));
    const QByteArray elements = fileBytes(goldenPath("element-data-library.xml"));
    struct Row
    {
        const char* what;
        QByteArray bytes;
        bool plcLibrary;
    };
    const Row rows[] = {
        {"not XML", "<CXMLPLCParamManager><LibraryName>", true},
        {"another library", elements, true},
        {"a record of another class", QByteArray(plc).replace("<itemValue Class=\"XMLElementPLCParams\"",
                                                              "<itemValue Class=\"CGenericElementData\""),
         true},
        {"definitions of another class", QByteArray(plc).replace("<ParamDescriptions Class=\"XMLElementPLCParams\"",
                                                                 "<ParamDescriptions Class=\"CProductGenericData\""),
         true},
        {"an unknown class", QByteArray(elements).replace("Class=\"CProductGenericData\"", "Class=\"CNoSuchClass\""),
         false},
        {"a PLC record in an element library", QByteArray(elements).replace("Class=\"CGenericElementData\"",
                                                                            "Class=\"XMLElementPLCParams\""),
         false},
        {"an accessory of another class", QByteArray(elements).replace("<itemValue Class=\"CProductGenericData\"",
                                                                       "<itemValue Class=\"elementAddInfo\""),
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString file = path("damaged.xml");
        writeFile(file, row.bytes);
        if (row.plcLibrary) {
            CXMLPLCParamManager library;
            fillPLCLibrary(library);
            EXPECT_EQ(library.Open(file), 0);
            EXPECT_EQ(library.GetLibraryName(), QStringLiteral("Press line"));
            EXPECT_EQ(library.GetRecords().size(), 2u);
            EXPECT_EQ(library.ParametersEmpty(), 0);
        } else {
            CXMLElementsDataTemplate library;
            fillElementLibrary(library);
            EXPECT_EQ(library.Open(file), 0);
            EXPECT_EQ(library.GetLibraryName(), QStringLiteral("Press line"));
            ASSERT_NE(library.Find(7), nullptr);
            EXPECT_EQ(library.Find(7)->GetAccessoriesCount(), 2);
        }
    }
    CXMLPLCParamManager library;
    EXPECT_EQ(library.Open(path("missing.xml")), 0);
    EXPECT_EQ(library.Open(QString()), 0);
}

TEST_F(XMLLibraries, FailedSaveReportsZero)
{
    writeFile(path("plain"), "a file, not a folder");
    CXMLPLCParamManager library;
    fillPLCLibrary(library);
    EXPECT_EQ(library.Save(path("plain") + QStringLiteral("/library.xml")), 0);
    EXPECT_EQ(library.Save(QString()), 0);
}

TEST(XMLRecordLibrary, RecordsByType)
{
    CXMLPLCParamManager library;
    XMLElementPLCParams params;
    params.SetInputParams({{1, "A"}});
    EXPECT_EQ(library.Set(3, params), 0);
    EXPECT_EQ(library.Find(3), nullptr) << "Set never adds";
    EXPECT_EQ(library.Add(3), 1);
    EXPECT_EQ(library.Set(3, params), 1);
    EXPECT_EQ(library.Add(3), 0);
    EXPECT_EQ(library.Find(3)->GetInputParams(), (ParamMap{{1, "A"}})) << "Add keeps what the type has";

    XMLElementPLCParams out;
    EXPECT_EQ(library.Get(4, out), 0);
    EXPECT_EQ(library.Get(3, out), 1);
    EXPECT_EQ(out.GetInputParams(), (ParamMap{{1, "A"}}));
    out.SetInputParams({});
    EXPECT_EQ(library.Find(3)->GetInputParams().size(), 1u) << "Get hands out a copy";
}

TEST(XMLRecordLibrary, PLCDefinitionsOutliveClear)
{
    CXMLPLCParamManager library;
    fillPLCLibrary(library);
    EXPECT_EQ(library.GetCountOfDefinedTypes(), 1) << "type 12 was never filled";
    library.Clear();
    EXPECT_EQ(library.GetRecords().size(), 0u);
    EXPECT_TRUE(library.GetLibraryName().isEmpty() && library.GetManufacturer().isEmpty()
                && library.GetLanguage().isEmpty());
    EXPECT_EQ(library.ParametersEmpty(), 0);
    library.SetParamDefinitions({}, {});
    EXPECT_EQ(library.ParametersEmpty(), 1);
}

TEST(XMLRecordLibrary, ParameterMapsCompareByDescriptionInOrder)
{
    struct Row
    {
        const char* what;
        ParamMap first;
        ParamMap second;
        int equal;
    };
    const Row rows[] = {
        {"other numbers", {{1, "A"}, {2, "B"}}, {{5, "A"}, {9, "B"}}, 1},
        {"other case", {{1, "A"}}, {{1, "a"}}, 0},
        {"other order", {{1, "A"}, {2, "B"}}, {{1, "B"}, {2, "A"}}, 0},
        {"one more", {{1, "A"}}, {{1, "A"}, {2, "B"}}, 0},
        {"both empty", {}, {}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(CXMLPLCParamManager::CompareParamMap(row.first, row.second), row.equal);
        EXPECT_EQ(CXMLPLCParamManager::CompareParamMap(row.second, row.first), row.equal);
    }
    CXMLPLCParamManager library;
    library.SetParamDefinitions({{1, "Start"}}, {{1, "Motor"}});
    EXPECT_EQ(library.CompareWithPLCParams({{4, "Start"}}, {{2, "Motor"}}), 1);
    EXPECT_EQ(library.CompareWithPLCParams({{4, "Start"}}, {}), 0);
    EXPECT_EQ(library.CompareWithPLCParams({}, {{2, "Motor"}}), 0);
}

TEST(XMLRecordLibrary, EnabledFlagsOfElementData)
{
    CXMLElementsDataTemplate library;
    fillElementLibrary(library);
    EXPECT_EQ(library.IsActive(7), 1);
    EXPECT_EQ(library.IsActive(40), 1) << "a type without a record counts as enabled";
    EXPECT_EQ(library.SetActive(40, 0), 0);
    EXPECT_EQ(library.SetActive(7, 0), 1);
    EXPECT_EQ(library.IsActive(7), 0);
    EXPECT_EQ(library.SetActive(7, 5), 1);
    EXPECT_EQ(library.IsActive(7), 1);
    library.SetActive(7, 0);
    library.Clear();
    EXPECT_EQ(library.IsActive(7), 1);
    EXPECT_EQ(library.Find(7), nullptr);
}

} // namespace
