#pragma once

#include "modules/checkmatrix/reports/OutLinkPairs.h"

class CRTFWriter;
class CValidationReport;
namespace LayoutMatrixSpace {
class CLayoutESSElement;
class CLayoutElement;
class CLayoutPLC;
class CValidableElement;
} // namespace LayoutMatrixSpace

// The sections an element's validation sheet writes below its tests: the outputs, logic
// expressions, detection devices and resets an input acts through, the comments, the
// elements of an embedded safety device and the PLC parameters of inputs, outputs and PLCs.
class CElementSheetSections
{
public:
    explicit CElementSheetSections(CValidationReport& report);

    // ---- links and comments (CElementSheetSections.cpp)
    void WriteOutputsSection(CRTFWriter& rtf, const OutLinkPairs* outputs, int labelWidth, int width);
    void WriteLogicExpressionsSection(CRTFWriter& rtf, const LogicBlockList* blocks, int e1, int e2, int e3, int e4,
                                      int width);
    void WriteDetectionDevicesSection(CRTFWriter& rtf, LayoutMatrixSpace::CLayoutElement* element, int width);
    void WriteResetsSection(CRTFWriter& rtf, const ResetLinkPairs* resets, int e1, int e2, int width);
    void WriteCommentsSection(CRTFWriter& rtf, LayoutMatrixSpace::CValidableElement* data, int width, bool marked);

    // ---- embedded solutions and parameters (ElementSheetParameters.cpp)
    // The number of elements the ESSD holds; 0, writing nothing, without one.
    int WriteEmbeddedSolutionsSection(CRTFWriter& rtf, LayoutMatrixSpace::CLayoutESSElement* essd, int e1, int e2,
                                      int e3, int width);
    bool WriteInputParametersSection(CRTFWriter& rtf, LayoutMatrixSpace::CLayoutElement* input, int width);
    bool WriteOutputParametersSection(CRTFWriter& rtf, LayoutMatrixSpace::CLayoutElement* output, int width);
    void WritePLCParametersSection(CRTFWriter& rtf, LayoutMatrixSpace::CLayoutPLC* plc, int labelWidth, int width);

private:
    CValidationReport& m_report;
};
