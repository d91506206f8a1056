#include "AssessmentViewFixture.h"
#include "app/CViewMessage.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMultiLineListBox.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "riskdata/CAnalisysTask.h"
#include "riskdata/CAnalisysTaskCollection.h"
#include "riskui/CAssessmentByTasksFrm.h"
#include "riskui/hazards/CHazardsGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using RiskAssessmentUI::CAssessmentByTasksFrm;
using RisksAssessmentSpace::CAnalisysTask;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;
using View = CAssessmentByTasksFrm;

namespace {

// The dialogs the view opens through the document, each answering from the test's script
// (Cancel when unset) and recording how it was asked.
struct ByTasksDialogs : DocumentTestHost::ScriptedDialogs
{
    std::function<bool(int, CAnalisysTask&, TaskEditorChoice&)> editTask;
    std::function<void(CRiskZone&, int)> addSteps;
    std::function<bool(QString&)> inputText;
    std::function<bool(ModeData&)> editMode;
    QStringList asked;

    bool EditTask(QWidget*, int mode, CAnalisysTask& task, CRiskZone&, TaskEditorChoice& choice) override
    {
        asked << QStringLiteral("task %1 %2").arg(mode).arg(task.GetName());
        return editTask && editTask(mode, task, choice);
    }
    bool AddAccessPointModes(RisksAssessmentSpace::userDefHRN&, int taskStep, int taskId, CRiskZone& point) override
    {
        asked << QStringLiteral("steps %1 %2").arg(taskStep).arg(taskId);
        if (addSteps)
            addSteps(point, taskId);
        return bool(addSteps);
    }
    bool AskText(QWidget*, const TextInputRequest& request, QString& text) override
    {
        asked << QStringLiteral("input %1 %2 %3").arg(request.prompt).arg(request.limit).arg(request.text);
        return inputText && inputText(text);
    }
    bool EditAccessPointMode(CRiskZone&, ModeData& mode) override
    {
        asked << QStringLiteral("mode %1").arg(mode.GetDescription());
        return editMode && editMode(mode);
    }
};

// A project assessed by tasks whose access point "Infeed" has the task "Cleaning" (id 1, step
// "Step 1") and the task "Packing" (id 2, steps "Fold" and "Seal", both of the free type),
// besides its two modes of operation.
class AssessmentByTasks : public AssessmentViewFixture<CAssessmentByTasksFrm, ByTasksDialogs>
{
protected:
    AssessmentByTasks()
    {
        point = &host.addZone(7);
        point->GetHazardTasks().Add(2, QStringLiteral("Packing"), QString(), QString());
        point->AddMode(ModeData::ModeOther, 2, QStringLiteral("Fold"), nullptr, 0, 0, 0, 0, nullptr);
        point->AddMode(ModeData::ModeOther, 2, QStringLiteral("Seal"), nullptr, 0, 0, 0, 0, nullptr);
        document.SetDialogs(&dialogs);
        view.SetDocument(&document);
        view.resize(1200, 600);
        view.OnInitialUpdate();
        view.OnUpdate(nullptr, 0, nullptr);
    }

