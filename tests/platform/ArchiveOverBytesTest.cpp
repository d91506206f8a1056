#include "ArchiveBytes.h"

#include "platform/CArchive.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QUuid>

#include <functional>
#include <memory>

namespace {

// An object holding a text and a reference to another, for class records and back references.
class OverBytesItem : public CObject
{
    QENTAR_DECLARE_SERIAL(OverBytesItem)
public:
    void Serialize(CArchive& ar) override
    {
        ar.Exchange(text);
        if (ar.IsStoring())
            ar.WriteObject(other);
        else
            other = ar.ReadObjectAs<OverBytesItem>();
    }
    QString text;
    OverBytesItem* other = nullptr;
};
QENTAR_IMPLEMENT_SERIAL(OverBytesItem, CObject, 1)

// Every value form, with texts across their length steps and a byte array of a wide count;
// reading checks each value against what was written.
void overBytesExchange(CArchive& ar)
{
    const QString texts[] = {QString(), QStringLiteral("Hi"), QString(254, u'x'), QString(300, u'y'),
                             QString(0xFFFE, u'z'), QStringLiteral("a\U0001F600")};
    const QByteArray blob(70000, 'b');
    const QUuid id(QStringLiteral("{12345678-9abc-def0-1122-334455667788}"));
    const QDateTime time = QDateTime::fromSecsSinceEpoch(1577836800);
    if (ar.IsStoring()) {
        ar << quint8(1) << qint16(-2) << quint32(3) << qint64(-4) << 5.5f << -6.25;
        for (const QString& text : texts)
            ar << text;
        ar.WriteByteArray(blob);
        ar << id << time << QRect(1, 2, 3, 4) << QPoint(-5, 6) << QSize(7, 8);
        OverBytesItem first;
        OverBytesItem second;
        first.text = QStringLiteral("first");
        first.other = &second;
        second.text = QStringLiteral("second");
        second.other = &first;
        ar.WriteObject(&first);
        ar.WriteObject(&second);
        return;
    }
    quint8 u8 = 0;
    qint16 i16 = 0;
    quint32 u32 = 0;
    qint64 i64 = 0;
    float f = 0;
    double d = 0;
    ar >> u8 >> i16 >> u32 >> i64 >> f >> d;
    EXPECT_EQ(u8, 1);
    EXPECT_EQ(i16, -2);
    EXPECT_EQ(u32, 3u);
    EXPECT_EQ(i64, -4);
    EXPECT_EQ(f, 5.5f);
    EXPECT_EQ(d, -6.25);
    for (const QString& text : texts)
        EXPECT_EQ(ar.ReadString(), text);
    EXPECT_EQ(ar.ReadByteArray(), blob);
    QUuid readId;
    QDateTime readTime;
    QRect rect;
    QPoint point;
    QSize size;
    ar >> readId >> readTime >> rect >> point >> size;
    EXPECT_EQ(readId, id);
    EXPECT_EQ(readTime, time);
    EXPECT_EQ(rect, QRect(1, 2, 3, 4));
    EXPECT_EQ(point, QPoint(-5, 6));
    EXPECT_EQ(size, QSize(7, 8));
    const std::unique_ptr<OverBytesItem> first(ar.ReadObjectAs<OverBytesItem>());
    ASSERT_TRUE(first && first->other);
    const std::unique_ptr<OverBytesItem> second(first->other);
    EXPECT_EQ(first->text, QStringLiteral("first"));
    EXPECT_EQ(second->text, QStringLiteral("second"));
    EXPECT_EQ(second->other, first.get());
    EXPECT_EQ(ar.ReadObjectAs<OverBytesItem>(), second.get()); // a back reference
}

QByteArray overBytesStored(const std::function<void(CArchive&)>& write)
{
    QByteArray bytes;
    {
        CArchive ar(bytes, CArchive::store);
        write(ar);
    }
    return bytes;
}

} // namespace

TEST(ArchiveOverBytes, WritesTheBytesADeviceGetsAndReadsThemBack)
{
    const QByteArray expected = storedBytes(overBytesExchange);
    ASSERT_GT(expected.size(), 200000);
    EXPECT_EQ(overBytesStored(overBytesExchange), expected);

    QByteArray bytes = expected;
    CArchive ar(bytes, CArchive::load);
    overBytesExchange(ar);
    EXPECT_EQ(ar.BytesLeft(), 0);
    EXPECT_EQ(ar.GetFile()->pos(), expected.size());
    EXPECT_EQ(bytes, expected);
}

