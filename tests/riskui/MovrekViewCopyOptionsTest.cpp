#include "GraphicModelTestSupport.h"
#include "MovrekViewFixture.h"

#include "platform/MessageBoxStyles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace GraphicModelTestSupport;

namespace {

// What becomes of each of the two safety functions in the copy.
enum class Copied { Own, Shared };

struct CopyCase
{
    const char* name;
    int plModule;
    bool withFunctions;                    // the source's measures refer to two functions of the model
    std::optional<std::map<long, int>> answer; // by index of the function (0, 1); Cancel when empty
    bool asked;
    bool copied;
    std::vector<Copied> functions; // of the copy's measures, when copied with functions
};

void PrintTo(const CopyCase& c, std::ostream* out)
{
    *out << c.name;
}

const CopyCase CopyCases[] = {
    {"standard model", CMovrekDoc::StandardPLModel, true, std::nullopt, false, true, {Copied::Shared, Copied::Shared}},
    {"PL diagram, no functions", CMovrekDoc::PLDiagramModel, false, std::nullopt, false, true, {}},
    {"PL diagram, Cancel", CMovrekDoc::PLDiagramModel, true, std::nullopt, true, false, {}},
    {"duplicate both", CMovrekDoc::PLDiagramModel, true, std::map<long, int>{{0, 1}, {1, 1}}, true, true,
     {Copied::Own, Copied::Own}},
    {"share both", CMovrekDoc::PLDiagramModel, true, std::map<long, int>{{0, 0}, {1, 0}}, true, true,
     {Copied::Shared, Copied::Shared}},
    {"duplicate the first, share the second", CMovrekDoc::PLDiagramModel, true, std::map<long, int>{{0, 1}, {1, 0}},
     true, true, {Copied::Own, Copied::Shared}},
    {"a function left out of the answer is duplicated", CMovrekDoc::PLDiagramModel, true, std::map<long, int>{{1, 0}},
     true, true, {Copied::Own, Copied::Shared}},
};

// An access point of the drawing whose hazard has measures for two safety functions of the model.
struct CopyOptionsFixture : MovrekViewFixture
{
    PerformanceLevelCalculation::CPLDiagramData& model = document.GetPLGfxData();
    std::vector<long> functionIds;
    CRiskZone* source = nullptr;

    void addSource(int plModule, bool withFunctions)
    {
        document.SetPLCalculationModule(plModule);
        source = addRectangle(1, 400, 1000, 800, 1400);
        if (withFunctions) {
            functionIds = {model.AddSafetyFunction(safetyFunction(QStringLiteral("Stop"), 'd', 1, {}, 1)),
                           model.AddSafetyFunction(safetyFunction(QStringLiteral("Guard"), 'c', 1, {}, 1))};
            addHazardWithMeasures(*source, {quint32(functionIds[0]), quint32(functionIds[1])});
        } else {
            addHazardWithMeasures(*source, {});
        }
        document.SetModifiedFlag(false);
    }
    std::map<long, int> byId(const std::map<long, int>& byIndex) const
    {
        std::map<long, int> choices;
        for (const auto& [index, choice] : byIndex)
            choices[functionIds[size_t(index)]] = choice;
        return choices;
    }
};

struct MovrekViewCopyOptionsTest : CopyOptionsFixture, ::testing::WithParamInterface<CopyCase>
{
};

} // namespace

