#include "serialization/CMetaFile.h"
#include "platform/OpenRegularFile.h"
#include "platform/ReadFileUpTo.h"

#include "platform/CArchive.h"
#include "platform/MetafileHeader.h"
#include "platform/MetafileRenderer.h"

#include <QFile>
#include <QPainter>

QENTAR_IMPLEMENT_SERIAL(CMetaFile, CObject, 1)

namespace {

constexpr quint32 SerialVersion = 1;
constexpr qsizetype SmallestMetafile = 18;
constexpr qsizetype EnhancedHeaderRead = 108;

QByteArray readBits(CArchive& ar)
{
    quint32 size = 0;
    ar >> size;
    return ar.ReadBytes(size);
}

} // namespace

void CMetaFile::Clear()
{
    m_bits.clear();
    m_width = m_height = 0;
}

int CMetaFile::ComputeSize()
{
    const QSize size = MetafileHeader(m_bits).sizeInTenthsOfMm();
    if (!size.isValid())
        return 0;
    m_width = size.width();
    m_height = size.height();
    return 1;
}

int CMetaFile::SetBits(const QByteArray& bits)
{
    Clear();
    if (bits.size() < SmallestMetafile)
        return 0;
    // A placeable metafile whose Windows metafile is cut short or missing could not be played:
    // it is refused here as the conversion of the bytes would refuse it.
    if ((MetafileHeader(bits).kind() == MetafileHeader::Kind::Enhanced && bits.size() >= EnhancedHeaderRead)
        || MetafileHeader::IsWholePlaceableMetafile(bits)) {
        m_bits = bits;
        ComputeSize();
    }
    return !IsEmpty();
}

int CMetaFile::Load(const QString& path)
{
    Clear();
    QFile file;
    QByteArray bits;
    return OpenRegularFile(file, path) && ReadFileUpTo(file, MaxFileBytes, bits) == FileUpToRead::Read
           && SetBits(bits);
}

int CMetaFile::Save(const QString& path) const
{
    if (IsEmpty())
        return 0;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(m_bits) == m_bits.size() && file.flush();
}

void CMetaFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << SerialVersion << quint32(m_bits.size());
        ar.Write(m_bits.constData(), m_bits.size());
        return;
    }
    Clear();
    quint32 version = 0;
    ar >> version;
    SetBits(readBits(ar));
}

void CMetaFile::SerializeBits(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    const QByteArray placeable = ar.ReadBytes(MetafileHeader::PlaceableHeaderSize);
    const QByteArray bits = readBits(ar);
    if (bits.isEmpty())
        return;
    Clear();
    if (MetafileHeader(bits).kind() != MetafileHeader::Kind::Enhanced)
        return;
    m_bits = bits;
    const QSize size = MetafileHeader(placeable).sizeInTenthsOfMm();
    if (size.isValid()) {
        m_width = size.width();
        m_height = size.height();
    }
}

int CMetaFile::DrawAligned(QPainter* painter, const QRect& target, int alignment) const
{
    if (!painter || IsEmpty())
        return 0;
    painter->save();
    painter->setClipRect(target, Qt::IntersectClip);
    const bool drawn = MetafileRenderer(m_bits).render(*painter, alignedRect(target, alignment));
    painter->restore();
    return drawn;
}

QRect CMetaFile::alignedRect(const QRect& target, int alignment) const
{
    const QSize own(m_width, m_height);
    if (alignment >= 1 && alignment <= 9) {
        const int column = (alignment - 1) % 3, row = (alignment - 1) / 3;
        return QRect(target.left() + column * (target.width() - own.width()) / 2,
                     target.top() + row * (target.height() - own.height()) / 2, own.width(), own.height());
    }
    if (alignment == 11 && !own.isEmpty()) {
        QRect fitted(QPoint(0, 0), own.scaled(target.size(), Qt::KeepAspectRatio));
        fitted.moveCenter(target.center());
        return fitted;
    }
    return target;
}
