#include "ArchiveLimitCases.h"
#include "LayoutFixtures.h"
#include "layout/elementAddInfo.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace LayoutMatrixSpace;

namespace {

// What each field of a record read holds, as text.
struct Fields
{
    int ch1;
    int ch2;
    const char* io1;
    const char* io2;
    const char* module;
    const char* slot;
    const char* compRefFault;
    quint32 stopTime;
    const char* automatismPage;
    const char* electricalPage;
    const char* feedbackRefs;
    quint32 discrepancyTime;
};

void expectFields(const elementAddInfo& info, const Fields& expected)
{
    EXPECT_EQ(info.GetChNumber(), expected.ch1);
    EXPECT_EQ(info.GetChNumber2(), expected.ch2);
    EXPECT_EQ(info.GetIOModule(), QLatin1String(expected.io1));
    EXPECT_EQ(info.GetIOModule2(), QLatin1String(expected.io2));
    EXPECT_EQ(info.GetModule(), QLatin1String(expected.module));
    EXPECT_EQ(info.GetSlot(), QLatin1String(expected.slot));
    EXPECT_EQ(info.GetCompRefFault(), QLatin1String(expected.compRefFault));
    EXPECT_EQ(info.GetCtrlStopTime(), expected.stopTime);
    EXPECT_EQ(info.GetAutomatismPage(), QLatin1String(expected.automatismPage));
    EXPECT_EQ(info.GetElectricalPage(), QLatin1String(expected.electricalPage));
    EXPECT_EQ(info.GetFbckDiscRefs(), QLatin1String(expected.feedbackRefs));
    EXPECT_EQ(info.GetFbckDiscTime(), expected.discrepancyTime);
}

constexpr Fields CurrentRecord{1, 2, "I0.1", "I0.2", "DI16", "3", "K1 fault", 250, "A-12", "E-7", "Q0.4,Q0.5", 40};

elementAddInfo filled()
{
    elementAddInfo info;
    info.SetChNumber(1);
    info.SetChNumber2(2);
    info.SetIOModule("I0.1");
    info.SetIOModule2("I0.2");
    info.SetModule("DI16");
    info.SetSlot("3");
    info.SetCompRefFault("K1 fault");
    info.SetCtrlStopTime(250);
    info.SetAutomatismPage("A-12");
    info.SetElectricalPage("E-7");
    info.SetFbckDiscRefs("Q0.4,Q0.5");
    info.SetFbckDiscTime(40);
    return info;
}

// Form -1 is the current form, 0 and 1 the older one with that two-channel flag.
void serializeForm(elementAddInfo& info, CArchive& ar, int form)
{
    if (form < 0)
        info.Serialize(ar);
    else
        info.Serialize(ar, 4, form);
}

// Reads bytes with the form given; the record starts with every field set otherwise.
elementAddInfo readForm(const QByteArray& bytes, int form)
{
    return loadBytes(bytes, [form](CArchive& ar) {
        elementAddInfo info = filled();
        info.SetIOModule("stale");
        serializeForm(info, ar, form);
        return info;
    });
}

constexpr std::pair<const char*, int> StoredForms[] = {
    {"add-info-current.bin", -1}, {"add-info-older-two-channels.bin", 1}, {"add-info-older-one-channel.bin", 0}};

TEST(elementAddInfo, StoredFormsRead)
{
    struct Row
    {
        const char* file;
        // -1 the current form, else the older one with this two-channel flag.
        int form;
        Fields expected;
    };
    const Row rows[] = {
        {"add-info-current.bin", -1, CurrentRecord},
        {"add-info-older-two-channels.bin", 1, {1, 2, "I0.1", "I0.2", "DI16", "3", "", 0, "", "12", "", 0}},
        {"add-info-older-one-channel.bin", 0, {1, -1, "I0.1", "", "DI16", "3", "", 0, "", "12", "", 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        expectFields(readForm(layoutFixture(row.file), row.form), row.expected);
    }
}

TEST(elementAddInfo, StoredFormsWriteBackByteForByte)
{
    for (const auto& [file, form] : StoredForms) {
        SCOPED_TRACE(file);
        const QByteArray bytes = layoutFixture(file);
        elementAddInfo info = readForm(bytes, form);
        EXPECT_EQ(storedBytes([&](CArchive& ar) { serializeForm(info, ar, form); }), bytes);
    }
}

TEST(elementAddInfo, ShortRecordsFailWithTheArchiveError)
{
    for (const auto& [file, form] : StoredForms) {
        const QByteArray bytes = layoutFixture(file);
        for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
            SCOPED_TRACE(testing::Message() << file << " cut to " << cut);
            elementAddInfo info;
            const CArchiveException::Cause cause =
                readFailure(bytes.left(cut), [&](CArchive& ar) { serializeForm(info, ar, form); }).cause;
            EXPECT_TRUE(cause == CArchiveException::endOfFile || cause == CArchiveException::badClass) << cause;
        }
    }
    const QByteArray current = layoutFixture("add-info-current.bin");
    const qsizetype channelsEnd = 6 + 14 + 8;
    const QByteArray longAddress = current.left(channelsEnd) + hexBytes("ff feff ff ffff ffffff7f");
    expectEndOfFileBeforeAllocating({
        {"address length", longAddress, [](CArchive& ar) { elementAddInfo().Serialize(ar); }, longAddress.size()},
    });
}

TEST(elementAddInfo, SettersCutAddressesModulesAndSlots)
{
    const QString long25 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    elementAddInfo info;
    info.SetIOModule(long25);
    info.SetIOModule2(long25);
    info.SetModule(long25);
    info.SetSlot(long25);
    info.SetCompRefFault(long25);
    info.SetFbckDiscRefs(long25);
    for (const QString* cut : {&info.GetIOModule(), &info.GetIOModule2(), &info.GetModule(), &info.GetSlot()})
        EXPECT_EQ(*cut, long25.left(elementAddInfo::GetTruncateLen()));
    EXPECT_EQ(elementAddInfo::GetTruncateLen(), 19);
    EXPECT_EQ(info.GetCompRefFault(), long25);
    EXPECT_EQ(info.GetFbckDiscRefs(), long25);

    info.Clear();
    expectFields(info, {-1, -1, "", "", "", "", "", 0, "", "", "", 0});
}

TEST(elementAddInfo, IOsString)
{
    struct Row
    {
        const char* io1;
        const char* io2;
        const char* text;
    };
    for (const Row& row : {Row{"I0.1", "I0.2", "I0.1,I0.2"}, Row{"I0.1", "", "I0.1"}, Row{"", "I0.2", ",I0.2"},
                           Row{"", "", ""}}) {
        elementAddInfo info;
        info.SetIOModule(row.io1);
        info.SetIOModule2(row.io2);
        QString text = QStringLiteral("stale");
        info.GetIOsString(text);
        EXPECT_EQ(text, QLatin1String(row.text)) << row.io1 << "|" << row.io2;
    }
}

TEST(elementAddInfo, ReplaceLeavesOlderPageNumbers)
{
    // Page numbers come only from older records.
    const elementAddInfo older = readForm(layoutFixture("add-info-older-two-channels.bin"), 1);
    elementAddInfo target;
    EXPECT_EQ(target.Replace(nullptr), 0);
    EXPECT_EQ(target.Replace(&older), 1);
    EXPECT_EQ(target.GetElectricalPage(), QStringLiteral("12"));
    const QByteArray numbers = [](elementAddInfo info) {
        return storedBytes([&](CArchive& ar) { info.Serialize(ar, 4, 1); }).right(8);
    }(target);
    EXPECT_EQ(numbers, hexBytes("00000000 00000000")) << "Replace leaves the page numbers";

    const elementAddInfo copy(older);
    const QByteArray copied = [](elementAddInfo info) {
        return storedBytes([&](CArchive& ar) { info.Serialize(ar, 4, 1); }).right(8);
    }(copy);
    EXPECT_EQ(copied, hexBytes("00000000 0c000000")) << "a copy takes them";
}

TEST(elementAddInfo, XmlMembersInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("info.xml"));
    RecordFile<elementAddInfo> written;
    written.record = filled();
    ASSERT_EQ(written.WriteXML(path), 1);
    const QString text = fileText(path);
    expectInOrder(text, {"<Item Class=\"elementAddInfo\">", "<Ch_Number1>1<", "<Ch_Number2>2<", "<IO1>I0.1<",
                  "<IO2>I0.2<", "<Module>DI16<", "<Slot>3<", "<CompRefFault>K1 fault<",
                  "<CtrlStopTime>250<", "<AutomatismPage>A-12<", "<ElectricalPage>E-7<",
                  "<FeedbackReference>Q0.4,Q0.5<", "<DiscrepancyTime>40<"});
    RecordFile<elementAddInfo> read;
    ASSERT_EQ(read.ReadXML(path), 1);
    expectFields(read.record, CurrentRecord);
}

} // namespace
