#include "document/CMovrekDoc.h"

#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "ElementScene.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/libraries/CXMLElementsDataTemplate.h"
#include "plcalc/BloquePLGfx.h"
#include "plcalc/PLSourceLookup.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "productdb/CProductDataReg.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "productdb/catalog/EMechSafetySolution.h"
#include "productdb/catalog/ESafetySolutionCatalog.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace DocumentTestHost;
using namespace LayoutMatrixSpace;
using namespace UniversalDb;
using ESDCatalogData::EMechSafetySolution;
using ESDCatalogData::ESafetyChannelBlock;
using ESDCatalogData::ESafetyChannelElement;
using ESDCatalogData::ESafetySolution;
using PerformanceLevelCalculation::PLSourceLookup;

namespace {

constexpr qint16 SolutionSensorType = 14;
constexpr qint16 SolutionActuatorType = 13;
constexpr qint16 SolutionResetType = 21;
constexpr qint16 SolutionDeviceType = 26;
constexpr QRgb PictureGreen = 0xFF00FF00;

QImage filledPicture(QRgb colour)
{
    QImage image(6, 6, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The application's product services as each test sets them, with what they were asked.
struct ProductsApp : DocumentApp
{
    int lookupResult = 1;
    PLSourceLookup answer;
    int acceptedTypes = -1;
    int lookups = 0;
    std::map<qint64, int> accessoryLists;
    QStringList validationCopies;
    QStringList imageRequests;
    QImage productImage;
    int createSafetyFunctions = 0;
    QString catalogFolder;

    int GetSBOrElementFromPLSourceLink(PLSourceLookup& lookup, int accepted, const CPLSourceLink&) override
    {
        ++lookups;
        acceptedTypes = accepted;
        if (lookupResult < 1)
            return lookupResult;
        lookup.deviceType = answer.deviceType;
        lookup.subsystem = answer.subsystem;
        lookup.element = answer.element;
        lookup.arrangement = answer.arrangement;
        lookup.secondElementId = answer.secondElementId;
        return lookupResult;
    }
    int UDMAccListToElementAccList(qint64 listId, CAccesoryList* accessories, int append) override
    {
        const auto found = accessoryLists.find(listId);
        if (found == accessoryLists.end() || !accessories)
            return 0;
        if (!append)
            accessories->Clear();
        for (int i = 0; i < found->second; ++i)
            accessories->Add(std::make_unique<CProductGenericData>());
        return 1;
    }
    unsigned UDMValidationsToLayoutElement(qint64 id, const QString& file, CLayoutElement* element) override
    {
        validationCopies << QStringLiteral("%1 %2 %3").arg(id).arg(file).arg(element ? element->GetId() : -1);
        return 1;
    }
    QImage GetProductImage(const QString& path) override
    {
        imageRequests << path;
        return productImage;
    }
    int DialogAskSFCreation(QWidget*) override { return createSafetyFunctions; }
    QString GetESSCatalogPath() const override { return catalogFolder; }
};

struct ProductsDialogs : ScriptedDialogs
{
    unsigned chosen = 0;
    unsigned offered = 0;
    unsigned lacking = 0;
    unsigned ChooseProductCopyOptions(QWidget*, unsigned lackingOptions, unsigned offeredOptions) override
    {
        lacking = lackingOptions;
        offered = offeredOptions;
        return chosen;
    }
};

class ProductsTest : public ::testing::Test
{
protected:
    ProductsApp app;
    FixedClock clock;
    CMovrekDoc document{&clock};
    RecordingFrame frame;
    ProductsDialogs dialogs;
    DocumentLayoutBuilder layout{document};

    void SetUp() override
    {
        document.SetFrame(&frame);
        document.SetDialogs(&dialogs);
        app.elementKinds = {{SolutionSensorType, 0}, {SolutionActuatorType, 1}, {SolutionResetType, 3}, {31, 1}, {32, 0}};
        app.elementPictures[SolutionActuatorType] = filledPicture(0xFF0000FF);
        for (qint16 type : {SolutionSensorType, SolutionActuatorType, SolutionResetType, qint16(31), qint16(32)})
            document.GetLayoutIdGenerator().AddGenForType(type, quint32(type) * 100);
    }
    void TearDown() override { document.SetFrame(nullptr); }

    QStringList prompts() const
    {
        QStringList shown;
        for (const auto& box : app.boxes)
            shown << box.prompt;
        return shown;
    }

    // A whole electronic subsystem with its PL given directly.
    static PerformanceLevelCalculation::Subsistema directSubsystem(const char* name)
    {
        PerformanceLevelCalculation::Subsistema subsystem;
        subsystem.SetName(QString::fromLatin1(name));
        subsystem.SetPLFrom(PerformanceLevelCalculation::PLDirect);
        subsystem.SetPL('d');
        return subsystem;
    }
};

// A catalog solution's one validation test.
ESDCatalogData::ESSDValParamList oneCatalogTest()
{
    ESDCatalogData::ESSDValParamList tests;
    tests.push_back(std::make_unique<ESDCatalogData::ESSDValParam>(
        ESDCatalogData::ESSDValParam{1, 1, QStringLiteral("Stop"), QStringLiteral("Press")}));
    return tests;
}

CProductDataReg valveProduct()
{
    CProductDataReg record(SolutionActuatorType, QStringLiteral("ACME"));
    record.SetReference(QStringLiteral("SV-1"));
    record.SetDescription(QStringLiteral("Safety valve"));
    record.SetStoredCertificate(QStringLiteral("TUV 123"));
    record.SetAccListId(9);
    record.SetValidationId(44);
    record.SetValidationFile(QStringLiteral("valves.xml"));
    return record;
}

} // namespace

// ---------------------------------------------------------------- product records

TEST_F(ProductsTest, TheOptionsSayWhichPartsOfTheProductTheElementTakes)
{
    const struct
    {
        unsigned options;
        const char* reference;
        const char* manufacturer;
        const char* description;
        const char* certificate;
        int accessories;
        int validations;
    } cases[] = {
        {0, "", "", "", "", 0, 0},
        {CopyReference, "SV-1", "", "", "", 0, 0},
        {CopyManufacturer | CopyDescription, "", "ACME", "Safety valve", "", 0, 0},
        {CopyCertificate | CopyAccessoryList, "", "", "", "TUV 123", 3, 0},
        {CopyValidation | CopyDocumentation, "", "", "", "", 0, 1},
    };
    app.accessoryLists[9] = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        CLayoutOutputElement element(SolutionActuatorType, -1);
        element.SetId(1300);
        app.validationCopies.clear();
        document.SetModifiedFlag(false);
        int electronic = -1;
        EXPECT_EQ(document.CopyUDMProductDataToLayoutElement(&element, valveProduct(), c.options, CMovrekDoc::PLDiagramModel,
                                                             electronic, 0),
                  1);
        EXPECT_EQ(electronic, 0);
        EXPECT_EQ(element.GetProductRef(), QString::fromLatin1(c.reference));
        EXPECT_EQ(element.GetManufacturer(), QString::fromLatin1(c.manufacturer));
        EXPECT_EQ(element.GetManufacturerDescription(), QString::fromLatin1(c.description));
        EXPECT_EQ(element.GetCertificate(), QString::fromLatin1(c.certificate));
        EXPECT_EQ(element.GetAccesoriesEntries(), c.accessories);
        EXPECT_EQ(app.validationCopies.size(), c.validations);
        EXPECT_TRUE(document.IsModified());
    }
    EXPECT_EQ(app.validationCopies.value(0), QStringLiteral("44 valves.xml 1300"));
}

TEST_F(ProductsTest, PLDataUnderTheStandardModelIsLeftAloneAndTheRestCopied)
{
    CProductDataReg record = valveProduct();
    record.SetPLSourceData(PLSourceVDMA, CPLSourceLink(QStringLiteral("lib.xml"), QStringLiteral("Lib"),
                                                       QStringLiteral("1.0.0"), QStringLiteral("DEV-1"), 7));
    CLayoutOutputElement& element = layout.place<CLayoutOutputElement>(1300, SolutionActuatorType);
    int electronic = 0;
    EXPECT_EQ(document.CopyUDMProductDataToLayoutElement(&element, record, CopyPLData | CopyReference,
                                                         CMovrekDoc::StandardPLModel, electronic, 0),
              1);
    EXPECT_EQ(app.lookups, 0);
    EXPECT_EQ(element.GetProductRef(), QStringLiteral("SV-1"));
    EXPECT_EQ(element.IdRefGetcount(), 0u);

    // Without a PL source the PL copy fails, after the rest was copied.
    record.RemovePLSourceData();
    element.SetReference({});
    EXPECT_EQ(document.CopyUDMProductDataToLayoutElement(&element, record, CopyPLData | CopyReference,
                                                         CMovrekDoc::PLDiagramModel, electronic, 0),
              0);
    EXPECT_EQ(element.GetProductRef(), QStringLiteral("SV-1"));
}

TEST_F(ProductsTest, AProductImageComesFromTheWebOrAPictureFileElseTheTypePictures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("valve.png"));
    ASSERT_TRUE(filledPicture(PictureGreen).save(picture, "PNG"));
    const QString text = dir.filePath(QStringLiteral("notes.png"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    const struct
    {
        QString path;
        bool asked;
        bool own;
    } cases[] = {
        {QStringLiteral("https://example.com/valve.png"), true, true},
        {picture, true, true},
        {QStringLiteral("ftp://example.com/valve.png"), false, false},
        {text, false, false},
        {dir.filePath(QStringLiteral("missing.png")), false, false},
    };
    app.productImage = filledPicture(PictureGreen);
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.path));
        app.imageRequests.clear();
        CProductDataReg record = valveProduct();
        record.SetStoredImagePath(c.path);
        CLayoutOutputElement element(SolutionActuatorType, -1);
        int electronic = 0;
        document.CopyUDMProductDataToLayoutElement(&element, record, CopyImage, CMovrekDoc::PLDiagramModel, electronic,
                                                   0);
        EXPECT_EQ(app.imageRequests.size(), c.asked ? 1 : 0);
        EXPECT_EQ(element.IsBitmapGeneric(), c.own ? 0 : 1);
        ASSERT_NE(element.GetImage(), nullptr);
        EXPECT_EQ(element.GetImage()->pixel(0, 0), c.own ? PictureGreen : 0xFF0000FF);
    }
    // An image that cannot be had leaves the type's pictures too.
    app.productImage = QImage();
    CProductDataReg record = valveProduct();
    record.SetStoredImagePath(QStringLiteral("https://example.com/gone.png"));
    CLayoutOutputElement element(SolutionActuatorType, -1);
    int electronic = 0;
    document.CopyUDMProductDataToLayoutElement(&element, record, CopyImage, CMovrekDoc::PLDiagramModel, electronic, 0);
    EXPECT_EQ(element.IsBitmapGeneric(), 1);
}

