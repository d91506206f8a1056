#include "app/CAppStyle.h"

#include <QGuiApplication>
#include <QStyleOption>

QIcon CAppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
    const Key key(icon, direction, QIcon::themeName(), QIcon::fallbackThemeName());
    const auto found = m_icons.find(key);
    if (found != m_icons.end())
        return found->second;
    return m_icons.emplace(key, QProxyStyle::standardIcon(icon, option, widget)).first->second;
}
