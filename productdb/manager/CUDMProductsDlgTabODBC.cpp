// The products page's import of products from an ODBC source.

#include "productdb/manager/CUDMProductsDlgTab.h"

#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "productdb/ProductDbNames.h"
#include "productdb/manager/CODBCImportDlg.h"
#include "productdb/manager/CUDMODBCImport.h"
#include "serialization/PathUtils.h"

#include <QFileInfo>

namespace UniversalDbUI {

namespace {

using UniversalDb::CODBCImportDlg;
using UniversalDb::CProductDataReg;
using Outcome = CUDMODBCImport::Outcome;
using RowResult = CUDMODBCImport::RowResult;

// The row's own values that a new or an existing product takes; the type goes first, as the
// folder the picture and the documentation are kept relative to depends on it.
void TakeProductValues(const CUDMODBCImport& import, const UniversalDb::ODBCRow& row, CProductDataReg& product)
{
    using namespace UniversalDb::ProductDbNames;
    if (const auto type = import.Number(row, ElementType))
        product.SetElementType(*type);
    if (const auto description = import.Text(row, Description))
        product.SetDescription(*description);
    if (const auto documentation = import.Text(row, DocumentationURL))
        product.SetDocumentation(*documentation);
    if (const auto certificate = import.Text(row, CertificateURL))
        product.SetCertificate(*certificate);
    if (const auto image = import.Text(row, ImagePathOrURL); image && (IsURL(*image) || QFileInfo(*image).isFile()))
        product.SetImage(*image);
}

Outcome ImportProductRow(const CUDMODBCImport& import, const CODBCImportDlg& dialog,
                         UniversalDb::CProductDatabase& database, const UniversalDb::ODBCRow& row)
{
    using namespace UniversalDb::ProductDbNames;
    const std::optional<QString> reference = import.Text(row, Reference);
    const std::optional<QString> manufacturer = import.Text(row, Manufacturer);
    CProductDataReg product;
    if (CODBCImportDlg::UpdateExistingReferences()) {
        // Only what the row assigns changes: the defaults are for new products.
        if (!database.GetProductByReference(reference.value_or(QString()), product))
            return {};
        if (manufacturer)
            product.SetManufacturer(*manufacturer);
        TakeProductValues(import, row, product);
        return database.UpdateProduct(product, false) ? Outcome{RowResult::Updated, product.GetId()} : Outcome{};
    }
    if (reference && database.ProductReferenceExists(*reference))
        return {RowResult::AlreadyPresent, 0};
    product.SetReference(reference.value_or(QString()));
    product.SetManufacturer(manufacturer.value_or(dialog.GetDefaultManufacturer()));
    if (!import.Number(row, ElementType) && dialog.GetDefaultElementType() > 0)
        product.SetElementType(dialog.GetDefaultElementType());
    TakeProductValues(import, row, product);
    return {RowResult::Added, database.AddProduct(product, false)};
}

} // namespace

void CUDMProductsDlgTab::OnImportFromODBC()
{
    UniversalDb::CProductDatabase* database = ChangeableDatabase();
    if (!database)
        return;
    using namespace UniversalDb::ProductDbNames;
    CODBCImportDlg dialog(database->GetFieldsInfo({Reference, Manufacturer, Description, ElementType, ImagePathOrURL,
                                                   DocumentationURL, CertificateURL},
                                                  PRODUCTS),
                          this);
    if (dialog.DoModal() != MsgBox::IDOK)
        return;
    CUDMODBCImport import(dialog, *m_status, *m_progress);
    const QString format =
        Text("LABEL_UDMIMPORTING", "Importing record %u of %u. Press Escape key to interrupt process...");
    const bool ran = import.Run(*database, format, m_escapeCheck, [&](const UniversalDb::ODBCRow& row) {
        return ImportProductRow(import, dialog, *database, row);
    });
    if (ran && import.ReportSummary())
        Refresh(1, CODBCImportDlg::AutoSelectImported() ? &import.GetIds() : nullptr);
}

} // namespace UniversalDbUI
