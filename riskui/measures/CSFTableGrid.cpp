#include "riskui/measures/CSFTableGrid.h"

#include "app/CMenuResources.h"
#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "app/LanguageSections.h"
#include "app/MenuTranslator.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/cell_cimg.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/cell_multi_cell.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "platform/CImageList.h"
#include "serialization/CPicture.h"
#include "serialization/SafeFormat.h"

#include <QApplication>
#include <QMenu>
#include <QStyle>

#include <cmath>

namespace RiskAssessmentUI {

namespace {

using CustomUICtrls::base_cell_table;
using CustomUICtrls::cell_cimg;
using CustomUICtrls::cell_multi_cell;
using LayoutMatrixSpace::CLayoutElement;

constexpr quint32 SFTableRed = 0x0000FF;
constexpr unsigned SFTableAllRows = 0xFFFFFFFF;
constexpr quint16 CommandCopy = 57634;
constexpr quint16 CommandPaste = 57637;
constexpr quint16 CommandDelete = 57632;
constexpr quint16 CommandProperties = 32948;
constexpr quint16 CommandFitColumns = 32947;
constexpr quint16 CommandFitRows = 33017;

const RisksAssessmentSpace::CPreferencesConfiguration* sfTablePreferences()
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services ? &services->GetPreferences() : nullptr;
}

// The element of the layout id, also inside containers.
const CLayoutElement* sfTableElement(const LayoutMatrixSpace::CLayoutObjectList* objects, long id)
{
    if (!objects)
        return nullptr;
    for (const LayoutMatrixSpace::CLayoutObject* object : *objects) {
        if (!object || !object->IsLayoutElement())
            continue;
        const auto* element = static_cast<const CLayoutElement*>(object);
        if (element->GetId() == id)
            return element;
        if (element->IsContainer())
            if (const CLayoutElement* held = static_cast<const LayoutMatrixSpace::CLayoutContainer*>(element)->FindById(id))
                return held;
    }
    return nullptr;
}

// What the cell of an element shows: the device's picture for an element of a safety-solution
// device, the element's own, the one registered for its type, the standard one of its type.
QImage sfTableElementPicture(const CLayoutElement& element)
{
    const QImage* own = nullptr;
    if (const LayoutMatrixSpace::CLayoutContainer* container = element.GetContainer(); container && container->IsESSElement())
        own = static_cast<const LayoutMatrixSpace::CLayoutESSElement*>(container)->GetImage();
    else if (const auto* pictured = dynamic_cast<const LayoutMatrixSpace::CElementImage*>(&element))
        own = pictured->GetImage();
    if (own)
        return *own;
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services)
        return {};
    const QImage registered = services->LookupFirstIdMap(uint16_t(element.GetType()));
    return registered.isNull() ? services->LayoutElementTypeToBitmap(uint16_t(element.GetType())) : registered;
}

cell_cimg* sfTablePictureCell(const QString& text, const QImage& picture)
{
    auto* cell = new cell_cimg;
    cell->SetText(text);
    if (!picture.isNull()) {
        auto* copy = new QImage(picture);
        if (!cell->SetBitmap(copy, 1))
            delete copy;
    }
    cell->EnableTxtEditing(0);
    return cell;
}

} // namespace

CSFTableGrid::CSFTableGrid(QWidget* parent)
    : CTableCtrl(parent)
    , m_images(std::make_unique<CImageList>())
    , m_otherText(IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_OTHER"), QString()))
    , m_noComponentsText(IAppInterface::TextOf(PlUi, QStringLiteral("LABEL_NOCOMPONENTS"), QString()))
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    m_iconSize = services ? services->GetGridDefaultIconSize() : 16;
    base_cell_table::m_defaultImgWidth = unsigned(m_iconSize);
    const RisksAssessmentSpace::CPreferencesConfiguration* preferences = sfTablePreferences();
    SetTableFontHeight(QFontInfo(QApplication::font()).pixelSize(), preferences && preferences->IsTextScaleFromOS(), false);
    const quint8 schema = preferences ? preferences->GetColorSchema() : 0;
    if (m_colorSchema != schema) {
        if (schema == 1)
            SetColorSchemaDark();
        else
            SetColorSchemaLight();
    }

    const QSize iconSize(m_iconSize, m_iconSize);
    m_images->Create(iconSize);
    for (int icon : {560, 561})
        m_images->Add(CProgramResources::LoadIcon(icon, iconSize));
    SetImageList(m_images.get());
    m_sfIcon = QIcon(QPixmap::fromImage(CProgramResources::LoadIcon(555, iconSize)));
    m_ioIcon = QIcon(QPixmap::fromImage(CProgramResources::LoadIcon(674, iconSize)));
    m_headerRowHeight = std::abs(style()->pixelMetric(QStyle::PM_TitleBarHeight));
    m_boldFont = QApplication::font();
    m_boldFont.setWeight(QFont::Bold);

    m_menuResource = CMenuResources::BuildTableMenu();
    if (services)
        services->TranslateMenu(QStringLiteral("MOVREK_MNU"), m_menuResource.get(), CMenuResources::TableMenuId);
    const QList<QAction*> items = m_menuResource->actions();
    m_contextMenu = items.isEmpty() ? nullptr : items.first()->menu();
    AttachContextMenu(m_contextMenu);
    SetContextMnuHandler([this](QMenu* menu, quint16 command, unsigned, unsigned) { return OnContextMenuHandler(menu, command); });

    SetSelectionMode(selSingleRow);
    EnableRowDragging(false);
    EnableDrawCellDivisions(true);
    EnableTrackingToolTips(false);
    EnableSelectedCellDragging(true, dragVertical);
    EnableEditOnFirstClick(false);
    BuildColumnMap();
}

