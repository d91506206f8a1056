#include "plcalc/FuncData.h"

#include "ArchiveBytes.h"
#include "PFHLimitCases.h"
#include "PLTestObjects.h"
#include "serialization/CPicture.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace PLTestObjects;
using LayoutMatrixSpace::CIdRefList;

namespace {

// A subsystem whose tables gave this PFH.
Subsistema* computed(sbCategories category, double pfh, int faultExclusion = 0)
{
    auto* s = new Subsistema();
    s->SetCategory(category);
    s->SetChannelsPFh(pfh);
    s->SetFaultExclusion(faultExclusion);
    return s;
}

struct FunctionPLCase
{
    const char* name;
    std::vector<std::pair<sbCategories, double>> subsystems; // category, PFH
    int faultExclusion;
    double pfh;
    char pl;
};

TEST(FuncData, PFHIsTheSumAndPLTheLowest)
{
    const FunctionPLCase cases[] = {
        {"two of PL e sum to PL d", {{Category3, 6e-8}, {Category4, 6e-8}}, 0, 1.2e-7, 'd'},
        {"a subsystem without PL", {{Category3, 6e-8}, {Category1, 0.0}}, 0, 6e-8, '-'},
        {"a lower subsystem PL wins", {{Category3, 2e-6}, {Category4, 1e-8}}, 0, 2.01e-6, 'c'},
        {"all fault-excluded: the categories' letters", {{Category2, 5e-6}, {Category3, 5e-6}}, 1, 0.0, 'd'},
    };
    for (const FunctionPLCase& c : cases) {
        FuncData sf;
        for (const auto& [category, pfh] : c.subsystems)
            sf.AddSubsistema(computed(category, pfh, c.faultExclusion));
        EXPECT_EQ(sf.ComputePFh(), 1) << c.name;
        EXPECT_DOUBLE_EQ(sf.GetPFh(), c.pfh) << c.name;
        EXPECT_EQ(sf.ComputePLfromPFh(sf.GetPFh()), c.pl) << c.name;
    }
}

TEST(FuncData, SummedPFHOnALimitTakesThatLimitsLetter)
{
    for (const PFHLimitCase& c : pfhLimitCases()) {
        FuncData sf;
        for (double pfh : c.subsystems)
            sf.AddSubsistema(computed(Category4, pfh));
        sf.ComputePFh();
        EXPECT_EQ(sf.ComputePLfromPFh(sf.GetPFh()), c.pl) << c.name;
    }
}

TEST(FuncData, WithoutSubsystems)
{
    FuncData none;
    none.SetPFh(1e-6);
    EXPECT_EQ(none.ComputePFh(), 0);
    EXPECT_EQ(none.GetPFh(), 0.0);
    EXPECT_EQ(none.GetMinimunPL(), '-');
    EXPECT_EQ(none.ComputePLfromPFh(0.0), '-');
    EXPECT_EQ(none.IsGlobalFaultExclusion(), 0);
    EXPECT_EQ(none.RecalculateAllSubsystems(), 1);
    EXPECT_EQ(none.AreComponentsCorrect(), 1);
    EXPECT_EQ(FuncData(1).IsGlobalFaultExclusion(), 1) << "an empty list";
    EXPECT_NE(FuncData(1).GetSubsistemas(), nullptr);
    EXPECT_EQ(none.AddSubsistema(nullptr), 0);
}

// Category 3, two channels of MTTFd 30 and DC 90: ISO 13849-1 Table K.1 gives 2.65E-07.
TEST(FuncData, RecalculationFromElementsToPL)
{
    auto* guard = new Subsistema();
    guard->SetCategory(Category3);
    guard->GetFirstCanal().AddBlock(block(QStringLiteral("S"), {element(QStringLiteral("a"), 60, 90), element(QStringLiteral("b"), 60, 90)}));
    guard->GetSecondCanal().AddBlock(block(QStringLiteral("S"), {element(QStringLiteral("c"), 30, 90)}));
    FuncData sf;
    sf.AddSubsistema(guard);
    EXPECT_EQ(sf.RecalculateAllSubsystems(), 1);
    EXPECT_EQ(guard->GetChannelsMTTFd(), 30.0);
    sf.ComputePFh();
    EXPECT_DOUBLE_EQ(sf.GetPFh(), 2.65e-7);
    EXPECT_EQ(sf.ComputePLfromPFh(sf.GetPFh()), 'd');
    EXPECT_EQ(sf.AreComponentsCorrect(), 0) << "not verified";
    guard->SetCorrect(1);
    EXPECT_EQ(sf.AreComponentsCorrect(), 1);
}

TEST(FuncData, CopyAppendsSubsystemsOnly)
{
    FuncData source;
    source.SetName(QStringLiteral("Source"));
    source.SetCode(7);
    source.AddSubsistema(computed(Category1, 1e-6));
    source.AddSubsistema(computed(Category2, 2e-6));
    FuncData target;
    target.SetName(QStringLiteral("Target"));
    Subsistema* own = computed(CategoryB, 3e-6);
    target.AddSubsistema(own);
    target.Copy(source, 1, 1);
    EXPECT_EQ(target.GetName(), QStringLiteral("Target"));
    EXPECT_EQ(target.GetCode(), 0u);
    ASSERT_EQ(target.GetSubsistemas()->size(), 3u);
    EXPECT_EQ(target.FindSubsistema(own), 0);
    EXPECT_EQ(target.GetSubsistemas()->back()->GetCategory(), Category2);
    EXPECT_EQ(target.FindSubsistema(source.GetSubsistemas()->front().get()), -1) << "copies, not the source's";

    target.Copy(target, 1, 1);
    EXPECT_EQ(target.GetSubsistemas()->size(), 6u) << "appending its own copies";
    const FuncData assigned = source;
    EXPECT_EQ(assigned.GetName(), QStringLiteral("Source"));
    EXPECT_EQ(assigned.GetCode(), 7u);
    EXPECT_EQ(assigned.GetSubsistemas()->size(), 2u);
}

TEST(FuncData, GraphicSubsystemReferences)
{
    FuncData sf;
    CIdRefList ids;
    ids.IdRefAdd(5);
    ids.IdRefAdd(3);
    EXPECT_EQ(sf.AttachSBRefList(nullptr), 0u);
    EXPECT_EQ(sf.AttachSBRefList(&ids), 2u);
    EXPECT_EQ(sf.AttachSBRefList(&ids), 0u);
    EXPECT_EQ(sf.GetPLGfxSubsystems()->IdRefGetFirst(), 3);
}

FuncData filledFunction()
{
    FuncData sf;
    sf.SetCode(0x11223344);
    sf.SetAdditionalReco(QStringLiteral("reco"));
    sf.SetPLrOption(PLrDirect);
    sf.SetDirectPLr('d');
    sf.SetAnalisysPLr('x');
    sf.SetFreq(1);
    sf.SetLesion(2);
    sf.SetProb(1);
    sf.SetCategory(Category3);
    sf.SetPFh(1.5e-7);
    sf.SetPLrReaso(QStringLiteral("why"));
    for (auto [set, text] : {std::pair{&FuncData::SetName, "name"}, {&FuncData::SetType, "type"},
                             {&FuncData::SetEvent, "event"}, {&FuncData::SetReaction, "reaction"},
                             {&FuncData::SetSState, "safe"}, {&FuncData::SetDocumentation, "doc"},
                             {&FuncData::SetProcReq, "proc"}, {&FuncData::SetRequeriments, "func"},
                             {&FuncData::SetConditions, "cond"}})
        (sf.*set)(QString::fromLatin1(text));
    sf.SetNop(3600);
    sf.SetUUID(QStringLiteral("id"));
    sf.SetPriority(QStringLiteral("not stored"));
    const CPicture picture(QImage(QSize(2, 2), QImage::Format_RGB32));
    sf.SetPicture(&picture);
    sf.AddXMLInputComponentToList(1, QStringLiteral("in"));
    return sf;
}

TEST(FuncData, ArchiveRoundTrip)
{
    FuncData written = filledFunction();
    const QByteArray bytes = storedBytes([&](CArchive& ar) { written.Serialize(ar, 0x00010065, 0); });
    FuncData read;
    loadBytes(bytes, [&](CArchive& ar) {
        read.Serialize(ar, 0x00010065, 0);
        return 0;
    });
    EXPECT_EQ(read.GetCode(), 0x11223344u);
    EXPECT_EQ(read.GetAdditionalReco(), QStringLiteral("reco"));
    EXPECT_EQ(read.GetPLr(), 'd');
    EXPECT_EQ(read.GetAnalisysPLr(), '-') << "validated when written";
    EXPECT_EQ(read.GetCatLesion(), 2);
    EXPECT_EQ(read.GetCategory(), Category3);
    EXPECT_EQ(read.GetPFh(), 1.5e-7);
    EXPECT_EQ(read.GetPLrReaso(), QStringLiteral("why"));
    EXPECT_EQ(read.GetSState(), QStringLiteral("safe"));
    EXPECT_EQ(read.GetConditions(), QStringLiteral("cond"));
    EXPECT_EQ(read.GetNop(), 3600.0);
    EXPECT_EQ(*read.GetUUID(), QStringLiteral("id"));
    EXPECT_TRUE(read.GetPriority().isEmpty());
    ASSERT_NE(read.GetPicture(), nullptr);
    EXPECT_EQ(read.GetCorvaneInputDevices()->size(), 1u);

    const QByteArray noCode = storedBytes([&](CArchive& ar) { written.Serialize(ar, 0x00010065, 1); });
    EXPECT_EQ(noCode.left(4), hexBytes("00000000"));
    loadBytes(noCode, [&](CArchive& ar) {
        read.Serialize(ar, 0x00010065, 0);
        return 0;
    });
    EXPECT_EQ(read.GetCode(), 0u);
}

// Records of older versions, written field by field as such files hold them.
TEST(FuncData, OlderRecords)
{
    const QString empty;
    FuncData read;
    loadBytes(hexBytes("05000000 fffeff00 02000000 09000000 0a000000"), [&](CArchive& ar) {
        read.Serialize(ar, 0x1001E, 0);
        return 0;
    });
    EXPECT_EQ(read.GetCode(), 5u) << "version 1.30 ends after the dropped ids";

    // Versions 1.69 and 1.71: analysis PLr and requirements; the category from 1.70;
    // neither operations, identifier nor device lists.
    for (const quint32 version : {0x00010045u, 0x00010047u}) {
        const bool withCategory = version >= 0x00010046u;
        const QByteArray record = storedBytes([&](CArchive& ar) {
            ar << quint32(1) << empty << qint32(0);
            ar << qint32(0) << quint8('c') << quint8('b') << qint32(1) << qint32(1) << qint32(1);
            if (withCategory)
                ar << qint32(Category2);
            ar << 2e-6 << empty;
            for (int i = 0; i < 9; ++i)
                ar << QStringLiteral("t");
            ar << qint32(0);
        });
        FuncData old;
        old.SetCategory(Category4);
        old.SetNop(99);
        loadBytes(record, [&](CArchive& ar) {
            old.Serialize(ar, version, 0);
            return 0;
        });
        EXPECT_EQ(old.GetAnalisysPLr(), 'b');
        EXPECT_EQ(old.GetCategory(), withCategory ? Category2 : Category4) << version;
        EXPECT_EQ(old.GetNop(), 99.0);
        EXPECT_EQ(old.GetConditions(), QStringLiteral("t"));
    }
}

TEST(FuncData, SubsystemListRecords)
{
    FuncData none;
    EXPECT_EQ(storedBytes([&](CArchive& ar) { none.SerializeSubsistemas(ar); }), hexBytes("00000000"));
    FuncData read(1);
    loadBytes(hexBytes("00000000"), [&](CArchive& ar) {
        read.SerializeSubsistemas(ar);
        return 0;
    });
    EXPECT_EQ(read.GetSubsistemas(), nullptr);

    FuncData written;
    Subsistema* first = computed(Category2, 3e-7);
    first->SetName(QStringLiteral("Guard"));
    first->GetFirstCanal().AddBlock(block(QStringLiteral("B"), {element(QStringLiteral("e"), 40, 60)}));
    written.AddSubsistema(first);
    written.AddSubsistema(computed(Category4, 4e-8));
    const QByteArray bytes = storedBytes([&](CArchive& ar) { written.SerializeSubsistemas(ar); });
    loadBytes(bytes, [&](CArchive& ar) {
        read.SerializeSubsistemas(ar);
        return 0;
    });
    ASSERT_EQ(read.GetSubsistemas()->size(), 2u);
    Subsistema& guard = *read.GetSubsistemas()->front();
    EXPECT_EQ(guard.GetName(), QStringLiteral("Guard"));
    EXPECT_EQ(guard.GetChannelsPFh(), 3e-7);
    EXPECT_EQ(guard.GetFirstCanal().GetElementCount(), 1);
    EXPECT_EQ(loadFailure(hexBytes("40000000"), [](CArchive& ar) { FuncData().SerializeSubsistemas(ar); }),
              CArchiveException::endOfFile);
}

} // namespace
