#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "PLTreeFormFixture.h"

#include "services/IAppInterface.h"
#include "controls/CColorStaticST.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CRadioBtTransparent.h"
#include "controls/CSpellCheckEdit.h"
#include "modules/common/ModuleTexts.h"
#include "modules/pldiagram/dialogs/CSelPlByMC.h"
#include "modules/plcalcmodule/CDeleteSFDlgPL.h"
#include "modules/plcalcmodule/CPLTreeFuncPlrDlg.h"
#include "modules/plcalcmodule/CTreeCtrlSFCheck.h"
#include "modules/plcalcmodule/CSelFuncDlg.h"
#include "plcalc/FuncData.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGraph.h"
#include "riskui/measures/CCategoriasDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace AccessPointPagesTest {

using PerformanceLevelCalculation::FuncData;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using View = CPerformanceLevel;

const std::initializer_list<int> RobotCell = {0};
const std::initializer_list<int> DoorInterlock = {0, 2};
const std::initializer_list<int> LightCurtain = {0, 3};
const std::initializer_list<int> Conveyor = {1};
const std::initializer_list<int> EmergencyStop = {1, 1};

// The PL tree over the test project with the node view shown, the program's services over a
// language database that knows the ISO risk graph, and an editor logged on.
class AccessPointPages : public PLTreeFormSetup, public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // The pages' tooltips are read from the language database by control id.
        exec(QStringLiteral("ALTER TABLE [MOVREK_UI_EN] ADD COLUMN NumID INTEGER;"));
        exec(QStringLiteral("DELETE FROM [PATH_CATEGORIAS_EN];"));
        insert("PATH_CATEGORIAS", {{1, "S", "S1 - Slight"}, {2, "S", "S2 - Serious"}, {3, "F", "F1 - Seldom"},
                                   {4, "F", "F2 - Frequent"}, {5, "P", "P1 - Possible"}, {6, "P", "P2 - Scarcely"}});
        host->LoadReferenceCaches();
        logOnEditor();
        nodeView->show();
        document.SetModifiedFlag(false);
    }

    // Runs the attempt for a user without the right and for a certified project, each on a
    // page built anew, and checks that the model and the modified flag stayed as they were.
    void expectNoChangeWhenLocked(const std::function<void(bool certified)>& attempt)
    {
        for (const bool certified : {false, true}) {
            lockProject(document, certified);
            const QByteArray before = modelBytes();
            form->GetTree()->setCurrentItem(item(Conveyor));
            attempt(certified);
            EXPECT_EQ(modelBytes(), before) << certified;
            EXPECT_FALSE(document.IsModified()) << certified;
            EXPECT_EQ(modals, 0) << certified;
        }
    }

    // Every access point's archive form: the model with its measures.
    QByteArray modelBytes()
    {
        return storedBytes([this](CArchive& ar) { document.GetAccessPointsArray().Serialize(ar); });
    }
    CRiskZone& point(int index) { return *document.GetAccessPointsArray().GetAt(index); }
    FuncData& sfAt(std::initializer_list<int> path) { return *form->NodeObjects(item(path)).sf; }
    // The measures of the access point that name its function of the code.
    std::vector<MCData*> measuresOf(CRiskZone& accessPoint, quint32 code)
    {
        std::vector<RisksAssessmentSpace::ModeData*> tasks;
        std::vector<MCData*> measures;
        std::vector<int> hazards;
        accessPoint.GetMCListForSFId(code, tasks, measures, hazards, 1);
        return measures;
    }
    static QStringList entries(const QListWidget& list)
    {
        QStringList texts;
        for (int row = 0; row < list.count(); ++row)
            texts << list.item(row)->text();
        return texts;
    }

    CSelFuncDlg* accessPointPage(std::initializer_list<int> path)
    {
        return showPage<CSelFuncDlg>(path, View::AccessPointPage);
    }
    CPLTreeFuncPlrDlg* plrPage(std::initializer_list<int> path)
    {
        return showPage<CPLTreeFuncPlrDlg>(path, View::PLrPage);
    }
    // Modal dialogs of the services go to the script; the count says how many came.
    template <class Dialog>
    void script(const std::function<bool(Dialog&)>& answer)
    {
        host->modal = [this, answer](QDialog& shown) {
            ++modals;
            auto* dialog = dynamic_cast<Dialog*>(&shown);
            EXPECT_NE(dialog, nullptr);
            return dialog && answer(*dialog) ? int(MsgBox::IDOK) : int(MsgBox::IDCANCEL);
        };
    }
    QString valueField(CPSMRSTreeForm::ValueField field) const { return form->GetValueField(field)->text(); }

    int modals = 0;
};

