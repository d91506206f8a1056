#include "../riskdata/ScriptedServices.h"
#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"

#include "document/IImageComboItems.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "norms/TableOpResult.h"
#include "plcalc/Subsistema.h"
#include "productdb/catalog/ESafetySolutionDevice.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <QIcon>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace DocumentTestHost;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutInputElement;
using NormativeDialogs::TableOpResult;
using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::FuncDataPLGfx;
using PerformanceLevelCalculation::ReplicationPairs;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::MCList;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;

namespace {

// One corrective measure: its safety function, level, category and reference text.
struct SFMeasure
{
    SFMeasure(quint32 function, int level, int category, QString reference = {})
        : safetyFunction(function), PLr(level), category(category), reference(std::move(reference))
    {
    }

    quint32 safetyFunction;
    int PLr;
    int category;
    QString reference;
};

// The safety-function editors and the level-raising dialog as the test scripts them; each
// answers Cancel until it is given a script.
struct SafetyFunctionDialogs : ScriptedDialogs
{
    std::function<bool(const SafetyFunctionEditorRequest&, GraphicSafetyFunctionChoice&)> graphicChooser;
    std::function<bool(const SafetyFunctionEditorRequest&, StandardSafetyFunctionChoice&)> standardChooser;
    std::function<void(FuncDataPLGfx&)> graphicEditor;
    std::function<void(FuncData&)> standardEditor;
    std::optional<std::vector<MeasurePLrRecord>> levels;
    std::vector<SafetyFunctionEditorRequest> requests;

    bool ChooseGraphicSafetyFunction(QWidget*, const SafetyFunctionEditorRequest& request,
                                     GraphicSafetyFunctionChoice& choice) override
    {
        requests.push_back(request);
        return graphicChooser && graphicChooser(request, choice);
    }
    bool ChooseStandardSafetyFunction(QWidget*, const SafetyFunctionEditorRequest& request,
                                      StandardSafetyFunctionChoice& choice) override
    {
        requests.push_back(request);
        return standardChooser && standardChooser(request, choice);
    }
    bool EditGraphicSafetyFunction(QWidget*, const FuncDataPLGfx&, FuncDataPLGfx& edited) override
    {
        if (!graphicEditor)
            return false;
        graphicEditor(edited);
        return true;
    }
    bool EditStandardSafetyFunction(QWidget*, const FuncData&, FuncData& edited) override
    {
        if (!standardEditor)
            return false;
        standardEditor(edited);
        return true;
    }
    bool ChangeMeasurePLrs(QWidget*, CMovrekDoc&, CRiskZone&, RiskData&, std::vector<MeasurePLrRecord>& records) override
    {
        if (!levels)
            return false;
        records = *levels;
        return true;
    }
};

// The items a combo box was given.
struct RecordingComboItems : IImageComboItems
{
    std::vector<std::pair<QString, qintptr>> items;
    bool adjusted = false;

    int GetCount() const override { return int(items.size()); }
    int GetCurSel() const override { return -1; }
    void SetCurSel(int) override {}
    void SetRedraw(bool) override {}
    void ResetContent() override { items.clear(); }
    void SetImageList(const CImageList*) override {}
    void EnableDrawImagesOnNonDroppedStatus(bool) override {}
    void EnableBoldFontMainTxt(bool) override {}
    int InsertItem(int index, const QString& text, int, const QString&, const QIcon&) override
    {
        if (index != -1)
            return -1;
        items.emplace_back(text, 0);
        return int(items.size()) - 1;
    }
    void SetItemData(int index, qintptr data) override { items.at(size_t(index)).second = data; }
    qintptr GetItemData(int index) const override { return items.at(size_t(index)).second; }
    void AdjustDropWidthToData() override { adjusted = true; }
};

class SafetyFunctionTest : public ::testing::Test
{
protected:
    SafetyFunctionTest()
    {
        document.SetDialogs(&dialogs);
        document.SetFrame(&frame);
        services.modeNames = {{1, QStringLiteral("Operation")}, {4, QStringLiteral("Other")}};
    }
    ~SafetyFunctionTest() override { document.SetFrame(nullptr); }

    // An access point of the id with one mode whose hazards, applied in it, have the
    // measures given.
    CRiskZone& addPoint(int id, int modeKind, const QString& modeText, std::vector<std::vector<SFMeasure>> hazards)
    {
        return addPoint(id, {{modeKind, modeText}}, std::move(hazards));
    }
    // The same with the modes (kind, description) given; every mode holds a copy of each
    // hazard, applied in the first mode.
    CRiskZone& addPoint(int id, const std::vector<std::pair<int, QString>>& modes,
                        std::vector<std::vector<SFMeasure>> hazards)
    {
        auto point = std::make_unique<CRiskZone>();
        point->SetID(id);
        for (const auto& [kind, text] : modes) {
            auto mode = std::make_unique<ModeData>();
            mode->SetMode(kind);
            mode->SetDescription(text);
            point->GetModesLst().push_back(std::move(mode));
        }
        ModeData* held = point->GetModesLst().front().get();
        int code = 100;
        for (const std::vector<SFMeasure>& measures : hazards) {
            auto list = std::make_shared<MCList>();
            for (const SFMeasure& spec : measures) {
                auto measure = std::make_unique<MCData>();
                measure->SetSFId(spec.safetyFunction);
                measure->SetPlrOrSIL(spec.PLr, 0);
                measure->SetCategory(spec.category);
                measure->SetFreq(spec.PLr % 2);
                measure->SetLesion(spec.PLr > 2 ? 1 : 0);
                measure->SetProbability(spec.category % 2);
                measure->SetRefElement(spec.reference);
                list->push_back(std::move(measure));
            }
            RiskData hazard;
            hazard.SetMCDataListPtr(list);
            point->AddHazard(code++, 1, hazard, held);
        }
        CRiskZone& added = *point;
        document.GetAccessPointsArray().Add(std::move(point));
        return added;
    }

    static RiskData& hazardOf(CRiskZone& point, int index) { return *point.GetModesLst().front()->GetAt(index); }
    static MCData& measureOf(CRiskZone& point, int hazard, int measure)
    {
        return *hazardOf(point, hazard).GetMCAt(measure);
    }

