#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "controls/CMultiLineCheckListBox.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CTreeFilterDlg.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using RiskAssessmentUI::CTreeFilterDlg;

namespace {

const QString Mismatch = QStringLiteral("ERROR: Filtering options does not match number of elements on checklist");

class TreeFilterDialog : public AppServicesFixture
{
protected:
    // Runs the dialog over the options; while it shows, the check marks are read and the
    // script may change them before OK (or Cancel).
    int run(std::vector<int>* options, bool accept, const std::function<void(CustomUICtrls::CMultiLineCheckListBox&)>& script = {})
    {
        const NextModalDialog<CTreeFilterDlg> user([&](CTreeFilterDlg& shown) {
            auto* list = shown.findChild<CustomUICtrls::CMultiLineCheckListBox*>(QStringLiteral("1535"));
            caption = shown.windowTitle();
            lines.clear();
            marks.clear();
            for (int i = 0; i < list->count(); ++i) {
                lines << list->item(i)->text();
                marks.push_back(list->GetCheck(i));
            }
            if (script)
                script(*list);
            QTest::mouseClick(shown.findChild<QPushButton*>(QString::number(accept ? 1 : 2)), Qt::LeftButton);
        });
        CTreeFilterDlg dialog;
        dialog.m_options = options;
        return dialog.DoModal();
    }

    QString caption;
    QStringList lines;
    std::vector<int> marks;
};

} // namespace

TEST_F(TreeFilterDialog, ShowsTheOptionsAndWritesTheMarksBack)
{
    insert("MOVREK_UI", {{"IDC_STATICAPPLIEDMC", "Applied corrective measures:"}});
    std::vector<int> options{1, 0, 1, 0, 1, 1};
    EXPECT_EQ(run(&options, true, [](CustomUICtrls::CMultiLineCheckListBox& list) {
                  list.SetCheck(1, true);
                  list.SetCheck(5, false);
              }),
              MsgBox::IDOK);
    EXPECT_EQ(caption, QStringLiteral("Select information to show:"));
    EXPECT_EQ(lines, QStringList({"Additional information", "Applied corrective measures", "Result of MC",
                                  "Hide non applicable risks", "Initial and Final HRN values", "PLr"}));
    EXPECT_EQ(marks, std::vector<int>({1, 0, 1, 0, 1, 1}));
    EXPECT_EQ(options, std::vector<int>({1, 1, 1, 0, 1, 0}));
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(TreeFilterDialog, CancelLeavesTheOptions)
{
    std::vector<int> options{1, 0, 1, 0, 1, 1};
    EXPECT_EQ(run(&options, false, [](CustomUICtrls::CMultiLineCheckListBox& list) { list.SetAllChecked(true); }),
              MsgBox::IDCANCEL);
    EXPECT_EQ(options, std::vector<int>({1, 0, 1, 0, 1, 1}));
}

TEST_F(TreeFilterDialog, OptionsThatDoNotMatchTheListAreReported)
{
    const struct
    {
        std::optional<std::vector<int>> options; // none: no array
        std::optional<std::vector<int>> afterOk;
    } cases[] = {
        {std::vector<int>{}, std::vector<int>(6, 0)},
        {std::vector<int>(5, 1), std::vector<int>(6, 0)},
        {std::vector<int>(7, 1), std::vector<int>(6, 0)},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options ? int(c.options->size()) : -1);
        host->boxes.clear();
        std::optional<std::vector<int>> options = c.options;
        EXPECT_EQ(run(options ? &*options : nullptr, true), MsgBox::IDOK);
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_EQ(host->boxes[0].prompt, Mismatch);
        EXPECT_EQ(marks, std::vector<int>(6, 0)) << "the marks stay as they are";
        EXPECT_EQ(options, c.afterOk);
    }
}
