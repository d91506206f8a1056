#include "AppServicesFixture.h"
#include "TestData.h"

#include "complib/CDevice.h"
#include "complib/CVDMALib.h"
#include "productdb/CPLSourceLink.h"
#include "productdb/CProductDataReg.h"
#include "riskui/measures/CChooseUseCaseForDeviceDlg.h"
#include "riskui/measures/UseCaseDataParams.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ProductRow
{
    QString manufacturer;
    UniversalDb::PLSourceFrom source = UniversalDb::PLSourceNone;
    QString libraryFile = {}; // a VDMA library's file name
    QString sourceName = {};  // the library's name, or the catalog's file name
    QString version = {};
};

// The services with a product-database folder and a VDMA library folder of their own.
class AppServicesLibrariesTest : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        ASSERT_TRUE(folders.isValid());
        for (const char* name : {"udm", "vdma", "essd_catalogs"})
            ASSERT_TRUE(QDir(folders.path()).mkpath(QLatin1String(name)));
        ASSERT_TRUE(QFile::copy(testDataPath(QStringLiteral("vdma/library.xml")), path("vdma/library.xml")));
        host->SetUserUDMFolder(path("udm"));
        host->SetUserVDMAFolder(path("vdma"));
        host->SetProgramFolder(folders.path());
    }

    QString path(const QString& relative) const { return QDir(folders.path()).filePath(relative); }

    void makeProductDatabase(const QString& name, const std::vector<ProductRow>& rows)
    {
        const QString file = path(QStringLiteral("udm/") + name);
        ASSERT_TRUE(UniversalDb::CProductDatabase::Create(file));
        UniversalDb::CProductDatabase database;
        ASSERT_TRUE(database.Open(file));
        int reference = 0;
        for (const ProductRow& row : rows) {
            UniversalDb::CProductDataReg product;
            product.SetReference(QStringLiteral("REF-%1").arg(++reference));
            product.SetManufacturer(row.manufacturer);
            if (row.source != UniversalDb::PLSourceNone) {
                UniversalDb::CPLSourceLink link(row.libraryFile, row.sourceName, row.version, QStringLiteral("DEV-1"),
                                                0x1A2B3C4D);
                product.SetPLSourceData(row.source, link);
            }
            ASSERT_GT(database.AddProduct(product, true), 0);
        }
    }

    QTemporaryDir folders;
};

TEST_F(AppServicesLibrariesTest, LoadingSetsTheFlagsAndUnloadingClearsThem)
{
    makeProductDatabase(QStringLiteral("a.db"), {{QStringLiteral("Zeta")}});
    EXPECT_EQ(host->GetVDMALibraryManager(), nullptr);

    EXPECT_EQ(host->LoadUDMLibraries(15, nullptr, 0), 1);
    EXPECT_EQ(host->LoadVDMALibraries(15, nullptr, 0), 1);
    EXPECT_EQ(host->GetUDMLibraryManager().GetCount(), 1);
    ASSERT_NE(host->GetVDMALibraryManager(), nullptr);
    EXPECT_EQ(host->GetVDMALibraryManager()->GetCount(), 1u);

    host->UnLoadUDMLibraries();
    host->UnLoadVDMALibraries();
    EXPECT_EQ(host->AreUDMLibrariesLoaded(), 0);
    EXPECT_EQ(host->AreVDMALibrariesLoaded(), 0);
    EXPECT_EQ(host->GetUDMLibraryManager().GetCount(), 0);
    EXPECT_EQ(host->GetVDMALibraryManager(), nullptr);
}

TEST_F(AppServicesLibrariesTest, EmptyFoldersLoadNothing)
{
    host->SetUserUDMFolder(QString());
    host->SetUserVDMAFolder(QString());
    EXPECT_EQ(host->LoadUDMLibraries(15, nullptr, 1), 0);
    EXPECT_EQ(host->LoadVDMALibraries(15, nullptr, 1), 0);
    EXPECT_EQ(host->GetVDMALibraryManager(), nullptr);
}

