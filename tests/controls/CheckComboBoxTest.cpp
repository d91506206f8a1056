#include "controls/CCheckComboBox.h"
#include "controls/CCheckComboBoxEx.h"
#include "platform/ColorRef.h"
#include "ScopedDefaultLocale.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLocale>
#include <QSignalSpy>
#include <QPainter>
#include <QTest>

using namespace CustomUICtrls;

namespace {

const QLocale usEnglish(QLocale::English, QLocale::UnitedStates);

void fillCheckCombo(CCheckComboBox& box)
{
    box.addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    box.resize(200, 26);
}

QPoint comboItemPoint(CCheckComboBox& box, int row, int x)
{
    const QRect rect = box.view()->visualRect(box.model()->index(row, 0));
    return {x, rect.center().y()};
}

// Holds one box with its list open.
struct OpenCheckCombo
{
    CCheckComboBox& box;
    explicit OpenCheckCombo(CCheckComboBox& b)
        : box(b)
    {
        box.show();
        box.showPopup();
        EXPECT_TRUE(box.view()->isVisible());
    }
    ~OpenCheckCombo() { box.hidePopup(); }
};

// Vetoes checking the second item.
class VetoingBox : public CCheckComboBoxEx
{
public:
    int OnItemCheckStateChanged(int index, int, int) override { return index == 1 ? 0 : 1; }
};

} // namespace

TEST(CheckComboBox, ShownTextJoinsTheCheckedItemsWithTheListSeparator)
{
    const std::vector<std::pair<QLocale, QString>> cases = {
        {usEnglish, QStringLiteral("A, C")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("A; C")},
    };
    for (const auto& [locale, expected] : cases) {
        const ScopedDefaultLocale scoped(locale);
        CCheckComboBox box;
        fillCheckCombo(box);
        EXPECT_EQ(box.GetWindowText(), QString());
        EXPECT_EQ(box.SetCheck(0, 1), 0);
        EXPECT_EQ(box.SetCheck(2, 5), 2);
        EXPECT_EQ(box.SetCheck(3, 1), -1);
        EXPECT_EQ(box.GetWindowText(), expected);
        EXPECT_EQ(box.GetWindowTextLength(), 4);
        box.SetCheck(0, 0);
        EXPECT_EQ(box.GetWindowText(), QStringLiteral("C"));
    }
}

TEST(CheckComboBox, CheckAreaTogglesAndKeepsTheListOpen)
{
    const ScopedDefaultLocale locale(usEnglish);
    CCheckComboBox box;
    fillCheckCombo(box);
    QSignalSpy changes(&box, &CCheckComboBox::selChange);
    const OpenCheckCombo open(box);
    QTest::mouseClick(box.view()->viewport(), Qt::LeftButton, {}, comboItemPoint(box, 1, 5));
    EXPECT_EQ(box.GetCheck(1), 1);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(box.view()->isVisible());

    box.view()->setCurrentIndex(box.model()->index(2, 0));
    QTest::keyClick(box.view(), Qt::Key_Space);
    EXPECT_EQ(box.GetCheck(2), 1);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(box.view()->isVisible());
    EXPECT_EQ(box.GetWindowText(), QStringLiteral("B, C"));
}

TEST(CheckComboBox, ClickOnTheTextSelectsAndClosesWithoutChangingTheCheck)
{
    CCheckComboBox box;
    fillCheckCombo(box);
    QSignalSpy activated(&box, &QComboBox::activated);
    const OpenCheckCombo open(box);
    QTest::mouseClick(box.view()->viewport(), Qt::LeftButton, {}, comboItemPoint(box, 2, 100));
    EXPECT_EQ(activated.count(), 1);
    EXPECT_EQ(box.GetCheck(2), 0);
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_FALSE(box.view()->isVisible());
}

