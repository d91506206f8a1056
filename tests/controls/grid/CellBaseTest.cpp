#include "GridTestSupport.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/button_cell_data.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/TableDrawing.h"
#include "platform/CImageList.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <functional>
#include <memory>

using namespace CustomUICtrls;

namespace {

tableDisplayConfig cellColours()
{
    tableDisplayConfig colors;
    colors.cellBkColor = RGBValue(10, 20, 30);
    colors.cellTxtColor = RGBValue(200, 210, 220);
    colors.selectionColor = RGBValue(50, 255, 255);
    colors.selectionAlpha = 20;
    return colors;
}

// A cell with an editor open, as the in-place editors leave it.
class EditingCell : public cell_data
{
public:
    void Open(QWidget* editor)
    {
        m_pEditWnd = editor;
        SetEditing(1);
    }
};

TEST(CellBase, FreshCellsTakeTheSharedColours)
{
    const ScopedTableColors colours(cellColours());
    const cell_data cell;
    EXPECT_EQ(cell.GetImgIndx(), -1);
    EXPECT_EQ(cell.GetIconWidth(), 16);
    EXPECT_EQ(cell.IsTxtEditable(), 1);
    EXPECT_EQ(cell.IsEditing(), 0);
    EXPECT_EQ(cell.GetBkColor(), RGBValue(10, 20, 30));
    EXPECT_EQ(cell.GetImgBkColor(), RGBValue(10, 20, 30));
    EXPECT_EQ(cell.GetTextColor(), RGBValue(200, 210, 220));
    EXPECT_EQ(cell.GetTextFormat(), 0x2B10u);
    EXPECT_EQ(base_cell_table().IsTxtEditable(), 0);
}

TEST(CellBase, TextKeepsClearOfTheIconColumnEvenWithoutAnIcon)
{
    cell_data cell;
    const QRect rect(10, 5, 100, 30);
    EXPECT_EQ(RectRight(cell.GetTxtRect(rect)), RectRight(rect) - 16 - 2);
    EXPECT_EQ(cell.GetTxtRect(rect).left(), 12);
    EXPECT_EQ(cell.GetTxtRect(rect).top(), 7);
    EXPECT_TRUE(cell.GetIconRect(rect).isEmpty());
    EXPECT_TRUE(cell.GetImageRect(rect).isEmpty());

    cell.SetImgIndx(0);
    cell.SetIcon(SolidIcon(16, Qt::red), 16);
    EXPECT_EQ(cell.GetImageRect(rect), RectLTRB(10, 6, 27, 35));
    EXPECT_EQ(cell.GetIconRect(rect), RectLTRB(92, 5, 110, 35));
    EXPECT_EQ(cell.GetTxtRect(rect), RectLTRB(29, 7, 92, 35));
    // The base cell keeps only its inner border.
    EXPECT_EQ(base_cell_table().GetTxtRect(rect), RectLTRB(12, 5, 108, 35));
}

TEST(CellBase, HitCodesCombineTheAreasThatHoldThePoint)
{
    cell_data cell;
    cell.SetImgIndx(0);
    cell.SetIcon(SolidIcon(16, Qt::red), 16);
    const QRect wide(0, 0, 100, 30);
    EXPECT_EQ(cell.HitTest({5, 10}, wide), base_cell_table::hitImage);
    EXPECT_EQ(cell.HitTest({50, 10}, wide), base_cell_table::hitText);
    EXPECT_EQ(cell.HitTest({95, 10}, wide), base_cell_table::hitIcon);
    EXPECT_EQ(cell.HitTest({150, 10}, wide), base_cell_table::hitNothing);
    // In a narrow cell the icon column reaches over the image.
    EXPECT_EQ(cell.HitTest({5, 10}, QRect(0, 0, 20, 30)), base_cell_table::hitIcon | base_cell_table::hitImage);
}

TEST(CellBase, HeightIsMeasuredOnceForOneTextAndWidth)
{
    const QFont font;
    EXPECT_EQ(cell_data().MeasureContentsHeight(nullptr, QRect(0, 0, 80, 0)), 0);
    EXPECT_EQ(cell_data().MeasureContentsHeight(&font, QRect(0, 0, 80, 0)), 18);
    // A hidden column measures too.
    EXPECT_EQ(cell_data().MeasureContentsHeight(&font, QRect(0, 0, 0, 0)), 18);

    cell_data cell;
    cell.SetText(QStringLiteral("Guard door\nopen"));
    const long first = cell.MeasureContentsHeight(&font, QRect(0, 0, 200, 0));
    // Two lines.
    EXPECT_GT(first, 2 + QFontMetrics(font).height());
    EXPECT_LT(first, 2 + 3 * QFontMetrics(font).height());
    // Same text and width: the stored height comes back whatever the caller's font now is.
    QFont large = font;
    large.setPointSize(font.pointSize() * 3);
    EXPECT_EQ(cell.MeasureContentsHeight(&large, QRect(0, 0, 200, 0)), first);
    // Another width lays it out again.
    EXPECT_GT(cell.MeasureContentsHeight(&large, QRect(0, 0, 201, 0)), first);
    // So does a font of the cell's own.
    cell.SetFont(font);
    EXPECT_EQ(cell.MeasureContentsHeight(&large, QRect(0, 0, 201, 0)), first);
}

TEST(CellBase, WidthCountsImageAndIconColumns)
{
    const QFont font;
    const QFontMetrics metrics(font);
    cell_data cell;
    cell.SetText(QStringLiteral("ab\r\nlonger line"));
    const int line = metrics.horizontalAdvance(QStringLiteral("longer line"));
    EXPECT_EQ(cell.MeasureCellWidth(&font, QRect()), 4 + 16 + 16 + line);
    base_cell_table base;
    base.SetText(cell.GetText());
    EXPECT_EQ(base.MeasureCellWidth(&font, QRect()), 16 + 4 + line);
    EXPECT_EQ(base.MeasureCellWidth(nullptr, QRect()), 0);
}

// Where the screen's fonts are not hinted across (as on many X desktops) advances have
// fractions: a column sized to its widest text must still hold each line unbroken, or a
// word-wrapped cell breaks it and shows half of each line in a one-line row.
TEST(CellBase, AWidthMeasuredInAnUnhintedFontHoldsEachLineUnbroken)
{
    QFont font;
    font.setHintingPreference(QFont::PreferNoHinting);
    const int lineHeight = QFontMetrics(font).height();
    const auto inked = [](const QImage& image) { return image.width() * image.height() - CountPixels(image, Qt::white); };
    const std::function<std::unique_ptr<base_cell_table>()> kinds[] = {
        [] { return std::make_unique<base_cell_table>(); },
        [] { return std::make_unique<cell_data>(); },
        [] { return std::make_unique<button_cell_data>(); },
    };
    for (const char* text : {"Is the guard fixed?", "Doors interlocked?", "Is the emergency stop reachable?",
                             "Are the doors locked while the machine runs?", "Fixed guards?", "Stop works?"}) {
        for (const auto& make : kinds) {
            const std::unique_ptr<base_cell_table> cell = make();
            cell->SetText(QString::fromLatin1(text));
            cell->SetFont(font);
            cell->SetTextFormat(DT_WORDBREAK | DT_NOPREFIX);
            cell->SetTextColor(RGBValue(0, 0, 0));
            cell->SetBkColor(RGBValue(255, 255, 255));
            const QRect rect(0, 0, int(cell->MeasureCellWidth(&font, QRect())), 4 * lineHeight);
            QImage image(rect.size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                cell->Draw(&painter, 1, 1, rect, 0, nullptr, nullptr);
            }
            // A broken line puts ink below the first line.
            const int firstLineEnd = 2 + lineHeight + 2;
            const QImage below = image.copy(0, firstLineEnd, rect.width(), rect.height() - firstLineEnd);
            EXPECT_EQ(inked(below), 0) << text << " in " << qPrintable(cell->getClassName()) << ", "
                                            << rect.width() << " px";
            EXPECT_GT(inked(image), 0) << text;
        }
    }
}

struct ClickRecord
{
    int calls = 0;
    int hit = -1;
    unsigned row = 0;
    unsigned col = 0;
    base_cell_table* cell = nullptr;
};

class CellClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table.SetIconClickMnuHandler([this](int hit, unsigned row, unsigned col, base_cell_table* cell) {
            ++record.calls;
            record = {record.calls, hit, row, col, cell};
            return 7L;
        });
        cell.SetImgIndx(0);
        cell.SetIcon(SolidIcon(16, Qt::red), 16);
    }

    CTableCtrl table;
    cell_data cell;
    ClickRecord record;
    const QRect rect{0, 0, 100, 30};
};

