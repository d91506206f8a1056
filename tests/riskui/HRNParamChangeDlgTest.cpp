#include "../document/DocumentTestHost.h"
#include "../riskdata/HRNTestSupport.h"
#include "../riskdata/ZoneTestSupport.h"
#include "NextModalDialog.h"

#include "app/CDocumentDialogs.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/userDefHRN.h"
#include "riskui/hazards/CHRNParamChangeDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using RiskAssessmentUI::CHRNParamChangeDlg;
using namespace RisksAssessmentSpace;

namespace {

constexpr int Unchanged = CMovrekDoc::UnchangedFactor;

// A project of two access points ("Press" and "Saw", each with the modes "Normal", "Setting"
// and the task step "Step 1" of three hazards) scored by the shipped template, every hazard at
// possible, daily, major bone, one or two persons in each of its scores.
class HRNParamChangeDlgTest : public ShippedLanguageDb
{
protected:
    const std::map<int, int> start{
        {userDefHRN::Probability, 4}, {userDefHRN::Frequency, 4}, {userDefHRN::Perdida, 4}, {userDefHRN::Personas, 1}};

    void SetUp() override
    {
        ASSERT_EQ(document.GetHRNFactorsObj().GetFactorsCount(), 4);
        addPoint(7, "Press");
        addPoint(8, "Saw");
    }
    void addPoint(int id, const char* name)
    {
        std::unique_ptr<CRiskZone> zone = ZoneTest::makeZone();
        zone->SetID(id);
        zone->SetDescription(QString::fromLatin1(name));
        for (const auto& mode : zone->GetModesLst())
            for (int i = 0; i < mode->GetCount(); ++i)
                for (const int stage : {userDefHRN::HRNInitial, userDefHRN::HRNFinal, userDefHRN::HRNGap})
                    for (const auto& [factor, value] : start)
                        mode->GetAt(i)->SetFactorValue(stage, factor, value, &document.GetHRNFactorsObj(), 1);
        document.GetAccessPointsArray().Add(std::move(zone));
    }
    CRiskZone* point(int index) const { return document.GetAccessPointsArray().GetAt(index); }

