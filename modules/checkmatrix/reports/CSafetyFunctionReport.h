#pragma once

#include <QString>

#include <vector>

class CRTFWriter;
class CValidationReport;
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

    explicit CSafetyFunctionReport(CValidationReport& report);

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
    CValidationReport& m_report;
};
