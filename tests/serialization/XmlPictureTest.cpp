#include "platform/MetafileRenderer.h"
#include "serialization/CMetaFile.h"
#include "serialization/CPicture.h"
#include "serialization/ISerializableObject.h"
#include "serialization/ISerializableXMLConfig.h"

#include "MetafileBytes.h"
#include "PictureSamples.h"
#include "QtPrinters.h"
#include "TraceRecorder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>

namespace {

// A document with one member of each picture kind.
class XmlAlbum : public ISerializableObject
{
public:
    XmlAlbum() { RegisterISerializableObject(this, "Album"); }
    ~XmlAlbum() override { delete m_logo; }
    XmlAlbum(const XmlAlbum&) = delete;
    XmlAlbum& operator=(const XmlAlbum&) = delete;

    int MapMembersOfClassToXML() override
    {
        MapMemberToXMLNode(&m_logo, "Logo");
        MapMemberToXMLNode(&m_owned, "Owned");
        MapMemberToXMLNode(&m_background, "Background");
        MapMemberToXMLNode(&m_photo, "Photo");
        MapMemberToXMLNode(&m_plan, "Plan");
        return 1;
    }

    void fill(const QImage& bitmap)
    {
        delete m_logo;
        m_logo = new CPicture(bitmap);
        m_owned = std::make_unique<CPicture>(bitmap.mirrored());
        m_background.CreateFromTrueColorBitmap(bitmap.scaled(8, 6));
        m_photo = bitmap.transformed(QTransform().rotate(90));
        m_plan.SetBits(sampleEnhancedMetafile());
    }

    // Each member's picture, a null image or empty bytes when it has none.
    QList<QImage> bitmaps() const
    {
        return {m_logo ? m_logo->GetBitmap() : QImage(), m_owned ? m_owned->GetBitmap() : QImage(),
                m_background.GetBitmap(), m_photo};
    }

