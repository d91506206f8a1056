#include "complib/CVDMALibManager.h"

#include <algorithm>

namespace vdml {

namespace {

bool ByReference(const PartNumberPair& a, const PartNumberPair& b)
{
    return a.second < b.second;
}

std::uint64_t ManufacturerVersionOf(const CDevice* device)
{
    const CVDMALib* owner = device->GetLibraryOwner();
    return owner ? owner->GetVDMAData()->GetManufacturerVersionAsNumber() : 0;
}

bool IsOfManufacturer(const CVDMALib& library, const QString& manufacturer)
{
    const CManufacturer* root = library.GetVDMAData()->GetRootNode();
    return root && root->GetName() == manufacturer;
}

} // namespace

template <class List, class Query>
unsigned CVDMALibManager::RunQuery(List& out, const LibrarySet& libraries, Query query) const
{
    out.clear();
    for (const LibraryEntry& entry : m_libraries) {
        if (libraries.empty() || libraries.count(entry.library.get()))
            query(*entry.library);
    }
    return static_cast<unsigned>(out.size());
}

const CVDMALib* CVDMALibManager::FindLibrary(const std::function<bool(const CVDMAData&)>& matches) const
{
    const auto found = std::find_if(m_libraries.begin(), m_libraries.end(),
                                    [&](const LibraryEntry& e) { return matches(*e.library->GetVDMAData()); });
    return found != m_libraries.end() ? found->library.get() : nullptr;
}

const CVDMALib* CVDMALibManager::GetLibrary(const QString& fileName, const QString& name,
                                            const QString& manufacturerVersion) const
{
    const std::uint64_t version = CVDMAData::GetVersionAsNumber(manufacturerVersion);
    return FindLibrary([&](const CVDMAData& h) {
        return h.GetFileName() == fileName && h.GetName() == name && h.GetManufacturerVersionAsNumber() == version;
    });
}

const CVDMALib* CVDMALibManager::GetLibrary(const QString& fileName, const QString& name) const
{
    return FindLibrary([&](const CVDMAData& h) { return h.GetFileName() == fileName && h.GetName() == name; });
}

const CVDMALib* CVDMALibManager::GetLibrary(const QString& fileName, const QString& name, std::uint32_t crc32) const
{
    return FindLibrary([&](const CVDMAData& h) {
        return h.GetFileName() == fileName && h.GetName() == name && h.GetCRC32() == crc32;
    });
}

unsigned CVDMALibManager::GetInformation(std::vector<libraryInformation>& out, const QString& manufacturer) const
{
    out.clear();
    for (const LibraryEntry& entry : m_libraries) {
        if (!manufacturer.isEmpty() && !IsOfManufacturer(*entry.library, manufacturer))
            continue;
        const CVDMAData& header = *entry.library->GetVDMAData();
        out.push_back({header.GetName(), header.GetCRC32AsString(), header.GetVersion(), entry.library.get()});
    }
    std::sort(out.begin(), out.end(),
              [](const libraryInformation& a, const libraryInformation& b) { return a.name < b.name; });
    return static_cast<unsigned>(out.size());
}

std::vector<QString> CVDMALibManager::GetAllManufacturers() const
{
    std::vector<QString> names;
    for (const LibraryEntry& entry : m_libraries) {
        const CVDMAData& header = *entry.library->GetVDMAData();
        names.push_back(header.GetRootNode() ? header.GetRootNode()->GetName() : header.GetName());
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

PartNumberList CVDMALibManager::GetAllUniqueDevicePartNumbers(const QString& manufacturer,
                                                              const QString& separators) const
{
    PartNumberList result;
    for (const LibraryEntry& entry : m_libraries) {
        if (!IsOfManufacturer(*entry.library, manufacturer))
            continue;
        const std::uint64_t version = entry.library->GetVDMAData()->GetManufacturerVersionAsNumber();
        PartNumberList added;
        for (const PartNumberPair& pair : entry.library->GetAllUniqueDevicePartNumbers(separators)) {
            const auto found = std::lower_bound(result.begin(), result.end(), pair, ByReference);
            if (found == result.end() || found->second != pair.second)
                added.push_back(pair);
            else if (ManufacturerVersionOf(found->first) > version)
                *found = pair; // the oldest content version of a reference wins
        }
        result.insert(result.end(), added.begin(), added.end());
        std::sort(result.begin(), result.end(), ByReference);
    }
    return result;
}

unsigned CVDMALibManager::QueryByCategory(eFuncType func, eDeviceType type, eDeviceCategory category,
                                          DeviceList& out, LibrarySet libraries) const
{
    return RunQuery(out, libraries,
                    [&](const CVDMALib& lib) { lib.QueryByCategory(func, type, category, out, false); });
}

unsigned CVDMALibManager::QueryTypes(eFuncType func, eDeviceType type, DeviceList& out, LibrarySet libraries) const
{
    return RunQuery(out, libraries, [&](const CVDMALib& lib) { lib.QueryTypes(func, type, out, false); });
}

unsigned CVDMALibManager::QueryByDeviceType(eFuncType func, eDeviceType type, DeviceList& out,
                                            LibrarySet libraries) const
{
    return RunQuery(out, libraries, [&](const CVDMALib& lib) { lib.QueryByDeviceType(func, type, out, false); });
}

unsigned CVDMALibManager::QueryByDeviceTypeAndFunction(eDeviceType type, eFuncType func, DeviceList& out,
                                                       LibrarySet libraries) const
{
    return RunQuery(out, libraries,
                    [&](const CVDMALib& lib) { lib.QueryByDeviceTypeAndFunction(type, func, out, false); });
}

unsigned CVDMALibManager::QueryByPartNumber(eFuncType func, eDeviceType type, const QString& text, DeviceList& out,
                                            LibrarySet libraries) const
{
    return RunQuery(out, libraries,
                    [&](const CVDMALib& lib) { lib.QueryByPartNumber(func, type, text, out, false); });
}

unsigned CVDMALibManager::QueryByName(eFuncType func, eDeviceType type, const QString& text, DeviceList& out,
                                      LibrarySet libraries) const
{
    return RunQuery(out, libraries, [&](const CVDMALib& lib) { lib.QueryByName(func, type, text, out, false); });
}

unsigned CVDMALibManager::QueryByDescription(eFuncType func, eDeviceType type, const QString& text,
                                             DeviceList& out, LibrarySet libraries) const
{
    return RunQuery(out, libraries,
                    [&](const CVDMALib& lib) { lib.QueryByDescription(func, type, text, out, false); });
}

unsigned CVDMALibManager::QueryByPartNumberAndFunction(eFuncType func, const QString& text, DeviceList& out,
                                                       LibrarySet libraries) const
{
    return RunQuery(out, libraries,
                    [&](const CVDMALib& lib) { lib.QueryByPartNumberAndFunction(func, text, out, false); });
}

unsigned CVDMALibManager::QueryByDescriptionAndFunction(eFuncType func, const QString& text, DeviceList& out,
                                                        LibrarySet libraries) const
{
    return RunQuery(out, libraries,
                    [&](const CVDMALib& lib) { lib.QueryByDescriptionAndFunction(func, text, out, false); });
}

unsigned CVDMALibManager::QueryGroups(GroupList& out, LibrarySet libraries) const
{
    return RunQuery(out, libraries, [&](const CVDMALib& lib) { lib.QueryGroups(out, false); });
}

} // namespace vdml
