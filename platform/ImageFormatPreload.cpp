#include "platform/ImageFormatPreload.h"

#include <QBuffer>
#include <QImageReader>

ImageFormatPreload::ImageFormatPreload()
    : m_opening(std::async(std::launch::async, [] {
        // What the first picture read by name does: nothing reads it, so nothing is drawn
        // and no reader reports a bad picture.
        QBuffer nothing;
        QImageReader(&nothing, "png").canRead();
    }))
{
}

ImageFormatPreload::~ImageFormatPreload()
{
    if (m_opening.valid())
        m_opening.wait();
}
