#include "../riskdata/ZoneTestSupport.h"
#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "app/CDocumentDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CAnalisysTask.h"
#include "riskdata/CAnalisysTaskCollection.h"
#include "riskdata/userDefHRN.h"
#include "riskui/hazards/CTaskEditor.h"
#include "riskui/hazards/CWorkModesDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using RiskAssessmentUI::CTaskEditor;
using RiskAssessmentUI::CWorkModesDlg;
using RisksAssessmentSpace::CAnalisysTask;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;

namespace {

// A check box takes clicks on its box and its text only: the click goes to the box.
void workModesClick(QAbstractButton* button)
{
    const bool box = qobject_cast<QCheckBox*>(button) != nullptr;
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                      box ? QPoint(8, button->height() / 2) : button->rect().center());
}

// The predefined modes Normal (1), Maintenance (2) and the free type Other (4) over the
// standard access point "Infeed": modes "Normal" (1), "Setting" (2) and the step "Step 1" (3)
// of the task "Cleaning", each holding the hazards 7, 3 and 1.
class WorkModesDialogTest : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        insert("MODOS", {{4, "Other"}});
        insert("MOVREK_UI", {{"IDC_DLGCAPTIONJOBTASK", "New step"}, {"IDC_COPYJOB", "Copy data from step:"}});
        zone = ZoneTest::makeZone();
    }

    template <class Control>
    Control* control(int id) const
    {
        return dialog->findChild<Control*>(QString::number(id));
    }
    QComboBox* types() const { return control<QComboBox>(CWorkModesDlg::IDC_MODETYPE); }
    QComboBox* sources() const { return control<QComboBox>(CWorkModesDlg::IDC_SOURCEMODE); }
    QLineEdit* description() const { return control<QLineEdit>(CWorkModesDlg::IDC_DESCRIPTION); }
    QCheckBox* check(int id) const { return control<QCheckBox>(id); }
    void open(CRiskZone* point, int byTask = 0, int taskId = -1)
    {
        dialog = std::make_unique<CWorkModesDlg>(&scoring);
        dialog->SetAccessPoint(point);
        dialog->m_byTask = byTask;
        dialog->m_taskId = taskId;
        dialog->show();
    }
    void chooseType(const QString& name)
    {
        types()->setFocus();
        QTest::keyClick(types(), Qt::Key_Home);
        while (types()->currentText() != name && types()->currentIndex() < types()->count() - 1)
            QTest::keyClick(types(), Qt::Key_Down);
        ASSERT_EQ(types()->currentText(), name);
    }
    void chooseSource(const QString& name)
    {
        sources()->setFocus();
        QTest::keyClick(sources(), Qt::Key_Home);
        while (sources()->currentText() != name && sources()->currentIndex() < sources()->count() - 1)
            QTest::keyClick(sources(), Qt::Key_Down);
        ASSERT_EQ(sources()->currentText(), name);
    }
    void typeDescription(const QString& text)
    {
        description()->selectAll();
        QTest::keyClicks(description(), text);
    }
    void click(int id) const { workModesClick(control<QAbstractButton>(id)); }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& box : host->boxes) {
            EXPECT_EQ(box.style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
            texts << box.prompt;
        }
        return texts;
    }

    RisksAssessmentSpace::userDefHRN scoring;
    std::unique_ptr<CRiskZone> zone;
    std::unique_ptr<CWorkModesDlg> dialog;
};

TEST_F(WorkModesDialogTest, AModeOfOperationStartsWithTheFirstPredefinedType)
{
    open(zone.get());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add work mode"));
    EXPECT_EQ(control<QLineEdit>(CWorkModesDlg::IDC_ZONE)->text(), QStringLiteral("Infeed"));
    EXPECT_FALSE(control<QLineEdit>(CWorkModesDlg::IDC_TASK)->isVisible());
    EXPECT_FALSE(control<QLabel>(CWorkModesDlg::IDC_STATICTASK)->isVisible());
    ASSERT_EQ(types()->count(), 3);
    EXPECT_EQ(types()->currentText(), QStringLiteral("Normal"));
    EXPECT_EQ(description()->text(), QStringLiteral("Normal"));
    EXPECT_FALSE(description()->isEnabled());
    EXPECT_EQ(check(CWorkModesDlg::IDC_COPYMODE)->text(), QStringLiteral("Copy data from mode:"));
    EXPECT_TRUE(check(CWorkModesDlg::IDC_COPYMODE)->isEnabled());
    EXPECT_FALSE(sources()->isEnabled());
    // Every mode of the access point may be the source, a task's step too.
    ASSERT_EQ(sources()->count(), 3);
    EXPECT_EQ(sources()->itemText(2), QStringLiteral("Step 1"));
    EXPECT_EQ(sources()->itemData(2).toInt(), 3);
    EXPECT_EQ(sources()->currentIndex(), -1);

    chooseType(QStringLiteral("Other"));
    EXPECT_EQ(description()->text(), QString());
    EXPECT_TRUE(description()->isEnabled());
    chooseType(QStringLiteral("Maintenance"));
    EXPECT_EQ(description()->text(), QStringLiteral("Maintenance"));
    EXPECT_FALSE(description()->isEnabled());
}