TEST_F(ProductsTest, ComposedOptionsFollowWhatTheElementCanTakeAndTheProductHas)
{
    CProductDataReg full = valveProduct();
    full.SetStoredImagePath(QStringLiteral("https://example.com/a.png"));
    full.SetPLSourceData(PLSourceESD, CPLSourceLink(QStringLiteral("a.esc"), {}, {}, QUuid::createUuid().toString(), 0));
    const CProductDataReg bare(SolutionActuatorType);
    CLayoutOutputElement output(SolutionActuatorType, -1);
    CLayoutResetElement reset;
    const unsigned all = CopyPLData | CopyValidation | CopyReference | CopyAccessoryList | CopyDescription
                         | CopyManufacturer | CopyImage;
    EXPECT_EQ(CMovrekDoc::ComposeCopyFlagsFromLayoutElementAndProduct(&output, full, CMovrekDoc::PLDiagramModel), all);
    EXPECT_EQ(CMovrekDoc::ComposeCopyFlagsFromLayoutElementAndProduct(&output, full, CMovrekDoc::StandardPLModel),
              all & ~unsigned(CopyPLData));
    EXPECT_EQ(CMovrekDoc::ComposeCopyFlagsFromLayoutElementAndProduct(&output, bare, CMovrekDoc::PLDiagramModel),
              unsigned(CopyValidation | CopyAccessoryList));
    EXPECT_EQ(CMovrekDoc::ComposeCopyFlagsFromLayoutElementAndProduct(&reset, full, CMovrekDoc::PLDiagramModel),
              unsigned(CopyValidation | CopyReference | CopyDescription | CopyManufacturer | CopyImage));
}

