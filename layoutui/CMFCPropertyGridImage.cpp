#include "layoutui/CMFCPropertyGridImage.h"

#include "controls/CMFCPropertyGridCtrl.h"

namespace PropertyPanels {

QString CMFCPropertyGridImage::m_strYes;
QString CMFCPropertyGridImage::m_strNo;

void CMFCPropertyGridImage::SetValuesForDisplay(const QString& yes, const QString& no)
{
    m_strYes = yes;
    m_strNo = no;
}

QString CMFCPropertyGridImage::GetDisplayText()
{
    return FormatProperty().isEmpty() ? m_strNo : m_strYes;
}

void CMFCPropertyGridImage::OnDrawValue(QPainter* painter, const QRect& rect)
{
    DrawValueText(painter, rect, GetDisplayText());
}

// The chosen path goes through the grid's end of edit, so that the element takes the picture
// the row then shows as present.
void CMFCPropertyGridImage::OnClickButton(const QPoint&)
{
    const QString path = AskForPath();
    CustomUICtrls::CMFCPropertyGridCtrl* grid = GetGrid();
    if (path.isEmpty() || !grid || !IsAllowEdit())
        return;
    grid->EndEditValue(this, QVariant(path));
}

bool CMFCPropertyGridImage::OnDblClk(const QPoint& point)
{
    OnClickButton(point);
    return true;
}

} // namespace PropertyPanels
