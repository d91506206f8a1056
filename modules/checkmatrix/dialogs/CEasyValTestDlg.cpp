#include "modules/checkmatrix/dialogs/CEasyValTestDlg.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/fixed_cell_data.h"
#include "layout/CLayoutElement.h"
#include "layout/CValidableElement.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/TestCells.h"

#include <QApplication>
#include <QVBoxLayout>

using namespace CustomUICtrls;
using namespace CheckMatrixModule;

CEasyValTestDlg::CEasyValTestDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("2040"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_grid = new CTableCtrl(this);
    m_grid->setObjectName(QString::number(GridId));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    resize(671, 296);
}

CEasyValTestDlg::~CEasyValTestDlg() = default;

void CEasyValTestDlg::SetElement(LayoutMatrixSpace::CLayoutElement* input) { m_input = input; }
void CEasyValTestDlg::SetNotes(const QStringList& notes) { m_notes = notes; }
QStringList CEasyValTestDlg::Notes() const { return m_notes; }
void CEasyValTestDlg::SetPosition(const QPoint& screenPoint) { m_position = screenPoint; }

void CEasyValTestDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_initialised)
        return;
    m_initialised = true;
    if (m_position)
        move(m_position->x() - width() / 2, m_position->y());
    SetupTestGrid();
    AddTestRows();
}

void CEasyValTestDlg::SetupTestGrid()
{
    m_grid->DeleteAllRows(false);
    m_grid->SetTableSizes(300, 22, 0, 2, true, true, 0);
    m_grid->SetEditable(true);
    const struct
    {
        const char* key;
        const char* text;
        unsigned width;
    } columns[] = {{"COL_TESTNUM", "Test Number", 50}, {"COL_METHOD", "Method", 300}, {"COL_COMMENTS", "Comments", 300}};
    for (unsigned col = 0; col < 3; ++col) {
        m_grid->GetCell(0, col)->SetText(Text(RodeUi, QString::fromLatin1(columns[col].key),
                                              QString::fromLatin1(columns[col].text)));
        m_grid->SetColWidth(col, columns[col].width, false);
    }
}

void CEasyValTestDlg::AddTestRows()
{
    const auto* validable = dynamic_cast<const LayoutMatrixSpace::CValidableElement*>(m_input);
    if (!validable)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_grid->DeleteNonFixedRows();
    const quint32 format = DT_LEFT | DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX;
    quint32 position = 0;
    for (const auto& test : validable->GetValidationParams()) {
        const quint32 row = m_grid->InsertItemRow(QString::number(test->GetTestNum()), false, 22);
        m_grid->GetCell(row, 0)->SetTextFormat(format);
        m_grid->SetCell(row, 1, TestCells::DescriptionCell<fixed_cell_data>(*test, position++, format), 22, false);
        auto* comment = new cell_data;
        comment->SetTextFormat(format);
        comment->EnableTxtEditing(1);
        if (int(row) - 1 < m_notes.size())
            comment->SetText(m_notes.at(int(row) - 1));
        m_grid->SetCell(row, 2, comment, 22, false);
        m_grid->AutoSizeRowHeight(row);
    }
    QApplication::restoreOverrideCursor();
    m_grid->viewport()->update();
}

void CEasyValTestDlg::ReadNotesFromGrid()
{
    m_notes.clear();
    for (int row = 1; row < m_grid->GetRowCount(); ++row) {
        const base_cell_table* comment = m_grid->GetCell(unsigned(row), 2);
        m_notes.append(comment ? comment->GetText() : QString());
    }
}

void CEasyValTestDlg::accept()
{
    ReadNotesFromGrid();
    QDialog::accept();
}

void CEasyValTestDlg::reject()
{
    // A comment still being typed ends into its cell first.
    for (int row = 1; row < m_grid->GetRowCount(); ++row) {
        if (auto* comment = dynamic_cast<cell_data*>(m_grid->GetCell(unsigned(row), 2)); comment && comment->IsEditing())
            comment->EndEdit();
    }
    accept();
}
