#include "riskui/hazards/CHazardsGrid.h"

#include "services/IAppInterface.h"
#include "controls/grid/base_cell_table.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskdata/descAndFactor.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/userDefHRN.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTreeWidget>

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;

namespace RiskAssessmentUI {

namespace {

constexpr int DescriptionLimit = 512;
constexpr int NameColumnWidth = 100;
constexpr int GuidanceColumnWidth = 250;

} // namespace

bool CHazardsGrid::IsEditAllowed() const
{
    return m_pDoc && m_pDoc->IsEditAllowed();
}

RiskData* CHazardsGrid::GetHazardByRow(int row) const
{
    if (row < 1)
        return nullptr;
    const int column = GetColumnIndexById(colHazard);
    const CustomUICtrls::base_cell_table* cell = column >= 0 ? GetCell(unsigned(row), unsigned(column)) : nullptr;
    return cell ? static_cast<RiskData*>(cell->GetItemDataPtr()) : nullptr;
}

unsigned CHazardsGrid::GetHazardIndexByRow(int row) const
{
    const RiskData* hazard = GetHazardByRow(row);
    const ModeData* mode = hazard ? GetWorkingModeOrStep() : nullptr;
    return mode ? mode->FindHazardIndex(hazard) : NotFound;
}

int CHazardsGrid::GetHazardRow(const RiskData* hazard) const
{
    if (!hazard)
        return -1;
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row)
        if (GetHazardByRow(row) == hazard)
            return row;
    return -1;
}

RiskData* CHazardsGrid::GetSelectedHazard() const
{
    const long row = GetSelectedRow();
    return row < 0 ? nullptr : GetHazardByRow(int(row));
}

int CHazardsGrid::SelectedHazard(const RiskData* hazard)
{
    const int row = GetHazardRow(hazard);
    if (row < 1)
        return 0;
    SelectCell({row, 0});
    InvalidateRow(row);
    return 1;
}

int CHazardsGrid::AddNewHazard(bool hideNotApplied)
{
    CRiskZone* point = m_pDoc ? m_pDoc->GetWorkAccessPoint() : nullptr;
    ModeData* mode = GetWorkingModeOrStep();
    if (!point || !IsEditAllowed())
        return -1;
    if (!mode) {
        // A hazard lives in a work mode (or a task's step); without one there is nowhere to
        // put it, and the user is told which step comes first.
        ShowNoModeForHazardMsg();
        return -1;
    }
    const int index = m_pDoc->AddNewHazardToAccessPoint(point, mode);
    if (index < 0 || index >= mode->GetCount() || size_t(index) >= point->GetGenericRiskData().size())
        return -1;
    RiskData* hazard = mode->GetAt(index);
    const quint32 added = InsertItemRow(hazard->GetDescription(), false, m_rowHeight);
    if (added == quint32(-1))
        return -1;
    const int row = int(added);
    SetCellFont(added, 0, m_boldFont, false);
    UpdateDetailImagePanes();
    RisksAssessmentSpace::RiskGenData* entry = point->GetGenericRiskData()[size_t(index)].get();
    if (!SetupHazardInRow(entry->GetCode(), point->GetID(), added, index, entry, hazard, hideNotApplied, -1, -1)) {
        DeleteRow(added, true);
        return -1;
    }
    const QString question = IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_ASKDETAILPIC"),
                                                   QStringLiteral("Do you want to select a detail image?"));
    IAppInterface* app = IAppInterface::instance();
    const int imageCol = GetColumnIndexById(m_initialImgColId);
    if (app && app->DoMessageBox(question, MsgBox::MB_YESNO) == MsgBox::IDYES && IsModeHRNi(m_gridMode)
        && imageCol >= 0)
        LoadHazardDetailImage(row, GetCell(added, unsigned(imageCol)), m_initialImgColId);
    SelectRow(added, true);
    const int descriptionCol = GetColumnIndexById(colDescription);
    EditHazardDescription(row, descriptionCol >= 0 ? GetCell(added, unsigned(descriptionCol)) : nullptr,
                          GetSelectedHazard());
    EditHazardHRNiParameters(row, GetSelectedHazard());
    const long height = GetRowHeight(added);
    if (AutoSizeRowHeight(added) && GetRowHeight(added) != height && !IsRowVisible(added))
        ScrollVPosition(GetRowHeight(added));
    return row;
}

