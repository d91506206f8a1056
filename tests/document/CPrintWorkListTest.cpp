#include "ArchiveBytes.h"
#include "DocumentTestHost.h"

#include "document/CPrintWorkList.h"
#include "platform/ArchiveVersion.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace DocumentTestHost;

namespace {

std::unique_ptr<CPrintWorkWord> wordWork(int kind, std::initializer_list<int> options, const QString& file = {})
{
    auto work = std::make_unique<CPrintWorkWord>();
    work->SetKind(kind);
    work->SetFile(file);
    for (const int option : options)
        work->AddOption(option, QString());
    return work;
}

std::unique_ptr<CPrintWorkCoded> codedWork(int kind)
{
    auto work = std::make_unique<CPrintWorkCoded>();
    work->SetKind(kind);
    return work;
}

} // namespace

TEST(CPrintWorkList, StartsEmptyAndAnswersFromTheFirstWorkOfAKind)
{
    CPrintWorkList works;
    int value = 42;
    EXPECT_EQ(works.GetCount(), 0);
    EXPECT_EQ(works.ExistOption(0, 108), 0);
    EXPECT_EQ(works.GetOption(0, 108, &value), 0);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(works.RemoveOption(0, 108), 0);
    EXPECT_EQ(works.AddOption(0, 108, QString()), 0);

    works.Add(wordWork(0, {100, 200}));
    works.Add(wordWork(0, {108}));
    works.Add(codedWork(401));
    EXPECT_EQ(works.ExistOption(0, 100), 1);
    EXPECT_EQ(works.ExistOption(0, 108), 0);
    EXPECT_EQ(works.GetOption(0, 108, &value), 1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(works.ExistOption(401, 100), 0);
    // Only a Word work takes option texts.
    EXPECT_EQ(works.AddOption(401, 5, QString()), 0);

    EXPECT_EQ(works.AddOption(0, 300, QStringLiteral("first")), 1);
    EXPECT_EQ(works.AddOption(0, 300, QStringLiteral("second")), 1);
    EXPECT_EQ(static_cast<CPrintWorkWord*>(works.GetWork(0))->GetBookmark(300), QStringLiteral("first"));

    works.RemoveAll();
    EXPECT_EQ(works.GetCount(), 0);
    EXPECT_EQ(works.ExistWork(0), 0);
}

TEST(CPrintWorkList, ArchiveFormKeepsKindsOptionsAndPaper)
{
    CPrintWorkList works;
    auto word = wordWork(0, {108, 100}, QStringLiteral("r.doc"));
    word->SetPaperWidth(16839);
    word->SetPaperHeight(11907);
    works.Add(std::move(word));
    works.Add(codedWork(409));
    const QByteArray bytes = storedBytes([&](CArchive& ar) { works.Serialize(ar); });

    CPrintWorkList read;
    loadBytes(bytes, [&](CArchive& ar) {
        read.Serialize(ar);
        return 0;
    });
    ASSERT_EQ(read.GetCount(), 2);
    const auto* readWord = dynamic_cast<CPrintWorkWord*>(read.GetWork(0));
    ASSERT_NE(readWord, nullptr);
    EXPECT_EQ(readWord->GetFile(), QStringLiteral("r.doc"));
    EXPECT_EQ(readWord->GetPaperWidth(), 16839);
    EXPECT_EQ(readWord->GetPaperHeight(), 11907);
    EXPECT_EQ(readWord->GetMapOptions(), (std::map<int, QString>{{100, {}}, {108, {}}}));
    EXPECT_EQ(read.ExistWork(409), 1);
    EXPECT_EQ(dynamic_cast<CPrintWorkWord*>(read.GetWork(409)), nullptr);
}

TEST(CPrintWorkList, ADamagedListLeavesTheOldOne)
{
    CPrintWorkList works;
    works.Add(wordWork(0, {100}));
    QByteArray bytes = storedBytes([&](CArchive& ar) { works.Serialize(ar); });
    bytes.chop(3);

    CPrintWorkList read;
    read.Add(codedWork(401));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    EXPECT_EQ(failureCause([&] { read.Serialize(ar); }), CArchiveException::endOfFile);
    EXPECT_EQ(read.GetCount(), 1);
    EXPECT_EQ(read.ExistWork(401), 1);
}

// A workbook work as stored: the coded part (new class "CPrintWorkCoded", param, kind),
// new class "CPrintWorkExcel", the file "a.xls", the format flag, the count and the codes.
constexpr const char* WorkbookHex = "ffff 0100 0f00 435072696e74576f726b436f646564"
                                    "07000000 99010000"
                                    "ffff 0100 0f00 435072696e74576f726b457863656c"
                                    "fffeff 05 61002e0078006c007300"
                                    "01000000 02000000 9a010000 a4010000";

// A Word work as stored: the coded part (new class "CPrintWorkCoded", param, kind), new
// class "CPrintWorkWord", the file "r.doc", paper width before height (here landscape A4), the
// count and each option's code and text in ascending order.
constexpr const char* WordWorkHex = "ffff 0100 0f00 435072696e74576f726b436f646564"
                                    "00000000 00000000"
                                    "ffff 0100 0e00 435072696e74576f726b576f7264"
                                    "fffeff 05 72002e0064006f006300"
                                    "c7410000 832e0000"
                                    "02000000 64000000 fffeff00 6c000000 fffeff00";

TEST(CPrintWorkWord, ArchiveFormIsFileWidthHeightAndOptionsInOrder)
{
    CPrintWorkWord work;
    work.SetFile(QStringLiteral("r.doc"));
    work.SetPaperWidth(16839);
    work.SetPaperHeight(11907);
    work.AddOption(108, QString());
    work.AddOption(100, QString());
    EXPECT_EQ(storedBytes([&](CArchive& ar) { work.Serialize(ar); }), hexBytes(WordWorkHex));

    CPrintWorkWord read;
    read.AddOption(999, QString());
    loadBytes(hexBytes(WordWorkHex), [&](CArchive& ar) {
        read.Serialize(ar);
        return 0;
    });
    EXPECT_EQ(read.GetPaperWidth(), 16839);
    EXPECT_EQ(read.GetPaperHeight(), 11907);
    EXPECT_EQ(read.GetFile(), QStringLiteral("r.doc"));
    EXPECT_EQ(read.OptionsCount(), 2) << "loading empties the options first";
    EXPECT_EQ(read.ExistOption(100), 1);
    EXPECT_EQ(read.ExistOption(999), 0);
    EXPECT_EQ(storedBytes([&](CArchive& ar) { read.Serialize(ar); }), hexBytes(WordWorkHex));
}

TEST(CPrintWorkExcel, ArchiveFormCollapsesRepeatedCodes)
{
    CPrintWorkExcel work;
    work.SetParam(7);
    work.SetKind(409);
    work.SetFile(QStringLiteral("a.xls"));
    work.SetMSFormat(1);
    work.AddOption(420);
    work.AddOption(410);
    work.AddOption(410);
    EXPECT_EQ(storedBytes([&](CArchive& ar) { work.Serialize(ar); }), hexBytes(WorkbookHex));

    // The same code stored twice is read once and stored back once.
    QByteArray twice = hexBytes(WorkbookHex);
    twice.replace(hexBytes("02000000 9a010000 a4010000"), hexBytes("03000000 9a010000 9a010000 a4010000"));
    CPrintWorkExcel read;
    read.AddOption(999);
    loadBytes(twice, [&](CArchive& ar) {
        read.Serialize(ar);
        return 0;
    });
    EXPECT_EQ(read.GetSetOptions(), (std::set<int>{410, 420}));
    EXPECT_EQ(read.GetKind(), 409);
    EXPECT_EQ(read.GetParam(), 7);
    EXPECT_EQ(read.GetFile(), QStringLiteral("a.xls"));
    EXPECT_EQ(read.IsMSFormat(), 1);
    EXPECT_EQ(storedBytes([&](CArchive& ar) { read.Serialize(ar); }), hexBytes(WorkbookHex));

    // A list holds workbook works next to Word works, and copies them whole.
    CPrintWorkList works;
    works.Add(wordWork(0, {100}));
    works.Add(std::make_unique<CPrintWorkExcel>(read));
    CPrintWorkList reread;
    loadBytes(storedBytes([&](CArchive& ar) { works.Serialize(ar); }), [&](CArchive& ar) {
        reread.Serialize(ar);
        return 0;
    });
    CPrintWorkList copy;
    copy.Copy(reread);
    const auto* workbook = dynamic_cast<const CPrintWorkExcel*>(copy.GetWork(409));
    ASSERT_NE(workbook, nullptr);
    EXPECT_EQ(workbook->GetSetOptions(), (std::set<int>{410, 420}));
    EXPECT_EQ(copy.AddOption(409, 415, QStringLiteral("ignored")), 1);
    EXPECT_EQ(copy.ExistOption(409, 415), 1);
    EXPECT_EQ(copy.ExistOption(0, 100), 1);
}

TEST(CPrintWorkExcel, EitherFormatFlagOffersXlsxAndAMissingFileDoesNotOpen)
{
    RecordingApp app;
    CPrintWorkExcel work;
    for (int flag : {0, 1}) {
        work.SetMSFormat(flag);
        EXPECT_EQ(work.IsMSFormat(), flag);
        EXPECT_EQ(work.GetFileWildCardExtension(), QStringLiteral("*.xlsx")) << flag;
        EXPECT_EQ(work.GetFileFilter(), QStringLiteral("Excel Files (*.xlsx)|*.xlsx||")) << flag;
    }
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("FILE_FILTER_XLSX")}] = QStringLiteral("Excel (*.xlsx)|*.xlsx||");
    EXPECT_EQ(work.GetFileFilter(), QStringLiteral("Excel (*.xlsx)|*.xlsx||"));
    EXPECT_FALSE(work.Open());
    QTemporaryDir folder;
    work.SetFile(folder.filePath(QStringLiteral("deleted.xlsx")));
    EXPECT_FALSE(work.Open());
    EXPECT_FALSE(wordWork(0, {}, folder.filePath(QStringLiteral("deleted.doc")))->Open());
    EXPECT_FALSE(codedWork(401)->Open());
    EXPECT_TRUE(app.boxes.empty());
}

