#include "RecordingApp.h"
#include "riskui/CHazardGridCfgDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using RiskAssessmentUI::CHazardGridCfgDlg;
using Preferences = RisksAssessmentSpace::CPreferencesConfiguration;

namespace {

class HazardGridCfgDlgTest : public ::testing::Test
{
protected:
    void open()
    {
        page = std::make_unique<CHazardGridCfgDlg>(&preferences, nullptr);
        page->show();
    }
    template <class Control>
    Control* gridCfgControl(int id)
    {
        auto* control = page->findChild<Control*>(QString::number(id));
        EXPECT_TRUE(control) << "control " << id;
        return control;
    }
    QCheckBox* autoSizeBox() { return gridCfgControl<QCheckBox>(CHazardGridCfgDlg::IDC_AUTOSIZEROWS); }
    QCheckBox* forceBox() { return gridCfgControl<QCheckBox>(CHazardGridCfgDlg::IDC_FORCEIMGHEIGHT); }
    QComboBox* heights() { return gridCfgControl<QComboBox>(CHazardGridCfgDlg::IDC_IMGHEIGHT); }
    void gridCfgClick(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2)); }
    // The ids of the checked radio buttons, in the page's order.
    std::vector<int> checkedRadios()
    {
        std::vector<int> checked;
        for (QRadioButton* radio : page->findChildren<QRadioButton*>())
            if (radio->isChecked())
                checked.push_back(radio->objectName().toInt());
        return checked;
    }

    RecordingApp app;
    Preferences preferences;
    std::unique_ptr<CHazardGridCfgDlg> page;
};

} // namespace

TEST_F(HazardGridCfgDlgTest, TheDefaultPreferencesOpenAsTheyAreStored)
{
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("FRAME_ICONSIZE")}] = QStringLiteral("Symbolgröße:");
    open();
    EXPECT_EQ(page->objectName(), QStringLiteral("432"));
    EXPECT_FALSE(autoSizeBox()->isChecked());
    EXPECT_FALSE(forceBox()->isChecked());
    EXPECT_TRUE(forceBox()->isEnabled());
    EXPECT_FALSE(heights()->isEnabled());
    EXPECT_EQ(heights()->currentText(), QStringLiteral("32"));
    EXPECT_EQ(checkedRadios(), (std::vector<int>{1852, 1559, 1847, 1855}));

    ASSERT_EQ(heights()->count(), 15);
    for (int i = 0; i < heights()->count(); ++i) {
        EXPECT_EQ(heights()->itemData(i).toInt(), 32 * (i + 1));
        EXPECT_EQ(heights()->itemText(i), QString::number(32 * (i + 1)));
    }
    EXPECT_EQ(gridCfgControl<QGroupBox>(1849)->title(), QStringLiteral("Symbolgröße:"));
    EXPECT_EQ(gridCfgControl<QGroupBox>(1858)->title(), QStringLiteral("When double clicking on a image:"));
    EXPECT_EQ(gridCfgControl<QRadioButton>(1851)->text(), QStringLiteral("defined by the system"));
    EXPECT_EQ(autoSizeBox()->text(), QStringLiteral("Auto size row height when populating"));
}

TEST_F(HazardGridCfgDlgTest, ClearingAutoSizeClearsAndDisablesTheForcedHeightInTheSameClick)
{
    preferences.SetAutoSizeHazardRows(true);
    preferences.SetForceImageHeight(true);
    open();
    ASSERT_TRUE(heights()->isEnabled());

    gridCfgClick(autoSizeBox());
    EXPECT_FALSE(preferences.IsAutoSizeHazardRows());
    EXPECT_FALSE(preferences.IsForceImageHeight());
    EXPECT_FALSE(forceBox()->isChecked());
    EXPECT_FALSE(forceBox()->isEnabled());
    EXPECT_FALSE(heights()->isEnabled());

    gridCfgClick(autoSizeBox());
    EXPECT_TRUE(preferences.IsAutoSizeHazardRows());
    EXPECT_TRUE(forceBox()->isEnabled());
    EXPECT_TRUE(heights()->isEnabled());
    EXPECT_FALSE(forceBox()->isChecked());
    EXPECT_FALSE(preferences.IsForceImageHeight());

    gridCfgClick(forceBox());
    EXPECT_TRUE(preferences.IsForceImageHeight());
    EXPECT_TRUE(heights()->isEnabled());
    gridCfgClick(forceBox());
    EXPECT_FALSE(preferences.IsForceImageHeight());
    EXPECT_FALSE(heights()->isEnabled());
}

