#include "AppServicesFixture.h"
#include "DialogControl.h"
#include "NextModalDialog.h"
#include "ScopedDefaultLocale.h"
#include "controls/CComboBoxImg.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "productdb/catalog/dialogs/CESSolutionCatalogDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using DialogControl::control;
using ESDCatalogData::CESSolutionCatalogDlg;
using ESDCatalogData::ESafetySolution;

namespace {

// An element table whose inputs (kind 1) are 2 "Contactor" and 14 "Safe output", with 58
// "Beyond" past the last id offered, and whose outputs (kind 0) are 1 "Switch" and 13
// "Safe input"; 21 is the reset. The drive functions are 1 "Safe torque off".
class SolutionCatalogDialog : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "DELETE FROM [MATRIX_ELEMENTS_EN];"));
        insert(QStringLiteral("MATRIX_ELEMENTS"), {{14, 1, 0, 1, 0, 0, "Safe output", "O"},
                                                   {2, 2, 0, 1, 0, 0, "Contactor", "K"},
                                                   {58, 3, 0, 1, 0, 0, "Beyond", "B"},
                                                   {13, 4, 0, 0, 0, 0, "Safe input", "I"},
                                                   {1, 5, 0, 0, 0, 0, "Switch", "S"},
                                                   {21, 6, 0, 5, 0, 0, "Reset button", "R"}});
        host->LoadReferenceCaches();
    }
    // A new solution as the device editor hands it over: an input of PL d without a PFHd.
    static void makeNewInput(ESafetySolution& solution)
    {
        solution.SetDirectPFh(0.0);
        solution.SetPL('d');
    }
    void open()
    {
        dialog.OnInitDialog();
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    // A click on the radio's indicator, at its left end.
    void choose(int type)
    {
        QRadioButton* radio = dialog.TypeRadio(type);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(4, radio->height() / 2));
    }
    void click(int id) { QTest::mouseClick(control<QPushButton>(dialog, id), Qt::LeftButton); }
    void clickOK() { click(CESSolutionCatalogDlg::IDC_OK); }
    void typePFHd(const QString& text) { DialogControl::retype(dialog, CESSolutionCatalogDlg::IDC_PFHD, text); }
    static QStringList texts(const QComboBox& combo)
    {
        QStringList shown;
        for (int item = 0; item < combo.count(); ++item)
            shown << combo.itemText(item);
        return shown;
    }
    QStringList row(int index) const
    {
        QStringList cells;
        for (int column = 0; column < 3; ++column)
            cells << dialog.Parameters()->GetItemText(index, column);
        return cells;
    }
    bool plFieldsShown() const
    {
        const int ids[] = {CESSolutionCatalogDlg::IDC_PL,       CESSolutionCatalogDlg::IDC_CATEGORY,
                           CESSolutionCatalogDlg::IDC_PFHD,     CESSolutionCatalogDlg::IDC_STATICPL,
                           CESSolutionCatalogDlg::IDC_STATICCAT, CESSolutionCatalogDlg::IDC_STATICPFHD};
        bool shown = true;
        for (int id : ids)
            shown = shown && dialog.findChild<QWidget*>(QString::number(id))->isVisibleTo(&dialog);
        return shown;
    }
    bool closedWithOK() const { return !dialog.isVisible() && dialog.result() == QDialog::Accepted; }
    void addParameters(int count)
    {
        for (int number = 1; number <= count; ++number)
            dialog.m_solution.AddParam({QStringLiteral("P%1").arg(number), QStringLiteral("u%1").arg(number)});
    }

    CESSolutionCatalogDlg dialog;
};

