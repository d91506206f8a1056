#include "controls/CColorListBox.h"
#include "controls/CColorStaticST.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace CustomUICtrls;

namespace {

// The colours used in the item's picture (its text included).
QSet<QRgb> coloursInPicture(const QImage& picture)
{
    QSet<QRgb> found;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            found.insert(picture.pixel(x, y) | 0xFF000000u);
    return found;
}

QImage drawColorItem(const CColorListBox& list, int index, bool selected)
{
    QImage picture(120, 20, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont font = painter.font();
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    list.DrawItem(painter, picture.rect(), index, selected, false);
    return picture;
}

} // namespace

TEST(ColorListBox, ItemColoursSelectedAndNot)
{
    CColorListBox list;
    EXPECT_EQ(list.AddColorString(QStringLiteral("Warning"), RGBValue(200, 100, 0)), 0);
    EXPECT_EQ(list.AddColorString(QStringLiteral("Plain"), 0), 1);
    EXPECT_EQ(list.GetItemColor(0), RGBValue(200, 100, 0));
    const QColor base = list.palette().color(QPalette::Base);
    const QColor highlightText = list.palette().color(QPalette::HighlightedText);

    const QImage plain = drawColorItem(list, 0, false);
    EXPECT_EQ(plain.pixelColor(110, 10), base);
    EXPECT_TRUE(coloursInPicture(plain).contains(qRgb(200, 100, 0)));

    const QImage selected = drawColorItem(list, 0, true);
    EXPECT_EQ(selected.pixelColor(110, 10), QColor(200, 100, 0));
    EXPECT_TRUE(coloursInPicture(selected).contains(qRgb(55, 155, 255))); // the inverse colour

    const QImage black = drawColorItem(list, 1, true); // colour 0: a black fill, highlight text
    EXPECT_EQ(black.pixelColor(110, 10), QColor(Qt::black));
    EXPECT_TRUE(coloursInPicture(black).contains(highlightText.rgb()));
    EXPECT_EQ(list.MeasureItem().height(), list.style()->pixelMetric(QStyle::PM_IndicatorHeight));
}

TEST(ColorStaticST, ColoursAndTheSystemDefaults)
{
    CColorStaticST label;
    label.resize(120, 20);
    label.SetBkColor(RGBValue(10, 20, 30));
    label.SetTextColor(RGBValue(250, 0, 0));
    EXPECT_EQ(label.grab().toImage().pixelColor(2, 2), QColor(10, 20, 30));
    label.setText(QStringLiteral("MMMM"));
    QFont font = label.font();
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    label.setFont(font);
    EXPECT_TRUE(coloursInPicture(label.grab().toImage()).contains(qRgb(250, 0, 0)));

    label.SetBkColor(0xFFFFFFFF);
    EXPECT_EQ(label.GetBkColor(), fromQColor(QPalette().color(QPalette::Button)));
    EXPECT_EQ(label.grab().toImage().pixelColor(118, 2), QPalette().color(QPalette::Button));
    label.SetTextColor(0xFFFFFFFF);
    EXPECT_EQ(label.GetTextColor(), fromQColor(QPalette().color(QPalette::ButtonText)));
}

// A value panel in the face of the buttons: the static shows its own colours all the same.
TEST(ColorStaticST, DrawsItsColoursInAParentOfOtherRoles)
{
    QWidget form;
    form.setBackgroundRole(QPalette::Button);
    form.setForegroundRole(QPalette::ButtonText);
    QWidget panel(&form);
    CColorStaticST label(&panel);
    label.resize(120, 20);
    label.SetBkColor(RGBValue(255, 250, 172));
    label.SetTextColor(RGBValue(250, 0, 0));
    label.setText(QStringLiteral("MMMM"));
    QFont font = label.font();
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    label.setFont(font);
    const QImage drawn = label.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(118, 2), QColor(255, 250, 172));
    EXPECT_TRUE(coloursInPicture(drawn).contains(qRgb(250, 0, 0)));
}

TEST(ColorStaticST, AlternatesBetweenRedAndTheSecondBackground)
{
    CColorStaticST label;
    label.resize(60, 20);
    label.SetBkColor(RGBValue(10, 20, 30));
    label.SetAlternateBkColors(RGBValue(0, 128, 255));
    EXPECT_EQ(label.GetAlternateBkColors(), (std::array<quint32, 2>{RGBValue(255, 0, 0), RGBValue(0, 128, 255)}));
    EXPECT_EQ(label.grab().toImage().pixelColor(2, 2), QColor(10, 20, 30)) << "setting the pair shows none of it";

    const struct
    {
        int index;
        QColor shown;
    } phases[] = {{0, QColor(255, 0, 0)}, {1, QColor(0, 128, 255)}, {-1, QColor(10, 20, 30)}, {0, QColor(255, 0, 0)}};
    for (const auto& phase : phases) {
        label.ShowAlternateBkColor(phase.index);
        EXPECT_EQ(label.GetShownAlternate(), phase.index);
        EXPECT_EQ(label.grab().toImage().pixelColor(30, 10), phase.shown) << phase.index;
    }
    // A new pair is painted at once in the phase shown.
    label.SetAlternateBkColors(RGBValue(1, 2, 3));
    EXPECT_EQ(label.grab().toImage().pixelColor(30, 10), QColor(255, 0, 0));
    label.ShowAlternateBkColor(1);
    EXPECT_EQ(label.grab().toImage().pixelColor(30, 10), QColor(1, 2, 3));
    label.ShowAlternateBkColor(7);
    EXPECT_EQ(label.GetShownAlternate(), -1);
    EXPECT_EQ(label.grab().toImage().pixelColor(30, 10), QColor(10, 20, 30));
}
