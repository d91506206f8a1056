#include "ArchiveBytes.h"

#include "platform/CArchive.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <QtEndian>

#include <functional>

TEST(Archive, WritesScalarsLittleEndianWith32BitInt)
{
    const QByteArray bytes = storedBytes([](CArchive& ar) {
        ar << quint8(0x12) << qint8(-2) << quint16(0x1234) << qint16(-2) << quint32(0x12345678) << qint32(-2)
           << quint64(0x0102030405060708ull) << qint64(-2) << 1.0f << -2.5;
    });
    EXPECT_EQ(bytes, hexBytes("12 FE 3412 FEFF 78563412 FEFFFFFF 0807060504030201 FEFFFFFFFFFFFFFF"
                              " 0000803F 00000000000004C0"));

    loadBytes(bytes, [](CArchive& ar) {
        quint8 u8;
        qint8 i8;
        quint16 u16;
        qint16 i16;
        quint32 u32;
        qint32 i32;
        quint64 u64;
        qint64 i64;
        float f;
        double d;
        ar >> u8 >> i8 >> u16 >> i16 >> u32 >> i32 >> u64 >> i64 >> f >> d;
        EXPECT_EQ(u8, 0x12);
        EXPECT_EQ(i8, -2);
        EXPECT_EQ(u16, 0x1234);
        EXPECT_EQ(i16, -2);
        EXPECT_EQ(u32, 0x12345678u);
        EXPECT_EQ(i32, -2);
        EXPECT_EQ(u64, 0x0102030405060708ull);
        EXPECT_EQ(i64, -2);
        EXPECT_EQ(f, 1.0f);
        EXPECT_EQ(d, -2.5);
        return 0;
    });
}

TEST(Archive, WritesTextInTheUnicodeFormWithEscalatingLength)
{
    const struct
    {
        QString text;
        QByteArray header; // marker and length; the UTF-16LE code units follow
    } cases[] = {
        {QString(), hexBytes("FF FEFF 00")},
        {QStringLiteral("Hi"), hexBytes("FF FEFF 02")},
        {QStringLiteral("a\U0001F600"), hexBytes("FF FEFF 03")}, // a surrogate pair is two units
        {QStringLiteral("x").repeated(254), hexBytes("FF FEFF FE")},
        {QStringLiteral("x").repeated(255), hexBytes("FF FEFF FF FF00")},
        {QStringLiteral("\u20AC").repeated(300), hexBytes("FF FEFF FF 2C01")},
        {QStringLiteral("x").repeated(0xFFFD), hexBytes("FF FEFF FF FDFF")},
        {QStringLiteral("x").repeated(0xFFFE), hexBytes("FF FEFF FF FFFF FEFF0000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size());
        QByteArray units(c.text.size() * 2, Qt::Uninitialized);
        qToLittleEndian<quint16>(c.text.utf16(), c.text.size(), units.data());
        const QByteArray bytes = storedBytes([&](CArchive& ar) { ar << c.text; });
        EXPECT_EQ(bytes, c.header + units);
        EXPECT_EQ(loadBytes(bytes, [](CArchive& ar) { return ar.ReadString(); }), c.text);
    }
}

TEST(Archive, ThreeHundredCharacterTextHasAWordLength)
{
    const QString text = QStringLiteral("A\u00E4").repeated(150);
    const QByteArray expected = hexBytes("FF FE FF FF 2C 01") + hexBytes("4100 E400").repeated(150);
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar.WriteString(text); });
    EXPECT_EQ(bytes.size(), 606);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(loadBytes(bytes, [](CArchive& ar) { return ar.ReadString(); }), text);
}

