#include "RecordingApp.h"
#include "controls/CMFCButtonEx.h"
#include "layoutui/CLinkIOToInputOptDlg.h"
#include "layoutui/CLinkIOToOutputOptDlg.h"
#include "layoutui/CSelectElementTypeToLinkDlg.h"
#include "platform/MessageBoxStyles.h"

#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

using LayoutMatrixUI::CLinkIOToInputOptDlg;
using LayoutMatrixUI::CLinkIOToOutputOptDlg;
using LayoutMatrixUI::CSelectElementTypeToLinkDlg;

namespace {

// What the dialog shows of a radio button while it is open.
struct RadioState
{
    bool checked = false;
    bool enabled = false;
    QString text;
};

// Every test starts from the answers a run starts with and leaves them so.
class LinkOptionDialogs : public testing::Test
{
protected:
    LinkOptionDialogs() { resetAnswers(); }
    ~LinkOptionDialogs() override { resetAnswers(); }

    static void resetAnswers()
    {
        CLinkIOToInputOptDlg::m_nSignals = 1;
        CLinkIOToOutputOptDlg::m_nSignal = CLinkIOToOutputOptDlg::OneOutput;
        CSelectElementTypeToLinkDlg::m_nType = CSelectElementTypeToLinkDlg::IOModules;
    }
    static QRadioButton* radio(QWidget& dialog, int id)
    {
        return dialog.findChild<QRadioButton*>(QString::number(id));
    }
    // Runs the dialog; while it is open the radio buttons of the ids are recorded, the one
    // of click is clicked (0 none) and the dialog is closed by OK, or rejected without ok.
    template <class Dialog>
    int run(Dialog& dialog, std::initializer_list<int> ids, int click, bool ok)
    {
        shown.clear();
        QTimer::singleShot(0, &dialog, [&, ids, click, ok] {
            for (int id : ids)
                shown.push_back({radio(dialog, id)->isChecked(), radio(dialog, id)->isEnabled(), radio(dialog, id)->text()});
            if (click)
                radio(dialog, click)->click();
            if (ok)
                dialog.template findChild<CustomUICtrls::CMFCButtonEx*>(QStringLiteral("1"))->click();
            else
                dialog.reject();
        });
        return dialog.DoModal();
    }
    std::vector<bool> checkedShown() const
    {
        std::vector<bool> checked;
        for (const RadioState& state : shown)
            checked.push_back(state.checked);
        return checked;
    }

