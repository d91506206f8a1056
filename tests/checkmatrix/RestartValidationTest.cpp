#include "DialogControl.h"
#include "RiskAssessmentBuilder.h"
#include "ScriptedFileChooser.h"
#include "ValidationViewScene.h"

#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "modules/checkmatrix/dialogs/CDlgResetValidations.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimeZone>

namespace RestartValidationTest {

using namespace LayoutMatrixSpace;
using DialogControl::control;
using Dlg = CDlgResetValidations;

// ---------------------------------------------------------------- the options dialog

class ResetOptionsDialog : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        dialog = std::make_unique<Dlg>();
        dialog->show();
    }

    void click(int id) { control<QAbstractButton>(*dialog, id)->click(); }

    std::unique_ptr<Dlg> dialog;
};

TEST_F(ResetOptionsDialog, NewFileGetsTheProjectSuffixUnlessItEndsExactlyInIt)
{
    struct Case
    {
        const char* typed;
        const char* path;
    };
    const Case cases[] = {{"a", "a.zub"}, {"a.ZUB", "a.ZUB.zub"}, {"a.zub", "a.zub"}, {"dir.zub/a", "dir.zub/a.zub"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Dlg options;
        options.show();
        control<QAbstractButton>(options, Dlg::IDC_NEW_FILE)->click();
        DialogControl::retype(options, Dlg::IDC_NEW_PATH, QString::fromUtf8(c.typed));
        control<QAbstractButton>(options, Dlg::IDC_OK)->click();
        EXPECT_EQ(options.result(), QDialog::Accepted);
        EXPECT_EQ(options.GetTarget(), 1);
        EXPECT_EQ(options.GetNewPath(), QString::fromUtf8(c.path));
        EXPECT_EQ(control<QLineEdit>(options, Dlg::IDC_NEW_PATH)->text(), QString::fromUtf8(c.path)) << "shown";
    }
}

TEST_F(ResetOptionsDialog, EmptyNewFileKeepsTheDialogOpenWithTheFocusOnThePath)
{
    click(Dlg::IDC_NEW_FILE);
    click(Dlg::IDC_OK);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->focusWidget(), control<QLineEdit>(*dialog, Dlg::IDC_NEW_PATH));
    click(Dlg::IDC_CURRENT_FILE);
    click(Dlg::IDC_OK);
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << "the current file needs no path";
    EXPECT_EQ(dialog->GetTarget(), 0);
}

TEST_F(ResetOptionsDialog, PathAndBrowseServeTheNewFileOnly)
{
    auto* path = control<QLineEdit>(*dialog, Dlg::IDC_NEW_PATH);
    auto* browse = control<QAbstractButton>(*dialog, Dlg::IDC_BROWSE);
    EXPECT_FALSE(path->isEnabled());
    EXPECT_FALSE(browse->isEnabled());
    click(Dlg::IDC_NEW_FILE);
    EXPECT_TRUE(path->isEnabled());
    EXPECT_TRUE(browse->isEnabled());
    click(Dlg::IDC_CURRENT_FILE);
    EXPECT_FALSE(path->isEnabled());
    EXPECT_FALSE(browse->isEnabled());
}

TEST_F(ResetOptionsDialog, MethodListStartsAtTheProjectsMethodAndFollowsTheChoice)
{
    auto* methods = control<QComboBox>(*dialog, Dlg::IDC_METHOD);
    ASSERT_EQ(methods->count(), 2);
    EXPECT_EQ(methods->itemText(0), QStringLiteral("Fast Mode (for experts)"));
    EXPECT_EQ(methods->itemText(1), QStringLiteral("Step by Step"));
    dialog->SetMethod(1);
    EXPECT_EQ(methods->currentIndex(), 1);
    EXPECT_EQ(dialog->GetMethod(), 1);
    methods->setCurrentIndex(0);
    EXPECT_EQ(dialog->GetMethod(), 0);
}

