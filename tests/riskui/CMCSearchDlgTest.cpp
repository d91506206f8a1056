#include "ManualIntervalTimer.h"
#include "MeasureWizardFixture.h"
#include "NextModalDialog.h"
#include "controls/CMultiLineCheckListBox.h"
#include "platform/IClock.h"
#include "riskui/measures/CMCSearchDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using RiskAssessmentUI::CMCSearchDlg;

namespace {

struct SearchTestClock : IClock
{
    QDateTime now = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);
    QDateTime Now() const override { return now; }
};

QStringList resultLines(const CMCSearchDlg& dialog)
{
    QStringList lines;
    const auto* list = dialog.findChild<QListWidget*>(QString::number(CMCSearchDlg::IDC_RESULTS));
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

} // namespace

class CMCSearchDlgTest : public MeasureWizardFixture
{
protected:
    // A dialog opened on the text and kind, which the search keeps for the next opening.
    std::unique_ptr<CMCSearchDlg> open(int hazardCode, const QString& text, int kind)
    {
        auto dialog = std::make_unique<CMCSearchDlg>(hazardCode, nullptr, &clock, &timer);
        dialog->OnInitDialog();
        dialog->findChild<QLineEdit*>("2116")->setText(text);
        dialog->findChild<QRadioButton*>(kind == CMCSearchDlg::AllResults ? "1559" : "1560")->click();
        return dialog;
    }

    SearchTestClock clock;
    ManualIntervalTimer timer;
};

TEST_F(CMCSearchDlgTest, EachMatchIsListedWithThePathAboveIt)
{
    struct Case
    {
        int hazardCode;
        QString text;
        int kind;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        // A first-level option has nothing above it, the orphan nothing with a description, the
        // hidden option is not offered: none is listed.
        {0, "guard", CMCSearchDlg::AllResults, {"Fixed guard -> Guards", "Interlocked guard -> Guards"}},
        {0, "Approach", CMCSearchDlg::FinalOnly,
         {"Approach by arm -> Guards | Interlocked guard", "Approach by body -> Guards | Interlocked guard",
          "Approach by hand -> Guards | Interlocked guard"}},
        {0, "approach by h", CMCSearchDlg::AllResults, {"Approach by hand -> Guards | Interlocked guard"}},
        {0, "contact", CMCSearchDlg::FinalOnly, {"Quasi-static contact -> General | Force limiting"}},
        {118, "contact", CMCSearchDlg::FinalOnly, {}},
        {-1, "contact", CMCSearchDlg::FinalOnly, {"Quasi-static contact -> General | Force limiting"}},
        {119, "Power", CMCSearchDlg::AllResults, {}},
        {118, "Power", CMCSearchDlg::AllResults, {"Power and force -> General | Collaborative operation"}},
        {0, "Information", CMCSearchDlg::AllResults, {"Marked information -> Information"}},
        {0, "Information", CMCSearchDlg::FinalOnly, {}},
    };
    for (const Case& c : cases) {
        auto dialog = open(c.hazardCode, c.text, c.kind);
        EXPECT_EQ(resultLines(*dialog), c.lines) << c.hazardCode << " " << c.text.toStdString() << " " << c.kind;
    }
}

TEST_F(CMCSearchDlgTest, ASingleResultIsChosenAtOnceWithItsPath)
{
    auto dialog = open(0, "Scanner", CMCSearchDlg::FinalOnly);
    ASSERT_EQ(resultLines(*dialog), QStringList{"Scanner distance -> General"});
    auto* list = dialog->findChild<CustomUICtrls::CMultiLineCheckListBox*>("1227");
    EXPECT_EQ(list->GetCheck(0), 1);
    EXPECT_TRUE(dialog->findChild<QPushButton*>("1")->isEnabled());
    EXPECT_EQ(dialog->GetSelectedOption(), 640);
    std::vector<int> path;
    dialog->GetSelectedOptionPath(path, false);
    EXPECT_EQ(path, (std::vector<int>{500}));
    dialog->GetSelectedOptionPath(path, true);
    EXPECT_EQ(path, (std::vector<int>{500, 640}));
}