// ---- the access point's page

TEST_F(AccessPointPages, ShowsTheDescriptionAndTheFunctionsInTheirOrder)
{
    point(0).SetDescription(QStringLiteral("Cell with robot"));
    CSelFuncDlg* page = accessPointPage(RobotCell);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Description()->text(), QStringLiteral("Cell with robot"));
    EXPECT_EQ(entries(*page->AssignedFunctions()), QStringList({"Door interlock", "Light curtain"}));
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(page->AssignedFunctions()->item(row)->data(Qt::UserRole).toInt(), row);
    QListWidget types;
    ASSERT_GT(host->PopulateListBoxWithFunctionTypes(&types), 0);
    EXPECT_EQ(entries(*page->FunctionTypes()), entries(types));
    EXPECT_FALSE(page->AddButton()->isEnabled());
    EXPECT_FALSE(page->DeleteButton()->isEnabled());
    EXPECT_FALSE(document.IsModified());
}

// A label takes the language database's text of its key and keeps its own without one.
TEST_F(AccessPointPages, LabelsTakeTheTextsOfTheirKeysWhereTheDatabaseHasThem)
{
    insert("PL_UI", {{"IDC_TXTFUNCSELDLG", "Name of the new function:"}});
    g_pfnUIGetCtrlText = [](const QString* section, const QString* key, QString* text) {
        return IAppInterface::instance()->GetUICtrlTxt(*section, *key, *text);
    };
    CSelFuncDlg* page = accessPointPage(RobotCell);
    g_pfnUIGetCtrlText = nullptr;
    ASSERT_NE(page, nullptr);
    const auto label = [page](int id) { return page->findChild<QLabel*>(QString::number(id))->text(); };
    EXPECT_EQ(label(CSelFuncDlg::IDC_TXTFUNCSELDLG), QStringLiteral("Name of the new function:"));
    EXPECT_EQ(label(CSelFuncDlg::IDC_PLACTFUNC), QStringLiteral("Assigned functions:"));
}

TEST_F(AccessPointPages, AnAccessPointWithoutFunctionsShowsAnEmptyList)
{
    point(1).GetZoneFuncLst().clear();
    form->BuildPLTree();
    CSelFuncDlg* page = accessPointPage(Conveyor);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Description()->text(), point(1).GetDescription());
    EXPECT_EQ(page->AssignedFunctions()->count(), 0);
}

// Add needs a name that is more than blanks and the right to edit.
TEST_F(AccessPointPages, AddIsEnabledByANameAndTheRight)
{
    const struct
    {
        const char* name;
        bool editor;
        bool enabled;
    } cases[] = {{"", true, false}, {"   ", true, false}, {"Guard lock", true, true}, {"Guard lock", false, false}};
    for (const auto& c : cases) {
        if (c.editor)
            logOnEditor();
        else
            logOnViewer();
        form->GetTree()->setCurrentItem(item(Conveyor));
        CSelFuncDlg* page = accessPointPage(RobotCell);
        ASSERT_NE(page, nullptr);
        QTest::keyClicks(page->NewName(), QLatin1String(c.name));
        EXPECT_EQ(page->AddButton()->isEnabled(), c.enabled) << c.name << c.editor;
    }
}

