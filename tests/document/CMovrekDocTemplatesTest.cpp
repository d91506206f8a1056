#include "document/CMovrekDoc.h"

#include "DocumentTestHost.h"
#include "PipeWithoutWriter.h"
#include "TestData.h"
#include "ElementScene.h"
#include "HazardDocument.h"
#include "../plcalc/PLTestObjects.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutShape.h"
#include "platform/ArchiveVersion.h"
#include "platform/CArchive.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CAnalisysTaskCollection.h"
#include "riskdata/RiskData.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace LayoutMatrixSpace;
using PerformanceLevelCalculation::CPLDiagramData;
using PerformanceLevelCalculation::FuncDataPLGfx;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::RiskData;

namespace {

const QString NotAnAccessPoint = QStringLiteral(
    "The file you have selected does not belong to an access point.\nOnly access points could be loaded on access "
    "points.");
const QString NotATemplate = QStringLiteral("ERROR: Template file is not a valid template file.");
const QString NotLoaded =
    QStringLiteral("ERROR: The template could not be loaded: its content is not valid for this access point.");
const QString MustBeEmpty =
    QStringLiteral("To be able to import data into the access point, access point must be empty");
const QString NotAGraphicSubsystem = QStringLiteral("Template is for alphanumeric SB data not for PL Diagram SB.");

// Bytes written by the steps through one storing archive.
QByteArray archiveBytes(const std::function<void(CArchive&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    write(ar);
    return bytes;
}

void writeSafetyFunctionRecord(CArchive& ar, const QString& name, const qint32* sourceId)
{
    FuncDataPLGfx function;
    function.SetName(name);
    const quint32 schema = function.SerializeClass(ar);
    if (sourceId)
        ar << *sourceId;
    function.SerializeDefinition(ar, schema);
    function.SerializePicture(ar);
    function.SerializeCorvaneXMLComponentsLists(ar);
}

// The names of the model's safety functions by id.
std::map<long, QString> safetyFunctionNames(CMovrekDoc& document)
{
    std::map<long, QString> names;
    for (const auto& [id, function] : document.GetPLGfxData().GetSafetyFunctionMap())
        names[id] = function.GetName();
    return names;
}

// A source and a target project under one application.
struct AccessPointTemplates : ::testing::Test
{
    AccessPointTemplates()
    {
        app.templatesFolder = folder.path();
        source.SetDialogs(&dialogs);
        target.SetDialogs(&dialogs);
        auto zone = ZoneTest::makeZone();
        sourcePoint = zone.get();
        source.GetAccessPointsArray().Add(std::move(zone));
        auto empty = std::make_unique<CRiskZone>();
        empty->SetID(9);
        targetPoint = empty.get();
        target.GetAccessPointsArray().Add(std::move(empty));
        FuncDataPLGfx existing;
        existing.SetName(QStringLiteral("Existing"));
        existing.SetAccessPointId(9);
        target.GetPLGfxData().AddSafetyFunction(5, existing);
    }
    ~AccessPointTemplates() override
    {
        source.SetDialogs(nullptr);
        target.SetDialogs(nullptr);
    }

    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }
    std::vector<QString> prompts() const
    {
        std::vector<QString> shown;
        for (const auto& box : app.boxes)
            shown.push_back(box.prompt);
        return shown;
    }
    RiskData& sourceHazard(int index) const { return *ZoneTest::modeNamed(*sourcePoint, QStringLiteral("Normal"))->GetAt(index); }
    void addGraphicFunction(long id, const QString& name)
    {
        FuncDataPLGfx function;
        function.SetName(name);
        function.SetAccessPointId(sourcePoint->GetID());
        source.GetPLGfxData().AddSafetyFunction(id, function);
    }
    int exportTo(const QString& file)
    {
        dialogs.saveFile = file;
        return source.ExportApTemplate(sourcePoint);
    }
    int importFrom(const QString& file)
    {
        dialogs.openFile = file;
        return target.ImportAPTemplate(targetPoint);
    }
    // The template of an access point without hazards of the version, as programs of that
    // version wrote it, followed by the records of safety functions.
    QByteArray oldTemplate(quint16 minor, const std::function<void(CArchive&)>& functions)
    {
        const quint32 version = VersionWord(1, minor);
        return archiveBytes([&](CArchive& ar) {
            ar << RiskData::FlagsTPX << quint8(0) << version;
            if (IsVersionFrom(version, 84))
                ar << qint32(0);
            RisksAssessmentSpace::CAnalisysTaskCollection().Serialize(ar, version);
            ar << quint32(0) << quint32(0) << quint32(0);
            functions(ar);
        });
    }
    int loadBytes(const QByteArray& bytes)
    {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        return target.LoadAPTemplateFromArchive(targetPoint, ar);
    }

    DocumentTestHost::DocumentApp app;
    HazardTest::ScriptedServices services;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc source{&clock};
    CMovrekDoc target{&clock};
    DocumentTestHost::ScriptedDialogs dialogs;
    QTemporaryDir folder;
    CRiskZone* sourcePoint = nullptr;
    CRiskZone* targetPoint = nullptr;
};

} // namespace

