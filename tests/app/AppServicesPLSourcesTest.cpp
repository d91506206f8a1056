// The PL data that layout elements take from the VDMA devices products of the product
// databases link to.
#include "../udmmanager/UdmManagerFixture.h"
#include "DialogControl.h"
#include "VdmaTestFiles.h"

#include "complib/CDevice.h"
#include "complib/CVDMALib.h"
#include "layout/CLayoutInputElement.h"
#include "layout/ValidationParam.h"
#include "layout/libraries/CXMLValidations.h"
#include "plcalc/PLSourceLookup.h"
#include "productdb/CPLSourceLink.h"
#include "productdb/CProductDataReg.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "productdb/manager/CUDMGrid.h"
#include "productdb/manager/CUDMProductBrowserDlg.h"
#include "riskui/measures/CChooseUseCaseForDeviceDlg.h"
#include "riskui/measures/UseCaseDataParams.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace {

using PerformanceLevelCalculation::BElement;
using PerformanceLevelCalculation::Subsistema;
using UniversalDbUI::CUDMProductBrowserDlg;

QString useCase(const QString& parameter, const QString& category)
{
    return QStringLiteral("<UseCase><Hierarchy><Hierarchy1 Key=\"H_SAFETY\"/></Hierarchy>"
                          "<Function><InputFunction>true</InputFunction></Function>"
                          "<InfoConfig>%1</InfoConfig><Parameter>%2</Parameter></UseCase>")
        .arg(category, parameter);
}

const QString Type1 = QStringLiteral("<DeviceType1><PL>PL_d</PL><SILCL>2</SILCL><PFH_d>2.5E-8</PFH_d>"
                                     "<TM_T1>20</TM_T1></DeviceType1>");
const QString Type2 = QStringLiteral("<DeviceType2><MTTF_d>150</MTTF_d><RDF>50</RDF><TM_T1>25</TM_T1></DeviceType2>");
const QString Type3 = QStringLiteral("<DeviceType3><B10d>1300000</B10d><RDF>50</RDF><TM_T1>20</TM_T1></DeviceType3>");

QString device(const QString& identifier, const QStringList& useCases)
{
    return QStringLiteral("<Device><Identifier>%1</Identifier><Name Key=\"N_%1\"/><PartNumber>P-%1</PartNumber>"
                          "<UseCases>%2</UseCases></Device>")
        .arg(identifier, useCases.join(QString()));
}

// One device per case of the use-case choice.
QString pathsLibrary()
{
    const QStringList devices = {
        device(QStringLiteral("SB1"), {useCase(Type1, QStringLiteral("CAT_na"))}),
        device(QStringLiteral("EL2"), {useCase(Type2, QStringLiteral("CAT_2"))}),
        // The use case that fits an element comes after one that does not.
        device(QStringLiteral("MIXED"), {useCase(Type1, QStringLiteral("CAT_na")), useCase(Type3, QStringLiteral("CAT_4"))}),
        device(QStringLiteral("TWO3"), {useCase(Type3, QStringLiteral("CAT_1")), useCase(Type3, QStringLiteral("CAT_3"))}),
        device(QStringLiteral("NOCAT"), {useCase(Type3, QStringLiteral("CAT_na"))}),
    };
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VDMA66413 Version=\"1.0\" Crc32=\"0x0BADF00D\">"
                          "<Manufacturer><Name>Paths Inc</Name><Version>3.1.0</Version><Devices>%1</Devices>"
                          "<Language><LanguageKeys><LanguageDef LanguageKey=\"en\"/></LanguageKeys></Language>"
                          "</Manufacturer></VDMA66413>")
        .arg(devices.join(QString()));
}

// Answers the services' modal dialogs in turn and records their classes; a dialog beyond the
// steps is cancelled.
struct ModalSteps
{
    using Step = std::function<int(QDialog&)>;
    std::deque<Step> steps;
    std::vector<std::string> shown;

    int operator()(QDialog& dialog)
    {
        shown.emplace_back(dialog.metaObject()->className());
        if (steps.empty())
            return MsgBox::IDCANCEL;
        const Step step = steps.front();
        steps.pop_front();
        return step(dialog);
    }
};

// The browser's OK on the listed product of that reference.
ModalSteps::Step pickProduct(const QString& reference)
{
    return [reference](QDialog& dialog) {
        auto& browser = dynamic_cast<CUDMProductBrowserDlg&>(dialog);
        for (int row = 1; row < browser.GetGrid()->GetRowCount(); ++row)
            if (browser.GetGrid()->GetProductOfRow(row)->GetReference() == reference)
                browser.GetGrid()->SelectRow(row, false);
        DialogControl::control<QPushButton>(browser, CUDMProductBrowserDlg::IDC_OK)->click();
        return browser.result() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
    };
}