TEST_F(CellClick, IconClicksGoToTheTableHandler)
{
    EXPECT_EQ(cell.OnClick(0, rect, {3, 2}, {95, 10}, &table), 7);
    EXPECT_EQ(record.calls, 1);
    EXPECT_EQ(record.hit, int(base_cell_table::hitIcon));
    EXPECT_EQ(record.row, 3u);
    EXPECT_EQ(record.col, 2u);
    EXPECT_EQ(record.cell, &cell);

    CTableCtrl bare;
    EXPECT_EQ(cell.OnClick(0, rect, {3, 2}, {95, 10}, &bare), 0);
    EXPECT_EQ(cell.OnClick(0, rect, {3, 2}, {95, 10}, nullptr), 0);
    EXPECT_EQ(cell.IsEditing(), 0);
}

TEST_F(CellClick, TheImageOfAnEmptyEditableCellIsPartOfTheText)
{
    // Empty and editable: the image belongs to the text, which opens the editor; no icon click.
    EXPECT_EQ(cell.OnClick(0, rect, {1, 1}, {5, 10}, &table), 1);
    EXPECT_EQ(cell.IsEditing(), 1);
    EXPECT_NE(cell.GetEditWnd(), nullptr);
    EXPECT_EQ(record.calls, 0);
    cell.OnEndEdit();
    // With a text it is an icon click.
    cell.SetText(QStringLiteral("x"));
    EXPECT_EQ(cell.OnClick(0, rect, {1, 1}, {5, 10}, &table), 7);
    EXPECT_EQ(record.hit, int(base_cell_table::hitImage));
    // So it is for an empty cell that cannot be edited.
    cell.SetText(QString());
    cell.EnableTxtEditing(0);
    EXPECT_EQ(cell.OnClick(0, rect, {1, 1}, {5, 10}, &table), 7);
    EXPECT_EQ(record.calls, 2);
}