// ---------------------------------------------------------------- access points

TEST_F(AccessPointTemplates, TheAccessPointComesWithItsSafetyFunctionsUnderNewIds)
{
    sourceHazard(0).GetMCData()->front()->SetSFId(5);
    addGraphicFunction(5, QStringLiteral("Guard door"));
    ASSERT_EQ(exportTo(path("infeed.tpl")), 1);
    EXPECT_EQ(dialogs.saveFileRequests,
              QStringList{QDir(folder.path()).filePath(QStringLiteral("Infeed")) + QStringLiteral("|*.tpl|")});

    ASSERT_EQ(importFrom(path("infeed.tpl")), 1);
    EXPECT_EQ(dialogs.openFileRequests, QStringList{QLatin1Char('@') + folder.path()});
    const std::map<long, QString> names = safetyFunctionNames(target);
    ASSERT_EQ(names.size(), 2u);
    const long newId = names.begin()->second == QLatin1String("Guard door") ? names.begin()->first
                                                                             : names.rbegin()->first;
    EXPECT_NE(newId, 5);
    EXPECT_EQ(names.at(newId), QStringLiteral("Guard door"));
    EXPECT_EQ(target.GetPLGfxData().GetSafetyFunctionMap().at(newId).GetAccessPointId(), 9);
    ASSERT_EQ(targetPoint->GetModesLst().size(), 3u);
    EXPECT_EQ(ZoneTest::modeNamed(*targetPoint, QStringLiteral("Normal"))->GetAt(0)->GetMCData()->front()->GetSFId(), quint32(newId));
    EXPECT_TRUE(target.IsModified());
    EXPECT_TRUE(prompts().empty());
}

TEST_F(AccessPointTemplates, AMissingSafetyFunctionTakesEveryOtherOutOfTheTemplate)
{
    sourceHazard(0).GetMCData()->front()->SetSFId(5);
    sourceHazard(1).GetMCData()->front()->SetSFId(6);
    addGraphicFunction(5, QStringLiteral("Guard door"));
    ASSERT_EQ(exportTo(path("infeed.tpl")), 1);

    ASSERT_EQ(importFrom(path("infeed.tpl")), 1);
    EXPECT_EQ(safetyFunctionNames(target), (std::map<long, QString>{{5, QStringLiteral("Existing")}}));
    const auto* normal = ZoneTest::modeNamed(*targetPoint, QStringLiteral("Normal"));
    EXPECT_EQ(normal->GetAt(0)->GetMCData()->front()->GetSFId(), 5u);
    EXPECT_EQ(normal->GetAt(1)->GetMCData()->front()->GetSFId(), 6u);
}

TEST_F(AccessPointTemplates, OnlyAnEmptyAccessPointTakesATemplate)
{
    ASSERT_EQ(exportTo(path("infeed.tpl")), 1);
    targetPoint->AddMode(1, -1, QStringLiteral("Normal"), nullptr, 0, 0, 0, 0, nullptr);

    EXPECT_EQ(importFrom(path("infeed.tpl")), 0);
    EXPECT_EQ(prompts(), std::vector<QString>{MustBeEmpty});
    EXPECT_TRUE(dialogs.openFileRequests.isEmpty());
    EXPECT_EQ(targetPoint->GetModesLst().size(), 1u);
}