// The longest predefined name reads whole in the type list and in the description.
TEST_F(WorkModesDialogTest, ALongModeNameReadsWhole)
{
    const QString name = QStringLiteral("Decommissioning, dismantling and disposal");
    insert("MODOS", {{5, "Decommissioning, dismantling and disposal"}});
    open(zone.get());
    chooseType(name);
    QApplication::processEvents();
    ASSERT_EQ(description()->text(), name);
    EXPECT_EQ(description()->cursorPosition(), 0);
    const int needed = description()->fontMetrics().horizontalAdvance(name);
    EXPECT_GE(description()->width(), needed) << "the description";
    EXPECT_GE(types()->width(), needed) << "the type list";
}

TEST_F(WorkModesDialogTest, TheCopyChoiceSurvivesAChangeOfType)
{
    open(zone.get());
    click(CWorkModesDlg::IDC_COPYMODE);
    ASSERT_TRUE(sources()->isEnabled());
    chooseSource(QStringLiteral("Setting"));
    chooseType(QStringLiteral("Other"));
    EXPECT_TRUE(check(CWorkModesDlg::IDC_COPYMODE)->isChecked());
    EXPECT_TRUE(sources()->isEnabled());
    EXPECT_EQ(sources()->currentText(), QStringLiteral("Setting"));
    click(CWorkModesDlg::IDC_COPYMODE);
    EXPECT_FALSE(sources()->isEnabled());
}

TEST_F(WorkModesDialogTest, TheCopyOptionsTakeTheShallowerOnesAndClearTogether)
{
    constexpr int Final = CWorkModesDlg::IDC_COPYHRNF;
    constexpr int Measures = CWorkModesDlg::IDC_COPYHRNFMC;
    constexpr int Gap = CWorkModesDlg::IDC_COPYHRNFMCGAP;
    const struct
    {
        std::vector<int> clicks;
        bool final, measures, gap;
    } cases[] = {
        {{Final}, true, false, false},
        {{Measures}, true, true, false},
        {{Gap}, true, true, true},
        {{Gap, Final}, false, false, false},
        {{Gap, Measures}, false, false, false},
        {{Gap, Gap}, false, false, false},
        {{Measures, Gap}, true, true, true},
        {{Final, Measures, Measures}, false, false, false},
    };
    for (const auto& c : cases) {
        open(zone.get());
        for (int id : c.clicks)
            click(id);
        std::string clicks;
        for (int id : c.clicks)
            clicks += std::to_string(id) + " ";
        EXPECT_EQ(check(Final)->isChecked(), c.final) << clicks;
        EXPECT_EQ(check(Measures)->isChecked(), c.measures) << clicks;
        EXPECT_EQ(check(Gap)->isChecked(), c.gap) << clicks;
    }
}

