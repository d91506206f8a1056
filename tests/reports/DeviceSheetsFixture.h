#pragma once

#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "QtPrinters.h"
#include "RecordingApp.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/ExcelCellFormat.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/workbooks/ReqMatrix.h"
#include "riskdata/CRiskZone.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// The writer of the PLC and safety relay sheets with its formats, on the test's document.
struct DeviceSheetsWriter : LayoutMatrixSpace::ReqMatrix
{
    using ReqMatrix::EmitInputMatrix;
    using ReqMatrix::EmitOutputMatrix;
    using ReqMatrix::EmitPLCTables;
    using ReqMatrix::EmitRelayInfo;
    using ReqMatrix::EmitSafetyRelayInfo;
    using ReqMatrix::EmitSafetyRelayMatrix;

    DeviceSheetsWriter(CMovrekDoc& doc, XlsWorkbook& book)
    {
        m_pDoc = &doc;
        PrepareFonts(book);
    }
    void SetPrinting(int printing) { m_nPrinting = printing; }
    const XlsFormat* HeaderFormat() const { return m_xfHeaderCenter; }
};

// A document with the access point 7 "Press", a main frame that records the progress, and a
// workbook with its writer. Element type 4 has light yellow in the colour map.
struct DeviceSheetsFixture : testing::Test
{
    static constexpr int LightYellow = 43;
    static constexpr quint32 LightYellowRef = 0x0099FFFF;
    static constexpr quint32 WhiteRef = 0x00FFFFFF;
    static constexpr quint32 GreyRef = 0x00C0C0C0;
    // Rows and columns of a table the writers place at (1, 1).
    static constexpr int C = 1;
    static constexpr int TitleRow = 5;
    static constexpr int H1 = 6;
    static constexpr int H2 = 7;
    static constexpr int FirstRow = 8;

    DeviceSheetsFixture()
    {
        auto press = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        press->SetID(7);
        press->SetDescription(QStringLiteral("Press"));
        document.GetAccessPointsArray().Add(std::move(press));
        document.SetFrame(&frame);
    }
    ~DeviceSheetsFixture() override { document.SetFrame(nullptr); }

    // Row and column from 0, as the writer counts them.
    static const ExcelCell* cellAt(const XlsWorksheet& sheet, int row, int column)
    {
        const auto& cells = sheet.Model().CellsByPosition();
        const auto found = cells.find({row + 1, column + 1});
        return found == cells.end() ? nullptr : &found->second;
    }
    static ExcelCellStyle styleAt(const XlsWorksheet& sheet, int row, int column)
    {
        const ExcelCell* cell = cellAt(sheet, row, column);
        return cell ? cell->style : ExcelCellStyle();
    }
    static int border(const XlsWorksheet& sheet, int row, int column, ExcelCellStyle::Edge edge)
    {
        return styleAt(sheet, row, column).borders[edge];
    }
    // In 1/256 of a character, as the writer sets it; 0 for the default width.
    static int widthOf(const XlsWorksheet& sheet, int column)
    {
        const auto width = sheet.Model().ColumnWidth(column + 1);
        return width ? int(*width * 256.0 + 0.5) : 0;
    }
    static bool merged(const XlsWorksheet& sheet, int row1, int column1, int row2, int column2)
    {
        const QRect area(QPoint(column1 + 1, row1 + 1), QPoint(column2 + 1, row2 + 1));
        for (const QRect& merge : sheet.Model().MergedAreas())
            if (merge == area)
                return true;
        return false;
    }
    // The texts of a row from the column on, as far as the last written one.
    static QStringList rowTexts(const XlsWorksheet& sheet, int row, int firstColumn)
    {
        QStringList texts;
        for (const auto& [position, cell] : sheet.Model().CellsByPosition()) {
            if (position.first != row + 1 || position.second <= firstColumn)
                continue;
            while (texts.size() < position.second - 1 - firstColumn)
                texts << QString();
            texts << cell.text;
        }
        while (!texts.isEmpty() && texts.back().isEmpty())
            texts.removeLast();
        return texts;
    }
    QStringList progress() const { return frame.steps.filter(QStringLiteral("SetProgressBar")); }
    QStringList sheetNames() const
    {
        QStringList names;
        for (const auto& sheet : book.Sheets())
            names << sheet->Name();
        return names;
    }

    RecordingApp app;
    CMovrekDoc document;
    DocumentTestHost::RecordingFrame frame;
    DocumentLayoutBuilder layout{document};
    XlsWorkbook book;
    DeviceSheetsWriter writer{document, book};
    LayoutMatrixSpace::ReqMatrix::ColorMap colors{{4, LightYellow}};
};
