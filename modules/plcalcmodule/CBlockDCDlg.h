// STUB-UNTIL-MERGED
#pragma once

#include <QWidget>

// The block's DC page: from its elements, entered, or from an applied measure.
class CBlockDCDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CBlockDCDlg(QWidget* parent = nullptr);
};
