#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CPaperSelDlg.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using RiskAssessmentUI::CPaperSelDlg;

namespace {

class PaperSelDialog : public AppServicesFixture
{
protected:
    // Runs the dialog; while it shows, its list is read, the entry chosen (-1: left as
    // offered) and OK or Cancel pressed.
    int run(CPaperSelDlg& dialog, int entry, bool accept)
    {
        NextModalDialog<CPaperSelDlg> answer([&](CPaperSelDlg& shown) {
            auto* list = shown.findChild<QComboBox*>(QString::number(CPaperSelDlg::IDC_PAPER));
            caption = shown.windowTitle();
            offered = list->currentIndex();
            entries.clear();
            for (int i = 0; i < list->count(); ++i)
                entries << list->itemText(i);
            if (entry >= 0)
                list->setCurrentIndex(entry);
            QTest::mouseClick(shown.findChild<QPushButton*>(QString::number(accept ? 1 : 2)), Qt::LeftButton);
        });
        return dialog.DoModal();
    }

    QString caption;
    QStringList entries;
    int offered = -1;
};

TEST_F(PaperSelDialog, OkAtOnceGivesB5AndCancelKeepsA4Landscape)
{
    CPaperSelDlg chosen;
    EXPECT_EQ(run(chosen, -1, true), MsgBox::IDOK);
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(caption, QStringLiteral("Select output paper size"));
    EXPECT_EQ(chosen.PaperWidth, 14571);
    EXPECT_EQ(chosen.PaperHeight, 10319);

    CPaperSelDlg cancelled;
    EXPECT_EQ(run(cancelled, 7, false), MsgBox::IDCANCEL);
    EXPECT_EQ(cancelled.PaperWidth, 16839);
    EXPECT_EQ(cancelled.PaperHeight, 11907);
}

TEST_F(PaperSelDialog, EachEntryGivesItsSizeInTwips)
{
    struct Case
    {
        const char* text;
        int width;
        int height;
    };
    // 1 inch = 1440 twips: 25.4 mm.
    const Case cases[] = {
        {"B5 (JIS) (257 x 182 mm)", 14571, 10319}, {"ANSI A (280 x 215 mm)", 15876, 12190},
        {"ANSI A (215 x 280 mm)", 12190, 15876},   {"ANSI B (430 x 280 mm)", 24381, 15876},
        {"ANSI B (280 x 430 mm)", 15876, 24381},   {"A4 (297 x 210 mm)", 16839, 11907},
        {"A4 (210 x 297 mm)", 11907, 16839},       {"A3 (420 x 297 mm)", 23814, 16839},
        {"A3 (297 x 420 mm)", 16839, 23814},       {"Max (558 x 390 mm)", 31678, 22113},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].text);
        CPaperSelDlg dialog;
        ASSERT_EQ(run(dialog, i, true), MsgBox::IDOK);
        ASSERT_EQ(entries.size(), int(std::size(cases)));
        EXPECT_EQ(entries[i], QLatin1String(cases[i].text));
        EXPECT_EQ(dialog.PaperWidth, cases[i].width);
        EXPECT_EQ(dialog.PaperHeight, cases[i].height);
    }
}

TEST_F(PaperSelDialog, CaptionAndButtonsFollowTheLanguage)
{
    insert("MOVREK_UI", {{"CAPTION_PAPERSIZE", "Papierformat"}, {"OK_BUTTON", "&Ok"}});
    CPaperSelDlg dialog;
    QString okText, cancelText;
    NextModalDialog<CPaperSelDlg> answer([&](CPaperSelDlg& shown) {
        caption = shown.windowTitle();
        okText = shown.findChild<QPushButton*>(QStringLiteral("1"))->text();
        cancelText = shown.findChild<QPushButton*>(QStringLiteral("2"))->text();
        shown.reject();
    });
    dialog.DoModal();
    EXPECT_EQ(caption, QStringLiteral("Papierformat"));
    EXPECT_EQ(okText, QStringLiteral("&Ok"));
    EXPECT_EQ(cancelText, QStringLiteral("Cancel")); // no text: the button keeps its own
}

} // namespace
