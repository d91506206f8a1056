#pragma once

#include "app/CDocumentDialogs.h"
#include "riskui/CReportOptionsDlg.h"

#include <QListWidget>
#include <QStringList>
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

// Turns the box of an access point's row ("A01 - Robot cell") in the options' list over as a
// user does: the row clicked, then Space pressed once the click made it the current row.
inline void PressReportAccessPoint(RiskAssessmentUI::CReportOptionsDlg& dialog, const QString& rowText)
{
    auto* list =
        dialog.findChild<QListWidget*>(QString::number(RiskAssessmentUI::CReportOptionsDlg::IDC_ACCESSPOINTS));
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> found = list->findItems(rowText, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << qPrintable(rowText);
    QListWidgetItem* item = found.front();
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    ASSERT_EQ(list->currentItem(), item) << qPrintable(rowText);
    QTest::keyClick(list, Qt::Key_Space);
}

// The access points the options' list shows ticked, by the rows' texts.
inline QStringList TickedReportAccessPoints(const RiskAssessmentUI::CReportOptionsDlg& dialog)
{
    QStringList ticked;
    if (const auto* list = dialog.findChild<QListWidget*>(
            QString::number(RiskAssessmentUI::CReportOptionsDlg::IDC_ACCESSPOINTS)))
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->checkState() == Qt::Checked)
                ticked << list->item(row)->text();
    return ticked;
}

// The program's own dialogs of the project, the report options among them, with the save
// dialog answering the path set and noting the names it was proposed.
struct ReportSaveDialogs : CDocumentDialogs
{
    ReportSaveDialogs() : CDocumentDialogs([] { return static_cast<QWidget*>(nullptr); }) {}
    QString answer;
    QStringList proposed;
    QString AskSaveFileName(const QString& name, const QString&, const QString&) override
    {
        proposed << name;
        return answer;
    }
};
