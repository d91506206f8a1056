// The table control against a QTableWidget of the same data and sizes: fill, full repaint, ten
// page scrolls each repainted, and a sort by one column. 10,000 rows × 20 columns of text, 64 × 24
// px cells, a 1280 × 800 window, median of 15 runs after 3 warm-ups. Exits non-zero when the table
// takes more than 1.0 × the widget's time to fill or sort, or 1.5 × to repaint or scroll.
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/cell_data.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using CustomUICtrls::CTableCtrl;
using CustomUICtrls::cell_data;

namespace {

constexpr int Rows = 10000;
constexpr int Cols = 20;
constexpr int CellWidth = 64;
constexpr int CellHeight = 24;
constexpr int WindowWidth = 1280;
constexpr int WindowHeight = 800;
constexpr int WarmUps = 3;
constexpr int Runs = 15;
constexpr int PageScrolls = 10;

// Texts that do not arrive sorted, so the sort has work to do.
QString cellText(int row, int col)
{
    return QStringLiteral("R%1 C%2").arg((row * 7919) % Rows, 5, 10, QLatin1Char('0')).arg(col);
}

double medianMs(const std::function<double()>& run)
{
    for (int i = 0; i < WarmUps; ++i)
        run();
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i)
        times.push_back(run());
    std::nth_element(times.begin(), times.begin() + Runs / 2, times.end());
    return times[Runs / 2];
}

double elapsedMs(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

std::unique_ptr<CTableCtrl> makeTable()
{
    auto table = std::make_unique<CTableCtrl>();
    table->resize(WindowWidth, WindowHeight);
    table->show();
    QApplication::processEvents();
    return table;
}

void fillTable(CTableCtrl& table)
{
    table.DeleteAllRows(false);
    table.SetTableSizes(CellWidth, CellHeight, Rows, Cols, false, false, 0);
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            auto* cell = new cell_data();
            cell->SetText(cellText(row, col));
            table.SetCell(unsigned(row), unsigned(col), cell, CellHeight, false);
        }
    }
}

std::unique_ptr<QTableWidget> makeWidget()
{
    auto widget = std::make_unique<QTableWidget>();
    widget->resize(WindowWidth, WindowHeight);
    widget->horizontalHeader()->hide();
    widget->verticalHeader()->hide();
    widget->horizontalHeader()->setDefaultSectionSize(CellWidth);
    widget->verticalHeader()->setDefaultSectionSize(CellHeight);
    widget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    widget->show();
    QApplication::processEvents();
    return widget;
}

void fillWidget(QTableWidget& widget)
{
    widget.clear();
    widget.setRowCount(Rows);
    widget.setColumnCount(Cols);
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col)
            widget.setItem(row, col, new QTableWidgetItem(cellText(row, col)));
}

struct Figures {
    double fill = 0;
    double repaint = 0;
    double scroll = 0;
    double sort = 0;
    bool scrolled = false; // the page steps moved the view
    bool sorted = false;   // column 3 came out in order
};

Figures measureTable()
{
    Figures figures;
    auto table = makeTable();
    figures.fill = medianMs([&] {
        QElapsedTimer timer;
        timer.start();
        fillTable(*table);
        return elapsedMs(timer);
    });
    figures.repaint = medianMs([&] {
        QElapsedTimer timer;
        timer.start();
        table->grab();
        return elapsedMs(timer);
    });
    figures.scroll = medianMs([&] {
        table->verticalScrollBar()->setValue(0);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < PageScrolls; ++i) {
            table->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            table->grab();
        }
        return elapsedMs(timer);
    });
    figures.scrolled = table->verticalScrollBar()->value() > 0;
    figures.sort = medianMs([&] {
        fillTable(*table);
        QElapsedTimer timer;
        timer.start();
        table->SortRowsUsingCellData(3, &CTableCtrl::SortAscByCellText);
        return elapsedMs(timer);
    });
    figures.sorted = true;
    for (unsigned row = 1; row < unsigned(Rows); ++row)
        figures.sorted = figures.sorted && !(table->GetCell(row, 3)->GetText() < table->GetCell(row - 1, 3)->GetText());
    return figures;
}

Figures measureWidget()
{
    Figures figures;
    auto widget = makeWidget();
    figures.fill = medianMs([&] {
        QElapsedTimer timer;
        timer.start();
        fillWidget(*widget);
        return elapsedMs(timer);
    });
    figures.repaint = medianMs([&] {
        QElapsedTimer timer;
        timer.start();
        widget->grab();
        return elapsedMs(timer);
    });
    figures.scroll = medianMs([&] {
        widget->verticalScrollBar()->setValue(0);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < PageScrolls; ++i) {
            widget->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            widget->grab();
        }
        return elapsedMs(timer);
    });
    figures.scrolled = widget->verticalScrollBar()->value() > 0;
    figures.sort = medianMs([&] {
        fillWidget(*widget);
        QElapsedTimer timer;
        timer.start();
        widget->sortItems(3);
        return elapsedMs(timer);
    });
    figures.sorted = true;
    for (int row = 1; row < Rows; ++row)
        figures.sorted = figures.sorted && !(widget->item(row, 3)->text() < widget->item(row - 1, 3)->text());
    return figures;
}

bool report(const char* what, double table, double widget, double bound)
{
    const double ratio = widget > 0 ? table / widget : 0;
    const bool ok = ratio <= bound;
    std::printf("%-8s table %9.2f ms  QTableWidget %9.2f ms  ratio %5.2f (bound %.1f) %s\n", what, table, widget,
                ratio, bound, ok ? "ok" : "MISSED");
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const Figures table = measureTable();
    const Figures widget = measureWidget();
    std::printf("%d rows x %d columns, %dx%d px cells, %dx%d window, median of %d after %d warm-ups\n", Rows, Cols,
                CellWidth, CellHeight, WindowWidth, WindowHeight, Runs, WarmUps);
    bool ok = report("fill", table.fill, widget.fill, 1.0);
    ok = report("repaint", table.repaint, widget.repaint, 1.5) && ok;
    ok = report("scroll", table.scroll, widget.scroll, 1.5) && ok;
    ok = report("sort", table.sort, widget.sort, 1.0) && ok;
    if (!table.scrolled || !widget.scrolled || !table.sorted || !widget.sorted) {
        std::printf("a measured step did no work: scrolled %d/%d, sorted %d/%d\n", table.scrolled, widget.scrolled,
                    table.sorted, widget.sorted);
        return 2;
    }
    return ok ? 0 : 1;
}
