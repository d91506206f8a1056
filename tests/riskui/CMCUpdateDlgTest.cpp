#include "../riskdata/HRNTestSupport.h"
#include "RecordingApp.h"
#include "controls/CWndStackedCtrl.h"
#include "riskdata/RiskData.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/userDefHRN.h"
#include "riskui/measures/CMCUpdateDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using RiskAssessmentUI::CMCUpdateDlg;
using RisksAssessmentSpace::RiskData;
using RisksAssessmentSpace::userDefHRN;

namespace {

// Two factors of values "low" (coefficient 1) and "high" (10); a band up to 10 and one from 11
// to 50, so that high times high lies above the last.
struct TwoFactorScoring
{
    explicit TwoFactorScoring(const QString& bandName = QStringLiteral("Acceptable"))
    {
        scoring.DeleteFactors();
        scoring.ClearHRNMap();
        for (int type = 1; type <= 2; ++type) {
            RisksAssessmentSpace::mapOfFactors factor;
            factor.SetName(QStringLiteral("Factor%1").arg(type));
            scoring.AddFactorMap(type, factor);
            scoring.AddMapFactor(type, QStringLiteral("low"), low);
            scoring.AddMapFactor(type, QStringLiteral("high"), high);
            scoring.GetMapByType(type)->SetFactorValue(low, 1);
            scoring.GetMapByType(type)->SetFactorValue(high, 10);
        }
        scoring.SetFactorGuidance(1, high, QStringLiteral("Keep away"));
        scoring.AddHRNRange(bandName, band);
        scoring.SetHRNMinFactor(band, 0);
        scoring.SetHRNMaxFactor(band, 10);
        scoring.AddHRNRange(QStringLiteral("Unacceptable"), top);
        scoring.SetHRNMaxFactor(top, 50);
    }
    userDefHRN scoring;
    int low = 0;
    int high = 0;
    int band = 0;
    int top = 0;
};

struct UpdateDialog
{
    UpdateDialog(const userDefHRN& scoring, const RiskData& hazard, CMCUpdateDlg::HRNUse use) : dlg(&scoring)
    {
        dlg.SetInitialData(&hazard, use);
        dlg.show();
    }
    QComboBox* list(int factor) { return qobject_cast<QComboBox*>(dlg.FactorList(factor)); }
    QPushButton* ok() { return dlg.findChild<QPushButton*>(QStringLiteral("1")); }
    void choose(int factor, int value)
    {
        QComboBox* combo = list(factor);
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(combo->findData(value));
    }
    CMCUpdateDlg dlg;
};

} // namespace

// A result above the last band is in that band, as the hazard table shows it: the engineer
// can confirm the values of the worst hazards.
TEST(MCUpdateDlg, OKWaitsForEveryAnswerAndGivesTheBandTheHazardTableShows)
{
    RecordingApp app;
    TwoFactorScoring s;
    RiskData hazard;
    hazard.SetDescription(QStringLiteral("Crushing"));
    UpdateDialog update(s.scoring, hazard, CMCUpdateDlg::HRNFinal);
    ASSERT_NE(update.list(1), nullptr);
    EXPECT_EQ(update.list(1)->count(), 2);
    EXPECT_EQ(update.list(1)->itemText(1), QStringLiteral("10 - high"));
    EXPECT_FALSE(update.ok()->isEnabled());

    update.choose(1, s.high);
    EXPECT_FALSE(update.ok()->isEnabled());
    update.ok()->click();
    EXPECT_TRUE(update.dlg.isVisible());

    const struct
    {
        int second;
        bool ok;
        QString result;
        int band;
    } steps[] = {{s.low, true, "10-Acceptable", s.band},
                 {s.high, true, "100-Unacceptable", s.top},
                 {s.low, true, "10-Acceptable", s.band}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.second);
        update.choose(2, step.second);
        EXPECT_EQ(update.ok()->isEnabled(), step.ok);
        EXPECT_EQ(update.dlg.Result()->text(), step.result);
        EXPECT_EQ(update.dlg.GetHrn(), step.band);
    }
    // The chosen value's guidance shows beside its factor.
    EXPECT_EQ(qobject_cast<QLabel*>(update.dlg.Factors()->GetCtrl(101))->text(), QStringLiteral("Keep away"));

    update.choose(2, s.high);
    update.ok()->click();
    EXPECT_FALSE(update.dlg.isVisible());
    EXPECT_EQ(update.dlg.result(), QDialog::Accepted);
    EXPECT_EQ(update.dlg.GetFactorValues(), (std::map<int, int>{{1, s.high}, {2, s.high}}));
    EXPECT_EQ(update.dlg.GetHrn(), s.top);
    // The hazard is the caller's to change.
    EXPECT_EQ(hazard.GetFactorValue(userDefHRN::HRNFinal, 1), -1);
}

