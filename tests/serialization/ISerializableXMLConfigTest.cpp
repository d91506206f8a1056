#include "serialization/ISerializableXMLConfig.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

TEST(ISerializableXMLConfig, FolderAndWrittenFiles)
{
    ISerializableXMLConfig::SetDefaultPathForImages(QString());
    EXPECT_EQ(ISerializableXMLConfig::AddPathToArray(QStringLiteral("x.png")), -1);
    ISerializableXMLConfig::SetReplaceImagePathsWith(QStringLiteral("Images"));
    EXPECT_TRUE(ISerializableXMLConfig::GetReplacePathForImages().isNull());

    QTemporaryDir dir;
    EXPECT_FALSE(ISerializableXMLConfig::SetDefaultPathForImages(dir.filePath(QStringLiteral("none"))));
    EXPECT_EQ(ISerializableXMLConfig::GetDefPathForImages(), dir.filePath(QStringLiteral("none")));
    ASSERT_TRUE(ISerializableXMLConfig::SetDefaultPathForImages(dir.path()));
    ISerializableXMLConfig::SetReplaceImagePathsWith(QStringLiteral("Images"));
    EXPECT_EQ(ISerializableXMLConfig::GetReplacePathForImages(), QStringLiteral("Images"));

    const QString written = dir.filePath(QStringLiteral("1.png"));
    QFile(written).open(QIODevice::WriteOnly);
    EXPECT_EQ(ISerializableXMLConfig::AddPathToArray(written), 0);
    EXPECT_EQ(ISerializableXMLConfig::AddPathToArray(dir.filePath(QStringLiteral("gone.png"))), 1);
    EXPECT_EQ(ISerializableXMLConfig::DeleteFilesOnArray(), 1);
    EXPECT_FALSE(QFile::exists(written));
    EXPECT_TRUE(ISerializableXMLConfig::GetArrayOfFiles().empty());

    // Setting the folder again starts a new list and clears the replacement.
    ISerializableXMLConfig::AddPathToArray(written);
    ISerializableXMLConfig::SetDefaultPathForImages(dir.path());
    EXPECT_TRUE(ISerializableXMLConfig::GetArrayOfFiles().empty());
    EXPECT_TRUE(ISerializableXMLConfig::GetReplacePathForImages().isNull());
    ISerializableXMLConfig::SetDefaultPathForImages(QString());
}