TEST_F(ProductsTest, TheDialogIsOfferedWhatTheElementLacksAndItsChoiceIsCopied)
{
    CLayoutOutputElement& element = layout.place<CLayoutOutputElement>(1300, SolutionActuatorType);
    element.SetManufacturer(QStringLiteral("Other"));
    // Cancel copies nothing.
    EXPECT_EQ(document.DoCopyUDMProductDataToExistingLayoutElement(nullptr, &element, valveProduct(), CopyAccessoryList), 0u);
    // The product has no PL source: PL data is not offered.
    EXPECT_EQ(dialogs.offered,
              unsigned(CopyValidation | CopyReference | CopyAccessoryList | CopyDescription | CopyManufacturer));
    EXPECT_EQ(dialogs.lacking,
              unsigned(CopyReference | CopyDescription | CopyPLData | CopyValidation | CopyAccessoryList));
    EXPECT_EQ(element.GetManufacturer(), QStringLiteral("Other"));

    dialogs.chosen = CopyReference | CopyManufacturer;
    EXPECT_EQ(document.DoCopyUDMProductDataToExistingLayoutElement(nullptr, &element, valveProduct(), CopyReference),
              dialogs.chosen);
    EXPECT_EQ(dialogs.offered, unsigned(CopyReference));
    EXPECT_EQ(element.GetProductRef(), QStringLiteral("SV-1"));
    EXPECT_EQ(element.GetManufacturer(), QStringLiteral("ACME"));

    // A user who may not edit is not asked.
    app.canEdit = false;
    dialogs.offered = 0;
    EXPECT_EQ(document.DoCopyUDMProductDataToExistingLayoutElement(nullptr, &element, valveProduct(), CopyReference), 0u);
    EXPECT_EQ(dialogs.offered, 0u);
}

TEST_F(ProductsTest, AnAccessoryListOfNoIdAddsNothing)
{
    CLayoutOutputElement element(SolutionActuatorType, -1);
    app.accessoryLists = {{0, 2}, {-3, 2}, {5, 2}};
    EXPECT_EQ(document.AddUDMAccesoryListToLayoutElement(0, &element), 0);
    EXPECT_EQ(document.AddUDMAccesoryListToLayoutElement(-3, &element), 0);
    EXPECT_EQ(element.GetAccesoriesEntries(), 0);
    EXPECT_EQ(document.AddUDMAccesoryListToLayoutElement(6, &element), 0);
    EXPECT_EQ(document.AddUDMAccesoryListToLayoutElement(5, &element), 2);
    CLayoutResetElement reset;
    EXPECT_EQ(document.AddUDMAccesoryListToLayoutElement(5, &reset), 0);
}

// ---------------------------------------------------------------- VDMA 66413 libraries

TEST_F(ProductsTest, TheLibraryLookupsRefusalsAreToldAndItsFindsTaken)
{
    const CPLSourceLink link(QStringLiteral("lib.xml"), QStringLiteral("Valves"), QStringLiteral("1.0.0"),
                             QStringLiteral("DEV-7"), 7);
    const struct
    {
        int result;
        int deviceType;
        int taken;
        const char* message;
    } cases[] = {
        {-2, 0, 0, "The specified device 'DEV-7' does not exist. Could not use the selected product to map the data."},
        {-1, 0, 0, "The specified library 'Valves' does not exist. Could not use the selected product to map the data."},
        {0, 0, 0,
         "The selected device has no valid use case compatible with current element 'Valve' architecture or Use case "
         "was unspecified.\nPL Data was not copied to element."},
        {1, 16, 1, nullptr},
        {2, 2, 1, nullptr},
    };
    long id = 1300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        app.boxes.clear();
        CLayoutOutputElement& element = layout.place<CLayoutOutputElement>(++id, SolutionActuatorType);
        element.SetDescription(QStringLiteral("Valve"));
        element.SetDocumentation(QStringLiteral("Valve sheet"));
        app.lookupResult = c.result;
        app.answer.deviceType = c.deviceType;
        app.answer.subsystem = directSubsystem("Valve block");
        app.answer.arrangement = 0;
        int deviceType = -1;
        EXPECT_EQ(document.AddUDMVDMADataToLayoutElement(link, &element, 0, 0, deviceType), c.taken);
        EXPECT_EQ(deviceType, c.deviceType);
        EXPECT_EQ(app.acceptedTypes, 27);
        if (c.message) {
            EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(c.message)});
            EXPECT_EQ(app.boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
            EXPECT_EQ(element.IdRefGetcount(), 0u);
            continue;
        }
        EXPECT_TRUE(app.boxes.empty());
        ASSERT_EQ(element.IdRefGetcount(), 1u);
        const auto* subsystem = document.GetPLGfxData().GetSBById(element.IdRefGetFirst());
        ASSERT_NE(subsystem, nullptr);
        EXPECT_EQ(subsystem->GetDocumentation(), QStringLiteral("Valve sheet"));
    }
}

TEST_F(ProductsTest, TheElementsReferencesSayWhichDeviceTypesFit)
{
    app.lookupResult = 0;
    const CPLSourceLink link;
    int deviceType = 0;
    CLayoutOutputElement& free = layout.place<CLayoutOutputElement>(1301, SolutionActuatorType);
    document.AddUDMVDMADataToLayoutElement(link, &free, 0, 0, deviceType);
    EXPECT_EQ(app.acceptedTypes, 27);

    CLayoutOutputElement& shared = layout.place<CLayoutOutputElement>(1302, SolutionActuatorType);
    CLayoutOutputElement& other = layout.place<CLayoutOutputElement>(1303, SolutionActuatorType);
    layout.subsystem(5, true, {&shared, &other});
    document.AddUDMVDMADataToLayoutElement(link, &shared, 0, 0, deviceType);
    EXPECT_EQ(app.acceptedTypes, 10);

    // A reset element carries no subsystems: nothing is looked up.
    CLayoutResetElement& reset = layout.place<CLayoutResetElement>(2101, SolutionResetType);
    const int lookups = app.lookups;
    EXPECT_EQ(document.AddUDMVDMADataToLayoutElement(link, &reset, 0, 0, deviceType), 0);
    EXPECT_EQ(app.lookups, lookups);
}

