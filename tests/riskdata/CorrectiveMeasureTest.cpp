#include "HazardTestSupport.h"
#include "PictureSamples.h"
#include "RecordingApp.h"
#include "RiskRecordTestSupport.h"
#include "TraceRecorder.h"

#include "riskdata/MCData.h"
#include "serialization/CPicture.h"

#include <QFile>

using namespace RisksAssessmentSpace;
using namespace RiskRecordTest;
using HazardTest::measure;
using HazardTest::olderMeasure;

namespace {

const QString MigrationWarning = QStringLiteral("\nWARNING: Failed to migrate options to v4.0.3 or migration was not required.");

// A host that knows the measure-tree options 500 and 1.
class MeasureTreeApp : public RecordingApp
{
public:
    int GetDescByID(const QString& table, const QString& column, int id, QString& text) override
    {
        if (table != QStringLiteral("MC_RIESGOS") || column != QStringLiteral("ID") || (id != 500 && id != 1))
            return 0;
        text = id == 500 ? QStringLiteral("General") : QStringLiteral("Fixed guard");
        return 1;
    }
};

MCData fullMeasure()
{
    MCData m = measure({500, 1, 5});
    m.SetSFId(12);
    m.SetPlrOrSIL(4, 1);
    m.SetLesion(2);
    m.SetFreq(1);
    m.SetProbability(2);
    m.SetCategory(3);
    m.SetProbSILW(11);
    m.SetRefElement(QStringLiteral("-S1"));
    m.SetResultStr(QStringLiteral("Distance 850 mm"));
    m.SetInfoStr(QStringLiteral("EN ISO 13857"));
    m.SetManualInfoStr(QStringLiteral("Checked on site"));
    m.SetValidated(1);
    m.SetValidationComment(QStringLiteral("ok"));
    const CPicture first(testBitmap(4, 3));
    const CPicture third(testBitmap(2, 5));
    EXPECT_EQ(m.CopyToPicture1(&first), 1);
    EXPECT_EQ(m.CopyToPicture3(&third), 1);
    const QVariant distance(850.0);
    m.GetCalculatorValues().SetDialogId(3);
    m.GetCalculatorValues().AddItem(1001, &distance, 1);
    m.GetSecondCalculatorValues().AddItem(1002, &distance, 1);
    m.GetMCImplData()->setDesc(QStringLiteral("Mounted"));
    m.GetMCImplData()->setStatus(1);
    m.GetMCValData()->setDesc(QStringLiteral("Tested"));
    m.GetMCValData()->setStatus(2);
    CResponsibleData tester;
    tester.setName(QStringLiteral("Ada"));
    m.GetMCValData()->setResponsible(tester);
    return m;
}

std::vector<int> pathOf(const MCData& m)
{
    return std::vector<int>(m.GetOptionsData(), m.GetOptionsData() + m.GetOptionsCount());
}

// The fields every form keeps; the records by their description and status.
void expectSameMeasure(const MCData& read, const MCData& written)
{
    EXPECT_EQ(read.GetSFId(), written.GetSFId());
    EXPECT_EQ(read.IsDirectPL(), written.IsDirectPL());
    EXPECT_EQ(read.GetPLr(), written.GetPLr());
    EXPECT_EQ(read.GetLesion(), written.GetLesion());
    EXPECT_EQ(read.GetFreq(), written.GetFreq());
    EXPECT_EQ(read.GetProbability(), written.GetProbability());
    EXPECT_EQ(read.GetCategory(), written.GetCategory());
    EXPECT_EQ(read.GetRefElement(), written.GetRefElement());
    EXPECT_EQ(read.GetResultStr(), written.GetResultStr());
    EXPECT_EQ(read.GetManualInfoStr(), written.GetManualInfoStr());
    EXPECT_EQ(read.IsValidated(), written.IsValidated());
    EXPECT_EQ(read.GetValComment(), written.GetValComment());
    EXPECT_EQ(pathOf(read), pathOf(written));
    EXPECT_EQ(read.GetPictureCount(), written.GetPictureCount());
    EXPECT_EQ(read.GetPicture1Size(), written.GetPicture1Size());
    EXPECT_EQ(read.GetPicture3Size(), written.GetPicture3Size());
    MCData& r = const_cast<MCData&>(read);
    MCData& w = const_cast<MCData&>(written);
    EXPECT_EQ(r.GetMCImplData()->getDesc(), w.GetMCImplData()->getDesc());
    EXPECT_EQ(r.GetMCValData()->getStatus(), w.GetMCValData()->getStatus());
}

// A measure holding other values, so that fields an old file lacks show as reset.
MCData reader()
{
    MCData m = fullMeasure();
    m.SetValidated(0);
    m.SetValidationComment(QStringLiteral("kept"));
    m.SetRefElement(QStringLiteral("kept"));
    m.GetMCImplData()->setDesc(QStringLiteral("kept"));
    m.GetMCImplData()->setStatus(2);
    return m;
}

} // namespace

