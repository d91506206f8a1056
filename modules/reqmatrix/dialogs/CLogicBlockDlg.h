#pragma once

#include <QDialog>

class CMovrekDoc;
namespace LayoutMatrixSpace {
class CLayoutLogicBlock;
}

namespace LayoutMatrixUI {

// The editor of a logic block: its operands, expression (built with the calculator and
// verified) and ON/OFF switch lists. Every change is written into the block at once.
class CLogicBlockDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CLogicBlockDlg(QWidget* parent = nullptr);
    ~CLogicBlockDlg() override;

    void SetDocument(CMovrekDoc* document);
    void SetBlock(LayoutMatrixSpace::CLayoutLogicBlock* block);
};

} // namespace LayoutMatrixUI