TEST(CheckComboBox, RightClickChecksAllThenClearsAll)
{
    const ScopedDefaultLocale locale(usEnglish);
    CCheckComboBox box;
    fillCheckCombo(box);
    box.SetCheck(1, 1);
    QSignalSpy changes(&box, &CCheckComboBox::selChange);
    const OpenCheckCombo open(box);
    QTest::mouseClick(box.view()->viewport(), Qt::RightButton, {}, comboItemPoint(box, 0, 100));
    EXPECT_EQ(box.GetWindowText(), QStringLiteral("A, B, C"));
    QTest::mouseClick(box.view()->viewport(), Qt::RightButton, {}, comboItemPoint(box, 0, 100));
    EXPECT_EQ(box.GetWindowText(), QString());
    EXPECT_EQ(changes.count(), 2);

    box.SetEnableSelectAllOnRightClick(false);
    QTest::mouseClick(box.view()->viewport(), Qt::RightButton, {}, comboItemPoint(box, 0, 100));
    EXPECT_EQ(box.GetWindowText(), QString());
}

TEST(CheckComboBox, ClosedBoxShowsTheShownText)
{
    CCheckComboBox box;
    fillCheckCombo(box);
    box.setCurrentIndex(1);
    const QImage empty = box.grab().toImage();
    box.SetCheck(0, 1);
    box.SetCheck(2, 1);
    EXPECT_NE(box.grab().toImage(), empty);
    box.SelectAll(0);
    EXPECT_EQ(box.grab().toImage(), empty); // the current item's text is never shown
}

TEST(CheckComboBoxEx, SetCheckRefusals)
{
    VetoingBox box;
    fillCheckCombo(box);
    EXPECT_EQ(box.SetCheck(3, 1), -1);
    EXPECT_EQ(box.SetCheck(-1, 1), -1);
    EXPECT_EQ(box.SetCheck(1, 1), -1);
    EXPECT_EQ(box.GetCheck(1), 0);
    EXPECT_EQ(box.SetCheck(2, 1), 2);
    EXPECT_EQ(box.GetCheckedCount(), 1);

    box.SetAllowMultipleCheck(false);
    EXPECT_EQ(box.SetCheck(0, 1), -1);
    EXPECT_EQ(box.SetCheck(2, 0), 2); // clearing the one check passes
    EXPECT_EQ(box.SetCheck(0, 1), 0);
    EXPECT_EQ(box.GetWindowText(), QStringLiteral("A"));
}

TEST(CheckComboBoxEx, StatesFollowTheirItems)
{
    CCheckComboBoxEx box;
    fillCheckCombo(box);
    box.SetCheck(2, 1);
    ASSERT_TRUE(box.SetItemBkColor(2, RGBValue(255, 0, 0)));
    EXPECT_FALSE(box.SetItemBkColor(3, 0));
    box.insertItem(0, QStringLiteral("Z"));
    EXPECT_EQ(box.GetCheck(3), 1);
    EXPECT_EQ(box.GetItemBkColor(3), RGBValue(255, 0, 0));
    EXPECT_EQ(box.DeleteString(1), 3); // A goes; C moves back to 2
    EXPECT_EQ(box.GetCheck(2), 1);
    EXPECT_EQ(box.GetWindowText(), QStringLiteral("C"));
    EXPECT_EQ(box.DeleteString(2), 2);
    EXPECT_EQ(box.GetCheckedCount(), 0);
    EXPECT_EQ(box.DeleteString(5), -1);
    box.SetCheck(0, 1);
    box.ResetContent();
    EXPECT_EQ(box.GetCheckedCount(), 0);
    EXPECT_EQ(box.count(), 0);
}

TEST(CheckComboBoxEx, ItemsDrawInTheirOwnBackground)
{
    CCheckComboBoxEx box;
    fillCheckCombo(box);
    box.SetItemBkColor(1, RGBValue(0, 200, 0));
    QImage picture(200, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    box.DrawItem(painter, QRect(0, 0, 200, 20), 1, true, false);
    painter.end();
    EXPECT_EQ(picture.pixelColor(150, 10), QColor(0, 200, 0)); // selected, yet its own colour
}
