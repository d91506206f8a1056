#include "controls/CBalloonTip.h"

#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace CustomUICtrls {

namespace {
QPointer<QWidget> balloonOwner;
QString balloonText;
} // namespace

void CBalloonTip::Show(QWidget* owner, const QString& title, const QString& text, int /*icon*/)
{
    if (!owner)
        return;
    balloonOwner = owner;
    balloonText = title.isEmpty() ? text.toHtmlEscaped()
                             : QStringLiteral("<b>%1</b><br>%2").arg(title.toHtmlEscaped(), text.toHtmlEscaped());
    QToolTip::showText(owner->mapToGlobal(QPoint(0, owner->height())), balloonText, owner);
}

void CBalloonTip::ShowLater(QWidget* owner, const QString& title, const QString& text, int icon)
{
    QPointer<QWidget> target(owner);
    QMetaObject::invokeMethod(
        owner, [target, title, text, icon] {
            if (target)
                Show(target, title, text, icon);
        },
        Qt::QueuedConnection);
}

void CBalloonTip::Hide(QWidget* owner)
{
    if (!owner || balloonOwner != owner)
        return;
    QToolTip::hideText();
    balloonOwner = nullptr;
    balloonText.clear();
}

QWidget* CBalloonTip::ShownFor()
{
    return balloonOwner;
}

QString CBalloonTip::ShownText()
{
    return balloonText;
}

} // namespace CustomUICtrls