    // A standard safety function of the code, named.
    static FuncData& addStandardFunction(CRiskZone& point, quint32 code, const QString& name, int subsystems = 0)
    {
        FuncData function;
        function.SetName(name);
        for (int i = 0; i < subsystems; ++i)
            function.AddSubsistema(new PerformanceLevelCalculation::Subsistema);
        return *point.GetSFByPos(point.AddSF(code, function));
    }

    long addGraphicFunction(int accessPointId, const QString& name, std::set<long> subsystems = {})
    {
        FuncDataPLGfx function;
        function.SetName(name);
        function.SetAccessPointId(accessPointId);
        const long id = document.GetPLGfxData().AddSafetyFunction(function);
        for (long subsystem : subsystems) {
            document.GetPLGfxData().GetMapOfSubsystems()[subsystem];
            document.GetPLGfxData().GetSubsystemIdGen().MarkID(quint32(subsystem));
            document.GetPLGfxData().AttachSBRefToSF(subsystem, id);
        }
        return id;
    }

    FuncDataPLGfx* graphic(long id) { return document.GetPLGfxData().GetSafetyFunctionById(id); }

    static std::set<long> subsystemsOf(const FuncDataPLGfx& function)
    {
        return function.GetPLGfxSubsystems()->IdRefGetSet();
    }

    QStringList shownBoxes() const
    {
        QStringList prompts;
        for (const auto& box : app.boxes)
            prompts << box.prompt;
        return prompts;
    }

    DocumentApp app;
    HazardTest::ScriptedServices services;
    FixedClock clock;
    CMovrekDoc document{&clock};
    RecordingFrame frame;
    SafetyFunctionDialogs dialogs;
};

// What the user leaves in the editor for each case: the level the measure is to take.
template <class Choice>
void chooseLevel(Choice& choice)
{
    choice.Level = {5, 1, 1, 0, 4, 2};
    choice.DirectPLr = 1;
}

void expectChosenLevel(const MCData& measure)
{
    EXPECT_EQ(measure.GetPLr(), 5);
    EXPECT_EQ(measure.IsDirectPL(), 1);
    EXPECT_EQ(measure.GetFreq(), 1);
    EXPECT_EQ(measure.GetLesion(), 1);
    EXPECT_EQ(measure.GetProbability(), 0);
    EXPECT_EQ(measure.GetCategory(), 4);
    EXPECT_EQ(measure.GetProbSILW(), 2);
}

} // namespace

TEST_F(SafetyFunctionTest, ExistenceAndCountsFollowTheActivePLModel)
{
    CRiskZone& first = addPoint(1, 1, QString(), {});
    addPoint(2, 1, QString(), {});
    addStandardFunction(first, 5, QStringLiteral("Guard"));
    addStandardFunction(first, 6, QStringLiteral("Stop"));
    addGraphicFunction(2, QStringLiteral("Door"));

    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    EXPECT_EQ(document.AccessPointHasSafetyFunctions(1), 1);
    EXPECT_EQ(document.AccessPointHasSafetyFunctions(2), 0);
    EXPECT_EQ(document.AccessPointHasSafetyFunctions(9), 0);
    EXPECT_EQ(document.CheckSafetyFunctionExists(6, &first), 1);
    EXPECT_EQ(document.CheckSafetyFunctionExists(7, &first), 0);
    EXPECT_EQ(document.CheckSafetyFunctionExists(6, nullptr), 0);
    EXPECT_EQ(document.GetSFCount(), 2);
    EXPECT_EQ(document.AddSafetyFunction(FuncDataPLGfx()), -1);
    EXPECT_EQ(document.GetPLGfxData().GetSFCount(), 1);
    EXPECT_FALSE(document.IsModified());

    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    EXPECT_EQ(document.AccessPointHasSafetyFunctions(1), 0);
    EXPECT_EQ(document.AccessPointHasSafetyFunctions(2), 1);
    EXPECT_EQ(document.CheckSafetyFunctionExists(1, nullptr), 1);
    EXPECT_EQ(document.CheckSafetyFunctionExists(6, &first), 0);
    EXPECT_EQ(document.GetSFCount(), 1);
    frame.steps.clear();
    EXPECT_EQ(document.AddSafetyFunction(FuncDataPLGfx()), 2);
    EXPECT_EQ(document.GetSFCount(), 2);
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("UpdateDocumentViews 0 1")));
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("RefreshPLDiagramView 1")));
    EXPECT_EQ(document.ReCalculateAllSafetyFunctions(2), 0);
}

// The four creation options of the graphic editor, and a copy whose data the editor lost.
TEST_F(SafetyFunctionTest, GraphicCreationOptionsMakeCopyOrAssign)
{
    struct Case
    {
        int option;
        bool withCopiedData;
        long expectedId;
        std::set<long> expectedSubsystems;
        bool errorShown;
    };
    const Case cases[] = {
        {GraphicSafetyFunctionChoice::NewFunction, false, 2, {}, false},
        {GraphicSafetyFunctionChoice::ExistingFunction, false, 1, {7}, false},
        {GraphicSafetyFunctionChoice::CopyOfExisting, true, 2, {7}, false},
        {GraphicSafetyFunctionChoice::CopyOfExisting, false, 2, {}, true},
        {GraphicSafetyFunctionChoice::FromTemplate, false, 2, {8}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << " copied data " << c.withCopiedData);
        document.DeleteContents();
        app.boxes.clear();
        CRiskZone& point = addPoint(3, 1, QString(), {{{0, 3, 2}, {0, 2, 1}}});
        addGraphicFunction(3, QStringLiteral("Guard"), {7});
        document.GetPLGfxData().GetMapOfSubsystems()[8];
        document.SetModifiedFlag(false);
        dialogs.graphicChooser = [&](const SafetyFunctionEditorRequest& request, GraphicSafetyFunctionChoice& choice) {
            EXPECT_EQ(request.AccessPoint, &point);
            EXPECT_EQ(request.Current, 0);
            EXPECT_TRUE(request.AutoPopulatePLr);
            choice.CreationOption = c.option;
            choice.Chosen = 1;
            chooseLevel(choice);
            choice.Edited.SetName(QStringLiteral("Edited"));
            choice.Edited.SetNop(12.0);
            if (c.withCopiedData)
                choice.Copied = std::make_unique<FuncDataPLGfx>(*graphic(1));
            choice.Loaded = std::make_unique<FuncDataPLGfx>();
            choice.Loaded->GetPLGfxSubsystems()->IdRefAdd(8);
            return true;
        };
        MCData& measure = measureOf(point, 0, 0);

        // The last argument does not matter: the measure always takes the editor's level.
        EXPECT_EQ(document.DoAssignSFFunction(nullptr, &point, &hazardOf(point, 0), &measure, 0), 1);

        EXPECT_EQ(measure.GetSFId(), quint32(c.expectedId));
        const FuncDataPLGfx* assigned = graphic(c.expectedId);
        ASSERT_NE(assigned, nullptr);
        EXPECT_EQ(assigned->GetName(), QStringLiteral("Edited"));
        EXPECT_EQ(assigned->GetNop(), 12.0);
        EXPECT_EQ(assigned->GetAccessPointId(), 3);
        EXPECT_EQ(subsystemsOf(*assigned), c.expectedSubsystems);
        // The hazard required PLr c before; the level chosen in the editor raised it to e.
        EXPECT_EQ(assigned->GetAnalisysPLr(), 'e');
        EXPECT_EQ(assigned->GetPLrOption(), PerformanceLevelCalculation::PLrFromAnalysis);
        EXPECT_EQ(assigned->GetCategory(), 4);
        EXPECT_EQ(assigned->GetCatLesion(), 1);
        expectChosenLevel(measure);
        EXPECT_EQ(document.GetSFCount(), c.expectedId == 1 ? 1 : 2);
        // Functions not assigned keep their data.
        EXPECT_EQ(graphic(1)->GetName(), c.expectedId == 1 ? QStringLiteral("Edited") : QStringLiteral("Guard"));
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(shownBoxes(), c.errorShown ? QStringList{QStringLiteral("ERROR: Could not get data of copied SF")}
                                             : QStringList{});
    }
}

