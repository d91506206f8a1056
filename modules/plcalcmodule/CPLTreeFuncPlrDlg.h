#pragma once

#include "modules/pldiagram/dialogs/CFuncPlrDlg.h"

namespace PerformanceLevelCalculation {
class FuncData;
}

// The PLr page of the safety function selected in the PL tree: the shared page working on the
// project's function itself, so that every choice is stored at once, shown in the value panel,
// checked and marked as a change of the project. Read-only for a user who may not edit.
class CPLTreeFuncPlrDlg : public CFuncPlrDlg
{
    Q_OBJECT
public:
    explicit CPLTreeFuncPlrDlg(QWidget* parent = nullptr);

    void OnRiskGraph() override;
    void OnPLrListChanged() override;
    void OnReasoningChanged() override;

protected:
    void showEvent(QShowEvent* event) override;
    std::unique_ptr<CSelPlByMC> MakeMeasureChooser() override;
    void OnSafetyFunctionChanged() override;
    // A function of the tree is the project's own, also a new one of code 0.
    bool HasModelFunction() const override { return m_safetyFunction != nullptr; }

private:
    // The tree's selected function, taken as the page's, when the user may change it; null
    // otherwise.
    PerformanceLevelCalculation::FuncData* editableSF();
};
