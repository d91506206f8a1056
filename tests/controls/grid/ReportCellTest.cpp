#include "DropDownCellTestSupport.h"
#include "controls/grid/CInPlaceReportListCtrl.h"
#include "controls/grid/InPlaceEditorSupport.h"
#include "controls/grid/report_cell_data.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

using namespace CustomUICtrls;
using CTableCtrlsInplace::CInPlaceReportListCtrl;

namespace {

// Two columns of 70 and 90 pixels and three rows with data 100, 200 and 300; shows `shown` rows.
report_cell_data::FillList reportFill(quint32& lastSeen, int shown = 3)
{
    return [&lastSeen, shown](QTreeWidget* list, unsigned, unsigned, quint32 lastSelData) {
        lastSeen = lastSelData;
        list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
        for (int index = 1; index <= 3; ++index) {
            auto* item = new QTreeWidgetItem(list, QStringList{QStringLiteral("Row %1").arg(index),
                                                               QString::number(index)});
            item->setData(0, Qt::UserRole, quint32(index * 100));
        }
        list->setColumnWidth(0, 70);
        list->setColumnWidth(1, 90);
        return shown;
    };
}

CInPlaceReportListCtrl* openReport(DropDownHost& host, report_cell_data* cell, int row = 1)
{
    EXPECT_EQ(host.Open(cell, row), 1);
    return qobject_cast<CInPlaceReportListCtrl*>(host.Editor());
}

} // namespace

TEST(ReportCell, ListTakesItsColumnsWidthAndRowsBelowTheCellsTop)
{
    DropDownHost host;
    quint32 lastSeen = 0;
    auto* cell = host.Place(new report_cell_data(QStringLiteral("Row 1"), 0, reportFill(lastSeen)));
    cell->SetIcon(SolidIcon(16, Qt::red), 16);
    cell->SetItemData(200);
    EXPECT_EQ(cell->GetLastSelectedItemData(), 200u);
    EXPECT_EQ(host.Open(cell, 1, 1, 1), 0) << "a press does not open the list";
    CInPlaceReportListCtrl* list = openReport(host, cell);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(lastSeen, 200u);
    EXPECT_EQ(list->GetVisibleRows(), 3);
    EXPECT_EQ(cell->GetIconWidth(), 0) << "the list covers the icon column";
    const QRect cellRect = host.table->GetCellRect(1, 1);
    const QRect place = list->geometry();
    EXPECT_EQ(place.y(), cellRect.y() + DropListOffset(host.table));
    const int frame = 2 * list->frameWidth();
    EXPECT_EQ(place.width(), 160 + frame);
    const int rowHeight = list->visualItemRect(list->topLevelItem(0)).height();
    EXPECT_EQ(place.height(), 3 * rowHeight + list->header()->sizeHint().height() + frame);
    QApplication::processEvents();
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->topLevelItem(2)))) << "every row shows";
    list->EndEdit();
    EXPECT_EQ(cell->GetIconWidth(), 16);
}

TEST(ReportCell, EnterOpensTheListOfACellCutByTheTablesRightEdge)
{
    DropDownHost host(280, 300);
    quint32 lastSeen = 0;
    auto* cell = host.Place(new report_cell_data(QString(), 0, reportFill(lastSeen)), 1, 2);
    ASSERT_GT(host.table->GetCellRect(1, 2).center().x(), host.table->viewport()->width());
    host.table->SelectCell({1, 2});
    QTest::keyClick(host.table, Qt::Key_Return);
    auto* list = qobject_cast<CInPlaceReportListCtrl*>(host.Editor());
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(host.sink.records.size(), 1u);
    EXPECT_EQ(host.sink.records[0].value, 300u) << "the keys chose the last row";
    EXPECT_EQ(cell->GetText(), QStringLiteral("Row 3"));
}

TEST(ReportCell, CellsAreFramedInTheGridColour)
{
    const ScopedTableColors colours(CTableCtrl::m_colors);
    CTableCtrl::m_colors.gridLineColor = RGBValue(250, 10, 200);
    DropDownHost host;
    quint32 lastSeen = 0;
    auto* cell = host.Place(new report_cell_data(QStringLiteral("Row 1"), 0, reportFill(lastSeen)));
    CInPlaceReportListCtrl* list = openReport(host, cell);
    ASSERT_NE(list, nullptr);
    const QRect item = list->visualRect(list->model()->index(0, 0));
    const QImage picture = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture.pixelColor(item.center().x(), item.bottom()), QColor(250, 10, 200));
    EXPECT_EQ(picture.pixelColor(item.right(), item.center().y()), QColor(250, 10, 200));
    EXPECT_NE(picture.pixelColor(item.center().x() + 20, item.center().y() - 3), QColor(250, 10, 200));
    list->EndEdit();
}

