#include "../document/ElementScene.h"
#include "ContainerPickAnswer.h"
#include "LinkToolScene.h"
#include "MouseInput.h"
#include "app/CViewMessage.h"
#include "layout/CLayoutAuxRelay.h"
#include "controls/grid/base_cell_table.h"
#include "layout/CLayoutShape.h"
#include "layoutui/CComponentsGrid.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CTabbedViewView.h"

#include <QCursor>
#include <QTest>

#include <gtest/gtest.h>

using namespace LinkToolSceneFixture;
using LayoutMatrixUI::CLayoutBase;

namespace {

// The view shown at zoom 1 over a page of 1900 x 2970, with the select tool.
void showAtZoomOne(LayoutMatrixUI::CLayoutViewBasic& view)
{
    view.resize(1280, 800);
    view.SetScrollSizes(QZoomView::MapLoMetric, QSize(1900, 2970));
    view.ZoomTo(1.0f);
    view.show();
    view.SetTool(CLayoutBase::ToolSelect);
}

// The scene's view shown at zoom 1, with the palette's element types for the copies a move
// makes.
struct ViewTools : LinkToolScene<>
{
    ViewTools()
    {
        for (const ElementSceneFixture::PaletteType& entry : ElementSceneFixture::Palette)
            app.elementKinds[entry.type] = entry.kind;
        showAtZoomOne(view);
    }
    QPoint clientOf(const CLayoutElement& element) const { return view.DocToClient(element.GetCenterPoint()); }
    void click(const QPoint& point, Qt::MouseButton button = Qt::LeftButton)
    {
        SendMouse(view.viewport(), QEvent::MouseButtonPress, button, point);
        SendMouse(view.viewport(), QEvent::MouseButtonRelease, button, point);
    }
    void moveTo(const QPoint& point) { SendMouse(view.viewport(), QEvent::MouseMove, Qt::NoButton, point); }
    // A triangle of the layout, owned by the document as every layout object.
    CLayoutShape& addShape()
    {
        const QPoint corners[] = {{300, 300}, {400, 300}, {400, 380}};
        auto* shape = new CLayoutShape(corners, 3);
        document.GetLayoutElementLst().push_back(shape);
        return *shape;
    }
    std::vector<QRect> rects() const
    {
        std::vector<QRect> all;
        for (const CLayoutObject* object : const_cast<CMovrekDoc&>(document).GetLayoutElementLst())
            all.push_back(*object->GetRect());
        return all;
    }
};

struct ToolCase
{
    const char* name;
    int selected; // 0 none, 1 the input, 2 the container, 3 a shape
    bool canEdit;
    int tool;
    bool linking;
    int source; // as selected
};

TEST_F(ViewTools, TheLinkToolStartsFromALinkableSelectionOnly)
{
    CLayoutShape& shape = addShape();
    const ToolCase cases[] = {
        {"nothing selected", 0, true, CLayoutBase::ToolLink, false, 0},
        {"an input", 1, true, CLayoutBase::ToolLink, true, 1},
        {"a container starts at its first element", 2, true, CLayoutBase::ToolLink, true, 4},
        {"a shape", 3, true, CLayoutBase::ToolLink, false, 0},
        {"read-only", 1, false, CLayoutBase::ToolSelect, false, 0},
    };
    for (const ToolCase& c : cases) {
        view.SetTool(CLayoutBase::ToolSelect);
        view.UnSelectAll();
        app.canEdit = c.canEdit;
        CLayoutObject* selected[] = {nullptr, &input, &container, &shape, &inner1};
        if (selected[c.selected])
            view.SelectElement(selected[c.selected], 1);
        // A container asks which of its elements the link starts at.
        auto pick = c.selected == 2 ? AnswerContainerPick({0}) : nullptr;
        view.SetTool(CLayoutBase::ToolLink);
        pick.reset();
        EXPECT_EQ(view.GetTool(), c.tool) << c.name;
        EXPECT_EQ(view.IsLinking() != 0, c.linking) << c.name;
        EXPECT_EQ(view.GetZoomMode(), c.linking ? QZoomView::ModeDraw : QZoomView::ModeNone) << c.name;
        EXPECT_EQ(view.GetLinkSource(), selected[c.source]) << c.name;
    }
    view.SetTool(CLayoutBase::ToolSelect);
    EXPECT_EQ(view.GetLinkSource(), nullptr);
    EXPECT_EQ(view.IsLinking(), 0);
}

TEST_F(ViewTools, ClicksWithTheLinkToolChainLinksAndTheMiddleButtonMovesTheSource)
{
    view.SelectElement(&input, 1);
    QTest::keyClick(view.viewport(), Qt::Key_L);
    ASSERT_EQ(view.GetTool(), CLayoutBase::ToolLink);
    moveTo(clientOf(logic));
    click(clientOf(logic));
    EXPECT_EQ(newLinks(), (std::vector<LinkRow>{{101, 301, CLayoutLink::SwitchedOnLink, 0, 0, 0}}));
    EXPECT_EQ(view.GetLinkSource(), &input) << "the source stays";

    click(clientOf(logic), Qt::MiddleButton);
    EXPECT_EQ(view.GetLinkSource(), &logic);
    EXPECT_EQ(view.GetSelectedItem(), &logic);
    click(clientOf(output));
    EXPECT_EQ(newLinks(), (std::vector<LinkRow>{{101, 301, CLayoutLink::SwitchedOnLink, 0, 0, 0},
                                                 {301, 201, CLayoutLink::SwitchedOnLink, 0, 0, SafetyFunction}}));
    // A click on no element links nothing.
    click(QPoint(5, 5));
    EXPECT_EQ(newLinks().size(), 2u);
}

TEST_F(ViewTools, EscapeAndTheRightButtonTakeBackTheLinkBeingDrawn)
{
    for (const bool escape : {true, false}) {
        view.SelectElement(&input, 1);
        view.SetTool(CLayoutBase::ToolLink);
        moveTo(clientOf(logic));
        if (escape)
            QTest::keyClick(view.viewport(), Qt::Key_Escape);
        else
            view.OnContextMenu(&view, view.viewport()->mapToGlobal(clientOf(logic)));
        EXPECT_EQ(view.GetTool(), CLayoutBase::ToolSelect) << escape;
        EXPECT_EQ(view.IsLinking(), 0) << escape;
        click(clientOf(logic));
        EXPECT_EQ(links(), before) << escape;
    }
}

TEST_F(ViewTools, TheRubberBandShowsNoLinkCursorOverAnElementThatCannotBeLinked)
{
    view.SelectElement(&input, 1);
    view.SetTool(CLayoutBase::ToolLink);
    struct CursorCase
    {
        CLayoutElement* over;
        bool forbidden;
    };
    for (const CursorCase c : {CursorCase{&input2, true}, CursorCase{&logic, false}, CursorCase{&container, false}}) {
        moveTo(clientOf(*c.over));
        EXPECT_EQ(view.viewport()->cursor().shape() == Qt::ForbiddenCursor, c.forbidden) << c.over->GetId();
    }
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("SetStatusBarText 0701 - ")));
}