TEST_F(SafetyFunctionTest, StandardCreationOptionsMakeCopyOrAssign)
{
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    struct Case
    {
        int option;
        long chosen;
        quint32 editedCode;
        quint32 expectedCode;
        int expectedSubsystems;
    };
    const Case cases[] = {
        {StandardSafetyFunctionChoice::NewFunction, CRiskZone::NullPosition, 0, 7, 0},
        {StandardSafetyFunctionChoice::ExistingFunction, 0, 5, 5, 1},
        // An existing function without a code gets the next free one first.
        {StandardSafetyFunctionChoice::ExistingFunction, 1, 0, 7, 0},
        {StandardSafetyFunctionChoice::CopyOfExisting, 0, 5, 7, 1},
        {StandardSafetyFunctionChoice::FromTemplate, CRiskZone::NullPosition, 0, 7, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << " position " << c.chosen);
        document.DeleteContents();
        document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
        CRiskZone& point = addPoint(3, 1, QString(), {{{0, 3, 2}}});
        addStandardFunction(point, 5, QStringLiteral("Guard"), 1);
        addStandardFunction(point, 0, QStringLiteral("Uncoded"));
        addStandardFunction(point, 6, QStringLiteral("Stop"));
        frame.steps.clear();
        // A tree that shows nodes is refreshed; an empty one is left to be filled when shown.
        frame.mcTreeEmpty = c.option == StandardSafetyFunctionChoice::CopyOfExisting;
        dialogs.standardChooser = [&](const SafetyFunctionEditorRequest& request, StandardSafetyFunctionChoice& choice) {
            EXPECT_EQ(request.Hazard, &hazardOf(point, 0));
            choice.CreationOption = c.option;
            choice.Chosen = c.chosen;
            chooseLevel(choice);
            choice.Edited.SetCode(c.editedCode);
            choice.Edited.SetName(QStringLiteral("Edited"));
            choice.Edited.SetEvent(QStringLiteral("Door opens"));
            choice.Copied = std::make_unique<FuncData>(*point.GetSFByCode(5));
            choice.Loaded = std::make_unique<FuncData>();
            choice.Loaded->AddSubsistema(new PerformanceLevelCalculation::Subsistema);
            choice.Loaded->AddSubsistema(new PerformanceLevelCalculation::Subsistema);
            return true;
        };
        MCData& measure = measureOf(point, 0, 0);

        EXPECT_EQ(document.DoAssignSFFunction(nullptr, &point, &hazardOf(point, 0), &measure, 0), 1);

        EXPECT_EQ(measure.GetSFId(), c.expectedCode);
        const FuncData* assigned = point.GetSFByCode(c.expectedCode);
        ASSERT_NE(assigned, nullptr);
        EXPECT_EQ(assigned->GetName(), QStringLiteral("Edited"));
        EXPECT_EQ(assigned->GetEvent(), QStringLiteral("Door opens"));
        EXPECT_EQ(assigned->GetAnalisysPLr(), 'e') << "the level chosen in the editor, above the hazard's c";
        EXPECT_EQ(assigned->GetCategory(), 4);
        EXPECT_EQ(assigned->GetSubsistemas() ? int(assigned->GetSubsistemas()->size()) : 0, c.expectedSubsystems);
        expectChosenLevel(measure);
        const bool made = c.option != StandardSafetyFunctionChoice::ExistingFunction;
        EXPECT_EQ(point.GetSFCount(), made ? 4 : 3);
        EXPECT_EQ(point.GetSFByCode(5)->GetName(), c.expectedCode == 5 ? QStringLiteral("Edited") : QStringLiteral("Guard"));
        EXPECT_EQ(frame.steps.contains(QStringLiteral("PopulateMCTree")), !frame.mcTreeEmpty);
    }
}

