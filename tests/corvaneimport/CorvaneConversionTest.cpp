#include "CorvaneImportScene.h"

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/CValidableElement.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/Subsistema.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <QImage>

#include <algorithm>
#include <optional>
#include <list>
#include <set>

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObjectList;
using PerformanceLevelCalculation::BElement;
using PerformanceLevelCalculation::Bloque;
using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::Subsistema;

namespace {

// A configured device whose SISTEMA data gives a subsystem with its PL 'd' given directly.
CorvaneDeviceData device(qint16 type, bool withSistemaData = true)
{
    CorvaneDeviceData record;
    record.QentarDeviceType = type;
    record.IsConfigured = true;
    record.CatalogNumber = QStringLiteral("GS-100");
    record.VDMA_Identifier = QStringLiteral("Guard switch");
    if (withSistemaData) {
        record.HasSistemaData = true;
        record.SistemaData.Version = 1;
        record.SistemaData.ID = QStringLiteral("sd-1");
        record.SistemaData.Component.SistemaProperties = {
            {QStringLiteral("oid"), QStringLiteral("c-1")},          {QStringLiteral("name"), QStringLiteral("Guard switch S1")},
            {QStringLiteral("partno"), QStringLiteral("GS-100-A")},  {QStringLiteral("manufacturer"), QStringLiteral("Halvek")},
            {QStringLiteral("cat"), QStringLiteral("cat3")},         {QStringLiteral("pldet"), QStringLiteral("detDirect")},
            {QStringLiteral("isplpfhbind"), QStringLiteral("0")},    {QStringLiteral("pldirectnobind"), QStringLiteral("plD")},
            {QStringLiteral("pfh"), QStringLiteral("2.5E-08")}};
    }
    return record;
}

CorvaneDeviceData placedAt(CorvaneDeviceData record, double x, double y, double width = 0, double height = 0)
{
    record.XPos = x;
    record.YPos = y;
    record.Width = width;
    record.Height = height;
    return record;
}

QPoint centreOf(const CLayoutElement& element)
{
    const QRect* rect = element.GetRect();
    return {rect->left() + rect->width() / 2, rect->top() + rect->height() / 2};
}

int subsystemCount(const FuncData& function)
{
    return function.GetSubsistemas() ? int(function.GetSubsistemas()->size()) : 0;
}

bool hasLink(CMovrekDoc& document, const CLayoutElement* from, const CLayoutElement* to)
{
    const CLayoutObjectList& links = document.GetLayoutLinkLst();
    return std::any_of(links.begin(), links.end(), [&](LayoutMatrixSpace::CLayoutObject* object) {
        const auto* link = static_cast<LayoutMatrixSpace::CLayoutLink*>(object);
        return link->GetInputElement() == from && link->GetOutputElement() == to;
    });
}

class CorvaneConversionTest : public CorvaneImportScene
{
protected:
    void SetUp() override
    {
        CorvaneImportScene::SetUp();
        document->SetPLCalculationModule(CMovrekDoc::StandardPLModel);
        // The dialog finds its layout view and library as it opens.
        dialog->show();
    }

    // The devices of one list converted into the function, the working lists kept.
    int convert(const CorvaneDeviceMap& devices, RisksAssessmentSpace::CRiskZone* point = nullptr)
    {
        return dialog->AddDevicesToSafetyFunction(point ? point : press, &function, &devices, relays, plcs, elements,
                                                  ioModules, log);
    }

    CLayoutElement* only(const CLayoutObjectList& list) const
    {
        EXPECT_EQ(list.size(), 1u);
        return list.empty() ? nullptr : static_cast<CLayoutElement*>(list.front());
    }

    int layoutCount() const { return int(document->GetLayoutElementLst().size()); }

    CorvaneSFData record(const QString& name, CorvaneDeviceMap inputs = {}, CorvaneDeviceMap logic = {},
                         CorvaneDeviceMap outputs = {})
    {
        CorvaneSFData data;
        data.Name = name;
        data.PLr = 'd';
        data.Category = 3;
        data.OperationsPerYear = 8760;
        data.SafetyFunctionType = QStringLiteral("Stop");
        data.TriggeringEvent = QStringLiteral("Door opened");
        data.Reaction = QStringLiteral("Motor off");
        data.SafeState = QStringLiteral("Standstill");
        data.QentarDocumentation = QStringLiteral("Doc");
        data.QentarProcessRequirements = QStringLiteral("Process");
        data.QentarSuccessConditions = QStringLiteral("Success");
        data.InputDevices = std::move(inputs);
        data.LogicDevices = std::move(logic);
        data.OutputDevices = std::move(outputs);
        return data;
    }

