#pragma once

#include "document/SafetyFunctionEditing.h"

#include <QString>
#include <QtGlobal>

#include <map>
#include <set>
#include <vector>

class CLogFont;
class CMovrekDoc;
class CRuntimeClass;
class QString;
class QWidget;
namespace LayoutMatrixSpace {
class CLayoutElement;
}
namespace RisksAssessmentSpace {
class CRiskZone;
class ModeData;
class userDefHRN;
} // namespace RisksAssessmentSpace

// The dialogs the project document runs. Without a factory installed every dialog answers
// Cancel.
class IDocumentDialogs
{
public:
    virtual ~IDocumentDialogs() = default;

    // The font dialog over the main window, started from the font and colour given; true on OK
    // with both changed to the choice.
    virtual bool ChooseFont(CLogFont& font, quint32& colour) = 0;
    // Where the layout background comes from, asked over the parent (the main window for
    // null): false on Cancel, else source 0 for the access-point drawing's picture and 1 for
    // a new picture file.
    virtual bool ChooseLayoutBackgroundSource(QWidget* parent, int& source) = 0;
    // An existing file chosen over the main window with the "description|pattern|...||"
    // filter, starting in the folder; empty on Cancel.
    virtual QString AskOpenFile(const QString& filter, const QString& folder) = 0;
    // The layout's element picker over the parent (the main window for null), offering the
    // document's elements of the class but those of the ids left out; true on OK with the
    // elements checked.
    virtual bool SelectLayoutElements(QWidget* parent, CMovrekDoc& document, const CRuntimeClass* runtimeClass,
                                      const std::set<long>& leftOut,
                                      std::vector<LayoutMatrixSpace::CLayoutElement*>& selected) = 0;

    // The save-file dialog over the main window proposing the file name, with the default
    // extension ("*.xml") and the filter ("description|pattern|...||"); the chosen path, or
    // empty after Cancel.
    virtual QString AskSaveFileName(const QString&, const QString&, const QString&) { return {}; }

    // ---- the safety-function editors and the level-raising dialog, over the parent (the main
    // window for null); each answers Cancel (false) until its dialog is installed.
    // The editor of the PL model in use for a corrective measure of the request's hazard;
    // true on OK with the choice filled.
    virtual bool ChooseGraphicSafetyFunction(QWidget*, const SafetyFunctionEditorRequest&, GraphicSafetyFunctionChoice&)
    {
        return false;
    }
    virtual bool ChooseStandardSafetyFunction(QWidget*, const SafetyFunctionEditorRequest&,
                                              StandardSafetyFunctionChoice&)
    {
        return false;
    }
    // The editor shows the safety function without a hazard; true on OK with edited holding
    // the definition the user left.
    virtual bool EditGraphicSafetyFunction(QWidget*, const PerformanceLevelCalculation::FuncDataPLGfx&,
                                           PerformanceLevelCalculation::FuncDataPLGfx&)
    {
        return false;
    }
    virtual bool EditStandardSafetyFunction(QWidget*, const PerformanceLevelCalculation::FuncData&,
                                            PerformanceLevelCalculation::FuncData&)
    {
        return false;
    }
    // The new required levels of the hazard's measures; true on OK with the records.
    virtual bool ChangeMeasurePLrs(QWidget*, CMovrekDoc&, RisksAssessmentSpace::CRiskZone&,
                                   RisksAssessmentSpace::RiskData&, std::vector<MeasurePLrRecord>&)
    // ---- access points, tasks and modes; each true on OK
    // How a copy of the access point takes its graphic safety functions: the choices map
    // safety-function ids to 1 (a copy of its own) or another value (shared with the source).
    virtual bool ChooseAccessPointCopyOptions(CMovrekDoc& /*document*/, int /*accessPointId*/,
                                              std::map<long, int>& /*choices*/)
    {
        return false;
    }
    // The modes dialog over the scoring, adding the modes chosen to the access point; with the
    // task-step flag they are steps of the task of that id.
    virtual bool AddAccessPointModes(RisksAssessmentSpace::userDefHRN& /*scoring*/, int /*taskStep*/, int /*taskId*/,
                                     RisksAssessmentSpace::CRiskZone& /*point*/)
    {
        return false;
    }
    virtual bool EditAccessPointMode(RisksAssessmentSpace::CRiskZone& /*point*/, RisksAssessmentSpace::ModeData& /*mode*/)
    {
        return false;
    }
};