TEST(ReportCell, ListPassingTheTablesBottomOpensAboveTheCell)
{
    DropDownHost host(420, 200);
    quint32 lastSeen = 0;
    auto* cell = host.Place(new report_cell_data(QString(), report_cell_data::LVS_NOCOLUMNHEADER,
                                                 reportFill(lastSeen, 3)), 4);
    CInPlaceReportListCtrl* list = openReport(host, cell, 4);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isHeaderHidden());
    const QRect place = list->geometry();
    const int top = host.table->GetCellRect(4, 1).y() + DropListOffset(host.table);
    EXPECT_EQ(place.y(), std::max(top - place.height(), 0));
    EXPECT_EQ(place.width(), host.table->GetCellRect(4, 1).width()) << "without headers the cell's width stays";
}

TEST(ReportCell, ClickOnARowChoosesItAndFocusLossWithoutOneReportsNone)
{
    DropDownHost host;
    quint32 lastSeen = 0;
    auto* cell = host.Place(new report_cell_data(QStringLiteral("Row 1"), 0, reportFill(lastSeen)));
    CInPlaceReportListCtrl* list = openReport(host, cell);
    ASSERT_NE(list, nullptr);
    const QPoint third = list->visualItemRect(list->topLevelItem(2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    ASSERT_EQ(host.sink.records.size(), 1u);
    EXPECT_EQ(host.sink.records[0].hdr.code, TableNotify::CellEdited);
    EXPECT_EQ(host.sink.records[0].value, 300u);
    EXPECT_EQ(cell->GetText(), QStringLiteral("Row 3"));
    EXPECT_EQ(list->GetLastSelectedItemData(), 300u);
    EXPECT_FALSE(cell->IsEditing());
    list->EndEdit();
    EXPECT_EQ(host.sink.records.size(), 1u) << "a second end sends nothing";
    QApplication::processEvents();

    list = openReport(host, cell);
    ASSERT_NE(list, nullptr);
    host.table->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(host.sink.records.size(), 2u);
    EXPECT_EQ(host.sink.records[1].value, 0xFFFFFFFFu);
    EXPECT_EQ(cell->GetText(), QString());
}

TEST(ReportCell, EscapeKeepsTheOldText)
{
    DropDownHost host;
    quint32 lastSeen = 0;
    auto* cell = host.Place(new report_cell_data(QStringLiteral("Row 1"), 0, reportFill(lastSeen)));
    CInPlaceReportListCtrl* list = openReport(host, cell);
    ASSERT_NE(list, nullptr);
    list->setCurrentItem(list->topLevelItem(1));
    QTest::keyClick(list, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(host.sink.records.empty());
    EXPECT_EQ(cell->GetText(), QStringLiteral("Row 1"));
    EXPECT_FALSE(cell->IsEditing());
}

TEST(ReportCell, RightBorderDragsWiderButNeverBelowTheCell)
{
    DropDownHost host(600, 300);
    quint32 lastSeen = 0;
    auto* cell = host.Place(new report_cell_data(QString(), 0, reportFill(lastSeen)));
    CInPlaceReportListCtrl* list = openReport(host, cell);
    ASSERT_NE(list, nullptr);
    const int startWidth = list->width();
    const int y = list->height() / 2;
    const QPoint border(list->width() - 2, y);
    QTest::mousePress(list, Qt::LeftButton, Qt::NoModifier, border);
    QTest::mouseMove(list, QPoint(startWidth + 40, y));
    QTest::mouseRelease(list, Qt::LeftButton, Qt::NoModifier, QPoint(startWidth + 40, y));
    EXPECT_EQ(list->width(), startWidth + 40) << "the right edge follows the mouse";
    EXPECT_TRUE(cell->IsEditing()) << "resizing is no choice";

    QTest::mousePress(list, Qt::LeftButton, Qt::NoModifier, QPoint(list->width() - 2, y));
    QTest::mouseMove(list, QPoint(10, y));
    QTest::mouseRelease(list, Qt::LeftButton, Qt::NoModifier, QPoint(10, y));
    EXPECT_GE(list->width(), host.table->GetCellRect(1, 1).width());
}

TEST(ReportCell, CopiesKeepStyleAndFillButNoChoice)
{
    quint32 lastSeen = 0;
    report_cell_data cell(QStringLiteral("text"), report_cell_data::LVS_NOCOLUMNHEADER, reportFill(lastSeen));
    cell.SetItemData(42);
    std::unique_ptr<base_cell_table> copy(cell.clone());
    auto* report = dynamic_cast<report_cell_data*>(copy.get());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->GetStyle(), report_cell_data::LVS_NOCOLUMNHEADER);
    EXPECT_EQ(report->GetLastSelectedItemData(), 0u);
    EXPECT_EQ(report->GetItemData(), 42u);
    EXPECT_EQ(report->GetText(), QStringLiteral("text"));

    DropDownHost host;
    auto* placed = host.Place(static_cast<report_cell_data*>(copy.release()));
    lastSeen = 999;
    ASSERT_NE(openReport(host, placed), nullptr);
    EXPECT_EQ(lastSeen, 0u) << "the copy's fill function is the source's";
}
