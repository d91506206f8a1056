#include "AppServicesFixture.h"
#include "TestData.h"
#include "VdmaBrowserDriver.h"

#include "complib/CDevice.h"
#include "complib/CVDMABrowserDlg.h"
#include "complib/CVDMALib.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "riskui/measures/CChooseUseCaseForDeviceDlg.h"
#include "productdb/CPLSourceLink.h"
#include "productdb/CProductDataReg.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "productdb/catalog/EMechSafetySolution.h"
#include "productdb/catalog/ESafetySolutionCatalog.h"
#include "productdb/catalog/dialogs/CSelectESSDeviceDlg.h"
#include "productdb/manager/CUDMDataCopyOptions.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace {

using UniversalDb::CProductDataReg;

// The services with the fixture library loaded from a VDMA folder of their own.
class AppServicesProductRecordsTest : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        ASSERT_TRUE(folders.isValid());
        ASSERT_TRUE(QDir(folders.path()).mkpath(QStringLiteral("vdma")));
        ASSERT_TRUE(QFile::copy(testDataPath(QStringLiteral("vdma/library.xml")), path("vdma/library.xml")));
        host->SetUserVDMAFolder(path("vdma"));
        host->SetProgramFolder(folders.path());
        ASSERT_EQ(host->LoadVDMALibraries(15, nullptr, 0), 1);
        library = host->GetVDMALibraryManager()->GetLastLibrary();
        ASSERT_NE(library, nullptr);
        switchDevice = library->QueryByIdentifier(QStringLiteral("DEV-1"));
        ASSERT_NE(switchDevice, nullptr);
    }

    QString path(const QString& relative) const { return QDir(folders.path()).filePath(relative); }

    // A product whose every field the conversion could change holds a value of its own.
    static CProductDataReg filledProduct()
    {
        CProductDataReg product(12, QStringLiteral("Old maker"));
        product.SetReference(QStringLiteral("OLD-REF"));
        product.SetDescription(QStringLiteral("Old description"));
        product.SetStoredImagePath(QStringLiteral("old.png"));
        product.SetStoredDocumentation(QStringLiteral("old.pdf"));
        product.SetPLSourceData(UniversalDb::PLSourceESD,
                                UniversalDb::CPLSourceLink(QStringLiteral("cat.xml"), QStringLiteral("Catalog"),
                                                           QStringLiteral("1.0.0"), QStringLiteral("GUID"), 7));
        return product;
    }

    // Records what the copy-options dialog offers and ticks, then accepts it.
    int answerCopyOptions(QDialog& dialog)
    {
        auto& options = dynamic_cast<UniversalDbUI::CUDMDataCopyOptions&>(dialog);
        auto* list = options.findChild<CustomUICtrls::CMultiLineCheckListBox*>(
            QString::number(UniversalDbUI::CUDMDataCopyOptions::IDC_OPTIONS));
        offered = ticked = 0;
        for (int row = 0; row < list->count(); ++row) {
            const unsigned option = list->item(row)->data(Qt::UserRole).toUInt();
            offered |= option;
            if (list->item(row)->checkState() == Qt::Checked)
                ticked |= option;
        }
        options.accept();
        return MsgBox::IDOK;
    }

    QTemporaryDir folders;
    const vdml::CVDMALib* library = nullptr;
    const vdml::CDevice* switchDevice = nullptr;
    std::vector<std::string> shown;
    unsigned offered = 0;
    unsigned ticked = 0;
};

