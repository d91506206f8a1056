#pragma once

#include "modules/plcalcmodule/CPLTreePage.h"
#include "modules/plcalcmodule/PLPageFields.h"
#include "plcalc/pages/CategoryControls.h"
#include "plcalc/pages/CategoryRequirementList.h"

// The subsystem's category page: the category B to 4, the ticks of the requirements the
// category lists and the category reasoning, written into the subsystem selected in the tree;
// beside them what the category asks for (channels, test level, the fixed demands of the
// standard) and its circuit picture. A change of category rebuilds the subsystem's channel
// items, since their number follows the category.
class CSBCategoryDlg : public CPLTreePage
{
    Q_OBJECT
public:
    static constexpr unsigned TemplateId = 1012;
    using Controls = PerformanceLevelCalculation::CategoryControls;
    enum ControlId {
        IDC_CHKCATMANU = Controls::ManufacturerId,
        IDC_STATICREQCAT = Controls::RequirementsTitleId,
        IDC_STATICREASO = Controls::ReasoningTitleId,
        IDC_REASOTXT = Controls::ReasoningId,
        IDC_REQTXT = Controls::ArchitectureId,
        IDC_SCHEMA = Controls::SchemaId,
        IDC_REQLIST = PLPageFields::SubsystemRequirements,
    };
    // The DCavg and CCF tabs among the subsystem's six.
    static constexpr int DCAvgTab = PLPageFields::SBDCAvgTab;
    static constexpr int CCFTab = PLPageFields::SBCCFTab;
    static constexpr int SubsystemTabCount = 6;

    // The page of the subsystem selected in the tree form, set up at once.
    explicit CSBCategoryDlg(QWidget* parent = nullptr);

    // Whether the subsystem's PL is entered, not computed from its category.
    void SetCategoryManu(bool manual);
    // The DCavg and CCF tabs on or off, when the tab control holds a subsystem's six tabs.
    void EnableTabs(bool enable);

    // The chosen category stored, then the requirement text, the list, the channel items and
    // the subsystem's values brought up to date.
    void OnBnClickedCategoria();
    void OnChkChange();
    void OnEnChangeReasotxt();

    QWidget* Control(int id) const;

protected:
    void showEvent(QShowEvent* event) override;
    bool showsOnly(const QWidget* control) const override;

private:
    void buildControls();
    void onInitDialog();
    // The category update; with refreshTree also the channel items and the values.
    void updateCategory(bool refreshTree);
    void updateReqList();
    // Recomputes and shows the subsystem with everything above it, then checks it into the log.
    void refreshSubsystem();

    PerformanceLevelCalculation::CategoryRequirementList m_requirementList;
    bool m_plDirect = false;

    Controls m_controls;
};
