#include "AppServicesFixture.h"
#include "controls/CComboBoxImg.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "layoutui/CESSolutionDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

using ESDCatalogData::ESafetySolution;
using LayoutMatrixUI::CESSolutionDlg;

namespace {

// The language database of the fixture knows "Switch" (type 1) and "Zero id" (type 0) of input
// function, "Contactor" (type 2) of output function, and the drive function 1 "Safe torque off".
class SolutionDialog : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("PL_UI", {{"MSG_ASKDELESFP", "Delete every parameter?"}});
    }
    void open(int mode, int type)
    {
        dialog.SetUp(mode, type);
        dialog.OnInitDialog();
    }
    void choose(int type) { dialog.TypeRadio(type)->click(); }
    QStringList comboTexts(const QComboBox& combo) const
    {
        QStringList texts;
        for (int item = 0; item < combo.count(); ++item)
            texts << combo.itemText(item);
        return texts;
    }
    QStringList row(int index) const
    {
        QStringList texts;
        for (int column = 0; column < 3; ++column)
            texts << dialog.Parameters()->GetItemText(index, column);
        return texts;
    }
    bool plControlsShown() const
    {
        return dialog.PLCombo()->isVisibleTo(&dialog) && dialog.CategoryCombo()->isVisibleTo(&dialog) &&
               dialog.PFHdEdit()->isVisibleTo(&dialog);
    }
    bool accepted() const { return dialog.result() == QDialog::Accepted; }

    CESSolutionDlg dialog;
};

TEST_F(SolutionDialog, AnInputOffersOutputElementTypesAndCannotBecomeASafetyFunction)
{
    open(1, CESSolutionDlg::TypeInput);
    EXPECT_EQ(comboTexts(*dialog.InputTypes()), QStringList{"Contactor"});
    EXPECT_EQ(comboTexts(*dialog.OutputTypes()), QStringList{"Switch"});
    EXPECT_TRUE(dialog.TypeRadio(CESSolutionDlg::TypeInput)->isChecked());
    EXPECT_FALSE(dialog.TypeRadio(CESSolutionDlg::TypeSafetyFunction)->isEnabled());
    EXPECT_TRUE(dialog.TypeRadio(CESSolutionDlg::TypeReset)->isEnabled());
    EXPECT_TRUE(dialog.InputTypes()->isEnabled());
    EXPECT_FALSE(dialog.OutputTypes()->isEnabled());
    EXPECT_FALSE(dialog.Parameters()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.AddButton()->isEnabled());
    EXPECT_FALSE(dialog.DriveFunctionCombo()->isEnabled());
    EXPECT_EQ(dialog.DriveFunctionCombo()->currentText(), "Other");
    EXPECT_TRUE(dialog.PLDataCheck()->isEnabled());
    EXPECT_TRUE(dialog.PLDataCheck()->isChecked());
    EXPECT_TRUE(plControlsShown());

    choose(CESSolutionDlg::TypeOutput);
    EXPECT_FALSE(dialog.InputTypes()->isEnabled());
    EXPECT_TRUE(dialog.OutputTypes()->isEnabled());
}

TEST_F(SolutionDialog, AResetIsStoredWithoutPLDataWhateverThePLControlsShow)
{
    dialog.m_solution.SetPL('d');
    dialog.m_solution.SetCategory(3);
    dialog.m_solution.SetDirectPFh(2e-7);
    open(1, CESSolutionDlg::TypeInput);
    EXPECT_EQ(dialog.PLCombo()->currentText(), "d");
    EXPECT_EQ(dialog.CategoryCombo()->currentText(), "3");

    choose(CESSolutionDlg::TypeReset);
    EXPECT_FALSE(dialog.PLDataCheck()->isChecked());
    EXPECT_FALSE(dialog.PLDataCheck()->isEnabled());
    EXPECT_FALSE(plControlsShown());
    EXPECT_FALSE(dialog.InputTypes()->isEnabled());
    EXPECT_FALSE(dialog.OutputTypes()->isEnabled());
    dialog.OnOK();

    ASSERT_TRUE(accepted());
    EXPECT_EQ(dialog.m_solution.GetType(), ESafetySolution::Reset);
    EXPECT_EQ(dialog.m_solution.GetCategory(), -1);
    EXPECT_EQ(dialog.m_solution.GetPFh(), 0.0);
    EXPECT_EQ(dialog.m_solution.GetPL(), '-');
    EXPECT_EQ(dialog.m_solution.HasPLData(), 0);
}

