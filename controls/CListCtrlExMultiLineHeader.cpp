#include "controls/CListCtrlExMultiLineHeader.h"

#include "controls/CListCtrlExModel.h"
#include "controls/CMyCustomHeader.h"

namespace CustomUICtrls {

CListCtrlExMultiLineHeader::CListCtrlExMultiLineHeader(QWidget* parent)
    : CListCtrlExMultiLine(parent)
    , m_header(new CMyCustomHeader(this))
{
    UseHeader(m_header);
}

void CListCtrlExMultiLineHeader::OnInsertColumn(int column)
{
    CListCtrlExMultiLine::OnInsertColumn(column);
    SetHeaderColor(column, CListCtrlExModel::SystemColour(QPalette::Button));
}

bool CListCtrlExMultiLineHeader::SetHeaderColor(int column, quint32 colour)
{
    if (column < 0 || column >= GetColumnCount())
        return false;
    const int format = Model()->HeaderFormat(column) | CMyCustomHeader::OwnerDraw;
    const bool set = Model()->SetHeaderItem(column, format, colour);
    m_header->viewport()->update();
    return set;
}

} // namespace CustomUICtrls
