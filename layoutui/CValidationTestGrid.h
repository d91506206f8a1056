#pragma once

#include "layout/ValidationParam.h"

#include <QStringList>
#include <QTableWidget>

#include <vector>

namespace LayoutMatrixUI {

// The grid both validation-test editors show a test list in: number, type, description and
// method, one row per test. It edits the tests of the list it is given in place: a type chosen
// in a row's drop-down, and a description or method typed after a click on its cell. While
// not editable it only shows them.
class CValidationTestGrid : public QTableWidget
{
    Q_OBJECT
public:
    enum Column
    {
        ColumnNumber = 0,
        ColumnType = 1,
        ColumnDescription = 2,
        ColumnMethod = 3
    };
    // What a click on a text cell asks for: prompts and the longest texts taken.
    struct TextPrompts
    {
        QString description;
        QString method;
        int descriptionLimit = 0;
        int methodLimit = 0;
    };

    explicit CValidationTestGrid(QWidget* parent = nullptr);

    // The headers, with the description column's own, and the names of the test types by index.
    void SetUp(const QString& descriptionHeader, const QStringList& typeNames);
    void SetTextPrompts(const TextPrompts& prompts) { m_prompts = prompts; }
    void SetEditable(bool editable);
    // Texts are asked for on a double-click instead of a click.
    void SetEditOnDoubleClick(bool onDoubleClick) { m_editOnDoubleClick = onDoubleClick; }

    // One row per test of the list in list order; the list is kept for the edits.
    void Fill(LayoutMatrixSpace::ValidationParamList& tests);
    // The test a row shows; null outside the rows.
    LayoutMatrixSpace::ValidationParam* TestOfRow(int row) const;
    // The list positions of the tests of every row the selection touches, ascending.
    std::vector<size_t> SelectedPositions() const;

    // A click on a description or method cell asks for its text; true when one was taken.
    bool OnCellClick(int row, int column);
    // The type drop-down of the row took the index; other indexes than the types' change nothing.
    void OnTypeChosen(int row, int index);

    // The names of the test types by index: abnormal, normal, IO check.
    static QStringList TestTypeNames();
    // The description and method prompts with the limits given.
    static TextPrompts Prompts(int descriptionLimit, int methodLimit);
    // True when no two tests share a number.
    static bool AllNumbersDiffer(const LayoutMatrixSpace::ValidationParamList& tests);
    // Removes the tests at the positions (ascending); gives how many went.
    static int RemovePositions(LayoutMatrixSpace::ValidationParamList& tests, const std::vector<size_t>& positions);

signals:
    // A test of the list took a new type, description or method.
    void testEdited();

private:
    void addRow(int row, const LayoutMatrixSpace::ValidationParam& test);

    LayoutMatrixSpace::ValidationParamList* m_tests = nullptr;
    QStringList m_typeNames;
    TextPrompts m_prompts;
    bool m_editable = true;
    bool m_editOnDoubleClick = false;
};

} // namespace LayoutMatrixUI
