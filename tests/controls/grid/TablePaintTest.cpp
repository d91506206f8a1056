#include "GridTestSupport.h"
#include "controls/CScrollSupport.h"
#include "controls/grid/CMFCToolTipCtrlTable.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/fixed_cell_data.h"
#include "platform/CImageList.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QScrollBar>
#include <QTest>

using namespace CustomUICtrls;

namespace {

QImage grabClient(CTableCtrl& table)
{
    return table.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor blended(QColor under, QColor over, int alpha)
{
    auto mix = [alpha](int a, int b) { return a + (b - a) * alpha / 255.0; };
    return QColor(int(mix(under.red(), over.red()) + 0.5), int(mix(under.green(), over.green()) + 0.5),
                  int(mix(under.blue(), over.blue()) + 0.5));
}

void expectNear(const QColor& actual, const QColor& expected)
{
    EXPECT_NEAR(actual.red(), expected.red(), 1) << actual.name().toStdString() << " vs " << expected.name().toStdString();
    EXPECT_NEAR(actual.green(), expected.green(), 1);
    EXPECT_NEAR(actual.blue(), expected.blue(), 1);
}

class TablePaint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table = ShownTable(300, 200);
        table->SetColorSchemaDark();
        table->SetTableSizes(100, 40, 6, 2, true, true, 0);
        for (unsigned row = 1; row <= 6; ++row)
            for (unsigned col = 1; col <= 2; ++col)
                table->SetCell(row, col, new cell_data, 40, false);
    }

    const ScopedTableColors savedColours{CTableCtrl::m_colors};
    std::unique_ptr<CTableCtrl> table;
};

TEST_F(TablePaint, DarkSchemaCellsGridAndSelection)
{
    EXPECT_EQ(CTableCtrl::m_colorSchema, 1);
    EXPECT_TRUE(CTableCtrl::IsColorSchemaInitiated());
    table->SetSelectionMode(CTableCtrl::selMultiRows);
    table->AddRowToMultipleSelectionSet(2);
    const QImage image = grabClient(*table);
    // A cell of row 1, away from the grid lines.
    EXPECT_EQ(image.pixelColor(150, 60), QColor(39, 40, 34));
    // The line at the right edge of column 1 and at the bottom of row 1.
    EXPECT_EQ(image.pixelColor(200, 60), QColor(0, 10, 4));
    EXPECT_EQ(image.pixelColor(150, 80), QColor(0, 10, 4));
    // Every cell of the selected row has the overlay.
    expectNear(image.pixelColor(150, 100), blended(QColor(39, 40, 34), QColor(50, 255, 255), 20));
    expectNear(image.pixelColor(250, 100), blended(QColor(39, 40, 34), QColor(50, 255, 255), 20));
    EXPECT_EQ(image.pixelColor(150, 140), QColor(39, 40, 34));
}

TEST_F(TablePaint, SchemaReachesTheCellsOfThisTable)
{
    EXPECT_EQ(table->GetCell(1, 1)->GetBkColor(), RGBValue(39, 40, 34));
    EXPECT_EQ(table->GetCell(1, 0)->GetBkColor(), RGBValue(39, 40, 34));
    EXPECT_EQ(static_cast<fixed_cell_data*>(table->GetCell(1, 0))->GetHeaderColor(), RGBValue(59, 60, 54));
    tableDisplayConfig colors = CTableCtrl::m_colors;
    colors.cellBkColor = RGBValue(90, 0, 0);
    table->SetDisplayConfig(colors);
    EXPECT_EQ(table->GetCell(3, 2)->GetBkColor(), RGBValue(90, 0, 0));
    tableDisplayConfig copy;
    CTableCtrl::GetDisplayConfig(copy);
    EXPECT_EQ(copy, colors);
    EXPECT_EQ(grabClient(*table).pixelColor(150, 140), QColor(90, 0, 0));
}

TEST_F(TablePaint, LightSchemaFollowsThePalette)
{
    table->SetColorSchemaLight();
    EXPECT_EQ(CTableCtrl::m_colorSchema, 0);
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(CTableCtrl::m_colors.cellBkColor, fromQColor(palette.color(QPalette::Base)));
    EXPECT_EQ(CTableCtrl::m_colors.gridLineColor, RGBValue(48, 48, 48));
    const QColor face = palette.color(QPalette::Button);
    EXPECT_EQ(CTableCtrl::m_colors.headerProtoBkColor,
              RGBValue(std::max(face.red() - 16, 0), std::max(face.green() - 16, 0), std::max(face.blue() - 16, 0)));
    EXPECT_EQ(CTableCtrl::m_colors.selectionAlpha, 20);
    EXPECT_EQ(CTableCtrl::m_colors.imageMargin, 8);
}