TEST_F(SafetyFunctionTest, AssigningIsRefusedWithoutWhatItNeeds)
{
    CRiskZone& point = addPoint(3, 1, QString(), {{{0, 3, 2}}});
    RiskData& hazard = hazardOf(point, 0);
    MCData& measure = measureOf(point, 0, 0);
    addGraphicFunction(3, QStringLiteral("Guard"));

    // Cancel in the editor.
    EXPECT_EQ(document.DoAssignSFFunction(nullptr, &point, &hazard, &measure, 1), 0);
    EXPECT_EQ(measure.GetSFId(), 0u);

    TableOpResult result;
    result.bSFAccepted = 1;
    EXPECT_EQ(document.CreateOrAssignSFForPLDiagramFromTableResult(&hazard, &measure, &result), 0);
    EXPECT_EQ(shownBoxes(), QStringList{QStringLiteral("ERROR: Invalid SF Id")});
    result.nExistingSF = 9;
    EXPECT_EQ(document.CreateOrAssignSFForPLDiagramFromTableResult(&hazard, &measure, &result), 0);
    EXPECT_EQ(document.CreateOrAssignSFForPLDiagramFromTableResult(nullptr, &measure, &result), 0);
    EXPECT_EQ(document.CreateOrAssignSFForStandardPLFromTableResult(&point, &hazard, &measure, &result), 0);
    EXPECT_EQ(measure.GetSFId(), 0u);
    EXPECT_EQ(document.GetSFCount(), 1);
    EXPECT_FALSE(document.IsModified());

    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    addStandardFunction(point, 5, QStringLiteral("Guard"));
    app.boxes.clear();
    result.nExistingSF = CRiskZone::NullPosition;
    result.sfData.SetCode(5);
    EXPECT_EQ(document.CreateOrAssignSFForStandardPLFromTableResult(&point, &hazard, &measure, &result), 0);
    EXPECT_EQ(shownBoxes(), QStringList{QStringLiteral("ERROR: Invalid SF position")});
    EXPECT_EQ(measure.GetSFId(), 0u);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(SafetyFunctionTest, ARecordNoEditorAcceptedMakesOrAssignsNothing)
{
    CRiskZone& point = addPoint(3, 1, QString(), {{{0, 3, 2}}});
    RiskData& hazard = hazardOf(point, 0);
    MCData& measure = measureOf(point, 0, 0);
    const long existing = addGraphicFunction(3, QStringLiteral("Guard"));
    addStandardFunction(point, 5, QStringLiteral("Guard"));
    // Every way a record can name a function: new, copied, or existing.
    for (const auto& [create, copied] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{0, 0}}) {
        TableOpResult result;
        result.bCreateNewSF = create;
        result.bCopiedSF = copied;
        result.nExistingSF = create || copied ? -1 : int(existing);
        result.sfData.SetName(QStringLiteral("Never accepted"));
        result.sfDataPLDiagram.SetName(QStringLiteral("Never accepted"));
        result.sfDataPLDiagram.SetAccessPointId(3);
        document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
        EXPECT_EQ(document.CreateOrAssignSFForPLDiagramFromTableResult(&hazard, &measure, &result), 0);
        document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
        result.nExistingSF = create || copied ? -1 : 0;
        EXPECT_EQ(document.CreateOrAssignSFForStandardPLFromTableResult(&point, &hazard, &measure, &result), 0);
    }
    EXPECT_EQ(measure.GetSFId(), 0u);
    EXPECT_EQ(document.GetPLGfxData().GetSafetyFunctionById(existing)->GetName(), QStringLiteral("Guard"));
    EXPECT_EQ(point.GetSFCount(), 1);
    EXPECT_EQ(point.GetSFByCode(5)->GetName(), QStringLiteral("Guard"));
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    EXPECT_EQ(document.GetSFCount(), 1);
    EXPECT_TRUE(shownBoxes().isEmpty());
    EXPECT_FALSE(document.IsModified());

    // The same existing record, accepted, is assigned.
    TableOpResult accepted;
    accepted.bSFAccepted = 1;
    accepted.nExistingSF = int(existing);
    accepted.sfDataPLDiagram.SetAccessPointId(3);
    EXPECT_EQ(document.CreateOrAssignSFForPLDiagramFromTableResult(&hazard, &measure, &accepted), 1);
    EXPECT_EQ(measure.GetSFId(), quint32(existing));
}

