#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class CImageList;
class CRTFWriter;
class CValidationReport;
namespace RisksAssessmentSpace {
class CRiskZone;
}
namespace LayoutMatrixSpace {
class CLayoutElement;
}
namespace PerformanceLevelCalculation {
class FuncDataPLGfx;
}

// The step-by-step validation report by safety function of the graphic PL model: the header
// part (shared with the element report), then each function's part followed by the sheets of
// its elements.
class CSafetyFunctionReport
{
public:
    // Right edges of the landscape summary table and of the components table.
    static constexpr int SummaryEdges = 7;
    static constexpr int ComponentEdges = 9;

    // Writes the sheet of an element into a part of its own; true when written.
    using SheetWriter = std::function<bool(const QString& file, LayoutMatrixSpace::CLayoutElement* element,
                                           bool marked, int& flags)>;

    // The element sheets are those of the element report.
    explicit CSafetyFunctionReport(CValidationReport& report);
    void SetSheetWriter(SheetWriter writer) { m_sheetWriter = std::move(writer); }

    // The whole report joined into the target.
    void WriteSafetyFunctionReport(const QString& target, bool marked, int& flags);
    // The header part at the file; with the summary of every function when asked. True once
    // written and closed.
    bool WriteValidationHeaderPart(const QString& file, bool withSummary, int flags);
    // The number of safety functions met.
    int WriteSafetyFunctionSummary(CRTFWriter& rtf, const int edges[SummaryEdges], int& flags);
    // The function's part; elements receives its layout elements.
    bool WriteSafetyFunctionPart(const QString& file, long id, const PerformanceLevelCalculation::FuncDataPLGfx& function,
                                 std::vector<LayoutMatrixSpace::CLayoutElement*>& elements, int& flags);
    // The number of element rows.
    int WriteSafetyFunctionComponents(CRTFWriter& rtf, const std::vector<LayoutMatrixSpace::CLayoutElement*>& elements,
                                      const int edges[ComponentEdges]);

private:
    // A function of the summary with its elements, and one row of it.
    struct SummaryFunction
    {
        long id = 0;
        PerformanceLevelCalculation::FuncDataPLGfx* function = nullptr;
        std::vector<LayoutMatrixSpace::CLayoutElement*> elements;
    };
    struct SummaryRow
    {
        const RisksAssessmentSpace::CRiskZone& point;
        int pointIndex;
        const SummaryFunction& entry;
        // The function's number among those met, and the element's row in it.
        int number;
        size_t row;
        bool firstOfPoint;
        bool pointGrouped;
        // The border width the row before ended with.
        int previousWidth;
    };

    void writeSummaryHeadings(CRTFWriter& rtf, const int edges[SummaryEdges]);
    void writeSummaryRow(CRTFWriter& rtf, const int edges[SummaryEdges], const SummaryRow& place,
                         const CImageList& icons);
    // "code : type" in bold, the description below.
    void writeElementName(CRTFWriter& rtf, const LayoutMatrixSpace::CLayoutElement& element);
    void writeComponentHeadings(CRTFWriter& rtf, const int edges[ComponentEdges]);
    void writeComponentRow(CRTFWriter& rtf, const int edges[ComponentEdges], LayoutMatrixSpace::CLayoutElement& element,
                           bool kindStarts, bool kindGoesOn, int size);

    CValidationReport& m_report;
    SheetWriter m_sheetWriter;
};