    FuncData function;
    CLayoutObjectList relays, plcs, elements, ioModules;
    QStringList log;
};

// ---------------------------------------------------------------- placement

TEST_F(CorvaneConversionTest, ADeviceWithoutGeometryLandsAtTheCentreOfItsAccessPoint)
{
    ASSERT_EQ(convert({{QStringLiteral("d-1"), device(SceneTypes::GuardSwitch)}}), 1);
    CLayoutElement* element = only(elements);
    ASSERT_NE(element, nullptr);
    // The press's layout box is (100, 200) to (300, 400).
    EXPECT_EQ(centreOf(*element), QPoint(200, 300));
    EXPECT_EQ(element->GetAccessPointId(), PressId);
    EXPECT_EQ(element->GetManufacturerDescription(), QStringLiteral("Guard switch S1"));
    EXPECT_EQ(element->GetManufacturer(), QStringLiteral("Halvek"));
    EXPECT_EQ(element->GetProductRef(), QStringLiteral("GS-100-A"));
    ASSERT_EQ(subsystemCount(function), 1);
    EXPECT_EQ(function.GetSubsistemas()->front()->GetLayoutId(), element->GetId());
    // The edition's tests of the type.
    const auto* validable = dynamic_cast<LayoutMatrixSpace::CValidableElement*>(element);
    ASSERT_NE(validable, nullptr);
    EXPECT_EQ(validable->GetValidationParams().size(), dialog->GetValidations().Find(SceneTypes::GuardSwitch)->size());
    EXPECT_TRUE(log.contains(QStringLiteral("Device 'd-1' type 1 added to layout...")));
}

TEST_F(CorvaneConversionTest, TheToolsCoordinatesCountUpwardsFromTheBottomShiftedBy100)
{
    convert({{QStringLiteral("a"), placedAt(device(SceneTypes::GuardSwitch), 150, 300)},
             {QStringLiteral("b"), placedAt(device(SceneTypes::GuardSwitch), 150, 300, 40, 20)}});
    ASSERT_EQ(elements.size(), 2u);
    const auto* plain = static_cast<CLayoutElement*>(elements.front());
    const auto* sized = static_cast<CLayoutElement*>(elements.back());
    // A layout 1000 high: (150, 300) is (50, 800).
    EXPECT_EQ(centreOf(*plain), QPoint(50, 800));
    // The tool's size from the same corner, raised by half its height.
    EXPECT_EQ(*sized->GetRect(), QRect(plain->GetRect()->left(), plain->GetRect()->top() - 10, 40, 20));
}

TEST_F(CorvaneConversionTest, GeometryBeyondAnyLayoutFallsBackAndIsLogged)
{
    const CorvaneDeviceData plain = device(SceneTypes::GuardSwitch);
    const struct
    {
        const char* name;
        CorvaneDeviceData record;
        QPoint centre;
    } cases[] = {
        // Without the bound the point left the integers and the element stood nowhere.
        {"far to the right", placedAt(plain, 1e12, 300), QPoint(200, 300)},
        {"far above", placedAt(plain, 150, 1e15), QPoint(200, 300)},
        {"wider than any layout", placedAt(plain, 150, 300, 1e12, 20), QPoint(50, 800)},
    };
    convert({{QStringLiteral("reference"), plain}});
    ASSERT_EQ(elements.size(), 1u);
    const QSize ownSize = static_cast<CLayoutElement*>(elements.front())->GetRect()->size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        elements.clear();
        log.clear();
        convert({{QStringLiteral("d-1"), c.record}});
        CLayoutElement* element = only(elements);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(centreOf(*element), c.centre);
        EXPECT_EQ(element->GetRect()->size(), ownSize);
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& line) { return line.startsWith("WARNING:"); }))
            << log.join(QLatin1Char('\n')).toStdString();
    }
}

struct DeviceRule
{
    const char* name;
    qint16 type;
    bool sistemaData;
    bool componentBloc;
    int handled;
    int subsystems;
};

