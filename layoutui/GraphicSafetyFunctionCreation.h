#pragma once

class CMovrekDoc;
class QWidget;

namespace RisksAssessmentSpace {
class CRiskZone;
}

namespace LayoutMatrixUI {

// What the graphic model's safety-function editor, run in creation mode, came to.
struct GraphicSafetyFunctionCreation
{
    // The safety function created or picked; 0 when the editor was cancelled or gave nothing
    // to add; -1 when the document refused the new one.
    long id = 0;
    // The function was added to the project here.
    bool created = false;
};

// Runs the editor for a new safety function of the layout, starting on the access point
// (null: the editor's own), and adds what it defines to the document with the editor's
// required level, taken as the level of the source given (PerformanceLevelCalculation::sfPLFrom).
GraphicSafetyFunctionCreation CreateGraphicSafetyFunction(CMovrekDoc& document, QWidget* parent,
                                                          RisksAssessmentSpace::CRiskZone* accessPoint,
                                                          int levelSource);

} // namespace LayoutMatrixUI
