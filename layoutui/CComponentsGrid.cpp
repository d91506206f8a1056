#include "layoutui/CComponentsGrid.h"

#include "app/CMainFrame.h"
#include "app/CMenuResources.h"
#include "app/CProgramResources.h"
#include "services/IAppInterface.h"
#include "app/TableDisplaySetup.h"
#include "controls/grid/CTableCtrlFindReplaceDialog.h"
#include "controls/grid/GridColumnShares.h"
#include "controls/grid/base_cell_table.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layoutui/CLayoutViewBasic.h"
#include "platform/CImageList.h"

#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QStyle>

#include <algorithm>
#include <cmath>

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;

namespace CustomUICtrls {

namespace {

struct ComponentsColumn
{
    const char* section;
    const char* key;
    const char* english;
    int headerIcon;
    float widthShare;
};

constexpr int FunnelIcon = 589;
constexpr int MagnifierIcon = 686;
constexpr int RosetteIcon = 713;
constexpr int WarningIcon = 553;

// By column id; the shares of all fifteen sum to 100.
constexpr ComponentsColumn ComponentsColumns[CComponentsGrid::colCount] = {
    {"RODEDEZAV_UI", "COL_CODE", "Code", 0, 5.0f},
    {"MOVREK_UI", "LABEL_FUNCTYPE", "Function Type", FunnelIcon, 4.0f},
    {"RODEDEZAV_UI", "COL_TYPE", "Type", FunnelIcon, 7.5f},
    {"RODEDEZAV_UI", "LABEL_FUNCDESC", "Functional Description", MagnifierIcon, 6.5f},
    {"RODEDEZAV_UI", "LABEL_MANUDESC", "Manufacturer Description", MagnifierIcon, 6.5f},
    {"RODEDEZAV_UI", "LABEL_USERCODE", "User Code", MagnifierIcon, 6.0f},
    {"RODEDEZAV_UI", "CHECK_AUTORESET", "Auto reset", 0, 4.25f},
    {"RODEDEZAV_UI", "CHECK_EXFROMMATRIX", "Exclude From Matrix", 0, 4.5f},
    {"RODEDEZAV_UI", "COL_REF", "Reference", MagnifierIcon, 7.5f},
    {"RODEDEZAV_UI", "COL_MANU", "Manufacturer", MagnifierIcon, 8.25f},
    {"RODEDEZAV_UI", "COL_LOC", "Location", MagnifierIcon, 10.0f},
    {"REPORT_MSG", "ZONE_LABEL", "Access Point", FunnelIcon, 11.0f},
    {"RODEDEZAV_UI", "LABEL_ACCS", "Accesories", 0, 5.0f},
    {"RODEDEZAV_UI", "LABEL_VALTEST", "Tests Validations", 0, 5.0f},
    {"MOVREK_UI", "COL_CERTIFICATE", "Certificate", RosetteIcon, 9.0f},
};

// Every icon the cells and headers show.
constexpr int GridIcons[] = {560, 587, 588, FunnelIcon, MagnifierIcon, RosetteIcon, 585, 586, 580,
                             584, 576, 577, 583, 552, 579, 581, 582};

QString gridText(const char* section, const char* key, const char* english)
{
    return IAppInterface::TextOf(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromUtf8(english));
}

QImage resourcePicture(int id, int size)
{
    return CProgramResources::LoadIcon(id, QSize(size, size), CProgramResources::LoadTransparent);
}

} // namespace

CComponentsGrid::CComponentsGrid(QWidget* parent)
    : CTableCtrl(parent)
    , m_strNoAccessPoint(gridText("RODEDEZAV_UI", "ZONE_NONE", "<Not assigned>"))
    , m_strInput(gridText("RODEDEZAV_UI", "ELEMENT_INPUT", "Input"))
    , m_strOutput(gridText("RODEDEZAV_UI", "ELEMENT_OUTPUT", "Output"))
    , m_strControlLogic(gridText("MOVREK_UI", "LABEL_CTRLLOGICCOMP", "Control Logic"))
    , m_strOther(gridText("MOVREK_UI", "LABEL_OTHER", "Other"))
    , m_strReset(gridText("RODEDEZAV_UI", "ELEMENT_RESET", "Reset"))
    , m_strIOModule(gridText("RODEDEZAV_UI", "PANE_IOMODULES", "IO Module"))
    , m_strAll(gridText("RODEDEZAV_UI", "LABEL_ALL", "All"))
    , m_itemsTexts(gridText("RODEDEZAV_UI", "FMT_ACCESORIES_COL", "(%d) items"))
    , m_testsTexts(gridText("RODEDEZAV_UI", "FMT_VALTEST_COL", "(%u) tests"))
{
    EnableSelectedCellDragging(true, dragVertical);
    m_pClassFilter = FunctionFilterClass(filterAll);
    GetLanguageDb().GetLayoutElementTypeNamesMap(m_typeNames);
}

CComponentsGrid::~CComponentsGrid()
{
    // An open find dialog outlives nothing of the grid's: it must not call back while it goes.
    if (m_pFindDlg) {
        m_pFindDlg->SetRequestHandler({});
        delete m_pFindDlg;
    }
}

bool CComponentsGrid::Init(CMovrekDoc* document, unsigned mask)
{
    // A closed document is forgotten too: the grid must never reach it again.
    m_pDoc = document;
    m_colMask = mask;
    if (m_bInitialized)
        return true;

    const int iconSize = ApplyTableDisplayPreferences(*this);
    if (!GetToolTip() && !CreateTrackingToolTip())
        return false;
    m_fontBold = QApplication::font();
    m_fontBold.setWeight(QFont::Bold);
    m_nRowHeight = std::abs(style()->pixelMetric(QStyle::PM_TitleBarHeight));
    if (!CreateImageList(iconSize) || !LoadIcons(iconSize) || BuildColumnMap() == 0)
        return false;

    SetSelectionMode(selSingleRow);
    SetIconClickMnuHandler(std::bind_front(&CComponentsGrid::OnIconClickHandler, this));
    AttachTableMenu();
    SetContextMnuHandler(std::bind_front(&CComponentsGrid::OnContextMenuHandler, this));
    EnableRowDragging(false);
    EnableDrawCellDivisions(true);
    EnableTrackingToolTips(false);
    m_bInitialized = true;
    return true;
}

bool CComponentsGrid::CreateImageList(int size)
{
    auto list = std::make_unique<CImageList>();
    list->Create(QSize(size, size));
    for (const int id : {560, 561, WarningIcon}) {
        const int index = list->Add(resourcePicture(id, size));
        if (id == WarningIcon)
            m_nWarningImage = index;
    }
    SetImageList(list.get());
    m_imageList = std::move(list);
    return true;
}

bool CComponentsGrid::LoadIcons(int size)
{
    // A picture the program lacks leaves its cells without an icon.
    for (const int id : GridIcons) {
        const QImage picture = resourcePicture(id, size);
        const QIcon icon = picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
        const QList<QSize> sizes = icon.availableSizes();
        m_icons.insert(id, {icon, sizes.isEmpty() ? 0 : sizes.first().width()});
    }
    return true;
}

bool CComponentsGrid::AttachTableMenu()
{
    m_hMenuContext = CMenuResources::BuildTableMenu();
    if (IAppInterface* app = IAppInterface::instance())
        app->TranslateMenu(QStringLiteral("MOVREK_MNU"), m_hMenuContext.get(), CMenuResources::TableMenuId);
    const QList<QAction*> actions = m_hMenuContext->actions();
    QMenu* context = actions.isEmpty() ? nullptr : actions.first()->menu();
    AttachContextMenu(context);
    return context != nullptr;
}

unsigned CComponentsGrid::BuildColumnMap()
{
    m_columns.clear();
    for (int id = 0; id < colCount; ++id) {
        if (id != colCode && !(m_colMask & (1u << id)))
            continue;
        const ComponentsColumn& column = ComponentsColumns[id];
        m_columns[id] = {gridText(column.section, column.key, column.english), false, column.widthShare,
                         m_icons.value(column.headerIcon).icon};
    }
    BuildColumnIndex();
    return unsigned(m_columns.size());
}

void CComponentsGrid::BuildColumnIndex()
{
    m_columnIndex.clear();
    int index = 0;
    for (const auto& [id, column] : m_columns)
        if (!column.hidden)
            m_columnIndex.insert(id, index++);
}

void CComponentsGrid::FillColumnNames()
{
    SetRowFont(0, m_fontBold);
    for (const auto& [id, column] : m_columns) {
        const int index = GetColumnIndexById(id);
        base_cell_table* header = index < 0 ? nullptr : GetCell(0, unsigned(index));
        if (!header)
            continue;
        header->SetText(column.title);
        header->SetItemData(quint32(id));
        header->SetIcon(column.headerIcon);
    }
}

bool CComponentsGrid::IsColumnIdVisible(long id) const
{
    const auto found = m_columns.find(int(id));
    return found != m_columns.end() && !found->second.hidden;
}

bool CComponentsGrid::HideColumnById(long id, bool hide)
{
    const auto found = m_columns.find(int(id));
    if (id == colCode || found == m_columns.end() || found->second.hidden == hide)
        return false;
    found->second.hidden = hide;
    BuildColumnIndex();
    Populate(IsEditable(), nullptr);
    return true;
}

bool CComponentsGrid::AutoFitColumnsToClientWidth(bool redraw)
{
    const std::vector<float> visible = VisibleColumnSharesOf(m_columns);
    if (!visible.empty() && int(visible.size()) == GetColCount())
        AutoFitColumnns(false, visible, 1.0f);
    // A share of a narrow window would cut the titles short.
    CustomUICtrls::WidenColumnsToTitles(*this, redraw);
    return true;
}

LayoutMatrixUI::CLayoutViewBasic* CComponentsGrid::GetActiveLayoutView() const
{
    if (m_findActiveLayoutView)
        return m_findActiveLayoutView();
    const CMainFrame* frame = CMainFrame::FindMainFrame();
    return frame ? qobject_cast<LayoutMatrixUI::CLayoutViewBasic*>(
                       frame->GetActiveViewOfClass(LayoutMatrixUI::CLayoutViewBasic::staticMetaObject))
                 : nullptr;
}

// ---------------------------------------------------------------- filters

const CRuntimeClass* CComponentsGrid::FunctionFilterClass(int entry)
{
    using namespace LayoutMatrixSpace;
    switch (entry) {
    case filterAll: return CLayoutElement::staticClass();
    case filterInput: return CLayoutInputElement::staticClass();
    case filterOutput: return CLayoutOutputElement::staticClass();
    case filterReset: return CLayoutResetElement::staticClass();
    case filterIOModule: return CLayoutIOModule::staticClass();
    case filterPLC: return CLayoutPLC::staticClass();
    case filterSafetyRelay: return CLayoutSafetyRelay::staticClass();
    case filterESD: return CLayoutESSElement::staticClass();
    case filterAuxRelay: return CLayoutAuxRelay::staticClass();
    case filterLogicBlock: return CLayoutLogicBlock::staticClass();
    default: return nullptr;
    }
}

bool CComponentsGrid::SetFunctionFilter(int entry)
{
    const CRuntimeClass* runtimeClass = FunctionFilterClass(entry);
    if (!runtimeClass)
        return false;
    m_nFunctionFilter = entry;
    m_pClassFilter = runtimeClass;
    return true;
}

bool CComponentsGrid::MatchFilter(const CLayoutElement* element) const
{
    return element && element->FilterMatch(m_pClassFilter, elementDbTypes(m_nTypeFilter), m_nAccessPointFilter);
}

void CComponentsGrid::CollectElements(const CLayoutObjectList& list)
{
    CLayoutObjectList kept;
    for (CLayoutObject* object : list)
        if (object && object->IsLayoutElement() && MatchFilter(static_cast<CLayoutElement*>(object)))
            kept.push_back(object);
    m_elements = std::move(kept);
}

// ---------------------------------------------------------------- rows and their elements

CLayoutElement* CComponentsGrid::GetElementByRow(unsigned row) const
{
    void* position = nullptr;
    if (row == 0 || !GetCellItemDataPtr(row, 0, position) || !position)
        return nullptr;
    return static_cast<CLayoutElement*>(*static_cast<CLayoutObject**>(position));
}

CComponentsGrid::Position CComponentsGrid::GetElementPositionByRow(unsigned row)
{
    void* held = nullptr;
    if (row == 0 || !GetCellItemDataPtr(row, 0, held) || !held)
        return m_elements.end();
    for (auto position = m_elements.begin(); position != m_elements.end(); ++position)
        if (&*position == held)
            return position;
    return m_elements.end();
}

long CComponentsGrid::FindElementRowByPos(Position position) const
{
    if (position == m_elements.end())
        return -1;
    const void* wanted = &*position;
    void* held = nullptr;
    for (int row = 1; row < GetRowCount(); ++row)
        if (GetCellItemDataPtr(unsigned(row), 0, held) && held == wanted)
            return row;
    return -1;
}

long CComponentsGrid::FindElementRow(const CLayoutElement* element) const
{
    if (!m_pDoc || !element)
        return -1;
    for (int row = 1; row < GetRowCount(); ++row)
        if (GetElementByRow(unsigned(row)) == element)
            return row;
    return -1;
}

bool CComponentsGrid::DeleteElement(const CLayoutElement& element)
{
    const long row = FindElementRow(&element);
    if (row <= 0)
        return false;
    if (element.IsContainer())
        return DeleteContainerByRow(static_cast<const CLayoutContainer&>(element), unsigned(row));
    const Position position = GetElementPositionByRow(unsigned(row));
    const bool deleted = DeleteRow(quint32(row), true);
    if (position != m_elements.end())
        m_elements.erase(position);
    return deleted;
}

bool CComponentsGrid::DeleteContainerByRow(const CLayoutContainer& container, unsigned row)
{
    const Position position = GetElementPositionByRow(row);
    const bool deleted = DeleteRow(row, true);
    if (position != m_elements.end())
        m_elements.erase(position);
    bool contentsRemoved = false;
    for (const CLayoutElement* held : container.GetContainedElements())
        contentsRemoved = (held && DeleteElement(*held)) || contentsRemoved;
    return deleted || contentsRemoved;
}

// ---------------------------------------------------------------- sorting

bool CComponentsGrid::SortRowsByColumnId(int id, bool ascending)
{
    const int index = GetColumnIndexById(id);
    if (index < 0)
        return false;
    CellCompare compare;
    switch (id) {
    case colCode:
    case colType:
    case colAccessories:
    case colValidations:
        compare = ascending ? SortAscByItemDataAsLongNumber : SortDescByItemDataAsLongNumber;
        break;
    case colAutoReset:
    case colExcluded:
        compare = ascending ? SortAscByItemCheckBox : SortDescByItemCheckBox;
        break;
    default:
        compare = ascending ? SortAscByCellText : SortDescByCellText;
        break;
    }
    SortRowsUsingCellData(unsigned(index), compare);
    return true;
}

} // namespace CustomUICtrls