TEST_F(CorvaneConversionTest, WhetherADeviceBringsASubsystemAndReachesTheLayout)
{
    const DeviceRule rules[] = {
        {"ordinary type with SISTEMA data", SceneTypes::GuardSwitch, true, false, 1, 1},
        {"ordinary type without SISTEMA data", SceneTypes::GuardSwitch, false, false, 0, 0},
        {"embedded device without SISTEMA data", SceneTypes::Embedded, false, false, 1, 0},
        {"embedded device with SISTEMA data", SceneTypes::Embedded, true, false, 0, 0},
        {"first device of a component bloc", SceneTypes::GuardSwitch, true, true, 1, 1},
    };
    for (const DeviceRule& rule : rules) {
        SCOPED_TRACE(rule.name);
        function.FreeSubsistemas();
        elements.clear();
        log.clear();
        const int before = layoutCount();
        CorvaneDeviceData record = device(rule.type, rule.sistemaData);
        record.IsComponentBloc = rule.componentBloc;
        record.ComponentBlocName = QStringLiteral("B1");
        EXPECT_EQ(convert({{QStringLiteral("dev"), record}}), rule.handled);
        EXPECT_EQ(subsystemCount(function), rule.subsystems);
        EXPECT_EQ(layoutCount() - before, rule.handled);
        EXPECT_EQ(log.contains(QStringLiteral("WARNING: Failed to add device: 'dev'...")), rule.handled == 0);
    }
}

TEST_F(CorvaneConversionTest, WithTheSkipSettingANonConfiguredDeviceLeavesNoTrace)
{
    CorvaneDeviceData record = device(SceneTypes::GuardSwitch);
    record.IsConfigured = false;
    CCorvaneImportDlg::SkipNonConfiguredDevices = true;
    EXPECT_EQ(convert({{QStringLiteral("dev"), record}}), 0);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(layoutCount(), 0);
    CCorvaneImportDlg::SkipNonConfiguredDevices = false;
    EXPECT_EQ(convert({{QStringLiteral("dev"), record}}), 1);
}

TEST_F(CorvaneConversionTest, ASharedDeviceIsPlacedOnceAndFoundByTheNextFunction)
{
    CorvaneDeviceData shared = device(SceneTypes::SafetyPLC);
    shared.IsProductShared = true;
    function.SetName(QStringLiteral("First"));
    convert({{QStringLiteral("plc"), shared}});
    CLayoutElement* placed = only(plcs);
    FuncData second;
    second.SetName(QStringLiteral("Second"));
    CLayoutObjectList secondPlcs, none;
    const CorvaneDeviceMap again{{QStringLiteral("plc"), shared}};
    EXPECT_EQ(dialog->AddDevicesToSafetyFunction(cell, &second, &again, none, secondPlcs, none, none, log), 1);
    EXPECT_EQ(layoutCount(), 1);
    EXPECT_EQ(secondPlcs, CLayoutObjectList{placed});
    EXPECT_TRUE(log.contains(QStringLiteral("Attached 0 components of shared device plc to SF Second.")));

    // A device that is not shared is placed again under the same ID, and the first element
    // stays the one found for it.
    shared.IsProductShared = false;
    convert({{QStringLiteral("plc"), shared}});
    EXPECT_EQ(layoutCount(), 2);
    CLayoutObjectList thirdPlcs;
    dialog->AddDevicesToSafetyFunction(cell, &second, &again, none, thirdPlcs, none, none, log);
    EXPECT_EQ(thirdPlcs, CLayoutObjectList{placed});
}

TEST_F(CorvaneConversionTest, APlacedIOModuleJoinsTheModuleList)
{
    convert({{QStringLiteral("io"), device(SceneTypes::IOModule)}});
    EXPECT_NE(only(ioModules), nullptr);
    EXPECT_TRUE(elements.empty());
}