TEST_F(ResetOptionsDialog, BrowseAsksForAProjectFileAndCancelEmptiesThePath)
{
    insert("MOVREK_UI", {{"FILE_FILTER_QEN", "Qentar Project (*.zub)|*.zub||"}});
    ScriptedFileChooser chooser;
    chooser.answers = {QStringLiteral("/projects/validated.zub")};
    click(Dlg::IDC_NEW_FILE);
    click(Dlg::IDC_BROWSE);
    EXPECT_EQ(chooser.asked, 1);
    EXPECT_EQ(chooser.request.filter, QStringLiteral("Qentar Project (*.zub)|*.zub||"));
    EXPECT_EQ(dialog->GetNewPath(), QStringLiteral("/projects/validated.zub"));
    click(Dlg::IDC_BROWSE);
    EXPECT_EQ(dialog->GetNewPath(), QString());
}

// ---------------------------------------------------------------- the restart

class RestartValidation : public ValidationViewScene
{
protected:
    void SetUp() override
    {
        ValidationViewScene::SetUp();
        document().SetValidationMethod(CValidableElement::StepByStep);
        matrix->doorSwitch->SetFuncValidation(1);
        ASSERT_EQ(matrix->stopToContactor->GetValidation(), 1);
        answer = MsgBox::IDOK;
    }

    // The reset options chosen in the dialog when it runs.
    void chooseOptions(int method, const QString& newFile = {})
    {
        script = [this, method, newFile](QDialog& dialog) {
            auto* options = qobject_cast<Dlg*>(&dialog);
            ASSERT_NE(options, nullptr);
            EXPECT_EQ(options->GetMethod(), int(document().GetValidationMethod())) << "starts at the project's";
            control<QComboBox>(*options, Dlg::IDC_METHOD)->setCurrentIndex(method);
            if (!newFile.isEmpty()) {
                control<QAbstractButton>(*options, Dlg::IDC_NEW_FILE)->click();
                DialogControl::retype(*options, Dlg::IDC_NEW_PATH, newFile);
                control<QAbstractButton>(*options, Dlg::IDC_OK)->click();
            }
        };
    }

    bool validationsReset() const
    {
        return matrix->stopToContactor->GetValidation() == 0 && matrix->doorSwitch->GetFuncvalidation() == 0
               && matrix->doorToLogic->IsEmptyValidation();
    }

    QTemporaryDir folder;
};

TEST_F(RestartValidation, BothKindsPresentAskWhichAndCancelChangesNothing)
{
    const QByteArray before = layoutBytes();
    view->OnViewCommand(CValidationView::RestartCommand);
    ASSERT_EQ(host->questions.size(), 1u);
    EXPECT_EQ(host->questions[0].mainInstruction, QStringLiteral("Select the type of validation you want to restart:"));
    EXPECT_EQ(host->questions[0].options,
              (QStringList{QStringLiteral("Reiniciar los tests de validación de los Elementos"),
                           QStringLiteral("Restart the validation of the Corrective Measures")}));
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(layoutBytes(), before);
    EXPECT_FALSE(document().IsModified());
}

TEST_F(RestartValidation, ShippedRowsGiveTheQuestionAndTheDialogTheirEnglishTexts)
{
    loadShippedCommandRows();
    host->taskAnswers = {{MsgBox::IDOK, MsgBox::FirstTaskOptionId}};
    answer = MsgBox::IDCANCEL;
    QStringList dialogTexts;
    script = [&dialogTexts](QDialog& dialog) {
        dialogTexts << dialog.windowTitle() << control<QComboBox>(dialog, Dlg::IDC_METHOD)->itemText(0)
                    << control<QAbstractButton>(dialog, Dlg::IDC_NEW_FILE)->text();
    };
    view->RestartValidation();
    ASSERT_EQ(host->questions.size(), 1u);
    EXPECT_EQ(host->questions[0].options.value(0), QStringLiteral("Restart the validation tests of the Elements"));
    EXPECT_EQ(dialogTexts, (QStringList{"Reset validations options", "Fast Mode (for experts)",
                                        "Reset validations and save a new project file"}));
}

TEST_F(RestartValidation, FastModeChosenInAStepByStepProjectSwitchesTheMethodAndResets)
{
    host->taskAnswers = {{MsgBox::IDOK, MsgBox::FirstTaskOptionId}};
    select({matrix->doorSwitch});
    chooseOptions(CValidableElement::FastMethod);
    view->OnHandleContextCommand(CValidationView::RestartMenuCommand, QPoint());
    EXPECT_EQ(ran, QStringList{QStringLiteral("CDlgResetValidations")});
    EXPECT_EQ(document().GetValidationMethod(), CValidableElement::FastMethod);
    EXPECT_TRUE(validationsReset());
    EXPECT_TRUE(document().IsModified());
    EXPECT_EQ(view->GetSelectedCount(), 0);
}

