#include "GridTestSupport.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/cell_multi_cell.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <memory>
#include <vector>

using namespace CustomUICtrls;

namespace {

// A sub-cell that records what its composite asks of it.
class ProbeCell : public base_cell_table
{
public:
    explicit ProbeCell(bool* destroyed = nullptr, long height = 0, long width = 0)
        : m_destroyed(destroyed), m_height(height), m_width(width)
    {
    }
    ProbeCell(const ProbeCell& other) : base_cell_table(other), m_height(other.m_height), m_width(other.m_width) {}
    ~ProbeCell() override
    {
        if (m_destroyed)
            *m_destroyed = true;
    }
    base_cell_table* clone() const override { return new ProbeCell(*this); }
    long MeasureContentsHeight(const QFont*, const QRect& rect) override
    {
        measuredIn = rect;
        return m_height;
    }
    long MeasureCellWidth(const QFont*, const QRect&) override { return m_width; }
    void Draw(QPainter*, long row, long col, const QRect& rect, int selected, const CImageList*, const CTableCtrl*) override
    {
        draws.push_back({row, col, rect, selected});
    }
    int OnMouseWheel(unsigned, short delta, const QPoint&) override { return delta; }

    struct DrawCall
    {
        long row;
        long col;
        QRect rect;
        int selected;
    };
    std::vector<DrawCall> draws;
    QRect measuredIn;

private:
    bool* m_destroyed = nullptr;
    long m_height;
    long m_width;
};

// A text sub-cell that takes clicks itself and records them.
class ClickedTextCell : public cell_data
{
public:
    long OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint&, CTableCtrl*) override
    {
        clickedIn = rect;
        clickedAt = cell;
        clickFlags = flags;
        return 7;
    }
    QRect clickedIn;
    CellPos clickedAt;
    unsigned clickFlags = 0;
};

TEST(CompositeCell, SubCellAddressesOutsideTheGridAnswerNull)
{
    cell_multi_cell cell(2, 2);
    EXPECT_EQ(cell.IsMulticell(), 1);
    EXPECT_EQ(cell.GetSubCell(0, 5), nullptr);
    EXPECT_EQ(cell.GetSubCell(3, 0), nullptr);
    ASSERT_NE(cell.GetSubCell(1, 1), nullptr);
    EXPECT_EQ(cell.GetSubCell(1, 1)->GetParentCell(), &cell);
    EXPECT_EQ(cell.IsValidSubCell(1, 1), 1);
    EXPECT_EQ(cell.IsValidSubCell(2, 0), 0);
    EXPECT_EQ(cell_multi_cell().IsMulticell(), 1);
}

TEST(CompositeCell, PutSubCellReplacesOwnsAndColoursItsSubCells)
{
    cell_multi_cell cell(2, 2);
    cell.SetBkColor(RGBValue(1, 2, 3));
    bool oldGone = false;
    cell.PutSubCell(0, 1, new ProbeCell(&oldGone));
    bool refusedGone = false;
    EXPECT_EQ(cell.PutSubCell(2, 0, new ProbeCell(&refusedGone)), nullptr);
    EXPECT_TRUE(refusedGone);

    auto* fresh = new cell_data;
    EXPECT_EQ(cell.PutSubCell(0, 1, fresh), fresh);
    EXPECT_TRUE(oldGone);
    EXPECT_EQ(fresh->GetBkColor(), RGBValue(1, 2, 3));
    EXPECT_EQ(fresh->GetImgBkColor(), RGBValue(1, 2, 3));
    EXPECT_EQ(fresh->GetParentCell(), &cell);

    EXPECT_EQ(cell.PutSubCell(0, 1, nullptr), nullptr);
    EXPECT_EQ(cell.GetSubCell(0, 1), nullptr);
    EXPECT_EQ(cell.DeleteSubCell(1, 1), 1);
    EXPECT_EQ(cell.GetSubCell(1, 1), nullptr);
    EXPECT_EQ(cell.DeleteSubCell(5, 5), 0);
}

TEST(CompositeCell, DestroyingTheCompositeDestroysItsSubCells)
{
    bool gone = false;
    {
        cell_multi_cell cell(1, 2);
        cell.PutSubCell(0, 0, new ProbeCell(&gone));
    }
    EXPECT_TRUE(gone);
}

struct DivisionCase
{
    const char* name;
    unsigned rows;
    unsigned cols;
    bool icon;
    QRect area;
    QRect lastDivision;
};

class CompositeDivisions : public ::testing::TestWithParam<DivisionCase>
{
};