TEST_F(CorvaneConversionTest, AnEmbeddedDeviceBringsItsAccessoriesInside)
{
    CorvaneDeviceData embedded = device(SceneTypes::Embedded, false);
    embedded.VDMA_Identifier = QStringLiteral("Solution");
    CorvaneDeviceData lamp = device(SceneTypes::EmergencyStop, false);
    lamp.CatalogNumber = QStringLiteral("ES-1");
    lamp.VDMA_Identifier = QStringLiteral("Stop button");
    lamp.Quantity = 2;
    lamp.DeviceImageFile = QStringLiteral("https://example.invalid/stop.png");
    CorvaneDeviceData relay = device(SceneTypes::SafetyRelay, false);
    relay.CatalogNumber = QStringLiteral("SR-1");
    CorvaneDeviceData sensor = device(SceneTypes::GuardSwitch);
    sensor.CatalogNumber = QStringLiteral("GS-7");
    embedded.Accessories = {lamp, relay, sensor};

    ASSERT_EQ(convert({{QStringLiteral("ess"), embedded}}), 1);
    ASSERT_EQ(layoutCount(), 1);
    auto* container = dynamic_cast<LayoutMatrixSpace::CLayoutESSElement*>(document->GetLayoutElementLst().front());
    ASSERT_NE(container, nullptr);
    const std::vector<CLayoutElement*> inside = container->GetContainedElements();
    ASSERT_EQ(inside.size(), 3u);
    EXPECT_EQ(inside[0]->GetProductRef(), QStringLiteral("ES-1"));
    EXPECT_EQ(inside[0]->GetDescription(), QStringLiteral("Stop button"));
    EXPECT_EQ(inside[0]->GetAccessPointId(), PressId);
    // The relay inside drives the function like a relay of its own.
    EXPECT_EQ(relays, CLayoutObjectList{inside[1]});
    EXPECT_EQ((std::set<LayoutMatrixSpace::CLayoutObject*>(elements.begin(), elements.end())),
              (std::set<LayoutMatrixSpace::CLayoutObject*>{inside[0], inside[2]}));
    // Only the configured accessory with SISTEMA data brings a subsystem, on its own element.
    ASSERT_EQ(subsystemCount(function), 1);
    EXPECT_EQ(function.GetSubsistemas()->front()->GetLayoutId(), inside[2]->GetId());
    // The others are the container's simple accessories, the tool maker's products; a URL
    // is no picture of theirs.
    ASSERT_EQ(container->GetAccesoriesEntries(), 2);
    const auto& first = *container->GetAccesoryListPtr()->front();
    EXPECT_EQ(first.GetManufacturer(), QStringLiteral("Tessmark"));
    EXPECT_EQ(first.GetReference(), QStringLiteral("ES-1"));
    EXPECT_EQ(first.GetDescription(), QStringLiteral("Stop button"));
    EXPECT_EQ(first.GetQuantity(), 2u);
    EXPECT_TRUE(first.GetImageURLOrPath().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("Adding simple accesory 'ES-1' to ESD 'Solution'.")));
}

TEST_F(CorvaneConversionTest, ADevicePictureIsALocalPictureFileAtMost196Square)
{
    QTemporaryDir pictures;
    const QString path = QDir(pictures.path()).filePath(QStringLiteral("plc.png"));
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path));
    CorvaneDeviceData local = device(SceneTypes::SafetyPLC);
    local.DeviceImageFile = path;
    CorvaneDeviceData remote = device(SceneTypes::SafetyPLC);
    remote.DeviceImageFile = QStringLiteral("//fileserver/share/plc.png");
    convert({{QStringLiteral("local"), local}, {QStringLiteral("remote"), remote}});
    ASSERT_EQ(plcs.size(), 2u);
    const auto* localImage = dynamic_cast<LayoutMatrixSpace::CElementImage*>(static_cast<CLayoutElement*>(plcs.front()));
    const auto* remoteImage = dynamic_cast<LayoutMatrixSpace::CElementImage*>(static_cast<CLayoutElement*>(plcs.back()));
    ASSERT_TRUE(localImage && remoteImage);
    ASSERT_NE(localImage->GetImage(), nullptr);
    EXPECT_EQ(localImage->GetImage()->size(), QSize(196, 147));
    EXPECT_FALSE(localImage->IsBitmapGeneric());
    EXPECT_TRUE(remoteImage->IsBitmapGeneric());
}

// ---------------------------------------------------------------- linking a subsystem

struct LinkCase
{
    const char* name;
    bool componentBloc;
    const char* channelName;
    int expected;
    std::vector<long> firstChannelIds;
    std::vector<long> secondChannelIds;
    long subsystemLayoutId;
};

std::vector<long> layoutIdsOf(Subsistema& subsystem, bool first)
{
    std::vector<long> ids;
    auto& channel = first ? subsystem.GetFirstCanal() : subsystem.GetSecondCanal();
    channel.ForEachBlock([&](PerformanceLevelCalculation::PLBlockInterface& block) {
        std::list<BElement*> elements;
        static_cast<Bloque&>(block).GetElementsLst(elements);
        for (const BElement* element : elements)
            ids.push_back(element->GetLayoutElementId());
    });
    return ids;
}

