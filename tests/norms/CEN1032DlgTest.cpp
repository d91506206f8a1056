#include "ExposureCalculatorFixture.h"
#include "controls/CNumEditCtrl.h"
#include "norms/dialogs/CEN1032Dlg.h"

#include <QAbstractButton>
#include <QComboBox>

using CustomUICtrls::CNumEditCtrl;
using NormativeDialogs::CEN1032Dlg;

namespace {

class CEN1032DlgTest : public ExposureCalculatorFixture
{
protected:
    void open(CEN1032Dlg& dialog) { ASSERT_TRUE(dialog.OnInitDialog()); }
    static void choose(CEN1032Dlg& dialog, int type)
    {
        auto* types = dialog.findChild<QComboBox*>(QString::number(CEN1032Dlg::IdVibrationType));
        types->setCurrentIndex(types->findData(type));
    }
    static void type(CEN1032Dlg& dialog, int id, const QString& text)
    {
        dialog.findChild<CNumEditCtrl*>(QString::number(id))->setText(text);
    }
    static void click(CEN1032Dlg& dialog, int id) { dialog.findChild<QAbstractButton*>(QString::number(id))->click(); }
};

TEST_F(CEN1032DlgTest, HandArmExposureAtTheLimitIsWithinItAndBeyondTheActionValue)
{
    CEN1032Dlg dialog(nullptr, nullptr);
    open(dialog);
    choose(dialog, CEN1032Dlg::HandArm);
    type(dialog, CEN1032Dlg::IdTime, "8");
    type(dialog, CEN1032Dlg::IdHandArm, "5");
    EXPECT_TRUE(dialog.GetPreResultStr().contains("a(8) = 5.00 m/s2")) << qPrintable(dialog.GetPreResultStr());
    EXPECT_TRUE(dialog.GetPreResultStr().endsWith("\r\nNo additional measures are required"));
    EXPECT_FALSE(dialog.IsApplied());

    click(dialog, CEN1032Dlg::IdHandArmAction);
    EXPECT_TRUE(dialog.GetPreResultStr().endsWith("\r\nAdditional measures are required"));
    EXPECT_TRUE(dialog.IsApplied());

    type(dialog, CEN1032Dlg::IdTime, "4");
    EXPECT_TRUE(dialog.GetPreResultStr().contains("a(8) = 3.54 m/s2"));
    type(dialog, CEN1032Dlg::IdTime, "2");
    type(dialog, CEN1032Dlg::IdHandArm, "4");
    EXPECT_TRUE(dialog.GetPreResultStr().contains("a(8) = 2.00 m/s2"));
    EXPECT_FALSE(dialog.IsApplied());
}

TEST_F(CEN1032DlgTest, WholeBodyExposureWeightsTheDominantHorizontalAxisAndScalesByTime)
{
    struct Case { const char *time, *x, *y, *z, *value, *axis; bool applies; };
    const Case cases[] = {
        {"8", "0.5", "0.3", "0.8", "A(8) = 0.80 m/s2", "Dominant axis Z", false},
        {"8", "1", "1", "1", "A(8) = 1.40 m/s2", "Dominant axis Y", true},
        {"8", "1.0", "0.9", "0", "A(8) = 1.40 m/s2", "Dominant axis X", true},
        {"8", "0.9", "0", "0", "A(8) = 1.26 m/s2", "Dominant axis X", true},
        {"2", "0.5", "0.3", "0.8", "A(8) = 0.40 m/s2", "Dominant axis Z", false},
    };
    CEN1032Dlg dialog(nullptr, nullptr);
    open(dialog);
    choose(dialog, CEN1032Dlg::WholeBody);
    EXPECT_TRUE(dialog.findChild<QWidget*>(QString::number(CEN1032Dlg::IdTime))->isEnabled());
    EXPECT_FALSE(dialog.findChild<QWidget*>(QString::number(CEN1032Dlg::IdHandArm))->isEnabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.time << " h (" << c.x << ", " << c.y << ", " << c.z << ")");
        type(dialog, CEN1032Dlg::IdTime, c.time);
        type(dialog, CEN1032Dlg::IdAxisX, c.x);
        type(dialog, CEN1032Dlg::IdAxisY, c.y);
        type(dialog, CEN1032Dlg::IdAxisZ, c.z);
        const QString result = dialog.GetPreResultStr();
        EXPECT_TRUE(result.contains(c.value)) << qPrintable(result);
        EXPECT_TRUE(result.contains(c.axis)) << qPrintable(result);
        EXPECT_EQ(dialog.IsApplied(), c.applies);
    }
}

TEST_F(CEN1032DlgTest, OkIsRefusedWithoutTypeOrTimeAndTheInputsComeBackOnReopening)
{
    CEN1032Dlg dialog(nullptr, nullptr);
    open(dialog);
    dialog.OnOK();
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes.back().prompt, "You must select a type of vibration for calculation.");
    choose(dialog, CEN1032Dlg::WholeBody);
    type(dialog, CEN1032Dlg::IdAxisZ, "0.8");
    dialog.OnOK();
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes.back().prompt, "Enter the exposure time (T) and valid vibration values.");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    type(dialog, CEN1032Dlg::IdTime, "8");
    type(dialog, CEN1032Dlg::IdAxisX, "abc");
    dialog.OnOK();
    EXPECT_EQ(host->boxes.size(), 3u);
    type(dialog, CEN1032Dlg::IdAxisX, "0.5");
    click(dialog, CEN1032Dlg::IdWholeBodyAction);
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(host->boxes.size(), 3u);

    const auto saved = dialog.GetSavedValues();
    CEN1032Dlg reopened(nullptr, &saved);
    open(reopened);
    EXPECT_EQ(reopened.findChild<QComboBox*>(QString::number(CEN1032Dlg::IdVibrationType))->currentData().toInt(),
              CEN1032Dlg::WholeBody);
    EXPECT_TRUE(reopened.findChild<QAbstractButton*>(QString::number(CEN1032Dlg::IdWholeBodyAction))->isChecked());
    EXPECT_EQ(reopened.GetPreResultStr(), dialog.GetPreResultStr());
    EXPECT_TRUE(reopened.IsApplied());
}

} // namespace