TEST_P(CompositeDivisions, EqualDivisionsLeaveTheRemainderUnassigned)
{
    const DivisionCase& c = GetParam();
    cell_multi_cell cell(c.rows, c.cols);
    if (c.icon)
        cell.SetIcon(SolidIcon(16, Qt::blue), 16);
    const QFont font = QApplication::font();
    cell.MeasureContentsHeight(&font, c.area);
    EXPECT_EQ(cell.GetSubCellRect(c.rows - 1, c.cols - 1), c.lastDivision);
    EXPECT_EQ(cell.GetSubCellRect(0, 0).topLeft(), c.area.topLeft());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompositeDivisions,
    ::testing::Values(DivisionCase{"OneByOne", 1, 1, false, QRect(5, 5, 100, 50), QRect(5, 5, 100, 50)},
                      DivisionCase{"TwoByThree", 2, 3, false, QRect(0, 0, 100, 50), QRect(66, 25, 33, 25)},
                      // The icon column (16 + 2 pixels) is taken off before dividing.
                      DivisionCase{"WithIcon", 1, 2, true, QRect(0, 0, 100, 50), QRect(41, 0, 41, 50)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompositeCell, HitTestCombinesIconAndTextAreas)
{
    cell_multi_cell cell(1, 2);
    const QRect rect(0, 0, 100, 40);
    EXPECT_EQ(cell.HitTest(QPoint(95, 20), rect), 4u);
    cell.SetIcon(SolidIcon(16, Qt::blue), 16);
    EXPECT_EQ(cell.GetIconRect(rect), QRect(82, 0, 18, 40));
    EXPECT_EQ(cell.GetTxtRect(rect), QRect(0, 2, 82, 38));
    EXPECT_EQ(cell.HitTest(QPoint(95, 20), rect), 1u);
    EXPECT_EQ(cell.HitTest(QPoint(20, 20), rect), 4u);
    EXPECT_EQ(cell.HitTest(QPoint(20, 1), rect), 0u);
}

TEST(CompositeCell, MeasuresTheWidestRowAndTheTallestSubCellPerRow)
{
    cell_multi_cell cell(2, 2);
    cell.PutSubCell(0, 0, new ProbeCell(nullptr, 10, 30));
    cell.PutSubCell(0, 1, new ProbeCell(nullptr, 25, 40));
    cell.PutSubCell(1, 0, new ProbeCell(nullptr, 5, 90));
    cell.DeleteSubCell(1, 1);
    const QFont font = QApplication::font();
    EXPECT_EQ(cell.MeasureCellWidth(&font, QRect(0, 0, 200, 0)), 90);
    EXPECT_EQ(cell.MeasureContentsHeight(&font, QRect(0, 0, 200, 0)), 2 * 25);
    EXPECT_EQ(static_cast<ProbeCell*>(cell.GetSubCell(0, 1))->measuredIn, QRect(100, 0, 100, 0));
    EXPECT_EQ(cell_multi_cell().MeasureCellWidth(&font, QRect(0, 0, 200, 0)), 0);
}

TEST(CompositeCell, ColoursAndConfigurationReachEverySubCell)
{
    cell_multi_cell cell(1, 2);
    cell.DeleteSubCell(0, 0);
    cell.SetTextColor(RGBValue(9, 8, 7));
    cell.SetBkColor(RGBValue(4, 5, 6));
    EXPECT_EQ(cell.GetSubCell(0, 1)->GetTextColor(), RGBValue(9, 8, 7));
    EXPECT_EQ(cell.GetSubCell(0, 1)->GetBkColor(), RGBValue(4, 5, 6));
    tableDisplayConfig config;
    config.cellBkColor = RGBValue(40, 50, 60);
    config.cellTxtColor = RGBValue(70, 80, 90);
    cell.SetDisplayConfig(config);
    EXPECT_EQ(cell.GetBkColor(), RGBValue(40, 50, 60));
    EXPECT_EQ(cell.GetSubCell(0, 1)->GetTextColor(), RGBValue(70, 80, 90));
}

TEST(CompositeCell, CopiesCloneTheirSubCells)
{
    cell_multi_cell source(1, 2);
    source.SetText(QStringLiteral("composite"));
    source.GetSubCell(0, 1)->SetText(QStringLiteral("second"));
    source.OnMouseLeave(0, QPoint(), nullptr);

    const cell_multi_cell copy(source);
    EXPECT_EQ(copy.GetText(), QStringLiteral("composite"));
    ASSERT_NE(copy.GetSubCell(0, 0), nullptr);
    ASSERT_NE(copy.GetSubCell(0, 1), nullptr);
    EXPECT_NE(copy.GetSubCell(0, 1), source.GetSubCell(0, 1));
    EXPECT_EQ(copy.GetSubCell(0, 1)->GetText(), QStringLiteral("second"));
    EXPECT_EQ(copy.GetSubCell(0, 1)->GetParentCell(), &copy);
    EXPECT_EQ(source.GetSelectedSubCell(), nullptr);
    EXPECT_EQ(copy.GetSelectedSubCell(), copy.GetSubCell(0, 0));
    EXPECT_EQ(copy.GetSubCellRect(0, 1), QRect());

    cell_multi_cell holey(1, 2);
    holey.DeleteSubCell(0, 0);
    const cell_multi_cell holeyCopy(holey);
    EXPECT_EQ(holeyCopy.GetSubCell(0, 0), nullptr);
    EXPECT_NE(holeyCopy.GetSubCell(0, 1), nullptr);

    cell_multi_cell assigned(3, 3);
    assigned = source;
    EXPECT_EQ(assigned.GetSubColsCount(), 2u);
    EXPECT_EQ(assigned.GetSubRowsCount(), 1u);
    EXPECT_EQ(assigned.GetSubCell(0, 1)->GetParentCell(), &assigned);

    std::unique_ptr<base_cell_table> clone(source.clone());
    auto* cloned = dynamic_cast<cell_multi_cell*>(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned->GetSubCell(0, 1), source.GetSubCell(0, 1));
}

TEST(CompositeCell, MouseChoosesTheCurrentSubCellAndWheelGoesToTheOneUnderIt)
{
    cell_multi_cell cell(1, 2);
    cell.PutSubCell(0, 1, new ProbeCell);
    const QFont font = QApplication::font();
    cell.MeasureContentsHeight(&font, QRect(0, 0, 100, 20));
    cell.OnMouseEnter(0, QPoint(75, 10), nullptr);
    EXPECT_EQ(cell.GetSelectedSubCell(), cell.GetSubCell(0, 1));
    cell.OnMouseEnter(0, QPoint(500, 10), nullptr);
    EXPECT_EQ(cell.GetSelectedSubCell(), nullptr);
    cell.OnMouseEnter(0, QPoint(10, 10), nullptr);
    EXPECT_EQ(cell.GetSelectedSubCell(), cell.GetSubCell(0, 0));
    cell.OnMouseLeave(0, QPoint(10, 10), nullptr);
    EXPECT_EQ(cell.GetSelectedSubCell(), nullptr);

    EXPECT_EQ(cell.OnMouseWheel(0, 120, QPoint(75, 10)), 120);
    EXPECT_EQ(cell.OnMouseWheel(0, 120, QPoint(10, 10)), 0);
    EXPECT_EQ(cell.OnMouseWheel(0, 120, QPoint(500, 10)), 0);
}

TEST(CompositeCell, EditingWhenAnySubCellIs)
{
    cell_multi_cell cell(1, 2);
    EXPECT_EQ(cell.IsEditing(), 0);
    cell.GetSubCell(0, 1)->SetEditing(1);
    EXPECT_EQ(cell.IsEditing(), 1);
    EXPECT_EQ(cell.CellProcessClickMessage(), 1);
}

TEST(CompositeCellClick, IconGoesToTheHandlerTextSubCellsClickThemselvesPlainOnesAskTheGrid)
{
    RecordingTableSink sink;
    auto* table = new CTableCtrl;
    table->Create(&sink, QRect(0, 0, 200, 100), 5);
    cell_multi_cell cell(1, 2);
    cell.SetIcon(SolidIcon(16, Qt::blue), 16);
    auto* text = new ClickedTextCell;
    cell.PutSubCell(0, 1, text);
    const QRect rect(0, 0, 118, 40);
    const CellPos pos{3, 4};
    // Clicks find their sub-cell in the divisions of the last paint.
    const QFont font = QApplication::font();
    cell.MeasureContentsHeight(&font, rect);

    EXPECT_EQ(cell.OnClick(0, rect, pos, QPoint(110, 20), table), 0);
    std::vector<int> iconHits;
    table->SetIconClickMnuHandler([&](int hit, unsigned row, unsigned col, base_cell_table* clicked) -> long {
        EXPECT_EQ(row, 3u);
        EXPECT_EQ(col, 4u);
        EXPECT_EQ(clicked, &cell);
        iconHits.push_back(hit);
        return 11;
    });
    EXPECT_EQ(cell.OnClick(0, rect, pos, QPoint(110, 20), table), 11);
    EXPECT_EQ(iconHits, std::vector<int>{1});

    EXPECT_EQ(cell.OnClick(0, rect, pos, QPoint(75, 20), table), 7);
    EXPECT_EQ(text->clickedIn, QRect(50, 0, 50, 40));
    EXPECT_EQ(text->clickedAt, pos);

    EXPECT_EQ(cell.OnClick(0, rect, pos, QPoint(20, 20), table), 0);
    sink.answer = [](const NMTABLECELL&) { return 5L; };
    EXPECT_EQ(cell.OnClick(0, rect, pos, QPoint(20, 20), table), 5);
    ASSERT_EQ(sink.records.size(), 2u);
    for (const NMTABLECELL& asked : sink.records) {
        EXPECT_EQ(asked.hdr.code, TableNotify::SubCellClick);
        EXPECT_EQ(asked.row, pos.row);
        EXPECT_EQ(asked.col, pos.col);
        EXPECT_EQ(asked.pt, QPoint(20, 20));
        EXPECT_EQ(asked.cell, cell.GetSubCell(0, 0));
        EXPECT_EQ(asked.parentCell, &cell);
    }
    EXPECT_EQ(cell.OnClick(0, rect, pos, QPoint(20, 1), table), 11);
}

TEST(CompositeCellDrawing, SubCellsDrawInTheirDivisionsOnlyTheCurrentOneSelected)
{
    const ScopedTableColors colours([] {
        tableDisplayConfig colors;
        colors.gridLineColor = RGBValue(0, 10, 4);
        colors.selectionColor = RGBValue(50, 255, 255);
        return colors;
    }());
    CTableCtrl table;
    table.EnableDrawCellDivisions(true);
    cell_multi_cell cell(2, 2);
    std::vector<ProbeCell*> probes;
    for (unsigned r = 0; r < 2; ++r)
        for (unsigned c = 0; c < 2; ++c)
            probes.push_back(static_cast<ProbeCell*>(cell.PutSubCell(r, c, new ProbeCell)));
    const QRect rect(0, 0, 100, 40);
    const QFont font = QApplication::font();
    cell.MeasureContentsHeight(&font, rect);
    cell.OnMouseEnter(0, QPoint(75, 30), nullptr);

    QImage canvas(100, 40, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        cell.Draw(&painter, 5, 6, rect, 1, nullptr, &table);
    }
    ASSERT_EQ(probes[3]->draws.size(), 1u);
    EXPECT_EQ(probes[3]->draws[0].rect, QRect(50, 20, 50, 20));
    EXPECT_EQ(probes[3]->draws[0].row, 1);
    EXPECT_EQ(probes[3]->draws[0].col, 1);
    EXPECT_EQ(probes[3]->draws[0].selected, 1);
    EXPECT_EQ(probes[0]->draws.at(0).selected, 0);
    // Division frames in the grid colour, the current division framed inside in the selection colour.
    EXPECT_EQ(canvas.pixelColor(50, 10), QColor(0, 10, 4));
    EXPECT_EQ(canvas.pixelColor(25, 20), QColor(0, 10, 4));
    EXPECT_EQ(canvas.pixelColor(75, 21), QColor(50, 255, 255));
    EXPECT_EQ(canvas.pixelColor(98, 30), QColor(50, 255, 255));
    EXPECT_EQ(canvas.pixelColor(75, 30), QColor(Qt::white));

    // Divisions of 8 pixels or less are not drawn.
    QImage low(100, 16, QImage::Format_RGB32);
    QPainter lowPainter(&low);
    cell.Draw(&lowPainter, 0, 0, QRect(0, 0, 100, 16), 0, nullptr, &table);
    EXPECT_EQ(probes[0]->draws.size(), 1u);
}

TEST(CompositeCellDrawing, NoFramesWhenTheTableDrawsNoDivisions)
{
    const ScopedTableColors colours([] {
        tableDisplayConfig colors;
        colors.gridLineColor = RGBValue(0, 10, 4);
        return colors;
    }());
    CTableCtrl table;
    table.EnableDrawCellDivisions(false);
    cell_multi_cell cell(1, 2);
    cell.DeleteSubCell(0, 0);
    cell.DeleteSubCell(0, 1);
    QImage canvas(100, 40, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        cell.Draw(&painter, 0, 0, QRect(0, 0, 100, 40), 0, nullptr, &table);
    }
    EXPECT_EQ(canvas.pixelColor(50, 10), QColor(Qt::white));
}

} // namespace
