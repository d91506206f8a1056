#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "controls/CNumEditCtrl.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CPesoMolecularDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using RiskAssessmentUI::CPesoMolecularDlg;

namespace {

class PesoMolecularDialog : public AppServicesFixture
{
protected:
    // Types the weight and presses OK; a dialog that stays open is then cancelled.
    int enter(CPesoMolecularDlg& dialog, const QString& typed)
    {
        NextModalDialog<CPesoMolecularDlg> answer([&](CPesoMolecularDlg& shown) {
            auto* edit = shown.findChild<CustomUICtrls::CNumEditCtrl*>(QString::number(CPesoMolecularDlg::IDC_WEIGHT));
            prompt = shown.findChild<QLabel*>(QString::number(CPesoMolecularDlg::IDC_PROMPT))->text();
            shown.activateWindow();
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, typed);
            QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
            stayedOpen = shown.isVisible();
            if (stayedOpen)
                QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("2")), Qt::LeftButton);
        });
        return dialog.DoModal();
    }

    QString prompt;
    bool stayedOpen = false;
};

TEST_F(PesoMolecularDialog, AWeightCloses)
{
    CPesoMolecularDlg dialog;
    EXPECT_EQ(enter(dialog, QStringLiteral("58.08")), MsgBox::IDOK);
    EXPECT_FALSE(stayedOpen);
    EXPECT_FLOAT_EQ(dialog.MolecularWeight, 58.08f);
    EXPECT_EQ(prompt, QStringLiteral("The molecular weight of the selected substance is required to convert the exposure "
                                     "values to the selected units.\n\\The conversion conditions are for an ambient "
                                     "temperature of 20 º C and 101.3 kPa of pressure.\n\nEnter the molecular weight in "
                                     "grams:"));
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(PesoMolecularDialog, ZeroOrNothingKeepsTheDialogOpenWithoutAMessage)
{
    for (const QString& typed : {QStringLiteral("0"), QString()}) {
        SCOPED_TRACE(typed.toStdString());
        CPesoMolecularDlg dialog;
        EXPECT_EQ(enter(dialog, typed), MsgBox::IDCANCEL);
        EXPECT_TRUE(stayedOpen);
    }
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(PesoMolecularDialog, ThePromptFollowsTheLanguage)
{
    insert("MOVREK_UI", {{"MSG_ASKSWEIGHT", "Molekulargewicht in Gramm:"}});
    CPesoMolecularDlg dialog;
    enter(dialog, QStringLiteral("18"));
    EXPECT_EQ(prompt, QStringLiteral("Molekulargewicht in Gramm:"));
    EXPECT_FLOAT_EQ(dialog.MolecularWeight, 18.0f);
}

} // namespace
