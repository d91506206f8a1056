// Commands of the accessories table: cell edits, header clicks, icon clicks with the picture
// menu and the technical-data link, the manufacturer choice, and dragging values between rows.
#include "layoutui/CSRSAccessoryGrid.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "controls/CInputDlg.h"
#include "controls/IBrowseDialogs.h"
#include "controls/grid/cell_cimg_from_path.h"
#include "controls/grid/fixed_cell_data.h"
#include "layoutui/IAccessorySources.h"
#include "platform/CWaitCursor.h"
#include "riskui/hazards/CImageViewDlg.h"
#include "serialization/PathUtils.h"
#include "serialization/ShellUtils.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

using namespace CustomUICtrls;
using LayoutMatrixUI::IAccessorySources;

namespace LayoutMatrixSpace {

namespace {

QString gridText(const char* section, const char* key, const char* english)
{
    return IAppInterface::TextOf(QLatin1String(section), QLatin1String(key), QString::fromUtf8(english));
}

QIcon menuBitmap(int id)
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    const QImage picture = services ? services->GetHBITMAPFromResourceId(uint32_t(id)) : QImage();
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

QAction* addCommand(QMenu& menu, const QString& text, int command, bool enabled, const QIcon& icon = {})
{
    QAction* action = menu.addAction(icon, text);
    action->setData(command);
    action->setEnabled(enabled);
    return action;
}

int runMenu(QMenu& menu, const QPoint& screenPoint)
{
    const QAction* chosen = menu.exec(screenPoint);
    return chosen ? chosen->data().toInt() : 0;
}

} // namespace

bool CSRSAccessoryGrid::UserCanEdit()
{
    const IAppInterface* app = IAppInterface::instance();
    return app && app->UserCanEdit();
}

// ---------------------------------------------------------------- cell edits

bool CSRSAccessoryGrid::OnReflectTableNotify(NMTABLECELL& record, long& result)
{
    if (record.hdr.code != TableNotify::CellEdited)
        return CTableCtrl::OnReflectTableNotify(record, result);
    result = OnEndEditCell(record);
    return true;
}

long CSRSAccessoryGrid::OnEndEditCell(const NMTABLECELL& record)
{
    if (record.row == 0)
        return 0;
    if (record.row < 0 || record.col < 0 || !IsEditable())
        return -1;
    const unsigned row = unsigned(record.row);
    const int id = ColumnIdOf(unsigned(record.col));
    CProductGenericData* accessory = GetRowAccessory(row);
    base_cell_table* cell = GetCell(row, unsigned(record.col));
    if (id < 0 || id >= colCount || !accessory || !cell || !ApplyEdit(id, cell, accessory, cell->GetText()))
        return -1;
    RedrawCell(long(row), long(record.col));
    if (int(row) + 1 < GetRowCount())
        SelectRow(row + 1, true);
    return 0;
}

bool CSRSAccessoryGrid::ApplyEdit(int id, base_cell_table* cell, CProductGenericData* accessory, const QString& text)
{
    switch (id) {
    case colQuantity: {
        const qint64 quantity = ParseQuantity(text);
        if (quantity < 0)
            return false;
        accessory->SetQuantity(quint32(quantity));
        return SetQuantityCell(cell, quint32(quantity));
    }
    case colImageAndReference:
        // The stored picture, not the one the cell shows: an address the cell cannot show stays.
        if (UpdateReference(cell, accessory, text))
            UpdateImage(cell, accessory, accessory->GetImageURLOrPath());
        return true;
    case colManufacturer: return UpdateManufacturer(cell, accessory, text);
    case colManufacturerDescription: return UpdateDescription(cell, accessory, text);
    case colTechnicalData: return UpdateTechnicalData(cell, accessory, text);
    default: return false;
    }
}

// ---------------------------------------------------------------- header clicks

bool CSRSAccessoryGrid::OnReflectHeaderClick(NMHEADER& record, long& result)
{
    result = 0;
    const base_cell_table* header = record.item.lParam;
    if (record.iButton != 0 || record.iItem < 0 || !header)
        return false;
    const int id = int(header->GetItemData());
    if (id < 0 || id >= colCount)
        return false;
    const auto* fixed = dynamic_cast<const fixed_cell_data*>(header);
    const bool ascending = !fixed || fixed->IsColAscendingOrder();
    CellCompare compare;
    if (id == colQuantity)
        compare = ascending ? SortAscByItemDataAsLongNumber : SortDescByItemDataAsLongNumber;
    else
        compare = ascending ? SortAscByCellText : SortDescByCellText;
    SortRowsUsingCellData(unsigned(record.iItem), compare);
    return true;
}

// ---------------------------------------------------------------- icon clicks

long CSRSAccessoryGrid::OnIconClick(int hit, unsigned row, unsigned col, base_cell_table* cell)
{
    if (!(hit & base_cell_table::hitIcon) || !GetCell(0, col))
        return 0;
    CProductGenericData* accessory = GetRowAccessory(row);
    bool changed = false;
    switch (ColumnIdOf(col)) {
    case colImageAndReference: {
        if (!UserCanEdit())
            return 0;
        changed = DoImageMenu(row, col, cell, IsEditable());
        auto* picture = dynamic_cast<cell_cimg_from_path*>(cell);
        if (picture && picture->HasBitmap()) {
            if (const int forced = IAccessorySources::Current().ForcedImageHeight(); forced > 0)
                picture->SetFixedHeight(unsigned(forced));
        } else if (picture) {
            picture->SetFixedHeight(unsigned(m_nRowHeight));
        }
        break;
    }
    case colTechnicalData:
        changed = cell && accessory && EditTechnicalData(*cell, *accessory);
        break;
    default: break;
    }
    if (changed)
        RedrawCell(long(row), long(col));
    return changed ? 1 : 0;
}

bool CSRSAccessoryGrid::EditTechnicalData(base_cell_table& cell, CProductGenericData& accessory)
{
    const QString current = accessory.GetDocumentationURL();
    if (IsURL(current)) {
        // Only web links are handed to the desktop; the user is told of any other.
        OpenWebLink(current);
        return false;
    }
    if (!IsEditable() || !cell.IsTxtEditable())
        return false;
    CInputDlg dialog(nullptr);
    dialog.SetInputType(CInputDlg::AnyText);
    dialog.AllowNewLine(false);
    dialog.m_inputText = current;
    dialog.m_title = gridText("MOVREK_UI", "COL_TECHDATA", "Technical Data:");
    dialog.m_prompt = gridText("MOVREK_UI", "LABEL_DOCURL", "Enter Documentation URL:");
    dialog.SetLimitText(DocumentationUrlLimit);
    if (dialog.DoModal() != QDialog::Accepted || dialog.m_inputText == current)
        return false;
    return UpdateTechnicalData(&cell, &accessory, dialog.m_inputText);
}

// ---------------------------------------------------------------- picture menu

bool CSRSAccessoryGrid::DoImageMenu(unsigned row, unsigned, base_cell_table* cell, bool canEdit)
{
    const QPoint cursor = QCursor::pos();
    SelectRow(row, true);
    const int command = TrackImageMenu(cursor, row, cell);
    const std::vector<PictureCommand> commands = PictureCommands();
    const PictureCommand* chosen = RiskAssessmentUI::ContextCommandOf(commands, command);
    return chosen && chosen->run(row, cell, canEdit);
}

std::vector<CSRSAccessoryGrid::PictureCommand> CSRSAccessoryGrid::PictureCommands()
{
    return {
        {cmdLoadImage, [this](unsigned row, base_cell_table* cell, bool canEdit) { return SetImageFromFile(row, cell, canEdit); }},
        {cmdFromURL, [this](unsigned row, base_cell_table* cell, bool canEdit) { return SetImageFromURL(row, cell, canEdit); }},
        {cmdSearchImage,
         [this](unsigned row, base_cell_table* cell, bool canEdit) { return SetImageFromSearch(row, cell, canEdit); }},
        {cmdDeleteImage, [this](unsigned row, base_cell_table* cell, bool canEdit) { return DeleteImage(row, cell, canEdit); }},
        {cmdViewImage, [this](unsigned, base_cell_table* cell, bool) { return ViewImage(cell); }},
    };
}

std::vector<int> CSRSAccessoryGrid::ContextCommandIds()
{
    return RiskAssessmentUI::ContextCommandIdsOf(PictureCommands());
}

int CSRSAccessoryGrid::TrackImageMenu(const QPoint& screenPoint, unsigned row, base_cell_table* cell)
{
    if (!GetRowAccessory(row))
        return 0;
    const bool canEdit = UserCanEdit();
    const auto* picture = dynamic_cast<const cell_cimg_from_path*>(cell);
    QMenu menu(this);
    addCommand(menu, gridText("MOVREK_UI", "IDC_LOADDETAILIMG", "Load Image..."), cmdLoadImage, canEdit, menuBitmap(11));
    addCommand(menu, gridText("MOVREK_UI", "IDC_FROMURL", "From URL..."), cmdFromURL, true);
    addCommand(menu, gridText("MOVREK_UI", "LABEL_GOOGLEIMAGESEARCH", "Google Image Search..."), cmdSearchImage, true,
               menuBitmap(12));
    addCommand(menu, gridText("MOVREK_UI", "IDC_DELETEIMG", "Delete Image..."), cmdDeleteImage, true, menuBitmap(9));
    menu.addSeparator();
    addCommand(menu, gridText("MOVREK_UI", "MNU_VIEWIMAGE", "View Picture..."), cmdViewImage,
               canEdit && picture && picture->HasBitmap());
    return runMenu(menu, screenPoint);
}

CProductGenericData* CSRSAccessoryGrid::PictureTarget(unsigned row, base_cell_table* cell, bool canEdit) const
{
    return row > 0 && cell && canEdit ? GetRowAccessory(row) : nullptr;
}

bool CSRSAccessoryGrid::SetImageFromFile(unsigned row, base_cell_table* cell, bool canEdit)
{
    CProductGenericData* accessory = PictureTarget(row, cell, canEdit);
    if (!accessory)
        return false;
    IBrowseDialogs::FileRequest request;
    if (IAppInterface* app = IAppInterface::instance()) {
        app->GetFileFilter(request.filter, QStringLiteral("FILE_FILTER_PIC"));
        request.initialDirectory = app->GetUserImageFolder();
    }
    const auto* picture = dynamic_cast<const cell_cimg_from_path*>(cell);
    const QString current = picture ? picture->GetBitmapPath() : QString();
    if (!current.isEmpty() && !IsURL(current)) {
        const QFileInfo file(current);
        if (file.absoluteDir().exists())
            request.initialDirectory = file.absolutePath();
    }
    const QString chosen = IBrowseDialogs::Current().AskOpenFile(this, request);
    if (chosen.isEmpty())
        return false;
    const CWaitCursor wait;
    return UpdateImage(cell, accessory, QFileInfo(chosen).absoluteFilePath());
}

bool CSRSAccessoryGrid::SetImageFromURL(unsigned row, base_cell_table* cell, bool canEdit)
{
    CProductGenericData* accessory = PictureTarget(row, cell, canEdit);
    if (!accessory)
        return false;
    CInputDlg dialog(this);
    dialog.SetInputType(CInputDlg::Url);
    dialog.AllowNullInput(true);
    dialog.AllowNewLine(false);
    dialog.m_inputText = accessory->GetImageURLOrPath();
    dialog.m_title = gridText("MOVREK_UI", "LABEL_URL", "Enter an URL:");
    dialog.m_prompt = gridText("MOVREK_UI", "LABEL_PRODUCTURL", "Enter a valid URL for product:");
    dialog.SetLimitText(PictureUrlLimit);
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    const CWaitCursor wait;
    return UpdateImage(cell, accessory, dialog.m_inputText);
}

bool CSRSAccessoryGrid::SetImageFromSearch(unsigned row, base_cell_table* cell, bool canEdit)
{
    CProductGenericData* accessory = PictureTarget(row, cell, canEdit);
    if (!accessory)
        return false;
    const QString link = IAccessorySources::Current().SearchWebPicture(this, cell->GetText());
    if (link.isEmpty())
        return false;
    const CWaitCursor wait;
    return UpdateImage(cell, accessory, link);
}

bool CSRSAccessoryGrid::DeleteImage(unsigned row, base_cell_table* cell, bool canEdit)
{
    const CWaitCursor wait;
    CProductGenericData* accessory = PictureTarget(row, cell, canEdit);
    if (!accessory || accessory->GetImageURLOrPath().isEmpty())
        return false;
    accessory->ClearImageURLOrPath();
    if (auto* picture = dynamic_cast<cell_cimg_from_path*>(cell))
        picture->RemoveBitmap();
    return UpdateImage(cell, accessory, QString());
}

bool CSRSAccessoryGrid::ViewImage(base_cell_table* cell)
{
    const auto* picture = dynamic_cast<const cell_cimg_from_path*>(cell);
    if (!picture || !picture->HasBitmap())
        return false;
    RiskAssessmentUI::CImageViewDlg viewer(picture->GetBitmapPath(), this);
    viewer.DoModal();
    return true;
}

// ---------------------------------------------------------------- manufacturer choice

bool CSRSAccessoryGrid::ShowManufacturerFilterMenu(const QString& current, QString& choice)
{
    const QPoint cursor = QCursor::pos();
    std::optional<QStringList> names;
    {
        const CWaitCursor wait;
        names = IAccessorySources::Current().ActiveDatabaseAccessoryManufacturers();
    }
    if (!names || names->isEmpty()) {
        choice.clear();
        return false;
    }
    choice = current;
    constexpr int AllCommand = -1;
    QMenu menu(this);
    QAction* all = addCommand(menu, gridText("RODEDEZAV_UI", "LABEL_ALL", "All"), AllCommand, true);
    all->setCheckable(true);
    all->setChecked(current.isEmpty());
    menu.addSeparator();
    for (qsizetype index = 0; index < names->size(); ++index) {
        QAction* entry = addCommand(menu, names->at(index), int(index) + 1, true);
        entry->setCheckable(true);
        entry->setChecked(names->at(index) == current);
    }
    const int chosen = runMenu(menu, cursor);
    if (chosen == AllCommand) {
        choice.clear();
        return true;
    }
    if (chosen > 0 && chosen <= names->size()) {
        choice = names->at(chosen - 1);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- dragging and copying cells

bool CSRSAccessoryGrid::CanDragCellContents(const CellPos& cell)
{
    if (!IsEditable() || !CTableCtrl::CanDragCellContents(cell) || cell.col < 0)
        return false;
    const int id = ColumnIdOf(unsigned(cell.col));
    return id >= 0 && id < colCount;
}

bool CSRSAccessoryGrid::OnEndCellDragger(const CellPos&, const base_cell_range&)
{
    IAppInterface* app = IAppInterface::instance();
    return app && IsEditable()
           && app->DoMessageBox(gridText("MOVREK_UI", "MSG_ASKCONFIRMCELLDRAG", ""),
                                MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
                  == MsgBox::IDYES;
}

bool CSRSAccessoryGrid::CopyCellToCell(const CellPos& source, const CellPos& target)
{
    if (!IsEditable() || source.col != target.col || source.row < 1 || target.row < 1
        || !CTableCtrl::CopyCellToCell(source, target))
        return false;
    const CProductGenericData* from = GetRowAccessory(unsigned(source.row));
    CProductGenericData* to = GetRowAccessory(unsigned(target.row));
    base_cell_table* cell = GetCell(target);
    const int id = ColumnIdOf(unsigned(target.col));
    if (!from || !to || !cell)
        return false;
    bool copied = false;
    switch (id) {
    case colQuantity:
        to->SetQuantity(from->GetQuantity());
        copied = SetQuantityCell(cell, to->GetQuantity());
        break;
    case colImageAndReference:
        copied = UpdateReference(cell, to, from->GetReference())
                 && UpdateImage(cell, to, from->GetImageURLOrPath());
        break;
    case colManufacturer: copied = UpdateManufacturer(cell, to, from->GetManufacturer()); break;
    case colManufacturerDescription: copied = UpdateDescription(cell, to, from->GetDescription()); break;
    case colTechnicalData: copied = UpdateTechnicalData(cell, to, from->GetDocumentationURL()); break;
    default: break;
    }
    if (copied)
        RedrawCell(target);
    return copied;
}

} // namespace LayoutMatrixSpace