class AppServicesPLSourcesTest : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        ASSERT_TRUE(vdma.isValid());
        VdmaTestFiles::Write(vdma, QStringLiteral("paths.xml"), pathsLibrary());
        host->SetUserVDMAFolder(vdma.path());
        ASSERT_EQ(host->LoadVDMALibraries(0, nullptr, 0), 1);
        ASSERT_EQ(host->GetVDMALibraryManager()->GetCount(), 1u);
        library = host->GetVDMALibraryManager()->GetLastLibrary();
        host->modal = [this](QDialog& dialog) { return steps(dialog); };
    }

    UniversalDb::CPLSourceLink linkTo(const QString& identifier) const
    {
        const vdml::CVDMAData* data = library->GetVDMAData();
        return UniversalDb::CPLSourceLink(data->GetFileName(), data->GetName(), data->GetManufacturerVersion(),
                                          identifier, data->GetCRC32());
    }

    // A product of element type 1 whose PL data are the device's; its reference is the identifier.
    void addLinkedProduct(const QString& identifier)
    {
        UniversalDb::CProductDataReg product(1);
        const vdml::CDevice* linked = library->QueryByIdentifier(identifier);
        if (linked)
            CMovrekAppServices::VDMADeviceToProductData(*library, *linked, product, UniversalDb::CopyPLData);
        else
            product.SetPLSourceData(UniversalDb::PLSourceVDMA, linkTo(identifier));
        product.SetReference(identifier);
        ASSERT_GT(database->AddProduct(product, true), 0);
    }

    QTemporaryDir vdma;
    const vdml::CVDMALib* library = nullptr;
    ModalSteps steps;
};

TEST_F(AppServicesPLSourcesTest, ALinkResolvesToItsLibraryAndDeviceOrSaysWhichIsMissing)
{
    UniversalDb::CPLSourceLink otherLibrary = linkTo(QStringLiteral("SB1"));
    otherLibrary.SetCRC32(0x12345678);
    const struct
    {
        const char* name;
        UniversalDb::CPLSourceLink link;
        int status;
        bool found;
    } cases[] = {
        {"found", linkTo(QStringLiteral("EL2")), 0, true},
        {"no device identifier", linkTo(QString()), -1, false},
        {"unknown device", linkTo(QStringLiteral("GONE")), -2, false},
        {"another checksum", otherLibrary, -1, false},
    };
    for (const auto& c : cases) {
        int status = 7;
        const auto [foundLibrary, foundDevice] = host->GetDeviceFromPLSourceLink(c.link, status);
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(foundLibrary, c.found ? library : nullptr) << c.name;
        EXPECT_EQ(foundDevice, c.found ? library->QueryByIdentifier(QStringLiteral("EL2")) : nullptr) << c.name;
    }

    // The link is taken while its library is loaded: unloading frees it.
    const UniversalDb::CPLSourceLink found = linkTo(QStringLiteral("EL2"));
    host->UnLoadVDMALibraries();
    library = nullptr;
    int status = 7;
    EXPECT_EQ(host->GetDeviceFromPLSourceLink(found, status).second, nullptr);
    EXPECT_EQ(status, -1) << "nothing is found while the libraries are not loaded";
}

TEST_F(AppServicesPLSourcesTest, TheDevicesUseCaseOfTheTypesGivesASubsystemOrAnElement)
{
    const struct
    {
        const char* device;
        vdml::eDeviceType types;
        int result;
    } cases[] = {
        {"SB1", vdml::eDevTypeElectroMechanical, 0}, // one type-1 use case, element types asked
        {"SB1", vdml::eDevTypeElectronic, 1},
        {"EL2", vdml::eDevTypeElectroMechanical, 2},
        {"EL2", vdml::eDevTypeElectronic, 0},
        {"MIXED", vdml::eDevTypeElectroMechanical, 2},
        {"MIXED", vdml::eDevTypeElectronic, 1},
    };
    for (const auto& c : cases) {
        USECASEDATA_INPARAMS request;
        USECASEDATA_OUTPARAMS reply;
        const QString identifier = QLatin1String(c.device);
        EXPECT_EQ(host->GetSBOrElementFromPLSourceLink(request, c.types, linkTo(identifier), reply), c.result)
            << c.device << " " << c.types;
        EXPECT_EQ(request.Device, library->QueryByIdentifier(identifier)) << c.device;
        EXPECT_EQ(request.Library, library) << c.device;
        if (c.result == 1) {
            EXPECT_EQ(reply.UseCase.GetDeviceType(), vdml::eDevType1) << c.device;
            EXPECT_EQ(reply.Subsystem.GetPL(), 'd') << c.device;
        } else if (c.result == 2) {
            EXPECT_NE(reply.UseCase.GetDeviceType() & vdml::eDevTypeElectroMechanical, 0) << c.device;
            EXPECT_EQ(reply.Element.GetReference(), QStringLiteral("P-") + identifier) << c.device;
        }
    }
    EXPECT_TRUE(steps.shown.empty()) << "a single fitting use case needs no question";
}

