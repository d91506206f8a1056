#pragma once

#include "controls/grid/TableNotify.h"

#include <QStringList>
#include <QWidget>

#include <utility>

class QDate;
namespace CustomUICtrls {
class CTableCtrl;
class base_cell_table;
} // namespace CustomUICtrls

namespace Audit {

class CAuditDoc;
class CAuditMachine;
class Criterio;
class MachineTabs;

// The table in which one machine is audited: a row per criterion of the machine, with its
// template criterion, question, answer, dates, person responsible, cost, completion and
// comment. Every edit goes straight into the criterion; the criterion, question and answer
// cells take the template's colours. Rows sort by any column, move, and are deleted with
// their criteria. Changes pass the machine view's edit gate.
class CriteriaGrid : public QWidget, public CustomUICtrls::ITableNotifySink
{
    Q_OBJECT
public:
    enum Column {
        ColCriterion = 0,
        ColDescription,
        ColPriority,
        ColInitialDate,
        ColFinalDate,
        ColResponsable,
        ColCost,
        ColCompleted,
        ColComment,
        ColumnCount
    };
    static constexpr int GridId = 1017;
    // The background of a question that requires access of personnel.
    static constexpr quint32 PersonnelAccessColour = 0x00D8FF00u;
    // Dates are shown and read in this one form, whatever the user's locale.
    static const QString DateFormat;

    CriteriaGrid(MachineTabs& view, CAuditDoc& audit, CAuditMachine& machine, QWidget* parent);
    ~CriteriaGrid() override;

    CustomUICtrls::CTableCtrl& Table() const { return *m_table; }

    // Row 0 is the header; data rows follow.
    void AddCriterionRow(Criterio* criterion, bool redraw, int position = -1);
    void FillFromMachine();
    void AddRowsFromTemplate();
    void ReloadTemplateLists();
    // Refills the answer cell of the row from its criterion; false when the chosen answer is
    // none of the question's.
    bool RefreshAnswerCell(Criterio* criterion, int row);
    // After a confirmed pick: the row shows the criterion's access flag, answer and comment.
    void ShowPickedAnswer(Criterio* criterion, int row);
    // Removes the rows' criteria from the machine and the rows; false for a range that holds
    // no data row.
    bool DeleteRows(int first, int last);
    bool MoveSelectedUp();
    bool MoveSelectedDown();

    // The machine's criterion the row shows; null for the header or a row without one.
    Criterio* CriterionOfRow(int row) const;
    int RowCount() const;
    QString CellText(int row, int col) const;
    // First and last selected row; (-1, -1) while nothing is selected.
    std::pair<int, int> SelectedRange() const;
    void SelectRows(int first, int last);

    // Negative, 0 or positive: check cells unticked first, date cells by their day, other
    // cells by their text's character codes.
    static int CompareCells(const CustomUICtrls::base_cell_table* a, const CustomUICtrls::base_cell_table* b);
    static QString DateText(const QDateTime& time);
    // Black on light colours, white on dark ones.
    static quint32 ContrastTextColour(quint32 background);

    // What the table reports; public so the page's keys and the tests reach them as a click would.
    // A click on a data cell: negative when no in-place editor is to open.
    long OnCellClick(int row, int col, bool released);
    // An in-place edit ended with a changed text, already in the cell: 0 keeps it.
    long OnCellEdited(int row, int col);
    // The date editor chose a time: the criterion takes that day at midnight.
    long OnDateChosen(int row, int col, qint64 time);
    // Whether the tick may change: a row without a criterion name stays unticked.
    int OnCompletedClick(int row, int checkBefore);
    void SortByColumn(int col);
    // The Delete key: asks, then deletes the selected rows' criteria. Whether it was used.
    bool OnDeleteKey();

    long OnTableNotify(CustomUICtrls::NMTABLECELL& record) override;
    long OnTableHeaderClick(CustomUICtrls::NMHEADER& record) override;
    void OnTableMenuCommand(unsigned, QMenu*) override {}

signals:
    void selectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitGrid();
    void FillCells(int row, Criterio* criterion);
    void ColourCell(int row, int col, quint32 background);
    void ShowPersonnelAccess(int row, const Criterio& criterion);
    void SetAnswerOptions(int row, const Criterio& criterion);
    void SetOptions(int row, int col, const QStringList& texts);
    void Redraw(bool sizeColumns);
    void MoveInMachine(Criterio* moved, Criterio* neighbour, bool before);
    bool MayEdit() const;

    MachineTabs& m_view;
    CAuditDoc& m_audit;
    CAuditMachine& m_machine;
    CustomUICtrls::CTableCtrl* m_table;
    QStringList m_criterionNames;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
};

} // namespace Audit
