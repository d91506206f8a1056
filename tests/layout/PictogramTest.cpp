#include "LayoutArchiveTestSupport.h"
#include "LayoutCanvas.h"
#include "LayoutGeometrySupport.h"
#include "PictureSamples.h"
#include "QtPrinters.h"

#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutPictogram.h"
#include "platform/ColorRef.h"
#include "serialization/CPicture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace LayoutArchiveTest;
using namespace CanvasColour;

namespace {


std::unique_ptr<CPicture> pictureOf(const QImage& image)
{
    auto picture = std::make_unique<CPicture>();
    picture->CreateFromTrueColorBitmap(image);
    return picture;
}

QString pictureText(const CPicture* picture)
{
    if (!picture)
        return QStringLiteral("no picture");
    const QImage& image = picture->GetBitmap();
    QStringList pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels << QString::number(image.pixel(x, y) & 0xFFFFFF, 16);
    return QStringLiteral("picture %1x%2 %3").arg(image.width()).arg(image.height()).arg(pixels.join(QLatin1Char(',')));
}

// The element's fields, the colours and the picture.
std::string pictogramFields(const CLayoutPictogram& pictogram)
{
    QStringList fields = elementFieldList(pictogram);
    fields << QStringLiteral("fill %1 border %2")
                  .arg(pictogram.GetFillColor(), 6, 16, QLatin1Char('0'))
                  .arg(pictogram.GetBorderColor(), 6, 16, QLatin1Char('0'))
           << pictureText(pictogram.GetPicture());
    return fields.join(QLatin1Char('\n')).toStdString();
}

// The values of make-decoration-fixtures.py.
void setFixtureValues(CLayoutPictogram& pictogram)
{
    fixtureElement(pictogram, 7, 40, "Wear ear protection");
    pictogram.SetFillColor(0x00C0FFFF);
    pictogram.SetBorderColor(0x00800000);
}

QImage redAndBlue()
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, Red);
    image.setPixel(1, 0, Blue);
    return image;
}

} // namespace

TEST(LayoutPictogram, DefaultsAndTag)
{
    CLayoutPictogram pictogram;
    EXPECT_EQ(pictogram.GetPicture(), nullptr);
    EXPECT_EQ(pictogram.GetBorderColor(), RGBValue(0, 0, 0));
    EXPECT_EQ(pictogram.GetFillColor(), RGBValue(255, 255, 255));
    EXPECT_EQ(pictogram.IsLinkageAllowed(), 0);
    for (const long id : {-1L, 0L, 7L, 12345L}) {
        pictogram.SetId(id);
        QString tag;
        pictogram.GetTagId(tag);
        EXPECT_EQ(tag, QStringLiteral("PIC"));
    }
}

TEST(LayoutPictogram, DrawsAFramedFilledBoxWithThePictureUprightInside)
{
    CLayoutPictogram pictogram;
    pictogram.SetRect(edges(20, 20, 70, 60));
    pictogram.SetFillColor(RGBValue(255, 255, 0));
    pictogram.SetBorderColor(RGBValue(0, 128, 0));
    const QRgb fill = qRgb(255, 255, 0), border = qRgb(0, 128, 0);

    for (const bool withPicture : {false, true}) {
        SCOPED_TRACE(withPicture);
        if (withPicture)
            pictogram.SetPicture(pictureOf(testBitmap(4, 3))); // red top-left, blue elsewhere
        LayoutCanvas canvas;
        canvas.paint([&](QPainter& painter) {
            painter.setClipRect(QRect(0, 0, 300, 200));
            pictogram.Draw(&painter);
            EXPECT_TRUE(painter.hasClipping());
            EXPECT_EQ(painter.transform(), QTransform(1, 0, 0, -1, 0, canvas.height()));
        });
        for (const QPoint& frame : {QPoint(20, 40), QPoint(69, 40), QPoint(45, 20), QPoint(45, 59)})
            EXPECT_EQ(canvas.at(frame.x(), frame.y()), border) << frame.x() << "," << frame.y();
        for (const QPoint& outside : {QPoint(19, 40), QPoint(70, 40), QPoint(45, 19), QPoint(45, 60)})
            EXPECT_EQ(canvas.at(outside.x(), outside.y()), White) << outside.x() << "," << outside.y();
        for (const QPoint& margin : {QPoint(21, 40), QPoint(24, 40), QPoint(65, 40), QPoint(45, 24), QPoint(45, 55)})
            EXPECT_EQ(canvas.at(margin.x(), margin.y()), fill) << margin.x() << "," << margin.y();
        // The picture fills (25, 25)-(65, 55): 10 units a pixel, its top row at the top.
        EXPECT_EQ(canvas.at(30, 50), withPicture ? Red : fill);
        EXPECT_EQ(canvas.at(30, 30), withPicture ? Blue : fill);
        EXPECT_EQ(canvas.at(60, 50), withPicture ? Blue : fill);
    }
}

TEST(LayoutPictogram, SetPictureTakesOnlyPicturesWithAnImage)
{
    CLayoutPictogram pictogram;
    pictogram.SetPicture(pictureOf(redAndBlue()));
    const CPicture* held = pictogram.GetPicture();
    ASSERT_NE(held, nullptr);
    pictogram.SetPicture(std::make_unique<CPicture>());
    pictogram.SetPicture(std::unique_ptr<CPicture>());
    EXPECT_EQ(pictogram.GetPicture(), held);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sign.png"));
    ASSERT_TRUE(testBitmap(4, 3).save(path));
    EXPECT_EQ(pictogram.SetPicture(path), 1);
    EXPECT_EQ(pictureText(pictogram.GetPicture()), pictureText(pictureOf(testBitmap(4, 3)).get()));
    EXPECT_EQ(pictogram.SetPicture(folder.filePath(QStringLiteral("missing.png"))), 0);
    EXPECT_EQ(pictogram.GetPicture(), nullptr);

    pictogram.SetPicture(pictureOf(redAndBlue()));
    pictogram.Free();
    EXPECT_EQ(pictogram.GetPicture(), nullptr);
}

