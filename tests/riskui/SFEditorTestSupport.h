#pragma once

// What the tests of both safety-function editors share: the factory with its file dialogs
// scripted, the editors' controls by id and the risk graph answered.
#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "SmallScreenFit.h"

#include "app/CDocumentDialogs.h"
#include "controls/CScrollPanel.h"
#include "riskui/measures/CCategoriasDlg.h"
#include "riskui/measures/CSFEditDlgBase.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

// The factory with its file dialogs scripted: the file "chosen", empty for Cancel.
struct SFEditorFactory : CDocumentDialogs
{
    SFEditorFactory() : CDocumentDialogs([] { return nullptr; }) {}
    QString openFile;
    QString saveFile;
    QString proposedSaveName;
    int openAsked = 0;
    int saveAsked = 0;
    QString AskOpenFile(const QString&, const QString&) override
    {
        ++openAsked;
        return openFile;
    }
    QString AskSaveFileName(const QString& proposed, const QString&, const QString&) override
    {
        ++saveAsked;
        proposedSaveName = proposed;
        return saveFile;
    }
};

template <class Control>
Control* sfControl(const QWidget& dialog, int id)
{
    auto* found = dialog.findChild<Control*>(QString::number(id));
    EXPECT_NE(found, nullptr) << id;
    return found;
}

inline QPushButton* sfButton(const QWidget& dialog, int id)
{
    return sfControl<QPushButton>(dialog, id);
}

// The editor fits a 1366 x 768 screen with OK and Cancel in view, and each of its texts and its
// picture can be scrolled into view there.
inline void expectEditorFitsSmallScreen(QWidget& editor)
{
    using Base = RiskAssessmentUI::CSFEditDlgBase;
    ExpectFitsSmallScreen(editor, {sfButton(editor, Base::IDC_OK), sfButton(editor, Base::IDC_CANCEL)});
    auto* panel = editor.findChild<CustomUICtrls::CScrollPanel*>();
    ASSERT_NE(panel, nullptr);
    for (int id : {Base::IDC_FUNCNAME, Base::IDC_EVENT, Base::IDC_REACTION, Base::IDC_SAFESTATE, Base::IDC_DOCUMENTATION,
                   Base::IDC_PROCREQ, Base::IDC_FUNCREQ, Base::IDC_CONDITIONS, Base::IDC_NOP, Base::IDC_PICTURE}) {
        QWidget* control = sfControl<QWidget>(editor, id);
        // Scrolled as the user drags the bar until the whole control shows.
        const QPoint centre = control->mapTo(panel->widget(), control->rect().center());
        panel->ensureVisible(centre.x(), centre.y(), control->width() / 2 + 1, control->height() / 2 + 1);
        EXPECT_EQ(control->visibleRegion().boundingRect(), control->rect()) << id;
    }
    // However small the dialog is made, each text shows four lines.
    for (int id : {Base::IDC_EVENT, Base::IDC_REACTION, Base::IDC_SAFESTATE, Base::IDC_DOCUMENTATION, Base::IDC_PROCREQ,
                   Base::IDC_FUNCREQ, Base::IDC_CONDITIONS}) {
        auto* text = sfControl<QPlainTextEdit>(editor, id);
        EXPECT_GE(text->viewport()->height(), 4 * text->fontMetrics().lineSpacing()) << id;
    }
}

// Answers the risk graph S2, F2, P2 (PLr e) once the editor's Assign PLr opens it.
inline void assignLevelE(QWidget& editor)
{
    using RiskAssessmentUI::CCategoriasDlg;
    NextModalDialog<CCategoriasDlg> graph([](CCategoriasDlg& dialog) {
        for (const auto& [list, answer] : {std::pair{int(CCategoriasDlg::IDC_CBGRAVEDAD), 2},
                                           {int(CCategoriasDlg::IDC_CBFREQ), 4}, {int(CCategoriasDlg::IDC_CBPOS), 6}}) {
            QComboBox* answers = sfControl<QComboBox>(dialog, list);
            answers->setCurrentIndex(answers->findData(answer));
        }
        sfButton(dialog, CCategoriasDlg::IDC_OK)->click();
    });
    sfButton(editor, RiskAssessmentUI::CSFEditDlgBase::IDC_ASSIGNPLBUTTON)->click();
}

// An editor logged on, with the ISO 13849-1 risk graph's answers; the caller loads the
// reference caches after adding its own rows.
class SFEditorFixture : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        exec(QStringLiteral("DELETE FROM [PATH_CATEGORIAS_EN];"));
        insert("PATH_CATEGORIAS", {{1, "S", "S1 - Slight"}, {2, "S", "S2 - Serious"}, {3, "F", "F1 - Seldom"},
                                   {4, "F", "F2 - Frequent"}, {5, "P", "P1 - Possible"}, {6, "P", "P2 - Scarcely"}});
    }
};
