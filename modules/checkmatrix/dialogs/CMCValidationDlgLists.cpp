#include "modules/checkmatrix/dialogs/CMCValidationDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlEx.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/CComboBoxSuper.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CMCImplAndValTab.h"
#include "modules/checkmatrix/dialogs/CMCProposedTab.h"
#include "modules/checkmatrix/dialogs/CMCValidationTabs.h"
#include "modules/checkmatrix/dialogs/MeasureRollup.h"
#include "modules/checkmatrix/dialogs/MeasureValidationStatus.h"
#include "platform/ColorRef.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/HRNGapData.h"
#include "riskdata/MCData.h"
#include "riskdata/MCValidationData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

using namespace CheckMatrixModule;
using CustomUICtrls::CListCtrlEx;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::MCValidationData;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;
namespace Status = MeasureValidationStatus;

namespace {

const quint32 Green = RGBValue(128, 255, 128);
const quint32 Red = RGBValue(255, 108, 108);
const quint32 White = RGBValue(255, 255, 255);
const quint32 Grey = RGBValue(230, 230, 230);
const quint32 Black = RGBValue(0, 0, 0);

// The kind of mode whose name is the user's own description.
constexpr int OwnModeKind = 4;
const char* const HrnKindNames[] = {"HRNi", "HRNg", "HRNf"};

quint32 validationColour(int status)
{
    return status == Status::Pass ? Green : status == Status::Fail ? Red : White;
}

void colourItem(CComboBoxSuper& list, int index, MeasureRollup::Result result)
{
    ComboItemInfo* info = list.GetItemInfo(index);
    if (!info)
        return;
    info->backgroundColour = result == MeasureRollup::Failed   ? Red
                             : result == MeasureRollup::Passed ? Green
                                                               : White;
    info->bold = result != MeasureRollup::Open;
}

// Whether the hazard filter lets a hazard with this gap analysis through.
bool admits(int filter, const RisksAssessmentSpace::HRNGapData& gap)
{
    const bool existing = gap.IsApplied() && gap.GetStatusCount() > 0;
    const bool none = gap.IsApplied() && gap.GetStatusCount() == 0;
    return filter == CMCValidationDlg::AllHazards || (filter == CMCValidationDlg::WithExistingMeasures && existing)
           || (filter == CMCValidationDlg::WithoutExistingMeasures && none);
}

// The dropped list as wide as its widest text, with room for a scroll bar and the frame.
void fitDropWidth(QComboBox& list)
{
    const QFontMetrics metrics(list.font());
    int widest = 0;
    for (int index = 0; index < list.count(); ++index)
        widest = std::max(widest, metrics.horizontalAdvance(list.itemText(index)));
    const QStyle* style = list.style();
    list.view()->setMinimumWidth(widest + metrics.averageCharWidth()
                                 + style->pixelMetric(QStyle::PM_ScrollBarExtent)
                                 + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth));
}

} // namespace

void CMCValidationDlg::FillAccessPoints()
{
    {
        const QSignalBlocker quiet(m_points);
        for (CRiskZone* point : m_accessPoints) {
            const QString tag = point->GetAccessPointTag();
            m_points->addItem(QStringLiteral("%1 - %2").arg(tag, point->GetDescription()));
            m_points->GetItemInfo(m_points->count() - 1)->attachedValue = qintptr(point);
        }
        m_points->setCurrentIndex(m_points->count() ? 0 : -1);
    }
    OnAccessPointChange();
    fitDropWidth(*m_points);
}

// ---------------------------------------------------------------- selections

CRiskZone* CMCValidationDlg::SelectedAccessPoint() const
{
    const ComboItemInfo* info = m_points->FindItemInfo(m_points->currentIndex());
    return info ? reinterpret_cast<CRiskZone*>(info->attachedValue) : nullptr;
}

ModeData* CMCValidationDlg::SelectedMode() const
{
    const ComboItemInfo* info = m_modes->FindItemInfo(m_modes->currentIndex());
    return info ? reinterpret_cast<ModeData*>(info->attachedValue) : nullptr;
}

int CMCValidationDlg::SelectedHazardIndex() const
{
    const ComboItemInfo* info = m_hazards->FindItemInfo(m_hazards->currentIndex());
    return info ? int(info->attachedValue) : -1;
}

RiskData* CMCValidationDlg::SelectedHazard() const
{
    const ModeData* mode = SelectedMode();
    const int index = SelectedHazardIndex();
    return mode && index >= 0 ? mode->GetAt(index) : nullptr;
}

bool CMCValidationDlg::HazardHasGapStatuses() const
{
    const RiskData* hazard = SelectedHazard();
    return hazard && hazard->GetGapData().IsApplied() && hazard->GetGapData().GetStatusCount() > 0;
}

MCData* CMCValidationDlg::MeasureAt(int row) const
{
    return row >= 0 && row < m_measures->GetItemCount() ? reinterpret_cast<MCData*>(m_measures->GetItemData(row))
                                                         : nullptr;
}