CSFTableGrid::~CSFTableGrid() = default;

void CSFTableGrid::BuildColumnMap()
{
    m_columns.clear();
    m_columnIndex.clear();
    m_columns[colSafetyFunction] = {IAppInterface::TextOf(PlUi, QStringLiteral("TXT_SF"), QStringLiteral("Safety Function")),
                                    false, 25.0f, m_sfIcon};
    m_columns[colIOs] = {IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("LABEL_IOS"),
                                               QStringLiteral("Inputs And Outputs")),
                         false, 75.0f, QIcon()};
    unsigned index = 0;
    for (const auto& entry : m_columns)
        m_columnIndex[entry.first] = index++;
}

unsigned CSFTableGrid::GetColumnIndexById(int id) const
{
    const auto found = m_columnIndex.find(id);
    return found == m_columnIndex.end() ? unsigned(-1) : found->second;
}

unsigned CSFTableGrid::GetVisibleColumnCount() const
{
    return unsigned(std::ranges::count_if(m_columns, [](const auto& entry) { return !entry.second.hidden; }));
}

float CSFTableGrid::GetDefaultHiddenColumnsWidthPercent() const
{
    float share = 0;
    for (const auto& entry : m_columns)
        if (entry.second.hidden)
            share += entry.second.widthShare;
    return share;
}

bool CSFTableGrid::AutoFitColumnsToClientWidth(bool redraw)
{
    const unsigned visible = GetVisibleColumnCount();
    if (visible == 0 || GetColCount() == 0)
        return false;
    const float extra = GetDefaultHiddenColumnsWidthPercent() / float(visible);
    std::vector<float> shares;
    for (const auto& entry : m_columns)
        if (!entry.second.hidden)
            shares.push_back(entry.second.widthShare + extra);
    return AutoFitColumnns(redraw, shares, 1.0f);
}

void CSFTableGrid::FillColumnNames()
{
    for (const auto& [id, column] : m_columns) {
        if (column.hidden)
            continue;
        base_cell_table* header = GetCell(0, GetColumnIndexById(id));
        if (!header)
            continue;
        header->SetText(column.title);
        header->SetItemData(quint32(id));
        if (!column.headerIcon.isNull())
            header->SetIcon(column.headerIcon, m_iconSize);
    }
    SetRowFont(0, m_boldFont);
    SetRowHeight(0, unsigned(m_headerRowHeight), false);
}

int CSFTableGrid::Populate(const LayoutMatrixSpace::CSafeFunctionTable& table,
                           PerformanceLevelCalculation::CPLDiagramData* data, bool editable, int tagOption)
{
    m_data = data;
    m_tagOption = tagOption;
    setUpdatesEnabled(false);
    PushWidthsAndHeights();
    DeleteAllRows(false);
    SetTableSizes(200, 64, unsigned(table.GetCount()), GetVisibleColumnCount(), false, true, headerColImage);
    FillColumnNames();
    unsigned row = HasFixedColHeaders() ? 1 : 0;
    for (const auto& [sfId, pairs] : table.GetTable()) {
        const PerformanceLevelCalculation::FuncDataPLGfx* function = data ? data->GetSafetyFunctionById(sfId) : nullptr;
        if (CreateSFCellType(row, sfId, function))
            CreateIOColumn(row, colIOs, sfId, pairs, true);
        ++row;
    }
    SetEditable(editable);
    PopWidthsAndHeights();
    if (const RisksAssessmentSpace::CPreferencesConfiguration* preferences = sfTablePreferences();
        preferences && preferences->IsAutoSizeHazardRows())
        AutoSizeAllRowsHeight(false, SFTableAllRows, false);
    AutoFitColumnsToClientWidth(true);
    setUpdatesEnabled(true);
    viewport()->update();
    return GetNonFixedRowCount();
}

bool CSFTableGrid::CreateSFCellType(unsigned row, long sfId, const PerformanceLevelCalculation::FuncDataPLGfx* function)
{
    cell_cimg* cell = sfTablePictureCell(QString(), QImage());
    cell->SetTextFormat(CustomUICtrls::DT_CENTER | CustomUICtrls::DT_VCENTER);
    // The icon is where the table's editor takes the safety function away.
    cell->SetIcon(m_sfIcon, m_iconSize);
    if (!UpdateCellSafetyFunction(cell, sfId, function)) {
        delete cell;
        return false;
    }
    const RisksAssessmentSpace::CPreferencesConfiguration* preferences = sfTablePreferences();
    const long height = preferences && preferences->IsForceImageHeight() ? preferences->GetFixedImageHeight() : 0;
    return SetCell(row, GetColumnIndexById(colSafetyFunction), cell, height, false) != nullptr;
}