TEST(ArchiveOverBytes, StoringReplacesWhatTheArrayHeldAndKeepsNoRoomBeyond)
{
    QByteArray bytes(100, 'x');
    {
        CArchive ar(bytes, CArchive::store);
        ar << quint32(0x01020304) << QStringLiteral("ab");
    }
    EXPECT_EQ(bytes, hexBytes("04030201 FF FEFF 02 6100 6200"));
}

// The same cut inputs fail over bytes as over a buffer device: same cause, same place.
TEST(ArchiveOverBytes, ShortDataFailsAsOnADeviceAtTheSamePlace)
{
    const struct
    {
        const char* hex;
        std::function<void(CArchive&)> read;
    } cases[] = {
        {"010203", [](CArchive& ar) { quint32 v; ar >> v; }},
        {"", [](CArchive& ar) { double v; ar >> v; }},
        {"0102 03", [](CArchive& ar) { quint16 a, b; ar >> a >> b; }},
        {"FF FEFF 05 4100", [](CArchive& ar) { ar.ReadString(); }},
        {"FF FEFF FF 01", [](CArchive& ar) { ar.ReadString(); }},
        {"04 4142", [](CArchive& ar) { ar.ReadString(); }},
        {"FF FEFF FF FFFF FFFFFF7F 4100", [](CArchive& ar) { ar.ReadString(); }},
        {"0300 0102", [](CArchive& ar) { ar.ReadByteArray(); }},
        {"FFFF 00000080 00", [](CArchive& ar) { ar.ReadByteArray(); }},
        {"0102", [](CArchive& ar) { char raw[3]; ar.Read(raw, 3); }},
        {"FFFF 0100 4000", [](CArchive& ar) { ar.ReadObject(nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        const ReadFailure onDevice = readFailure(hexBytes(c.hex), c.read);
        QByteArray bytes = hexBytes(c.hex);
        CArchive ar(bytes, CArchive::load);
        const CArchiveException::Cause cause = failureCause([&] { c.read(ar); });
        EXPECT_NE(cause, CArchiveException::none);
        EXPECT_EQ(cause, onDevice.cause);
        EXPECT_EQ(ar.GetFile()->pos(), onDevice.position);
    }
}

// Records that measure themselves or patch a field earlier in the file use the device: it
// stands where the archive is, and the archive goes on from where the device was left.
TEST(ArchiveOverBytes, TheDeviceStandsAtTheArchivesPlaceAndTheArchiveGoesOnFromTheDevices)
{
    const auto writeWithPatch = [](CArchive& ar) {
        ar << quint32(0) << QStringLiteral("body");
        QIODevice* device = ar.GetFile();
        const qint64 end = device->pos();
        EXPECT_EQ(end, 4 + 4 + 8);
        EXPECT_EQ(device->size(), end);
        ASSERT_TRUE(device->seek(0));
        ar << quint32(end);
        ASSERT_TRUE(ar.GetFile()->seek(end));
        ar << quint16(0xBEEF);
    };
    const QByteArray expected = storedBytes(writeWithPatch);
    EXPECT_EQ(expected, hexBytes("10000000 FF FEFF 04 6200 6F00 6400 7900 EFBE"));
    EXPECT_EQ(overBytesStored(writeWithPatch), expected);

    QByteArray bytes = expected;
    CArchive ar(bytes, CArchive::load);
    quint32 end = 0;
    ar >> end;
    QIODevice* device = ar.GetFile();
    EXPECT_EQ(device->pos(), 4);
    EXPECT_EQ(device->peek(2), hexBytes("FF FE"));
    ASSERT_TRUE(device->seek(end));
    EXPECT_EQ(ar.BytesLeft(), 2);
    quint16 tail = 0;
    ar >> tail;
    EXPECT_EQ(tail, 0xBEEF);
    EXPECT_EQ(ar.BytesLeft(), 0);
    EXPECT_EQ(ar.GetFile()->pos(), expected.size());
}

TEST(ArchiveOverBytes, WrongDirectionIsReportedAndTheBytesStayAsTheyWere)
{
    QByteArray bytes = hexBytes("01020304");
    CArchive loading(bytes, CArchive::load);
    EXPECT_EQ(failureCause([&] { loading << quint32(1); }), CArchiveException::readOnly);
    EXPECT_EQ(failureCause([&] { loading.Write("ab", 2); }), CArchiveException::readOnly);
    EXPECT_EQ(bytes, hexBytes("01020304"));

    QByteArray written;
    CArchive storing(written, CArchive::store);
    storing << quint16(7);
    quint16 value = 0;
    EXPECT_EQ(failureCause([&] { storing >> value; }), CArchiveException::writeOnly);
    EXPECT_EQ(failureCause([&] { storing.ReadString(); }), CArchiveException::writeOnly);
}
