#include "modules/audit/CLeyendaScore.h"

#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "document/audit/AuditTemplate.h"
#include "modules/audit/AuditModule.h"
#include "modules/audit/ScoreLegendRows.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QLabel>
#include <QVBoxLayout>

using RiskAssessmentUI::WithControlId;
using namespace AuditModule;

namespace Audit {

namespace {
constexpr int LegendOkBitmap = 124;
} // namespace

CLeyendaScore::CLeyendaScore(const AuditTemplate& scores, QWidget* parent)
    : QDialog(parent)
    , m_scoreLabel(WithControlId(new QLabel(this), IDC_SCORE_LABEL))
    , m_scores(ScoreLegendRows::NewScoreList(this, IDC_SCORES))
    , m_priorityLabel(WithControlId(new QLabel(this), IDC_PRIORITY_LABEL))
    , m_priorities(ScoreLegendRows::NewPriorityList(this, IDC_PRIORITIES))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
{
    setObjectName(QStringLiteral("131"));
    setWindowTitle(AuditText("DLG_SCORELEGEND", QStringLiteral("Legend")));
    m_scoreLabel->setText(AuditText("LABEL_SCOREDESC", QStringLiteral("Score:")));
    m_priorityLabel->setText(AuditText("LABEL_PRIORITYDESC", QStringLiteral("Priority:")));
    m_ok->setIcon(Icon(LegendOkBitmap));
    m_ok->setText(Text(MovrekUi, QStringLiteral("OK_BUTTON"), QStringLiteral("Ok")));
    m_ok->setDefault(true);
    BuildLayout();
    ListScores(scores);
    ListPriorities(scores);
    connect(m_ok, &QPushButton::clicked, this, [this] { done(MsgBox::IDOK); });
}

CLeyendaScore::~CLeyendaScore() = default;

void CLeyendaScore::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_scoreLabel);
    layout->addWidget(m_scores, 1);
    layout->addWidget(m_priorityLabel);
    layout->addWidget(m_priorities, 1);
    layout->addWidget(m_ok);
    resize(475, 520);
}

void CLeyendaScore::ListScores(const AuditTemplate& scores)
{
    for (const Score* score : scores.getScores()) {
        const int row = m_scores->InsertItem(m_scores->GetItemCount(), QString());
        m_scores->SetItemData(row, score->getColor());
        ScoreLegendRows::FillScoreRow(*m_scores, row, *score);
    }
}

void CLeyendaScore::ListPriorities(const AuditTemplate& scores)
{
    for (const Priorities* range : scores.getPriorities()) {
        if (MeetsListedRange(range->getMin(), range->getMax())) {
            ScoreLegendRows::ShowRangeConflict();
            continue;
        }
        const int row = m_priorities->InsertItem(m_priorities->GetItemCount(), QString());
        m_priorities->SetItemData(row, range->getColor());
        ScoreLegendRows::FillPriorityRow(*m_priorities, row, *range);
    }
}

bool CLeyendaScore::MeetsListedRange(float minimum, float maximum) const
{
    // The listed bounds are taken as they are shown, so that what the user reads decides.
    for (int row = 0; row < m_priorities->GetItemCount(); ++row) {
        const std::optional<float> listedMin = ScoreLegendRows::ReadNumber(m_priorities->GetItemText(row, ScoreLegendRows::PriorityMin));
        const std::optional<float> listedMax = ScoreLegendRows::ReadNumber(m_priorities->GetItemText(row, ScoreLegendRows::PriorityMax));
        if (listedMin && listedMax && ScoreLegendRows::RangesMeet(*listedMin, *listedMax, minimum, maximum))
            return true;
    }
    return false;
}

} // namespace Audit
