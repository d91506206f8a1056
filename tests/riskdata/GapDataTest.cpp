#include "PictureSamples.h"
#include "RecordingApp.h"
#include "RiskRecordTestSupport.h"

#include "riskdata/HRNGapData.h"
#include "serialization/CPicture.h"

#include <QFile>

#include <stdexcept>

using namespace RisksAssessmentSpace;
using namespace RiskRecordTest;

namespace {

using POSITION = HRNGapData::POSITION;

QStringList texts(const HRNGapData& gap)
{
    QStringList list;
    for (POSITION pos = gap.GetHeadPosition(); pos != HRNGapData::NullPosition;)
        list << gap.GetNext(pos)->GetStatusString();
    return list;
}

// Statuses A, B and C; B carries a picture.
HRNGapData threeStatuses()
{
    HRNGapData gap;
    gap.AddStatus(QStringLiteral("A"));
    GapInitialStatus b(QStringLiteral("B"));
    const CPicture picture(testBitmap());
    EXPECT_EQ(b.SetStatusPic(&picture), 1);
    gap.AddStatus(b);
    gap.AddStatus(QStringLiteral("C"));
    return gap;
}

HRNGapData scoredGap()
{
    HRNGapData gap = threeStatuses();
    gap.SetFactorValue(1, 3);
    gap.SetFactorValue(4, 2);
    gap.SetHRN(5);
    gap.SetApplicable(1);
    return gap;
}

void expectSameGap(const HRNGapData& read, const HRNGapData& written)
{
    EXPECT_EQ(read.GetFactors(), written.GetFactors());
    EXPECT_EQ(read.GetHRN(), written.GetHRN());
    EXPECT_EQ(read.IsApplied(), written.IsApplied());
    EXPECT_EQ(texts(read), texts(written));
    for (POSITION pos = 0; pos < written.GetStatusCount(); ++pos) {
        const CPicture* picture = written.GetAt(pos)->GetStatusPic();
        const CPicture* other = read.GetAt(pos)->GetStatusPic();
        ASSERT_EQ(other != nullptr, picture != nullptr) << pos;
        if (picture) {
            EXPECT_TRUE(samePixels(other->GetBitmap(), picture->GetBitmap())) << pos;
        }
    }
}

} // namespace

TEST(GapData, InitialisingKeepsTheFactors)
{
    HRNGapData gap = scoredGap();
    EXPECT_EQ(gap.IsComputed(), 1);
    gap.InitHRNData();
    EXPECT_EQ(gap.GetFactors(), (std::map<int, int>{{1, 0}, {4, 0}}));
    EXPECT_EQ(gap.IsComputed(), 0);
    EXPECT_EQ(gap.IsApplied(), 0);
    EXPECT_EQ(gap.GetFactorValue(4), 0);
    EXPECT_EQ(gap.GetFactorValue(2), -1);
    EXPECT_EQ(gap.GetStatusCount(), 3);
}

TEST(GapData, StatusList)
{
    HRNGapData gap = threeStatuses();
    QString text = QStringLiteral("old");
    gap.GetAllStatusAsString(text);
    EXPECT_EQ(text, QStringLiteral("A\r\nB\r\nC\r\n"));
    HRNGapData().GetAllStatusAsString(text);
    EXPECT_TRUE(text.isEmpty());

    std::vector<CPicture*> pictures{nullptr, nullptr};
    EXPECT_EQ(gap.GetAllStatusPictures(pictures), 1);
    EXPECT_EQ(pictures.front(), gap.GetAt(1)->GetStatusPic());
    EXPECT_EQ(gap.HasStatusPictures(), 1);

    EXPECT_EQ(gap.SwapStatus(0, 2), 1);
    EXPECT_EQ(texts(gap), (QStringList{"C", "B", "A"}));
    EXPECT_EQ(gap.SwapStatus(HRNGapData::NullPosition, 1), 0);
    EXPECT_EQ(gap.SwapStatus(0, 3), 0);
    EXPECT_EQ(gap.SwapStatus(1, 1), 1);
    EXPECT_EQ(texts(gap), (QStringList{"C", "B", "A"}));

    gap.RemoveStatus(1);
    EXPECT_EQ(texts(gap), (QStringList{"C", "A"}));
    EXPECT_EQ(gap.HasStatusPictures(), 0);
    POSITION none = HRNGapData::NullPosition;
    EXPECT_THROW(gap.GetNext(none), std::invalid_argument);
    EXPECT_THROW(gap.RemoveStatus(HRNGapData::NullPosition), std::invalid_argument);
    EXPECT_THROW(gap.RemoveStatus(2), std::invalid_argument);
    EXPECT_EQ(gap.GetAt(HRNGapData::NullPosition), nullptr);
    EXPECT_EQ(HRNGapData().GetHeadPosition(), HRNGapData::NullPosition);
    gap.ClearStatusList();
    EXPECT_EQ(gap.GetStatusCount(), 0);
}

