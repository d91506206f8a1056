#include "controls/grid/CTableCtrl.h"

#include "controls/grid/CMFCToolTipCtrlTable.h"

namespace CustomUICtrls {

void CTableCtrl::EnableTrackingToolTips(bool enable)
{
    m_trackingToolTip = enable;
    if (!enable && m_toolTip)
        m_toolTip->hide();
}

} // namespace CustomUICtrls
