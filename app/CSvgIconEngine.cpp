#include "app/CSvgIconEngine.h"

#include <QApplication>
#include <QMutex>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <utility>

namespace {
using PreparedKey = std::tuple<QString, int, int>;

struct PreparedPictures
{
    QMutex mutex;
    std::map<PreparedKey, QImage> pictures;
};

PreparedPictures& prepared()
{
    static PreparedPictures pictures;
    return pictures;
}
} // namespace

CSvgIconEngine::CSvgIconEngine(QString path)
    : m_path(std::move(path))
{
}

CSvgIconEngine::~CSvgIconEngine() = default;

void CSvgIconEngine::Prepare(const QString& path, const QSize& size)
{
    QSvgRenderer renderer(path);
    const QImage picture = renderer.isValid() ? rendered(renderer, size) : QImage();
    if (picture.isNull())
        return;
    PreparedPictures& all = prepared();
    const QMutexLocker lock(&all.mutex);
    all.pictures.insert_or_assign(PreparedKey(path, size.width(), size.height()), picture);
}

QImage CSvgIconEngine::rendered(QSvgRenderer& renderer, const QSize& size)
{
    QSize fitted = renderer.defaultSize();
    if (!fitted.isNull())
        fitted.scale(size, Qt::KeepAspectRatio);
    if (fitted.isEmpty())
        return QImage();
    QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

QPixmap CSvgIconEngine::drawn(const QSize& size, QIcon::Mode mode)
{
    if (size.isEmpty())
        return QPixmap();
    const auto key = std::make_tuple(size.width(), size.height(), int(mode));
    if (const auto found = m_pixmaps.find(key); found != m_pixmaps.end())
        return found->second;
    QPixmap pixmap;
    if (mode == QIcon::Normal) {
        QImage picture;
        {
            PreparedPictures& all = prepared();
            const QMutexLocker lock(&all.mutex);
            if (const auto found = all.pictures.find(PreparedKey(m_path, size.width(), size.height()));
                found != all.pictures.end())
                picture = found->second;
        }
        if (picture.isNull()) {
            if (!m_read) {
                m_read = true;
                auto renderer = std::make_shared<QSvgRenderer>(m_path);
                if (renderer->isValid())
                    m_renderer = std::move(renderer);
            }
            if (!m_renderer)
                return QPixmap();
            picture = rendered(*m_renderer, size);
            if (picture.isNull())
                return QPixmap();
        }
        pixmap = QPixmap::fromImage(picture);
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
