#pragma once

#include "modules/audit/ListSelectionMark.h"

#include <QDialog>

#include <list>

namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace Audit {

class CAuditDoc;
class CAuditMachine;
class MachineScoreList;

// Proposes a new order of the audited machines, by hand or by name or total score. It changes
// no data: after IDOK the audit form stores the order it reads from GetOrder.
class CSortMachines : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_MACHINES = 1082,
        IDC_UP = 1086,
        IDC_DOWN = 1087,
        IDC_NAME_ASCENDING = 1088,
        IDC_SCORE_ASCENDING = 1089,
        IDC_NAME_DESCENDING = 1090,
        IDC_SCORE_DESCENDING = 1091,
    };
    enum class SortKey { NameAscending, NameDescending, ScoreAscending, ScoreDescending };

    // The audit data stays the caller's and is only read.
    explicit CSortMachines(const CAuditDoc& audit, QWidget* parent = nullptr);
    ~CSortMachines() override;

    // Every machine of the list in the order of its rows; filled on OK.
    const std::list<CAuditMachine*>& GetOrder() const { return m_order; }

    // Moves the marked row one place; nothing without a mark or at the end it moves to.
    void OnUp();
    void OnDown();
    // The audit's machines in the audit's order sorted by the key; manual moves are dropped.
    void SortBy(SortKey key);
    void OnOK();
    void reject() override;

private:
    void BuildLayout();
    void MoveMarked(int step);

    const CAuditDoc& m_audit;
    std::list<CAuditMachine*> m_order;

    MachineScoreList* m_machines;
    ListSelectionMark m_mark;
    CustomUICtrls::CMFCButtonEx* m_nameAscending;
    CustomUICtrls::CMFCButtonEx* m_nameDescending;
    CustomUICtrls::CMFCButtonEx* m_scoreAscending;
    CustomUICtrls::CMFCButtonEx* m_scoreDescending;
    CustomUICtrls::CMFCButtonEx* m_up;
    CustomUICtrls::CMFCButtonEx* m_down;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace Audit
