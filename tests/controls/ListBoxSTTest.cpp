#include "ManualIntervalTimer.h"
#include "controls/CListBoxST.h"
#include "platform/CImageList.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>

using CustomUICtrls::CListBoxST;

namespace {

struct Row
{
    QString text;
    qintptr data;
    bool enabled;
    bool operator==(const Row&) const = default;
    friend void PrintTo(const Row& r, std::ostream* out)
    {
        *out << r.text.toStdString() << '/' << r.data << (r.enabled ? "" : " disabled");
    }
};

std::vector<Row> rowsOf(const CListBoxST& list)
{
    std::vector<Row> rows;
    for (int i = 0; i < list.count(); ++i)
        rows.push_back({list.item(i)->text(), list.GetItemData(i), list.IsItemEnabled(i)});
    return rows;
}

std::vector<Row> rowsIn(const QString& order, const QString& disabled = QString())
{
    std::vector<Row> rows;
    for (const QChar letter : order)
        rows.push_back({QString(letter), letter.unicode() - 'A', !disabled.contains(letter)});
    return rows;
}

// A list of items "A", "B"... with their position as data.
void fill(CListBoxST& list, int items)
{
    for (int i = 0; i < items; ++i) {
        list.AddString(QString(QChar('A' + i)));
        list.SetItemData(i, i);
    }
}

void mouse(CListBoxST& list, QEvent::Type type, const QPoint& point, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(point), list.viewport()->mapToGlobal(QPointF(point)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &event);
}

int blackPixelsOnRow(const QImage& picture, int y)
{
    int black = 0;
    for (int x = 0; x < picture.width(); ++x)
        black += picture.pixelColor(x, y) == QColor(Qt::black);
    return black;
}

} // namespace

class ListBoxSTTest : public ::testing::Test
{
protected:
    ListBoxSTTest()
        : timer(new ManualIntervalTimer)
        , list(nullptr, std::unique_ptr<IIntervalTimer>(timer))
    {
        list.EnableDragSort(true);
        list.resize(200, 200);
        list.show();
    }

    QPoint centreOf(int index) const { return list.visualRect(list.model()->index(index, 0)).center(); }
    int itemHeight() const { return list.visualRect(list.model()->index(0, 0)).height(); }
    void press(int index) { mouse(list, QEvent::MouseButtonPress, centreOf(index), Qt::LeftButton); }
    void moveTo(const QPoint& point) { mouse(list, QEvent::MouseMove, point, Qt::LeftButton); }
    void release(const QPoint& point) { mouse(list, QEvent::MouseButtonRelease, point, Qt::NoButton); }

    ManualIntervalTimer* timer;
    CListBoxST list;
};

TEST_F(ListBoxSTTest, DraggingOutsideScrollsFasterTheFurtherOut)
{
    fill(list, 30);
    list.doItemsLayout();
    const int h = itemHeight();
    const QRect client = list.viewport()->rect();
    const int x = client.center().x();
    press(0);
    moveTo(centreOf(2));
    EXPECT_EQ(list.GetDragTarget(), 2);
    EXPECT_FALSE(timer->IsActive());

    struct Case
    {
        int distance;
        int intervalMs;
    };
    for (const Case c : {Case{1, 250}, Case{h - 1, 250}, Case{h, 125}, Case{2 * h, 83}, Case{3 * h + 1, 62}}) {
        moveTo({x, client.bottom() + c.distance});
        EXPECT_TRUE(timer->IsActive()) << c.distance;
        EXPECT_EQ(timer->IntervalMs(), c.intervalMs) << c.distance;
    }

    // Each tick moves the line one item down and keeps it in view.
    moveTo({x, client.bottom() + h});
    const int lastVisible = list.indexAt({x, client.bottom()}).row();
    const int scrolledFrom = list.verticalScrollBar()->value();
    for (int step = 1; step <= lastVisible; ++step) {
        ASSERT_TRUE(timer->Elapse());
        EXPECT_EQ(list.GetDragTarget(), 2 + step);
        EXPECT_TRUE(client.intersects(list.visualRect(list.model()->index(2 + step, 0))));
    }
    EXPECT_GT(list.verticalScrollBar()->value(), scrolledFrom);

    moveTo({x, client.top() - h});
    EXPECT_EQ(timer->IntervalMs(), 125);
    const int before = list.GetDragTarget();
    timer->Elapse();
    EXPECT_EQ(list.GetDragTarget(), before - 1);

    moveTo({x, client.center().y()});
    EXPECT_FALSE(timer->IsActive());
    const int target = list.GetDragTarget();
    release({x, client.center().y()});
    EXPECT_EQ(list.item(target - 1)->text(), "A");
    EXPECT_EQ(list.currentRow(), target - 1);
    EXPECT_EQ(list.GetDragTarget(), -1);
}

