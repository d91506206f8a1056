// STUB-UNTIL-MERGED
#pragma once

#include <QWidget>

// The element's information page: name, technology and texts.
class CElementDocDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CElementDocDlg(QWidget* parent = nullptr);
};
