#include "controls/QBufferDC.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfWriter>

namespace {

TEST(BufferDC, DrawingReachesTheTargetOnlyWhenTheBufferGoesAndOnlyWhereDrawn)
{
    QImage target(100, 100, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.setWorldTransform(QTransform::fromTranslate(10, 10));
    {
        QBufferDC buffer(&painter);
        ASSERT_TRUE(buffer.IsBuffered());
        EXPECT_NE(buffer.GetDC(), &painter);
        buffer->fillRect(0, 0, 20, 20, Qt::red);
        EXPECT_EQ(target.pixel(15, 15), qRgb(255, 255, 255)) << "nothing shows while the buffer is open";

        QBufferDC nested(&painter);
        EXPECT_FALSE(nested.IsBuffered()) << "the one shared image is in use";
        EXPECT_EQ(nested.GetDC(), &painter);
    }
    EXPECT_EQ(target.pixel(15, 15), qRgb(255, 0, 0)) << "the logical rectangle lands on the same pixels";
    EXPECT_EQ(target.pixel(29, 29), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(31, 31), qRgb(255, 255, 255)) << "undrawn pixels of the target stay";
    EXPECT_EQ(target.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(painter.worldTransform(), QTransform::fromTranslate(10, 10)) << "the target keeps its mapping";

    const QSize shared = QBufferDC::SharedImage().size();
    EXPECT_GE(shared.width(), 100);
    painter.setClipRect(QRect(0, 0, 30, 30));
    {
        QBufferDC clipped(&painter);
        clipped->fillRect(-10, -10, 100, 100, Qt::blue);
    }
    EXPECT_EQ(QBufferDC::SharedImage().size(), shared) << "a smaller clip box reuses the image";
    EXPECT_EQ(target.pixel(35, 35), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(45, 45), qRgb(255, 255, 255)) << "the clip box bounds the copy";
}

TEST(BufferDC, PrintersAndNoTargetAreNotBuffered)
{
    QBufferDC none(nullptr);
    EXPECT_EQ(none.GetDC(), nullptr);
    EXPECT_FALSE(none.IsBuffered());

    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&bytes);
    QPainter printer(&pdf);
    EXPECT_TRUE(QBufferDC::IsPrinting(&printer));
    QBufferDC direct(&printer);
    EXPECT_FALSE(direct.IsBuffered());
    EXPECT_EQ(direct.GetDC(), &printer);
}

} // namespace
