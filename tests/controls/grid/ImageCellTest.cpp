#include "GridTestSupport.h"
#include "RecordingApp.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/cell_cimg.h"
#include "controls/grid/cell_cimg_from_path.h"
#include "controls/grid/cell_progress_bar.h"
#include "media/CImageDownloadCache.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QThread>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QTemporaryDir>
#include <memory>

using namespace CustomUICtrls;

namespace {

tableDisplayConfig pictureColours()
{
    tableDisplayConfig colors;
    colors.cellBkColor = RGBValue(0, 0, 0);
    colors.cellTxtColor = RGBValue(255, 255, 255);
    colors.balloonBorderColor = RGBValue(200, 100, 0);
    colors.selectionColor = RGBValue(50, 255, 255);
    colors.selectionAlpha = 20;
    colors.imageMargin = 8;
    return colors;
}

QImage* redPicture(int width, int height) { return new QImage(BlankImage(width, height, Qt::red)); }

QImage drawPictureCell(base_cell_table& cell, const QSize& size, int selected = 0)
{
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    QPainter painter(&canvas);
    cell.Draw(&painter, 1, 1, QRect(QPoint(0, 0), size), selected, nullptr, nullptr);
    return canvas;
}

bool pictureHasColour(const QImage& image, QColor colour) { return CountPixels(image, colour) > 0; }

bool pictureHasOtherThan(const QImage& image, QColor colour)
{
    return CountPixels(image, colour) < image.width() * image.height();
}

struct PictureRectCase
{
    const char* name;
    QString text;
    int fit;
    int balloon;
    QRect cell;
    QRect expected;
};

class ImageCellGeometry : public ::testing::TestWithParam<PictureRectCase>
{
};

TEST_P(ImageCellGeometry, PictureBoxFollowsFitTextAndBalloon)
{
    const ScopedTableColors colours(pictureColours());
    const PictureRectCase& c = GetParam();
    cell_cimg cell(c.text, redPicture(40, 30), c.fit, 1, c.balloon);
    EXPECT_EQ(cell.GetImageRect(c.cell), c.expected);
}

// A fitted picture beside a text never takes more than half the cell: 300 / 40 = 7 parts.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageCellGeometry,
    ::testing::Values(PictureRectCase{"FittedBesideText", QStringLiteral("Pump"), 1, 0, QRect(0, 0, 300, 50), QRect(0, 0, 24, 50)},
                      PictureRectCase{"FittedAlone", QString(), 1, 0, QRect(0, 0, 300, 50), QRect(0, 0, 282, 50)},
                      PictureRectCase{"FittedBalloon", QString(), 1, 1, QRect(0, 0, 300, 50), QRect(2, 2, 278, 46)},
                      PictureRectCase{"OwnSize", QStringLiteral("Pump"), 0, 0, QRect(10, 5, 300, 50), QRect(10, 6, 42, 49)},
                      PictureRectCase{"OwnSizeBalloon", QStringLiteral("Pump"), 0, 1, QRect(10, 5, 300, 50), QRect(12, 8, 37, 45)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageCell, TextBoxMakesRoomForPictureIconAndBalloon)
{
    const ScopedTableColors colours(pictureColours());
    const QRect rect(10, 5, 300, 50);
    cell_cimg plain(QStringLiteral("Pump"), nullptr, 0, 0, 0);
    EXPECT_EQ(plain.GetTxtRect(rect), QRect(12, 5, 296, 50));
    cell_cimg pictured(QStringLiteral("Pump"), redPicture(40, 30), 0, 1, 0);
    EXPECT_EQ(pictured.GetTxtRect(rect), RectLTRB(10 + 2 + 42, 7, 308, 55));
    pictured.SetIcon(SolidIcon(16, Qt::blue), 16);
    EXPECT_EQ(RectRight(pictured.GetTxtRect(rect)), 308 - 16);
    cell_cimg balloon(QStringLiteral("Pump"), nullptr, 0, 0, 1);
    EXPECT_EQ(balloon.GetTxtRect(rect), RectLTRB(14, 7, 306, 53));
}

TEST(ImageCell, ConstructionSetsFlagsAndEditability)
{
    const ScopedTableColors colours(pictureColours());
    const cell_cimg empty;
    EXPECT_EQ(empty.GetCellFlags(), cell_image_base::imgFit | cell_image_base::imgBalloon);
    EXPECT_EQ(empty.HasBitmap(), 0);
    EXPECT_EQ(empty.IsTxtEditable(), 1);
    const cell_cimg alone(redPicture(4, 3), 0, 1, 0);
    EXPECT_EQ(alone.IsTxtEditable(), 0);
    EXPECT_EQ(alone.GetImgWidth(), 4);
    EXPECT_EQ(alone.GetBitmapHeight(), 3);
    EXPECT_EQ(alone.HasBitmapOwnerShip(), 1);
    const cell_cimg_from_path path(QStringLiteral("http://example.com/a.png"), 1);
    EXPECT_EQ(path.GetCellFlags(), cell_image_base::imgBalloon);
    EXPECT_EQ(path.HasBitmap(), 1);
    EXPECT_EQ(path.IsTxtEditable(), 1);
    EXPECT_EQ(path.GetImgWidth(), 2 * int(base_cell_table::m_defaultImgWidth));
    cell_cimg_from_path fixed(QStringLiteral("Text"), QStringLiteral("a.png"), 0);
    fixed.SetFixedHeight(50);
    EXPECT_EQ(fixed.GetImgWidth(), 50);
    EXPECT_EQ(fixed.GetCellFlags(), 0);
}

TEST(ImageCell, ResourceConstructorOwnsWhatItLoadedAndMissingResourceLeavesNoPicture)
{
    const cell_cimg missing(QStringLiteral("NOSUCHMODULE"), 4711u, 1, 0);
    EXPECT_EQ(missing.HasBitmap(), 0);
    EXPECT_EQ(missing.IsTxtEditable(), 0);
    EXPECT_EQ(missing.GetCellFlags() & cell_image_base::imgBalloon, 0);
}

TEST(ImageCell, SetBitmapRefusesUnreadablePicturesAndRemoveHandsOver)
{
    cell_cimg cell;
    QImage unreadable;
    EXPECT_EQ(cell.SetBitmap(&unreadable, 0), 0);
    EXPECT_EQ(cell.HasBitmap(), 0);
    EXPECT_EQ(cell.GetImgWidth(), 0);

    QImage* picture = redPicture(8, 6);
    EXPECT_EQ(cell.SetBitmap(picture, 1), 1);
    // Setting the held picture again keeps it alive.
    EXPECT_EQ(cell.SetBitmap(picture, 1), 1);
    EXPECT_EQ(cell.GetImgHandle()->width(), 8);
    std::unique_ptr<QImage> removed(cell.RemoveBitmap());
    EXPECT_EQ(removed.get(), picture);
    EXPECT_EQ(cell.HasBitmap(), 0);
    EXPECT_EQ(cell.HasBitmapOwnerShip(), 0);
    EXPECT_EQ(cell.GetImgWidth(), 0);

    EXPECT_EQ(cell.SetBitmap(nullptr, 1), 0);
    EXPECT_EQ(cell.GetImgHandle(), nullptr);
}

TEST(ImageCell, SetImgIndxChangesNothing)
{
    cell_cimg cell(QStringLiteral("Pump"), redPicture(40, 30), 0, 1, 0);
    const QRect before = cell.GetImageRect(QRect(0, 0, 100, 40));
    cell.SetImgIndx(3);
    EXPECT_EQ(cell.GetImgIndx(), -1);
    EXPECT_EQ(cell.GetImageRect(QRect(0, 0, 100, 40)), before);
    cell_cimg_from_path path(QStringLiteral("a.png"), 0);
    path.SetImgIndx(2);
    EXPECT_EQ(path.GetImgIndx(), -1);
}

TEST(ImageCell, CopiesDuplicateOwnedPicturesAndShareBorrowedOnes)
{
    QImage borrowed = BlankImage(5, 5, Qt::green);
    auto owner = std::make_unique<cell_cimg>(QStringLiteral("Owned"), redPicture(6, 4), 1, 1, 0);
    owner->SetFixedHeight(40);
    owner->SetImgBkMode(1);
    owner->EnableDisabledBitmapDraw(1);

    const cell_cimg copy(*owner);
    ASSERT_NE(copy.GetImgHandle(), nullptr);
    EXPECT_NE(copy.GetImgHandle(), owner->GetImgHandle());
    EXPECT_EQ(copy.HasBitmapOwnerShip(), 1);
    EXPECT_EQ(copy.GetFixedHeight(), -1);
    EXPECT_EQ(copy.GetCellFlags(), cell_image_base::imgFit | cell_image_base::imgGreyed | cell_image_base::imgOwner);
    owner.reset();
    EXPECT_EQ(copy.GetImgHandle()->pixelColor(2, 2), QColor(Qt::red));

    cell_cimg target(QStringLiteral("Target"), redPicture(3, 3), 0, 1, 1);
    target.SetFixedHeight(25);
    target.SetImgBkMode(1);
    target = cell_cimg(QStringLiteral("Borrower"), &borrowed, 0, 0, 0);
    EXPECT_EQ(target.GetImgHandle(), &borrowed);
    EXPECT_EQ(target.HasBitmapOwnerShip(), 0);
    EXPECT_EQ(target.GetFixedHeight(), 25);
    EXPECT_EQ(target.GetCellFlags(), cell_image_base::imgNoBackground);
    EXPECT_EQ(target.GetText(), QStringLiteral("Borrower"));

    std::unique_ptr<base_cell_table> clone(copy.clone());
    auto* cloned = dynamic_cast<cell_cimg*>(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned->GetImgHandle(), copy.GetImgHandle());

    cell_cimg_from_path path(QStringLiteral("Text"), QStringLiteral("pic.png"), 1);
    path.SetFixedHeight(30);
    path.EnableDisabledBitmapDraw(1);
    const cell_cimg_from_path pathCopy(path);
    EXPECT_EQ(pathCopy.GetBitmapPath(), QStringLiteral("pic.png"));
    EXPECT_EQ(pathCopy.GetCellFlags(), cell_image_base::imgBalloon | cell_image_base::imgGreyed);
    EXPECT_EQ(pathCopy.GetFixedHeight(), -1);
}

TEST(ImageCell, HeightTakesPictureFixedHeightOrBalloonText)
{
    const ScopedTableColors colours(pictureColours());
    const QFont font = QApplication::font();
    const QRect column(0, 0, 300, 0);
    cell_cimg balloon(QStringLiteral("x"), redPicture(40, 60), 0, 1, 1);
    EXPECT_EQ(balloon.MeasureContentsHeight(&font, column), 60 + 12);
    balloon.SetFitBitmapToCell(1);
    EXPECT_LT(balloon.MeasureContentsHeight(&font, column), 60);
    balloon.SetFixedHeight(77);
    EXPECT_EQ(balloon.MeasureContentsHeight(&font, column), 77);
    EXPECT_EQ(balloon.MeasureContentsHeight(nullptr, column), 77);
    balloon.SetFixedHeight(0);
    EXPECT_EQ(balloon.MeasureContentsHeight(nullptr, column), 0);

    // Short lines do not wrap in either width, so only the balloon margins differ.
    const QString lines = QStringLiteral("a\nb\nc\nd\ne\nf\ng\nh\ni\nj");
    cell_cimg flat(lines, nullptr, 0, 0, 0);
    cell_cimg round(lines, nullptr, 0, 0, 1);
    const long flatHeight = flat.MeasureContentsHeight(&font, column);
    EXPECT_GT(flatHeight, 60);
    EXPECT_EQ(round.MeasureContentsHeight(&font, column), flatHeight + 4 + 2 * (2 + 4));
    cell_cimg tallText(lines, redPicture(40, 20), 0, 1, 1);
    EXPECT_EQ(tallText.MeasureContentsHeight(&font, column), flatHeight + 16);
    // A longer text is measured again, not answered from the cache.
    round.SetText(lines + QStringLiteral("\nk"));
    EXPECT_GT(round.MeasureContentsHeight(&font, column), flatHeight + 16);
}

TEST(ImageCell, WidthCountsPictureOrSystemIcons)
{
    const ScopedTableColors colours(pictureColours());
    const QFont font = QApplication::font();
    cell_cimg cell(redPicture(40, 30), 0, 1, 0);
    EXPECT_EQ(cell.MeasureCellWidth(&font, QRect()), 4 + 40 + 16);
    cell.SetBallonStyle(1);
    EXPECT_EQ(cell.MeasureCellWidth(&font, QRect()), 4 + 40 + 16 + 8);
    cell.SetFitBitmapToCell(1);
    const int systemIcon = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
    EXPECT_EQ(cell.MeasureCellWidth(&font, QRect()), 16 + 2 * (systemIcon + 4));
    EXPECT_EQ(cell.MeasureCellWidth(nullptr, QRect()), 0);
}

TEST(ImageCellDrawing, FittedPictureIsCentredOnItsBackgroundAndGreyedWhenDisabled)
{
    const ScopedTableColors colours(pictureColours());
    cell_cimg cell(redPicture(40, 40), 1, 1, 0);
    cell.SetImgBkColor(RGBValue(0, 255, 0));
    // Picture box 120 - 2 - 16 wide, the square picture 60 x 60 in its middle.
    QImage drawn = drawPictureCell(cell, QSize(120, 60));
    EXPECT_EQ(drawn.pixelColor(51, 30), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(5, 30), QColor(0, 255, 0));
    EXPECT_EQ(drawn.pixelColor(110, 30), QColor(0, 0, 0));

    cell.SetImgBkMode(1);
    drawn = drawPictureCell(cell, QSize(120, 60));
    EXPECT_EQ(drawn.pixelColor(5, 30), QColor(0, 0, 0));

    cell.EnableDisabledBitmapDraw(1);
    const QColor greyed = drawPictureCell(cell, QSize(120, 60)).pixelColor(51, 30);
    EXPECT_EQ(greyed.red(), 255);
    EXPECT_NEAR(greyed.green(), 180, 1);
    EXPECT_NEAR(greyed.blue(), 180, 1);
}

TEST(ImageCellDrawing, PictureAtOwnSizeIsCroppedNotScaled)
{
    const ScopedTableColors colours(pictureColours());
    cell_cimg cell(redPicture(10, 10), 0, 1, 0);
    cell.SetImgBkColor(RGBValue(0, 255, 0));
    const QImage drawn = drawPictureCell(cell, QSize(120, 60));
    EXPECT_EQ(drawn.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(5, 1), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(5, 11), QColor(0, 255, 0));
    EXPECT_EQ(drawn.pixelColor(11, 5), QColor(0, 255, 0));
}

TEST(ImageCellDrawing, TooSmallACellDrawsNoPictureButItsIconAndText)
{
    const ScopedTableColors colours(pictureColours());
    cell_cimg cell(QStringLiteral("WWWW"), redPicture(10, 10), 0, 1, 0);
    cell.SetIcon(SolidIcon(16, Qt::blue), 16);
    const QImage drawn = drawPictureCell(cell, QSize(200, 7));
    EXPECT_FALSE(pictureHasColour(drawn, Qt::red));
    EXPECT_EQ(drawn.pixelColor(190, 3), QColor(Qt::blue));
    EXPECT_TRUE(pictureHasOtherThan(drawn.copy(44, 0, 130, 7), QColor(0, 0, 0)));
}

TEST(ImageCellDrawing, BalloonHasBorderShadowAndLighterTextBand)
{
    const ScopedTableColors colours(pictureColours());
    cell_cimg cell(QStringLiteral("."), nullptr, 0, 0, 1);
    cell.SetBkColor(RGBValue(100, 100, 100));
    const QImage drawn = drawPictureCell(cell, QSize(60, 40));
    EXPECT_EQ(drawn.pixelColor(30, 2), QColor(200, 100, 0));
    const QColor shadow = drawn.pixelColor(58, 20);
    EXPECT_LT(shadow.red(), 100);
    EXPECT_EQ(drawn.pixelColor(45, 28), toQColor(LightenColor(RGBValue(100, 100, 100), 0.15f)));
    EXPECT_EQ(drawn.pixelColor(1, 20), QColor(100, 100, 100));
}

TEST(ImageCellDrawing, SelectionBlendsOverTheWholeCell)
{
    const ScopedTableColors colours(pictureColours());
    cell_cimg cell(redPicture(10, 10), 0, 1, 0);
    cell.SetBkColor(RGBValue(10, 20, 30));
    const QColor selected = drawPictureCell(cell, QSize(120, 60), 1).pixelColor(100, 40);
    EXPECT_NEAR(selected.red(), 10 + (50 - 10) * 20 / 255, 1);
    EXPECT_NEAR(selected.green(), 20 + (255 - 20) * 20 / 255, 1);
    EXPECT_NEAR(selected.blue(), 30 + (255 - 30) * 20 / 255, 1);
}

QImage drawPathCell(cell_cimg_from_path& cell, const CTableCtrl& table)
{
    QImage canvas(100, 40, QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    QPainter painter(&canvas);
    cell.Draw(&painter, 1, 1, QRect(0, 0, 100, 40), 0, nullptr, &table);
    return canvas;
}

TEST(PathCellDrawing, PictureComesFromTheTablesCacheIntoASquareOfTheImageWidth)
{
    const ScopedTableColors colours(pictureColours());
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = QDir(folder.path()).filePath(QStringLiteral("red.png"));
    ASSERT_TRUE(BlankImage(4, 4, Qt::red).save(file));
    CImageDownloadCache cache(8, 1024, 0, 0, 0, [] { return false; });
    CTableCtrl table;
    cell_cimg_from_path cell(file, 0);
    cell.SetImgBkColor(RGBValue(0, 255, 0));

    // Without a cache the cell shows no picture and paints no picture background.
    EXPECT_EQ(drawPathCell(cell, table).pixelColor(17, 20), QColor(0, 0, 0));

    table.SetDownloadImageCache(&cache);
    QDeadlineTimer deadline(20000);
    while (cache.GetImage(file, true).isNull() && !deadline.hasExpired())
        QThread::msleep(5);
    ASSERT_FALSE(cache.GetImage(file, true).isNull());
    // The image box runs 2 + 32 pixels wide and 39 high; the picture is the 34-pixel square in it.
    QImage drawn = drawPathCell(cell, table);
    EXPECT_EQ(drawn.pixelColor(17, 20), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(17, 2), QColor(0, 255, 0));
    EXPECT_EQ(drawn.pixelColor(50, 20), QColor(0, 0, 0));

    cell.EnableDisabledBitmapDraw(1);
    drawn = drawPathCell(cell, table);
    EXPECT_NEAR(drawn.pixelColor(17, 20).green(), 180, 1);

    // A file that is not there shows the cache's missing-picture placeholder.
    cell.EnableDisabledBitmapDraw(0);
    cell.SetBitmap(QDir(folder.path()).filePath(QStringLiteral("gone.png")));
    drawn = drawPathCell(cell, table);
    EXPECT_TRUE(pictureHasOtherThan(drawn.copy(0, 3, 34, 34), QColor(0, 255, 0)));
    EXPECT_FALSE(pictureHasColour(drawn, Qt::red));
}

TEST(ImageCellClipboard, PictureGoesAsBitmapAndNoTextComesBack)
{
    QApplication::clipboard()->clear();
    cell_cimg empty;
    EXPECT_EQ(empty.OnCopyCellToClipBoard(), 0);
    cell_cimg cell(QStringLiteral("Keep"), redPicture(7, 5), 0, 1, 0);
    ASSERT_EQ(cell.OnCopyCellToClipBoard(), 1);
    const QImage placed = QApplication::clipboard()->image();
    EXPECT_EQ(placed.size(), QSize(7, 5));
    EXPECT_EQ(placed.pixelColor(3, 3), QColor(Qt::red));
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    EXPECT_EQ(cell.OnPasteCellFromClipboard(), 0);
    EXPECT_EQ(cell.GetText(), QStringLiteral("Keep"));
}

struct PathPasteCase
{
    const char* name;
    QString clipboard;
    // Relative to the user's picture folder when it names a file there.
    QString expectedPath;
    QString expectedText;
};

class PathCellPaste : public ::testing::TestWithParam<PathPasteCase>
{
};

TEST_P(PathCellPaste, OnlyWebAddressesAndPicturesOfTheUserFolderBecomeThePath)
{
    const PathPasteCase& c = GetParam();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(BlankImage(4, 4, Qt::red).save(QDir(folder.path()).filePath(QStringLiteral("valve.png"))));
    RecordingApp app;
    app.userImageFolder = folder.path();

    cell_cimg_from_path cell(QStringLiteral("old text"), QStringLiteral("old.png"), 1);
    QApplication::clipboard()->setText(c.clipboard);
    EXPECT_EQ(cell.OnPasteCellFromClipboard(), 1);
    const QString expectedPath = c.expectedPath.startsWith(QLatin1String("http"))
                                     ? c.expectedPath
                                     : QFileInfo(QDir(folder.path()).filePath(c.expectedPath)).absoluteFilePath();
    EXPECT_EQ(cell.GetBitmapPath(), c.expectedPath.isEmpty() ? QStringLiteral("old.png") : expectedPath);
    EXPECT_EQ(cell.GetText(), c.expectedText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathCellPaste,
    ::testing::Values(
        PathPasteCase{"WebAddress", QStringLiteral("https://example.com/p/valve.jpg"), QStringLiteral("https://example.com/p/valve.jpg"), QStringLiteral("old text")},
        PathPasteCase{"PlainWebAddressTrimmed", QStringLiteral(" http://example.com/a.png\n"), QStringLiteral("http://example.com/a.png"), QStringLiteral("old text")},
        PathPasteCase{"BareNameInUserFolder", QStringLiteral("valve.png"), QStringLiteral("valve.png"), QStringLiteral("old text")},
        PathPasteCase{"BareNameNotThere", QStringLiteral("pump.png"), QString(), QStringLiteral("pump.png")},
        PathPasteCase{"AbsolutePath", QStringLiteral("/etc/passwd"), QString(), QStringLiteral("/etc/passwd")},
        PathPasteCase{"DrivePath", QStringLiteral("C:\\pics\\valve.png"), QString(), QStringLiteral("C:\\pics\\valve.png")},
        PathPasteCase{"ParentFolder", QStringLiteral("../valve.png"), QString(), QStringLiteral("../valve.png")},
        PathPasteCase{"OtherScheme", QStringLiteral("file:///etc/passwd"), QString(), QStringLiteral("file:///etc/passwd")},
        PathPasteCase{"FtpAddress", QStringLiteral("ftp://example.com/a.png"), QString(), QStringLiteral("ftp://example.com/a.png")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageCellClipboard, PathCellThatIsNotEditableOrAnEmptyClipboardTakesNothing)
{
    cell_cimg_from_path cell(QStringLiteral("old text"), QStringLiteral("old.png"), 1);
    QApplication::clipboard()->clear();
    EXPECT_EQ(cell.OnPasteCellFromClipboard(), 0);
    QApplication::clipboard()->setText(QStringLiteral("https://example.com/new.png"));
    cell.EnableTxtEditing(0);
    EXPECT_EQ(cell.OnPasteCellFromClipboard(), 0);
    EXPECT_EQ(cell.GetBitmapPath(), QStringLiteral("old.png"));
    EXPECT_EQ(cell.GetText(), QStringLiteral("old text"));
}

} // namespace

namespace {

TEST(ImageCellInTable, TablePaintsPictureAndProgressCells)
{
    const ScopedTableColors colours(pictureColours());
    auto table = ShownTable(300, 100);
    ASSERT_TRUE(table->SetTableSizes(120, 40, 1, 2, false, false, 0));
    table->EnableDrawCellDivisions(false);
    table->SetCell(0, 0, new cell_cimg(redPicture(40, 40), 1, 1, 0), 40, false);
    auto* progress = new cell_progress_bar(0, 10, 1, cell_progress_bar::barFull);
    progress->SetPos(10);
    table->SetCell(0, 1, progress, 40, false);
    const QImage shot = table->viewport()->grab().toImage();
    const QRect pictureCell = table->GetCellRect(0, 0);
    EXPECT_EQ(shot.pixelColor(pictureCell.center()), QColor(Qt::red));
    EXPECT_EQ(progress->GetText(), QStringLiteral("100 %"));
}

} // namespace
