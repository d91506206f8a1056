#include "serialization/BufferPicture.h"

BufferPicture::BufferPicture(const QByteArray& bytes)
{
    m_bytes.setData(bytes);
    m_bytes.open(QIODevice::ReadOnly);
    m_reader.setDevice(&m_bytes);
}