TEST_F(ProductsTest, AnElectronicDeviceOnADirectElementGivesItsSubsystemTheBasicData)
{
    CLayoutOutputElement& element = layout.place<CLayoutOutputElement>(1301, SolutionActuatorType);
    app.lookupResult = 1;
    app.answer.deviceType = 16;
    app.answer.subsystem = directSubsystem("Drive");
    const CPLSourceLink link;
    int deviceType = 0;
    ASSERT_EQ(document.AddUDMVDMADataToLayoutElement(link, &element, 0, 0, deviceType), 1);
    const long id = element.IdRefGetFirst();
    const long subsystems = long(document.GetPLGfxData().GetMapOfSubsystems().size());

    app.answer.subsystem = directSubsystem("Drive MK2");
    app.answer.subsystem.SetDocumentation(QStringLiteral("MK2 sheet"));
    EXPECT_EQ(document.AddUDMVDMADataToLayoutElement(link, &element, 0, 0, deviceType), 1);
    EXPECT_EQ(app.acceptedTypes, 17);
    EXPECT_EQ(long(document.GetPLGfxData().GetMapOfSubsystems().size()), subsystems);
    EXPECT_EQ(element.IdRefGetFirst(), id);
    EXPECT_EQ(document.GetPLGfxData().GetSBById(id)->GetName(), QStringLiteral("Drive MK2"));
    EXPECT_EQ(element.GetDocumentation(), QStringLiteral("MK2 sheet"));
}

TEST_F(ProductsTest, AComponentOnAnElementOfANonRedundantSubsystemChangesNothing)
{
    CLayoutOutputElement& element = layout.place<CLayoutOutputElement>(1301, SolutionActuatorType);
    CLayoutOutputElement& other = layout.place<CLayoutOutputElement>(1302, SolutionActuatorType);
    element.SetDescription(QStringLiteral("Valve"));
    layout.subsystem(5, true, {&element, &other});
    app.lookupResult = 2;
    app.answer.deviceType = 2;
    // A category with no channel: nothing is built, so the refusal is told.
    app.answer.subsystem.SetCategory(7);
    app.answer.arrangement = 2;
    int deviceType = 0;
    EXPECT_EQ(document.AddUDMVDMADataToLayoutElement(CPLSourceLink(), &element, 0, 0, deviceType), 0);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("The device 'Valve' is not a self redundant architecture, PL data "
                                                    "could not be changed on this device.")});
    // An arrangement the lookup does not know is refused before anything is built.
    CLayoutOutputElement& free = layout.place<CLayoutOutputElement>(1303, SolutionActuatorType);
    app.answer.arrangement = 7;
    EXPECT_EQ(document.AddUDMVDMADataToLayoutElement(CPLSourceLink(), &free, 0, 0, deviceType), 0);
    EXPECT_EQ(free.IdRefGetcount(), 0u);
}

TEST_F(ProductsTest, AComponentOnASelfRedundantSubsystemGivesItItsData)
{
    CLayoutOutputElement& element = layout.place<CLayoutOutputElement>(1301, SolutionActuatorType);
    layout.subsystem(5, true, {&element});
    PerformanceLevelCalculation::SubsistemaPLGfx& subsystem = document.GetPLGfxData().GetMapOfSubsystems()[5];
    subsystem.SetCategory(PerformanceLevelCalculation::Category3);
    PerformanceLevelCalculation::BloquePLGfx block;
    block.AddElementRefToBl(1);
    subsystem.GetRealSecondChannel()->AddBlock(block);
    app.lookupResult = 2;
    app.answer.deviceType = 8;
    app.answer.subsystem.SetName(QStringLiteral("Valve pair"));
    app.answer.subsystem.SetCategory(7);
    app.answer.element.SetName(QStringLiteral("Valve X"));
    app.answer.arrangement = 2;
    int deviceType = 0;
    EXPECT_EQ(document.AddUDMVDMADataToLayoutElement(CPLSourceLink(), &element, 0, 1, deviceType), 1);
    EXPECT_EQ(app.acceptedTypes, 10);
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(document.GetPLGfxData().GetSBById(5)->GetName(), QStringLiteral("Valve pair"));
    EXPECT_EQ(document.GetPLGfxData().GetElById(1)->GetName(), QStringLiteral("Valve X"));

    // What the use case built counts even where the subsystem cannot take it: no message.
    CLayoutOutputElement& pair = layout.place<CLayoutOutputElement>(1302, SolutionActuatorType);
    CLayoutOutputElement& other = layout.place<CLayoutOutputElement>(1303, SolutionActuatorType);
    layout.subsystem(6, true, {&pair, &other});
    app.answer.subsystem.SetCategory(PerformanceLevelCalculation::Category1);
    EXPECT_EQ(document.AddUDMVDMADataToLayoutElement(CPLSourceLink(), &pair, 0, 1, deviceType), 1);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ProductsTest, ASecondChannelCopyOfTheElementStaysOnlyWhenTheSubsystemIsBuilt)
{
    CLayoutOutputElement& element = layout.place<CLayoutOutputElement>(1301, SolutionActuatorType);
    element.SetRect(QRect(0, 0, 40, 20));
    element.SetDescription(QStringLiteral("Valve"));
    app.lookupResult = 2;
    app.answer.deviceType = 2;
    app.answer.arrangement = 1;
    app.answer.subsystem.SetCategory(7);
    int deviceType = 0;
    EXPECT_EQ(document.AddUDMVDMADataToLayoutElement(CPLSourceLink(), &element, 0, 1, deviceType), 0);
    EXPECT_EQ(idsOf(document.GetLayoutElementLst()), (std::vector<long>{1301}));

    app.answer.subsystem.SetCategory(PerformanceLevelCalculation::Category3);
    ASSERT_EQ(document.AddUDMVDMADataToLayoutElement(CPLSourceLink(), &element, 0, 1, deviceType), 1);
    const std::vector<long> ids = idsOf(document.GetLayoutElementLst());
    ASSERT_EQ(ids.size(), 2u);
    auto* copy = static_cast<CLayoutElement*>(document.GetLayoutElementLst().back());
    EXPECT_EQ(copy->GetDescription(), QStringLiteral("Valve"));
    EXPECT_EQ(copy->GetCenterPoint().x() - element.GetCenterPoint().x(), 40);
    std::set<long> layoutIds;
    document.GetPLGfxData().GetAllLayoutIdRefs(element.IdRefGetFirst(), layoutIds, true);
    EXPECT_EQ(layoutIds, (std::set<long>{1301, copy->GetId()}));
}

