// STUB-UNTIL-MERGED
#pragma once

#include <QWidget>

// The subsystem's DCavg page: from its blocks or entered.
class CSBDCAvgDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CSBDCAvgDlg(QWidget* parent = nullptr);
};
