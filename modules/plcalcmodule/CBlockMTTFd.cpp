// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CBlockMTTFd.h"

CBlockMTTFd::CBlockMTTFd(QWidget* parent) : QWidget(parent)
{
}
