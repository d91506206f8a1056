#include "ArchiveLimitCases.h"

#include "platform/CArchive.h"
#include "platform/MfcCollections.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <functional>

namespace {

// An object whose form is one value array, read item by item into a growing vector.
class TestDWordBlock : public CObject
{
    QENTAR_DECLARE_SERIAL(TestDWordBlock)
public:
    void Serialize(CArchive& ar) override { values.Serialize(ar); }
    CDWordArray values;
};
QENTAR_IMPLEMENT_SERIAL(TestDWordBlock, CObject, 1)

template <class Collection>
std::function<void(CArchive&)> readIntoCollection()
{
    return [](CArchive& ar) {
        Collection collection;
        collection.Serialize(ar);
    };
}

QByteArray littleEndianDword(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

// A 20-byte file that claims gigabytes, or a count its bytes cannot hold (every object takes
// at least its tag word, every dword four bytes), fails where the count stands: nothing is read
// or allocated for it.
TEST(ArchiveLimits, CountsAndLengthsBeyondTheBytesLeftFailBeforeAnythingIsAllocated)
{
    expectEndOfFileBeforeAllocating({
        {"8-bit string of 4 GB", twentyByteFile("ff ffff ffffffff"), [](CArchive& ar) { ar.ReadString(); }, 7},
        {"Unicode string of 4 G characters", twentyByteFile("ff feff ff ffff ffffffff"),
         [](CArchive& ar) { ar.ReadString(); }, 10},
        {"byte block of 4 GB", twentyByteFile("ffff ffffffff"), [](CArchive& ar) { ar.ReadByteArray(); }, 6},
        {"4 G objects", twentyByteFile("ffff ffffffff"), readIntoCollection<CObArray>(), 6},
        {"4 G texts", twentyByteFile("ffff ffffffff"), readIntoCollection<CStringArray>(), 6},
        {"two objects in three bytes", hexBytes("0200 0000 00"), readIntoCollection<CObList>(), 2},
        {"three dwords in eleven bytes", hexBytes("0300 01000000 02000000 030000"), readIntoCollection<CDWordArray>(),
         2},
    });
}

// Memory running out while a block is read, or while an object reads itself, is the
// archive's error like a damaged file: callers catch that one.
TEST(ArchiveLimits, MemoryRunningOutWhileReadingIsTheArchivesError)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer ends the process on a failed allocation";
#endif
    constexpr quint32 Items = 16u << 20;
    const QByteArray data(qsizetype(Items) * 4, '\0');
    const QByteArray block = hexBytes("ffff") + littleEndianDword(Items * 4) + data;
    TestDWordBlock empty;
    QByteArray object = storedBytes([&](CArchive& ar) { ar.WriteObject(&empty); });
    object.chop(2);
    object += hexBytes("ffff") + littleEndianDword(Items) + data;

    const AddressSpaceCap cap(16 * AddressSpaceCap::MiB);
    EXPECT_EQ(readFailure(block, [](CArchive& ar) { ar.ReadByteArray(); }).cause, CArchiveException::genericException);
    EXPECT_EQ(readFailure(object, [](CArchive& ar) { delete ar.ReadObject(nullptr); }).cause,
              CArchiveException::genericException);
}