TEST_F(TablePaint, TableWithoutRowsShowsTheWorkspaceAndAFrame)
{
    table->DeleteAllRows(true);
    const QImage image = grabClient(*table);
    EXPECT_EQ(image.pixelColor(150, 100), QColor(29, 30, 24));
    EXPECT_EQ(image.pixelColor(0, 100), QColor(0, 10, 4));
    EXPECT_EQ(image.pixelColor(150, 0), QColor(0, 10, 4));
}

TEST_F(TablePaint, AnEmptyClientAreaPaintsNothing)
{
    table->resize(0, 0);
    QImage image = BlankImage(10, 10, Qt::magenta);
    QPainter painter(&image);
    table->OnDraw(painter);
    painter.end();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::magenta));
}

TEST_F(TablePaint, HeaderRowFloatsWhileTheMouseIsOverAScrollBar)
{
    ASSERT_GT(table->GetDisplaySize().height(), table->viewport()->height());
    table->ScrollSupport().ScrollToVerticalPosition(60);
    ASSERT_EQ(table->GetScrollPosition().height(), 60);
    const QColor header = grabClient(*table).pixelColor(150, 5);
    EXPECT_EQ(header, QColor(39, 40, 34));

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(table->verticalScrollBar(), &enter);
    const QImage floating = grabClient(*table);
    EXPECT_TRUE(table->IsFloatingHeaderDrawn());
    EXPECT_NE(floating.pixelColor(150, 5), QColor(39, 40, 34));
    // Still a cell further down.
    EXPECT_EQ(floating.pixelColor(150, 70), QColor(39, 40, 34));

    MoveMouse(*table, {150, 100});
    const QImage after = grabClient(*table);
    EXPECT_FALSE(table->IsFloatingHeaderDrawn());
    EXPECT_EQ(after.pixelColor(150, 5), QColor(39, 40, 34));
}

TEST_F(TablePaint, HeaderRowDoesNotFloatWhileItIsInView)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(table->verticalScrollBar(), &enter);
    grabClient(*table);
    EXPECT_FALSE(table->IsFloatingHeaderDrawn());
}

TEST_F(TablePaint, TooltipTracksTheTextOfTheCellUnderTheMouse)
{
    const QString text = QStringLiteral("Crushing between the feed rollers while the guard is open for cleaning");
    table->GetCell(1, 1)->SetText(text);
    EXPECT_EQ(table->GetToolTip(), nullptr);
    ASSERT_TRUE(table->CreateTrackingToolTip());
    EXPECT_FALSE(table->CreateTrackingToolTip());
    CMFCToolTipCtrlTable* tip = table->GetToolTip();
    ASSERT_NE(tip, nullptr);

    MoveMouse(*table, {150, 60});
    EXPECT_EQ(table->GetHoverCell(), (CellPos{1, 1}));
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->windowTitle(), QStringLiteral("Tip"));
    EXPECT_EQ(tip->GetDescription(), text);
    EXPECT_EQ(tip->pos(), table->viewport()->mapToGlobal(QPoint(160, 40)));
    // The description wraps at 150 pixels: the tip is narrow and several lines high.
    const QFontMetrics metrics(tip->font());
    EXPECT_LE(tip->width(), 150 + 2 * CMFCToolTipCtrl::HorizontalMargin);
    EXPECT_GE(tip->height(), 3 * metrics.height());

    MoveMouse(*table, {250, 60});
    EXPECT_FALSE(tip->isVisible());
    MoveMouse(*table, {150, 100});
    EXPECT_FALSE(tip->isVisible());
    MoveMouse(*table, {140, 60});
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->GetDescription(), text);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(table.get(), &leave);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(TablePaint, TooltipIsColouredByTheDisplayConfiguration)
{
    tableDisplayConfig colours = CTableCtrl::m_colors;
    colours.tooltipBkColor = RGBValue(40, 80, 120);
    colours.tooltipTxtColor = RGBValue(250, 240, 10);
    table->SetDisplayConfig(colours);
    table->GetCell(1, 1)->SetText(QStringLiteral("Shearing"));
    ASSERT_TRUE(table->CreateTrackingToolTip());
    MoveMouse(*table, {150, 60});
    CMFCToolTipCtrlTable* tip = table->GetToolTip();
    ASSERT_TRUE(tip->isVisible());

    const QImage image = tip->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int middle = image.height() / 2;
    // A horizontal gradient from the background colour to it lightened by a tenth, inside a
    // border of the dark schema's border colour.
    expectNear(image.pixelColor(1, middle), QColor(40, 80, 120));
    expectNear(image.pixelColor(image.width() - 2, middle), toQColor(LightenColor(colours.tooltipBkColor, 0.1f)));
    EXPECT_EQ(image.pixelColor(0, middle), QColor(200, 200, 100));
    QImage probe(4, 4, QImage::Format_RGB32);
    QPainter painter(&probe);
    QColor textColour;
    QColor borderColour;
    tip->OnFillBackground(painter, probe.rect(), textColour, borderColour);
    EXPECT_EQ(textColour, QColor(250, 240, 10));
    EXPECT_EQ(borderColour, QColor(200, 200, 100));
}

