#pragma once

#include "modules/checkmatrix/reports/OutLinkPairs.h"

#include <QString>

class CRTFWriter;
class CValidationReport;
namespace LayoutMatrixSpace {
class CLayoutElement;
class CValidableElement;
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
    // its usable width), else into a part of its own opened at file.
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
    // Fills the counts by test kind; the number of the element's tests.
    static int CountElementTests(LayoutMatrixSpace::CLayoutElement* element, int counts[TestKinds]);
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
    CValidationReport& m_report;
};