// ---------------------------------------------------------------- catalog solutions

TEST_F(ProductsTest, CatalogSolutionsBecomeElementsInsideTheDevice)
{
    CLayoutESSElement& device = layout.place<CLayoutESSElement>(2601, SolutionDeviceType);
    device.SetAccessPointId(4, 0);
    device.SetManufacturer(QStringLiteral("ACME"));
    const struct
    {
        ESafetySolution::essType kind;
        qint16 elementType;
        const CRuntimeClass* made;
    } cases[] = {
        {ESafetySolution::Input, SolutionActuatorType, CLayoutOutputElement::staticClass()},
        {ESafetySolution::Output, SolutionSensorType, CLayoutInputElement::staticClass()},
        {ESafetySolution::Reset, SolutionResetType, CLayoutResetElement::staticClass()},
    };
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ESafetySolution solution(QStringLiteral("Solution %1").arg(c.kind), {}, 'd', c.elementType, c.kind,
                                 PerformanceLevelCalculation::Category3, 1e-8, 0.0);
        solution.SetValidations(oneCatalogTest());
        const int before = device.GetCount();
        ASSERT_EQ(document.CreateElementAndAssignESSolutionIO(&device, &solution, nullptr), 1);
        ASSERT_EQ(device.GetCount(), before + 1);
        CLayoutElement* element = device.GetContainedElements().back();
        EXPECT_EQ(element->GetRuntimeClass(), c.made);
        EXPECT_EQ(element->GetId(), c.elementType * 100);
        EXPECT_EQ(element->GetAccessPointId(), 4);
        EXPECT_EQ(element->GetContainer(), &device);
        EXPECT_EQ(element->GetLabelColor(), 0x00D7D7D7u);
        EXPECT_EQ(element->GetManufacturerDescription(), solution.GetName());
        EXPECT_EQ(element->GetManufacturer(), QStringLiteral("ACME"));
        EXPECT_EQ(element->GetLabelFont(), &document.GetLayoutElementsFont());
        ASSERT_NE(dynamic_cast<CValidableElement*>(element), nullptr);
        EXPECT_EQ(dynamic_cast<CValidableElement*>(element)->GetValidationParams().size(), 1u);
    }
    EXPECT_EQ(document.GetPLGfxData().GetMapOfSubsystems().size(), 0u);
}

TEST_F(ProductsTest, UnusableCatalogSolutionsAreRefused)
{
    CLayoutESSElement& device = layout.place<CLayoutESSElement>(2601, SolutionDeviceType);
    CLayoutEMSElement& mechanical = layout.place<CLayoutEMSElement>(2602, SolutionDeviceType);
    ESafetySolution safety(QStringLiteral("STO"), {}, 'd', -1, ESafetySolution::Safety,
                           PerformanceLevelCalculation::Category3, 1e-8, 0.0);
    ESafetySolution noIds(QStringLiteral("Curtain"), {}, 'd', 77, ESafetySolution::Input,
                          PerformanceLevelCalculation::Category3, 1e-8, 0.0);
    ESafetySolution reset(QStringLiteral("Reset"), {}, 'c', -1, ESafetySolution::Reset,
                          PerformanceLevelCalculation::Category1, 0.0, 0.0);
    ESafetySolution other = reset;
    other.SetType(ESafetySolution::Mechanical);
    other.SetQentarType(SolutionResetType);
    const struct
    {
        const char* what;
        CLayoutESSElement* device;
        ESafetySolution* solution;
        int result;
    } cases[] = {
        {"no device", nullptr, &reset, 0},
        {"no solution", &device, nullptr, 0},
        {"a safety function", &device, &safety, 0},
        {"no id left for its type", &device, &noIds, 0},
        {"a kind that makes nothing", &device, &other, 1},
        {"a device that cannot hold it", &mechanical, &reset, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(document.CreateElementAndAssignESSolutionIO(c.device, c.solution, nullptr), c.result);
        EXPECT_EQ(device.GetCount() + mechanical.GetCount(), 0);
    }
    // The ids taken for what was not made are free again.
    EXPECT_EQ(document.GetLayoutIdGenerator().GetId(SolutionResetType), SolutionResetType * 100);
}

TEST_F(ProductsTest, AnElectromechanicalPartThatIsNoOutputIsToldAndTheOthersPlaced)
{
    CLayoutEMSElement& device = layout.place<CLayoutEMSElement>(2601, SolutionDeviceType);
    device.SetAccessPointId(3, 0);
    EMechSafetySolution solution;
    solution.SetCategory(PerformanceLevelCalculation::Category3);
    const auto part = [](unsigned long id, const char* name, elementDbTypes type) {
        PerformanceLevelCalculation::BElement element;
        element.SetName(QString::fromLatin1(name));
        element.SetDocumentation(QStringLiteral("%1 sheet").arg(QString::fromLatin1(name)));
        element.SetManufacturer(QStringLiteral("ACME"));
        ESafetyChannelElement made(type, id == 1, element);
        made.SetId(id);
        return made;
    };
    ESafetyChannelBlock first;
    first.AddElement(part(1, "Contactor", 31));
    first.AddElement(part(2, "Switch", 32));
    ESafetyChannelBlock second;
    second.AddElement(part(1, "Contactor", 31));
    second.AddElement(part(3, "Valve", 31));
    solution.FirstChannel().AddBlock(first);
    solution.SecondChannel().AddBlock(second);

    EXPECT_EQ(document.CreateElementAndAssignEMSSolutionIO(&device, &solution), 0);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("ERROR: Could not insert element 'Switch' into layout, only element "
                                                    "of type (1) are allowed, found element of type 0")});
    const std::vector<CLayoutElement*> placed = device.GetContainedElements();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->GetId(), 3100);
    EXPECT_EQ(placed[0]->GetDescription(), QStringLiteral("Contactor"));
    EXPECT_EQ(placed[0]->GetManufacturerDescription(), QStringLiteral("Contactor sheet"));
    EXPECT_EQ(placed[0]->GetManufacturer(), QStringLiteral("ACME"));
    EXPECT_EQ(placed[0]->IsLinkageAllowed(), 1);
    EXPECT_EQ(placed[0]->GetAccessPointId(), 3);
    EXPECT_EQ(placed[1]->GetDescription(), QStringLiteral("Valve"));
    EXPECT_EQ(placed[1]->IsLinkageAllowed(), 0);
    // Both channels' contactor stands for the first element.
    for (ESDCatalogData::ESafetyChannel* channel : {&solution.FirstChannel(), &solution.SecondChannel()})
        EXPECT_EQ(channel->GetBlockLst().front().GetElementList().front().GetLayoutElementId(), 3100);
    // The switch's id went back.
    EXPECT_EQ(document.GetLayoutIdGenerator().GetId(32), 3200);

    // No id left for a part's type ends the placing.
    EMechSafetySolution unknown;
    unknown.SetCategory(PerformanceLevelCalculation::Category1);
    ESafetyChannelBlock block;
    block.AddElement(part(1, "Relay", 99));
    unknown.FirstChannel().AddBlock(block);
    app.boxes.clear();
    EXPECT_EQ(document.CreateElementAndAssignEMSSolutionIO(&device, &unknown), 0);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral(
                             "ERROR: Could not insert element 'Relay' into layout, maybe ID limit was reached.")});
    EXPECT_EQ(document.CreateElementAndAssignEMSSolutionIO(&device, nullptr), 0);
}

