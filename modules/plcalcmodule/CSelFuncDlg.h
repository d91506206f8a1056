// STUB-UNTIL-MERGED
#pragma once

#include <QWidget>

// The access point's page: its safety functions.
class CSelFuncDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CSelFuncDlg(QWidget* parent = nullptr);
};
