#pragma once

#include <QDialog>

class CMovrekDoc;
namespace LayoutMatrixSpace {
class CLayoutResetLogicBlock;
}

namespace LayoutMatrixUI {

// The editor of a reset logic block: name, access point, PLC, expression and links. Every
// change is written into the block at once.
class CResetLogicBlockDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CResetLogicBlockDlg(QWidget* parent = nullptr);
    ~CResetLogicBlockDlg() override;

    void SetDocument(CMovrekDoc* document);
    void SetBlock(LayoutMatrixSpace::CLayoutResetLogicBlock* block);
};

} // namespace LayoutMatrixUI
