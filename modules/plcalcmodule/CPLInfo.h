#pragma once

#include "controls/CDialogToolTips.h"

// The "Info" page of a safety function in the node view: its descriptive data, its picture
// and the table of its subsystems, all written into the function selected in the tree.
class CPLInfo : public RiskAssessmentUI::CDialogToolTips
{
    Q_OBJECT
public:
    static constexpr int TemplateId = 1001;

    explicit CPLInfo(QWidget* parent = nullptr);
    ~CPLInfo() override;
};
