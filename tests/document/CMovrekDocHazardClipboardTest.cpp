#include "ArchiveBytes.h"
#include "HazardDocument.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace DocumentTestHost;
using namespace RisksAssessmentSpace;

namespace {

struct HazardClipboardFixture : ::testing::Test, HazardDocument
{
    RecordingFrame frame;
    ScriptedDialogs dialogs;
    CRiskZone* source = nullptr;
    CRiskZone* target = nullptr;

    HazardClipboardFixture()
    {
        QGuiApplication::clipboard()->clear();
        document.SetFrame(&frame);
        document.SetDialogs(&dialogs);
        document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
        source = &addZone(1);
        target = &addZone(2);
        // The first hazard carries a measure with safety function 12 and applies in "Normal" and
        // "Step 1" only.
        RiskData& copied = hazard(*source, "Normal", 0);
        HazardTest::giveMeasures(copied, {HazardTest::measure({5, 6}, 3, 12)});
        copied.SetDescription(QStringLiteral("copied"));
        hazard(*source, "Setting", 0).SetApplied(0);
        dialogs.pasteChoice = HazardPasteChoice{};
    }
    ~HazardClipboardFixture() override { document.SetFrame(nullptr); }

    int copyFirstHazard()
    {
        return document.OnCopyHazardToClipBoard(source, ZoneTest::modeNamed(*source, "Normal"), 0);
    }
    int pasteInto(CRiskZone& zone)
    {
        return document.OnPasteHazardFromClipBoard(&zone, ZoneTest::modeNamed(zone, "Normal"));
    }
    static QByteArray clipboardRecord()
    {
        return QGuiApplication::clipboard()->mimeData()->data(QString::fromLatin1(CMovrekDoc::HazardMimeType));
    }
    static void putRecord(const QByteArray& record)
    {
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(CMovrekDoc::HazardMimeType), record);
        QGuiApplication::clipboard()->setMimeData(data);
    }
    static QByteArray form(CRiskZone& zone)
    {
        return storedBytes([&](CArchive& ar) { zone.Serialize(ar); });
    }
};

TEST_F(HazardClipboardFixture, RoundTripBringsTheHazardIntoAnotherAccessPoint)
{
    EXPECT_FALSE(CMovrekDoc::IsHazardDataOnClipBoard());
    EXPECT_EQ(copyFirstHazard(), 1);
    EXPECT_TRUE(CMovrekDoc::IsHazardDataOnClipBoard());
    EXPECT_EQ(document.GetClipboardAccessPoint(), source);
    // The record opens with the tag "rsk." and the version of the program.
    const QByteArray record = clipboardRecord();
    EXPECT_EQ(record.left(4), QByteArray("rsk."));
    EXPECT_EQ(readValue<quint32>(record.mid(4, 4)), IAppInterface::CurrentDocVersion);

    EXPECT_EQ(pasteInto(*target), 1);

    EXPECT_EQ(ZoneTest::entryCodes(*target), (std::vector<int>{7, 3, 1, 7}));
    const RiskData& pasted = hazard(*target, "Normal", 3);
    EXPECT_EQ(pasted.GetDescription(), QStringLiteral("copied"));
    ASSERT_EQ(pasted.GetMCCount(), 1);
    ASSERT_EQ(pasted.GetMCAt(0)->GetOptionsCount(), 2);
    EXPECT_EQ(pasted.GetMCAt(0)->GetOptionAt(1), 6);
    // Safety function 12 belongs to the source access point under the standard model.
    EXPECT_EQ(pasted.GetMCAt(0)->GetSFId(), 0u);
    EXPECT_TRUE(hazard(*target, "Step 1", 3).IsApplied());
    EXPECT_FALSE(hazard(*target, "Setting", 3).IsApplied());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(frame.steps.mid(0, 1), QStringList{"UpdateDocumentViews 0 2"});
    EXPECT_EQ(frame.steps.mid(frame.steps.size() - 2), (QStringList{"UpdateMCTreeModeList", "PopulateMCTree"}));
}

