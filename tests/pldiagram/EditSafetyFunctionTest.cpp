#include "PLDiagramLayoutScene.h"
#include "SFEditorScene.h"
#include "SmallScreenFit.h"

#include "controls/CMultiTabDlg.h"
#include "layout/CLayoutLink.h"
#include "modules/pldiagram/dialogs/CFuncPlrDlg.h"
#include "modules/pldiagram/dialogs/CSFInfoTab.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace EditSafetyFunctionTest {

using namespace PLDiagramProject;
using PerformanceLevelCalculation::FuncDataPLGfx;

// The PL diagram project on the tab's layout view, whose safety-function editor the tests
// answer: each answer edits the two pages and ends with OK, as the button does, or Cancel.
class SFEditor : public SFEditorScene
{
protected:
    using Edit = std::function<void(CSFInfoTab&, CFuncPlrDlg&)>;

    void SetUp() override
    {
        SFEditorScene::SetUp();
        // The view's menus read their texts from the language database.
        exec(QStringLiteral("CREATE TABLE [PLGFX_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, Descripcion TEXT);"));
        ShowWholeLayoutPage(view, document, QSize(800, 600));
        view.OnInitialUpdate();
        document.GetAlertManagerPL().Stop();
        document.SetModifiedFlag(false);
    }

    void answer(Edit edit, bool ok = true)
    {
        host->modal = [this, edit, ok](QDialog& dialog) {
            ++editors;
            auto* editor = dynamic_cast<CustomUICtrls::CMultiTabDlg*>(&dialog);
            if (!editor)
                return int(MsgBox::IDCANCEL);
            editor->show();
            title = editor->windowTitle();
            editor->GetMFCTabCtrl()->setCurrentIndex(1);
            edit(*qobject_cast<CSFInfoTab*>(editor->GetDialogTabByIDD(CSFInfoTab::IDD)),
                 *qobject_cast<CFuncPlrDlg*>(editor->GetDialogTabByIDD(CFuncPlrDlg::IDD)));
            if (ok)
                editor->accept();
            else
                editor->reject();
            return editor->result() == QDialog::Accepted ? int(MsgBox::IDOK) : int(MsgBox::IDCANCEL);
        };
    }

    static Edit typeInto(int control, const QString& text)
    {
        return [control, text](CSFInfoTab& information, CFuncPlrDlg&) {
            qobject_cast<QLineEdit*>(information.Control(control))->setText(text);
        };
    }

    FuncDataPLGfx* edit(long id)
    {
        finalId = -5;
        return view.EditSafetyFunction(id, finalId);
    }

    // The emergency stop function takes the guard switches too.
    void shareGuardSwitches() { function(EmergencyStopSF).GetPLGfxSubsystems()->IdRefAdd(GuardSwitchesSB); }

    int linksOf(long id)
    {
        int count = 0;
        for (LayoutMatrixSpace::CLayoutObject* object : document.GetLayoutLinkLst())
            if (auto* link = dynamic_cast<LayoutMatrixSpace::CLayoutLink*>(object); link && link->GetSFRef() == id)
                ++count;
        return count;
    }

    CPLDiagramLayout view;
    long finalId = 0;
    int editors = 0;
    QString title;
};

TEST_F(SFEditor, ANameEditAsksNothingKeepsTheIdAndMarksTheProjectChanged)
{
    answer(typeInto(CSFInfoTab::IDC_NAME, QStringLiteral("Front door")));
    FuncDataPLGfx* edited = edit(GuardDoorSF);
    EXPECT_EQ(edited, &function(GuardDoorSF));
    EXPECT_EQ(finalId, GuardDoorSF);
    EXPECT_EQ(function(GuardDoorSF).GetName(), QStringLiteral("Front door"));
    EXPECT_EQ(shownBoxes(), "");
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(title.isEmpty()) << "no title without its text";
}

// On a 1366 x 768 screen, with the program's font and a larger one of a screen scaled up, the
// editor shows OK and Cancel, and each text of the information page four lines tall.
TEST_F(SFEditor, FitsASmallScreenWithFourLinesOfEachText)
{
    for (const double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        std::string misfit = "not shown";
        host->modal = [&misfit, scale](QDialog& dialog) {
            auto* editor = dynamic_cast<CustomUICtrls::CMultiTabDlg*>(&dialog);
            if (!editor)
                return int(MsgBox::IDCANCEL);
            editor->setFont(scaledFont(editor->font(), scale));
            editor->show();
            misfit = smallScreenMisfit(*editor);
            auto* information = qobject_cast<CSFInfoTab*>(editor->GetDialogTabByIDD(CSFInfoTab::IDD));
            editor->GetMFCTabCtrl()->setCurrentWidget(information);
            QCoreApplication::processEvents();
            for (int id : {CSFInfoTab::IDC_EVENT, CSFInfoTab::IDC_REACTION, CSFInfoTab::IDC_SAFESTATE,
                           CSFInfoTab::IDC_DOCUMENTATION, CSFInfoTab::IDC_PROCREQ, CSFInfoTab::IDC_FUNCREQ,
                           CSFInfoTab::IDC_CONDITIONS}) {
                auto* text = qobject_cast<QPlainTextEdit*>(information->Control(id));
                EXPECT_GE(text->viewport()->height(), 4 * text->fontMetrics().lineSpacing()) << id;
            }
            return int(MsgBox::IDCANCEL);
        };
        edit(GuardDoorSF);
        EXPECT_EQ(misfit, "");
    }
}