TEST_F(SafetyFunctionTest, ACalculatorResultGivesTheGraphicFunctionItsDefinition)
{
    // The hazard's measures have no level yet.
    CRiskZone& point = addPoint(4, 1, QString(), {{{0, 0, 3}}});
    const long existing = addGraphicFunction(4, QStringLiteral("Guard"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const CPicture picture(image);
    ASSERT_EQ(graphic(existing)->SetPicture(&picture), 1);
    TableOpResult result;
    result.bSFAccepted = 1;
    result.nExistingSF = existing;
    result.sfDataPLDiagram.SetAccessPointId(4);
    result.sfDataPLDiagram.SetDocumentation(QStringLiteral("Manual 3.2"));
    result.sfDataPLDiagram.SetIEC61800Type(2);
    MCData& measure = measureOf(point, 0, 0);

    EXPECT_EQ(document.CreateOrAssignSFForPLDiagramFromTableResult(&hazardOf(point, 0), &measure, &result), 1);

    const FuncDataPLGfx& function = *graphic(existing);
    EXPECT_EQ(measure.GetSFId(), quint32(existing));
    EXPECT_EQ(function.GetAnalisysPLr(), '-');
    EXPECT_EQ(function.GetCategory(), 3);
    EXPECT_EQ(function.GetDocumentation(), QStringLiteral("Manual 3.2"));
    EXPECT_EQ(function.GetIEC61800Type(), 2);
    // The definition has no picture, so the function keeps none.
    EXPECT_EQ(function.GetPicture(), nullptr);
}

TEST_F(SafetyFunctionTest, EditingTakesTheEditorsDefinitionOnOKOnly)
{
    CRiskZone& point = addPoint(3, 1, QString(), {});
    const long id = addGraphicFunction(3, QStringLiteral("Guard"));
    graphic(id)->SetAnalisysPLr('d');

    EXPECT_EQ(document.DoEditSafetyFunction(nullptr, id, &point), 0);
    EXPECT_EQ(document.DoEditSafetyFunction(nullptr, 9, &point), 0);
    EXPECT_FALSE(document.IsModified());

    dialogs.graphicEditor = [](FuncDataPLGfx& edited) {
        edited.SetName(QStringLiteral("Guard door"));
        edited.SetNop(5000.0);
    };
    frame.steps.clear();
    EXPECT_EQ(document.DoEditSafetyFunction(nullptr, id, &point), 1);
    EXPECT_EQ(graphic(id)->GetName(), QStringLiteral("Guard door"));
    EXPECT_EQ(graphic(id)->GetNop(), 5000.0);
    EXPECT_EQ(graphic(id)->GetAccessPointId(), 3);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(frame.steps, (QStringList{QStringLiteral("UpdateModuleViews 0 1 0"), QStringLiteral("PopulateMCTree"),
                                        QStringLiteral("UpdateZoneViewReport")}));

    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    FuncData& standard = addStandardFunction(point, 5, QStringLiteral("Stop"));
    standard.SetAnalisysPLr('c');
    standard.SetCategory(PerformanceLevelCalculation::Category3);
    dialogs.standardEditor = [](FuncData& edited) {
        edited.SetName(QStringLiteral("Stop category 0"));
        edited.SetSState(QStringLiteral("Drive off"));
        edited.AddXMLInputComponentToList(3, QStringLiteral("S1"));
        edited.SetAnalisysPLr('a');
        edited.SetCategory(PerformanceLevelCalculation::CategoryB);
    };
    EXPECT_EQ(document.DoEditSafetyFunction(nullptr, 5, &point), 1);
    EXPECT_EQ(standard.GetName(), QStringLiteral("Stop category 0"));
    EXPECT_EQ(standard.GetSState(), QStringLiteral("Drive off"));
    EXPECT_EQ(standard.GetCorvaneInputDevices()->size(), 1u);
    // The level and category are the measures', not the editor's.
    EXPECT_EQ(standard.GetAnalisysPLr(), 'c');
    EXPECT_EQ(standard.GetCategory(), PerformanceLevelCalculation::Category3);
}

TEST_F(SafetyFunctionTest, DeletingUnlinksItsMeasuresAndMarksTheProjectModified)
{
    CRiskZone& point = addPoint(3, 1, QString(), {{{1, 3, 2}, {2, 2, 1}}});
    const long first = addGraphicFunction(3, QStringLiteral("Guard"));
    addGraphicFunction(3, QStringLiteral("Stop"));
    DocumentLayoutBuilder layout(document);
    auto& input = layout.place<CLayoutInputElement>(10, LayoutFixtureTypes::InputType);
    auto& output = layout.place<CLayoutInputElement>(11, LayoutFixtureTypes::InputType);
    auto& link = layout.link(input, output);
    link.SetSFRef(first);

    EXPECT_EQ(document.DeleteSafetyFunction(9, nullptr), 0);
    EXPECT_FALSE(document.IsModified());
    frame.steps.clear();
    EXPECT_EQ(document.DeleteSafetyFunction(first, nullptr), 1);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(graphic(first), nullptr);
    EXPECT_EQ(measureOf(point, 0, 0).GetSFId(), 0u);
    EXPECT_EQ(measureOf(point, 0, 1).GetSFId(), 2u);
    EXPECT_EQ(link.GetSFRef(), 0);
    EXPECT_EQ(frame.steps, (QStringList{QStringLiteral("DeleteSFFromMCTree 1"), QStringLiteral("UpdateZoneViewReport")}));

    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    addStandardFunction(point, 2, QStringLiteral("Stop"));
    document.SetModifiedFlag(false);
    EXPECT_EQ(document.DeleteSafetyFunction(2, nullptr), 0);
    EXPECT_EQ(document.DeleteSafetyFunction(3, &point), 0);
    EXPECT_FALSE(document.IsModified());
    frame.steps.clear();
    EXPECT_EQ(document.DeleteSafetyFunction(2, &point), 1);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(point.GetSFCount(), 0);
    EXPECT_EQ(measureOf(point, 0, 1).GetSFId(), 0u);
    EXPECT_EQ(frame.steps, (QStringList{QStringLiteral("PopulateMCTree"), QStringLiteral("UpdateZoneViewReport")}));
}

TEST_F(SafetyFunctionTest, DeletingByAccessPointTakesOnlyItsGraphicFunctions)
{
    addPoint(3, 1, QString(), {});
    addGraphicFunction(3, QStringLiteral("Guard"));
    addGraphicFunction(4, QStringLiteral("Other"));
    addGraphicFunction(3, QStringLiteral("Stop"));
    DocumentLayoutBuilder layout(document);
    auto& input = layout.place<CLayoutInputElement>(10, LayoutFixtureTypes::InputType);
    auto& output = layout.place<CLayoutInputElement>(11, LayoutFixtureTypes::InputType);
    layout.link(input, output).SetSFRef(3);

    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    EXPECT_EQ(document.DeleteSafetyFunctionsByAccessPoint(3, 1), 0);
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    EXPECT_EQ(document.DeleteSafetyFunctionsByAccessPoint(5, 1), 0);
    EXPECT_FALSE(document.IsModified());
    frame.steps.clear();

    EXPECT_EQ(document.DeleteSafetyFunctionsByAccessPoint(3, 1), 1);
    EXPECT_EQ(document.GetSFCount(), 1);
    EXPECT_NE(graphic(2), nullptr);
    EXPECT_EQ(static_cast<LayoutMatrixSpace::CLayoutLink*>(document.GetLayoutLinkLst().front())->GetSFRef(), 0);
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("PopulateMCTree")));
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("UpdateDocumentViews 0 1")));
}

// The safety function requires what the measure rating it highest requires, in both models.
TEST_F(SafetyFunctionTest, RequiredLevelsFollowTheMeasuresUsingTheFunction)
{
    for (int model : {CMovrekDoc::StandardPLModel, CMovrekDoc::PLDiagramModel}) {
        SCOPED_TRACE(model);
        document.DeleteContents();
        document.SetPLCalculationModule(model);
        // Function 1 is rated c and d; function 2 is used by a measure without a level.
        CRiskZone& point = addPoint(3, 1, QString(), {{{1, 3, 1}, {2, 0, 0}}, {{1, 4, 3}}});
        std::vector<PerformanceLevelCalculation::CommonSFData*> functions;
        for (int i = 1; i <= 2; ++i) {
            if (model == CMovrekDoc::StandardPLModel)
                functions.push_back(&addStandardFunction(point, quint32(i), QString()));
            else
                functions.push_back(graphic(addGraphicFunction(3, QString())));
            functions.back()->SetAnalisysPLr('a');
            functions.back()->SetDirectPLr('a');
            functions.back()->SetCategory(PerformanceLevelCalculation::Category2);
        }

        EXPECT_EQ(document.RecalculatePLrForAssocSF(&point, &hazardOf(point, 0)), 1);

        EXPECT_EQ(functions[0]->GetAnalisysPLr(), 'd');
        EXPECT_EQ(functions[0]->GetDirectPLr(), 'd');
        EXPECT_EQ(functions[0]->GetCategory(), 3);
        EXPECT_EQ(functions[0]->GetCatFreq(), 0);
        EXPECT_EQ(functions[0]->GetCatLesion(), 1);
        EXPECT_EQ(functions[0]->GetCatProb(), 1);
        EXPECT_EQ(functions[1]->GetAnalisysPLr(), '-');
        EXPECT_EQ(functions[1]->GetDirectPLr(), '-');
        EXPECT_EQ(functions[1]->GetCategory(), PerformanceLevelCalculation::Category2);
        EXPECT_EQ(document.AssignAnalisysPLrToSF(7, &point), 0);
        EXPECT_EQ(document.AssignAnalisysPLrToSF(1, nullptr), 0);
    }
    CRiskZone& unrated = addPoint(5, 1, QString(), {{{9, 3, 1}}});
    EXPECT_EQ(document.RecalculatePLrForAssocSF(&unrated, &hazardOf(unrated, 0)), 0);
}

