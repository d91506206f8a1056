#pragma once

#include "controls/CListCtrlEx.h"

#include <list>
#include <vector>

namespace Audit {

class CAuditDoc;
class CAuditMachine;

// A list of machines with their total scores: each row carries its machine, and the score cell
// takes the colour of the priority range that holds the total (ordinary colours outside every
// range). Totals are computed by the audit data when a row is made.
class MachineScoreList : public CustomUICtrls::CListCtrlEx
{
    Q_OBJECT
public:
    enum Column { NameColumn = 0, ScoreColumn = 1 };

    // The audit data stays the caller's and is only read.
    MachineScoreList(const CAuditDoc& audit, QWidget* parent);

    struct Total
    {
        CAuditMachine* machine;
        float score;
    };
    // Every machine of the audit with its total, in the audit's order.
    static std::vector<Total> Totals(const CAuditDoc& audit);
    // The score as the list shows it, in the user's locale.
    static QString ScoreText(float score);

    // The new row's index.
    int InsertMachine(int row, CAuditMachine& machine);
    // Empties the list and makes one row per machine, in the order given.
    void ShowMachines(const std::list<CAuditMachine*>& machines);
    CAuditMachine* MachineOfRow(int row) const;
    // The machines of the rows, first row first.
    std::list<CAuditMachine*> ListedMachines() const;

private:
    const CAuditDoc& m_audit;
};

} // namespace Audit