TEST_F(SFEditor, TheTitleNamesTheAccessPoint)
{
    insert("MOVREK_UI", {{"IDC_DLGSFEDIT", "Safety function", QVariant()}});
    answer([](CSFInfoTab&, CFuncPlrDlg&) {});
    edit(GuardDoorSF);
    EXPECT_TRUE(title.startsWith(QStringLiteral("Safety function, "))) << title.toStdString();
    EXPECT_TRUE(title.contains(QStringLiteral("Press"))) << title.toStdString();
    edit(UnassignedSF);
    EXPECT_FALSE(title.contains(QStringLiteral(" - "))) << title.toStdString();
}

TEST_F(SFEditor, TheRequiredPLPageReachesTheModelAfterOK)
{
    answer([](CSFInfoTab&, CFuncPlrDlg& requiredLevel) { requiredLevel.PLrList()->setCurrentIndex(0); });
    ASSERT_NE(edit(GuardDoorSF), nullptr);
    EXPECT_EQ(function(GuardDoorSF).GetDirectPLr(), 'a');
    EXPECT_EQ(function(GuardDoorSF).GetCatFreq(), 3);
}

TEST_F(SFEditor, ChangedOperationsOfSharedInputsAreAskedFor)
{
    shareGuardSwitches();
    const double nop = function(GuardDoorSF).GetNop();
    const struct
    {
        double newNop;
        int reply;
        const char* question;
        bool saved;
    } cases[] = {
        {nop / 2, MsgBox::IDYES, "Fewer operations for shared inputs?", true},
        {nop * 4, MsgBox::IDYES, "More operations for shared inputs?", true},
        {nop * 8, MsgBox::IDNO, "More operations for shared inputs?", false},
        {1, MsgBox::IDNO, "Fewer operations for shared inputs?", false},
    };
    for (const auto& c : cases) {
        host->boxes.clear();
        host->boxAnswers = {c.reply};
        const double before = function(GuardDoorSF).GetNop();
        const QByteArray bytes = modelBytes();
        answer([&c](CSFInfoTab& information, CFuncPlrDlg&) {
            qobject_cast<QLineEdit*>(information.Control(CSFInfoTab::IDC_NOP))->setText(QString::number(c.newNop, 'f', 0));
            qobject_cast<QLineEdit*>(information.Control(CSFInfoTab::IDC_NAME))->setText(QStringLiteral("Edited"));
        });
        FuncDataPLGfx* edited = edit(GuardDoorSF);
        EXPECT_EQ(shownBoxes(), c.question) << c.newNop;
        if (c.saved) {
            EXPECT_EQ(edited, &function(GuardDoorSF));
            EXPECT_EQ(function(GuardDoorSF).GetNop(), std::trunc(c.newNop));
        } else {
            EXPECT_EQ(edited, nullptr);
            EXPECT_EQ(function(GuardDoorSF).GetNop(), before);
            EXPECT_EQ(modelBytes(), bytes) << "No drops every edit";
        }
    }
}

TEST_F(SFEditor, OperationsOfUnsharedInputsAreSavedWithoutQuestion)
{
    answer(typeInto(CSFInfoTab::IDC_NOP, QStringLiteral("777")));
    ASSERT_NE(edit(GuardDoorSF), nullptr);
    EXPECT_EQ(shownBoxes(), "");
    EXPECT_EQ(function(GuardDoorSF).GetNop(), 777.0);
}

TEST_F(SFEditor, RenumberingGivesTheNewIdAndMovesTheLinks)
{
    const int links = linksOf(GuardDoorSF);
    ASSERT_GT(links, 0);
    answer(typeInto(CSFInfoTab::IDC_ID, QStringLiteral("9")));
    FuncDataPLGfx* edited = edit(GuardDoorSF);
    EXPECT_EQ(finalId, 9);
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited, model().GetSafetyFunctionById(9));
    EXPECT_EQ(model().GetSafetyFunctionById(GuardDoorSF), nullptr);
    EXPECT_EQ(linksOf(9), links);
    EXPECT_EQ(linksOf(GuardDoorSF), 0);
}

TEST_F(SFEditor, CancelLeavesTheModelAsItWas)
{
    const QByteArray before = modelBytes();
    answer(
        [](CSFInfoTab& information, CFuncPlrDlg& requiredLevel) {
            qobject_cast<QLineEdit*>(information.Control(CSFInfoTab::IDC_NAME))->setText(QStringLiteral("Dropped"));
            qobject_cast<QLineEdit*>(information.Control(CSFInfoTab::IDC_ID))->setText(QStringLiteral("9"));
            requiredLevel.PLrList()->setCurrentIndex(4);
        },
        false);
    EXPECT_EQ(edit(GuardDoorSF), nullptr);
    EXPECT_EQ(editors, 1);
    EXPECT_EQ(modelBytes(), before);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(SFEditor, NothingOpensForAnUnknownFunctionAReadOnlyUserOrACertifiedProject)
{
    const QByteArray before = modelBytes();
    answer(typeInto(CSFInfoTab::IDC_NAME, QStringLiteral("Changed")));
    EXPECT_EQ(edit(42), nullptr);
    logOnViewer();
    EXPECT_EQ(edit(GuardDoorSF), nullptr);
    logOnEditor();
    certify();
    EXPECT_EQ(edit(GuardDoorSF), nullptr);
    EXPECT_EQ(editors, 0);
    EXPECT_EQ(modelBytes(), before);
    EXPECT_FALSE(document.IsModified());
}

} // namespace EditSafetyFunctionTest