TEST_F(WorkModesDialogTest, OkAddsTheModeWithCopiesOfTheSourcesHazards)
{
    open(zone.get());
    chooseType(QStringLiteral("Other"));
    typeDescription(QStringLiteral("Loading"));
    click(CWorkModesDlg::IDC_COPYMODE);
    chooseSource(QStringLiteral("Normal"));
    click(CWorkModesDlg::IDC_COPYHRNFMC);
    click(CWorkModesDlg::IDC_OK);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(host->boxes.empty());
    const ModeData* added = ZoneTest::modeNamed(*zone, QStringLiteral("Loading"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added, zone->GetModesLst().back().get());
    EXPECT_EQ(added->GetMode(), ModeData::ModeOther);
    EXPECT_EQ(added->GetTaskId(), -1);
    ASSERT_EQ(added->GetCount(), 3);
    // The measures came along with the final scoring.
    EXPECT_EQ(added->GetAt(0)->GetDescription(), ZoneTest::label(7, QStringLiteral("Normal")));
    EXPECT_EQ(added->GetAt(0)->GetMCCount(), 1);
}

TEST_F(WorkModesDialogTest, RefusedEntriesKeepTheDialogOpenWithTheirWarning)
{
    open(zone.get());
    click(CWorkModesDlg::IDC_COPYMODE);
    click(CWorkModesDlg::IDC_OK);
    chooseSource(QStringLiteral("Setting"));
    // The source is found by its type: a mode whose type changed meanwhile is gone.
    ZoneTest::modeNamed(*zone, QStringLiteral("Setting"))->SetMode(9);
    click(CWorkModesDlg::IDC_OK);
    click(CWorkModesDlg::IDC_COPYMODE);
    chooseType(QStringLiteral("Other"));
    click(CWorkModesDlg::IDC_OK);
    typeDescription(QStringLiteral("Step 1"));
    click(CWorkModesDlg::IDC_OK);
    EXPECT_EQ(boxTexts(), (QStringList{"You must select a source mode to copy the data",
                                       "The mode you're trying to copy does not exits",
                                       "You must enter a description for the mode.",
                                       "The mode 'Step 1' already exists."}));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(zone->GetModesLst().size(), 3u);
}

TEST_F(WorkModesDialogTest, WithoutModesTheCopyHasNoSource)
{
    CRiskZone bare;
    bare.SetDescription(QStringLiteral("Outfeed"));
    open(&bare);
    EXPECT_TRUE(check(CWorkModesDlg::IDC_COPYMODE)->isEnabled());
    EXPECT_EQ(sources()->count(), 0);
    click(CWorkModesDlg::IDC_COPYMODE);
    click(CWorkModesDlg::IDC_OK);
    EXPECT_EQ(boxTexts(), QStringList{"You must select a source mode to copy the data"});
    EXPECT_TRUE(bare.GetModesLst().empty());
}

TEST_F(WorkModesDialogTest, AStepOfATaskIsAlwaysOfTheFreeType)
{
    open(zone.get(), 1, ZoneTest::StepTask);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("New step"));
    EXPECT_EQ(check(CWorkModesDlg::IDC_COPYMODE)->text(), QStringLiteral("Copy data from step:"));
    EXPECT_EQ(control<QLineEdit>(CWorkModesDlg::IDC_TASK)->text(), QStringLiteral("Cleaning"));
    EXPECT_TRUE(control<QLineEdit>(CWorkModesDlg::IDC_TASK)->isVisible());
    EXPECT_FALSE(types()->isVisible());
    EXPECT_FALSE(types()->isEnabled());
    EXPECT_FALSE(control<QLabel>(CWorkModesDlg::IDC_STATICMODETYPE)->isVisible());
    EXPECT_EQ(description()->text(), QString());
    EXPECT_TRUE(description()->isEnabled());
    click(CWorkModesDlg::IDC_OK);
    EXPECT_EQ(boxTexts(), QStringList{"You must enter a description for the mode."});
    typeDescription(QStringLiteral("Step 2"));
    click(CWorkModesDlg::IDC_OK);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const ModeData* added = zone->GetModesLst().back().get();
    EXPECT_EQ(added->GetDescription(), QStringLiteral("Step 2"));
    EXPECT_EQ(added->GetMode(), ModeData::ModeOther);
    EXPECT_EQ(added->GetTaskId(), ZoneTest::StepTask);
}

TEST_F(WorkModesDialogTest, WithoutAnAccessPointOkAddsNothing)
{
    open(nullptr);
    EXPECT_FALSE(check(CWorkModesDlg::IDC_COPYMODE)->isEnabled());
    click(CWorkModesDlg::IDC_OK);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(host->boxes.empty());
}

// ---- the task editor

class TaskEditorTest : public WorkModesDialogTest
{
protected:
    void openEditor(int editing, CAnalisysTask* task)
    {
        editor = std::make_unique<CTaskEditor>(editing);
        editor->SetTask(task, zone.get());
        editor->show();
    }
    template <class Control>
    Control* field(int id) const
    {
        return editor->findChild<Control*>(QString::number(id));
    }
    QComboBox* name() const { return field<QComboBox>(CTaskEditor::IDC_TASKNAME); }
    QPushButton* ok() const { return field<QPushButton>(CTaskEditor::IDC_OK); }

    std::unique_ptr<CTaskEditor> editor;
};