TEST(CorvaneSubsystemLinkTest, TheElementIdGoesWhereTheDeviceSays)
{
    const long none = BElement().GetLayoutElementId();
    const LinkCase cases[] = {
        {"own subsystem: both channels", false, "", 3, {42, 42}, {42}, 42},
        {"bloc device on channel 1", true, "Channel 1", 2, {42, 42}, {none}, -1},
        {"bloc device on another channel", true, "Channel 2", 1, {none, none}, {42}, -1},
    };
    for (const LinkCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The subsystem of a device, or of the first device of its bloc.
        Subsistema subsystem;
        Bloque first, second;
        first.AddElement(BElement());
        first.AddElement(BElement());
        second.AddElement(BElement());
        subsystem.GetFirstCanal().AddBlock(first);
        subsystem.GetSecondCanal().AddBlock(second);
        CorvaneDeviceData record;
        record.IsComponentBloc = entry.componentBloc;
        record.ComponentBlocName = QStringLiteral("B1");
        record.ComponentBlocChannelName = QString::fromLatin1(entry.channelName);
        // A later device of the bloc brings a subsystem of its own that is not kept.
        Subsistema later = subsystem;
        const CCorvaneImportDlg::BlocSubsystems blocs{{QStringLiteral("B1"), &subsystem}};
        EXPECT_EQ(CCorvaneImportDlg::LinkSubsystemToLayoutElement(record, entry.componentBloc ? &later : &subsystem,
                                                                  42, blocs),
                  entry.expected);
        EXPECT_EQ(layoutIdsOf(subsystem, true), entry.firstChannelIds);
        EXPECT_EQ(layoutIdsOf(subsystem, false), entry.secondChannelIds);
        EXPECT_EQ(subsystem.GetLayoutId(), entry.subsystemLayoutId);
    }
    // A bloc that brought no subsystem links nothing.
    CorvaneDeviceData bloc;
    bloc.IsComponentBloc = true;
    bloc.ComponentBlocName = QStringLiteral("B9");
    Subsistema channels;
    Bloque block;
    block.AddElement(BElement());
    channels.GetFirstCanal().AddBlock(block);
    EXPECT_EQ(CCorvaneImportDlg::LinkSubsystemToLayoutElement(bloc, &channels, 42, {}), 0);
    // A subsystem without architecture takes the id itself.
    Subsistema empty;
    EXPECT_EQ(CCorvaneImportDlg::LinkSubsystemToLayoutElement(bloc, &empty, 42, {}), 1);
    EXPECT_EQ(empty.GetLayoutId(), 42);
}

// ---------------------------------------------------------------- zones and functions

TEST_F(CorvaneConversionTest, AZoneWithoutFunctionsOnlyRenamesItsAccessPoint)
{
    CorvaneZoneData zone;
    zone.QentarID = PressUuid;
    zone.Name = QStringLiteral("Press line");
    EXPECT_TRUE(dialog->ConvertZone(zone, press, log));
    EXPECT_EQ(press->GetDescription(), QStringLiteral("Press line"));
    EXPECT_EQ(press->GetSFCount(), 0);
    EXPECT_EQ(log, QStringList{QStringLiteral("Converting zone 'Press line'...")});
    EXPECT_FALSE(dialog->ConvertZone(zone, nullptr, log));
}

TEST_F(CorvaneConversionTest, AMatchedFunctionTakesTheLevelWhereItTakesItFromAndANewOneTheDirectLevel)
{
    using PerformanceLevelCalculation::PLrDirect;
    using PerformanceLevelCalculation::PLrFromAnalysis;
    const struct
    {
        quint32 code;
        PerformanceLevelCalculation::sfPLFrom option;
        char filePLr;
        char analysed;
        char direct;
        std::optional<double> fileOperations;
        double operations;
        std::optional<qint32> fileCategory;
        int category;
    } cases[] = {
        {7, PLrDirect, 'd', 'b', 'd', 8760, 8760, 3, 3},
        {8, PLrFromAnalysis, 'd', 'd', 'e', 8760, 8760, 0, 0},
        // A file without a valid level, count or category leaves the function's.
        {9, PLrFromAnalysis, '-', 'c', 'e', std::nullopt, 12, std::nullopt, 2},
    };
    CorvaneZoneData zone;
    zone.Name = QStringLiteral("Press");
    for (const auto& c : cases) {
        FuncData known;
        known.SetPLrOption(c.option);
        known.SetAnalisysPLr(c.option == PLrDirect ? 'b' : 'c');
        known.SetDirectPLr('e');
        known.SetPLrReaso(QStringLiteral("old reasoning"));
        known.SetRequeriments(QStringLiteral("old requisites"));
        known.SetFreq(2);
        known.SetNop(12);
        known.SetCategory(PerformanceLevelCalculation::Category2);
        press->AddSF(c.code, known);
        const QString key = QStringLiteral("sf-%1").arg(c.code);
        press->GetSFByCode(c.code)->SetUUID(key);
        zone.SafetyFunctions[key] = record(QStringLiteral("Guard door"));
        zone.SafetyFunctions[key].PLr = c.filePLr;
        zone.SafetyFunctions[key].OperationsPerYear = c.fileOperations;
        zone.SafetyFunctions[key].Category = c.fileCategory;
    }
    zone.SafetyFunctions[QString()] = record(QStringLiteral("New stop"));

    EXPECT_TRUE(dialog->ConvertZone(zone, press, log));
    ASSERT_EQ(press->GetSFCount(), 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const FuncData* matched = press->GetSFByCode(c.code);
        ASSERT_NE(matched, nullptr);
        EXPECT_EQ(matched->GetName(), QStringLiteral("Guard door"));
        EXPECT_EQ(matched->GetPLrOption(), c.option);
        EXPECT_EQ(matched->GetAnalisysPLr(), c.analysed);
        EXPECT_EQ(matched->GetDirectPLr(), c.direct);
        EXPECT_EQ(matched->GetCategory(), c.category);
        EXPECT_EQ(matched->GetNop(), c.operations);
        EXPECT_EQ(matched->GetType(), QStringLiteral("Stop"));
        // What the file does not carry stays.
        EXPECT_EQ(matched->GetPLrReaso(), QStringLiteral("old reasoning"));
        EXPECT_EQ(matched->GetRequeriments(), QStringLiteral("old requisites"));
        EXPECT_EQ(matched->GetCatFreq(), 2);
        EXPECT_EQ(*matched->GetUUID(), QStringLiteral("sf-%1").arg(c.code));
    }

    const FuncData* created = press->GetSFByPos(3);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetName(), QStringLiteral("New stop"));
    EXPECT_EQ(created->GetPLrOption(), PerformanceLevelCalculation::PLrDirect);
    EXPECT_EQ(created->GetDirectPLr(), 'd');
    EXPECT_EQ(created->GetCode(), 10u);
    EXPECT_TRUE(log.contains(QStringLiteral("WARNING: Safety function not found in Qentar '' name: 'New stop',creating SF...")));
}