TEST_F(AppServicesProductRecordsTest, VDMADeviceFieldsGoOnlyWhereTheOptionsSay)
{
    using namespace UniversalDb;
    const vdml::CVDMAData* data = library->GetVDMAData();
    const CProductDataReg before = filledProduct();
    const struct
    {
        unsigned options;
        const char* field;
        std::function<QString(const CProductDataReg&)> read;
        QString expected;
    } cases[] = {
        {CopyReference, "reference", [](const CProductDataReg& p) { return p.GetReference(); }, QStringLiteral("K1;K2")},
        {CopyDescription, "description", [](const CProductDataReg& p) { return p.GetDescription(); },
         QStringLiteral("Door switch")},
        {CopyManufacturer, "manufacturer", [](const CProductDataReg& p) { return p.GetManufacturer(); },
         data->GetName()},
        {CopyDocumentation, "documentation", [](const CProductDataReg& p) { return p.GetStoredDocumentation(); },
         switchDevice->GetDocFilename()},
        {CopyImage, "image", [](const CProductDataReg& p) { return p.GetStoredImagePath(); },
         switchDevice->GetIconFilename()},
        {CopyPLData, "PL device", [](const CProductDataReg& p) { return p.GetDeviceVDMA(); }, QStringLiteral("DEV-1")},
    };
    ASSERT_FALSE(data->GetName().isEmpty());
    ASSERT_FALSE(switchDevice->GetDocFilename().isEmpty());
    ASSERT_FALSE(switchDevice->GetIconFilename().isEmpty());
    for (const auto& c : cases) {
        CProductDataReg product = before;
        EXPECT_EQ(CMovrekAppServices::VDMADeviceToProductData(*library, *switchDevice, product, c.options), 1);
        EXPECT_EQ(c.read(product), c.expected) << c.field;
        EXPECT_EQ(product.GetElementType(), 12) << c.field;
        // Every other field keeps the product's own value.
        for (const auto& other : cases) {
            if (other.options != c.options) {
                EXPECT_EQ(other.read(product), other.read(before)) << other.field << " changed by " << c.field;
            }
        }
    }
}

TEST_F(AppServicesProductRecordsTest, VDMAPLDataNameTheLibraryAndDevice)
{
    const vdml::CVDMAData* data = library->GetVDMAData();
    CProductDataReg product = filledProduct();
    CMovrekAppServices::VDMADeviceToProductData(*library, *switchDevice, product, UniversalDb::CopyPLData);
    EXPECT_EQ(product.GetPLDataSource(), UniversalDb::PLSourceVDMA);
    const UniversalDb::CPLSourceLink& link = product.PLSourceLink();
    EXPECT_EQ(link.GetFileName(), data->GetFileName());
    EXPECT_EQ(link.GetLibName(), QStringLiteral("Acme Safety"));
    EXPECT_EQ(link.GetLibVersionAsString(), QStringLiteral("1.2.0"));
    EXPECT_EQ(link.GetCRC32(), 0x1A2B3C4Du);
    // The link finds the device again among the loaded libraries.
    QString partNumber;
    ASSERT_EQ(host->GetPartNumberFromSourceLink(link, partNumber), 1);
    EXPECT_EQ(partNumber, QStringLiteral("K1;K2"));
}

TEST_F(AppServicesProductRecordsTest, MissingVDMADeviceDataEmptyTheFields)
{
    const vdml::CDevice* bare = library->QueryByIdentifier(QStringLiteral("DEV-4"));
    ASSERT_NE(bare, nullptr);
    CProductDataReg product = filledProduct();
    EXPECT_EQ(CMovrekAppServices::VDMADeviceToProductData(*library, *bare, product, UniversalDb::CopyAll), 1);
    EXPECT_EQ(product.GetReference(), QStringLiteral("K2"));
    EXPECT_TRUE(product.GetDescription().isEmpty());
    EXPECT_TRUE(product.GetStoredImagePath().isEmpty());
    EXPECT_TRUE(product.GetStoredDocumentation().isEmpty());
}

// A catalog device of that model; with a mechanical solution when asked.
ESDCatalogData::ESafetySolutionDevice catalogDevice(const QString& model, bool mechanical)
{
    ESDCatalogData::ESafetySolutionDevice device;
    device.SetManufacturer(QStringLiteral("Guard Maker"));
    device.SetDeviceName(QStringLiteral("Guard lock ") + model);
    device.SetModels(model);
    device.SetPicPath(QStringLiteral("https://pictures.example/") + model + QStringLiteral(".png"));
    if (mechanical)
        device.Add(ESDCatalogData::EMechSafetySolution());
    return device;
}