bool CSFTableGrid::UpdateCellSafetyFunction(base_cell_table* cell, long sfId,
                                            const PerformanceLevelCalculation::FuncDataPLGfx* function) const
{
    if (!cell)
        return false;
    QString typeName = m_otherText;
    if (const CMovrekAppServices* services = CMovrekAppServices::Instance(); services && function) {
        const auto& types = services->GetIEC61800Map();
        if (const auto found = types.find(function->GetIEC61800Type()); found != types.end())
            typeName = found->second.NombreCorto;
    }
    cell->SetText(SafeFormat(QStringLiteral("%d (%s) - %s"),
                             {qlonglong(sfId), typeName, function ? function->GetName() : QString()}));
    if (auto* pictured = dynamic_cast<cell_cimg*>(cell)) {
        const CPicture* picture = function ? function->GetPicture() : nullptr;
        QImage* copy = picture && picture->IsBitmap() ? new QImage(picture->GetBitmap()) : nullptr;
        if (!pictured->SetBitmap(copy, 1))
            delete copy;
    }
    cell->SetItemData(quint32(sfId));
    return true;
}

bool CSFTableGrid::FillIOColumn(unsigned row, long sfId, const LayoutMatrixSpace::CSafeFunctionTable::IOPairs& pairs)
{
    return CreateIOColumn(row, colIOs, sfId, pairs, true);
}

bool CSFTableGrid::CreateIOColumn(unsigned row, int columnId, long sfId,
                                  const LayoutMatrixSpace::CSafeFunctionTable::IOPairs& pairs, bool useIcon)
{
    if (!m_data)
        return false;
    const unsigned column = GetColumnIndexById(columnId);
    if (pairs.empty()) {
        auto* cell = new CustomUICtrls::cell_data;
        cell->SetText(m_noComponentsText);
        cell->SetTextColor(SFTableRed);
        cell->SetTextFormat(CustomUICtrls::DT_CENTER | CustomUICtrls::DT_VCENTER | CustomUICtrls::DT_SINGLELINE);
        cell->EnableTxtEditing(0);
        return SetCell(row, column, cell, 0, false) != nullptr;
    }
    auto* cell = new cell_multi_cell(unsigned(pairs.size()), 2);
    cell->SetItemData(quint32(sfId));
    if (useIcon)
        cell->SetIcon(m_ioIcon, m_iconSize);
    for (unsigned i = 0; i < pairs.size(); ++i)
        UpdateIOElementCell(cell, i, pairs[i]);
    return SetCell(row, column, cell, 0, false) != nullptr;
}

bool CSFTableGrid::UpdateIOElementCell(cell_multi_cell* cell, unsigned index,
                                       const LayoutMatrixSpace::CSafeFunctionTable::IOPair& pair) const
{
    const LayoutMatrixSpace::CLayoutObjectList* objects = m_data ? m_data->GetLayoutElementList() : nullptr;
    const CLayoutElement* ends[2] = {sfTableElement(objects, pair.first), sfTableElement(objects, pair.second)};
    if (!cell || !ends[0] || !ends[1])
        return false;
    for (unsigned side = 0; side < 2; ++side) {
        const CLayoutElement& element = *ends[side];
        const QString text = QStringLiteral("%1\r\n%2\r\n%3")
                                 .arg(element.ComposeTag(m_tagOption, element.GetContainer()), element.GetDescription(),
                                      element.GetLocationName());
        cell_cimg* sub = sfTablePictureCell(text, sfTableElementPicture(element));
        sub->SetItemData(index);
        cell->PutSubCell(index, side, sub);
    }
    return true;
}

long CSFTableGrid::GetSafetyFunctionIdByRow(unsigned row) const
{
    const base_cell_table* cell = row == 0 ? nullptr : GetCell(row, GetColumnIndexById(colSafetyFunction));
    return cell ? long(cell->GetItemData()) : -1;
}

bool CSFTableGrid::OnBeforeShowContextMnu(QMenu& menu, QPoint&)
{
    for (QAction* action : menu.actions()) {
        switch (MenuTranslator::CommandId(action)) {
        case CommandCopy:
        case CommandPaste:
        case CommandDelete:
        case CommandProperties:
            action->setEnabled(false);
            break;
        case CommandFitColumns:
            action->setEnabled(GetColCount() > 0);
            break;
        case CommandFitRows:
            action->setEnabled(GetRowCount() > 0);
            break;
        default:
            break;
        }
    }
    return true;
}

bool CSFTableGrid::OnContextMenuHandler(QMenu* menu, quint16 command)
{
    if (!menu || menu != m_contextMenu)
        return false;
    switch (command) {
    case CommandFitColumns:
        AutoFitColumnsToClientWidth(true);
        return true;
    case CommandFitRows:
        AutoSizeAllRowsHeight(true, SFTableAllRows, true);
        return true;
    default:
        return false;
    }
}

} // namespace RiskAssessmentUI
