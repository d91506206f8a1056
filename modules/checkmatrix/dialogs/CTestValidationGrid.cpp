#include "modules/checkmatrix/dialogs/CTestValidationGrid.h"

#include "controls/grid/TableDrawing.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/checkbox_cell_data.h"
#include "controls/grid/combo_cell_data.h"
#include "layout/CValidableElement.h"
#include "layout/ValidationParam.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "platform/CWaitCursor.h"

#include <QResizeEvent>


using namespace CheckMatrixModule;
using CustomUICtrls::base_cell_table;
using CustomUICtrls::checkbox_cell_data;
using LayoutMatrixSpace::ValidationParam;

namespace {

constexpr unsigned HeaderRowHeight = 22;
constexpr unsigned StartWidths[] = {40, 75, 100, 275, 75};
constexpr quint32 WrappedTextFormat = CustomUICtrls::DT_VCENTER | CustomUICtrls::DT_WORDBREAK | CustomUICtrls::DT_NOPREFIX;

base_cell_table* readOnlyText(const QString& text)
{
    auto* cell = new CustomUICtrls::cell_data;
    cell->SetText(text);
    cell->EnableTxtEditing(0);
    cell->SetTextFormat(WrappedTextFormat);
    return cell;
}

} // namespace

CTestValidationGrid::CTestValidationGrid(const QString& descriptionHeader, QWidget* parent)
    : CTableCtrl(parent), m_typeNames(TypeNames()), m_statusNames(StatusNames())
{
    // The cells refuse text editing themselves; an editable table hands clicks to the status boxes.
    SetEditable(true);
    EnableEditOnFirstClick(true);
    EnableTrackingToolTips(false);
    // Rows stay in place: a second press on a status box toggles it again instead of arming a drag.
    EnableRowDragging(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetTableSizes(StartWidths[0], HeaderRowHeight, 0, ColumnCount - 1, true, true, 0);
    const QString headers[] = {
        Text(RodeUi, QStringLiteral("COL_TESTNUM"), QStringLiteral("Test Number")),
        Text(RodeUi, QStringLiteral("COL_TYPE"), QStringLiteral("Type")),
        descriptionHeader,
        Text(RodeUi, QStringLiteral("COL_METHOD"), QStringLiteral("Method")),
        Text(RodeUi, QStringLiteral("COL_STATUS"), QStringLiteral("Status")),
    };
    for (unsigned col = 0; col < ColumnCount; ++col) {
        SetColWidth(col, StartWidths[col], false);
        if (base_cell_table* header = GetCell(0, col))
            header->SetText(headers[col]);
    }
}

CTestValidationGrid::~CTestValidationGrid() = default;

QStringList CTestValidationGrid::TypeNames()
{
    return {Text(RodeUi, QStringLiteral("LABEL_ABNORMAL"), QStringLiteral("Abnormal")),
            Text(RodeUi, QStringLiteral("LABEL_NORMAL"), QStringLiteral("Normal")),
            Text(RodeUi, QStringLiteral("LABEL_IOCHECK"), QStringLiteral("IO-Check"))};
}

QStringList CTestValidationGrid::StatusNames()
{
    return {Text(RodeUi, QStringLiteral("LABEL_FAIL"), QStringLiteral("Fail")),
            Text(RodeUi, QStringLiteral("LABEL_PASS"), QStringLiteral("Pass"))};
}

CTestValidationGrid::TestFilter CTestValidationGrid::MethodFilter(int validationMethod)
{
    const bool stepByStep = validationMethod == LayoutMatrixSpace::CValidableElement::StepByStep;
    return [stepByStep](const ValidationParam& test) { return stepByStep || test.GetType() == ValidationParam::Abnormal; };
}

void CTestValidationGrid::ShowTests(LayoutMatrixSpace::ValidationParamList* tests, const TestFilter& admit)
{
    const CWaitCursor wait;
    DeleteNonFixedRows();
    m_tests = tests;
    if (tests)
        for (std::size_t position = 0; position < tests->size(); ++position) {
            const ValidationParam& test = *(*tests)[position];
            if (!admit || admit(test))
                AddTestRow(test, int(position));
        }
    FitColumnsToWidth();
    viewport()->update();
}

void CTestValidationGrid::AddTestRow(const ValidationParam& test, int position)
{
    const unsigned row = InsertItemRow(QString::asprintf("%ld", test.GetTestNum()), false, HeaderRowHeight);
    if (base_cell_table* number = GetCell(row, ColNumber))
        number->SetTextFormat(WrappedTextFormat);

    auto* type = new CustomUICtrls::combo_cell_data(1, 0);
    QStringList names = m_typeNames;
    QList<quint32> codes;
    for (int code = 0; code < names.size(); ++code)
        codes.append(quint32(code));
    type->SetOptions(names, codes);
    type->EnableTxtEditing(0);
    if (const int code = int(test.GetType()); code < m_typeNames.size()) {
        type->SetText(m_typeNames[code]);
        type->SetLastSelectedItemData(quint32(code));
    }
    SetCell(row, ColType, type, HeaderRowHeight, false);

    base_cell_table* description = readOnlyText(test.GetDescription());
    description->SetItemData(quint32(position));
    SetCell(row, ColDescription, description, HeaderRowHeight, false);
    SetCell(row, ColMethod, readOnlyText(test.GetMethod()), HeaderRowHeight, false);

    const int passed = test.GetPassed() ? 1 : 0;
    auto* status = new checkbox_cell_data(
        [this](unsigned clickedRow, unsigned, const QPoint&, const checkbox_cell_data*, const CTableCtrl*,
               int checkBefore) { return OnStatusClick(clickedRow, checkBefore); },
        CustomUICtrls::DT_CENTER | CustomUICtrls::DT_VCENTER, passed);
    status->EnableTxtEditing(0);
    SetCell(row, ColStatus, status, HeaderRowHeight, false);
    ShowStatus(row, passed);
    AutoSizeRowHeight(row);
}

void CTestValidationGrid::ShowStatus(unsigned row, int passed)
{
    if (base_cell_table* status = GetCell(row, ColStatus)) {
        status->SetText(m_statusNames.value(passed));
        status->SetBkColor(passed ? PassedColour : FailedColour);
    }
}

ValidationParam* CTestValidationGrid::TestOfRow(int row) const
{
    quint32 position = 0;
    if (!m_tests || row < GetFixedRowCount() || !GetCellItemData(unsigned(row), ColDescription, position) ||
        position >= m_tests->size())
        return nullptr;
    return (*m_tests)[position].get();
}

int CTestValidationGrid::OnStatusClick(unsigned row, int checkBefore)
{
    ValidationParam* test = TestOfRow(int(row));
    if (!m_writable || !test)
        return 0;
    const int passed = checkBefore ? 0 : 1;
    test->SetPassed(passed);
    ShowStatus(row, passed);
    InvalidateCellRect(long(row), ColStatus);
    quint32 position = 0;
    GetCellItemData(row, ColDescription, position);
    emit statusStored(int(position));
    return 1;
}

void CTestValidationGrid::FitColumnsToWidth()
{
    const int available = viewport()->width();
    long used = 0;
    for (int col = 0; col < GetColCount(); ++col)
        used += GetColWidth(unsigned(col));
    // Narrower than the columns too: the status column stays in sight without scrolling.
    if (used <= 0 || available <= 0 || available == used)
        return;
    long given = 0;
    for (int col = 0; col < GetColCount(); ++col) {
        const long width = col + 1 == GetColCount() ? available - given
                                                     : GetColWidth(unsigned(col)) * available / used;
        SetColWidth(unsigned(col), unsigned(width), false);
        given += width;
    }
}

void CTestValidationGrid::resizeEvent(QResizeEvent* event)
{
    CTableCtrl::resizeEvent(event);
    FitColumnsToWidth();
}
