#pragma once

#include "NextModalDialog.h"
#include "ReportOptionsInput.h"
#include "app/CMainFrame.h"
#include "document/CMovrekDoc.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CMovrekView.h"
#include "riskui/CZoneToolBar.h"
#include "riskui/CZoneViewFrm.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// The report of one access point of the project open in the main frame, asked for as a user
// asks for it: the access point marked in the drawing and the zone list, the list's report
// button pressed, the workbook option ticked and every other access point unticked in the
// report options and OK clicked; the save dialog answers the report's path. The document is
// left without the frame and the dialogs.
inline void ReportFromZoneList(CMainFrame& frame, CMovrekDoc& document, long accessPointId, int workbookOption,
                               const QString& reportPath)
{
    document.SetFrame(&frame);
    ReportSaveDialogs dialogs;
    dialogs.answer = reportPath;
    document.SetDialogs(&dialogs);
    auto* drawing = qobject_cast<RiskAssessmentUI::CMovrekView*>(frame.GetZoneDrawView());
    auto* list = qobject_cast<RiskAssessmentUI::CZoneViewFrm*>(frame.GetZoneViewFrm());
    RisksAssessmentSpace::CRiskZone* point = document.GetAccesPointById(accessPointId);
    if (drawing && list && point) {
        drawing->SetDocument(&document);
        list->SetDocument(&document);
        drawing->OnInitialUpdate();
        // Escape in the drawing leaves its tool for the selection, which the report needs.
        QTest::keyClick(drawing, Qt::Key_Escape);
        drawing->ChangeSelAccessPoint(point);
        list->SelectAccessPoint(point);
        list->GetToolBar().OnUpdateCmdUI(nullptr, true);
        NextModalDialog<RiskAssessmentUI::CReportOptionsDlg> options(
            [&document, accessPointId, workbookOption](RiskAssessmentUI::CReportOptionsDlg& shown) {
                PressReportOption(shown, workbookOption);
                const RisksAssessmentSpace::CAccessPoints& points = document.GetAccessPointsArray();
                for (int i = 0; i < points.GetCount(); ++i)
                    if (const RisksAssessmentSpace::CRiskZone* other = points.GetAt(i); other->GetID() != accessPointId)
                        PressReportAccessPoint(shown, other->GetAccessPointTag() + QStringLiteral(" - ")
                                                          + other->GetDescription());
                shown.findChild<QPushButton*>(QString::number(RiskAssessmentUI::CReportOptionsDlg::IDC_OK))->click();
            });
        for (QAction* action : list->GetToolBar().actions())
            if (action->data().toInt() == 32855)
                action->trigger();
    }
    document.SetDialogs(nullptr);
    document.SetFrame(nullptr);
    ASSERT_TRUE(drawing && list) << "the main frame's zone drawing and list";
    ASSERT_NE(point, nullptr) << accessPointId;
}
