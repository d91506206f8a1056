// Program and user folders, folder creation, the small file services and outside programs.
#include "AppServicesFixture.h"
#include "PaddedFile.h"
#include "PipeWithoutWriter.h"
#include "ScopedHome.h"

#include "platform/CArchive.h"
#include "serialization/XMLFileText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray utf16le(const QString& text, bool withMark)
{
    QByteArray bytes = withMark ? QByteArray("\xFF\xFE", 2) : QByteArray();
    for (const QChar c : text) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}
} // namespace

TEST_F(AppServicesFixture, ProgramAndUserFoldersFollowTheProgramFolderAndTheUserRecord)
{
    host->SetProgramFolder(QStringLiteral("/opt/qentar"));
    EXPECT_EQ(host->GetImagePath(), QStringLiteral("/opt/qentar/imagenes/"));
    EXPECT_EQ(host->GetEPI_ImgPath(), QStringLiteral("/opt/qentar/imagenes/EPI_Img"));
    EXPECT_EQ(host->GetScoringsPath(), QStringLiteral("/opt/qentar/scorings/"));
    EXPECT_EQ(host->GetPLCsPath(), QStringLiteral("/opt/qentar/PLCs/"));
    EXPECT_EQ(host->GetTemplatesInstallationPath(), QStringLiteral("/opt/qentar/WordTemplates"));
    // New validation libraries are saved in the user's copy of the program's.
    EXPECT_EQ(host->GetValidationsPath(), QDir(app.userDataFolder).filePath(QStringLiteral("validations/")));

    EXPECT_EQ(host->GetUserImageFolder(), host->GetImagePath());
    EXPECT_EQ(host->GetLastUsedImageFolder(), host->GetImagePath());
    host->SetLastUsedImageFolder(QStringLiteral("C:\\x\\y.png"));
    EXPECT_EQ(host->GetLastUsedImageFolder(), QStringLiteral("C:\\x"));
    host->SetLastUsedImageFolder(QStringLiteral("/home/u/pics/a.png"));
    EXPECT_EQ(host->GetLastUsedImageFolder(), QStringLiteral("/home/u/pics"));
    host->SetUserImageFolder(QStringLiteral("/data/img"));
    EXPECT_EQ(host->GetUserImageFolder(), QStringLiteral("/data/img"));
}

TEST_F(AppServicesFixture, CatalogPicturePathsStayInsideTheCatalogsFolder)
{
    const QString catalogs = QDir(dir.path()).filePath(QStringLiteral("essd_catalogs"));
    const struct
    {
        QString catalog;
        QString picture;
        QString path; // below the catalogs folder, empty when refused
    } cases[] = {
        {"Door systems", "C:\\pics\\lock.png", "Door_systems/lock.png"},
        {"Valves", "valve.jpg", "Valves/valve.jpg"},
        {"..", "x.png", ""},
        {"a/../../etc", "passwd", ""},
        {"Ok", "..", ""},
        {"", "x.png", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(host->GetESDDeviceImagePath(c.catalog, c.picture),
                  c.path.isEmpty() ? QString() : catalogs + QLatin1Char('/') + c.path)
            << qPrintable(c.catalog);
}

TEST_F(AppServicesFixture, WordTemplatesAreCopiedOnlyIntoAFolderWithoutDocFiles)
{
    const QDir program(dir.path());
    ASSERT_TRUE(program.mkpath(QStringLiteral("WordTemplates")));
    writeFile(program.filePath(QStringLiteral("WordTemplates/report.doc")), "R");
    writeFile(program.filePath(QStringLiteral("WordTemplates/audit.DOC")), "A");
    writeFile(program.filePath(QStringLiteral("WordTemplates/notes.docx")), "N");

    const QString empty = program.filePath(QStringLiteral("user1"));
    const QString withDoc = program.filePath(QStringLiteral("user2"));
    const QString hiddenDoc = program.filePath(QStringLiteral("user3"));
    for (const QString& folder : {empty, withDoc, hiddenDoc})
        ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(withDoc + QStringLiteral("/MINE.DOC"), "M");
    writeFile(hiddenDoc + QStringLiteral("/.hidden.doc"), "H");

    const struct
    {
        QString folder;
        int copied;
    } cases[] = {{empty, 2}, {withDoc, 0}, {hiddenDoc, 2}, {program.filePath(QStringLiteral("missing")), 0}, {{}, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(host->CopyDefaultWordTemplates(c.folder), c.copied) << qPrintable(c.folder);
    EXPECT_TRUE(QFile::exists(empty + QStringLiteral("/audit.DOC")));
    EXPECT_FALSE(QFile::exists(empty + QStringLiteral("/notes.docx")));
    EXPECT_EQ(host->CopyDefaultWordTemplates(empty), 0); // now it holds doc files
}

TEST_F(AppServicesFixture, UserFoldersAreCreatedInTheHomeAndAnEmptyOneFailsTheResult)
{
    // The home is the profile, whatever name the user logged on with.
    const QDir root(dir.path());
    const ScopedHome home(root.filePath(QStringLiteral("home/ana")));
    dbUserData user;
    user.Usuario = QStringLiteral("../escape");
    user.PathImageFolder = root.filePath(QStringLiteral("u/img"));
    user.PathVDMAFolder = root.filePath(QStringLiteral("u/vdma"));
    user.PathUDMFolder = root.filePath(QStringLiteral("u/udm"));
    user.PathWordTemplatesFolder = root.filePath(QStringLiteral("u/word"));
    user.PathZub = root.filePath(QStringLiteral("u/projects"));
    EXPECT_TRUE(host->CreateUserFolders(user));
    for (const QString& path : {root.filePath(QStringLiteral("home/ana/Documents/Qentar")), user.PathImageFolder,
                                user.PathVDMAFolder, user.PathUDMFolder, user.PathWordTemplatesFolder, user.PathZub})
        EXPECT_TRUE(QFileInfo(path).isDir()) << qPrintable(path);
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("home"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("ana")});
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("escape"))));

    user.PathUDMFolder.clear();
    EXPECT_FALSE(host->CreateUserFolders(user));
}

