// The accessories page's import of accessories from an ODBC source.

#include "productdb/manager/CUDMAccesoriesTabDlg.h"

#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "productdb/ProductDbNames.h"
#include "productdb/manager/CODBCImportDlg.h"
#include "productdb/manager/CUDMFamiliesDlg.h"
#include "productdb/manager/CUDMODBCImport.h"

#include <algorithm>

namespace UniversalDbUI {

namespace {

using UniversalDb::CAccessoryReg;
using UniversalDb::CODBCImportDlg;
using Outcome = CUDMODBCImport::Outcome;
using RowResult = CUDMODBCImport::RowResult;

// The row's own values that a new or an existing accessory takes.
void TakeAccessoryValues(const CUDMODBCImport& import, const UniversalDb::ODBCRow& row, CAccessoryReg& accessory)
{
    using namespace UniversalDb::ProductDbNames;
    if (const auto manufacturer = import.Text(row, Manufacturer))
        accessory.SetManufacturer(*manufacturer);
    if (const auto description = import.Text(row, Description))
        accessory.SetDescription(*description);
    if (const auto family = import.Number(row, IdOfFamily))
        accessory.SetFamily(*family);
    if (const auto type = import.Number(row, AppliesToElementType))
        accessory.SetApplyToElementType(*type);
    if (const auto documentation = import.Text(row, DocumentationURL))
        accessory.SetDocumentationURL(*documentation);
    if (const auto image = import.Text(row, ImagePathOrURL))
        accessory.SetImageURL(*image);
}

Outcome ImportAccessoryRow(const CUDMODBCImport& import, const CODBCImportDlg& dialog,
                           UniversalDb::CProductDatabase& database, const UniversalDb::ODBCRow& row)
{
    using namespace UniversalDb::ProductDbNames;
    const std::optional<QString> reference = import.Text(row, Reference);
    CAccessoryReg accessory;
    if (CODBCImportDlg::UpdateExistingReferences()) {
        // Only what the row assigns changes: the defaults are for new accessories.
        if (!database.GetAccesoryByReference(reference.value_or(QString()), accessory))
            return {};
        TakeAccessoryValues(import, row, accessory);
        return database.UpdateAccessory(accessory, false) ? Outcome{RowResult::Updated, accessory.GetId()} : Outcome{};
    }
    if (reference && database.AccessoryReferenceExists(*reference))
        return {RowResult::AlreadyPresent, 0};
    accessory.SetReference(reference.value_or(QString()));
    accessory.SetManufacturer(dialog.GetDefaultManufacturer());
    accessory.SetFamily(dialog.GetDefaultFamily());
    TakeAccessoryValues(import, row, accessory);
    return {RowResult::Added, database.AddAccessory(accessory, false)};
}

} // namespace

void CUDMAccesoriesTabDlg::ImportAccessories()
{
    UniversalDb::CProductDatabase* database = ChangeableDatabase();
    if (!database)
        return;
    using namespace UniversalDb::ProductDbNames;
    CODBCImportDlg dialog(database->GetFieldsInfo({Reference, Manufacturer, Description, IdOfFamily,
                                                   AppliesToElementType, DocumentationURL, ImagePathOrURL},
                                                  ACCESSORIES),
                          this);
    std::vector<UniversalDb::CFamilyReg> families = CUDMFamiliesDlg::ReadFamilies(*database);
    std::stable_sort(families.begin(), families.end(),
                     [](const auto& left, const auto& right) { return left.GetName() < right.GetName(); });
    dialog.SetFamilies(families);
    if (dialog.DoModal() != MsgBox::IDOK)
        return;
    CUDMODBCImport import(dialog, *m_status, *m_progress);
    const QString format =
        Text("LABEL_UDMIMPORTING", "Importing record %d of %d. Press Escape key to interrupt process...");
    const bool ran = import.Run(*database, format, m_escapeCheck, [&](const UniversalDb::ODBCRow& row) {
        return ImportAccessoryRow(import, dialog, *database, row);
    });
    if (ran && import.ReportSummary())
        ReloadAccessories(true, CODBCImportDlg::AutoSelectImported() ? &import.GetIds() : nullptr);
}

} // namespace UniversalDbUI