TEST_F(SolutionDialog, OKRefusesAPFHdOfZeroOrLessWithPLDataAndATextThatIsNoNumber)
{
    const struct
    {
        int type;
        bool plData;
        const char* pfhd;
        bool accepted;
        const char* message;
    } cases[] = {
        {CESSolutionDlg::TypeSafetyFunction, true, "0", false, "A value of 0 for the PFh is not allowed."},
        {CESSolutionDlg::TypeSafetyFunction, true, "-1e-07", false, "A value of 0 for the PFh is not allowed."},
        {CESSolutionDlg::TypeInput, true, "0", false, "A value of 0 for the PFh is not allowed."},
        {CESSolutionDlg::TypeInput, false, "0", true, nullptr},
        {CESSolutionDlg::TypeSafetyFunction, true, "2.5e-08", true, nullptr},
        {CESSolutionDlg::TypeInput, false, "many", false, "Please enter a number."},
    };
    for (const auto& c : cases) {
        CESSolutionDlg tried;
        tried.m_solution.EnablePLData(c.plData ? 1 : 0);
        tried.SetUp(1, c.type);
        tried.OnInitDialog();
        tried.PFHdEdit()->setText(QLatin1String(c.pfhd));
        host->boxes.clear();
        tried.OnOK();
        EXPECT_EQ(tried.result() == QDialog::Accepted, c.accepted) << c.pfhd;
        if (c.message) {
            ASSERT_EQ(host->boxes.size(), 1u) << c.pfhd;
            EXPECT_EQ(host->boxes[0].prompt, QLatin1String(c.message));
        } else {
            EXPECT_TRUE(host->boxes.empty()) << c.pfhd;
        }
    }
}

TEST_F(SolutionDialog, AnInputTakesItsElementTypePLAndCategoryFromTheControls)
{
    dialog.m_solution.SetIECType(1);
    open(1, CESSolutionDlg::TypeInput);
    dialog.NameEdit()->setText(QStringLiteral("Door lock"));
    dialog.DescriptionEdit()->setPlainText(QStringLiteral("Guard locking\nmonitored"));
    dialog.PLCombo()->setCurrentIndex(4);
    dialog.CategoryCombo()->setCurrentIndex(3);
    dialog.PFHdEdit()->setText(QStringLiteral("3e-08"));
    dialog.OnOK();

    ASSERT_TRUE(accepted());
    const ESafetySolution& stored = dialog.m_solution;
    EXPECT_EQ(stored.GetType(), ESafetySolution::Input);
    EXPECT_EQ(stored.GetQentarType(), 2);
    EXPECT_EQ(stored.GetName(), "Door lock");
    EXPECT_EQ(stored.GetDocumentation(), "Guard locking\nmonitored");
    EXPECT_EQ(stored.GetPL(), 'e');
    EXPECT_EQ(stored.GetCategory(), 3);
    EXPECT_DOUBLE_EQ(stored.GetPFh(), 3e-8);
    // The drive function belongs to safety functions only.
    EXPECT_EQ(stored.GetIECType(), 0);
}

