// STUB-UNTIL-MERGED
#include "modules/checkmatrix/dialogs/CMCValidationTabs.h"

CMCValidationTabs::CMCValidationTabs(QWidget* parent) : QTabWidget(parent) {}

CMCValidationTabs::~CMCValidationTabs() = default;

bool CMCValidationTabs::Create(CMovrekDoc*)
{
    return false;
}