TEST_F(AccessPointPages, AddCreatesTheNamedFunctionAndSelectsIt)
{
    CSelFuncDlg* page = accessPointPage(RobotCell);
    ASSERT_NE(page, nullptr);
    QTest::keyClicks(page->NewName(), QStringLiteral(" Guard lock "));
    QTest::mouseClick(page->AddButton(), Qt::LeftButton);
    ASSERT_EQ(point(0).GetSFCount(), 3);
    EXPECT_EQ(point(0).GetSFByPos(2)->GetName(), QStringLiteral("Guard lock"));
    EXPECT_EQ(point(0).GetSFByPos(2)->GetCode(), 0u);
    EXPECT_EQ(form->GetSelectedSF(), point(0).GetSFByPos(2));
    EXPECT_TRUE(item(RobotCell)->isExpanded());
    EXPECT_TRUE(document.IsModified());
    // The function's own pages replaced the access point's.
    EXPECT_EQ(nodeView->GetPage(View::AccessPointPage), nullptr);
    EXPECT_NE(nodeView->GetPage(View::PLrPage), nullptr);
}

// A function no measure names goes at once, with its node.
TEST_F(AccessPointPages, DeletingTheSecondEntryRemovesTheSecondFunctionAndItsNode)
{
    CSelFuncDlg* page = accessPointPage(RobotCell);
    ASSERT_NE(page, nullptr);
    page->AssignedFunctions()->setCurrentRow(1);
    ASSERT_TRUE(page->DeleteButton()->isEnabled());
    QTest::mouseClick(page->DeleteButton(), Qt::LeftButton);
    ASSERT_EQ(point(0).GetSFCount(), 1);
    EXPECT_EQ(point(0).GetSFByPos(0)->GetName(), QStringLiteral("Door interlock"));
    EXPECT_TRUE(childTexts(item(RobotCell)).filter(QStringLiteral("Light curtain")).isEmpty());
    EXPECT_EQ(childTexts(item(RobotCell)).filter(QStringLiteral("Door interlock")).size(), 1);
    EXPECT_EQ(form->SelectedItem(), item(RobotCell));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(modals, 0);
    auto* shown = qobject_cast<CSelFuncDlg*>(nodeView->GetPage(View::AccessPointPage));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(entries(*shown->AssignedFunctions()), QStringList({"Door interlock"}));
}

