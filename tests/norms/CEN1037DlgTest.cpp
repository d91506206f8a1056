#include "ExposureCalculatorFixture.h"
#include "controls/CMultiLineCheckListBox.h"
#include "norms/dialogs/CEN1037Dlg.h"
#include "norms/dialogs/CEN1037TabCtrl.h"
#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CEN1032VibCuerpoDlg.h"
#include "norms/dialogs/ExposureCalculators.h"

using CustomUICtrls::CMultiLineCheckListBox;
using NormativeDialogs::CEN1037Dlg;

namespace {

using CEN1037DlgTest = ExposureCalculatorFixture;

void tick(CEN1037Dlg& dialog, int page, int listId, int item, bool ticked = true)
{
    CMultiLineCheckListBox* list = dialog.Tabs()->GetPageControl(page, listId);
    ASSERT_NE(list, nullptr);
    list->SetCheck(item, ticked);
}

TEST_F(CEN1037DlgTest, ThePagesTickedFormTheResultInPageOrder)
{
    CEN1037Dlg dialog(nullptr, nullptr);
    dialog.SetOperation("EN-1037");
    ASSERT_TRUE(dialog.OnInitDialog());
    ASSERT_EQ(dialog.Tabs()->count(), 4);
    EXPECT_EQ(dialog.Tabs()->tabText(1), "Locking");
    EXPECT_EQ(dialog.Tabs()->GetPageControl(0, 1264)->item(0)->text(), "Air valve");
    EXPECT_EQ(dialog.Tabs()->GetPageControl(3, 1266)->count(), 2);
    EXPECT_EQ(dialog.Tabs()->GetPageControl(4, 1266), nullptr);
    EXPECT_EQ(dialog.Tabs()->GetPageControl(0, 1266), nullptr);

    tick(dialog, 0, 1261, 0);
    EXPECT_EQ(dialog.ResultText(), "Isolation:\r\n\r\nElectronics:\r\nMain switch");
    tick(dialog, 3, 1266, 1);
    EXPECT_EQ(dialog.ResultText(), "Isolation:\r\n\r\nElectronics:\r\nMain switch\r\n\r\nOther:\r\nGuarded start");
    tick(dialog, 0, 1264, 0);
    EXPECT_EQ(dialog.ResultText(),
              "Isolation:\r\n\r\nElectronics:\r\nMain switch\r\n\r\nPneumatic:\r\nAir valve\r\n\r\nOther:\r\nGuarded start");
    tick(dialog, 0, 1261, 0, false);
    tick(dialog, 0, 1264, 0, false);
    EXPECT_EQ(dialog.ResultText(), "Other:\r\nGuarded start");
}

TEST_F(CEN1037DlgTest, OkNeedsAMeasureAndReopeningTicksTheSavedOnes)
{
    CEN1037Dlg dialog(nullptr, nullptr);
    dialog.SetOperation("EN-1037");
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.OnOK();
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes.back().prompt, "You must provide and option for the consignment process.");
    tick(dialog, 2, 1265, 0);
    tick(dialog, 1, 1262, 0);
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().strResult, "Locking:\r\nPadlock\r\n\r\nDissipation:\r\n\r\nMechanicals:\r\nProps");

    const auto saved = dialog.GetResult().savedValues;
    CEN1037Dlg reopened(nullptr, &saved);
    reopened.SetOperation("EN-1037");
    ASSERT_TRUE(reopened.OnInitDialog());
    EXPECT_EQ(reopened.Tabs()->GetPageControl(2, 1265)->GetCheck(0), 1);
    EXPECT_EQ(reopened.Tabs()->GetPageControl(1, 1262)->GetCheck(0), 1);
    EXPECT_EQ(reopened.ResultText(), dialog.GetResult().strResult);
}

TEST_F(CEN1037DlgTest, WithoutKindsThereAreNoPages)
{
    exec("DELETE FROM [EN-1037-TIPOS_EN]");
    CEN1037Dlg dialog(nullptr, nullptr);
    dialog.SetOperation("EN-1037");
    EXPECT_FALSE(dialog.OnInitDialog());
    EXPECT_EQ(dialog.Tabs()->count(), 0);
}

} // namespace

namespace {

TEST(ExposureCalculators, EachNameMakesItsCalculator)
{
    NormativeDialogs::CalculatorRegistry registry;
    NormativeDialogs::RegisterExposureCalculators(registry);
    auto vibration = registry.Create("EN-1032", nullptr, nullptr, nullptr, {});
    auto startUp = registry.Create("EN-1037", nullptr, nullptr, nullptr, {});
    EXPECT_NE(dynamic_cast<NormativeDialogs::CEN1032VibCuerpoDlg*>(vibration.get()), nullptr);
    EXPECT_NE(dynamic_cast<NormativeDialogs::CEN1037Dlg*>(startUp.get()), nullptr);
}

} // namespace