TEST_F(AppServicesProductRecordsTest, ACatalogDeviceSetsTheCatalogTypeWhateverTheOptions)
{
    const QUuid guid = QUuid::createUuid();
    const struct
    {
        bool mechanical;
        elementDbTypes type;
    } cases[] = {{false, CProductDataReg::ESDDeviceType}, {true, CProductDataReg::EMSDeviceType}};
    for (const auto& c : cases) {
        const ESDCatalogData::ESafetySolutionDevice device = catalogDevice(QStringLiteral("GL-1"), c.mechanical);
        CProductDataReg product = filledProduct();
        ASSERT_EQ(host->ESafetySolutionDeviceToProductData(guid, QStringLiteral("guards.esc"), QStringLiteral("Guards"),
                                                           QStringLiteral("1.0.0"), &device, product,
                                                           UniversalDb::CopyReference),
                  1);
        EXPECT_EQ(product.GetElementType(), c.type);
        EXPECT_EQ(product.GetReference(), QStringLiteral("GL-1"));
        EXPECT_EQ(product.GetDescription(), QStringLiteral("Old description"));
        EXPECT_EQ(product.GetManufacturer(), QStringLiteral("Old maker"));
        EXPECT_EQ(product.GetPLDataSource(), UniversalDb::PLSourceESD) << "the old link stays";
        EXPECT_EQ(product.GetPLSourceFileName(), QStringLiteral("cat.xml"));
    }

    const ESDCatalogData::ESafetySolutionDevice device = catalogDevice(QStringLiteral("GL-2"), false);
    CProductDataReg product = filledProduct();
    ASSERT_EQ(host->ESafetySolutionDeviceToProductData(guid, QStringLiteral("guards.esc"), QStringLiteral("Guards"),
                                                       QStringLiteral("2.1.0"), &device, product, UniversalDb::CopyAll),
              1);
    EXPECT_EQ(product.GetPLDataSource(), UniversalDb::PLSourceESD);
    EXPECT_EQ(product.GetPLSourceFileName(), QStringLiteral("guards.esc"));
    EXPECT_EQ(product.GetLibNameVDMA(), QStringLiteral("Guards"));
    EXPECT_EQ(product.PLSourceLink().GetLibVersionAsString(), QStringLiteral("2.1.0"));
    EXPECT_EQ(product.GetDeviceGUID(), guid);
    EXPECT_EQ(product.GetCRC32(), 0u);
    EXPECT_EQ(product.GetManufacturer(), QStringLiteral("Guard Maker"));
    EXPECT_EQ(product.GetDescription(), QStringLiteral("Guard lock GL-2"));
    EXPECT_EQ(product.GetImagePath(), QStringLiteral("https://pictures.example/GL-2.png"));

    // Without device or GUID nothing changes.
    const CProductDataReg before = filledProduct();
    product = before;
    EXPECT_EQ(host->ESafetySolutionDeviceToProductData(guid, {}, {}, {}, nullptr, product, UniversalDb::CopyAll), 0);
    EXPECT_EQ(host->ESafetySolutionDeviceToProductData(QUuid(), {}, {}, {}, &device, product, UniversalDb::CopyAll),
              0);
    EXPECT_EQ(product.GetReference(), before.GetReference());
    EXPECT_EQ(product.GetElementType(), before.GetElementType());
}

// The catalog browser and the copy-options dialog answered in turn.
class AppServicesCatalogEntryTest : public AppServicesProductRecordsTest
{
protected:
    void SetUp() override
    {
        AppServicesProductRecordsTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(host->GetESSCatalogPath()));
        ESDCatalogData::ESafetySolutionCatalog catalog;
        catalog.SetDescription(QStringLiteral("Guards"));
        catalog.SetVersion(1, 4, 0);
        ASSERT_EQ(catalog.Add(catalogDevice(QStringLiteral("GL-7"), true)), 1);
        ASSERT_EQ(catalog.WriteXML(QDir(host->GetESSCatalogPath()).filePath(QStringLiteral("guards.esc"))), 1);
        host->modal = [this](QDialog& dialog) -> int {
            shown.emplace_back(dialog.metaObject()->className());
            if (auto* browser = qobject_cast<RiskAssessmentUI::CSelectESSDeviceDlg*>(&dialog)) {
                if (!browserOk)
                    return MsgBox::IDCANCEL;
                browser->accept();
                return browser->result() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
            }
            return answerCopyOptions(dialog);
        };
    }

    bool browserOk = true;
};

