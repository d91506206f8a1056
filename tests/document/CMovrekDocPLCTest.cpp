#include "document/CMovrekDoc.h"

#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "RecordingApp.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/libraries/CXMLPLCParamManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace LayoutMatrixSpace;
using namespace LayoutFixtureTypes;

namespace {

// A document with its application, whose layout the test builds.
struct PlacedLayout
{
    RecordingApp app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
};

struct PLCUpkeep : ::testing::Test, PlacedLayout
{
};

std::vector<long> relayIdsOf(const std::vector<CLayoutSafetyRelay*>& relays)
{
    return idsOf(CLayoutObjectList(relays.begin(), relays.end()));
}

// Two chains, each relay's table naming elements of both:
//   input 1000 -> relay 4000 -> output 2000,  input 1001 -> relay 4001 -> output 2001.
struct RelayChains : PlacedLayout
{
    RelayChains()
    {
        auto& in0 = layout.place<CLayoutInputElement>(1000, InputType);
        auto& in1 = layout.place<CLayoutInputElement>(1001, InputType);
        second = &layout.place<CLayoutSafetyRelay>(4001, RelayType);
        first = &layout.place<CLayoutSafetyRelay>(4000, RelayType);
        auto& out0 = layout.place<CLayoutOutputElement>(2000, OutputType);
        auto& out1 = layout.place<CLayoutOutputElement>(2001, OutputType);
        layout.link(in0, *first);
        layout.link(*first, out0);
        layout.link(in1, *second);
        layout.link(*second, out1);
        first->GetSFTable().Add(1, 1000, 2000);
        first->GetSFTable().Add(2, 1001, 2001);
        second->GetSFTable().Add(3, 1001, 2001);
        second->GetSFTable().Add(4, 1000, 2000);
    }

    CLayoutSafetyRelay* first;
    CLayoutSafetyRelay* second;
};

} // namespace

TEST(RelaysOnRoute, OnlyTheRelaysOnARouteWithTheElementLoseIt)
{
    const struct
    {
        long id;
        int mode;
        std::vector<long> changed;
    } cases[] = {
        {2000, 1, {4000}}, {2001, 1, {4001}}, {1000, 2, {4000}}, {1001, 0, {4001}},
        // An output named as an input, and an id no element has, change nothing.
        {2000, 2, {}}, {9999, 2, {}},
        // An input is upstream of every relay, never downstream of one.
        {1000, 1, {}},
    };
    for (const auto& c : cases) {
        RelayChains layout;
        const int before = layout.first->GetSFTable().GetCount() + layout.second->GetSFTable().GetCount();
        EXPECT_EQ(relayIdsOf(layout.document.RemoveIOFromSafetyRelaysOnRoute(c.id, c.mode)), c.changed)
            << c.id << " mode " << c.mode;
        const int after = layout.first->GetSFTable().GetCount() + layout.second->GetSFTable().GetCount();
        EXPECT_EQ(before - after, int(c.changed.size())) << c.id;
    }
}

namespace {

using ParamMap = PLCCfgParams::Map;

ParamMap params(std::initializer_list<std::pair<const quint32, QString>> entries) { return ParamMap(entries); }

// A library with a set for the output type and one for the input type.
std::unique_ptr<CXMLPLCParamManager> libraryWith(const ParamMap& inputs, const ParamMap& outputs, int overwrite)
{
    auto library = std::make_unique<CXMLPLCParamManager>();
    XMLElementPLCParams set;
    set.SetInputParams(inputs);
    set.SetOutputParams(outputs);
    set.SetOverWriteCondition(overwrite);
    for (qint16 type : {InputType, OutputType}) {
        library->Add(type);
        library->Set(type, set);
    }
    return library;
}

void parseLogic(CLayoutLogicBlock& block, const char* text)
{
    LogicParam offending;
    ASSERT_EQ(block.GetLogicExp().ParseStringToExpr(QString::fromLatin1(text), offending),
              CLogicBlockExpression::Parsed);
}

} // namespace

