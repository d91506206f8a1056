#include "modules/audit/MachineScoreList.h"

#include "document/audit/AuditTemplate.h"
#include "document/audit/CAuditDoc.h"
#include "modules/audit/AuditModule.h"
#include "platform/ColorRef.h"

#include <QLocale>

namespace Audit {

using AuditModule::AuditText;

MachineScoreList::MachineScoreList(const CAuditDoc& audit, QWidget* parent)
    : CListCtrlEx(parent)
    , m_audit(audit)
{
    setRootIsDecorated(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    InsertColumn(NameColumn, AuditText("COL_NAME", QStringLiteral("Name")), FormatLeft, 250);
    InsertColumn(ScoreColumn, AuditText("COL_SCORE", QStringLiteral("Score")), FormatLeft, 200);
}

std::vector<MachineScoreList::Total> MachineScoreList::Totals(const CAuditDoc& audit)
{
    std::vector<Total> totals;
    for (const auto& machine : audit.getMachines())
        totals.push_back({machine.get(), audit.CalculateTotalScore(*machine)});
    return totals;
}

QString MachineScoreList::ScoreText(float score)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(double(score), 'f', 2);
}

int MachineScoreList::InsertMachine(int row, CAuditMachine& machine)
{
    const float score = m_audit.CalculateTotalScore(machine);
    const int inserted = InsertItem(row, machine.GetName(), -1, reinterpret_cast<quintptr>(&machine));
    SetItemText(inserted, ScoreColumn, ScoreText(score));
    if (const Priorities* range = m_audit.PriorityOf(machine))
        SetCellColors(inserted, ScoreColumn, range->getColor(), RGBValue(0, 0, 0));
    return inserted;
}

void MachineScoreList::ShowMachines(const std::list<CAuditMachine*>& machines)
{
    DeleteAllItems();
    for (CAuditMachine* machine : machines)
        InsertMachine(GetItemCount(), *machine);
}

CAuditMachine* MachineScoreList::MachineOfRow(int row) const
{
    return row < 0 || row >= GetItemCount() ? nullptr : reinterpret_cast<CAuditMachine*>(GetItemData(row));
}

std::list<CAuditMachine*> MachineScoreList::ListedMachines() const
{
    std::list<CAuditMachine*> machines;
    for (int row = 0; row < GetItemCount(); ++row)
        machines.push_back(MachineOfRow(row));
    return machines;
}

} // namespace Audit
