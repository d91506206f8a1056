#include "PLTreeFormFixture.h"

#include "AddressSpaceCap.h"
#include "ArchiveBytes.h"
#include "modules/plcalcmodule/PLClipboardData.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/Subsistema.h"

#include <QtEndian>

namespace PLClipboardDataTest {

using namespace PerformanceLevelCalculation;

// The record of every copyable node of the test project's first function, by kind.
struct PLClipboardRecords : PLTreeFormTest
{
    // Door interlock; its subsystem "Door switches"; that subsystem's first block and element.
    PLTreeNodeObjects objects() { return form->NodeObjects(item({0, 2, 0, 0, 0, 0})); }

    QByteArray write(int kind) { return PLClipboardData::Write(kind, objects()); }

    static QByteArray withCount(QByteArray bytes, int at, quint32 count)
    {
        qToLittleEndian(count, bytes.data() + at);
        return bytes;
    }
};

// Each kind reads back into an object that writes the same bytes again.
TEST_F(PLClipboardRecords, ReadBackIntoEqualObjects)
{
    ASSERT_NE(objects().element, nullptr);
    const QByteArray sf = write(PLTreeNodeData::NODE_ZONEFUNC);
    const PLClipboardData sfRead = PLClipboardData::Read(sf);
    ASSERT_EQ(sfRead.Kind(), PLTreeNodeData::NODE_ZONEFUNC);
    ASSERT_NE(sfRead.Function(), nullptr);
    EXPECT_EQ(sfRead.Function()->GetName(), QStringLiteral("Door interlock"));
    ASSERT_NE(sfRead.Function()->GetSubsistemas(), nullptr);
    EXPECT_EQ(sfRead.Function()->GetSubsistemas()->size(), 3u);
    // The code is not carried: a pasted function gets its own.
    EXPECT_EQ(sfRead.Function()->GetCode(), 0u);
    PLTreeNodeObjects again;
    again.sf = const_cast<FuncData*>(sfRead.Function());
    EXPECT_EQ(PLClipboardData::Write(PLTreeNodeData::NODE_ZONEFUNC, again), sf);

    for (const int kind : {int(PLTreeNodeData::NODE_SUBSYSTEM), int(PLTreeNodeData::NODE_BLOCK),
                           int(PLTreeNodeData::NODE_ELEMENT)}) {
        SCOPED_TRACE(kind);
        const QByteArray bytes = write(kind);
        const PLClipboardData read = PLClipboardData::Read(bytes);
        ASSERT_EQ(read.Kind(), kind);
        PLTreeNodeObjects copy;
        copy.subsystem = const_cast<Subsistema*>(read.Subsystem());
        copy.block = const_cast<Bloque*>(read.Block());
        copy.element = const_cast<BElement*>(read.Element());
        EXPECT_EQ(PLClipboardData::Write(kind, copy), bytes);
    }
    EXPECT_EQ(PLClipboardData::Read(write(PLTreeNodeData::NODE_BLOCK)).Block()->GetName(), QStringLiteral("S1"));
    EXPECT_EQ(PLClipboardData::Read(write(PLTreeNodeData::NODE_ELEMENT)).Element()->GetName(),
              QStringLiteral("S1 contact"));
}

// The kind leads the record as a 32-bit little-endian number.
TEST_F(PLClipboardRecords, StartWithTheKind)
{
    EXPECT_EQ(write(PLTreeNodeData::NODE_BLOCK).left(4), hexBytes("09000000"));
    EXPECT_EQ(write(PLTreeNodeData::NODE_SUBSYSTEM).left(4), hexBytes("08000000"));
}

// Nodes that are not copied, and missing objects, give no record.
TEST_F(PLClipboardRecords, NothingForOtherKindsOrMissingObjects)
{
    for (const int kind : {int(PLTreeNodeData::NODE_ZONE), int(PLTreeNodeData::NODE_MC),
                           int(PLTreeNodeData::NODE_CHANNEL), int(PLTreeNodeData::NODE_RISK)})
        EXPECT_TRUE(write(kind).isEmpty()) << kind;
    EXPECT_TRUE(PLClipboardData::Write(PLTreeNodeData::NODE_BLOCK, PLTreeNodeObjects{}).isEmpty());
}

// Every cut of every record, a stray byte after it and a foreign kind read as nothing.
TEST_F(PLClipboardRecords, DamagedRecordsReadAsNothing)
{
    for (const int kind : {int(PLTreeNodeData::NODE_ZONEFUNC), int(PLTreeNodeData::NODE_SUBSYSTEM),
                           int(PLTreeNodeData::NODE_BLOCK), int(PLTreeNodeData::NODE_ELEMENT)}) {
        const QByteArray bytes = write(kind);
        for (int length = 0; length < bytes.size(); ++length)
            ASSERT_EQ(PLClipboardData::Read(bytes.left(length)).Kind(), -1) << kind << " cut at " << length;
        EXPECT_EQ(PLClipboardData::Read(bytes + '\0').Kind(), -1) << kind;
        EXPECT_EQ(PLClipboardData::Read(withCount(bytes, 0, 5)).Kind(), -1) << kind;
    }
    EXPECT_EQ(PLClipboardData::Read(hexBytes("02000000")).Kind(), -1);
}

// Counts claiming more than the bytes hold fail before anything is allocated for them: the
// subsystem count of a function and the element count of a block. Each is the last field of
// the record of the same object without subsystems or elements.
TEST_F(PLClipboardRecords, HugeCountsReadAsNothing)
{
    FuncData bareSF = *objects().sf;
    bareSF.FreeSubsistemas();
    Bloque bareBlock = *objects().block;
    bareBlock.DeleteElements();
    PLTreeNodeObjects bare;
    bare.sf = &bareSF;
    bare.block = &bareBlock;
    const AddressSpaceCap cap(512 * AddressSpaceCap::MiB);
    for (const int kind : {int(PLTreeNodeData::NODE_ZONEFUNC), int(PLTreeNodeData::NODE_BLOCK)}) {
        const QByteArray whole = write(kind);
        const QByteArray withoutParts = PLClipboardData::Write(kind, bare);
        const int countAt = withoutParts.size() - 4;
        ASSERT_EQ(whole.left(countAt), withoutParts.left(countAt)) << kind;
        for (const quint32 count : {0x7fffffffu, 0x10000000u, 0xffffffffu})
            EXPECT_EQ(PLClipboardData::Read(withCount(whole, countAt, count)).Kind(), -1) << kind << " " << count;
    }
}

} // namespace PLClipboardDataTest
