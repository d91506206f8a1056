#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>

class QPainter;
class QWidget;

// An item dragged between the controls of one dialog; it draws its own drag image.
class CDragDropData
{
public:
    virtual ~CDragDropData() = default;
    // The image on the highlight colour with the window's font; rect receives (0, 0, w, h).
    virtual QPixmap MakeDragImage(QWidget* window, QRect& rect);
    virtual QSize MeasureImage(QPainter& painter) = 0;
    virtual void DrawImage(QPainter& painter, const QRect& rect) = 0;
    virtual QVariant GetItemData() const = 0;
};

// A text item: its image is the text, at most 64 pixels wide, ending with an ellipsis.
class CDragDropText : public CDragDropData
{
public:
    static constexpr int MaxImageWidth = 64;

    explicit CDragDropText(const QString& text)
        : m_text(text)
    {
    }
    QSize MeasureImage(QPainter& painter) override;
    void DrawImage(QPainter& painter, const QRect& rect) override;
    QVariant GetItemData() const override { return m_text; }

private:
    QString m_text;
};