TEST_F(TablePaint, ColumnsFitTheClientAreaOrTheirContents)
{
    EXPECT_FALSE(table->AutoFitColumnns(true, {50.0f, 50.0f}, 1.0f));
    EXPECT_EQ(table->GetColWidth(1), 100);
    EXPECT_TRUE(table->AutoFitColumnns(true, {20.0f, 40.0f, 40.0f}, 1.0f));
    EXPECT_EQ(table->GetColWidth(0), 60);
    EXPECT_EQ(table->GetColWidth(2), 120);

    table->SetColWidth(2, 40, true);
    table->ExpandLastColumnToFit();
    EXPECT_EQ(table->GetAllColumnsWidth(), table->viewport()->width());
    table->SetColWidth(2, 400, true);
    table->ExpandLastColumnToFit();
    EXPECT_EQ(table->GetColWidth(2), 400);

    table->GetCell(2, 1)->SetText(QStringLiteral("A rather long hazard description"));
    ASSERT_TRUE(table->AutoSizeColWidth(1, true));
    const QFontMetrics metrics(table->OnGetFont());
    EXPECT_EQ(table->GetColWidth(1), 4 + 16 + 16 + metrics.horizontalAdvance(QStringLiteral("A rather long hazard description")));
}

TEST_F(TablePaint, RowsSizeToTheirTallestCell)
{
    table->GetCell(2, 2)->SetText(QStringLiteral("1\n2\n3\n4\n5"));
    ASSERT_TRUE(table->AutoSizeRowHeight(2));
    const long tall = table->GetRowHeight(2);
    EXPECT_EQ(tall, long(table->GetMaxColHeight(2)));
    EXPECT_GT(tall, 4 * QFontMetrics(table->OnGetFont()).height());

    table->SetRowHeight(0, 55, false);
    table->AutoSizeAllRowsHeight(true, 0xFFFFFFFF, false);
    EXPECT_EQ(table->GetRowHeight(0), 55);
    EXPECT_EQ(table->GetRowHeight(1), long(table->GetMaxColHeight(1)));
    EXPECT_GE(table->GetRowHeight(1), 18);
    EXPECT_EQ(table->GetRowHeight(2), tall);
    const long displayBefore = table->GetDisplaySize().height();
    const long rowsBefore = table->GetAllColumnsHeight();
    table->AutoSizeAllRowsHeight(true, 30, true);
    EXPECT_EQ(table->GetRowHeight(1), 30);
    EXPECT_LT(table->GetRowHeight(0), 55);
    EXPECT_EQ(table->GetDisplaySize().height() - displayBefore, table->GetAllColumnsHeight() - rowsBefore);
}

