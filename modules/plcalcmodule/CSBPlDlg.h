// STUB-UNTIL-MERGED
#pragma once

#include <QWidget>

// The subsystem's PL page: computed from the tables or entered.
class CSBPlDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CSBPlDlg(QWidget* parent = nullptr);
    // Enables the subsystem's tabs by where its PL comes from.
    void EnableTabs();
};
