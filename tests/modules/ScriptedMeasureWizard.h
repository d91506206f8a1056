#pragma once

#include "../document/DocumentTestHost.h"
#include "MouseInput.h"
#include "NextModalDialog.h"
#include "app/CMainFrame.h"
#include "controls/CListCtrlEx.h"
#include "document/CMovrekDoc.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "riskui/measures/CMCReviewDlg.h"
#include "riskui/measures/CMCTreePane.h"
#include "riskui/measures/MCTree.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// The corrective measures review as the engineer runs it from the main tool bar. The wizard a
// double click in the review opens is scripted: on OK it gives the measure the option path the
// test chose, as the engineer's way through its pages would.
class ScriptedMeasureWizard : public DocumentTestHost::ScriptedDialogs
{
public:
    explicit ScriptedMeasureWizard(std::vector<int> options) : m_options(std::move(options)) {}

    bool EditHazardMeasure(QWidget*, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::RiskData& hazard,
                           int measure, RisksAssessmentSpace::RiskGenData&) override
    {
        RisksAssessmentSpace::MCData* edited = hazard.GetMCAt(measure);
        if (!edited)
            return false;
        edited->ReplaceOptions(m_options);
        ++m_runs;
        return true;
    }
    int Runs() const { return m_runs; }

    // While it lives, the frame works on the document as the program wires them at start-up,
    // and the document's editors are the wizard's.
    class Wiring
    {
    public:
        Wiring(CMainFrame& frame, CMovrekDoc& document, ScriptedMeasureWizard& wizard)
            : m_frame(frame), m_document(document)
        {
            document.SetDialogs(&wizard);
            document.SetFrame(&frame);
            frame.SetActiveDocument(&document);
            frame.GetMCTreePane()->SetDocument(&document);
        }
        ~Wiring()
        {
            m_frame.GetMCTreePane()->SetDocument(nullptr);
            m_frame.SetActiveDocument(nullptr);
            m_document.SetFrame(nullptr);
            m_document.SetDialogs(nullptr);
        }
        Wiring(const Wiring&) = delete;
        Wiring& operator=(const Wiring&) = delete;

    private:
        CMainFrame& m_frame;
        CMovrekDoc& m_document;
    };

    // Presses the review button of the frame's main tool bar, double-clicks the row of the
    // review's list, closes the review with OK and lets the updates the frame posted arrive.
    static void ReviewRow(CMainFrame& frame, int row)
    {
        QAction* button = nullptr;
        for (QAction* action : frame.GetCommandActions(CMainFrame::MeasuresReviewCommand))
            if (action->parent() == frame.GetMainToolBar())
                button = action;
        ASSERT_NE(button, nullptr);
        frame.UpdateCommandUI();
        ASSERT_TRUE(button->isEnabled());
        {
            NextModalDialog<RiskAssessmentUI::CMCReviewDlg> engineer([row](RiskAssessmentUI::CMCReviewDlg& review) {
                CustomUICtrls::CListCtrlEx& list = *review.ReviewList();
                ASSERT_LT(row, list.GetItemCount());
                const QModelIndex item = list.model()->index(row, 0);
                list.scrollTo(item);
                SendMouse(list.viewport(), QEvent::MouseButtonDblClick, Qt::LeftButton, list.visualRect(item).center());
                review.findChild<QPushButton*>(QString::number(RiskAssessmentUI::CMCReviewDlg::IDC_OK))->click();
            });
            button->trigger();
        }
        QCoreApplication::sendPostedEvents();
    }

    // The items of the tree whose text begins so.
    static int CountItems(QTreeWidget& tree, const QString& start)
    {
        int count = 0;
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            count += (*it)->text(0).startsWith(start) ? 1 : 0;
        return count;
    }

private:
    std::vector<int> m_options;
    int m_runs = 0;
};