// A function that measures name goes only through the relations dialog: Cancel keeps all;
// OK with every measure ticked takes them along, so none is left naming the deleted function.
TEST_F(AccessPointPages, DeletingAFunctionAMeasureUsesAsksThroughTheRelations)
{
    const quint32 code = sfAt(DoorInterlock).GetCode();
    ASSERT_FALSE(measuresOf(point(0), code).empty());
    const QByteArray before = modelBytes();
    CSelFuncDlg* page = accessPointPage(RobotCell);
    ASSERT_NE(page, nullptr);
    script<CDeleteSFDlgPL>([](CDeleteSFDlgPL&) { return false; });
    page->AssignedFunctions()->setCurrentRow(0);
    QTest::mouseClick(page->DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(modals, 1);
    EXPECT_EQ(modelBytes(), before);
    EXPECT_FALSE(document.IsModified());

    script<CDeleteSFDlgPL>([](CDeleteSFDlgPL& relations) {
        for (QTreeWidgetItemIterator it(relations.GetTree()); *it; ++it)
            (*it)->setCheckState(0, Qt::Checked);
        relations.OnOK();
        return relations.result() == QDialog::Accepted;
    });
    page->AssignedFunctions()->setCurrentRow(0);
    QTest::mouseClick(page->DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(modals, 2);
    ASSERT_EQ(point(0).GetSFCount(), 1);
    EXPECT_EQ(point(0).GetSFByPos(0)->GetName(), QStringLiteral("Light curtain"));
    EXPECT_TRUE(measuresOf(point(0), code).empty());
    EXPECT_TRUE(document.IsModified());
}

// A user without the right and a certified project change nothing through the page.
TEST_F(AccessPointPages, WithoutTheRightThePageChangesNothing)
{
    expectNoChangeWhenLocked([this](bool certified) {
        CSelFuncDlg* page = accessPointPage(RobotCell);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->NewName()->isReadOnly()) << certified;
        page->NewName()->setText(QStringLiteral("Guard lock"));
        page->AssignedFunctions()->setCurrentRow(1);
        EXPECT_FALSE(page->AddButton()->isEnabled()) << certified;
        EXPECT_FALSE(page->DeleteButton()->isEnabled()) << certified;
        page->OnAdd();
        page->OnDelete();
    });
}

// ---- the PLr list of the risk analysis, from the standard model

// The conveyor's emergency stop is named by one measure: its row, chosen already.
TEST_F(AccessPointPages, OneMatchingMeasureIsPreselectedAndCategoryZeroShowsADash)
{
    const quint32 code = sfAt(EmergencyStop).GetCode();
    const std::vector<MCData*> measures = measuresOf(point(1), code);
    ASSERT_EQ(measures.size(), 1u);
    MCData& measure = *measures.front();
    ASSERT_TRUE(measure.IsPLrAssigned());
    for (const int category : {0, 3}) {
        measure.SetCategory(category);
        CSelPlByMC chooser(&point(1), code);
        CustomUICtrls::CListCtrlEx& list = *chooser.List();
        ASSERT_EQ(list.GetItemCount(), 1);
        EXPECT_EQ(list.GetItemText(0, CSelPlByMC::ColumnRisk), QStringLiteral("O'Brien hazard"));
        EXPECT_EQ(list.GetItemText(0, CSelPlByMC::ColumnPLr), QString(QChar::fromLatin1(measure.GetPLrAsLetter())));
        EXPECT_EQ(list.GetItemText(0, CSelPlByMC::ColumnCategory),
                  category == 0 ? QStringLiteral("-") : QStringLiteral("3"));
        EXPECT_EQ(list.GetItemText(0, CSelPlByMC::ColumnSF), QStringLiteral("Emergency stop"));
        EXPECT_EQ(list.GetSelectedRows(), QList<int>({0}));
        EXPECT_TRUE(chooser.OkButton()->isEnabled());
        chooser.OnOK();
        EXPECT_EQ(chooser.GetMeasure(), &measure);
        EXPECT_EQ(chooser.GetPL(), measure.GetPLr());
        EXPECT_EQ(chooser.GetCategory(), category);
    }
}

TEST_F(AccessPointPages, WithoutAMatchingMeasureOKStaysDisabled)
{
    // The light curtain is named by no measure; the emergency stop's measure loses its PLr;
    // an unknown code names no function.
    const quint32 stop = sfAt(EmergencyStop).GetCode();
    measuresOf(point(1), stop).front()->SetPlrOrSIL(0, 1);
    const struct
    {
        int point;
        quint32 code;
    } cases[] = {{0, sfAt(LightCurtain).GetCode()}, {1, stop}, {1, 99}};
    for (const auto& c : cases) {
        CSelPlByMC chooser(&point(c.point), c.code);
        EXPECT_EQ(chooser.List()->GetItemCount(), 0) << c.code;
        EXPECT_FALSE(chooser.OkButton()->isEnabled()) << c.code;
    }
}

// ---- the PLr page of a function in the tree

TEST_F(AccessPointPages, EachLetterChosenStoresItsRiskGraphPathAndShowsTheFunction)
{
    CPLTreeFuncPlrDlg* page = plrPage(DoorInterlock);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    FuncData& sf = sfAt(DoorInterlock);
    ASSERT_TRUE(sf.IsDirectPLr());
    EXPECT_EQ(page->PLrList()->currentText(), QStringLiteral("d"));
    EXPECT_FALSE(document.IsModified()) << "showing the page stores nothing";
    const struct
    {
        char letter;
        int severity, frequency, probability;
    } cases[] = {{'a', 1, 3, 5}, {'b', 1, 4, 5}, {'c', 2, 3, 5}, {'d', 2, 4, 5}, {'e', 2, 4, 6}};
    for (const auto& c : cases) {
        document.SetModifiedFlag(false);
        page->PLrList()->setCurrentIndex(c.letter - 'a');
        EXPECT_EQ(sf.GetDirectPLr(), c.letter);
        EXPECT_EQ(sf.GetCatLesion(), c.severity) << c.letter;
        EXPECT_EQ(sf.GetCatFreq(), c.frequency) << c.letter;
        EXPECT_EQ(sf.GetCatProb(), c.probability) << c.letter;
        EXPECT_EQ(valueField(CPSMRSTreeForm::SFPLr), QString(QChar::fromLatin1(c.letter))) << c.letter;
        EXPECT_EQ(page->InfoLine()->text(), QStringLiteral("PLr : %1").arg(QChar::fromLatin1(c.letter)));
        EXPECT_TRUE(document.IsModified()) << c.letter;
    }
}

// Under IEC 62061 the function's stored letter is a SIL: the page offers SIL 1 to 4, keeps the
// letter of the one chosen, and the form shows it as a SIL, not as PLr d or b.
TEST_F(AccessPointPages, UnderIEC62061ThePageAndTheFormShowSILs)
{
    document.SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    CPLTreeFuncPlrDlg* page = plrPage(DoorInterlock);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->PLrList()->count(), 4);
    EXPECT_EQ(page->PLrList()->currentText(), QStringLiteral("SIL 4"));
    EXPECT_EQ(valueField(CPSMRSTreeForm::SFPLr), QStringLiteral("SIL 4"));
    page->PLrList()->setCurrentIndex(page->PLrList()->findText(QStringLiteral("SIL 2")));
    EXPECT_EQ(sfAt(DoorInterlock).GetDirectPLr(), 'b');
    EXPECT_EQ(valueField(CPSMRSTreeForm::SFPLr), QStringLiteral("SIL 2"));
}

