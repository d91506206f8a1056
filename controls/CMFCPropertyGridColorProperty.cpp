#include "controls/CMFCPropertyGridColorProperty.h"

#include "controls/CMFCPropertyGridCtrl.h"

#include <QPainter>

namespace CustomUICtrls {

namespace {

QColor colourOfBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

CMFCPropertyGridColorProperty::CMFCPropertyGridColorProperty(const QString& name, quint32 colour,
                                                             const QString& description, quintptr data)
    : CMFCPropertyGridProperty(name, QVariant(colour), description, data)
{
}

QString CMFCPropertyGridColorProperty::FormatProperty()
{
    const QColor colour = colourOfBgr(GetColor());
    return QStringLiteral("%1, %2, %3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

void CMFCPropertyGridColorProperty::OnDrawValue(QPainter* painter, const QRect& rect)
{
    const QRect swatch(rect.left() + 2, rect.top() + 2, rect.height() - 4, rect.height() - 4);
    painter->fillRect(swatch, colourOfBgr(GetColor()));
    painter->drawRect(swatch);
    DrawValueText(painter, rect.adjusted(rect.height(), 0, 0, 0), FormatProperty());
}

void CMFCPropertyGridColorProperty::OnClickButton(const QPoint&)
{
    CMFCPropertyGridCtrl* grid = GetGrid();
    QColor colour = colourOfBgr(GetColor());
    if (!grid || !grid->ChooseColor(colour))
        return;
    const quint32 bgr = quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
    grid->EndEditValue(this, QVariant(bgr));
}

bool CMFCPropertyGridColorProperty::OnDblClk(const QPoint& point)
{
    OnClickButton(point);
    return true;
}

} // namespace CustomUICtrls
