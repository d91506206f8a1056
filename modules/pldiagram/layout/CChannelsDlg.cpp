// STUB-UNTIL-MERGED
#include "modules/pldiagram/layout/CChannelsDlg.h"

CChannelsDlg::CChannelsDlg(QWidget* parent) : QDialog(parent) {}
CChannelsDlg::~CChannelsDlg() = default;
