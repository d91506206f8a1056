#include "productdb/manager/IUDMManagerDialogs.h"

#include "app/CMovrekAppServices.h"
#include "media/dialogs/CImgGoogleSearchMassiveDlg.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/manager/CUDMChangePLSourceOrigins.h"
#include "productdb/manager/CUDMCrossVDMARefsDlg.h"
#include "productdb/manager/CUDMDbOnlineUpdateDlg.h"
#include "productdb/manager/CUDMEditAccessoryListDlg.h"
#include "productdb/manager/CUDMVDMAPickerDlg.h"
#include "productdb/manager/CUDMValidationsDlg.h"
#include "riskui/CUserPathManagerDlg.h"

namespace UniversalDbUI {

namespace {

class CProgramManagerDialogs final : public IUDMManagerDialogs
{
public:
    int RunValidations(QWidget* parent, const QString& templateFile, elementDbTypes type, int mode,
                       ValidationsChoice& chosen) override
    {
        CUDMValidationsDlg dialog(templateFile, type, mode, parent);
        const int answer = dialog.DoModal();
        if (answer == MsgBox::IDOK)
            chosen = {dialog.GetSelectedTemplateFile(), dialog.GetSelectedValidationId()};
        return answer;
    }
    int EditAccessoryList(QWidget* parent, UniversalDb::CProductDatabase& database, qint64 listId,
                          AccessoryListChoice& chosen) override
    {
        CUDMEditAccessoryListDlg dialog(&database, listId, parent);
        const int answer = dialog.DoModal();
        if (answer == MsgBox::IDOK)
            chosen = {dialog.IsNewList(), dialog.GetExistingListId(), dialog.GetNewListName(), dialog.GetNewList()};
        return answer;
    }
    int PickVDMAImport(QWidget* parent, unsigned offeredOptions, VDMAImportChoice& chosen) override
    {
        CUDMVDMAPickerDlg dialog(offeredOptions, parent);
        const int answer = dialog.DoModal();
        if (answer == MsgBox::IDOK)
            chosen = {dialog.GetSelectedLibrary(), CUDMVDMAPickerDlg::GetCopyOptions(), dialog.GetSelectedGroups()};
        return answer;
    }
    int ChangePLSourceOrigins(QWidget* parent, const std::list<UniversalDb::CProductDatabase::uniquePLSource>& origins,
                              std::list<PLSourceOriginChange>& changes) override
    {
        CUDMChangePLSourceOrigins dialog(origins, parent);
        const int answer = dialog.DoModal();
        changes = answer == MsgBox::IDOK ? dialog.GetChanges() : std::list<PLSourceOriginChange>();
        return answer;
    }
    int AskCrossVDMAReferences(QWidget* parent, CrossVDMAChoice& chosen) override
    {
        CUDMCrossVDMARefsDlg dialog(parent);
        const int answer = dialog.DoModal();
        if (answer == MsgBox::IDOK)
            chosen = {dialog.GetSourceLibrary(),   dialog.GetSourceManufacturer(), dialog.GetSingleWildcard(),
                      dialog.GetMultipleWildcard(), dialog.GetSeparators(),         dialog.IsOverwritePL(),
                      dialog.IsPrefixMatching()};
        return answer;
    }
    int CheckForDatabaseUpdates(QWidget* parent) override
    {
        CMovrekAppServices* app = CMovrekAppServices::Instance();
        if (!app)
            return MsgBox::IDCANCEL;
        CUDMDbOnlineUpdateDlg dialog(parent);
        return app->runModal(dialog);
    }

    int ManageUserFolders(QWidget* parent) override
    {
        CMovrekAppServices* app = CMovrekAppServices::Instance();
        return app ? RiskAssessmentUI::CUserPathManagerDlg(*app, parent).DoModal() : int(MsgBox::IDCANCEL);
    }

    int SearchProductImages(QWidget* parent, const QString& explanation, std::vector<ImageItem>& items,
                            QString& domain) override
    {
        CImgGoogleSearchMassiveDlg dialog(explanation, &items, &domain, parent);
        const int answer = dialog.DoModal();
        if (answer == MsgBox::IDOK) {
            items = dialog.m_vecItems;
            domain = dialog.GetDomain();
        }
        return answer;
    }
};

IUDMManagerDialogs* installed = nullptr;

} // namespace

IUDMManagerDialogs& IUDMManagerDialogs::Current()
{
    static CProgramManagerDialogs program;
    return installed ? *installed : program;
}

void IUDMManagerDialogs::Install(IUDMManagerDialogs* dialogs) { installed = dialogs; }

} // namespace UniversalDbUI
