#include "layoutui/CValidationTestGrid.h"

#include "services/IAppInterface.h"
#include "controls/CInputDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>

#include <algorithm>
#include <set>

using LayoutMatrixSpace::ValidationParam;
using LayoutMatrixSpace::ValidationParamList;

namespace LayoutMatrixUI {

namespace {

constexpr int TestGridWidths[] = {50, 100, 150, 275};

QTableWidgetItem* textCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

// The text of a cell asked for over the grid; false on Cancel.
bool askCellText(QWidget* parent, const QString& prompt, int limit, QString& text)
{
    CustomUICtrls::CInputDlg dialog(parent);
    dialog.m_title = prompt;
    dialog.m_prompt = prompt;
    dialog.m_inputText = text;
    dialog.AllowNullInput(true);
    dialog.SetLimitText(limit);
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    text = dialog.m_inputText.left(limit);
    return true;
}

} // namespace

CValidationTestGrid::CValidationTestGrid(QWidget* parent)
    : QTableWidget(0, int(std::size(TestGridWidths)), parent)
{
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < columnCount(); ++column)
        setColumnWidth(column, TestGridWidths[column]);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (!m_editOnDoubleClick)
            OnCellClick(row, column);
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (m_editOnDoubleClick)
            OnCellClick(row, column);
    });
}

void CValidationTestGrid::SetUp(const QString& descriptionHeader, const QStringList& typeNames)
{
    m_typeNames = typeNames;
    const QString headers[] = {IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("COL_TESTNUM"),
                                                     QStringLiteral("Test Number")),
                               IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("COL_TYPE"),
                                                     QStringLiteral("Type")),
                               descriptionHeader,
                               IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("COL_METHOD"),
                                                     QStringLiteral("Method"))};
    setHorizontalHeaderLabels(QStringList(std::begin(headers), std::end(headers)));
}

void CValidationTestGrid::SetEditable(bool editable)
{
    m_editable = editable;
    for (int row = 0; row < rowCount(); ++row)
        if (QWidget* types = cellWidget(row, ColumnType))
            types->setEnabled(editable);
}

void CValidationTestGrid::Fill(ValidationParamList& tests)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_tests = &tests;
    setRowCount(0);
    for (const auto& test : tests)
        addRow(rowCount(), *test);
    QApplication::restoreOverrideCursor();
}

void CValidationTestGrid::addRow(int row, const ValidationParam& test)
{
    insertRow(row);
    setItem(row, ColumnNumber, textCell(QString::number(test.GetTestNum())));
    // The cell under the drop-down still carries the name, for a selection copied as text.
    const int type = int(test.GetType());
    setItem(row, ColumnType, textCell(m_typeNames.value(type)));
    auto* types = new QComboBox(this);
    types->addItems(m_typeNames);
    types->setCurrentIndex(type < m_typeNames.size() ? type : -1);
    types->setEnabled(m_editable);
    connect(types, &QComboBox::activated, this, [this, row](int index) { OnTypeChosen(row, index); });
    setCellWidget(row, ColumnType, types);
    QTableWidgetItem* description = textCell(test.GetDescription());
    description->setData(Qt::UserRole, row);
    setItem(row, ColumnDescription, description);
    setItem(row, ColumnMethod, textCell(test.GetMethod()));
    resizeRowToContents(row);
}

ValidationParam* CValidationTestGrid::TestOfRow(int row) const
{
    const QTableWidgetItem* description = row >= 0 && row < rowCount() ? item(row, ColumnDescription) : nullptr;
    if (!description || !m_tests)
        return nullptr;
    const size_t position = description->data(Qt::UserRole).toULongLong();
    return position < m_tests->size() ? (*m_tests)[position].get() : nullptr;
}

std::vector<size_t> CValidationTestGrid::SelectedPositions() const
{
    std::set<size_t> positions;
    for (const QTableWidgetSelectionRange& range : selectedRanges())
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            if (const QTableWidgetItem* description = item(row, ColumnDescription))
                positions.insert(description->data(Qt::UserRole).toULongLong());
    return {positions.begin(), positions.end()};
}

bool CValidationTestGrid::OnCellClick(int row, int column)
{
    ValidationParam* test = TestOfRow(row);
    if (!test || !m_editable || (column != ColumnDescription && column != ColumnMethod))
        return false;
    const bool description = column == ColumnDescription;
    QString text = description ? test->GetDescription() : test->GetMethod();
    if (!askCellText(this, description ? m_prompts.description : m_prompts.method,
                     description ? m_prompts.descriptionLimit : m_prompts.methodLimit, text))
        return false;
    if (description)
        test->SetDescription(text);
    else
        test->SetMethod(text);
    item(row, column)->setText(text);
    resizeRowToContents(row);
    emit testEdited();
    return true;
}

void CValidationTestGrid::OnTypeChosen(int row, int index)
{
    ValidationParam* test = TestOfRow(row);
    if (!test || !m_editable || index < 0 || index >= m_typeNames.size())
        return;
    test->SetType(ValidationParam::testType(index));
    item(row, ColumnType)->setText(m_typeNames[index]);
    emit testEdited();
}

QStringList CValidationTestGrid::TestTypeNames()
{
    const QString section = QStringLiteral("RODEDEZAV_UI");
    return {IAppInterface::TextOf(section, QStringLiteral("LABEL_ABNORMAL"), QStringLiteral("Abnormal")),
            IAppInterface::TextOf(section, QStringLiteral("LABEL_NORMAL"), QStringLiteral("Normal")),
            IAppInterface::TextOf(section, QStringLiteral("LABEL_IOCHECK"), QStringLiteral("IO-Check"))};
}

CValidationTestGrid::TextPrompts CValidationTestGrid::Prompts(int descriptionLimit, int methodLimit)
{
    return {IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_INPUT_NORMDESC"),
                                  QStringLiteral("Enter description:")),
            IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("LABEL_ASKUSERVALV"),
                                  QStringLiteral("Enter comments:")),
            descriptionLimit, methodLimit};
}

bool CValidationTestGrid::AllNumbersDiffer(const ValidationParamList& tests)
{
    std::set<long> numbers;
    for (const auto& test : tests)
        numbers.insert(test->GetTestNum());
    return numbers.size() == tests.size();
}

int CValidationTestGrid::RemovePositions(ValidationParamList& tests, const std::vector<size_t>& positions)
{
    int removed = 0;
    for (auto position = positions.rbegin(); position != positions.rend(); ++position)
        if (*position < tests.size()) {
            tests.erase(tests.begin() + std::ptrdiff_t(*position));
            ++removed;
        }
    return removed;
}

} // namespace LayoutMatrixUI
