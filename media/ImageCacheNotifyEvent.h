#pragma once

#include <QEvent>

// Posted by the image download cache to each registered receiver when a picture becomes ready.
// The event type is the cache's notification message; wParam is the number of entries the cache
// held at that moment and lParam is always 0.
class ImageCacheNotifyEvent : public QEvent
{
public:
    ImageCacheNotifyEvent(unsigned message, quintptr wParam) : QEvent(QEvent::Type(message)), m_wParam(wParam) {}

    quintptr wParam() const { return m_wParam; }
    qintptr lParam() const { return 0; }

private:
    quintptr m_wParam;
};
