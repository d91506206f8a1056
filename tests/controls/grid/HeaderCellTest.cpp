#include "GridTestSupport.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/fixed_cell_data_vert.h"
#include "platform/CImageList.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <memory>

using namespace CustomUICtrls;

namespace {

tableDisplayConfig headerColours()
{
    tableDisplayConfig colors;
    colors.cellBkColor = RGBValue(255, 255, 255);
    colors.headerProtoBkColor = RGBValue(100, 100, 100);
    colors.fixedBkColor = RGBValue(200, 200, 200);
    colors.fixedTxtColor = RGBValue(1, 2, 3);
    colors.selectionColor = RGBValue(50, 255, 255);
    colors.selectionAlpha = 20;
    return colors;
}

TEST(HeaderCell, StartsInTheHeaderColoursAndIsNeverEditable)
{
    const ScopedTableColors colours(headerColours());
    fixed_cell_data header;
    EXPECT_EQ(header.IsTxtEditable(), 0);
    EXPECT_EQ(header.GetHeaderColor(), RGBValue(200, 200, 200));
    EXPECT_EQ(header.GetTextColor(), RGBValue(1, 2, 3));
    // The background stays the cell background until a configuration is given.
    EXPECT_EQ(header.GetBkColor(), RGBValue(255, 255, 255));
    header.SetDisplayConfig(headerColours());
    EXPECT_EQ(header.GetBkColor(), RGBValue(100, 100, 100));
}

TEST(HeaderCell, SortMarkSwapsAndAnswersTheOrder)
{
    struct Case
    {
        int index;
        int swapped;
        int ascending;
    };
    for (const Case c : {Case{-1, -1, 0}, Case{0, 1, 1}, Case{1, 0, 0}, Case{5, 0, 0}}) {
        fixed_cell_data header;
        header.SetImgIndx(c.index);
        EXPECT_EQ(header.IsColAscendingOrder(), c.ascending) << c.index;
        header.SwapSortImg();
        EXPECT_EQ(header.GetImgIndx(), c.swapped) << c.index;
    }
}

TEST(HeaderCell, GeometryAndSingleHitCodes)
{
    fixed_cell_data header;
    header.SetImgIndx(0);
    header.SetIcon(SolidIcon(16, Qt::red), 16);
    const QRect rect(0, 0, 100, 30);
    EXPECT_EQ(header.GetImageRect(rect), RectLTRB(1, 1, 18, 30));
    EXPECT_EQ(header.GetIconRect(rect), RectLTRB(82, 1, 100, 30));
    EXPECT_EQ(header.GetTxtRect(rect), RectLTRB(19, 2, 82, 30));
    // In a narrow header the icon column reaches over the sort mark: the mark alone answers.
    EXPECT_EQ(header.HitTest({5, 10}, QRect(0, 0, 20, 30)), base_cell_table::hitImage);
    EXPECT_EQ(header.HitTest({5, 10}, rect), base_cell_table::hitImage);
    EXPECT_EQ(header.HitTest({50, 10}, rect), base_cell_table::hitText);
    EXPECT_EQ(header.HitTest({90, 10}, rect), base_cell_table::hitIcon);
    EXPECT_EQ(header.HitTest({90, 0}, rect), base_cell_table::hitNothing);
}

QImage paintHeader(fixed_cell_data& header, const QRect& rect, int selected = 0, const CImageList* images = nullptr)
{
    QImage image = BlankImage(120, 60, Qt::black);
    QPainter painter(&image);
    header.Draw(&painter, 0, 1, rect, selected, images, nullptr);
    return image;
}

TEST(HeaderCell, IconThatDoesNotFitIsNeitherDrawnNorHit)
{
    const ScopedTableColors colours(headerColours());
    fixed_cell_data header;
    header.SetImgIndx(0);
    header.SetIcon(SolidIcon(16, Qt::red), 16);
    // Not taller than the icon.
    const QRect low(0, 0, 100, 16);
    paintHeader(header, low);
    EXPECT_FALSE(header.IsIconShown());
    EXPECT_EQ(header.HitTest({95, 8}, low), base_cell_table::hitNothing);
    // A later paint with room shows it again.
    const QRect roomy(0, 0, 100, 30);
    const QImage image = paintHeader(header, roomy);
    EXPECT_TRUE(header.IsIconShown());
    EXPECT_EQ(image.pixelColor(90, 10), QColor(Qt::red));
    EXPECT_EQ(header.HitTest({90, 10}, roomy), base_cell_table::hitIcon);
    // Narrower than sort mark plus icon.
    paintHeader(header, QRect(0, 0, 30, 30));
    EXPECT_FALSE(header.IsIconShown());
}

TEST(HeaderCell, FaceFrameAndSortMark)
{
    const ScopedTableColors colours(headerColours());
    CImageList images;
    images.Create(QSize(16, 16));
    images.Add(BlankImage(16, 16, Qt::green));
    fixed_cell_data header;
    header.SetDisplayConfig(headerColours());
    header.SetImgIndx(0);
    const QImage image = paintHeader(header, QRect(0, 0, 100, 30), 0, &images);
    // The face runs from the background to a lighter shade.
    EXPECT_NEAR(image.pixelColor(30, 20).red(), 100 + (155 * 0.15) * 0.3, 3);
    EXPECT_GT(image.pixelColor(97, 20).red(), image.pixelColor(30, 20).red());
    // Frame: light top edge, darkened (not wrapped) bottom edge.
    EXPECT_EQ(image.pixelColor(50, 1), toQColor(LightenColor(RGBValue(200, 200, 200), 0.2f)));
    EXPECT_EQ(image.pixelColor(50, 28), toQColor(DarkenColor(RGBValue(200, 200, 200), 0.4f)));
    EXPECT_LT(image.pixelColor(50, 28).red(), 200);
    // The sort mark sits one pixel into its box.
    EXPECT_EQ(image.pixelColor(10, 8), QColor(Qt::green));
    // Nothing outside the cell.
    EXPECT_EQ(image.pixelColor(105, 10), QColor(Qt::black));
}

TEST(HeaderCell, VerticalHeaderSwapsItsMeasures)
{
    const QFont font;
    fixed_cell_data horizontal;
    horizontal.SetText(QStringLiteral("Severity of harm"));
    horizontal.SetIcon(SolidIcon(16, Qt::red), 16);
    const fixed_cell_data_vert vertical(horizontal);
    fixed_cell_data_vert measured(vertical);
    const QRect column(0, 0, 60, 0);
    EXPECT_EQ(measured.MeasureCellWidth(&font, column), horizontal.MeasureContentsHeight(&font, column));
    const int text = QFontMetrics(font).horizontalAdvance(QStringLiteral("Severity of harm"));
    // Down the cell the text's length alone counts; across it, the icon beside the text too.
    EXPECT_EQ(measured.MeasureContentsHeight(&font, column), text + 6);
    EXPECT_EQ(horizontal.MeasureCellWidth(&font, column), text + 4 + 16);
    EXPECT_EQ(horizontal.GetTxtRect(QRect(0, 0, int(horizontal.MeasureCellWidth(&font, column)), 30)).width(), text);
    EXPECT_GE(horizontal.MeasureContentsHeight(&font, column), 16 + 4);
    EXPECT_EQ(measured.MeasureCellWidth(nullptr, column), 0);
    const std::unique_ptr<base_cell_table> copy(measured.clone());
    EXPECT_EQ(copy->getClassName(), QStringLiteral("CustomUICtrls::fixed_cell_data_vert"));
    EXPECT_EQ(copy->GetText(), QStringLiteral("Severity of harm"));
}

TEST(HeaderCell, VerticalTextReadsUpwards)
{
    const ScopedTableColors colours(headerColours());
    fixed_cell_data_vert header;
    header.SetDisplayConfig(headerColours());
    header.SetTextColor(RGBValue(0, 0, 0));
    header.SetText(QStringLiteral("Frequency of exposure"));
    header.SetTextFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    QImage image = BlankImage(120, 60, Qt::white);
    {
        QPainter painter(&image);
        header.Draw(&painter, 0, 1, QRect(0, 0, 30, 60), 0, nullptr, nullptr);
    }
    // Dark text pixels: the run of ink is taller than wide.
    QRect ink;
    for (int y = 3; y < 57; ++y)
        for (int x = 3; x < 27; ++x)
            if (image.pixelColor(x, y).red() < 60)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.height(), ink.width());
}

} // namespace