TEST_F(AccessPointTemplates, ADamagedOrNewerTemplateChangesNothing)
{
    sourceHazard(0).GetMCData()->front()->SetSFId(5);
    addGraphicFunction(5, QStringLiteral("Guard door"));
    ASSERT_EQ(exportTo(path("infeed.tpl")), 1);
    const QByteArray good = fileBytes(path("infeed.tpl"));
    ASSERT_TRUE(overwriteFile(path("cut.tpl"), good.chopped(6)));
    QByteArray newer = good;
    qToLittleEndian(VersionWord(1, 0x99), newer.data() + 5);
    ASSERT_TRUE(overwriteFile(path("newer.tpl"), newer));

    EXPECT_EQ(importFrom(path("cut.tpl")), 0);
    EXPECT_EQ(importFrom(path("newer.tpl")), 0);
    EXPECT_EQ(prompts(), (std::vector<QString>{NotLoaded, NotATemplate, NotLoaded}));
    EXPECT_TRUE(targetPoint->GetModesLst().empty());
    EXPECT_EQ(targetPoint->GetRiskCount(), 0u);
    EXPECT_EQ(safetyFunctionNames(target).size(), 1u);
    EXPECT_FALSE(target.IsModified());
}

// A pipe blocks whoever opens it to read until some writer comes: a chosen one is refused at once.
TEST_F(AccessPointTemplates, APipeNamedLikeATemplateIsRefusedWithoutWaitingForAWriter)
{
    PipeWithoutWriter pipe(path("pipe.tpl"));
    ASSERT_TRUE(pipe.IsMade());
    EXPECT_FALSE(pipe.WaitedFor([&] { EXPECT_EQ(importFrom(path("pipe.tpl")), 0); }));
    dialogs.openFile = path("pipe.tpl");
    EXPECT_FALSE(pipe.WaitedFor([&] { EXPECT_EQ(target.OnLoadHazardFromFile(nullptr, targetPoint), 0); }));
    const QString couldNotLoad = QStringLiteral("ERROR: Could not load template file.");
    EXPECT_EQ(prompts(), (std::vector<QString>{couldNotLoad, couldNotLoad}));
    EXPECT_EQ(targetPoint->GetRiskCount(), 0u);
    EXPECT_FALSE(target.IsModified());
}

TEST_F(AccessPointTemplates, TheTagAndKindDecideWhetherAnAccessPointIsRead)
{
    struct Case
    {
        quint32 tag;
        quint8 kind;
        int result;
        QString message;
    };
    const Case cases[] = {
        {RiskData::FlagsTPL, 0, 1, {}},
        {RiskData::FlagsTPG, 0, 1, {}},
        {RiskData::FlagsTPX, CPLDiagramData::GraphicSFTemplateKind, 0, NotAnAccessPoint},
        {RiskData::FlagsTPX, CPLDiagramData::OldSFTemplateKind, 0, NotAnAccessPoint},
        {RiskData::FlagsTPL, CPLDiagramData::GraphicSBTemplateKind, 0, NotAnAccessPoint},
        {RiskData::FlagsTPG, CPLDiagramData::GraphicSFTemplateKind, 0, NotAnAccessPoint},
        {0x004C4554, 0, 0, NotATemplate},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.tag);
        SCOPED_TRACE(each.kind);
        app.boxes.clear();
        // Tags other than TPX hold the access point of old programs: no version, no picture.
        const QByteArray bytes = archiveBytes([&](CArchive& ar) {
            ar << each.tag << each.kind << quint32(0) << quint32(0) << quint32(0);
        });
        EXPECT_EQ(loadBytes(bytes), each.result);
        EXPECT_EQ(prompts(), each.message.isEmpty() ? std::vector<QString>{} : std::vector<QString>{each.message});
    }
}

TEST_F(AccessPointTemplates, TheVersionDecidesWhichSafetyFunctionsComeAndWithWhichIds)
{
    const qint32 sourceId = 5;
    struct Case
    {
        quint16 minor;
        bool withSourceId;
        size_t functionsAfter;
    };
    // 0x51 has no section of safety functions: the record after it is not read.
    const Case cases[] = {{0x51, false, 1}, {0x53, false, 2}, {0x56, false, 2}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.minor);
        CMovrekDoc fresh(&clock);
        FuncDataPLGfx existing;
        fresh.GetPLGfxData().AddSafetyFunction(5, existing);
        CRiskZone point;
        point.SetID(9);
        const QByteArray bytes = oldTemplate(each.minor, [&](CArchive& ar) {
            ar << quint32(1);
            writeSafetyFunctionRecord(ar, QStringLiteral("Light curtain"), each.withSourceId ? &sourceId : nullptr);
        });
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        ASSERT_EQ(fresh.LoadAPTemplateFromArchive(&point, ar), 1);
        std::map<long, QString> names = safetyFunctionNames(fresh);
        EXPECT_EQ(names.size(), each.functionsAfter);
        names.erase(5);
        if (each.functionsAfter == 2) {
            ASSERT_EQ(names.size(), 1u);
            EXPECT_EQ(names.begin()->second, QStringLiteral("Light curtain"));
        }
    }
}