TEST_F(CMCSearchDlgTest, OnlyOneResultStaysTickedAndOkNeedsAChosenOne)
{
    auto dialog = open(0, "Scanner", CMCSearchDlg::FinalOnly);
    ASSERT_EQ(dialog->GetSelectedOption(), 640);
    // A new search offers other options: the one chosen before is no longer.
    dialog->findChild<QLineEdit*>("2116")->setText(QStringLiteral("Approach"));
    dialog->FillResults();
    auto* list = dialog->findChild<CustomUICtrls::CMultiLineCheckListBox*>("1227");
    auto* ok = dialog->findChild<QPushButton*>("1");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(dialog->GetSelectedOption(), 0);
    std::vector<int> path{1};
    dialog->GetSelectedOptionPath(path, true);
    EXPECT_TRUE(path.empty());
    ok->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    list->setCurrentRow(2);
    EXPECT_EQ(dialog->GetSelectedOption(), 601);
    list->setCurrentRow(0);
    EXPECT_EQ(dialog->GetSelectedOption(), 603);
    EXPECT_EQ(list->GetCheckedCount(), 1);
    EXPECT_EQ(list->GetCheck(0), 1);
    list->SetCheck(1, true);
    EXPECT_EQ(list->GetCheckedCount(), 1);
    EXPECT_EQ(list->GetCheck(0), 1);
    ok->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(CMCSearchDlgTest, TheSearchWaitsForAPauseInTheTyping)
{
    auto dialog = open(0, "Scanner", CMCSearchDlg::FinalOnly);
    EXPECT_EQ(timer.IntervalMs(), 650);
    auto* edit = dialog->findChild<QLineEdit*>("2116");
    edit->setText(QStringLiteral("Approach"));
    clock.now = clock.now.addMSecs(650);
    ASSERT_TRUE(timer.Elapse());
    EXPECT_EQ(resultLines(*dialog).size(), 1) << "no search 650 ms after the keystroke";
    clock.now = clock.now.addMSecs(1);
    ASSERT_TRUE(timer.Elapse());
    EXPECT_EQ(resultLines(*dialog).size(), 3);
    EXPECT_EQ(CMCSearchDlg::LastSearchText(), QStringLiteral("Approach"));
    // The same text is not searched again.
    dialog->findChild<QListWidget*>("1227")->clear();
    clock.now = clock.now.addSecs(5);
    ASSERT_TRUE(timer.Elapse());
    EXPECT_TRUE(resultLines(*dialog).isEmpty());
    dialog.reset();
    EXPECT_FALSE(timer.IsActive());
}

TEST_F(CMCSearchDlgTest, SwitchingTheResultKindSearchesAgainWithTheSameText)
{
    auto dialog = open(0, "Information", CMCSearchDlg::AllResults);
    EXPECT_EQ(resultLines(*dialog).size(), 1);
    dialog->findChild<QRadioButton*>("1560")->click();
    EXPECT_TRUE(resultLines(*dialog).isEmpty());
    EXPECT_EQ(CMCSearchDlg::LastResultKind(), CMCSearchDlg::FinalOnly);
}

TEST_F(CMCSearchDlgTest, TheNextOpeningStartsFromTheLastSearch)
{
    open(0, "Approach", CMCSearchDlg::AllResults);
    auto again = std::make_unique<CMCSearchDlg>(0, nullptr, &clock, &timer);
    again->OnInitDialog();
    EXPECT_EQ(again->findChild<QLineEdit*>("2116")->text(), QStringLiteral("Approach"));
    EXPECT_TRUE(again->findChild<QRadioButton*>("1559")->isChecked());
    EXPECT_EQ(resultLines(*again).size(), 3);
}

TEST_F(CMCSearchDlgTest, EnterInTheSearchTextNeitherClosesNorChooses)
{
    open(0, "Scanner", CMCSearchDlg::FinalOnly);
    CMCSearchDlg dialog(0, nullptr, &clock, &timer);
    bool stillOpen = false;
    NextModalDialog<CMCSearchDlg> user([&](CMCSearchDlg& shown) {
        QTest::keyClick(shown.findChild<QLineEdit*>("2116"), Qt::Key_Return);
        stillOpen = shown.isVisible();
        shown.reject();
    });
    EXPECT_EQ(dialog.DoModal(), MsgBox::IDCANCEL);
    EXPECT_TRUE(stillOpen);
}
