#include "NestedXML.h"
#include "RecordingApp.h"
#include "PipeWithoutWriter.h"
#include "app/CMovrekAppServices.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace {
// What the caller holds before the read; values the file does not set must stay.
const QString KeptFile = QStringLiteral("kept.zub");
const QString KeptName = QStringLiteral("kept name");
const QString KeptDescription = QStringLiteral("kept description");
constexpr int KeptLevel = 7;
constexpr int KeptCategory = 9;

const QString ParseErrorStart = QStringLiteral("ERROR: Parse error in file: character ");
const QString ParseErrorEnd = QStringLiteral(", file could not be imported!");

QByteArray header(const QByteArray& children)
{
    return QByteArray("<?xml version=\"1.0\"?>\r\n<QentarData>") + children + "</QentarData>\r\n";
}

QByteArray utf16(const QString& text, QStringEncoder::Encoding encoding)
{
    QStringEncoder encode(encoding, QStringEncoder::Flag::WriteBom);
    return encode(text);
}

struct Case
{
    const char* what;
    QByteArray bytes;
    int result;
    QString projectFile = KeptFile;
    QString projectName = KeptName;
    QString projectDescription = KeptDescription;
    int minimumLevel = KeptLevel;
    int minimumCategory = KeptCategory;
    bool parseMessage = false;
};
} // namespace

