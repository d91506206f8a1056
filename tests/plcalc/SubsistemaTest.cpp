#include "plcalc/Subsistema.h"

#include "ArchiveBytes.h"
#include "PLTestObjects.h"
#include "serialization/CPicture.h"

#include <QImage>
#include <QTemporaryFile>

#include <gtest/gtest.h>

using namespace PLTestObjects;

namespace {

TEST(Subsistema, SecondChannelFollowsTheCategory)
{
    Subsistema s;
    s.GetSecondCanal().AddBlock(block(QStringLiteral("kept"), {}));
    EXPECT_EQ(s.GetTestCanal().IsTestCh(), 1);
    s.SetCategory(Category2);
    EXPECT_EQ(s.GetSecondChannel(), s.GetTestChannel());
    s.SetCategory(Category3);
    EXPECT_EQ(s.GetSecondChannel()->GetBlockCount(), 1);
}

TEST(SCanal, EqualityAndCopy)
{
    const Bloque a = block(QStringLiteral("a"), {element(QStringLiteral("e"), 10)});
    const Bloque b = block(QStringLiteral("b"), {});
    SCanal ab;
    ab.AddBlock(a);
    ab.AddBlock(b);
    SCanal ba;
    ba.AddBlock(b);
    ba.AddBlock(a);
    EXPECT_FALSE(ab == ba) << "the order counts";
    SCanal copy;
    copy.Copy(ab, 0);
    EXPECT_TRUE(copy == ab);
    copy.Copy(ab, 1);
    EXPECT_EQ(copy.GetBlockCount(), 4) << "appended";
    EXPECT_FALSE(copy == ab);
    std::list<BElement*> elements;
    EXPECT_EQ(copy.GetElementsLst(elements), 2u);
}

TEST(Subsistema, LinkingCheck)
{
    Subsistema s;
    EXPECT_EQ(s.AreAllElementsOnChannelsLinkedToLayout(), 0) << "category B without blocks";
    BElement linked = element(QStringLiteral("e"), 10);
    linked.SetLayoutElementId(3);
    s.GetFirstCanal().AddBlock(block(QStringLiteral("b"), {linked}));
    s.GetSecondCanal().AddBlock(block(QStringLiteral("b"), {element(QStringLiteral("u"), 10)}));
    EXPECT_EQ(s.AreAllElementsOnChannelsLinkedToLayout(), 1);
    EXPECT_EQ(s.IsElementOnSB(3), 1);
    s.SetCategory(Category3);
    EXPECT_EQ(s.AreAllElementsOnChannelsLinkedToLayout(), 0);
}

TEST(Subsistema, CopyFlags)
{
    Subsistema source;
    source.SetName(QStringLiteral("Source"));
    source.SetCategory(Category4);
    source.SetLayoutId(8);
    source.GetFirstCanal().AddBlock(block(QStringLiteral("b"), {element(QStringLiteral("e"), 10)}));
    Subsistema target;
    target.SetName(QStringLiteral("Target"));
    target.GetFirstCanal().AddBlock(block(QStringLiteral("own"), {}));
    target.Copy(source, 1, 0, 0);
    EXPECT_EQ(target.GetName(), QStringLiteral("Target"));
    EXPECT_EQ(target.GetCategory(), Category4);
    EXPECT_EQ(target.GetFirstCanal().GetBlockCount(), 1) << "channels untouched";
    target.Copy(source, 1, 1, 1);
    EXPECT_EQ(target.GetName(), QStringLiteral("Source"));
    EXPECT_EQ(target.GetFirstCanal().GetBlockCount(), 2);
    EXPECT_EQ(target.GetLayoutId(), -1);
}

TEST(Subsistema, PartialAssignments)
{
    Subsistema target;
    target.SetCategory(Category4);
    target.SetLayoutId(3);
    Subsistema source;
    source.SetName(QStringLiteral("Source"));
    source.SetChannelsDCAvg(95);
    source.SetDirectCCF(70);
    source.AddMeasure(CCFMeasure(QStringLiteral("Separation"), QString(), 15));
    target = static_cast<const PLCommonStringData&>(source);
    target = static_cast<const PLDCSubsystemData&>(source);
    target = static_cast<const PLCCFData&>(source);
    EXPECT_EQ(target.GetName(), QStringLiteral("Source"));
    EXPECT_EQ(target.GetChDCAvg(), 95.0);
    EXPECT_EQ(target.GetDirectCCF(), 70.0);
    EXPECT_EQ(target.GetMeasuresCount(), 1);
    EXPECT_NE(target.GetMeasureAt(0), source.GetMeasureAt(0)) << "a copy of the measure";
    EXPECT_EQ(target.GetCategory(), Category4) << "the rest stays";

    target = static_cast<const Subsistema*>(nullptr);
    EXPECT_EQ(target.GetCategory(), Category4);
    target = &source;
    EXPECT_EQ(target.GetCategory(), CategoryB);
    EXPECT_EQ(target.GetLayoutId(), 3);
}

TEST(Subsistema, Picture)
{
    Subsistema s;
    const CPicture picture(QImage(QSize(2, 2), QImage::Format_RGB32));
    EXPECT_EQ(s.SetPicture(&picture), 1);
    EXPECT_EQ(s.SetPicture(QStringLiteral("/no/such/picture.png")), 0);
    EXPECT_EQ(s.HasPicture(), 1) << "no file keeps the picture";
    QTemporaryFile text;
    ASSERT_TRUE(text.open());
    text.write("not a picture");
    text.close();
    EXPECT_EQ(s.SetPicture(text.fileName()), 0);
    EXPECT_EQ(s.GetPicture(), nullptr) << "a file that is no picture leaves none";

    QImage transparent(QSize(2, 2), QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    EXPECT_EQ(s.SetPictureFromHBitmap(&transparent), 1);
    ASSERT_EQ(s.HasPicture(), 1);
    EXPECT_EQ(s.GetPicture()->GetBitmap().pixel(1, 1), qRgb(255, 255, 255)) << "on white";
    EXPECT_EQ(s.SetPictureFromHBitmap(nullptr), 0);
    EXPECT_EQ(s.GetPicture(), nullptr);

    BElement pictured = element(QStringLiteral("e"), 10);
    pictured.SetPicture(&picture);
    s.GetTestCanal().AddBlock(block(QStringLiteral("b"), {pictured, element(QStringLiteral("f"), 10)}));
    s.SetPicture(&picture);
    std::vector<CPicture*> pictures;
    EXPECT_EQ(s.GetAllPictures(pictures), 2u);
    EXPECT_EQ(pictures.front(), s.GetPicture());
}

TEST(Subsistema, ArchiveRoundTrip)
{
    Subsistema written;
    written.SetName(QStringLiteral("Door"));
    written.SetReference(QStringLiteral("r"));
    written.SetPLrReaso(QStringLiteral("pl why"));
    written.SetCatReasoning(QStringLiteral("cat why"));
    written.SetPLDirectNoBind(QStringLiteral("c"));
    written.SetDCAvgReason(QStringLiteral("dc why"));
    written.SetPLFrom(PLDirect);
    written.SetMTTFdFrom(MTTFdDirect);
    written.SetDCFrom(DCFromChannels);
    written.SetCCFFrom(CCFFromMeasures);
    written.SetDirectMTTFd(55);
    written.SetChannelsMTTFd(44);
    written.SetDirectDCAvg(91);
    written.SetChannelsDCAvg(62);
    written.SetMT(18);
    written.SetShortestMT(17);
    written.SetCategory(Category3);
    written.SetDirectCCF(70);
    written.SetChannelsPFh(3e-7);
    written.SetDirectPFh(4e-8);
    written.EnablePLPFhBind(1);
    written.EnableCatCondRelevant(1);
    written.SetPL('d');
    written.SetRequeriment(SingleFault, 1);
    written.AddMeasure(CCFMeasure(QStringLiteral("Separation"), QString(), 15));
    const CPicture picture(QImage(QSize(2, 2), QImage::Format_RGB32));
    written.SetPicture(&picture);
    written.GetFirstCanal().AddBlock(block(QStringLiteral("b1"), {element(QStringLiteral("e"), 40, 90)}));
    written.GetSecondCanal().AddBlock(block(QStringLiteral("b2"), {}));
    written.GetTestCanal().SetTest(0);
    quint64 size = 0;
    const QByteArray bytes = storedBytes([&](CArchive& ar) { size = written.Serialize(ar); });
    EXPECT_EQ(size, quint64(bytes.size()));

    Subsistema read;
    read.SetLayoutId(4);
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { return read.Serialize(ar); }), size);
    EXPECT_EQ(read.GetName(), QStringLiteral("Door"));
    EXPECT_EQ(read.GetReference(), QStringLiteral("r"));
    EXPECT_EQ(read.GetPLrReaso(), QStringLiteral("pl why"));
    EXPECT_EQ(read.GetCatReasoning(), QStringLiteral("cat why"));
    EXPECT_EQ(read.GetPLDirectNoBind(), QStringLiteral("c"));
    EXPECT_EQ(read.GetDCAvgReason(), QStringLiteral("dc why"));
    EXPECT_EQ(read.GetPLFrom(), PLDirect);
    EXPECT_EQ(read.GetMTTFdFrom(), MTTFdDirect);
    EXPECT_EQ(read.GetDCFrom(), DCFromChannels) << "stored after the MTTFd source";
    EXPECT_EQ(read.GetCCFFrom(), CCFFromMeasures);
    EXPECT_EQ(read.GetDirectMTTFd(), 55.0);
    EXPECT_EQ(read.GetChannelsMTTFd(), 44.0);
    EXPECT_EQ(read.GetDirectDCAvg(), 91.0);
    EXPECT_EQ(read.GetChDCAvg(), 62.0);
    EXPECT_EQ(read.GetMT(), 18.0);
    EXPECT_EQ(read.GetShortestMT(), 17.0);
    EXPECT_EQ(read.GetCategory(), Category3);
    EXPECT_EQ(read.GetDirectCCF(), 70.0);
    EXPECT_EQ(read.GetMeasuresCCF(), 15.0);
    EXPECT_EQ(read.GetChannelsPFh(), 3e-7);
    EXPECT_EQ(read.GetDirectPFh(), 4e-8);
    EXPECT_EQ(read.IsPLPFhBinded(), 1);
    EXPECT_EQ(read.AreCatCondRelevant(), 1);
    EXPECT_EQ(std::as_const(read).GetPL(), 'd');
    EXPECT_EQ(read.GetRequeriment(SingleFault), 1);
    EXPECT_EQ(read.GetMeasuresCount(), 1);
    EXPECT_EQ(read.HasPicture(), 1);
    EXPECT_TRUE(read.GetFirstCanal() == written.GetFirstCanal());
    EXPECT_EQ(read.GetSecondCanal().GetBlockCount(), 1);
    EXPECT_EQ(read.GetTestCanal().IsTestCh(), 1);
    EXPECT_EQ(read.GetLayoutId(), 4) << "not in the record";

    Subsistema without;
    loadBytes(storedBytes([&](CArchive& ar) { without.Serialize(ar); }), [&](CArchive& ar) { return read.Serialize(ar); });
    EXPECT_EQ(read.GetPicture(), nullptr);
}

} // namespace