int CMCValidationDlg::CurrentRow() const
{
    return m_measures->currentIndex().isValid() ? m_measures->currentIndex().row() : -1;
}

bool CMCValidationDlg::ImplementerValidates() const
{
    return m_document && m_document->isImplSameVal();
}

void CMCValidationDlg::OnAccessPointChange()
{
    const CRiskZone* point = SelectedAccessPoint();
    if (point && point->GetPicture())
        m_pointPicture->SetPicture(point->GetPicture());
    else
        m_pointPicture->RemovePicture();
    {
        const QSignalBlocker quiet(m_modes);
        m_modes->clear();
        if (point) {
            for (const auto& mode : point->GetModesLst()) {
                QString name;
                const bool named = mode->GetMode() != OwnModeKind && Services()
                                   && Services()->GetModeDesc(mode->GetMode(), name) && !name.isEmpty();
                m_modes->addItem(named ? name : mode->GetDescription());
                m_modes->GetItemInfo(m_modes->count() - 1)->attachedValue = qintptr(mode.get());
            }
        }
        m_modes->setCurrentIndex(m_modes->count() ? 0 : -1);
    }
    RebuildHazards();
}

void CMCValidationDlg::RebuildHazards()
{
    const CRiskZone* point = SelectedAccessPoint();
    const ModeData* mode = SelectedMode();
    const int filter = m_filter->currentIndex() >= 0 ? m_filter->currentData().toInt() : -1;
    {
        const QSignalBlocker quiet(m_hazards);
        m_hazards->clear();
        m_hrnPicture->RemovePicture();
        for (int index = 0; point && mode && index < int(point->GetRiskCount()) && index < mode->GetCount(); ++index) {
            const RiskData* hazard = mode->GetAt(index);
            if (!hazard || !hazard->IsApplied() || !hazard->HasMCApplied())
                continue;
            QString description;
            if (!admits(filter, hazard->GetGapData()) || !Services()
                || !Services()->GetRiskDescByCode(point->GetGenericRiskData()[index]->GetCode(), description))
                continue;
            m_hazards->addItem(QStringLiteral("%1.%2 - %3")
                                   .arg(point->GetID(), 2, 10, QLatin1Char('0'))
                                   .arg(index + 1)
                                   .arg(description));
            ComboItemInfo* info = m_hazards->GetItemInfo(m_hazards->count() - 1);
            info->attachedValue = index;
            info->imageIndex = hazard->IsKey() ? 0 : hazard->IsClone() ? 1 : -1;
        }
        m_hazards->setCurrentIndex(m_hazards->count() ? 0 : -1);
    }
    RefreshRollup();
    OnHazardChange();
    fitDropWidth(*m_hazards);
}

void CMCValidationDlg::OnHazardChange()
{
    m_gapStatuses->setEnabled(HazardHasGapStatuses());
    const RiskData* hazard = SelectedHazard();
    m_description->setText(hazard ? hazard->GetDescription() : QString());
    ShowHrnPicture();
    RebuildMeasures();
}

void CMCValidationDlg::StepHazard(int step)
{
    const int next = m_hazards->currentIndex() + step;
    if (next >= 0 && next < m_hazards->count())
        m_hazards->setCurrentIndex(next);
}

void CMCValidationDlg::StepHrnKind(int step)
{
    m_hrnKind = (m_hrnKind + step + 3) % 3;
    ShowHrnPicture();
}

void CMCValidationDlg::ShowHrnPicture()
{
    m_hrnKindLabel->setText(QString::fromLatin1(HrnKindNames[m_hrnKind]));
    const CRiskZone* point = SelectedAccessPoint();
    const int index = SelectedHazardIndex();
    const RisksAssessmentSpace::RiskGenData* entry =
        point && index >= 0 && index < int(point->GetRiskCount()) ? point->GetGenericRiskData()[index].get() : nullptr;
    const CPicture* picture = !entry                                                ? nullptr
                              : m_hrnKind == 0                                      ? entry->GetInitialImg()
                              : m_hrnKind == 1 && entry->GetUseGapInitialImg()      ? entry->GetInitialImg()
                              : m_hrnKind == 1                                      ? entry->GetGapImage()
                              : entry->GetUseInitialImg()                           ? entry->GetInitialImg()
                                                                                    : entry->GetFinalImg();
    if (picture)
        m_hrnPicture->SetPicture(picture);
    else
        m_hrnPicture->RemovePicture();
}

// ---------------------------------------------------------------- measures

