#include "controls/grid/InPlaceEditorSupport.h"

#include "services/IAppInterface.h"
#include "controls/grid/base_cell_table.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <new>

namespace CustomUICtrls {

long OpenInPlaceEditor(base_cell_table& cell, QPointer<QWidget>& editor, const std::function<QWidget*()>& create)
{
    cell.SetEditing(1);
    try {
        editor = create();
    } catch (const std::bad_alloc&) {
        cell.SetEditing(0);
        editor = nullptr;
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(QStringLiteral("ERROR: Not enough memory to create inplace control!"),
                              MsgBox::MB_ICONERROR);
        return 0;
    }
    if (!editor) {
        // An editor that could not be made must not leave the cell waiting for its end.
        cell.SetEditing(0);
        return 0;
    }
    return 1;
}

NMTABLEEDIT MakeEditorRecord(QWidget* editor, int code, int row, int col, base_cell_table* cell, unsigned endKey)
{
    NMTABLEEDIT record;
    record.hdr.hwndFrom = editor;
    record.hdr.idFrom = InPlaceEditorId;
    record.hdr.code = code;
    record.row = row;
    record.col = col;
    record.cell = cell;
    record.endKey = endKey;
    return record;
}

void GrowEditorOverCell(QWidget* editor, const QRect& cellRect)
{
    if (!editor)
        return;
    QRect place = editor->geometry();
    bool changed = false;
    if (place.width() < cellRect.width()) {
        place.setWidth(cellRect.width());
        changed = true;
    }
    if (place.height() < cellRect.height()) {
        place.setHeight(cellRect.height());
        changed = true;
    }
    if (changed)
        editor->setGeometry(place);
}

int StatusFontHeight() { return QFontMetrics(QApplication::font("QStatusBar")).height(); }

int DropListOffset(const QWidget* table)
{
    const QStyle* style = table ? table->style() : QApplication::style();
    return StatusFontHeight() + style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
}

bool IsArrowOrPageKey(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

QIcon DropArrowIcon()
{
    constexpr int side = 16;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(3, 5);
    triangle.lineTo(13, 5);
    triangle.lineTo(8, 11);
    triangle.closeSubpath();
    painter.fillPath(triangle, QColor(0, 84, 200));
    painter.end();
    return QIcon(pixmap);
}

} // namespace CustomUICtrls
