#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include <memory>

// Drawing collected off screen and laid over the target painter when the buffer goes: the
// target shows one finished picture instead of each step. Printing targets are drawn on
// directly. All buffers share one image, kept for the life of the program and replaced only
// when a clip box does not fit; a buffer made while another is open draws straight to the target.
class QBufferDC
{
public:
    explicit QBufferDC(QPainter* target);
    ~QBufferDC();
    QBufferDC(const QBufferDC&) = delete;
    QBufferDC& operator=(const QBufferDC&) = delete;

    // The painter to draw with, set up like the target; null over a null target.
    QPainter* GetDC() const { return m_pDC; }
    QPainter* operator->() const { return m_pDC; }
    bool IsBuffered() const { return m_buffer != nullptr; }

    static bool IsPrinting(const QPainter* painter);
    // The shared image, for tests that check it is reused.
    static const QImage& SharedImage();

private:
    QPainter* m_pTarget = nullptr;
    QPainter* m_pDC = nullptr;
    std::unique_ptr<QPainter> m_buffer;
    QRect m_deviceClip;
};
