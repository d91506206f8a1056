#include "riskui/hazards/CHazardsGrid.h"

#include "app/CMovrekAppServices.h"
#include "controls/SystemColors.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/button_cell_data.h"
#include "controls/grid/cell_cimg.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/checkbox_cell_data.h"
#include "controls/grid/report_cell_data.h"
#include "document/CMovrekDoc.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CPreferencesConfiguration.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/userDefHRN.h"
#include "serialization/ImageUtils.h"

#include <cmath>
#include <functional>

using CustomUICtrls::base_cell_table;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;
using RisksAssessmentSpace::RiskGenData;
using RisksAssessmentSpace::userDefHRN;

namespace RiskAssessmentUI {

namespace {

// Word break, vertically centred, no prefix, edit-control wrapping, left aligned.
constexpr quint32 DescriptionTextFormat = 0x2814;
constexpr int MeasuresNotAppliedIcon = 1;
constexpr int MeasuresIcon = 7;
constexpr int MeasuresWithSafetyFunctionIcon = 11;
constexpr int DescriptionIcon = 10;
constexpr float FunctionFactorShade = 0.15f;

// The preferences of the program; the defaults when there is none.
const RisksAssessmentSpace::CPreferencesConfiguration& populatePreferences()
{
    static const RisksAssessmentSpace::CPreferencesConfiguration defaults;
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services ? services->GetPreferences() : defaults;
}

// None before the table's icons were made.
QIcon tableIcon(const std::vector<QIcon>& icons, int index)
{
    return size_t(index) < icons.size() ? icons[size_t(index)] : QIcon();
}

bool populateUserCanEdit()
{
    const IAppInterface* app = IAppInterface::instance();
    return app && app->UserCanEdit();
}

// The hazard's band stored for the factor set, and its setter.
int storedBand(const RiskData& hazard, int factorSet)
{
    switch (factorSet) {
    case userDefHRN::HRNInitial: return hazard.GetHRNi();
    case userDefHRN::HRNFinal: return hazard.GetHRNf();
    default: return hazard.GetGapData().GetHRN();
    }
}

void setStoredBand(RiskData& hazard, int factorSet, int band)
{
    switch (factorSet) {
    case userDefHRN::HRNInitial: hazard.SetHRNi(band); break;
    case userDefHRN::HRNFinal: hazard.SetHRNf(band); break;
    default: hazard.GetGapData().SetHRN(band); break;
    }
}

} // namespace

bool CHazardsGrid::HazardAppliesIn(const RiskData& hazard, int factorSet)
{
    return hazard.AppliesIn(factorSet);
}

ModeData* CHazardsGrid::GetWorkingModeOrStep() const
{
    CRiskZone* accessPoint = m_pDoc ? m_pDoc->GetWorkAccessPoint() : nullptr;
    if (!accessPoint)
        return nullptr;
    const bool byHazards = IsGridByHazards(m_gridMode);
    const int index = byHazards ? m_pDoc->GetWorkMode() : m_pDoc->GetWorkStep();
    if (index < 0)
        return nullptr;
    return accessPoint->GetModeAtPos(index, byHazards ? 0 : 1, m_pDoc->GetWorkTask());
}

unsigned CHazardsGrid::Populate(int onlyApplicable, int task, int step)
{
    m_populatedTask = task;
    m_populatedStep = step;
    setUpdatesEnabled(false);
    unsigned filled = 0;
    ModeData* mode = GetWorkingModeOrStep();
    if (!mode) {
        DeleteNonFixedRows();
        SetEditable(false);
    } else {
        const RisksAssessmentSpace::CPreferencesConfiguration& preferences = populatePreferences();
        const bool autoSizeRows = preferences.IsAutoSizeHazardRows();
        if (autoSizeRows)
            PushColumnWidths();
        else
            PushWidthsAndHeights();
        DeleteAllRows(false);
        const unsigned rows = onlyApplicable ? GetCountOfHazardsToShow() : GetCountOfTotalHazards();
        const quint16 headerFlags = headerRowImage | (m_bAllowDeleteRow ? headerRowIcon : 0)
                                    | (m_bAllowSort ? headerColImage : 0);
        SetTableSizes(32, unsigned(m_rowHeight), rows, std::max(GetVisibleColumnCount(), 1u) - 1, true, true,
                      headerFlags);
        PrepareColumnHeaders();
        SetRowFont(0, m_boldFont);
        SetColumnFont(0, m_boldFont);
        // Rights first: a mode out of step with its access point then keeps the table read-only.
        SetEditable(populateUserCanEdit() && !m_pDoc->IsPrjCertified());
        const bool suitsGrouping = IsGridByHazards(m_gridMode) == (mode->GetTaskId() == -1);
        if (suitsGrouping)
            filled = PopulateMode(m_pDoc->GetWorkAccessPoint(), mode, onlyApplicable, task, step);
        if (autoSizeRows)
            PopColumnWidths();
        else
            PopWidthsAndHeights();
        FitHeaderRowHeight(false);
        if (autoSizeRows)
            AutoSizeAllRowsHeight(false,
                                  preferences.IsForceImageHeight() ? unsigned(preferences.GetFixedImageHeight()) : ~0u,
                                  false);
    }
    if (m_bDocumentChanged) {
        AutoFitColumnsToClientWidth(0);
        m_fitColumnsWhenShown = !isVisible();
        m_bDocumentChanged = false;
    }
    m_bHideNotApplied = onlyApplicable != 0;
    setUpdatesEnabled(true);
    viewport()->update();
    return filled;
}

unsigned CHazardsGrid::Refill()
{
    const long selected = GetSelectedRow();
    const unsigned filled = Populate(m_bHideNotApplied, m_populatedTask, m_populatedStep);
    // Rows start at 1: the last row filled is still there.
    if (selected >= 1 && unsigned(selected) <= filled)
        SelectRow(unsigned(selected), true);
    return filled;
}

unsigned CHazardsGrid::GetCountOfHazardsToShow() const
{
    const ModeData* mode = GetWorkingModeOrStep();
    if (!mode || IsGridByHazards(m_gridMode) != (mode->GetTaskId() == -1))
        return 0;
    if (IsModeHRNi(m_gridMode))
        return unsigned(mode->GetCountOfAppliedHazards());
    if (IsModeHRNf(m_gridMode))
        return unsigned(mode->GetCountOfNonDiscardableHazards(m_pDoc->GetHRNFactorsObj()));
    return unsigned(mode->GetCountOfGapAppliedHazards());
}

unsigned CHazardsGrid::GetCountOfTotalHazards() const
{
    const ModeData* mode = GetWorkingModeOrStep();
    if (!mode || IsGridByHazards(m_gridMode) != (mode->GetTaskId() == -1))
        return 0;
    return unsigned(mode->GetCount());
}

unsigned CHazardsGrid::PopulateMode(CRiskZone* accessPoint, ModeData* mode, int onlyApplicable, int task, int step)
{
    const auto& generics = accessPoint->GetGenericRiskData();
    if (int(generics.size()) != mode->GetCount()) {
        SetEditable(false);
        return 0;
    }
    const userDefHRN& scoring = m_pDoc->GetHRNFactorsObj();
    unsigned row = 1;
    for (int i = 0; i < mode->GetCount(); ++i) {
        RiskData* hazard = mode->GetAt(i);
        if (IsModeHRNf(m_gridMode) && hazard && !hazard->GoesToFinalStage(scoring))
            continue;
        RiskGenData* generic = generics[size_t(i)].get();
        if (SetupHazardInRow(generic->GetCode(), accessPoint->GetID(), row, i, generic, hazard, onlyApplicable, task,
                             step))
            ++row;
    }
    return row - 1;
}

bool CHazardsGrid::SetupHazardInRow(int code, int accessPointNumber, unsigned row, int index, RiskGenData* generic,
                                    RiskData* hazard, int onlyApplicable, int task, int step)
{
    if (!hazard || int(row) >= GetRowCount())
        return false;
    QString name;
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services || !services->GetRiskDescByCode(code, name)) {
        m_unknownHazards.Add(code);
        return false;
    }
    base_cell_table* header = GetCell(row, 0);
    switch (m_gridMode) {
    case HRNi_Hazards:
        return FillHazardHRNiHazards(header, name, code, accessPointNumber, row, index, generic, hazard, onlyApplicable);
    case HRNf_Hazards:
        return FillHazardHRNfHazards(header, name, code, accessPointNumber, row, index, generic, hazard, onlyApplicable);
    case HRNGap_Hazards:
        return FillHazardGapHazards(header, name, code, accessPointNumber, row, index, generic, hazard, onlyApplicable);
    case HRNi_Tasks:
        return FillHazardHRNiTasks(header, name, code, accessPointNumber, row, index, generic, hazard, onlyApplicable,
                                   task, step);
    case HRNf_Tasks:
        return FillHazardHRNfTasks(header, name, code, accessPointNumber, row, index, generic, hazard, onlyApplicable,
                                   task, step);
    case HRNGap_Tasks:
        return FillHazardGapTasks(header, name, code, accessPointNumber, row, index, generic, hazard, onlyApplicable,
                                  task, step);
    default: return false;
    }
}