TEST_F(ViewTools, AQTestDragMovesTheSelectionAndEveryPointOfAShapeByTheMousesDocumentOffset)
{
    CLayoutShape& shape = addShape();
    const auto pointsOf = [&shape] {
        return std::vector<QPoint>(shape.GetGeometry(), shape.GetGeometry() + shape.GetPointCount());
    };
    view.SelectElement(&input, 1);
    view.SelectElement(&shape, 0);
    ASSERT_FALSE(document.IsModified());
    // Distances whose document lengths round differently at different places of the page.
    for (const QPoint drag : {QPoint(100, 0), QPoint(37, 0), QPoint(0, -55), QPoint(71, 23)}) {
        const QRect inputBefore = *input.GetRect();
        const QRect shapeBefore = *shape.GetRect();
        const std::vector<QPoint> pointsBefore = pointsOf();
        const QPoint from = view.DocToClient(inputBefore).normalized().center();
        const QPoint to = from + drag;
        const QPoint offset = view.ClientToDoc(to) - view.ClientToDoc(from);
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view.viewport(), to);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, to);

        EXPECT_EQ(*input.GetRect(), inputBefore.translated(offset)) << drag.x() << "," << drag.y();
        // The shape moves with the rest of the selection, its box the bounds of its points.
        std::vector<QPoint> pointsMoved = pointsBefore;
        for (QPoint& point : pointsMoved)
            point += offset;
        EXPECT_EQ(pointsOf(), pointsMoved) << drag.x() << "," << drag.y();
        EXPECT_EQ(*shape.GetRect(), shapeBefore.translated(offset)) << drag.x() << "," << drag.y();
    }
    EXPECT_TRUE(document.IsModified());
    // A pixel is 25.4 / dpi millimetres at zoom 1, y up in the document.
    view.ZoomTo(1.0f);
    const QPoint from = view.DocToClient(input.GetCenterPoint());
    const QPoint offset = view.ClientToDoc(from + QPoint(100, 0)) - view.ClientToDoc(from);
    EXPECT_NEAR(offset.x(), 100 * 254 / view.logicalDpiX(), 1);
    EXPECT_EQ(offset.y(), 0);
}