TEST_F(CorvaneConversionTest, ANameOrTextTheFileLacksStaysAsTheProjectHasIt)
{
    FuncData known;
    known.SetName(QStringLiteral("Schutztür"));
    known.SetType(QStringLiteral("Stopp"));
    known.SetEvent(QStringLiteral("Tür offen"));
    known.SetReaction(QStringLiteral("Motor aus"));
    known.SetSState(QStringLiteral("Stillstand"));
    known.SetDocumentation(QStringLiteral("Plan S. 12"));
    known.SetProcReq(QStringLiteral("Prozess"));
    known.SetConditions(QStringLiteral("Prüfung"));
    press->AddSF(7, known);
    press->GetSFByCode(7)->SetUUID(QStringLiteral("sf-1"));
    CorvaneSFData bare = record(QString());
    for (std::optional<QString>* text :
         {&bare.Name, &bare.SafetyFunctionType, &bare.TriggeringEvent, &bare.Reaction, &bare.SafeState,
          &bare.QentarDocumentation, &bare.QentarProcessRequirements, &bare.QentarSuccessConditions})
        text->reset();
    CorvaneZoneData zone;
    zone.SafetyFunctions[QStringLiteral("sf-1")] = bare;

    EXPECT_TRUE(dialog->ConvertZone(zone, press, log));
    EXPECT_EQ(press->GetDescription(), QStringLiteral("Press"));
    const FuncData* matched = press->GetSFByCode(7);
    ASSERT_NE(matched, nullptr);
    EXPECT_EQ((QStringList{matched->GetName(), matched->GetType(), matched->GetEvent(), matched->GetReaction(),
                           matched->GetSState(), matched->GetDocumentation(), matched->GetProcReq(),
                           matched->GetConditions()}),
              (QStringList{QStringLiteral("Schutztür"), QStringLiteral("Stopp"), QStringLiteral("Tür offen"),
                           QStringLiteral("Motor aus"), QStringLiteral("Stillstand"), QStringLiteral("Plan S. 12"),
                           QStringLiteral("Prozess"), QStringLiteral("Prüfung")}));

    // An empty element is a text the tool emptied.
    zone.Name = QString();
    zone.SafetyFunctions[QStringLiteral("sf-1")].SafeState = QString();
    EXPECT_TRUE(dialog->ConvertZone(zone, press, log));
    EXPECT_TRUE(press->GetDescription().isEmpty());
    EXPECT_TRUE(matched->GetSState().isEmpty());
    EXPECT_EQ(matched->GetName(), QStringLiteral("Schutztür"));
}

