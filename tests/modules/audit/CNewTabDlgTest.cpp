#include "AuditFormFixture.h"

#include "modules/audit/CNewTabDlg.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using Audit::CNewTabDlg;
using DialogControl::control;

class CNewTabDlgTest : public AuditFormFixture
{
protected:
    QRadioButton* radio(CNewTabDlg& dialog, int id) { return control<QRadioButton>(dialog, id); }
    QListWidget* machines(CNewTabDlg& dialog) { return control<QListWidget>(dialog, CNewTabDlg::IDC_MACHINES); }
    QPushButton* ok(CNewTabDlg& dialog) { return control<QPushButton>(dialog, CNewTabDlg::IDC_OK); }
};

TEST_F(CNewTabDlgTest, WithoutMachinesTheCopyChoiceIsOffAndTheTemplateChosen)
{
    audit().setAuditTemplate(AuditSamples::Template());
    CNewTabDlg dialog(audit());
    EXPECT_FALSE(radio(dialog, CNewTabDlg::IDC_RADIO_COPY)->isEnabled());
    EXPECT_TRUE(radio(dialog, CNewTabDlg::IDC_RADIO_TEMPLATE)->isEnabled());
    EXPECT_TRUE(radio(dialog, CNewTabDlg::IDC_RADIO_TEMPLATE)->isChecked());
    EXPECT_EQ(dialog.GetChoice(), CNewTabDlg::UseTemplate);
    EXPECT_EQ(machines(dialog)->count(), 0);
    EXPECT_FALSE(machines(dialog)->isEnabled());
    EXPECT_FALSE(ok(dialog)->isEnabled()) << "no name yet";
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create new machine from"));
}

TEST_F(CNewTabDlgTest, ATemplateWithoutCriteriaOffersOnlyTheEmptyChoice)
{
    fillMachines({QStringLiteral("Press")});
    Audit::AuditTemplate scoresOnly = AuditSamples::Template();
    scoresOnly.emptyCriterios();
    audit().setAuditTemplate(scoresOnly);
    CNewTabDlg dialog(audit());
    EXPECT_FALSE(radio(dialog, CNewTabDlg::IDC_RADIO_TEMPLATE)->isEnabled());
    EXPECT_TRUE(radio(dialog, CNewTabDlg::IDC_RADIO_EMPTY)->isChecked());
    EXPECT_EQ(dialog.GetChoice(), CNewTabDlg::Empty);
    EXPECT_TRUE(radio(dialog, CNewTabDlg::IDC_RADIO_COPY)->isEnabled());
}

TEST_F(CNewTabDlgTest, TheCopyChoiceEnablesTheSortedListWhoseRowGivesTheSource)
{
    fillMachines({QStringLiteral("Saw"), QStringLiteral("Drill"), QStringLiteral("Press")});
    CNewTabDlg dialog(audit());
    QListWidget* list = machines(dialog);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Drill"));
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("Saw"));

    QTest::mouseClick(radio(dialog, CNewTabDlg::IDC_RADIO_COPY), Qt::LeftButton);
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(dialog.GetChoice(), CNewTabDlg::CopyMachine);
    EXPECT_EQ(dialog.GetSourceMachine(), nullptr) << "no row picked yet";
    QTest::mouseClick(radio(dialog, CNewTabDlg::IDC_RADIO_COPY), Qt::LeftButton);
    EXPECT_TRUE(list->isEnabled()) << "clicked again while chosen";
    list->setCurrentRow(2);
    EXPECT_EQ(dialog.GetSourceMachine(), audit().getMachine(0)) << "Saw, first of the project";

    QTest::mouseClick(radio(dialog, CNewTabDlg::IDC_RADIO_EMPTY), Qt::LeftButton);
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(dialog.GetChoice(), CNewTabDlg::Empty);
}

TEST_F(CNewTabDlgTest, TheNameTakesAtMost32Characters)
{
    CNewTabDlg dialog(audit());
    QLineEdit* name = control<QLineEdit>(dialog, CNewTabDlg::IDC_NAME);
    QTest::keyClicks(name, QString(33, QLatin1Char('m')));
    EXPECT_EQ(dialog.GetName(), QString(32, QLatin1Char('m')));
    EXPECT_TRUE(ok(dialog)->isEnabled());
    name->clear();
    EXPECT_FALSE(ok(dialog)->isEnabled());
}

TEST_F(CNewTabDlgTest, AnExistingNameInAnyCaseKeepsTheDialogOpen)
{
    fillMachines({QStringLiteral("Press")});
    CNewTabDlg dialog(audit());
    dialog.show();
    DialogControl::retype(dialog, CNewTabDlg::IDC_NAME, QStringLiteral("PRESS"));
    dialog.OnOK();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("This machine already exist.")});
    EXPECT_EQ(host->boxes.back().style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONERROR));

    DialogControl::retype(dialog, CNewTabDlg::IDC_NAME, QStringLiteral("Press 2"));
    control<QLineEdit>(dialog, CNewTabDlg::IDC_MODEL)->setText(QStringLiteral("M"));
    QTest::mouseClick(ok(dialog), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetName(), QStringLiteral("Press 2"));
    EXPECT_EQ(dialog.GetModel(), QStringLiteral("M"));
    EXPECT_EQ(host->boxes.size(), 1u);
}

} // namespace
