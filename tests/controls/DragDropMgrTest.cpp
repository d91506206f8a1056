#include "controls/dragdrop/CDragDropMgr.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QTest>

namespace {

// Counts the items alive, so a test sees the manager delete what it was given.
struct CountedText : CDragDropText
{
    explicit CountedText(const QString& text, int& alive)
        : CDragDropText(text)
        , m_alive(alive)
    {
        ++m_alive;
    }
    ~CountedText() override { --m_alive; }
    int& m_alive;
};

struct Signals
{
    std::vector<unsigned> enters;
    int overs = 0;
    QWidget* lastOverTarget = nullptr;
    std::vector<std::pair<unsigned, QPoint>> drops;
    QString droppedText;
    int aborts = 0;
};

class DragDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QHBoxLayout(&dialog);
        for (const char* id : {"1001", "1002", "1003"}) {
            auto* list = new QListWidget(&dialog);
            list->setObjectName(QString::fromLatin1(id));
            list->addItems({QStringLiteral("one"), QStringLiteral("two")});
            layout->addWidget(list);
        }
        source = dialog.findChild<QListWidget*>(QStringLiteral("1001"));
        target = dialog.findChild<QListWidget*>(QStringLiteral("1002"));
        sourceOnly = dialog.findChild<QListWidget*>(QStringLiteral("1003"));
        static const DRAGDROPWND table[] = {{1001, DRAGDROPWND::DDW_SOURCE | DRAGDROPWND::DDW_TARGET},
                                            {1002, DRAGDROPWND::DDW_TARGET},
                                            {1003, DRAGDROPWND::DDW_SOURCE},
                                            {0, 0}};
        manager.AddWindow(&dialog, table);
        QObject::connect(&manager, &CDragDropMgr::DragEnter, [this](unsigned id, DRAGDROPINFO* info) {
            recorded.enters.push_back(id);
            if (supplyData)
                info->data = new CountedText(QStringLiteral("dragged item"), alive);
        });
        QObject::connect(&manager, &CDragDropMgr::DragOver, [this](DRAGDROPINFO* info) {
            ++recorded.overs;
            recorded.lastOverTarget = info->hwndTarget;
        });
        QObject::connect(&manager, &CDragDropMgr::DragDrop, [this](unsigned id, DRAGDROPINFO* info) {
            recorded.drops.emplace_back(id, info->pt);
            recorded.droppedText = info->data->GetItemData().toString();
        });
        QObject::connect(&manager, &CDragDropMgr::DragAbort, [this] { ++recorded.aborts; });
        dialog.resize(600, 200);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    // The mouse as the source's viewport sees it while it holds the capture: a point over
    // any control of the dialog, in the viewport's coordinates.
    void mouse(QEvent::Type type, QWidget* over, QPoint point, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QWidget* viewport = source->viewport();
        const QPoint local = viewport->mapFromGlobal(over->mapToGlobal(point));
        QMouseEvent event(type, local, viewport->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    void press(QPoint point) { mouse(QEvent::MouseButtonPress, source->viewport(), point); }
    void moveTo(QWidget* over, QPoint point) { mouse(QEvent::MouseMove, over, point); }
    void releaseOver(QWidget* over, QPoint point) { mouse(QEvent::MouseButtonRelease, over, point, Qt::NoButton); }

    // Presses on the source's second item and moves past the drag distance.
    void startDrag()
    {
        press(itemPoint());
        moveTo(source->viewport(), itemPoint() + QPoint(QApplication::startDragDistance(), 0));
    }
    QPoint itemPoint() const { return source->visualItemRect(source->item(1)).center(); }

    QDialog dialog;
    QListWidget* source = nullptr;
    QListWidget* target = nullptr;
    QListWidget* sourceOnly = nullptr;
    CDragDropMgr manager;
    Signals recorded;
    bool supplyData = true;
    int alive = 0;
};

TEST_F(DragDialog, PlainClickSelectsAndStartsNoDrag)
{
    press(itemPoint());
    moveTo(source->viewport(), itemPoint() + QPoint(QApplication::startDragDistance() - 1, 0));
    EXPECT_EQ(manager.GetState(), CDragDropMgr::Captured);
    releaseOver(source->viewport(), itemPoint());
    EXPECT_EQ(source->currentRow(), 1);
    EXPECT_TRUE(recorded.enters.empty());
    EXPECT_EQ(manager.GetState(), CDragDropMgr::None);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(DragDialog, DragToATargetDropsThereInItsCoordinates)
{
    startDrag();
    ASSERT_EQ(recorded.enters, std::vector<unsigned>{1001});
    EXPECT_EQ(manager.GetState(), CDragDropMgr::Dragging);
    ASSERT_NE(manager.DragImageWindow(), nullptr);
    EXPECT_TRUE(manager.DragImageWindow()->isVisible());
    EXPECT_EQ(source->currentRow(), 1);

    const QPoint onTarget(10, 12);
    moveTo(target, onTarget);
    EXPECT_EQ(recorded.lastOverTarget, target);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    EXPECT_EQ(manager.DragImageWindow()->geometry().bottomRight() + QPoint(1, 1), target->mapToGlobal(onTarget));
    moveTo(&dialog, QPoint(1, 1));
    EXPECT_EQ(recorded.lastOverTarget, nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    moveTo(target, onTarget);
    releaseOver(target, onTarget);

    ASSERT_EQ(recorded.drops.size(), 1u);
    EXPECT_EQ(recorded.drops[0].first, 1002u);
    EXPECT_EQ(recorded.drops[0].second, onTarget);
    EXPECT_EQ(recorded.droppedText, QStringLiteral("dragged item"));
    EXPECT_EQ(recorded.aborts, 0);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(manager.GetState(), CDragDropMgr::None);
    EXPECT_EQ(manager.DragImageWindow(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(DragDialog, ReleaseOverASourceOnlyControlAborts)
{
    startDrag();
    moveTo(sourceOnly, QPoint(10, 10));
    EXPECT_EQ(recorded.lastOverTarget, sourceOnly);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    releaseOver(sourceOnly, QPoint(10, 10));
    EXPECT_TRUE(recorded.drops.empty());
    EXPECT_EQ(recorded.aborts, 1);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(manager.GetState(), CDragDropMgr::None);
}

TEST_F(DragDialog, EnterWithoutDataGivesNoDragAndEndsTheCapture)
{
    supplyData = false;
    startDrag();
    EXPECT_EQ(recorded.enters, std::vector<unsigned>{1001});
    EXPECT_EQ(manager.GetState(), CDragDropMgr::None);
    EXPECT_EQ(manager.DragImageWindow(), nullptr);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    releaseOver(target, QPoint(5, 5));
    EXPECT_TRUE(recorded.drops.empty());
    EXPECT_EQ(recorded.aborts, 0);
}

TEST_F(DragDialog, EscapeAbortsAndTheImageGoes)
{
    startDrag();
    ASSERT_NE(manager.DragImageWindow(), nullptr);
    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_EQ(recorded.aborts, 1);
    EXPECT_EQ(manager.DragImageWindow(), nullptr);
    EXPECT_EQ(manager.GetState(), CDragDropMgr::None);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    releaseOver(target, QPoint(5, 5));
    EXPECT_TRUE(recorded.drops.empty());
}

TEST_F(DragDialog, LongTextImageIs64PixelsEndingWithAnEllipsis)
{
    QWidget window;
    CDragDropText longText(QStringLiteral("a long text that is far wider than the drag image may be"));
    QRect rect;
    const QPixmap image = longText.MakeDragImage(&window, rect);
    EXPECT_EQ(rect, QRect(0, 0, 64, window.fontMetrics().height()));
    EXPECT_EQ(image.size(), rect.size());
    EXPECT_EQ(image.toImage().pixel(63, 0), window.palette().color(QPalette::Highlight).rgb());

    // The drawn text is the elided text: the same pixels as drawing it by hand.
    QImage expected(rect.size(), QImage::Format_ARGB32);
    expected.fill(window.palette().color(QPalette::Highlight));
    {
        QPainter painter(&expected);
        painter.setFont(window.font());
        painter.setPen(window.palette().color(QPalette::WindowText));
        const QString elided = painter.fontMetrics().elidedText(longText.GetItemData().toString(), Qt::ElideRight, 64);
        EXPECT_TRUE(elided.endsWith(QChar(0x2026)));
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
    }
    EXPECT_EQ(image.toImage().convertToFormat(QImage::Format_ARGB32), expected);

    CDragDropText shortText(QStringLiteral("ab"));
    shortText.MakeDragImage(&window, rect);
    EXPECT_EQ(rect.width(), window.fontMetrics().horizontalAdvance(QStringLiteral("ab")));
}
} // namespace