    template <class Control>
    static Control* control(const QDialog& dialog, int id)
    {
        auto* found = dialog.findChild<Control*>(QString::number(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    static void choose(QComboBox* list, const QString& text)
    {
        ASSERT_NE(list, nullptr);
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
    }
    static void chooseValue(CHRNParamChangeDlg& dialog, int factor, int value)
    {
        QComboBox* list = dialog.FactorList(factor);
        ASSERT_NE(list, nullptr) << factor;
        const int index = list->findData(value);
        ASSERT_GE(index, 0) << factor << " has no value " << value;
        list->setCurrentIndex(index);
    }
    static QPushButton* ok(const QDialog& dialog) { return control<QPushButton>(dialog, CHRNParamChangeDlg::IDC_OK); }

    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
};

struct FillCase
{
    std::string name;
    int point;
    bool byTask;
    QString mode;
    std::vector<int> untick;
    std::vector<int> stages; // initial, final, gap
    std::map<int, int> chosen;
    // What the record holds.
    std::vector<int> indexes;
    std::map<int, int> values;
};

TEST_F(HRNParamChangeDlgTest, OKFillsTheRecordAsChosen)
{
    const std::vector<FillCase> cases{
        {"ticked hazards of a mode",
         0,
         false,
         QStringLiteral("Setting"),
         {1},
         {1, 0, 0},
         {{userDefHRN::Perdida, 7}},
         {0, 2},
         {{userDefHRN::Probability, Unchanged}, {userDefHRN::Frequency, Unchanged}, {userDefHRN::Perdida, 7},
          {userDefHRN::Personas, Unchanged}}},
        {"every hazard of a task",
         0,
         true,
         QString(),
         {},
         {0, 1, 1},
         {{userDefHRN::Personas, 5}, {userDefHRN::Probability, 2}},
         {},
         {{userDefHRN::Probability, 2}, {userDefHRN::Frequency, Unchanged}, {userDefHRN::Perdida, Unchanged},
          {userDefHRN::Personas, 5}}},
        {"another access point, every stage",
         1,
         false,
         QStringLiteral("Step 1"),
         {0, 2},
         {1, 1, 1},
         {{userDefHRN::Frequency, 2}},
         {1},
         {{userDefHRN::Probability, Unchanged}, {userDefHRN::Frequency, 2}, {userDefHRN::Perdida, Unchanged},
          {userDefHRN::Personas, Unchanged}}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        CHRNParamChangeDlg dialog(document);
        choose(control<QComboBox>(dialog, CHRNParamChangeDlg::IDC_ACCESSPOINT), point(c.point)->GetDescription());
        if (c.byTask) {
            control<QRadioButton>(dialog, CHRNParamChangeDlg::IDC_SCOPETASK)->click();
            choose(control<QComboBox>(dialog, CHRNParamChangeDlg::IDC_TASK), QStringLiteral("Cleaning"));
        } else {
            choose(control<QComboBox>(dialog, CHRNParamChangeDlg::IDC_MODE), c.mode);
            ASSERT_EQ(dialog.Hazards()->count(), 3);
            for (const int row : c.untick)
                dialog.Hazards()->item(row)->setCheckState(Qt::Unchecked);
        }
        const int stageIds[] = {CHRNParamChangeDlg::IDC_INITIAL, CHRNParamChangeDlg::IDC_FINAL, CHRNParamChangeDlg::IDC_GAP};
        for (int i = 0; i < 3; ++i)
            control<QCheckBox>(dialog, stageIds[i])->setChecked(c.stages[size_t(i)] != 0);
        for (const auto& [factor, value] : c.chosen)
            chooseValue(dialog, factor, value);

        NextModalDialog<CHRNParamChangeDlg> pressOk([](CHRNParamChangeDlg& shown) { ok(shown)->click(); });
        ASSERT_EQ(dialog.DoModal(), MsgBox::IDOK);
        const CHRNParamChangeDlg::HRNGlobalChange& change = dialog.GetChange();
        EXPECT_EQ(change.point, point(c.point));
        EXPECT_EQ(change.scope, c.byTask ? 1 : 0);
        if (c.byTask) {
            EXPECT_EQ(change.taskId, ZoneTest::StepTask);
        } else {
            EXPECT_EQ(change.mode, ZoneTest::modeNamed(*point(c.point), c.mode));
            EXPECT_EQ(change.indexes, c.indexes);
        }
        EXPECT_EQ((std::vector<int>{change.initial, change.final, change.gap}), c.stages);
        EXPECT_EQ(change.values, c.values);
    }
}

TEST_F(HRNParamChangeDlgTest, OKWaitsForAStageAValueAndAHazard)
{
    CHRNParamChangeDlg dialog(document);
    // Every factor of the template offers "unchanged" first and then its values.
    for (const auto& [factor, value] : start) {
        QComboBox* list = dialog.FactorList(factor);
        ASSERT_NE(list, nullptr) << factor;
        EXPECT_EQ(list->currentData().toInt(), Unchanged) << factor;
        int values = 0;
        for (const auto& entry : document.GetHRNFactorsObj().GetMapByType(factor)->GetMap())
            values += entry.second ? 1 : 0;
        EXPECT_GT(values, 1) << factor;
        EXPECT_EQ(list->count(), 1 + values) << factor;
    }
    EXPECT_FALSE(ok(dialog)->isEnabled());
    control<QCheckBox>(dialog, CHRNParamChangeDlg::IDC_FINAL)->setChecked(true);
    EXPECT_FALSE(ok(dialog)->isEnabled()) << "no factor is changed";
    chooseValue(dialog, userDefHRN::Perdida, 7);
    EXPECT_TRUE(ok(dialog)->isEnabled());
    for (int row = 0; row < dialog.Hazards()->count(); ++row)
        dialog.Hazards()->item(row)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(ok(dialog)->isEnabled()) << "no hazard is ticked";
    control<QRadioButton>(dialog, CHRNParamChangeDlg::IDC_SCOPETASK)->click();
    EXPECT_TRUE(ok(dialog)->isEnabled()) << "the task's hazards need no ticks";
    control<QCheckBox>(dialog, CHRNParamChangeDlg::IDC_FINAL)->setChecked(false);
    EXPECT_FALSE(ok(dialog)->isEnabled()) << "no stage is chosen";
}

TEST_F(HRNParamChangeDlgTest, APointWithoutTasksIsChangedModeByMode)
{
    point(1)->GetHazardTasks().DeleteAll();
    CHRNParamChangeDlg dialog(document);
    auto* byTask = control<QRadioButton>(dialog, CHRNParamChangeDlg::IDC_SCOPETASK);
    EXPECT_TRUE(byTask->isEnabled());
    byTask->click();
    choose(control<QComboBox>(dialog, CHRNParamChangeDlg::IDC_ACCESSPOINT), QStringLiteral("Saw"));
    EXPECT_FALSE(byTask->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(dialog, CHRNParamChangeDlg::IDC_SCOPEMODE)->isChecked());
}

// The command through the program's dialog factory.
class HRNChangeCommandTest : public HRNParamChangeDlgTest
{
protected:
    void SetUp() override
    {
        HRNParamChangeDlgTest::SetUp();
        document.SetDialogs(&dialogs);
    }
    void TearDown() override { document.SetDialogs(nullptr); }
    int codeOf(const std::map<int, int>& factors)
    {
        int code = 0;
        const double hrn = document.GetHRNFactorsObj().CalculateHRNFromIds(factors);
        EXPECT_FALSE(std::isnan(hrn));
        EXPECT_EQ(document.GetHRNFactorsObj().GetHRNCode(hrn, code), 1);
        return code;
    }
    void expectUntouched(int pointIndex, const char* mode, int hazard, int stage)
    {
        EXPECT_EQ(*ZoneTest::modeNamed(*point(pointIndex), QString::fromLatin1(mode))->GetAt(hazard)->GetFactorsIdMap(stage),
                  start)
            << pointIndex << " " << mode << " " << hazard << " " << stage;
    }

    CDocumentDialogs dialogs{[] { return static_cast<QWidget*>(nullptr); }};
};

TEST_F(HRNChangeCommandTest, CancelLeavesTheProjectAsItWas)
{
    NextModalDialog<CHRNParamChangeDlg> cancel([](CHRNParamChangeDlg& shown) {
        chooseValue(shown, userDefHRN::Perdida, 7);
        control<QCheckBox>(shown, CHRNParamChangeDlg::IDC_INITIAL)->setChecked(true);
        control<QPushButton>(shown, CHRNParamChangeDlg::IDC_CANCEL)->click();
    });
    EXPECT_TRUE(document.OnCommand(32921));
    EXPECT_FALSE(document.IsModified());
    for (int p = 0; p < 2; ++p)
        for (const char* mode : {"Normal", "Setting", "Step 1"})
            for (int i = 0; i < 3; ++i)
                expectUntouched(p, mode, i, userDefHRN::HRNInitial);
}

TEST_F(HRNChangeCommandTest, OKChangesTheChosenHazardsAndMarksTheProjectModified)
{
    NextModalDialog<CHRNParamChangeDlg> change([](CHRNParamChangeDlg& shown) {
        choose(control<QComboBox>(shown, CHRNParamChangeDlg::IDC_ACCESSPOINT), QStringLiteral("Saw"));
        choose(control<QComboBox>(shown, CHRNParamChangeDlg::IDC_MODE), QStringLiteral("Normal"));
        shown.Hazards()->item(1)->setCheckState(Qt::Unchecked);
        control<QCheckBox>(shown, CHRNParamChangeDlg::IDC_FINAL)->setChecked(true);
        chooseValue(shown, userDefHRN::Perdida, 7);
        ok(shown)->click();
    });
    EXPECT_TRUE(document.OnCommand(32921));
    EXPECT_TRUE(document.IsModified());

    std::map<int, int> changed = start;
    changed[userDefHRN::Perdida] = 7;
    ASSERT_NE(codeOf(changed), codeOf(start));
    const ModeData* normal = ZoneTest::modeNamed(*point(1), QStringLiteral("Normal"));
    for (const int i : {0, 2}) {
        EXPECT_EQ(*normal->GetAt(i)->GetFactorsIdMap(userDefHRN::HRNFinal), changed) << i;
        EXPECT_EQ(normal->GetAt(i)->GetHRNf(), codeOf(changed)) << i;
        expectUntouched(1, "Normal", i, userDefHRN::HRNInitial);
    }
    expectUntouched(1, "Normal", 1, userDefHRN::HRNFinal);
    for (const char* mode : {"Normal", "Setting", "Step 1"})
        for (int i = 0; i < 3; ++i)
            expectUntouched(0, mode, i, userDefHRN::HRNFinal);
    EXPECT_TRUE(app.boxes.empty());
}

} // namespace
