#include "serialization/PathUtils.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace {
void touch(const QString& path, QFileDevice::Permissions permissions = {})
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.close();
    if (permissions)
        file.setPermissions(permissions);
}
} // namespace

TEST(PathUtilsNames, AddTrailingBackslash)
{
    struct Case
    {
        const char* path;
        bool appended;
        const char* result;
    };
    const Case cases[] = {
        {"C:\\data\\", false, "C:\\data\\"},
        {"", true, "\\"},
        {"C:\\data", true, "C:\\data\\"},
        {"data/", true, "data/\\"},
    };
    for (const Case& c : cases) {
        QString path = QLatin1String(c.path);
        EXPECT_EQ(AddTrailingBackslash(path), c.appended) << c.path;
        EXPECT_EQ(path, QLatin1String(c.result));
    }
}

TEST(PathUtilsNames, FileNameFromPath)
{
    struct Case
    {
        const char* path;
        bool withoutExtension;
        const char* name;
    };
    const Case cases[] = {
        {"C:\\x\\report.tar.gz", false, "report.tar.gz"},
        {"C:\\x\\report.tar.gz", true, "report.tar"},
        {"/tmp/a/b.xml", true, "b"},
        {"noext", true, "noext"},
        {"dir/", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFileNameFromPath(QLatin1String(c.path), c.withoutExtension), QLatin1String(c.name)) << c.path;
}

TEST(PathUtilsNames, SanitizeFileName)
{
    struct Case
    {
        const char* text;
        bool czech;
        const char* sanitized;
    };
    const Case cases[] = {
        {"a/b:c*d", false, "a-b c-d"},
        {"say \"hi\"", false, "say 'hi'"},
        {"x\r\ny|z?<>;\\", false, "xy-z-   -"},
        {"Čeština/ž", true, "Cestina-z"},
        {"Čeština", false, "Čeština"},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.text);
        SanitizeFileName(text, c.czech);
        EXPECT_EQ(text, QString::fromUtf8(c.sanitized)) << c.text;
    }
}

TEST(PathUtilsNames, RemoveCzechDiacritics)
{
    QString text = QStringLiteral("ČčĎĚěŇňŘřŠšŤŮůÝýŽž ďťá");
    RemoveCzechDiacritics(text);
    EXPECT_EQ(text, QStringLiteral("CcDEeNnRrSsTUuYyZz ďťá")) << "only the listed letters change";
}

TEST(PathUtilsNames, ExcelSheetName)
{
    const QString forty(40, QLatin1Char('x'));
    const QString spaced = QStringLiteral("Risk assessment of the press line 4"); // 35 characters
    const QString shortSpaced = QStringLiteral("Risk assessment line 4");
    struct Case
    {
        QString name;
        bool removeSpaces;
        QString sheet;
    };
    const Case cases[] = {
        {QStringLiteral("Área: [nueva]/2024?"), false, QStringLiteral("Area  nueva-2024")},
        {forty, false, forty.left(31)},
        {spaced, true, QStringLiteral("Riskassessmentofthepressline4")},
        {spaced, false, spaced.left(31)},
        {shortSpaced, true, shortSpaced},
        {QStringLiteral("x_y*z\\w"), false, QStringLiteral("xyz-w")},
        {QStringLiteral("óòèéàáíìúùÓÒÈÉÀÁÍÌÚÙ"), false, QStringLiteral("ooeeaaiiuuOOEEAAIIUU")},
        {QStringLiteral("''O'Neil's''"), false, QStringLiteral("O'Neil's")},
        {QStringLiteral("'"), false, QString()},
        {QString(30, QLatin1Char('x')) + QStringLiteral("'yz"), false, QString(30, QLatin1Char('x'))},
        {QStringLiteral("Press\r\nline\t4"), false, QStringLiteral("Press line 4")},
        {QStringLiteral("PLC\x02\x7f\u0085\uffff1"), false, QStringLiteral("PLC1")},
        {QStringLiteral("Project Information:"), false, QStringLiteral("Project Information")},
        {QStringLiteral(" ' Hall: "), false, QStringLiteral("Hall")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeValidExcelSheetName(c.name, c.removeSpaces), c.sheet) << c.name.toStdString();
}

TEST(PathUtilsFiles, ExistingXmlFile)
{
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("a.XML")));
    touch(dir.filePath(QStringLiteral("b.xml.bak")));
    QDir(dir.path()).mkdir(QStringLiteral("folder.xml"));
    const std::pair<QString, bool> cases[] = {
        {dir.filePath(QStringLiteral("a.XML")), true},
        {dir.filePath(QStringLiteral("b.xml.bak")), false},
        {dir.filePath(QStringLiteral("missing.xml")), false},
        {dir.filePath(QStringLiteral("folder.xml")), false},
        {QString(), false},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(IsExistingXMLFile(path), expected) << path.toStdString();
}

