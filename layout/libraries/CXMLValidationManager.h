#pragma once

#include "services/IAppInterface.h"
#include "layout/libraries/CXMLValidations.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace LayoutMatrixSpace {

// The validation template libraries of the user's validations folder: a copy of the
// program's, joined by the user's own libraries, so the program folder is never written.
// Libraries are known to users by their library name and to the folder by their file name
// (compared ignoring case, as the folder's files were named on systems that ignore it).
class CXMLValidationManager
{
public:
    // The application gives the program folder and the user's data folder, whose
    // "validations" folders are read.
    explicit CXMLValidationManager(IAppInterface& app);
    ~CXMLValidationManager();
    // Each manager owns its libraries, so it is never copied.
    CXMLValidationManager(const CXMLValidationManager&) = delete;
    CXMLValidationManager& operator=(const CXMLValidationManager&) = delete;

    // Drops every library (earlier pointers become invalid) and loads the folder; gives the count.
    // The names of the folder's files that could not be read as libraries go to refused, sorted.
    unsigned LoadAllTemplates(QStringList* refused = nullptr);
    // Loads one library file and appends it; null when it is missing, not a library, or a
    // library of the same file name is already held.
    CXMLValidations* AddFile(const QString& path);
    // Takes the library when no held one has its library name; a refused library stays
    // with the caller.
    int Add(std::unique_ptr<CXMLValidations>& library);
    // Destroys the held library, deleting its file first when asked; 0 when it is not held.
    int Remove(const CXMLValidations* library, int deleteFile);
    int RemoveByFileName(const QString& fileName, int deleteFile);
    int Exists(const CXMLValidations* library) const;
    CXMLValidations* GetTemplateByFileName(const QString& fileName);
    const CXMLValidations* GetTemplateByFileName(const QString& fileName) const;
    unsigned GetTemplateCount() const { return unsigned(m_libraries.size()); }
    unsigned GetTestCountById(const QString& fileName, elementDbTypes type) const;
    // The libraries with at least one test for the type, in the manager's order.
    std::vector<const CXMLValidations*> GetByElementType(elementDbTypes type) const;
    int HasAnyTests() const;
    std::vector<QString> GetAllTemplateFileNames() const;
    std::vector<QString> GetAllTemplateLibraryNames() const;
    // The check of the save dialog for new libraries on the chosen file: 0 when it lies in
    // the validations folder; otherwise the rule is explained in a warning box and the
    // result is 1, so the dialog stays open.
    unsigned SaveTemplateHook(const QString& chosenPath) const;
    // The user's validations folder with a trailing separator; empty while the program folder
    // or the data folder is unknown.
    QString GetValidationsPath() const;

protected:
    unsigned LoadAllTemplatesOnAppValidationsFolder(QStringList* refused);
    // Deletes the library's file in the validations folder; 0 when there is none to delete.
    int DeleteTemplateFile(const CXMLValidations* library);
    void SortByLibraryName();

private:
    using LibraryList = std::vector<std::unique_ptr<CXMLValidations>>;

    LibraryList::const_iterator findHeld(const CXMLValidations* library) const;
    LibraryList::const_iterator findByFileName(const QString& fileName) const;
    CXMLValidations* heldByFileName(const QString& fileName) const;
    int removeAt(LibraryList::const_iterator position, int deleteFile);
    template <class Getter>
    std::vector<QString> sortedNames(Getter name) const;
    void DeleteResources();

    IAppInterface& m_app;
    LibraryList m_libraries;
};

} // namespace LayoutMatrixSpace