namespace {

// Between a row's number and its hazard's name; numbers never hold it.
const QString HeaderSeparator = QStringLiteral(" - ");

QString hazardNumber(int accessPointNumber, int index)
{
    return QString::asprintf("%02d.%d", accessPointNumber, index + 1);
}

QString stepHazardNumber(int accessPointNumber, int task, int step, int index)
{
    return QString::asprintf("%02d.%d.%d.%d", accessPointNumber, task, step, index + 1);
}

} // namespace

void CHazardsGrid::RenumberHazardRows()
{
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row) {
        base_cell_table* header = GetCell(unsigned(row), 0);
        const unsigned index = GetHazardIndexByRow(row);
        const QString text = header ? header->GetText() : QString();
        const int numberEnd = text.indexOf(HeaderSeparator);
        const int lastPart = text.left(numberEnd).lastIndexOf(QLatin1Char('.'));
        if (index == NotFound || numberEnd < 0 || lastPart < 0)
            continue;
        header->SetText(text.left(lastPart + 1) + QString::number(index + 1) + text.mid(numberEnd));
    }
    viewport()->update();
}

bool CHazardsGrid::FillHazardHRNiHazards(base_cell_table* header, const QString& name, int code, int accessPointNumber,
                                         unsigned row, int index, RiskGenData* generic, RiskData* hazard,
                                         int onlyApplicable)
{
    return FillHazardRow(header, hazardNumber(accessPointNumber, index), name, code, row, generic, hazard,
                         onlyApplicable);
}

