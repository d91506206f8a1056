#include "controls/grid/TableTextCrc8.h"

#include <gtest/gtest.h>

#include <QByteArray>

using CustomUICtrls::TableTextCrc8;

namespace {

TEST(TableTextCrc8, IsCrc8GsmATakenFromTheLastByte)
{
    // The catalogue's check value of CRC-8/GSM-A for "123456789", read backwards.
    const QByteArray reversed("987654321");
    EXPECT_EQ(TableTextCrc8(reinterpret_cast<const quint8*>(reversed.constData()), std::size_t(reversed.size())), 0x37);
    EXPECT_EQ(TableTextCrc8(nullptr, 0), 0);
}

TEST(TableTextCrc8, TextsAreTakenAsUtf16LittleEndianBytes)
{
    struct Case
    {
        QString text;
        quint8 crc;
    };
    for (const Case& c : {Case{QStringLiteral("A"), 0x0E}, Case{QStringLiteral("Hazard"), 0x53}, Case{QString(), 0}}) {
        EXPECT_EQ(TableTextCrc8(c.text), c.crc) << c.text.toStdString();
        const QByteArray bytes(reinterpret_cast<const char*>(c.text.utf16()), c.text.size() * 2);
        EXPECT_EQ(TableTextCrc8(reinterpret_cast<const quint8*>(bytes.constData()), std::size_t(bytes.size())), c.crc);
    }
}

} // namespace
