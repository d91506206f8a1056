#include "platform/CArchive.h"
#include "platform/MfcCollections.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace {

template <class Collection>
QByteArray stored(Collection& collection)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    collection.Serialize(ar);
    return buffer.data();
}

template <class Collection>
Collection loaded(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    Collection collection;
    collection.Serialize(ar);
    return collection;
}

template <class Collection>
void expectForm(Collection collection, const QByteArray& hex)
{
    EXPECT_EQ(stored(collection).toHex(), hex);
    EXPECT_EQ(loaded<Collection>(QByteArray::fromHex(hex)), collection);
}

} // namespace

// A count, then the items little-endian.
TEST(MfcCollections, ValueArraysInTheArchiveForm)
{
    expectForm(CByteArray{1, 2, 255}, "03000102ff");
    expectForm(CWordArray{0x1234}, "01003412");
    expectForm(CDWordArray{0x12345678}, "010078563412");
    expectForm(CUIntArray{1, 2}, "02000100000002000000");
    expectForm(CStringArray{QStringLiteral("A")}, "0100fffeff014100");
}

TEST(MfcCollections, ObjectListsOwnTheirObjects)
{
    CObList list;
    list.AddTail(nullptr);
    const QByteArray bytes = stored(list);
    EXPECT_EQ(bytes.toHex(), "01000000");
    CObArray array = loaded<CObArray>(bytes);
    ASSERT_EQ(array.size(), 1u);
    EXPECT_EQ(array[0], nullptr);
    CObArray moved = std::move(array);
    EXPECT_EQ(moved.size(), 1u);
    static_assert(!std::is_copy_constructible_v<CObList>);
}
