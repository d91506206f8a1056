// The flat, self-painted header of the HRN list: band, separators, indented titles and the
// enabled-state icon before the first title.
#include "ServicesRecordingHost.h"
#include "controls/CMyHeaderCtrl.h"
#include "controls/CMyHeaderListCtrl.h"

#include <gtest/gtest.h>

#include <QPainter>

using CustomUICtrls::CMyHeaderCtrl;
using CustomUICtrls::CMyHeaderListCtrl;

namespace {

constexpr int HeaderFirstWidth = 120;
constexpr int HeaderSecondWidth = 100;
const QColor HeaderTitleColour(255, 0, 0);

class MyHeaderListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.LoadUIIcons(CMyHeaderCtrl::IconSize, CMyHeaderCtrl::IconSize);
        list.resize(400, 120);
        list.show();
        list.InsertColumn(0, QStringLiteral("Factor"), CMyHeaderListCtrl::FormatLeft, HeaderFirstWidth);
        list.InsertColumn(1, QStringLiteral("Value"), CMyHeaderListCtrl::FormatCenter, HeaderSecondWidth);
        QPalette palette = list.HeaderCtrl()->palette();
        palette.setColor(QPalette::ToolTipText, HeaderTitleColour);
        list.HeaderCtrl()->setPalette(palette);
    }

    QImage header() { return list.HeaderCtrl()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The icon as the header paints it over its band.
    QImage iconOnBand(int key) const
    {
        QImage expected(CMyHeaderCtrl::IconSize, CMyHeaderCtrl::IconSize, QImage::Format_RGB32);
        expected.fill(QColor::fromRgb(CMyHeaderCtrl::BandColour));
        QPainter painter(&expected);
        host.GetHICONFromUIId(uint32_t(key)).paint(&painter, expected.rect());
        return expected;
    }

    static QImage iconArea(const QImage& header)
    {
        return header.copy(0, CMyHeaderCtrl::IconTop, CMyHeaderCtrl::IconSize, CMyHeaderCtrl::IconSize);
    }

    static bool hasTitleInk(const QImage& image, int left, int right)
    {
        for (int x = left; x < right; ++x)
            for (int y = 0; y < image.height(); ++y) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80)
                    return true;
            }
        return false;
    }

    static bool onlyBand(const QImage& image, int left, int right)
    {
        for (int x = left; x < right; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != CMyHeaderCtrl::BandColour)
                    return false;
        return true;
    }

    ServicesRecordingHost host;
    CMyHeaderListCtrl list;
};

} // namespace

TEST_F(MyHeaderListTest, PaintsBandSeparatorsAndIndentedTitles)
{
    const QImage image = header();
    ASSERT_GE(image.width(), 390);
    // Past the last section the band alone.
    EXPECT_TRUE(onlyBand(image, HeaderFirstWidth + HeaderSecondWidth, image.width()));
    // A one-pixel separator at the right edge of each section, over its full height.
    for (const int x : {HeaderFirstWidth - 1, HeaderFirstWidth + HeaderSecondWidth - 1})
        for (int y = 0; y < image.height(); ++y)
            ASSERT_EQ(image.pixel(x, y), CMyHeaderCtrl::SeparatorColour) << x << "," << y;
    EXPECT_EQ(image.pixel(HeaderFirstWidth - 2, 0), CMyHeaderCtrl::BandColour);
    // The second title is indented like the first, without an icon, even though its column
    // is centred.
    EXPECT_TRUE(onlyBand(image, HeaderFirstWidth, HeaderFirstWidth + CMyHeaderCtrl::TitleIndent));
    EXPECT_TRUE(hasTitleInk(image, HeaderFirstWidth + CMyHeaderCtrl::TitleIndent, HeaderFirstWidth + 60));
    EXPECT_TRUE(hasTitleInk(image, CMyHeaderCtrl::TitleIndent, HeaderFirstWidth - 1));
    EXPECT_FALSE(hasTitleInk(image, 0, CMyHeaderCtrl::TitleIndent));
}

TEST_F(MyHeaderListTest, FirstSectionIconFollowsTheListsEnabledState)
{
    ASSERT_NE(iconOnBand(CMyHeaderCtrl::EnabledIcon), iconOnBand(CMyHeaderCtrl::DisabledIcon));
    EXPECT_EQ(iconArea(header()), iconOnBand(CMyHeaderCtrl::EnabledIcon));
    list.setEnabled(false);
    EXPECT_EQ(iconArea(header()), iconOnBand(CMyHeaderCtrl::DisabledIcon));
    list.setEnabled(true);
    EXPECT_EQ(iconArea(header()), iconOnBand(CMyHeaderCtrl::EnabledIcon));
}

TEST_F(MyHeaderListTest, TitlesAreCutToTheHeadersBuffer)
{
    const QString longTitle(300, QLatin1Char('x'));
    list.InsertColumn(2, longTitle);
    EXPECT_EQ(list.HeaderCtrl()->Title(2), longTitle.left(CMyHeaderCtrl::TitleLimit));
    EXPECT_EQ(list.HeaderCtrl()->Title(0), QStringLiteral("Factor"));
    EXPECT_EQ(list.header(), list.HeaderCtrl());
    EXPECT_TRUE(list.header()->sectionsClickable());
}