class ExchangeHeaderTest : public ::testing::Test
{
protected:
    QString writeFile(const QByteArray& bytes) const
    {
        const QString path = dir.filePath(QStringLiteral("header.xml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir;
    RecordingApp app;
};

TEST_F(ExchangeHeaderTest, ReadsTheHeaderElementsByTheirRules)
{
    const QString press = QStringLiteral("Presse Ä 2");
    const QString emptyRoot = QStringLiteral("<QentarData/>");
    const std::vector<Case> cases = {
        {"every element",
         header("<QentarProjectFile>C:\\Projects\\press.zub</QentarProjectFile><ProjectName>Press</ProjectName>"
                "<ProjectDesc>Line 2</ProjectDesc><MinimumProjectPerformanceLevel>PLr - d</MinimumProjectPerformanceLevel>"
                "<MinimumProjectCategory>3</MinimumProjectCategory>"),
         1, QStringLiteral("C:\\Projects\\press.zub"), QStringLiteral("Press"), QStringLiteral("Line 2"), 3, 3},
        {"no children", header(""), 1, KeptFile, KeptName, KeptDescription, 0, 0},
        {"empty elements",
         header("<ProjectName/><ProjectDesc></ProjectDesc><MinimumProjectPerformanceLevel/>"
                "<MinimumProjectCategory></MinimumProjectCategory>"),
         1, KeptFile, QString(), QString(), 0, 0},
        {"level above e, category B",
         header("<MinimumProjectPerformanceLevel>PLr - E</MinimumProjectPerformanceLevel>"
                "<MinimumProjectCategory>B</MinimumProjectCategory>"),
         1, KeptFile, KeptName, KeptDescription, 4, 0},
        {"level a, unknown category kept",
         header("<MinimumProjectPerformanceLevel>PLr - a</MinimumProjectPerformanceLevel>"
                "<MinimumProjectCategory>Cat 3</MinimumProjectCategory>"),
         1, KeptFile, KeptName, KeptDescription, 0, KeptCategory},
        {"level letter alone, category 4",
         header("<MinimumProjectPerformanceLevel>d</MinimumProjectPerformanceLevel>"
                "<MinimumProjectCategory>4</MinimumProjectCategory>"),
         1, KeptFile, KeptName, KeptDescription, 3, 4},
        {"first of each name, exchange file's description name ignored",
         header("<Other><ProjectName>nested</ProjectName></Other><ProjectName>first</ProjectName>"
                "<ProjectName>second</ProjectName><ProjectDescription>not read</ProjectDescription>"),
         1, KeptFile, QStringLiteral("first"), KeptDescription, 0, 0},
        {"root after a comment", "<!-- from the design tool --><QentarData><ProjectName>x</ProjectName></QentarData>", 1,
         KeptFile, QStringLiteral("x"), KeptDescription, 0, 0},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + header("<ProjectName>Presse \xC3\x84 2</ProjectName>"), 1,
         KeptFile, press, KeptDescription, 0, 0},
        {"Windows-1252", header("<ProjectName>Presse \xC4 2</ProjectName>"), 1, KeptFile, press, KeptDescription, 0, 0},
        {"UTF-16 little-endian",
         utf16(QStringLiteral("<QentarData>\r\n<ProjectName>%1</ProjectName>\r\n</QentarData>").arg(press),
               QStringEncoder::Utf16LE),
         1, KeptFile, press, KeptDescription, 0, 0},
        {"UTF-16 big-endian",
         utf16(QStringLiteral("<QentarData><ProjectDesc>%1</ProjectDesc></QentarData>").arg(press),
               QStringEncoder::Utf16BE),
         1, KeptFile, KeptName, press, 0, 0},
        {"root name in lower case", "<qentardata><ProjectName>x</ProjectName></qentardata>", 0},
        {"other root", "<Project><ProjectName>x</ProjectName></Project>", 0},
        {"empty file", "", 0},
        {"one byte", "<", 0},
        {"UTF-16 with a lone surrogate", utf16(emptyRoot, QStringEncoder::Utf16LE) + QByteArray("\x00\xDC", 2), 0},
        {"UTF-16 with an odd byte", utf16(emptyRoot, QStringEncoder::Utf16LE) + '\n', 0},
        {"root not closed", "<QentarData><ProjectName>x</ProjectName>", 0, KeptFile, KeptName, KeptDescription, KeptLevel,
         KeptCategory, true},
        {"text only", "no XML at all", 0, KeptFile, KeptName, KeptDescription, KeptLevel, KeptCategory, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.boxes.clear();
        QString projectFile = KeptFile, projectName = KeptName, projectDescription = KeptDescription;
        int minimumLevel = KeptLevel, minimumCategory = KeptCategory;

        EXPECT_EQ(CMovrekAppServices::ReadExchangeXMLHeader(writeFile(c.bytes), projectFile, projectName,
                                                            projectDescription, minimumLevel, minimumCategory),
                  c.result);

        EXPECT_EQ(projectFile, c.projectFile);
        EXPECT_EQ(projectName, c.projectName);
        EXPECT_EQ(projectDescription, c.projectDescription);
        EXPECT_EQ(minimumLevel, c.minimumLevel);
        EXPECT_EQ(minimumCategory, c.minimumCategory);
        if (c.result == 1) {
            EXPECT_TRUE(app.boxes.empty());
            continue;
        }
        ASSERT_EQ(app.boxes.size(), 1u) << "a file start-up ends on is always reported";
        if (!c.parseMessage) {
            EXPECT_EQ(app.boxes[0].prompt,
                      QStringLiteral("ERROR opening file: %1 invalid format.").arg(dir.filePath(QStringLiteral("header.xml"))));
            continue;
        }
        const QString& prompt = app.boxes[0].prompt;
        EXPECT_TRUE(prompt.startsWith(ParseErrorStart) && prompt.endsWith(ParseErrorEnd)) << qPrintable(prompt);
        // The parser says what it found wrong.
        EXPECT_GT(prompt.size(), ParseErrorStart.size() + ParseErrorEnd.size());
        EXPECT_EQ(app.boxes[0].style, MsgBox::MB_OK);
    }
}

TEST_F(ExchangeHeaderTest, MinimumLevelIsALetterAToEOrTheHeaderIsRefusedWhole)
{
    constexpr int Refused = -1;
    const struct {
        const char* text;
        int level;
    } cases[] = {
        {"PLr - a", 0}, {"PLr - e", 4}, {"PLr - E", 4}, {"d", 3}, {"PLr - d ", 3}, {"\r\n  PLr - c\r\n", 2},
        {"PLr 1", Refused}, {"PLr - 5", Refused}, {"PLr - f", Refused}, {"PLr - z", Refused},
        {"PLr - d.", Refused}, {"PLr -", Refused}, {"PLr - \xC3\xA4", Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        app.boxes.clear();
        const QString path = writeFile(header(QByteArray("<ProjectName>new</ProjectName><MinimumProjectPerformanceLevel>")
                                              + c.text + "</MinimumProjectPerformanceLevel>"));
        QString projectFile = KeptFile, projectName = KeptName, projectDescription = KeptDescription;
        int minimumLevel = KeptLevel, minimumCategory = KeptCategory;

        const int result = CMovrekAppServices::ReadExchangeXMLHeader(path, projectFile, projectName,
                                                                     projectDescription, minimumLevel, minimumCategory);

        if (c.level != Refused) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(minimumLevel, c.level);
            EXPECT_EQ(projectName, QStringLiteral("new"));
            EXPECT_TRUE(app.boxes.empty());
            continue;
        }
        EXPECT_EQ(result, 0);
        EXPECT_EQ(minimumLevel, KeptLevel);
        EXPECT_EQ(projectName, KeptName);
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("ERROR opening file: %1 invalid format.").arg(path));
    }
}

TEST_F(ExchangeHeaderTest, NestingBeyondTheLimitIsAParseError)
{
    for (const NestingCase& c : NestingCases) {
        SCOPED_TRACE(c.depth);
        app.boxes.clear();
        // The root and the unknown element are two of the levels.
        const QString path =
            writeFile(header("<ProjectName>deep</ProjectName><Deep>" + nestedElements(c.depth - 2) + "</Deep>"));
        QString projectFile = KeptFile, projectName = KeptName, projectDescription = KeptDescription;
        int minimumLevel = KeptLevel, minimumCategory = KeptCategory;

        EXPECT_EQ(CMovrekAppServices::ReadExchangeXMLHeader(path, projectFile, projectName, projectDescription,
                                                            minimumLevel, minimumCategory),
                  c.read ? 1 : 0);

        EXPECT_EQ(projectName, c.read ? QStringLiteral("deep") : KeptName);
        if (c.read) {
            EXPECT_TRUE(app.boxes.empty());
            continue;
        }
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].prompt, ParseErrorStart + QLatin1String(NestedTooDeep) + ParseErrorEnd);
    }
}

