#include "serialization/GUIDComparer.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

std::array<quint8, 16> memoryBytes(const QUuid& id)
{
    std::array<quint8, 16> bytes{};
    qToLittleEndian(id.data1, bytes.data());
    qToLittleEndian(id.data2, bytes.data() + 4);
    qToLittleEndian(id.data3, bytes.data() + 6);
    std::memcpy(bytes.data() + 8, id.data4, 8);
    return bytes;
}

} // namespace

bool GUIDComparer::operator()(const QUuid& left, const QUuid& right) const
{
    return memoryBytes(left) < memoryBytes(right);
}
