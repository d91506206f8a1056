#include "layoutui/CMFCPropertyGridPropertyEx.h"

#include "controls/CMFCPropertyGridCtrl.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace PropertyPanels {

CMFCPropertyGridPropertyEx::CMFCPropertyGridPropertyEx(const QString& name, const QVariant& value,
                                                       const QString& description)
    : CMFCPropertyGridProperty(name, value, description, 0)
{
}

QRect CMFCPropertyGridPropertyEx::GetCheckRect(const QRect& valueRect) const
{
    const CustomUICtrls::CMFCPropertyGridCtrl* grid = GetGrid();
    const int leading = grid ? grid->fontMetrics().leading() : 0;
    const QRect rect = valueRect.translated(leading, 0);
    return QRect(rect.left(), rect.top(), rect.height(), rect.height());
}

void CMFCPropertyGridPropertyEx::OnDrawValue(QPainter* painter, const QRect& rect)
{
    if (!isBool()) {
        CMFCPropertyGridProperty::OnDrawValue(painter, rect);
        return;
    }
    const QRect box = GetCheckRect(rect);
    QStyleOptionButton option;
    option.rect = box.adjusted(2, 2, -2, -2);
    option.state = (GetValue().toBool() ? QStyle::State_On : QStyle::State_Off)
        | (IsEnabled() ? QStyle::State_Enabled : QStyle::State_None);
    const CustomUICtrls::CMFCPropertyGridCtrl* grid = GetGrid();
    QStyle* style = grid ? grid->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, grid);
    DrawValueText(painter, QRect(box.right() + 1, rect.top(), rect.right() - box.right(), rect.height()),
                  FormatProperty());
}

QWidget* CMFCPropertyGridPropertyEx::CreateInPlaceEdit(const QRect& rect, bool& defaultFormat)
{
    // A boolean is never typed in.
    if (isBool())
        return nullptr;
    return CMFCPropertyGridProperty::CreateInPlaceEdit(rect, defaultFormat);
}

bool CMFCPropertyGridPropertyEx::HasButton() const
{
    return !isBool() && CMFCPropertyGridProperty::HasButton();
}

void CMFCPropertyGridPropertyEx::toggle()
{
    // Not validated: the grid's change handler decides what the element takes.
    SetValue(QVariant(!GetValue().toBool()));
    SetModifiedFlag(true);
    if (CustomUICtrls::CMFCPropertyGridCtrl* grid = GetGrid())
        grid->OnPropertyChanged(this);
    Redraw();
}

bool CMFCPropertyGridPropertyEx::OnClickValue(Qt::MouseButton button, const QPoint& point)
{
    if (!isBool())
        return CMFCPropertyGridProperty::OnClickValue(button, point);
    CustomUICtrls::CMFCPropertyGridCtrl* grid = GetGrid();
    if (grid)
        grid->EndEditItem();
    if (button == Qt::LeftButton && GetCheckRect(GetValueRect()).contains(point) && IsAllowEdit())
        toggle();
    return true;
}

bool CMFCPropertyGridPropertyEx::OnDblClk(const QPoint& point)
{
    if (!isBool())
        return CMFCPropertyGridProperty::OnDblClk(point);
    if (IsAllowEdit())
        toggle();
    if (CustomUICtrls::CMFCPropertyGridCtrl* grid = GetGrid())
        grid->EndEditItem();
    return true;
}

bool CMFCPropertyGridPropertyEx::PushChar(QChar character)
{
    if (!isBool() || character != QLatin1Char(' '))
        return CMFCPropertyGridProperty::PushChar(character);
    if (IsAllowEdit())
        toggle();
    return true;
}

} // namespace PropertyPanels
