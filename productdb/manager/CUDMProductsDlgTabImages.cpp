// The products page's web search of pictures for the selected products.

#include "productdb/manager/CUDMProductsDlgTab.h"

#include "app/LanguageSections.h"
#include "media/dialogs/CImgGoogleSearchDlg.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "productdb/manager/CUDMGrid.h"
#include "productdb/manager/IUDMManagerDialogs.h"
#include "serialization/SafeFormat.h"

namespace UniversalDbUI {

void CUDMProductsDlgTab::ProductImageSearch()
{
    UniversalDb::CProductDatabase* database = ChangeableDatabase();
    if (!database)
        return;
    const std::vector<quint32> rows = m_grid->GetSelectedRows(false);
    std::vector<IUDMManagerDialogs::ImageItem> work;
    std::vector<UniversalDb::CProductDataReg*> products;
    for (const quint32 row : rows)
        if (UniversalDb::CProductDataReg* product = m_grid->GetProductOfRow(int(row))) {
            work.emplace_back(product->GetReference(), product->GetImagePath());
            products.push_back(product);
        }
    // Every selected row must have its product: the results are matched to the rows by position.
    if (work.empty() || work.size() != rows.size())
        return;
    const QString explanation = IAppInterface::TextOf(
        MovrekUi, QStringLiteral("LABEL_MSGPRODUCTSEARCH"),
        QStringLiteral("This tool will search the specified domain for the product references in the active selection "
                       "of the grid, fill-in the image field with the first image found."));
    std::vector<IUDMManagerDialogs::ImageItem> results = work;
    QString domain = CImgGoogleSearchDlg::m_strDomain;
    if (IUDMManagerDialogs::Current().SearchProductImages(this, explanation, results, domain) != MsgBox::IDOK)
        return;
    unsigned changed = 0;
    if (results.size() == work.size()) {
        database->BeginTransaction();
        for (std::size_t i = 0; i < results.size(); ++i) {
            if (results[i].second == work[i].second || !products[i]->SetImage(results[i].second))
                continue;
            if (m_grid->SaveProductRow(int(rows[i]), products[i], 0x10, false))
                ++changed;
        }
        database->CommitTransaction();
    }
    const QString message =
        changed > 0 ? SafeFormat(IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_IMGCHANGECOUNT"),
                                                       QStringLiteral("%u images were changed.")),
                                 {changed})
                    : IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_NOCHANGESREQPIMG"),
                                            QStringLiteral("No changes were required to the selected product images."));
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(message, MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    if (!domain.isEmpty())
        CImgGoogleSearchDlg::m_strDomain = domain;
}

} // namespace UniversalDbUI