TEST_F(AppServicesPLSourcesTest, TheUserChoosesAmongSeveralUseCasesOrForOneWithoutTheWantedCategory)
{
    USECASEDATA_INPARAMS request;
    USECASEDATA_OUTPARAMS reply;
    EXPECT_EQ(host->GetSBOrElementFromPLSourceLink(request, vdml::eDevTypeElectroMechanical,
                                                   linkTo(QStringLiteral("TWO3")), reply),
              0)
        << "the chooser was cancelled";
    ASSERT_EQ(steps.shown.size(), 1u);
    EXPECT_EQ(steps.shown[0], "RiskAssessmentUI::CChooseUseCaseForDeviceDlg");

    EXPECT_EQ(host->GetSBOrElementFromPLSourceLink(request, vdml::eDevTypeElectroMechanical,
                                                   linkTo(QStringLiteral("NOCAT")), reply),
              2)
        << "no category is wanted";
    EXPECT_EQ(steps.shown.size(), 1u);
    request.CategoryChoice = 1;
    EXPECT_EQ(host->GetSBOrElementFromPLSourceLink(request, vdml::eDevTypeElectroMechanical,
                                                   linkTo(QStringLiteral("NOCAT")), reply),
              0);
    EXPECT_EQ(steps.shown.size(), 2u) << "the missing category is asked";
}

TEST_F(AppServicesPLSourcesTest, TheLayoutLookupTakesTheConvertedDevice)
{
    PerformanceLevelCalculation::PLSourceLookup lookup;
    EXPECT_EQ(host->GetSBOrElementFromPLSourceLink(lookup, vdml::eDevTypeElectroMechanical,
                                                   linkTo(QStringLiteral("MIXED"))),
              2);
    EXPECT_EQ(lookup.deviceType, int(vdml::eDevType3));
    EXPECT_EQ(lookup.element.GetReference(), QStringLiteral("P-MIXED"));
    EXPECT_EQ(lookup.arrangement, 0);
    EXPECT_EQ(host->GetSBOrElementFromPLSourceLink(lookup, vdml::eDevTypeAll, linkTo(QStringLiteral("GONE"))), -2);
}

TEST_F(AppServicesPLSourcesTest, AnElementTakesAProductsDeviceOnlyAtTheRequiredCategory)
{
    addLinkedProduct(QStringLiteral("EL2")); // category 2
    const QString below = QStringLiteral("The selected category does not match the required category, selected "
                                         "category is below required.");
    const struct
    {
        vdml::eDeviceCategory required;
        int result;
    } cases[] = {{vdml::eCatNotApplicable, 1}, {vdml::eCat2, 1}, {vdml::eCat3, 0}};
    for (const auto& c : cases) {
        BElement element;
        element.SetReference(QStringLiteral("kept"));
        host->boxes.clear();
        steps.steps = {pickProduct(QStringLiteral("EL2"))};
        EXPECT_EQ(host->LoadUDMElement(element, 1, c.required), c.result) << c.required;
        if (c.result == 1) {
            EXPECT_TRUE(host->boxes.empty()) << c.required;
            EXPECT_EQ(element.GetReference(), QStringLiteral("P-EL2")) << c.required;
        } else {
            EXPECT_EQ(host->prompts(), std::vector<QString>{below}) << c.required;
            EXPECT_EQ(element.GetReference(), QStringLiteral("kept")) << c.required;
        }
    }
}

