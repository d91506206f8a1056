// STUB-UNTIL-MERGED
#pragma once

#include <QWidget>

// The subsystem's MTTFd page: from its channels or entered.
class CSBMMTFdDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CSBMMTFdDlg(QWidget* parent = nullptr);
};