// Shift-dragging an access point and answering Yes copies it; under the PL diagram an access point
// with safety functions asks how each is copied, and Cancel there copies nothing.
TEST_P(MovrekViewCopyOptionsTest, ShiftDuplicateCopiesAsTheOptionsSay)
{
    const CopyCase& c = GetParam();
    addSource(c.plModule, c.withFunctions);
    if (c.answer)
        dialogs.copyChoices = byId(*c.answer);
    const size_t modelSize = model.GetSafetyFunctionMap().size();
    const std::vector<quint32> sourceIds = measureSFIds(*source);

    command(View::SelectCommand);
    press(QPoint(500, 1100));
    ASSERT_EQ(view.GetSelectedAccessPoint(), source);
    const QPoint centre = source->GetCentroid(CRiskZone::DesignOutline);
    app.boxAnswers = {MsgBox::IDYES};
    drag(centre, QPoint(1200, 2000), Qt::ShiftModifier);

    EXPECT_EQ(dialogs.copyOptionsAsked, c.asked ? std::vector<int>{1} : std::vector<int>{});
    EXPECT_EQ(source->GetCentroid(CRiskZone::DesignOutline), centre);
    EXPECT_EQ(measureSFIds(*source), sourceIds) << "the source keeps its functions";
    EXPECT_EQ(model.GetSFCountForAP(1), c.withFunctions ? 2 : 0);
    if (!c.copied) {
        EXPECT_EQ(document.GetAccessPointCount(), 1);
        EXPECT_EQ(view.GetSelectedAccessPoint(), source);
        EXPECT_EQ(model.GetSafetyFunctionMap().size(), modelSize);
        EXPECT_FALSE(document.IsModified());
        return;
    }
    ASSERT_EQ(document.GetAccessPointCount(), 2);
    CRiskZone* copy = last();
    EXPECT_EQ(copy->GetID(), 2);
    EXPECT_EQ(view.GetSelectedAccessPoint(), copy);
    EXPECT_TRUE(document.IsModified());
    const std::vector<quint32> copyIds = measureSFIds(*copy);
    ASSERT_EQ(copyIds.size(), c.functions.size());
    const std::set<long> owned = model.GetSafetyFunctionsbyAPId(2);
    size_t own = 0;
    for (size_t i = 0; i < copyIds.size(); ++i) {
        if (c.functions[i] == Copied::Shared) {
            EXPECT_EQ(copyIds[i], sourceIds[i]) << "measure " << i;
            continue;
        }
        ++own;
        EXPECT_NE(copyIds[i], sourceIds[i]) << "measure " << i;
        EXPECT_TRUE(owned.count(long(copyIds[i]))) << "measure " << i;
        const auto* function = model.GetSafetyFunctionById(long(copyIds[i]));
        ASSERT_NE(function, nullptr);
        EXPECT_EQ(function->GetName(), model.GetSafetyFunctionById(long(sourceIds[i]))->GetName());
    }
    EXPECT_EQ(owned.size(), own);
    EXPECT_EQ(model.GetSafetyFunctionMap().size(), modelSize + own);
}

INSTANTIATE_TEST_SUITE_P(Cases, MovrekViewCopyOptionsTest, ::testing::ValuesIn(CopyCases));

// Pasting copied data asks no options: the pasted access point gets functions of its own.
TEST_F(CopyOptionsFixture, PasteGivesTheAccessPointFunctionsOfItsOwnWithoutAsking)
{
    addSource(CMovrekDoc::PLDiagramModel, true);
    CRiskZone* target = addRectangle(2, 1000, 1000, 1400, 1400);
    // A measure without options is dropped on reading, as an empty one.
    for (const auto& measure : *source->GetModesLst().front()->GetAt(0)->GetMCData())
        measure->SetOptionsSize(1);
    QGuiApplication::clipboard()->clear();
    view.ChangeSelAccessPoint(source);
    command(View::CopyZoneDataCommand);
    view.ChangeSelAccessPoint(target);
    command(View::PasteZoneDataCommand);

    EXPECT_TRUE(dialogs.copyOptionsAsked.empty());
    const std::vector<quint32> ids = measureSFIds(*target);
    ASSERT_EQ(ids.size(), 2u);
    const std::set<long> owned = model.GetSafetyFunctionsbyAPId(2);
    EXPECT_EQ(owned, (std::set<long>{long(ids[0]), long(ids[1])}));
    EXPECT_EQ(owned.count(functionIds[0]) + owned.count(functionIds[1]), 0u);
    EXPECT_EQ(model.GetSFCountForAP(1), 2);
    EXPECT_EQ(measureSFIds(*source), (std::vector<quint32>{quint32(functionIds[0]), quint32(functionIds[1])}));
}