TEST_F(PLCUpkeep, LibraryParametersReplaceAnElementsOwnUnlessTheyMayNotOverwriteThem)
{
    const ParamMap offered = params({{1, QStringLiteral("I0.0")}, {2, QStringLiteral("I0.1")}});
    const ParamMap own = params({{7, QStringLiteral("kept")}, {8, QString()}});
    const struct
    {
        ParamMap before;
        int overwrite;
        int result;
        ParamMap after;
    } cases[] = {
        {own, 0, 0, own},
        {own, 1, 1, offered},
        // Only empty values, or another number of entries, are taken over whatever the flag.
        {params({{7, QString()}, {8, QString()}}), 0, 1, offered},
        {params({{7, QStringLiteral("kept")}}), 0, 1, offered},
    };
    auto& input = layout.place<CLayoutInputElement>(1000, InputType);
    for (const auto& c : cases) {
        input.GetPLCParams()->GetMap() = c.before;
        EXPECT_EQ(document.AssignPLCParametersToElement(&input, *libraryWith(offered, {}, c.overwrite)), c.result);
        EXPECT_EQ(input.GetPLCParams()->GetMap(), c.after);
    }

    // An output takes the input set as feedback and the output set as its own.
    auto& output = layout.place<CLayoutOutputElement>(2000, OutputType);
    const ParamMap outputs = params({{1, QStringLiteral("Q0.0")}});
    EXPECT_EQ(document.AssignPLCParametersToElement(&output, *libraryWith(offered, outputs, 0)), 1);
    EXPECT_EQ(output.GetPLCFeedbackParams()->GetMap(), offered);
    EXPECT_EQ(output.GetPLCParams()->GetMap(), outputs);

    // No set for the type, no element, or no right to edit: nothing changes.
    auto& block = layout.place<CLayoutLogicBlock>(3000, LogicType);
    EXPECT_EQ(document.AssignPLCParametersToElement(&block, *libraryWith(offered, outputs, 1)), 0);
    EXPECT_EQ(document.AssignPLCParametersToElement(nullptr, *libraryWith(offered, outputs, 1)), 0);
    app.canEdit = false;
    input.GetPLCParams()->GetMap() = own;
    EXPECT_EQ(document.AssignPLCParametersToElement(&input, *libraryWith(offered, outputs, 1)), 0);
    EXPECT_EQ(input.GetPLCParams()->GetMap(), own);
}

TEST_F(PLCUpkeep, ThePLCsElementsTakeTheLibraryWithProgressShown)
{
    DocumentTestHost::RecordingFrame frame;
    document.SetFrame(&frame);
    auto& plc = layout.place<CLayoutPLC>(6000, PLCType);
    auto& input = layout.place<CLayoutInputElement>(1000, InputType);
    auto& output = layout.place<CLayoutOutputElement>(2000, OutputType);
    layout.place<CLayoutInputElement>(1001, InputType);
    input.SetPLC(6000, 0);
    output.SetPLC(6000, 0);
    input.GetPLCParams()->GetMap() = params({{1, QStringLiteral("own")}});

    const auto library = libraryWith(params({{1, QStringLiteral("I")}}), {}, 0);
    EXPECT_EQ(document.AssignPLCParametersToPLCElements(&plc, *library), 1);
    EXPECT_EQ(frame.steps, (QStringList{QStringLiteral("SetProgressBar 0"), QStringLiteral("SetProgressBar 50"),
                                        QStringLiteral("SetProgressBar 100"), QStringLiteral("SetProgressBar 0")}));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(output.GetPLCFeedbackParams()->GetMap(), params({{1, QStringLiteral("I")}}));
    EXPECT_EQ(input.GetPLCParams()->GetMap(), params({{1, QStringLiteral("own")}}));
    EXPECT_EQ(document.AssignPLCParametersToPLCElements(nullptr, CXMLPLCParamManager()), 0);
    document.SetFrame(nullptr);
}

TEST_F(PLCUpkeep, ElementsFromTemplatesAreOfferedForPLCChangeUnlessThereAreNone)
{
    DocumentTestHost::ScriptedDialogs dialogs;
    document.SetDialogs(&dialogs);
    CLayoutObjectList none;
    document.ChangeElementsPLC(none);
    CLayoutObjectList taken{&layout.place<CLayoutInputElement>(1000, InputType),
                            &layout.place<CLayoutOutputElement>(2000, OutputType)};
    document.ChangeElementsPLC(taken);
    EXPECT_EQ(dialogs.plcChanges, std::vector<size_t>{2});
    document.SetDialogs(nullptr);
}