TEST_F(SafetyFunctionTest, MeasureLevelsAreRaisedNeverLowered)
{
    CRiskZone& point = addPoint(3, 1, QString(), {{{1, 3, 2}, {1, 3, 2}, {1, 3, 2}}});
    RiskData& hazard = hazardOf(point, 0);
    EXPECT_EQ(document.ChangePLrForCorrectiveMeasures(nullptr, &point, &hazard), 0);

    dialogs.levels = std::vector<MeasurePLrRecord>{
        {{4, 1, 1, 0, 3, 5}, 1, 0}, {{2, 0, 0, 0, 1, 0}, 0, 1}, {{3, 1, 1, 1, 4, 1}, 1, 2}, {{5, 0, 0, 0, 4, 0}, 0, 7}};
    EXPECT_EQ(document.ChangePLrForCorrectiveMeasures(nullptr, &point, &hazard), 4);

    const MCData& raised = measureOf(point, 0, 0);
    EXPECT_EQ(raised.GetPLr(), 4);
    EXPECT_EQ(raised.IsDirectPL(), 1);
    EXPECT_EQ(raised.GetFreq(), 1);
    EXPECT_EQ(raised.GetLesion(), 1);
    EXPECT_EQ(raised.GetProbability(), 0);
    EXPECT_EQ(raised.GetCategory(), 3);
    EXPECT_EQ(raised.GetProbSILW(), 5);
    for (int kept : {1, 2}) {
        EXPECT_EQ(measureOf(point, 0, kept).GetPLr(), 3) << kept;
        EXPECT_EQ(measureOf(point, 0, kept).GetCategory(), 2) << kept;
    }
    EXPECT_TRUE(document.IsModified());
}

