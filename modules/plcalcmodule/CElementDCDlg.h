// STUB-UNTIL-MERGED
#pragma once

#include <QWidget>

// The element's DC page: entered or from an applied measure.
class CElementDCDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CElementDCDlg(QWidget* parent = nullptr);
    // Enables the node's tabs by the element's block.
    void EnableTabs();
};
