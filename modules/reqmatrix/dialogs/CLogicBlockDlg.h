#pragma once

#include "layout/LayoutElementAndContainer.h"
#include "modules/reqmatrix/dialogs/CLogicBlockEditorBase.h"

#include <QDrag>

#include <functional>
#include <vector>

class QLabel;
class QMimeData;
namespace LayoutMatrixSpace {
class CLayoutLogicBlock;
}

namespace LayoutMatrixUI {

class CSwitchListCtrl;

// The editor of a logic block: its operands, expression (built with the calculator and
// verified) and ON/OFF switch lists. Every change is written into the block at once.
class CLogicBlockDlg : public CLogicBlockEditorBase
{
    Q_OBJECT
public:
    static constexpr unsigned IDD = 259;
    // Runs a drag within the dialog to its end; the answer is the action the drop performed.
    using DragLoop = std::function<Qt::DropAction(QDrag& drag)>;

    explicit CLogicBlockDlg(QWidget* parent = nullptr);
    ~CLogicBlockDlg() override;

    void SetBlock(LayoutMatrixSpace::CLayoutLogicBlock* block);
    // Stands in for the platform's drag loop.
    void SetDragLoop(DragLoop loop) { m_dragLoop = std::move(loop); }

    CSwitchListCtrl& OutputOperands() const { return *m_outputs; }
    CSwitchListCtrl& OnList() const { return *m_onList; }
    CSwitchListCtrl& OffList() const { return *m_offList; }

protected:
    void FillLinkedLists() override;
    bool LinksAssigned() const override;
    void TranslateOwnTexts() override;

private:
    void fillOutputOperands();
    void fillSwitchLists();
    void updateButtons();
    void startDrag(CSwitchListCtrl* source);
    void drop(CSwitchListCtrl* source, CSwitchListCtrl* target, const QPoint& point);
    // Inserts a copy of the item at the point, after taking out the target's entry of the same
    // text; the copy becomes the target's selection.
    static void insertAt(CSwitchListCtrl* target, int& row, const QListWidgetItem& item);
    void storeSwitchTypes();
    void removeSwitched(CSwitchListCtrl* list);
    void switchAll(int type);
    QListWidgetItem* outputItem(int entry) const;
    bool isSwitched(int entry) const;
    void switchChanged();

    std::vector<LayoutMatrixSpace::LayoutElementAndContainer> m_outputEntries;
    DragLoop m_dragLoop;
    // The data of the drag this dialog runs; only it is taken as a drop.
    const QMimeData* m_dragData = nullptr;
    CSwitchListCtrl* m_dragSource = nullptr;

    QLabel* m_switchStep;
    QLabel* m_outputsLabel;
    QLabel* m_switchedLabel;
    QLabel* m_dragHint;
    QLabel* m_onLabel;
    QLabel* m_offLabel;
    CSwitchListCtrl* m_outputs;
    CSwitchListCtrl* m_onList;
    CSwitchListCtrl* m_offList;
    QPushButton* m_removeOn;
    QPushButton* m_removeOff;
    QPushButton* m_allOn;
    QPushButton* m_allOff;
};

} // namespace LayoutMatrixUI
