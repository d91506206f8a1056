// The accessory grid's header filter menus and the tools behind a cell's icon: the picture menu
// of an Image And Reference cell and the documentation link of a Technical Data cell.
#include "productdb/manager/CUDMAccessoryGrid.h"

#include "app/CMovrekAppServices.h"
#include "controls/CInputDlg.h"
#include "controls/grid/cell_cimg_from_path.h"
#include "media/dialogs/CImgGoogleSearchDlg.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "productdb/manager/UDMFilterMenus.h"
#include "productdb/manager/UDMMenuCommands.h"
#include "riskui/hazards/CImageViewDlg.h"
#include "serialization/PathUtils.h"
#include "serialization/ShellUtils.h"

#include <QMenu>

namespace UniversalDbUI {

using CustomUICtrls::base_cell_table;
using CustomUICtrls::cell_cimg_from_path;
using CustomUICtrls::CInputDlg;
using UniversalDb::CAccessoryReg;

namespace {

QString accessoryMenuText(const char* section, const char* key, const char* english)
{
    return IAppInterface::TextOf(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromLatin1(english));
}

bool userMayEdit()
{
    const IAppInterface* app = IAppInterface::instance();
    return app && app->UserCanEdit();
}

bool hasPicture(const base_cell_table* cell)
{
    const auto* picture = dynamic_cast<const cell_cimg_from_path*>(cell);
    return picture && picture->HasBitmap();
}

} // namespace

// ---------------------------------------------------------------- header filter menus

int CUDMAccessoryGrid::ShowFamilyMenu(int current)
{
    QMenu menu(this);
    AddFilterChoice(menu, accessoryMenuText("RODEDEZAV_UI", "LABEL_ALL", "All"), AllCommand, current == -1);
    menu.addSeparator();
    // A family's command is its id + 1, so that 0 stays the dismissal.
    for (const auto& [id, name] : m_families)
        AddFilterChoice(menu, name, int(id) + 1, id == current);
    const int command = RunFilterMenu(menu);
    if (command == 0)
        return current;
    return command == AllCommand ? -1 : command - 1;
}

int CUDMAccessoryGrid::ShowElementTypeMenu(int current)
{
    return ChooseElementTypeFromMenu(this, current, false);
}

bool CUDMAccessoryGrid::ShowManufacturerMenu(const QString& current, QString& result)
{
    UniversalDb::CProductDatabase* database = ActiveDb();
    QStringList manufacturers;
    if (database && database->IsOpened()) {
        const CWaitCursor wait;
        manufacturers = database->GetAllManufacturersFromAccesories();
    }
    return ChooseManufacturerFromMenu(this, manufacturers, current, result);
}

// ---------------------------------------------------------------- icon clicks

long CUDMAccessoryGrid::OnIconClick(int flags, unsigned row, unsigned col, base_cell_table* cell)
{
    if (!(flags & base_cell_table::hitIcon) || !GetCell(0, col))
        return 0;
    switch (KeyOfColumn(int(col))) {
    case colImageAndReference: {
        if (!userMayEdit())
            return 0;
        const long changed = DoPictureMenu(row, cell);
        if (auto* picture = dynamic_cast<cell_cimg_from_path*>(cell)) {
            const CMovrekAppServices* services = CMovrekAppServices::Instance();
            if (!picture->HasBitmap())
                picture->SetFixedHeight(unsigned(m_textRowHeight));
            else if (services && services->GetPreferences().IsForceImageHeight())
                picture->SetFixedHeight(unsigned(services->GetPreferences().GetFixedImageHeight()));
        }
        if (changed)
            RedrawCell(long(row), long(col));
        return changed;
    }
    case colTechData: {
        const long changed = OnDocumentationClick(cell, GetRowRecord(int(row)));
        if (changed)
            RedrawCell(long(row), long(col));
        return changed;
    }
    default: return 0;
    }
}

long CUDMAccessoryGrid::OnDocumentationClick(base_cell_table* cell, CAccessoryReg* record)
{
    if (!cell || !record)
        return 0;
    const QString current = record->GetDocumentationURL();
    if (IsURL(current)) {
        // Only web links reach the desktop; the user is told of any other scheme.
        OpenWebLink(current);
        return 0;
    }
    if (!cell->IsTxtEditable() || !IsEditable())
        return 0;
    CInputDlg dialog(nullptr);
    dialog.SetInputType(CInputDlg::AnyText);
    dialog.AllowNewLine(false);
    dialog.SetLimitText(DocumentationUrlLimit);
    dialog.m_title = accessoryMenuText("MOVREK_UI", "COL_TECHDATA", "Technical Data:");
    dialog.m_prompt = accessoryMenuText("MOVREK_UI", "LABEL_DOCURL", "Enter Documentation URL:");
    dialog.m_inputText = current;
    if (dialog.DoModal() != QDialog::Accepted || dialog.m_inputText == current)
        return 0;
    return UpdateDocumentation(cell, record, dialog.m_inputText) ? 1 : 0;
}

// ---------------------------------------------------------------- picture menu

long CUDMAccessoryGrid::DoPictureMenu(unsigned row, base_cell_table* cell)
{
    SelectRow(row, true);
    CAccessoryReg* record = GetRowRecord(int(row));
    if (!record || !cell)
        return 0;
    // The writes stay greyed where the grid may not write; viewing is always offered.
    const bool writable = IsEditable();
    QMenu menu(this);
    AddMenuCommand(menu, accessoryMenuText("MOVREK_UI", "IDC_FROMURL", "From URL..."), cmdFromURL, writable);
    AddMenuCommand(menu, accessoryMenuText("MOVREK_UI", "LABEL_GOOGLEIMAGESEARCH", "Google Image Search..."),
                      cmdSearchImage, writable, InterfaceBitmap(12));
    AddMenuCommand(menu, accessoryMenuText("MOVREK_UI", "IDC_DELETEIMG", "Delete Image..."), cmdDeleteImage,
                      writable, InterfaceBitmap(9));
    menu.addSeparator();
    AddMenuCommand(menu, accessoryMenuText("MOVREK_UI", "MNU_VIEWIMAGE", "View Picture..."), cmdViewImage,
                      hasPicture(cell));
    switch (RunFilterMenu(menu)) {
    case cmdFromURL: return PictureFromURL(cell, record) ? 1 : 0;
    case cmdSearchImage: return PictureFromSearch(cell, record) ? 1 : 0;
    case cmdDeleteImage: return DeletePicture(cell, record) ? 1 : 0;
    case cmdViewImage: return ViewPicture(cell) ? 1 : 0;
    default: return 0;
    }
}

bool CUDMAccessoryGrid::PictureFromURL(base_cell_table* cell, CAccessoryReg* record)
{
    const auto* picture = dynamic_cast<const cell_cimg_from_path*>(cell);
    CInputDlg dialog(this);
    dialog.SetInputType(CInputDlg::Url);
    dialog.AllowNullInput(true);
    dialog.AllowNewLine(false);
    dialog.SetLimitText(PictureUrlLimit);
    dialog.m_title = accessoryMenuText("MOVREK_UI", "LABEL_URL", "Enter an URL:");
    dialog.m_prompt = accessoryMenuText("MOVREK_UI", "LABEL_PRODUCTURL", "Enter a valid URL for product:");
    dialog.m_inputText = picture ? picture->GetBitmapPath() : QString();
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    const QString url = dialog.m_inputText.trimmed();
    if (!url.isEmpty() && !IsWebURL(url)) {
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(accessoryMenuText("MOVREK_UI", "MSG_UDMACCPICTUREURL",
                                                "A picture must be an http or https address."),
                              MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    const CWaitCursor wait;
    return UpdatePicture(cell, record, url);
}

bool CUDMAccessoryGrid::PictureFromSearch(base_cell_table* cell, CAccessoryReg* record)
{
    const QString query = cell->GetText();
    CImgGoogleSearchDlg dialog(&query, true, this);
    if (dialog.DoModal() != MsgBox::IDOK || dialog.getUrlImage().isEmpty())
        return false;
    const CWaitCursor wait;
    return UpdatePicture(cell, record, dialog.getUrlImage());
}

bool CUDMAccessoryGrid::DeletePicture(base_cell_table* cell, CAccessoryReg* record)
{
    const CWaitCursor wait;
    // The database goes first: a refused write leaves record and cell as they were.
    if (record->GetImageURL().isEmpty() || !UpdatePicture(cell, record, QString()))
        return false;
    if (auto* picture = dynamic_cast<cell_cimg_from_path*>(cell))
        picture->RemoveBitmap();
    return true;
}

bool CUDMAccessoryGrid::ViewPicture(base_cell_table* cell)
{
    if (!hasPicture(cell))
        return false;
    RiskAssessmentUI::CImageViewDlg viewer(dynamic_cast<const cell_cimg_from_path*>(cell)->GetBitmapPath(), this);
    viewer.DoModal();
    return true;
}

} // namespace UniversalDbUI
