// The component-library tools of the products page: import, cross references, origin moves.
#include "productdb/manager/CUDMProductsDlgTab.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "complib/CDevice.h"
#include "complib/CVDMALib.h"
#include "platform/CWaitCursor.h"
#include "platform/EscapeWatch.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "productdb/manager/IUDMManagerDialogs.h"
#include "productdb/manager/UDMCrossReferenceMatch.h"
#include "productdb/manager/UDMVDMADialogParts.h"
#include "serialization/SafeFormat.h"

#include <optional>

namespace UniversalDbUI {

namespace {

// Escape since the last ask: the page's injected check, else a watch on the user's keys.
class ToolEscapeKey
{
public:
    explicit ToolEscapeKey(const CUDMProductsDlgTab::EscapeCheck& check) : m_check(check)
    {
        if (!m_check)
            m_watch.emplace();
    }
    bool Pressed() { return m_check ? m_check() : m_watch->PressedSinceLastAsk(); }

private:
    const CUDMProductsDlgTab::EscapeCheck& m_check;
    std::optional<EscapeWatch> m_watch;
};

int percentOf(size_t done, size_t total) { return total ? int(done * 100 / total) : 0; }

void informUser(const QString& message)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(message, MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
}

QString addedReferencesText(const char* english)
{
    return IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_XREFAMOUNT"), QString::fromLatin1(english));
}

} // namespace

int CUDMProductsDlgTab::ImportFromVDMALibrary(const vdml::CVDMALib& library, unsigned copyOptions,
                                              const std::set<QString>& groups)
{
    UniversalDb::CProductDatabase* database = OpenDatabase();
    if (!database)
        return 0;
    vdml::DeviceList devices;
    if (library.QueryByDeviceType(vdml::eFuncAny, vdml::eDevTypeAll, devices, true) == 0)
        return 0;
    std::set<qint64> added;
    {
        const CWaitCursor wait;
        OnProgress(0);
        ToolEscapeKey escape(m_escapeCheck);
        database->BeginTransaction();
        for (const vdml::CDevice* device : devices) {
            if (groups.empty() || groups.count(device->GetGroupKey())) {
                UniversalDb::CProductDataReg product;
                if (CMovrekAppServices::VDMADeviceToProductData(library, *device, product, copyOptions)) {
                    const qint64 id = database->AddProduct(product, false);
                    if (id > 0)
                        added.insert(id);
                }
            }
            OnProgress(percentOf(added.size(), devices.size()));
            if (escape.Pressed())
                break;
        }
        database->CommitTransaction();
    }
    if (!added.empty())
        Refresh(1, &added);
    OnProgress(0);
    informUser(SafeFormat(addedReferencesText(""), {unsigned(added.size())}));
    return int(added.size());
}

void CUDMProductsDlgTab::CrossVDMAReferences()
{
    if (!ChangeableDatabase())
        return;
    IUDMManagerDialogs::CrossVDMAChoice choice;
    if (IUDMManagerDialogs::Current().AskCrossVDMAReferences(this, choice) != MsgBox::IDOK)
        return;
    const int updated =
        ApplyVDMACrossReferences(choice.library, choice.manufacturer, choice.singleWildcard, choice.multipleWildcard,
                                 choice.separators, choice.overwrite, choice.prefix);
    informUser(SafeFormat(addedReferencesText("Added %u PL references to existing products."), {unsigned(updated)}));
}

int CUDMProductsDlgTab::ApplyVDMACrossReferences(const vdml::CVDMALib* library, const QString& manufacturer,
                                                 QChar singleWildcard, QChar multipleWildcard,
                                                 const QString& separators, bool overwrite, bool prefix)
{
    UniversalDb::CProductDatabase* database = OpenDatabase();
    if ((!library && manufacturer.isEmpty()) || singleWildcard == multipleWildcard || m_products.empty() || !database)
        return 0;
    const CWaitCursor wait;
    const vdml::CVDMALibManager* manager = LoadedVDMALibraries();
    const vdml::PartNumberList partNumbers =
        library ? library->GetAllUniqueDevicePartNumbers(separators)
                : (manager ? manager->GetAllUniqueDevicePartNumbers(manufacturer, separators) : vdml::PartNumberList());
    if (partNumbers.empty())
        return 0;
    ShowStatus(IAppInterface::TextOf(PlUi, QStringLiteral("LABEL_XVDMAREFS"),
                                     QStringLiteral("Crossing VDMA references...")));
    OnProgress(0);
    ToolEscapeKey escape(m_escapeCheck);
    database->BeginTransaction();
    int updated = 0;
    size_t visited = 0;
    for (const UniversalDb::CProductDataReg& shown : m_products) {
        // Records of deleted rows stay in the result set, out of its index.
        if (m_products.Find(shown.GetId()) != &shown)
            continue;
        UniversalDb::CProductDataReg product = shown;
        if (overwrite || !product.HasPLSource()) {
            const vdml::CDevice* device =
                CrossReferenceDevice(product.GetReference(), partNumbers, singleWildcard, multipleWildcard, prefix);
            const vdml::CVDMALib* owner = device ? device->GetLibraryOwner() : nullptr;
            if (owner && CMovrekAppServices::VDMADeviceToProductData(*owner, *device, product, UniversalDb::CopyPLData)
                && database->UpdateProduct(product, false))
                ++updated;
        }
        OnProgress(percentOf(++visited, m_products.size()));
        if (escape.Pressed())
            break;
    }
    database->CommitTransaction();
    OnProgress(0);
    Refresh(0);
    return updated;
}

int CUDMProductsDlgTab::ChangePLSourceOrigins(const std::list<PLSourceOriginChange>& changes, unsigned& notFound)
{
    notFound = 0;
    UniversalDb::CProductDatabase* database = OpenDatabase();
    if (m_products.empty() || !database)
        return 0;
    OnProgress(0);
    ToolEscapeKey escape(m_escapeCheck);
    database->BeginTransaction();
    int changed = 0;
    size_t visited = 0;
    const size_t total = m_products.size() * changes.size();
    bool stopped = false;
    for (auto change = changes.begin(); change != changes.end() && !stopped; ++change) {
        for (const UniversalDb::CProductDataReg& shown : m_products) {
            if (m_products.Find(shown.GetId()) != &shown)
                continue;
            const UniversalDb::CPLSourceLink& link = shown.PLSourceLink();
            const bool matches = shown.GetPLDataSource() == change->kind && link.GetFileName() == change->fileName
                                 && link.GetCRC32() == change->crc32 && link.GetLibVersionAsString() == change->version;
            if (matches && change->kind == UniversalDb::PLSourceVDMA && change->library) {
                const vdml::CDevice* device = change->library->QueryByIdentifier(link.GetDeviceVDMA());
                if (!device) {
                    ++notFound;
                } else {
                    const vdml::CVDMAData& target = *change->library->GetVDMAData();
                    UniversalDb::CProductDataReg product = shown;
                    product.SetPLSourceData(shown.GetPLDataSource(),
                                            UniversalDb::CPLSourceLink(target.GetFileName(), target.GetName(),
                                                                       target.GetManufacturerVersion(),
                                                                       link.GetDeviceVDMA(), target.GetCRC32()));
                    if (database->UpdateProductPLData(product, false))
                        ++changed;
                }
            }
            OnProgress(percentOf(++visited, total));
            if (escape.Pressed()) {
                stopped = true;
                break;
            }
        }
    }
    OnProgress(100);
    database->CommitTransaction();
    OnProgress(0);
    if (changed > 0)
        Refresh(0);
    return changed;
}

} // namespace UniversalDbUI
