#include "ScopedClockAndGuids.h"
#include "platform/CUserDataStores.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace {

// A program folder and a user's data folder, and the files in them.
class UserDataStoresTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    QString program(const QString& name) const { return root.filePath(QStringLiteral("program/") + name); }
    QString data(const QString& name) const { return root.filePath(QStringLiteral("data/") + name); }
    CUserDataStores stores() const { return CUserDataStores(root.filePath("program"), root.filePath("data")); }

    static void write(const QString& path, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
        file.write(bytes);
    }
    // The file's bytes; nothing when there is no such file.
    static std::optional<QByteArray> read(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

    QTemporaryDir root;
};

TEST_F(UserDataStoresTest, TheFirstUseCopiesTheShippedFileAsTheUsersToWrite)
{
    write(program("databases/users.db"), "shipped");
    ASSERT_TRUE(QFile::setPermissions(program("databases/users.db"), QFile::ReadOwner | QFile::ReadOther));

    const QString copy = stores().FileCopy(QStringLiteral("databases/users.db"));

    EXPECT_EQ(copy, data("databases/users.db"));
    EXPECT_EQ(read(copy), QByteArray("shipped"));
    EXPECT_TRUE(QFile::permissions(copy) & QFile::WriteOwner);
    EXPECT_FALSE(QFile::permissions(copy) & (QFile::ReadOther | QFile::WriteOther));
    EXPECT_EQ(read(program("databases/users.db")), QByteArray("shipped"));
    EXPECT_FALSE(QFile::permissions(program("databases/users.db")) & QFile::WriteOwner);
}

TEST_F(UserDataStoresTest, AProgramUpdateReplacesOnlyACopyTheUserLeftAsShipped)
{
    const struct
    {
        const char* name;
        std::optional<QByteArray> usersChange; // written over the copy after its first use
        bool copyDeleted;
        std::optional<QByteArray> shippedLater; // nothing: the program no longer ships the file
        std::optional<QByteArray> copyAfter;    // nothing: no copy and an empty path
    } cases[] = {
        {"an untouched copy takes the new store", {}, false, "v2", "v2"},
        {"a changed copy stays over the new store", "mine", false, "v2", "mine"},
        {"a changed copy stays over the same store", "mine", false, "v1", "mine"},
        {"a deleted copy is made again", {}, true, "v2", "v2"},
        {"a copy outlives the shipped file", {}, false, {}, "v1"},
        {"a changed copy outlives the shipped file", "mine", false, {}, "mine"},
        {"nothing to copy gives no copy", {}, true, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(root.path()).removeRecursively() && QDir().mkpath(root.path()));
        write(program("qentar.sqlite"), "v1");
        ASSERT_EQ(stores().FileCopy(QStringLiteral("qentar.sqlite")), data("qentar.sqlite"));
        if (c.usersChange)
            write(data("qentar.sqlite"), *c.usersChange);
        if (c.copyDeleted) {
            ASSERT_TRUE(QFile::remove(data("qentar.sqlite")));
        }
        if (c.shippedLater) {
            write(program("qentar.sqlite"), *c.shippedLater);
        } else {
            ASSERT_TRUE(QFile::remove(program("qentar.sqlite")));
        }

        const QString copy = stores().FileCopy(QStringLiteral("qentar.sqlite"));

        EXPECT_EQ(copy, c.copyAfter ? data("qentar.sqlite") : QString());
        EXPECT_EQ(read(data("qentar.sqlite")), c.copyAfter);
        EXPECT_EQ(read(program("qentar.sqlite")), c.shippedLater);
    }
}

TEST_F(UserDataStoresTest, ACopyOfUnknownOriginIsKeptUnlessItIsTheShippedFile)
{
    write(program("a.db"), "v1");
    write(program("b.db"), "v1");
    write(data("a.db"), "from elsewhere");
    write(data("b.db"), "v1");

    EXPECT_EQ(read(stores().FileCopy(QStringLiteral("a.db"))), QByteArray("from elsewhere"));
    EXPECT_EQ(read(stores().FileCopy(QStringLiteral("b.db"))), QByteArray("v1"));
    // Found equal to the shipped file, the copy is known from then on and follows updates.
    write(program("a.db"), "v2");
    write(program("b.db"), "v2");
    EXPECT_EQ(read(stores().FileCopy(QStringLiteral("a.db"))), QByteArray("from elsewhere"));
    EXPECT_EQ(read(stores().FileCopy(QStringLiteral("b.db"))), QByteArray("v2"));
}