TEST(PathUtilsFiles, RelativeAndAbsolutePaths)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("project"));
    touch(base + QStringLiteral("/img/p.png"));
    touch(dir.filePath(QStringLiteral("shared/s.png")));

    const std::pair<QString, QString> relative[] = {
        {base + QStringLiteral("/img/p.png"), QStringLiteral("img/p.png")},
        {dir.filePath(QStringLiteral("shared/s.png")), QStringLiteral("../shared/s.png")},
        {QStringLiteral("http://example.com/a.png"), QStringLiteral("http://example.com/a.png")},
        {dir.filePath(QStringLiteral("missing.png")), dir.filePath(QStringLiteral("missing.png"))},
        {QStringLiteral("img/p.png"), QStringLiteral("img/p.png")},
    };
    for (const auto& [path, expected] : relative) {
        QString result;
        EXPECT_TRUE(MakeRelativePathOrURL(path, result, base));
        EXPECT_EQ(result, expected) << path.toStdString();
        if (!IsURL(path)) {
            EXPECT_EQ(MakeAbsolutePathOrURL(result, base), QDir::cleanPath(QDir(base).absoluteFilePath(path)));
        }
    }

    struct Case
    {
        const char* path;
        const char* base;
        const char* absolute;
    };
    const Case absolute[] = {
        {"", "/base", ""},
        {"mailto:someone@example.com", "/base", "mailto:someone@example.com"},
        {"img\\..\\p.png", "/base", "/base/p.png"},
        {"./a/../../b", "/base/sub", "/base/b"},
        {"/abs/x.png", "/base", "/abs/x.png"},
        {"C:\\images\\x.png", "/base", "C:\\images\\x.png"},
        {"rel.png", "", "rel.png"},
    };
    for (const Case& c : absolute)
        EXPECT_EQ(MakeAbsolutePathOrURL(QLatin1String(c.path), QLatin1String(c.base)), QLatin1String(c.absolute))
            << c.path;
}

TEST(PathUtilsFiles, ListFilesRecursive)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char* name : {"a.XML", "b.xml.bak", ".hidden.xml", "xml", "sub/c.xml", "sub/deeper/d.Xml", ".dot/e.xml"})
        touch(root + QLatin1Char('/') + QLatin1String(name));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/a.XML"), root + QStringLiteral("/sub/link.xml")));
    ASSERT_TRUE(QFile::link(root, root + QStringLiteral("/sub/loop"))) << "a folder link must not be followed";

    struct Case
    {
        bool recurse;
        bool namesOnly;
        QStringList files;
    };
    const Case cases[] = {
        {false, false, {root + QStringLiteral("/a.XML")}},
        {true, false,
         {root + QStringLiteral("/a.XML"), root + QStringLiteral("/sub/c.xml"), root + QStringLiteral("/sub/deeper/d.Xml"),
          root + QStringLiteral("/sub/link.xml")}},
        {true, true,
         {QStringLiteral("a.XML"), QStringLiteral("c.xml"), QStringLiteral("d.Xml"), QStringLiteral("link.xml")}},
    };
    for (const Case& c : cases) {
        QStringList files{QStringLiteral("kept")};
        EXPECT_EQ(ListFilesRecursive(files, root, QStringLiteral("xml"), c.recurse, c.namesOnly, true),
                  c.files.size() + 1);
        EXPECT_EQ(files.takeFirst(), QLatin1String("kept")) << "the list is added to, not emptied";
        files.sort();
        EXPECT_EQ(files, c.files) << c.recurse << c.namesOnly;
    }

    QStringList untouched{QStringLiteral("kept")};
    EXPECT_EQ(ListFilesRecursive(untouched, root + QStringLiteral("/missing"), QStringLiteral("xml"), true, false, false), 0);
    EXPECT_EQ(untouched.size(), 1);
}

