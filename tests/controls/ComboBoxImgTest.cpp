#include "controls/CComboBoxImg.h"
#include "platform/CImageList.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QPainter>

using CustomUICtrls::CComboBoxImg;

namespace {

// Pictures of one plain colour each, so a drawn picture is found by its colour.
void fillImageList(CImageList& images, const QSize& size, const std::vector<QColor>& colours)
{
    images.Create(size);
    for (const QColor& colour : colours) {
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(colour);
        images.Add(picture);
    }
}

struct ItemState
{
    QString text;
    int image;
    quint32 background;
    QString addText;
    qintptr data;
    bool operator==(const ItemState&) const = default;
    friend void PrintTo(const ItemState& s, std::ostream* out)
    {
        *out << s.text.toStdString() << " image " << s.image << " colour " << s.background << " '"
             << s.addText.toStdString() << "' data " << s.data;
    }
};

std::vector<ItemState> itemsOf(const CComboBoxImg& box)
{
    std::vector<ItemState> items;
    for (int i = 0; i < box.count(); ++i)
        items.push_back({box.itemText(i), box.GetItemImage(i), box.GetItemColor(i), box.GetAddTxt(i), box.GetItemData(i)});
    return items;
}

int countPixels(const QImage& picture, const QColor& colour)
{
    int found = 0;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            found += rgb.pixelColor(x, y) == colour;
    return found;
}

const quint32 Red = RGBValue(255, 0, 0);
const quint32 Green = RGBValue(0, 255, 0);
const quint32 Yellow = RGBValue(255, 255, 0);

} // namespace

class ComboBoxImgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fillImageList(images, {16, 16}, {Qt::red, Qt::green, Qt::blue});
        box.resize(300, 30);
        box.SetImageList(&images);
        ASSERT_EQ(box.InsertItem(0, "A", 0, "first"), 0);
        ASSERT_EQ(box.InsertItem(1, "B", 1), 1);
        box.SetItemColor(0, Red);
        box.SetItemColor(1, Green);
        box.SetItemData(0, 10);
        box.SetItemData(1, 11);
    }

    CImageList images;
    CComboBoxImg box;
    const quint32 window = fromQColor(box.palette().color(QPalette::Base));
};

TEST_F(ComboBoxImgTest, InfosFollowTheirItemsOnInsertAndDelete)
{
    const ItemState a{"A", 0, Red, "first", 10};
    const ItemState b{"B", 1, Green, "", 11};

    EXPECT_EQ(box.InsertItem(0, "Z", 2, "zed"), 0);
    box.SetItemData(0, -1);
    const ItemState z{"Z", 2, window, "zed", -1};
    EXPECT_EQ(itemsOf(box), (std::vector<ItemState>{z, a, b}));

    EXPECT_EQ(box.InsertItem(2, "M", -1), 2);
    const ItemState m{"M", -1, window, "", 0};
    EXPECT_EQ(itemsOf(box), (std::vector<ItemState>{z, a, m, b}));

    // -1 appends; a position past the end is refused and shifts nothing.
    EXPECT_EQ(box.InsertItem(-1, "E", 1), 4);
    EXPECT_EQ(box.InsertItem(6, "X", 0), -1);
    EXPECT_EQ(box.InsertItem(-2, "X", 0), -1);
    box.setMaxCount(5);
    EXPECT_EQ(box.InsertItem(0, "X", 0), -1);
    EXPECT_EQ(box.count(), 5);
    EXPECT_EQ(box.itemText(4), "E");
    box.setMaxCount(100);
    box.removeItem(4);

    box.removeItem(0);
    EXPECT_EQ(itemsOf(box), (std::vector<ItemState>{a, m, b}));
    box.removeItem(1);
    EXPECT_EQ(itemsOf(box), (std::vector<ItemState>{a, b}));

    // Items added past the box's own insert keep the others' infos in place too.
    box.insertItem(0, "plain");
    EXPECT_EQ(itemsOf(box), (std::vector<ItemState>{{"plain", -1, window, "", 0}, a, b}));
}

