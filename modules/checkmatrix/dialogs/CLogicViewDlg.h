#pragma once

#include "modules/checkmatrix/reports/OutLinkPairs.h"

#include <QDialog>

class CImageList;

// Read-only view of the logic blocks an input acts through: a block's expression and the
// elements it drives ON and OFF.
class CLogicViewDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CLogicViewDlg(QWidget* parent = nullptr);
    ~CLogicViewDlg() override;

    void SetLogicBlocks(const LogicBlockList& blocks);
    void SetImageList(const CImageList* images);
};
