#include "layout/libraries/CXMLValidationManager.h"

#include "platform/MessageBoxStyles.h"
#include "serialization/PathUtils.h"
#include "serialization/SafeFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace LayoutMatrixSpace {

namespace {

const QString ValidationLibrariesFolder = QStringLiteral("validations");

// Links and relative parts resolved, so that two spellings of one folder compare equal.
QString canonicalFolder(const QString& folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// A file name of the folder itself, not a path that leads elsewhere.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name == GetFileNameFromPath(name, false) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

} // namespace

CXMLValidationManager::CXMLValidationManager(IAppInterface& app)
    : m_app(app)
{
}

CXMLValidationManager::~CXMLValidationManager()
{
    DeleteResources();
}

void CXMLValidationManager::DeleteResources()
{
    m_libraries.clear();
}

QString CXMLValidationManager::GetValidationsPath() const
{
    const QString program = m_app.GetProgramFolder();
    const QString data = m_app.GetUserDataFolder();
    return program.isEmpty() || data.isEmpty() ? QString()
                                               : QDir(data).filePath(ValidationLibrariesFolder) + QLatin1Char('/');
}

// ---- loading

unsigned CXMLValidationManager::LoadAllTemplates(QStringList* refused)
{
    DeleteResources();
    return LoadAllTemplatesOnAppValidationsFolder(refused);
}

unsigned CXMLValidationManager::LoadAllTemplatesOnAppValidationsFolder(QStringList* refused)
{
    const QString folder = GetValidationsPath();
    // Libraries the program brings since the last load join the user's own.
    if (folder.isEmpty() || m_app.GetUserDataStores().FolderCopy(ValidationLibrariesFolder).isEmpty())
        return 0;
    QStringList names;
    ListFilesRecursive(names, folder, QStringLiteral("xml"), false, true, false);
    unsigned loaded = 0;
    for (const QString& name : names) {
        // A second spelling of a held file name is no damaged file.
        if (findByFileName(name) != m_libraries.end())
            continue;
        if (AddFile(folder + name))
            ++loaded;
        else if (refused)
            refused->append(name);
    }
    if (refused)
        refused->sort();
    SortByLibraryName();
    return loaded;
}

CXMLValidations* CXMLValidationManager::AddFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    if (findByFileName(GetFileNameFromPath(path, false)) != m_libraries.end())
        return nullptr;
    auto library = std::make_unique<CXMLValidations>();
    if (!library->Open(path))
        return nullptr;
    m_libraries.push_back(std::move(library));
    return m_libraries.back().get();
}

int CXMLValidationManager::Add(std::unique_ptr<CXMLValidations>& library)
{
    if (!library)
        return 0;
    const QString name = library->GetLibraryName();
    if (std::ranges::any_of(m_libraries, [&](const auto& held) { return held->GetLibraryName() == name; }))
        return 0;
    m_libraries.push_back(std::move(library));
    return 1;
}

void CXMLValidationManager::SortByLibraryName()
{
    std::ranges::stable_sort(m_libraries, {}, [](const auto& library) { return library->GetLibraryName(); });
}

// ---- removing

int CXMLValidationManager::Remove(const CXMLValidations* library, int deleteFile)
{
    const auto position = findHeld(library);
    return position == m_libraries.end() ? 0 : removeAt(position, deleteFile);
}

int CXMLValidationManager::RemoveByFileName(const QString& fileName, int deleteFile)
{
    const auto position = findByFileName(fileName);
    return position == m_libraries.end() ? 0 : removeAt(position, deleteFile);
}

int CXMLValidationManager::removeAt(LibraryList::const_iterator position, int deleteFile)
{
    // A file that is already gone does not keep the library.
    if (deleteFile)
        DeleteTemplateFile(position->get());
    m_libraries.erase(position);
    return 1;
}

int CXMLValidationManager::DeleteTemplateFile(const CXMLValidations* library)
{
    const QString folder = GetValidationsPath();
    if (!library || folder.isEmpty() || !isPlainFileName(library->GetFileName()))
        return 0;
    return QFile::remove(folder + library->GetFileName());
}

// ---- queries

CXMLValidationManager::LibraryList::const_iterator CXMLValidationManager::findHeld(const CXMLValidations* library) const
{
    return std::ranges::find_if(m_libraries, [library](const auto& held) { return library && held.get() == library; });
}

CXMLValidationManager::LibraryList::const_iterator CXMLValidationManager::findByFileName(const QString& fileName) const
{
    return std::ranges::find_if(m_libraries, [&fileName](const auto& held) {
        return !fileName.isEmpty() && held->GetFileName().compare(fileName, Qt::CaseInsensitive) == 0;
    });
}

int CXMLValidationManager::Exists(const CXMLValidations* library) const
{
    return findHeld(library) != m_libraries.end();
}

CXMLValidations* CXMLValidationManager::GetTemplateByFileName(const QString& fileName)
{
    return heldByFileName(fileName);
}

const CXMLValidations* CXMLValidationManager::GetTemplateByFileName(const QString& fileName) const
{
    return heldByFileName(fileName);
}

CXMLValidations* CXMLValidationManager::heldByFileName(const QString& fileName) const
{
    const auto position = findByFileName(fileName);
    return position == m_libraries.end() ? nullptr : position->get();
}

unsigned CXMLValidationManager::GetTestCountById(const QString& fileName, elementDbTypes type) const
{
    const CXMLValidations* library = GetTemplateByFileName(fileName);
    return library ? library->GetCountById(type) : 0;
}

std::vector<const CXMLValidations*> CXMLValidationManager::GetByElementType(elementDbTypes type) const
{
    std::vector<const CXMLValidations*> found;
    for (const auto& library : m_libraries)
        if (library->GetCountById(type) > 0)
            found.push_back(library.get());
    return found;
}

int CXMLValidationManager::HasAnyTests() const
{
    return std::ranges::any_of(m_libraries, [](const auto& library) { return library->GetCount() > 0; });
}

template <class Getter>
std::vector<QString> CXMLValidationManager::sortedNames(Getter name) const
{
    std::vector<QString> names;
    names.reserve(m_libraries.size());
    for (const auto& library : m_libraries)
        names.push_back(name(*library));
    std::ranges::sort(names);
    return names;
}

std::vector<QString> CXMLValidationManager::GetAllTemplateFileNames() const
{
    return sortedNames([](const CXMLValidations& library) { return library.GetFileName(); });
}

std::vector<QString> CXMLValidationManager::GetAllTemplateLibraryNames() const
{
    return sortedNames([](const CXMLValidations& library) { return library.GetLibraryName(); });
}

// ---- the save dialog

unsigned CXMLValidationManager::SaveTemplateHook(const QString& chosenPath) const
{
    const QString folder = GetValidationsPath();
    if (!folder.isEmpty() && !chosenPath.isEmpty()
        && canonicalFolder(QFileInfo(chosenPath).absolutePath()) == canonicalFolder(folder))
        return 0;
    const QString rule = m_app.Text(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_DESTFOLDER"),
                                    QStringLiteral("Destination file must be on the following folder:\n\n%s"));
    m_app.DoMessageBox(SafeFormat(rule, {folder}), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    return 1;
}

} // namespace LayoutMatrixSpace
