// The icon cache index of a theme folder: what it lists, and when it is not to be trusted.
#include "app/CIconCacheFile.h"

#include "IconCacheIndex.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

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
    write(iconCacheIndexOf({QStringLiteral("document-new"), QStringLiteral("edit-copy")}));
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
    const QByteArray good = iconCacheIndexOf({QStringLiteral("zoom-in")});
    const Case cases[] = {
        {"older than the theme folder", good, "."},
        {"older than a folder it lists", good, "48x48/actions"},
        {"of another major version", iconCacheIndexOf({QStringLiteral("zoom-in")}, 2), nullptr},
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
