#pragma once

#include "controls/CDialogExPos.h"

#include <QString>

class QLabel;
class QPushButton;

namespace CustomUICtrls {
class CListCtrlEx;
}
namespace RisksAssessmentSpace {
class CRiskZone;
}

namespace RiskAssessmentUI {

// Lists the hazards of one reference group of an access point, read only: its key hazard and
// the clones of it in other modes and task steps. With a message (a warning of the caller) the
// message heads the list; without one the dialog is informative.
class CHazardsReferencesDlg : public CDialogExPos
{
    Q_OBJECT

public:
    static constexpr unsigned TemplateId = 377;

    explicit CHazardsReferencesDlg(QWidget* parent);

    // Called before the dialog opens; a non-zero job flag titles the first column for tasks.
    void SetHazard(RisksAssessmentSpace::CRiskZone* accessPoint, unsigned groupId, int jobColumn,
                   const QString& message);
    int DoModal() { return exec(); }

    CustomUICtrls::CListCtrlEx* List() const { return m_list; }
    QLabel* MessageLabel() const { return m_messageLabel; }
    QLabel* MasterHazard() const { return m_masterHazard; }
    QLabel* Picture() const { return m_picture; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    // The number of rows listed.
    int FillList();

    RisksAssessmentSpace::CRiskZone* m_accessPoint = nullptr;
    unsigned m_groupId = 0;
    int m_jobColumn = 0;
    QString m_message;
    bool m_initialised = false;

    QLabel* m_picture;
    QLabel* m_messageLabel;
    CustomUICtrls::CListCtrlEx* m_list;
    QLabel* m_masterLabel;
    QLabel* m_masterHazard;
    QPushButton* m_ok;
};

} // namespace RiskAssessmentUI
