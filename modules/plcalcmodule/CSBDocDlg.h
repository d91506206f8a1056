// STUB-UNTIL-MERGED
#pragma once

#include <QWidget>

// The subsystem's information page: texts and picture.
class CSBDocDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CSBDocDlg(QWidget* parent = nullptr);
};