TEST(CPrintWorkList, MissingFilesAreLookedForInTheReportsFolder)
{
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("kept.doc"));
    QFile(existing).open(QIODevice::WriteOnly);
    CPrintWorkList works;
    works.Add(wordWork(0, {}, existing));
    works.Add(wordWork(1, {}, QStringLiteral("C:\\Reports\\old.doc")));
    works.Add(wordWork(2, {}));

    EXPECT_EQ(works.RelocateMissingFiles(folder.path()), 2);
    EXPECT_EQ(works.GetWork(0)->GetFile(), existing);
    EXPECT_EQ(works.GetWork(1)->GetFile(), folder.filePath(QStringLiteral("old.doc")));
    EXPECT_EQ(works.GetWork(2)->GetFile(), QString());

    // Without a usable folder a missing file is dropped, and still counted.
    works.GetWork(1)->SetFile(QStringLiteral("/nowhere/lost.doc"));
    EXPECT_EQ(works.RelocateMissingFiles(folder.filePath(QStringLiteral("none"))), 2);
    EXPECT_EQ(works.GetWork(1)->GetFile(), QString());
}

struct ReportFlags : ::testing::Test
{
    DocumentApp app;
    FixedClock clock;
    CMovrekDoc document{&clock};
};

TEST_F(ReportFlags, ThePrintHRNGapLivesInTheMainReportWhenThereIsOne)
{
    document.SetPrintHRNGap(1);
    EXPECT_EQ(document.GetPrintHRNGap(), 1);
    document.GetPrintWork().Add(wordWork(0, {}));
    EXPECT_EQ(document.GetPrintHRNGap(), 0);
    document.SetPrintHRNGap(1);
    EXPECT_EQ(document.GetPrintWork().ExistOption(0, 108), 1);
    document.SetPrintHRNGap(0);
    EXPECT_EQ(document.GetPrintWork().ExistOption(0, 108), 0);
    EXPECT_EQ(document.GetPrintHRNGap(), 0);
}