// A fill in one batch tells the box once and leaves the items before it as they were; a full box
// takes what fits.
TEST_F(ComboBoxImgTest, AppendsABatchOfItemsInOneInsertion)
{
    const ItemState a{"A", 0, Red, "first", 10};
    const ItemState b{"B", 1, Green, "", 11};
    int insertions = 0;
    QObject::connect(box.model(), &QAbstractItemModel::rowsInserted, &box, [&] { ++insertions; });

    EXPECT_EQ(box.AppendItems({{"C", 2, "third", 12}, {"D", -1, QString(), -1}}), 2);
    EXPECT_EQ(insertions, 1);
    EXPECT_EQ(itemsOf(box), (std::vector<ItemState>{a, b, {"C", 2, window, "third", 12}, {"D", -1, window, "", -1}}));

    box.setMaxCount(5);
    EXPECT_EQ(box.AppendItems({{"E", 0, QString(), 14}, {"F", 1, QString(), 15}}), 4);
    EXPECT_EQ(box.count(), 5);
    EXPECT_EQ(box.itemText(4), "E");
    EXPECT_EQ(box.AppendItems({{"G", 0, QString(), 16}}), -1);
    EXPECT_EQ(box.AppendItems({}), -1);
    EXPECT_EQ(insertions, 2);
}

TEST_F(ComboBoxImgTest, NewImageListForgetsTheInfosButKeepsTheTexts)
{
    box.SetImageList(&images);
    EXPECT_EQ(itemsOf(box), (std::vector<ItemState>{{"A", -1, window, "", 10}, {"B", -1, window, "", 11}}));
    EXPECT_FALSE(box.SetItemImage(0, 1));
    EXPECT_FALSE(box.SetItemDisabled(0, true));
    EXPECT_FALSE(box.SetItemColor(0, Red));
    EXPECT_FALSE(box.SetForegroundColor(0, Red));
}

TEST_F(ComboBoxImgTest, ItemsWithoutInfoAnswerTheWindowColours)
{
    const quint32 windowText = fromQColor(box.palette().color(QPalette::Text));
    EXPECT_TRUE(box.SetForegroundColor(1, Yellow));
    EXPECT_EQ(box.GetForegroundColor(1), Yellow);
    EXPECT_EQ(box.GetForegroundColor(0), windowText);
    EXPECT_EQ(box.GetForegroundColor(2), windowText);
    EXPECT_EQ(box.GetItemColor(7), window);
    EXPECT_EQ(box.GetAddTxt(7), QString());
    EXPECT_EQ(box.GetItemData(7), -1);

    box.ResetContent();
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.GetItemColor(0), window);
}

// The document fills the box through the item interface alone.
TEST_F(ComboBoxImgTest, FillsThroughTheItemInterface)
{
    IImageComboItems& items = box;
    items.SetRedraw(false);
    items.ResetContent();
    items.SetImageList(&images);
    items.EnableBoldFontMainTxt(true);
    for (int i = 0; i < 3; ++i) {
        items.InsertItem(items.GetCount(), QStringLiteral("P%1").arg(i), i, QStringLiteral("model %1").arg(i), QIcon());
        items.SetItemData(items.GetCount() - 1, 100 + i);
    }
    items.InsertItem(0, "<none>", -1, QString(), QIcon());
    items.SetItemData(0, -1);
    items.SetCurSel(2);
    items.AdjustDropWidthToData();
    items.SetRedraw(true);

    EXPECT_EQ(items.GetCurSel(), 2);
    EXPECT_TRUE(box.updatesEnabled());
    EXPECT_EQ(box.findData(101), 2);
    EXPECT_EQ(itemsOf(box), (std::vector<ItemState>{{"<none>", -1, window, "", -1},
                                                    {"P0", 0, window, "model 0", 100},
                                                    {"P1", 1, window, "model 1", 101},
                                                    {"P2", 2, window, "model 2", 102}}));
}

TEST_F(ComboBoxImgTest, DropWidthGrowsWithTheWidestTextAndThePictures)
{
    const QFontMetrics metrics(box.font());
    CustomUICtrls::Util_AdjustComboboxDropWidthToDataImg(box);
    const int narrow = box.GetDroppedWidth();
    EXPECT_EQ(box.view()->minimumWidth(), narrow);
    EXPECT_GT(narrow, metrics.horizontalAdvance("first") + 2 * 16);

    const QString wide = QStringLiteral("a second line much wider than every main text");
    box.InsertItem(2, "C", 2, wide);
    CustomUICtrls::Util_AdjustComboboxDropWidthToDataImg(box);
    EXPECT_EQ(box.GetDroppedWidth() - narrow, metrics.horizontalAdvance(wide) - metrics.horizontalAdvance("first"));

    CImageList wider;
    fillImageList(wider, {40, 16}, {Qt::red});
    const int withSmallPictures = box.GetDroppedWidth();
    box.SetImageList(&wider);
    box.InsertItem(0, "C", 0, wide);
    CustomUICtrls::Util_AdjustComboboxDropWidthToDataImg(box);
    EXPECT_EQ(box.GetDroppedWidth() - withSmallPictures, 2 * (40 - 16));
}

