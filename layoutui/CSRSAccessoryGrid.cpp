#include "layoutui/CSRSAccessoryGrid.h"

#include "app/CProgramResources.h"
#include "services/IAppInterface.h"
#include "app/TableDisplaySetup.h"
#include "controls/grid/ComboListFill.h"
#include "controls/grid/GridColumnShares.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/TableRowFilling.h"
#include "controls/grid/cell_cimg_from_path.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/combo_cell_data.h"
#include "layoutui/IAccessorySources.h"
#include "platform/CImageList.h"
#include "serialization/PathUtils.h"

#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QStyle>
#include <QUrl>

#include <cmath>

using namespace CustomUICtrls;
using LayoutMatrixUI::IAccessorySources;

namespace LayoutMatrixSpace {

namespace {

constexpr int FilledIcon = 585;
constexpr int EmptyIcon = 586;
constexpr int ImageMenuIcon = 560;
constexpr int LinkIcon = 576;
constexpr int FunnelIcon = 589;
constexpr int MagnifierIcon = 686;

struct AccessoryColumn
{
    const char* section;
    const char* key;
    const char* english;
    int headerIcon;
    float widthShare;
};

// By column id; the shares sum to 100.
constexpr AccessoryColumn AccessoryColumns[CSRSAccessoryGrid::colCount] = {
    {"RODEDEZAV_UI", "COL_QTY", "Quantity", 0, 5.0f},
    {"RODEDEZAV_UI", "COL_IMGANDREF", "Image And Reference", MagnifierIcon, 20.0f},
    {"RODEDEZAV_UI", "COL_MANU", "Manufacturer", FunnelIcon, 10.0f},
    {"RODEDEZAV_UI", "LABEL_MANUDESC", "Manufacturer's Description", MagnifierIcon, 40.0f},
    {"MOVREK_UI", "COL_TECHDATA", "Technical Data", MagnifierIcon, 25.0f},
};

constexpr int GridIcons[] = {FilledIcon, EmptyIcon, ImageMenuIcon, LinkIcon, FunnelIcon, MagnifierIcon};

QImage resourcePicture(int id, int size)
{
    return CProgramResources::LoadIcon(id, QSize(size, size), CProgramResources::LoadTransparent);
}

} // namespace

CSRSAccessoryGrid::CSRSAccessoryGrid(QWidget* parent)
    : CTableCtrl(parent)
{
    m_nIconSize = ApplyTableDisplayPreferences(*this);

    auto images = std::make_unique<CImageList>();
    images->Create(QSize(m_nIconSize, m_nIconSize));
    for (const int id : {560, 561, 553})
        images->Add(resourcePicture(id, m_nIconSize));
    SetImageList(images.get());
    m_imageList = std::move(images);

    // A picture the program lacks leaves its cells without an icon.
    for (const int id : GridIcons) {
        const QImage picture = resourcePicture(id, m_nIconSize);
        m_icons.insert(id, picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
    }
    m_fontBold = QApplication::font();
    m_fontBold.setWeight(QFont::Bold);
    m_nRowHeight = std::abs(style()->pixelMetric(QStyle::PM_TitleBarHeight));

    SetIconClickMnuHandler(std::bind_front(&CSRSAccessoryGrid::OnIconClick, this));
    SetSelectionMode(selMultiRows);
    EnableRowDragging(false);
    EnableDrawCellDivisions(true);
    EnableTrackingToolTips(false);
    EnableSelectedCellDragging(true, dragVertical);
    EnableEditOnFirstClick(false);
}

CSRSAccessoryGrid::~CSRSAccessoryGrid() = default;

bool CSRSAccessoryGrid::Init() { return BuildColumns() > 0; }

unsigned CSRSAccessoryGrid::BuildColumns()
{
    m_columns.clear();
    m_columnIndex.clear();
    for (int id = 0; id < colCount; ++id) {
        const AccessoryColumn& column = AccessoryColumns[id];
        m_columns[id] = {IAppInterface::TextOf(QLatin1String(column.section), QLatin1String(column.key),
                                               QString::fromUtf8(column.english)),
                         false, column.widthShare, m_icons.value(column.headerIcon)};
    }
    int index = 0;
    for (const auto& entry : m_columns)
        if (!entry.second.hidden)
            m_columnIndex.insert(entry.first, index++);
    return unsigned(m_columns.size());
}

unsigned CSRSAccessoryGrid::GetVisibleColumnCount() const
{
    unsigned visible = 0;
    for (const auto& entry : m_columns)
        visible += entry.second.hidden ? 0 : 1;
    return visible;
}

bool CSRSAccessoryGrid::FitColumnsToWidth(bool redraw)
{
    const std::vector<float> visible = VisibleColumnSharesOf(m_columns);
    return !visible.empty() && int(visible.size()) == GetColCount() && AutoFitColumnns(redraw, visible, 1.0f);
}

int CSRSAccessoryGrid::ColumnIdOf(unsigned col) const
{
    const base_cell_table* header = GetCell(0, col);
    return header ? int(header->GetItemData()) : -1;
}

CProductGenericData* CSRSAccessoryGrid::GetRowAccessory(unsigned row) const
{
    const int col = GetColumnIndex(colImageAndReference);
    if (row == 0 || col < 0)
        return nullptr;
    const base_cell_table* cell = GetCell(row, unsigned(col));
    return cell ? static_cast<CProductGenericData*>(cell->GetItemDataPtr()) : nullptr;
}

// ---------------------------------------------------------------- filling

unsigned CSRSAccessoryGrid::FormatTable(AccessoryList& accessories, bool editable)
{
    setUpdatesEnabled(false);
    SetEditable(editable);
    PushWidthsAndHeights();
    DeleteAllRows(false);
    SetTableSizes(160, 22, unsigned(accessories.size()), GetVisibleColumnCount(), false, true, headerColImage);

    SetRowFont(0, m_fontBold);
    for (const auto& [id, column] : m_columns) {
        base_cell_table* header = column.hidden ? nullptr : GetCell(0, unsigned(GetColumnIndex(id)));
        if (!header)
            continue;
        header->SetText(column.title);
        header->SetItemData(quint32(id));
        if (editable)
            header->SetIcon(column.headerIcon, m_nIconSize);
    }
    SetRowHeight(0, unsigned(m_nRowHeight), false);

    unsigned row = HasFixedColHeaders() ? 1 : 0;
    for (CProductGenericData& accessory : accessories) {
        base_cell_table* cell = FillRow(&accessory, row);
        if (!cell)
            continue;
        cell->SetItemDataPtr(&accessory);
        ++row;
    }
    // Rows whose picture cell could not be placed stay empty: drop them.
    if (int(row) < GetRowCount())
        DeleteRowsRange(row, unsigned(GetRowCount() - 1));

    PopWidthsAndHeights();
    if (IAccessorySources::Current().FitRowHeightsWhenFilling())
        AutoSizeAllRowsHeight(false, unsigned(-1), true);
    setUpdatesEnabled(true);
    viewport()->update();
    return unsigned(GetNonFixedRowCount());
}

unsigned CSRSAccessoryGrid::AddAccessoryRow(CProductGenericData* accessory)
{
    if (!accessory)
        return 0;
    return AppendFilledRow(*this, m_nRowHeight, accessory, [this, accessory](unsigned row) { return FillRow(accessory, row); });
}

bool CSRSAccessoryGrid::PutCell(unsigned row, int columnId, base_cell_table* cell, long minimumHeight)
{
    return PlaceCellAt(*this, row, GetColumnIndex(columnId), cell, minimumHeight);
}

void CSRSAccessoryGrid::SetFilledIcon(base_cell_table& cell, bool filled) const
{
    cell.SetIcon(m_icons.value(filled ? FilledIcon : EmptyIcon), m_nIconSize);
}

base_cell_table* CSRSAccessoryGrid::FillRow(CProductGenericData* accessory, unsigned row)
{
    cell_cimg_from_path* image = accessory ? FillImageCell(row, accessory) : nullptr;
    if (!image)
        return nullptr;
    const bool editable = IsEditable();

    auto* quantity = new cell_data;
    if (!PutCell(row, colQuantity, quantity, m_nRowHeight) || !SetQuantityCell(quantity, accessory->GetQuantity()))
        return image;
    quantity->EnableTxtEditing(1);
    quantity->SetTextFormat(DT_CENTER | DT_SINGLELINE | DT_EDITCONTROL);

    if (!FillManufacturerCell(row, accessory))
        return image;

    auto* description = new cell_data;
    if (editable)
        SetFilledIcon(*description, !accessory->GetDescription().isEmpty());
    description->SetText(accessory->GetDescription());
    description->EnableTxtEditing(editable ? 1 : 0);
    if (!PutCell(row, colManufacturerDescription, description, m_nRowHeight))
        return image;

    auto* technical = new cell_data;
    if (PutCell(row, colTechnicalData, technical, m_nRowHeight)
        && SetTextCell(technical, accessory->GetDocumentationURL())) {
        technical->EnableTxtEditing(1);
        technical->SetTextFormat(DT_WORDBREAK | DT_EDITCONTROL);
    }
    return image;
}

void CSRSAccessoryGrid::ShowPicture(cell_cimg_from_path& cell, const CProductGenericData& accessory) const
{
    const QString shown = ShownPictureLocation(accessory.GetImageURLOrPath());
    if (!shown.isEmpty())
        cell.SetFixedHeight(ImageHeight);
    cell.SetBitmap(shown);
    cell.SetText(accessory.GetReference());
}

cell_cimg_from_path* CSRSAccessoryGrid::FillImageCell(unsigned row, CProductGenericData* accessory)
{
    if (!accessory)
        return nullptr;
    auto* cell = new cell_cimg_from_path(ShownPictureLocation(accessory->GetImageURLOrPath()), 1);
    if (!PutCell(row, colImageAndReference, cell, ImageHeight))
        return nullptr;
    ShowPicture(*cell, *accessory);
    cell->SetImgBkMode(1);
    if (IsEditable()) {
        cell->SetIcon(m_icons.value(ImageMenuIcon), m_nIconSize);
        cell->EnableTxtEditing(1);
    } else {
        cell->EnableTxtEditing(0);
    }
    return cell;
}

bool CSRSAccessoryGrid::FillManufacturerCell(unsigned row, CProductGenericData* accessory)
{
    if (!accessory)
        return false;
    auto* cell = new combo_cell_data(CBS_DROPDOWN, [this](QComboBox* combo, unsigned r, unsigned c, quint32 current) {
        return PopulateManufacturerCombo(combo, r, c, current);
    });
    if (!PutCell(row, colManufacturer, cell, m_nRowHeight))
        return false;
    cell->SetText(accessory->GetManufacturer());
    if (IsEditable()) {
        SetFilledIcon(*cell, !accessory->GetManufacturer().isEmpty());
        cell->EnableTxtEditing(1);
    } else {
        cell->EnableTxtEditing(0);
    }
    return true;
}

int CSRSAccessoryGrid::PopulateManufacturerCombo(QComboBox* combo, unsigned, unsigned, quint32 current)
{
    return combo ? FillComboListOfNames(combo, IAccessorySources::Current().Manufacturers(), current) : 0;
}

bool CSRSAccessoryGrid::SetQuantityCell(base_cell_table* cell, quint32 quantity)
{
    if (!cell)
        return false;
    cell->SetText(QString::number(quantity));
    cell->SetIcon(m_icons.value(quantity == 0 ? EmptyIcon : FilledIcon), m_nIconSize);
    cell->SetBkColor(quantity == 0 ? ZeroQuantityBackground : m_colors.cellBkColor);
    cell->SetItemData(quantity);
    return true;
}

bool CSRSAccessoryGrid::SetTextCell(base_cell_table* cell, const QString& text)
{
    if (!cell)
        return false;
    cell->SetText(text);
    if (text.isEmpty() && IsEditable())
        cell->SetIcon(m_icons.value(FilledIcon), m_nIconSize);
    else if (!text.isEmpty() && !IsEditable())
        cell->SetIcon(m_icons.value(LinkIcon), m_nIconSize);
    return true;
}

// ---------------------------------------------------------------- value updates

bool CSRSAccessoryGrid::UpdateReference(base_cell_table* cell, CProductGenericData* accessory, const QString& text)
{
    if (!cell)
        return false;
    if (accessory)
        accessory->SetReference(text);
    SetFilledIcon(*cell, !cell->GetText().isEmpty());
    return true;
}

bool CSRSAccessoryGrid::UpdateImage(base_cell_table* cell, CProductGenericData* accessory, const QString& location)
{
    if (accessory)
        accessory->SetImageURLorPath(location);
    auto* picture = dynamic_cast<cell_cimg_from_path*>(cell);
    if (!picture)
        return false;
    if (accessory)
        ShowPicture(*picture, *accessory);
    return true;
}

bool CSRSAccessoryGrid::UpdateManufacturer(base_cell_table* cell, CProductGenericData* accessory, const QString& text)
{
    if (!cell)
        return false;
    if (accessory)
        accessory->SetManufacturer(text);
    cell->SetText(text);
    if (IsEditable())
        SetFilledIcon(*cell, !text.isEmpty());
    return true;
}

bool CSRSAccessoryGrid::UpdateDescription(base_cell_table* cell, CProductGenericData* accessory, const QString& text)
{
    if (!cell)
        return false;
    if (accessory)
        accessory->SetDescription(text);
    if (IsEditable())
        SetFilledIcon(*cell, !text.isEmpty());
    cell->SetText(text);
    return true;
}

bool CSRSAccessoryGrid::UpdateTechnicalData(base_cell_table* cell, CProductGenericData* accessory, const QString& text)
{
    if (accessory)
        accessory->SetDocumentationURL(text);
    return cell && SetTextCell(cell, accessory ? accessory->GetDocumentationURL() : text);
}

qint64 CSRSAccessoryGrid::ParseQuantity(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && (text[at] == QLatin1Char(' ') || text[at] == QLatin1Char('\t')))
        ++at;
    if (at == text.size())
        return -1;
    quint64 value = 0;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + quint64(c.unicode() - '0');
        if (value > 0xFFFFFFFFull)
            return -1;
    }
    return qint64(value);
}

QString CSRSAccessoryGrid::ShownPictureLocation(const QString& location)
{
    if (!IsURL(location))
        return location;
    const QString scheme = QUrl(location).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ? location : QString();
}

} // namespace LayoutMatrixSpace