TEST_F(TablePaint, ScrollingToTheEndsAndToARow)
{
    EXPECT_FALSE(table->ScrollToTop());
    EXPECT_FALSE(table->CanScrollUp());
    ASSERT_TRUE(table->ScrollToBottom());
    EXPECT_EQ(table->GetScrollPosition().height(), table->GetDisplaySize().height() - table->viewport()->height());
    EXPECT_TRUE(table->CanScrollUp());
    EXPECT_TRUE(table->ScrollToTop());
    EXPECT_EQ(table->GetScrollPosition().height(), 0);

    grabClient(*table);
    EXPECT_TRUE(table->IsRowVisible(0));
    EXPECT_FALSE(table->IsRowVisible(6));
    EXPECT_TRUE(table->EnsureRowVisible(6));
    EXPECT_EQ(table->GetScrollPosition().height(), table->GetAllColumnsHeight() - table->viewport()->height());
    EXPECT_FALSE(table->EnsureRowVisible(7));

    const auto shortTable = ShownTable(300, 200);
    shortTable->SetTableSizes(100, 20, 2, 2, true, true, 0);
    EXPECT_FALSE(shortTable->ScrollToBottom());
}

} // namespace

namespace {

TEST_F(TablePaint, SharedPensFollowTheConfiguration)
{
    EXPECT_EQ(CTableCtrl::GetBorderPen().color(), QColor(0, 10, 4));
    EXPECT_EQ(CTableCtrl::GetSelectionPen().color(), QColor(50, 255, 255));
    EXPECT_EQ(CTableCtrl::GetBorderPen().width(), 1);
    EXPECT_EQ(CTableCtrl::GetBalloonBorderPen().color(), QColor(59, 60, 28));
    CTableCtrl::SetCellBallonBorderStyle(3, RGBValue(9, 9, 9));
    EXPECT_EQ(CTableCtrl::GetBalloonBorderPen().color(), QColor(9, 9, 9));
    EXPECT_EQ(CTableCtrl::GetBalloonBorderPen().width(), 3);
    // The configuration itself keeps its colour.
    EXPECT_EQ(CTableCtrl::m_colors.balloonBorderColor, RGBValue(59, 60, 28));
    CTableCtrl::SetCellBallonBorderStyle(1, CTableCtrl::m_colors.balloonBorderColor);
}

TEST_F(TablePaint, ChildEditorsTakeTheCellColours)
{
    auto* editor = new QWidget(table->viewport());
    EXPECT_EQ(editor->palette().color(QPalette::Base), QColor(39, 40, 34));
    EXPECT_EQ(editor->palette().color(QPalette::Text), QColor(205, 205, 205));
    EXPECT_TRUE(editor->autoFillBackground());
}

TEST(TableFocus, TabStaysWithTheTable)
{
    QWidget dialog;
    auto* before = new QWidget(&dialog);
    before->setFocusPolicy(Qt::StrongFocus);
    auto* table = new CTableCtrl(&dialog);
    auto* after = new QWidget(&dialog);
    after->setFocusPolicy(Qt::StrongFocus);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    table->setFocus();
    ASSERT_TRUE(table->hasFocus());
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_TRUE(table->hasFocus());
    EXPECT_FALSE(after->hasFocus());
}

class ExposedTable : public CTableCtrl
{
public:
    using CTableCtrl::ExpandColInPoint;
    using CTableCtrl::ExpandRowInPoint;
    using CTableCtrl::AddFixedRowCell;
};

TEST(TableSizing, AddedRowHeaderCellsAreEmptyHeaders)
{
    CImageList images;
    images.Create(QSize(16, 16));
    images.Add(BlankImage(16, 16, Qt::red));
    images.Add(BlankImage(16, 16, Qt::green));
    ExposedTable table;
    table.SetImageList(&images);
    table.SetTableSizes(100, 40, 2, 2, true, true, 0);
    table.SetCell(2, 0, new cell_data, 40, false);
    ASSERT_TRUE(table.AddFixedRowCell(2));
    EXPECT_EQ(table.GetCell(2, 0)->getClassName(), QStringLiteral("CustomUICtrls::fixed_cell_data"));
    EXPECT_EQ(table.GetCell(2, 0)->GetText(), QString());
    EXPECT_EQ(table.GetCell(2, 0)->GetImgIndx(), 1);
    EXPECT_FALSE(table.AddFixedRowCell(3));
}

TEST(TableSizing, DoubleClickedBordersShowHiddenColumnsAndRows)
{
    ExposedTable table;
    table.resize(300, 200);
    table.show();
    QApplication::processEvents();
    table.SetTableSizes(100, 40, 3, 2, true, true, 0);
    table.SetCell(2, 1, new cell_data, 40, false)->SetText(QStringLiteral("Shown again"));
    EXPECT_FALSE(table.ExpandColInPoint({120, 110}));
    table.SetColWidth(1, 0, false);
    // Column 1 has no width: the point falls on column 2, whose left neighbour is hidden.
    ASSERT_EQ(table.GetCellInPt({120, 110}), (CellPos{2, 2}));
    EXPECT_TRUE(table.ExpandColInPoint({120, 110}));
    EXPECT_EQ(table.GetColWidth(1), 36 + QFontMetrics(table.OnGetFont()).horizontalAdvance(QStringLiteral("Shown again")));

    table.SetRowHeight(1, 0, false);
    ASSERT_EQ(table.GetCellInPt({50, 55}), (CellPos{2, 0}));
    EXPECT_TRUE(table.ExpandRowInPoint({50, 55}));
    const QFont font = table.OnGetFont();
    EXPECT_EQ(table.GetRowHeight(1), table.GetCell(1, 0)->MeasureContentsHeight(&font, QRect(0, 0, 100, 0)));
    EXPECT_GE(table.GetRowHeight(1), 20);
}

} // namespace

