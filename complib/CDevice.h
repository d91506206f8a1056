#pragma once

#include "complib/CUsecase.h"

#include <vector>

namespace vdml {

class CVDMALib;

// One device of a library; the program keeps copies of it, so it is a plain value.
class CDevice {
public:
    CDevice() = default;
    CDevice(const QString& identifier, const QString& groupKey, const QString& nameKey, const QString& partNumber,
            const QString& revision, const QString& descriptionKey, const QString& iconFilename, bool archive,
            const QString& docKey);

    QString GetIdentifier() const { return m_identifier; }
    QString GetGroupKey() const { return m_groupKey; }
    QString GetGroup() const { return m_group; }
    QString GetNameKey() const { return m_nameKey; }
    QString GetName() const { return m_name; }
    QString GetPartNumber() const { return m_partNumber; }
    QString GetRevision() const { return m_revision; }
    QString GetDescriptionKey() const { return m_descriptionKey; }
    QString GetDescription() const { return m_description; }
    QString GetIconFilename() const { return m_iconFilename; }
    // The icon as the library names it, before it is placed in the library's folder.
    QString GetLibraryIconName() const { return m_libraryIconName; }
    bool IsArchive() const { return m_archive; }
    QString GetDocFilenameKey() const { return m_docKey; }
    QString GetDocFilename() const { return m_docFilename; }
    const CVDMALib* GetLibraryOwner() const { return m_owner; }

    void SetGroup(const QString& group) { m_group = group; }
    void SetName(const QString& name) { m_name = name; }
    void SetDescription(const QString& description) { m_description = description; }
    void SetIconFilename(const QString& filename) { m_iconFilename = filename; }
    void SetDocFilename(const QString& filename) { m_docFilename = filename; }
    void SetLibraryOwner(const CVDMALib* owner) { m_owner = owner; }

    void AddUsecase(const CUsecase& usecase) { m_usecases.push_back(usecase); }
    const std::vector<CUsecase>& GetUseCases() const { return m_usecases; }
    std::vector<CUsecase>& GetUseCases() { return m_usecases; }
    unsigned GetTotalUsecases() const { return static_cast<unsigned>(m_usecases.size()); }
    // Throws std::out_of_range("invalid vector subscript") outside the list.
    const CUsecase& GetUsecase(unsigned index) const;
    unsigned GetUseCasesCount(eDeviceType mask) const;
    unsigned GetUseCasesForDeviceType(eDeviceType mask, eFuncType functions, std::vector<CUsecase>& out) const;

    // Independent tests: one use case may give the type and another the function.
    bool HasType(eDeviceType mask) const;
    bool HasMatchingFunc(eFuncType mask) const;

private:
    QString m_identifier;
    QString m_groupKey;
    QString m_group;
    QString m_nameKey;
    QString m_name;
    QString m_partNumber;
    QString m_revision;
    QString m_descriptionKey;
    QString m_description;
    QString m_iconFilename;
    QString m_libraryIconName;
    bool m_archive = false;
    QString m_docKey;
    QString m_docFilename;
    const CVDMALib* m_owner = nullptr;
    std::vector<CUsecase> m_usecases;
};

} // namespace vdml