TEST_F(ViewTools, AReadOnlyUserMovesNothing)
{
    app.canEdit = false;
    const std::vector<QRect> was = rects();
    view.SelectElement(&input, 1);
    DragMouse(view.viewport(), clientOf(input), clientOf(input) + QPoint(100, 40));
    QTest::keyClick(view.viewport(), Qt::Key_Left);
    EXPECT_EQ(rects(), was);
    EXPECT_FALSE(view.OnObjectMove(&input, QRect(0, 0, 10, 10), true));
    EXPECT_EQ(document.GetLayoutElementLst().size(), was.size());
}

TEST_F(ViewTools, AShiftMoveCopiesOnlyWhenTheCopyIsConfirmed)
{
    const size_t count = document.GetLayoutElementLst().size();
    const QRect target = view.DocToClient(QRect(1000, 1000, 100, 100));
    EXPECT_FALSE(view.OnObjectMove(&input, target, true));
    EXPECT_EQ(document.GetLayoutElementLst().size(), count) << "cancelled at the copy question";
    EXPECT_EQ(dialogs.offeredCopyFilters.size(), 1u);

    dialogs.elementCopyFlags = CLayoutElement::CopyFunctionalDescription;
    input.SetDescription(QStringLiteral("Door switch"));
    EXPECT_FALSE(view.OnObjectMove(&input, target, true));
    ASSERT_EQ(document.GetLayoutElementLst().size(), count + 1);
    const auto* copy = static_cast<const CLayoutElement*>(document.GetLayoutElementLst().back());
    EXPECT_EQ(copy->GetType(), input.GetType());
    EXPECT_NE(copy->GetId(), input.GetId());
    EXPECT_EQ(copy->GetDescription(), QStringLiteral("Door switch"));
    EXPECT_EQ(copy->GetRect()->normalized(), view.ClientToDoc(target).normalized());
}

TEST_F(ViewTools, MovingTwoElementsOverAContainerAsksOnceOnYes)
{
    QCursor::setPos(view.viewport()->mapToGlobal(view.DocToClient(container.GetRect()->center())));
    view.SelectElement(&input, 1);
    view.SelectElement(&output, 0);
    app.boxAnswers = {MsgBox::IDYES};
    const QRect somewhere = view.DocToClient(*container.GetRect());
    EXPECT_FALSE(view.OnObjectMove(&input, somewhere, false));
    EXPECT_EQ(app.prompts(), std::vector<QString>{"Move selected elements to container?"});
    EXPECT_EQ(view.GetSelectedCount(), 0);
    EXPECT_EQ(input.GetContainer(), &container);
    EXPECT_EQ(output.GetContainer(), &container);
    const CLayoutObjectList& top = document.GetLayoutElementLst();
    EXPECT_EQ(std::find(top.begin(), top.end(), &input), top.end());
}

TEST_F(ViewTools, MovingTwoElementsOverAContainerAsksForEachOnNo)
{
    QCursor::setPos(view.viewport()->mapToGlobal(view.DocToClient(container.GetRect()->center())));
    view.SelectElement(&input, 1);
    view.SelectElement(&output, 0);
    app.boxAnswers = {MsgBox::IDNO, MsgBox::IDNO};
    const QRect somewhere = view.DocToClient(QRect(container.GetRect()->center(), QSize(100, 100)));
    // The tracker moves each of them to where it was dropped.
    EXPECT_TRUE(view.OnObjectMove(&input, somewhere, false));
    EXPECT_TRUE(view.OnObjectMove(&output, somewhere, false));
    EXPECT_EQ(app.prompts().size(), 2u);
    EXPECT_EQ(input.GetContainer(), nullptr);
    EXPECT_EQ(output.GetContainer(), nullptr);
    EXPECT_EQ(view.GetSelectedCount(), 2);
}

