#include "riskui/hazards/CHazardsGrid.h"

#include "controls/grid/base_cell_table.h"
#include "controls/grid/calendar_cell_data.h"
#include "controls/grid/cell_progress_bar.h"
#include "controls/grid/checkbox_cell_data.h"
#include "controls/grid/fixed_cell_data.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/RiskData.h"
#include "riskdata/userDefHRN.h"

#include <QDir>
#include <QFileInfo>

using CustomUICtrls::base_cell_table;
using RisksAssessmentSpace::RiskData;
using RisksAssessmentSpace::userDefHRN;

namespace RiskAssessmentUI {

int CHazardsGrid::RefreshScoringColumns(int factorSet, unsigned row, const RiskData& hazard, int allFactors)
{
    const userDefHRN& scoring = m_pDoc->GetHRNFactorsObj();
    const int functionFactor = scoring.GetFunctionFactor();
    if (!allFactors) {
        for (const auto& entry : m_columns)
            if (entry.second.factorId == functionFactor)
                return 1;
        return 0;
    }
    bool refreshed = true;
    for (const auto& entry : scoring.GetFactorsMap()) {
        const int factorId = entry.first;
        const int col = GetColumnIndexById(GetFactorColId(factorId));
        if (col < 0)
            continue;
        if (factorId == functionFactor) {
            const std::map<int, int>* chosen = hazard.GetFactorsIdMap(factorSet);
            const int valueId = chosen ? scoring.CalculateFunctionFieldId(*chosen) : -1;
            if (valueId >= 0)
                FillFactor(row, factorId, valueId, HazardAppliesIn(hazard, factorSet));
            continue;
        }
        base_cell_table* cell = GetCell(row, unsigned(col));
        if (!cell) {
            refreshed = false;
            continue;
        }
        const int valueId = hazard.GetFactorValue(factorSet, factorId);
        QString text;
        scoring.GetDescById(factorId, valueId, text, 1);
        cell->SetText(text);
        cell->SetItemData(quint32(valueId));
    }
    return refreshed ? 1 : 0;
}

bool CHazardsGrid::OnReflectHeaderClick(CustomUICtrls::NMHEADER& record, long& result)
{
    result = OnHeadersClick(record, nullptr);
    return true;
}

int CHazardsGrid::OnHeadersClick(CustomUICtrls::NMHEADER& record, long* result)
{
    if (result)
        *result = 0;
    if (IsModeHRNi(m_gridMode))
        return 0;
    base_cell_table* header = record.item.lParam;
    if (record.iItem < 0 || !(record.item.mask & CustomUICtrls::HDITEM::HDI_LPARAM) || !header)
        return 0;
    const int id = int(header->GetItemData());
    const int factorId = int(reinterpret_cast<quintptr>(header->GetItemDataPtr()));
    const auto* fixed = dynamic_cast<const CustomUICtrls::fixed_cell_data*>(header);
    const bool ascending = fixed && fixed->IsColAscendingOrder();
    CellCompare compare;
    if (id == colHazard || id == colDescription || (id < m_hrnColId && factorId > 0))
        compare = ascending ? &CTableCtrl::SortAscByCellText : &CTableCtrl::SortDescByCellText;
    else if (id >= m_hrnColId)
        compare = ascending ? &CHazardsGrid::SortAscByItemData : &CHazardsGrid::SortDescByItemData;
    else
        return 0;
    return SortRowsUsingCellData(unsigned(record.iItem), compare) ? 1 : 0;
}

quint32 CHazardsGrid::GetSortValByClassType(const base_cell_table* cell)
{
    if (const auto* progress = dynamic_cast<const CustomUICtrls::cell_progress_bar*>(cell))
        return quint32(progress->GetPercentageCompleted());
    if (const auto* check = dynamic_cast<const CustomUICtrls::checkbox_cell_data*>(cell))
        return quint32(check->GetCheck());
    if (const auto* calendar = dynamic_cast<const CustomUICtrls::calendar_cell_data*>(cell))
        return quint32(calendar->GetTime());
    return cell->GetItemData();
}

bool CHazardsGrid::SortAscByItemData(base_cell_table* a, base_cell_table* b)
{
    if (!a)
        return false;
    if (!b)
        return true;
    return GetSortValByClassType(a) < GetSortValByClassType(b);
}

bool CHazardsGrid::SortDescByItemData(base_cell_table* a, base_cell_table* b)
{
    if (!a)
        return false;
    if (!b)
        return true;
    return GetSortValByClassType(a) > GetSortValByClassType(b);
}

int CHazardsGrid::OnSaveToCSV()
{
    const QString filter = IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("FILE_FILTER_CSV"), QString());
    if (!m_pDoc)
        return 0;
    IDocumentDialogs* dialogs = m_pDoc->GetDialogs();
    IAppInterface* app = IAppInterface::instance();
    if (!dialogs || !app)
        return 0;
    const QString name = QFileInfo(QString(m_pDoc->GetPathName()).replace(QStringLiteral(".zub"), QStringLiteral(".csv"))).fileName();
    // The dialog opens in the reports folder, proposing the project's name.
    const QString proposed = name.isEmpty() ? app->GetReportsPath() : QDir(app->GetReportsPath()).filePath(name);
    const QString path = dialogs->AskSaveFileName(proposed, QStringLiteral("*.csv"), filter);
    if (path.isEmpty())
        return 0;
    // A tick box has no text of its own: written as it stands, the Applicable column came out
    // empty and the file no longer told which hazards apply.
    const QString yes = IAppInterface::TextOf(QStringLiteral("REPORT_MSG"), QStringLiteral("YES_LABEL"), QStringLiteral("Yes"));
    const QString no = IAppInterface::TextOf(QStringLiteral("REPORT_MSG"), QStringLiteral("NO_LABEL"), QStringLiteral("No"));
    const auto tickAsText = [&yes, &no](quint32, quint32, const base_cell_table* cell, QString& text) {
        const auto* box = dynamic_cast<const CustomUICtrls::checkbox_cell_data*>(cell);
        if (!box)
            return 0;
        text = box->GetCheck() ? yes : no;
        return 1;
    };
    if (SaveToCSV(path, QStringLiteral(";"), tickAsText))
        return 1;
    // Without a word the engineer would take an old or a missing file for the table.
    app->DoMessageBox(IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_ERR_FILESAVE"),
                                            QStringLiteral("Could not open file for writing, check you've writting permissions")),
                      MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    return 0;
}

} // namespace RiskAssessmentUI
