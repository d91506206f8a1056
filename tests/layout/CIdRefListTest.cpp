#include "layout/CIdRefList.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

using LayoutMatrixSpace::CIdRefList;

namespace {

CIdRefList ids(std::initializer_list<long> values)
{
    CIdRefList list;
    for (long id : values)
        list.IdRefAdd(id);
    return list;
}

TEST(CIdRefList, SetOperations)
{
    CIdRefList list;
    EXPECT_EQ(list.IdRefGetFirst(), -1);
    EXPECT_EQ(list.IdRefAdd(5), 1);
    EXPECT_EQ(list.IdRefAdd(3), 1);
    EXPECT_EQ(list.IdRefAdd(5), 0);
    EXPECT_EQ(list.IdRefGetSet(), std::set<long>({3, 5}));
    EXPECT_EQ(list.IdRefGetFirst(), 3);

    EXPECT_EQ(list.IdRefInsert(ids({3, 4})), 1u);
    EXPECT_EQ(list.IdRefGetSet(), std::set<long>({3, 4, 5}));
    EXPECT_EQ(list.IdRefErase(ids({4, 9})), 1u);
    EXPECT_EQ(list.IdRefGetSet(), std::set<long>({3, 5}));
    EXPECT_EQ(list.IdRefInsert(CIdRefList()), 0u);
    EXPECT_EQ(list.IdRefErase(CIdRefList()), 0u);
    EXPECT_EQ(list.IdRefGetcount(), 2u);

    EXPECT_EQ(list.IdRefExists(ids({9, 5})), 1);
    EXPECT_EQ(list.IdRefExists(CIdRefList()), 0);
    EXPECT_EQ(CIdRefList().IdRefExists(CIdRefList()), 0);
    const CIdRefList copy = list;
    EXPECT_EQ(list.IdRefRemove(3), 1);
    EXPECT_EQ(list.IdRefRemove(3), 0);
    EXPECT_EQ(list.IdRefErase(list), 1u) << "erasing itself empties it";
    EXPECT_EQ(list.IdRefGetcount(), 0u);
    EXPECT_EQ(copy.IdRefGetSet(), std::set<long>({3, 5})) << "a copy of its own";
}

TEST(CIdRefList, ArchiveForm)
{
    CIdRefList written = ids({7, -2});
    const QByteArray expected = hexBytes("01 02000000 feffffff 07000000");
    EXPECT_EQ(storedBytes([&](CArchive& ar) { written.IdRefSerialize(ar); }), expected);
    CIdRefList read = ids({1});
    loadBytes(hexBytes("01 03000000 07000000 07000000 feffffff"), [&](CArchive& ar) {
        read.IdRefSerialize(ar);
        return 0;
    });
    EXPECT_EQ(read.IdRefGetSet(), std::set<long>({-2, 7}));
    loadBytes(hexBytes("02"), [&](CArchive& ar) {
        read.IdRefSerialize(ar);
        return 0;
    });
    EXPECT_EQ(read.IdRefGetcount(), 0u) << "another version reads only its byte";
    EXPECT_EQ(loadFailure(hexBytes("01 ffffffff 07000000"), [](CArchive& ar) { CIdRefList().IdRefSerialize(ar); }),
              CArchiveException::endOfFile);
}

} // namespace