TEST_F(AppServicesFixture, Utf16FilesBecomeWesternBytesWithoutLineFeeds)
{
    const QString path = QDir(dir.path()).filePath(QStringLiteral("u16.xml"));
    const struct
    {
        QByteArray file;
        QByteArray bytes;
    } cases[] = {
        {utf16le(QStringLiteral("<a>\r\n<b>é</b>\n<c/>"), true), QByteArray("<a>\r<b>\xE9</b><c/>")},
        {utf16le(QStringLiteral("x\n"), false), QByteArray("x")},
        {QByteArray(), QByteArray()},
    };
    for (const auto& c : cases) {
        writeFile(path, c.file);
        std::vector<char> bytes{'?'};
        ASSERT_EQ(CMovrekAppServices::ConvertUTF16FileToAnsi(path, bytes), 1);
        EXPECT_EQ(QByteArray(bytes.data(), qsizetype(bytes.size())), c.bytes + '\0');
    }
    std::vector<char> untouched{'k'};
    EXPECT_EQ(CMovrekAppServices::ConvertUTF16FileToAnsi(path + QStringLiteral(".missing"), untouched), 0);
    EXPECT_EQ(untouched, std::vector<char>{'k'});
}

// The XML files given to the conversion come from makers and other programs: a pipe would block
// it until some writer came, and a file of any size would be read whole.
TEST_F(AppServicesFixture, Utf16FilesAreConvertedOnlyFromPlainFilesOfASizeAnXMLFileHas)
{
    std::vector<char> untouched{'k'};
    EXPECT_FALSE(WaitedOnPipe(QStringLiteral("u16.xml"), [&](const QString& pipe) {
        EXPECT_EQ(CMovrekAppServices::ConvertUTF16FileToAnsi(pipe, untouched), 0);
    }));
    const QString large = QDir(dir.path()).filePath(QStringLiteral("large.xml"));
    writeFile(large, utf16le(QStringLiteral("<a/>"), true));
    ASSERT_TRUE(padFileTo(large, MaxXMLFileBytes + 1));
    EXPECT_EQ(CMovrekAppServices::ConvertUTF16FileToAnsi(large, untouched), 0);
    EXPECT_EQ(untouched, std::vector<char>{'k'});
}

TEST_F(AppServicesFixture, ProjectFileVersionNeedsTheZubMagic)
{
    const QString path = QDir(dir.path()).filePath(QStringLiteral("p.zub"));
    const struct
    {
        QByteArray bytes;
        int result;
        uint32_t version;
    } cases[] = {
        {QByteArray("ZUB\0\x65\x00\x01\x00", 8), 1, 0x00010065u},
        {QByteArray("ZUB\x01\x65\x00\x01\x00", 8), 0, 7u},
        {QByteArray("ZUB\0\x65", 5), 0, 7u},
        {QByteArray("TPX\0\x65\x00\x01\x00", 8), 0, 7u},
    };
    for (const auto& c : cases) {
        writeFile(path, c.bytes);
        uint32_t version = 7;
        EXPECT_EQ(CMovrekAppServices::ReadProjectFileVersion(path, version), c.result);
        EXPECT_EQ(version, c.version);
    }
    uint32_t version = 7;
    EXPECT_EQ(CMovrekAppServices::ReadProjectFileVersion(path + QStringLiteral("x"), version), 0);
}

// A pipe named like a project would block the reading of its header until some writer came.
TEST_F(AppServicesFixture, AProjectFileVersionIsReadFromAPlainFileOnly)
{
    uint32_t version = 7;
    EXPECT_FALSE(WaitedOnPipe(QStringLiteral("p.zub"), [&](const QString& pipe) {
        EXPECT_EQ(CMovrekAppServices::ReadProjectFileVersion(pipe, version), 0);
    }));
    EXPECT_EQ(version, 7u);
}

TEST_F(AppServicesFixture, SISTEMAIsReportedMissingWhenNoProgramHandlesItsFiles)
{
    // No desktop association for ".ssm" exists on a build machine.
    EXPECT_EQ(host->LaunchSISTEMA({QStringLiteral("--open"), QStringLiteral("a b.ssm")}), 0);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.startsWith(QStringLiteral("SISTEMA is not installed")));
    EXPECT_EQ(host->OpenFileWithSISTEMA(QStringLiteral("/tmp/x.ssm"), true), 0);
    EXPECT_EQ(host->boxes.size(), 1u); // nothing to ask without a program
    EXPECT_EQ(host->LaunchLanguageManagerAndWait(), 0);
}