TEST_F(ComboBoxImgTest, ItemHeightHoldsPictureAndSecondLineUpTo255)
{
    const QSize plain = box.MeasureItem(1);
    const QSize withSecondLine = box.MeasureItem(0);
    EXPECT_GE(plain.height(), 16);
    EXPECT_GT(withSecondLine.height(), plain.height());

    CImageList tall;
    fillImageList(tall, {16, 120}, {Qt::red});
    box.SetImageList(&tall);
    box.InsertItem(0, "T", 0);
    EXPECT_GE(box.MeasureItem(0).height(), 120);

    box.InsertItem(1, "L", 0, QStringLiteral("word ").repeated(300));
    EXPECT_EQ(box.MeasureItem(1).height(), 255);
}

TEST_F(ComboBoxImgTest, DrawsPictureColoursAndDisabledLook)
{
    box.SetItemDisabled(1, true);
    QImage canvas(200, 24, QImage::Format_RGB32);
    const auto draw = [&](int index, bool selected) {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        box.DrawItem(painter, canvas.rect(), index, selected, false, true);
    };

    draw(0, false);
    EXPECT_EQ(canvas.pixelColor(4, 4), QColor(Qt::red)); // the picture
    EXPECT_EQ(canvas.pixelColor(190, 4), QColor(Qt::red)); // the item's background
    draw(0, true);
    EXPECT_GT(countPixels(canvas, box.palette().color(QPalette::Highlight)), 100);

    // A disabled item's picture is tinted unless the item is selected.
    draw(1, false);
    EXPECT_NE(canvas.pixelColor(4, 4), QColor(Qt::green));
    EXPECT_EQ(canvas.pixelColor(190, 4), QColor(Qt::green));
    draw(1, true);
    EXPECT_EQ(canvas.pixelColor(4, 4), QColor(Qt::green));

    // An icon sits at the right end, and the text area stops before it.
    QPixmap magenta(12, 12);
    magenta.fill(Qt::magenta);
    box.InsertItem(2, "Icon", 2, QString(), QIcon(magenta));
    draw(2, false);
    EXPECT_EQ(canvas.pixelColor(194, 4), QColor(Qt::magenta));
    EXPECT_EQ(canvas.pixelColor(184, 4), QColor(box.palette().color(QPalette::Base)));
}

TEST_F(ComboBoxImgTest, SelectionFieldShowsThePictureWhenAsked)
{
    CImageList big;
    fillImageList(big, {40, 40}, {Qt::blue});
    box.SetImageList(&big);
    box.InsertItem(0, "Big", 0);
    box.setCurrentIndex(0);
    box.resize(box.sizeHint());
    EXPECT_GE(box.sizeHint().height(), 42);
    EXPECT_GT(countPixels(box.grab().toImage(), Qt::blue), 40 * 30);

    box.EnableDrawImagesOnNonDroppedStatus(false);
    EXPECT_EQ(countPixels(box.grab().toImage(), Qt::blue), 0);
    EXPECT_LT(box.sizeHint().height(), 42);
}

TEST_F(ComboBoxImgTest, KnowsWhenItsListIsOpen)
{
    box.show();
    EXPECT_FALSE(box.IsDroppedDown());
    box.showPopup();
    EXPECT_TRUE(box.IsDroppedDown());
    box.hidePopup();
    EXPECT_FALSE(box.IsDroppedDown());
}

TEST(ComboBoxImgIconTest, IconSizeIsItsLargestPicture)
{
    QSize size;
    EXPECT_FALSE(CComboBoxImg::GetIconDimensions(QIcon(), size));
    QIcon icon;
    icon.addPixmap(QPixmap(16, 16));
    icon.addPixmap(QPixmap(32, 24));
    EXPECT_TRUE(CComboBoxImg::GetIconDimensions(icon, size));
    EXPECT_EQ(size, QSize(32, 24));
}