TEST_F(RestartValidation, CancelledOptionsChangeNothing)
{
    host->taskAnswers = {{MsgBox::IDOK, MsgBox::FirstTaskOptionId}};
    const QByteArray before = layoutBytes();
    answer = MsgBox::IDCANCEL;
    chooseOptions(CValidableElement::FastMethod);
    view->RestartValidation();
    EXPECT_EQ(ran.size(), 1);
    EXPECT_EQ(layoutBytes(), before);
    EXPECT_EQ(document().GetValidationMethod(), CValidableElement::StepByStep);
}

TEST_F(RestartValidation, NewFileKeepsTheProjectAsValidatedWhileTheResetGoesOnInTheProjectsOwnFile)
{
    host->taskAnswers = {{MsgBox::IDOK, MsgBox::FirstTaskOptionId}};
    const QString own = QDir(folder.path()).filePath(QStringLiteral("machine.zub"));
    ASSERT_TRUE(document().DoSave(own));
    const QString typed = QDir(folder.path()).filePath(QStringLiteral("validated"));
    chooseOptions(CValidableElement::StepByStep, typed);
    view->OnHandleContextCommand(CValidationView::RestartMenuCommand, QPoint());
    const QString written = typed + QStringLiteral(".zub");
    ASSERT_TRUE(QFile::exists(written));
    EXPECT_TRUE(validationsReset());
    EXPECT_EQ(document().GetPathName(), own);
    EXPECT_TRUE(document().IsModified()) << "the reset is in no file yet";
    // File > Save after the restart: bound to the new file, it overwrote the validated project.
    ASSERT_TRUE(document().DoFileSave());
    // Reading checks the element types against the language database's.
    std::vector<QVariantList> types;
    for (int type = 7; type <= 40; ++type)
        types.push_back({type, 200 + type, 0, 0, 0, 0, QStringLiteral("Type %1").arg(type), "T"});
    insert("MATRIX_ELEMENTS", types);
    host->LoadReferenceCaches();
    const auto holdsAValidatedLink = [this](const QString& path) {
        CMovrekDoc reopened;
        EXPECT_TRUE(reopened.OnOpenDocument(path)) << host->prompts().back().toStdString();
        bool validated = false;
        for (CLayoutObject* object : reopened.GetLayoutLinkLst())
            validated |= static_cast<CLayoutLink*>(object)->GetValidation() == 1;
        return validated;
    };
    EXPECT_TRUE(holdsAValidatedLink(written)) << "the new file holds the project before the reset";
    EXPECT_FALSE(holdsAValidatedLink(own)) << "the project's own file holds the reset";
}