TEST_F(PLCUpkeep, AnElementFitsAPLCWithAllOrNoneOfItsParameters)
{
    auto& plc = layout.place<CLayoutPLC>(6000, PLCType);
    plc.AddParam(QStringLiteral("address"), CParamData::InputParams);
    plc.AddParam(QStringLiteral("channel"), CParamData::InputParams);
    plc.AddParam(QStringLiteral("output"), CParamData::OutputParams);
    auto& input = layout.place<CLayoutInputElement>(1000, InputType);
    auto& output = layout.place<CLayoutOutputElement>(2000, OutputType);
    const struct
    {
        CLayoutTypedElement* element;
        ParamMap own;
        long plcId;
        int fits;
    } cases[] = {
        {&input, {}, 6000, 1},
        {&input, params({{9, QString()}}), 6000, 1},
        {&input, params({{1, QString()}}), 6000, 0},
        {&input, params({{1, QString()}, {2, QString()}}), 6000, 1},
        {&output, params({{1, QString()}}), 6000, 1},
        {&output, params({{1, QString()}, {2, QString()}}), 6000, 1},
        {&input, {}, 6001, 0},
    };
    for (const auto& c : cases) {
        c.element->GetPLCParams()->GetMap() = c.own;
        EXPECT_EQ(document.VerifyPLCForElement(c.plcId, c.element), c.fits) << c.element->GetId();
    }
    auto& block = layout.place<CLayoutLogicBlock>(3000, LogicType);
    EXPECT_EQ(document.VerifyPLCForElement(6000, &block), 0);
}

TEST_F(PLCUpkeep, AssigningAndDisconnectingAPLCLeavesTheOtherPLCsElements)
{
    auto& plc = layout.place<CLayoutPLC>(6000, PLCType);
    auto& box = layout.place<CLayoutContainer>(5000, ContainerType);
    auto& inner = layout.place<CLayoutContainer>(5001, ContainerType, &box);
    auto& input = layout.place<CLayoutInputElement>(1000, InputType);
    auto& nested = layout.place<CLayoutOutputElement>(2000, OutputType, &inner);
    auto& module = layout.place<CLayoutIOModule>(10, IOModuleType, &box);
    auto& other = layout.place<CLayoutOutputElement>(2001, OutputType);
    auto& otherModule = layout.place<CLayoutIOModule>(11, IOModuleType);

    EXPECT_EQ(document.AssignPLCToLstOfElements(nullptr, 6000), 0);
    const CLayoutObjectList mine{&input, &nested, &module, &plc};
    EXPECT_EQ(document.AssignPLCToLstOfElements(&mine, 6000), 3);
    const CLayoutObjectList theirs{&other, &otherModule};
    EXPECT_EQ(document.AssignPLCToLstOfElements(&theirs, 6001), 2);
    input.GetPLCParams()->Add(1, QStringLiteral("I0.0"));
    nested.GetPLCParams()->Add(1, QStringLiteral("Q0.0"));
    other.GetPLCParams()->Add(1, QStringLiteral("Q1.0"));

    document.DisconnectPLCFromElements(&plc);
    for (const CLayoutTypedElement* element : std::initializer_list<const CLayoutTypedElement*>{&input, &nested}) {
        EXPECT_EQ(element->GetPLC(), -1) << element->GetId();
        EXPECT_EQ(element->GetPLCParams()->GetCount(), 0) << element->GetId();
    }
    EXPECT_EQ(module.GetPLC(), -1);
    EXPECT_EQ(other.GetPLC(), 6001);
    EXPECT_EQ(other.GetPLCParams()->GetCount(), 1);
    EXPECT_EQ(otherModule.GetPLC(), 6001);
}