TEST_F(ListBoxSTTest, DropPutsTheItemWhereTheLineWas)
{
    struct Case
    {
        int dragged;
        int over; // an item, -1 below the items, -2 outside the list
        QString order;
        int selected;
    };
    const Case cases[] = {
        {0, 2, "BACD", 1}, {3, 1, "ADBC", 1}, {1, -1, "ACDB", 3}, {2, 2, "ABCD", 2}, {1, 2, "ABCD", 1}, {2, -2, "ABCD", 2},
    };
    for (const Case& c : cases) {
        list.ResetContent();
        fill(list, 4);
        list.doItemsLayout();
        const QRect client = list.viewport()->rect();
        const QPoint at = c.over >= 0   ? centreOf(c.over)
                          : c.over == -1 ? QPoint(client.center().x(), client.bottom() - 2)
                                         : QPoint(client.center().x(), client.bottom() + 50);
        press(c.dragged);
        moveTo(at);
        release(at);
        EXPECT_EQ(rowsOf(list), rowsIn(c.order)) << c.dragged << " over " << c.over;
        EXPECT_EQ(list.currentRow(), c.selected) << c.dragged << " over " << c.over;
    }
}

TEST_F(ListBoxSTTest, InsertionLineMarksTheTargetButNotTheDraggedItem)
{
    fill(list, 4);
    list.doItemsLayout();
    press(1);
    moveTo(centreOf(3));
    const QRect target = list.visualRect(list.model()->index(3, 0));
    QImage shown = list.viewport()->grab().toImage();
    EXPECT_EQ(blackPixelsOnRow(shown, target.top()), target.width());
    EXPECT_EQ(blackPixelsOnRow(shown, target.top() + 1), target.width());
    EXPECT_LT(blackPixelsOnRow(shown, target.top() + 2), target.width() / 2);

    moveTo(centreOf(1));
    shown = list.viewport()->grab().toImage();
    EXPECT_LT(blackPixelsOnRow(shown, list.visualRect(list.model()->index(1, 0)).top()), target.width() / 2);
    release(centreOf(1));
}

TEST_F(ListBoxSTTest, MovesKeepRecordsAndStopAtTheEnds)
{
    struct Case
    {
        int (CListBoxST::*move)(int, bool);
        int index;
        int result;
        QString order;
    };
    const Case cases[] = {
        {&CListBoxST::MoveTop, 0, 0, "ABCD"},    {&CListBoxST::MoveBottom, 3, 3, "ABCD"},
        {&CListBoxST::MoveUp, 0, 0, "ABCD"},     {&CListBoxST::MoveDown, 3, 3, "ABCD"},
        {&CListBoxST::MoveUp, 2, 1, "ACBD"},     {&CListBoxST::MoveDown, 2, 3, "ABDC"},
        {&CListBoxST::MoveTop, 2, 0, "CABD"},    {&CListBoxST::MoveBottom, 0, 3, "BCDA"},
        {&CListBoxST::MoveUp, 7, -1, "ABCD"},    {&CListBoxST::MoveDown, -1, -1, "ABCD"},
    };
    for (const Case& c : cases) {
        list.ResetContent();
        fill(list, 4);
        list.EnableItem(2, false);
        list.setCurrentRow(-1);
        EXPECT_EQ((list.*c.move)(c.index, true), c.result) << c.index;
        EXPECT_EQ(rowsOf(list), rowsIn(c.order, "C")) << c.index;
        // Only a moved item is selected.
        EXPECT_EQ(list.currentRow(), c.order == "ABCD" ? -1 : c.result) << c.index;
    }
}

