#include "serialization/PathUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool isAbsolutePath(const QString& path)
{
    static const QRegularExpression driveRoot(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    return path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')) || driveRoot.match(path).hasMatch();
}

// Replaces each letter found at an even position of `pairs` by the letter after it.
void replaceLetters(QString& text, QStringView pairs)
{
    for (QChar& letter : text) {
        for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
            if (letter == pairs[i]) {
                letter = pairs[i + 1];
                break;
            }
        }
    }
}

enum class EntryKind { File, Folder, Other };

EntryKind kindOf(int folderFd, const dirent& entry)
{
    unsigned char type = entry.d_type;
    struct stat info {};
    if (type == DT_UNKNOWN && fstatat(folderFd, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0)
        type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : S_ISLNK(info.st_mode) ? DT_LNK : DT_UNKNOWN;
    // A linked file counts as a file; a linked folder is not entered, so links cannot loop.
    if (type == DT_LNK && fstatat(folderFd, entry.d_name, &info, 0) == 0 && S_ISREG(info.st_mode))
        type = DT_REG;
    return type == DT_REG ? EntryKind::File : type == DT_DIR ? EntryKind::Folder : EntryKind::Other;
}

bool hasExtension(const QString& name, const QString& extension)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && QStringView(name).mid(dot + 1).compare(extension, Qt::CaseInsensitive) == 0;
}
} // namespace

bool IsURL(const QString& text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
}

bool IsWebURL(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool IsExistingXMLFile(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0 && info.isFile();
}

bool AddTrailingBackslash(QString& path)
{
    if (path.endsWith(QLatin1Char('\\')))
        return false;
    path += QLatin1Char('\\');
    return true;
}

QString GetFileNameFromPath(const QString& path, bool withoutExtension)
{
    QString name = path.mid(path.lastIndexOf(QRegularExpression(QStringLiteral("[\\\\/]"))) + 1);
    if (withoutExtension && name.contains(QLatin1Char('.')))
        name.truncate(name.lastIndexOf(QLatin1Char('.')));
    return name;
}

bool MakeRelativePathOrURL(const QString& path, QString& result, const QString& baseFolder)
{
    const bool keep = IsURL(path) || !isAbsolutePath(path) || !QFileInfo::exists(path) || baseFolder.isEmpty();
    result = keep ? path : QDir(baseFolder).relativeFilePath(path);
    return true;
}

QString MakeAbsolutePathOrURL(const QString& path, const QString& baseFolder)
{
    if (path.isEmpty() || IsURL(path) || isAbsolutePath(path) || baseFolder.isEmpty())
        return path;
    return QDir::cleanPath(baseFolder + QLatin1Char('/') + QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

// Hidden means a dot name here, and those are always skipped: includeHidden adds nothing.
int ListFilesRecursive(QStringList& files, const QString& folder, const QString& extension, bool recurse,
                       bool namesOnly, bool /*includeHidden*/)
{
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return 0;
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(dir);
        if (!entry) {
            error = errno;
            break;
        }
        const QString name = QFile::decodeName(entry->d_name);
        if (name.startsWith(QLatin1Char('.')))
            continue;
        // A subfolder is always searched by its full path, even when only names are listed.
        const QString path = folder + QLatin1Char('/') + name;
        const EntryKind kind = kindOf(dirfd(dir), *entry);
        if (kind == EntryKind::Folder && recurse)
            ListFilesRecursive(files, path, extension, recurse, namesOnly, false);
        else if (kind == EntryKind::File && hasExtension(name, extension))
            files.append(namesOnly ? name : path);
    }
    closedir(dir);
    return error ? error : static_cast<int>(files.size());
}

bool DeleteFilesInFolder(const QString& folder, bool removeFolder, bool descend, const QSet<QString>* keep)
{
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable())
        return false;
    QDir dir(folder);
    // Unlinking needs no write permission on the file itself, so read-only files go too.
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const bool folderEntry = entry.isDir() && !entry.isSymLink();
        if (folderEntry && descend) {
            if (!DeleteFilesInFolder(entry.filePath(), true, true, nullptr))
                return false;
            continue;
        }
        if (keep && keep->contains(entry.fileName()))
            continue;
        if (folderEntry || !dir.remove(entry.fileName()))
            return false;
    }
    return !removeFolder || QDir().rmdir(folder);
}

bool GetKnownFolder(QStandardPaths::StandardLocation folder, QString& path)
{
    path = QStandardPaths::writableLocation(folder);
    return !path.isEmpty();
}

bool GetProgramFilesFolder(QString& path)
{
    path = QStringLiteral("/opt");
    return QFileInfo(path).isDir();
}

bool HasAccessRights(const QString& path, unsigned desiredAccess)
{
    int mode = F_OK;
    if (desiredAccess & ReadAccess)
        mode |= R_OK;
    if (desiredAccess & WriteAccess)
        mode |= W_OK;
    if (desiredAccess & ExecuteAccess)
        mode |= X_OK;
    return !path.isEmpty() && faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0;
}

void SanitizeFileName(QString& text, bool czechLetters)
{
    if (text.isEmpty())
        return;
    replaceLetters(text, u"/-\\-*-?-|-; : < > \"'");
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    if (czechLetters)
        RemoveCzechDiacritics(text);
}

void RemoveCzechDiacritics(QString& text)
{
    replaceLetters(text, u"ČCčcĎDĚEěeŇNňnŘRřrŠSšsŤTŮUůuÝYýyŽZžz");
}

bool IsControlInSheetName(QChar c)
{
    return c.category() == QChar::Other_Control || c.isNonCharacter();
}

QString MakeValidExcelSheetName(const QString& name, bool removeSpaces)
{
    // A multi-line description's breaks read as blanks; what is left of control characters
    // would make the workbook's XML unreadable.
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n\\t]+"));
    QString sheet = name;
    sheet.replace(breaks, QStringLiteral(" "));
    sheet.removeIf(IsControlInSheetName);
    if (removeSpaces && sheet.size() >= 32)
        sheet.remove(QLatin1Char(' '));
    replaceLetters(sheet, u"\\-/-óoòoèeéeàaáaíiìiúuùuÓOÒOÈEÉEÀAÁAÍIÌIÚUÙU: ");
    sheet.remove(QRegularExpression(QStringLiteral("[*\\[\\]_?]")));
    sheet.truncate(31);
    // A name may hold an apostrophe but neither begin nor end with one; cutting can leave one
    // last. Blanks at its ends (a label's colon becomes one) would only make it look mistyped.
    static const QRegularExpression edges(QStringLiteral("^['\\s]+|['\\s]+$"));
    return sheet.remove(edges);
}
