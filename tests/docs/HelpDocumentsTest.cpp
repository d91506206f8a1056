#include "HelpMarkdown.h"
#include "HelpPdfConverter.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// The help documents' sources, beside the tests' fixtures in the source tree.
QString helpSource(const QString& name)
{
    return QDir(QFileInfo(testDataPath()).canonicalFilePath()).filePath(QStringLiteral("../../docs/") + name);
}

void writePicture(const QString& path, const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    ASSERT_TRUE(picture.save(path, "PNG")) << qPrintable(path);
}

// Every picture of an HTML text: its name and the size it is shown at (0 when unset).
std::vector<std::tuple<QString, int, int>> htmlPictures(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    std::vector<std::tuple<QString, int, int>> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QTextImageFormat picture = it.fragment().charFormat().toImageFormat(); picture.isValid())
                pictures.emplace_back(picture.name(), int(picture.width()), int(picture.height()));
    return pictures;
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString simplified(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// A word processor standing in for LibreOffice: its first runs, as many as told, stop on a
// signal as LibreOffice at times does at its start, saying which run they were; a later one
// writes the PDF where LibreOffice would. Every run notes the profile it was given.
QString writeFlakyWordProcessor(const QString& folder, int failingRuns)
{
    const QString path = QDir(folder).filePath(QStringLiteral("soffice"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write(QStringLiteral(R"(#!/bin/sh
here=$(dirname "$0")
echo "$1" >>"$here/profiles"
run=$(wc -l <"$here/profiles")
if [ "$run" -le %1 ]; then
  echo "stand-in run $run: Fatal exception: Signal 6"
  kill -TERM $$
fi
while [ $# -gt 1 ]; do
  [ "$1" = --outdir ] && outdir=$2
  shift
done
name=$(basename "$1" .html)
mkdir -p "$outdir" && printf '%%PDF-1.4 stand-in of %s\n' "$name" >"$outdir/$name.pdf"
)")
                     .arg(failingRuns)
                     .toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TEST(HelpMarkdownTest, PicturesAreNamedByTheirPathAndFitThePage)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    ASSERT_TRUE(folder.mkpath(QStringLiteral("screenshots")));
    writePicture(folder.filePath(QStringLiteral("screenshots/wide.png")), QSize(1280, 800));
    writePicture(folder.filePath(QStringLiteral("screenshots/small.png")), QSize(320, 200));
    const QString markdown = folder.filePath(QStringLiteral("guide.md"));
    QFile file(markdown);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# The guide\n\nText.\n\n![Wide](screenshots/wide.png)\n\n## Steps\n\n"
               "![Small](screenshots/small.png) and ![Gone](screenshots/gone.png)\n");
    file.close();

    HelpMarkdown help;
    ASSERT_TRUE(help.Load(markdown, dir.path()));
    EXPECT_EQ(help.PictureNames(), QStringList({QStringLiteral("screenshots/wide.png"), QStringLiteral("screenshots/small.png"),
                                                QStringLiteral("screenshots/gone.png")}));
    EXPECT_EQ(help.MissingPictures(), QStringList{QStringLiteral("screenshots/gone.png")});

    const QString html = help.ToHtml();
    const int fitted = HelpMarkdown::PageWidthPixels;
    const std::vector<std::tuple<QString, int, int>> expected = {
        {folder.filePath(QStringLiteral("screenshots/wide.png")), fitted, fitted * 800 / 1280},
        {folder.filePath(QStringLiteral("screenshots/small.png")), 0, 0},
        {folder.filePath(QStringLiteral("screenshots/gone.png")), 0, 0},
    };
    EXPECT_EQ(htmlPictures(html), expected);
    QTextDocument read;
    read.setHtml(html);
    EXPECT_EQ(read.metaInformation(QTextDocument::DocumentTitle), QStringLiteral("The guide"));
}

TEST(HelpMarkdownTest, AMissingFileIsAnError)
{
    const QTemporaryDir dir;
    const QString missing = QDir(dir.path()).filePath(QStringLiteral("none.md"));
    HelpMarkdown help;
    EXPECT_FALSE(help.Load(missing, dir.path()));
    EXPECT_TRUE(help.ErrorString().contains(missing)) << qPrintable(help.ErrorString());
}

TEST(HelpPdfConverterTest, FailuresOfTheWordProcessorLeaveNoPdf)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    struct Case
    {
        const char* what;
        const char* script; // empty: no word processor at all
        const char* error;
    };
    const Case cases[] = {
        {"not installed", "", "libreoffice-writer-nogui"},
        {"fails", "echo 'source file could not be loaded' >&2; exit 1", "source file could not be loaded"},
        {"makes nothing", "exit 0", "made no PDF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString bin = folder.filePath(QString::fromLatin1(c.what));
        ASSERT_TRUE(folder.mkpath(bin));
        if (*c.script) {
            QFile script(QDir(bin).filePath(QStringLiteral("soffice")));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(QByteArray("#!/bin/sh\n") + c.script + '\n');
            script.close();
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        HelpPdfConverter converter(HelpPdfConverter::FindWordProcessor({bin}));
        EXPECT_EQ(converter.IsAvailable(), *c.script != 0);
        const QString pdf = folder.filePath(QStringLiteral("Guide.pdf"));
        EXPECT_FALSE(converter.Convert(QStringLiteral("<html><body><h1>Guide</h1></body></html>"), pdf));
        EXPECT_TRUE(converter.ErrorString().contains(QLatin1String(c.error))) << qPrintable(converter.ErrorString());
        EXPECT_FALSE(QFileInfo::exists(pdf));
    }
}

TEST(HelpPdfConverterTest, ARunThatAbortsIsTriedAgainOnAFreshProfileUpToThreeRuns)
{
    for (int failingRuns = 0; failingRuns <= HelpPdfConverter::Runs; ++failingRuns) {
        SCOPED_TRACE(failingRuns);
        const QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QDir folder(dir.path());
        ASSERT_TRUE(folder.mkpath(QStringLiteral("bin")));
        ASSERT_FALSE(writeFlakyWordProcessor(folder.filePath(QStringLiteral("bin")), failingRuns).isEmpty());
        HelpPdfConverter converter(HelpPdfConverter::FindWordProcessor({folder.filePath(QStringLiteral("bin"))}));
        ASSERT_TRUE(converter.IsAvailable());
        const QString pdf = folder.filePath(QStringLiteral("Guide.pdf"));

        const bool converted = converter.Convert(QStringLiteral("<html><body><h1>Guide</h1></body></html>"), pdf);

        const QStringList profiles = linesOf(folder.filePath(QStringLiteral("bin/profiles")));
        const int runs = std::min(failingRuns + 1, HelpPdfConverter::Runs);
        EXPECT_EQ(profiles.size(), runs);
        EXPECT_EQ(QSet<QString>(profiles.begin(), profiles.end()).size(), profiles.size()) << qPrintable(profiles.join(' '));
        if (failingRuns < HelpPdfConverter::Runs) {
            EXPECT_TRUE(converted) << qPrintable(converter.ErrorString());
            EXPECT_EQ(linesOf(pdf).join(QLatin1Char('|')).toStdString(), "%PDF-1.4 stand-in of Guide");
            continue;
        }
        EXPECT_FALSE(converted);
        EXPECT_FALSE(QFileInfo::exists(pdf));
        for (int run = 1; run <= runs; ++run)
            EXPECT_TRUE(converter.ErrorString().contains(QStringLiteral("stand-in run %1: Fatal exception").arg(run)))
                << qPrintable(converter.ErrorString());
    }
}

TEST(HelpPdfConverterTest, TheQuickStartGuideBecomesAPdfWithItsHeadingsAndPictures)
{
    HelpPdfConverter converter;
    if (!converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    const QString pdfToText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfImages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    ASSERT_FALSE(pdfToText.isEmpty() || pdfImages.isEmpty()) << "poppler-utils is not installed";
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString markdown = helpSource(QStringLiteral("quick-start.md"));

    // Pictures of the program's size stand in for the ones the build takes.
    HelpMarkdown help;
    ASSERT_TRUE(help.Load(markdown, dir.path())) << qPrintable(help.ErrorString());
    ASSERT_FALSE(help.PictureNames().isEmpty());
    for (const QString& name : help.PictureNames()) {
        const QString path = QDir(dir.path()).filePath(name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        writePicture(path, QSize(1280, 800));
    }
    ASSERT_TRUE(help.Load(markdown, dir.path()));
    ASSERT_TRUE(help.MissingPictures().isEmpty());

    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("QentarQuickStartGuide.pdf"));
    ASSERT_TRUE(converter.Convert(help.ToHtml(), pdf)) << qPrintable(converter.ErrorString());

    const QString text = simplified(run(pdfToText, {pdf, QStringLiteral("-")}));
    QFile source(markdown);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    int headings = 0;
    for (const QString& line : QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch heading = QRegularExpression(QStringLiteral("^#+\\s+(.+)$")).match(line);
        if (!heading.hasMatch())
            continue;
        ++headings;
        EXPECT_TRUE(text.contains(simplified(heading.captured(1)))) << qPrintable(heading.captured(1));
    }
    EXPECT_GE(headings, 8);
    // One image row per picture after the two heading lines of the listing.
    const QStringList images = run(pdfImages, {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(images.size() - 2, help.PictureNames().size());
}

TEST(HelpScreenshotsTest, TheProgramGivesEveryPictureTheHelpDocumentsName)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString tool = QDir(builtProgramFolder()).filePath(QStringLiteral("../docs/qentar_screenshots"));
    const QString pictures = QDir(dir.path()).filePath(QStringLiteral("screenshots"));
    // As the build runs it: a project of each PL model, the graphic one last.
    for (const char* sample : {"zub/pl-tree.zub", "zub/pl-diagram.zub"}) {
        SCOPED_TRACE(sample);
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(tool, {builtProgramFolder(), testDataPath(QString::fromLatin1(sample)), pictures});
        ASSERT_TRUE(process.waitForFinished(120000)) << qPrintable(process.errorString());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    }
    for (const char* document : {"manual.md", "quick-start.md"}) {
        SCOPED_TRACE(document);
        HelpMarkdown help;
        ASSERT_TRUE(help.Load(helpSource(QString::fromLatin1(document)), dir.path()));
        EXPECT_FALSE(help.PictureNames().isEmpty());
        EXPECT_EQ(help.MissingPictures(), QStringList());
    }
    const QImage window(QDir(pictures).filePath(QStringLiteral("project-information.png")));
    EXPECT_EQ(window.size(), QSize(1280, 800));
}
