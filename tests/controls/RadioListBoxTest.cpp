#include "controls/CRadioListBox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>

using namespace CustomUICtrls;

namespace {

QImage drawnRadioItem(const CRadioListBox& list, int index, bool selected, bool focused = false)
{
    QImage picture(QSize(240, 40), QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    QPainter painter(&picture);
    list.DrawItem(painter, picture.rect(), index, selected, focused);
    return picture;
}

// Pixels that differ between two pictures, split by whether they lie inside `area`.
std::pair<int, int> radioDifferences(const QImage& a, const QImage& b, const QRect& area)
{
    std::pair<int, int> counts;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++(area.contains(x, y) ? counts.first : counts.second);
    return counts;
}

} // namespace

TEST(RadioListBox, ItemHeightsFollowTheTextUpTo255Pixels)
{
    CRadioListBox list;
    list.resize(300, 400);
    list.addItem(QStringLiteral("one line"));
    QString tall;
    for (int i = 0; i < 60; ++i)
        tall += QStringLiteral("line %1\n").arg(i);
    list.addItem(tall);
    list.show();
    QCoreApplication::processEvents();

    const int oneLine = list.MeasureItem(0).height();
    EXPECT_GT(oneLine, 0);
    EXPECT_LT(oneLine, CRadioListBox::MaxItemHeight);
    EXPECT_GT(60 * list.fontMetrics().height(), CRadioListBox::MaxItemHeight);
    EXPECT_EQ(list.MeasureItem(1).height(), CRadioListBox::MaxItemHeight);
    EXPECT_EQ(list.visualItemRect(list.item(1)).height(), CRadioListBox::MaxItemHeight);
}

TEST(RadioListBox, SelectionSetsOnlyTheRadioMark)
{
    CRadioListBox list;
    list.resize(240, 200);
    list.addItem(QStringLiteral("Guard the opening"));
    const QImage plain = drawnRadioItem(list, 0, false);
    const QImage chosen = drawnRadioItem(list, 0, true);
    const auto [inside, outside] = radioDifferences(plain, chosen, list.RadioRect(plain.rect()));
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
    // The text starts right of the mark, the mark's column is the list's scroll bar width.
    const int mark = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    EXPECT_EQ(list.RadioRect(QRect(0, 0, 240, 40)), QRect(QPoint(2, 2), QPoint(mark - 4, mark - 4)));
}

TEST(RadioListBox, TransparentListsShowTheFaceColour)
{
    CRadioListBox list;
    QPalette colours = list.palette();
    colours.setColor(QPalette::Base, QColor(250, 250, 250));
    colours.setColor(QPalette::Button, QColor(200, 190, 180));
    list.setPalette(colours);
    list.addItem(QStringLiteral("x"));
    EXPECT_EQ(drawnRadioItem(list, 0, false).pixelColor(235, 35), QColor(250, 250, 250));
    list.SetTransparent(true);
    EXPECT_EQ(drawnRadioItem(list, 0, false).pixelColor(235, 35), QColor(200, 190, 180));
}

TEST(RadioListBox, AnEmptyListShowsOnlyItsFocus)
{
    CRadioListBox list;
    QImage untouched(QSize(240, 40), QImage::Format_RGB32);
    untouched.fill(Qt::magenta);
    EXPECT_EQ(drawnRadioItem(list, -1, false), untouched);
    EXPECT_NE(drawnRadioItem(list, -1, false, true), untouched);
}
