#pragma once

#include <QImage>
#include <QPushButton>

namespace CustomUICtrls {

// A picture button: its bitmap stretched to the button in the bitmap's proportions on a dark
// frame, with coloured overlays for the pressed, disabled and focused states.
class CMFCButtonStrech : public QPushButton
{
    Q_OBJECT

public:
    static constexpr QRgb FrameGrey = 0xFF3F3F3F;

    explicit CMFCButtonStrech(QWidget* parent = nullptr);

    void SetBitmap(const QImage& bitmap);
    const QImage& GetBitmap() const { return m_bitmap; }
    // Where the picture goes in a button of this size: the frame's inside, in the bitmap's
    // proportions, centred across the spare direction.
    static QRect PictureRect(const QSize& button, const QSize& bitmap);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_bitmap;
};

} // namespace CustomUICtrls