TEST(CorrectiveMeasure, RequiredLevelAndPathQueries)
{
    MCData m;
    const struct
    {
        int level;
        char letter;
    } letters[] = {{0, '-'}, {1, 'a'}, {3, 'c'}, {5, 'e'}, {6, '-'}, {-1, '-'}};
    for (const auto& c : letters) {
        m.SetPlrOrSIL(c.level, 0);
        EXPECT_EQ(m.GetPLrAsLetter(), c.letter) << c.level;
        EXPECT_EQ(m.IsPLrAssigned(), c.letter != '-') << c.level;
    }

    const struct
    {
        std::vector<int> path;
        int first;
    } hierarchy[] = {{{}, -1},           {{501, 503, 3}, 3}, {{501, 503}, 501}, {{500, 7, 9}, 7},
                     {{502}, 502},       {{502, 46}, 46},    {{12, 13}, 12}};
    for (const auto& c : hierarchy)
        EXPECT_EQ(measure(c.path).GetFirstOptionOfHierarchy(), c.first) << c.path.size();

    MCData path = measure({500, 1, 5});
    EXPECT_EQ(path.HasMCType(5), 1);
    EXPECT_EQ(path.HasMCType(2), 0);
    EXPECT_EQ(path.GetOptionAt(1), 1);
    EXPECT_EQ(path.GetOptionAt(3), 0);
    EXPECT_EQ(path.GetOptionAt(-1), 0);
    EXPECT_EQ(path.SetOptionsSize(4), 1);
    EXPECT_EQ(pathOf(path), (std::vector<int>{500, 1, 5, 0}));
    path.ReplaceOptions(CArray<int, int>());
    EXPECT_EQ(path.HasOptions(), 0);

    path.SetValidated(1);
    path.SetValidationComment(QStringLiteral("x"));
    path.ResetValidationData();
    EXPECT_EQ(path.IsValidated(), 0);
    EXPECT_TRUE(path.GetValComment().isEmpty());
}

TEST(CorrectiveMeasure, DescriptionsOfThePath)
{
    MeasureTreeApp app;
    MCData m = measure({500, 1});
    m.SetResultStr(QStringLiteral("R"));
    QString text = QStringLiteral("old");
    ASSERT_EQ(m.GetMCsAsString(text, nullptr, 0), 1);
    EXPECT_EQ(text, QStringLiteral("General\r\nFixed guard\r\n"));
    const QString separator = QStringLiteral(" > ");
    m.GetMCsAsString(text, &separator, 1);
    EXPECT_EQ(text, QStringLiteral("General > Fixed guard > R"));
    m.AddOption(77);
    m.GetMCsAsString(text, &separator, 0);
    EXPECT_EQ(text, QStringLiteral("General > Fixed guard > \r\nERROR: ID not found\r\n"));
    EXPECT_EQ(MCData().GetMCsAsString(text, nullptr, 1), 0);
    EXPECT_TRUE(text.isEmpty());
}

TEST(CorrectiveMeasure, CopySemantics)
{
    const MCData source = measure({});
    MCData target = fullMeasure();
    const MCData before = fullMeasure();
    // Copy keeps a path when the source has none, and leaves validation and records.
    ASSERT_EQ(target.Copy(&source), 1);
    EXPECT_EQ(pathOf(target), pathOf(before));
    EXPECT_EQ(target.GetSFId(), 0u);
    EXPECT_EQ(target.GetPLr(), 0);
    EXPECT_EQ(target.GetPictureCount(), 0);
    EXPECT_EQ(target.IsValidated(), 1);
    EXPECT_EQ(target.GetMCValData()->getDesc(), QStringLiteral("Tested"));
    EXPECT_EQ(target.GetCalculatorValues().GetItemCount(), 0);
    EXPECT_EQ(target.Copy(nullptr), 0);

    // The deep copy takes everything, an empty path too, and owns its pictures.
    MCData assigned = fullMeasure();
    assigned = source;
    EXPECT_EQ(assigned.HasOptions(), 0);
    EXPECT_EQ(assigned.IsValidated(), 0);
    auto original = std::make_unique<MCData>(fullMeasure());
    MCData copy(*original);
    expectSameMeasure(copy, *original);
    EXPECT_NE(copy.GetPicture1(), original->GetPicture1());
    EXPECT_EQ(copy.GetCalculatorValues().GetDialogId(), 3u);
    EXPECT_EQ(copy.GetSecondCalculatorValues().GetItemCount(), 1);
    EXPECT_EQ(copy.GetMCValData()->getResponsible()->getName(), QStringLiteral("Ada"));
    original.reset();
    EXPECT_EQ(copy.GetPicture1Size(), QSize(4, 3));
}

