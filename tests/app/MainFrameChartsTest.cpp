// The report's charts and body pictures as the main frame draws them off screen.
#include "MainFrameFixture.h"
#include "controls/CBodyPartSelector.h"
#include "reports/CRTFWriter.h"

#include <gtest/gtest.h>

namespace {

class MainFrameChartsTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        makeFrame();
    }
    // The number of pixels of the picture in the colour.
    static int pixelsOf(const QImage& picture, QRgb colour)
    {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixel(x, y) == colour;
        return count;
    }
};

} // namespace

TEST_F(MainFrameChartsTest, AChartIsDrawnAtThePixelsAskedForWithItsCurve)
{
    ReportChart chart{QStringLiteral("Force based on speed"), QStringLiteral("(vRel) mm/s"), QStringLiteral("(Ft) N"),
                      280, QPointF(1400, 280), {}};
    for (int speed = 0; speed <= 1540; speed += 10)
        chart.curve.emplace_back(speed, speed * 0.2);
    const QSize pixels = CRTFWriter::PixelSizeForBox(3119, 3119);
    const QImage picture = frame->DrawChart(chart, pixels);
    ASSERT_EQ(picture.size(), pixels);
    const int white = pixelsOf(picture, qRgb(255, 255, 255));
    EXPECT_GT(white, picture.width() * picture.height() / 4) << "a white ground";
    EXPECT_LT(white, picture.width() * picture.height()) << "something drawn on it";
    EXPECT_GT(pixelsOf(picture, qRgb(255, 0, 0)), 0) << "the curve";

    EXPECT_TRUE(frame->DrawChart(chart, QSize()).isNull());
}

TEST_F(MainFrameChartsTest, ABodyPictureIsTheRegionsPartOfTheBodyChart)
{
    const QImage region = frame->DrawBodyPart(0);
    ASSERT_FALSE(region.isNull());
    EXPECT_EQ(region.size(), CustomUICtrls::BodyPartCrop(0).size());
    EXPECT_GT(pixelsOf(region.convertToFormat(QImage::Format_RGB32), qRgb(0, 255, 0)), 0) << "the region circled";
    EXPECT_TRUE(frame->DrawBodyPart(29).isNull());
    EXPECT_TRUE(frame->DrawBodyPart(-1).isNull());
}
