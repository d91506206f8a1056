// What the grid's cells do besides typing: the icons of the picture and link cells, the three
// button cells and the lists that the type and manufacturer cells drop down.

#include "productdb/manager/CUDMGrid.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "controls/CInputDlg.h"
#include "controls/IBrowseDialogs.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/button_cell_data.h"
#include "controls/grid/cell_cimg_from_path.h"
#include "media/dialogs/CImgGoogleSearchDlg.h"
#include "platform/CWaitCursor.h"
#include "platform/CppSQLite3Exception.h"
#include "platform/CppSQLite3Transaction.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "productdb/manager/IUDMManagerDialogs.h"
#include "productdb/manager/UDMMenuCommands.h"
#include "riskui/hazards/CImageViewDlg.h"
#include "serialization/PathUtils.h"
#include "serialization/SafeFormat.h"
#include "serialization/ShellUtils.h"

#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTreeWidget>

#include <algorithm>

namespace UniversalDbUI {

using CustomUICtrls::base_cell_table;
using CustomUICtrls::button_cell_data;
using CustomUICtrls::CInputDlg;
using CustomUICtrls::CTableCtrl;
using UniversalDb::CProductDatabase;
using UniversalDb::CProductDataReg;

namespace {

constexpr int LinkTextLimit = 512;
constexpr int PictureURLLimit = 1024;
// The popup command that takes the PL data off a product.
constexpr int RemovePLDataCommand = 100;

QString actionText(const char* key, const char* english)
{
    return IAppInterface::TextOf(MovrekUi, QString::fromLatin1(key), QString::fromLatin1(english));
}

// The questions about a product's PL data are the PL calculation's texts.
QString plDataText(const char* key, const char* english)
{
    return IAppInterface::TextOf(PlUi, QString::fromLatin1(key), QString::fromLatin1(english));
}

QString treeText(const char* section, const char* key, const char* english)
{
    return IAppInterface::TextOf(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromLatin1(english));
}

int askOrTell(const QString& text, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(text, style) : MsgBox::IDCANCEL;
}

const CustomUICtrls::cell_cimg_from_path* pictureCellOf(const base_cell_table* cell)
{
    return dynamic_cast<const CustomUICtrls::cell_cimg_from_path*>(cell);
}

// A root of the type tree: the types of its category hang below it.
struct TypeTreeRoot
{
    const char* section;
    const char* key;
    const char* english;
    qint32 itemData;
    int image; // a CategoryImage, -1 for none
    int category;
};

// Whether the database takes what the list editor's answer writes besides the product: a new
// list and its new accessories, or changed quantities on an existing list.
bool acceptsListWrites(CProductDatabase& database, const IUDMManagerDialogs::AccessoryListChoice& chosen)
{
    const auto any = [&chosen](auto test) { return std::any_of(chosen.entries.begin(), chosen.entries.end(), test); };
    const bool listChanged = chosen.isNewList || any([](const UniversalDb::CAccessoryEntry& entry) {
        return entry.GetWorkDone() == UniversalDb::CAccessoryEntry::QuantityChanged;
    });
    const bool accessoriesAdded = chosen.isNewList && any([](const UniversalDb::CAccessoryEntry& entry) {
        return entry.GetId() == 0 && entry.GetWorkDone() == UniversalDb::CAccessoryEntry::Added;
    });
    return (!listChanged || database.AllowAccesoryListChanges())
           && (!accessoriesAdded || database.AllowAccesoryChanges());
}

} // namespace

// ---------------------------------------------------------------- icon clicks

long CUDMGrid::OnCellIconClick(int flags, unsigned row, unsigned col, base_cell_table* cell)
{
    const base_cell_table* header = GetCell(0, col);
    CProductDataReg* record = GetProductOfRow(int(row));
    if (!(flags & base_cell_table::hitIcon) || !header || !cell)
        return 0;
    bool changed = false;
    switch (int(header->GetItemData())) {
    case colImageAndReference: {
        const CMovrekAppServices* app = CMovrekAppServices::Instance();
        if (!app || !app->UserCanEdit())
            return 0;
        changed = DoPictureMenu(row, cell);
        FitPictureHeight(cell);
        break;
    }
    case colTechData: changed = record && EditDocumentation(*cell, *record); break;
    case colCertificate: changed = record && EditCertificate(*cell, *record); break;
    default: return 0;
    }
    if (changed)
        RedrawCell(long(row), long(col));
    return changed ? 1 : 0;
}

bool CUDMGrid::EditDocumentation(base_cell_table& cell, CProductDataReg& record)
{
    return EditLink(colTechData, cell, record);
}

bool CUDMGrid::EditCertificate(base_cell_table& cell, CProductDataReg& record)
{
    return EditLink(colCertificate, cell, record);
}

bool CUDMGrid::EditLink(int columnId, base_cell_table& cell, CProductDataReg& record)
{
    const bool documentation = columnId == colTechData;
    const QString current = documentation ? record.GetDocumentation() : record.GetCertificate();
    if (IsURL(current))
        return OpenWebLink(current);
    if (!cell.IsTxtEditable() || !WritableDb(true))
        return false;
    CInputDlg dialog(this);
    dialog.SetInputType(CInputDlg::AnyText);
    dialog.AllowNewLine(false);
    dialog.SetLimitText(LinkTextLimit);
    dialog.m_inputText = current;
    dialog.m_title = documentation ? actionText("COL_TECHDATA", "Technical Data:")
                                   : actionText("LABEL_CERT", "Certificate Information:");
    dialog.m_prompt = documentation ? actionText("LABEL_DOCURL", "Enter Documentation URL:")
                                    : actionText("LABEL_CERTURL", "Enter Certificate URL:");
    if (dialog.DoModal() != QDialog::Accepted || dialog.m_inputText == current)
        return false;
    return documentation ? UpdateDocumentation(&cell, &record, dialog.m_inputText, true)
                         : UpdateCertificate(&cell, &record, dialog.m_inputText, true);
}

// ---------------------------------------------------------------- the picture menu

bool CUDMGrid::DoPictureMenu(unsigned row, base_cell_table* cell)
{
    SelectRow(row, true);
    const int command = TrackPictureMenu(cell);
    CProductDataReg* record = GetProductOfRow(int(row));
    if (!record)
        return false;
    if (command == cmdViewPicture)
        return ViewPicture(cell);
    if (command == cmdDeletePicture) {
        // Nothing to delete asks nothing, not even whether the database may be written.
        if (record->GetStoredImagePath().isEmpty())
            return false;
        return WritableDb(true) && StorePicture(*cell, *record, QString());
    }
    if (command < cmdLoadPicture || command > cmdSearchPicture || !WritableDb(true))
        return false;
    const std::optional<QString> chosen = command == cmdLoadPicture      ? AskPictureFile(*cell)
                                          : command == cmdPictureFromURL ? AskPictureURL(*record)
                                                                         : AskWebPicture(*cell);
    if (!chosen)
        return false;
    const CWaitCursor wait;
    return StorePicture(*cell, *record, *chosen);
}

int CUDMGrid::TrackPictureMenu(const base_cell_table* cell)
{
    const QPoint cursor = QCursor::pos();
    const CMovrekAppServices* app = CMovrekAppServices::Instance();
    const bool canEdit = app && app->UserCanEdit();
    const auto* picture = pictureCellOf(cell);
    QMenu menu(this);
    AddMenuCommand(menu, actionText("IDC_LOADDETAILIMG", "Load Image..."), cmdLoadPicture, canEdit,
                     InterfaceBitmap(11));
    AddMenuCommand(menu, actionText("IDC_FROMURL", "From URL..."), cmdPictureFromURL, canEdit);
    AddMenuCommand(menu, actionText("LABEL_GOOGLEIMAGESEARCH", "Google Image Search..."), cmdSearchPicture, true,
                     InterfaceBitmap(12));
    AddMenuCommand(menu, actionText("IDC_DELETEIMG", "Delete Image..."), cmdDeletePicture, true, InterfaceBitmap(9));
    menu.addSeparator();
    AddMenuCommand(menu, actionText("MNU_VIEWIMAGE", "View Picture..."), cmdViewPicture,
                     canEdit && picture && picture->HasBitmap());
    // Right to left, the menu's right edge is at the cursor.
    return RunMenuAt(menu, isRightToLeft() ? cursor - QPoint(menu.sizeHint().width(), 0) : cursor);
}

std::optional<QString> CUDMGrid::AskPictureFile(const base_cell_table& cell)
{
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    if (IAppInterface* app = IAppInterface::instance()) {
        app->GetFileFilter(request.filter, QStringLiteral("FILE_FILTER_PIC"));
        request.initialDirectory = app->GetUserImageFolder();
    }
    const auto* picture = pictureCellOf(&cell);
    const QString current = picture ? picture->GetBitmapPath() : QString();
    if (!current.isEmpty() && !IsURL(current) && QFileInfo(current).absoluteDir().exists())
        request.initialDirectory = QFileInfo(current).absolutePath();
    const QString chosen = CustomUICtrls::IBrowseDialogs::Current().AskOpenFile(this, request);
    if (chosen.isEmpty())
        return std::nullopt;
    return QFileInfo(chosen).absoluteFilePath();
}

std::optional<QString> CUDMGrid::AskPictureURL(const CProductDataReg& record)
{
    CInputDlg dialog(this);
    dialog.SetInputType(CInputDlg::Url);
    dialog.AllowNullInput(true);
    dialog.AllowNewLine(false);
    dialog.SetLimitText(PictureURLLimit);
    dialog.m_inputText = record.GetImagePath();
    dialog.m_title = actionText("LABEL_URL", "Enter an URL:");
    dialog.m_prompt = actionText("LABEL_PRODUCTURL", "Enter a valid URL for product:");
    if (dialog.DoModal() != QDialog::Accepted)
        return std::nullopt;
    // A picture from outside is fetched from the web only; an empty text takes the picture away.
    const QString typed = dialog.m_inputText.trimmed();
    if (!typed.isEmpty() && !IsWebURL(typed)) {
        askOrTell(actionText("MSG_ENTERVALIDURL", "You must enter a valid URL here!"),
                  MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return std::nullopt;
    }
    return typed;
}

std::optional<QString> CUDMGrid::AskWebPicture(const base_cell_table& cell)
{
    const QString query = cell.GetText();
    CImgGoogleSearchDlg dialog(query.isEmpty() ? nullptr : &query, true, this);
    if (dialog.DoModal() != MsgBox::IDOK || dialog.getUrlImage().isEmpty())
        return std::nullopt;
    return dialog.getUrlImage();
}

bool CUDMGrid::StorePicture(base_cell_table& cell, CProductDataReg& record, const QString& path)
{
    CProductDatabase* database = WritableDb(false);
    CProductDataReg changed(record);
    if (path.isEmpty())
        changed.DeleteImagePath();
    else if (!changed.SetImage(path))
        return false;
    if (!database || !database->UpdateProductImagePath(record.GetId(), changed.GetStoredImagePath(), true))
        return false;
    record.SetStoredImagePath(changed.GetStoredImagePath());
    if (auto* picture = dynamic_cast<CustomUICtrls::cell_cimg_from_path*>(&cell); picture && path.isEmpty())
        picture->RemoveBitmap();
    ShowPicture(cell, record);
    return true;
}

bool CUDMGrid::ViewPicture(const base_cell_table* cell)
{
    const auto* picture = pictureCellOf(cell);
    if (!picture || !picture->HasBitmap())
        return false;
    RiskAssessmentUI::CImageViewDlg viewer(picture->GetBitmapPath(), this);
    viewer.DoModal();
    return true;
}

void CUDMGrid::FitPictureHeight(base_cell_table* cell) const
{
    auto* picture = dynamic_cast<CustomUICtrls::cell_cimg_from_path*>(cell);
    const CMovrekAppServices* app = CMovrekAppServices::Instance();
    if (!picture)
        return;
    if (!picture->HasBitmap())
        picture->SetFixedHeight(unsigned(std::max(0, m_captionHeight)));
    else if (app && app->GetPreferences().IsForceImageHeight())
        picture->SetFixedHeight(unsigned(std::max(0, app->GetPreferences().GetFixedImageHeight())));
}

// ---------------------------------------------------------------- the accessories button

void CUDMGrid::OnAccessoriesButton(unsigned row, unsigned, const QPoint&, button_cell_data* cell,
                                   const CTableCtrl* table)
{
    CProductDataReg* record = table == this && cell ? GetProductOfRow(int(row)) : nullptr;
    CProductDatabase* database = record ? WritableDb(true) : nullptr;
    if (!database)
        return;
    IUDMManagerDialogs::AccessoryListChoice chosen;
    if (IUDMManagerDialogs::Current().EditAccessoryList(this, *database, record->GetAccListId(), chosen)
        != MsgBox::IDOK)
        return;
    if (!acceptsListWrites(*database, chosen)) {
        if (CMovrekAppServices* app = CMovrekAppServices::Instance())
            app->ShowLockedUDMDatabaseMsg();
        return;
    }
    const bool applied =
        chosen.isNewList
            ? ApplyNewAccessoryList(cell, *record, *database, chosen.listName, chosen.entries)
            : ApplyExistingAccessoryList(int(row), cell, *record, *database, chosen.entries, chosen.existingListId);
    if (!applied)
        return;
    // The count of the list shows what the editor left on it.
    RefreshColumn(int(row), colAccessories, *record);
    RedrawCell(long(row), long(GetColumnIndex(colAccessories)));
    const QString question =
        SafeFormat(actionText("MSG_ASKAPPLYACCTOSEL", "Apply the accesory list named: '%s' to the selected elements?"),
                   {database->GetAccessoryListName(record->GetAccListId())});
    AskCopyProductDataToSelection(question, *record, UniversalDb::CopyAccessoryList);
}

bool CUDMGrid::ApplyExistingAccessoryList(int row, base_cell_table* cell, CProductDataReg& record,
                                          CProductDatabase& database,
                                          const std::list<UniversalDb::CAccessoryEntry>& entries, qint64 listId)
{
    bool stored = true;
    try {
        CppSQLite3Transaction transaction(database.GetDatabase());
        if (listId != record.GetAccListId())
            stored = UpdateAccessoryList(cell, &record, listId, false);
        for (auto entry = entries.begin(); stored && entry != entries.end(); ++entry)
            if (entry->GetWorkDone() == UniversalDb::CAccessoryEntry::QuantityChanged)
                stored = database.UpdateAccesoryQuantity(listId, entry->GetId(), entry->GetQuantity(), false);
        if (stored)
            transaction.commit();
    } catch (const CppSQLite3Exception& e) {
        askOrTell(e.displayText(QStringLiteral("Could not update Product data into main database.")),
                  MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        stored = false;
    }
    // Rolled back: the record shows the list the database kept.
    if (!stored)
        ReloadProduct(record, row);
    return stored;
}

bool CUDMGrid::ApplyNewAccessoryList(base_cell_table* cell, CProductDataReg& record, CProductDatabase& database,
                                     const QString& name, std::list<UniversalDb::CAccessoryEntry>& entries)
{
    const qint64 listId = database.AddAccessoryList(name, -1, true);
    if (listId <= 0)
        return false;
    try {
        database.SaveListModifications(listId, entries);
    } catch (const CppSQLite3Exception& e) {
        // The list's entries were rolled back: the empty list must not stay behind.
        database.DeleteAccessoryList(listId, true);
        askOrTell(e.displayText(QStringLiteral("The accessory list could not be saved.")),
                  MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return false;
    }
    return UpdateAccessoryList(cell, &record, listId, true);
}

// ---------------------------------------------------------------- the PL source button

void CUDMGrid::OnPLSourceButton(unsigned row, unsigned, const QPoint& point, button_cell_data* cell,
                                const CTableCtrl* table)
{
    CProductDataReg* record = table == this && cell ? GetProductOfRow(int(row)) : nullptr;
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    if (!record || !app || qint32(cell->GetItemData()) < 0 || !WritableDb(true))
        return;
    const elementDbTypes type = record->GetElementType();
    const bool catalogType = record->IsESDorEMSType();
    QMenu menu(this);
    AddMenuCommand(menu, actionText("LABEL_FROMVDMALIB", "from an VDMA Library"), UniversalDb::PLSourceVDMA,
                     app->AreVDMALibrariesLoaded() && !catalogType && type >= 1);
    AddMenuCommand(menu, actionText("LABEL_FROMESDCAT", "from an ESD Catalog"), UniversalDb::PLSourceESD,
                     app->ElementTypeCouldHavePLSource(type) && catalogType);
    AddMenuCommand(menu, actionText("MNU_REMOVEPLDATA", "Remove PL data"), RemovePLDataCommand,
                     qint32(cell->GetItemData()) >= 1);
    const int command = RunMenuAt(menu, viewport()->mapToGlobal(point));
    if (!RunPLSourceCommand(command, int(row), *record))
        return;
    AskCopyProductDataToSelection(plDataText("MSG_ASKAPPLYPLTOSEL", "Apply all loaded PL data to selected elements?"),
                                  *record, UniversalDb::CopyImage | UniversalDb::CopyPLData);
}

bool CUDMGrid::RunPLSourceCommand(int command, int row, CProductDataReg& record)
{
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    switch (command) {
    case UniversalDb::PLSourceVDMA: return app->LoadVDMAProductToUDMProduct(record) && RefreshProductRow(row);
    case UniversalDb::PLSourceESD: return app->LoadESDCatalogEntryToProduct(record) && RefreshProductRow(row);
    case RemovePLDataCommand:
        return askOrTell(plDataText("MSG_ASKDELPLDATA", "Delete current element PL Data?"),
                         MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
                   == MsgBox::IDYES
               && RemovePLData(row, &record, true);
    default: return false;
    }
}

// ---------------------------------------------------------------- the validations button

void CUDMGrid::OnValidationsButton(unsigned row, unsigned col, const QPoint&, button_cell_data* cell,
                                   const CTableCtrl* table)
{
    CProductDataReg* record = table == this && cell ? GetProductOfRow(int(row)) : nullptr;
    // Catalog devices carry their tests in the catalog.
    if (!record || record->GetElementType() == CProductDataReg::ESDDeviceType || !WritableDb(true))
        return;
    // A product without tests (id 0, or -1 as new products have) is offered its own type.
    const elementDbTypes type =
        record->GetValidationId() >= 1 ? elementDbTypes(record->GetValidationId()) : record->GetElementType();
    IUDMManagerDialogs::ValidationsChoice chosen;
    if (IUDMManagerDialogs::Current().RunValidations(this, record->GetValidationFile(), type, 0, chosen)
            != MsgBox::IDOK
        || !UpdateValidations(int(row), record, chosen.templateFile, chosen.type, true))
        return;
    RedrawCell(long(row), long(col));
    AskCopyProductDataToSelection(
        actionText("MSG_ASKAPPLYVALTOSEL", "Apply all loaded Validations Tests to the selected elements?"), *record,
        UniversalDb::CopyValidation);
}

// ---------------------------------------------------------------- the in-place lists

QSize CUDMGrid::FillElementTypeTree(QTreeWidget* tree, unsigned, unsigned, quint32 current)
{
    const CMovrekAppServices* app = CMovrekAppServices::Instance();
    if (!tree || !app)
        return {};
    static const TypeTreeRoot roots[] = {
        {"RODEDEZAV_UI", "ZONE_NONE", "<Not Assigned>", -1, imgNotAssigned, -1},
        {"RODEDEZAV_UI", "PANE_INPUTE", "Inputs", -1, imgInputs, 0},
        {"RODEDEZAV_UI", "PANE_OUTPUTE", "Outputs", -1, imgOutputs, 1},
        {"RODEDEZAV_UI", "PANE_LOGIC", "Logic", -1, imgLogic, 7},
        {"RODEDEZAV_UI", "ELEMENT_RESET", "Reset", -1, -1, 5},
        {"RODEDEZAV_UI", "XLS_RELAY", "Safety Relay", -1, -1, 9},
        {"RODEDEZAV_UI", "LABEL_AUXRELAY", "Auxiliary Relay", -1, -1, 10},
        {"MOVREK_UI", "LABEL_IOMODULES", "IO Module", -1, imgIOModule, 11},
        {"RODEDEZAV_UI", "LABEL_ESS", "Electronic Safety Solutions", -1, -1, 12},
        {"RODEDEZAV_UI", "LABEL_EMS", "Electromechanical Safety Solutions", -1, -1, 13},
        {"MOVREK_UI", "LABEL_CLOSETS", "Closets", 2, -1, 2},
    };
    tree->clear();
    const auto image = [this](int index) { return index < 0 ? QIcon() : m_imageList.Icon(index); };
    std::map<int, QTreeWidgetItem*> categories;
    for (const TypeTreeRoot& root : roots) {
        QString text = treeText(root.section, root.key, root.english);
        text.remove(QLatin1Char(':'));
        auto* item = new QTreeWidgetItem(tree, {text});
        item->setData(0, Qt::UserRole, quint32(root.itemData));
        item->setIcon(0, image(root.image < 0 ? -1 : m_categoryImages[std::size_t(root.image)]));
        categories[root.category] = item;
    }
    int width = 0;
    for (const auto& [type, element] : app->BuildListOfElementsTypesForProductPicking(false)) {
        const auto root = categories.find(element.Tipo);
        if (root == categories.end())
            continue;
        auto* item = new QTreeWidgetItem(root->second, {element.Descripcion});
        item->setData(0, Qt::UserRole, quint32(type));
        const auto typeImage = m_typeImages.find(type);
        item->setIcon(0, image(typeImage == m_typeImages.end() ? -1 : typeImage->second));
        if (quint32(type) == current) {
            tree->setCurrentItem(item);
            item->setSelected(true);
            root->second->setExpanded(true);
            tree->scrollToItem(item);
            width = 2 * GetColWidth(unsigned(std::max(0, GetColumnIndex(colType))));
        }
    }
    int lines = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++lines;
    return {width, lines};
}

int CUDMGrid::FillManufacturerList(QComboBox* combo, unsigned, unsigned, quint32 current)
{
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    if (!combo || !app)
        return 0;
    const std::vector<QString> manufacturers = app->GetManufacturersLists();
    for (std::size_t i = 0; i < manufacturers.size(); ++i) {
        combo->addItem(manufacturers[i], quint32(i));
        if (quint32(i) == current)
            combo->setCurrentIndex(int(i));
    }
    return combo->count();
}

} // namespace UniversalDbUI