// ---------------------------------------------------------------- hazards

TEST_F(AccessPointTemplates, AHazardGoesToAFileNamedAfterItAndComesBackIntoAnotherAccessPoint)
{
    services.riskDescriptions[7] = QStringLiteral("Crushing: hands/arms");
    dialogs.saveFile = path("hazard.tpl");
    ASSERT_EQ(source.OnSaveHazardToFile(nullptr, sourcePoint, 0), 1);
    ASSERT_EQ(dialogs.saveFileRequests.size(), 1);
    EXPECT_FALSE(dialogs.saveFileRequests[0].section(QLatin1Char('|'), 0, 0).contains(QLatin1Char(':')));
    EXPECT_TRUE(dialogs.saveFileRequests[0].startsWith(folder.path()));

    dialogs.openFile = path("hazard.tpl");
    ASSERT_EQ(target.OnLoadHazardFromFile(nullptr, targetPoint), 1);
    EXPECT_EQ(targetPoint->GetRiskCount(), 1u);
    EXPECT_EQ(targetPoint->GetGenericRiskData()[0]->GetCode(), 7);
    EXPECT_TRUE(target.IsModified());
    EXPECT_TRUE(prompts().empty());
}

TEST_F(AccessPointTemplates, AHazardRecordOfANewerProgramIsRefused)
{
    dialogs.saveFile = path("hazard.tpl");
    ASSERT_EQ(source.OnSaveHazardToFile(nullptr, sourcePoint, 0), 1);
    QByteArray bytes = fileBytes(path("hazard.tpl"));
    qToLittleEndian(VersionWord(1, 0x99), bytes.data() + 4);
    ASSERT_TRUE(overwriteFile(path("newer.tpl"), bytes));

    dialogs.openFile = path("newer.tpl");
    EXPECT_EQ(target.OnLoadHazardFromFile(nullptr, targetPoint), 0);
    EXPECT_EQ(prompts(), std::vector<QString>{NotATemplate});
    EXPECT_EQ(targetPoint->GetRiskCount(), 0u);
    EXPECT_FALSE(target.IsModified());
}

// ---------------------------------------------------------------- safety functions and subsystems

