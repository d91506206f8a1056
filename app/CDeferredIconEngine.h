#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>
#include <memory>
#include <optional>

// An icon whose picture is made when it is first drawn or asked about: pictures on commands of
// menus that start-up builds but does not show cost nothing until a menu opens. Every copy of
// the icon shares the one picture made.
class CDeferredIconEngine : public QIconEngine
{
public:
    using Maker = std::function<QIcon()>;

    explicit CDeferredIconEngine(Maker make);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    bool isNull() override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    struct Picture
    {
        Maker make;
        std::optional<QIcon> made;
    };

    const QIcon& icon();

    std::shared_ptr<Picture> m_picture;
};
