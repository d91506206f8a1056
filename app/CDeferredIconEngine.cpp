#include "app/CDeferredIconEngine.h"

#include <utility>

CDeferredIconEngine::CDeferredIconEngine(Maker make)
    : m_picture(std::make_shared<Picture>(Picture{std::move(make), std::nullopt}))
{
}

const QIcon& CDeferredIconEngine::icon()
{
    if (!m_picture->made) {
        m_picture->made = m_picture->make ? m_picture->make() : QIcon();
        m_picture->make = nullptr;
    }
    return *m_picture->made;
}

void CDeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap CDeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // Asked in device pixels: the made icon's own picture of that size.
    return icon().pixmap(size, 1.0, mode, state);
}

QSize CDeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QList<QSize> CDeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

QString CDeferredIconEngine::iconName()
{
    return icon().name();
}

bool CDeferredIconEngine::isNull()
{
    return icon().isNull();
}

QIconEngine* CDeferredIconEngine::clone() const
{
    auto* copy = new CDeferredIconEngine(nullptr);
    copy->m_picture = m_picture;
    return copy;
}

QString CDeferredIconEngine::key() const
{
    return QStringLiteral("CDeferredIconEngine");
}
