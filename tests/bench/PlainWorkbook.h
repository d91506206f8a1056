#pragma once

#include "BenchTiming.h"
#include "XlsxSheetReader.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cstdio>
#include <functional>
#include <vector>

// The baseline of the workbook benchmarks: the cell texts a workbook holds, written straight
// through libxlsxwriter in one format.
struct WrittenSheet
{
    QString name;
    XlsxCells cells;
};

// The sheets of a written workbook with their cells; cells counts them.
inline std::vector<WrittenSheet> readWrittenSheets(const QString& path, qsizetype& cells)
{
    std::vector<WrittenSheet> sheets;
    const std::vector<QString> names = readXlsxSheetNames(path);
    std::vector<XlsxCells> read = readXlsxSheets(path);
    for (size_t sheet = 0; sheet < names.size() && sheet < read.size(); ++sheet) {
        sheets.push_back({names[sheet], std::move(read[sheet])});
        cells += qsizetype(sheets.back().cells.size());
    }
    return sheets;
}

// The same texts in the same cells, all in one format, straight through libxlsxwriter.
inline bool writePlainWorkbook(const std::vector<WrittenSheet>& sheets, const QString& path)
{
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    if (!workbook)
        return false;
    lxw_format* format = workbook_add_format(workbook);
    format_set_border(format, LXW_BORDER_THIN);
    for (const WrittenSheet& sheet : sheets) {
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.toUtf8().constData());
        for (const auto& [position, cell] : sheet.cells)
            worksheet_write_string(worksheet, position.first, lxw_col_t(position.second), cell.text.toUtf8().constData(),
                                   format);
    }
    return workbook_close(workbook) == LXW_NO_ERROR;
}

// Writes the workbook once to read its texts back, then times writing it against writing those
// texts plainly (medians of five runs after a warm-up, alternating); prints what was written,
// after the subject ("200 access points"), and the ratio against its bound. The exit code of
// the benchmark: 0 within the bound, 1 above it, 2 when the workbook cannot be written.
inline int RunAgainstPlainWorkbook(const char* what, double bound, const QString& subject,
                                   const std::function<bool(const QString& path)>& writeWorkbook)
{
    QTemporaryDir folder;
    const QString workbookPath = folder.filePath(QStringLiteral("workbook.xlsx"));
    const QString plainPath = folder.filePath(QStringLiteral("plain.xlsx"));
    if (!writeWorkbook(workbookPath)) {
        std::fprintf(stderr, "the workbook could not be written\n");
        return 2;
    }
    qsizetype cells = 0;
    const std::vector<WrittenSheet> sheets = readWrittenSheets(workbookPath, cells);
    const BenchTiming::Pair times = BenchTiming::medianOf(
        1, 5, [&] { return writeWorkbook(workbookPath); }, [&] { return writePlainWorkbook(sheets, plainPath); });
    const double perCell = cells > 0 ? 1000.0 / double(cells) : 0.0;
    std::printf("%s, %zu sheets, %lld cells: workbook %lld bytes in %.1f ms (%.2f us a cell), plain %lld bytes in "
                "%.1f ms (%.2f us a cell)\n",
                qPrintable(subject), sheets.size(), static_cast<long long>(cells),
                static_cast<long long>(QFile(workbookPath).size()), times.measured, times.measured * perCell,
                static_cast<long long>(QFile(plainPath).size()), times.baseline, times.baseline * perCell);
    return BenchTiming::report(what, times.ratio(), bound) ? 0 : 1;
}
