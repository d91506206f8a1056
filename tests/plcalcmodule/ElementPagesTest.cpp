#include "ArchiveBytes.h"
#include "PLTreePageFixture.h"

#include "controls/CColorStaticST.h"
#include "controls/CMultiLineListBox.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CRadioBtTransparent.h"
#include "modules/plcalcmodule/CElementDCDlg.h"
#include "modules/plcalcmodule/CElementDocDlg.h"
#include "modules/plcalcmodule/CElementMTTFdDlg.h"
#include "modules/plcalcmodule/PLPageFields.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/pages/CDCCoverageDlg.h"
#include "plcalc/pages/CEN1394_C1Dlg.h"
#include "riskdata/CAccessPoints.h"
#include "riskui/CCalcNop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace ElementPagesTest {

using PerformanceLevelCalculation::BElement;
using PerformanceLevelCalculation::Bloque;
using Num = CustomUICtrls::CNumEditCtrl;
using Radio = CustomUICtrls::CRadioBtTransparent;
using MTTFdPage = CElementMTTFdDlg;
using DCPage = CElementDCDlg;
using DocPage = CElementDocDlg;

// Paths of the test project's element items.
const std::initializer_list<int> S1Contact = {0, 2, 0, 0, 0, 0};
const std::initializer_list<int> K1Coil = {0, 2, 2, 0, 0, 0};
const std::initializer_list<int> M1Drive = {0, 3, 1, 0, 0, 0};
const std::initializer_list<int> E1Contact = {1, 1, 0, 0, 0, 0};

constexpr char MTTFdMessage[] = "MTTFd must be 3 years or more";
constexpr int ValveId = 40;
constexpr int SensorId = 41;
constexpr int RangedMeasureId = 7;

// The element pages over the PL tree of the test project, with the program's services over a
// language database (levels, messages, measures, typical values, rights) and the modal
// dialogs scripted.
class ElementPages : public PLTreePageTest
{
protected:
    void SetUp() override
    {
        PLTreePageTest::SetUp();
        insert("PL_UI", {{"MTTF_ERROR", MTTFdMessage}, {"IDC_STATICNAME", "Element name:"}});
        insert("EN-1394-C1", {{ValveId, "Valve", 40000, 1}, {SensorId, "Sensor", 50, 0}});
        insert("EN-1394-E1", {{RangedMeasureId, 3, 90, 99, "Plausibility check", "the input", "e"}});
        host->LoadReferenceCaches();
    }

    template <class Page>
    Page* open(std::initializer_list<int> path)
    {
        constexpr CPerformanceLevel::PageSlot slot = std::is_same_v<Page, DocPage>     ? CPerformanceLevel::ElementDocPage
                                                     : std::is_same_v<Page, MTTFdPage> ? CPerformanceLevel::ElementMTTFdPage
                                                                                       : CPerformanceLevel::ElementDCPage;
        Page* page = tree.showPage<Page>(path, slot);
        EXPECT_NE(page, nullptr);
        return page;
    }
    BElement& element() const { return *tree.form->GetSelectedElement(); }
    Bloque& block() const { return *tree.form->GetParentBlock(); }

    template <class Control>
    static Control* ctrl(QWidget* page, int id)
    {
        auto* control = page->findChild<Control*>(QString::number(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    static QString text(QWidget* page, int id) { return ctrl<QLabel>(page, id)->text(); }
    static double value(QWidget* page, int id) { return double(ctrl<Num>(page, id)->GetValue()); }
    // Replaces the field's text key by key; Return ends the entry as leaving the field does.
    static void type(QLineEdit* field, const QString& keys, bool leave = false)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, keys);
        if (leave)
            QTest::keyClick(field, Qt::Key_Return);
    }
    static void type(QWidget* page, int id, const QString& keys, bool leave = false)
    {
        type(ctrl<QLineEdit>(page, id), keys, leave);
    }
    bool logPointsAtName() const
    {
        for (int row = 0; row < tree.log->GetEntryCount(); ++row)
            if (tree.log->GetEntry(row).control == PLPageFields::ElementName)
                return true;
        return false;
    }
    bool tabEnabled(int index) const { return tree.nodeView->GetTabCtrl()->IsItemEnabled(index); }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& box : host->boxes)
            texts << box.prompt;
        return texts;
    }
    // Every access point's archive form: the model with its measures.
    QByteArray modelBytes()
    {
        return storedBytes([this](CArchive& ar) { tree.document.GetAccessPointsArray().Serialize(ar); });
    }
    // The modal run of a dialog of the class does what the script does and gives OK.
    template <class Dialog>
    void scriptModal(std::function<void(Dialog&)> script)
    {
        host->modal = [script](QDialog& shown) {
            auto* dialog = dynamic_cast<Dialog*>(&shown);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return int(MsgBox::IDCANCEL);
            script(*dialog);
            return int(MsgBox::IDOK);
        };
    }
};

