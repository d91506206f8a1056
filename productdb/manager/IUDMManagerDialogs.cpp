#include "productdb/manager/IUDMManagerDialogs.h"

#include "app/Trace.h"
#include "media/dialogs/CImgGoogleSearchMassiveDlg.h"
#include "platform/MessageBoxStyles.h"

namespace UniversalDbUI {

namespace {

class CProgramManagerDialogs final : public IUDMManagerDialogs
{
public:
    int RunValidations(QWidget*, const QString&, elementDbTypes, int) override
    {
        trace(QStringLiteral("\nDialog validation test templates is not available: answered Cancel"));
        return MsgBox::IDCANCEL;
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