TEST_F(AppServicesLibrariesTest, AFolderWithoutLibraryFilesStillCountsAsLoaded)
{
    ASSERT_TRUE(QDir(folders.path()).mkpath(QStringLiteral("empty")));
    host->SetUserVDMAFolder(path("empty"));
    EXPECT_EQ(host->LoadVDMALibraries(15, nullptr, 1), 1);
    ASSERT_NE(host->GetVDMALibraryManager(), nullptr);
    EXPECT_EQ(host->GetVDMALibraryManager()->GetCount(), 0u);
}

TEST_F(AppServicesLibrariesTest, ElementFunctionsGiveTheirDeviceFunctions)
{
    insert("MATRIX_ELEMENTS", {{17, 117, 0, 7, 0, 0, "Logic unit", "L"},
                               {18, 118, 0, 8, 0, 0, "Frame", "F"},
                               {19, 119, 0, 9, 0, 0, "Drive", "D"}});
    host->LoadReferenceCaches();
    const struct
    {
        elementDbTypes type;
        int functions;
    } cases[] = {{1, vdml::eFuncInput}, {2, vdml::eFuncOutput}, {17, vdml::eFuncLogic}, {18, 0},
                 {19, vdml::eFuncAny}, {99, vdml::eFuncAny}};
    for (const auto& c : cases)
        EXPECT_EQ(host->GetVDMAFuncTypeByLayoutType(c.type), c.functions) << c.type;
}

TEST_F(AppServicesLibrariesTest, ManufacturersAreJoinedSortedByCodeAndDistinct)
{
    makeProductDatabase(QStringLiteral("a.db"), {{QStringLiteral("Zeta")}, {QStringLiteral("Acme Safety")}});
    makeProductDatabase(QStringLiteral("b.db"), {{QStringLiteral("acme")}, {QStringLiteral("Zeta")}});
    ASSERT_EQ(host->LoadUDMLibraries(15, nullptr, 0), 1);
    ASSERT_EQ(host->LoadVDMALibraries(15, nullptr, 0), 1);

    const std::vector<QString> expected{QStringLiteral("Acme Safety"), QStringLiteral("Zeta"), QStringLiteral("acme")};
    EXPECT_EQ(host->GetManufacturersLists(), expected);
}

TEST_F(AppServicesLibrariesTest, ALinksPartNumberIsItsDevicesInTheLoadedLibrary)
{
    UniversalDb::CPLSourceLink link(QStringLiteral("library.xml"), QStringLiteral("Any"), QStringLiteral("1.0.0"),
                                    QStringLiteral("DEV-3"), 0);
    QString partNumber = QStringLiteral("stale");
    EXPECT_EQ(host->GetPartNumberFromSourceLink(link, partNumber), 0) << "no library loaded";
    EXPECT_TRUE(partNumber.isEmpty());

    ASSERT_EQ(host->LoadVDMALibraries(15, nullptr, 0), 1);
    const vdml::CVDMAData* loaded = host->GetVDMALibraryManager()->GetLastLibrary()->GetVDMAData();
    const quint32 crc = loaded->GetCRC32();
    link = UniversalDb::CPLSourceLink(loaded->GetFileName(), loaded->GetName(), loaded->GetManufacturerVersion(),
                                      QStringLiteral("DEV-3"), crc);
    ASSERT_EQ(host->GetPartNumberFromSourceLink(link, partNumber), 1);
    EXPECT_EQ(partNumber, QStringLiteral("xAB-1"));

    for (const UniversalDb::CPLSourceLink& missing :
         {UniversalDb::CPLSourceLink(loaded->GetFileName(), loaded->GetName(), {}, QStringLiteral("DEV-99"), crc),
          UniversalDb::CPLSourceLink(QStringLiteral("other.xml"), loaded->GetName(), {}, QStringLiteral("DEV-3"), crc),
          UniversalDb::CPLSourceLink(loaded->GetFileName(), loaded->GetName(), {}, QStringLiteral("DEV-3"), crc + 1),
          UniversalDb::CPLSourceLink(loaded->GetFileName(), loaded->GetName(), {}, QString(), crc)}) {
        partNumber = QStringLiteral("stale");
        EXPECT_EQ(host->GetPartNumberFromSourceLink(missing, partNumber), 0);
        EXPECT_TRUE(partNumber.isEmpty());
    }
}