TEST_F(SolutionDialog, ASafetyFunctionKeepsItsDriveFunctionAndParameters)
{
    open(1, CESSolutionDlg::TypeSafetyFunction);
    EXPECT_EQ(comboTexts(*dialog.DriveFunctionCombo()), (QStringList{"Other", "Safe torque off"}));
    for (int type : {CESSolutionDlg::TypeInput, CESSolutionDlg::TypeOutput, CESSolutionDlg::TypeReset})
        EXPECT_FALSE(dialog.TypeRadio(type)->isEnabled()) << type;
    EXPECT_TRUE(dialog.PLDataCheck()->isChecked());
    EXPECT_FALSE(dialog.PLDataCheck()->isEnabled());
    EXPECT_TRUE(dialog.Parameters()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.DeleteButton()->isEnabled());

    dialog.AddButton()->click();
    dialog.AddButton()->click();
    EXPECT_EQ(row(0), (QStringList{"1", "Parameter 1", "<Units>"}));
    EXPECT_EQ(row(1), (QStringList{"2", "Parameter 2", "<Units>"}));
    EXPECT_TRUE(dialog.DeleteButton()->isEnabled());

    // The description cell edited in place; Escape on the units cell drops its text.
    ASSERT_TRUE(dialog.Parameters()->DisplayEditor(1, CESSolutionDlg::ColumnDescription));
    EXPECT_EQ(dialog.CellEditor()->selectedText(), "Parameter 2");
    dialog.CellEditor()->setText(QStringLiteral("Stop time"));
    QTest::keyClick(dialog.CellEditor(), Qt::Key_Return);
    ASSERT_TRUE(dialog.Parameters()->DisplayEditor(1, CESSolutionDlg::ColumnUnits));
    dialog.CellEditor()->setText(QStringLiteral("ms"));
    QTest::keyClick(dialog.CellEditor(), Qt::Key_Escape);
    EXPECT_EQ(row(1), (QStringList{"2", "Stop time", "<Units>"}));
    EXPECT_EQ(dialog.result(), 0) << "neither key closes the dialog";

    dialog.Parameters()->SelectItem(0, true);
    dialog.DeleteButton()->click();
    EXPECT_EQ(row(0), (QStringList{"1", "Stop time", "<Units>"}));

    dialog.DriveFunctionCombo()->setCurrentIndex(1);
    dialog.PFHdEdit()->setText(QStringLiteral("1e-08"));
    dialog.OnOK();
    ASSERT_TRUE(accepted());
    EXPECT_EQ(dialog.m_solution.GetIECType(), 1);
    ASSERT_EQ(dialog.m_solution.GetParams().size(), 1u);
    EXPECT_EQ(dialog.m_solution.GetParams()[0].Description, "Stop time");
    EXPECT_EQ(dialog.m_solution.GetParams()[0].Units, "<Units>");
}

TEST_F(SolutionDialog, DeletingEveryParameterAsksFirst)
{
    open(1, CESSolutionDlg::TypeSafetyFunction);
    dialog.OnAddParameter();
    dialog.OnAddParameter();
    host->boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    dialog.DeleteAllButton()->click();
    EXPECT_EQ(dialog.Parameters()->GetItemCount(), 2);
    dialog.DeleteAllButton()->click();
    EXPECT_EQ(dialog.Parameters()->GetItemCount(), 0);
    EXPECT_TRUE(dialog.m_solution.GetParams().empty());
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[0].prompt, "Delete every parameter?");
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
}

TEST_F(SolutionDialog, ModeZeroTakesTheTypeFromTheSolutionAndOtherKindsLoseTheirParameters)
{
    dialog.m_solution.SetType(ESafetySolution::Safety);
    dialog.m_solution.AddParam({QStringLiteral("Speed"), QStringLiteral("rpm")});
    open(0, CESSolutionDlg::TypeInput);
    EXPECT_TRUE(dialog.TypeRadio(CESSolutionDlg::TypeSafetyFunction)->isChecked());
    EXPECT_EQ(dialog.Parameters()->GetItemCount(), 1);
    for (int type = CESSolutionDlg::TypeInput; type <= CESSolutionDlg::TypeReset; ++type)
        EXPECT_TRUE(dialog.TypeRadio(type)->isEnabled()) << type;

    choose(CESSolutionDlg::TypeOutput);
    EXPECT_EQ(dialog.Parameters()->GetItemCount(), 0);
    dialog.PFHdEdit()->setText(QStringLiteral("1e-07"));
    dialog.OnOK();
    ASSERT_TRUE(accepted());
    EXPECT_EQ(dialog.m_solution.GetType(), ESafetySolution::Output);
    EXPECT_EQ(dialog.m_solution.GetQentarType(), 1);
    EXPECT_TRUE(dialog.m_solution.GetParams().empty());
}

} // namespace