bool CHazardsGrid::FillHazardHRNfHazards(base_cell_table* header, const QString& name, int code, int accessPointNumber,
                                         unsigned row, int index, RiskGenData* generic, RiskData* hazard,
                                         int onlyApplicable)
{
    return FillHazardRow(header, hazardNumber(accessPointNumber, index), name, code, row, generic, hazard,
                         onlyApplicable);
}

bool CHazardsGrid::FillHazardGapHazards(base_cell_table* header, const QString& name, int code, int accessPointNumber,
                                        unsigned row, int index, RiskGenData* generic, RiskData* hazard,
                                        int onlyApplicable)
{
    return FillHazardRow(header, hazardNumber(accessPointNumber, index), name, code, row, generic, hazard,
                         onlyApplicable);
}

bool CHazardsGrid::FillHazardHRNiTasks(base_cell_table* header, const QString& name, int code, int accessPointNumber,
                                       unsigned row, int index, RiskGenData* generic, RiskData* hazard,
                                       int onlyApplicable, int task, int step)
{
    return FillHazardRow(header, stepHazardNumber(accessPointNumber, task, step, index), name, code, row, generic,
                         hazard, onlyApplicable);
}

bool CHazardsGrid::FillHazardHRNfTasks(base_cell_table* header, const QString& name, int code, int accessPointNumber,
                                       unsigned row, int index, RiskGenData* generic, RiskData* hazard,
                                       int onlyApplicable, int task, int step)
{
    return FillHazardRow(header, stepHazardNumber(accessPointNumber, task, step, index), name, code, row, generic,
                         hazard, onlyApplicable);
}

