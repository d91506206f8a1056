#pragma once

#include <QIcon>
#include <QProxyStyle>

#include <map>
#include <utility>

// The platform's own style, with each of its standard icons made once: the style reads every
// size of a standard icon's pictures each time a widget asks for it, and every dock, tool bar
// and menu bar asks when it is made.
class CAppStyle : public QProxyStyle
{
public:
    CAppStyle() = default;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable std::map<std::pair<StandardPixmap, Qt::LayoutDirection>, QIcon> m_icons;
};