// The graph opens on the function's path; its level 3 selects and stores 'c'. Cancel keeps all.
TEST_F(AccessPointPages, ARiskGraphResultOfLevelThreeSelectsAndStoresC)
{
    FuncData& sf = sfAt(DoorInterlock);
    sf.SetLesion(2);
    sf.SetFreq(3);
    sf.SetProb(5);
    CPLTreeFuncPlrDlg* page = plrPage(DoorInterlock);
    ASSERT_NE(page, nullptr);
    const QByteArray before = modelBytes();
    script<RiskAssessmentUI::CCategoriasDlg>([](RiskAssessmentUI::CCategoriasDlg&) { return false; });
    page->RiskGraphButton()->click();
    EXPECT_EQ(modals, 1);
    EXPECT_EQ(modelBytes(), before);
    EXPECT_FALSE(document.IsModified());

    int level = 0;
    script<RiskAssessmentUI::CCategoriasDlg>([&level](RiskAssessmentUI::CCategoriasDlg& graph) {
        graph.show();
        graph.findChild<QPushButton*>(QString::number(RiskAssessmentUI::CCategoriasDlg::IDC_OK))->click();
        level = graph.GetPerfLevel();
        return graph.result() == QDialog::Accepted;
    });
    page->RiskGraphButton()->click();
    EXPECT_EQ(modals, 2);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(page->PLrList()->currentText(), QStringLiteral("c"));
    EXPECT_EQ(sf.GetDirectPLr(), 'c');
    EXPECT_EQ(sf.GetCatLesion(), 2);
    EXPECT_EQ(sf.GetCatFreq(), 3);
    EXPECT_EQ(sf.GetCatProb(), 5);
    EXPECT_EQ(valueField(CPSMRSTreeForm::SFPLr), QStringLiteral("c"));
    EXPECT_TRUE(document.IsModified());
}

