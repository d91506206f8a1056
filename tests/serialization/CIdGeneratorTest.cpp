#include "serialization/CIdGenerator.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Element types of the tests and their first ids.
constexpr qint16 TypeA = 2;
constexpr qint16 TypeB = 5;

void addTypes(CIdGenerator& generator, std::initializer_list<std::pair<qint16, quint32>> types)
{
    for (const auto& [type, first] : types)
        ASSERT_EQ(generator.AddGenForType(type, first), 1);
}

std::vector<long> draw(CIdGenerator& generator, qint16 type, int count)
{
    std::vector<long> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(generator.GetId(type));
    return ids;
}

std::pair<long, long> rangeOf(const CIdGenerator& generator, qint16 type)
{
    long first = -7;
    long last = -7;
    generator.GetRangeForId(type, first, last);
    return {first, last};
}

} // namespace

TEST(CIdGenerator, EachTypeOwnsTheIdsUpToTheNextTypesFirstIdAndTheLastTypeOwns200)
{
    CIdGenerator generator;
    addTypes(generator, {{TypeB, 1200}, {TypeA, 1000}});
    EXPECT_EQ(rangeOf(generator, TypeA), std::make_pair(1000L, 1199L));
    EXPECT_EQ(rangeOf(generator, TypeB), std::make_pair(1200L, 1399L));
    // The test of an id counts one more for the last type.
    const struct
    {
        qint16 type;
        long id;
        int inRange;
    } cases[] = {{TypeA, 999, 0},  {TypeA, 1000, 1}, {TypeA, 1199, 1}, {TypeA, 1200, 0}, {TypeB, 1399, 1},
                 {TypeB, 1400, 1}, {TypeB, 1401, 0}, {7, 1000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(generator.IsInRangeForType(c.type, c.id), c.inRange) << c.type << " " << c.id;

    long first = -7;
    long last = -7;
    EXPECT_EQ(generator.GetRangeForId(7, first, last), 0);
    EXPECT_EQ(first, -7);
    EXPECT_EQ(last, -7);
}

TEST(CIdGenerator, HandsOutIdsInOrderAndReusesReleasedOnesOldestFirst)
{
    CIdGenerator generator;
    addTypes(generator, {{TypeA, 1000}});
    EXPECT_EQ(draw(generator, TypeA, 6), (std::vector<long>{1000, 1001, 1002, 1003, 1004, 1005}));
    EXPECT_EQ(generator.FreeId(TypeA, 1005), 1);
    EXPECT_EQ(generator.FreeId(TypeA, 1003), 1);
    EXPECT_EQ(draw(generator, TypeA, 3), (std::vector<long>{1005, 1003, 1006}));
    EXPECT_EQ(generator.FindId(1003), 1);
    EXPECT_EQ(generator.FindId(1007), 0);
}

TEST(CIdGenerator, AFullRangeGivesNoIdAndTheLastIdRewindsTheSequence)
{
    CIdGenerator generator;
    addTypes(generator, {{TypeA, 1000}});
    const std::vector<long> ids = draw(generator, TypeA, 200);
    EXPECT_EQ(ids.front(), 1000);
    EXPECT_EQ(ids.back(), 1199);
    EXPECT_EQ(generator.GetGenForType(TypeA)->GetNextId(), 1000u);
    EXPECT_EQ(generator.GetId(TypeA), -1);
    EXPECT_EQ(generator.GetGenForType(TypeA)->GetUsedIds().size(), 200u);

    // A released id in the middle is found again.
    generator.FreeId(TypeA, 1100);
    EXPECT_EQ(generator.GetId(TypeA), 1100);
}

TEST(CIdGenerator, AnIdPastTheRangeIsGivenBackAndTheFirstGapTaken)
{
    CIdGenerator generator;
    addTypes(generator, {{TypeA, 1000}, {TypeB, 1010}});
    for (long id = 1000; id <= 1009; ++id)
        generator.MarkID(TypeA, id);
    generator.FreeId(TypeA, 1004);
    generator.GetGenForType(TypeA)->UnfreeId(1004);
    // 1010 would be next; it belongs to B, so A's first gap is taken instead.
    EXPECT_EQ(generator.GetId(TypeA), 1004);
    EXPECT_EQ(generator.GetId(TypeA), -1);
    EXPECT_EQ(generator.FindId(1010), 0);
}

TEST(CIdGenerator, NoIdComesFromAnotherTypesRangeOrAnEmptyRange)
{
    CIdGenerator generator;
    addTypes(generator, {{TypeA, 1000}, {TypeB, 500}});
    // An id of B's range queued in A's sequence (left from before the first ids changed).
    generator.MarkID(TypeA, 600);
    generator.MarkID(TypeA, 1000);
    generator.FreeId(TypeA, 600);
    EXPECT_EQ(generator.GetId(TypeA), -1);
    EXPECT_EQ(generator.FindId(600), 0);
    EXPECT_EQ(generator.GetGenForType(TypeA)->GetUsedIds(), (std::set<quint32>{1000}));

    // Ids in use beyond the range: the first gap lies past it, so the range is full. This
    // must end rather than draw and release the same id over and over.
    CIdGenerator beyond;
    addTypes(beyond, {{TypeA, 1000}, {TypeB, 1200}});
    for (long id = 1000; id <= 1199; ++id)
        beyond.MarkID(TypeA, id);
    beyond.MarkID(TypeA, 1300);
    EXPECT_EQ(beyond.GetId(TypeA), -1);

    // Two types with one first id: the one sorted first has no ids at all.
    CIdGenerator shared;
    addTypes(shared, {{TypeA, 1000}, {TypeB, 1000}});
    EXPECT_EQ(rangeOf(shared, TypeA), std::make_pair(1000L, 999L));
    EXPECT_EQ(shared.GetId(TypeA), -1);
    EXPECT_EQ(shared.GetId(TypeB), 1000);
}

TEST(CIdGenerator, TypesWithoutSequenceAndNegativeIdsChangeNothing)
{
    CIdGenerator generator;
    addTypes(generator, {{TypeA, 1000}});
    EXPECT_EQ(generator.AddGenForType(TypeA, 3000), 0);
    EXPECT_EQ(generator.GetId(TypeB), -1);
    EXPECT_EQ(generator.FreeId(TypeB, 1000), 0);
    generator.MarkID(TypeB, 1000);
    generator.MarkID(TypeA, -1);
    EXPECT_EQ(generator.FindId(1000), 0);
    EXPECT_EQ(generator.FindId(-1), 0);
    EXPECT_EQ(generator.GetId(TypeA), 1000);
    EXPECT_EQ(generator.GetId(TypeA), 1001);
}

TEST(CIdGenerator, ArchiveFormRoundTripsByteForByte)
{
    CIdGenerator generator;
    addTypes(generator, {{TypeB, 1200}, {TypeA, 1000}});
    draw(generator, TypeA, 3);
    generator.FreeId(TypeA, 1001);
    const QByteArray bytes = storedBytes([&](CArchive& ar) { generator.Serialize(ar); });
    // Two sequences; type 2: first 1000, next 1002, one freed (1001), two in use (1000,
    // 1002); type 5: first and next 1200, nothing freed or in use.
    const QByteArray expected = hexBytes("02000000"
                                         " 0200 e8030000 ea030000 01000000 02000000 e9030000 e8030000 ea030000"
                                         " 0500 b0040000 b0040000 00000000 00000000");
    EXPECT_EQ(bytes, expected);

    CIdGenerator read;
    addTypes(read, {{9, 5000}});
    loadBytes(bytes, [&](CArchive& ar) {
        read.Serialize(ar);
        return 0;
    });
    EXPECT_EQ(read.GetGenForType(9), nullptr);
    EXPECT_EQ(storedBytes([&](CArchive& ar) { read.Serialize(ar); }), bytes);
    EXPECT_EQ(read.GetId(TypeA), 1001);
}

TEST(CIdGenerator, ReadingKeepsTheFirstOfATypeStoredTwice)
{
    // Type 2 twice: first 1000 with 1000 in use (stored twice), then first 3000.
    const QByteArray bytes = hexBytes("02000000"
                                      " 0200 e8030000 e9030000 00000000 02000000 e8030000 e8030000"
                                      " 0200 b80b0000 b80b0000 00000000 00000000");
    CIdGenerator read;
    loadBytes(bytes, [&](CArchive& ar) {
        read.Serialize(ar);
        return 0;
    });
    EXPECT_EQ(rangeOf(read, TypeA), std::make_pair(1000L, 1199L));
    EXPECT_EQ(read.GetGenForType(TypeA)->GetUsedIds(), (std::set<quint32>{1000}));
}

TEST(CIdGenerator, ATruncatedArchiveFailsAndLeavesTheSequences)
{
    CIdGenerator generator;
    addTypes(generator, {{TypeA, 1000}, {TypeB, 1200}});
    draw(generator, TypeB, 2);
    const QByteArray bytes = storedBytes([&](CArchive& ar) { generator.Serialize(ar); });
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        CIdGenerator read;
        addTypes(read, {{9, 5000}});
        EXPECT_EQ(loadFailure(bytes.left(size), [&](CArchive& ar) { read.Serialize(ar); }),
                  CArchiveException::endOfFile)
            << size;
        EXPECT_NE(read.GetGenForType(9), nullptr) << size;
    }
    // A count no file of this size can hold fails before anything is made for it.
    EXPECT_EQ(loadFailure(hexBytes("ffffffff 0200"), [&](CArchive& ar) { generator.Serialize(ar); }),
              CArchiveException::endOfFile);
}

TEST(CIdGenerator, ResetRestartsATypeAtItsOwnFirstIdAndGetBaseIdGivesIt)
{
    CIdGenerator generator;
    addTypes(generator, {{TypeA, 1000}, {TypeB, 1200}});
    draw(generator, TypeA, 3);
    generator.FreeId(TypeA, 1001);
    EXPECT_EQ(generator.Reset(TypeA), 1);
    const CSeqIdGen* sequence = generator.GetGenForType(TypeA);
    EXPECT_TRUE(sequence->GetUsedIds().empty());
    EXPECT_EQ(sequence->GetNextId(), 1000u);
    // The freed queue went with the rest: 1001 is not given before 1000.
    EXPECT_EQ(generator.GetId(TypeA), 1000);

    EXPECT_EQ(generator.Reset(7), 0);
    EXPECT_EQ(generator.GetBaseId(TypeA), 1000);
    EXPECT_EQ(generator.GetBaseId(TypeB), 1200);
    EXPECT_EQ(generator.GetBaseId(7), -1);
    EXPECT_EQ(generator.GetGenForType(7), nullptr);
    EXPECT_EQ(generator.GetTypes(), (std::vector<qint16>{TypeA, TypeB}));
}

TEST(CIdGenerator, TheLargestAndTheDuplicatedFirstIdsAreFoundInTypeOrder)
{
    CIdGenerator empty;
    EXPECT_EQ(empty.GetMaxBaseGen(), nullptr);
    CIdGenerator zeros;
    addTypes(zeros, {{1, 0}, {2, 0}});
    EXPECT_EQ(zeros.GetMaxBaseGen(), nullptr);

    CIdGenerator generator;
    addTypes(generator, {{1, 1000}, {2, 1400}, {3, 1000}, {4, 1400}, {5, 1000}});
    EXPECT_EQ(generator.GetMaxBaseGen(), generator.GetGenForType(2));

    qint16 duplicated = -7;
    EXPECT_EQ(generator.GetDuplicatedBaseGen(1, 1000, duplicated), generator.GetGenForType(5));
    EXPECT_EQ(duplicated, 5);
    // The type asked about is never its own duplicate.
    EXPECT_EQ(generator.GetDuplicatedBaseGen(5, 1000, duplicated), generator.GetGenForType(3));
    EXPECT_EQ(duplicated, 3);
    EXPECT_EQ(generator.GetDuplicatedBaseGen(2, 1400, duplicated), generator.GetGenForType(4));
    EXPECT_EQ(duplicated, 4);
    duplicated = -7;
    EXPECT_EQ(generator.GetDuplicatedBaseGen(1, 1200, duplicated), nullptr);
    EXPECT_EQ(duplicated, -7);
}

TEST(CIdGenerator, SharedFirstIdsAreCountedAndThoseWithoutIdsInUseMovedPastTheLargest)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<qint16, quint32>> types;
        std::vector<std::pair<qint16, long>> usedIds;
        int repair;
        int collisions;
        std::vector<std::pair<qint16, long>> basesAfter;
        // Counted by a second look, which only counts.
        int left;
    };
    const Case cases[] = {
        {"one pair, the second type unused", {{1, 1000}, {2, 1000}, {3, 1200}}, {{1, 1000}}, 1, 1,
         {{1, 1000}, {2, 1350}, {3, 1200}}, 0},
        // Type 1 has no id in use but its partner has: type 1 is counted and left, then
        // type 2 finds type 1 and moves it.
        {"the first type unused", {{1, 1000}, {2, 1000}}, {{2, 1000}}, 1, 2, {{1, 1150}, {2, 1000}}, 0},
        {"both in use stay", {{1, 1000}, {2, 1000}}, {{1, 1000}, {2, 1001}}, 1, 2, {{1, 1000}, {2, 1000}}, 2},
        {"only counted", {{1, 1000}, {2, 1000}}, {{1, 1000}}, 0, 2, {{1, 1000}, {2, 1000}}, 2},
        // Three on one first id: the last partner moves first, then the next, 150 apart;
        // each look after a repair that finds another partner counts again.
        {"three on one first id", {{1, 1000}, {2, 1000}, {3, 1000}}, {{1, 1000}}, 1, 2,
         {{1, 1000}, {2, 1300}, {3, 1150}}, 0},
        {"all at 0 start at 1000", {{1, 0}, {2, 0}}, {{1, 0}}, 1, 1, {{1, 0}, {2, 1000}}, 0},
        {"nothing shared", {{1, 1000}, {2, 1200}}, {}, 1, 0, {{1, 1000}, {2, 1200}}, 0},
    };
    for (const Case& c : cases) {
        CIdGenerator generator;
        for (const auto& [type, first] : c.types)
            generator.AddGenForType(type, first);
        for (const auto& [type, id] : c.usedIds)
            generator.MarkID(type, id);
        EXPECT_EQ(generator.CountDuplicatedGens(c.repair), c.collisions) << c.name;
        for (const auto& [type, base] : c.basesAfter)
            EXPECT_EQ(generator.GetBaseId(type), base) << c.name << " type " << type;
        EXPECT_EQ(generator.CountDuplicatedGens(0), c.left) << c.name;
    }
}

