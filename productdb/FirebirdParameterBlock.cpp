#include "productdb/FirebirdParameterBlock.h"

#include "productdb/FirebirdException.h"

#include <QtEndian>
#include <algorithm>
#include <limits>

FirebirdParameterBlock::FirebirdParameterBlock(char version)
    : m_block(1, version)
{
}

void FirebirdParameterBlock::Add(char tag)
{
    m_block.append(tag);
}

void FirebirdParameterBlock::Add(char tag, const QByteArray& value)
{
    // A longer value could not be told apart from the next tag.
    if (value.size() > 255)
        throw FirebirdException(QByteArrayLiteral("Connection parameter too long"));
    m_block.append(tag);
    m_block.append(char(value.size()));
    m_block.append(value);
}

void FirebirdParameterBlock::AddSeconds(char tag, std::chrono::milliseconds time)
{
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(time).count();
    const auto clamped = qint32(std::clamp<decltype(seconds)>(seconds, 1, std::numeric_limits<qint32>::max()));
    // The client reads numbers of these blocks with their least significant byte first.
    QByteArray value(sizeof clamped, Qt::Uninitialized);
    qToLittleEndian(clamped, value.data());
    Add(tag, value);
}