TEST(Archive, ReadsTheOlder8BitTextForm)
{
    const struct
    {
        const char* hex;
        QString text;
    } cases[] = {
        {"05 48656C6C6F", QStringLiteral("Hello")},
        {"00", QString()},
        {"03 80 E4 41", QStringLiteral("\u20AC\u00E4A")},      // Windows-1252, not Latin-1
        {"04 8A 9F 81 A0", QStringLiteral("\u0160\u0178\u0081\u00A0")}, // unassigned 0x81 stays
        {"FF 0300 414243", QStringLiteral("ABC")},            // word length
        {"FF FFFF 02000000 4142", QStringLiteral("AB")},      // dword length
        {"FF FEFF FF FFFF 02000000 4100 4200", QStringLiteral("AB")}, // Unicode with dword length
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(loadBytes(hexBytes(c.hex), [](CArchive& ar) { return ar.ReadString(); }), c.text);
    }
    const QByteArray long8Bit = hexBytes("FF 2C01") + QByteArray(300, 'z');
    EXPECT_EQ(loadBytes(long8Bit, [](CArchive& ar) { return ar.ReadString(); }), QString(300, u'z'));
}

TEST(Archive, ByteArraysAreACountAndTheBytes)
{
    const struct
    {
        QByteArray data;
        QByteArray countBytes;
    } cases[] = {
        {QByteArray(), hexBytes("0000")},
        {hexBytes("010203"), hexBytes("0300")},
        {QByteArray(0xFFFE, 'b'), hexBytes("FEFF")},
        {QByteArray(0xFFFF, 'c'), hexBytes("FFFF FFFF0000")},
        {QByteArray(70000, 'd'), hexBytes("FFFF 70110100")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data.size());
        const QByteArray bytes = storedBytes([&](CArchive& ar) { ar.WriteByteArray(c.data); });
        EXPECT_EQ(bytes, c.countBytes + c.data);
        EXPECT_EQ(loadBytes(bytes, [](CArchive& ar) { return ar.ReadByteArray(); }), c.data);
    }
}

TEST(Archive, GeometryUsesExclusiveRightAndBottom)
{
    const QRect rect(10, 20, 30, 40);
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar << rect << QPoint(-1, 2) << QSize(3, 4); });
    EXPECT_EQ(bytes, hexBytes("0A000000 14000000 28000000 3C000000 FFFFFFFF 02000000 03000000 04000000"));
    loadBytes(bytes, [&](CArchive& ar) {
        QRect readRect;
        QPoint point;
        QSize size;
        ar >> readRect >> point >> size;
        EXPECT_EQ(readRect, rect);
        EXPECT_EQ(point, QPoint(-1, 2));
        EXPECT_EQ(size, QSize(3, 4));
        return 0;
    });

    // Empty and inverted rectangles keep their coordinates.
    for (const QRect& odd : {QRect(5, 5, 0, 0), QRect(QPoint(8, 9), QPoint(2, 3)),
                             QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX))}) {
        const QByteArray oddBytes = storedBytes([&](CArchive& ar) { ar << odd; });
        EXPECT_EQ(readValue<QRect>(oddBytes),
                  odd);
    }
}

TEST(Archive, GuidUsesTheWindowsMemoryLayout)
{
    const QUuid id(QStringLiteral("{12345678-9abc-def0-1122-334455667788}"));
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar << id; });
    EXPECT_EQ(bytes, hexBytes("78563412 BC9A F0DE 1122334455667788"));
    EXPECT_EQ(readValue<QUuid>(bytes),
              id);
}

TEST(Archive, TimesAreSignedSecondsSince1970)
{
    const struct
    {
        QDateTime time;
        const char* hex;
    } cases[] = {
        {QDateTime(QDate(2020, 1, 1), QTime(0, 0), QTimeZone::utc()), "00E10B5E00000000"},
        {QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), QTimeZone::utc()), "FFFFFFFFFFFFFFFF"},
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0), QTimeZone::utc()), "8081557CFFFFFFFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        const QByteArray bytes = storedBytes([&](CArchive& ar) { ar << c.time; });
        EXPECT_EQ(bytes, hexBytes(c.hex));
        EXPECT_EQ(readValue<QDateTime>(bytes),
                  c.time);
    }
    EXPECT_EQ(storedBytes([](CArchive& ar) { ar << QDateTime(); }), hexBytes("0000000000000000"));
}

