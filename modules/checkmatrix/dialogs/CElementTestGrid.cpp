#include "modules/checkmatrix/dialogs/CElementTestGrid.h"

#include "controls/grid/TableDrawing.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/checkbox_cell_data.h"
#include "controls/grid/combo_cell_data.h"
#include "layout/CValidableElement.h"
#include "platform/ColorRef.h"
#include "platform/CWaitCursor.h"

#include <algorithm>
#include <iterator>

using namespace CustomUICtrls;
using namespace LayoutMatrixSpace;

const quint32 CElementTestGrid::PassColour = RGBValue(0, 255, 0);
const quint32 CElementTestGrid::FailColour = RGBValue(255, 0, 0);

namespace {

constexpr unsigned StartWidths[CElementTestGrid::colCount] = {40, 75, 100, 275, 75};
constexpr long DefaultRowHeight = 22;
constexpr quint32 WrappedText = DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX;

cell_data* readOnlyText(const QString& text)
{
    auto* cell = new cell_data;
    cell->SetText(text);
    cell->EnableTxtEditing(0);
    cell->SetTextFormat(WrappedText);
    return cell;
}

} // namespace

CElementTestGrid::CElementTestGrid(QWidget* parent)
    : CTableCtrl(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EnableTrackingToolTips(false);
    EnableRowDragging(false);
    EnableEditOnFirstClick(true);
    EnableDrawCellDivisions(true);
    SetEditable(true);
}

CElementTestGrid::~CElementTestGrid() = default;

void CElementTestGrid::SetupColumns(const QStringList& headers, const QStringList& typeNames,
                                    const QStringList& statusNames)
{
    m_typeNames = typeNames;
    m_statusNames = statusNames;
    SetTableSizes(StartWidths[0], DefaultRowHeight, 0, colCount - 1, true, true, 0);
    SetRowHeight(0, DefaultRowHeight, false);
    for (unsigned col = 0; col < colCount; ++col) {
        SetColWidth(col, StartWidths[col], false);
        if (base_cell_table* header = GetCell(0, col))
            header->SetText(headers.value(int(col)));
    }
}

void CElementTestGrid::Fill(CValidableElement* element, int validationMethod)
{
    const CWaitCursor wait;
    m_element = element;
    DeleteNonFixedRows();
    if (element) {
        quint32 position = 0;
        for (const auto& test : element->GetValidationParams()) {
            if (validationMethod == CValidableElement::StepByStep || test->GetType() == ValidationParam::testType(0))
                AddTestRow(*test, position);
            ++position;
        }
    }
    ExpandColumnsToFit();
    viewport()->update();
}

void CElementTestGrid::AddTestRow(ValidationParam& test, quint32 position)
{
    const unsigned row = InsertItemRow(QString::asprintf("%ld", test.GetTestNum()), false, DefaultRowHeight);
    GetCell(row, colTestNum)->SetTextFormat(WrappedText);

    auto* type = new combo_cell_data(1, 0);
    QStringList names = m_typeNames;
    QList<quint32> codes;
    for (int code = 0; code < names.size(); ++code)
        codes.append(quint32(code));
    type->SetOptions(names, codes);
    type->EnableTxtEditing(0);
    const int code = int(test.GetType());
    if (code < m_typeNames.size()) {
        type->SetText(m_typeNames.at(code));
        type->SetLastSelectedItemData(quint32(code));
    }
    SetCell(row, colType, type, DefaultRowHeight, false);

    cell_data* description = readOnlyText(test.GetDescription());
    description->SetItemData(position);
    SetCell(row, colDescription, description, DefaultRowHeight, false);
    SetCell(row, colMethod, readOnlyText(test.GetMethod()), DefaultRowHeight, false);

    auto* status = new checkbox_cell_data(
        [this](unsigned clickedRow, unsigned, const QPoint&, const checkbox_cell_data*, const CTableCtrl*,
               int checkBefore) { return OnStatusClick(clickedRow, checkBefore); },
        DT_CENTER | DT_VCENTER, test.GetPassed() ? 1 : 0);
    SetCell(row, colStatus, status, DefaultRowHeight, false);
    ShowStatus(row, status->GetCheck());

    const QFont font = OnGetFont();
    const long methodHeight = GetCell(row, colMethod)->MeasureContentsHeight(&font, QRect(0, 0, int(GetColWidth(colMethod)), 0));
    SetRowHeight(row, unsigned(std::max(DefaultRowHeight, methodHeight)), false);
}

ValidationParam* CElementTestGrid::TestOfRow(unsigned row) const
{
    quint32 position = 0;
    if (!m_element || !GetCellItemData(row, colDescription, position))
        return nullptr;
    ValidationParamList& tests = m_element->GetValidationParams();
    return position < tests.size() ? tests[position].get() : nullptr;
}

void CElementTestGrid::ShowStatus(unsigned row, int passed)
{
    base_cell_table* status = GetCell(row, colStatus);
    status->SetText(m_statusNames.value(passed));
    status->SetBkColor(passed ? PassColour : FailColour);
}

int CElementTestGrid::OnStatusClick(unsigned row, int checkBefore)
{
    ValidationParam* test = TestOfRow(row);
    if (!m_writable || !test || int(row) < GetFixedRowCount())
        return 0;
    const int passed = checkBefore ? 0 : 1;
    test->SetPassed(passed);
    ShowStatus(row, passed);
    RedrawCell(long(row), long(colStatus));
    return 1;
}

void CElementTestGrid::StoreStatuses() const
{
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row) {
        const auto* status = dynamic_cast<const checkbox_cell_data*>(GetCell(unsigned(row), colStatus));
        if (ValidationParam* test = TestOfRow(unsigned(row)); status && test)
            test->SetPassed(status->GetCheck());
    }
}

void CElementTestGrid::ExpandColumnsToFit()
{
    const long spare = viewport()->width() - GetAllColumnsWidth();
    if (spare <= 0 || GetColCount() == 0)
        return;
    const long share = spare / GetColCount();
    for (unsigned col = 0; col < unsigned(GetColCount()); ++col) {
        const long extra = col + 1 == unsigned(GetColCount()) ? spare - share * (GetColCount() - 1) : share;
        SetColWidth(col, unsigned(GetColWidth(col) + extra), false);
    }
    viewport()->update();
}

void CElementTestGrid::resizeEvent(QResizeEvent* event)
{
    CTableCtrl::resizeEvent(event);
    ExpandColumnsToFit();
}