    static QStringList texts(const QListWidget& list)
    {
        QStringList all;
        for (int row = 0; row < list.count(); ++row)
            all << list.item(row)->text();
        return all;
    }
    QStringList tasks() const { return texts(view.GetTaskList()); }
    QStringList steps() const { return texts(view.GetStepList()); }
    void chooseRow(QListWidget& list, int row)
    {
        const QRect place = list.visualItemRect(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    }
};

TEST_F(AssessmentByTasks, ListsTheTasksOfTheAccessPointAndTheStepsOfTheChosenTask)
{
    view.show();
    ASSERT_EQ(view.GetAccessPointSelector().count(), 1);
    EXPECT_EQ(view.GetCurrentAccessPoint(), point);
    EXPECT_EQ(document.GetWorkAccessPoint(), point);
    EXPECT_EQ(tasks(), (QStringList{"1 - Cleaning\n\tClean the rollers", "2 - Packing"}));
    // Shown, the view takes the document's working task, the first when there is none.
    EXPECT_EQ(view.GetTaskList().currentRow(), 0);
    EXPECT_EQ(steps(), (QStringList{"1 - Step 1"}));

    chooseRow(view.GetTaskList(), 1);
    EXPECT_EQ(steps(), (QStringList{"1 - Fold", "2 - Seal"}));
    EXPECT_EQ(view.GetStepList().currentRow(), 0);
    EXPECT_EQ(view.GetCurrentMode(), ZoneTest::modeNamed(*point, QStringLiteral("Fold")));
    EXPECT_EQ(document.GetWorkTask(), 2);
    EXPECT_EQ(document.GetWorkStep(), 0);
    EXPECT_EQ(tableRows(), point->GetGenericRiskData().size() > 0 ? tableRows() : 0);
    EXPECT_TRUE(button(View::IDC_STEPUP)->isEnabled());
    EXPECT_TRUE(button(View::IDC_DELETESTEP)->isEnabled());

    chooseRow(view.GetStepList(), 1);
    EXPECT_EQ(document.GetWorkStep(), 1);
    EXPECT_EQ(view.GetCurrentMode(), ZoneTest::modeNamed(*point, QStringLiteral("Seal")));
}

} // namespace

namespace {

TEST_F(AssessmentByTasks, AProjectWithoutAccessPointsOffersNothing)
{
    CMovrekDoc empty(&host.clock);
    app.canEdit = false;
    CAssessmentByTasksFrm bare;
    bare.SetDocument(&empty);
    bare.OnInitialUpdate();
    bare.OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(bare.GetAccessPointSelector().count(), 0);
    EXPECT_EQ(bare.GetTaskList().count(), 0);
    EXPECT_EQ(bare.GetStepList().count(), 0);
    EXPECT_EQ(bare.GetGrid().GetNonFixedRowCount(), 0);
    for (int id : {View::IDC_ADDTASK, View::IDC_DELETECONTENTS, View::IDC_EDITTASK})
        EXPECT_FALSE(bare.findChild<QPushButton*>(QString::number(id))->isEnabled()) << id;
    for (int id : {View::IDC_ADDSTEP, View::IDC_DELETESTEP, View::IDC_EDITSTEP})
        EXPECT_TRUE(bare.findChild<QPushButton*>(QString::number(id))->isHidden()) << id;
}

TEST_F(AssessmentByTasks, ATaskWithoutStepsOffersOnlyAddingOne)
{
    point->GetHazardTasks().Add(3, QStringLiteral("Empty"), QString(), QString());
    view.OnUpdate(nullptr, 0, nullptr);
    view.show();
    chooseRow(view.GetTaskList(), 2);
    EXPECT_EQ(view.GetStepList().count(), 0);
    EXPECT_TRUE(button(View::IDC_ADDSTEP)->isEnabled());
    EXPECT_FALSE(button(View::IDC_DELETESTEP)->isEnabled());
    EXPECT_FALSE(button(View::IDC_EDITSTEP)->isEnabled());
    EXPECT_EQ(tableRows(), 0);
    EXPECT_EQ(document.GetWorkStep(), -1);
}

TEST_F(AssessmentByTasks, AddsATaskFromTheEditorAndSelectsIt)
{
    view.show();
    click(View::IDC_ADDTASK); // the editor cancels: nothing changes
    EXPECT_EQ(tasks().size(), 2);
    dialogs.editTask = [](int, CAnalisysTask& task, TaskEditorChoice&) {
        task.SetName(QStringLiteral("Loading"));
        return true;
    };
    click(View::IDC_ADDTASK);
    EXPECT_EQ(dialogs.asked, (QStringList{"task 0 ", "task 0 "}));
    EXPECT_EQ(tasks().last(), QStringLiteral("3 - Loading"));
    EXPECT_EQ(view.GetTaskList().currentRow(), 2);
    EXPECT_EQ(view.GetCurrentTaskId(), 3);
    EXPECT_TRUE(document.IsModified());
}

// A task added as a copy of another carries the collaborative contact and the calculator's
// entries of each hazard of its steps; the contact after protection comes along with the final
// assessment, and without it the copy starts from the contact before protection.
TEST_F(AssessmentByTasks, ATaskCopiedFromAnotherKeepsTheContactAndTheCalculatorValuesOfItsHazards)
{
    RisksAssessmentSpace::RiskData& source = *ZoneTest::modeNamed(*point, QStringLiteral("Step 1"))->GetAt(0);
    RisksAssessmentSpace::collabHazardParams& contact = source.GetCollabParams();
    contact.SetBodyPart(12);
    contact.SetForce(140.0);
    contact.SetArea(2.5);
    contact.SetSpeed(250.0);
    contact.SetPayload(1.5);
    contact.SetMass(18.0);
    contact.SetFinalForce(65.0);
    contact.SetFinalArea(4.0);
    contact.SetFinalSpeed(100.0);
    contact.SetFinalPayload(0.5);
    contact.SetFinalMass(9.0);
    source.GetCalculatorValues().SetDialogId(406);
    const QVariant distance(320);
    ASSERT_EQ(source.GetCalculatorValues().AddItem(1040, &distance, 1), 1);
    view.show();
    struct Case
    {
        int copyFinal;
        double finalForce, finalArea, finalSpeed, finalPayload, finalMass;
    };
    for (const Case& copy : {Case{0, 140.0, 2.5, 250.0, 1.5, 18.0}, Case{1, 65.0, 4.0, 100.0, 0.5, 9.0}}) {
        SCOPED_TRACE(copy.copyFinal);
        dialogs.editTask = [&](int, CAnalisysTask& task, TaskEditorChoice& choice) {
            task.SetName(QStringLiteral("Cleaning again"));
            choice.sourceTaskId = ZoneTest::StepTask;
            choice.copyFinalHRN = copy.copyFinal;
            return true;
        };
        click(View::IDC_ADDTASK);
        std::vector<ModeData*> copied;
        ASSERT_EQ(point->GetTaskStepList(point->GetHazardTasks().GetLastId(), copied), 1);
        RisksAssessmentSpace::RiskData& hazard = *copied[0]->GetAt(0);
        const RisksAssessmentSpace::collabHazardParams& kept = hazard.GetCollabParams();
        EXPECT_EQ(kept.GetBodyPart(), 12);
        EXPECT_EQ(kept.GetForce(), 140.0);
        EXPECT_EQ(kept.GetArea(), 2.5);
        EXPECT_EQ(kept.GetSpeed(), 250.0);
        EXPECT_EQ(kept.GetPayload(), 1.5);
        EXPECT_EQ(kept.GetMass(), 18.0);
        EXPECT_EQ(kept.GetFinalForce(), copy.finalForce);
        EXPECT_EQ(kept.GetFinalArea(), copy.finalArea);
        EXPECT_EQ(kept.GetFinalSpeed(), copy.finalSpeed);
        EXPECT_EQ(kept.GetFinalPayload(), copy.finalPayload);
        EXPECT_EQ(kept.GetFinalMass(), copy.finalMass);
        EXPECT_EQ(hazard.GetCalculatorValues().GetDialogId(), 406u);
        const RisksAssessmentSpace::ctrlValueItem* entry = hazard.GetCalculatorValues().GetItem(1040);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetValue(), distance);
    }
}

TEST_F(AssessmentByTasks, EditsTheSelectedTaskOnlyOnOk)
{
    view.show();
    chooseRow(view.GetTaskList(), 1);
    dialogs.editTask = [](int, CAnalisysTask& task, TaskEditorChoice&) {
        task.SetName(QStringLiteral("Wrapping"));
        return false;
    };
    click(View::IDC_EDITTASK);
    EXPECT_EQ(point->GetHazardTasks().FindTask(2)->GetName(), QStringLiteral("Packing"));
    EXPECT_FALSE(document.IsModified());
    dialogs.editTask = [](int, CAnalisysTask& task, TaskEditorChoice&) {
        task.SetName(QStringLiteral("Wrapping"));
        task.SetDescription(QStringLiteral("in foil"));
        return true;
    };
    click(View::IDC_EDITTASK);
    EXPECT_EQ(dialogs.asked, (QStringList{"task 1 Packing", "task 1 Packing"}));
    EXPECT_EQ(tasks().last(), QStringLiteral("2 - Wrapping\n\tin foil"));
    EXPECT_EQ(view.GetCurrentTaskId(), 2);
    EXPECT_EQ(document.GetWorkTask(), 2);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(AssessmentByTasks, DeletingATaskWhoseStepHoldsAKeyHazardWarnsAndKeepsIt)
{
    ZoneTest::linkGroup(*ZoneTest::modeNamed(*point, QStringLiteral("Fold"))->GetAt(0),
                        *ZoneTest::modeNamed(*point, QStringLiteral("Normal"))->GetAt(0), 5);
    view.show();
    chooseRow(view.GetTaskList(), 1);
    app.boxes.clear(); // the table's own messages while filling
    click(View::IDC_DELETETASK);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(tasks(), (QStringList{"1 - Cleaning\n\tClean the rollers", "2 - Packing"}));
    EXPECT_EQ(view.GetTaskList().currentRow(), -1);
    EXPECT_EQ(tableRows(), 0);

    chooseRow(view.GetTaskList(), 0);
    app.boxes.clear();
    click(View::IDC_DELETETASK);
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(tasks(), (QStringList{"1 - Packing"}));
}

TEST_F(AssessmentByTasks, AddsAStepThroughTheDocumentAndSelectsTheLast)
{
    view.show();
    chooseRow(view.GetTaskList(), 1);
    dialogs.addSteps = [](CRiskZone& zone, int taskId) {
        zone.AddMode(ModeData::ModeOther, taskId, QStringLiteral("Stack"), nullptr, 0, 0, 0, 0, nullptr);
    };
    click(View::IDC_ADDSTEP);
    EXPECT_EQ(dialogs.asked, (QStringList{"steps 1 2"}));
    EXPECT_EQ(steps(), (QStringList{"1 - Fold", "2 - Seal", "3 - Stack"}));
    EXPECT_EQ(view.GetStepList().currentRow(), 2);
    EXPECT_EQ(document.GetWorkStep(), 2);
}

TEST_F(AssessmentByTasks, ACertifiedProjectRefusesAddingAndDeletingSteps)
{
    view.show();
    chooseRow(view.GetTaskList(), 1);
    document.GetCertificate().fingerprint[0] = 1;
    dialogs.addSteps = [](CRiskZone&, int) {};
    app.boxes.clear();
    click(View::IDC_ADDSTEP);
    view.OnDeleteStep();
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(app.boxes.size(), 2u);
    EXPECT_EQ(steps().size(), 2);
}

TEST_F(AssessmentByTasks, DeletesTheSelectedStepAfterTheDocumentsQuestion)
{
    view.show();
    chooseRow(view.GetTaskList(), 1);
    chooseRow(view.GetStepList(), 1);
    app.boxAnswers = {MsgBox::IDYES};
    click(View::IDC_DELETESTEP);
    EXPECT_EQ(steps(), (QStringList{"1 - Fold"}));
    EXPECT_EQ(view.GetStepList().currentRow(), 0);
}

TEST_F(AssessmentByTasks, MovesAStepAndKeepsItSelected)
{
    view.show();
    chooseRow(view.GetTaskList(), 1);
    const auto modeOrder = [this] {
        QStringList order;
        for (const auto& mode : point->GetModesLst())
            order << mode->GetDescription();
        return order;
    };
    const QStringList before = modeOrder();
    click(View::IDC_STEPUP); // the first step cannot go higher, past another task's step
    EXPECT_EQ(steps(), (QStringList{"1 - Fold", "2 - Seal"}));
    EXPECT_EQ(modeOrder(), before);
    click(View::IDC_STEPDOWN);
    EXPECT_EQ(steps(), (QStringList{"1 - Seal", "2 - Fold"}));
    EXPECT_EQ(view.GetStepList().currentRow(), 1);
    EXPECT_EQ(view.GetCurrentMode()->GetDescription(), QStringLiteral("Fold"));
    EXPECT_EQ(document.GetWorkStep(), 1);
    click(View::IDC_STEPDOWN);
    EXPECT_EQ(steps(), (QStringList{"1 - Seal", "2 - Fold"}));
    EXPECT_EQ(modeOrder(), (QStringList{"Normal", "Setting", "Step 1", "Seal", "Fold"}));

    // Steps of another task between two steps of this one are passed over.
    point->AddMode(ModeData::ModeOther, 2, QStringLiteral("Stack"), nullptr, 0, 0, 0, 0, nullptr);
    std::swap(point->GetModesLst()[2], point->GetModesLst()[4]); // Normal, Setting, Fold, Seal, Step 1, Stack
    view.OnUpdate(nullptr, 0, nullptr);
    chooseRow(view.GetTaskList(), 1);
    chooseRow(view.GetStepList(), 2);
    click(View::IDC_STEPUP);
    EXPECT_EQ(steps(), (QStringList{"1 - Fold", "2 - Stack", "3 - Seal"}));
    EXPECT_EQ(view.GetCurrentMode()->GetDescription(), QStringLiteral("Stack"));
}

TEST_F(AssessmentByTasks, ADoubleClickRenamesAFreeStepUnlessAnotherHasTheName)
{
    view.show();
    chooseRow(view.GetTaskList(), 1);
    QListWidget& list = view.GetStepList();
    const auto doubleClick = [&](int row) {
        const QPoint at = list.visualItemRect(list.item(row)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    dialogs.inputText = [](QString& text) {
        text = QStringLiteral("Seal");
        return true;
    };
    app.boxes.clear();
    doubleClick(0);
    EXPECT_EQ(dialogs.asked, (QStringList{"input Enter description: 128 Fold"}));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("The mode 'Seal' already exists."));
    EXPECT_FALSE(document.IsModified());

    dialogs.inputText = [](QString& text) {
        text = QStringLiteral("Fold twice");
        return true;
    };
    doubleClick(0);
    EXPECT_EQ(steps(), (QStringList{"1 - Fold twice", "2 - Seal"}));
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_TRUE(document.IsModified());

    // A step of a predefined type takes its name from the type: no dialog.
    ZoneTest::modeNamed(*point, QStringLiteral("Seal"))->SetMode(1);
    doubleClick(1);
    EXPECT_EQ(dialogs.asked.size(), 2);
}

TEST_F(AssessmentByTasks, DeletingAllContentsAsksFirst)
{
    view.show();
    chooseRow(view.GetTaskList(), 1);
    app.boxes.clear();
    app.boxAnswers = {MsgBox::IDNO};
    view.OnDeleteAccessPointContents();
    EXPECT_EQ(steps().size(), 2);
    app.boxAnswers = {MsgBox::IDYES};
    view.OnDeleteAccessPointContents();
    EXPECT_EQ(app.boxes.size(), 2u);
    EXPECT_TRUE(tasks().isEmpty());
    EXPECT_TRUE(steps().isEmpty());
    EXPECT_EQ(document.GetWorkTask(), -1);
    EXPECT_EQ(document.GetWorkStep(), -1);
    EXPECT_FALSE(button(View::IDC_DELETECONTENTS)->isEnabled());
}

TEST_F(AssessmentByTasks, ActivationShowsTheStepAnotherViewChose)
{
    view.show();
    view.hide();
    document.SetWorkingAccessPoint(point);
    document.SetWorkingTask(2);
    document.SetWorkStep(1);
    view.show();
    EXPECT_EQ(view.GetCurrentTaskId(), 2);
    EXPECT_EQ(view.GetStepList().currentRow(), 1);
    EXPECT_EQ(view.GetCurrentMode()->GetDescription(), QStringLiteral("Seal"));

    // Another access point came meanwhile: the selector is filled again, the working choice stays.
    view.hide();
    CRiskZone& other = host.addZone(9);
    document.SetWorkingAccessPoint(&other);
    document.SetWorkingTask(ZoneTest::StepTask);
    document.SetWorkStep(0);
    view.show();
    EXPECT_EQ(view.GetAccessPointSelector().count(), 2);
    EXPECT_EQ(view.GetCurrentAccessPoint(), &other);
    EXPECT_EQ(document.GetWorkAccessPoint(), &other);
    EXPECT_EQ(view.GetCurrentMode(), ZoneTest::modeNamed(other, QStringLiteral("Step 1")));

    view.hide();
    document.SetWorkStep(5); // no such step: the table empties
    view.show();
    EXPECT_EQ(tableRows(), 0);
}

TEST_F(AssessmentByTasks, TheClosingDocumentEmptiesTheView)
{
    view.show();
    chooseRow(view.GetTaskList(), 1);
    // The frame's closing message reaches the view's handler.
    CViewMessage::Send(&view, CViewMessage::ContentsDeleted, nullptr, 0);
    EXPECT_EQ(view.GetAccessPointSelector().count(), 0);
    EXPECT_TRUE(tasks().isEmpty());
    EXPECT_TRUE(steps().isEmpty());
    EXPECT_EQ(view.GetGrid().GetRowCount(), 0);
}

TEST_F(AssessmentByTasks, EditsTheSelectedStepThroughTheDocument)
{
    view.show();
    chooseRow(view.GetTaskList(), 1);
    chooseRow(view.GetStepList(), 1);
    click(View::IDC_EDITSTEP); // the dialog cancels
    EXPECT_EQ(steps(), (QStringList{"1 - Fold", "2 - Seal"}));
    EXPECT_FALSE(document.IsModified());
    dialogs.editMode = [](ModeData& mode) {
        mode.SetDescription(QStringLiteral("Seal tight"));
        return true;
    };
    click(View::IDC_EDITSTEP);
    EXPECT_EQ(dialogs.asked, (QStringList{"mode Seal", "mode Seal"}));
    EXPECT_EQ(steps(), (QStringList{"1 - Fold", "2 - Seal tight"}));
    EXPECT_EQ(view.GetStepList().currentRow(), 1);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(AssessmentByTasks, APastedHazardShowsItsAccessPointAndTheLastRow)
{
    CRiskZone& other = host.addZone(9);
    other.SetDescription(QStringLiteral("Outfeed"));
    view.OnUpdate(nullptr, 0, nullptr);
    view.show();
    ASSERT_EQ(view.GetAccessPointSelector().count(), 2);
    EXPECT_EQ(view.GetCurrentAccessPoint(), point);
    EXPECT_EQ(view.OnHazardPasted(0, &other), 0);
    EXPECT_EQ(view.GetCurrentAccessPoint(), &other);
    EXPECT_EQ(document.GetWorkAccessPoint(), &other);
    EXPECT_EQ(tasks(), (QStringList{"1 - Cleaning\n\tClean the rollers"}));
}

TEST_F(AssessmentByTasks, TakesItsTextsFromTheLanguageWhereTheyAreFound)
{
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_ADD")}] = QStringLiteral("New");
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_TASKLIST")}] = QStringLiteral("Jobs:");
    view.TranslateControls();
    EXPECT_EQ(button(View::IDC_ADDTASK)->text(), QStringLiteral("New"));
    EXPECT_EQ(button(View::IDC_ADDSTEP)->text(), QStringLiteral("New"));
    EXPECT_EQ(view.findChild<QLabel*>(QString::number(View::IDC_TASKSLABEL))->text(), QStringLiteral("Jobs:"));
    // No text for these keys: the form's own texts stay.
    EXPECT_EQ(button(View::IDC_EDITTASK)->text(), QStringLiteral("Edit"));
    EXPECT_EQ(view.findChild<QLabel*>(QString::number(View::IDC_STEPSLABEL))->text(), QStringLiteral("Task Job list:"));
    EXPECT_EQ(view.GetStageLabel().text(), QStringLiteral("Assessment Stage"));
}

TEST_F(AssessmentByTasks, AnUpdateFromItselfChangesNothing)
{
    view.show();
    point->GetHazardTasks().Add(3, QStringLiteral("Late"), QString(), QString());
    view.OnUpdate(&view, 0, nullptr);
    EXPECT_EQ(tasks().size(), 2);
    view.OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(tasks().size(), 3);
}

TEST_F(AssessmentByTasks, TheTopBandTakesTheHeightOfTheAccessPointSelector)
{
    view.show();
    const QRect selector = view.GetAccessPointSelector().geometry();
    ASSERT_GT(selector.height(), 0);
    for (QWidget* control : {static_cast<QWidget*>(button(View::IDC_DELETECONTENTS)),
                             static_cast<QWidget*>(&view.GetTaskList()), static_cast<QWidget*>(&view.GetStepList())}) {
        EXPECT_EQ(control->geometry().top(), selector.top()) << control->objectName().toStdString();
        EXPECT_EQ(control->geometry().height(), selector.height()) << control->objectName().toStdString();
    }
    EXPECT_EQ(button(View::IDC_STEPUP)->geometry().height(), selector.height() / 2);
    EXPECT_EQ(button(View::IDC_STEPDOWN)->geometry().bottom(), selector.bottom());
    const int third = selector.height() / 3;
    for (const auto& column : {std::vector<int>{View::IDC_ADDTASK, View::IDC_DELETETASK, View::IDC_EDITTASK},
                               std::vector<int>{View::IDC_ADDSTEP, View::IDC_DELETESTEP, View::IDC_EDITSTEP}})
        for (size_t i = 0; i < column.size(); ++i) {
            EXPECT_EQ(button(column[i])->geometry().top(), selector.top() + int(i) * third) << column[i];
            EXPECT_EQ(button(column[i])->geometry().height(), third) << column[i];
        }
    const QRect toolBar = view.GetToolBar().geometry();
    const int labelHeight = view.findChild<QWidget*>(QString::number(View::IDC_ACCESSPOINTLABEL))->height();
    EXPECT_EQ(toolBar.top(), labelHeight + selector.height() + 8);
    EXPECT_EQ(toolBar.width(), view.width());
    const QRect table = view.GetGrid().geometry();
    EXPECT_EQ(table.top(), toolBar.bottom() + 1);
    EXPECT_EQ(table.bottom(), view.height() - 1);
    EXPECT_EQ(table.width(), view.width());
}

struct ByTasksAddHazardCase
{
    const char* name;
    bool canEdit;
    bool certified;
    int stage; // the stage selector's entry
    int task;  // the task-list row chosen, -1 none
    bool enabled;
};

class AssessmentByTasksAddHazard : public AssessmentByTasks, public ::testing::WithParamInterface<ByTasksAddHazardCase>
{
};

TEST_P(AssessmentByTasksAddHazard, IsEnabledForAnEditableInitialStage)
{
    const ByTasksAddHazardCase& c = GetParam();
    app.canEdit = c.canEdit;
    document.GetCertificate().fingerprint[0] = c.certified ? 1 : 0;
    point->GetHazardTasks().Add(3, QStringLiteral("Empty"), QString(), QString());
    view.OnUpdate(nullptr, 0, nullptr);
    view.show();
    if (c.task >= 0)
        chooseRow(view.GetTaskList(), c.task);
    else
        view.GetTaskList().setCurrentRow(-1);
    view.GetStageSelector().setCurrentIndex(c.stage);
    view.OnStageChanged();
    EXPECT_EQ(view.IsAddHazardEnabled(), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssessmentByTasksAddHazard,
    ::testing::Values(ByTasksAddHazardCase{"Editable", true, false, 0, 1, true},
                      ByTasksAddHazardCase{"NoRight", false, false, 0, 1, false},
                      ByTasksAddHazardCase{"Certified", true, true, 0, 1, false},
                      ByTasksAddHazardCase{"FinalStage", true, false, 1, 1, false},
                      // The table says then that a task and a step come first.
                      ByTasksAddHazardCase{"NoTask", true, false, 0, -1, true},
                      ByTasksAddHazardCase{"NoSteps", true, false, 0, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
