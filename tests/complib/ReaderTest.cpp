#include "NestedXML.h"
#include "VdmaTestFiles.h"

#include "complib/CVDMALib.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vdml;
using VdmaTestFiles::Fixture;

namespace {

const QString Success = QStringLiteral("Operation Completed Successfully.");
const QString LanguageError = QStringLiteral("The Language code requested is not supported by input (xml) file.");
const QString NotVdma = QStringLiteral("The selected file is not a valid VDMA library.");

class VdmaReaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(library.ParseVDMAFile(Fixture("library.xml"), "en", "en")); }

    const CDevice& Device(int index) const { return library.GetVDMAData()->GetRootNode()->GetDevices().at(index); }

    CVDMALib library;
};

} // namespace

TEST_F(VdmaReaderTest, ReadsHeaderAndManufacturer)
{
    const CVDMAData& header = *library.GetVDMAData();
    EXPECT_EQ(CVDMALib::GetLastError(), Success);
    EXPECT_EQ(header.GetCRC32AsString(), QStringLiteral("0x1A2b3C4d"));
    EXPECT_EQ(header.GetVersion(), QStringLiteral("1.0"));
    EXPECT_EQ(header.GetName(), QStringLiteral("Acme Safety"));
    EXPECT_EQ(header.GetManufacturerVersion(), QStringLiteral("1.2.0"));
    EXPECT_EQ(header.GetFileName(), QStringLiteral("library.xml"));
    const CManufacturer& root = *header.GetRootNode();
    EXPECT_EQ(root.GetDBFilename(), QStringLiteral("acme.sqlite"));
    EXPECT_EQ(root.GetURL(), QStringLiteral("https://acme.example/safety"));
    EXPECT_EQ(root.GetIconFilename(), QStringLiteral("logo acme.png"));
    EXPECT_EQ(root.GetInformationKey(), QStringLiteral("INF_ACME"));
    EXPECT_EQ(root.GetLanguageKey(), QStringLiteral("En"));
    EXPECT_EQ(root.GetLanguageObj(), &library.GetLanguage());
    EXPECT_EQ(library.GetLanguageCode(), QStringLiteral("en"));
    ASSERT_EQ(root.GetDevices().size(), 4u);
}

TEST_F(VdmaReaderTest, ReadsDevicesWithResolvedTexts)
{
    const CDevice& sw = Device(0);
    EXPECT_EQ(sw.GetIdentifier(), QStringLiteral("DEV-1"));
    EXPECT_EQ(sw.GetGroupKey(), QStringLiteral("G_SWITCH"));
    EXPECT_EQ(sw.GetGroup(), QStringLiteral("Switches"));
    EXPECT_EQ(sw.GetName(), QStringLiteral("Door switch"));
    EXPECT_EQ(sw.GetPartNumber(), QStringLiteral("K1;K2"));
    EXPECT_EQ(sw.GetRevision(), QStringLiteral("A"));
    EXPECT_EQ(sw.GetDescription(), QStringLiteral("Guard locking switch"));
    EXPECT_EQ(sw.GetDocFilenameKey(), QStringLiteral("DOC_SWITCH"));
    EXPECT_TRUE(sw.IsArchive());

    // The relay's group has a German text only; it has no part number, unlike the switch before it.
    const CDevice& relay = Device(1);
    EXPECT_EQ(relay.GetGroup(), QString());
    EXPECT_EQ(relay.GetPartNumber(), QString());
    EXPECT_FALSE(relay.IsArchive());
    EXPECT_EQ(Device(3).GetTotalUsecases(), 0u);
    EXPECT_EQ(library.GetLanguage().GetGroups().size(), 1u);
}

