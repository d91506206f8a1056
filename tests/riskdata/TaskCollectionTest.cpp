#include "RiskRecordTestSupport.h"

#include "riskdata/CAnalisysTaskCollection.h"

using namespace RisksAssessmentSpace;
using namespace RiskRecordTest;

namespace {

// id -> name, description and body part, in id order.
QStringList contents(const CAnalisysTaskCollection& tasks)
{
    QStringList list;
    for (const auto& [id, task] : tasks.GetTasks())
        list << QStringLiteral("%1:%2/%3/%4").arg(id).arg(task->GetName(), task->GetDescription(), task->GetBodyPart());
    return list;
}

CAnalisysTaskCollection tasksWithIds(std::initializer_list<int> ids)
{
    CAnalisysTaskCollection tasks;
    for (int id : ids)
        tasks.Add(id, QStringLiteral("T%1").arg(id), QStringLiteral("D%1").arg(id), QStringLiteral("B%1").arg(id));
    return tasks;
}

QByteArray taskBytes(int id, const char* name, const char* description, const char* bodyPart)
{
    return storedBytes([&](CArchive& ar) {
        ar << qint32(id) << QString::fromLatin1(name) << QString::fromLatin1(description) << QString::fromLatin1(bodyPart);
    });
}

QByteArray count(qint32 n)
{
    return storedBytes([&](CArchive& ar) { ar << n; });
}

} // namespace

TEST(TaskCollection, AddKeepsTheFirstTaskOfAnId)
{
    CAnalisysTaskCollection tasks;
    EXPECT_EQ(tasks.Add(3, QStringLiteral("Clean"), QStringLiteral("first"), QStringLiteral("hand")), 1);
    EXPECT_EQ(tasks.Add(CAnalisysTask(3, QStringLiteral("Jam"), QStringLiteral("second"), QStringLiteral("arm"))), 0);
    ASSERT_NE(tasks.FindTask(3), nullptr);
    EXPECT_EQ(tasks.FindTask(3)->GetName(), QStringLiteral("Clean"));
    EXPECT_EQ(tasks.GetCount(), 1u);
    EXPECT_EQ(tasks.FindTask(4), nullptr);
}

TEST(TaskCollection, LastIdDeleteAndEquality)
{
    EXPECT_EQ(tasksWithIds({}).GetLastId(), 0);
    CAnalisysTaskCollection tasks = tasksWithIds({2, 9, 5});
    EXPECT_EQ(tasks.GetLastId(), 9);
    EXPECT_EQ(tasks.Delete(9), 1);
    EXPECT_EQ(tasks.Delete(9), 0);
    EXPECT_EQ(tasks.GetLastId(), 5);
    tasks.DeleteAll();
    EXPECT_EQ(tasks.GetCount(), 0u);

    EXPECT_TRUE(CAnalisysTask(1, QStringLiteral("a"), {}, {}) == CAnalisysTask(1, QStringLiteral("b"), {}, {}));
    EXPECT_FALSE(CAnalisysTask(1) == CAnalisysTask(2));
    EXPECT_EQ(CAnalisysTask().GetId(), 0);
}

TEST(TaskCollection, CopiesAreDeepAndReplaceTheTasks)
{
    const CAnalisysTaskCollection source = tasksWithIds({1, 2});
    CAnalisysTaskCollection copy = tasksWithIds({7});
    copy = source;
    EXPECT_EQ(contents(copy), contents(source));
    copy.FindTask(1)->SetName(QStringLiteral("changed"));
    EXPECT_EQ(source.FindTask(1)->GetName(), QStringLiteral("T1"));

    CAnalisysTaskCollection& self = copy;
    copy = self;
    EXPECT_EQ(copy.GetCount(), 2u);
    const CAnalisysTaskCollection constructed(source);
    EXPECT_EQ(contents(constructed), contents(source));
}

TEST(TaskCollection, ArchiveWritesTasksInIdOrderAndLoadingKeepsExistingTasks)
{
    CAnalisysTaskCollection written;
    written.Add(5, QStringLiteral("E"), QStringLiteral("e"), QStringLiteral("x"));
    written.Add(4, QStringLiteral("D"), QStringLiteral("d"), QStringLiteral("y"));
    const QByteArray bytes = store(written, CurrentVersion);
    EXPECT_EQ(bytes, count(2) + taskBytes(4, "D", "d", "y") + taskBytes(5, "E", "e", "x"));

    CAnalisysTaskCollection read;
    read.Add(4, QStringLiteral("mine"), {}, {});
    load(bytes, read, CurrentVersion);
    EXPECT_EQ(contents(read), (QStringList{QStringLiteral("4:mine//"), QStringLiteral("5:E/e/x")}));

    // A file with the same id twice keeps the first.
    CAnalisysTaskCollection twice;
    load(count(2) + taskBytes(6, "A", "", "") + taskBytes(6, "B", "", ""), twice, CurrentVersion);
    EXPECT_EQ(contents(twice), QStringList{QStringLiteral("6:A//")});
}

TEST(TaskCollection, DamagedBlocksAddNothing)
{
    const QByteArray two = count(2) + taskBytes(1, "A", "a", "h") + taskBytes(2, "B", "b", "h");
    const QByteArray cases[] = {
        two.left(two.size() - 1),
        count(0x7FFFFFFF) + taskBytes(1, "A", "a", "h"),
        count(-1) + taskBytes(1, "A", "a", "h"),
    };
    for (const QByteArray& bytes : cases) {
        CAnalisysTaskCollection tasks = tasksWithIds({9});
        EXPECT_EQ(loadFailure(bytes, [&](CArchive& ar) { tasks.Serialize(ar, CurrentVersion); }),
                  CArchiveException::endOfFile);
        EXPECT_EQ(contents(tasks), contents(tasksWithIds({9})));
    }
}

TEST(TaskCollection, XmlRoundTrip)
{
    CAnalisysTaskCollection written = tasksWithIds({3, 1});
    CAnalisysTaskCollection read = tasksWithIds({8});
    XmlFile file;
    ASSERT_TRUE(file.roundTrip(written, read));
    EXPECT_EQ(contents(read), contents(written));
}
