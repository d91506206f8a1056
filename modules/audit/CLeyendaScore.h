#pragma once

#include <QDialog>

class QLabel;
namespace CustomUICtrls {
class CListCtrlEx;
class CMFCButtonEx;
}

namespace Audit {

class AuditTemplate;

// Shows a template's scores and priority ranges with their values and colours, so that the
// colours of the criteria grid and of the total can be read. It changes nothing. A range that
// meets one listed before it is reported and left out.
class CLeyendaScore : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDC_OK = 1,
        IDC_SCORES = 1043,
        IDC_PRIORITIES = 1044,
        IDC_SCORE_LABEL = 1045,
        IDC_PRIORITY_LABEL = 1046,
    };

    // The template stays the caller's and is read once, here.
    explicit CLeyendaScore(const AuditTemplate& scores, QWidget* parent = nullptr);
    ~CLeyendaScore() override;

private:
    void BuildLayout();
    void ListScores(const AuditTemplate& scores);
    void ListPriorities(const AuditTemplate& scores);
    bool MeetsListedRange(float minimum, float maximum) const;

    QLabel* m_scoreLabel;
    CustomUICtrls::CListCtrlEx* m_scores;
    QLabel* m_priorityLabel;
    CustomUICtrls::CListCtrlEx* m_priorities;
    CustomUICtrls::CMFCButtonEx* m_ok;
};

} // namespace Audit
