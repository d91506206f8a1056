#pragma once

#include "modules/checkmatrix/reports/CElementSheetSections.h"
#include "modules/checkmatrix/reports/OutLinkPairs.h"
#include "reports/RtfFormats.h"

#include <QString>

#include <functional>
#include <vector>

class CRTFWriter;
class CValidationReport;
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutObject;
class CValidableElement;
class ValidationParam;
} // namespace LayoutMatrixSpace

// The element validation report and the validation sheet of one element: its header, tests,
// test results and completion block, with the sections of CElementSheetSections.
class CElementSheetWriter
{
public:
    // The six test counts of an element, by test kind.
    static constexpr int TestKinds = 6;
    // More output pairs than this: the tests are listed and their statuses tabled apart.
    static constexpr int MaxOutputsInOneTable = 10;

    explicit CElementSheetWriter(CValidationReport& report);

    // The whole report, each kind of element in turn (resets, inputs, outputs, auxiliary
    // relays, PLCs, safety relays, ESSDs), joined into the target.
    void WriteElementsReport(const QString& target, bool marked, int& flags);

    // The sheet of the element by its kind; false for another kind. Into rtf when given (width
    // its usable width), else into a part of its own opened at file. The sheet writes no
    // headings whatever flags holds.
    bool WriteElementSheet(const QString& file, CRTFWriter* rtf, int width, LayoutMatrixSpace::CLayoutElement* element,
                           bool landscape, bool marked, int& flags);
    bool WriteInputSheet(const QString& file, CRTFWriter* rtf, int width, LayoutMatrixSpace::CLayoutElement* element,
                         bool landscape, bool marked, int& flags);
    bool WriteOutputSheet(const QString& file, CRTFWriter* rtf, int width, LayoutMatrixSpace::CLayoutElement* element,
                          bool landscape, bool marked, int& flags);
    bool WriteResetSheet(const QString& file, CRTFWriter* rtf, int width, LayoutMatrixSpace::CLayoutElement* element,
                         bool landscape, bool marked, int& flags);
    bool WriteAuxRelaySheet(const QString& file, CRTFWriter* rtf, int width,
                            LayoutMatrixSpace::CLayoutElement* element, bool landscape, bool marked, int& flags);
    bool WritePLCSheet(const QString& file, CRTFWriter* rtf, int width, LayoutMatrixSpace::CLayoutElement* element,
                       bool landscape, bool marked, int& flags);
    bool WriteSafetyRelaySheet(const QString& file, CRTFWriter* rtf, int width,
                               LayoutMatrixSpace::CLayoutElement* element, bool landscape, bool marked, int& flags);
    bool WriteESSDSheet(const QString& file, CRTFWriter* rtf, int width, LayoutMatrixSpace::CLayoutElement* element,
                        bool landscape, bool marked, int& flags);

    // ---- header blocks (ElementSheetHeaders.cpp)
    // One row: picture, tag, description, kind, up to the width; inputs and outputs.
    void WriteSheetHeaderLine(CRTFWriter& rtf, LayoutMatrixSpace::CValidableElement* data, int e1, int e2, int e3,
                              int e4, int width);
    // Four rows; the other kinds.
    void WriteSheetHeader(CRTFWriter& rtf, LayoutMatrixSpace::CValidableElement* data, int e1, int e2, int e3, int e4,
                          int width);

    // ---- test sections (ElementSheetTests.cpp)
    // Fills the counts by test kind (totals of IO-Check, Normal, Abnormal, then the passed
    // ones); the number of the element's tests. An input counts what its links ran.
    int CountElementTests(LayoutMatrixSpace::CLayoutElement* element, int counts[TestKinds]) const;
    void WriteTestCompletionBlock(CRTFWriter& rtf, LayoutMatrixSpace::CLayoutElement* element, int e1, int e2, int e3,
                                  int e4, int width, bool withSignature);
    // For an input, fills the lists given and answers the number of its output pairs once its
    // table was written (or WriteOutputTestStatusTable's answer beyond MaxOutputsInOneTable);
    // 0 for any other element or when nothing was written.
    int WriteTestValidationTable(CRTFWriter& rtf, LayoutMatrixSpace::CLayoutElement* element, OutLinkPairs* outputs,
                                 ResetLinkPairs* resets, LogicBlockList* blocks, int numberEdge, int descriptionEdge,
                                 int typeWidth, int statusWidth, int width);
    int WriteTestListTable(CRTFWriter& rtf, LayoutMatrixSpace::CValidableElement* data, int numberEdge, int typeWidth,
                           int width);
    int WriteOutputTestStatusTable(CRTFWriter& rtf, LayoutMatrixSpace::CValidableElement* data,
                                   OutLinkPairs* outputs, int labelWidth, int width);

private:
    // A table's row margins set and its paragraphs kept together; the caller's formats back
    // once the table is written, keep-together off.
    class TableFormats
    {
    public:
        TableFormats(CRTFWriter& rtf, int cellMargin);
        ~TableFormats();
        TableFormats(const TableFormats&) = delete;
        TableFormats& operator=(const TableFormats&) = delete;