bool CHazardsGrid::FillHazardGapTasks(base_cell_table* header, const QString& name, int code, int accessPointNumber,
                                      unsigned row, int index, RiskGenData* generic, RiskData* hazard,
                                      int onlyApplicable, int task, int step)
{
    return FillHazardRow(header, stepHazardNumber(accessPointNumber, task, step, index), name, code, row, generic,
                         hazard, onlyApplicable);
}

bool CHazardsGrid::FillHazardRow(base_cell_table* header, const QString& number, const QString& name, int code,
                                 unsigned row, RiskGenData* generic, RiskData* hazard, int onlyApplicable)
{
    const int factorSet = GridModeToFactorMode(m_gridMode);
    if (onlyApplicable && !HazardAppliesIn(*hazard, factorSet))
        return false;
    if (header) {
        header->SetText(number + HeaderSeparator + name);
        header->SetItemData(quint32(code));
        header->SetItemDataPtr(hazard);
    }
    if (IsModeHRNi(m_gridMode))
        return FillHazardHRNiCommon(row, generic, hazard);
    if (IsModeHRNf(m_gridMode))
        return FillHazardHRNfCommon(row, generic, hazard);
    return FillHazardGapCommon(row, generic, hazard);
}

bool CHazardsGrid::RefillHazardRow(unsigned row, RiskGenData* generic, RiskData* hazard)
{
    base_cell_table* header = GetCell(row, 0);
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    QString name;
    if (!header || !generic || !hazard || !services || !services->GetRiskDescByCode(generic->GetCode(), name))
        return false;
    const QString number = header->GetText().section(HeaderSeparator, 0, 0);
    // A row on show stays until the table is filled again, even when its hazard no longer applies.
    const bool filled = FillHazardRow(header, number, name, generic->GetCode(), row, generic, hazard, 0);
    InvalidateRow(int(row));
    return filled;
}

bool CHazardsGrid::FillHazardHRNiCommon(unsigned row, RiskGenData* generic, RiskData* hazard)
{
    FillCellDescription(row, GetColumnIndexById(colDescription), hazard, generic);
    FillNotApplied(row, GetColumnIndexById(colApplicable), hazard->IsApplied());
    FillScoringColumns(row, hazard, hazard->IsApplied());
    FillHRN(row, GetColumnIndexById(m_hrnColId), hazard);
    FillInitialImage(row, GetColumnIndexById(m_initialImgColId), generic);
    return true;
}

bool CHazardsGrid::FillHazardHRNfCommon(unsigned row, RiskGenData* generic, RiskData* hazard)
{
    const unsigned fills = 4 + m_pDoc->GetHRNFactorsObj().GetFactorsCount();
    unsigned failed = FillCellDescription(row, GetColumnIndexById(colDescription), hazard, generic) ? 0 : 1;
    failed += FillScoringColumns(row, hazard, hazard->IsApplied());
    failed += FillHRNF(row, GetColumnIndexById(m_hrnColId), hazard) ? 0 : 1;
    failed += FillMCs(row, hazard) ? 0 : 1;
    failed += FillFinalImage(row, GetColumnIndexById(m_finalImgColId), generic) ? 0 : 1;
    return failed < fills;
}

bool CHazardsGrid::FillHazardGapCommon(unsigned row, RiskGenData* generic, RiskData* hazard)
{
    const int applies = hazard->GetGapData().IsApplied();
    const unsigned fills = 5 + m_pDoc->GetHRNFactorsObj().GetFactorsCount();
    unsigned failed = FillCellDescription(row, GetColumnIndexById(colDescription), hazard, generic) ? 0 : 1;
    failed += FillNotApplied(row, GetColumnIndexById(colApplicable), applies) ? 0 : 1;
    failed += FillScoringColumns(row, hazard, applies);
    failed += FillHRNGap(row, GetColumnIndexById(m_hrnColId), hazard) ? 0 : 1;
    failed += FillGapMeasures(row, GetColumnIndexById(GetCurrentSafeGuardsCol()), hazard) ? 0 : 1;
    failed += FillGapImage(row, GetColumnIndexById(m_gapImgColId), generic) ? 0 : 1;
    return failed < fills;
}