TEST_F(ProductsTest, ASafetySolutionBecomesASubsystemAndOnRequestASafetyFunction)
{
    CLayoutESSElement& device = layout.place<CLayoutESSElement>(2601, SolutionDeviceType);
    device.SetDescription(QStringLiteral("Safety\ncontroller of two lines"));
    device.SetAccessPointId(900, 0);
    ESafetySolution safety(QStringLiteral("STO"), {}, 'd', -1, ESafetySolution::Safety,
                           PerformanceLevelCalculation::Category3, 1e-8, 0.0);
    safety.SetValidations(oneCatalogTest());
    int failedFunctions = 0;
    int failedSubsystems = 0;
    ASSERT_EQ(document.AssignESSolutionToESDDevice(&device, &safety, 1, failedFunctions, failedSubsystems, 0), 1);
    EXPECT_EQ(failedFunctions, 0);
    EXPECT_EQ(failedSubsystems, 0);
    ASSERT_EQ(document.GetPLGfxData().GetSafetyFunctionMap().size(), 1u);
    const auto& made = document.GetPLGfxData().GetSafetyFunctionMap().begin()->second;
    EXPECT_EQ(made.GetName(), QStringLiteral("Safetycontroller (2601)-STO"));
    EXPECT_EQ(made.GetAccessPointId(), 900);
    EXPECT_EQ(made.GetPLGfxSubsystems()->IdRefGetFirst(), device.IdRefGetFirst());

    // Without a safety function, option 2 gives the subsystem the solution's tests.
    ASSERT_EQ(document.AssignESSolutionToESDDevice(&device, &safety, 2, failedFunctions, failedSubsystems, 0), 1);
    const auto* subsystem = document.GetPLGfxData().GetSBById(*device.IdRefGetSet().rbegin());
    ASSERT_NE(subsystem, nullptr);
    EXPECT_EQ(subsystem->GetValidationParams().size(), 1u);
    // A solution without PL data makes no subsystem.
    safety.EnablePLData(0);
    EXPECT_EQ(document.AssignESSolutionToESDDevice(&device, &safety, 0, failedFunctions, failedSubsystems, 0), 0);
    EXPECT_EQ(failedSubsystems, 1);
}

// ---------------------------------------------------------------- element-data templates

TEST_F(ProductsTest, ATemplateGivesItsActiveTypesTheirProductData)
{
    CXMLElementsDataTemplate dataTemplate;
    CGenericElementData actuator(QStringLiteral("V-9"), {});
    actuator.SetManufacturer(QStringLiteral("ACME"));
    CAccesoryList::RecordList accessories;
    accessories.push_back(std::make_unique<CProductGenericData>());
    actuator.SetAccesoryList(accessories);
    ASSERT_EQ(dataTemplate.Add(SolutionActuatorType), 1);
    ASSERT_EQ(dataTemplate.Set(SolutionActuatorType, actuator), 1);
    ASSERT_EQ(dataTemplate.Add(SolutionSensorType), 1);
    ASSERT_EQ(dataTemplate.Set(SolutionSensorType, CGenericElementData(QStringLiteral("S-1"), QStringLiteral("Sensor"))), 1);
    dataTemplate.SetActive(SolutionSensorType, 0);

    CLayoutOutputElement& output = layout.place<CLayoutOutputElement>(1301, SolutionActuatorType);
    output.SetManufacturerDescription(QStringLiteral("kept"));
    CLayoutInputElement& input = layout.place<CLayoutInputElement>(1401, SolutionSensorType);
    CLayoutESSElement& device = layout.place<CLayoutESSElement>(2601, SolutionDeviceType);
    CLayoutOutputElement& inside = layout.place<CLayoutOutputElement>(1302, SolutionActuatorType, &device);
    CLayoutObjectList list{&output, &input, &device};

    EXPECT_EQ(document.AssignGenericDataToElementList(list, dataTemplate), 2);
    for (CLayoutOutputElement* element : {&output, &inside}) {
        EXPECT_EQ(element->GetProductRef(), QStringLiteral("V-9"));
        EXPECT_EQ(element->GetManufacturer(), QStringLiteral("ACME"));
        EXPECT_EQ(element->GetAccesoriesEntries(), 1);
    }
    EXPECT_EQ(output.GetManufacturerDescription(), QStringLiteral("kept"));
    EXPECT_TRUE(input.GetProductRef().isEmpty());
    EXPECT_TRUE(device.GetProductRef().isEmpty());
    EXPECT_EQ(frame.steps.filter(QStringLiteral("SetProgressBar")),
              (QStringList{"SetProgressBar 33", "SetProgressBar 66", "SetProgressBar 100", "SetProgressBar 0"}));
    list.clear();
}