TEST_F(TaskEditorTest, ANewTaskIsNamedByTypingOrPickingAndMayCopyAnother)
{
    zone->GetHazardTasks().Add(3, QStringLiteral("Setup"), QString(), QString());
    CAnalisysTask task;
    openEditor(CTaskEditor::NewTask, &task);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Task Editor"));
    EXPECT_EQ(field<QLineEdit>(CTaskEditor::IDC_ZONE)->text(), QStringLiteral("Infeed"));
    EXPECT_FALSE(field<QLineEdit>(CTaskEditor::IDC_BODYPART)->isVisible());
    // The predefined names in alphabetical order.
    ASSERT_EQ(name()->count(), 3);
    EXPECT_EQ(name()->itemText(0), QStringLiteral("Maintenance"));
    EXPECT_EQ(name()->itemData(0).toInt(), 2);
    EXPECT_EQ(editor->focusWidget(), name());
    const auto* sources = field<QComboBox>(CTaskEditor::IDC_SOURCETASK);
    ASSERT_EQ(sources->count(), 2);
    EXPECT_EQ(sources->itemText(1), QStringLiteral("2 - Setup"));
    EXPECT_EQ(sources->itemData(1).toInt(), 3);
    EXPECT_FALSE(ok()->isEnabled());

    QTest::keyClicks(name(), QStringLiteral("Re"));
    EXPECT_TRUE(ok()->isEnabled());
    name()->setEditText(QString());
    EXPECT_FALSE(ok()->isEnabled());
    name()->setCurrentIndex(1);
    EXPECT_EQ(name()->currentText(), QStringLiteral("Normal"));
    EXPECT_TRUE(ok()->isEnabled());

    QTest::keyClicks(field<QPlainTextEdit>(CTaskEditor::IDC_DESCRIPTION), QStringLiteral("Day shift"));
    workModesClick(field<QCheckBox>(CTaskEditor::IDC_COPYTASK));
    field<QComboBox>(CTaskEditor::IDC_SOURCETASK)->setCurrentIndex(1);
    // The copy options do not take one another along here.
    workModesClick(field<QCheckBox>(CTaskEditor::IDC_COPYHRNFMCGAP));
    QTest::mouseClick(ok(), Qt::LeftButton);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(task.GetName(), QStringLiteral("Normal"));
    EXPECT_EQ(task.GetDescription(), QStringLiteral("Day shift"));
    EXPECT_EQ(editor->GetSourceTaskId(), 3);
    EXPECT_EQ(editor->GetCopyFinalHRN(), 0);
    EXPECT_EQ(editor->GetCopyMeasures(), 0);
    EXPECT_EQ(editor->GetCopyGap(), 1);
}

TEST_F(TaskEditorTest, ACopyWithoutASourceCopiesNothing)
{
    CAnalisysTask task;
    openEditor(CTaskEditor::NewTask, &task);
    QTest::keyClicks(name(), QStringLiteral("Repair"));
    workModesClick(field<QCheckBox>(CTaskEditor::IDC_COPYTASK));
    QTest::mouseClick(ok(), Qt::LeftButton);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(task.GetName(), QStringLiteral("Repair"));
    EXPECT_EQ(editor->GetSourceTaskId(), 0);
}

TEST_F(TaskEditorTest, AnExistingTaskShowsItsDataAndNeverOffersACopy)
{
    CAnalisysTask& task = *zone->GetHazardTasks().FindTask(ZoneTest::StepTask);
    openEditor(CTaskEditor::ExistingTask, &task);
    EXPECT_EQ(name()->currentText(), QStringLiteral("Cleaning"));
    EXPECT_EQ(field<QPlainTextEdit>(CTaskEditor::IDC_DESCRIPTION)->toPlainText(), QStringLiteral("Clean the rollers"));
    EXPECT_EQ(field<QLineEdit>(CTaskEditor::IDC_BODYPART)->text(), QStringLiteral("hands"));
    EXPECT_TRUE(ok()->isEnabled());
    for (int id : {int(CTaskEditor::IDC_COPYTASK), int(CTaskEditor::IDC_SOURCETASK), int(CTaskEditor::IDC_COPYHRNF),
                   int(CTaskEditor::IDC_COPYHRNFMC), int(CTaskEditor::IDC_COPYHRNFMCGAP)})
        EXPECT_FALSE(field<QWidget>(id)->isEnabled()) << id;
    EXPECT_FALSE(field<QCheckBox>(CTaskEditor::IDC_COPYTASK)->isChecked());
    name()->setEditText(QStringLiteral("Wiping"));
    QTest::mouseClick(ok(), Qt::LeftButton);
    EXPECT_EQ(task.GetName(), QStringLiteral("Wiping"));
    EXPECT_EQ(task.GetBodyPart(), QStringLiteral("hands"));
    EXPECT_EQ(editor->GetSourceTaskId(), 0);
}

