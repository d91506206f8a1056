// The icon cache index of a theme folder: what it lists, and when it is not to be trusted.
#include "app/CIconCacheFile.h"

#include "IconCacheIndex.h"
#include "PaddedFile.h"
#include "PipeWithoutWriter.h"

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
    // The index written after its folders were last changed, or before when a folder is named;
    // grown with zeros to paddedTo bytes when that is more than the index.
    void write(const QByteArray& index, const char* newerFolder = nullptr, qint64 paddedTo = 0)
    {
        QFile file(indexPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(index);
        file.close();
        if (paddedTo > index.size()) {
            ASSERT_TRUE(padFileTo(indexPath(), paddedTo));
        }
        stampIndexNewer(newerFolder);
    }
    QString indexPath() const { return QDir(theme.path()).filePath(QStringLiteral("icon-theme.cache")); }
    // The index's time after its folders', but for the folder named.
    void stampIndexNewer(const char* newerFolder = nullptr) const
    {
        for (const char* folder : {".", "48x48/actions"})
            stamp(QDir(theme.path()).filePath(QLatin1String(folder)), earlier);
        stamp(indexPath(), later);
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
        qint64 paddedTo = 0;
    };
    const QByteArray good = iconCacheIndexOf({QStringLiteral("zoom-in")});
    const Case cases[] = {
        {"older than the theme folder", good, "."},
        {"older than a folder it lists", good, "48x48/actions"},
        {"of another major version", iconCacheIndexOf({QStringLiteral("zoom-in")}, 2), nullptr},
        {"cut short", good.left(good.size() - 12), nullptr},
        {"empty", QByteArray(), nullptr},
        {"larger than any index", good, nullptr, (qint64(64) << 20) + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.index, c.newerFolder, c.paddedTo);
        const CIconCacheFile index(theme.path());
        EXPECT_FALSE(index.IsValid() && index.Lists(QStringLiteral("zoom-in")));
        if (c.newerFolder || c.index.isEmpty() || c.paddedTo) {
            EXPECT_FALSE(index.IsValid());
        }
    }
    EXPECT_FALSE(CIconCacheFile(QDir(theme.path()).filePath(QStringLiteral("none"))).IsValid());
}

// A pipe in the index's place would hold the start-up until some writer came: it is not read.
TEST_F(IconCacheFile, APipeInPlaceOfTheIndexIsNotWaitedFor)
{
    PipeWithoutWriter pipe(indexPath());
    ASSERT_TRUE(pipe.IsMade());
    stampIndexNewer();
    bool valid = true;
    EXPECT_FALSE(pipe.WaitedFor([&] { valid = CIconCacheFile(theme.path()).IsValid(); }));
    EXPECT_FALSE(valid);
}

} // namespace
