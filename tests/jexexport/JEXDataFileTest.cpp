#include "JEXExportFixture.h"
#include "PLDiagramProject.h"
#include "TestData.h"
#include "ZipPackage.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/ISerializableXMLConfig.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

namespace {

class JEXDataFile : public JEXExportFixture
{
protected:
    JEXDataFile() { PLDiagramProject::Fill(document); }

    std::vector<QByteArray> entryNames() const
    {
        std::vector<QByteArray> names;
        for (const auto& member : readZipMembers(target()))
            names.push_back(member.first);
        return names;
    }
};

} // namespace

TEST_F(JEXDataFile, AProjectWithoutPicturesGivesTheFolderAndItsXMLForm)
{
    EXPECT_EQ(document.WriteJEXDataFile(target()), 1);
    const ZipMembers members = readZipMembers(target());
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].first, QByteArray("Images/"));
    EXPECT_EQ(members[1].first, QByteArray("layout.xml"));

    const QString plain = QDir(output.path()).filePath(QStringLiteral("plain.xml"));
    ASSERT_EQ(document.WriteXML(plain), 1);
    EXPECT_EQ(members[1].second, fileBytes(plain)) << "the document's own XML form";
    EXPECT_TRUE(members[1].second.contains("<ProjectName>"));
    EXPECT_TRUE(temporaryEntries().isEmpty()) << "the private temporary folder is gone";
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(JEXDataFile, PicturesGoUnderTheFolderThatTheXMLNamesThemIn)
{
    QImage logo(8, 6, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const QString logoFile = QDir(output.path()).filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(logoFile));
    ASSERT_EQ(document.SetLogoPicture(logoFile), 1);

    EXPECT_EQ(document.WriteJEXDataFile(target()), 1);
    const ZipMembers members = readZipMembers(target());
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[1].first, QByteArray("layout.xml"));
    const QByteArray picture = members[2].first;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Images/[0-9]+\\.png$")).match(QString::fromLatin1(picture)).hasMatch())
        << picture.constData();
    EXPECT_TRUE(members[1].second.contains(picture)) << "layout.xml names the picture where the archive holds it";
    EXPECT_EQ(QImage::fromData(members[2].second).size(), QSize(8, 6));
    EXPECT_TRUE(temporaryEntries().isEmpty());
    EXPECT_TRUE(ISerializableXMLConfig::GetDefPathForImages().isNull()) << "the picture settings are given back";
}

TEST_F(JEXDataFile, AFailureIsShownAndLeavesNothingBehind)
{
    // A folder of the file's name cannot be replaced by the archive.
    ASSERT_TRUE(QDir(output.path()).mkdir(QStringLiteral("line.jex")));
    EXPECT_EQ(document.WriteJEXDataFile(target()), 0);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("ERROR: Could not package data on file. Reason: Not enough memory "
                                                  "or file to compress was invalid."));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
    EXPECT_TRUE(QFileInfo(target()).isDir());
    EXPECT_EQ(QDir(output.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"line.jex"});
    EXPECT_TRUE(temporaryEntries().isEmpty());
}

TEST_F(JEXDataFile, WithoutATemporaryFolderNothingIsWritten)
{
    const ScopedTemporaryFolder missing(QDir(temporary.path()).filePath(QStringLiteral("none")));
    EXPECT_EQ(document.WriteJEXDataFile(target()), 0);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt,
              QStringLiteral("Could not get Windows temporary folder location for this machine. Proccess aborted."));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
    EXPECT_FALSE(QFileInfo::exists(target()));
}