// ---------------------------------------------------------------- questions about the layout

TEST_F(ProductsTest, ReferencesToSubsystemsThatAreGoneAreRemoved)
{
    CLayoutOutputElement& element = layout.place<CLayoutOutputElement>(1301, SolutionActuatorType);
    layout.subsystem(5, true, {&element});
    for (long id : {2L, 9L})
        element.IdRefAdd(id);
    EXPECT_EQ(document.RemoveAllnonExistingSBRefsFromLayoutElement(&element), 2);
    EXPECT_EQ(element.IdRefGetSet(), (std::set<long>{5}));
    CLayoutResetElement reset;
    EXPECT_EQ(document.RemoveAllnonExistingSBRefsFromLayoutElement(&reset), 0);
}

TEST_F(ProductsTest, DevicesPicturesAndReferencesOfTheLayout)
{
    CLayoutESSElement& first = layout.place<CLayoutESSElement>(2601, SolutionDeviceType);
    CLayoutOutputElement& output = layout.place<CLayoutOutputElement>(1301, SolutionActuatorType);
    CLayoutContainer& box = layout.place<CLayoutContainer>(700, 7);
    CLayoutEMSElement& inner = layout.place<CLayoutEMSElement>(2602, SolutionDeviceType, &box);
    CLayoutESSElement& second = layout.place<CLayoutESSElement>(2603, SolutionDeviceType);
    CLayoutESSElement& third = layout.place<CLayoutESSElement>(2604, SolutionDeviceType);
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    first.SetCatalogGUID(a);
    second.SetCatalogGUID(b);
    third.SetCatalogGUID(a);
    first.SetImage(filledPicture(PictureGreen));
    second.SetImage(filledPicture(0xFFFF0000));
    third.SetImage(filledPicture(PictureGreen));

    CLayoutObjectList devices;
    EXPECT_EQ(document.LayoutGetESDevices(devices), 4);
    EXPECT_EQ(idsOf(devices), (std::vector<long>{2601, 2602, 2603, 2604}));
    devices.clear();

    std::map<QUuid, QImage, GUIDComparer> pictures;
    EXPECT_EQ(document.GetAllESDDifferentGUIDs(pictures), 2);
    EXPECT_EQ(pictures[a].pixel(0, 0), PictureGreen);
    std::vector<std::pair<QImage, QUuid>> guids;
    EXPECT_EQ(document.GetAllESDDifferentImages(guids), 2);
    EXPECT_EQ(guids[0].second, a);
    EXPECT_EQ(guids[1].second, b);

    output.SetReference(QStringLiteral("SV-1"));
    layout.place<CLayoutOutputElement>(1302, SolutionActuatorType).SetReference(QStringLiteral("SV-2"));
    layout.place<CLayoutOutputElement>(1303, SolutionActuatorType).SetReference(QStringLiteral("SV-1"));
    layout.place<CLayoutOutputElement>(1304, SolutionActuatorType);
    layout.place<CLayoutOutputElement>(1305, SolutionActuatorType, &box).SetReference(QStringLiteral("SV-3"));
    QStringList references{QStringLiteral("old")};
    EXPECT_EQ(document.GetProductRefsForElementType(SolutionActuatorType, references), 2);
    EXPECT_EQ(references, (QStringList{"SV-1", "SV-2"}));
    (void)inner;
}

TEST_F(ProductsTest, TheRequirementsMatrixIsThereWhenItsModuleIsLoaded)
{
    EXPECT_FALSE(CMovrekDoc::IsLayoutMatrixAvailable());
    app.modules.insert(QStringLiteral("d8498ee4-26c5-42f2-92ec-8f477c56cbec"));
    EXPECT_TRUE(CMovrekDoc::IsLayoutMatrixAvailable());
}

// ---------------------------------------------------------------- products dropped on the layout

namespace {

struct ProductDrops : ::testing::Test
{
    ProductDrops()
    {
        for (const ElementSceneFixture::PaletteType& entry : ElementSceneFixture::Palette)
            app.elementKinds[entry.type] = entry.kind;
    }
    ProductsApp app;
    ElementSceneFixture::ElementScene s;
};

} // namespace

TEST_F(ProductDrops, ADroppedProductIsPlacedWithItsDataAndSelected)
{
    CProductDataReg record(ElementSceneFixture::PaletteOutput, QStringLiteral("ACME"));
    record.SetReference(QStringLiteral("SV-1"));
    ASSERT_EQ(s.document.AddUDMProduct(QPoint(1010, 2020), &s.view, record, CopyReference | CopyManufacturer), 1);
    ASSERT_EQ(s.document.GetLayoutElementLst().size(), 1u);
    auto* element = static_cast<CLayoutElement*>(s.document.GetLayoutElementLst().front());
    EXPECT_EQ(element->GetProductRef(), QStringLiteral("SV-1"));
    EXPECT_EQ(element->GetManufacturer(), QStringLiteral("ACME"));
    EXPECT_TRUE(s.frame.steps.contains(QStringLiteral("SelectLayoutObject %1 1 1").arg(element->GetId())));
    EXPECT_EQ(s.frame.steps.back(), QStringLiteral("UpdateLayoutViewTabs 1"));
    EXPECT_TRUE(s.document.IsModified());

    // A type the palette does not know places nothing.
    CProductDataReg unknown(99, QStringLiteral("ACME"));
    EXPECT_EQ(s.document.AddUDMProduct(QPoint(1010, 2020), &s.view, unknown, CopyReference), 0);
    EXPECT_EQ(s.document.GetLayoutElementLst().size(), 1u);
}

// ---------------------------------------------------------------- safety-solution catalogs

