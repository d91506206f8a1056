#include "controls/grid/CTableCtrl.h"

namespace CustomUICtrls {

CTableCtrl::CTableCtrl(QWidget* parent) : QAbstractScrollArea(parent) {}

CTableCtrl::~CTableCtrl() = default;

} // namespace CustomUICtrls
