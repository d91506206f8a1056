#include "layoutui/CCustomDlgProp.h"

namespace PropertyPanels {

CCustomDlgProp::CCustomDlgProp(const QString& name, const QVariant& value, const QString& description)
    : CMFCPropertyGridProperty(name, value, description, 0)
{
}

QWidget* CCustomDlgProp::CreateInPlaceEdit(const QRect& rect, bool& defaultFormat)
{
    defaultFormat = true;
    return CreateReadOnlyEdit(EditParent(), rect, FormatProperty());
}

bool CCustomDlgProp::OnClickValue(Qt::MouseButton, const QPoint& point)
{
    OnClickButton(point);
    return true;
}

bool CCustomDlgProp::OnDblClk(const QPoint& point)
{
    OnClickButton(point);
    return true;
}

} // namespace PropertyPanels