// ---------------------------------------------------------------- MTTFd page

TEST_F(ElementPages, DirectMTTFdIsStoredWhenLeftWithItsRateAndRaisedToThree)
{
    const struct
    {
        const char* typed;
        double stored;
        double fit;
        const char* level;
        bool message;
    } cases[] = {
        {"20", 20.0, 5707.7625, "Medium", false},
        {"2.5", 3.0, 38051.75, "Low", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        host->boxes.clear();
        MTTFdPage* page = open<MTTFdPage>(K1Coil);
        ASSERT_NE(page, nullptr);
        tree.document.SetModifiedFlag(false);
        const double before = element().GetMTTFdDirect();
        type(page, MTTFdPage::IDC_DIRECTMTTFD, QLatin1String(c.typed));
        EXPECT_DOUBLE_EQ(element().GetMTTFdDirect(), before) << "typing alone stores nothing";
        EXPECT_FALSE(tree.document.IsModified());
        QTest::keyClick(ctrl<QLineEdit>(page, MTTFdPage::IDC_DIRECTMTTFD), Qt::Key_Return);

        EXPECT_DOUBLE_EQ(element().GetMTTFdDirect(), c.stored);
        EXPECT_NEAR(value(page, MTTFdPage::IDC_FIT), c.fit, 0.01);
        EXPECT_NEAR(element().GetDFT(), c.fit, 0.01);
        EXPECT_DOUBLE_EQ(value(page, MTTFdPage::IDC_DIRECTMTTFD), c.stored);
        EXPECT_EQ(text(page, MTTFdPage::IDC_DIRECTLEVEL), QLatin1String(c.level));
        EXPECT_EQ(boxTexts(), c.message ? QStringList{MTTFdMessage} : QStringList());
        EXPECT_TRUE(tree.document.IsModified());
        // The value panel shows the element as it is now.
        EXPECT_TRUE(tree.form->GetValueField(CPSMRSTreeForm::ELMTTFd)->text().startsWith(
            QString::asprintf("%.4f", c.stored)));
    }
}

TEST_F(ElementPages, FailureRateGivesTheDirectMTTFd)
{
    MTTFdPage* page = open<MTTFdPage>(M1Drive);
    ASSERT_NE(page, nullptr);
    ASSERT_DOUBLE_EQ(element().GetMTTFdDirect(), 20.0);
    type(page, MTTFdPage::IDC_FIT, QStringLiteral("1141.5525"), true);
    EXPECT_DOUBLE_EQ(element().GetMTTFdDirect(), 100.0);
    EXPECT_NEAR(element().GetDFT(), 1141.5525, 0.01);
    EXPECT_EQ(text(page, MTTFdPage::IDC_DIRECTLEVEL), QStringLiteral("High"));
    EXPECT_TRUE(tree.document.IsModified());

    // A rate of 0 is no rate: nothing changes.
    tree.document.SetModifiedFlag(false);
    type(page, MTTFdPage::IDC_FIT, QStringLiteral("0"), true);
    EXPECT_DOUBLE_EQ(element().GetMTTFdDirect(), 100.0);
    EXPECT_FALSE(tree.document.IsModified());
}

TEST_F(ElementPages, B10dAndNopGiveT10dAndMTTFd)
{
    MTTFdPage* page = open<MTTFdPage>(S1Contact);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(element().GetMTTFdFrom(), PerformanceLevelCalculation::ElementMTTFdFromB10d);
    EXPECT_EQ(text(page, MTTFdPage::IDC_B10DLEVEL), QStringLiteral("High")) << "levels shown on opening";
    type(page, MTTFdPage::IDC_B10D, QStringLiteral("100000"));
    type(page, MTTFdPage::IDC_NOP, QStringLiteral("5000"));

    EXPECT_DOUBLE_EQ(element().GetB10d(), 100000.0);
    EXPECT_DOUBLE_EQ(element().GetNop(), 5000.0);
    EXPECT_DOUBLE_EQ(value(page, PLPageFields::ElementT10d), 20.0);
    EXPECT_DOUBLE_EQ(value(page, MTTFdPage::IDC_B10DMTTFD), 200.0);
    EXPECT_DOUBLE_EQ(element().GetMTTFdB10d(), 200.0);
    EXPECT_EQ(text(page, MTTFdPage::IDC_B10DLEVEL), QStringLiteral("High"));
    EXPECT_TRUE(tree.document.IsModified());

    // No operations: no T10d, and the element keeps what it had.
    type(page, MTTFdPage::IDC_NOP, QStringLiteral("0"));
    EXPECT_EQ(ctrl<QLineEdit>(page, PLPageFields::ElementT10d)->text(), QStringLiteral("ERROR"));
    EXPECT_DOUBLE_EQ(element().GetNop(), 5000.0);
    EXPECT_DOUBLE_EQ(element().GetMTTFdB10d(), 200.0);
}

// The function's PL follows an element edit at once, also when the tree last checked the
// subsystem in a state without PL. By hand: the motor's drive at B10d 100000 and 5000
// operations a year has 200 years, capped to 100 for category B: 4.23E-06, PL b; the
// curtain's channels of 150 years give 1.61E-08; the sum 4.2461E-06 is PL b.
TEST_F(ElementPages, AnElementEditShowsTheFunctionsPLAtOnce)
{
    MTTFdPage* page = open<MTTFdPage>(M1Drive);
    ASSERT_NE(page, nullptr);
    ctrl<Radio>(page, MTTFdPage::IDC_FROMB10D)->click();
    type(page, MTTFdPage::IDC_B10D, QStringLiteral("100000"));
    // 2.85 years: below the tables.
    type(page, MTTFdPage::IDC_NOP, QStringLiteral("350400"));
    tree.form->GetTree()->setCurrentItem(tree.item({0, 3}));
    ASSERT_EQ(tree.form->GetValueField(CPSMRSTreeForm::SFPL)->text(), QStringLiteral("-"));

    page = open<MTTFdPage>(M1Drive);
    ASSERT_NE(page, nullptr);
    type(page, MTTFdPage::IDC_NOP, QStringLiteral("5000"));
    EXPECT_EQ(tree.form->GetValueField(CPSMRSTreeForm::SBPL)->text(), QStringLiteral("b"));
    EXPECT_EQ(tree.form->GetValueField(CPSMRSTreeForm::SFPL)->text(), QStringLiteral("b"));
    EXPECT_EQ(tree.form->GetValueField(CPSMRSTreeForm::SFPFh)->text(), QStringLiteral("4.25e-06"));
}

// Parts in series reaching 30 years exactly have the high MTTFd category 1 needs. By hand:
// the e-stop button's contact and six more parts, each of 210 years, 1 / (7 / 210) = 30;
// K.1 1 @ 30 = 3.80E-06, PL b; the excluded cable adds nothing: the function is PL b.
TEST_F(ElementPages, PartsInSeriesOnThirtyYearsGiveCategoryOneItsPL)
{
    MTTFdPage* page = open<MTTFdPage>(E1Contact);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(element().GetName(), QStringLiteral("E1 contact"));
    BElement part(element());
    part.SetMTTFdDirect(210);
    for (int added = 0; added < 6; ++added)
        tree.form->GetParentBlock()->AddElement(part);
    type(page, MTTFdPage::IDC_DIRECTMTTFD, QStringLiteral("210"));
    QTest::keyClick(ctrl<QLineEdit>(page, MTTFdPage::IDC_DIRECTMTTFD), Qt::Key_Return);

    ASSERT_DOUBLE_EQ(element().GetMTTFdDirect(), 210.0);
    const auto shown = [this](CPSMRSTreeForm::ValueField field) { return tree.form->GetValueField(field)->text(); };
    EXPECT_EQ(shown(CPSMRSTreeForm::SBMTTFd), QStringLiteral("30.0000 [High]"));
    EXPECT_EQ(shown(CPSMRSTreeForm::SBPFh), QStringLiteral("3.80e-06"));
    EXPECT_EQ(shown(CPSMRSTreeForm::SBPL), QStringLiteral("b"));
    EXPECT_EQ(shown(CPSMRSTreeForm::SFPL), QStringLiteral("b"));
    EXPECT_EQ(shown(CPSMRSTreeForm::SFPFh), QStringLiteral("3.80e-06"));
}

TEST_F(ElementPages, SwitchingToB10dClearsTheFaultExclusionForGood)
{
    MTTFdPage* page = open<MTTFdPage>(K1Coil);
    ASSERT_NE(page, nullptr);
    auto* fault = ctrl<QCheckBox>(page, MTTFdPage::IDC_FAULT);
    fault->click();
    EXPECT_TRUE(element().IsFaultExclusion());
    EXPECT_FALSE(ctrl<QWidget>(page, MTTFdPage::IDC_DIRECTMTTFD)->isEnabled());
    EXPECT_FALSE(ctrl<QWidget>(page, MTTFdPage::IDC_FIT)->isEnabled());
    EXPECT_FALSE(tabEnabled(CElementPage::DCTab));
    EXPECT_TRUE(tree.document.IsModified());

    ctrl<Radio>(page, MTTFdPage::IDC_FROMB10D)->click();
    EXPECT_EQ(element().GetMTTFdFrom(), PerformanceLevelCalculation::ElementMTTFdFromB10d);
    EXPECT_FALSE(element().IsFaultExclusion());
    EXPECT_FALSE(fault->isChecked());
    EXPECT_TRUE(ctrl<QWidget>(page, MTTFdPage::IDC_B10D)->isEnabled());
    EXPECT_FALSE(fault->isEnabled());

    ctrl<Radio>(page, MTTFdPage::IDC_DIRECT)->click();
    EXPECT_EQ(element().GetMTTFdFrom(), PerformanceLevelCalculation::ElementMTTFdDirect);
    EXPECT_FALSE(element().IsFaultExclusion());
    EXPECT_TRUE(ctrl<QWidget>(page, MTTFdPage::IDC_DIRECTMTTFD)->isEnabled());
    EXPECT_FALSE(ctrl<QWidget>(page, MTTFdPage::IDC_B10D)->isEnabled());
}

TEST_F(ElementPages, PeriodOfOperationIsStoredAtEachKey)
{
    MTTFdPage* page = open<MTTFdPage>(K1Coil);
    ASSERT_NE(page, nullptr);
    type(page, PLPageFields::ElementPeriod, QStringLiteral("15"));
    EXPECT_DOUBLE_EQ(element().GetMT(), 15.0);
    EXPECT_TRUE(tree.document.IsModified());
}

TEST_F(ElementPages, TypicalValuesSetTheModeAndTheValue)
{
    MTTFdPage* page = open<MTTFdPage>(S1Contact);
    ASSERT_NE(page, nullptr);
    type(page, MTTFdPage::IDC_NOP, QStringLiteral("2000"));
    const auto choose = [this, page](int id) {
        scriptModal<PerformanceLevelCalculation::CEN1394_C1Dlg>([id](PerformanceLevelCalculation::CEN1394_C1Dlg& list) {
            auto* lines = list.findChild<CustomUICtrls::CMultiLineListBox*>();
            ASSERT_NE(lines, nullptr);
            for (int row = 0; row < lines->count(); ++row)
                if (lines->item(row)->data(Qt::UserRole).toInt() == id)
                    lines->setCurrentRow(row);
        });
        ctrl<QPushButton>(page, MTTFdPage::IDC_TYPICAL)->click();
    };

    // An MTTFd in years: direct entry with that value.
    choose(SensorId);
    EXPECT_EQ(element().GetMTTFdFrom(), PerformanceLevelCalculation::ElementMTTFdDirect);
    EXPECT_DOUBLE_EQ(element().GetMTTFdDirect(), 50.0);
    EXPECT_TRUE(ctrl<Radio>(page, MTTFdPage::IDC_DIRECT)->isChecked());

    // A B10d: the B10d mode, T10d and MTTFd from the current nop.
    choose(ValveId);
    EXPECT_EQ(element().GetMTTFdFrom(), PerformanceLevelCalculation::ElementMTTFdFromB10d);
    EXPECT_DOUBLE_EQ(element().GetB10d(), 40000.0);
    EXPECT_DOUBLE_EQ(value(page, PLPageFields::ElementT10d), 20.0);
    EXPECT_DOUBLE_EQ(element().GetMTTFdB10d(), 200.0);
}

TEST_F(ElementPages, NopCalculatorFillsNopAndKeepsItsInputs)
{
    MTTFdPage* page = open<MTTFdPage>(S1Contact);
    ASSERT_NE(page, nullptr);
    int runs = 0;
    scriptModal<RiskAssessmentUI::CCalcNop>([&runs](RiskAssessmentUI::CCalcNop& calculator) {
        using Calc = RiskAssessmentUI::CCalcNop;
        if (runs++ == 0) {
            for (const auto& [id, typed] : {std::pair{int(Calc::IDC_DAYS), "200"}, std::pair{int(Calc::IDC_HOURS), "8"},
                                            std::pair{int(Calc::IDC_CYCLE), "60"}}) {
                auto* field = calculator.findChild<QLineEdit*>(QString::number(id));
                ASSERT_NE(field, nullptr) << id;
                field->setText(QLatin1String(typed));
            }
        } else {
            // The second run starts from what the first one was given.
            EXPECT_EQ(calculator.GetDop(), 200);
            EXPECT_EQ(calculator.GetHDop(), 8);
            EXPECT_EQ(calculator.GetTCycle(), 60);
        }
        calculator.accept();
    });
    ctrl<QPushButton>(page, MTTFdPage::IDC_CALCNOP)->click();
    // 200 days of 8 hours with a cycle every minute.
    EXPECT_DOUBLE_EQ(element().GetNop(), 96000.0);
    EXPECT_DOUBLE_EQ(value(page, MTTFdPage::IDC_NOP), 96000.0);
    ctrl<QPushButton>(page, MTTFdPage::IDC_CALCNOP)->click();
    EXPECT_EQ(runs, 2);
}

// What the page, the element, the value panel and the log give for a B10d whose operations
// the nop calculator works out, figured by hand: nop = days x hours x 3600 / cycle time,
// T10d = B10d / nop, MTTFd = B10d / (0.1 x nop), the element's own process cycles counted in nop.
TEST_F(ElementPages, B10dWithTheCalculatedNopGivesOneMTTFdEverywhere)
{
    const struct
    {
        const char* name;
        double processCycles;
        const char* b10d;
        const char* days;
        const char* hours;
        const char* cycle;
        double sfNop;
        double t10d;
        double mttfd;
        const char* panel;
    } cases[] = {
        // 365 x 5 x 3600 / 3600 = 1825 a year.
        {"one cycle an hour", 0, "1000000", "365", "5", "3600", 1825, 547.945205, 5479.452055, "5479.4521 [High]"},
        // 1825 of the safety function and 1825 of the process.
        {"with cycles of its own", 1825, "1000000", "365", "5", "3600", 1825, 273.972603, 2739.726027,
         "2739.7260 [High]"},
        // 365 x 16 x 3600 / 60 = 350400 a year: T10d far below 20 years.
        {"worn out early", 0, "100000", "365", "16", "60", 350400, 0.285388, 2.853881, "2.8539 [Invalid]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tree.form->GetTree()->setCurrentItem(tree.item(S1Contact));
        element().SetProcCycles(c.processCycles);
        tree.form->GetTree()->setCurrentItem(tree.item(M1Drive));
        MTTFdPage* page = open<MTTFdPage>(S1Contact);
        ASSERT_NE(page, nullptr);
        ctrl<Radio>(page, MTTFdPage::IDC_FROMB10D)->click();
        type(page, MTTFdPage::IDC_B10D, QLatin1String(c.b10d));
        scriptModal<RiskAssessmentUI::CCalcNop>([&c](RiskAssessmentUI::CCalcNop& calculator) {
            using Calc = RiskAssessmentUI::CCalcNop;
            for (const auto& [id, typed] : {std::pair{int(Calc::IDC_DAYS), c.days}, std::pair{int(Calc::IDC_HOURS), c.hours},
                                            std::pair{int(Calc::IDC_CYCLE), c.cycle}}) {
                auto* field = calculator.findChild<QLineEdit*>(QString::number(id));
                ASSERT_NE(field, nullptr) << id;
                type(field, QLatin1String(typed));
            }
            calculator.findChild<QPushButton*>(QString::number(Calc::IDC_OK))->click();
        });
        ctrl<QPushButton>(page, MTTFdPage::IDC_CALCNOP)->click();

        EXPECT_DOUBLE_EQ(element().GetSFNop(), c.sfNop);
        EXPECT_DOUBLE_EQ(element().GetNop(), c.sfNop + c.processCycles);
        EXPECT_NEAR(element().GetT10d(), c.t10d, 1e-6);
        EXPECT_NEAR(element().GetMTTFd(), c.mttfd, 1e-6);
        // The page shows what the element holds, to the two decimals of its fields.
        EXPECT_NEAR(value(page, PLPageFields::ElementT10d), c.t10d, 0.005);
        EXPECT_NEAR(value(page, MTTFdPage::IDC_B10DMTTFD), c.mttfd, 0.005);
        EXPECT_EQ(tree.form->GetValueField(CPSMRSTreeForm::ELMTTFd)->text(), QLatin1String(c.panel));
        // The log flags the element's T10d exactly when it is below 20 years.
        bool t10dLogged = false;
        for (int row = 0; row < tree.log->GetEntryCount(); ++row)
            t10dLogged |= tree.log->GetEntry(row).control == PLPageFields::ElementT10d;
        EXPECT_EQ(t10dLogged, c.t10d < 20.0);

        // Opening the page again shows the same figures and changes nothing.
        const QByteArray before = modelBytes();
        tree.form->GetTree()->setCurrentItem(tree.item(M1Drive));
        page = open<MTTFdPage>(S1Contact);
        ASSERT_NE(page, nullptr);
        EXPECT_DOUBLE_EQ(value(page, MTTFdPage::IDC_NOP), c.sfNop);
        EXPECT_NEAR(value(page, MTTFdPage::IDC_B10DMTTFD), c.mttfd, 0.005);
        EXPECT_EQ(modelBytes(), before);
    }
}

// A count of operations with a fraction reads as the element holds it: cut to the field's two
// decimals, a B10d typed afterwards stored the cut count, a lower one and so a better MTTFd.
TEST_F(ElementPages, AFractionalNopShowsAsStoredAndStaysWhenTheB10dChanges)
{
    const double nop = 157.0 / 3.0;
    tree.form->GetTree()->setCurrentItem(tree.item(S1Contact));
    ASSERT_EQ(element().GetMTTFdFrom(), PerformanceLevelCalculation::ElementMTTFdFromB10d);
    element().SetNop(nop);
    tree.form->GetTree()->setCurrentItem(tree.item(M1Drive));
    MTTFdPage* page = open<MTTFdPage>(S1Contact);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ctrl<QLineEdit>(page, MTTFdPage::IDC_NOP)->text(), QStringLiteral("52.333333333333336"));

    type(page, MTTFdPage::IDC_B10D, QStringLiteral("100000"));
    EXPECT_EQ(element().GetSFNop(), nop);
    EXPECT_DOUBLE_EQ(element().GetT10d(), 100000.0 / (nop + element().GetProcCycles()));
}

// ---------------------------------------------------------------- tabs

TEST_F(ElementPages, TabsFollowTheBlockAndTheFaultExclusion)
{
    const struct
    {
        const char* name;
        std::function<void(Bloque&, BElement&)> change;
        bool mttfdTab;
        bool dcTab;
    } cases[] = {
        {"from elements", [](Bloque&, BElement&) {}, true, true},
        {"block MTTFd direct", [](Bloque& b, BElement&) { b.SetMTTFdFrom(PerformanceLevelCalculation::BlockMTTFdDirect); },
         false, true},
        {"block DC direct", [](Bloque& b, BElement&) { b.SetDCFrom(PerformanceLevelCalculation::BlockDCDirect); }, true,
         false},
        {"block DC from a measure",
         [](Bloque& b, BElement&) { b.SetDCFrom(PerformanceLevelCalculation::BlockDCFromMeasures); }, true, false},
        {"fault exclusion", [](Bloque&, BElement& e) { e.SetFaultExclusion(1); }, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tree.form->GetTree()->setCurrentItem(tree.item(K1Coil));
        Bloque saved = block();
        const BElement savedElement = element();
        c.change(block(), element());
        // Selecting another node and back builds the element's pages anew.
        tree.form->GetTree()->setCurrentItem(tree.item(M1Drive));
        open<MTTFdPage>(K1Coil);
        EXPECT_TRUE(tabEnabled(0));
        EXPECT_EQ(tabEnabled(CElementPage::MTTFdTab), c.mttfdTab);
        EXPECT_EQ(tabEnabled(CElementPage::DCTab), c.dcTab);
        block() = saved;
        element() = savedElement;
    }
}

// ---------------------------------------------------------------- DC page

TEST_F(ElementPages, DirectDCShowsItsLevel)
{
    DCPage* page = open<DCPage>(K1Coil);
    ASSERT_NE(page, nullptr);
    const struct
    {
        const char* typed;
        double dc;
        const char* level;
    } cases[] = {{"59.9", 59.9, "None"}, {"60", 60.0, "Low"}, {"90", 90.0, "Medium"}, {"99", 99.0, "High"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        tree.document.SetModifiedFlag(false);
        type(page, DCPage::IDC_DC, QLatin1String(c.typed));
        EXPECT_NEAR(element().GetDirectDC(), c.dc, 1e-4);
        EXPECT_EQ(text(page, DCPage::IDC_DCLEVEL), QLatin1String(c.level));
        EXPECT_TRUE(tree.document.IsModified());
    }
}

TEST_F(ElementPages, MeasureFromTheListSetsItsRangeAndMinimum)
{
    DCPage* page = open<DCPage>(K1Coil);
    ASSERT_NE(page, nullptr);
    ctrl<Radio>(page, DCPage::IDC_FROMMEASURE)->click();
    EXPECT_EQ(element().GetDCFrom(), PerformanceLevelCalculation::ElementDCFromMeasure);
    EXPECT_TRUE(ctrl<QWidget>(page, DCPage::IDC_SELECT)->isEnabled());
    EXPECT_FALSE(ctrl<QWidget>(page, DCPage::IDC_DC)->isEnabled());
    tree.document.SetModifiedFlag(false);

    const auto choose = [this, page](int id) {
        scriptModal<PerformanceLevelCalculation::CDCCoverageDlg>(
            [id](PerformanceLevelCalculation::CDCCoverageDlg& chooser) { chooser.m_selectedMeasure = id; });
        ctrl<QPushButton>(page, DCPage::IDC_SELECT)->click();
    };
    // The fixture's measure 1: DC 60 to 90, of a type without a name.
    choose(1);
    EXPECT_DOUBLE_EQ(element().GetMeasurestDC(), 60.0);
    EXPECT_DOUBLE_EQ(element().GetDCMin(), 60.0);
    EXPECT_DOUBLE_EQ(element().GetDCMax(), 90.0);
    EXPECT_EQ(element().GetMeasureDesc(), QStringLiteral("Cross monitoring"));
    EXPECT_EQ(element().GetNotEnoughPL(), QStringLiteral("no"));
    EXPECT_EQ(text(page, DCPage::IDC_TYPE), QStringLiteral("-"));
    EXPECT_EQ(text(page, DCPage::IDC_DEPENDS), QStringLiteral("input"));
    EXPECT_EQ(text(page, DCPage::IDC_MEASURELEVEL), QStringLiteral("Low"));
    EXPECT_DOUBLE_EQ(value(page, DCPage::IDC_MIN), 60.0);
    EXPECT_DOUBLE_EQ(value(page, DCPage::IDC_MAX), 90.0);
    EXPECT_TRUE(tree.document.IsModified());

    // The measure's DC stays within its range: keys that leave it are refused.
    auto* measureDC = ctrl<Num>(page, DCPage::IDC_MEASUREDC);
    type(measureDC, QStringLiteral("95"));
    EXPECT_DOUBLE_EQ(double(measureDC->GetValue()), 60.0);
    EXPECT_DOUBLE_EQ(element().GetMeasurestDC(), 60.0);
    // "60.00" edited into "65.00".
    measureDC->setCursorPosition(1);
    QTest::keyClick(measureDC, Qt::Key_Delete);
    QTest::keyClicks(measureDC, QStringLiteral("5"));
    EXPECT_EQ(measureDC->text(), QStringLiteral("65.00"));
    EXPECT_DOUBLE_EQ(element().GetMeasurestDC(), 65.0);

    // A measure with a named type.
    choose(RangedMeasureId);
    EXPECT_EQ(text(page, DCPage::IDC_TYPE), QStringLiteral("Input"));
    EXPECT_DOUBLE_EQ(element().GetMeasurestDC(), 90.0);
    EXPECT_EQ(text(page, DCPage::IDC_MEASURELEVEL), QStringLiteral("Medium"));

    // An id the list does not know: the page shows no measure, the element keeps its own.
    choose(999);
    EXPECT_EQ(text(page, DCPage::IDC_DESCRIPTION), QString());
    EXPECT_DOUBLE_EQ(value(page, DCPage::IDC_MAX), 0.0);
    EXPECT_EQ(element().GetMeasureDesc(), QStringLiteral("Plausibility check"));
    EXPECT_DOUBLE_EQ(element().GetMeasurestDC(), 90.0);
}

TEST_F(ElementPages, ModeSwitchKeepsBothDCsAndShowsTheirLevels)
{
    DCPage* page = open<DCPage>(K1Coil);
    ASSERT_NE(page, nullptr);
    element().SetDCFromMeasures(99.0);
    ctrl<Radio>(page, DCPage::IDC_FROMMEASURE)->click();
    EXPECT_EQ(text(page, DCPage::IDC_MEASURELEVEL), QStringLiteral("High"));
    ctrl<Radio>(page, DCPage::IDC_DIRECT)->click();
    EXPECT_EQ(text(page, DCPage::IDC_DCLEVEL), QStringLiteral("Medium"));
    EXPECT_DOUBLE_EQ(element().GetDirectDC(), 90.0);
    EXPECT_DOUBLE_EQ(element().GetMeasurestDC(), 99.0);

    QTest::keyClicks(ctrl<QPlainTextEdit>(page, DCPage::IDC_REASONING), QStringLiteral("Tested"));
    EXPECT_EQ(element().GetDCDocumentation(), QStringLiteral("Tested"));
}

// ---------------------------------------------------------------- information page

TEST_F(ElementPages, RenamingRenamesTheItemAtEachKeyAndVerifies)
{
    DocPage* page = open<DocPage>(K1Coil);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(page, DocPage::IDC_NAME_LABEL), QStringLiteral("Element name:"));
    QTreeWidgetItem* item = tree.item(K1Coil);
    auto* name = ctrl<QLineEdit>(page, PLPageFields::ElementName);
    EXPECT_EQ(name->text(), QStringLiteral("K1 coil"));
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    // An element without a name is reported in the log, pointing at the name field.
    EXPECT_EQ(element().GetName(), QString());
    EXPECT_TRUE(logPointsAtName());
    QString typed;
    for (const QChar key : QStringLiteral("K2")) {
        QTest::keyClicks(name, QString(key));
        typed += key;
        EXPECT_EQ(element().GetName(), typed);
        EXPECT_EQ(item->text(0), typed);
    }
    EXPECT_FALSE(logPointsAtName());
    EXPECT_TRUE(tree.document.IsModified());
}

TEST_F(ElementPages, TechnologyAndTextsAreStored)
{
    DocPage* page = open<DocPage>(K1Coil);
    ASSERT_NE(page, nullptr);
    auto* technology = ctrl<QComboBox>(page, DocPage::IDC_TECHNOLOGY);
    ASSERT_GE(technology->count(), 2);
    const int current = technology->currentIndex();
    // The technology it has: nothing changes.
    technology->setCurrentIndex(-1);
    technology->setCurrentIndex(current);
    EXPECT_FALSE(tree.document.IsModified());
    const int other = technology->findData(2);
    ASSERT_GE(other, 0);
    technology->setCurrentIndex(other);
    EXPECT_EQ(element().GetTechnology(), 2);
    EXPECT_TRUE(tree.document.IsModified());

    QTest::keyClicks(ctrl<QPlainTextEdit>(page, DocPage::IDC_DOCUMENTATION), QStringLiteral("Doc"));
    type(page, DocPage::IDC_REFERENCE, QStringLiteral("-K1"));
    type(page, DocPage::IDC_MANUFACTURER, QStringLiteral("ACME"));
    EXPECT_EQ(element().GetDocumentation(), QStringLiteral("Doc"));
    EXPECT_EQ(element().GetReference(), QStringLiteral("-K1"));
    EXPECT_EQ(element().GetManufacturer(), QStringLiteral("ACME"));
}

// ---------------------------------------------------------------- storing nothing

TEST_F(ElementPages, ShowingThePagesStoresNothing)
{
    const QByteArray before = modelBytes();
    for (const auto& path : {S1Contact, K1Coil, M1Drive}) {
        open<DocPage>(path);
        open<MTTFdPage>(path);
        open<DCPage>(path);
    }
    EXPECT_EQ(modelBytes(), before);
    EXPECT_FALSE(tree.document.IsModified());
}

// Without the right to edit, neither a user who may only read nor anyone in a certified
// project changes anything through the element's pages.
TEST_F(ElementPages, NoKeyOrClickChangesAProjectTheUserMayNotEdit)
{
    host->modal = [](QDialog&) { return int(MsgBox::IDOK); };
    const auto tryEverything = [this] {
        const QByteArray before = modelBytes();
        tree.form->GetTree()->setCurrentItem(tree.item(M1Drive));
        DocPage* doc = open<DocPage>(S1Contact);
        ASSERT_NE(doc, nullptr);
        QTest::keyClicks(ctrl<QLineEdit>(doc, PLPageFields::ElementName), QStringLiteral("X"));
        QTest::keyClicks(ctrl<QPlainTextEdit>(doc, DocPage::IDC_DOCUMENTATION), QStringLiteral("X"));
        ctrl<QComboBox>(doc, DocPage::IDC_TECHNOLOGY)->setCurrentIndex(0);
        MTTFdPage* mttfd = open<MTTFdPage>(S1Contact);
        ASSERT_NE(mttfd, nullptr);
        for (int id : {int(MTTFdPage::IDC_DIRECTMTTFD), int(MTTFdPage::IDC_FIT), int(MTTFdPage::IDC_B10D),
                       int(MTTFdPage::IDC_NOP), int(PLPageFields::ElementPeriod)})
            type(mttfd, id, QStringLiteral("7"), true);
        for (int id : {int(MTTFdPage::IDC_DIRECT), int(MTTFdPage::IDC_FAULT), int(MTTFdPage::IDC_TYPICAL),
                       int(MTTFdPage::IDC_CALCNOP)})
            ctrl<QAbstractButton>(mttfd, id)->click();
        DCPage* dc = open<DCPage>(S1Contact);
        ASSERT_NE(dc, nullptr);
        type(dc, DCPage::IDC_DC, QStringLiteral("7"));
        QTest::keyClicks(ctrl<QPlainTextEdit>(dc, DCPage::IDC_REASONING), QStringLiteral("X"));
        for (int id : {int(DCPage::IDC_FROMMEASURE), int(DCPage::IDC_SELECT)})
            ctrl<QAbstractButton>(dc, id)->click();
        EXPECT_EQ(modelBytes(), before);
        EXPECT_FALSE(tree.document.IsModified());
        EXPECT_EQ(tree.item(S1Contact)->text(0), QStringLiteral("S1 contact"));
    };
    asEachWhoMayNotEdit(tree.document, tryEverything);
}

} // namespace ElementPagesTest