// A result longer than its field reads from its score, not from the tail of its band's name.
TEST(MCUpdateDlg, ALongResultShowsItsBeginning)
{
    RecordingApp app;
    TwoFactorScoring s(QStringLiteral("Acceptable with the guards and the training of the operators in place"));
    RiskData hazard;
    UpdateDialog update(s.scoring, hazard, CMCUpdateDlg::HRNFinal);
    update.choose(1, s.high);
    update.choose(2, s.low);
    const QLineEdit* result = update.dlg.Result();
    ASSERT_TRUE(result->text().startsWith(QStringLiteral("10-Acceptable with")));
    EXPECT_EQ(result->cursorPosition(), 0);
}

TEST(MCUpdateDlg, StartsFromTheHazardsValuesOfTheUseAndHeadsItByTheUse)
{
    TwoFactorScoring s;
    RiskData hazard;
    hazard.SetDescription(QStringLiteral("Crushing"));
    for (const int set : {userDefHRN::HRNInitial, userDefHRN::HRNFinal, userDefHRN::HRNGap})
        hazard.InitAllFactorsTo(set, 0, &s.scoring);
    hazard.SetAllFactors(userDefHRN::HRNInitial, {{1, s.low}, {2, s.low}}, &s.scoring);
    hazard.SetAllFactors(userDefHRN::HRNFinal, {{1, s.high}, {2, s.high}}, &s.scoring);
    hazard.SetAllFactors(userDefHRN::HRNGap, {{1, s.high}, {2, s.low}}, &s.scoring);
    const struct
    {
        CMCUpdateDlg::HRNUse use;
        int first;
        int second;
        QString heading;
        bool ok;
        QString title; // the final score's caption translated, the others in English
    } cases[] = {{CMCUpdateDlg::HRNInitial, s.low, s.low, "Initial conditions", true, "HRN Initial Calculation : Crushing"},
                 {CMCUpdateDlg::HRNFinal, s.high, s.high, "After the measures", true, "HRN : Crushing"},
                 {CMCUpdateDlg::HRNGap, s.high, s.low, "", true, "HRN Gap Calculation : Crushing"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.use);
        RecordingApp app;
        app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_DLGCAPTIONUPDATEMC")}] = QStringLiteral("HRN");
        app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_STATICINITIALCOND")}] = QStringLiteral("Initial conditions");
        app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_STATICCONDITIONS")}] = QStringLiteral("After the measures");
        UpdateDialog update(s.scoring, hazard, c.use);
        EXPECT_EQ(update.dlg.windowTitle(), c.title);
        EXPECT_EQ(update.dlg.findChild<QLabel*>(QStringLiteral("1153"))->text(), c.heading);
        EXPECT_EQ(update.list(1)->currentData().toInt(), c.first);
        EXPECT_EQ(update.list(2)->currentData().toInt(), c.second);
        EXPECT_EQ(update.ok()->isEnabled(), c.ok);
    }
}

TEST(MCUpdateDlg, ATemplateWithoutFactorsGivesAnEmptyDialogWhoseOKDoesNothing)
{
    RecordingApp app;
    userDefHRN scoring;
    scoring.DeleteFactors();
    RiskData hazard;
    UpdateDialog update(scoring, hazard, CMCUpdateDlg::HRNInitial);
    EXPECT_EQ(update.dlg.Factors()->GetCtrlCount(), 0);
    EXPECT_FALSE(update.ok()->isEnabled());
    EXPECT_EQ(update.dlg.UpdateHRN(), 0);
    update.ok()->click();
    EXPECT_TRUE(update.dlg.isVisible());
}

namespace {
using MCUpdateMatrix = ShippedLanguageDb;
} // namespace

TEST_F(MCUpdateMatrix, ChangingAFactorUpdatesTheDisabledFunctionFactorList)
{
    const std::unique_ptr<userDefHRN> scoring = matrixTemplate();
    RiskData hazard;
    for (const int set : {userDefHRN::HRNInitial, userDefHRN::HRNFinal, userDefHRN::HRNGap})
        hazard.InitAllFactorsTo(set, 0, scoring.get());
    UpdateDialog update(*scoring, hazard, CMCUpdateDlg::HRNInitial);
    QComboBox* function = update.list(4);
    ASSERT_NE(function, nullptr);
    EXPECT_FALSE(function->isEnabled());
    ASSERT_EQ(function->count(), 2);
    EXPECT_EQ(function->itemText(0), QStringLiteral("Low (>0 , <=10)"));
    for (const int factor : {1, 2, 3})
        update.choose(factor, scoring->GetMapByType(factor)->GetMap().begin()->first);
    const int lowest = function->currentData().toInt();
    EXPECT_EQ(lowest, scoring->CalculateFunctionFieldId(update.dlg.GetFactorValues()));
    // The largest frequency and likelihood put the persons in the other range.
    update.choose(1, scoring->GetMapByType(1)->GetMap().rbegin()->first);
    update.choose(2, scoring->GetMapByType(2)->GetMap().rbegin()->first);
    EXPECT_NE(function->currentData().toInt(), lowest);
    EXPECT_EQ(update.dlg.GetFactorValues().at(4), function->currentData().toInt());
}
