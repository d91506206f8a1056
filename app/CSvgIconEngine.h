#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <QString>

#include <map>
#include <memory>
#include <tuple>

class QSvgRenderer;

// The picture of a command drawn from an SVG file. Qt's own engine reads the file once to
// check it when the icon is made and again for every size and mode it draws; this one reads
// it when the icon is first drawn, keeps what it read, and draws the other modes from the
// normal picture as Qt's engine does.
class CSvgIconEngine : public QIconEngine
{
public:
    explicit CSvgIconEngine(QString path);
    ~CSvgIconEngine() override;

    // Draws the file's normal picture of the size (device pixels), on any thread: an icon of
    // the file drawn at that size later reads nothing.
    static void Prepare(const QString& path, const QSize& size);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    // The picture rendered into size keeping the file's proportions; null when it fits none.
    static QImage rendered(QSvgRenderer& renderer, const QSize& size);
    // The file's picture scaled into size (device pixels) keeping its proportions; null when
    // the file cannot be read.
    QPixmap drawn(const QSize& size, QIcon::Mode mode);

    QString m_path;
    std::shared_ptr<QSvgRenderer> m_renderer;
    bool m_read = false;
    std::map<std::tuple<int, int, int>, QPixmap> m_pixmaps;
};