TEST_F(VdmaReaderTest, ReadsUsecasesAndSafetyData)
{
    const CUsecase& input = Device(0).GetUsecase(0);
    EXPECT_EQ(input.GetDeviceType(), eDevType3);
    EXPECT_TRUE(input.GetFunctionObj().IsInput());
    EXPECT_FALSE(input.GetFunctionObj().IsLogic());
    EXPECT_EQ(input.GetInfoConfig(), eCat3);
    EXPECT_EQ(input.GetInfoKey(), QStringLiteral("I_SWITCH"));
    EXPECT_EQ(input.GetDeviceType3_Obj()->GetB10d(), 400000.0);
    EXPECT_EQ(input.GetDeviceType3_Obj()->GetRDF(), 50);
    EXPECT_EQ(input.GetDeviceType3_Obj()->GetTM_T1(), 20);
    EXPECT_EQ(input.GetConstraintsObj().GetKeys().size(), 5u);
    QString text;
    input.GetConstraintStrings(u'|', text);
    EXPECT_EQ(text, QStringLiteral("Safety|Door"));
    input.GetConstraintKeyStrings(u'|', text);
    EXPECT_EQ(text, QStringLiteral("H_SAFETY|H_UNKNOWN|H_DOOR"));

    const CUsecase& logic = Device(0).GetUsecase(1);
    EXPECT_EQ(logic.GetInfoConfig(), eCatNotApplicable);
    EXPECT_EQ(logic.GetInfoKey(), QString());
    EXPECT_EQ(logic.GetDeviceType1_Obj()->GetPL(), QStringLiteral("e"));
    EXPECT_EQ(logic.GetDeviceType1_Obj()->GetSILCL(), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(logic.GetDeviceType1_Obj()->GetPFH_D(), 2.5e-8);

    const CUsecase& relay = Device(1).GetUsecase(0);
    EXPECT_EQ(relay.GetInfoConfig(), eCatNone);
    EXPECT_EQ(relay.GetDeviceType2_Obj()->GetMTTFd(), 150);
    EXPECT_EQ(relay.GetDeviceType2_Obj()->GetRDF(), 0);    // "1.5" is no integer
    EXPECT_EQ(relay.GetDeviceType2_Obj()->GetTM_T1(), 0);  // "20 " has a trailing blank

    const CUsecase& sensor = Device(2).GetUsecase(0);
    EXPECT_EQ(sensor.GetDeviceType4_Obj()->GetPL(), QStringLiteral("d"));
    EXPECT_EQ(sensor.GetDeviceType4_Obj()->GetTM_T1(), 10);
}

TEST_F(VdmaReaderTest, ReadsLanguageTablesOfTheChosenLanguageOnly)
{
    const CLanguage& tables = library.GetLanguage();
    EXPECT_EQ(tables.GetNames().size(), 3u);
    EXPECT_EQ(tables.GetInformations().at(0).GetLangTextValue(), QStringLiteral("Acme library"));
    EXPECT_EQ(tables.GetInfos().at(0).GetInformationKey(), QStringLiteral("I_SWITCH"));
    QString out = QStringLiteral("kept");
    EXPECT_FALSE(tables.GetNameValueForKey(QStringLiteral("n_switch"), out));
    EXPECT_EQ(out, QStringLiteral("kept"));
    EXPECT_EQ(library.GetNodesStatsForThisXMLFile(),
              QStringLiteral("Total <Device> nodes= 4   <Language Node> --> Total Informations: 1  Groups:= 1  Names: 3  "
                             "Descriptions: 3, DocFiles: 2 \t\t\t\t\tConstraints: 2  Infos: 1"));
}

TEST(VdmaLanguageChoiceTest, RequestedThenFallbackThenFirst)
{
    const struct {
        const char* requested;
        const char* fallback;
        const char* code;
        const char* key;
        const char* name;
    } cases[] = {
        {"DE", "en", "de", "DE", "Türschalter"},
        {"fr", "en", "en", "En", "Door switch"},
        {"fr", "EN", "de", "DE", "Türschalter"},
    };
    for (const auto& c : cases) {
        CVDMALib library;
        ASSERT_TRUE(library.ParseVDMAFile(Fixture("library.xml"), QString::fromUtf8(c.requested),
                                          QString::fromUtf8(c.fallback)))
            << c.requested;
        EXPECT_EQ(library.GetLanguageCode(), QString::fromUtf8(c.code));
        EXPECT_EQ(library.GetLanguageKey(), QString::fromUtf8(c.key));
        EXPECT_EQ(library.GetVDMAData()->GetRootNode()->GetDevices().at(0).GetName(), QString::fromUtf8(c.name));
    }
}

TEST(VdmaReaderErrorTest, RefusedFilesLeaveNoRoot)
{
    QTemporaryDir dir;
    const QString withoutKeys = VdmaTestFiles::Write(
        dir, "nokeys.xml",
        VdmaTestFiles::ReadFixture("no-language-keys.xml")
            .replace(QStringLiteral("<LanguageKeys>\n        <LanguageDef/>\n      </LanguageKeys>"), QString()));
    const QString renamedRoot = VdmaTestFiles::Write(
        dir, "x.xml", VdmaTestFiles::LibraryVariant("0x1").replace(QStringLiteral("VDMA66413"), QStringLiteral("VDMA66413x")));
    const struct {
        QString path;
        QString error;
    } cases[] = {
        {Fixture("not-vdma.xml"), NotVdma},
        {renamedRoot, NotVdma},
        {Fixture("no-language-keys.xml"), LanguageError},
        {withoutKeys, LanguageError},
        {Fixture("malformed.xml"), QStringLiteral("expected >")},
    };
    for (const auto& c : cases) {
        CVDMALib library;
        EXPECT_FALSE(library.ParseVDMAFile(c.path, QStringLiteral("en"), QStringLiteral("en"))) << c.path.toStdString();
        EXPECT_EQ(CVDMALib::GetLastError(), c.error) << c.path.toStdString();
        EXPECT_EQ(library.GetVDMAData()->GetRootNode(), nullptr);
    }
}

// A library in the user's folder is read at every start: one nested too deep must not end it.
TEST(VdmaReaderErrorTest, NestingBeyondTheLimitIsRefused)
{
    QTemporaryDir dir;
    for (const NestingCase& c : NestingCases) {
        SCOPED_TRACE(c.depth);
        // The root, the manufacturer and the unknown element are three of the levels.
        const QString deep = QStringLiteral("<Manufacturer><Deep>%1</Deep>").arg(QLatin1String(nestedElements(c.depth - 3)));
        const QString path = VdmaTestFiles::Write(
            dir, "deep.xml", VdmaTestFiles::LibraryVariant("0x1").replace(QStringLiteral("<Manufacturer>"), deep));
        CVDMALib library;
        EXPECT_EQ(library.ParseVDMAFile(path, QStringLiteral("en"), QStringLiteral("en")), c.read);
        if (c.read) {
            EXPECT_EQ(library.GetVDMAData()->GetRootNode()->GetDevices().size(), 4u);
            continue;
        }
        EXPECT_EQ(CVDMALib::GetLastError(), QLatin1String(NestedTooDeep));
        EXPECT_EQ(library.GetVDMAData()->GetRootNode(), nullptr);
    }
}

TEST(VdmaReaderErrorTest, MissingFileIsAnError)
{
    CVDMALib library;
    EXPECT_THROW(library.ParseVDMAFile(Fixture("absent.xml"), "en", "en"), std::runtime_error);
}

TEST(VdmaSupportedLanguagesTest, ListsTheFirstLanguageThatHasKeys)
{
    std::vector<QString> languages{QStringLiteral("xx")};
    EXPECT_TRUE(CVDMALib::GetSupportedLanguages(Fixture("library.xml"), languages));
    EXPECT_EQ(languages, (std::vector<QString>{"xx", "de", "en"}));

    const struct {
        const char* file;
        QString error;
    } refused[] = {{"not-vdma.xml", NotVdma}, {"no-language-keys.xml", NotVdma},
                   {"malformed.xml", QStringLiteral("expected >")}};
    for (const auto& c : refused) {
        std::vector<QString> none;
        EXPECT_FALSE(CVDMALib::GetSupportedLanguages(Fixture(c.file), none)) << c.file;
        EXPECT_TRUE(none.empty());
        EXPECT_EQ(CVDMALib::GetLastError(), c.error) << c.file;
    }
}

TEST(VdmaDocPathsTest, RelativePathsGoBesideTheLibrary)
{
    const struct {
        QString libraryPath;
        QString folder;
        QString switchIcon;
        QString switchDoc;
        QString relayDoc;
    } cases[] = {
        {QStringLiteral("C:\\Libs\\x.xml"), QStringLiteral("C:\\Libs\\"), QStringLiteral("C:\\Libs\\img\\switch a.png"),
         QStringLiteral("doc\\a.pdf"), QStringLiteral("C:\\Libs\\doc\\relay.pdf")},
        {QStringLiteral("/srv/libs/x.xml"), QStringLiteral("/srv/libs/"), QStringLiteral("/srv/libs/img/switch a.png"),
         QStringLiteral("doc\\a.pdf"), QStringLiteral("/srv/libs/doc/relay.pdf")},
    };
    for (const auto& c : cases) {
        CVDMALib library;
        ASSERT_TRUE(library.ParseVDMAFile(Fixture("library.xml"), "en", "en"));
        library.BuildDevicesDocsPaths(c.libraryPath);
        const auto& devices = library.GetVDMAData()->GetRootNode()->GetDevices();
        EXPECT_EQ(library.GetFolder(), c.folder);
        EXPECT_EQ(devices[0].GetIconFilename(), c.switchIcon);
        EXPECT_EQ(devices[0].GetLibraryIconName(), QStringLiteral("..\\img\\switch a.png"));
        EXPECT_EQ(devices[0].GetDocFilename(), c.switchDoc);
        EXPECT_EQ(devices[1].GetIconFilename(), QStringLiteral("C:\\Shared\\relay.png"));
        EXPECT_EQ(devices[1].GetDocFilename(), c.relayDoc);
        EXPECT_EQ(devices[2].GetLibraryOwner(), &library);
    }
}
