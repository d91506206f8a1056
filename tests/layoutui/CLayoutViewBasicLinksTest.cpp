#include "ContainerPickAnswer.h"
#include "LinkToolScene.h"
#include "NextModalDialog.h"
#include "controls/CMFCButtonEx.h"
#include "layoutui/CLinkIOToInputOptDlg.h"
#include "layoutui/CLinkIOToOutputOptDlg.h"

#include <QRadioButton>

#include <gtest/gtest.h>

using namespace LinkToolSceneFixture;
using LayoutMatrixUI::CLinkIOToInputOptDlg;
using LayoutMatrixUI::CLinkIOToOutputOptDlg;

namespace {

constexpr int PlainLink = CLayoutLink::SwitchedOnLink;
constexpr int ModuleLink = CLayoutLink::IOLink;
constexpr int FeedbackLink = CLayoutLink::FeedbackLink;

// Answers the next signal dialog with the radio button of the id and OK, or Cancel for 0.
template <class Dialog>
NextModalDialog<Dialog>* answerSignals(int radioId)
{
    return new NextModalDialog<Dialog>([radioId](Dialog& dialog) {
        if (!radioId) {
            dialog.reject();
            return;
        }
        dialog.template findChild<QRadioButton*>(QString::number(radioId))->click();
        dialog.template findChild<CustomUICtrls::CMFCButtonEx*>(QStringLiteral("1"))->click();
    });
}

// The signal dialogs' answers are the run's: each test starts and ends with the first ones.
struct LinkTool : LinkToolScene<>
{
    LinkTool() { resetSignals(); }
    ~LinkTool() override { resetSignals(); }
    static void resetSignals()
    {
        CLinkIOToInputOptDlg::m_nSignals = 1;
        CLinkIOToOutputOptDlg::m_nSignal = 0;
    }
    void dropNewLinks()
    {
        while (links().size() > before.size())
            document.DeleteLink(nullptr, static_cast<CLayoutLink*>(document.GetLayoutLinkLst().back()));
    }
    int linkFrom(CLayoutElement& source, CLayoutElement& target)
    {
        view.SetLinkSource(&source);
        return view.DoLinkWithSelection(&target);
    }
};

struct DirectionCase
{
    const char* name;
    CLayoutElement* (*source)(LinkTool&);
    CLayoutElement* (*target)(LinkTool&);
    long from, to;
    long sfRef; // 0: the link records none
};

TEST_F(LinkTool, PlainLinksRunTheWayThePairAllowsAndAnOutputIsAlwaysFed)
{
    const DirectionCase cases[] = {
        {"input to logic", [](LinkTool& t) -> CLayoutElement* { return &t.input; },
         [](LinkTool& t) -> CLayoutElement* { return &t.logic; }, 101, 301, 0},
        {"output to logic", [](LinkTool& t) -> CLayoutElement* { return &t.output; },
         [](LinkTool& t) -> CLayoutElement* { return &t.logic; }, 301, 201, 9},
        {"logic to output", [](LinkTool& t) -> CLayoutElement* { return &t.logic; },
         [](LinkTool& t) -> CLayoutElement* { return &t.output; }, 301, 201, 9},
    };
    for (const DirectionCase& c : cases) {
        dropNewLinks();
        LinkTool& t = *this;
        EXPECT_EQ(linkFrom(*c.source(t), *c.target(t)), 1) << c.name;
        EXPECT_EQ(newLinks(), (std::vector<LinkRow>{{c.from, c.to, PlainLink, 0, 0, c.sfRef}})) << c.name;
        EXPECT_EQ(view.GetLinkTarget(), document.LayoutFindElementById(c.to)) << c.name;
        EXPECT_EQ(view.GetLinkSource(), c.source(t)) << "the source stays for the next target";
    }
}

TEST_F(LinkTool, AModuleLinkTakesTheSignalsChosenInTheDialog)
{
    std::unique_ptr<NextModalDialog<CLinkIOToInputOptDlg>> twoSignals(answerSignals<CLinkIOToInputOptDlg>(1560));
    EXPECT_EQ(linkFrom(module, input), 1);
    twoSignals.reset();
    EXPECT_EQ(newLinks(), (std::vector<LinkRow>{{101, 501, ModuleLink, 2, 0, 0}}));
    EXPECT_EQ(view.GetLinkType(), CLayoutLink::IOLink);
    EXPECT_EQ(view.GetSignalsForInputLink(), 2u);
}

struct OutputSignalCase
{
    int radio;
    int type;
    quint32 inputs, outputs;
};

TEST_F(LinkTool, TheOutputSignalChoiceGivesTheSwitchType)
{
    // Choice 1 is a feedback into the module's inputs, 0 and 2 take one or two outputs.
    for (const OutputSignalCase c : {OutputSignalCase{1562, FeedbackLink, 1, 0}, OutputSignalCase{1560, ModuleLink, 0, 2},
                                     OutputSignalCase{1559, ModuleLink, 0, 1}}) {
        dropNewLinks();
        std::unique_ptr<NextModalDialog<CLinkIOToOutputOptDlg>> answer(answerSignals<CLinkIOToOutputOptDlg>(c.radio));
        EXPECT_EQ(linkFrom(output, module), 1) << c.radio;
        answer.reset();
        ASSERT_EQ(newLinks().size(), 1u) << c.radio;
        const LinkRow made = newLinks().front();
        EXPECT_EQ(std::get<2>(made), c.type) << c.radio;
        EXPECT_EQ(std::get<3>(made), c.inputs) << c.radio;
        EXPECT_EQ(std::get<4>(made), c.outputs) << c.radio;
    }
}

TEST_F(LinkTool, CancellingASignalDialogLinksNothing)
{
    {
        std::unique_ptr<NextModalDialog<CLinkIOToInputOptDlg>> cancel(answerSignals<CLinkIOToInputOptDlg>(0));
        EXPECT_EQ(linkFrom(input, module), 0);
    }
    {
        std::unique_ptr<NextModalDialog<CLinkIOToOutputOptDlg>> cancel(answerSignals<CLinkIOToOutputOptDlg>(0));
        EXPECT_EQ(linkFrom(module, output), 0);
    }
    EXPECT_EQ(links(), before);
    EXPECT_EQ(view.GetLinkType(), CLayoutLink::SwitchedOnLink);
    EXPECT_EQ(view.GetLinkTarget(), nullptr);
}

TEST_F(LinkTool, AnInputAlreadyOnAModuleNamesBothAndLinksNothing)
{
    auto& other = layout.place<CLayoutIOModule>(502, FixtureTypes::IOModule);
    other.SetMaxInputs(2);
    ASSERT_EQ(document.AddLink(&input, &other, CLayoutLink::IOLink, 1, 0, -1), 1);
    const std::vector<LinkRow> linked = links();
    std::unique_ptr<NextModalDialog<CLinkIOToInputOptDlg>> answer(answerSignals<CLinkIOToInputOptDlg>(1559));
    EXPECT_EQ(linkFrom(module, input), 0);
    answer.reset();
    EXPECT_EQ(app.prompts(), std::vector<QString>{"Element 101 is already connected to the IO module 502."});
    EXPECT_EQ(app.boxes.front().style & MsgBox::MB_ICONEXCLAMATION, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(links(), linked);
}

TEST_F(LinkTool, AModuleWithoutFreeInputsRefusesWithAMessage)
{
    module.SetMaxInputs(0);
    std::unique_ptr<NextModalDialog<CLinkIOToInputOptDlg>> answer(answerSignals<CLinkIOToInputOptDlg>(1559));
    EXPECT_EQ(linkFrom(input, module), 0);
    answer.reset();
    EXPECT_EQ(app.prompts(), std::vector<QString>{"Can not link IO Module, verify the modules has enough free I/Os"});
    EXPECT_EQ(links(), before);
}

TEST_F(LinkTool, ALinkToAContainerReachesTheElementsTheSourceMayJoin)
{
    QStringList listed;
    auto pick = AnswerContainerPick({0, 1}, &listed);
    EXPECT_EQ(linkFrom(logic, container), 1);
    pick.reset();
    EXPECT_EQ(listed, (QStringList{"0701.711", "0701.712"}));
    EXPECT_EQ(dialogs.chooserShown, 1);
    EXPECT_EQ(newLinks(), (std::vector<LinkRow>{{301, 711, PlainLink, 0, 0, 9}, {301, 712, PlainLink, 0, 0, 9}}));
    EXPECT_EQ(view.GetLinkTarget(), &inner2);
}

// A view that lets the source reach every element of a container.
struct EveryContainedElementView : LayoutMatrixUI::CLayoutViewBasic
{
    int asked = 0;
    std::vector<CLayoutElement*> OnSelectContainedElement(CLayoutContainer* container, CLayoutElement*) override
    {
        ++asked;
        return container->GetContainedElements();
    }
};

struct ContainerLinkTool : LinkToolScene<EveryContainedElementView>
{
};

TEST_F(ContainerLinkTool, SeveralContainedTargetsAskTheSafetyFunctionOnce)
{
    layout.place<CLayoutOutputElement>(713, FixtureTypes::Output, &container);
    view.SetLinkSource(&relay);
    EXPECT_EQ(view.DoLinkWithSelection(&container), 1);
    EXPECT_EQ(view.asked, 1);
    EXPECT_EQ(dialogs.chooserShown, 1);
    // The relay's own table records the safety function, not the links.
    EXPECT_EQ(newLinks(), (std::vector<LinkRow>{{401, 711, PlainLink, 0, 0, 0},
                                                 {401, 712, PlainLink, 0, 0, 0},
                                                 {401, 713, PlainLink, 0, 0, 0}}));
    EXPECT_EQ(relay.GetSFTable().GetCount(), 1);
}

TEST_F(ContainerLinkTool, GivingUpTheSafetyFunctionLinksNothing)
{
    dialogs.safetyFunction.reset();
    view.SetLinkSource(&relay);
    EXPECT_EQ(view.DoLinkWithSelection(&container), 1);
    EXPECT_EQ(dialogs.chooserShown, 1);
    EXPECT_EQ(links(), before);
    EXPECT_EQ(relay.GetSFTable().GetCount(), 0);
}

TEST_F(LinkTool, LinkingAgainGivesTheLinkThereTheSecondFunction)
{
    layout.safetyFunction(10, {});
    const CLayoutObjectList& all = document.GetLayoutLinkLst();
    // A safety relay's table records each function; its one link to the output serves both.
    EXPECT_EQ(linkFrom(relay, output), 1);
    EXPECT_EQ(output.HasSFRef(&all), 1) << "the relay's table gives the output its function";
    dialogs.safetyFunction = 10;
    EXPECT_EQ(linkFrom(relay, output), 1);
    EXPECT_EQ(newLinks(), (std::vector<LinkRow>{{401, 201, PlainLink, 0, 0, 0}}));
    EXPECT_EQ(relay.GetSFTable().GetSFsForOutput(201), (std::set<long>{9, 10}));
    std::set<long> functions;
    output.GetLinkedSafetyFunctionRefs(functions, &all);
    EXPECT_EQ(functions, (std::set<long>{9, 10}));

    // A logic block's link made without a function takes the one chosen when linked again,
    // and keeps it: one link holds one function.
    dropNewLinks();
    dialogs.safetyFunction = -1;
    EXPECT_EQ(linkFrom(logic, output), 1);
    EXPECT_EQ(newLinks(), (std::vector<LinkRow>{{301, 201, PlainLink, 0, 0, 0}}));
    dialogs.safetyFunction = 9;
    EXPECT_EQ(linkFrom(logic, output), 1);
    EXPECT_EQ(newLinks(), (std::vector<LinkRow>{{301, 201, PlainLink, 0, 0, 9}}));
    dialogs.safetyFunction = 10;
    EXPECT_EQ(linkFrom(logic, output), 0);
    EXPECT_EQ(newLinks(), (std::vector<LinkRow>{{301, 201, PlainLink, 0, 0, 9}}));
}

TEST_F(LinkTool, AReadOnlyUserLinksNothingAndIsAskedNothing)
{
    app.canEdit = false;
    EXPECT_EQ(linkFrom(module, input), 0);
    EXPECT_EQ(linkFrom(relay, output), 0);
    EXPECT_EQ(linkFrom(input, logic), 0);
    EXPECT_EQ(dialogs.chooserShown, 0);
    EXPECT_EQ(links(), before);
}

TEST_F(LinkTool, NoSourceOrTheSourceItselfLinksNothing)
{
    EXPECT_EQ(view.DoLinkWithSelection(&input), 0);
    EXPECT_EQ(linkFrom(input, input), 0);
    EXPECT_EQ(links(), before);
}

TEST_F(LinkTool, LinksAreDeletedThroughTheDocument)
{
    ASSERT_EQ(linkFrom(logic, output), 1);
    ASSERT_EQ(linkFrom(input, logic), 1);
    EXPECT_EQ(view.DeleteLink(static_cast<CLayoutLink*>(document.GetLayoutLinkLst().back())), 1);
    EXPECT_EQ(newLinks(), (std::vector<LinkRow>{{301, 201, PlainLink, 0, 0, 9}}));
    EXPECT_EQ(view.DeleteElementLinks(&output), 1);
    EXPECT_EQ(links(), before);
}

} // namespace