TEST_F(AppServicesCatalogEntryTest, AProductOfAnotherTypeIsToldAndNoBrowserOpens)
{
    CProductDataReg product = filledProduct();
    EXPECT_FALSE(host->LoadESDCatalogEntryToProduct(product));
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->prompts()[0].contains(QStringLiteral("safety solution catalog")));
    EXPECT_NE(host->boxes[0].style & MsgBox::MB_ICONEXCLAMATION, 0u);
    EXPECT_EQ(product.GetReference(), QStringLiteral("OLD-REF"));
}

TEST_F(AppServicesCatalogEntryTest, TheFieldsTheProductLacksAreTickedAndCopied)
{
    using namespace UniversalDb;
    CProductDataReg product(CProductDataReg::ESDDeviceType);
    product.SetReference(QStringLiteral("MINE"));
    ASSERT_TRUE(host->LoadESDCatalogEntryToProduct(product));
    EXPECT_EQ(shown, (std::vector<std::string>{"RiskAssessmentUI::CSelectESSDeviceDlg",
                                               "UniversalDbUI::CUDMDataCopyOptions"}));
    EXPECT_EQ(offered, unsigned(CopyReference | CopyManufacturer | CopyDescription | CopyImage | CopyPLData));
    EXPECT_EQ(ticked, unsigned(CopyManufacturer | CopyDescription | CopyImage | CopyPLData));
    EXPECT_EQ(product.GetReference(), QStringLiteral("MINE"));
    EXPECT_EQ(product.GetDescription(), QStringLiteral("Guard lock GL-7"));
    EXPECT_EQ(product.GetElementType(), CProductDataReg::EMSDeviceType) << "the device has a mechanical solution";
    EXPECT_EQ(product.GetPLDataSource(), PLSourceESD);
    EXPECT_EQ(product.GetPLSourceFileName(), QStringLiteral("guards.esc"));
    EXPECT_EQ(product.GetLibNameVDMA(), QStringLiteral("Guards"));
    EXPECT_EQ(product.PLSourceLink().GetLibVersionAsString(), QStringLiteral("1.4.0"));

    // Cancel in the browser changes nothing.
    browserOk = false;
    shown.clear();
    CProductDataReg again(CProductDataReg::ESDDeviceType);
    EXPECT_FALSE(host->LoadESDCatalogEntryToProduct(again));
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(again.GetReference().isEmpty());
    EXPECT_FALSE(again.HasPLSource());
}

// The library browser and the copy-options dialog answered in turn: in the browser the
// device of the name is chosen as the user does.
class AppServicesVDMAProductTest : public AppServicesProductRecordsTest
{
protected:
    void SetUp() override
    {
        AppServicesProductRecordsTest::SetUp();
        host->modal = [this](QDialog& dialog) -> int {
            shown.emplace_back(dialog.metaObject()->className());
            if (auto* chooser = qobject_cast<RiskAssessmentUI::CChooseUseCaseForDeviceDlg*>(&dialog)) {
                chooser->show(); // the first offered use case is ticked when the dialog opens
                chooser->findChild<QPushButton*>(QStringLiteral("1"))->click();
                return chooser->result() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
            }
            auto* browser = qobject_cast<vdml::CVDMABrowserDlg*>(&dialog);
            if (!browser)
                return answerCopyOptions(dialog);
            if (deviceName.isEmpty())
                return MsgBox::IDCANCEL;
            browser->show();
            VdmaBrowserDriver::chooseDevice(*browser, {QStringLiteral("library.xml")}, deviceName);
            return browser->result() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
        };
    }