TEST_F(CellClick, TextClicksWhileTheButtonIsDownOrAnEditorIsOpenDoNothing)
{
    EXPECT_EQ(cell.OnClick(1, rect, {1, 1}, {50, 10}, &table), 0);
    EditingCell editing;
    QWidget editor;
    editing.Open(&editor);
    EXPECT_EQ(editing.CellProcessClickMessage(), 0);
    EXPECT_EQ(editing.OnClick(0, rect, {1, 1}, {50, 10}, &table), 0);
    EXPECT_EQ(editing.IsEditing(), 1);
    EXPECT_EQ(record.calls, 0);
    editing.OnEndEdit();
    EXPECT_EQ(editing.IsEditing(), 0);
    EXPECT_EQ(editing.GetEditWnd(), nullptr);
    EXPECT_EQ(editing.CellProcessClickMessage(), 1);
}

TEST(CellBase, CopiesHaveNoParentAndNoEditor)
{
    cell_data parent;
    EditingCell source;
    QWidget editor;
    source.Open(&editor);
    source.SetParentCell(&parent);
    source.SetText(QStringLiteral("text"));
    source.SetItemData(42);

    const cell_data copy(source);
    EXPECT_EQ(copy.GetParentCell(), nullptr);
    EXPECT_EQ(copy.GetEditWnd(), nullptr);
    EXPECT_EQ(copy.IsEditing(), 1);
    EXPECT_EQ(copy.GetText(), QStringLiteral("text"));
    EXPECT_EQ(copy.GetItemData(), 42u);

    cell_data other;
    cell_data otherParent;
    other.SetParentCell(&otherParent);
    other = source;
    EXPECT_EQ(other.GetParentCell(), &otherParent);
    EXPECT_EQ(other.GetText(), QStringLiteral("text"));

    const std::unique_ptr<base_cell_table> cloned(source.clone());
    EXPECT_EQ(cloned->getClassName(), QStringLiteral("CustomUICtrls::cell_data"));
    EXPECT_EQ(cloned->GetParentCell(), nullptr);
    EXPECT_EQ(static_cast<cell_data*>(cloned.get())->GetEditWnd(), nullptr);
    EXPECT_EQ(std::unique_ptr<base_cell_table>(base_cell_table().clone())->getClassName(),
              QStringLiteral("CustomUICtrls::base_cell_table"));
}

TEST(CellBase, IconsTakeTheirWidthUnlessUnreadable)
{
    cell_data cell;
    cell.SetIcon(QIcon(), 30);
    EXPECT_TRUE(cell.GetIcon().isNull());
    EXPECT_EQ(cell.GetIconWidth(), 16);
    cell.SetIcon(SolidIcon(24, Qt::blue));
    EXPECT_FALSE(cell.GetIcon().isNull());
    EXPECT_EQ(cell.GetIconWidth(), 24);
    cell.SetIcon(SolidIcon(32, Qt::blue), 20);
    EXPECT_EQ(cell.GetIconWidth(), 20);
    cell.SetIcon(QIcon());
    EXPECT_TRUE(cell.GetIcon().isNull());
}

