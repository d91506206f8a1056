// The layout view's container moves, deletion and symbol change.
#include "ContainerPickAnswer.h"
#include "LinkToolScene.h"
#include "MouseInput.h"
#include "NextModalDialog.h"
#include "controls/CListBoxST.h"
#include "controls/CMFCButtonEx.h"
#include "layout/CIdRefList.h"
#include "layoutui/CLayoutBase.h"
#include "layoutui/CDlgChangeElementSymbol.h"
#include "layoutui/CLinkIOToOutputOptDlg.h"

#include <QRadioButton>

#include <QCursor>

#include <gtest/gtest.h>

using namespace LinkToolSceneFixture;
using LayoutMatrixUI::CDlgChangeElementSymbol;

namespace {

constexpr const char* DeleteQuestion = "Are you sure you want to delete the selected elements?";
constexpr const char* PLDataRefusal =
    "The element has associated PL Data, you must dissociate any PL data before trying to change its symbol.";
// A second input type whose ids follow the first one's from 150 on.
constexpr qint16 EmergencyStop = 2;

// The link tool's scene shown at zoom 1, with a second container 702 and the palette's types
// and names, one more input type among them.
struct ViewContainers : LinkToolScene<>
{
    ViewContainers()
    {
        for (const ElementSceneFixture::PaletteType& entry : ElementSceneFixture::Palette)
            app.elementKinds[entry.type] = entry.kind;
        app.elementKinds[EmergencyStop] = 0;
        app.elementTypes = ElementSceneFixture::paletteTable();
        app.elementTypes[3].Descripcion = QStringLiteral("Light curtain");
        app.elementTypes[EmergencyStop] = {0, 150, 0, 0, QStringLiteral("Emergency stop"), {}};
        CMovrekDoc::InitializeIdGenerator(document.GetLayoutIdGenerator(), app.elementTypes, 1);
        // The scene's elements were placed before its id generator was set up.
        document.GetLayoutIdGenerator().MarkID(FixtureTypes::Input, input.GetId());
        second.SetRect(QRect(400, 400, 300, 300));
        container.SetAccessPointId(7, 1);
        second.SetAccessPointId(8, 1);
        view.resize(1280, 800);
        view.SetScrollSizes(QZoomView::MapLoMetric, QSize(1900, 2970));
        view.ZoomTo(1.0f);
        view.show();
        view.SetTool(LayoutMatrixUI::CLayoutBase::ToolSelect);
    }
    QPoint clientOf(const QPoint& doc) const { return view.DocToClient(doc); }
    QPoint screenOf(const QPoint& doc) const { return view.viewport()->mapToGlobal(view.DocToClient(doc)); }
    std::vector<long> held(const CLayoutContainer& holder) const
    {
        std::vector<long> ids;
        for (const CLayoutElement* element : holder.GetContainedElements())
            ids.push_back(element->GetId());
        return ids;
    }
    bool topLevel(const CLayoutObject* object)
    {
        const CLayoutObjectList& list = document.GetLayoutElementLst();
        return std::find(list.begin(), list.end(), object) != list.end();
    }
    QStringList deletions() const
    {
        return frame.steps.filter(QStringLiteral("AnnounceLayoutObjectDeletion"));
    }