    QString deviceName; // the device the browser picks; empty cancels it
};

TEST_F(AppServicesVDMAProductTest, NothingIsCopiedWithoutLibrariesOrAfterCancel)
{
    CProductDataReg product(12);
    EXPECT_FALSE(host->LoadVDMAProductToUDMProduct(product));
    EXPECT_EQ(shown, std::vector<std::string>{"vdml::CVDMABrowserDlg"});
    EXPECT_FALSE(product.HasPLSource());

    host->UnLoadVDMALibraries();
    shown.clear();
    EXPECT_FALSE(host->LoadVDMAProductToUDMProduct(product));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Error: VDMA libraries are not loaded.")});
}

// What the product holds is not offered for copying; what it lacks is, and the device's PL
// data then name the library and the device.
TEST_F(AppServicesVDMAProductTest, TheFieldsTheProductHoldsAreNotPreselected)
{
    CProductDataReg product(12);
    product.SetReference(QStringLiteral("OWN-REF"));
    product.SetDescription(QStringLiteral("Own description"));
    deviceName = QStringLiteral("Door switch");
    ASSERT_TRUE(host->LoadVDMAProductToUDMProduct(product));
    EXPECT_EQ(shown, (std::vector<std::string>{"vdml::CVDMABrowserDlg", "UniversalDbUI::CUDMDataCopyOptions"}));
    using namespace UniversalDb;
    EXPECT_EQ(offered & (CopyReference | CopyDescription | CopyManufacturer | CopyPLData),
              unsigned(CopyReference | CopyDescription | CopyManufacturer | CopyPLData));
    EXPECT_EQ(ticked & (CopyReference | CopyDescription), 0u);
    EXPECT_EQ(ticked & (CopyManufacturer | CopyPLData), unsigned(CopyManufacturer | CopyPLData));
    EXPECT_EQ(product.GetReference(), QStringLiteral("OWN-REF"));
    EXPECT_EQ(product.GetDescription(), QStringLiteral("Own description"));
    EXPECT_EQ(product.GetManufacturer(), QStringLiteral("Acme Safety"));
    ASSERT_TRUE(product.HasVDMADevice());
    EXPECT_EQ(product.GetDeviceVDMA(), QStringLiteral("DEV-1"));
    EXPECT_EQ(product.GetLibNameVDMA(), QStringLiteral("Acme Safety"));
}

// The road from a library device picked for a product to the PL data of a layout element
// that takes the product.
TEST_F(AppServicesVDMAProductTest, ALayoutElementTakesThePLDataOfTheDeviceItsProductWasGiven)
{
    CProductDataReg product(12);
    deviceName = QStringLiteral("Door switch");
    ASSERT_TRUE(host->LoadVDMAProductToUDMProduct(product));
    ASSERT_TRUE(product.HasVDMADevice());

    CMovrekDoc document;
    auto* input = new LayoutMatrixSpace::CLayoutInputElement;
    input->SetType(12, nullptr);
    input->SetId(2001);
    document.GetLayoutElementLst().push_back(input);
    int electronic = 1;
    shown.clear();
    ASSERT_EQ(document.CopyUDMProductDataToLayoutElement(input, product, UniversalDb::CopyPLData,
                                                         CMovrekDoc::PLDiagramModel, electronic, 0),
              1);
    EXPECT_EQ(shown, std::vector<std::string>{"RiskAssessmentUI::CChooseUseCaseForDeviceDlg"});
    EXPECT_EQ(electronic, 0) << "a door switch is an element, not a whole subsystem";
    ASSERT_EQ(input->GetSBRefs()->IdRefGetcount(), 1);
    const PerformanceLevelCalculation::SubsistemaPLGfx* subsystem =
        document.GetPLGfxData().GetSBById(input->GetSBRefs()->IdRefGetFirst());
    ASSERT_NE(subsystem, nullptr);
    EXPECT_EQ(subsystem->GetManufacturer(), QStringLiteral("Acme Safety"));
}

} // namespace