namespace {

struct GraphicTemplates : ElementSceneFixture::ElementFixture
{
    GraphicTemplates()
    {
        frame.screenOrigin = QPoint(100, 200);
        auto& in = layout.place<CLayoutInputElement>(101, ElementSceneFixture::PaletteInput);
        in.SetRect(QRect(0, 0, 10, 10));
        auto& out = layout.place<CLayoutOutputElement>(201, ElementSceneFixture::PaletteOutput);
        out.SetRect(QRect(40, 0, 10, 10));
        layout.link(in, out);
        layout.subsystem(1, true, {&in});
        layout.subsystem(2, true, {&out});
        layout.safetyFunction(3, {1, 2});
        document.GetPLGfxData().GetSafetyFunctionMap()[3].SetName(QStringLiteral("Stop on opening"));
        // The fixture's ids are in use: new ones come after them.
        CPLDiagramData& model = document.GetPLGfxData();
        for (quint32 id : {1u, 2u}) {
            model.GetSubsystemIdGen().MarkID(id);
            model.GetElementIdGen().MarkID(id);
        }
        model.GetSafetyFunctionIdGen().MarkID(3);
    }
    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }
    FuncDataPLGfx& function(long id) { return document.GetPLGfxData().GetSafetyFunctionMap().at(id); }
    std::vector<QString> prompts() const
    {
        std::vector<QString> shown;
        for (const auto& box : app.boxes)
            shown.push_back(box.prompt);
        return shown;
    }
    // The ids of the layout elements the subsystem stands on.
    std::set<long> carriers(long subsystemId) const
    {
        std::set<long> ids;
        for (const CLayoutElement* element : document.GetPLGfxData().GetLayoutElementsBySB(subsystemId))
            ids.insert(element->GetId());
        return ids;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(GraphicTemplates, ASafetyFunctionComesBackWithCopiesOfItsLayoutElements)
{
    ASSERT_EQ(document.SaveSafetyAsTemplate(&function(3), path("stop.tpl")), 1);
    const QByteArray bytes = fileBytes(path("stop.tpl"));
    EXPECT_EQ(bytes.left(5), QByteArray("TPX\0!", 5));

    CLayoutObjectList objects;
    const long id = document.LoadSafetyFromTemplate(&s.view, {}, 3, path("stop.tpl"), objects);
    ASSERT_GE(id, 0);
    EXPECT_NE(id, 3);
    EXPECT_EQ(function(id).GetName(), QStringLiteral("Stop on opening"));
    EXPECT_EQ(function(id).GetAccessPointId(), 3);
    ASSERT_EQ(objects.size(), 2u);
    std::set<long> copies;
    for (const CLayoutObject* object : objects)
        copies.insert(static_cast<const CLayoutElement*>(object)->GetId());
    EXPECT_FALSE(copies.count(101));
    EXPECT_FALSE(copies.count(201));
    const std::set<long>& subsystems = function(id).GetPLGfxSubsystems()->IdRefGetSet();
    ASSERT_EQ(subsystems.size(), 2u);
    std::set<long> carried;
    for (long subsystem : subsystems)
        for (long carrier : carriers(subsystem))
            carried.insert(carrier);
    EXPECT_EQ(carried, copies);
    // The original keeps its own.
    EXPECT_EQ(carriers(1), std::set<long>{101});
}

TEST_F(GraphicTemplates, EachLoaderTakesOnlyItsOwnKindOfTemplate)
{
    ASSERT_EQ(document.SaveSafetyAsTemplate(&function(3), path("graphic.tpl")), 1);
    ASSERT_EQ(document.GetPLGfxData().SaveSFToOldTemplate(&function(3), path("old.tpl")), 1);
    ASSERT_EQ(document.SaveSBAsTemplate(1, path("subsystem.tpl")), 1);
    const size_t functions = document.GetPLGfxData().GetSafetyFunctionMap().size();
    const size_t elements = document.GetLayoutElementLst().size();

    CLayoutObjectList objects;
    EXPECT_EQ(document.LoadSafetyFromTemplate(&s.view, {}, 3, path("old.tpl"), objects), -1);
    EXPECT_EQ(document.LoadSafetyFromTemplate(&s.view, {}, 3, path("subsystem.tpl"), objects), -1);
    EXPECT_EQ(document.LoadSafetyFromTemplateNoGraphics(3, path("graphic.tpl")), -1);
    EXPECT_EQ(document.LoadSBFromTemplate(&s.view, {}, 3, path("graphic.tpl")), -1);
    EXPECT_EQ(document.LoadSafetyFromTemplate(&s.view, {}, 3, QString(), objects), -1);
    EXPECT_EQ(prompts(), std::vector<QString>{NotAGraphicSubsystem});
    EXPECT_EQ(document.GetPLGfxData().GetSafetyFunctionMap().size(), functions);
    EXPECT_EQ(document.GetLayoutElementLst().size(), elements);

    const long id = document.LoadSafetyFromTemplateNoGraphics(3, path("old.tpl"));
    ASSERT_GE(id, 0);
    EXPECT_EQ(function(id).GetName(), QStringLiteral("Stop on opening"));
    EXPECT_EQ(document.GetLayoutElementLst().size(), elements);
}

TEST_F(GraphicTemplates, APipeNamedLikeATemplateIsRefusedWithoutWaitingForAWriter)
{
    PipeWithoutWriter pipe(path("pipe.tpl"));
    ASSERT_TRUE(pipe.IsMade());
    const size_t functions = document.GetPLGfxData().GetSafetyFunctionMap().size();
    EXPECT_FALSE(pipe.WaitedFor([&] { EXPECT_EQ(document.LoadSafetyFromTemplateNoGraphics(3, path("pipe.tpl")), -1); }));
    EXPECT_EQ(document.GetPLGfxData().GetSafetyFunctionMap().size(), functions);
}

TEST_F(GraphicTemplates, ASubsystemJoinsTheSafetyFunctionOnACopyOfItsElement)
{
    ASSERT_EQ(document.SaveSBAsTemplate(1, path("subsystem.tpl")), 1);
    EXPECT_EQ(fileBytes(path("subsystem.tpl")).left(5), QByteArray("TPL\0X", 5));
    const size_t elements = document.GetLayoutElementLst().size();

    const long id = document.LoadSBFromTemplate(&s.view, {}, 3, path("subsystem.tpl"));
    ASSERT_GT(id, 2);
    EXPECT_TRUE(function(3).GetPLGfxSubsystems()->IdRefGetSet().count(id));
    ASSERT_EQ(document.GetLayoutElementLst().size(), elements + 1);
    const long copy = static_cast<const CLayoutElement*>(document.GetLayoutElementLst().back())->GetId();
    EXPECT_EQ(carriers(id), std::set<long>{copy});
    EXPECT_EQ(document.LoadSBFromTemplate(&s.view, {}, 77, path("subsystem.tpl")), -1);
}

TEST_F(GraphicTemplates, APairForAnOldSubsystemTemplateIsTwoFreeElementsOfOneTypeWithPLData)
{
    auto& inputA = layout.place<CLayoutInputElement>(102, ElementSceneFixture::PaletteInput);
    auto& inputB = layout.place<CLayoutInputElement>(103, ElementSceneFixture::PaletteInput);
    auto& output = layout.place<CLayoutOutputElement>(202, ElementSceneFixture::PaletteOutput);
    CLayoutElement& used = *document.LayoutFindElementById(101);
    CLayoutShape shape;
    struct Case
    {
        const char* what;
        CLayoutObjectList objects;
        int result;
    };
    const Case cases[] = {
        {"two free inputs", {&inputA, &inputB}, 1},
        {"one element", {&inputA}, 0},
        {"three elements", {&inputA, &inputB, &output}, 0},
        {"different types", {&inputA, &output}, 0},
        {"one stands for a subsystem", {&inputA, &used}, 0},
        {"no element", {&inputA, &shape}, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(CMovrekDoc::AreElementsParaibleForTemplate(each.objects), each.result);
    }
}

TEST_F(GraphicTemplates, AnOldTwoChannelSubsystemOfCategory3StandsOnAFreePair)
{
    using PLTestObjects::block;
    using PLTestObjects::element;
    auto& first = layout.place<CLayoutInputElement>(102, ElementSceneFixture::PaletteInput);
    auto& second = layout.place<CLayoutInputElement>(103, ElementSceneFixture::PaletteInput);
    const CLayoutObjectList pair{&first, &second};
    struct Case
    {
        const char* what;
        int category;
        int firstChannelElements;
        int secondChannelBlocks;
        bool paired;
    };
    const Case cases[] = {
        {"category 2", PerformanceLevelCalculation::Category2, 1, 1, false},
        {"three elements", PerformanceLevelCalculation::Category3, 2, 1, false},
        {"one channel", PerformanceLevelCalculation::Category3, 1, 0, false},
        {"two channels of one element", PerformanceLevelCalculation::Category4, 1, 1, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        PerformanceLevelCalculation::Subsistema subsystem;
        subsystem.SetCategory(each.category);
        PerformanceLevelCalculation::Bloque switches = block(QStringLiteral("Switch"), {element(QStringLiteral("S1"), 100)});
        if (each.firstChannelElements == 2)
            switches.AddElement(element(QStringLiteral("S3"), 100));
        subsystem.GetFirstCanal().AddBlock(switches);
        for (int i = 0; i < each.secondChannelBlocks; ++i)
            subsystem.GetRealSecondCanal().AddBlock(block(QStringLiteral("Switch"), {element(QStringLiteral("S2"), 100)}));
        const long id = document.PairOldSBTemplateWithLayoutElementPair(subsystem, pair);
        if (!each.paired) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(first.GetSBRefs()->IdRefGetcount() + second.GetSBRefs()->IdRefGetcount(), 0u);
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_EQ(carriers(id), (std::set<long>{102, 103}));
        EXPECT_EQ(first.GetSBRefs()->IdRefGetSet(), std::set<long>{id});
    }
}
