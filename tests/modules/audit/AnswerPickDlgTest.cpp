#include "MachineViewFixture.h"

#include "controls/CSpellCheckEdit.h"
#include "modules/audit/CAnswerPickDlg.h"
#include "modules/audit/CRadioColorListBox.h"
#include "platform/ColorRef.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {

using Audit::CAnswerPickDlg;
using DialogControl::control;

class AnswerPickDlgTest : public MachineViewFixture
{
protected:
    void SetUp() override
    {
        MachineViewFixture::SetUp();
        const Score high(QStringLiteral("High"), 3.0f, 0x000000FFu);
        const Score low(QStringLiteral("Low"), 1.0f, 0x0000FF00u);
        offered = {answer(QStringLiteral("Guard missing"), high, QStringLiteral("first")),
                   answer(QStringLiteral("Guard loose"), low, QStringLiteral("second")),
                   answer(QStringLiteral("Guard bent"), high, QStringLiteral("third"))};
        criterion.setCriterio(QStringLiteral("Guards"));
        criterion.setDesc(QStringLiteral("Fixed guards?"));
        criterion.setComment(QStringLiteral("Seen on Monday"));
    }
    std::list<Audit::CScoreAnswers*> answers()
    {
        std::list<Audit::CScoreAnswers*> pointers;
        for (Audit::CScoreAnswers& one : offered)
            pointers.push_back(&one);
        return pointers;
    }
    CustomUICtrls::CRadioColorListBox* list(CAnswerPickDlg& dialog)
    {
        return control<CustomUICtrls::CRadioColorListBox>(dialog, CAnswerPickDlg::IDC_ANSWERS);
    }

    std::vector<Audit::CScoreAnswers> offered;
    Audit::Criterio criterion;
};

TEST_F(AnswerPickDlgTest, TheLastAnswerWhoseScoreBearsTheChosenNameIsPreselected)
{
    criterion.setPrioridad(QStringLiteral("High"));
    CAnswerPickDlg dialog(false, criterion, answers(), nullptr);
    EXPECT_EQ(list(dialog)->currentRow(), 2);
    EXPECT_EQ(dialog.GetSelectedAnswer(), &offered[2]);
    EXPECT_EQ(control<QLabel>(dialog, CAnswerPickDlg::IDC_ANSWER_COMMENTS)->text(), QStringLiteral("third"));
    EXPECT_EQ(control<QLabel>(dialog, CAnswerPickDlg::IDC_CRITERION)->text(), QStringLiteral("Guards"));
    EXPECT_EQ(control<QLabel>(dialog, CAnswerPickDlg::IDC_QUESTION)->text(), QStringLiteral("Fixed guards?"));
    EXPECT_EQ(list(dialog)->GetItemBkColor(0), 0x000000FFu);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Qualitative entry"));
    EXPECT_EQ(control<QPushButton>(dialog, CAnswerPickDlg::IDC_OK)->text(), QStringLiteral("Accept"));
}

TEST_F(AnswerPickDlgTest, WithoutAMatchingScoreNothingIsSelectedAndOkWaitsForARow)
{
    criterion.setPrioridad(QStringLiteral("high"));
    CAnswerPickDlg dialog(false, criterion, answers(), nullptr);
    dialog.show();
    EXPECT_EQ(list(dialog)->currentRow(), -1);
    control<QPushButton>(dialog, CAnswerPickDlg::IDC_OK)->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.GetSelectedAnswer(), nullptr);

    list(dialog)->setCurrentRow(1);
    auto* comment = control<CustomUICtrls::CSpellCheckEdit>(dialog, CAnswerPickDlg::IDC_COMMENT);
    EXPECT_EQ(comment->toPlainText(), QStringLiteral("Seen on Monday"));
    comment->setPlainText(QStringLiteral("Tightened"));
    control<QPushButton>(dialog, CAnswerPickDlg::IDC_OK)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetSelectedAnswer(), &offered[1]);
    EXPECT_EQ(dialog.GetComment(), QStringLiteral("Tightened"));
    EXPECT_EQ(criterion.getComment(), QStringLiteral("Seen on Monday")) << "the dialog changes no criterion";
}

TEST_F(AnswerPickDlgTest, NavigationButtonsLeaveWithTheirExitCodesAndTheCloseBoxWithNone)
{
    struct Case
    {
        int button;
        int exitCode;
    };
    for (const Case& left : {Case{CAnswerPickDlg::IDC_EXIT, CAnswerPickDlg::ExitRun},
                             Case{CAnswerPickDlg::IDC_PREVIOUS, CAnswerPickDlg::Previous},
                             Case{CAnswerPickDlg::IDC_CANCEL, CAnswerPickDlg::Skip}, Case{0, CAnswerPickDlg::Skip}}) {
        CAnswerPickDlg dialog(true, criterion, answers(), nullptr, 1, 3, 2);
        dialog.show();
        if (left.button)
            control<QPushButton>(dialog, left.button)->click();
        else
            dialog.close();
        EXPECT_FALSE(dialog.isVisible()) << left.button;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << left.button;
        EXPECT_EQ(dialog.GetExitCode(), left.exitCode) << left.button;
    }
}

TEST_F(AnswerPickDlgTest, AnEmptyAnswerShowsItsColourAndRadioAndLongTextsWrapUpTo255Pixels)
{
    const Score amber(QStringLiteral("Amber"), 2.0f, RGBValue(255, 191, 0));
    offered = {answer(QString(), amber), answer(QString(300, QLatin1Char('w')).replace(QStringLiteral("wwww"), QStringLiteral("www ")), amber),
               answer(QString(3000, QLatin1Char('w')).replace(QStringLiteral("wwww"), QStringLiteral("www ")), amber)};
    CAnswerPickDlg dialog(false, criterion, answers(), nullptr);
    dialog.show();
    CustomUICtrls::CRadioColorListBox* rows = list(dialog);
    ASSERT_EQ(rows->count(), 3);
    const int single = rows->MeasureItem(0).height();
    EXPECT_GT(rows->MeasureItem(1).height(), single);
    EXPECT_LE(rows->MeasureItem(1).height(), CustomUICtrls::CRadioColorListBox::MaxRowHeight);
    EXPECT_EQ(rows->MeasureItem(2).height(), CustomUICtrls::CRadioColorListBox::MaxRowHeight);

    const QRect rowRect = rows->visualItemRect(rows->item(0));
    QImage drawn(rowRect.size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    rows->DrawItem(painter, QRect(QPoint(0, 0), rowRect.size()), 0, true, false);
    painter.end();
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 2, drawn.height() / 2), toQColor(RGBValue(255, 191, 0)));
    const QRect radio = rows->RadioRect(QRect(QPoint(0, 0), rowRect.size()));
    int otherThanBackground = 0;
    for (int x = radio.left(); x <= radio.right(); ++x)
        for (int y = radio.top(); y <= radio.bottom() && y < drawn.height(); ++y)
            otherThanBackground += drawn.pixelColor(x, y) != toQColor(RGBValue(255, 191, 0)) ? 1 : 0;
    EXPECT_GT(otherThanBackground, 0) << "the radio is drawn";
}

} // namespace