TEST_F(UserDataStoresTest, AFolderGetsTheShippedFilesAndKeepsTheUsersChoices)
{
    write(program("validations/guards.xml"), "guards v1");
    write(program("validations/relays.xml"), "relays v1");
    write(program("validations/sub/deep.xml"), "deep");
    write(data("validations/own.xml"), "own");

    EXPECT_EQ(stores().FolderCopy(QStringLiteral("validations")), data("validations"));
    EXPECT_EQ(QDir(data("validations")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("guards.xml"), QStringLiteral("own.xml"), QStringLiteral("relays.xml")}));

    ASSERT_TRUE(QFile::remove(data("validations/guards.xml")));
    write(data("validations/relays.xml"), "relays edited");
    write(program("validations/guards.xml"), "guards v2");
    write(program("validations/relays.xml"), "relays v2");
    write(program("validations/inputs.xml"), "inputs");
    EXPECT_EQ(stores().FolderCopy(QStringLiteral("validations")), data("validations"));

    EXPECT_EQ(read(data("validations/guards.xml")), std::nullopt) << "deleted by the user";
    EXPECT_EQ(read(data("validations/relays.xml")), QByteArray("relays edited"));
    EXPECT_EQ(read(data("validations/inputs.xml")), QByteArray("inputs"));
    EXPECT_EQ(read(data("validations/own.xml")), QByteArray("own"));
    EXPECT_EQ(read(program("validations/relays.xml")), QByteArray("relays v2"));
}

// A shipped store is read at a start only when its size or time tell it may have changed.
TEST_F(UserDataStoresTest, AShippedFileIsReadAgainWhenItsSizeOrTimeChanged)
{
    const QDateTime shippedAt = QDateTime::currentDateTime().addDays(-30);
    const struct
    {
        const char* name;
        int readAfterSeconds; // the clock's distance from the shipped file's time at the first start
        QByteArray shippedLater;
        int laterTimeSeconds; // the new file's time, from the first one's
        QByteArray copyAfter;
    } cases[] = {
        {"a file rewritten with its size and time is not read", 3600, "v2", 0, "v1"},
        {"a file of another time is read", 3600, "v2", 60, "v2"},
        {"a file of another size is read", 3600, "v22", 0, "v22"},
        {"a file read just after its change is read at the next start too", 1, "v2", 0, "v2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(root.path()).removeRecursively() && QDir().mkpath(root.path()));
        const auto ship = [&](const QByteArray& bytes, const QDateTime& time) {
            write(program("qentar.sqlite"), bytes);
            QFile file(program("qentar.sqlite"));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime));
        };
        ship("v1", shippedAt);
        {
            const ScopedClockAndGuids clock(shippedAt.addSecs(c.readAfterSeconds));
            ASSERT_EQ(read(stores().FileCopy(QStringLiteral("qentar.sqlite"))), QByteArray("v1"));
        }
        ship(c.shippedLater, shippedAt.addSecs(c.laterTimeSeconds));

        EXPECT_EQ(read(stores().FileCopy(QStringLiteral("qentar.sqlite"))), c.copyAfter);
    }
}

TEST_F(UserDataStoresTest, NoDataFolderGivesNoCopy)
{
    write(program("qentar.sqlite"), "v1");
    write(root.filePath(QStringLiteral("data")), "a file where the folder should be");

    EXPECT_TRUE(stores().FileCopy(QStringLiteral("qentar.sqlite")).isEmpty());
    EXPECT_TRUE(stores().FolderCopy(QStringLiteral("validations")).isEmpty());
    EXPECT_TRUE(CUserDataStores(root.filePath("program"), {}).FileCopy(QStringLiteral("qentar.sqlite")).isEmpty());
    EXPECT_EQ(read(program("qentar.sqlite")), QByteArray("v1"));
}

} // namespace

// Records written by earlier versions hold SHA-256 digests; they still tell an untouched copy
// from a changed one.
TEST_F(UserDataStoresTest, AnEarlierVersionsRecordStillTellsAnUntouchedCopyFromAChangedOne)
{
    const struct
    {
        const char* name;
        QByteArray copy;
        QByteArray shipped;
        QByteArray copyAfter;
    } cases[] = {
        {"an untouched copy takes the new store", "v1", "v2", "v2"},
        {"a changed copy stays over the new store", "mine", "v2", "mine"},
        {"an untouched copy stays as shipped", "v1", "v1", "v1"},
    };
    const QString sha256OfV1 = QString::fromLatin1(QCryptographicHash::hash("v1", QCryptographicHash::Sha256).toHex());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(root.path()).removeRecursively() && QDir().mkpath(root.path()));
        write(data("shipped.ini"), "[General]\nqentar.sqlite=@ByteArray(" + sha256OfV1.toLatin1() + ")\n");
        write(data("qentar.sqlite"), c.copy);
        write(program("qentar.sqlite"), c.shipped);

        EXPECT_EQ(read(stores().FileCopy(QStringLiteral("qentar.sqlite"))), c.copyAfter);
        // The record now follows the copy under the newer method, as one made by this version does.
        write(program("qentar.sqlite"), "v3");
        EXPECT_EQ(read(stores().FileCopy(QStringLiteral("qentar.sqlite"))), c.copy == "mine" ? "mine" : QByteArray("v3"));
    }
}