TEST_F(SolutionCatalogDialog, OpensWithItsOwnControlsTextsAndTheElementTypesOfEachKindInIdOrder)
{
    insert("PL_UI", {{"IDC_PL_SUBSYSTEMCATTAB", "Category"}});
    open();
    EXPECT_EQ(dialog.objectName(), "5005");
    EXPECT_EQ(dialog.windowTitle(), "Electronic Embedded Safety Solution Editor");
    EXPECT_EQ(control<QGroupBox>(dialog, CESSolutionCatalogDlg::IDC_TYPEGROUP)->title(), "Solution Type:");
    EXPECT_EQ(control<QLabel>(dialog, CESSolutionCatalogDlg::IDC_STATICCAT)->text(), "Category:");
    EXPECT_EQ(control<QLabel>(dialog, CESSolutionCatalogDlg::IDC_STATICPL)->text(), "Performance Level (PL)");
    EXPECT_EQ(control<QPushButton>(dialog, CESSolutionCatalogDlg::IDC_ADDPARAM)->text(), "Add Param");
    EXPECT_EQ(control<QPushButton>(dialog, CESSolutionCatalogDlg::IDC_DELPARAM)->text(), "Delete Param");
    EXPECT_EQ(control<QPushButton>(dialog, CESSolutionCatalogDlg::IDC_DELETEALL)->text(), "Delete All");
    EXPECT_EQ(dialog.TypeRadio(CESSolutionCatalogDlg::TypeSafetyFunction)->text(), "Safety Function");
    EXPECT_EQ(dialog.PLDataCheck()->text(), "Solution has Performance Level data");
    EXPECT_EQ(dialog.NameEdit()->placeholderText(), "Enter brief description of the embedded solution.");
    EXPECT_EQ(dialog.Parameters()->GetColumnHeading(CESSolutionCatalogDlg::ColumnDescription), "Description");

    EXPECT_EQ(control<QComboBox>(dialog, CESSolutionCatalogDlg::IDC_INPUTTYPES), dialog.InputTypes());
    EXPECT_EQ(control<QComboBox>(dialog, CESSolutionCatalogDlg::IDC_OUTPUTTYPES), dialog.OutputTypes());
    EXPECT_EQ(texts(*dialog.InputTypes()), (QStringList{"Contactor", "Safe output"}));
    EXPECT_EQ(texts(*dialog.OutputTypes()), (QStringList{"Switch", "Safe input"}));
    // The safety-function types are the application's alone: none stands for "no type".
    EXPECT_EQ(texts(*dialog.DriveFunctionCombo()), QStringList{"Safe torque off"});
    EXPECT_EQ(texts(*dialog.PLCombo()), (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(texts(*dialog.CategoryCombo()), (QStringList{"B", "1", "2", "3", "4"}));
}

TEST_F(SolutionCatalogDialog, ANewInputOpensOnTypeFourteenAndIsRefusedUntilItsPFHdIsAboveZero)
{
    makeNewInput(dialog.m_solution);
    int result = -1;
    {
        NextModalDialog<CESSolutionCatalogDlg> user([this](CESSolutionCatalogDlg& shown) {
            EXPECT_EQ(&shown, &dialog);
            EXPECT_TRUE(dialog.TypeRadio(CESSolutionCatalogDlg::TypeInput)->isChecked());
            EXPECT_EQ(dialog.InputTypes()->currentText(), "Safe output");
            EXPECT_TRUE(dialog.InputTypes()->isEnabled());
            EXPECT_EQ(dialog.OutputTypes()->currentText(), "Safe input");
            EXPECT_FALSE(dialog.OutputTypes()->isEnabled());
            EXPECT_TRUE(dialog.PLDataCheck()->isChecked());
            EXPECT_TRUE(dialog.PLDataCheck()->isEnabled());
            EXPECT_EQ(dialog.PLCombo()->currentText(), "d");
            EXPECT_TRUE(plFieldsShown());
            EXPECT_FALSE(dialog.Parameters()->isVisibleTo(&dialog));

            for (const char* refused : {"0", "-1e-07"}) {
                typePFHd(QLatin1String(refused));
                host->boxes.clear();
                clickOK();
                EXPECT_EQ(host->prompts(), std::vector<QString>{"The PFhd must be greather than 0"}) << refused;
                EXPECT_TRUE(host->boxes.size() == 1 && host->boxes[0].style == unsigned(MsgBox::MB_ICONERROR));
                EXPECT_TRUE(dialog.isVisible()) << refused;
                EXPECT_EQ(dialog.PFHdEdit()->selectedText(), QLatin1String(refused));
            }
            typePFHd(QStringLiteral("2e-08"));
            clickOK();
            if (dialog.isVisible()) {
                ADD_FAILURE() << "a PFHd above 0 was refused";
                dialog.reject();
            }
        });
        result = dialog.DoModal();
    }
    EXPECT_EQ(result, MsgBox::IDOK);
    const ESafetySolution& stored = dialog.m_solution;
    EXPECT_EQ(stored.GetType(), ESafetySolution::Input);
    EXPECT_EQ(stored.GetQentarType(), 14);
    EXPECT_EQ(stored.GetPL(), 'd');
    EXPECT_DOUBLE_EQ(stored.GetPFh(), 2e-8);
    EXPECT_EQ(stored.HasPLData(), 1);
}

TEST_F(SolutionCatalogDialog, CancelLeavesTheCallersSolutionAsItWas)
{
    dialog.m_solution.SetName(QStringLiteral("Before"));
    NextModalDialog<CESSolutionCatalogDlg> user([this](CESSolutionCatalogDlg&) {
        dialog.NameEdit()->setText(QStringLiteral("After"));
        click(CESSolutionCatalogDlg::IDC_CANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), MsgBox::IDCANCEL);
    EXPECT_EQ(dialog.m_solution.GetName(), "Before");
}

TEST_F(SolutionCatalogDialog, AResetLeavesWithoutPLDataWhateverThePLFieldsShowed)
{
    dialog.m_solution.SetDirectPFh(1e-7);
    dialog.m_solution.SetPL('c');
    dialog.m_solution.SetCategory(2);
    open();
    EXPECT_EQ(dialog.CategoryCombo()->currentText(), "2");
    choose(CESSolutionCatalogDlg::TypeReset);
    EXPECT_FALSE(plFieldsShown());
    EXPECT_FALSE(dialog.PLDataCheck()->isChecked());
    EXPECT_FALSE(dialog.PLDataCheck()->isEnabled());
    EXPECT_FALSE(dialog.InputTypes()->isEnabled());
    EXPECT_FALSE(dialog.OutputTypes()->isEnabled());
    clickOK();

    ASSERT_TRUE(closedWithOK());
    const ESafetySolution& stored = dialog.m_solution;
    EXPECT_EQ(stored.GetType(), ESafetySolution::Reset);
    EXPECT_EQ(stored.GetPL(), '-');
    EXPECT_EQ(stored.GetCategory(), -1);
    EXPECT_EQ(stored.GetPFh(), 0.0);
    EXPECT_EQ(stored.GetQentarType(), 21);
    EXPECT_EQ(stored.HasPLData(), 0);
}

TEST_F(SolutionCatalogDialog, ASafetyFunctionTurnedIntoAnInputLosesItsParameters)
{
    dialog.m_solution.SetType(ESafetySolution::Safety);
    dialog.m_solution.SetIECType(1);
    dialog.m_solution.SetDirectPFh(1e-7);
    addParameters(2);
    open();
    EXPECT_TRUE(dialog.Parameters()->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.Parameters()->GetItemCount(), 2);
    EXPECT_EQ(dialog.DriveFunctionCombo()->currentText(), "Safe torque off");

    choose(CESSolutionCatalogDlg::TypeInput);
    EXPECT_FALSE(dialog.Parameters()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.DriveFunctionCombo()->isEnabled());
    clickOK();

    ASSERT_TRUE(closedWithOK());
    EXPECT_TRUE(dialog.m_solution.GetParams().empty());
    EXPECT_EQ(dialog.m_solution.GetType(), ESafetySolution::Input);
    EXPECT_EQ(dialog.m_solution.GetQentarType(), 14);
    // The safety-function type belongs to safety functions only.
    EXPECT_EQ(dialog.m_solution.GetIECType(), 0);
}

TEST_F(SolutionCatalogDialog, ASafetyFunctionAlwaysLeavesWithPLDataAndItsTypeAndParameters)
{
    dialog.m_solution.SetType(ESafetySolution::Safety);
    dialog.m_solution.EnablePLData(0);
    dialog.m_solution.SetDirectPFh(3e-8);
    dialog.m_solution.SetQentarType(14);
    addParameters(1);
    open();
    EXPECT_TRUE(dialog.PLDataCheck()->isChecked());
    EXPECT_FALSE(dialog.PLDataCheck()->isEnabled());
    EXPECT_TRUE(plFieldsShown());
    // Not listed: nothing is chosen.
    EXPECT_EQ(dialog.DriveFunctionCombo()->currentIndex(), -1);
    dialog.DriveFunctionCombo()->setCurrentIndex(0);
    EXPECT_EQ(dialog.m_solution.GetIECType(), 1);
    clickOK();

    ASSERT_TRUE(closedWithOK());
    const ESafetySolution& stored = dialog.m_solution;
    EXPECT_EQ(stored.HasPLData(), 1);
    EXPECT_EQ(stored.GetType(), ESafetySolution::Safety);
    EXPECT_EQ(stored.GetIECType(), 1);
    EXPECT_EQ(stored.GetQentarType(), 0);
    ASSERT_EQ(stored.GetParams().size(), 1u);
    EXPECT_EQ(stored.GetParams()[0].Description, "P1");
}

TEST_F(SolutionCatalogDialog, AddParamNumbersTheNewParameterAfterTheOthers)
{
    dialog.m_solution.SetType(ESafetySolution::Safety);
    addParameters(3);
    open();
    click(CESSolutionCatalogDlg::IDC_ADDPARAM);
    ASSERT_EQ(dialog.Parameters()->GetItemCount(), 4);
    EXPECT_EQ(row(3), (QStringList{"4", "Parameter 4", "<Units>"}));
    ASSERT_EQ(dialog.m_solution.GetParams().size(), 4u);
    EXPECT_EQ(dialog.m_solution.GetParams()[3].Description, "Parameter 4");
    EXPECT_EQ(dialog.m_solution.GetParams()[3].Units, "<Units>");

    dialog.Parameters()->SelectItem(0, true);
    click(CESSolutionCatalogDlg::IDC_DELPARAM);
    EXPECT_EQ(row(0), (QStringList{"1", "P2", "u2"}));

    host->boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    click(CESSolutionCatalogDlg::IDC_DELETEALL);
    EXPECT_EQ(dialog.Parameters()->GetItemCount(), 3);
    click(CESSolutionCatalogDlg::IDC_DELETEALL);
    EXPECT_EQ(dialog.Parameters()->GetItemCount(), 0);
    EXPECT_TRUE(dialog.m_solution.GetParams().empty());
    EXPECT_FALSE(dialog.DeleteButton()->isEnabled());
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[0].prompt, "Delete all parameters?");
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
}

TEST_F(SolutionCatalogDialog, EnterKeepsAndEscapeDropsTheParameterEditorsTextAndNeitherClosesTheDialog)
{
    dialog.m_solution.SetType(ESafetySolution::Safety);
    addParameters(1);
    open();
    ASSERT_TRUE(dialog.Parameters()->DisplayEditor(0, CESSolutionCatalogDlg::ColumnDescription));
    EXPECT_EQ(dialog.CellEditor()->selectedText(), "P1");
    dialog.CellEditor()->setText(QStringLiteral("Stop time"));
    QTest::keyClick(dialog.CellEditor(), Qt::Key_Return);
    ASSERT_TRUE(dialog.Parameters()->DisplayEditor(0, CESSolutionCatalogDlg::ColumnUnits));
    dialog.CellEditor()->setText(QStringLiteral("ms"));
    QTest::keyClick(dialog.CellEditor(), Qt::Key_Escape);
    EXPECT_EQ(row(0), (QStringList{"1", "Stop time", "u1"}));
    EXPECT_EQ(dialog.m_solution.GetParams()[0].Description, "Stop time");
    EXPECT_EQ(dialog.m_solution.GetParams()[0].Units, "u1");

    // Nor do the keys close the dialog anywhere else.
    for (QWidget* focus : {static_cast<QWidget*>(dialog.NameEdit()), static_cast<QWidget*>(dialog.OkButton()),
                           static_cast<QWidget*>(dialog.CancelButton())})
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            focus->setFocus();
            QTest::keyClick(focus, key);
            EXPECT_TRUE(dialog.isVisible()) << focus->objectName().toStdString() << " " << key;
        }
    EXPECT_EQ(dialog.result(), 0);
}

TEST_F(SolutionCatalogDialog, AnInputOrOutputWithoutAChosenTypeIsRefused)
{
    const struct
    {
        ESafetySolution::essType type;
        int listed;
        const char* message;
    } cases[] = {
        {ESafetySolution::Input, 2, "You must select an input type."},
        {ESafetySolution::Output, 13, "You must select an output type."},
    };
    for (const auto& c : cases) {
        CESSolutionCatalogDlg tried;
        tried.m_solution.SetType(c.type);
        tried.m_solution.SetDirectPFh(1e-7);
        // A type the lists do not offer leaves them without a choice.
        tried.m_solution.SetQentarType(58);
        tried.OnInitDialog();
        tried.show();
        auto* list = c.type == ESafetySolution::Input ? tried.InputTypes() : tried.OutputTypes();
        EXPECT_EQ(list->currentIndex(), -1) << c.message;
        host->boxes.clear();
        QTest::mouseClick(tried.OkButton(), Qt::LeftButton);
        ASSERT_EQ(host->boxes.size(), 1u) << c.message;
        EXPECT_EQ(host->boxes[0].prompt, QLatin1String(c.message));
        EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_ICONEXCLAMATION));
        EXPECT_TRUE(tried.isVisible()) << c.message;

        list->setCurrentIndex(list->findText(c.type == ESafetySolution::Input ? "Contactor" : "Safe input"));
        QTest::mouseClick(tried.OkButton(), Qt::LeftButton);
        EXPECT_EQ(tried.result(), QDialog::Accepted) << c.message;
        EXPECT_EQ(tried.m_solution.GetQentarType(), c.listed) << c.message;
    }
}