TEST_F(HazardClipboardFixture, SafetyFunctionsStayWithinTheSourceOrUnderTheGraphicModel)
{
    ASSERT_EQ(copyFirstHazard(), 1);
    const struct
    {
        const char* name;
        int module;
        bool intoSource;
        quint32 sf;
    } cases[] = {{"standard, same access point", CMovrekDoc::StandardPLModel, true, 12},
                 {"standard, other access point", CMovrekDoc::StandardPLModel, false, 0},
                 {"graphic, other access point", CMovrekDoc::PLDiagramModel, false, 12}};
    for (const auto& c : cases) {
        document.SetPLCalculationModule(c.module);
        CRiskZone& zone = c.intoSource ? *source : *target;
        ASSERT_EQ(pasteInto(zone), 1) << c.name;
        const RiskData& pasted = hazard(zone, "Normal", int(zone.GetRiskCount()) - 1);
        ASSERT_EQ(pasted.GetMCCount(), 1) << c.name;
        EXPECT_EQ(pasted.GetMCAt(0)->GetSFId(), c.sf) << c.name;
    }
}

TEST_F(HazardClipboardFixture, PasteIntoOneModeOnly)
{
    ASSERT_EQ(copyFirstHazard(), 1);
    HazardPasteChoice choice;
    choice.option = HazardPasteChoice::CopySourceModeToDestinationMode;
    choice.destination = ZoneTest::modeNamed(*target, "Setting");
    dialogs.pasteChoice = choice;
    EXPECT_EQ(pasteInto(*target), 1);
    EXPECT_EQ(hazard(*target, "Setting", 3).GetDescription(), QStringLiteral("copied"));
    EXPECT_EQ(hazard(*target, "Normal", 3).GetMCCount(), 0);
}

TEST_F(HazardClipboardFixture, NothingIsPastedWithoutARecordOrAfterCancel)
{
    const QByteArray before = form(*target);
    EXPECT_EQ(pasteInto(*target), 0);
    EXPECT_EQ(dialogs.shown, 0);
    ASSERT_EQ(copyFirstHazard(), 1);
    dialogs.pasteChoice.reset();
    EXPECT_EQ(pasteInto(*target), 0);
    EXPECT_EQ(document.OnPasteHazardFromClipBoard(nullptr, ZoneTest::modeNamed(*target, "Normal")), 0);
    EXPECT_EQ(document.OnPasteHazardFromClipBoard(target, nullptr), 0);
    EXPECT_EQ(form(*target), before);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(HazardClipboardFixture, CopyNeedsAModeAndAHazardOfTheAccessPoint)
{
    EXPECT_EQ(document.OnCopyHazardToClipBoard(source, nullptr, 0), 0);
    EXPECT_EQ(document.OnCopyHazardToClipBoard(source, ZoneTest::modeNamed(*source, "Normal"), 3), 0);
    EXPECT_EQ(document.OnCopyHazardToClipBoard(nullptr, ZoneTest::modeNamed(*source, "Normal"), 0), 0);
    EXPECT_FALSE(CMovrekDoc::IsHazardDataOnClipBoard());
    EXPECT_EQ(document.GetClipboardAccessPoint(), nullptr);
}

TEST_F(HazardClipboardFixture, NewerRecordsPasteNothingAndSaySo)
{
    ASSERT_EQ(copyFirstHazard(), 1);
    const QByteArray record = clipboardRecord();
    const QByteArray before = form(*target);
    for (const quint32 version : {IAppInterface::CurrentDocVersion + 1, quint32(0x00020000)}) {
        QByteArray newer = record;
        newer.replace(4, 4, storedBytes([&](CArchive& ar) { ar << version; }));
        putRecord(newer);
        app.boxes.clear();
        EXPECT_EQ(pasteInto(*target), 0) << version;
        ASSERT_EQ(app.boxes.size(), 1u) << version;
        EXPECT_TRUE(app.boxes[0].prompt.startsWith(QStringLiteral("The hazard on the clipboard could not be pasted")));
        EXPECT_TRUE(app.boxes[0].prompt.contains(QStringLiteral("%1.%2").arg(version >> 16).arg(version & 0xFFFF)));
        EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
        EXPECT_EQ(form(*target), before);
    }
    EXPECT_FALSE(document.IsModified());
}

TEST_F(HazardClipboardFixture, DamagedRecordsPasteNothingAndSaySo)
{
    ASSERT_EQ(copyFirstHazard(), 1);
    const QByteArray record = clipboardRecord();
    const QByteArray before = form(*target);
    for (int length = 1; length < record.size(); ++length) {
        putRecord(record.left(length));
        app.boxes.clear();
        EXPECT_EQ(pasteInto(*target), 0) << length;
        EXPECT_EQ(app.boxes.size(), 1u) << length;
        ASSERT_EQ(form(*target), before) << length;
    }
    EXPECT_FALSE(document.IsModified());
}

} // namespace