TEST_F(ViewTools, OneElementDroppedOnAContainerMovesInOnYes)
{
    view.SelectElement(&input, 1);
    const QRect onContainer = view.DocToClient(QRect(container.GetRect()->center() - QPoint(50, 50), QSize(100, 100)));
    app.boxAnswers = {MsgBox::IDNO};
    EXPECT_TRUE(view.OnObjectMove(&input, onContainer, false));
    EXPECT_EQ(input.GetContainer(), nullptr);
    app.boxAnswers = {MsgBox::IDYES};
    EXPECT_FALSE(view.OnObjectMove(&input, onContainer, false));
    EXPECT_EQ(input.GetContainer(), &container);
    EXPECT_EQ(container.GetCount(), 3);
}

// A layout view with a tabbed view of its own under it, as the modules' views have, whose
// components grid shows every element.
struct TabbedView : LayoutMatrixUI::CLayoutViewBasic
{
    RiskAssessmentUI::CTabbedViewView tabs;
    RiskAssessmentUI::CTabbedViewView* GetTabsView() override { return &tabs; }
};

struct GridMoves : LinkToolScene<TabbedView>
{
    using Grid = CustomUICtrls::CComponentsGrid;
    using Cell = CustomUICtrls::base_cell_table;

    GridMoves()
    {
        layout.accessPoint(21, QRect(1000, 1900, 400, 400));
        layout.accessPoint(22, QRect(0, 0, 900, 900));
        showAtZoomOne(view);
        view.tabs.SetDocument(&document);
        grid = view.tabs.GetComponentsGrid();
        grid->Init(&document, Grid::AllColumnsMask);
        grid->Populate(true, nullptr);
    }
    // The access point the element's row shows, -1 for none.
    int shownAccessPoint(const CLayoutElement& element) const
    {
        const long row = grid->FindElementRow(&element);
        const Cell* cell =
            row > 0 ? grid->GetCell(unsigned(row), unsigned(grid->GetColumnIndexById(Grid::colAccessPoint))) : nullptr;
        return cell ? int(cell->GetItemData()) : -2;
    }
    void drag(const QPoint& from, const QPoint& toDoc)
    {
        const QPoint to = view.DocToClient(toDoc);
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view.viewport(), to);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, to);
    }

    Grid* grid = nullptr;
};

TEST_F(GridMoves, AMoveRewritesTheAccessPointCellsOfTheMovedElementsInTheRowsThereAre)
{
    ASSERT_EQ(shownAccessPoint(input), -1);
    const long outputRow = grid->FindElementRow(&output);
    ASSERT_TRUE(grid->SelectRow(unsigned(outputRow), true));
    const GridMoves::Cell* outputCode = grid->GetCell(unsigned(outputRow), 0);
    const int rows = grid->GetRowCount();

    view.SelectElement(&input, 1, 0);
    drag(view.DocToClient(input.GetCenterPoint()), QPoint(1200, 2100));
    EXPECT_EQ(input.GetAccessPointId(), 21);
    EXPECT_EQ(shownAccessPoint(input), 21);
    // Not rebuilt: the same rows, the same cells, the row chosen in the grid still chosen.
    EXPECT_EQ(grid->GetRowCount(), rows);
    EXPECT_EQ(grid->GetCell(unsigned(outputRow), 0), outputCode);
    EXPECT_EQ(grid->GetSelectedRow(), outputRow);

    // A container hands its new access point to the elements in it, and each row shows it.
    view.SelectElement(&container, 1, 0);
    const QRect place = *container.GetRect();
    drag(view.DocToClient(QPoint(place.left() + 10, place.center().y())), QPoint(400, 450));
    EXPECT_EQ(container.GetAccessPointId(), 22);
    for (const CLayoutElement* element : {static_cast<CLayoutElement*>(&container), static_cast<CLayoutElement*>(&inner1),
                                          static_cast<CLayoutElement*>(&inner2)})
        EXPECT_EQ(shownAccessPoint(*element), 22) << element->GetId();
    EXPECT_EQ(grid->GetCell(unsigned(outputRow), 0), outputCode);
    EXPECT_EQ(grid->GetSelectedRow(), outputRow);

    // Back where no access point is: the cell says so.
    view.SelectElement(&input, 1, 0);
    drag(view.DocToClient(input.GetCenterPoint()), QPoint(150, 2050));
    EXPECT_EQ(shownAccessPoint(input), -1);
}

