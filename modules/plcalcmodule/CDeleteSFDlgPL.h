#pragma once

#include <QDialog>

#include <set>
#include <vector>

namespace RisksAssessmentSpace {
class CRiskZone;
class MCData;
class ModeData;
}

// Asked when a safety function that corrective measures name is deleted: the function with the
// tasks, hazards and measures related to it, from which the user ticks the measures to delete
// with it. OK without a tick closes as Cancel.
class CDeleteSFDlgPL : public QDialog
{
    Q_OBJECT
public:
    explicit CDeleteSFDlgPL(QWidget* parent = nullptr);
    ~CDeleteSFDlgPL() override;

    // The relations, four parallel lists: relation i is measure i of hazard i of task i in
    // access point i. An empty access-point list is filled with the access point.
    void SetRelations(RisksAssessmentSpace::CRiskZone* accessPoint, long sfCode,
                      const std::vector<RisksAssessmentSpace::CRiskZone*>& accessPoints,
                      const std::vector<RisksAssessmentSpace::ModeData*>& tasks,
                      const std::vector<RisksAssessmentSpace::MCData*>& measures, const std::vector<int>& hazards);
    // The measures ticked, each once, after OK.
    const std::set<RisksAssessmentSpace::MCData*>& GetChosenMeasures() const { return m_chosen; }

private:
    std::set<RisksAssessmentSpace::MCData*> m_chosen;
};