TEST_F(ExchangeHeaderTest, AFileThatCannotBeOpenedIsReported)
{
    const QString path = dir.filePath(QStringLiteral("missing.xml"));
    QString projectFile = KeptFile, projectName = KeptName, projectDescription = KeptDescription;
    int minimumLevel = KeptLevel, minimumCategory = KeptCategory;

    EXPECT_EQ(CMovrekAppServices::ReadExchangeXMLHeader(path, projectFile, projectName, projectDescription,
                                                        minimumLevel, minimumCategory),
              0);

    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("ERROR opening file: cannot open file %1 invalid format.").arg(path));
    EXPECT_EQ(app.boxes[0].style, MsgBox::MB_OK);
    EXPECT_EQ(projectName, KeptName);
    EXPECT_EQ(minimumLevel, KeptLevel);
    EXPECT_EQ(minimumCategory, KeptCategory);
}

// A pipe named like an exchange file would block the reading until some writer came.
TEST_F(ExchangeHeaderTest, APipeNamedLikeAnExchangeFileIsRefusedWithoutWaitingForAWriter)
{
    QString projectFile = KeptFile, projectName = KeptName, projectDescription = KeptDescription;
    int minimumLevel = KeptLevel, minimumCategory = KeptCategory;
    int result = -1;
    QString path;
    EXPECT_FALSE(WaitedOnPipe(QStringLiteral("pipe.xml"), [&](const QString& pipe) {
        path = pipe;
        result = CMovrekAppServices::ReadExchangeXMLHeader(pipe, projectFile, projectName, projectDescription,
                                                           minimumLevel, minimumCategory);
    }));
    EXPECT_EQ(result, 0);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("ERROR opening file: cannot open file %1 invalid format.").arg(path));
    EXPECT_EQ(projectName, KeptName);
}

// Another program may name any file: one far larger than a header is refused before it is
// read, whatever it holds.
TEST_F(ExchangeHeaderTest, AFileLargerThanAnyHeaderIsRefusedUnread)
{
    constexpr qint64 Limit = 1024 * 1024;
    for (const qint64 size : {Limit, Limit + 1}) {
        SCOPED_TRACE(size);
        app.boxes.clear();
        const QString path = writeFile(header("<ProjectName>large</ProjectName>"));
        {
            QFile file(path);
            // Sparse: the test writes almost nothing of it; the parser ends at the first zero.
            ASSERT_TRUE(file.resize(size));
        }
        QString projectFile = KeptFile, projectName = KeptName, projectDescription = KeptDescription;
        int minimumLevel = KeptLevel, minimumCategory = KeptCategory;

        const int result = CMovrekAppServices::ReadExchangeXMLHeader(path, projectFile, projectName,
                                                                     projectDescription, minimumLevel, minimumCategory);
        if (size == Limit) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(projectName, QStringLiteral("large"));
            EXPECT_TRUE(app.boxes.empty());
            continue;
        }
        EXPECT_EQ(result, 0);
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].prompt,
                  QStringLiteral("ERROR opening file: %1 is larger than 1024 KB, no exchange header is that large.")
                      .arg(path));
        EXPECT_EQ(projectName, KeptName);
        EXPECT_EQ(minimumLevel, KeptLevel);
    }
}
