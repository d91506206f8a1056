#include "serialization/CSeqIdGen.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<quint32> draw(CSeqIdGen& sequence, int count)
{
    std::vector<quint32> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(sequence.GetId());
    return ids;
}

} // namespace

TEST(CSeqIdGen, HandsOutFromTheFirstIdAndReusesFreedIdsOldestFirst)
{
    CSeqIdGen sequence;
    sequence.Reset(100);
    EXPECT_EQ(draw(sequence, 3), (std::vector<quint32>{100, 101, 102}));
    sequence.FreeId(101);
    sequence.FreeId(100);
    EXPECT_EQ(draw(sequence, 3), (std::vector<quint32>{101, 100, 103}));
}

TEST(CSeqIdGen, FreeingTheLastIdInUseRestartsTheSequence)
{
    CSeqIdGen sequence;
    sequence.Reset(5);
    draw(sequence, 2);
    sequence.FreeId(5);
    sequence.FreeId(6);
    EXPECT_EQ(sequence.GetNextId(), 5u);
    EXPECT_EQ(sequence.GetId(), 5u);
}

TEST(CSeqIdGen, MarkedIdsAreSkippedAndLeaveTheFreedQueue)
{
    CSeqIdGen sequence;
    sequence.Reset(1);
    sequence.MarkID(1);
    sequence.MarkID(2);
    EXPECT_EQ(sequence.GetId(), 3u);
    // The next id is taken now: the request goes past the largest id in use, never into
    // a gap, so no id in use is given twice.
    sequence.MarkID(10);
    sequence.MarkID(4);
    EXPECT_EQ(sequence.GetId(), 11u);
    EXPECT_EQ(sequence.GetId(), 12u);

    sequence.FreeId(3);
    EXPECT_TRUE(sequence.UnfreeId(3));
    EXPECT_FALSE(sequence.UnfreeId(3));
    EXPECT_EQ(sequence.GetId(), 13u);
}

// An id drawn for what was not made comes again next, and the freed queue keeps its order.
TEST(CSeqIdGen, AnIdGivenBackIsDrawnAgainWithoutJoiningTheFreedQueue)
{
    CSeqIdGen sequence;
    sequence.Reset(1);
    draw(sequence, 3);
    sequence.FreeId(2);
    const quint32 drawn = sequence.GetId();
    EXPECT_EQ(drawn, 2u);
    sequence.GiveBack(drawn);
    EXPECT_FALSE(sequence.FindId(2));
    EXPECT_FALSE(sequence.UnfreeId(2));
    EXPECT_EQ(draw(sequence, 2), (std::vector<quint32>{2, 4}));

    const std::vector<quint32> fresh = draw(sequence, 2);
    sequence.GiveBack(fresh[1]);
    sequence.GiveBack(fresh[0]);
    EXPECT_EQ(draw(sequence, 3), (std::vector<quint32>{5, 6, 7}));
}

TEST(CSeqIdGen, FindNextFreeTakesTheFirstGapWithinTheLimit)
{
    struct Case
    {
        std::vector<quint32> used;
        quint32 limit;
        bool found;
        quint32 next;
    };
    const Case cases[] = {
        {{11, 12}, 20, true, 10},     // the first id itself is free
        {{10, 11, 13}, 20, true, 12}, // the first gap
        {{10, 11, 12}, 20, true, 13}, // past the largest
        {{10, 11, 12}, 12, false, 0}, // the range is full
    };
    for (const Case& c : cases) {
        CSeqIdGen sequence;
        sequence.Reset(10);
        for (quint32 id : c.used)
            sequence.MarkID(id);
        EXPECT_EQ(sequence.FindNextFree(c.limit), c.found) << c.limit;
        if (c.found) {
            EXPECT_EQ(sequence.GetNextId(), c.next);
        }
    }
}

TEST(CSeqIdGen, ArchiveFormRoundTripsAndATruncatedFormChangesNothing)
{
    CSeqIdGen sequence;
    sequence.Reset(100);
    draw(sequence, 3);
    sequence.FreeId(101);
    const QByteArray bytes = storedBytes([&](CArchive& ar) { sequence.Serialize(ar); });
    EXPECT_EQ(bytes, hexBytes("64000000 66000000 01000000 02000000 65000000 64000000 66000000"));

    CSeqIdGen read;
    loadBytes(bytes, [&](CArchive& ar) {
        read.Serialize(ar);
        return 0;
    });
    EXPECT_EQ(read.GetFirstId(), 100u);
    EXPECT_EQ(read.GetUsedIds(), (std::set<quint32>{100, 102}));
    EXPECT_EQ(read.GetId(), 101u);

    CSeqIdGen untouched;
    untouched.Reset(7);
    EXPECT_EQ(loadFailure(bytes.left(bytes.size() - 2), [&](CArchive& ar) { untouched.Serialize(ar); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(untouched.GetFirstId(), 7u);
    EXPECT_TRUE(untouched.GetUsedIds().empty());
}
