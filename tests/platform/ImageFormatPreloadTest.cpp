#include "platform/ImageFormatPreload.h"

#include <QFile>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The image format plugins this process has mapped, read from its own memory map.
int mappedImageFormatPlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    QSet<QByteArray> files;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/"))
            files.insert(line.mid(line.indexOf('/')));
    return int(files.size());
}

} // namespace

// In a process of its own, where no picture has been read yet.
TEST(ImageFormatPreloadDeathTest, TheImageFormatPluginsAreOpenOnceItIsGone)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (mappedImageFormatPlugins() != 0)
                std::_Exit(2);
            { const ImageFormatPreload preload; }
            std::_Exit(mappedImageFormatPlugins() > 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
