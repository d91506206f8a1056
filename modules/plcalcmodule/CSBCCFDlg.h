// STUB-UNTIL-MERGED
#pragma once

#include <QWidget>

// The subsystem's CCF page: entered or summed from applied measures.
class CSBCCFDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CSBCCFDlg(QWidget* parent = nullptr);
};