struct StatusCase
{
    const char* code;
    const char* description;
    const char* shown;
};

TEST_F(ViewTools, TheStatusBarNamesTheElementUnderTheCursor)
{
    const StatusCase cases[] = {
        {"", "", "0101 - "},
        {"S1", "", "0101 - S1"},
        {"", "Door", "0101 - Door"},
        {"S1", "Door", "0101 - S1, Door"},
    };
    for (const StatusCase& c : cases) {
        input.SetUserCode(QString::fromUtf8(c.code));
        input.SetDescription(QString::fromUtf8(c.description));
        frame.steps.clear();
        moveTo(clientOf(input));
        EXPECT_EQ(frame.steps, QStringList{QStringLiteral("SetStatusBarText ") + c.shown}) << c.shown;
    }
    frame.steps.clear();
    moveTo(QPoint(3, 3));
    EXPECT_EQ(frame.steps, QStringList{QStringLiteral("SetStatusBarText ")});
    input.SetDescription(QString(100, QLatin1Char('x')));
    EXPECT_EQ(LayoutMatrixUI::CLayoutViewBasic::ElementStatusText(&input), "0101 - S1, " + QString(64, QLatin1Char('x')));
}

TEST_F(ViewTools, SelectAllTogglesAndTheZoomCommandsReturnToSelection)
{
    view.OnEditSelectAll();
    EXPECT_EQ(view.GetSelectedCount(), int(document.GetLayoutElementLst().size()));
    view.OnEditSelectAll();
    EXPECT_EQ(view.GetSelectedCount(), 0);
    view.OnViewCommand(CLayoutBase::ZoomInCommand);
    EXPECT_EQ(view.GetTool(), CLayoutBase::ToolNone);
    view.OnViewCommand(CLayoutBase::ZoomInCommand);
    EXPECT_EQ(view.GetTool(), CLayoutBase::ToolSelect);
    EXPECT_EQ(view.GetZoomMode(), QZoomView::ModeNone);
}

} // namespace