TEST(Archive, ShortOrOversizedDataFailsWithEndOfFile)
{
    const struct
    {
        const char* what;
        const char* hex;
        std::function<void(CArchive&)> read;
    } cases[] = {
        {"dword from 3 bytes", "010203", [](CArchive& ar) { quint32 v; ar >> v; }},
        {"double from nothing", "", [](CArchive& ar) { double v; ar >> v; }},
        {"Unicode text cut short", "FF FEFF 05 4100", [](CArchive& ar) { ar.ReadString(); }},
        {"Unicode length cut short", "FF FEFF FF 01", [](CArchive& ar) { ar.ReadString(); }},
        {"8-bit text cut short", "04 4142", [](CArchive& ar) { ar.ReadString(); }},
        {"huge Unicode length", "FF FEFF FF FFFF FFFFFF7F 4100", [](CArchive& ar) { ar.ReadString(); }},
        {"huge 8-bit length", "FF FFFF FFFFFFFF 41", [](CArchive& ar) { ar.ReadString(); }},
        {"byte array cut short", "0300 0102", [](CArchive& ar) { ar.ReadByteArray(); }},
        {"count of 2^31", "FFFF 00000080 00", [](CArchive& ar) { ar.ReadByteArray(); }},
        {"count of 2^31 alone", "FFFF 00000080", [](CArchive& ar) { ar.ReadCount(); }},
        {"raw bytes", "0102", [](CArchive& ar) { char raw[3]; ar.Read(raw, 3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(loadFailure(hexBytes(c.hex), c.read), CArchiveException::endOfFile);
    }
}

namespace {

// Remembers the largest read asked of it, to prove that no length taken from the
// data is used before it was checked against the bytes there.
class ReadRecordingBuffer : public QBuffer
{
public:
    using QBuffer::QBuffer;
    qint64 largestRead = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        largestRead = qMax(largestRead, maxSize);
        return QBuffer::readData(data, maxSize);
    }
};

} // namespace

TEST(Archive, HugeCountsAreRejectedBeforeAnyAllocation)
{
    const std::function<void(CArchive&)> reads[] = {
        [](CArchive& ar) { ar.ReadByteArray(); },
        [](CArchive& ar) { ar.ReadString(); },
    };
    const QByteArray inputs[] = {hexBytes("FFFF 00000080 616263"), hexBytes("FF FEFF FF FFFF 00000080 616263")};
    for (int i = 0; i < 2; ++i) {
        QByteArray data = inputs[i];
        ReadRecordingBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        CArchive ar(&buffer, CArchive::load);
        try {
            reads[i](ar);
            ADD_FAILURE() << "read " << i << " succeeded";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.cause(), CArchiveException::endOfFile);
            EXPECT_TRUE(e.message().contains(QStringLiteral("end of file"), Qt::CaseInsensitive));
        }
        EXPECT_LE(buffer.largestRead, data.size());
    }
}

TEST(Archive, WrongDirectionIsReportedWithTheCauseNumbers)
{
    QByteArray data = hexBytes("01020304");
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadWrite);
    CArchive loading(&buffer, CArchive::load);
    CArchive storing(&buffer, CArchive::store);
    quint32 value = 0;
    try {
        loading << quint32(1);
        ADD_FAILURE() << "write to a loading archive succeeded";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.cause(), CArchiveException::readOnly);
        EXPECT_EQ(int(e.cause()), 2);
    }
    try {
        storing >> value;
        ADD_FAILURE() << "read from a storing archive succeeded";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.cause(), CArchiveException::writeOnly);
    }
    EXPECT_EQ(data, hexBytes("01020304"));
}

TEST(Archive, ExceptionNamesTheFile)
{
    QFile file(QDir::temp().filePath(QStringLiteral("qentar-archive-test.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(hexBytes("0102"));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CArchive ar(&file, CArchive::load);
    try {
        quint32 value;
        ar >> value;
        ADD_FAILURE() << "read past the end succeeded";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.fileName(), file.fileName());
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(file.fileName()));
    }
    file.remove();
}
