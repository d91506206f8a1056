#include "app/CSvgIconEngine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <utility>

CSvgIconEngine::CSvgIconEngine(QString path)
    : m_path(std::move(path))
{
}

CSvgIconEngine::~CSvgIconEngine() = default;

QPixmap CSvgIconEngine::drawn(const QSize& size, QIcon::Mode mode)
{
    if (!m_read) {
        m_read = true;
        auto renderer = std::make_shared<QSvgRenderer>(m_path);
        if (renderer->isValid())
            m_renderer = std::move(renderer);
    }
    if (!m_renderer || size.isEmpty())
        return QPixmap();
    const auto key = std::make_tuple(size.width(), size.height(), int(mode));
    if (const auto found = m_pixmaps.find(key); found != m_pixmaps.end())
        return found->second;
    QPixmap pixmap;
    if (mode == QIcon::Normal) {
        QSize fitted = m_renderer->defaultSize();
        if (!fitted.isNull())
            fitted.scale(size, Qt::KeepAspectRatio);
        if (fitted.isEmpty())
            return QPixmap();
        QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        m_renderer->render(&painter);
        painter.end();
        pixmap = QPixmap::fromImage(image);
    } else {
        // Disabled, active and selected pictures are the style's of the normal one.
        pixmap = drawn(size, QIcon::Normal);
        if (!pixmap.isNull()) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
            if (!generated.isNull())
                pixmap = generated;
        }
    }
    m_pixmaps.emplace(key, pixmap);
    return pixmap;
}

QPixmap CSvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State)
{
    return drawn(size, mode);
}

QSize CSvgIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State)
{
    return drawn(size, mode).size();
}

void CSvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State)
{
    QSize size = rect.size();
    if (painter->device())
        size *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, drawn(size, mode));
}

QIconEngine* CSvgIconEngine::clone() const
{
    auto* copy = new CSvgIconEngine(m_path);
    copy->m_renderer = m_renderer;
    copy->m_read = m_read;
    copy->m_pixmaps = m_pixmaps;
    return copy;
}

QString CSvgIconEngine::key() const
{
    return QStringLiteral("CSvgIconEngine");
}

bool CSvgIconEngine::isNull()
{
    // An icon made from a file that is there; reading it would cost what this engine saves.
    return m_path.isEmpty();
}
