#include "app/CFormView.h"
#include "controls/QZoomView.h"
#include "riskui/hazards/CElementsLstCtrl.h"

#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using RiskAssessmentUI::CElementsLstCtrl;

namespace {

class ElementsDropView : public QZoomView
{
public:
    using QZoomView::QZoomView;

protected:
    void OnDraw(QPainter*) override {}
};

struct ElementsDrop
{
    CElementsLstCtrl* list;
    QWidget* target;
    QPoint point;
    int item;
};

// A pane with the list beside a form view of the accepted class, a zoom view of another class
// and a label, which is no view.
class ElementsListDrag : public ::testing::Test
{
protected:
    ElementsListDrag()
    {
        auto* layout = new QHBoxLayout(&window);
        for (QWidget* child : std::initializer_list<QWidget*>{list, accepted, otherView, label}) {
            child->setFixedSize(120, 100);
            layout->addWidget(child);
        }
        list->addItems({QStringLiteral("Switch"), QStringLiteral("Contactor"), QStringLiteral("Relay")});
        otherView->setCursor(Qt::PointingHandCursor);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~ElementsListDrag() override
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    void acceptDrops()
    {
        list->SetDropTarget(&CFormView::staticMetaObject, [this](CElementsLstCtrl* from, QWidget* target,
                                                                  const QPoint& point, int item) {
            drops.push_back({from, target, point, item});
        });
    }
    static QPoint centre(const QWidget* widget) { return widget->mapToGlobal(widget->rect().center()); }
    static Qt::CursorShape cursorShape()
    {
        return QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::BitmapCursor;
    }
    // Presses on an item and moves far enough to start the list's drag.
    void dragItem(int item)
    {
        QWidget* area = list->viewport();
        const QPoint from = list->visualItemRect(list->item(item)).center();
        QMouseEvent press(QEvent::MouseButtonPress, from, area->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(area, &press);
        // The first move arms the drag, the one beyond the drag distance starts it.
        for (const QPoint to : {from + QPoint(1, 0), from + QPoint(QApplication::startDragDistance() + 10, 0)}) {
            QMouseEvent move(QEvent::MouseMove, to, area->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(area, &move);
        }
    }

    QWidget window;
    CElementsLstCtrl* list = new CElementsLstCtrl;
    CFormView* accepted = new CFormView;
    ElementsDropView* otherView = new ElementsDropView;
    QLabel* label = new QLabel(QStringLiteral("not a view"));
    std::vector<ElementsDrop> drops;
};

TEST_F(ElementsListDrag, TheCursorTellsTheAcceptedViewsFromOtherViewsAndFromControls)
{
    acceptDrops();
    std::vector<Qt::CursorShape> shapes;
    std::vector<QWidget*> windows;
    QString dragged;
    bool hasImage = false;
    list->SetDragLoop([&](QDrag& drag) {
        dragged = QString::fromLatin1(drag.mimeData()->data(CElementsLstCtrl::MimeType));
        hasImage = !drag.pixmap().isNull() && drag.hotSpot() == QPoint(0, 0);
        EXPECT_TRUE(list->IsDragging());
        for (QWidget* over : std::initializer_list<QWidget*>{accepted, label, otherView}) {
            list->OnDragMove(centre(over));
            shapes.push_back(cursorShape());
            windows.push_back(list->GetDropWindow());
        }
        list->OnDragRelease(centre(accepted));
    });
    dragItem(1);
    EXPECT_EQ(dragged, QStringLiteral("1"));
    EXPECT_TRUE(hasImage);
    EXPECT_EQ(shapes, (std::vector<Qt::CursorShape>{Qt::CrossCursor, Qt::ForbiddenCursor, Qt::PointingHandCursor}));
    // The zoom view stands for its viewport, which is the window under the point.
    ASSERT_EQ(QApplication::widgetAt(centre(otherView)), otherView->viewport());
    EXPECT_EQ(windows, (std::vector<QWidget*>{accepted, label, otherView}));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].list, list);
    EXPECT_EQ(drops[0].target, accepted);
    EXPECT_EQ(drops[0].point, centre(accepted));
    EXPECT_EQ(drops[0].item, 1);
    EXPECT_FALSE(list->IsDragging());
    EXPECT_TRUE(list->GetDragImage().isNull());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

struct ElementsReleaseCase
{
    const char* name;
    int over; // 0 the accepted view, 1 the other view, 2 the label, 3 outside the window
    bool dropped;
};

class ElementsListRelease : public ElementsListDrag, public ::testing::WithParamInterface<ElementsReleaseCase>
{
};

TEST_P(ElementsListRelease, OnlyAViewTakesTheDrop)
{
    acceptDrops();
    QWidget* targets[] = {accepted, otherView, label};
    const QPoint point = GetParam().over < 3 ? centre(targets[GetParam().over])
                                             : window.mapToGlobal(QPoint(window.width() + 300, 0));
    list->SetDragLoop([&](QDrag&) {
        list->OnDragMove(point);
        list->OnDragRelease(point);
    });
    dragItem(2);
    ASSERT_EQ(drops.size(), GetParam().dropped ? 1u : 0u);
    if (GetParam().dropped) {
        EXPECT_EQ(drops[0].target, targets[GetParam().over]);
        EXPECT_EQ(drops[0].item, 2);
    }
    EXPECT_FALSE(list->IsDragging());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, ElementsListRelease,
                         ::testing::Values(ElementsReleaseCase{"AcceptedView", 0, true},
                                           ElementsReleaseCase{"OtherView", 1, true},
                                           ElementsReleaseCase{"Control", 2, false},
                                           ElementsReleaseCase{"Outside", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The platform shows the drag image as a window of its own under the cursor; the drop still
// reaches the view beneath it.
TEST_F(ElementsListDrag, TheDragImageUnderTheCursorDoesNotHideTheView)
{
    acceptDrops();
    QWindow dragImage;
    dragImage.setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    dragImage.setGeometry(QRect(centre(accepted), QSize(40, 20)));
    dragImage.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dragImage));
    ASSERT_EQ(QApplication::widgetAt(centre(accepted)), nullptr) << "the image hides the view from the window system";
    list->SetDragLoop([&](QDrag&) {
        list->OnDragMove(centre(accepted));
        list->OnDragRelease(centre(accepted));
    });
    dragItem(1);
    EXPECT_EQ(list->GetDropWindow(), accepted);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].target, accepted);
    EXPECT_EQ(drops[0].item, 1);
}

// The platform's drag loop swallows keys and mouse moves until it sees a button go up; a drop
// that opened a dialog inside it would leave that dialog without input.
TEST_F(ElementsListDrag, TheDropIsTakenOnlyAfterTheDragLoopHasEnded)
{
    acceptDrops();
    std::size_t dropsInsideTheLoop = 0;
    list->SetDragLoop([&](QDrag&) {
        list->OnDragMove(centre(accepted));
        list->OnDragRelease(centre(accepted));
        dropsInsideTheLoop = drops.size();
        EXPECT_FALSE(list->IsDragging());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    });
    dragItem(2);
    EXPECT_EQ(dropsInsideTheLoop, 0u);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].target, accepted);
    EXPECT_EQ(drops[0].point, centre(accepted));
    EXPECT_EQ(drops[0].item, 2);
}

TEST_F(ElementsListDrag, ADragGivenUpEndsWithoutADrop)
{
    acceptDrops();
    list->SetDragLoop([&](QDrag&) { list->OnDragMove(centre(accepted)); });
    dragItem(0);
    EXPECT_TRUE(drops.empty());
    EXPECT_FALSE(list->IsDragging());
    EXPECT_EQ(list->GetDragItem(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ElementsListDrag, WithoutAHandlerNoDragRunsAndMovesChangeNothing)
{
    int loops = 0;
    list->SetDragLoop([&](QDrag&) { ++loops; });
    dragItem(1);
    EXPECT_EQ(list->GetDragItem(), 1);
    EXPECT_EQ(loops, 0);
    EXPECT_FALSE(list->IsDragging());
    list->OnDragMove(centre(label));
    list->OnDragRelease(centre(accepted));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(list->GetDropWindow(), nullptr);
}

} // namespace
