// The module's small controls: the combo box whose items draw their own colours, columns and
// icons, and the grid cell that tips a text of its own.
#include "../controls/grid/GridTestSupport.h"

#include "controls/grid/CMFCToolTipCtrlTable.h"
#include "modules/checkmatrix/CComboBoxSuper.h"
#include "modules/checkmatrix/CGridCellTip.h"
#include "platform/CImageList.h"
#include "platform/ColorRef.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QColor ColumnLine(192, 192, 192);

struct ComboSample
{
    explicit ComboSample(int width = 420)
    {
        parent.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        combo = new CComboBoxSuper(&parent);
        combo->resize(width, 24);
        QPalette colours = combo->palette();
        colours.setColor(QPalette::Base, Qt::white);
        colours.setColor(QPalette::Text, Qt::black);
        combo->setPalette(colours);
    }
    // The item drawn unselected into an image of its own.
    QImage drawn(int index, int width = 420) const
    {
        QImage image(width, combo->ItemHeight(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        combo->DrawItem(painter, image.rect(), index, false, true);
        return image;
    }

    QWidget parent;
    CComboBoxSuper* combo;
};

// The colours of a row of an image, left to right.
std::vector<QColor> rowColours(const QImage& image, int y)
{
    std::vector<QColor> colours;
    for (int x = 0; x < image.width(); ++x)
        colours.push_back(image.pixelColor(x, y));
    return colours;
}

// The leftmost pixel of the colour in the image, -1 without one.
int leftmostOf(const QImage& image, const QColor& colour)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == colour)
                return x;
    return -1;
}

bool holds(const QImage& image, const QColor& colour)
{
    return leftmostOf(image, colour) >= 0;
}

} // namespace

TEST(ComboBoxSuper, AutomaticTextIsBlackOnLightAndWhiteOnDarkBackgrounds)
{
    struct Case
    {
        quint32 background;
        QColor text;
    };
    // Luminance (0.299 R + 0.587 G + 0.114 B) / 255 above one half gives black.
    const Case cases[] = {
        {RGBValue(128, 128, 128), Qt::black}, {RGBValue(127, 127, 127), Qt::white}, {RGBValue(255, 0, 0), Qt::white},
        {RGBValue(0, 255, 0), Qt::black},     {RGBValue(0, 0, 255), Qt::white},     {RGBValue(255, 255, 0), Qt::black},
        {RGBValue(20, 20, 20), Qt::white},       {RGBValue(200, 230, 250), Qt::black},
    };
    ComboSample sample;
    sample.combo->SetSingleColumn();
    for (const Case& c : cases) {
        SCOPED_TRACE(toQColor(c.background).name().toStdString());
        sample.combo->clear();
        sample.combo->addItem(QStringLiteral("WWWW"));
        ComboItemInfo* record = sample.combo->GetItemInfo(0);
        ASSERT_NE(record, nullptr);
        record->backgroundColour = c.background;
        const QImage image = sample.drawn(0);
        EXPECT_EQ(image.pixelColor(image.width() - 2, 1), toQColor(c.background));
        EXPECT_TRUE(holds(image, c.text));
        const QColor other = c.text == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
        EXPECT_FALSE(holds(image, other));
    }
}

TEST(ComboBoxSuper, WithoutSingleColumnGreyLinesSplitTheItemEveryFiftyPixels)
{
    ComboSample sample(1200);
    sample.combo->addItem(QString());
    sample.combo->show();
    const QImage field = sample.combo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int middle = field.height() / 2;
    std::vector<int> lines;
    for (int x = 0; x < field.width(); ++x)
        if (field.pixelColor(x, middle) == ColumnLine)
            lines.push_back(x);
    ASSERT_GE(lines.size(), 20u);
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i] - lines[i - 1], CComboBoxSuper::DefaultColumnWidth);
    EXPECT_EQ(sample.combo->ColumnWidths().size(), std::size_t(CComboBoxSuper::DefaultColumnCount));

    sample.combo->SetSingleColumn();
    const QImage single = sample.combo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::vector<QColor> row = rowColours(single, middle);
    EXPECT_EQ(std::count(row.begin(), row.end(), ColumnLine), 0);
}

TEST(ComboBoxSuper, ColumnsShowTheItemTextThenTheRecordTexts)
{
    ComboSample sample;
    sample.combo->addItem(QStringLiteral("AP1"));
    ComboItemInfo* record = sample.combo->GetItemInfo(0);
    record->columnTexts[2] = QStringLiteral("MMMM");
    record->textColour = RGBValue(0, 0, 200);
    auto columnHasText = [](const QImage& image, int from, int to) {
        for (int x = from; x < to; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) == QColor(0, 0, 200))
                    return true;
        return false;
    };
    const QImage image = sample.drawn(0);
    // The text rectangle starts one pixel in: column 0 ends at 51, column 2 runs 102 to 151.
    EXPECT_TRUE(columnHasText(image, 1, 51));
    EXPECT_FALSE(columnHasText(image, 52, 101));
    EXPECT_TRUE(columnHasText(image, 102, 151));
    EXPECT_EQ(image.pixelColor(51, 2), ColumnLine);
    EXPECT_EQ(image.pixelColor(101, 2), ColumnLine);
}

