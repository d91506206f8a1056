#include "layoutui/IAccessorySources.h"

#include "app/CMovrekAppServices.h"
#include "media/dialogs/CImgGoogleSearchDlg.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "productdb/manager/CUDMAccessoryBrowserDlg.h"

namespace LayoutMatrixUI {

namespace {

class CProgramAccessorySources final : public IAccessorySources
{
public:
    std::vector<QString> Manufacturers() override
    {
        CMovrekAppServices* services = CMovrekAppServices::Instance();
        return services ? services->GetManufacturersLists() : std::vector<QString>();
    }

    std::optional<QStringList> ActiveDatabaseAccessoryManufacturers() override
    {
        CMovrekAppServices* services = CMovrekAppServices::Instance();
        UniversalDb::CProductDatabase* database = services ? services->GetUDMActiveDb() : nullptr;
        if (!database || !database->IsOpen())
            return std::nullopt;
        return database->GetAllManufacturersFromAccesories();
    }

    bool BrowseDatabaseAccessories(QWidget* parent, elementDbTypes type,
                                   std::list<LayoutMatrixSpace::CProductGenericData>& chosen) override
    {
        CMovrekAppServices* services = CMovrekAppServices::Instance();
        UniversalDbUI::CUDMAccessoryBrowserDlg picker(services ? &services->GetUDMLibraryManager() : nullptr, type,
                                                      nullptr, UniversalDbUI::CUDMAccessoryBrowserDlg::multipleRows,
                                                      parent);
        if (picker.DoModal() != MsgBox::IDOK)
            return false;
        for (const UniversalDb::CAccessoryReg& accessory : picker.GetSelectedAccessories())
            chosen.emplace_back(accessory);
        return true;
    }

    QString SearchWebPicture(QWidget* parent, const QString& query) override
    {
        CImgGoogleSearchDlg dialog(&query, true, parent);
        return dialog.DoModal() == MsgBox::IDOK ? dialog.getUrlImage() : QString();
    }

    CImageDownloadCache* ImageCache() override
    {
        CMovrekAppServices* services = CMovrekAppServices::Instance();
        return services ? services->GetDownloadImageCache() : nullptr;
    }

    bool FitRowHeightsWhenFilling() const override
    {
        const CMovrekAppServices* services = CMovrekAppServices::Instance();
        return services && services->GetPreferences().IsAutoSizeHazardRows();
    }

    int ForcedImageHeight() const override
    {
        const CMovrekAppServices* services = CMovrekAppServices::Instance();
        if (!services || !services->GetPreferences().IsForceImageHeight())
            return 0;
        return std::max(0, int(services->GetPreferences().GetFixedImageHeight()));
    }
};

IAccessorySources* installed = nullptr;

} // namespace

IAccessorySources& IAccessorySources::Current()
{
    static CProgramAccessorySources program;
    return installed ? *installed : program;
}

void IAccessorySources::Install(IAccessorySources* sources) { installed = sources; }

} // namespace LayoutMatrixUI
