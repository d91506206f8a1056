#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <QString>

#include <map>
#include <tuple>

// The platform's own style, with each of its standard icons made once: the style reads every
// size of a standard icon's pictures each time a widget asks for it, and every dock, tool bar
// and menu bar asks when it is made. An icon is made again under another icon theme: the style
// takes its pictures from the theme, which start-up sets up only when the tool bar first asks for
// its pictures: a box shown before, as at the log-on, asks under no theme or another.
class CAppStyle : public QProxyStyle
{
public:
    CAppStyle() = default;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    // By the icon, the direction and the icon theme and its fallback theme.
    using Key = std::tuple<StandardPixmap, Qt::LayoutDirection, QString, QString>;
    mutable std::map<Key, QIcon> m_icons;
};
