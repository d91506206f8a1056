#include "modules/audit/ScoreLegendRows.h"

#include "controls/CListCtrlEx.h"
#include "document/audit/Priorities.h"
#include "document/audit/Score.h"
#include "modules/audit/AuditModule.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QLocale>

#include <cmath>
#include <utility>
#include <vector>

namespace Audit {

using AuditModule::AuditText;
using CustomUICtrls::CListCtrlEx;

namespace {
CListCtrlEx* legendList(QWidget* parent, int id, const std::vector<std::pair<const char*, QString>>& columns)
{
    auto* list = RiskAssessmentUI::WithControlId(new CListCtrlEx(parent), id);
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    int column = 0;
    for (const auto& [key, heading] : columns)
        list->InsertColumn(column++, AuditText(key, heading), CListCtrlEx::FormatLeft, 100);
    return list;
}
} // namespace

CListCtrlEx* ScoreLegendRows::NewScoreList(QWidget* parent, int id)
{
    return legendList(parent, id,
                      {{"COL_NAME", QStringLiteral("Name")},
                       {"COL_VALUE", QStringLiteral("Value")},
                       {"COL_VALUEPERSONNEL", QStringLiteral("Value Personnel")},
                       {"COL_COLOR", QStringLiteral("Color")},
                       {"COL_DESCRIPTION", QStringLiteral("Description")}});
}

CListCtrlEx* ScoreLegendRows::NewPriorityList(QWidget* parent, int id)
{
    return legendList(parent, id,
                      {{"COL_NAME", QStringLiteral("Name")},
                       {"COL_MIN", QStringLiteral("Minimum")},
                       {"COL_MAX", QStringLiteral("Maximum")},
                       {"COL_COLOR", QStringLiteral("Color")}});
}

void ScoreLegendRows::FillScoreRow(CListCtrlEx& list, int row, const Score& score)
{
    list.SetItemText(row, ScoreName, score.getName());
    list.SetItemText(row, ScoreValue, NumberText(score.getValue()));
    list.SetItemText(row, ScorePersonnel, NumberText(score.getAccessPersonnelValue()));
    list.SetItemText(row, ScoreColor, QString());
    list.SetItemText(row, ScoreDescription, score.getDescription());
    list.SetCellColors(row, ScoreColor, score.getColor(), RGBValue(0, 0, 0));
    list.viewport()->update();
}

void ScoreLegendRows::FillPriorityRow(CListCtrlEx& list, int row, const Priorities& range)
{
    list.SetItemText(row, PriorityName, range.getName());
    list.SetItemText(row, PriorityMin, NumberText(range.getMin()));
    list.SetItemText(row, PriorityMax, NumberText(range.getMax()));
    list.SetItemText(row, PriorityColor, QString());
    list.SetCellColors(row, PriorityColor, range.getColor(), RGBValue(0, 0, 0));
    list.viewport()->update();
}

QString ScoreLegendRows::NumberText(float value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The exponent as printf writes it ("1e+06"), which the reading side takes too.
    return locale.toString(double(value), 'g', 6).replace(locale.exponential(), QStringLiteral("e"));
}

std::optional<float> ScoreLegendRows::ReadNumber(const QString& text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool read = false;
    const double value = locale.toDouble(text.trimmed(), &read);
    if (!read || !std::isfinite(float(value)))
        return std::nullopt;
    return float(value);
}

bool ScoreLegendRows::RangesMeet(float listedMin, float listedMax, float minimum, float maximum)
{
    return (listedMin <= minimum && minimum <= listedMax) || (listedMin <= maximum && maximum <= listedMax)
           || (listedMin > minimum && listedMax < maximum);
}

void ScoreLegendRows::ShowRangeConflict()
{
    AuditModule::MessageBox(AuditText("MSGBOX_PRIORITIESERROR", QStringLiteral("Part of the priority range is already assigned.")),
                            MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

} // namespace Audit