TEST_F(SafetyFunctionTest, AReadOnlyUserRaisesNoMeasureLevel)
{
    CRiskZone& point = addPoint(3, 1, QString(), {{{1, 3, 2}}});
    dialogs.levels = std::vector<MeasurePLrRecord>{{{5, 0, 0, 0, 4, 0}, 0, 0}};
    app.canEdit = false;
    EXPECT_EQ(document.ChangePLrForCorrectiveMeasures(nullptr, &point, &hazardOf(point, 0)), 0);
    EXPECT_EQ(measureOf(point, 0, 0).GetPLr(), 3);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(SafetyFunctionTest, AssociatedLevelsAreWrittenByTheNormativeGraph)
{
    struct Case
    {
        int graph;
        int PLr;
        const char* expected;
    };
    const Case cases[] = {
        {1, 3, "Operation A03.1 Plr = c Cat. 2, Cleaning A03.1 Plr = - Cat. -"},
        {0, 3, "Operation A03.1 Plr = c, Cleaning A03.1 Plr = -"},
        {1, 0, "Operation A03.1 Plr = - Cat. -, Cleaning A03.1 Plr = - Cat. -"},
        {0, 0, "Operation A03.1 Plr = -, Cleaning A03.1 Plr = -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        document.DeleteContents();
        document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
        document.SetNormativeGraph(c.graph);
        // A mode of the other kind is named by its own description, though the kind has a
        // standard one.
        CRiskZone& point = addPoint(3, {{1, QStringLiteral("Own text")}, {ModeData::ModeOther, QStringLiteral("Cleaning")}},
                                    {{{1, c.PLr, 2}}});
        // Each mode holds its own copy of the measures; the second's has no level.
        point.GetModesLst().back()->GetAt(0)->GetMCAt(0)->SetPlrOrSIL(0, 0);
        QString text = QStringLiteral("stale");
        EXPECT_EQ(document.GetAssocPLrs(&point, 1, text), 1);
        EXPECT_EQ(text, QString::fromLatin1(c.expected));
        text = QStringLiteral("kept");
        EXPECT_EQ(document.GetAssocPLrs(&point, 2, text), 0);
        EXPECT_EQ(text, QStringLiteral("kept"));
    }
}

TEST_F(SafetyFunctionTest, TheGraphicModelGathersMeasuresOfEveryAccessPoint)
{
    document.SetNormativeGraph(1);
    CRiskZone& first = addPoint(1, 1, QString(), {{{4, 2, 1, QStringLiteral("K1")}}, {{5, 2, 1}}});
    CRiskZone& second = addPoint(2, 2, QStringLiteral("Setting"),
                                 {{{4, 4, 3, QStringLiteral("K2")}, {4, 1, 0, QStringLiteral("K1")}}});

    std::vector<CRiskZone*> points;
    std::vector<ModeData*> modes;
    std::vector<MCData*> measures;
    std::vector<int> indexes{9};
    EXPECT_EQ(document.GetMCListForSFId(4, points, modes, measures, indexes), 3);
    EXPECT_EQ(points, (std::vector<CRiskZone*>{&first, &second, &second}));
    EXPECT_EQ(measures, (std::vector<MCData*>{&measureOf(first, 0, 0), &measureOf(second, 0, 0),
                                              &measureOf(second, 0, 1)}));
    EXPECT_EQ(indexes, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(document.GetMCListForSFId(0, points, modes, measures, indexes), 0);
    EXPECT_TRUE(points.empty() && modes.empty() && measures.empty() && indexes.empty());

    QString text;
    EXPECT_EQ(document.GetAssocPLrs(nullptr, 4, text), 1);
    EXPECT_EQ(text, QStringLiteral("Operation A01.1 Plr = b Cat. 1, Setting A02.1 Plr = d Cat. 3, "
                                   "Setting A02.1 Plr = d Cat. 3"));

    text = QStringLiteral("refs ");
    EXPECT_EQ(document.GetMCRefStrings(4, text), 3);
    EXPECT_EQ(text, QStringLiteral("refs (K1)(K1,K2)"));
    EXPECT_EQ(document.GetMCRefStrings(5, text), 0);
    EXPECT_EQ(text, QStringLiteral("refs (K1)(K1,K2)"));
}

TEST_F(SafetyFunctionTest, TheComboListsGraphicFunctionsByIdAndCanLeaveOutThoseWithSubsystems)
{
    addGraphicFunction(1, QStringLiteral("Guard"), {7});
    addGraphicFunction(1, QStringLiteral("Stop"));
    addGraphicFunction(2, QStringLiteral("Speed"));
    RecordingComboItems combo;
    combo.items = {{QStringLiteral("stale"), 5}};

    EXPECT_EQ(document.FillCbWithSafetyList(combo, 1, 0), 4);
    EXPECT_EQ(combo.items, (std::vector<std::pair<QString, qintptr>>{{QStringLiteral("<Create New>"), -1},
                                                                     {QStringLiteral("Guard"), 1},
                                                                     {QStringLiteral("Stop"), 2},
                                                                     {QStringLiteral("Speed"), 3}}));
    EXPECT_TRUE(combo.adjusted);
    EXPECT_EQ(document.FillCbWithSafetyList(combo, 0, 1), 2);
    EXPECT_EQ(combo.items, (std::vector<std::pair<QString, qintptr>>{{QStringLiteral("Stop"), 2},
                                                                     {QStringLiteral("Speed"), 3}}));
}

// Inputs 10 and 11 carry subsystem 1 (category 3: element 1 on 10 in the first channel,
// element 2 on 11 in the second); input 50 is the copy of 10.
class ReplicatePLDataTest : public SafetyFunctionTest
{
protected:
    ReplicatePLDataTest()
    {
        app.elementTypes = {{LayoutFixtureTypes::InputType, MatrixTableItem{0, 1000, 0, 0, {}, {}}}};
        CMovrekDoc::InitializeIdGenerator(document.GetLayoutIdGenerator(), app.elementTypes, 0);
        source = &layout.place<CLayoutInputElement>(1010, LayoutFixtureTypes::InputType);
        second = &layout.place<CLayoutInputElement>(1011, LayoutFixtureTypes::InputType);
        target = &layout.place<CLayoutInputElement>(1050, LayoutFixtureTypes::InputType);
        second->SetRect(QRect(0, 0, 50, 50));
        target->SetRect(QRect(500, 0, 50, 50));
        auto& model = document.GetPLGfxData();
        for (long id : {1, 2}) {
            PerformanceLevelCalculation::BElement element;
            element.SetLayoutElementId(id == 1 ? 1010 : 1011);
            model.GetMapOfElements()[id] = element;
            model.GetElementIdGen().MarkID(quint32(id));
        }
        auto& subsystem = model.GetMapOfSubsystems()[1];
        subsystem.SetName(QStringLiteral("Door switches"));
        subsystem.SetCategory(PerformanceLevelCalculation::Category3);
        for (auto [channel, element] : {std::pair{subsystem.GetFirstChannelGfx(), 1L},
                                        std::pair{subsystem.GetRealSecondChannel(), 2L}}) {
            PerformanceLevelCalculation::BloquePLGfx block;
            block.AddElementRefToBl(element);
            channel->AddBlock(block);
        }
        model.GetSubsystemIdGen().MarkID(1);
        source->GetSBRefs()->IdRefAdd(1);
        second->GetSBRefs()->IdRefAdd(1);
    }

    DocumentLayoutBuilder layout{document};
    CLayoutInputElement* source = nullptr;
    CLayoutInputElement* second = nullptr;
    CLayoutInputElement* target = nullptr;
};

TEST_F(ReplicatePLDataTest, WithoutThePLDataBitNothingIsCopied)
{
    const auto allButPLData = CLayoutElement::copyFlags(CLayoutElement::CopyAll & ~CLayoutElement::CopyPLDiagramData);
    EXPECT_TRUE(document.ReplicatePLData(source, target, allButPLData, 0).empty());
    EXPECT_TRUE(document.ReplicatePLData(nullptr, target, CLayoutElement::CopyAll, 0).empty());
    EXPECT_TRUE(document.ReplicatePLData(source, nullptr, CLayoutElement::CopyAll, 0).empty());
    EXPECT_EQ(document.GetLayoutElementCount(), 3);
    EXPECT_EQ(document.GetPLGfxData().GetSBCount(), 1);
    EXPECT_TRUE(target->GetSBRefs()->IdRefGetSet().empty());
}

TEST_F(ReplicatePLDataTest, TheArchitectureIsCopiedWithTheLayoutElementsItNeeds)
{
    const ReplicationPairs pairs = document.ReplicatePLData(source, target, CLayoutElement::CopyPLDiagramData, 0);

    ASSERT_EQ(pairs.size(), 2u);
    ASSERT_EQ(document.GetLayoutElementCount(), 4);
    auto* made = static_cast<CLayoutElement*>(document.GetLayoutElementLst().back());
    // The first free id of the type.
    EXPECT_EQ(made->GetId(), 1000);
    EXPECT_TRUE(std::find(pairs.begin(), pairs.end(), PerformanceLevelCalculation::ReplicationPair(second, made))
                != pairs.end());
    EXPECT_TRUE(std::find(pairs.begin(), pairs.end(), PerformanceLevelCalculation::ReplicationPair(source, target))
                != pairs.end());
    EXPECT_EQ(document.GetPLGfxData().GetSBCount(), 2);
    EXPECT_EQ(target->GetSBRefs()->IdRefGetSet(), (std::set<long>{2}));
    EXPECT_EQ(made->GetSBRefs()->IdRefGetSet(), (std::set<long>{2}));
}

TEST_F(ReplicatePLDataTest, IdsOfCopiesADroppedSubsystemTookAwayGoBack)
{
    // The element id the copy of element 2 would get is taken, so the subsystem is dropped
    // after the copy of layout element 1011 was made.
    document.GetPLGfxData().GetMapOfElements()[3] = PerformanceLevelCalculation::BElement();

    EXPECT_TRUE(document.ReplicatePLData(source, target, CLayoutElement::CopyPLDiagramData, 0).empty());

    EXPECT_EQ(document.GetLayoutElementCount(), 3);
    EXPECT_EQ(document.GetPLGfxData().GetSBCount(), 1);
    long next = -1;
    EXPECT_EQ(document.GenerateLayoutIdForElementType(LayoutFixtureTypes::InputType, next), 1);
    EXPECT_EQ(next, 1000);
}

// An embedded-solution element 2600 on the layout, an input 1400 beside it, and a catalog
// device with an input, an output, a reset and a safety solution.
class ESSTemplateTest : public SafetyFunctionTest
{
protected:
    using Solution = ESDCatalogData::ESafetySolution;

    ESSTemplateTest()
    {
        for (int type : {13, 14, 21, 26})
            app.elementTypes[uint16_t(type)] = MatrixTableItem{0, type * 100, 0, 0, {}, {}};
        CMovrekDoc::InitializeIdGenerator(document.GetLayoutIdGenerator(), app.elementTypes, 0);
        element = &layout.place<LayoutMatrixSpace::CLayoutESSElement>(2600, 26);
        other = &layout.place<CLayoutInputElement>(1400, 14);
        device.SetManufacturer(QStringLiteral("Sick"));
        device.SetModels(QStringLiteral("C4000"));
        device.SetDeviceName(QStringLiteral("Light curtain"));
        addSolution("OSSD", 13, Solution::Input);
        addSolution("EDM", 14, Solution::Output);
        addSolution("Restart", 21, Solution::Reset);
        addSolution("Curtain", 13, Solution::Safety);
        document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
        document.SetModifiedFlag(false);
    }

    void addSolution(const char* name, int elementType, Solution::essType type)
    {
        device.Add(Solution(QString::fromLatin1(name), QString(), 'e', elementType, type,
                            PerformanceLevelCalculation::Category4, 1e-8, 0.0));
    }

    DocumentLayoutBuilder layout{document};
    LayoutMatrixSpace::CLayoutESSElement* element = nullptr;
    CLayoutInputElement* other = nullptr;
    ESDCatalogData::ESafetySolutionDevice device;
    const QUuid catalog{QStringLiteral("{6b1c3e52-3d1f-4b7e-9a51-0c2d7f1e8a11}")};
};

enum class ESSRefusal { NoDevice, NoElement, HoldsAnElement, HasALink };

class ESSTemplateRefusalTest : public ESSTemplateTest, public ::testing::WithParamInterface<ESSRefusal>
{
};

TEST_P(ESSTemplateRefusalTest, TheElementIsLeftAsItWas)
{
    const ESSRefusal refusal = GetParam();
    if (refusal == ESSRefusal::HoldsAnElement)
        layout.place<CLayoutInputElement>(1401, 14, element);
    if (refusal == ESSRefusal::HasALink)
        layout.link(*element, *other);
    const size_t held = element->GetContainedElements().size();

    EXPECT_EQ(document.AssignESSDTemplate(refusal == ESSRefusal::NoElement ? nullptr : element,
                                          refusal == ESSRefusal::NoDevice ? nullptr : &device,
                                          CMovrekDoc::ESDTemplateCopyDeviceData, catalog),
              0);

    EXPECT_EQ(element->GetContainedElements().size(), held);
    EXPECT_TRUE(element->GetManufacturer().isEmpty());
    EXPECT_TRUE(element->GetCatalogGUID().isNull());
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(app.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Causes, ESSTemplateRefusalTest,
                         ::testing::Values(ESSRefusal::NoDevice, ESSRefusal::NoElement, ESSRefusal::HoldsAnElement,
                                           ESSRefusal::HasALink));

TEST_F(ESSTemplateTest, TheDevicesSolutionsBecomeTheElementsContents)
{
    EXPECT_EQ(document.AssignESSDTemplate(element, &device, CMovrekDoc::ESDTemplateCopyDeviceData, catalog), 1);

    EXPECT_EQ(element->GetManufacturer(), QStringLiteral("Sick"));
    EXPECT_EQ(element->GetProductRef(), QStringLiteral("C4000"));
    EXPECT_EQ(element->GetManufacturerDescription(), QStringLiteral("Light curtain"));
    EXPECT_EQ(element->GetCatalogGUID(), catalog);
    // The input, output and reset solutions; the safety solution is PL data only.
    std::vector<QString> made;
    for (const CLayoutElement* held : element->GetContainedElements())
        made.push_back(held->GetManufacturerDescription());
    EXPECT_EQ(made, (std::vector<QString>{QStringLiteral("OSSD"), QStringLiteral("EDM"), QStringLiteral("Restart")}));
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ESSTemplateTest, SolutionsThatCannotBeConvertedAreReported)
{
    // No ids are left for element type 77.
    addSolution("Muting", 77, Solution::Input);

    EXPECT_EQ(document.AssignESSDTemplate(element, &device, 0, catalog), 1);

    EXPECT_TRUE(element->GetManufacturer().isEmpty());
    EXPECT_EQ(element->GetContainedElements().size(), 3u);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("WARNING: Not all solutions could be converted to Qentar subsystems.\n"
                                                  "Verify the PLDiagram tree.\nRest of the data was loaded correctly."));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
}

TEST_F(ESSTemplateTest, UnderThePLDiagramSafetySolutionsBecomePLDataAndSafetyFunctionsWhenAsked)
{
    for (unsigned flags : {0u, unsigned(CMovrekDoc::ESDTemplateCreateSafetyFunctions)}) {
        SCOPED_TRACE(flags);
        for (CLayoutElement* held : element->GetContainedElements()) {
            element->RemoveElementPos(held);
            held->Free();
            delete held;
        }
        document.GetPLGfxData().DeleteAll();
        document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
        frame.steps.clear();

        EXPECT_EQ(document.AssignESSDTemplate(element, &device, flags, catalog), 1);

        const auto& functions = document.GetPLGfxData().GetSafetyFunctionMap();
        ASSERT_EQ(functions.size(), flags ? 1u : 0u);
        if (flags) {
            const std::set<long> subsystems = subsystemsOf(functions.begin()->second);
            ASSERT_EQ(subsystems.size(), 1u);
            EXPECT_TRUE(element->GetSBRefs()->IdRefExists(*subsystems.begin()));
        }
        EXPECT_GE(document.GetPLGfxData().GetSBCount(), 1);
        EXPECT_TRUE(frame.steps.contains(QStringLiteral("RefreshPLDiagramView 1")));
        EXPECT_TRUE(app.boxes.empty());
    }
}
