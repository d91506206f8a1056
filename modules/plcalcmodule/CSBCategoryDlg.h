// STUB-UNTIL-MERGED
#pragma once

#include <QWidget>

// The subsystem's category page: category, requirements and reasoning.
class CSBCategoryDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CSBCategoryDlg(QWidget* parent = nullptr);
    // Whether the subsystem's PL is entered, not computed from its category.
    void SetCategoryManu(bool manual);
};
