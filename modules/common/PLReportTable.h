#pragma once

#include "reports/CRTFWriter.h"

#include <QString>

#include <initializer_list>
#include <vector>

class CMovrekDoc;

// The conventions every table of the module's report part follows: the document's default
// table format with the table's cell margins, rows whose cells are all declared before they
// are filled, header rows repeated on each page and kept whole, and the report's colours.
// A table restores the margins it replaced and leaves later text outside itself when it
// finishes (at the latest when it goes out of scope).
class PLReportTable
{
public:
    // Indexes into the report colour list.
    static constexpr int Black = 0;
    // A value that fails a requirement, (255,101,101).
    static constexpr int Failing = 1;
    static constexpr int HeaderShade = 2;
    static constexpr int BodyShade = 3;
    // Cell margins of the summary and replacement tables, and of the detail tables.
    static constexpr int SummaryMargin = 70;
    static constexpr int DetailMargin = 43;
    enum Alignment { Left = 0, Centred = 1, Right = 2 };

    // Applies the default format with the cell margins on all four sides; cells are shaded as
    // headers until SetShading says otherwise.
    PLReportTable(CRTFWriter& file, const CMovrekDoc& document, int cellMargin);
    ~PLReportTable();
    PLReportTable(const PLReportTable&) = delete;
    PLReportTable& operator=(const PLReportTable&) = delete;

    CRTFWriter& File() { return m_file; }
    RTF_PARAGRAPH_FORMAT& Paragraph() { return m_file.GetParagraphFormat(); }

    // The background of the cells declared from now on.
    void SetShading(int colour);
    // A row whose cells end at the edges (twips from the row's left edge); a header row is
    // repeated on every page and kept on one. firstMerge merges the first cell vertically.
    void StartRow(const std::vector<int>& edges, bool header = false,
                  CRTFWriter::Merge firstMerge = CRTFWriter::NoMerge);
    void EndRow() { m_file.EndTableRow(); }

    // The text as the cell's one paragraph, in the alignment, colour and weight given, which
    // last only for this cell; then the cell ends.
    void Cell(const QString& text, int alignment, int colour = Black, bool bold = false);
    // A cell left without a paragraph.
    void EmptyCell() { m_file.EndTableCell(); }
    // Ends a cell whose paragraphs the caller wrote.
    void EndCell() { m_file.EndTableCell(); }

    // Restores the cell margins and clears the table-paragraph and keep-with-next flags.
    void Finish();

private:
    CRTFWriter& m_file;
    RTF_TABLEROW_FORMAT m_previousRow;
    bool m_finished = false;
};

// What the report's section writers share beyond their tables.
namespace PLReport {

// The report texts of the module: the host's text of the key, or the default.
QString Text(const char* section, const char* key, const char* defaultText);

// The sizes of body text and of the summary tables' text, in half-points.
int BodyFontSize(const CMovrekDoc& document);
int TableFontSize(const CMovrekDoc& document);

// Numbers as the report shows them, whatever the locale: "%.2f" and "%.2e".
QString Fixed2(double value);
QString Exponent2(double value);

// The bold colour of a fault exclusion, (255,180,70).
int FaultExclusionColour(const CMovrekDoc& document);
// "FE" as the cell's paragraph, bold in that colour and centred; the cell ends.
void FaultExcludedCell(PLReportTable& table, const CMovrekDoc& document);

// The module's 16x16 picture of the id, written at 35x35.
void InsertBitmapIcon(CRTFWriter& file, int bitmapId);

// The title as a numbered heading of the level, 70 twips above what follows.
void Heading(CRTFWriter& file, CMovrekDoc& document, const QString& title, int level);
// When the document's page-break-before state is set: a page break in empty paragraphs, so
// that what follows starts on a new page.
void PendingPageBreak(CRTFWriter& file, const CMovrekDoc& document);
// A rule of the size under an empty paragraph 120 twips below the text, then a new empty
// paragraph without it.
void LineSeparator(CRTFWriter& file, int size);

// The records of a report's safety-function list that belong to the access point, in list
// order; records without a function are left out.
template <class Record, class AccessPoint>
std::vector<const Record*> RecordsOf(const std::vector<Record>& records, const AccessPoint* accessPoint)
{
    std::vector<const Record*> found;
    for (const Record& record : records)
        if (record.accessPoint == accessPoint && record.safetyFunction)
            found.push_back(&record);
    return found;
}

} // namespace PLReport
