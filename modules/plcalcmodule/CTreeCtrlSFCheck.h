#pragma once

#include "riskui/measures/CTreeCtrlSF.h"

// The safety-function relations tree with tick boxes on the corrective measures. One measure
// can stand under several hazards; its items are ticked and cleared together, whether the
// user clicks a tick box or presses the space bar.
class CTreeCtrlSFCheck : public RiskAssessmentUI::CTreeCtrlSF
{
    Q_OBJECT
public:
    explicit CTreeCtrlSFCheck(QWidget* parent = nullptr);
    ~CTreeCtrlSFCheck() override;

    // The space bar is about to turn the item's tick from state: its partners take the new
    // state at once, the item itself by the tree's own handling.
    void ItemCheckChanged(QTreeWidgetItem* item, Qt::CheckState state) override;

    // Every item other than the one given that has a tick box and stands for the same object
    // (the same non-zero item data) takes the state.
    void SetPartnersCheck(const QTreeWidgetItem* item, Qt::CheckState state);

protected:
    // A click that turns an item's tick turns its partners' ticks with it.
    void mouseReleaseEvent(QMouseEvent* event) override;
};
