// Program, user and system folders, the small file services several subsystems share and
// the outside programs the application starts.

#include "app/CMovrekAppServices.h"

#include "app/LanguageSections.h"
#include "platform/CSettingsStore.h"
#include "platform/OpenRegularFile.h"
#include "platform/ProjectFileHeader.h"
#include "platform/Windows1252.h"
#include "serialization/PathUtils.h"
#include "serialization/ShellUtils.h"
#include "serialization/WinUtils.h"
#include "serialization/XMLFileText.h"
#include "serialization/SafeFormat.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QtDebug>

namespace {
// The folder's child of that name, or empty when the name would lead out of the folder.
QString childPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || name.isEmpty())
        return {};
    QString base = QDir::cleanPath(folder);
    if (!base.endsWith(QLatin1Char('/')))  // the root already ends with one
        base += QLatin1Char('/');
    const QString joined = QDir::cleanPath(base + name);
    return joined.startsWith(base) && joined.size() > base.size() ? joined : QString();
}

// Made, or there already.
bool makeFolder(const QString& path)
{
    return !path.isEmpty() && QDir().mkpath(path);
}

// The office suite that stands in for the word processor or spreadsheet of the Windows desktop.
bool findOfficeProgram(std::initializer_list<const char*> programs, QString& path)
{
    for (const char* program : programs) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(program));
        if (!found.isEmpty()) {
            path = found;
            return true;
        }
    }
    return false;
}
} // namespace

// ---------------------------------------------------------------- program folders

QString CMovrekAppServices::GetProgramFolder() const
{
    return m_programFolder;
}

QString CMovrekAppServices::GetUserDataFolder() const
{
    return m_userDataFolder.isEmpty() ? IAppInterface::GetUserDataFolder() : m_userDataFolder;
}

QString CMovrekAppServices::GetEPI_ImgPath() const
{
    return GetImagePath() + QStringLiteral("EPI_Img");
}

QString CMovrekAppServices::GetValidationsPath() const
{
    return m_validationsManager.GetValidationsPath();
}

QString CMovrekAppServices::GetPLCsPath() const
{
    return ProgramSubFolder(m_programFolder, QStringLiteral("PLCs"));
}

QString CMovrekAppServices::GetTemplatesInstallationPath() const
{
    return QDir(m_programFolder).filePath(QStringLiteral("WordTemplates"));
}

QString CMovrekAppServices::GetTempFolder() const
{
    const QDir temporary(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    const QString folder = temporary.filePath(QStringLiteral("Qentar"));
    return QDir().mkpath(folder) ? folder : QString();
}

// ---------------------------------------------------------------- the user's folders

QString CMovrekAppServices::GetUserImageFolder() const
{
    return m_user.PathImageFolder.isEmpty() ? GetImagePath() : m_user.PathImageFolder;
}

QString CMovrekAppServices::GetLastUsedImageFolder() const
{
    return m_lastImageFolder.isEmpty() ? GetUserImageFolder() : m_lastImageFolder;
}

void CMovrekAppServices::SetLastUsedImageFolder(const QString& filePath)
{
    const qsizetype slash = std::max(filePath.lastIndexOf(QLatin1Char('/')), filePath.lastIndexOf(QLatin1Char('\\')));
    m_lastImageFolder = slash < 0 ? QString() : filePath.left(slash);
}

// ---------------------------------------------------------------- system folders

QString CMovrekAppServices::GetAllUsersCommonDocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PublicShareLocation);
}

QString CMovrekAppServices::GetCurrentUserDocumentFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString CMovrekAppServices::GetCurrentUserPictureFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString CMovrekAppServices::GetDesktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString CMovrekAppServices::GetUserProfileFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

QString CMovrekAppServices::GetUserQentarFolder()
{
    const QString documents = GetCurrentUserDocumentFolder();
    return documents.isEmpty() ? QString() : QDir(documents).filePath(QStringLiteral("Qentar"));
}

int CMovrekAppServices::GetLocalAppDataFolder(QString& folder)
{
    if (!GetKnownFolder(QStandardPaths::GenericDataLocation, folder)) {
        qDebug().noquote() << QStringLiteral("\nWARNING: Failed to retrieve Local App Data folder for current user.");
        return 0;
    }
    folder = QDir(folder).filePath(QStringLiteral("Qentar")) + QLatin1Char('/');
    if (makeFolder(folder))
        return 1;
    folder.clear();
    return 0;
}

bool CMovrekAppServices::CreateUserFolders(const dbUserData& user) const
{
    const bool created[] = {makeFolder(GetUserProfileFolder()),
                            makeFolder(GetUserQentarFolder()),
                            makeFolder(user.PathImageFolder),
                            makeFolder(user.PathVDMAFolder),
                            makeFolder(user.PathUDMFolder),
                            makeFolder(user.PathWordTemplatesFolder)};
    if (QFileInfo(user.PathWordTemplatesFolder).isDir())
        CopyDefaultWordTemplates(user.PathWordTemplatesFolder);
    for (const QString& path : {user.PathDocuments, user.PathBlocks, user.PathZub, user.PathTemplates})
        makeFolder(path);
    return std::all_of(std::begin(created), std::end(created), [](bool made) { return made; });
}

int CMovrekAppServices::CopyDefaultWordTemplates(const QString& folder) const
{
    static const QString Extension = QStringLiteral("doc");
    QStringList present;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()
        || ListFilesRecursive(present, folder, Extension, false, true, false) != 0)
        return 0;
    QStringList installed;
    ListFilesRecursive(installed, GetTemplatesInstallationPath(), Extension, false, true, false);
    int copied = 0;
    const QDir from(GetTemplatesInstallationPath());
    const QDir to(folder);
    for (const QString& name : installed)
        if (!to.exists(name) && QFile::copy(from.filePath(name), to.filePath(name)))
            ++copied;
    return copied;
}