bool CHazardsGrid::FillCellDescription(unsigned row, int col, RiskData* hazard, RiskGenData* generic)
{
    if (col < 0 || !hazard)
        return false;
    auto* cell = new CustomUICtrls::cell_data;
    cell->SetTextFormat(DescriptionTextFormat);
    cell->SetBkColor(fromQColor(CustomUICtrls::SystemColor(CustomUICtrls::ColorInfoBk, palette())));
    cell->SetTextColor(fromQColor(CustomUICtrls::SystemColor(CustomUICtrls::ColorWindowText, palette())));
    cell->SetText(hazard->GetDescription());
    cell->SetIcon(tableIcon(m_icons, DescriptionIcon));
    cell->SetImgIndx(hazard->IsKey() ? m_keyImgIndex : hazard->IsClone() ? m_cloneImgIndex : -1);
    cell->SetItemDataPtr(generic);
    return SetCell(row, unsigned(col), cell, m_rowHeight, false) != nullptr;
}

bool CHazardsGrid::FillNotApplied(unsigned row, int col, bool applied)
{
    if (col < 0)
        return false;
    auto* cell = new CustomUICtrls::checkbox_cell_data(std::bind_front(&CHazardsGrid::OnClickCheckCell, this),
                                                       CustomUICtrls::DT_CENTER | CustomUICtrls::DT_VCENTER, applied);
    return SetCell(row, unsigned(col), cell, 0, true) != nullptr;
}

unsigned CHazardsGrid::FillScoringColumns(unsigned row, RiskData* hazard, bool editable)
{
    if (!m_pDoc || !hazard)
        return 0;
    unsigned failed = 0;
    const int factorSet = GridModeToFactorMode(m_gridMode);
    for (const auto& entry : m_pDoc->GetHRNFactorsObj().GetFactorsMap())
        failed += FillFactor(row, entry.first, hazard->GetFactorValue(factorSet, entry.first), editable) ? 0 : 1;
    return failed;
}

bool CHazardsGrid::FillFactor(unsigned row, int factorId, int valueId, bool editable)
{
    const int col = GetColumnIndexById(GetFactorColId(factorId));
    if (col < 0)
        return false;
    const userDefHRN& scoring = m_pDoc->GetHRNFactorsObj();
    QString text;
    if (valueId > 0)
        scoring.GetDescById(factorId, valueId, text, 1);
    base_cell_table* cell = nullptr;
    if (factorId == scoring.GetFunctionFactor()) {
        cell = new CustomUICtrls::cell_data;
        cell->EnableTxtEditing(0);
        cell->SetIcon(m_hFunctionFactorIcon);
        // Computed values stand apart from chosen ones by a shade of the cell's own colour.
        const quint32 background = cell->GetBkColor();
        const bool bright = GetContrastingTextColor(background) == 0x000000;
        cell->SetBkColor(bright ? CustomUICtrls::DarkenColor(background, FunctionFactorShade)
                                : CustomUICtrls::LightenColor(background, FunctionFactorShade));
        cell->SetText(valueId > 0 ? text : m_strNotComputed);
    } else {
        cell = new CustomUICtrls::report_cell_data(QString(), 0, std::bind_front(&CHazardsGrid::PopulateFactorRpt, this));
        cell->SetIcon(m_hImageCellIcon);
        cell->EnableTxtEditing(editable);
        cell->SetText(valueId > 0 ? text : m_strNotAssigned);
    }
    cell->SetItemData(quint32(valueId));
    return SetCell(row, unsigned(col), cell, m_rowHeight, false) != nullptr;
}

bool CHazardsGrid::FillHRN(unsigned row, int col, RiskData* hazard)
{
    return FillHRNCell(row, col, hazard, userDefHRN::HRNInitial);
}