TEST(PathUtilsFiles, KnownFolder)
{
    QString path;
    EXPECT_TRUE(GetKnownFolder(QStandardPaths::HomeLocation, path));
    EXPECT_EQ(path, QDir::homePath());
}

TEST(PathUtilsFiles, AccessRights)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data.txt"));
    const QString script = dir.filePath(QStringLiteral("run.sh"));
    const QString locked = dir.filePath(QStringLiteral("locked.txt"));
    const QFileDevice::Permissions readWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    touch(data, readWrite);
    touch(script, readWrite | QFileDevice::ExeOwner);
    touch(locked, QFileDevice::ReadOwner);

    struct Case
    {
        QString path;
        unsigned access;
        bool granted;
    };
    std::vector<Case> cases = {
        {data, ReadAccess, true},
        {data, ReadAccess | WriteAccess, true},
        {data, ExecuteAccess, false},
        {data, ReadAccess | ExecuteAccess, false},
        {script, ExecuteAccess, true},
        {dir.path(), ReadAccess | ExecuteAccess, true},
        {dir.filePath(QStringLiteral("missing")), 0, false},
        {data, 0, true},
        {QString(), ReadAccess, false},
    };
    if (geteuid() != 0) // the superuser may write anything
        cases.push_back({locked, WriteAccess, false});
    for (const Case& c : cases)
        EXPECT_EQ(HasAccessRights(c.path, c.access), c.granted) << c.path.toStdString() << " " << c.access;
}

TEST(PathUtilsFiles, DeleteFilesInFolder)
{
    struct Case
    {
        const char* what;
        bool removeFolder;
        bool descend;
        QSet<QString> keep;
        bool result;
        // What the folder holds afterwards; null when it is gone.
        std::optional<QStringList> left;
    };
    const QSet<QString> keepNotes{QStringLiteral("notes.txt"), QStringLiteral("sub")};
    const Case cases[] = {
        {"a sub-folder without descending cannot be deleted", false, false, {}, false, std::nullopt},
        {"kept names stay, the sub-folder among them", false, false, keepNotes, true,
         QStringList{"notes.txt", "sub", "sub/deep.png"}},
        {"descending empties and removes sub-folders", false, true, keepNotes, true, QStringList{"notes.txt"}},
        {"the folder goes last when asked", true, true, {}, true, std::nullopt},
        {"a kept entry keeps the folder", true, true, keepNotes, false, QStringList{"notes.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        QTemporaryDir outside;
        const QString folder = root.filePath(QStringLiteral("images"));
        touch(folder + QStringLiteral("/1.png"));
        touch(folder + QStringLiteral("/.hidden"));
        touch(folder + QStringLiteral("/read-only.png"), QFileDevice::ReadOwner);
        touch(folder + QStringLiteral("/notes.txt"));
        touch(folder + QStringLiteral("/sub/deep.png"));
        // A link into another folder is removed itself; what it points to stays.
        touch(outside.filePath(QStringLiteral("precious.txt")));
        ASSERT_TRUE(QFile::link(outside.path(), folder + QStringLiteral("/link")));

        EXPECT_EQ(DeleteFilesInFolder(folder, c.removeFolder, c.descend, &c.keep), c.result);
        EXPECT_TRUE(QFile::exists(outside.filePath(QStringLiteral("precious.txt"))));
        if (!c.left) {
            if (c.removeFolder) {
                EXPECT_FALSE(QFileInfo::exists(folder));
            }
            continue;
        }
        QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        if (QFileInfo(folder + QStringLiteral("/sub")).isDir())
            entries << QStringLiteral("sub/deep.png");
        entries.sort();
        EXPECT_EQ(entries, *c.left);
    }
    EXPECT_FALSE(DeleteFilesInFolder(QStringLiteral("/nonexistent-folder-of-the-test"), false, false));
}
