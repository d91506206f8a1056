// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CPLInfo.h"

CPLInfo::CPLInfo(QWidget* parent) : RiskAssessmentUI::CDialogToolTips(TemplateId, parent) {}
CPLInfo::~CPLInfo() = default;