TEST(LayoutPictogram, PictureFileProperty)
{
    CLayoutPictogram pictogram;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sign.png"));
    ASSERT_TRUE(testBitmap(4, 3).save(path));
    QVariant file(path), number(3);
    EXPECT_EQ(pictogram.ValidatePropertyID(18, &file, QMetaType::QString, nullptr), 1);
    EXPECT_EQ(pictogram.ValidatePropertyID(18, &number, QMetaType::Int, nullptr), 0);
    EXPECT_EQ(pictogram.ValidatePropertyID(17, &file, QMetaType::QString, nullptr), 0);

    quint32 mask = 0;
    EXPECT_EQ(pictogram.ChangePropertyID(18, &number, QMetaType::Int, mask, nullptr), 0);
    EXPECT_EQ(mask, 0u);
    EXPECT_EQ(pictogram.ChangePropertyID(18, &file, QMetaType::QString, mask, nullptr), 1);
    EXPECT_EQ(mask, 1u);
    EXPECT_NE(pictogram.GetPicture(), nullptr);
    QVariant missing(folder.filePath(QStringLiteral("missing.png")));
    EXPECT_EQ(pictogram.ChangePropertyID(18, &missing, QMetaType::QString, mask, nullptr), 0);
    EXPECT_EQ(pictogram.GetPicture(), nullptr);
}

TEST(LayoutPictogram, CopiesTakeColoursAndAPictureOfTheirOwn)
{
    CLayoutPictogram source;
    setFixtureValues(source);
    source.SetPicture(pictureOf(redAndBlue()));
    for (const auto flags : {CLayoutElement::CopyAll, CLayoutElement::CopyNothing}) {
        SCOPED_TRACE(int(flags));
        const std::unique_ptr<CLayoutElement> copy(source.Duplicate(flags));
        const auto* pictogram = dynamic_cast<const CLayoutPictogram*>(copy.get());
        ASSERT_NE(pictogram, nullptr);
        EXPECT_EQ(pictogram->GetFillColor(), source.GetFillColor());
        EXPECT_EQ(pictogram->GetBorderColor(), source.GetBorderColor());
        ASSERT_NE(pictogram->GetPicture(), nullptr);
        EXPECT_NE(pictogram->GetPicture(), source.GetPicture());
        EXPECT_EQ(pictureText(pictogram->GetPicture()), pictureText(source.GetPicture()));
        EXPECT_EQ(pictogram->GetId(), -1);
        EXPECT_EQ(pictogram->IsLinkageAllowed(), 0);
    }
    const CLayoutPictogram plain(source);
    EXPECT_EQ(plain.GetDescription(), source.GetDescription());

    CLayoutPictogram target;
    target.SetPicture(pictureOf(testBitmap()));
    CLayoutInputElement input;
    input.SetDescription(QStringLiteral("Light curtain"));
    target.CopyInfo(&input, CLayoutElement::CopyAll);
    EXPECT_EQ(target.GetDescription(), QStringLiteral("Light curtain"));
    EXPECT_NE(target.GetPicture(), nullptr) << "only a pictogram gives its picture";
    target.CopyInfo(&source, CLayoutElement::CopyNothing);
    EXPECT_EQ(pictureText(target.GetPicture()), pictureText(source.GetPicture()));
    CLayoutPictogram withoutPicture;
    target.CopyInfo(&withoutPicture, CLayoutElement::CopyAll);
    EXPECT_EQ(target.GetPicture(), nullptr);
}

TEST(LayoutPictogram, ArchiveFixtures)
{
    CLayoutPictogram plain;
    setFixtureValues(plain);
    expectFixture(layoutFixture(QStringLiteral("pictogram.hex")), plain, pictogramFields, true);
    EXPECT_EQ(storedElement(plain), layoutFixture(QStringLiteral("pictogram.hex")));

    CLayoutPictogram pictured;
    setFixtureValues(pictured);
    pictured.SetPicture(pictureOf(redAndBlue()));
    expectFixture(layoutFixture(QStringLiteral("pictogram-picture.hex")), pictured, pictogramFields, false);
    // What is stored reads back the same.
    const auto again = readElement<CLayoutPictogram>(storedElement(pictured));
    ASSERT_TRUE(again);
    EXPECT_EQ(pictogramFields(*again), pictogramFields(pictured));
}

TEST(LayoutPictogram, PictureBytesWithoutAnImageLoadWithoutPictureAndTheBoxIsStillDrawn)
{
    const auto read = readElement<CLayoutPictogram>(layoutFixture(QStringLiteral("pictogram-unreadable-picture.hex")));
    ASSERT_TRUE(read);
    CLayoutPictogram expected;
    setFixtureValues(expected);
    EXPECT_EQ(pictogramFields(*read), pictogramFields(expected));
    read->SetRect(edges(20, 20, 70, 60));
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) { read->Draw(&painter); });
    EXPECT_EQ(canvas.at(20, 40), qRgb(0, 0, 128));
    EXPECT_EQ(canvas.at(45, 40), qRgb(255, 255, 192));
}

TEST(LayoutPictogram, TruncatedRecordsFail)
{
    expectEveryTruncatedCopyFails({QStringLiteral("pictogram.hex"), QStringLiteral("pictogram-picture.hex"),
                                   QStringLiteral("pictogram-unreadable-picture.hex")});
}