TEST_F(CorvaneConversionTest, AFunctionNoneOfWhoseDevicesConvertKeepsItsSubsystems)
{
    FuncData known;
    known.AddSubsistema(new Subsistema);
    press->AddSF(1, known);
    FuncData* target = press->GetSFByCode(1);
    const CorvaneSFData data = record(QStringLiteral("Guard door"),
                                      {{QStringLiteral("plain"), device(SceneTypes::GuardSwitch, false)}});
    EXPECT_EQ(dialog->ConvertSafetyFunction(0, press, true, target, QStringLiteral("sf-1"), data, log), 0);
    EXPECT_EQ(subsystemCount(*target), 1);
    EXPECT_TRUE(log.contains(QStringLiteral(
        "INFO: No device of safety function 'sf-1' name: 'Guard door' could be converted, it keeps its subsystems.")));

    // Converted devices replace the old subsystems.
    const CorvaneSFData converted =
        record(QStringLiteral("Guard door"), {{QStringLiteral("s"), device(SceneTypes::GuardSwitch)}});
    EXPECT_EQ(dialog->ConvertSafetyFunction(0, press, true, target, QStringLiteral("sf-1"), converted, log), 1);
    ASSERT_EQ(subsystemCount(*target), 1);
    EXPECT_EQ(target->GetSubsistemas()->front()->GetName(), QStringLiteral("Guard switch S1"));
}

TEST_F(CorvaneConversionTest, OnePLCBetweenInputsAndOutputsIsAssignedAndTheyAreLinked)
{
    const CorvaneSFData data = record(QStringLiteral("Guard door"), {{QStringLiteral("s"), device(SceneTypes::GuardSwitch)}},
                                      {{QStringLiteral("plc"), device(SceneTypes::SafetyPLC)}},
                                      {{QStringLiteral("k"), device(SceneTypes::Contactor)}});
    FuncData target;
    EXPECT_EQ(dialog->ConvertSafetyFunction(0, press, true, &target, QStringLiteral("sf"), data, log), 3);
    auto* input = dynamic_cast<LayoutMatrixSpace::CLayoutTypedElement*>(document->GetLayoutElementLst().front());
    auto* output = dynamic_cast<LayoutMatrixSpace::CLayoutTypedElement*>(document->GetLayoutElementLst().back());
    ASSERT_TRUE(input && output);
    const auto* plc = static_cast<CLayoutElement*>(*std::next(document->GetLayoutElementLst().begin()));
    ASSERT_TRUE(plc->IsPLC());
    EXPECT_EQ(input->GetPLC(), plc->GetId());
    EXPECT_EQ(output->GetPLC(), plc->GetId());
    EXPECT_TRUE(log.contains(QStringLiteral("PLC found assigning plc to layout elements...")));
    EXPECT_TRUE(log.contains(QStringLiteral("Assigned 2 elements to PLC %1").arg(plc->GetId())));
    EXPECT_TRUE(hasLink(*document, input, output));
}

TEST_F(CorvaneConversionTest, APLCAmongTheInputsDoesNotCountAndASingleRelayLinksThrough)
{
    {
        SCOPED_TRACE("PLC among the inputs");
        const CorvaneSFData data = record(QStringLiteral("F1"),
                                          {{QStringLiteral("s"), device(SceneTypes::GuardSwitch)},
                                           {QStringLiteral("t"), device(SceneTypes::SafetyPLC)}},
                                          {}, {{QStringLiteral("k"), device(SceneTypes::Contactor)}});
        FuncData target;
        dialog->ConvertSafetyFunction(0, press, true, &target, QStringLiteral("f1"), data, log);
        EXPECT_FALSE(log.contains(QStringLiteral("PLC found assigning plc to layout elements...")));
        auto* input = static_cast<CLayoutElement*>(document->GetLayoutElementLst().front());
        auto* output = static_cast<CLayoutElement*>(document->GetLayoutElementLst().back());
        EXPECT_TRUE(hasLink(*document, input, output));
    }
    {
        SCOPED_TRACE("a single relay");
        const qsizetype before = qsizetype(document->GetLayoutElementLst().size());
        const CorvaneSFData data = record(QStringLiteral("F2"), {{QStringLiteral("s"), device(SceneTypes::EmergencyStop)}},
                                          {{QStringLiteral("r"), device(SceneTypes::SafetyRelay)}},
                                          {{QStringLiteral("k"), device(SceneTypes::Contactor)}});
        FuncData target;
        dialog->ConvertSafetyFunction(0, press, true, &target, QStringLiteral("f2"), data, log);
        ASSERT_EQ(qsizetype(document->GetLayoutElementLst().size()), before + 3);
        auto it = std::next(document->GetLayoutElementLst().begin(), before);
        auto* input = static_cast<CLayoutElement*>(*it++);
        auto* relay = static_cast<CLayoutElement*>(*it++);
        auto* output = static_cast<CLayoutElement*>(*it);
        ASSERT_TRUE(relay->IsSafetyRelay());
        EXPECT_TRUE(hasLink(*document, input, relay));
        EXPECT_TRUE(hasLink(*document, relay, output));
        EXPECT_FALSE(hasLink(*document, input, output));
    }
}