TEST(CorrectiveMeasure, Pictures)
{
    MCData m = fullMeasure();
    EXPECT_EQ(m.GetPictureCount(), 2);
    EXPECT_EQ(m.GetPicture2Size(), QSize(0, 0));
    // The held picture given back changes nothing; an empty one leaves none.
    EXPECT_EQ(m.CopyToPicture1(m.GetPicture1()), 0);
    EXPECT_EQ(m.HasFirstPicture(), 1);
    const CPicture empty;
    EXPECT_EQ(m.CopyToPicture3(&empty), 0);
    EXPECT_EQ(m.GetPicture3(), nullptr);
    EXPECT_EQ(m.GetPicture3Size(), QSize(0, 0));
    EXPECT_EQ(m.CopyToPicture2(nullptr), 0);

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(testBitmap(6, 2).save(png));
    const QString text = dir.filePath(QStringLiteral("t.png"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();

    EXPECT_EQ(m.LoadPicture1(dir.filePath(QStringLiteral("missing.png"))), 0);
    EXPECT_EQ(m.GetPicture1Size(), QSize(4, 3));
    EXPECT_EQ(m.LoadPicture1(QString()), 0);
    EXPECT_EQ(m.HasFirstPicture(), 1);
    EXPECT_EQ(m.LoadPicture2(png), 1);
    EXPECT_EQ(m.GetPicture2Size(), QSize(6, 2));
    EXPECT_EQ(m.LoadPicture1(text), 0);
    EXPECT_EQ(m.GetPicture1(), nullptr);
    m.FreePicture2();
    EXPECT_EQ(m.GetPictureCount(), 0);
}

TEST(CorrectiveMeasure, ArchiveRoundTrip)
{
    MCData written = fullMeasure();
    MCData read = measure({3});
    load(store(written, CurrentVersion), read, CurrentVersion);
    expectSameMeasure(read, written);
    EXPECT_EQ(read.GetProbSILW(), 11);
    EXPECT_EQ(read.GetInfoStr(), written.GetInfoStr());
    EXPECT_EQ(read.GetCalculatorValues().GetDialogId(), 3u);
    EXPECT_EQ(read.GetSecondCalculatorValues().GetItemCount(), 1);
    EXPECT_EQ(read.GetMCValData()->getResponsible()->getName(), written.GetMCValData()->getResponsible()->getName());
    EXPECT_EQ(read.GetMCImplData()->getResponsible()->getName(), written.GetMCImplData()->getResponsible()->getName());
}

TEST(CorrectiveMeasure, EmptyPathKeepsTheTexts)
{
    MCData written = measure({});
    written.SetInfoStr(QStringLiteral("unsaved"));
    const QByteArray bytes = store(written, CurrentVersion);
    // SFId to Category, three picture flags 0, the count 0, then the reserved int.
    EXPECT_EQ(bytes.mid(7 * 4, 5 * 4), hexBytes("00000000 00000000 00000000 00000000 00000000"));
    MCData read = reader();
    read.ReplaceOptions(CArray<int, int>());
    load(bytes, read, CurrentVersion);
    EXPECT_EQ(read.GetInfoStr(), QStringLiteral("EN ISO 13857"));
    EXPECT_EQ(read.GetResultStr(), QStringLiteral("Distance 850 mm"));
    EXPECT_EQ(read.GetManualInfoStr(), QStringLiteral("Checked on site"));
    EXPECT_EQ(read.HasOptions(), 0);
    EXPECT_EQ(read.GetPictureCount(), 0);
}

// Each version gate of the form: what a file of that version gives, read into a measure
// that held other values.
TEST(CorrectiveMeasure, OlderVersions)
{
    const struct
    {
        quint16 minor;
        quint32 sfId;
        int direct, pl, injury, category;
        const char* manual;
        int validated;
        const char* refElement;
        const char* implementation;
        int implementationStatus;
        int w;
    } cases[] = {
        {61, 0, 0, 0, 0, 0, "", 0, "kept", "kept", 2, 0},        {62, 0, 0, 0, 0, 0, "manual", 0, "kept", "kept", 2, 0},
        {63, 9, 0, 0, 0, 0, "manual", 0, "kept", "kept", 2, 0},  {67, 9, 0, 0, 0, 0, "manual", 1, "kept", "kept", 2, 0},
        {68, 9, 0, 3, 1, 0, "manual", 1, "kept", "kept", 2, 0},  {69, 9, 0, 3, 1, 0, "manual", 1, "kept", "kept", 2, 0},
        {70, 9, 0, 3, 1, 2, "manual", 1, "kept", "kept", 2, 0},  {77, 9, 0, 3, 1, 2, "manual", 1, "-K1", "kept", 2, 0},
        {89, 9, 0, 3, 1, 2, "manual", 1, "-K1", "kept", 2, 0},   {95, 9, 0, 3, 1, 2, "manual", 1, "-K1", "done", 2, 0},
        {96, 9, 0, 3, 1, 2, "manual", 1, "-K1", "done", 1, 0},   {101, 9, 1, 3, 1, 2, "manual", 1, "-K1", "done", 1, 0},
        {102, 9, 1, 3, 1, 2, "manual", 1, "-K1", "done", 1, 0},
        {103, 9, 1, 3, 1, 2, "manual", 1, "-K1", "done", 1, HazardTest::olderMeasureW},
    };
    for (const auto& c : cases) {
        MCData read = reader();
        load(olderMeasure(c.minor, {500, 7}), read, Version(c.minor));
        EXPECT_EQ(read.GetSFId(), c.sfId) << c.minor;
        EXPECT_EQ(read.IsDirectPL(), c.direct) << c.minor;
        EXPECT_EQ(read.GetPLr(), c.pl) << c.minor;
        EXPECT_EQ(read.GetLesion(), c.injury) << c.minor;
        EXPECT_EQ(read.GetCategory(), c.category) << c.minor;
        EXPECT_EQ(read.GetManualInfoStr(), QString::fromLatin1(c.manual)) << c.minor;
        EXPECT_EQ(read.IsValidated(), c.validated) << c.minor;
        EXPECT_EQ(read.GetRefElement(), QString::fromLatin1(c.refElement)) << c.minor;
        EXPECT_EQ(read.GetMCImplData()->getDesc(), QString::fromLatin1(c.implementation)) << c.minor;
        EXPECT_EQ(read.GetMCImplData()->getStatus(), c.implementationStatus) << c.minor;
        EXPECT_EQ(read.GetPictureCount(), 0) << c.minor;
        EXPECT_EQ(read.GetResultStr(), QStringLiteral("result")) << c.minor;
        EXPECT_EQ(read.GetCalculatorValues().GetDialogId(), c.minor >= 89 ? 0u : 3u) << c.minor;
        EXPECT_EQ(read.GetProbSILW(), c.w) << c.minor;
    }
}

// Paths of files before 1.85 are put under the root of the newer measure tree.
TEST(CorrectiveMeasure, PathMigration)
{
    const struct
    {
        quint16 minor;
        std::vector<int> stored;
        std::vector<int> read;
        bool warned;
    } cases[] = {
        {80, {1, 5}, {500, 1, 5}, false},       {80, {3}, {501, 503, 3}, false},
        {80, {236, 2}, {501, 503, 236, 2}, false}, {80, {46, 10}, {502, 46, 10}, false},
        {80, {4, 7}, {4, 7}, true},             {80, {0, 7}, {0, 7}, true},
        {80, {237}, {237}, true},               {84, {222}, {500, 222}, false},
        {85, {1, 5}, {1, 5}, false},            {101, {3}, {3}, false},
    };
    for (const auto& c : cases) {
        TraceRecorder trace;
        MCData read;
        load(olderMeasure(c.minor, c.stored), read, Version(c.minor));
        EXPECT_EQ(pathOf(read), c.read) << c.minor << " " << c.stored.front();
        EXPECT_EQ(TraceRecorder::lines().contains(MigrationWarning), c.warned) << c.minor << " " << c.stored.front();
    }
    EXPECT_EQ(MCData().MigrateTo_v403(), 0);
    // No option is negative: such a path is damage, not a path to migrate.
    MCData read;
    EXPECT_EQ(loadFailure(olderMeasure(80, {-3, 7}), [&](CArchive& ar) { read.Serialize(ar, Version(80)); }),
              CArchiveException::genericException);
}

TEST(CorrectiveMeasure, DamagedArchiveThrows)
{
    MCData written = fullMeasure();
    const QByteArray bytes = store(written, CurrentVersion);
    for (const int cut : {3, 40, int(bytes.size()) - 1}) {
        MCData read;
        EXPECT_EQ(loadFailure(bytes.left(cut), [&](CArchive& ar) { read.Serialize(ar, CurrentVersion); }),
                  CArchiveException::endOfFile)
            << cut;
    }
}

// The XML form also keeps both records, each with its own responsible person.
TEST(CorrectiveMeasure, XmlRoundTrip)
{
    XmlFile file;
    MCData written = fullMeasure();
    MCData read;
    ASSERT_TRUE(file.roundTrip(written, read));
    expectSameMeasure(read, written);
    EXPECT_EQ(read.GetMCValData()->getResponsible()->getName(), QStringLiteral("Ada"));
    // Not in the XML form: the information text, W and the calculator values.
    EXPECT_TRUE(read.GetInfoStr().isEmpty());
    EXPECT_EQ(read.GetProbSILW(), 0);
    EXPECT_EQ(read.GetCalculatorValues().GetItemCount(), 0);
}
