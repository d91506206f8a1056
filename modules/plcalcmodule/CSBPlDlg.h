#pragma once

#include "modules/plcalcmodule/CPLTreePage.h"

class CXPTabCtrl;
class QCheckBox;
class QComboBox;
class QLineEdit;
namespace CustomUICtrls {
class CRadioBtTransparent;
class CSpellCheckEdit;
}
namespace PerformanceLevelCalculation {
class Subsistema;
}

// The subsystem's PL page: the PL computed from the tables of the standard, or entered as a
// letter, a PFH and a reasoning, with letter and PFH optionally bound so that each follows the
// other. Every change goes into the subsystem selected in the tree at once; showing the page
// stores nothing. While the PL is entered the page turns the MTTFd, DCavg and CCF tabs off and
// tells the category page that the manufacturer states the category.
class CSBPlDlg : public CPLTreePage
{
    Q_OBJECT
public:
    static constexpr unsigned TemplateId = 1011;
    enum ControlId {
        IDC_PLDETERMINE = 1001,
        IDC_PLDETERMINE2 = 1002,
        IDC_STATICPL = 1003,
        IDC_PLLIST = 1004,
        IDC_PLPFHBIND = 1005,
        IDC_STATICPFH = 1006,
        IDC_PFH = 1007,
        IDC_STATICREASO = 1008,
        IDC_REASONING = 1009,
    };
    // The letters of the PL list, by item.
    static constexpr int PLItemCount = 6;
    static constexpr int NoPLItem = 5;
    // The subsystem tabs the page turns on and off: as many as the node view shows for a
    // subsystem, and the ones that only count while the PL comes from the tables.
    static constexpr int SubsystemTabCount = 6;

    explicit CSBPlDlg(QWidget* parent = nullptr);

    // Enables the subsystem's tabs by where its PL comes from.
    void EnableTabs();

    void OnSourceChanged();
    void OnPLChanged(int item);
    void OnPFhChanged();
    // The PFH entry is done: a PFH of 0 or below is refused and 1 taken instead.
    void OnPFhEntered();
    void OnBindChanged();
    void OnReasoningChanged();

    QWidget* Control(int id) const;

private:
    void buildControls();
    void fill();
    // The PL list's item of the page's PFH, or of the stored letter when PL and PFH are not
    // bound.
    void showPLItem(const PerformanceLevelCalculation::Subsistema& subsystem);
    // The page's PFH as the subsystem's direct PFH, with the bound letter following it.
    void storeDirectPFh(PerformanceLevelCalculation::Subsistema& subsystem);
    void showPFh(double pfh);
    void enableDirectFields(bool direct);
    // The subsystem the page was opened for while it is still the tree's selection; null
    // when there is none or the page may not write.
    PerformanceLevelCalculation::Subsistema* writable() const;
    // The subsystem and everything above it shown again and checked.
    void recalculate(PerformanceLevelCalculation::Subsistema* subsystem);
    CXPTabCtrl* tabCtrl() const;

    CustomUICtrls::CRadioBtTransparent* m_fromTables = nullptr;
    CustomUICtrls::CRadioBtTransparent* m_direct = nullptr;
    QComboBox* m_pl = nullptr;
    QCheckBox* m_bound = nullptr;
    QLineEdit* m_pfhEdit = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_reasoning = nullptr;
    // The page's PFH [1/h], as the field holds it.
    double m_pfh = 1.0;
    // Only compared with the selection, never used once the selection moved on.
    const PerformanceLevelCalculation::Subsistema* m_subsystem = nullptr;
};