TEST_F(PLCUpkeep, ParametersThePLCNoLongerHasAreDropped)
{
    auto& output = layout.place<CLayoutOutputElement>(2000, OutputType);
    auto& relay = layout.place<CLayoutAuxRelay>(3100, AuxRelayType);
    auto& input = layout.place<CLayoutInputElement>(1000, InputType);
    auto& foreign = layout.place<CLayoutOutputElement>(2001, OutputType);
    foreign.SetPLC(6001, 0);
    for (CLayoutTypedElement* element : std::initializer_list<CLayoutTypedElement*>{&output, &relay, &input})
        element->SetPLC(6000, 0);
    const ParamMap full = params({{1, QStringLiteral("a")}, {2, QStringLiteral("b")}});
    elementAddInfo noted;
    noted.SetModule(QStringLiteral("rack 1"));
    const auto reset = [&] {
        const std::vector<CLayoutTypedElement*> elements{&output, &relay, &input, &foreign};
        for (CLayoutTypedElement* element : elements)
            element->GetPLCParams()->GetMap() = full;
        for (COutputFeedbackInfo* feedback : std::initializer_list<COutputFeedbackInfo*>{&output, &relay, &foreign}) {
            feedback->GetPLCFeedbackParams()->GetMap() = full;
            feedback->SetAddFbInfo(&noted);
        }
    };

    reset();
    document.DeleteElementParametersForPLC(CLayoutOutputElement::staticClass(), 6000, params({{2, QString()}}), 0);
    EXPECT_EQ(output.GetPLCParams()->GetMap(), params({{2, QStringLiteral("b")}}));
    EXPECT_EQ(relay.GetPLCParams()->GetMap(), full);
    EXPECT_EQ(foreign.GetPLCParams()->GetMap(), full);
    EXPECT_TRUE(document.IsModified());

    reset();
    document.DeleteElementParametersForPLC(CLayoutTypedElement::staticClass(), 6000, {}, 1);
    EXPECT_EQ(input.GetPLCParams()->GetCount(), 0);
    EXPECT_EQ(relay.GetPLCParams()->GetCount(), 0);
    EXPECT_TRUE(relay.GetAddFbInfo()->GetModule().isEmpty());
    EXPECT_EQ(relay.GetPLCFeedbackParams()->GetMap(), full);

    reset();
    document.DeleteElementFeedbackParametersForPLC(6000, params({{1, QString()}}), 0);
    EXPECT_EQ(output.GetPLCFeedbackParams()->GetMap(), params({{1, QStringLiteral("a")}}));
    EXPECT_EQ(relay.GetPLCFeedbackParams()->GetMap(), params({{1, QStringLiteral("a")}}));
    EXPECT_EQ(output.GetPLCParams()->GetMap(), full);
    EXPECT_EQ(output.GetAddFbInfo()->GetModule(), QStringLiteral("rack 1"));
    document.DeleteElementFeedbackParametersForPLC(6000, {}, 1);
    EXPECT_EQ(output.GetPLCFeedbackParams()->GetCount(), 0);
    EXPECT_TRUE(output.GetAddFbInfo()->GetModule().isEmpty());
    EXPECT_EQ(foreign.GetPLCFeedbackParams()->GetMap(), full);

    reset();
    const ParamMap kept = params({{2, QString()}});
    document.ChangePLCParamsForElement(&input, &kept, 0);
    EXPECT_EQ(input.GetPLCParams()->GetMap(), params({{2, QStringLiteral("b")}}));
    document.ChangePLCParamsForElement(&foreign, nullptr, 1);
    EXPECT_EQ(foreign.GetPLCParams()->GetCount(), 0);
    EXPECT_TRUE(foreign.GetAddFbInfo()->GetModule().isEmpty());
    document.ChangePLCParamsForElement(nullptr, &kept, 1);
}

TEST_F(PLCUpkeep, AnOutputsFeedbackGetsThePLCsInputParametersItLacks)
{
    auto& plc = layout.place<CLayoutPLC>(6000, PLCType);
    plc.AddParam(QStringLiteral("address"), CParamData::InputParams);
    plc.AddParam(QStringLiteral("channel"), CParamData::InputParams);
    auto& output = layout.place<CLayoutOutputElement>(2000, OutputType);
    auto& input = layout.place<CLayoutInputElement>(1000, InputType);
    output.GetPLCFeedbackParams()->Add(2, QStringLiteral("kept"));
    document.MatchParametersToPLC(plc, &output);
    EXPECT_EQ(output.GetPLCFeedbackParams()->GetMap(), params({{1, QString()}, {2, QStringLiteral("kept")}}));
    document.MatchParametersToPLC(plc, &input);
    EXPECT_EQ(input.GetPLCParams()->GetCount(), 0);
}

TEST_F(PLCUpkeep, RemovingAnInputInvalidatesOnlyTheBlocksThatNamedIt)
{
    auto& input = layout.place<CLayoutInputElement>(1000, InputType);
    auto& other = layout.place<CLayoutInputElement>(1001, InputType);
    auto& naming = layout.place<CLayoutLogicBlock>(3000, LogicType);
    auto& silent = layout.place<CLayoutLogicBlock>(3001, LogicType);
    auto& box = layout.place<CLayoutContainer>(5000, ContainerType);
    auto& boxed = layout.place<CLayoutLogicBlock>(3002, LogicType, &box);
    layout.link(input, naming);
    layout.link(input, silent);
    layout.link(other, naming);
    layout.link(other, silent);
    parseLogic(naming, "1000 AND 1001");
    parseLogic(silent, "1001");
    for (CLayoutLogicBlock* block : {&naming, &silent, &boxed})
        block->SetValidStatus(1);
    EXPECT_EQ(document.CheckAllLogicExpressions(), 1);

    const std::vector<CLayoutLogicBlock*> changed = document.RemoveInputFromLogicExpressions(input);
    EXPECT_EQ(changed, (std::vector<CLayoutLogicBlock*>{&naming}));
    EXPECT_EQ(naming.IsValid(), 0);
    EXPECT_EQ(silent.IsValid(), 1);
    EXPECT_EQ(document.CheckAllLogicExpressions(), 0);

    // A contained block that is not valid counts as well.
    naming.SetValidStatus(1);
    boxed.SetValidStatus(0);
    EXPECT_EQ(document.CheckAllLogicExpressions(), 0);
}
