#include "controls/grid/TableTextCrc8.h"

#include <array>

namespace CustomUICtrls {

namespace {

constexpr std::array<quint8, 256> crc8Table()
{
    std::array<quint8, 256> table{};
    for (int value = 0; value < 256; ++value) {
        quint8 crc = quint8(value);
        for (int bit = 0; bit < 8; ++bit)
            crc = quint8(crc & 0x80 ? (crc << 1) ^ 0x1D : crc << 1);
        table[std::size_t(value)] = crc;
    }
    return table;
}

constexpr std::array<quint8, 256> kCrc8Table = crc8Table();

} // namespace

quint8 TableTextCrc8(const quint8* bytes, std::size_t count)
{
    quint8 crc = 0;
    for (std::size_t i = count; i > 0; --i)
        crc = kCrc8Table[crc ^ bytes[i - 1]];
    return crc;
}

quint8 TableTextCrc8(const QString& text)
{
    // The units are reversed whole and each unit's high byte comes before its low byte.
    quint8 crc = 0;
    for (qsizetype i = text.size(); i > 0; --i) {
        const char16_t unit = text.at(i - 1).unicode();
        crc = kCrc8Table[crc ^ quint8(unit >> 8)];
        crc = kCrc8Table[crc ^ quint8(unit & 0xFF)];
    }
    return crc;
}

} // namespace CustomUICtrls
