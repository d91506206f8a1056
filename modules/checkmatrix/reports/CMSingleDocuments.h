#pragma once

#include <QString>

class CMovrekDoc;
class QWidget;
namespace RisksAssessmentSpace {
class CRiskZone;
class MCData;
class ModeData;
} // namespace RisksAssessmentSpace

// The documents of one access point's measures or of one measure that the measure validation
// dialog writes into the user's documents folder and offers to open.
namespace CMSingleDocuments {

// The folder the documents go into; tests replace it through QStandardPaths' test mode.
QString DocumentsFolder();
// The document of the access point's measures; its path, empty when nothing was written: the
// user may not edit the project, there is nothing to write, or the file could not be written
// (the user is told of that one).
QString WriteAccessPointCMDocument(CMovrekDoc& document, RisksAssessmentSpace::CRiskZone* accessPoint,
                                   QWidget* parent);
// The document of one measure of the hazard at the index of the mode.
QString WriteSingleCMDocument(CMovrekDoc& document, RisksAssessmentSpace::CRiskZone* accessPoint,
                              RisksAssessmentSpace::ModeData* mode, int hazardIndex,
                              RisksAssessmentSpace::MCData* measure, QWidget* parent);

} // namespace CMSingleDocuments