TEST_F(AppServicesLibrariesTest, MissingPLSourcesAreListedPerDatabase)
{
    ASSERT_EQ(host->LoadVDMALibraries(15, nullptr, 0), 1);
    const vdml::CVDMAData* loaded = host->GetVDMALibraryManager()->GetLastLibrary()->GetVDMAData();
    QFile catalog(path("essd_catalogs/doors.xml"));
    ASSERT_TRUE(catalog.open(QIODevice::WriteOnly));
    catalog.close();
    // A product database next to the catalogs folder: reachable by "..", but not a catalog.
    QFile outside(path("udm/escape.xml"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();

    const ProductRow present{QStringLiteral("M"), UniversalDb::PLSourceVDMA, loaded->GetFileName(), loaded->GetName(),
                             loaded->GetManufacturerVersion()};
    const ProductRow otherVersion{QStringLiteral("M"), UniversalDb::PLSourceVDMA, loaded->GetFileName(),
                                  loaded->GetName(), QStringLiteral("9.0.0")};
    const ProductRow unknownLibrary{QStringLiteral("M"), UniversalDb::PLSourceVDMA, QStringLiteral("other.xml"),
                                    QStringLiteral("Other"), QStringLiteral("1.0.0")};
    const ProductRow catalogPresent{QStringLiteral("M"), UniversalDb::PLSourceESD, {}, QStringLiteral("doors.xml"), {}};
    // As the program links a product to a catalog: the file apart from the description.
    const ProductRow catalogLinked{QStringLiteral("M"), UniversalDb::PLSourceESD, QStringLiteral("doors.xml"),
                                   QStringLiteral("Door catalog"), QStringLiteral("1.0")};
    const ProductRow catalogLinkedGone{QStringLiteral("M"), UniversalDb::PLSourceESD, QStringLiteral("gone.xml"),
                                       QStringLiteral("Gone catalog"), QStringLiteral("1.0")};
    const ProductRow catalogMissing{QStringLiteral("M"), UniversalDb::PLSourceESD, {}, QStringLiteral("gone.xml"), {}};
    const ProductRow catalogEscaping{QStringLiteral("M"), UniversalDb::PLSourceESD, {},
                                     QStringLiteral("../udm/escape.xml"), {}};
    makeProductDatabase(QStringLiteral("complete.db"),
                        {present, catalogPresent, catalogLinked, {QStringLiteral("No source")}});
    makeProductDatabase(QStringLiteral("gaps.db"), {present, unknownLibrary, catalogMissing, otherVersion,
                                                    catalogEscaping, catalogPresent, catalogLinkedGone});
    ASSERT_EQ(host->LoadUDMLibraries(15, nullptr, 0), 1);

    CMovrekAppServices::MissingPLSources missing;
    missing[nullptr] = {};
    ASSERT_EQ(host->FindMissingPLSources(missing), 1);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_TRUE(missing.begin()->first->GetFileName().endsWith(QStringLiteral("gaps.db")));
    QStringList names;
    for (const auto& source : missing.begin()->second)
        names << source.PLSourceName + QLatin1Char('/') + source.PLSourceVer;
    names.sort();
    const QStringList expected{QStringLiteral("../udm/escape.xml/"), QStringLiteral("Other/1.0.0"),
                               QStringLiteral("Gone catalog/1.0.0"),
                               loaded->GetName() + QStringLiteral("/9.0.0"), QStringLiteral("gone.xml/")};
    QStringList sortedExpected = expected;
    sortedExpected.sort();
    EXPECT_EQ(names, sortedExpected);
}

TEST_F(AppServicesLibrariesTest, DependenciesAreShownOnlyWhenSourcesAreMissing)
{
    int shown = 0;
    host->modal = [&shown](QDialog& dialog) {
        ++shown;
        EXPECT_NE(qobject_cast<UniversalDbUI::CUDMDependenciesDlg*>(&dialog), nullptr);
        return MsgBox::IDCANCEL;
    };
    makeProductDatabase(QStringLiteral("gaps.db"), {{QStringLiteral("M"), UniversalDb::PLSourceESD, {},
                                                     QStringLiteral("gone.xml"), {}}});
    EXPECT_EQ(host->CheckProductDependencies(), 0); // not loaded yet
    ASSERT_EQ(host->LoadUDMLibraries(15, nullptr, 0), 1);
    EXPECT_EQ(host->CheckProductDependencies(), MsgBox::IDCANCEL);
    EXPECT_EQ(shown, 1);

    QFile catalog(path("essd_catalogs/gone.xml"));
    ASSERT_TRUE(catalog.open(QIODevice::WriteOnly));
    catalog.close();
    EXPECT_EQ(host->CheckProductDependencies(), 0);
    EXPECT_EQ(shown, 1);
}

TEST_F(AppServicesLibrariesTest, LibrarySourceOffersVDMAOnlyWhileLoaded)
{
    using Answer = DialogRecorder::TaskAnswer;
    const struct
    {
        bool vdmaLoaded;
        Answer answer;
        int result;
        int options;
    } cases[] = {
        {false, {MsgBox::IDOK, 1024}, 1024, 1}, {false, {MsgBox::IDOK, 1025}, 2, 1},
        {true, {MsgBox::IDOK, 1025}, 1025, 2},  {true, {MsgBox::IDCANCEL, 1024}, 2, 2},
    };
    for (const auto& c : cases) {
        if (c.vdmaLoaded) {
            ASSERT_EQ(host->LoadVDMALibraries(15, nullptr, 0), 1);
        }
        host->questions.clear();
        host->taskAnswers = {c.answer};
        EXPECT_EQ(host->AskLibrarySource(nullptr), c.result) << c.vdmaLoaded << c.answer.option;
        ASSERT_EQ(host->questions.size(), 1u);
        EXPECT_EQ(host->questions[0].options.size(), size_t(c.options));
        EXPECT_EQ(host->questions[0].content,
                  QStringLiteral("Please select from which library do you want to load the element:"));
        EXPECT_EQ(host->questions[0].commonButtons, unsigned(MsgBox::TDCBF_OK_BUTTON | MsgBox::TDCBF_CANCEL_BUTTON));
    }
}

TEST_F(AppServicesLibrariesTest, SistemaReferenceTablesKeepTheFirstRowOfAKey)
{
    exec(QStringLiteral("CREATE TABLE [T_ALIAS_EN] (FIELD TEXT, Descripcion TEXT, Visible INTEGER, Color INTEGER);"
                        "CREATE TABLE [D_DETERMINATION_EN] (Val TEXT, Descripcion TEXT);"));
    insert("T_ALIAS", {{"MTTFD", "MTTFd", 1, 0}, {"PL", QVariant(), 5, 1}, {"MTTFD", "second", 0, 1}});
    insert("D_DETERMINATION", {{"detDirect", "Direct"}, {"detMeasures", "Measures"}, {"detDirect", "again"}});

    std::map<QString, AliasDataTab> aliases{{QStringLiteral("old"), {}}};
    ASSERT_EQ(host->ReadSISTEMATableAlias(QStringLiteral("T_ALIAS"), aliases), 1);
    ASSERT_EQ(aliases.size(), 2u);
    EXPECT_EQ(aliases.at(QStringLiteral("MTTFD")).description, QStringLiteral("MTTFd"));
    EXPECT_EQ(aliases.at(QStringLiteral("MTTFD")).visible, 1);
    EXPECT_EQ(aliases.at(QStringLiteral("MTTFD")).colour, 0);
    EXPECT_EQ(aliases.at(QStringLiteral("PL")).description, QString());
    EXPECT_EQ(aliases.at(QStringLiteral("PL")).visible, 1);
    EXPECT_EQ(aliases.at(QStringLiteral("PL")).colour, 1);
    EXPECT_EQ(host->ReadSISTEMATableAlias(QString(), aliases), 0);
    EXPECT_TRUE(aliases.empty());

    std::map<QString, QString> determinations;
    ASSERT_EQ(host->ReadSISTEMADeterminationMap(determinations), 1);
    const std::map<QString, QString> expected{{QStringLiteral("detDirect"), QStringLiteral("Direct")},
                                              {QStringLiteral("detMeasures"), QStringLiteral("Measures")}};
    EXPECT_EQ(determinations, expected);

    // The fixture's technology table gives the code 0 three times.
    std::map<QString, int> technologies;
    std::map<QString, QString> names;
    ASSERT_EQ(host->ReadSISTEMATechMap(technologies, names), 1);
    EXPECT_EQ(technologies, (std::map<QString, int>{{QStringLiteral("0"), 1}}));
    EXPECT_EQ(names, (std::map<QString, QString>{{QStringLiteral("0"), QStringLiteral("Electrical")}}));
}

// A device whose own list starts with a use case the chooser does not offer for electronic
// devices: the offered list's index 0 is the device's use case 1.
vdml::CDevice deviceWithMixedUseCases()
{
    vdml::CDevice device(QStringLiteral("DEV-9"), QString(), QString(), QStringLiteral("P-9"), QString(), QString(),
                         QString(), false, QString());
    vdml::CFunction input;
    input.SetFunctionType(false, true, false);
    vdml::CUsecase mechanical(vdml::CConstraints(QStringLiteral("A"), QString(), QString(), QString(), QString()), input, vdml::eCat3, {});
    mechanical.SetDeviceType(vdml::eDevType3);
    device.AddUsecase(mechanical);
    vdml::CFunction logic;
    logic.SetFunctionType(true, false, false);
    vdml::CUsecase electronic(vdml::CConstraints(QStringLiteral("B"), QString(), QString(), QString(), QString()), logic, vdml::eCat4, {});
    electronic.SetDeviceType(vdml::eDevType1);
    device.AddUsecase(electronic);
    return device;
}

TEST_F(AppServicesLibrariesTest, DeviceUseCaseIsTakenFromTheOfferedList)
{
    vdml::CDevice device = deviceWithMixedUseCases();
    USECASEDATA_INPARAMS request;
    request.Device = &device;
    USECASEDATA_OUTPARAMS reply;
    host->modal = [](QDialog& dialog) {
        auto& chooser = static_cast<RiskAssessmentUI::CChooseUseCaseForDeviceDlg&>(dialog);
        chooser.show(); // the first offered use case is ticked when the dialog opens
        chooser.findChild<QPushButton*>(QStringLiteral("1"))->click();
        return chooser.result() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
    };

    ASSERT_EQ(host->AskDeviceUseCase(request, vdml::eDeviceType(vdml::eDevType1 | vdml::eDevType4), reply), 1);
    EXPECT_EQ(reply.UseCase.GetDeviceType(), vdml::eDevType1);
    EXPECT_TRUE(reply.UseCase.GetFunctionObj().IsLogic());
    EXPECT_EQ(reply.UseCase.GetInfoConfig(), vdml::eCat4);
}

TEST_F(AppServicesLibrariesTest, DeviceUseCaseCancelledOrWithoutChoiceLeavesTheReply)
{
    vdml::CDevice device = deviceWithMixedUseCases();
    USECASEDATA_INPARAMS request;
    request.Device = &device;
    USECASEDATA_OUTPARAMS reply;
    reply.Redundancy = 7;

    EXPECT_EQ(host->AskDeviceUseCase(request, vdml::eDevType1, reply), MsgBox::IDCANCEL);
    host->modal = [](QDialog&) { return MsgBox::IDOK; }; // closed before anything was chosen
    EXPECT_EQ(host->AskDeviceUseCase(request, vdml::eDevType1, reply), 2);
    EXPECT_EQ(reply.Redundancy, 7);
    EXPECT_EQ(reply.UseCase.GetDeviceType(), 0);
}

} // namespace
