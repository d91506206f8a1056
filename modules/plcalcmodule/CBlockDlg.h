// STUB-UNTIL-MERGED
#pragma once

#include <QWidget>

// The block's information page: its texts and the list of its elements.
class CBlockDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CBlockDlg(QWidget* parent = nullptr);
};
