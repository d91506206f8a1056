#include "layout/CSafeFunctionTable.h"

#include "ArchiveLimitCases.h"
#include "LayoutFixtures.h"
#include "TraceRecorder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using Table = CSafeFunctionTable::Table;

namespace {

CSafeFunctionTable tableOf(const Table& functions)
{
    CSafeFunctionTable table;
    for (const auto& [sfId, pairs] : functions) {
        for (const auto& pair : pairs)
            EXPECT_TRUE(table.Add(sfId, pair)) << sfId;
    }
    return table;
}

// Functions 2 and 5 share input 10.
const Table TwoFunctions{{2, {{10, 20}, {11, 20}}}, {5, {{10, 21}}}};

TEST(CSafeFunctionTable, AddKeepsTheTableSound)
{
    CSafeFunctionTable table;
    EXPECT_FALSE(table.Add(3, 5, 5)) << "an element paired with itself";
    EXPECT_FALSE(table.Add(0, 1, 2)) << "function ids start at 1";
    EXPECT_FALSE(table.Add(-4, 1, 2));
    EXPECT_TRUE(table.Add(3, 1, 2));
    EXPECT_FALSE(table.Add(3, {1, 2})) << "a pair once per function";
    EXPECT_TRUE(table.Add(3, 2, 1));
    EXPECT_TRUE(table.Add(4, 1, 2)) << "the same pair in another function";
    EXPECT_EQ(table.GetTable(), (Table{{3, {{1, 2}, {2, 1}}}, {4, {{1, 2}}}}));
    EXPECT_TRUE(table.Exists(3));
    EXPECT_TRUE(table.Exists(3, {2, 1}));
    EXPECT_FALSE(table.Exists(3, {2, 3}));
    EXPECT_FALSE(table.Exists(7, {1, 2}));
}

TEST(CSafeFunctionTable, DeleteRemovesFunctionsWithoutPairs)
{
    CSafeFunctionTable table = tableOf({{3, {{1, 2}}}, {4, {{1, 2}, {5, 6}, {7, 8}}}});
    EXPECT_FALSE(table.Delete(3, {2, 1}));
    EXPECT_FALSE(table.Delete(9, {1, 2}));
    EXPECT_TRUE(table.Delete(3, {1, 2}, true));
    EXPECT_FALSE(table.Exists(3)) << "its only pair gone, the function goes";
    EXPECT_TRUE(table.Delete(4, {5, 6}));
    EXPECT_EQ(table.GetIOs(4), (CSafeFunctionTable::IOPairs{{1, 2}, {7, 8}})) << "the others keep their order";
    EXPECT_EQ(table.Delete(4), 1);
    EXPECT_EQ(table.Delete(4), 0);
    EXPECT_EQ(table.GetCount(), 0);

    table = tableOf({{1, {{10, 20}}}, {2, {{11, 20}, {12, 21}}}, {3, {{10, 22}, {13, 23}}}, {4, {{14, 24}}}});
    EXPECT_EQ(table.DeleteByIO(10), 2) << "both functions of input 10 go, with all their pairs";
    EXPECT_EQ(table.DeleteByIO(21), 1) << "outputs count too";
    EXPECT_EQ(table.DeleteByIO(99), 0);
    EXPECT_EQ(table.GetTable(), (Table{{4, {{14, 24}}}}));
    table.RemoveAll();
    EXPECT_EQ(table.GetCount(), 0);
}

TEST(CSafeFunctionTable, ReplacingIds)
{
    CSafeFunctionTable table = tableOf({{1, {{7, 8}, {3, 7}}}});
    table.ReplaceIOInSFTable(8, 7);
    EXPECT_EQ(table.GetIOs(1), (CSafeFunctionTable::IOPairs{{7, 7}, {3, 7}})) << "replacing skips the checks of Add";
    EXPECT_EQ(table.ReplaceIOInSFTable(7, 9), 2);
    EXPECT_EQ(table.GetIOs(1), (CSafeFunctionTable::IOPairs{{9, 7}, {3, 9}})) << "the input id first, once a pair";
    EXPECT_EQ(table.ReplaceIOInSFTable(42, 1), 0);

    struct SFIdCase
    {
        const char* what;
        long oldId;
        long newId;
        int result;
        Table after;
    };
    const SFIdCase cases[] = {
        {"onto an existing function", 2, 5, 1, {{5, {{10, 20}, {11, 20}}}}},
        {"onto a new id", 5, 9, 1, {{2, {{10, 20}, {11, 20}}}, {9, {{10, 21}}}}},
        {"onto itself", 2, 2, 1, TwoFunctions},
        {"an absent function", 3, 9, 0, TwoFunctions},
        {"onto id 0", 2, 0, 0, TwoFunctions},
        {"onto a negative id", 2, -1, 0, TwoFunctions},
    };
    for (const SFIdCase& c : cases) {
        CSafeFunctionTable replaced = tableOf(TwoFunctions);
        EXPECT_EQ(replaced.ReplaceSFId(c.oldId, c.newId), c.result) << c.what;
        EXPECT_EQ(replaced.GetTable(), c.after) << c.what;
    }
}

// A function of one output is replaced there while the function goes on serving the others.
TEST(CSafeFunctionTable, ReplacingAFunctionForOneOutput)
{
    struct OutputCase
    {
        const char* what;
        Table before;
        long oldId;
        long newId;
        long output;
        int result;
        Table after;
    };
    const OutputCase cases[] = {
        {"every pair of the output", TwoFunctions, 2, 7, 20, 2, {{5, {{10, 21}}}, {7, {{10, 20}, {11, 20}}}}},
        {"only the output's pairs", {{2, {{10, 20}, {10, 21}}}}, 2, 7, 20, 1, {{2, {{10, 21}}}, {7, {{10, 20}}}}},
        {"onto a function with the pair already", {{2, {{10, 20}}}, {5, {{11, 20}, {10, 20}}}}, 2, 5, 20, 1,
         {{5, {{11, 20}, {10, 20}}}}},
        {"onto none", TwoFunctions, 2, 0, 20, 2, {{5, {{10, 21}}}}},
        {"onto itself", TwoFunctions, 2, 2, 20, 0, TwoFunctions},
        {"another output's function", TwoFunctions, 5, 7, 20, 0, TwoFunctions},
        {"an absent function", TwoFunctions, 3, 7, 20, 0, TwoFunctions},
    };
    for (const OutputCase& c : cases) {
        CSafeFunctionTable table = tableOf(c.before);
        EXPECT_EQ(table.ReplaceSFForOutput(c.oldId, c.newId, c.output), c.result) << c.what;
        EXPECT_EQ(table.GetTable(), c.after) << c.what;
    }
}

TEST(CSafeFunctionTable, Queries)
{
    CSafeFunctionTable table = tableOf({{2, {{10, 20}, {11, 20}, {10, 21}}}, {5, {{11, 20}}}, {1, {{12, 22}}}});
    EXPECT_EQ(table.GetInputs(2), (std::vector<long>{10, 11, 10}));
    EXPECT_EQ(table.GetOutputs(2), (std::vector<long>{20, 20, 21}));
    EXPECT_TRUE(table.GetInputs(3).empty());
    EXPECT_TRUE(table.GetIOs(3).empty());
    EXPECT_EQ(table.GetSFs(), (std::set<long>{1, 2, 5}));
    EXPECT_EQ(table.GetSFForIOs(11, 20), 2) << "the lowest function with the pair";
    EXPECT_EQ(table.GetSFForIOs(12, 22), 1);
    EXPECT_EQ(table.GetSFForIOs(20, 11), -1);
}

TEST(CSafeFunctionTable, EqualOnlyWithTheSamePairsInTheSameOrder)
{
    const CSafeFunctionTable table = tableOf(TwoFunctions);
    CSafeFunctionTable copy(table);
    EXPECT_TRUE(copy == table);
    CSafeFunctionTable assigned = tableOf({{7, {{1, 2}}}});
    assigned = table;
    EXPECT_TRUE(assigned == table);
    EXPECT_TRUE(tableOf({{2, {{11, 20}, {10, 20}}}, {5, {{10, 21}}}}) != table) << "another order";
    EXPECT_TRUE(tableOf({{2, {{10, 20}, {11, 20}}}}) != table);
    EXPECT_TRUE(tableOf({{2, {{10, 20}, {11, 20}}}, {6, {{10, 21}}}}) != table);
    copy.Add(5, 1, 2);
    EXPECT_TRUE(copy != table) << "a copy of its own";
}

CSafeFunctionTable readTable(const QByteArray& bytes)
{
    return loadBytes(bytes, [](CArchive& ar) {
        CSafeFunctionTable table = tableOf({{9, {{1, 2}}}});
        table.Serialize(ar);
        return table;
    });
}

TEST(CSafeFunctionTable, ArchiveForm)
{
    const QByteArray bytes = layoutFixture("sf-table.bin");
    CSafeFunctionTable read = readTable(bytes);
    EXPECT_EQ(read.GetTable(), TwoFunctions) << "reading replaces the table";
    EXPECT_EQ(storedBytes([&](CArchive& ar) { read.Serialize(ar); }), bytes);
    EXPECT_EQ(readTable(layoutFixture("sf-table-refused.bin")).GetTable(), (Table{{6, {{1, 2}, {2, 1}}}}))
        << "the pairs Add refuses are dropped";
}

TEST(CSafeFunctionTable, DamagedArchivesFail)
{
    const QByteArray bytes = layoutFixture("sf-table.bin");
    const auto read = [](CArchive& ar) { CSafeFunctionTable().Serialize(ar); };
    // A class record cut before the end of its name is a bad class; any other cut ends the
    // file early.
    const qsizetype nameStart = 6;
    const qsizetype classRecordEnd = 24;
    for (qsizetype cut = 0; cut < bytes.size(); ++cut)
        EXPECT_EQ(loadFailure(bytes.left(cut), read),
                  cut >= nameStart && cut < classRecordEnd ? CArchiveException::badClass : CArchiveException::endOfFile)
            << "cut to " << cut;
    const QByteArray classRecord = bytes.left(classRecordEnd);
    expectEndOfFileBeforeAllocating({
        {"function count", classRecord + hexBytes("ffffff7f") + bytes.mid(28), read, 28},
        {"pair count", classRecord + hexBytes("01000000 02000000 ffffff7f") + bytes, read, 36},
    });
    QByteArray otherSchema = bytes;
    otherSchema[2] = 2;
    EXPECT_EQ(loadFailure(otherSchema, read), CArchiveException::badSchema);
}

using TableFile = RecordFile<CSafeFunctionTable>;

TEST(CSafeFunctionTable, XmlForm)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.xml"));
    TableFile written;
    written.record = tableOf(TwoFunctions);
    ASSERT_EQ(written.WriteXML(path), 1);
    expectInOrder(fileText(path), {"<Item Class=\"CSafeFunctionTable\">", "<IOTable>", "<SFId>", "2", "<IOs>",
                                   "<KeyItem>10<", "<itemValue>20<", "<KeyItem>11<", "<itemValue>20<", "</SFId>",
                                   "<SFId>", "5", "<IOs>", "<KeyItem>10<", "<itemValue>21<", "</IOTable>"});
    TableFile read;
    read.record = tableOf({{9, {{1, 2}}}});
    ASSERT_EQ(read.ReadXML(path), 1);
    EXPECT_EQ(read.record.GetTable(), TwoFunctions) << "reading replaces the table";
}