namespace {

// The two ways a user copies an access point: a shift-drag answered Yes, and Copy then Paste
// of its data onto an access point without hazards.
enum class CopyWay { ShiftDuplicate, CopyAndPaste };

void PrintTo(CopyWay way, std::ostream* out)
{
    *out << (way == CopyWay::ShiftDuplicate ? "shift-duplicate" : "copy and paste");
}

struct StandardCopyTest : CopyOptionsFixture, ::testing::WithParamInterface<CopyWay>
{
    static constexpr quint32 Code = 7;

    // An access point of the standard model whose measure names a function with its devices.
    void addStandardSource()
    {
        document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
        source = addRectangle(1, 400, 1000, 800, 1400);
        PerformanceLevelCalculation::FuncData function;
        function.SetName(QStringLiteral("Door interlock"));
        function.AddXMLInputComponentToList(31, QStringLiteral("Door switch"));
        function.AddXMLInputComponentToList(32, QStringLiteral("Light curtain"));
        function.AddXMLLogicComponentToList(41, QStringLiteral("Safety relay"));
        function.AddXMLOutputComponentToList(51, QStringLiteral("Contactor"));
        ASSERT_NE(source->AddSF(Code, function), CRiskZone::NullPosition);
        addHazardWithMeasures(*source, {Code});
        // A measure without options is dropped on reading, as an empty one.
        source->GetModesLst().front()->GetAt(0)->GetMCData()->front()->SetOptionsSize(1);
    }

    // The access point that got the copy.
    CRiskZone* copyBy(CopyWay way)
    {
        command(View::SelectCommand);
        if (way == CopyWay::ShiftDuplicate) {
            press(QPoint(500, 1100));
            app.boxAnswers = {MsgBox::IDYES};
            drag(source->GetCentroid(CRiskZone::DesignOutline), QPoint(1200, 2000), Qt::ShiftModifier);
            return document.GetAccessPointCount() == 2 ? last() : nullptr;
        }
        CRiskZone* target = addRectangle(2, 1000, 1000, 1400, 1400);
        QGuiApplication::clipboard()->clear();
        view.ChangeSelAccessPoint(source);
        command(View::CopyZoneDataCommand);
        view.ChangeSelAccessPoint(target);
        command(View::PasteZoneDataCommand);
        return target;
    }
};

std::string deviceNames(const PerformanceLevelCalculation::CommonSFData::ComponentList* devices)
{
    QStringList names;
    for (const auto& device : *devices)
        names << QStringLiteral("%1 %2").arg(device.id).arg(device.secondText);
    return names.join(QStringLiteral(", ")).toStdString();
}

} // namespace

// A copied access point of the standard model holds its safety functions whole: each with the
// input, logic and output devices its source lists.
TEST_P(StandardCopyTest, TheCopysSafetyFunctionsKeepTheirDevices)
{
    addStandardSource();
    CRiskZone* copy = copyBy(GetParam());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, source);
    ASSERT_EQ(measureSFIds(*copy), std::vector<quint32>{Code});
    const PerformanceLevelCalculation::FuncData* function = copy->GetSFByCode(Code);
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function->GetName(), QStringLiteral("Door interlock"));
    EXPECT_EQ(deviceNames(function->GetCorvaneInputDevices()), "31 Door switch, 32 Light curtain");
    EXPECT_EQ(deviceNames(function->GetCorvaneLogicDevices()), "41 Safety relay");
    EXPECT_EQ(deviceNames(function->GetCorvaneOutputDevices()), "51 Contactor");
    EXPECT_EQ(deviceNames(source->GetSFByCode(Code)->GetCorvaneInputDevices()), "31 Door switch, 32 Light curtain");
}

INSTANTIATE_TEST_SUITE_P(Ways, StandardCopyTest, ::testing::Values(CopyWay::ShiftDuplicate, CopyWay::CopyAndPaste));
