#pragma once

#include "app/CDocumentDialogs.h"
#include "riskui/CReportOptionsDlg.h"

#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

// Turns the box of a report option over as a user does: the row scrolled to and clicked, then
// Space pressed once the click chose it. A greyed row cannot be chosen, so it stays as it was.
inline void PressReportOption(RiskAssessmentUI::CReportOptionsDlg& dialog, int code)
{
    auto* tree =
        dialog.findChild<QTreeWidget*>(QString::number(RiskAssessmentUI::CReportOptionsDlg::IDC_PARTS));
    QTreeWidgetItem* item = dialog.OptionItem(code);
    ASSERT_TRUE(tree && item) << code;
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    if (tree->currentItem() == item)
        QTest::keyClick(tree, Qt::Key_Space);
}

// The program's own dialogs of the project, the report options among them, with the save
// dialog answering the path set.
struct ReportSaveDialogs : CDocumentDialogs
{
    ReportSaveDialogs() : CDocumentDialogs([] { return static_cast<QWidget*>(nullptr); }) {}
    QString answer;
    QString AskSaveFileName(const QString&, const QString&, const QString&) override { return answer; }
};
