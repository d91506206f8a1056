#include "ExposureCalculatorFixture.h"
#include "controls/CMultiLineCheckListBox.h"
#include "norms/dialogs/CEN1032VibCuerpoDlg.h"

using CustomUICtrls::CMultiLineCheckListBox;
using NormativeDialogs::CEN1032VibCuerpoDlg;

namespace {

using CEN1032VibCuerpoDlgTest = ExposureCalculatorFixture;

CMultiLineCheckListBox* measures(CEN1032VibCuerpoDlg& dialog)
{
    return dialog.findChild<CMultiLineCheckListBox*>(QString::number(CEN1032VibCuerpoDlg::IdMeasures));
}

TEST_F(CEN1032VibCuerpoDlgTest, TheTickedMeasuresFormTheResultAndComeBackTicked)
{
    CEN1032VibCuerpoDlg dialog(nullptr, nullptr);
    dialog.SetOperation("EN-1032");
    ASSERT_TRUE(dialog.OnInitDialog());
    CMultiLineCheckListBox* list = measures(dialog);
    // The heading row is not a measure; the others come by id.
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "Other methods");
    EXPECT_EQ(list->item(2)->text(), "Rest periods");

    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    list->SetCheck(2, true);
    list->SetCheck(0, true);
    dialog.OnMeasuresChanged();
    EXPECT_EQ(dialog.ResultText(), "\r\n\r\nComplementary measures:\r\n-Other methods\r\n-Rest periods");
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().strResult, dialog.ResultText());

    const auto saved = dialog.GetResult().savedValues;
    CEN1032VibCuerpoDlg reopened(nullptr, &saved);
    ASSERT_TRUE(reopened.OnInitDialog());
    EXPECT_EQ(measures(reopened)->GetCheck(0), 1);
    EXPECT_EQ(measures(reopened)->GetCheck(1), 0);
    EXPECT_EQ(measures(reopened)->GetCheck(2), 1);
}

TEST_F(CEN1032VibCuerpoDlgTest, WithoutMeasuresNothingCanBeTaken)
{
    exec("DELETE FROM [EN-1030-1032-MEDIDAS_EN]");
    CEN1032VibCuerpoDlg dialog(nullptr, nullptr);
    EXPECT_FALSE(dialog.OnInitDialog());
    EXPECT_EQ(measures(dialog)->count(), 0);
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

} // namespace