bool CHazardsGrid::FillHRNF(unsigned row, int col, RiskData* hazard)
{
    return FillHRNCell(row, col, hazard, userDefHRN::HRNFinal);
}

bool CHazardsGrid::FillHRNGap(unsigned row, int col, RiskData* hazard)
{
    return FillHRNCell(row, col, hazard, userDefHRN::HRNGap);
}

bool CHazardsGrid::FillHRNCell(unsigned row, int col, RiskData* hazard, int factorSet)
{
    if (!hazard || col < 0 || !m_pDoc)
        return false;
    const userDefHRN& scoring = m_pDoc->GetHRNFactorsObj();
    auto* cell = new CustomUICtrls::button_cell_data(std::bind_front(&CHazardsGrid::OnClickHRNButton, this));
    cell->SetTextColor(fromQColor(CustomUICtrls::SystemColor(CustomUICtrls::ColorWindowText, palette())));
    int band = 0;
    if (!HazardAppliesIn(*hazard, factorSet)) {
        cell->SetBkColor(NotAppliedGrey);
        cell->SetText(factorSet == userDefHRN::HRNInitial ? m_strNotAssigned : m_strNotApplied);
    } else if (!hazard->IsScoredIn(factorSet, scoring)) {
        cell->SetBkColor(NotAppliedGrey);
        cell->SetText(m_strNotComputed);
    } else {
        const std::map<int, int>* chosen = hazard->GetFactorsIdMap(factorSet);
        const double hrn = chosen ? scoring.CalculateHRNFromIds(*chosen) : std::nan("");
        quint32 color = userDefHRN::White;
        QString bandText;
        // A number outside every band takes the nearest one; one that finds none has band 0,
        // never the band of an earlier score.
        if (scoring.GetNearestHRNDesc(hrn, band, color, bandText)) {
            cell->SetBkColor(color);
            cell->SetTextColor(GetContrastingTextColor(color));
            const QByteArray format = RisksAssessmentSpace::mapOfFactors::GetHRNFormatString().toUtf8();
            cell->SetText(QString::asprintf(format.constData(), hrn, bandText.toUtf8().constData()));
        } else {
            band = 0;
            cell->SetBkColor(userDefHRN::White);
        }
    }
    if (storedBand(*hazard, factorSet) != band) {
        setStoredBand(*hazard, factorSet, band);
        m_pDoc->SetModifiedFlag(true);
    }
    cell->SetItemData(quint32(band));
    cell->SetBkFillStyle(base_cell_table::fillVerticalGradient);
    return SetCell(row, unsigned(col), cell, 0, true) != nullptr;
}

bool CHazardsGrid::FillInitialImage(unsigned row, int col, RiskGenData* generic)
{
    return FillPictureCell(row, col, m_initialImgColId, generic, generic ? generic->GetInitialImg() : nullptr);
}

bool CHazardsGrid::FillFinalImage(unsigned row, int col, RiskGenData* generic)
{
    const CPicture* picture = nullptr;
    if (generic)
        picture = generic->GetUseInitialImg() ? generic->GetInitialImg() : generic->GetFinalImg();
    return FillPictureCell(row, col, m_finalImgColId, generic, picture);
}

bool CHazardsGrid::FillGapImage(unsigned row, int col, RiskGenData* generic)
{
    const CPicture* picture = nullptr;
    if (generic)
        picture = generic->GetUseGapInitialImg() ? generic->GetInitialImg() : generic->GetGapImage();
    return FillPictureCell(row, col, m_gapImgColId, generic, picture);
}

bool CHazardsGrid::FillPictureCell(unsigned row, int col, int columnId, RiskGenData* generic, const CPicture* picture)
{
    if (!generic || col < 0 || columnId < 0)
        return false;
    // The cell keeps a copy of its own: the record's picture may be replaced while the row shows.
    auto* cell = picture ? new CustomUICtrls::cell_cimg(new QImage(picture->GetBitmap()), 1, 1, 0)
                         : new CustomUICtrls::cell_cimg;
    cell->SetItemDataPtr(generic);
    SetCellImagePropierties(cell);
    return SetCell(row, unsigned(col), cell, m_rowHeight, false) != nullptr;
}

