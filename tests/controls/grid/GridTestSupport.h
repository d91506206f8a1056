#pragma once

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/tableDisplayConfig.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <vector>

// The shared display configuration for the length of one test, given back afterwards.
class ScopedTableColors
{
public:
    // A table made in the scope takes these colours: with no schema applied yet, its
    // constructor would apply the light one over them.
    explicit ScopedTableColors(const CustomUICtrls::tableDisplayConfig& colors)
        : m_saved(CustomUICtrls::CTableCtrl::m_colors)
        , m_savedSchema(CustomUICtrls::CTableCtrl::m_colorSchema)
    {
        CustomUICtrls::CTableCtrl::m_colors = colors;
        if (m_savedSchema == CustomUICtrls::CTableCtrl::NoColorSchema)
            CustomUICtrls::CTableCtrl::m_colorSchema = 0;
    }
    ~ScopedTableColors()
    {
        CustomUICtrls::CTableCtrl::m_colors = m_saved;
        CustomUICtrls::CTableCtrl::m_colorSchema = m_savedSchema;
    }
    ScopedTableColors(const ScopedTableColors&) = delete;
    ScopedTableColors& operator=(const ScopedTableColors&) = delete;

private:
    CustomUICtrls::tableDisplayConfig m_saved;
    quint8 m_savedSchema;
};

// All the tables' shared look (colours, colour scheme, default picture width) for the length of
// one test, given back afterwards: views and grids under test change it as they set up.
class ScopedTableLook
{
public:
    ScopedTableLook() = default;
    ~ScopedTableLook()
    {
        CustomUICtrls::CTableCtrl::m_colorSchema = m_schema;
        CustomUICtrls::base_cell_table::m_defaultImgWidth = m_imageWidth;
    }
    ScopedTableLook(const ScopedTableLook&) = delete;
    ScopedTableLook& operator=(const ScopedTableLook&) = delete;

private:
    const ScopedTableColors m_colours{CustomUICtrls::CTableCtrl::m_colors};
    const quint8 m_schema = CustomUICtrls::CTableCtrl::m_colorSchema;
    const unsigned m_imageWidth = CustomUICtrls::base_cell_table::m_defaultImgWidth;
};

// An icon of one size, filled with one colour.
inline QIcon SolidIcon(int size, QColor colour)
{
    QPixmap pixmap(size, size);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The height of every row, top to bottom.
inline std::vector<long> RowHeights(const CustomUICtrls::CTableCtrl& table)
{
    std::vector<long> values;
    for (int row = 0; row < table.GetRowCount(); ++row)
        values.push_back(table.GetRowHeight(unsigned(row)));
    return values;
}

inline QImage BlankImage(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

#include <QApplication>
#include <QMouseEvent>
#include <memory>

// A shown table with a client area of the given size and no scroll bars of its own showing yet.
inline std::unique_ptr<CustomUICtrls::CTableCtrl> ShownTable(int width, int height)
{
    auto table = std::make_unique<CustomUICtrls::CTableCtrl>();
    table->resize(width, height);
    table->show();
    QApplication::processEvents();
    return table;
}

// A mouse move with no button over the table's client area.
inline void MoveMouse(CustomUICtrls::CTableCtrl& table, const QPoint& point)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(point), table.viewport()->mapToGlobal(QPointF(point)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(table.viewport(), &move);
}

// Counts the cells alive, to see which the table deleted.
class CountedCell : public CustomUICtrls::cell_data
{
public:
    CountedCell() { ++alive; }
    CountedCell(const CountedCell& other) : cell_data(other) { ++alive; }
    ~CountedCell() override { --alive; }
    base_cell_table* clone() const override { return new CountedCell(*this); }
    static inline int alive = 0;
};

// How many pixels of the picture have exactly that colour.
inline int CountPixels(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

#include "controls/grid/TableNotify.h"

#include <QWidget>
#include <functional>

// A window that holds a table and records what the table tells it; its answers come from the
// functions a test sets, 0 without one.
class RecordingTableSink : public QWidget, public CustomUICtrls::ITableNotifySink
{
public:
    long OnTableNotify(CustomUICtrls::NMTABLECELL& record) override
    {
        records.push_back(record);
        return answer ? answer(record) : 0;
    }
    long OnTableHeaderClick(CustomUICtrls::NMHEADER& record) override
    {
        headerClicks.push_back(record);
        return headerAnswer;
    }
    void OnTableMenuCommand(unsigned command, QMenu* menu) override { menuCommands.push_back({command, menu}); }

    // The codes of the records received, in order.
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const auto& record : records)
            codes.push_back(record.hdr.code);
        return codes;
    }

    std::function<long(const CustomUICtrls::NMTABLECELL&)> answer;
    long headerAnswer = 0;
    std::vector<CustomUICtrls::NMTABLECELL> records;
    std::vector<CustomUICtrls::NMHEADER> headerClicks;
    std::vector<std::pair<unsigned, QMenu*>> menuCommands;
};

// A table of rows x cols cells of width x height pixels, with header row and header column,
// shown inside a recording sink; the table is the sink's child.
template <typename Table = CustomUICtrls::CTableCtrl>
struct SinkHeldTable
{
    SinkHeldTable(unsigned rows, unsigned cols, int cellWidth = 80, int cellHeight = 20, int id = 77)
    {
        sink.resize(1000, 800);
        table = new Table;
        table->Create(&sink, QRect(0, 0, 800, 600), id);
        table->SetTableSizes(unsigned(cellWidth), unsigned(cellHeight), rows, cols, true, true, 0);
        sink.show();
        QApplication::processEvents();
    }
    RecordingTableSink sink;
    Table* table = nullptr;
};

// rows x cols data cells of type Cell under the header row and beside the header column, every
// column width pixels wide and every row height pixels high, so that a test's points follow from
// the sizes alone.
template <typename Cell>
inline void FillUniformTable(CustomUICtrls::CTableCtrl& table, int rows, int cols, int width, int height)
{
    table.SetTableSizes(unsigned(width), unsigned(height), unsigned(rows), unsigned(cols), true, true, 0);
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= cols; ++col)
            table.SetCell(unsigned(row), unsigned(col), new Cell, height, false);
    for (int col = 0; col <= cols; ++col)
        table.SetColWidth(unsigned(col), unsigned(width), false);
    for (int row = 0; row <= rows; ++row)
        table.SetRowHeight(unsigned(row), unsigned(height), false);
}

#include <QPainter>

// The cell drawn over magenta at (0, 0) with a 14-pixel font without antialiasing, so that
// text pixels have exactly the colour they are drawn in.
inline QImage DrawCellOnCanvas(CustomUICtrls::base_cell_table& cell, const QSize& size, int selected = 0)
{
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    QPainter painter(&canvas);
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(14);
    painter.setFont(font);
    cell.Draw(&painter, 0, 0, QRect(QPoint(0, 0), size), selected, nullptr, nullptr);
    return canvas;
}