// ---- through the dialog factory

template <class Dialog>
void workModesClickIn(Dialog& shown, int id)
{
    workModesClick(shown.template findChild<QAbstractButton*>(QString::number(id)));
}

TEST_F(WorkModesDialogTest, TheFactoryAnswersOkOnlyWhenAModeWasAdded)
{
    CDocumentDialogs dialogs(nullptr);
    {
        const NextModalDialog<CWorkModesDlg> answer(
            [](CWorkModesDlg& shown) { workModesClickIn(shown, CWorkModesDlg::IDC_CANCEL); });
        EXPECT_FALSE(dialogs.AddAccessPointModes(scoring, 0, -1, *zone));
    }
    // "Normal" exists: refused, then Cancel.
    {
        const NextModalDialog<CWorkModesDlg> answer([](CWorkModesDlg& shown) {
            workModesClickIn(shown, CWorkModesDlg::IDC_OK);
            EXPECT_TRUE(shown.isVisible());
            workModesClickIn(shown, CWorkModesDlg::IDC_CANCEL);
        });
        EXPECT_FALSE(dialogs.AddAccessPointModes(scoring, 0, -1, *zone));
    }
    {
        const NextModalDialog<CWorkModesDlg> answer([](CWorkModesDlg& shown) {
            auto* types = shown.findChild<QComboBox*>(QString::number(CWorkModesDlg::IDC_MODETYPE));
            types->setCurrentIndex(types->findData(2));
            workModesClickIn(shown, CWorkModesDlg::IDC_OK);
        });
        EXPECT_TRUE(dialogs.AddAccessPointModes(scoring, 0, -1, *zone));
    }
    EXPECT_EQ(zone->GetModesLst().back()->GetDescription(), QStringLiteral("Maintenance"));
    {
        const NextModalDialog<CWorkModesDlg> answer([](CWorkModesDlg& shown) {
            shown.findChild<QLineEdit*>(QString::number(CWorkModesDlg::IDC_DESCRIPTION))->setText(QStringLiteral("Wipe"));
            workModesClickIn(shown, CWorkModesDlg::IDC_OK);
        });
        EXPECT_TRUE(dialogs.AddAccessPointModes(scoring, 1, ZoneTest::StepTask, *zone));
    }
    EXPECT_EQ(zone->GetModesLst().back()->GetTaskId(), ZoneTest::StepTask);
    EXPECT_EQ(host->boxes.size(), 1u);
}

TEST_F(TaskEditorTest, TheFactoryHandsOnTheTaskAndTheCopyChoice)
{
    CDocumentDialogs dialogs(nullptr);
    CAnalisysTask task;
    TaskEditorChoice choice;
    {
        const NextModalDialog<CTaskEditor> answer(
            [](CTaskEditor& shown) { workModesClickIn(shown, CTaskEditor::IDC_CANCEL); });
        EXPECT_FALSE(dialogs.EditTask(nullptr, CTaskEditor::NewTask, task, *zone, choice));
    }
    EXPECT_EQ(task.GetName(), QString());
    {
        const NextModalDialog<CTaskEditor> answer([](CTaskEditor& shown) {
            shown.findChild<QComboBox*>(QString::number(CTaskEditor::IDC_TASKNAME))->setEditText(QStringLiteral("Repair"));
            workModesClickIn(shown, CTaskEditor::IDC_COPYTASK);
            shown.findChild<QComboBox*>(QString::number(CTaskEditor::IDC_SOURCETASK))->setCurrentIndex(0);
            workModesClickIn(shown, CTaskEditor::IDC_COPYHRNF);
            workModesClickIn(shown, CTaskEditor::IDC_COPYHRNFMC);
            workModesClickIn(shown, CTaskEditor::IDC_OK);
        });
        EXPECT_TRUE(dialogs.EditTask(nullptr, CTaskEditor::NewTask, task, *zone, choice));
    }
    EXPECT_EQ(task.GetName(), QStringLiteral("Repair"));
    EXPECT_EQ(choice.sourceTaskId, ZoneTest::StepTask);
    EXPECT_EQ(choice.copyFinalHRN, 1);
    EXPECT_EQ(choice.copyFinalHRNAndMeasures, 1);
    EXPECT_EQ(choice.copyGap, 0);
}

} // namespace
