#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace CustomUICtrls {

class CListCtrlEx;

// The records and value sets of the extended list, shared by the list and its model.
struct CListCtrlExTypes
{
    // Bits of a column's sorting; a value without any of them marks the column as not sortable.
    enum Sort
    {
        SortNone = 0,
        SortAscending = 1,
        SortDescending = 2,
        SortToggle = 4,
    };

    // How a column compares its cell texts when it has no comparison function.
    enum Comparer
    {
        ComparerNone = 0,
        ComparerInt = 1,
        ComparerDouble = 2,
        ComparerString = 3,
        ComparerNumberString = 4,
        ComparerStringNoCase = 5,
        ComparerNumberStringNoCase = 6,
        ComparerDate = 7,
        ComparerCellData = 8,
    };

    // Show and hide an in-place editor: (the record's editor field, row, column, cell text, the
    // row's user data, the list, update flag). The hide callback answers 0 to discard the text,
    // non-zero to store it and -1 to store it and sort again on the edited column.
    using EditorCallback =
        std::function<int(QWidget** editor, int row, int column, QString& text, quintptr userData, CListCtrlEx* list,
                          int update)>;

    // The caller's own ordering of two rows by their user data and the value given to SortItems.
    using CompareFunction = std::function<int(quintptr data1, quintptr data2, quintptr callerValue)>;

    struct EditorRecord
    {
        EditorCallback show;
        EditorCallback hide;
        QWidget* window = nullptr; // the caller's, never deleted by the list
        int readOnly = 0;

        bool HasEditor() const { return bool(show) || window != nullptr; }
        void Set(EditorCallback showEditor, EditorCallback hideEditor, QWidget* editor)
        {
            show = std::move(showEditor);
            hide = std::move(hideEditor);
            window = editor;
        }
    };

    struct CellInfo
    {
        explicit CellInfo(int column, quint32 windowColour, quint32 windowTextColour)
            : background(windowColour)
            , text(windowTextColour)
            , column(column)
        {
        }

        EditorRecord editor;
        quint32 background;
        quint32 text;
        qintptr data = 0;
        int column;
    };

    struct ItemData
    {
        explicit ItemData(quintptr userData)
            : userData(userData)
        {
        }
        virtual ~ItemData() = default;

        // The cell's record or null.
        CellInfo* Cell(int column) const
        {
            for (const auto& cell : cells)
                if (cell->column == column)
                    return cell.get();
            return nullptr;
        }

        EditorRecord editor;
        std::vector<std::unique_ptr<CellInfo>> cells;
        quint32 background = NoColour;
        quint32 text = NoColour;
        quintptr userData;
    };

    // A row to append: its texts by column (those beyond the columns are dropped), its image
    // in column 0 and its user data.
    struct NewItem
    {
        QStringList texts;
        int image = -1;
        quintptr userData = 0;
    };

    struct ColumnInfo
    {
        ColumnInfo(int column, quint32 windowColour, quint32 windowTextColour)
            : column(column)
            , background(windowColour)
            , text(windowTextColour)
        {
        }

        EditorRecord editor;
        int column;
        quint32 background;
        quint32 text;
        int sort = SortNone;
        int comparer = ComparerNone;
        CompareFunction function;
    };

    struct ColumnState
    {
        bool visible = true;
        int savedWidth = 0;
        int savedPosition = -1;
    };

    static constexpr quint32 NoColour = 0xFFFFFFFF;
};

} // namespace CustomUICtrls
