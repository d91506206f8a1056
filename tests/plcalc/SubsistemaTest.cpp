#include "plcalc/Subsistema.h"

#include "ArchiveBytes.h"
#include "PLTestObjects.h"
#include "controls/CPicture.h"

#include <QImage>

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