TEST_F(CorvaneConversionTest, TheGraphicModelCreatesANewFunctionOnceAndLeavesADesignedOne)
{
    document->SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    PerformanceLevelCalculation::CPLDiagramData& diagram = document->GetPLGfxData();
    CorvaneZoneData zone;
    zone.Name = QStringLiteral("Press");
    zone.SafetyFunctions[QStringLiteral("new-sf")] =
        record(QStringLiteral("New stop"), {{QStringLiteral("s"), device(SceneTypes::GuardSwitch)}});
    EXPECT_TRUE(dialog->ConvertZone(zone, press, log));
    const long id = diagram.GetSFIdByUUID(QStringLiteral("new-sf"));
    ASSERT_GT(id, 0);
    std::set<long> ids;
    diagram.GetSafetyFunctionsIdSet(ids);
    EXPECT_EQ(ids, std::set<long>{id});
    EXPECT_GT(diagram.GetSafetyNumOfComponents(id), 0u);

    // Now that it has components, the next import leaves it as the project designed it.
    zone.SafetyFunctions[QStringLiteral("new-sf")].Name = QStringLiteral("Renamed");
    log.clear();
    EXPECT_TRUE(dialog->ConvertZone(zone, press, log));
    ids.clear();
    diagram.GetSafetyFunctionsIdSet(ids);
    EXPECT_EQ(ids, std::set<long>{id});
    EXPECT_TRUE(log.contains(QStringLiteral(
        "INFO: Safety function 'new-sf' name: 'Renamed' already has components in Qentar, it is left unchanged.")));
}

TEST_F(CorvaneConversionTest, AZoneWhoseNewFunctionCannotBeConvertedFails)
{
    document->SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    CorvaneZoneData zone;
    zone.Name = QStringLiteral("Press line");
    zone.SafetyFunctions[QStringLiteral("new-sf")] =
        record(QStringLiteral("New stop"), {{QStringLiteral("plain"), device(SceneTypes::GuardSwitch, false)}});
    EXPECT_FALSE(dialog->ConvertZone(zone, press, log));
    // The name changed first, and stays.
    EXPECT_EQ(press->GetDescription(), QStringLiteral("Press line"));
}

TEST_F(CorvaneConversionTest, AProjectThatMayNotBeEditedConvertsNothing)
{
    CorvaneZoneData zone;
    zone.Name = QStringLiteral("Renamed");
    zone.SafetyFunctions[QString()] = record(QStringLiteral("New stop"));
    asEachWhoMayNotEdit(*document, [&] {
        EXPECT_FALSE(dialog->ConvertZone(zone, press, log));
        EXPECT_EQ(press->GetDescription(), QStringLiteral("Press"));
        EXPECT_EQ(press->GetSFCount(), 0);
    });
}

// ---------------------------------------------------------------- the document's command

struct RecordingImportDialogs : DocumentTestHost::ScriptedDialogs
{
    int imports = 0;
    bool answer = true;
    bool ImportFromCorvane(QWidget*, CMovrekDoc& document) override
    {
        ++imports;
        if (answer)
            document.SetModifiedFlag(true);
        return answer;
    }
};

TEST_F(CorvaneConversionTest, TheDocumentImportsThroughItsDialogsOnlyWhenItMayBeEdited)
{
    RecordingImportDialogs dialogs;
    document->SetDialogs(&dialogs);
    EXPECT_TRUE(document->ImportFromCorvane());
    EXPECT_EQ(dialogs.imports, 1);
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("UpdateModuleViews 0 2 1")));

    dialogs.answer = false;
    frame.steps.clear();
    EXPECT_FALSE(document->ImportFromCorvane());
    EXPECT_FALSE(frame.steps.contains(QStringLiteral("UpdateModuleViews 0 2 1")));

    lockProject(*document, true);
    host->boxes.clear();
    EXPECT_FALSE(document->ImportFromCorvane());
    EXPECT_EQ(dialogs.imports, 2);
    EXPECT_EQ(host->prompts(),
              std::vector<QString>{QStringLiteral("This project is certified and any modification is not allowed")});
    document->SetDialogs(nullptr);
}

} // namespace
