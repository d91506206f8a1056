#include "plcalc/pages/CPLGfxGrid.h"

#include "app/CMenuResources.h"
#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "app/LanguageSections.h"
#include "app/MenuTranslator.h"
#include "controls/grid/GridColumnShares.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/cell_cimg.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/cell_multi_cell.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutContainer.h"
#include "layout/drawing/CElementImage.h"
#include "layoutui/CCustomToolTipCtrl.h"
#include "layoutui/CLayoutViewBasic.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "serialization/CPicture.h"
#include "serialization/ImageUtils.h"
#include "serialization/SafeFormat.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QPixmap>
#include <QStringList>
#include <QStyle>

#include <cmath>
#include <set>

namespace PerformanceLevelCalculation {

namespace {

using CustomUICtrls::base_cell_table;
using CustomUICtrls::cell_cimg;
using CustomUICtrls::cell_multi_cell;
using LayoutMatrixSpace::CLayoutElement;

constexpr unsigned GfxGridColumnWidth = 160;
constexpr unsigned GfxGridRowHeight = 64;
constexpr unsigned GfxGridEveryRow = 0xFFFFFFFF;
constexpr int GfxGridSafetyFunctionIcon = 555;
constexpr int GfxGridRelationIcon = 674;
// Even rows are the base colour lightened by a tenth, so that neighbouring rows part.
constexpr double GfxGridEvenRowLightening = 0.1;

const RisksAssessmentSpace::CPreferencesConfiguration* gfxGridPreferences()
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services ? &services->GetPreferences() : nullptr;
}

QIcon gfxGridIcon(int id, unsigned size)
{
    const QImage picture = CProgramResources::LoadIcon(id, QSize(int(size), int(size)));
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

// The cell takes a copy it owns; a picture it refuses leaves it without one.
void gfxGridSetPicture(cell_cimg& cell, const QImage& picture)
{
    if (picture.isNull())
        return;
    auto* copy = new QImage(picture);
    if (!cell.SetBitmap(copy, 1))
        delete copy;
}

// The device's picture for an element of a safety-solution device; else the element's own
// picture, grey while it carries no subsystem; else the generic one of its type.
QImage gfxGridElementPicture(const CLayoutElement& element, bool withSubsystems)
{
    const QImage* own = nullptr;
    const LayoutMatrixSpace::CLayoutContainer* container = element.GetContainer();
    if (container && container->IsESSElement()) {
        if (const auto* device = dynamic_cast<const LayoutMatrixSpace::CElementImage*>(container))
            own = device->GetImage();
    } else if (const auto* pictured = dynamic_cast<const LayoutMatrixSpace::CElementImage*>(&element)) {
        own = withSubsystems ? pictured->GetImage() : pictured->GetGrayScaleImage();
    }
    if (own)
        return *own;
    const auto type = uint16_t(element.GetType());
    QImage generic;
    if (IAppInterface* app = IAppInterface::instance())
        generic = withSubsystems ? app->LookupFirstIdMap(type) : app->LookupSecondIdMap(type);
    if (generic.isNull())
        if (const CMovrekAppServices* services = CMovrekAppServices::Instance())
            generic = services->LayoutElementTypeToBitmap(type);
    return generic;
}

// Behind an element's picture: its label colour, red while it carries no subsystem.
quint32 gfxGridElementImageColor(const CLayoutElement& element)
{
    return element.HasSBRefs() ? element.GetLabelColor() : CPLGfxGrid::MissingDataRed;
}

long gfxGridAccessPointOf(const CPLGfxGrid::sfArchitectureItem& item)
{
    return item.pSafetyFunction ? long(item.pSafetyFunction->GetAccessPointId()) : -1;
}

} // namespace

CPLGfxGrid::CPLGfxGrid(QWidget* parent)
    : CTableCtrl(parent)
    , m_otherText(IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_OTHER"), QString()))
    , m_noComponentsText(IAppInterface::TextOf(PlUi, QStringLiteral("LABEL_NOCOMPONENTS"), QString()))
    , m_channelsFormat(IAppInterface::TextOf(PlUi, QStringLiteral("LABEL_CHANNELS"), QStringLiteral("Channels = %d")))
    , m_missingDataText(
          IAppInterface::TextOf(PlUi, QStringLiteral("LABEL_MISSINGPLDATA"), QStringLiteral("Missing PL Data!")))
    , m_findView(&CPLGfxGrid::ActiveLayoutView)
{
    if (const CMovrekAppServices* services = CMovrekAppServices::Instance())
        m_iconSize = unsigned(services->GetGridDefaultIconSize());
    base_cell_table::m_defaultImgWidth = m_iconSize;
    const RisksAssessmentSpace::CPreferencesConfiguration* preferences = gfxGridPreferences();
    SetTableFontHeight(QFontInfo(QApplication::font()).pixelSize(), preferences && preferences->IsTextScaleFromOS(),
                       false);
    const quint8 schema = preferences ? preferences->GetColorSchema() : 0;
    if (m_colorSchema != schema) {
        if (schema == 1)
            SetColorSchemaDark();
        else
            SetColorSchemaLight();
    }

    m_safetyFunctionIcon = gfxGridIcon(GfxGridSafetyFunctionIcon, m_iconSize);
    m_relationIcon = gfxGridIcon(GfxGridRelationIcon, m_iconSize);
    if (!m_safetyFunctionIcon.isNull() && !m_relationIcon.isNull()) {
        m_boldFont = std::make_unique<QFont>(QApplication::font());
        m_boldFont->setWeight(QFont::Bold);
        m_headerHeight = std::abs(style()->pixelMetric(QStyle::PM_TitleBarHeight));
    } else {
        m_headerHeight = 2 * QFontMetrics(OnGetFont()).height();
    }

    m_menuResource = CMenuResources::BuildTableMenu();
    if (IAppInterface* app = IAppInterface::instance())
        app->TranslateMenu(QStringLiteral("MOVREK_MNU"), m_menuResource.get(), CMenuResources::TableMenuId);
    const QList<QAction*> items = m_menuResource->actions();
    m_contextMenu = items.isEmpty() ? nullptr : items.first()->menu();
    AttachContextMenu(m_contextMenu);
    SetContextMnuHandler([this](QMenu* menu, quint16 command, unsigned col, unsigned row) {
        return OnContextMenuHandler(menu, command, col, row) != 0;
    });

    SetSelectionMode(selSingleRow);
    EnableRowDragging(false);
    EnableDrawCellDivisions(true);
    EnableTrackingToolTips(false);
    EnableSelectedCellDragging(true, dragVertical);
    EnableEditOnFirstClick(false);
    BuildColumnTable();
}

CPLGfxGrid::~CPLGfxGrid() = default;

LayoutMatrixUI::CLayoutViewBasic* CPLGfxGrid::ActiveLayoutView()
{
    return qobject_cast<LayoutMatrixUI::CLayoutViewBasic*>(LayoutMatrixUI::CCustomToolTipCtrl::ActiveLayoutView());
}

// ---- columns

unsigned CPLGfxGrid::BuildColumnTable()
{
    m_columns.clear();
    m_columnIndex.clear();
    const QString paneSection = QStringLiteral("RODEDEZAV_UI");
    m_columns[colSafetyFunction] = {IAppInterface::TextOf(PlUi, QStringLiteral("TXT_SF"), QStringLiteral("Safety Function")),
                                    false, 15.0f, m_safetyFunctionIcon};
    m_columns[colInputs] = {IAppInterface::TextOf(paneSection, QStringLiteral("PANE_INPUTE"), QStringLiteral("Inputs")),
                            false, 28.0f, QIcon()};
    m_columns[colLogic] = {IAppInterface::TextOf(paneSection, QStringLiteral("PANE_LOGIC"), QStringLiteral("Logic")),
                           false, 28.0f, QIcon()};
    m_columns[colOutputs] = {IAppInterface::TextOf(paneSection, QStringLiteral("PANE_OUTPUTE"), QStringLiteral("Outputs")),
                             false, 28.0f, QIcon()};
    // Hidden columns give their share away only when the columns are fitted, never twice.
    unsigned position = 0;
    for (const auto& [id, column] : m_columns)
        if (!column.hidden)
            m_columnIndex[id] = position++;
    return unsigned(m_columns.size());
}

unsigned CPLGfxGrid::GetColumnIndexById(long columnId) const
{
    const auto found = m_columnIndex.find(columnId);
    return found == m_columnIndex.end() ? unsigned(-1) : found->second;
}

std::vector<CustomUICtrls::GridColumnShare> CPLGfxGrid::ColumnShares() const
{
    std::vector<CustomUICtrls::GridColumnShare> shares;
    for (const auto& entry : m_columns)
        shares.push_back({entry.second.widthShare, entry.second.hidden});
    return shares;
}

unsigned CPLGfxGrid::GetVisibleColumnCount() const { return CustomUICtrls::VisibleColumnCount(ColumnShares()); }

float CPLGfxGrid::GetDefaultHiddenColumnsWidthPercent() const
{
    return CustomUICtrls::HiddenColumnsShare(ColumnShares());
}

int CPLGfxGrid::AutoFitColumnsToClientWidth(int redraw)
{
    const std::vector<float> shares = CustomUICtrls::VisibleColumnShares(ColumnShares());
    return !shares.empty() && AutoFitColumnns(redraw != 0, shares, 1.0f) ? 1 : 0;
}

bool CPLGfxGrid::FillHeaderRow()
{
    if (m_columns.empty() || GetColCount() == 0 || GetRowCount() == 0)
        return false;
    for (const auto& [id, column] : m_columns) {
        base_cell_table* header = column.hidden ? nullptr : GetCell(0, GetColumnIndexById(id));
        if (!header)
            continue;
        header->SetText(column.caption);
        header->SetItemData(quint32(id));
        header->SetIcon(column.headerIcon, int(m_iconSize));
    }
    if (m_boldFont)
        SetRowFont(0, *m_boldFont);
    SetRowHeight(0, unsigned(m_headerHeight), false);
    return true;
}

// ---- filling

int CPLGfxGrid::FilterMatch(long accessPointFilter, long safetyFunctionFilter, long accessPointId, long safetyFunctionId)
{
    return (accessPointFilter == -1 || accessPointId == accessPointFilter)
                   && (safetyFunctionFilter == -1 || safetyFunctionId == safetyFunctionFilter)
               ? 1
               : 0;
}

unsigned CPLGfxGrid::Populate(long accessPointFilter, long safetyFunctionFilter, const ArchitectureMap& functions,
                              const CPLDiagramData* diagram, int editable, int tagOption)
{
    auto shown = [&](const ArchitectureMap::value_type& entry) {
        return FilterMatch(accessPointFilter, safetyFunctionFilter, gfxGridAccessPointOf(entry.second), entry.first) != 0;
    };
    unsigned count = 0;
    for (const auto& entry : functions)
        count += shown(entry) ? 1 : 0;

    m_diagram = diagram;
    m_tagOption = tagOption;
    setUpdatesEnabled(false);
    PushWidthsAndHeights();
    DeleteAllRows(false);
    SetTableSizes(GfxGridColumnWidth, GfxGridRowHeight, count, GetVisibleColumnCount(), false, true, headerColImage);
    if (FillHeaderRow()) {
        unsigned row = 1;
        for (const auto& entry : functions)
            if (shown(entry))
                BuildRow(row++, entry.first, entry.second);
    }

    SetEditable(editable != 0);
    PopWidthsAndHeights();
    if (const auto* preferences = gfxGridPreferences(); preferences && preferences->IsAutoSizeHazardRows())
        AutoSizeAllRowsHeight(false, GfxGridEveryRow, false);
    AutoFitColumnsToClientWidth(1);
    setUpdatesEnabled(true);
    viewport()->update();
    return count;
}

bool CPLGfxGrid::MissesPLData(const sfArchitectureItem& item)
{
    for (const RelationMap* relations : {&item.inputs, &item.logic, &item.outputs})
        for (const auto& entry : *relations)
            if (entry.second.pElement && !entry.second.pElement->HasSBRefs())
                return true;
    return false;
}

void CPLGfxGrid::BuildRow(unsigned row, long safetyFunctionId, const sfArchitectureItem& item)
{
    const bool missing = MissesPLData(item);
    const unsigned functionColumn = GetColumnIndexById(colSafetyFunction);
    SetCell(row, functionColumn, MakeSafetyFunctionCell(safetyFunctionId, item.pSafetyFunction, missing), 0, false);
    // A cell that could not be set leaves the cells after it empty.
    if (FillRelationColumn(row, colInputs, safetyFunctionId, item.inputs)
        && FillRelationColumn(row, colLogic, safetyFunctionId, item.logic))
        FillRelationColumn(row, colOutputs, safetyFunctionId, item.outputs);

    if (missing) {
        SetCellBkColor(row, functionColumn, MissingDataRed);
        if (base_cell_table* cell = GetCell(row, functionColumn))
            cell->SetTextColor(GetContrastingTextColor(MissingDataRed));
        return;
    }
    const quint32 base = m_colors.cellBkColor;
    SetRowBkColor(row, row % 2 ? base : LightenColor(base, GfxGridEvenRowLightening));
    for (colNames column : {colInputs, colLogic, colOutputs})
        RepaintElementImageColors(GetCell(row, GetColumnIndexById(column)));
}

void CPLGfxGrid::RepaintElementImageColors(base_cell_table* cell)
{
    auto* elements = dynamic_cast<cell_multi_cell*>(cell);
    for (unsigned subRow = 0; elements && subRow < elements->GetSubRowsCount(); ++subRow) {
        auto* element = dynamic_cast<cell_cimg*>(elements->GetSubCell(subRow, 0));
        const auto* relation = element ? static_cast<const sfRelationitem*>(element->GetItemDataPtr()) : nullptr;
        if (relation && relation->pElement)
            element->SetImgBkColor(gfxGridElementImageColor(*relation->pElement));
    }
}

base_cell_table* CPLGfxGrid::MakeSafetyFunctionCell(long safetyFunctionId, const FuncDataPLGfx* function,
                                                    bool missingData) const
{
    QString typeName = m_otherText;
    if (const CMovrekAppServices* services = CMovrekAppServices::Instance(); services && function) {
        const auto& types = services->GetIEC61800Map();
        if (const auto found = types.find(function->GetIEC61800Type()); found != types.end())
            typeName = found->second.NombreCorto;
    }
    auto* cell = new cell_cimg;
    cell->SetText(SafeFormat(QStringLiteral("%d (%s) - %s"),
                             {qlonglong(safetyFunctionId), typeName, function ? function->GetName() : QString()}));
    cell->EnableTxtEditing(0);
    if (missingData)
        cell->SetImgBkColor(MissingDataRed);
    if (const CPicture* picture = function ? function->GetPicture() : nullptr; picture && picture->IsBitmap())
        gfxGridSetPicture(*cell, picture->GetBitmap());
    cell->SetItemData(quint32(safetyFunctionId));
    if (const auto* preferences = gfxGridPreferences(); preferences && preferences->IsForceImageHeight())
        cell->SetFixedHeight(unsigned(preferences->GetFixedImageHeight()));
    return cell;
}

int CPLGfxGrid::FillInputColumn(unsigned long row, long safetyFunctionId, const RelationMap& relations)
{
    return FillRelationColumn(unsigned(row), colInputs, safetyFunctionId, relations);
}

int CPLGfxGrid::FillLogicColumn(unsigned long row, long safetyFunctionId, const RelationMap& relations)
{
    return FillRelationColumn(unsigned(row), colLogic, safetyFunctionId, relations);
}

int CPLGfxGrid::FillOutputColumn(unsigned long row, long safetyFunctionId, const RelationMap& relations)
{
    return FillRelationColumn(unsigned(row), colOutputs, safetyFunctionId, relations);
}

int CPLGfxGrid::FillRelationColumn(unsigned row, colNames column, long safetyFunctionId, const RelationMap& relations)
{
    // Clicks find the relations through the cell; the grid never changes them.
    void* relationsPtr = const_cast<RelationMap*>(&relations);
    base_cell_table* cell = nullptr;
    if (relations.empty()) {
        auto* empty = new CustomUICtrls::cell_data;
        empty->SetText(m_noComponentsText);
        empty->SetTextColor(MissingDataRed);
        empty->SetTextFormat(CustomUICtrls::DT_CENTER | CustomUICtrls::DT_VCENTER | CustomUICtrls::DT_SINGLELINE);
        empty->SetItemData(0);
        empty->EnableTxtEditing(0);
        cell = empty;
    } else {
        auto* elements = new cell_multi_cell(unsigned(relations.size()), 2);
        elements->SetItemData(quint32(safetyFunctionId));
        unsigned subRow = 0;
        for (const auto& entry : relations) {
            if (base_cell_table* element = MakeElementCell(entry.second)) {
                elements->PutSubCell(subRow, 0, element);
                if (cell_multi_cell* subsystems = MakeSubsystemsCell(*entry.second.pElement))
                    elements->PutSubCell(subRow, 1, subsystems);
            }
            ++subRow;
        }
        cell = elements;
    }
    cell->SetItemDataPtr(relationsPtr);
    cell->SetIcon(m_relationIcon, int(m_iconSize));
    base_cell_table* placed = SetCell(row, GetColumnIndexById(column), cell, 0, false);
    RepaintElementImageColors(placed);
    return placed ? 1 : 0;
}

base_cell_table* CPLGfxGrid::MakeElementCell(const sfRelationitem& relation) const
{
    const CLayoutElement* element = relation.pElement;
    if (!element)
        return nullptr;
    const bool withSubsystems = element->HasSBRefs() != 0;
    auto* cell = new cell_cimg;
    gfxGridSetPicture(*cell, gfxGridElementPicture(*element, withSubsystems));
    cell->SetImgBkColor(gfxGridElementImageColor(*element));
    if (!withSubsystems)
        cell->SetTextColor(MissingDataRed);
    cell->SetText(QStringLiteral("%1\r\n%2\r\n%3\r\n%4")
                      .arg(element->ComposeTag(m_tagOption, element->GetContainer()), element->GetDescription(),
                           element->GetLocationName(), withSubsystems ? QString() : m_missingDataText));
    cell->EnableTxtEditing(0);
    cell->SetIcon(GetRowHeaderIcon(), int(m_iconSize));
    cell->SetItemData(ElementSubCell);
    cell->SetItemDataPtr(const_cast<sfRelationitem*>(&relation));
    return cell;
}

cell_multi_cell* CPLGfxGrid::MakeSubsystemsCell(const CLayoutElement& element) const
{
    const LayoutMatrixSpace::CIdRefList* references = element.GetSBRefs();
    if (!m_diagram || !references || references->IdRefGetcount() == 0)
        return nullptr;
    auto* cell = new cell_multi_cell(references->IdRefGetcount(), 1);
    unsigned subRow = 0;
    for (long subsystemId : references->IdRefGetSet())
        cell->PutSubCell(subRow++, 0, MakeSubsystemCell(subsystemId));
    return cell;
}

base_cell_table* CPLGfxGrid::MakeSubsystemCell(long subsystemId) const
{
    const SubsistemaPLGfx* subsystem = m_diagram ? m_diagram->GetSBById(subsystemId) : nullptr;
    if (!subsystem)
        return nullptr;
    QStringList lines{subsystem->GetName()};
    for (const QString& optional : {subsystem->GetReference(), subsystem->GetManufacturer()})
        if (!optional.isEmpty())
            lines << optional;
    if (!subsystem->IsPLDirect())
        lines << SafeFormat(m_channelsFormat, {subsystem->GetRequiredChannels()});
    lines << QStringLiteral("PL: ") + QChar::fromLatin1(subsystem->GetPL());
    auto* cell = new cell_cimg;
    cell->SetText(lines.join(QStringLiteral("\r\n")));
    cell->SetItemData(SubsystemSubCell);
    cell->SetItemDataPtr(reinterpret_cast<void*>(quintptr(subsystemId)));
    cell->EnableTxtEditing(0);
    return cell;
}

long CPLGfxGrid::GetSafetyFunctionIdByRow(unsigned long row) const
{
    const base_cell_table* cell = row == 0 ? nullptr : GetCell(unsigned(row), GetColumnIndexById(colSafetyFunction));
    return cell ? long(cell->GetItemData()) : -1;
}

// ---- clicks and the context menu

bool CPLGfxGrid::OnReflectTableNotify(CustomUICtrls::NMTABLECELL& record, long& result)
{
    if (record.hdr.code != CustomUICtrls::TableNotify::SubCellClick)
        return false;
    return OnSubCellClick(record, &result) != 0;
}

int CPLGfxGrid::OnSubCellClick(CustomUICtrls::NMTABLECELL& record, long* result)
{
    *result = 1;
    if (record.hdr.hwndFrom != this)
        return 0;
    if (!record.cell) {
        *result = 0;
        return 0;
    }
    LayoutMatrixUI::CLayoutViewBasic* view = m_findView ? m_findView() : nullptr;
    if (view)
        view->UnSelectAll();
    switch (record.cell->GetItemData()) {
    case SubsystemSubCell:
        SelectSubsystemElements(view, long(reinterpret_cast<quintptr>(record.cell->GetItemDataPtr())));
        return 1;
    case ElementSubCell:
        if (const auto* relation = static_cast<const sfRelationitem*>(record.cell->GetItemDataPtr()); relation && view) {
            view->SelectElement(relation->pElement, 1, 1);
            view->SelectElement(relation->pObject, 0, 0);
        }
        return 1;
    default:
        *result = 0;
        return 0;
    }
}

void CPLGfxGrid::SelectSubsystemElements(LayoutMatrixUI::CLayoutViewBasic* view, long subsystemId) const
{
    std::set<long> layoutIds;
    if (m_diagram)
        m_diagram->GetAllLayoutIdRefs(subsystemId, layoutIds, true);
    if (!view)
        return;
    // Added one by one to the selection, each shown, as selecting it by its layout id does.
    for (long layoutId : layoutIds)
        if (CLayoutElement* element = m_diagram->FindLayoutElementByLayoutId(layoutId))
            view->SelectElement(element, 0, 1);
}

bool CPLGfxGrid::OnBeforeShowContextMnu(QMenu& menu, QPoint&)
{
    for (QAction* action : menu.actions()) {
        switch (MenuTranslator::CommandId(action)) {
        case CTableCtrl::cmdEditCopy:
        case CTableCtrl::cmdEditPaste:
        case CTableCtrl::cmdEditClear:
        case PropertiesCommand:
            action->setEnabled(false);
            break;
        case FitColumnsCommand:
            action->setEnabled(GetColCount() > 0);
            break;
        case FitRowsCommand:
            action->setEnabled(GetRowCount() > 0);
            break;
        default:
            break;
        }
    }
    return true;
}

int CPLGfxGrid::OnContextMenuHandler(QMenu* menu, quint16 command, unsigned, unsigned)
{
    if (!menu || menu != m_contextMenu)
        return 0;
    switch (command) {
    case FitColumnsCommand:
        AutoFitColumnsToClientWidth(1);
        return 1;
    case FitRowsCommand:
        AutoSizeAllRowsHeight(true, GfxGridEveryRow, true);
        return 1;
    default:
        return 0;
    }
}

} // namespace PerformanceLevelCalculation