    CPicture* m_logo = nullptr;
    std::unique_ptr<CPicture> m_owned;
    CPicture m_background;
    QImage m_photo;
    CMetaFile m_plan;
};

const char* const MemberNames[] = {"Logo", "Owned", "Background", "Photo", "Plan"};

bool sameAlbums(const XmlAlbum& a, const XmlAlbum& b)
{
    const QList<QImage> x = a.bitmaps(), y = b.bitmaps();
    for (qsizetype i = 0; i < x.size(); ++i) {
        if (x[i].isNull() != y[i].isNull() || !samePixels(x[i], y[i]))
            return false;
    }
    return a.m_plan.GetBits() == b.m_plan.GetBits();
}

bool isEmpty(const XmlAlbum& album)
{
    XmlAlbum empty;
    return sameAlbums(album, empty);
}

class XmlPictures : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(ISerializableXMLConfig::SetDefaultPathForImages(m_dir.path())); }
    void TearDown() override { ISerializableXMLConfig::SetDefaultPathForImages(QString()); }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString xmlPath() const { return path(QStringLiteral("album.xml")); }

    // The text of each element of the document, by element name.
    QMap<QString, QString> elementTexts() const
    {
        QFile file(xmlPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QMap<QString, QString> texts;
        static const QRegularExpression element(QStringLiteral("<(\\w+)>([^<]*)</\\1>"));
        for (const QRegularExpressionMatch& match : element.globalMatch(QString::fromUtf8(file.readAll())))
            texts.insert(match.captured(1), match.captured(2));
        return texts;
    }

    // A document whose members (all by default) name the file text.
    void writeDocument(const QString& text, const QList<const char*>& names = {std::begin(MemberNames),
                                                                                std::end(MemberNames)}) const
    {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Album>";
        for (const char* name : names)
            xml += QByteArray("<") + name + ">" + text.toUtf8() + "</" + name + ">";
        QFile file(xmlPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml + "</Album>\n");
    }

    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(XmlPictures, RoundTripAsFilesBesideTheXml)
{
    XmlAlbum album;
    album.fill(testBitmap());
    ASSERT_EQ(album.WriteXML(xmlPath()), 1);

    const QMap<QString, QString> texts = elementTexts();
    QStringList written;
    for (const char* name : MemberNames) {
        SCOPED_TRACE(name);
        const QString text = texts.value(QLatin1String(name));
        const QString extension = QLatin1String(name) == QLatin1String("Plan") ? "wmf" : "png";
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.%1$").arg(extension)).match(text).hasMatch())
            << text.toStdString();
        EXPECT_TRUE(QFileInfo(path(text)).isFile());
        written << path(text);
    }
    EXPECT_EQ(QStringList(written.begin(), written.end()).removeDuplicates(), 0);
    const CStringArray& listed = ISerializableXMLConfig::GetArrayOfFiles();
    EXPECT_EQ(QStringList(listed.begin(), listed.end()), written);

    XmlAlbum read;
    ASSERT_EQ(read.ReadXML(xmlPath()), 1);
    EXPECT_TRUE(sameAlbums(read, album));
    EXPECT_EQ(read.m_plan.GetWidth(), 254);
}

// A picture holding a metafile is written as a PNG of its drawing, as a bitmap is.
TEST_F(XmlPictures, MetafilePicturesAreWrittenAsTheirDrawing)
{
    for (const QByteArray& file : {leftHalfRedEmf(), leftHalfRedWmf()}) {
        XmlAlbum album;
        ASSERT_EQ(album.m_background.Load(reinterpret_cast<const unsigned char*>(file.constData()), unsigned(file.size())), 1);
        ASSERT_EQ(album.WriteXML(xmlPath()), 1);
        const QString text = elementTexts().value(QStringLiteral("Background"));
        ASSERT_TRUE(text.endsWith(QLatin1String(".png"))) << text.toStdString();

        const QImage written(path(text));
        const QImage expected = MetafileRenderer(file).toImage(album.m_background.GetImageSize());
        EXPECT_TRUE(samePixels(written, expected));
        EXPECT_EQ(written.pixelColor(written.width() / 4, written.height() / 2), QColor(Qt::red));
        EXPECT_EQ(written.pixelColor(written.width() * 3 / 4, written.height() / 2), QColor(Qt::white));
    }
}

// An export writes into a work folder and names the files under the folder it packs them
// into beside the XML; a reader resolves those names against the XML's folder.
TEST_F(XmlPictures, ReplacementFolderNamesThePackedFiles)
{
    QTemporaryDir work;
    ASSERT_TRUE(ISerializableXMLConfig::SetDefaultPathForImages(work.path()));
    ISerializableXMLConfig::SetReplaceImagePathsWith(QStringLiteral("Images"));
    XmlAlbum album;
    album.fill(testBitmap());
    ASSERT_EQ(album.WriteXML(xmlPath()), 1);

    for (const QString& text : elementTexts()) {
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(text.startsWith(QLatin1String("Images/")));
        const QString name = text.mid(7);
        const CStringArray& listed = ISerializableXMLConfig::GetArrayOfFiles();
        EXPECT_NE(std::find(listed.begin(), listed.end(), QDir(work.path()).filePath(name)), listed.end());
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Images"))));
        ASSERT_TRUE(QFile::rename(QDir(work.path()).filePath(name), path(text)));
    }

    ASSERT_TRUE(ISerializableXMLConfig::SetDefaultPathForImages(m_dir.path()));
    XmlAlbum read;
    ASSERT_EQ(read.ReadXML(xmlPath()), 1);
    EXPECT_TRUE(sameAlbums(read, album));
}

// Names from a document that lead out of the picture folder are never opened: the member
// is kept, a trace line tells, and the read goes on as for a missing file.
TEST_F(XmlPictures, NamesLeavingTheFolderAreRefused)
{
    QTemporaryDir outside;
    const QString outsidePicture = QDir(outside.path()).filePath(QStringLiteral("x.png"));
    ASSERT_TRUE(testBitmap().save(outsidePicture));
    ASSERT_TRUE(QFile::link(outside.path(), path(QStringLiteral("link"))));

    const QString texts[] = {outsidePicture, QStringLiteral("../") + QDir(outside.path()).dirName() + "/x.png",
                             QStringLiteral("inside/../../x.png"), QStringLiteral("..\\x.png"),
                             QStringLiteral("C:\\Temp\\x.png"), QStringLiteral("\\\\server\\share\\x.png"),
                             QStringLiteral("link/x.png")};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        writeDocument(text);
        XmlAlbum album;
        album.fill(testBitmap(2, 2));
        TraceRecorder traces;
        ASSERT_EQ(album.ReadXML(xmlPath()), 1);
        XmlAlbum expected;
        expected.fill(testBitmap(2, 2));
        EXPECT_TRUE(sameAlbums(album, expected));
        EXPECT_EQ(traces.lines().filter(QStringLiteral("refused")).filter(text).size(), 5)
            << traces.lines().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(XmlPictures, MissingFilesEmptyTheMembers)
{
    writeDocument(QStringLiteral("Images\\1234.png"));
    XmlAlbum album;
    album.fill(testBitmap());
    ASSERT_EQ(album.ReadXML(xmlPath()), 1);
    EXPECT_EQ(album.m_logo, nullptr);
    EXPECT_EQ(album.m_owned, nullptr);
    EXPECT_TRUE(isEmpty(album));

    // The same name in the folder's subfolder is found, backslashes and all.
    writeDocument(QStringLiteral("Images\\1234.png"), {"Logo", "Photo"});
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Images"))));
    ASSERT_TRUE(testBitmap().save(path(QStringLiteral("Images/1234.png"))));
    ASSERT_EQ(album.ReadXML(xmlPath()), 1);
    ASSERT_NE(album.m_logo, nullptr);
    EXPECT_TRUE(samePixels(album.m_logo->GetBitmap(), testBitmap()));
    EXPECT_TRUE(samePixels(album.m_photo, testBitmap()));

    // Without a folder to resolve against nothing is opened.
    writeDocument(QStringLiteral("Images\\1234.png"));
    ISerializableXMLConfig::SetDefaultPathForImages(QString());
    ASSERT_EQ(album.ReadXML(xmlPath()), 1);
    EXPECT_TRUE(isEmpty(album));
}

// A file that is there but cannot be loaded fails the read and leaves the member empty.
TEST_F(XmlPictures, UnreadableFilesFailTheRead)
{
    writeFile(QStringLiteral("bad.png"), "not a picture");
    for (const char* name : MemberNames) {
        SCOPED_TRACE(name);
        QFile file(xmlPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<Album><") + name + ">bad.png</" + name + "></Album>");
        file.close();
        XmlAlbum album;
        album.fill(testBitmap());
        EXPECT_EQ(album.ReadXML(xmlPath()), 0);
        const QList<QImage> read = album.bitmaps();
        const auto member = std::find_if(std::begin(MemberNames), std::end(MemberNames),
                                         [&](const char* n) { return std::strcmp(n, name) == 0; })
            - std::begin(MemberNames);
        for (qsizetype i = 0; i < read.size(); ++i)
            EXPECT_EQ(read[i].isNull(), i == member) << i;
        EXPECT_EQ(album.m_plan.IsEmpty(), member == 4);
    }
}

TEST_F(XmlPictures, NothingIsWrittenWithoutAPictureOrAFolder)
{
    XmlAlbum empty;
    ASSERT_EQ(empty.WriteXML(xmlPath()), 1);
    EXPECT_TRUE(elementTexts().isEmpty());

    XmlAlbum album;
    album.fill(testBitmap());
    ISerializableXMLConfig::SetDefaultPathForImages(QString());
    ASSERT_EQ(album.WriteXML(xmlPath()), 1);
    EXPECT_TRUE(elementTexts().isEmpty());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("album.xml")});
}

TEST_F(XmlPictures, WrittenFilesAreListedUntilDeletedOrTheFolderIsSetAgain)
{
    XmlAlbum album;
    album.fill(testBitmap());
    ASSERT_EQ(album.WriteXML(xmlPath()), 1);
    const CStringArray written = ISerializableXMLConfig::GetArrayOfFiles();
    ASSERT_EQ(written.size(), std::size(MemberNames));
    EXPECT_EQ(ISerializableXMLConfig::DeleteFilesOnArray(), int(written.size()));
    for (const QString& file : written)
        EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(ISerializableXMLConfig::DeleteFilesOnArray(), 0);

    ASSERT_EQ(album.WriteXML(xmlPath()), 1);
    EXPECT_EQ(ISerializableXMLConfig::GetArrayOfFiles().size(), written.size());
    ISerializableXMLConfig::SetDefaultPathForImages(m_dir.path());
    EXPECT_TRUE(ISerializableXMLConfig::GetArrayOfFiles().empty());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), qsizetype(written.size()) + 1);
}

// A picture due as a file that cannot be written leaves the document unwritten, so that a
// caller never takes a document missing its pictures for complete.
TEST_F(XmlPictures, APictureThatCannotBeWrittenFailsTheDocument)
{
    writeFile(QStringLiteral("album.xml"), "previous");
    XmlAlbum album;
    album.fill(testBitmap());
    ISerializableXMLConfig::SetDefaultPathForImages(path(QStringLiteral("gone")));
    EXPECT_EQ(album.WriteXML(xmlPath()), 0);
    EXPECT_EQ(ISerializableXMLConfig::GetUnwrittenPictureCount(), int(std::size(MemberNames)));
    QFile file(xmlPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("previous"));

    // The count belongs to the folder setting: a working folder writes the document again.
    ASSERT_TRUE(ISerializableXMLConfig::SetDefaultPathForImages(m_dir.path()));
    EXPECT_EQ(ISerializableXMLConfig::GetUnwrittenPictureCount(), 0);
    EXPECT_EQ(album.WriteXML(xmlPath()), 1);
}