TEST(GapData, CopiesOwnTheirPictures)
{
    HRNGapData gap = threeStatuses();
    gap.CopySafeguards(gap);
    EXPECT_EQ(texts(gap), (QStringList{"A", "B", "C"}));

    HRNGapData target;
    target.AddStatus(QStringLiteral("X"));
    auto source = std::make_unique<HRNGapData>(threeStatuses());
    target.CopySafeguards(*source);
    const CPicture* copied = target.GetAt(1)->GetStatusPic();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, source->GetAt(1)->GetStatusPic());
    source.reset();
    EXPECT_EQ(texts(target), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(samePixels(copied->GetBitmap(), testBitmap()));

    const HRNGapData scored = scoredGap();
    HRNGapData assigned;
    assigned = scored;
    expectSameGap(assigned, scored);
    expectSameGap(HRNGapData(scored), scored);
}

TEST(GapData, StatusPictures)
{
    GapInitialStatus first(QStringLiteral("fence"));
    const CPicture picture(testBitmap());
    ASSERT_EQ(first.SetStatusPic(&picture), 1);
    auto second = std::make_unique<GapInitialStatus>();
    *second = first;
    EXPECT_EQ(second->GetStatusString(), QStringLiteral("fence"));
    ASSERT_NE(second->GetStatusPic(), first.GetStatusPic());
    second.reset();
    EXPECT_TRUE(samePixels(first.GetStatusPic()->GetBitmap(), testBitmap()));

    EXPECT_EQ(first.SetStatusPic(first.GetStatusPic()), 1);
    EXPECT_NE(first.GetStatusPic(), nullptr);
    EXPECT_EQ(first.SetStatusPic(nullptr), 1);
    EXPECT_EQ(first.GetStatusPic(), nullptr);
    const CPicture empty;
    EXPECT_EQ(first.SetStatusPic(&empty), 0);
    EXPECT_EQ(first.GetStatusPic(), nullptr);

    // Only a bitmap larger in area than the limits is reduced.
    const CPicture large(testBitmap(900, 900));
    first.SetStatusPic(&large);
    EXPECT_EQ(first.ResizePictureToRes(1000, 1000), 0);
    EXPECT_EQ(first.ResizePictureToRes(800, 800), 1);
    EXPECT_EQ(first.GetStatusPic()->GetBitmap().size(), QSize(800, 800));
}

TEST(GapData, ArchiveLayout)
{
    HRNGapData gap;
    gap.SetFactorValue(2, 7);
    gap.SetHRN(3);
    gap.AddStatus(QStringLiteral("A"));
    const QByteArray expected = classRecord("HRNGapData", 2) + hexBytes("01000000 02000000 07000000")
        + hexBytes("03000000 00000000") + hexBytes("01000000 0100") + classRecord("GapInitialStatus", 2)
        + hexBytes("fffeff01 4100 00000000");
    EXPECT_EQ(store(gap, CurrentVersion).toHex(' '), expected.toHex(' '));
    // Without statuses only the count 0 follows.
    gap.ClearStatusList();
    EXPECT_EQ(store(gap, CurrentVersion).right(8), hexBytes("00000000 00000000"));
}

TEST(GapData, ArchiveRoundTripReducesPictures)
{
    RecordingApp app; // largest sampling resolution 320 x 240
    HRNGapData written = scoredGap();
    HRNGapData read;
    read.AddStatus(QStringLiteral("stale"));
    load(store(written, CurrentVersion), read, CurrentVersion);
    expectSameGap(read, written);

    GapInitialStatus large(QStringLiteral("big"));
    const CPicture picture(testBitmap(640, 480));
    large.SetStatusPic(&picture);
    GapInitialStatus loaded;
    load(store(large), loaded);
    EXPECT_EQ(loaded.GetStatusPic()->GetBitmap().size(), QSize(320, 240));
}

// Up to 1.90 the record has no class record and schema 1, whose four ints are the
// values of factors 4, 1, 2 and 3; a later file may still carry schema 1.
TEST(GapData, SchemaOne)
{
    const QByteArray fields = hexBytes("0a000000 0b000000 0c000000 0d000000 05000000 01000000 00000000");
    const std::map<int, int> factors{{4, 10}, {1, 11}, {2, 12}, {3, 13}};
    const struct
    {
        quint32 version;
        QByteArray bytes;
    } cases[] = {
        {Version(55), fields},
        {Version(90), fields},
        {Version(91), classRecord("HRNGapData", 1) + fields},
    };
    for (const auto& c : cases) {
        HRNGapData read;
        read.SetFactorValue(9, 9);
        read.AddStatus(QStringLiteral("stale"));
        load(c.bytes, read, c.version);
        EXPECT_EQ(read.GetFactors(), factors) << c.version;
        EXPECT_EQ(read.GetHRN(), 5);
        EXPECT_EQ(read.IsApplied(), 1);
        EXPECT_EQ(read.GetStatusCount(), 0);
    }
}

TEST(GapData, XmlRoundTrip)
{
    XmlFile file;
    HRNGapData written = scoredGap();
    HRNGapData read;
    ASSERT_TRUE(file.roundTrip(written, read));
    expectSameGap(read, written);

    // A safeguard of another class fails the read and is not kept.
    QFile xml(file.path());
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    QByteArray text = xml.readAll();
    xml.close();
    ASSERT_TRUE(text.contains("Class=\"GapInitialStatus\""));
    text.replace("Class=\"GapInitialStatus\"", "Class=\"ExpData\"");
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly | QIODevice::Truncate));
    xml.write(text);
    xml.close();
    HRNGapData strange;
    EXPECT_EQ(strange.ReadXML(file.path()), 0);
    EXPECT_EQ(strange.GetStatusCount(), 0);
}