    private:
        CRTFWriter& m_rtf;
        RTF_TABLEROW_FORMAT m_row;
        RTF_PARAGRAPH_FORMAT m_paragraph;
        RTF_TABLECELL_FORMAT m_cell;
    };

    // What a sheet writes between its frame's headings and its close.
    using SheetContent = std::function<void(CRTFWriter& rtf, int width)>;
    // Opens the part when no rtf is given, writes the list table, the page break and the
    // headings, then the content; the answer of a sheet writer.
    bool WriteFramedSheet(const QString& file, CRTFWriter* rtf, int width, bool landscape, int& flags,
                          const QString& heading, const SheetContent& content);
    void WriteHeadings(CRTFWriter& rtf, int& flags, const QString& heading);
    void WritePageBreak(CRTFWriter& rtf);
    // The header line and completion block of an input or output sheet; its validation data.
    LayoutMatrixSpace::CValidableElement* WriteInputOutputTop(CRTFWriter& rtf, LayoutMatrixSpace::CLayoutElement* element,
                                                              int width);
    // The notes of failed steps of the input's outputs; nothing when there is none.
    void WriteOutputTestNotes(CRTFWriter& rtf, const OutLinkPairs& outputs, int width);
    // The device sheets (resets, auxiliary and safety relays, PLCs): header block, completion
    // block with the signature, then the tests; the PLC's parameters come between.
    bool WriteDeviceSheet(const QString& file, CRTFWriter* rtf, int width, LayoutMatrixSpace::CLayoutElement* element,
                          bool landscape, bool marked, int& flags, bool ofKind, const QString& heading,
                          bool emptyBeforeComments,
                          const std::function<void(CRTFWriter&, int width)>& afterCompletion = {});
    // The sheets of the elements an ESSD holds, each on a page of its own.
    void WriteContainedSheets(CRTFWriter& rtf, int width, const std::vector<LayoutMatrixSpace::CLayoutElement*>& contained,
                              bool landscape, bool marked);
    bool HasTests(LayoutMatrixSpace::CLayoutElement* element) const;

    // ---- cells shared by the sheet's tables
    // A cell of the background holding the text, in the alignment and weight.
    static void WriteCell(CRTFWriter& rtf, int edge, int colour, const QString& text, int alignment, bool bold);
    // A status cell: on the pass colour, or on the fail colour in bold; bold off after it.
    static void WriteStatusCellText(CRTFWriter& rtf, int edge, bool passed, const QString& text);
    static void WriteStatusCell(CRTFWriter& rtf, int edge, bool passed);
    static void WriteEmptyParagraph(CRTFWriter& rtf);
    static void WriteTestTableTitle(CRTFWriter& rtf, int width);
    // A cell whose text keeps its line breaks.
    void WriteSplitCell(CRTFWriter& rtf, int edge, int colour, const QString& text, int alignment);
    // The output's user code where the layout shows user codes and it has one, else its tag.
    static QString OutputLabel(const LayoutMatrixSpace::CLayoutObject* output);
    // The text upper-cased in the user's language.
    static QString UserUpper(const QString& text);
    // The key and the name of a test type code; empty past the known types.
    static QString TypeKey(int type);
    static QString TestTypeName(int type);
    // The status text of a result.
    static QString StatusText(int passed);

    // ---- header pieces (ElementSheetHeaders.cpp)
    // The picture cell opening the merged first column: the element's picture, beside its
    // ESSD's when inside one; the label column's extra offset.
    int WriteHeaderPictureCell(CRTFWriter& rtf, LayoutMatrixSpace::CLayoutElement& element, int e1, int size,
                               int sizeOfTwo);
    static QString KindLabel(const LayoutMatrixSpace::CLayoutElement& element);
    static QString HeaderTag(const LayoutMatrixSpace::CLayoutElement& element, bool asContainer);
    // The label with ":" appended when the language database gave it.
    static QString LabelWithColon(const QString& section, const QString& key, const QString& englishDefault);

    // ---- test pieces (ElementSheetTests.cpp)
    void WriteLogicStatusCell(CRTFWriter& rtf, LayoutMatrixSpace::CLayoutElement& element, int edge);
    // Number, description, type and status of a test at the four edges.
    void WriteTestRow(CRTFWriter& rtf, const LayoutMatrixSpace::ValidationParam& test, const int edges[4]);
    void WriteTestDescription(CRTFWriter& rtf, const LayoutMatrixSpace::ValidationParam& test);
    // The tests of the subsystems an ESSD refers to, under a merged column of their names.
    void WriteSubsystemRows(CRTFWriter& rtf, LayoutMatrixSpace::CLayoutElement& element, const int edges[5]);
    void WriteOutputColumnHeader(CRTFWriter& rtf, LayoutMatrixSpace::CLayoutElement& input, const OutLinkPair& pair,
                                 int edge, int columnWidth);
    void WriteOutputStatusCells(CRTFWriter& rtf, const OutLinkPair& pair, int testCount, int labelWidth,
                                int columnWidth);

    CValidationReport& m_report;
    CElementSheetSections m_sections;
};
