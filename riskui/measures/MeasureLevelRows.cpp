#include "riskui/measures/MeasureLevelRows.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CListCtrlEx.h"
#include "document/CMovrekDoc.h"
#include "platform/ColorRef.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "riskui/measures/CCategoriasDlg.h"
#include "riskui/measures/MeasureDetailText.h"

namespace RiskAssessmentUI {

const PerformanceLevelCalculation::CommonSFData* MeasureSafetyFunction(const CMovrekDoc& document,
                                                                        const RisksAssessmentSpace::CRiskZone* point,
                                                                        quint32 id)
{
    if (!point)
        return nullptr;
    switch (document.GetPLCalculationModule()) {
    case CMovrekDoc::StandardPLModel:
        return point->GetSFByCode(id);
    case CMovrekDoc::PLDiagramModel:
        return document.GetPLGfxData().GetSafetyFunctionById(long(id));
    }
    return nullptr;
}

QString MeasureFirstOptionText(const RisksAssessmentSpace::MCData& measure)
{
    QString text;
    if (!measure.HasOptions())
        return QStringLiteral("ERROR:No MC value.");
    MeasureOptionDescription(measure.GetOptionAt(0), text);
    return text;
}

QString MeasureLevelText(const CMovrekDoc* document, int level)
{
    if (const CMovrekDoc* project = document ? document : CMovrekDoc::GetActiveMovrekDoc())
        return project->GetMeasureLevelText(level);
    return level >= 1 && level <= 5 ? QString(QLatin1Char(char('a' + level - 1))) : QStringLiteral("-");
}

void ShowPresenceCell(CustomUICtrls::CListCtrlEx& list, int row, int column, const QString& text, bool present)
{
    list.SetItemText(row, column, text);
    list.SetCellColors(row, column, present ? RGBValue(0, 255, 0) : RGBValue(255, 0, 0), RGBValue(0, 0, 0));
}

void ShowMeasureLevelCell(CustomUICtrls::CListCtrlEx& list, const CMovrekDoc& document, int row, int column,
                          int level)
{
    ShowPresenceCell(list, row, column, document.GetMeasureLevelText(level), level != 0);
}

void SetUpMeasureLevelList(CustomUICtrls::CListCtrlEx& list)
{
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setAllColumnsShowFocus(true);
}

QString MeasureLevelTitle(const char* key, const char* english)
{
    const QString fallback = QString::fromLatin1(english);
    return key ? IAppInterface::TextOf(MovrekUi, QString::fromLatin1(key), fallback) : fallback;
}

void InsertMeasureLevelColumns(CustomUICtrls::CListCtrlEx& list)
{
    using CustomUICtrls::CListCtrlEx;
    list.InsertColumn(0, MeasureLevelTitle("BT_VIEWMC", "Corrective Measures"), CListCtrlEx::FormatLeft, 250);
    list.InsertColumn(1, MeasureLevelTitle("IDC_DLGSFEDIT", "Safety Function"), CListCtrlEx::FormatLeft, 100);
    list.InsertColumn(2, MeasureLevelTitle("CUR_PLR_LABEL", "Current PLr"), CListCtrlEx::FormatCenter, 75);
    list.InsertColumn(3, MeasureLevelTitle(nullptr, "SF PLr"), CListCtrlEx::FormatCenter, 75);
    list.InsertColumn(4, MeasureLevelTitle("NEW_PLR_LABEL", "New PLr"), CListCtrlEx::FormatCenter, 75);
}

int AddMeasureLevelRow(CustomUICtrls::CListCtrlEx& list, const CMovrekDoc& document,
                       const RisksAssessmentSpace::CRiskZone* point, const RisksAssessmentSpace::RiskData& hazard,
                       int position, int newLevel)
{
    const RisksAssessmentSpace::MCData* measure = hazard.GetMCAt(position);
    if (!measure)
        return -1;
    const int row = list.InsertItem(list.GetItemCount(), MeasureFirstOptionText(*measure), -1, quintptr(position));
    if (const PerformanceLevelCalculation::CommonSFData* function =
            MeasureSafetyFunction(document, point, measure->GetSFId())) {
        list.SetItemText(row, 1, function->GetName());
        list.SetItemText(row, 3, document.GetRequiredLevelText(function->GetPLr()));
    } else {
        ShowPresenceCell(list, row, 1, QStringLiteral("-"), false);
    }
    list.SetItemText(row, 2, document.GetMeasureLevelText(measure->GetPLr()));
    ShowMeasureLevelCell(list, document, row, 4, newLevel);
    return row;
}

bool AskMeasureLevel(const RisksAssessmentSpace::userDefHRN* scoring, const RisksAssessmentSpace::RiskData& hazard,
                     int position, MeasureLevelAnswer& answer)
{
    CCategoriasDlg dialog(scoring);
    dialog.SetRiskData(&hazard, position);
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    answer = {dialog.GetPerfLevel(), dialog.IsPLrDirect(), dialog.GetFreqID(),  dialog.GetLesionID(),
              dialog.GetProbID(),    dialog.GetCategory(), dialog.GetProbSILW()};
    return true;
}

} // namespace RiskAssessmentUI