bool CHazardsGrid::SetCellImagePropierties(CustomUICtrls::cell_cimg* cell) const
{
    if (!cell)
        return false;
    const RisksAssessmentSpace::CPreferencesConfiguration& preferences = populatePreferences();
    if (preferences.IsForceImageHeight())
        cell->SetFixedHeight(unsigned(preferences.GetFixedImageHeight()));
    cell->SetIcon(m_hImageCellIcon);
    cell->SetItemData(cell->HasBitmap() ? 1 : 0);
    cell->SetImgBkMode(1);
    cell->SetBkColor(fromQColor(CustomUICtrls::SystemColor(CustomUICtrls::ColorAppWorkspace, palette())));
    cell->SetBkFillStyle(base_cell_table::fillVerticalGradient);
    return true;
}

bool CHazardsGrid::FillMCs(unsigned row, RiskData* hazard)
{
    const int col = GetColumnIndexById(m_mcColId);
    if (!IsModeHRNf(m_gridMode) || col < 0 || !hazard)
        return false;
    auto* cell = new CustomUICtrls::cell_data;
    cell->EnableTxtEditing(0);
    cell->SetTextColor(RGBValue(0, 0, 0));
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    QString lines;
    bool linked = false;
    int number = 0;
    for (int i = 0; i < hazard->GetMCCount(); ++i) {
        const RisksAssessmentSpace::MCData* measure = hazard->GetMCAt(i);
        linked = linked || measure->GetSFId() != 0;
        const int option = measure->GetFirstOptionOfHierarchy();
        if (option == -1)
            continue;
        QString description;
        if (!services || !services->GetMCDescriptionByID(option, description))
            description = QStringLiteral("ID no válido");
        lines += QString::asprintf("%d-", ++number) + description;
        if (!measure->GetRefElement().isEmpty())
            lines += QStringLiteral(" (") + measure->GetRefElement() + QStringLiteral(")");
        lines += QLatin1Char('\n');
    }
    if (lines.isEmpty()) {
        cell->SetText(m_strNotAppliedTitle);
        cell->SetIcon(tableIcon(m_icons, MeasuresNotAppliedIcon));
        cell->SetBkColor(NotAppliedGrey);
    } else {
        cell->SetText(lines);
        cell->SetIcon(tableIcon(m_icons, linked ? MeasuresWithSafetyFunctionIcon : MeasuresIcon));
        cell->SetBkColor(MeasuresGrey);
    }
    if (hazard->IsClone())
        cell->SetImgIndx(m_cloneImgIndex);
    else if (hazard->IsKey())
        cell->SetImgIndx(m_keyImgIndex);
    return SetCell(row, unsigned(col), cell, m_rowHeight, false) != nullptr;
}

bool CHazardsGrid::FillGapMeasures(unsigned row, int col, RiskData* hazard)
{
    if (col < 0 || !hazard)
        return false;
    auto* cell = new CustomUICtrls::cell_data;
    cell->SetBkColor(MeasuresGrey);
    cell->SetTextColor(RGBValue(0, 0, 0));
    cell->EnableTxtEditing(0);
    const RisksAssessmentSpace::HRNGapData& gap = hazard->GetGapData();
    QString lines;
    for (int i = 0; i < gap.GetStatusCount(); ++i)
        lines += QString::asprintf("%d - ", i + 1) + gap.GetAt(i)->GetStatusString() + QLatin1Char('\n');
    if (lines.isEmpty()) {
        cell->SetText(m_strNotAppliedTitle);
    } else {
        cell->SetText(lines);
        cell->SetIcon(tableIcon(m_icons, MeasuresIcon));
    }
    cell->SetItemData(quint32(gap.GetStatusCount()));
    return SetCell(row, unsigned(col), cell, m_rowHeight, false) != nullptr;
}

} // namespace RiskAssessmentUI