TEST_F(AccessPointPages, TheReasoningIsStoredAtEveryKey)
{
    CPLTreeFuncPlrDlg* page = plrPage(DoorInterlock);
    ASSERT_NE(page, nullptr);
    FuncData& sf = sfAt(DoorInterlock);
    page->ReasoningEdit()->clear();
    document.SetModifiedFlag(false);
    QStringList stored;
    QObject::connect(page->ReasoningEdit(), &QPlainTextEdit::textChanged, page,
                     [&] { stored << sf.GetPLrReaso(); });
    QTest::keyClicks(page->ReasoningEdit(), QStringLiteral("ISO"));
    EXPECT_EQ(stored, QStringList({"I", "IS", "ISO"}));
    EXPECT_TRUE(document.IsModified());
}

// A function added on the access point's page has code 0 and still keeps what is entered.
TEST_F(AccessPointPages, ANewFunctionTakesTheDirectEntry)
{
    FuncData& sf = sfAt(LightCurtain);
    sf.SetCode(0);
    sf.SetPLrOption(PerformanceLevelCalculation::PLrFromAnalysis);
    CPLTreeFuncPlrDlg* page = plrPage(LightCurtain);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->PLrList()->isEnabled());
    page->OptionButton(CFuncPlrDlg::Direct)->click();
    EXPECT_EQ(sf.GetPLrOption(), PerformanceLevelCalculation::PLrDirect);
    EXPECT_TRUE(document.IsModified());
    page->PLrList()->setCurrentIndex(1);
    EXPECT_EQ(sf.GetPLr(), 'b');
    EXPECT_EQ(valueField(CPSMRSTreeForm::SFPLr), QStringLiteral("b"));
    EXPECT_EQ(modals, 0);
}

// Taking the PLr from the analysis offers the access point's measures of the function.
TEST_F(AccessPointPages, TakingThePLrFromTheAnalysisOffersTheStandardModelsMeasures)
{
    FuncData& sf = sfAt(EmergencyStop);
    sf.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    sf.SetDirectPLr('e');
    const MCData& measure = *measuresOf(point(1), sf.GetCode()).front();
    CPLTreeFuncPlrDlg* page = plrPage(EmergencyStop);
    ASSERT_NE(page, nullptr);
    int rows = -1;
    script<CSelPlByMC>([&rows](CSelPlByMC& chooser) {
        rows = chooser.List()->GetItemCount();
        chooser.OnOK();
        return chooser.result() == QDialog::Accepted;
    });
    QTest::mouseClick(page->OptionButton(CFuncPlrDlg::FromAnalysis), Qt::LeftButton);
    EXPECT_EQ(modals, 1);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(sf.GetPLrOption(), PerformanceLevelCalculation::PLrFromAnalysis);
    EXPECT_EQ(sf.GetAnalisysPLr(), measure.GetPLrAsLetter());
    EXPECT_EQ(valueField(CPSMRSTreeForm::SFPLr), QString(QChar::fromLatin1(measure.GetPLrAsLetter())));
    EXPECT_TRUE(document.IsModified());
}

// A user without the right and a certified project change nothing through the page.
TEST_F(AccessPointPages, WithoutTheRightThePLrPageChangesNothing)
{
    expectNoChangeWhenLocked([this](bool certified) {
        CPLTreeFuncPlrDlg* page = plrPage(DoorInterlock);
        ASSERT_NE(page, nullptr);
        for (QWidget* control : std::initializer_list<QWidget*>{
                 page->PLrList(), page->RiskGraphButton(), page->OptionButton(CFuncPlrDlg::FromAnalysis),
                 page->OptionButton(CFuncPlrDlg::Direct)})
            EXPECT_FALSE(control->isEnabled()) << certified;
        EXPECT_TRUE(page->ReasoningEdit()->isReadOnly()) << certified;
        page->PLrList()->setCurrentIndex(0);
        page->ReasoningEdit()->setPlainText(QStringLiteral("changed"));
        page->OnRiskGraph();
    });
}

} // namespace AccessPointPagesTest
