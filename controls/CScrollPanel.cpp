#include "controls/CScrollPanel.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace CustomUICtrls {

namespace {

// The lines of content the panel keeps when it is made as small as it goes.
constexpr int MinimumLines = 6;

} // namespace

CScrollPanel::CScrollPanel(QLayout* content, QWidget* parent)
    : QScrollArea(parent)
{
    auto* body = new QWidget;
    body->setLayout(content);
    content->setContentsMargins(0, 0, 0, 0);
    setWidget(body);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The content's own width plus the vertical bar, so that nothing is cut at the side when the
// content has to scroll.
QSize CScrollPanel::sizeHint() const
{
    const QSize content = widget()->sizeHint();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int most = screen ? screen->availableGeometry().height() : content.height();
    return QSize(content.width() + verticalScrollBar()->sizeHint().width(), std::min(content.height(), most));
}

QSize CScrollPanel::minimumSizeHint() const
{
    const int width = widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width();
    return QSize(width, std::min(widget()->minimumSizeHint().height(), MinimumLines * fontMetrics().height()));
}

// The layout around the panel keeps the sizes it asked for until it is told they changed: the
// content laid out again, filled or translated, asks for other room.
bool CScrollPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace CustomUICtrls
