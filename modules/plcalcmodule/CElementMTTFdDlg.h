// STUB-UNTIL-MERGED
#pragma once

#include <QWidget>

// The element's MTTFd page: entered, from B10d and nop, or a fault exclusion.
class CElementMTTFdDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CElementMTTFdDlg(QWidget* parent = nullptr);
    // Enables the node's tabs by the element and its block.
    void EnableTabs();
};