TEST_F(ReportFlags, WorksAndAccessPointSetsGoThroughTheArchive)
{
    document.GetPrintWork().Add(wordWork(0, {107}));
    document.GetListAPsToPrintWord() = {1, 5};
    document.GetListAPsToPrintExcel() = {2};
    const QByteArray bytes =
        storedBytes([&](CArchive& ar) { EXPECT_TRUE(document.SerializeReportPrintFlags(ar, VersionWord(1, 101))); });

    struct Case
    {
        quint32 version;
        int works;
    };
    // Files before 1.101 lose their works; their access-point sets stay.
    for (const Case c : {Case{VersionWord(1, 101), 1}, Case{VersionWord(1, 99), 0}}) {
        CMovrekDoc read(&clock);
        read.GetListAPsToPrintWord() = {9};
        loadBytes(bytes, [&](CArchive& ar) { return read.SerializeReportPrintFlags(ar, c.version); });
        EXPECT_EQ(read.GetPrintWork().GetCount(), c.works);
        EXPECT_EQ(read.GetListAPsToPrintWord(), (std::set<quint32>{1, 5, 9}));
        EXPECT_EQ(read.GetListAPsToPrintExcel(), (std::set<quint32>{2}));
    }
}

TEST_F(ReportFlags, OldFlagsArePassedOverAndTooManyRefused)
{
    struct Case
    {
        quint32 size;
        bool fits;
    };
    for (const Case c : {Case{0, true}, Case{14, true}, Case{15, false}, Case{40, false}}) {
        const QByteArray bytes = storedBytes([&](CArchive& ar) {
            ar << quint32(0) << c.size;
            ar.Write(QByteArray(int(c.size), 'x').constData(), c.size);
        });
        const bool fits =
            loadBytes(bytes, [&](CArchive& ar) { return document.SerializeReportPrintFlags(ar, VersionWord(1, 80)); });
        EXPECT_EQ(fits, c.fits) << c.size;
    }
    // Files older than the flags hold none.
    EXPECT_TRUE(loadBytes(QByteArray(), [&](CArchive& ar) {
        return document.SerializeReportPrintFlags(ar, VersionWord(1, 60));
    }));
}

TEST_F(ReportFlags, ATruncatedSectionKeepsTheDocumentsWorks)
{
    document.GetPrintWork().Add(wordWork(0, {107}));
    document.GetListAPsToPrintWord() = {1, 5};
    QByteArray bytes = storedBytes([&](CArchive& ar) { document.SerializeReportPrintFlags(ar, VersionWord(1, 101)); });
    bytes.chop(2);

    CMovrekDoc read(&clock);
    read.GetPrintWork().Add(codedWork(401));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    EXPECT_EQ(failureCause([&] { read.SerializeReportPrintFlags(ar, VersionWord(1, 101)); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(read.GetPrintWork().ExistWork(401), 1);
    EXPECT_EQ(read.GetPrintWork().ExistWork(0), 0);
    EXPECT_TRUE(read.GetListAPsToPrintWord().empty());
}