namespace {

TEST(TableFont, HeightIsSetInPixelsScaledOrNot)
{
    CTableCtrl table;
    ASSERT_TRUE(table.SetTableFontHeight(20, false, true));
    EXPECT_EQ(table.OnGetFont().pixelSize(), 20);
    EXPECT_EQ(table.OnGetFont().weight(), QFont::Normal);
    ASSERT_TRUE(table.SetTableFontHeight(20, true, false));
    EXPECT_EQ(table.OnGetFont().pixelSize(), int(20 * table.logicalDpiY() / 96.0));
    EXPECT_FALSE(table.SetTableFontHeight(0, false, false));
    EXPECT_EQ(table.OnGetFont().pixelSize(), int(20 * table.logicalDpiY() / 96.0));
}

} // namespace

namespace {

// The active cell is set by the selection code; here it is placed directly.
class ActiveCellTable : public CTableCtrl
{
public:
    void Activate(const CellPos& cell) { m_activeCell = cell; }
    bool IsActiveCellNotDraggable() const { return m_activeCellNotDraggable; }
};

class ActiveCellPaint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table.resize(300, 200);
        table.show();
        QApplication::processEvents();
        table.SetColorSchemaDark();
        table.SetTableSizes(100, 40, 3, 2, true, true, 0);
        for (unsigned row = 1; row <= 3; ++row)
            for (unsigned col = 1; col <= 2; ++col)
                table.SetCell(row, col, new cell_data, 40, false);
    }

    const ScopedTableColors savedColours{CTableCtrl::m_colors};
    ActiveCellTable table;
};

TEST_F(ActiveCellPaint, SingleCellModeFramesAndOverlaysOnlyTheActiveCell)
{
    table.Activate({1, 1});
    table.EnableSelectedCellDragging(true, CTableCtrl::dragBoth);
    const QImage image = table.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect cell = table.GetCellRect(1, 1);
    ASSERT_EQ(cell, QRect(100, 50, 100, 50));
    // The frame on the cell's edge, the overlay inside, nothing on the neighbour.
    EXPECT_EQ(image.pixelColor(150, 50), QColor(50, 255, 255));
    expectNear(image.pixelColor(150, 70), blended(QColor(39, 40, 34), QColor(50, 255, 255), 20));
    EXPECT_EQ(image.pixelColor(250, 70), QColor(39, 40, 34));
    // The frame casts a shadow onto the neighbour.
    EXPECT_LT(image.pixelColor(203, 70).red(), 39);
    // The dragger square in the bottom-right corner.
    EXPECT_EQ(image.pixelColor(195, 95), QColor(50, 255, 255));
    EXPECT_FALSE(table.IsActiveCellNotDraggable());
}

TEST_F(ActiveCellPaint, HeaderCellsHaveNoDraggerAndRowModesOverlayTheRow)
{
    table.EnableSelectedCellDragging(true, CTableCtrl::dragBoth);
    table.Activate({1, 0});
    QImage image = table.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(table.IsActiveCellNotDraggable());

    table.SetSelectionMode(CTableCtrl::selSingleRow);
    table.Activate({2, 1});
    image = table.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Both cells of the row are selected; the row's strip is blended once more on top.
    const QColor once = blended(QColor(39, 40, 34), QColor(50, 255, 255), 20);
    expectNear(image.pixelColor(250, 120), blended(once, QColor(50, 255, 255), 20));
    EXPECT_EQ(image.pixelColor(250, 170), QColor(39, 40, 34));
}

} // namespace