namespace {

TEST_F(ViewTools, AClickOnNoElementSelectsTheSmallestAccessPointUnderIt)
{
    document.EnableDrawAccessPointsOnLayoutView(1);
    layout.accessPoint(21, QRect(1000, 1000, 800, 800));
    auto& small = layout.accessPoint(22, QRect(1100, 1100, 200, 200));
    click(view.DocToClient(QPoint(1150, 1150)));
    EXPECT_EQ(view.GetSelectedAccessPoint(), &small);
    EXPECT_EQ(view.GetSelectedCount(), 0);

    QString label, description;
    EXPECT_EQ(view.GetToolTipLabelText(view.DocToClient(QPoint(1150, 1150)), label, description), 1);
    EXPECT_TRUE(label.startsWith(QStringLiteral("Access Point: ")));
    EXPECT_EQ(view.GetToolTipLabelText(view.DocToClient(QPoint(1850, 200)), label, description), 0);
}

TEST_F(ViewTools, UnderLinkDrawingOptionOneAClickTakesOnlyALinkOfTheElementSelectedBefore)
{
    CLayoutLink& inputToLogic = layout.link(input, logic);
    CLayoutLink& relayLink = *static_cast<CLayoutLink*>(document.GetLayoutLinkLst().front());
    ASSERT_EQ(relayLink.GetInputElement(), &input2);
    // Every link drawn once, so that each has the curve a click is measured against.
    document.LayoutEnableDrawLinks(1);
    document.LayoutSetDrawLinkOpt(0);
    view.grab();
    const auto middleOf = [this](const CLayoutLink& link) {
        const std::vector<QPoint>& curve = link.GetPathPoints();
        return curve.empty() ? QPoint(-1, -1) : view.DocToClient(curve[curve.size() / 2]);
    };
    const struct
    {
        const char* name;
        int option;
        CLayoutElement* selectedBefore;
        CLayoutLink* clicked;
        CLayoutLink* selected;
    } cases[] = {
        {"option 0: any link", 0, nullptr, &inputToLogic, &inputToLogic},
        {"option 1: a link of the selected source", 1, &input2, &relayLink, &relayLink},
        {"option 1: a link of the selected target", 1, &relay, &relayLink, &relayLink},
        {"option 1: a link of another element", 1, &input2, &inputToLogic, nullptr},
        {"option 1: nothing selected before", 1, nullptr, &relayLink, nullptr},
    };
    for (const auto& c : cases) {
        view.UnSelectAll();
        if (c.selectedBefore)
            view.SelectElement(c.selectedBefore, 1);
        document.LayoutSetDrawLinkOpt(c.option);
        click(middleOf(*c.clicked));
        EXPECT_EQ(view.GetSelectedCount(), c.selected ? 1 : 0) << c.name;
        EXPECT_EQ(view.GetSelectedItem(), c.selected) << c.name;
    }
}

TEST_F(ViewTools, SelectionByIdAndTheDocumentsClosingMessage)
{
    view.SelectElementById(201, 1);
    EXPECT_EQ(view.GetSelectedItem(), &output);
    view.SelectElementById(-1, 1);
    view.SelectElementById(999, 1);
    EXPECT_EQ(view.GetSelectedCount(), 1);
    view.SelectElementById(101, 0);
    EXPECT_EQ(view.GetSelectedCount(), 2);

    view.SetTool(CLayoutBase::ToolLink);
    CViewMessage::Send(&view, CViewMessage::ContentsDeleted, nullptr, 0);
    EXPECT_EQ(view.GetSelectedCount(), 0);
    EXPECT_EQ(view.GetTool(), CLayoutBase::ToolNone);
    // The view shown is fitted to its page again, not left at the smallest zoom.
    const float afterClosing = view.GetZoom();
    EXPECT_GT(afterClosing, QZoomView::MinZoom);
    view.OnViewZoomtowindow();
    EXPECT_FLOAT_EQ(view.GetZoom(), afterClosing);
}

TEST_F(ViewTools, OnlyHintsOtherThanOneAndTwoTakeThePageFromTheBackgroundAgain)
{
    view.SetScrollSizes(QZoomView::MapLoMetric, QSize(3000, 4000));
    view.OnUpdate(nullptr, 1, nullptr);
    view.OnUpdate(nullptr, 2, nullptr);
    EXPECT_EQ(view.GetTotalSize(), QSize(3000, 4000));
    view.OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(view.GetTotalSize(), QSize(1900, 2970)) << "a layout without a background";
}

// A module's view whose element editor renumbers the element.
struct RenumberingView : LayoutMatrixUI::CLayoutViewBasic
{
    long newId = 0;
    int EditElement(CLayoutElement* element, QWidget*, int, QWidget*) override
    {
        element->SetId(newId);
        return 1;
    }
};

struct EditingTools : LinkToolScene<RenumberingView>
{
};

TEST_F(EditingTools, ADoubleClickEditsTheElementAndTheIdsFollowItsNewId)
{
    view.newId = 150;
    view.SelectElement(&input, 1);
    view.OnEditSelection(QPoint());
    EXPECT_EQ(input.GetId(), 150);
    EXPECT_TRUE(document.GetLayoutIdGenerator().FindId(150));
    EXPECT_FALSE(document.GetLayoutIdGenerator().FindId(101));

    app.canEdit = false;
    view.newId = 160;
    view.OnEditSelection(QPoint());
    EXPECT_EQ(input.GetId(), 150) << "a read-only user edits nothing";
}

TEST_F(EditingTools, ALinkFromASafetyRelayToAnAuxiliaryRelayIsEditedAtTheRelay)
{
    auto& aux = layout.place<CLayoutAuxRelay>(601, FixtureTypes::AuxRelay);
    CLayoutLink& link = layout.link(relay, aux);
    view.SelectElement(&link, 1);
    view.OnEditSelection(QPoint());
    EXPECT_EQ(app.prompts(), std::vector<QString>{"You can not edit a link between a Safety Relay and a Auxiliary relay, "
                                                  "edit the Safety Relay to assign the safety functions."});
    EXPECT_EQ(view.GetSelectedItem(), &link);
}

} // namespace