TEST(CIdGenerator, ARepairedSequenceIsStoredAtItsNewFirstId)
{
    CIdGenerator generator;
    addTypes(generator, {{TypeA, 1000}, {TypeB, 1000}});
    generator.MarkID(TypeA, 1000);
    ASSERT_EQ(generator.CountDuplicatedGens(1), 1);
    // Type 2 keeps 1000 in use; type 5 starts at 1150 (0x47e) with nothing in use.
    EXPECT_EQ(storedBytes([&](CArchive& ar) { generator.Serialize(ar); }),
              hexBytes("02000000"
                       " 0200 e8030000 e9030000 00000000 01000000 e8030000"
                       " 0500 7e040000 7e040000 00000000 00000000"));
}

TEST(CIdGenerator, RenumberingIsRefusedOnlyForABlockWhollyInsideOneRange)
{
    CIdGenerator generator;
    addTypes(generator, {{TypeA, 1000}, {TypeB, 1200}});
    const struct
    {
        long first;
        long count;
        int allowed;
        qint16 conflicting;
    } cases[] = {
        {1000, 10, 0, TypeA},  // inside the type's own range
        {1100, 99, 0, TypeA},  // ends on the range's last id
        {1100, 100, 1, -1},    // straddles into B's range
        {1190, 20, 1, -1},     // straddles the end of A's range
        {1250, 10, 0, TypeB},  // inside B's range
        {1390, 9, 0, TypeB},   // B, the last type, owns 200 ids here
        {1390, 10, 1, -1},     // past 1399
        {2000, 50, 1, -1},     // beyond every range
        {900, 50, 1, -1},      // below the first range
    };
    for (const auto& c : cases) {
        qint16 conflicting = -7;
        EXPECT_EQ(generator.CanRenumerate(TypeA, c.first, c.count, conflicting), c.allowed) << c.first;
        EXPECT_EQ(conflicting, c.conflicting) << c.first;
    }
}
