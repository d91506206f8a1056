#pragma once

#include "platform/CImageList.h"

#include <QDialog>

namespace LayoutMatrixSpace {
class CLayoutLogicBlock;
}

// Validation of a logic block: its tag and expression, every link attached to it with a check
// of its validation. On OK the links take the checks and the block is validated exactly when
// all its links are.
class CLogicValidationDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CLogicValidationDlg(QWidget* parent = nullptr);
    ~CLogicValidationDlg() override;

    // The element pictures the opener loads.
    CImageList& ImageList();
    void SetLogicBlock(LayoutMatrixSpace::CLayoutLogicBlock* block);

private:
    CImageList m_images;
};