TEST_F(AppServicesPLSourcesTest, AProductThatDoesNotFitSaysWhy)
{
    addLinkedProduct(QStringLiteral("EL2"));
    addLinkedProduct(QStringLiteral("SB1"));
    addLinkedProduct(QStringLiteral("GONE"));
    const QString electromechanical = QStringLiteral("The selected product is electromechanic an could not be used as "
                                                     "an electronic device");
    const QString electronic = QStringLiteral("The selected product its electronic and could not be used as an "
                                              "electromechanical element");
    const QString missing = QStringLiteral("The specified device 'GONE' does not exist. Could not use the selected "
                                           "product to map the data.");
    const struct
    {
        const char* product;
        bool asSubsystem;
        QString message;
    } cases[] = {
        {"EL2", true, electromechanical},
        {"SB1", false, electronic},
        {"GONE", false, missing},
    };
    for (const auto& c : cases) {
        host->boxes.clear();
        steps.steps = {pickProduct(QLatin1String(c.product))};
        Subsistema subsystem;
        subsystem.SetName(QStringLiteral("kept"));
        BElement element;
        const int result = c.asSubsystem ? host->LoadUDMSubsystem(subsystem, 1)
                                         : host->LoadUDMElement(subsystem, element, 1);
        EXPECT_EQ(result, 0) << c.product;
        EXPECT_EQ(host->prompts(), std::vector<QString>{c.message}) << c.product;
        EXPECT_EQ(subsystem.GetName(), QStringLiteral("kept")) << c.product;
    }

    // Cancel in the browser says nothing.
    host->boxes.clear();
    Subsistema subsystem;
    EXPECT_EQ(host->LoadUDMSubsystem(subsystem, 1), 0);
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(AppServicesPLSourcesTest, TheBrowserListsOnlyProductsWithVDMAData)
{
    addLinkedProduct(QStringLiteral("SB1"));
    addLinkedProduct(QStringLiteral("EL2"));
    addProduct(1, QStringLiteral("NO-PL"));
    QStringList listed;
    steps.steps = {[&listed](QDialog& dialog) {
                       auto& browser = dynamic_cast<CUDMProductBrowserDlg&>(dialog);
                       for (int row = 1; row < browser.GetGrid()->GetRowCount(); ++row)
                           listed << browser.GetGrid()->GetProductOfRow(row)->GetReference();
                       return pickProduct(QStringLiteral("SB1"))(dialog);
                   }};
    Subsistema subsystem;
    ASSERT_EQ(host->LoadUDMSubsystem(subsystem, 1), 1);
    listed.sort();
    EXPECT_EQ(listed, QStringList({QStringLiteral("EL2"), QStringLiteral("SB1")}));
    EXPECT_EQ(subsystem.GetPL(), 'd');

    // Both objects of an element come back.
    steps.steps = {pickProduct(QStringLiteral("EL2"))};
    BElement element;
    ASSERT_EQ(host->LoadUDMElement(subsystem, element, 1), 1);
    EXPECT_EQ(element.GetReference(), QStringLiteral("P-EL2"));
    EXPECT_EQ(subsystem.GetReference(), QStringLiteral("P-EL2"));
}

TEST_F(AppServicesPLSourcesTest, AProductsValidationsReplaceTheElementsOnlyForAPositiveId)
{
    // A template whose tests of type 1 a product of validation id 1 names; none stand under 0.
    auto validations = std::make_unique<LayoutMatrixSpace::CXMLValidations>(QStringLiteral("tests.xml"));
    LayoutMatrixSpace::ValidationParamList tests;
    for (const char* text : {"Door closed", "Door locked"}) {
        tests.push_back(std::make_unique<LayoutMatrixSpace::ValidationParam>());
        tests.back()->SetDescription(QLatin1String(text));
    }
    ASSERT_EQ(validations->Set(1, tests, 1), 1);
    ASSERT_EQ(validations->Set(0, tests, 1), 1) << "key 0 exists, and the id 0 must still not take it";
    ASSERT_EQ(host->GetTestsValidationsManager().Add(validations), 1);

    LayoutMatrixSpace::CLayoutInputElement element;
    element.GetValidationParams().push_back(std::make_unique<LayoutMatrixSpace::ValidationParam>());
    for (const qint64 id : {qint64(0), qint64(-1)})
        EXPECT_EQ(host->UDMValidationsToLayoutElement(id, QStringLiteral("tests.xml"), &element), 0u) << id;
    EXPECT_EQ(host->UDMValidationsToLayoutElement(1, QStringLiteral("other.xml"), &element), 0u);
    EXPECT_EQ(element.GetValidationParams().size(), 1u);
    EXPECT_EQ(host->UDMValidationsToLayoutElement(1, QStringLiteral("tests.xml"), &element), 2u);
    ASSERT_EQ(element.GetValidationParams().size(), 2u);
    EXPECT_EQ(element.GetValidationParams()[1]->GetDescription(), QStringLiteral("Door locked"));
}

} // namespace