namespace {

// A catalog file in the folder with one device of the solutions under the GUID; its path.
QString writeCatalog(const QTemporaryDir& dir, const QString& name, const QUuid& guid,
                     const ESDCatalogData::ESafetySolutionDevice& device)
{
    ESDCatalogData::ESafetySolutionCatalog catalog;
    catalog.Add(device);
    const QString written = dir.filePath(QStringLiteral("written.esc"));
    if (!catalog.WriteXML(written))
        return {};
    // The catalog keeps the GUID it made: the file is given the test's own.
    QFile file(written);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = file.readAll();
    text.replace(catalog.GetCollectionPtr().begin()->first.toString(QUuid::WithoutBraces).toUpper().toLatin1(),
                 guid.toString(QUuid::WithoutBraces).toUpper().toLatin1());
    const QString path = dir.filePath(name);
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(text) != text.size())
        return {};
    return path;
}

} // namespace

TEST_F(ProductsTest, ACatalogProductThatCannotBeUsedIsToldAndChangesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    app.catalogFolder = dir.path() + QLatin1Char('/');
    const QUuid guid = QUuid::createUuid();
    ESDCatalogData::ESafetySolutionDevice device;
    device.SetDeviceName(QStringLiteral("Relay"));
    ASSERT_FALSE(writeCatalog(dir, QStringLiteral("relays.esc"), guid, device).isEmpty());
    const QString guidText = guid.toString();
    CLayoutESSElement& full = layout.place<CLayoutESSElement>(2601, SolutionDeviceType);
    layout.place<CLayoutOutputElement>(1301, SolutionActuatorType, &full);
    CLayoutOutputElement& output = layout.place<CLayoutOutputElement>(1302, SolutionActuatorType);
    const struct
    {
        const char* what;
        CLayoutElement* element;
        QString file;
        QString device;
        QString message;
    } cases[] = {
        {"no device element", &output, QStringLiteral("relays.esc"), guidText, {}},
        {"no file", &full, QString(), guidText, {}},
        {"no device", &full, QStringLiteral("relays.esc"), QString(), {}},
        {"a path, not a name", &full, QStringLiteral("../relays.esc"), guidText,
         QStringLiteral("Failed to load the ESD catalog '../relays.esc'")},
        {"a missing file", &full, QStringLiteral("other.esc"), guidText,
         QStringLiteral("Failed to load the ESD catalog 'other.esc'")},
        {"no GUID", &full, QStringLiteral("relays.esc"), QStringLiteral("Relay-1"),
         QStringLiteral("Failed to load ESD device 'Relay-1'.\nDevice GUID is not valid.")},
        {"a device not in the catalog", &full, QStringLiteral("relays.esc"), QUuid::createUuid().toString(), {}},
        {"a device holding elements", &full, QStringLiteral("relays.esc"), guidText,
         QStringLiteral("The device is already an ESD and has Subsystems on it, could not replace its PL data with "
                        "the provided product data.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app.boxes.clear();
        const CPLSourceLink link(c.file, {}, {}, c.device, 0);
        EXPECT_EQ(document.AddUDMESDDataToLayoutElement(link, c.element, 1, 1), 0);
        if (QLatin1String(c.what) == QLatin1String("a device not in the catalog"))
            EXPECT_EQ(prompts(), QStringList{QStringLiteral("Failed to load ESD device '%1' on catalog 'relays.esc'.\n"
                                                            "Device was not found on catalog.")
                                                 .arg(c.device)});
        else
            EXPECT_EQ(prompts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(full.GetCount(), 1);
        EXPECT_EQ(full.IdRefGetcount(), 0u);
    }
}

TEST_F(ProductsTest, ACatalogProductMakesAnEmptyDeviceItsTemplate)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    app.catalogFolder = dir.path() + QLatin1Char('/');
    const QUuid guid = QUuid::createUuid();
    ESDCatalogData::ESafetySolutionDevice device;
    device.SetDeviceName(QStringLiteral("Relay"));
    device.SetManufacturer(QStringLiteral("ACME"));
    device.Add(ESafetySolution(QStringLiteral("Curtain"), {}, 'e', SolutionActuatorType, ESafetySolution::Input,
                               PerformanceLevelCalculation::Category4, 1e-8, 0.0));
    device.Add(ESafetySolution(QStringLiteral("STO"), {}, 'd', -1, ESafetySolution::Safety,
                               PerformanceLevelCalculation::Category3, 1e-8, 0.0));
    ASSERT_FALSE(writeCatalog(dir, QStringLiteral("relays.esc"), guid, device).isEmpty());
    CLayoutESSElement& element = layout.place<CLayoutESSElement>(2601, SolutionDeviceType);
    CProductDataReg record = valveProduct();
    record.SetPLSourceData(PLSourceESD, CPLSourceLink(QStringLiteral("relays.esc"), {}, {}, guid.toString(), 0));

    // Under the standard model the device is taken, and the user told its safety functions
    // need the PL diagram.
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    EXPECT_EQ(document.AddUDMESDDataToLayoutElement(record.PLSourceLink(), &element, 1, 0), 1);
    EXPECT_EQ(element.GetCatalogGUID(), guid);
    EXPECT_EQ(element.GetManufacturer(), QStringLiteral("ACME"));
    ASSERT_EQ(element.GetCount(), 1);
    EXPECT_EQ(element.GetContainedElements()[0]->GetManufacturerDescription(), QStringLiteral("Curtain"));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("ATTENTION: To be able to use the embedded safety solutions you must "
                                                  "run Qentar in PLDiagram Mode, otherwise eSF are not available."));
    EXPECT_EQ(app.boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONERROR));

    // Through a product copy under the PL diagram the picture is the device's when the
    // product brings none.
    CLayoutESSElement& second = layout.place<CLayoutESSElement>(2602, SolutionDeviceType);
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    app.boxes.clear();
    int electronic = 0;
    EXPECT_EQ(document.CopyUDMProductDataToLayoutElement(&second, record, CopyPLData, CMovrekDoc::PLDiagramModel,
                                                         electronic, 0),
              1);
    EXPECT_EQ(second.GetCatalogGUID(), guid);
    EXPECT_EQ(second.GetCount(), 1);
    EXPECT_TRUE(app.boxes.empty());
}