// A table file whose functions have the given id texts, each with the pair (1, 2).
QByteArray tableText(std::initializer_list<const char*> ids)
{
    QByteArray text = "<RecordFile><Item Class=\"CSafeFunctionTable\"><IOTable>";
    for (const char* id : ids)
        text += QByteArray("<SFId>") + id + "<IOs><itemValue><KeyItem>1</KeyItem><itemValue>2</itemValue></itemValue>"
                                            "</IOs></SFId>";
    return text + "</IOTable></Item></RecordFile>";
}

TEST(CSafeFunctionTable, XmlFunctionsWithInvalidIdsAreSkippedWithATrace)
{
    struct IdCase
    {
        const char* id;
        bool valid;
    };
    const IdCase cases[] = {{"3", true},          {"\n\t 7 \n", true}, {"2147483647", true}, {"0", false},
                            {"-3", false},        {"2147483648", false}, {"4x", false},      {"", false},
                            {"0x10", false},      {"1.5", false}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.xml"));
    for (const IdCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "id '" << c.id << "'");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(tableText({c.id, "11"}));
        file.close();
        const TraceRecorder traces;
        TableFile read;
        ASSERT_EQ(read.ReadXML(path), 1) << "the next function is read";
        EXPECT_TRUE(read.record.Exists(11));
        EXPECT_EQ(read.record.GetCount(), c.valid ? 2 : 1);
        EXPECT_EQ(TraceRecorder::lines().count("\nInvalid SF id on xml node SafetyFunctionTable of node IOTable."),
                  c.valid ? 0 : 1);
    }
}

TEST(CSafeFunctionTable, XmlFunctionReadTwiceKeepsItsFirstPairs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.xml"));
    QByteArray text = tableText({"4"});
    text.replace("</IOTable>", "<SFId>4<IOs><itemValue><KeyItem>5</KeyItem><itemValue>6</itemValue></itemValue>"
                               "<itemValue><KeyItem>7</KeyItem><itemValue>7</itemValue></itemValue></IOs></SFId>"
                               "<SFId>8<IOs><itemValue><KeyItem>7</KeyItem><itemValue>7</itemValue></itemValue>"
                               "</IOs></SFId></IOTable>");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    TableFile read;
    ASSERT_EQ(read.ReadXML(path), 1);
    EXPECT_EQ(read.record.GetTable(), (Table{{4, {{1, 2}}}})) << "and a function without a pair Add takes is not made";
}

} // namespace