TEST_F(ListBoxSTTest, DoubleClickOnADisabledItemGoesNowhere)
{
    fill(list, 3);
    list.doItemsLayout();
    list.EnableItem(1, false);
    std::vector<int> clicked;
    QObject::connect(&list, &CListBoxST::itemDoubleClick, [&](int index) { clicked.push_back(index); });
    const QPoint below(10, list.viewport()->rect().bottom() - 2);
    for (const QPoint& at : {centreOf(1), centreOf(2), below})
        mouse(list, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    EXPECT_EQ(clicked, (std::vector<int>{2, -1}));
}

TEST_F(ListBoxSTTest, RecordsBelongToTheirItems)
{
    int pointed = 0;
    EXPECT_EQ(list.AddString("A", 2), 0);
    EXPECT_EQ(list.InsertString(0, "B", 1), 0);
    EXPECT_EQ(list.InsertString(5, "X"), -1);
    list.addItem("plain");
    list.SetItemDataPtr(1, &pointed);
    list.SetItemBkColor(1, RGBValue(1, 2, 3));

    int image = 0;
    list.GetImage(1, image);
    EXPECT_EQ(image, 2);
    list.GetImage(2, image);
    EXPECT_EQ(image, -1);
    EXPECT_TRUE(list.IsItemEnabled(2));
    EXPECT_EQ(list.GetItemDataPtr(1), &pointed);
    EXPECT_EQ(list.GetItemData(9), -1);
    EXPECT_EQ(list.GetItemDataPtr(9), nullptr);
    EXPECT_EQ(list.SetItemData(9, 1), -1);

    EXPECT_EQ(list.ReplaceString(1, "C", 4), 1);
    list.GetImage(1, image);
    EXPECT_EQ(image, 4);
    EXPECT_EQ(list.GetItemDataPtr(1), nullptr);
    EXPECT_EQ(list.GetItemBkColor(1), fromQColor(list.palette().color(QPalette::Base)));
    EXPECT_EQ(list.item(1)->text(), "C");

    EXPECT_EQ(list.DeleteString(0), 2);
    EXPECT_EQ(list.DeleteString(2), -1);
    list.ResetContent();
    EXPECT_EQ(list.count(), 0);
}

TEST_F(ListBoxSTTest, HighlightCoversTheChosenPartOfTheRow)
{
    CImageList images;
    images.Create({16, 16});
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    images.Add(red);
    list.SetImageList(&images);
    list.AddString("Selected", 0);
    list.AddString("Disabled", 0);
    list.EnableItem(1, false);
    list.doItemsLayout();
    list.setCurrentRow(0);
    const QColor highlight = list.palette().color(QPalette::Highlight);
    const QRect selected = list.visualRect(list.model()->index(0, 0));
    const QRect disabled = list.visualRect(list.model()->index(1, 0));
    const QPoint imageColumn(selected.left() + 1, selected.top() + 1);
    // Above the text, which is centred in the row.
    const QPoint rowEnd(selected.right() - 1, selected.top() + 1);

    struct Case
    {
        int mode;
        bool imageColumnLit;
        bool rowEndLit;
    };
    for (const Case c : {Case{0, true, true}, Case{1, false, true}, Case{2, false, false}}) {
        list.SetRowSelect(c.mode);
        const QImage shown = list.viewport()->grab().toImage();
        EXPECT_EQ(shown.pixelColor(imageColumn) == highlight, c.imageColumnLit) << c.mode;
        EXPECT_EQ(shown.pixelColor(rowEnd) == highlight, c.rowEndLit) << c.mode;
        // The picture of a disabled item is tinted.
        EXPECT_NE(shown.pixelColor(disabled.left() + 5, disabled.top() + 5), QColor(Qt::red));
    }
    list.SetRowSelect(7);
    EXPECT_EQ(list.GetRowSelect(), 2);
}

TEST_F(ListBoxSTTest, ItemsGrowWithWrappedTextAndPictures)
{
    list.AddString("short");
    list.AddString(QStringLiteral("word ").repeated(40));
    EXPECT_GT(list.MeasureItem(1).height(), 2 * list.MeasureItem(0).height());

    CImageList tall;
    tall.Create({16, 40});
    list.SetImageList(&tall);
    EXPECT_EQ(list.MeasureItem(0).height(), 44);
}
