#pragma once

#include "modules/reqmatrix/dialogs/CLogicBlockEditorBase.h"

class QLabel;
class QListWidget;
namespace LayoutMatrixSpace {
class CLayoutResetLogicBlock;
}

namespace LayoutMatrixUI {

// The editor of a reset logic block: name, access point, PLC, expression and links. Every
// change is written into the block at once.
class CResetLogicBlockDlg : public CLogicBlockEditorBase
{
    Q_OBJECT
public:
    static constexpr unsigned IDD = 274;

    explicit CResetLogicBlockDlg(QWidget* parent = nullptr);
    ~CResetLogicBlockDlg() override;

    void SetBlock(LayoutMatrixSpace::CLayoutResetLogicBlock* block);

    QListWidget& LinkedInputs() const { return *m_linkedInputs; }

protected:
    void FillLinkedLists() override;
    void TranslateOwnTexts() override;

private:
    QLabel* m_linkedLabel;
    QListWidget* m_linkedInputs;
};

} // namespace LayoutMatrixUI
