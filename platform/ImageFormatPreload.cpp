#include "platform/ImageFormatPreload.h"

#include <QBuffer>
#include <QImageReader>

ImageFormatPreload::ImageFormatPreload()
    : m_opening(std::async(std::launch::async, [] {
        // Nothing is read, so nothing is drawn and no reader reports a bad picture.
        QBuffer nothing;
        QImageReader svg(&nothing, "svg");
        svg.setAutoDetectImageFormat(false);
        svg.canRead();
    }))
{
}

ImageFormatPreload::~ImageFormatPreload()
{
    if (m_opening.valid())
        m_opening.wait();
}