// ---------------------------------------------------------------- files

int CMovrekAppServices::ConvertUTF16FileToAnsi(const QString& path, std::vector<char>& bytes)
{
    QByteArray raw;
    if (ReadXMLFileBytes(path, raw) != FileUpToRead::Read)
        return 0;
    QStringDecoder decode(QStringDecoder::Utf16LE);
    const QString text = decode(raw);
    QByteArray ansi;
    for (const QString& line : text.split(QLatin1Char('\n')))
        ansi += toWindows1252(line);
    bytes.assign(ansi.begin(), ansi.end());
    bytes.push_back('\0');
    return 1;
}

void CMovrekAppServices::MakeValidFileName(QString& name)
{
    SanitizeFileName(name, false);
}

int CMovrekAppServices::ReadProjectFileVersion(const QString& path, uint32_t& version)
{
    QFile file;
    if (!OpenRegularFile(file, path))
        return 0;
    quint32 read = 0;
    if (!::ReadProjectFileVersion(file, read))
        return 0;
    version = read;
    return 1;
}

QString CMovrekAppServices::GetESDDeviceImagePath(const QString& catalogDescription,
                                                  const QString& devicePicturePath) const
{
    const QString catalog = childPath(GetESSCatalogPath(), QString(catalogDescription).replace(QLatin1Char(' '), QLatin1Char('_')));
    return childPath(catalog, GetFileNameFromPath(devicePicturePath, false));
}

// ---------------------------------------------------------------- outside programs

bool CMovrekAppServices::GetWordPath(QString& path)
{
    return GetAssociatedWordProgram(path) || findOfficeProgram({"lowriter", "libreoffice", "soffice"}, path);
}

bool CMovrekAppServices::GetExcelPath(QString& path)
{
    return FindExcelExecutable(path) || findOfficeProgram({"localc", "libreoffice", "soffice"}, path);
}

int CMovrekAppServices::OpenFileWithWord(const QString& path, bool ask)
{
    const QString question = ask ? Text(MovrekUi, QStringLiteral("MSG_ASKWORDOPEN"),
                                        QStringLiteral("Do you want to open the generated document file?"))
                                 : QString();
    return ShellOpenWithWord(path, question);
}

int CMovrekAppServices::OpenFileWithExcel(const QString& path, bool ask)
{
    const QString question = ask ? Text(MovrekUi, QStringLiteral("MSG_ASKEXCELOPEN"),
                                        QStringLiteral("Do you want to open the generated document file?"))
                                 : QString();
    return ShellOpenWithExcel(path, question);
}

QString CMovrekAppServices::SISTEMAProgram()
{
    const QString configured = CSettingsStore().GetString(QStringLiteral("SISTEMA"), QStringLiteral("ProgramPath"));
    if (!configured.isEmpty() && QFileInfo(configured).isExecutable())
        return configured;
    return FindSISTEMAExecutable();
}

int CMovrekAppServices::OpenFileWithSISTEMA(const QString& path, bool ask)
{
    const QString program = SISTEMAProgram();
    if (program.isEmpty())
        return 0;
    if (ask
        && !userSaysYes(Text(MovrekUi, QStringLiteral("MSG_FILEGENERATEDOPEN"),
                             QStringLiteral("File generated, do you want to open it?")),
                        MsgBox::MB_YESNOCANCEL))
        return 0;
    // The path is one argument, whatever spaces or quotes it holds.
    return startProgram(program, {path}) ? 1 : 0;
}

bool CMovrekAppServices::startProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

int CMovrekAppServices::LaunchSISTEMA(const QStringList& arguments)
{
    const QString program = SISTEMAProgram();
    if (program.isEmpty() || !QFileInfo::exists(program)) {
        ShowErrorMsgBox(QStringLiteral("MSG_SISTEMANOTINS"), MovrekUi, MsgBox::MB_ICONEXCLAMATION,
                        QStringLiteral("SISTEMA is not installed on your computer or the installation is broken."
                                       "Please re-install it."));
        return 0;
    }
    if (FindRunningProcess(QFileInfo(program).fileName(), false, nullptr)) {
        ShowErrorMsgBox(QStringLiteral("MSG_SISTEMARUN"), MovrekUi, MsgBox::MB_ICONINFORMATION,
                        QStringLiteral("SISTEMA application is already running check your opened applications."));
        return 0;
    }
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const bool started = QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath());
    QGuiApplication::restoreOverrideCursor();
    if (started)
        return 1;
    const QString format = Text(MovrekUi, QStringLiteral("MSG_SISTEMANFOUND"),
                                QStringLiteral("SISTEMA application was not found on '%s'"));
    DoMessageBox(SafeFormat(format, {program}),
                 MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    return 0;
}

int CMovrekAppServices::LaunchLanguageManagerAndWait()
{
    // The desktop's language settings have no program to start and wait for, and the
    // spelling dictionaries do not change with them.
    return 0;
}

uint32_t CMovrekAppServices::GetMaxSamplingXRes() const
{
    return uint32_t(std::max<int32_t>(m_preferences.GetSamplingXRes(),
                                      RisksAssessmentSpace::CPreferencesConfiguration::MinSamplingXRes));
}

uint32_t CMovrekAppServices::GetMaxSamplingYRes() const
{
    return uint32_t(std::max<int32_t>(m_preferences.GetSamplingYRes(),
                                      RisksAssessmentSpace::CPreferencesConfiguration::MinSamplingYRes));
}