void CMCValidationDlg::RebuildMeasures()
{
    m_measures->HideEditor(0);
    m_measures->DeleteAllItems();
    const CRiskZone* point = SelectedAccessPoint();
    const RiskData* hazard = SelectedHazard();
    if (point && hazard && hazard->HasMCApplied()) {
        const QString tag = point->GetAccessPointTag();
        int listed = 0;
        for (const auto& measure : *hazard->GetMCData()) {
            if (!measure->HasOptions())
                continue;
            const QString code = QStringLiteral("MC%1.%2.H%3")
                                     .arg(++listed, 2, 10, QLatin1Char('0'))
                                     .arg(tag)
                                     .arg(SelectedHazardIndex() + 1, 2, 10, QLatin1Char('0'));
            const int row = m_measures->InsertItem(m_measures->GetItemCount(), code, -1, quintptr(measure.get()));
            ShowMeasureRow(row);
        }
    }
    if (m_measures->GetItemCount() > 0) {
        const QSignalBlocker quiet(m_measures->selectionModel());
        m_measures->selectionModel()->setCurrentIndex(m_measures->model()->index(0, 0),
                                                      QItemSelectionModel::NoUpdate);
    }
    ShowPages(CurrentRow());
}

// The row's status cells as the measure's records stand.
void CMCValidationDlg::ShowMeasureRow(int row)
{
    MCData* measure = MeasureAt(row);
    if (!measure)
        return;
    const MCValidationData& implementation = *measure->GetMCImplData();
    const MCValidationData& validation = *measure->GetMCValData();
    const int column = ValidationColumn();
    m_measures->SetItemText(row, column, validation.getStatusString(0));
    if (ImplementerValidates()) {
        m_measures->SetCellColors(row, column, validationColour(validation.getStatus()), Black);
        return;
    }
    const bool implemented = implementation.getStatus() != Status::NotImplemented;
    m_measures->SetItemText(row, 1, implementation.getStatusString(1));
    m_measures->SetCellColors(row, 1, implemented ? Green : White, Black);
    m_measures->SetCellReadOnly(row, column, !implemented);
    m_measures->SetCellColors(row, column, implemented ? validationColour(validation.getStatus()) : Grey, Black);
}

// An emptied list clears and disables the pages, so nothing edits a measure no longer listed.
void CMCValidationDlg::ShowPages(int row)
{
    if (row != CurrentRow())
        return;
    MCData* measure = MeasureAt(row);
    const bool gap = HazardHasGapStatuses();
    if (CMCProposedTab* page = m_tabs->ProposedPage())
        page->ShowMeasure(measure);
    if (CMCImplAndValTab* page = m_tabs->ImplementationPage())
        page->ShowMeasure(measure, gap);
    if (CMCImplAndValTab* page = m_tabs->ValidationPage())
        page->ShowMeasure(measure, gap);
}

int CMCValidationDlg::BeginStatusEdit(QComboBox* editor, int row, int column)
{
    MCData* measure = MeasureAt(row);
    if (!measure)
        return 0;
    const MCValidationData& record =
        column != ValidationColumn() ? *measure->GetMCImplData() : *measure->GetMCValData();
    editor->setCurrentIndex(std::max(0, editor->findData(record.getStatus())));
    return 1;
}

int CMCValidationDlg::EndStatusEdit(QComboBox* editor, int row, int column, QString& text, int update)
{
    MCData* measure = MeasureAt(row);
    if (!update || !measure || editor->currentIndex() < 0)
        return 0;
    const int status = editor->currentData().toInt();
    const bool implementation = column != ValidationColumn();
    if (status == (implementation ? measure->GetMCImplData() : measure->GetMCValData())->getStatus())
        return 0;
    if (implementation)
        Status::SetImplementationStatus(m_document, *measure, status);
    else if (Status::ValidationEditable(m_document, *measure))
        Status::SetValidationStatus(m_document, *measure, status);
    else
        return 0;
    ShowMeasureRow(row);
    text = m_measures->GetItemText(row, column);
    ShowPages(row);
    RefreshRollup();
    return 1;
}

void CMCValidationDlg::OnPageStatusChange()
{
    const int row = CurrentRow();
    if (!MeasureAt(row) || !SelectedHazard())
        return;
    ShowMeasureRow(row);
    ShowPages(row);
    RefreshRollup();
}

void CMCValidationDlg::RefreshRollup()
{
    for (int index = 0; index < m_points->count(); ++index)
        if (const ComboItemInfo* info = m_points->FindItemInfo(index))
            colourItem(*m_points, index, MeasureRollup::Of(*reinterpret_cast<const CRiskZone*>(info->attachedValue)));
    for (int index = 0; index < m_modes->count(); ++index)
        if (const ComboItemInfo* info = m_modes->FindItemInfo(index))
            colourItem(*m_modes, index, MeasureRollup::Of(*reinterpret_cast<const ModeData*>(info->attachedValue)));
    const ModeData* mode = SelectedMode();
    for (int index = 0; mode && index < m_hazards->count(); ++index)
        if (const ComboItemInfo* info = m_hazards->FindItemInfo(index))
            colourItem(*m_hazards, index, MeasureRollup::Of(mode->GetAt(int(info->attachedValue))));
    for (CComboBoxSuper* list : {m_points, m_modes, m_hazards})
        list->update();
}