TEST(ComboBoxSuper, AnItemWithoutRecordIsIndentedByOneImageWidth)
{
    ComboSample sample;
    sample.combo->SetSingleColumn();
    sample.combo->addItem(QStringLiteral("Hazard zone"));
    CImageList images;
    images.Create(QSize(16, 16));
    ASSERT_EQ(images.Add(BlankImage(16, 16, Qt::red)), 0);

    const int plain = leftmostOf(sample.drawn(0), Qt::black);
    sample.combo->SetImageList(&images);
    const QImage withImages = sample.drawn(0);
    EXPECT_EQ(leftmostOf(withImages, Qt::black), plain + 16);
    EXPECT_FALSE(holds(withImages, Qt::red));
    EXPECT_EQ(withImages.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(sample.combo->RecordCount(), 0);

    // An item with a record draws its icon a quarter of the item height down.
    sample.combo->GetItemInfo(0)->imageIndex = 0;
    const QImage withIcon = sample.drawn(0);
    EXPECT_EQ(withIcon.pixelColor(1, sample.combo->ItemHeight() / 4), QColor(Qt::red));
    EXPECT_EQ(leftmostOf(withIcon, Qt::black), plain + 16);
    sample.combo->SetShowImages(false);
    EXPECT_EQ(leftmostOf(sample.drawn(0), Qt::black), plain);
}

TEST(ComboBoxSuper, RecordsAreMadeOnDemandAndFreedWithTheirItems)
{
    ComboSample sample;
    sample.combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    EXPECT_EQ(sample.combo->GetItemInfo(-1), nullptr);
    EXPECT_EQ(sample.combo->GetItemInfo(3), nullptr);
    ComboItemInfo* first = sample.combo->GetItemInfo(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->textColour, 0u);
    EXPECT_EQ(first->backgroundColour, 0xFFFFFFu);
    EXPECT_EQ(first->imageIndex, -1);
    EXPECT_FALSE(first->bold);
    EXPECT_EQ(first->attachedValue, 0);
    EXPECT_EQ(sample.combo->GetItemInfo(0), first);
    sample.combo->GetItemInfo(2)->attachedValue = 42;
    EXPECT_EQ(sample.combo->RecordCount(), 2);

    sample.combo->removeItem(0);
    EXPECT_EQ(sample.combo->RecordCount(), 1);
    EXPECT_EQ(sample.combo->FindItemInfo(0), nullptr);
    ASSERT_NE(sample.combo->FindItemInfo(1), nullptr);
    EXPECT_EQ(sample.combo->FindItemInfo(1)->attachedValue, 42);
    sample.combo->clear();
    EXPECT_EQ(sample.combo->RecordCount(), 0);
}

TEST(ComboBoxSuper, ItemHeightIsTheParentFontHeightWithLeadingAndFour)
{
    ComboSample sample;
    const QFontMetrics metrics(sample.parent.font());
    EXPECT_EQ(sample.combo->ItemHeight(), metrics.height() + metrics.leading() + 4);
    sample.parent.setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    const QFontMetrics larger(sample.parent.font());
    EXPECT_EQ(sample.combo->ItemHeight(), larger.height() + larger.leading() + 4);
    EXPECT_GT(larger.height(), metrics.height());
}

TEST(ComboBoxSuper, BoldItemsDrawWiderText)
{
    ComboSample sample;
    sample.combo->SetSingleColumn();
    sample.combo->addItem(QStringLiteral("Mechanical hazard"));
    auto rightmostInk = [](const QImage& image) {
        for (int x = image.width() - 1; x >= 0; --x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    return x;
        return -1;
    };
    sample.combo->GetItemInfo(0);
    const int regular = rightmostInk(sample.drawn(0));
    sample.combo->GetItemInfo(0)->bold = true;
    EXPECT_GT(rightmostInk(sample.drawn(0)), regular);
}

TEST(GridCellTip, TheTipShowsItsOwnTextAndAnEmptyTipShowsNothing)
{
    using namespace CustomUICtrls;
    const ScopedTableLook look;
    auto table = ShownTable(300, 200);
    table->SetTableSizes(100, 40, 2, 2, true, true, 0);
    auto* tipped = new CGridCellTip;
    tipped->SetText(QStringLiteral("Fail"));
    tipped->SetTipText(QStringLiteral("Guard door opened while the press ran"));
    table->SetCell(1, 1, tipped, 40, false);
    auto* silent = new CGridCellTip;
    silent->SetText(QStringLiteral("Pass"));
    table->SetCell(2, 1, silent, 40, false);
    ASSERT_TRUE(table->CreateTrackingToolTip());
    CMFCToolTipCtrlTable* tip = table->GetToolTip();

    MoveMouse(*table, table->GetCellRect(1, 1).center());
    ASSERT_EQ(table->GetHoverCell(), (CellPos{1, 1}));
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->GetDescription(), QStringLiteral("Guard door opened while the press ran"));

    MoveMouse(*table, table->GetCellRect(2, 1).center());
    ASSERT_EQ(table->GetHoverCell(), (CellPos{2, 1}));
    EXPECT_FALSE(tip->isVisible());
    EXPECT_TRUE(tip->GetDescription().isEmpty());

    // A copy of the cell keeps its tip.
    std::unique_ptr<base_cell_table> copy(tipped->clone());
    EXPECT_EQ(copy->GetTipText(), QStringLiteral("Guard door opened while the press ran"));
}
