#pragma once

#include "controls/CListCtrlEx.h"

namespace CustomUICtrls {

class CMyHeaderCtrl;

// An extended list under the flat, self-painted header of CMyHeaderCtrl.
class CMyHeaderListCtrl : public CListCtrlEx
{
    Q_OBJECT
public:
    explicit CMyHeaderListCtrl(QWidget* parent = nullptr);

    CMyHeaderCtrl* HeaderCtrl() const { return m_header; }

private:
    CMyHeaderCtrl* m_header;
};

} // namespace CustomUICtrls