    CLayoutContainer& second = layout.place<CLayoutContainer>(702, FixtureTypes::Container);
};

// ---------------------------------------------------------------- containers

TEST_F(ViewContainers, ADragOntoAContainerMovesTheElementInOnYesWithTheContainersAccessPoint)
{
    input.SetAccessPointId(3, 0);
    const QPoint from = clientOf(input.GetCenterPoint());
    view.SelectElement(&input, 1);
    app.boxAnswers = {MsgBox::IDYES};
    DragMouse(view.viewport(), from, clientOf(container.GetCenterPoint()));
    EXPECT_EQ(app.prompts(), std::vector<QString>{"Move selected elements to container?"});
    EXPECT_EQ(input.GetContainer(), &container);
    EXPECT_EQ(held(container), (std::vector<long>{711, 712, 101}));
    EXPECT_FALSE(topLevel(&input));
    EXPECT_EQ(input.GetAccessPointId(), 7);
    EXPECT_TRUE(container.GetRect()->contains(input.GetRect()->normalized())) << "the container laid it out";
    EXPECT_EQ(view.GetSelectedCount(), 0);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(ViewContainers, AContainedElementMovesBetweenContainersAndBothLayOutAgain)
{
    const QRect innerBefore = *inner2.GetRect();
    ASSERT_TRUE(view.MoveElementToContainer(&inner1, &second));
    EXPECT_EQ(held(container), std::vector<long>{712});
    EXPECT_EQ(held(second), std::vector<long>{711});
    EXPECT_EQ(inner1.GetContainer(), &second);
    EXPECT_EQ(inner1.GetAccessPointId(), 8);
    EXPECT_TRUE(second.GetRect()->contains(inner1.GetRect()->normalized()));
    EXPECT_NE(*inner2.GetRect(), innerBefore) << "the old container gave the room to its one element";

    // A container never goes into itself, nor takes what it cannot hold.
    EXPECT_FALSE(view.MoveElementToContainer(&second, &second));
    EXPECT_FALSE(view.MoveElementToContainer(&input, nullptr));
}

TEST_F(ViewContainers, AnElementTakenOutToAnEmptyPlaceIsCentredOnTheCursorAtItsStandardSize)
{
    const QPoint target(900, 1000);
    ASSERT_TRUE(view.ExtractElementFromContainer(&container, &inner1, screenOf(target)));
    const QPoint dropped = view.ClientToDoc(clientOf(target));
    EXPECT_TRUE(topLevel(&inner1));
    EXPECT_EQ(inner1.GetContainer(), nullptr);
    EXPECT_EQ(held(container), std::vector<long>{712});
    const QSize half = document.CalculateLayoutElementSize(1);
    EXPECT_EQ(*inner1.GetRect(), QRect(dropped - QPoint(half.width(), half.height()), 2 * half));
    EXPECT_EQ(inner1.GetLabelFont(), &document.GetLayoutElementsFont());
    EXPECT_TRUE(document.IsModified());

    // Out of the wrong container nothing moves.
    EXPECT_FALSE(view.ExtractElementFromContainer(&container, &inner1, screenOf(target)));
    EXPECT_FALSE(view.ExtractElementFromContainer(&second, &inner2, screenOf(target)));
    EXPECT_EQ(held(container), std::vector<long>{712});
}

TEST_F(ViewContainers, AnElementTakenOutOverAnotherContainerGoesIntoIt)
{
    ASSERT_TRUE(view.ExtractElementFromContainer(&container, &inner2, screenOf(second.GetRect()->center())));
    EXPECT_EQ(held(container), std::vector<long>{711});
    EXPECT_EQ(held(second), std::vector<long>{712});
    EXPECT_EQ(inner2.GetAccessPointId(), 8);
    EXPECT_FALSE(topLevel(&inner2));

    // Over its own container it stays there, last.
    layout.place<CLayoutOutputElement>(713, FixtureTypes::Output, &container);
    ASSERT_TRUE(view.ExtractElementFromContainer(&container, &inner1, screenOf(container.GetRect()->center())));
    EXPECT_EQ(held(container), (std::vector<long>{713, 711}));
}

TEST_F(ViewContainers, AContainerAsksWhichOfItsElementsALinkReachesAndCancelReachesNone)
{
    QStringList listed;
    auto pick = AnswerContainerPick({1}, &listed);
    EXPECT_EQ(view.OnSelectContainedElement(&container, &logic), std::vector<CLayoutElement*>{&inner2});
    pick.reset();
    EXPECT_EQ(listed, (QStringList{"0701.711", "0701.712"}));

    pick = AnswerContainerPick({});
    EXPECT_TRUE(view.OnSelectContainedElement(&container, &logic).empty());
    pick.reset();

    // An empty container asks nothing.
    auto& empty = layout.place<CLayoutContainer>(703, FixtureTypes::Container);
    EXPECT_TRUE(view.OnSelectContainedElement(&empty, &logic).empty());
    EXPECT_EQ(view.OnSubSelectElements(&input), std::vector<CLayoutElement*>{&input});
}

// Answers the dialogs as they come up, one after the other: the container picker takes its
// first row, the output-signal question takes the radio button, or is cancelled for 0.
class PickThenSignals : public ModalDialogScript
{
public:
    explicit PickThenSignals(int radioId)
    {
        then<LayoutMatrixUI::CContainerOutSelDlg>([this](LayoutMatrixUI::CContainerOutSelDlg& pick) {
            answered << QStringLiteral("pick");
            pick.GetList()->SetCheck(0, true);
            pick.GetOkButton()->click();
        });
        then<LayoutMatrixUI::CLinkIOToOutputOptDlg>([this, radioId](LayoutMatrixUI::CLinkIOToOutputOptDlg& signal) {
            answered << QStringLiteral("signals");
            if (radioId) {
                signal.findChild<QRadioButton*>(QString::number(radioId))->click();
                signal.findChild<CustomUICtrls::CMFCButtonEx*>(QStringLiteral("1"))->click();
            } else {
                signal.reject();
            }
        });
    }
    QStringList answered;
};

TEST_F(ViewContainers, AnIOModuleReachingAnOutputInsideAsksForTheSignalsAndItsCancelReachesNone)
{
    {
        PickThenSignals answers(0);
        EXPECT_TRUE(view.OnSelectContainedElement(&container, &module).empty());
        EXPECT_EQ(answers.answered, (QStringList{"pick", "signals"}));
    }
    // One output: the answer every test of the run starts from.
    PickThenSignals answers(LayoutMatrixUI::CLinkIOToOutputOptDlg::IDC_1OUTPUT);
    EXPECT_EQ(view.OnSelectContainedElement(&container, &module), std::vector<CLayoutElement*>{&inner1});
    EXPECT_EQ(answers.answered, (QStringList{"pick", "signals"}));
    EXPECT_EQ(view.GetLinkType(), CLayoutLink::IOLink);
}

// ---------------------------------------------------------------- deletion

TEST_F(ViewContainers, DeletionTakesTheSelectionInItsOrderAfterAYes)
{
    view.SelectElement(&output, 1);
    view.SelectElement(&input, 0);
    view.SelectElement(&logic, 0);
    app.boxAnswers = {MsgBox::IDNO};
    EXPECT_FALSE(view.DoViewDeleteSelection());
    EXPECT_TRUE(topLevel(&input));
    EXPECT_EQ(view.GetSelectedCount(), 3);

    app.boxAnswers = {MsgBox::IDYES};
    view.OnViewDelete();
    EXPECT_EQ(app.prompts(), (std::vector<QString>{DeleteQuestion, DeleteQuestion}));
    EXPECT_EQ(deletions(), (QStringList{"AnnounceLayoutObjectDeletion 201", "AnnounceLayoutObjectDeletion 101",
                                        "AnnounceLayoutObjectDeletion 301"}));
    EXPECT_EQ(view.GetSelectedCount(), 0);
    EXPECT_EQ(idsOf(document.GetLayoutElementLst()), (std::vector<long>{102, 401, 501, 701, 702}));

    // Nothing selected: no question.
    EXPECT_FALSE(view.DoViewDeleteSelection());
    EXPECT_EQ(app.prompts().size(), 2u);
}

TEST_F(ViewContainers, AnObjectAnEarlierDeletionTookIsSkipped)
{
    CLayoutLink* relayLink = static_cast<CLayoutLink*>(document.GetLayoutLinkLst().front());
    view.SelectElement(&container, 1);
    view.SelectElement(&input2, 0);
    view.GetTracker().Add(relayLink);
    ASSERT_EQ(view.GetSelectedCount(), 3);
    EXPECT_TRUE(view.DeleteSelection());
    EXPECT_TRUE(document.GetLayoutLinkLst().empty());
    EXPECT_EQ(idsOf(document.GetLayoutElementLst()), (std::vector<long>{101, 201, 301, 401, 501, 702}));
    EXPECT_EQ(deletions().first(), QStringLiteral("AnnounceLayoutObjectDeletion 701"));
    EXPECT_EQ(deletions().filter(QStringLiteral(" 102")).size(), 1);
}

// ---------------------------------------------------------------- symbol

// Chooses the type in the symbol dialog and presses OK, noting the offered types.
std::unique_ptr<NextModalDialog<CDlgChangeElementSymbol>> chooseSymbol(qint16 type, QStringList* offered = nullptr)
{
    return std::make_unique<NextModalDialog<CDlgChangeElementSymbol>>([type, offered](CDlgChangeElementSymbol& dialog) {
        CustomUICtrls::CListBoxST* list = dialog.GetTypeList();
        for (int row = 0; row < list->count(); ++row) {
            if (offered)
                *offered << list->item(row)->text();
            if (list->GetItemData(row) == type)
                list->setCurrentRow(row);
        }
        dialog.GetOkButton()->click();
    });
}

TEST_F(ViewContainers, ASymbolChangeRenumbersOnlyAnElementOutsideItsNewTypesRange)
{
    QStringList offered;
    view.SelectElement(&input, 1);
    auto answer = chooseSymbol(EmergencyStop, &offered);
    view.OnChangeElementSymbol();
    answer.reset();
    EXPECT_EQ(offered, (QStringList{"Emergency stop", "Light curtain"}));
    EXPECT_EQ(input.GetType(), EmergencyStop);
    EXPECT_EQ(input.GetId(), 150);
    EXPECT_FALSE(document.GetLayoutIdGenerator().FindId(101)) << "the old id is free again";

    auto& inRange = layout.place<CLayoutInputElement>(160, FixtureTypes::Input);
    view.SelectElement(&inRange, 1);
    answer = chooseSymbol(EmergencyStop);
    view.OnChangeElementSymbol();
    answer.reset();
    EXPECT_EQ(inRange.GetType(), EmergencyStop);
    EXPECT_EQ(inRange.GetId(), 160);
}

TEST_F(ViewContainers, AnElementOfPLSubsystemsKeepsItsSymbol)
{
    input.GetSBRefs()->IdRefAdd(5);
    view.SelectElement(&input, 1);
    view.OnChangeElementSymbol();
    ASSERT_EQ(app.prompts(), std::vector<QString>{PLDataRefusal});
    EXPECT_EQ(app.boxes.front().style & MsgBox::MB_ICONINFORMATION, unsigned(MsgBox::MB_ICONINFORMATION));
    EXPECT_EQ(input.GetType(), FixtureTypes::Input);
}

// ---------------------------------------------------------------- read-only

TEST_F(ViewContainers, AReadOnlyUserChangesNothingThroughTheseCommands)
{
    app.canEdit = false;
    view.SelectElement(&input, 1);
    EXPECT_FALSE(view.MoveElementToContainer(&input, &container));
    EXPECT_FALSE(view.ExtractElementFromContainer(&container, &inner1, screenOf(QPoint(900, 1000))));
    view.OnChangeElementSymbol();
    view.DoViewDeleteSelection();
    EXPECT_TRUE(app.prompts().empty()) << "nothing is asked of who may not edit";
    EXPECT_TRUE(topLevel(&input));
    EXPECT_EQ(held(container), (std::vector<long>{711, 712}));
    EXPECT_EQ(input.GetType(), FixtureTypes::Input);
    EXPECT_TRUE(deletions().isEmpty());
    EXPECT_FALSE(document.IsModified());
}

} // namespace