void CHazardsGrid::ShowNoModeForHazardMsg() const
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return;
    const bool byTasks = m_pDoc && m_pDoc->GetAssessmentType() == 1;
    const QString text =
        byTasks ? IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_HAZARDNEEDSSTEP"),
                                        QStringLiteral("Hazards are assessed in a step of a task, and no step is "
                                                       "chosen. Add a task under \"Task list:\" and a step under "
                                                       "\"Task Job list:\" (or choose them) first, then add the "
                                                       "hazard."))
                : IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_HAZARDNEEDSMODE"),
                                        QStringLiteral("Hazards are assessed in a work mode, and this access point "
                                                       "has none yet. Add one with the Add button under \"Defined "
                                                       "work modes:\" first, then add the hazard."));
    app->DoMessageBox(text, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

int CHazardsGrid::EditHazardDescription(int row, CustomUICtrls::base_cell_table* cell, RiskData* hazard)
{
    if (!cell || !hazard || !IsEditAllowed())
        return 0;
    IDocumentDialogs* dialogs = m_pDoc->GetDialogs();
    const QString caption = IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_INPUT_NORMDESC"),
                                                  QStringLiteral("Enter description:"));
    TextInputRequest request;
    request.caption = request.prompt = caption;
    request.text = hazard->GetDescription();
    request.limit = DescriptionLimit;
    request.newLines = true;
    QString text;
    if (!dialogs || !dialogs->AskText(nullptr, request, text) || text == hazard->GetDescription())
        return 0;
    UpdateHazardDescription(row, text);
    hazard->SetDescription(text);
    cell->SetText(hazard->GetDescription());
    m_pDoc->SetModifiedFlag(true);
    return 1;
}

void CHazardsGrid::UpdateHazardDescription(int row, const QString& text)
{
    CRiskZone* point = m_pDoc ? m_pDoc->GetWorkAccessPoint() : nullptr;
    if (!point)
        return;
    const unsigned index = GetHazardIndexByRow(row);
    if (index == NotFound)
        return;
    if (IsGridByHazards(m_gridMode))
        point->ChangeHazardDescForTask(-1, text, int(index));
    else if (m_pDoc->GetWorkTask() >= 1)
        point->ChangeHazardDescForTask(m_pDoc->GetWorkTask(), text, int(index));
}

const RisksAssessmentSpace::mapOfFactors* CHazardsGrid::FactorOfColumn(unsigned col) const
{
    const CustomUICtrls::base_cell_table* header = GetCell(0, col);
    if (!header || !m_pScoringTemplate)
        return nullptr;
    return m_pScoringTemplate->GetMapByType(int(reinterpret_cast<quintptr>(header->GetItemDataPtr())));
}

int CHazardsGrid::PopulateFactorCombo(QComboBox* combo, unsigned, unsigned col, quint32)
{
    const RisksAssessmentSpace::mapOfFactors* factor = combo ? FactorOfColumn(col) : nullptr;
    if (!factor)
        return 0;
    for (const auto& [valueId, value] : factor->GetMap())
        combo->addItem(value->GetValueLabel(), QVariant::fromValue(quint32(valueId)));
    return combo->count();
}

int CHazardsGrid::PopulateFactorRpt(QTreeWidget* list, unsigned, unsigned col, quint32 current)
{
    const RisksAssessmentSpace::mapOfFactors* factor = list ? FactorOfColumn(col) : nullptr;
    if (!factor)
        return 0;
    list->setColumnCount(2);
    list->setHeaderLabels({m_strName, m_strGuidance});
    // The editor is as wide as its columns: a stretched last one would not keep its width.
    list->header()->setStretchLastSection(false);
    list->setColumnWidth(0, NameColumnWidth);
    list->setColumnWidth(1, GuidanceColumnWidth);
    bool anyGuidance = false;
    QTreeWidgetItem* chosen = nullptr;
    for (const auto& [valueId, value] : factor->GetMap()) {
        auto* item = new QTreeWidgetItem(list, QStringList{value->GetValueLabel()});
        item->setData(0, Qt::UserRole, QVariant::fromValue(quint32(valueId)));
        if (!value->GetGuidance().isEmpty()) {
            item->setText(1, value->GetGuidance());
            anyGuidance = true;
        }
        if (quint32(valueId) == current)
            chosen = item;
    }
    if (anyGuidance) {
        list->resizeColumnToContents(0);
        list->resizeColumnToContents(1);
    } else {
        list->setColumnCount(1);
        list->setColumnWidth(0, int(GetColWidth(col)));
    }
    // Chosen once the columns are settled: removing one drops the selection.
    if (chosen) {
        list->setCurrentItem(chosen);
        chosen->setSelected(true);
    }
    return list->topLevelItemCount();
}

} // namespace RiskAssessmentUI
