// The archive record and the XML members of a logic-block expression.
#include "ArchiveLimitCases.h"
#include "LogicExpressionTestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace LogicTest;

namespace {

// The class record of a first object of the class: new-class tag, schema 2, name.
const QByteArray ExpressionClass = hexBytes("ffff 0200 1500") + QByteArray("CLogicBlockExpression");
// "(12 )": three tokens, each a kind byte and a Unicode string.
const QByteArray ThreeTokens = hexBytes("03000000"
                                        "02 fffeff01 2800"
                                        "01 fffeff02 31003200"
                                        "02 fffeff01 2900");

void readExpression(const QByteArray& bytes, CLogicBlockExpression& expression)
{
    loadBytes(bytes, [&](CArchive& ar) {
        expression.Serialize(ar);
        return 0;
    });
}

TEST(LogicExpressionArchive, WritesClassRecordCountAndTokens)
{
    const CLogicBlockExpression written = builtExpression({{2, "("}, {1, "12"}, {2, ")"}});
    EXPECT_EQ(storedBytes([&](CArchive& ar) { const_cast<CLogicBlockExpression&>(written).Serialize(ar); }),
              ExpressionClass + ThreeTokens);
    EXPECT_EQ(storedBytes([](CArchive& ar) { CLogicBlockExpression().Serialize(ar); }),
              ExpressionClass + hexBytes("00000000"));
}

TEST(LogicExpressionArchive, ReadsBackReplacingTokensAndBuildingTheText)
{
    CLogicBlockExpression read = builtExpression({{1, "99"}, {0, "OR"}});
    readExpression(ExpressionClass + ThreeTokens, read);
    EXPECT_EQ(tokensOf(read), (Tokens{{2, "("}, {1, "12"}, {2, ")"}}));
    EXPECT_EQ(read.GetExpression(), QStringLiteral("(12 )"));

    // Kinds the parser never makes and texts in the 8-bit form read as they are.
    CLogicBlockExpression odd;
    readExpression(ExpressionClass + hexBytes("02000000 07 00 00 02 4142"), odd);
    EXPECT_EQ(tokensOf(odd), (Tokens{{7, ""}, {0, "AB"}}));
}

TEST(LogicExpressionArchive, RoundTripsEveryTokenByteForByte)
{
    CLogicBlockExpression written = parsedExpression(QStringLiteral("NOT (12.DF02 XOR 14) OR 15"));
    written.AddParam(LogicParam{9, QStringLiteral("é€")});
    const QByteArray bytes = storedBytes([&](CArchive& ar) { written.Serialize(ar); });
    CLogicBlockExpression read;
    readExpression(bytes, read);
    EXPECT_EQ(tokensOf(read), tokensOf(written));
    EXPECT_EQ(storedBytes([&](CArchive& ar) { read.Serialize(ar); }), bytes);
}

TEST(LogicExpressionArchive, DamagedRecordsFailWithTheArchiveError)
{
    const QByteArray whole = ExpressionClass + ThreeTokens;
    // Cut inside the class name the record names no class; from the count on it ends early.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        const CArchiveException::Cause cause =
            loadFailure(whole.left(size), [](CArchive& ar) { CLogicBlockExpression().Serialize(ar); });
        if (size >= ExpressionClass.size())
            EXPECT_EQ(cause, CArchiveException::endOfFile);
        else
            EXPECT_NE(cause, CArchiveException::none);
    }
    const QByteArray schema1 = hexBytes("ffff 0100 1500") + QByteArray("CLogicBlockExpression") + ThreeTokens;
    EXPECT_EQ(loadFailure(schema1, [](CArchive& ar) { CLogicBlockExpression().Serialize(ar); }),
              CArchiveException::badSchema);

    const qint64 afterCount = ExpressionClass.size() + 4;
    expectEndOfFileBeforeAllocating(
        {{"token count", ExpressionClass + hexBytes("ffffff7f 01"),
          [](CArchive& ar) { CLogicBlockExpression().Serialize(ar); }, afterCount},
         {"token text", ExpressionClass + hexBytes("01000000 01 fffeff ff ffff ffffff7f"),
          [](CArchive& ar) { CLogicBlockExpression().Serialize(ar); }, afterCount + 1 + 10}});
}

class LogicExpressionXml : public testing::Test
{
protected:
    QString path() const { return dir.filePath(QStringLiteral("expression.xml")); }

    QString writtenText(CLogicBlockExpression& expression) const
    {
        EXPECT_EQ(expression.WriteXML(path()), 1);
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    // Into an expression that holds a token already.
    void readText(const QString& text, CLogicBlockExpression& read) const
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        read.AddParam(LogicParam{1, QStringLiteral("99")});
        EXPECT_EQ(read.ReadXML(path()), 1);
    }

    QTemporaryDir dir;
};

TEST_F(LogicExpressionXml, WritesParametersAndReadsThemBack)
{
    CLogicBlockExpression written = parsedExpression(QStringLiteral("(12 and 14.DF01)"));
    const QString text = writtenText(written);
    EXPECT_TRUE(QString(text).replace(QRegularExpression(QStringLiteral(">\\s+")), QStringLiteral(">")).contains(QStringLiteral("<ParameterLst><Parameter><OpType>2</OpType><Val>(</Val></Parameter>"
                                             "<Parameter><OpType>1</OpType><Val>12</Val></Parameter>")))
        << qPrintable(text);
    CLogicBlockExpression read;
    readText(text, read);
    EXPECT_EQ(tokensOf(read), tokensOf(written));
    EXPECT_EQ(read.GetExpression(), QStringLiteral("(12 AND 14.DF01 )"));
}

TEST_F(LogicExpressionXml, ReadsTokensFromTheFirstParameterOnAndSkipsBrokenOnes)
{
    CLogicBlockExpression read;
    readText(QStringLiteral(
        "<CLogicBlockExpression><ParameterLst>"
        "<Before><OpType>1</OpType><Val>1</Val></Before>"
        "<Parameter><OpType>1</OpType><Val>12</Val></Parameter>"
        "<Other><OpType>0</OpType><Val>OR</Val></Other>"
        "<Parameter><Val>13</Val><OpType>1</OpType></Parameter>"
        "<Parameter><OpType>1</OpType></Parameter>"
        "<Parameter><OpType>256</OpType><Val>15</Val></Parameter>"
        "<Parameter><OpType>1</OpType><Name>16</Name></Parameter>"
        "</ParameterLst></CLogicBlockExpression>"),
             read);
    EXPECT_EQ(tokensOf(read), (Tokens{{1, "12"}, {0, "OR"}, {1, "16"}}));
}

} // namespace
