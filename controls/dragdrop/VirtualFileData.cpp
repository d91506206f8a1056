#include "controls/dragdrop/VirtualFileData.h"

QByteArray VirtualFileData::Contents() const
{
    QByteArray contents;
    contents.reserve(int(GetTotalSize()));
    if (m_bom && m_bomSize)
        contents.append(static_cast<const char*>(m_bom), int(m_bomSize));
    if (m_data && m_size)
        contents.append(static_cast<const char*>(m_data), int(m_size));
    return contents;
}