    RecordingApp app;
    std::vector<RadioState> shown;
};

TEST_F(LinkOptionDialogs, InputSignalsOfferTheLastAnswerAndKeepItOnCancel)
{
    CLinkIOToInputOptDlg first;
    EXPECT_EQ(run(first, {1559, 1560}, 1560, true), MsgBox::IDOK);
    EXPECT_EQ(checkedShown(), (std::vector<bool>{true, false}));
    EXPECT_EQ(CLinkIOToInputOptDlg::GetSignals(), 2);

    CLinkIOToInputOptDlg second;
    EXPECT_EQ(run(second, {1559, 1560}, 1559, false), MsgBox::IDCANCEL);
    EXPECT_EQ(checkedShown(), (std::vector<bool>{false, true}));
    EXPECT_EQ(CLinkIOToInputOptDlg::GetSignals(), 2) << "a cancel keeps the answer";
}

TEST_F(LinkOptionDialogs, OnlyOneFreeInputOffersOneSignalWhateverWasChosenLast)
{
    CLinkIOToInputOptDlg::m_nSignals = 2;
    CLinkIOToInputOptDlg dialog;
    dialog.AllowOnly1Signal(1);
    EXPECT_EQ(run(dialog, {1559, 1560}, 0, true), MsgBox::IDOK);
    EXPECT_TRUE(shown[0].checked);
    EXPECT_FALSE(shown[1].checked);
    EXPECT_FALSE(shown[1].enabled);
    EXPECT_EQ(CLinkIOToInputOptDlg::GetSignals(), 1);
}

struct OutputCase
{
    int click;        // the radio button chosen
    int signal;       // the answer after OK
    int checkedNext;  // the position checked at the next opening
};

TEST_F(LinkOptionDialogs, OutputSignalCodesAndTheNextOpening)
{
    for (const OutputCase c : {OutputCase{1560, 2, 1}, OutputCase{1562, 1, 2}, OutputCase{1559, 0, 0}}) {
        CLinkIOToOutputOptDlg dialog;
        EXPECT_EQ(run(dialog, {}, c.click, true), MsgBox::IDOK);
        EXPECT_EQ(CLinkIOToOutputOptDlg::GetSignal(), c.signal) << c.click;
        CLinkIOToOutputOptDlg next;
        EXPECT_EQ(run(next, {1559, 1560, 1562}, 0, false), MsgBox::IDCANCEL);
        std::vector<bool> expected(3, false);
        expected[size_t(c.checkedNext)] = true;
        EXPECT_EQ(checkedShown(), expected) << c.click;
        EXPECT_EQ(CLinkIOToOutputOptDlg::GetSignal(), c.signal) << "a cancel keeps the answer";
    }
}

TEST_F(LinkOptionDialogs, WithoutTheSecondSignalTheAnswerIsOneOutputEvenOnCancel)
{
    CLinkIOToOutputOptDlg::m_nSignal = CLinkIOToOutputOptDlg::TwoOutputs;
    CLinkIOToOutputOptDlg dialog;
    dialog.Enable2ndSignal(0);
    EXPECT_EQ(run(dialog, {1559, 1560, 1562}, 0, false), MsgBox::IDCANCEL);
    EXPECT_EQ(checkedShown(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(shown[1].enabled);
    EXPECT_EQ(CLinkIOToOutputOptDlg::GetSignal(), CLinkIOToOutputOptDlg::OneOutput);
}

TEST_F(LinkOptionDialogs, ElementTypeWithoutTheIOOptionIsOthersEvenWithoutOk)
{
    CSelectElementTypeToLinkDlg chooseModules;
    EXPECT_EQ(run(chooseModules, {1559, 1560}, 1559, true), MsgBox::IDOK);
    EXPECT_EQ(CSelectElementTypeToLinkDlg::GetSelectedType(), CSelectElementTypeToLinkDlg::IOModules);

    CSelectElementTypeToLinkDlg dialog;
    dialog.EnableIOOpt(0);
    EXPECT_EQ(run(dialog, {1559, 1560}, 0, false), MsgBox::IDCANCEL);
    EXPECT_EQ(checkedShown(), (std::vector<bool>{false, true}));
    EXPECT_FALSE(shown[0].enabled);
    EXPECT_EQ(CSelectElementTypeToLinkDlg::GetSelectedType(), CSelectElementTypeToLinkDlg::Others);
}

TEST_F(LinkOptionDialogs, ElementTypeCancelKeepsTheLastAnswer)
{
    CSelectElementTypeToLinkDlg others;
    EXPECT_EQ(run(others, {}, 1560, true), MsgBox::IDOK);
    CSelectElementTypeToLinkDlg dialog;
    EXPECT_EQ(run(dialog, {1559, 1560}, 1559, false), MsgBox::IDCANCEL);
    EXPECT_EQ(checkedShown(), (std::vector<bool>{false, true}));
    EXPECT_EQ(CSelectElementTypeToLinkDlg::GetSelectedType(), CSelectElementTypeToLinkDlg::Others);
}

TEST_F(LinkOptionDialogs, TextsComeFromTheLanguageDatabaseWhereItHasThem)
{
    app.texts[{"MOVREK_UI", "DLG_SIGNALS"}] = "Signale wählen:";
    app.texts[{"MOVREK_UI", "LABEL_FEEDBACK"}] = "Rückführung";
    app.texts[{"RODEDEZAV_UI", "PANE_IOMODULES"}] = "E/A-Module";
    CLinkIOToOutputOptDlg output;
    run(output, {1559, 1562}, 0, false);
    EXPECT_EQ(output.windowTitle(), "Signale wählen:");
    EXPECT_EQ(shown[0].text, "1 Output") << "a key without text keeps the control's own";
    EXPECT_EQ(shown[1].text, "Rückführung");
    CSelectElementTypeToLinkDlg type;
    run(type, {1559, 1560}, 0, false);
    EXPECT_EQ(type.windowTitle(), "Select element type to link:");
    EXPECT_EQ(shown[0].text, "E/A-Module");
    EXPECT_EQ(shown[1].text, "Others");
}

} // namespace
