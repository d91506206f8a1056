#include "complib/CDevice.h"

#include <algorithm>
#include <stdexcept>

namespace vdml {

CDevice::CDevice(const QString& identifier, const QString& groupKey, const QString& nameKey,
                 const QString& partNumber, const QString& revision, const QString& descriptionKey,
                 const QString& iconFilename, bool archive, const QString& docKey)
    : m_identifier(identifier), m_groupKey(groupKey), m_nameKey(nameKey), m_partNumber(partNumber),
      m_revision(revision), m_descriptionKey(descriptionKey), m_iconFilename(iconFilename), m_libraryIconName(iconFilename),
      m_archive(archive),
      m_docKey(docKey)
{
}

const CUsecase& CDevice::GetUsecase(unsigned index) const
{
    if (index >= m_usecases.size())
        throw std::out_of_range("invalid vector subscript");
    return m_usecases[index];
}

unsigned CDevice::GetUseCasesCount(eDeviceType mask) const
{
    return static_cast<unsigned>(
        std::count_if(m_usecases.begin(), m_usecases.end(), [mask](const CUsecase& u) { return u.IsType(mask); }));
}

unsigned CDevice::GetUseCasesForDeviceType(eDeviceType mask, eFuncType functions, std::vector<CUsecase>& out) const
{
    out.clear();
    for (const CUsecase& usecase : m_usecases) {
        if (usecase.IsType(mask) && usecase.GetFunctionObj().IsMatchingType(functions))
            out.push_back(usecase);
    }
    return static_cast<unsigned>(out.size());
}

bool CDevice::HasType(eDeviceType mask) const
{
    return std::any_of(m_usecases.begin(), m_usecases.end(), [mask](const CUsecase& u) { return u.IsType(mask); });
}

bool CDevice::HasMatchingFunc(eFuncType mask) const
{
    return std::any_of(m_usecases.begin(), m_usecases.end(),
                       [mask](const CUsecase& u) { return u.GetFunctionObj().IsMatchingType(mask); });
}

} // namespace vdml
