#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

// A picture over its own copy of encoded bytes, so the caller's buffer may go away while the
// picture is still to be drawn.
class BufferPicture
{
public:
    explicit BufferPicture(const QByteArray& bytes);

    BufferPicture(const BufferPicture&) = delete;
    BufferPicture& operator=(const BufferPicture&) = delete;

    QImageReader* Reader() { return &m_reader; }

private:
    // The reader is declared last, so it lets go of the bytes before they go.
    QBuffer m_bytes;
    QImageReader m_reader;
};
