#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <utility>
#include <vector>

class QAbstractItemView;

namespace CustomUICtrls {

// Text cells of a table view that show a small button at their right edge (a help glyph by
// default, a drop button on date cells). A click on the button of a cell the user may edit
// toggles its pushed look; nobody is told, the owner reads the flag.
class CGridCellButton : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // What one cell's button looks like; the part and state ids follow the desktop's theme parts.
    struct Button
    {
        // Takes preset `kind` (0 help, 1 close, 2 small close, 3 wrench, 4 spin right, 5 drop
        // button) and resets the state ids; any other kind changes nothing.
        void SetThemePart(int kind);
        void ShowButton(bool show) { shown = show; }

        QRect cellRect; // where the cell was last drawn; empty before its first drawing
        bool pushed = false;
        bool shown = false;
        QString themeClass = QStringLiteral("Window");
        int pushedState = 3;
        int selectedState = 2;
        int normalState = 1;
        int partId = 23;
    };

    explicit CGridCellButton(QAbstractItemView* grid);

    // Makes the cell a button cell (with the defaults) when it is not one yet.
    Button& Cell(const QModelIndex& index);
    // The cell's button, null for a plain text cell.
    const Button* FindCell(const QModelIndex& index) const;

    // Where the button of a cell drawn into cellRect lies: a square as wide as a scroll bar at
    // the right edge, centred on a cell lower than that.
    QRect ButtonRect(const QRect& cellRect) const;
    // The part of the cell its text goes into: left of the button, or inside the margin.
    QRect TextRect(const QRect& cellRect, bool buttonShown) const;
    int CellMargin() const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    int buttonWidth() const;
    bool isEditable(const QModelIndex& index) const;
    void drawButton(QPainter& painter, const Button& button, const QRect& rect, bool cellSelected) const;
    Button* findButton(const QModelIndex& index) const;

    QAbstractItemView* m_grid;
    // Few cells per grid have a button; persistent indexes follow their cells as rows move,
    // which an ordered container's keys must not do.
    mutable std::vector<std::pair<QPersistentModelIndex, Button>> m_cells;
};

} // namespace CustomUICtrls
