// The icon cache index of a theme folder: what it lists, and when it is not to be trusted.
#include "app/CIconCacheFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// An index as the desktop's cache tool writes it: one bucket chaining the names, each name with
// one picture in the folder "48x48/actions".
QByteArray indexOf(const QStringList& names, quint16 majorVersion = 1)
{
    QByteArray data(12, '\0');
    const auto put16 = [&](quint16 value) { data.append(char(value >> 8)).append(char(value & 0xff)); };
    const auto put32 = [&](quint32 value) { put16(quint16(value >> 16)); put16(quint16(value & 0xffff)); };
    const auto set32 = [&](int at, quint32 value) { qToBigEndian(value, data.data() + at); };
    qToBigEndian(majorVersion, data.data());
    const int folderList = int(data.size());
    set32(8, quint32(folderList));
    put32(1);
    put32(quint32(data.size() + 4));
    data.append("48x48/actions").append('\0');
    const int hash = int(data.size());
    set32(4, quint32(hash));
    put32(1);
    put32(names.isEmpty() ? 0xffffffffu : quint32(data.size() + 4));
    for (int i = 0; i < names.size(); ++i) {
        const int entry = int(data.size());
        const int name = entry + 24;
        put32(i + 1 < names.size() ? quint32(name + names[i].toUtf8().size() + 1) : 0xffffffffu);
        put32(quint32(name));
        put32(quint32(entry + 12));
        put32(1); // one picture: in the first folder, without flags or data of its own
        put16(0);
        put16(0);
        put32(0);
        data.append(names[i].toUtf8()).append('\0');
    }
    return data;
}

class IconCacheFile : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(theme.isValid());
        ASSERT_TRUE(QDir(theme.path()).mkpath(QStringLiteral("48x48/actions")));
    }
    // The index written after its folders were last changed, or before when a folder is named.
    void write(const QByteArray& index, const char* newerFolder = nullptr)
    {
        const QString path = QDir(theme.path()).filePath(QStringLiteral("icon-theme.cache"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(index);
        file.close();
        for (const char* folder : {".", "48x48/actions"})
            stamp(QDir(theme.path()).filePath(QLatin1String(folder)), earlier);
        stamp(path, later);
        if (newerFolder)
            stamp(QDir(theme.path()).filePath(QLatin1String(newerFolder)), later + 1);
    }
    static void stamp(const QString& path, qint64 seconds)
    {
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << qPrintable(path);
    }
    QTemporaryDir theme;
    static constexpr qint64 earlier = 1700000000;
    static constexpr qint64 later = earlier + 60;
};

TEST_F(IconCacheFile, ListsTheNamesOfItsChainAndNoOther)
{
    write(indexOf({QStringLiteral("document-new"), QStringLiteral("edit-copy")}));
    const CIconCacheFile index(theme.path());
    ASSERT_TRUE(index.IsValid());
    EXPECT_TRUE(index.Lists(QStringLiteral("document-new")));
    EXPECT_TRUE(index.Lists(QStringLiteral("edit-copy")));
    EXPECT_FALSE(index.Lists(QStringLiteral("document")));
    EXPECT_FALSE(index.Lists(QStringLiteral("edit-copy-symbolic")));
    EXPECT_FALSE(index.Lists(QString()));
}

TEST_F(IconCacheFile, IsNotTrustedWhenOlderThanAFolderUnknownOrCut)
{
    struct Case {
        const char* what;
        QByteArray index;
        const char* newerFolder;
    };
    const QByteArray good = indexOf({QStringLiteral("zoom-in")});
    const Case cases[] = {
        {"older than the theme folder", good, "."},
        {"older than a folder it lists", good, "48x48/actions"},
        {"of another major version", indexOf({QStringLiteral("zoom-in")}, 2), nullptr},
        {"cut short", good.left(good.size() - 12), nullptr},
        {"empty", QByteArray(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.index, c.newerFolder);
        const CIconCacheFile index(theme.path());
        EXPECT_FALSE(index.IsValid() && index.Lists(QStringLiteral("zoom-in")));
        if (c.newerFolder || c.index.isEmpty())
            EXPECT_FALSE(index.IsValid());
    }
    EXPECT_FALSE(CIconCacheFile(QDir(theme.path()).filePath(QStringLiteral("none"))).IsValid());
}

} // namespace
