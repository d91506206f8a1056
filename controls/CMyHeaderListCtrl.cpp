#include "controls/CMyHeaderListCtrl.h"

#include "controls/CMyHeaderCtrl.h"

namespace CustomUICtrls {

CMyHeaderListCtrl::CMyHeaderListCtrl(QWidget* parent)
    : CListCtrlEx(parent)
    , m_header(new CMyHeaderCtrl(this))
{
    UseHeader(m_header);
}

} // namespace CustomUICtrls
