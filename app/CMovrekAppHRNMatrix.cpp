// The HRN matrix of a scoring template laid out in a table for reading and editing.

#include "app/CMovrekAppServices.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/combo_cell_data.h"
#include "platform/ColorRef.h"
#include "riskdata/userDefHRN.h"

#include <QComboBox>

namespace {

constexpr unsigned HRNMatrixRowHeight = 32;
// Text layout of the header row, the header column and the matrix cells.
constexpr quint32 RangeHeaderFormat = CustomUICtrls::DT_CENTER | CustomUICtrls::DT_WORDBREAK;
constexpr quint32 SeverityHeaderFormat = CustomUICtrls::DT_LEFT | CustomUICtrls::DT_VCENTER |
                                         CustomUICtrls::DT_WORDBREAK | CustomUICtrls::DT_NOPREFIX |
                                         CustomUICtrls::DT_EDITCONTROL;
constexpr quint32 MatrixCellFormat =
    CustomUICtrls::DT_CENTER | CustomUICtrls::DT_VCENTER | CustomUICtrls::DT_SINGLELINE;
constexpr quint32 NoMatrixValueColor = 0x808080;

// The system colours a header cell takes: the button face behind the window text, greyed
// while the table is disabled.
struct HRNMatrixColors
{
    quint32 face;
    quint32 text;
    quint32 grey;
};

HRNMatrixColors matrixColors(const CustomUICtrls::CTableCtrl& table)
{
    const QPalette& palette = table.palette();
    return {fromQColor(palette.color(QPalette::Active, QPalette::Button)),
            fromQColor(palette.color(QPalette::Active, QPalette::WindowText)),
            fromQColor(palette.color(QPalette::Disabled, QPalette::Text))};
}

void setHRNMatrixHeader(CustomUICtrls::CTableCtrl& table, unsigned row, unsigned column, const QString& text,
                        quint32 format, const HRNMatrixColors& colors, const QFont& font)
{
    auto* cell = new CustomUICtrls::cell_data;
    cell->SetText(text);
    cell->SetTextFormat(format);
    cell->SetBkColor(colors.face);
    cell->SetTextColor(table.isEnabled() ? colors.text : colors.grey);
    cell->SetFont(font);
    cell->EnableTxtEditing(0);
    table.SetCell(row, column, cell, HRNMatrixRowHeight, false);
}

} // namespace

int CMovrekAppServices::FillHRNMatrixTable(CustomUICtrls::CTableCtrl* table,
                                           const RisksAssessmentSpace::userDefHRN& scoring, int editable,
                                           const HRNMatrixComboFiller& comboFiller)
{
    if (!table)
        return -1;
    table->DeleteAllRows(false);
    const RisksAssessmentSpace::mapOfFactors* severity =
        scoring.GetSeverityFactor() ? scoring.GetMapByType(scoring.GetSeverityFactor()) : nullptr;
    const auto& ranges = scoring.GetFuncRanges();
    if (scoring.GetFunctionFactor() && severity && !severity->IsEmpty() && !ranges.empty()) {
        const unsigned values = unsigned(severity->GetFactorCount());
        const unsigned columns = unsigned(ranges.size());
        const unsigned columnWidth = unsigned(table->viewport()->width()) / (columns + 1);
        table->SetTableSizes(columnWidth, HRNMatrixRowHeight, values + 1, columns + 1, false, false,
                             CustomUICtrls::CTableCtrl::headerRowIcon | CustomUICtrls::CTableCtrl::headerRowImage);
        const HRNMatrixColors colors = matrixColors(*table);
        const QFont font = GetFont();
        for (unsigned c = 1; c <= columns; ++c) {
            const auto& range = ranges[c - 1];
            setHRNMatrixHeader(*table, 0, c,
                               QString::asprintf("%u - ", c) + range->GetDescription() +
                                   QString::asprintf("\r\n(%g - %g)", range->GetMin(), range->GetMax()),
                               RangeHeaderFormat, colors, font);
        }
        unsigned r = 1;
        for (const auto& [id, value] : severity->GetMap()) {
            (void)id;
            setHRNMatrixHeader(*table, r, 0,
                               QString::asprintf("%g - ", value->GetFactor()) + value->GetDescription() +
                                   QLatin1Char('\n') + value->GetGuidance(),
                               SeverityHeaderFormat, colors, font);
            ++r;
        }
        // Each matrix cell keeps a copy of the caller's filler.
        CustomUICtrls::combo_cell_data::FillListFunc fillList;
        if (comboFiller)
            fillList = [comboFiller](QComboBox* combo, unsigned row, unsigned col, quint32 code) {
                return comboFiller(combo, row, col, code);
            };
        for (r = 1; r <= values; ++r) {
            for (unsigned c = 1; c <= columns; ++c) {
                auto* cell = fillList ? new CustomUICtrls::combo_cell_data(CustomUICtrls::CBS_DROPDOWNLIST, fillList)
                                      : new CustomUICtrls::combo_cell_data;
                if (!fillList)
                    cell->EnableTxtEditing(0);
                int code = scoring.GetHRNMatrixCellValue(int(r), int(c));
                const RisksAssessmentSpace::hrn_mat_value* result =
                    code != -1 ? scoring.GetHRNMatrixValue(code) : nullptr;
                if (!result)
                    code = -1;
                const quint32 background = result ? result->GetColor() : NoMatrixValueColor;
                cell->SetText(result ? result->GetDescription() : scoring.GetHRNName(-1));
                cell->SetItemData(quint32(code));
                cell->SetLastSelectedItemData(quint32(code));
                cell->SetTextFormat(MatrixCellFormat);
                cell->SetBkColor(background);
                cell->SetBkFillStyle(CustomUICtrls::base_cell_table::fillSolid);
                cell->SetTextColor(table->isEnabled() ? ReadableTextColor(background) : colors.grey);
                table->SetCell(r, c, cell, HRNMatrixRowHeight, false);
            }
        }
        for (unsigned row = 0; row <= values; ++row)
            table->AutoSizeRowHeight(row);
    }
    table->SetEditable(editable && !scoring.GetHRNMatrixValues().empty());
    table->viewport()->update();
    return table->GetRowCount() - 1;
}
