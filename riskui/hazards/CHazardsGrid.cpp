#include "riskui/hazards/CHazardsGrid.h"

#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "app/TableDisplaySetup.h"
#include "controls/grid/base_cell_table.h"
#include "document/CMovrekDoc.h"
#include "platform/CImageList.h"
#include "riskdata/CPreferencesConfiguration.h"
#include "riskdata/userDefHRN.h"

#include <QApplication>
#include <QFontInfo>
#include <QPixmap>
#include <QStyle>

using RisksAssessmentSpace::userDefHRN;

namespace RiskAssessmentUI {

namespace {

const QString MovrekUi = QStringLiteral("MOVREK_UI");
const QString ReportMsg = QStringLiteral("REPORT_MSG");

// The icons of the table by their index in m_icons; 0 for the empty last entry.
constexpr int TableIconResources[CHazardsGrid::IconCount] = {554, 553, 552, 542, 543, 550, 544,
                                                             548, 546, 547, 549, 555, 556, 0};
constexpr int HazardIconIndex = 1;
constexpr int ApplicableIconIndex = 2;
constexpr int DescriptionIconIndex = 10;
constexpr int ImageCellIcon = 560;
constexpr int SecondImageCellIcon = 561;
constexpr int KeyHazardIcon = 550;
constexpr int CloneIcon = 554;
constexpr int KeptIcon = 616;
constexpr int FunctionFactorUIIcon = 20;

QIcon resourceIcon(int id, int size)
{
    const QImage picture = CProgramResources::LoadIcon(id, QSize(size, size));
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

// The fixed leading shares of a mode and the share the other columns divide evenly.
struct ModeShares
{
    std::vector<float> leading;
    float rest;
};

ModeShares SharesOf(int mode)
{
    if (CHazardsGrid::IsModeHRNi(mode))
        return {{15.0f, 15.0f, 4.0f}, 66.0f};
    if (CHazardsGrid::IsModeHRNf(mode))
        return {{15.0f, 15.0f}, 70.0f};
    return {{12.5f, 12.5f, 5.0f}, 70.0f};
}

} // namespace

int CHazardsGrid::GridModeToFactorMode(int mode)
{
    if (IsModeHRNi(mode))
        return userDefHRN::HRNInitial;
    if (IsModeHRNf(mode))
        return userDefHRN::HRNFinal;
    return userDefHRN::HRNGap;
}

CHazardsGrid::CHazardsGrid(QWidget* parent)
    : CTableCtrl(parent)
    , m_strNotAssigned(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_NOTASSIGNED"), QStringLiteral("Not assigned")))
    , m_strNotComputed(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_NOTCOMPUTED"), QStringLiteral("Not computed")))
    , m_strSwapHazardsMsg(IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_SWAPHAZARDS"),
                                                QStringLiteral("Swap hazard at row %u with hazard at row %u ?")))
    , m_strMoveHazardMsg(IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_MOVEHAZARD"),
                                               QStringLiteral("Move hazard from row %u at row %u ?")))
    , m_strNotAppliedTitle(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_NOTAPPLIEDS"), QStringLiteral("Not Applied")))
    , m_strNotApplied(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_NOAPPLY"), QStringLiteral("Not applied")))
    , m_strName(IAppInterface::TextOf(QStringLiteral("PL_UI"), QStringLiteral("IDC_COLNAME"), QStringLiteral("Name")))
    , m_strGuidance(IAppInterface::TextOf(MovrekUi, QStringLiteral("COL_GUIDANCE"), QStringLiteral("Guidance")))
{
    EnableSelectedCellDragging(true, dragVertical);
    SetDragHintTxt(IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_HAZARDHINTDRAG"), QString()));
}

CHazardsGrid::~CHazardsGrid() = default;

bool CHazardsGrid::Init(gridMode mode)
{
    if (m_bInitiated)
        return true;
    SetGridMode(mode);
    m_pScoringTemplate = nullptr;

    const int iconSize = ApplyTableDisplayPreferences(*this);

    // The tip survives a failed attempt: a later one goes on with what it has.
    if (!GetToolTip() && !CreateTrackingToolTip())
        return false;
    if (!CreateIcons(iconSize) || !CreateBoldFont() || !CreateImageList(iconSize))
        return false;

    SetSelectionMode(selSingleRow);
    EnableRowDragging(true);
    EnableDrawCellDivisions(true);
    SetIconClickMnuHandler([this](int hit, unsigned row, unsigned col, CustomUICtrls::base_cell_table* cell) {
        return OnIconClickHandler(hit, row, col, cell);
    });
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    m_hazardMenu = services ? services->GetHazardMenu() : nullptr;
    // The application's menu stays the application's: the table only shows it.
    AttachContextMenu(m_hazardMenu);
    SetContextMnuHandler([this](QMenu* menu, quint16 command, unsigned col, unsigned row) {
        return ContextMenuHandler(menu, command, col, row) > 0;
    });

    m_bInitiated = true;
    m_bAllowSort = AllowSortColumns(m_gridMode);
    m_bAllowDeleteRow = AllowDeleteRowButton(m_gridMode);
    return true;
}

void CHazardsGrid::SetGridMode(gridMode mode)
{
    if (mode == m_gridMode)
        return;
    m_gridMode = mode;
    m_bAllowSort = AllowSortColumns(mode);
    m_bAllowDeleteRow = AllowDeleteRowButton(mode);
    DeleteAllRows(true);
    BuildColumnMap(mode);
}

void CHazardsGrid::SetDocument(CMovrekDoc* document)
{
    m_bDocumentChanged = document != m_pDoc;
    m_pDoc = document;
    if (!document)
        m_pScoringTemplate = nullptr;
    else if (!m_pScoringTemplate)
        UpdateScoring();
}

void CHazardsGrid::UpdateScoring()
{
    if (m_pDoc) {
        m_pScoringTemplate = &m_pDoc->GetHRNFactorsObj();
        BuildColumnMap(m_gridMode);
        return;
    }
    m_pScoringTemplate = nullptr;
    m_columns.clear();
    m_columnIndex.clear();
}

unsigned CHazardsGrid::BuildColumnMap(int mode)
{
    if (!m_pDoc)
        return 0;
    const userDefHRN& scoring = m_pDoc->GetHRNFactorsObj();
    m_columns.clear();
    m_columnIndex.clear();
    m_hrnColId = m_initialImgColId = m_finalImgColId = m_gapImgColId = m_mcColId = -1;
    if (mode < HRNi_Hazards || mode > HRNGap_Tasks)
        return 0;

    int id = 0;
    auto add = [this, &id](const QString& header, const QIcon& icon = QIcon(), int factorId = 0) {
        columnData& column = m_columns[++id];
        column.header = header;
        column.icon = icon;
        column.factorId = factorId;
        return id;
    };
    add(IAppInterface::TextOf(ReportMsg, QStringLiteral("RISK_LABEL"), QStringLiteral("Hazard")));
    add(IAppInterface::TextOf(ReportMsg, QStringLiteral("DESC_LABEL"), QStringLiteral("Description")));
    if (!IsModeHRNf(mode))
        add(IAppInterface::TextOf(ReportMsg, QStringLiteral("LABEL_APPLY"), QStringLiteral("Applicable")));
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    for (const auto& [factorId, factor] : scoring.GetFactorsMap())
        add(factor->GetFactorLabel(), services ? services->GetHICONFromUIId(uint32_t(factor->GetIconId())) : QIcon(),
            factorId);
    if (IsModeHRNi(mode)) {
        m_hrnColId = add(QStringLiteral("HRNi"));
        m_initialImgColId = add(IAppInterface::TextOf(ReportMsg, QStringLiteral("LABEL_IIMG"), QStringLiteral("Initial Image")));
    } else if (IsModeHRNf(mode)) {
        m_hrnColId = add(QStringLiteral("HRNf"));
        m_mcColId = add(IAppInterface::TextOf(MovrekUi, QStringLiteral("BT_VIEWMC"), QStringLiteral("Corrective Measures")));
        m_finalImgColId = add(IAppInterface::TextOf(ReportMsg, QStringLiteral("LABEL_FIMG"), QStringLiteral("Final Image")));
    } else {
        m_hrnColId = add(QStringLiteral("HRNg"));
        add(IAppInterface::TextOf(ReportMsg, QStringLiteral("LABEL_CURMEASURES"), QStringLiteral("Current Measures")));
        m_gapImgColId = add(IAppInterface::TextOf(ReportMsg, QStringLiteral("LABEL_GIMG"), QStringLiteral("Initial GAP Image")));
    }

    const ModeShares shares = SharesOf(mode);
    const float others = shares.rest / float(m_columns.size() - shares.leading.size());
    int index = 0;
    for (auto& [columnId, column] : m_columns) {
        column.hidden = false;
        if (column.icon.isNull())
            column.icon = GetIconForColumnId(columnId);
        m_columnIndex.insert(columnId, index);
        column.widthPercent = size_t(index) < shares.leading.size() ? shares.leading[size_t(index)] : others;
        ++index;
    }
    return unsigned(m_columns.size());
}

int CHazardsGrid::GetColumnIndexById(int id) const
{
    return m_columnIndex.value(id, -1);
}

bool CHazardsGrid::IsColumnIdVisible(int id) const
{
    const auto column = m_columns.find(id);
    return column != m_columns.end() && !column->second.hidden;
}

int CHazardsGrid::HideColumnById(int id, bool hide)
{
    const auto column = m_columns.find(id);
    if (column == m_columns.end() || column->second.hidden == hide)
        return 0;
    column->second.hidden = hide;
    RebuildColumnIndex();
    Refill();
    return 1;
}

void CHazardsGrid::RebuildColumnIndex()
{
    m_columnIndex.clear();
    int index = 0;
    for (const auto& [id, column] : m_columns)
        if (!column.hidden)
            m_columnIndex.insert(id, index++);
}

unsigned CHazardsGrid::GetVisibleColumnCount() const
{
    return unsigned(m_columns.size()) - GetHiddenColumnCount();
}

unsigned CHazardsGrid::GetHiddenColumnCount() const
{
    unsigned hidden = 0;
    for (const auto& entry : m_columns)
        hidden += entry.second.hidden ? 1 : 0;
    return hidden;
}

float CHazardsGrid::GetDefaultHiddenColumnsWidthPercent() const
{
    float share = 0.0f;
    for (const auto& entry : m_columns)
        if (entry.second.hidden)
            share += entry.second.widthPercent;
    return share;
}

void CHazardsGrid::showEvent(QShowEvent* event)
{
    CTableCtrl::showEvent(event);
    if (!m_fitColumnsWhenShown)
        return;
    // After the layouts that give the table its width, which wait in the event queue too.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_fitColumnsWhenShown || !isVisible())
                return;
            m_fitColumnsWhenShown = false;
            AutoFitColumnsToClientWidth(1);
        },
        Qt::QueuedConnection);
}

int CHazardsGrid::AutoFitColumnsToClientWidth(int redraw)
{
    const unsigned visible = GetVisibleColumnCount();
    if (GetColCount() == 0 || visible == 0)
        return 1;
    const float extra = GetDefaultHiddenColumnsWidthPercent() / float(visible);
    std::vector<float> shares;
    for (const auto& entry : m_columns)
        if (!entry.second.hidden)
            shares.push_back(entry.second.widthPercent + extra);
    AutoFitColumnns(redraw != 0, shares, 1.0f);
    FitHeaderRowHeight(redraw != 0);
    return 1;
}

void CHazardsGrid::FitHeaderRowHeight(bool redraw)
{
    // A factor's title such as "FE - Frequency of Exposure" wraps in its column; a header of
    // one row's height cut its second line in half.
    SetRowHeight(0, std::max(unsigned(m_rowHeight), GetMaxColHeight(0)), redraw);
}

int CHazardsGrid::GetFactorColId(int factorId) const
{
    if (!m_pDoc || factorId <= 0)
        return -1;
    for (const auto& [id, column] : m_columns)
        if (column.factorId == factorId)
            return id;
    return -1;
}

int CHazardsGrid::GetFirstVisibleFactorColId() const
{
    for (const auto& [id, column] : m_columns)
        if (column.factorId > 0 && !column.hidden)
            return id;
    return -1;
}

int CHazardsGrid::IsCustomFactorColumn(int gridColumn) const
{
    if (gridColumn < 0)
        return 0;
    const CustomUICtrls::base_cell_table* header = GetCell(0, unsigned(gridColumn));
    return header && header->GetItemDataPtr() ? 1 : 0;
}

QIcon CHazardsGrid::GetIconForColumnId(int id) const
{
    auto icon = [this](int index) { return size_t(index) < m_icons.size() ? m_icons[size_t(index)] : QIcon(); };
    switch (id) {
    case colHazard: return icon(HazardIconIndex);
    case colDescription: return icon(DescriptionIconIndex);
    case colApplicable: return IsModeHRNi(m_gridMode) ? icon(ApplicableIconIndex) : QIcon();
    default: return QIcon();
    }
}

int CHazardsGrid::GetImageColId() const
{
    if (IsModeHRNi(m_gridMode))
        return m_initialImgColId;
    if (IsModeHRNf(m_gridMode))
        return m_finalImgColId;
    if (IsModeHRNGap(m_gridMode))
        return m_gapImgColId;
    return -1;
}

std::vector<int> CHazardsGrid::GetCbArrayForFactorId(int factorId) const
{
    std::vector<int> ids;
    if (m_pDoc && m_gridMode >= HRNi_Hazards && m_gridMode <= HRNGap_Tasks)
        m_pDoc->GetHRNFactorsObj().GetIdsArray(factorId, ids);
    return ids;
}

userDefHRN* CHazardsGrid::GetHRNScoring() const
{
    return m_pDoc ? &m_pDoc->GetHRNFactorsObj() : nullptr;
}

void CHazardsGrid::PrepareColumnHeaders()
{
    FillColumnNamesAndIcons();
    std::vector<std::pair<int, unsigned>> widths;
    if (IsModeHRNi(m_gridMode))
        widths = {{colHazard, 300}, {colDescription, 450}, {colApplicable, 105}, {m_hrnColId, 96}};
    else if (IsModeHRNf(m_gridMode))
        widths = {{colHazard, 300}, {colDescription, 450}, {m_hrnColId, 200}};
    else if (IsModeHRNGap(m_gridMode)) {
        widths = {{colHazard, 250}, {colDescription, 450}, {colApplicable, 105}, {m_hrnColId, 96},
                  {GetCurrentSafeGuardsCol(), 200}};
        if (m_gapImgColId >= 0)
            widths.emplace_back(m_gapImgColId, 96);
    }
    for (const auto& [id, width] : widths)
        if (const int index = GetColumnIndexById(id); index >= 0)
            SetColWidth(unsigned(index), width, false);
    SetRowHeight(0, unsigned(m_rowHeight), true);
}

bool CHazardsGrid::FillColumnNamesAndIcons()
{
    if (m_columns.empty())
        return false;
    for (const auto& [id, column] : m_columns) {
        const int index = GetColumnIndexById(id);
        CustomUICtrls::base_cell_table* header = index >= 0 ? GetCell(0, unsigned(index)) : nullptr;
        if (!header)
            continue;
        header->SetText(column.header);
        header->SetIcon(column.icon);
        header->SetItemData(quint32(id));
        header->SetItemDataPtr(reinterpret_cast<void*>(quintptr(column.factorId)));
    }
    return true;
}

int CHazardsGrid::CreateIcons(int size)
{
    m_icons.assign(IconCount, QIcon());
    for (int index = 0; index < IconCount; ++index)
        if (TableIconResources[index] != 0)
            m_icons[size_t(index)] = resourceIcon(TableIconResources[index], size);
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    m_hFunctionFactorIcon = services ? services->GetHICONFromUIId(FunctionFactorUIIcon) : QIcon();
    m_hImageCellIcon = resourceIcon(ImageCellIcon, size);
    m_hIcon616 = resourceIcon(KeptIcon, size);
    return 1;
}

int CHazardsGrid::CreateImageList(int size)
{
    auto list = std::make_unique<CImageList>();
    list->Create(QSize(size, size));
    for (const int id : {ImageCellIcon, SecondImageCellIcon, KeyHazardIcon, CloneIcon}) {
        const int index = list->Add(CProgramResources::LoadIcon(id, QSize(size, size)));
        if (id == KeyHazardIcon)
            m_keyImgIndex = index;
        else if (id == CloneIcon)
            m_cloneImgIndex = index;
    }
    SetImageList(list.get());
    m_imageList = std::move(list);
    return 1;
}

int CHazardsGrid::CreateBoldFont()
{
    m_rowHeight = std::abs(style()->pixelMetric(QStyle::PM_TitleBarHeight));
    m_boldFont = QApplication::font();
    m_boldFont.setWeight(QFont::Bold);
    return 1;
}

} // namespace RiskAssessmentUI
