#include "controls/CMFCButtonEx.h"

#include "app/CProgramResources.h"

namespace CustomUICtrls {

CMFCButtonEx::CMFCButtonEx(QWidget* parent)
    : QPushButton(parent)
{
}

namespace {
QImage buttonImage(int bitmapId)
{
    return CProgramResources::LoadBitmap(bitmapId, QSize());
}
} // namespace

void CMFCButtonEx::PrepareImage(int bitmapId)
{
    buttonImage(bitmapId);
}

bool CMFCButtonEx::SetImage(int bitmapId)
{
    const QImage bitmap = buttonImage(bitmapId);
    if (bitmap.isNull())
        return false;
    // One picture for every state: no hot and no disabled variant.
    QIcon icon;
    const QPixmap pixmap = QPixmap::fromImage(bitmap);
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected, QIcon::Disabled})
        icon.addPixmap(pixmap, mode);
    setIcon(icon);
    setIconSize(bitmap.size());
    return true;
}

void CMFCButtonEx::SetTooltipIfAny(const QString& text)
{
    if (!text.isNull())
        setToolTip(text);
}

} // namespace CustomUICtrls
