#pragma once

#include "NextModalDialog.h"
#include "ReportOptionsInput.h"
#include "RtfReader.h"
#include "app/CMainFrame.h"
#include "document/CMovrekDoc.h"
#include "riskui/CMovrekView.h"
#include "riskui/CReportOptionsDlg.h"
#include "riskui/CZoneViewFrm.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// A report option as the user leaves it in the options dialog: its code, ticked or not.
struct OptionChoice
{
    int code;
    bool ticked;
};

// The report asked for from File > Generate report of the project open in the main frame, as a
// user does: the access points marked in the zone list by clicks on their rows, the options
// dialog, which proposes them when they are several, confirmed with the choices made and what `more` does in it,
// the save dialog answering the path. The RTF the report leaves at its path.
inline RtfReader ReportFromFileMenu(CMainFrame& frame, CMovrekDoc& document, const QString& path,
                                    const std::vector<int>& markedRows, const std::vector<OptionChoice>& choices,
                                    const std::function<void(RiskAssessmentUI::CReportOptionsDlg&)>& more = {})
{
    ReportSaveDialogs dialogs;
    dialogs.answer = path;
    document.SetDialogs(&dialogs);
    auto* drawing = qobject_cast<RiskAssessmentUI::CMovrekView*>(frame.GetZoneDrawView());
    auto* list = qobject_cast<RiskAssessmentUI::CZoneViewFrm*>(frame.GetZoneViewFrm());
    EXPECT_TRUE(drawing && list);
    if (drawing && list) {
        frame.SetActiveDocument(&document);
        drawing->SetDocument(&document);
        list->SetDocument(&document);
        frame.show();
        frame.OnSelectView(CMainFrame::FirstViewCommand + 1);
        list->UpdateRpt();
        auto* rows = list->findChild<QAbstractItemView*>(QStringLiteral("1554"));
        EXPECT_NE(rows, nullptr);
        if (rows) {
            rows->clearSelection();
            for (const int row : markedRows)
                QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                  rows->visualRect(rows->model()->index(row, 1)).center());
        }
        EXPECT_EQ(list->GetSelectedAccessPointIds().size(), markedRows.size());
        QAction* item = nullptr;
        for (QAction* action : frame.GetCommandActions(CMovrekDoc::GenerateReportCommand))
            if (qobject_cast<QMenu*>(action->associatedObjects().value(0)))
                item = action;
        EXPECT_NE(item, nullptr) << "File > Generate report...";
        frame.UpdateCommandUI();
        if (item && item->isEnabled()) {
            NextModalDialog<RiskAssessmentUI::CReportOptionsDlg> options(
                [&choices, &more](RiskAssessmentUI::CReportOptionsDlg& shown) {
                    for (const OptionChoice& choice : choices)
                        if (shown.OptionItem(choice.code)
                            && (shown.OptionItem(choice.code)->checkState(0) == Qt::Checked) != choice.ticked)
                            PressReportOption(shown, choice.code);
                    if (more)
                        more(shown);
                    shown.findChild<QPushButton*>(QString::number(RiskAssessmentUI::CReportOptionsDlg::IDC_OK))
                        ->click();
                });
            item->trigger();
        } else {
            ADD_FAILURE() << "File > Generate report... is disabled";
        }
        drawing->SetDocument(nullptr);
        list->SetDocument(nullptr);
        frame.SetActiveDocument(nullptr);
    }
    document.SetDialogs(nullptr);
    return RtfReader::fromFile(path);
}