TEST(CellBase, ClipboardCopyAndPaste)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    cell_data cell;
    cell.SetText(QStringLiteral("Crushing \u00e9"));
    EXPECT_EQ(cell.OnCopyCellToClipBoard(), 1);
    EXPECT_EQ(clipboard->text(), QStringLiteral("Crushing \u00e9"));

    clipboard->setText(QStringLiteral("pasted"));
    base_cell_table fixed;
    fixed.SetText(QStringLiteral("kept"));
    EXPECT_EQ(fixed.OnPasteCellFromClipboard(), 0);
    EXPECT_EQ(fixed.GetText(), QStringLiteral("kept"));
    EXPECT_EQ(cell.OnPasteCellFromClipboard(), 1);
    EXPECT_EQ(cell.GetText(), QStringLiteral("pasted"));

    auto* picture = new QMimeData;
    picture->setImageData(BlankImage(4, 4, Qt::red));
    clipboard->setMimeData(picture);
    EXPECT_EQ(cell.OnPasteCellFromClipboard(), 0);
    EXPECT_EQ(cell.GetText(), QStringLiteral("pasted"));
}

QImage drawn(base_cell_table& cell, int selected, const CImageList* images = nullptr)
{
    QImage image = BlankImage(60, 30, Qt::black);
    QPainter painter(&image);
    cell.Draw(&painter, 1, 1, QRect(0, 0, 60, 30), selected, images, nullptr);
    return image;
}

TEST(CellBase, FillStylesOutsideTheGradientsFillSolid)
{
    base_cell_table cell;
    cell.SetBkColor(RGBValue(100, 100, 100));
    cell.SetBkFillStyle(base_cell_table::fillType(7));
    const QImage solid = drawn(cell, 0);
    EXPECT_EQ(solid.pixelColor(0, 0), QColor(100, 100, 100));
    EXPECT_EQ(solid.pixelColor(59, 29), QColor(100, 100, 100));
    EXPECT_EQ(cell.IsSolidFill(), 0);

    cell.SetBkFillStyle(base_cell_table::fillHorizontalGradient);
    const QImage gradient = drawn(cell, 0);
    EXPECT_NEAR(gradient.pixelColor(0, 15).red(), 100, 1);
    EXPECT_NEAR(gradient.pixelColor(59, 15).red(), 126, 2);
}

TEST(CellBase, DrawingPaintsImageIconAndSelection)
{
    const ScopedTableColors colours(cellColours());
    CImageList images;
    images.Create(QSize(16, 16));
    images.Add(BlankImage(16, 16, Qt::green));
    cell_data cell;
    cell.SetImgIndx(0);
    cell.SetIcon(SolidIcon(16, Qt::red), 16);
    const QImage plain = drawn(cell, 0, &images);
    EXPECT_EQ(plain.pixelColor(30, 25), QColor(10, 20, 30));
    EXPECT_EQ(plain.pixelColor(8, 8), QColor(Qt::green));
    EXPECT_EQ(plain.pixelColor(50, 8), QColor(Qt::red));
    // The image column below the picture keeps the image background.
    EXPECT_EQ(plain.pixelColor(8, 20), QColor(10, 20, 30));

    const QImage selected = drawn(cell, 1, &images);
    const QColor overlaid = selected.pixelColor(30, 25);
    EXPECT_NEAR(overlaid.red(), 10 + (50 - 10) * 20 / 255.0, 1);
    EXPECT_NEAR(overlaid.green(), 20 + (255 - 20) * 20 / 255.0, 1);
    EXPECT_NE(overlaid, QColor(10, 20, 30));
}

TEST(CellBase, DisplayConfigurationRecoloursACell)
{
    cell_data cell;
    tableDisplayConfig colors = cellColours();
    colors.cellBkColor = RGBValue(1, 2, 3);
    colors.cellTxtColor = RGBValue(4, 5, 6);
    cell.SetDisplayConfig(colors);
    EXPECT_EQ(cell.GetBkColor(), RGBValue(1, 2, 3));
    EXPECT_EQ(cell.GetImgBkColor(), RGBValue(1, 2, 3));
    EXPECT_EQ(cell.GetTextColor(), RGBValue(4, 5, 6));
    cell.SetBkColor(RGBValue(7, 8, 9));
    EXPECT_EQ(cell.GetImgBkColor(), RGBValue(7, 8, 9));
}

} // namespace