TEST_F(SolutionCatalogDialog, ThePFHdIsReadInTheUsersFormatAndNeverByItsDigitGrouping)
{
    const ScopedDefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    const struct
    {
        const char* typed;
        double stored; // 0: refused as no number
    } cases[] = {{nullptr, 2.5e-7}, {"2,5e-08", 2.5e-8}, {"1.234e-08", 1.234e-8}, {"3e-07", 3e-7},
                 {"nan", 0.0},     {"inf", 0.0},        {"many", 0.0}};
    for (const auto& c : cases) {
        CESSolutionCatalogDlg tried;
        tried.m_solution.SetDirectPFh(2.5e-7);
        tried.OnInitDialog();
        // Shown in the user's format, which reads back as it stands.
        EXPECT_TRUE(tried.PFHdEdit()->text().startsWith(QStringLiteral("2,5")))
            << tried.PFHdEdit()->text().toStdString();
        if (c.typed)
            tried.PFHdEdit()->setText(QLatin1String(c.typed));
        host->boxes.clear();
        tried.OnOK();
        const std::string typed = c.typed ? c.typed : "as shown";
        if (c.stored == 0.0) {
            EXPECT_NE(tried.result(), QDialog::Accepted) << typed;
            ASSERT_EQ(host->boxes.size(), 1u) << typed;
            EXPECT_EQ(host->boxes[0].prompt, "Please enter a number.");
            EXPECT_DOUBLE_EQ(tried.m_solution.GetPFh(), 2.5e-7) << typed;
        } else {
            EXPECT_EQ(tried.result(), QDialog::Accepted) << typed;
            EXPECT_DOUBLE_EQ(tried.m_solution.GetPFh(), c.stored) << typed;
        }
    }
}

TEST_F(SolutionCatalogDialog, APFHdLeftAsShownComesBackWithAllItsDigits)
{
    const double held[] = {1.1415525114155251e-08, 2.9e-7, 4.567890123456789e-300, 1.2345678901234567e+300};
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        const ScopedDefaultLocale user(locale);
        for (double pfhd : held) {
            CESSolutionCatalogDlg tried;
            tried.m_solution.SetDirectPFh(pfhd);
            tried.OnInitDialog();
            tried.show();
            QTest::mouseClick(tried.OkButton(), Qt::LeftButton);
            EXPECT_EQ(tried.result(), QDialog::Accepted) << pfhd;
            EXPECT_EQ(tried.m_solution.GetPFh(), pfhd) << tried.PFHdEdit()->text().toStdString();
        }
    }
}

} // namespace