TEST_F(RestartValidation, FailedSaveResetsNothing)
{
    host->taskAnswers = {{MsgBox::IDOK, MsgBox::FirstTaskOptionId}};
    const QByteArray before = layoutBytes();
    chooseOptions(CValidableElement::FastMethod, QDir(folder.path()).filePath(QStringLiteral("missing/validated")));
    view->RestartValidation();
    ASSERT_FALSE(host->boxes.empty());
    EXPECT_EQ(host->boxes.back().prompt, QStringLiteral("ERROR: Could not write new project file"));
    EXPECT_EQ(host->boxes.back().style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
    EXPECT_EQ(layoutBytes(), before);
    EXPECT_EQ(document().GetValidationMethod(), CValidableElement::StepByStep);
    EXPECT_TRUE(document().GetPathName().isEmpty());
}

TEST_F(RestartValidation, NothingIsAskedOrResetForWhoMayNotEdit)
{
    host->taskAnswers = {{MsgBox::IDOK, MsgBox::FirstTaskOptionId}, {MsgBox::IDOK, MsgBox::FirstTaskOptionId}};
    chooseOptions(CValidableElement::FastMethod);
    asEachWhoMayNotEdit(document(), [&] {
        const QByteArray before = layoutBytes();
        view->OnViewCommand(CValidationView::RestartCommand);
        view->OnHandleContextCommand(CValidationView::RestartMenuCommand, QPoint());
        view->RestartCMValidationOfAllZones(0);
        EXPECT_EQ(layoutBytes(), before);
    });
    EXPECT_TRUE(host->questions.empty());
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(RestartValidation, ElementsWithoutAccessPointsGoStraightToTheOptions)
{
    CMovrekDoc elementsOnly;
    elementsOnly.SetValidationMethod(CValidableElement::StepByStep);
    auto& output = DocumentLayoutBuilder(elementsOnly).place<CLayoutOutputElement>(9901, FixtureTypes::Output);
    output.SetFuncValidation(1);
    view->SetDocument(&elementsOnly);
    script = {};
    view->RestartValidation();
    EXPECT_TRUE(host->questions.empty());
    EXPECT_EQ(ran, QStringList{QStringLiteral("CDlgResetValidations")});
    EXPECT_EQ(output.GetFuncvalidation(), 0);
    view->SetDocument(&document());
}

// ---------------------------------------------------------------- corrective measures

class RestartMeasureValidation : public RestartValidation
{
protected:
    void SetUp() override
    {
        RestartValidation::SetUp();
        RiskAssessmentBuilder::AddAccessPoint(zonesOnly, 7, QStringLiteral("Loading station"),
                                              QStringLiteral("{00000000-0000-0000-0000-000000000007}"), 0);
        RisksAssessmentSpace::CRiskZone& zone = *zonesOnly.GetAccessPointsArray().GetAt(0);
        RisksAssessmentSpace::ModeData& task =
            RiskAssessmentBuilder::AddTask(zone, 1, QStringLiteral("Loading"), {101});
        measure = &RiskAssessmentBuilder::AddMeasure(*task.GetAt(0), 1, {5}, 3);
        for (RisksAssessmentSpace::MCValidationData* record : {measure->GetMCImplData(), measure->GetMCValData()}) {
            record->setStatus(1);
            record->setDate(validatedOn);
            record->setDateDefault(0);
            RisksAssessmentSpace::CResponsibleData person;
            person.setName(QStringLiteral("Ann Example"));
            record->setResponsible(person);
        }
        view->SetDocument(&zonesOnly);
    }

    void TearDown() override
    {
        view->SetDocument(&document());
        RestartValidation::TearDown();
    }

    const QDateTime validatedOn = QDateTime(QDate(2024, 3, 5), QTime(10, 30), QTimeZone::utc());
    CMovrekDoc zonesOnly;
    RisksAssessmentSpace::MCData* measure = nullptr;
};

TEST_F(RestartMeasureValidation, OnlyResponsibleDataKeepsStatesAndDates)
{
    host->taskAnswers = {{MsgBox::IDOK, MsgBox::FirstTaskOptionId}};
    view->RestartValidation();
    ASSERT_EQ(host->questions.size(), 1u) << "access points alone skip the first question";
    EXPECT_EQ(host->questions[0].mainInstruction, QStringLiteral("Select what data you want to restore:"));
    EXPECT_EQ(host->questions[0].options, (QStringList{QStringLiteral("Reset only responsible data"),
                                                       QStringLiteral("Reset data of the responsible and states")}));
    for (const RisksAssessmentSpace::MCValidationData* record : {measure->GetMCImplData(), measure->GetMCValData()}) {
        EXPECT_EQ(record->getStatus(), 1);
        EXPECT_EQ(record->getDate(), validatedOn.toLocalTime());
        EXPECT_TRUE(record->getResponsible()->getName().isEmpty());
        EXPECT_EQ(record->isDateDefault(), 1);
    }
    EXPECT_TRUE(zonesOnly.IsModified());
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(RestartMeasureValidation, ResponsibleAndStatesClearsTheStatesAndCancelNothing)
{
    host->taskAnswers = {{MsgBox::IDCANCEL, MsgBox::FirstTaskOptionId}};
    view->RestartValidation();
    EXPECT_EQ(measure->GetMCValData()->getResponsible()->getName(), QStringLiteral("Ann Example"));
    EXPECT_FALSE(zonesOnly.IsModified());
    host->taskAnswers = {{MsgBox::IDOK, MsgBox::FirstTaskOptionId + 1}};
    view->RestartValidation();
    EXPECT_EQ(measure->GetMCValData()->getStatus(), 0);
    EXPECT_EQ(measure->GetMCImplData()->getStatus(), 0);
    EXPECT_TRUE(measure->GetMCValData()->getResponsible()->getName().isEmpty());
}

} // namespace RestartValidationTest
