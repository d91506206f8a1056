#include "app/ButtonImage.h"
#include "app/CDLLResourceCollection.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
QString sharedResBundle()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin/SharedRes.rcc"));
}
} // namespace

TEST(ButtonImage, TakesTheBundlePictureAndClearsOtherwise)
{
    CDLLResourceCollection bundle;
    ASSERT_EQ(bundle.Load(sharedResBundle()), 1) << "the build makes SharedRes.rcc beside the program";

    struct Case
    {
        const char* name;
        quint32 id;
        bool bundleGiven;
        bool hasImage;
    };
    const Case cases[] = {
        {"bitmap of the bundle", 1002, true, true},
        {"id 0 clears", 0, true, false},
        {"invalid id clears", 0x10000, true, false},
        {"missing picture clears", 4242, true, false},
        {"no bundle, no program picture", 1002, false, false},
    };
    for (const Case& c : cases) {
        QPushButton button;
        button.setIcon(QPixmap(4, 4));
        SetButtonImageFromResource(&button, c.bundleGiven ? &bundle : nullptr, c.id);
        EXPECT_EQ(!button.icon().isNull(), c.hasImage) << c.name;
    }
}
