#pragma once

#include "riskui/CMachineLimitsDlg.h"

namespace RiskAssessmentUI {

// The nine pages of the machine limits, in tab order; each is its table of fields and the
// rule that sizes its multi-line fields to the tab control it opens in.

class CMachineLimitsInfoDlg : public CMachineLimitsDlg
{
public:
    static constexpr int IDC_BUILDDATE = 114;
    static constexpr int MaxDateWidth = 320;
    static const HeightRule Rule;

    CMachineLimitsInfoDlg(RisksAssessmentSpace::MachineData* data, QWidget* parent);
    void OnInitDialog() override;

protected:
    void OnDateTimeChanged(int id) override;
};

#define QENTAR_MACHINE_LIMITS_PAGE(name)                                                                               \
    class name : public CMachineLimitsDlg                                                                              \
    {                                                                                                                  \
    public:                                                                                                            \
        static const HeightRule Rule;                                                                                  \
        name(RisksAssessmentSpace::MachineData* data, QWidget* parent);                                                \
    };

QENTAR_MACHINE_LIMITS_PAGE(CMachineLimitsRegulationsDlg)
QENTAR_MACHINE_LIMITS_PAGE(CMachineLimitsModesDlg)
QENTAR_MACHINE_LIMITS_PAGE(CMachineLimitsLMADlg)
QENTAR_MACHINE_LIMITS_PAGE(CMachineLimitsEnergyDlg)
QENTAR_MACHINE_LIMITS_PAGE(CMachineLimitsEnvDlg)
QENTAR_MACHINE_LIMITS_PAGE(CMachineExperienceOfUseDlg)
QENTAR_MACHINE_LIMITS_PAGE(CMachineLimitsConfinedSpacesDlg)
QENTAR_MACHINE_LIMITS_PAGE(CMachineLimitsATQEDlg)

#undef QENTAR_MACHINE_LIMITS_PAGE

} // namespace RiskAssessmentUI
