#include "modules/audit/CSortMachines.h"

#include "controls/CMFCButtonEx.h"
#include "document/audit/CAuditDoc.h"
#include "modules/audit/AuditModule.h"
#include "modules/audit/MachineScoreList.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using RiskAssessmentUI::WithControlId;
using namespace AuditModule;

namespace Audit {

namespace {
constexpr int SortUpBitmap = 120;
constexpr int SortDownBitmap = 121;
constexpr int SortOkBitmap = 124;
constexpr int SortCancelBitmap = 125;
constexpr int SortNameAscendingBitmap = 151;
constexpr int SortScoreAscendingBitmap = 152;
constexpr int SortNameDescendingBitmap = 156;
constexpr int SortScoreDescendingBitmap = 157;

CustomUICtrls::CMFCButtonEx* sortButton(QWidget* parent, int id, int bitmap)
{
    auto* button = WithControlId(new CustomUICtrls::CMFCButtonEx(parent), id);
    button->setIcon(Icon(bitmap));
    return button;
}

// Names compared character by character without regard to case, as the rest of the program
// compares machine names.
int compareNames(const CAuditMachine* a, const CAuditMachine* b)
{
    return QString::compare(a->GetName(), b->GetName(), Qt::CaseInsensitive);
}
} // namespace

CSortMachines::CSortMachines(const CAuditDoc& audit, QWidget* parent)
    : QDialog(parent)
    , m_audit(audit)
    , m_machines(WithControlId(new MachineScoreList(audit, this), IDC_MACHINES))
    , m_mark(*m_machines, [](int) {})
    , m_nameAscending(sortButton(this, IDC_NAME_ASCENDING, SortNameAscendingBitmap))
    , m_nameDescending(sortButton(this, IDC_NAME_DESCENDING, SortNameDescendingBitmap))
    , m_scoreAscending(sortButton(this, IDC_SCORE_ASCENDING, SortScoreAscendingBitmap))
    , m_scoreDescending(sortButton(this, IDC_SCORE_DESCENDING, SortScoreDescendingBitmap))
    , m_up(sortButton(this, IDC_UP, SortUpBitmap))
    , m_down(sortButton(this, IDC_DOWN, SortDownBitmap))
    , m_ok(sortButton(this, IDC_OK, SortOkBitmap))
    , m_cancel(sortButton(this, IDC_CANCEL, SortCancelBitmap))
{
    setObjectName(QStringLiteral("135"));
    setWindowTitle(AuditText("LABEL_SORTMACHINES", QStringLiteral("Sort Machines")));
    m_ok->setText(Text(MovrekUi, QStringLiteral("OK_BUTTON"), QStringLiteral("OK")));
    m_cancel->setText(Text(MovrekUi, QStringLiteral("CANCEL_BUTTON"), QStringLiteral("Cancel")));
    m_ok->setDefault(true);
    BuildLayout();

    std::list<CAuditMachine*> machines;
    for (const auto& machine : m_audit.getMachines())
        machines.push_back(machine.get());
    m_machines->ShowMachines(machines);

    connect(m_nameAscending, &QPushButton::clicked, this, [this] { SortBy(SortKey::NameAscending); });
    connect(m_nameDescending, &QPushButton::clicked, this, [this] { SortBy(SortKey::NameDescending); });
    connect(m_scoreAscending, &QPushButton::clicked, this, [this] { SortBy(SortKey::ScoreAscending); });
    connect(m_scoreDescending, &QPushButton::clicked, this, [this] { SortBy(SortKey::ScoreDescending); });
    connect(m_up, &QPushButton::clicked, this, &CSortMachines::OnUp);
    connect(m_down, &QPushButton::clicked, this, &CSortMachines::OnDown);
    connect(m_ok, &QPushButton::clicked, this, &CSortMachines::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &CSortMachines::reject);
}

CSortMachines::~CSortMachines() = default;

void CSortMachines::BuildLayout()
{
    auto* sortRow = new QHBoxLayout;
    sortRow->addSpacing(40);
    for (QWidget* button : {m_nameAscending, m_nameDescending, m_scoreAscending, m_scoreDescending}) {
        button->setFixedSize(40, 37);
        sortRow->addWidget(button);
    }
    sortRow->addStretch();

    auto* moves = new QVBoxLayout;
    for (QWidget* button : {m_up, m_down}) {
        button->setFixedWidth(33);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        moves->addWidget(button, 1);
    }

    auto* middle = new QHBoxLayout;
    middle->addLayout(moves);
    middle->addWidget(m_machines, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sortRow);
    layout->addLayout(middle, 1);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_ok, m_cancel));
    resize(700, 435);
}

void CSortMachines::OnUp()
{
    MoveMarked(-1);
}

void CSortMachines::OnDown()
{
    MoveMarked(+1);
}

void CSortMachines::MoveMarked(int step)
{
    const int from = m_mark.Row();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= m_machines->GetItemCount())
        return;
    CAuditMachine* machine = m_machines->MachineOfRow(from);
    m_machines->DeleteItem(from);
    m_mark.Set(m_machines->InsertMachine(to, *machine));
}

void CSortMachines::SortBy(SortKey key)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<MachineScoreList::Total> totals = MachineScoreList::Totals(m_audit);
    const auto before = [key](const MachineScoreList::Total& a, const MachineScoreList::Total& b) {
        switch (key) {
        case SortKey::NameAscending:
            return compareNames(a.machine, b.machine) < 0;
        case SortKey::NameDescending:
            return compareNames(a.machine, b.machine) > 0;
        case SortKey::ScoreAscending:
            return a.score < b.score;
        case SortKey::ScoreDescending:
            return a.score > b.score;
        }
        return false;
    };
    // Stable, so that machines of equal names or totals keep the audit's order.
    std::stable_sort(totals.begin(), totals.end(), before);
    std::list<CAuditMachine*> sorted;
    for (const MachineScoreList::Total& total : totals)
        sorted.push_back(total.machine);
    m_mark.Clear();
    m_machines->ShowMachines(sorted);
    QApplication::restoreOverrideCursor();
}

void CSortMachines::OnOK()
{
    m_order = m_machines->ListedMachines();
    done(MsgBox::IDOK);
}

void CSortMachines::reject()
{
    done(MsgBox::IDCANCEL);
}

} // namespace Audit