TEST_F(HazardGridCfgDlgTest, OnOpeningOnlyTheHeightListFollowsTheForcedHeight)
{
    const struct
    {
        bool autoSize;
        bool force;
    } cases[] = {{false, true}, {true, false}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.autoSize << c.force);
        preferences.SetAutoSizeHazardRows(c.autoSize);
        preferences.SetForceImageHeight(c.force);
        open();
        EXPECT_TRUE(forceBox()->isEnabled());
        EXPECT_EQ(forceBox()->isChecked(), c.force);
        EXPECT_EQ(heights()->isEnabled(), c.force);
    }
}

TEST_F(HazardGridCfgDlgTest, AStoredHeightTheListLacksLeavesItUnselectedAndStored)
{
    const struct
    {
        int stored;
        int index;
    } cases[] = {{32, 0}, {480, 14}, {160, 4}, {33, -1}, {0, -1}, {16, -1}, {512, -1}, {-32, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        preferences.SetFixedImageHeight(c.stored);
        preferences.SetForceImageHeight(true);
        const Preferences before = preferences;
        open();
        EXPECT_EQ(heights()->currentIndex(), c.index);
        page.reset();
        EXPECT_EQ(preferences.GetFixedImageHeight(), c.stored);
        EXPECT_EQ(preferences.GetFlags(), before.GetFlags());
    }
}

TEST_F(HazardGridCfgDlgTest, AChosenHeightIsStoredAndNoSelectionStoresTheFirstHeight)
{
    preferences.SetFixedImageHeight(33);
    preferences.SetForceImageHeight(true);
    open();
    ASSERT_EQ(heights()->currentIndex(), -1);
    heights()->setFocus();
    QTest::keyClick(heights(), Qt::Key_End);
    EXPECT_EQ(preferences.GetFixedImageHeight(), 480);
    QTest::keyClick(heights(), Qt::Key_Up);
    EXPECT_EQ(preferences.GetFixedImageHeight(), 448);
    heights()->setCurrentIndex(-1);
    EXPECT_EQ(preferences.GetFixedImageHeight(), 32);
}

TEST_F(HazardGridCfgDlgTest, EachRadioButtonWritesItsOptionAtOnce)
{
    const auto textScale = [](const Preferences& p) { return p.IsTextScaleFromOS() ? 0 : 1; };
    const auto iconType = [](const Preferences& p) { return int(p.GetIconType()); };
    const auto schema = [](const Preferences& p) { return int(p.GetColorSchema()); };
    const auto source = [](const Preferences& p) { return int(p.GetImgSourceCellClick()); };
    const std::function<int(const Preferences&)> options[] = {textScale, iconType, schema, source};
    const struct
    {
        int id;
        size_t option;
        int value;
    } cases[] = {{1851, 0, 0}, {1852, 0, 1}, {1562, 1, 2}, {1560, 1, 1}, {1559, 1, 0}, {1848, 2, 1},
                 {1847, 2, 0}, {1857, 3, 2}, {1856, 3, 1}, {1855, 3, 0}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<int> others;
        for (size_t i = 0; i < std::size(options); ++i)
            others.push_back(i == c.option ? c.value : options[i](preferences));
        const uint32_t textScaleBit = 1u << 2;
        const uint32_t otherFlags = preferences.GetFlags() & ~textScaleBit;

        gridCfgClick(gridCfgControl<QRadioButton>(c.id));
        for (size_t i = 0; i < std::size(options); ++i)
            EXPECT_EQ(options[i](preferences), others[i]) << "option " << i;
        EXPECT_EQ(preferences.GetFlags() & ~textScaleBit, otherFlags);
    }
}

TEST_F(HazardGridCfgDlgTest, StoredOptionsShowOnTheirButtonsAndUnknownValuesCheckNone)
{
    preferences.SetTextScaleFromOS(true);
    preferences.SetIconType(2);
    preferences.SetColorSchema(1);
    preferences.SetImgSourceCellClick(1);
    open();
    EXPECT_EQ(checkedRadios(), (std::vector<int>{1851, 1562, 1848, 1856}));

    preferences.SetIconType(3);
    preferences.SetColorSchema(255);
    open();
    EXPECT_EQ(checkedRadios(), (std::vector<int>{1851, 1856}));
    gridCfgClick(gridCfgControl<QRadioButton>(1560));
    EXPECT_EQ(preferences.GetIconType(), 1);
    EXPECT_EQ(preferences.GetColorSchema(), 255);
}
