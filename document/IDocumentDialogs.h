#pragma once

#include "document/SafetyFunctionEditing.h"
#include "layout/CLayoutObjectList.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "riskdata/RiskData.h"

#include <QDebug>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class CLogFont;
class CPicture;
class CMovrekDoc;
class CRuntimeClass;
class QPrinter;
class QString;
class QWidget;
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutPictogram;
class CLayoutEMSElement;
class CLayoutESSElement;
} // namespace LayoutMatrixSpace
namespace PerformanceLevelCalculation {
class BElement;
class Subsistema;
} // namespace PerformanceLevelCalculation
namespace UniversalDb {
class CProductDataReg;
}
namespace RisksAssessmentSpace {
class CAnalisysTask;
class CRiskZone;
class MCData;
class HRNGapData;
class ModeData;
class RiskGenData;
class userDefHRN;
} // namespace RisksAssessmentSpace

// ---- what the hazard dialogs and the norm calculators exchange with the document
// How a hazard record on the clipboard joins an access point.
struct HazardPasteChoice
{
    enum Option : int { CopyAllHazard = 0, CopySourceModeToDestinationMode = 1 };
    int option = CopyAllHazard;
    // Only the modes both access points have take the hazard.
    bool existingOnly = false;
    // The mode the source's mode goes into, for CopySourceModeToDestinationMode.
    RisksAssessmentSpace::ModeData* destination = nullptr;
};
// The norm calculators of the pre-calculated hazards that keep their values as saved
// control values.
enum class HazardCalculator { Acoustic, Thermal, Vibration, Radiation };
// Every kind of hazard pre-calculation, as the factory is asked whether it has one.
enum class PreCalculationKind { Acoustic, Thermal, Vibration, Radiation, Chemical, Collaborative };
// What such a calculator starts from (values) and gives on OK.
struct HazardCalculation
{
    RisksAssessmentSpace::collectionOfValueItemForDialog values;
    QString result;
    int applies = 0;
};
// The chemical calculator's substances, exposures and units, in and out.
struct ChemicalCalculation
{
    std::vector<std::unique_ptr<RisksAssessmentSpace::SustanciaData>> substances;
    std::vector<std::unique_ptr<RisksAssessmentSpace::ExpData>> exposures;
    int timeUnits = 0;
    int ciUnits = 0;
    float EDi = 0.0f;
    float ECi = 0.0f;
    int applies = 0;
};
// The robot contact calculator: contact type 0 (hazard code 118) or 1 (code 119) and the
// contact parameters, in and out; a new hazard keeps the type its code chose.
struct CollaborativeCalculation
{
    int contactType = 0;
    bool typeMayChange = true;
    RisksAssessmentSpace::collabHazardParams params;
    QString result;
    int applies = 0;
};
// The required level a copied corrective measure takes, of the kind MCData::SetPlrOrSIL takes.
struct CopiedMeasureLevel
{
    NormativeDialogs::RequiredLevel Level;
    int SILKind = 0;
};
// What the safety-function and PLr dialog gives for copied measures: one definition per
// measure whose safety function is duplicated (of the PL model in use) and one level per
// measure that takes new PLr values.
struct CopiedMeasureEdits
{
    std::vector<PerformanceLevelCalculation::FuncData> standard;
    std::vector<PerformanceLevelCalculation::FuncDataPLGfx> graphic;
    std::vector<CopiedMeasureLevel> levels;
};

// What the input dialog asks for: its caption, prompt and starting text, the longest text
// and whether line breaks and an empty text are accepted.
struct TextInputRequest
{
    QString caption;
    QString prompt;
    QString text;
    int limit = 260;
    bool newLines = false;
    bool emptyAllowed = false;
};

// ---- what the assessment views exchange with the dialogs of other subsystems
// What the task editor gives on OK besides the task: the task whose steps the new one copies
// (0 none) and what the copies take.
struct TaskEditorChoice
{
    int sourceTaskId = 0;
    int copyFinalHRN = 0;
    int copyFinalHRNAndMeasures = 0;
    int copyGap = 0;
};
// The applied measures chosen to copy, with the hazard and access point they come from.
struct AppliedMeasureChoice
{
    RisksAssessmentSpace::RiskData* source = nullptr;
    RisksAssessmentSpace::CRiskZone* sourcePoint = nullptr;
    std::vector<RisksAssessmentSpace::MCData*> measures;
};

// ---- what the copy filter and the pictogram editor exchange with the document
// The kinds of data the copy filter offers besides the ungated ones: those a source lacks
// are shown greyed and never ticked.
struct ElementCopyFilterRequest
{
    bool links = true;
    bool plData = false;
    bool triggeredFunctions = false;
    bool accessories = false;
    bool image = false;

    // Links offered, the other four as the flags hold their kinds.
    static ElementCopyFilterRequest FromCopyFlags(quint32 flags);
    bool operator==(const ElementCopyFilterRequest&) const = default;
};
// What the pictogram editor gives on OK; picture is null when none was loaded.
struct PictogramEdit
{
    int accessPointId = -1;
    QString description;
    QString location;
    std::unique_ptr<CPicture> picture;
};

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
    // A picture file chosen with the program's picture filter, starting in the user's picture
    // folder; empty on Cancel.
    QString AskOpenPictureFile();
    // The layout's element picker over the parent (the main window for null), offering the
    // document's elements of the class but those of the ids left out; true on OK with the
    // elements checked.
    virtual bool SelectLayoutElements(QWidget* parent, CMovrekDoc& document, const CRuntimeClass* runtimeClass,
                                      const std::set<long>& leftOut,
                                      std::vector<LayoutMatrixSpace::CLayoutElement*>& selected) = 0;
    // The PLC re-assignment of elements just taken into the document, over the main window;
    // it changes the elements itself.
    virtual void ChangeElementsPLC(CMovrekDoc& document, LayoutMatrixSpace::CLayoutObjectList& elements) = 0;

    // The save-file dialog over the main window proposing the file name, with the default
    // extension ("*.xml") and the filter ("description|pattern|...||"); the chosen path, or
    // empty after Cancel.
    virtual QString AskSaveFileName(const QString&, const QString&, const QString&) { return {}; }
    // The colour dialog over the parent (the main window for null), started from the colour
    // (0xBBGGRR); true on OK with the colour changed to the choice.
    virtual bool ChooseColor(QWidget*, quint32&) { return false; }
    // ---- the hazard table's pictures
    // The image viewer over the parent (the main window for null) on the picture, which stays the
    // caller's; true when it was shown.
    virtual bool ViewPicture(QWidget*, const CPicture&) { return false; }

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
    {
        return false;
    }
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
    // The access point's form over the parent (the main window for null), detail the picture
    // of the drawing under it; on OK with the edit rights the access point holds the number,
    // description, type, picture and machine limits the user left. True on OK.
    virtual bool EditAccessPointData(QWidget*, CMovrekDoc&, RisksAssessmentSpace::CRiskZone&, const QImage& /*detail*/)
    {
        return false;
    }
    // ---- hazards; each answers Cancel (false) until its dialog is installed
    // The hazard selection dialog over the main window for the hazard being created, which
    // takes the results of a pre-calculation the choice asks for; true on OK with the codes
    // chosen.
    virtual bool SelectHazards(RisksAssessmentSpace::RiskData&, std::vector<int>&) { return false; }
    // The paste options for the access point and its mode over the main window.
    virtual bool ChooseHazardPaste(RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData*,
                                   HazardPasteChoice&)
    {
        return false;
    }
    // The manual order of the access point's hazards over the parent: old index -> new index.
    virtual bool SortHazards(QWidget*, RisksAssessmentSpace::CRiskZone&, std::map<unsigned, unsigned>&)
    {
        return false;
    }
    // Over the parent, for the measures just copied into the hazard at the positions: those
    // whose safety function is duplicated and those that take new PLr values.
    virtual bool FilterCopiedMeasures(QWidget*, const CMovrekDoc&, RisksAssessmentSpace::CRiskZone*,
                                      RisksAssessmentSpace::RiskData&,
                                      const std::vector<int>&, bool /*otherAccessPoint*/, std::vector<int>&,
                                      std::vector<int>&)
    {
        return false;
    }
    // The safety-function and PLr dialog over the parent for those two lists.
    virtual bool ModifyCopiedMeasures(QWidget*, const RisksAssessmentSpace::userDefHRN&,
                                      RisksAssessmentSpace::CRiskZone*, CMovrekDoc&, RisksAssessmentSpace::RiskData&,
                                      const std::vector<int>& /*duplicated*/, const std::vector<int>& /*newPLr*/,
                                      CopiedMeasureEdits&)
    {
        return false;
    }
    // The norm calculators over the main window; true on OK with the record filled.
    virtual bool RunHazardCalculator(HazardCalculator, HazardCalculation&) { return false; }
    // Whether the norm calculator of the kind is there to run; while it is not, a hazard that
    // asks for that pre-calculation is taken without it.
    virtual bool IsHazardCalculatorInstalled(PreCalculationKind) const { return false; }
    virtual bool RunChemicalCalculator(ChemicalCalculation&) { return false; }
    virtual bool RunCollaborativeCalculator(CollaborativeCalculation&) { return false; }
    // The product copy options over the parent, offering the options given, those the
    // element lacks checked first (UniversalDb::UDMCopyOptionsFlags); the options chosen,
    // 0 on Cancel.
    virtual unsigned ChooseProductCopyOptions(QWidget*, unsigned, unsigned) { return 0; }
    // ---- copying current safeguards (app/CDocumentDialogsSafeguards.cpp)
    // Safeguards of any hazard of the document picked over the parent, starting at the access
    // point of that id (byTasks as the project is assessed); true on OK with the hazard's gap
    // data and the positions of the safeguards ticked in it.
    virtual bool ChooseSafeguardsToCopy(QWidget*, CMovrekDoc&, int /*byTasks*/, int /*accessPointId*/,
                                        const RisksAssessmentSpace::HRNGapData*& /*source*/,
                                        std::vector<int>& /*positions*/)
    {
        return false;
    }
    // ---- the assessment views' dialogs of other subsystems, over the parent (the main window
    // for null); each answers Cancel (false) until its dialog is installed
    // The task editor adding (mode 0) or editing (mode 1) the task of the access point; true
    // on OK with the task and the choice filled.
    virtual bool EditTask(QWidget*, int /*mode*/, RisksAssessmentSpace::CAnalisysTask&, RisksAssessmentSpace::CRiskZone&,
                          TaskEditorChoice&)
    {
        return false;
    }
    // The applied-measure selection among the document's access points, the one given preset;
    // true on OK with the choice.
    virtual bool SelectAppliedMeasures(QWidget*, CMovrekDoc&, RisksAssessmentSpace::CRiskZone*, AppliedMeasureChoice&)
    {
        return false;
    }
    // The web image search started from the query; true on OK with the picture chosen.
    virtual bool SearchWebImage(QWidget*, const QString& /*query*/, QImage& /*chosen*/) { return false; }
    // The product browser over the product library, filtered by the element type; true on OK
    // with the product chosen.
    virtual bool BrowseUDMProduct(QWidget*, int /*elementType*/, UniversalDb::CProductDataReg& /*chosen*/)
    {
        return false;
    }
    // The video player, on videoFile when one is given; true on OK with the frame captured and
    // videoFile the file it came from.
    virtual bool CaptureVideoFrame(QWidget*, QString& /*videoFile*/, QImage& /*frame*/) { return false; }
    // The webcam capture with the option value; true on OK with the picture taken.
    virtual bool CaptureWebcamImage(QWidget*, int /*option*/, QImage& /*captured*/) { return false; }
    // ---- the hazard table's editors (hazard editing); each answers Cancel (false) until its
    // dialog is installed
    // The read-only list of the access point's reference group over the parent; a message
    // heads it as a warning, a non-zero job flag titles the first column for tasks.
    virtual void ShowHazardReferences(QWidget*, RisksAssessmentSpace::CRiskZone&, unsigned /*group*/,
                                      int /*jobColumn*/, const QString& /*message*/)
    {
    }
    // The HRN dialog over the parent for one factor set (0 initial, 1 final, 2 gap) of the
    // hazard; true on OK with the factor map (factor id -> value id) and the HRN chosen.
    virtual bool EditHazardHRN(QWidget*, const RisksAssessmentSpace::userDefHRN&, const RisksAssessmentSpace::RiskData&,
                               int /*factorSet*/, std::map<int, int>& /*factors*/, int& /*hrn*/)
    {
        return false;
    }
    // What the corrective-measure list reports: whether it changed the hazard's measures and,
    // on OK, the measure to edit and whether the list created it just now.
    struct HazardMeasureChoice
    {
        bool changed = false;
        int measure = RisksAssessmentSpace::RiskData::NullPosition;
        bool created = false;
    };
    // The corrective-measure list of the hazard over the parent; true on OK.
    virtual bool SelectHazardMeasure(QWidget*, bool /*byTasks*/, RisksAssessmentSpace::RiskData&,
                                     RisksAssessmentSpace::RiskGenData&, RisksAssessmentSpace::CRiskZone&,
                                     int /*hazardNumber*/, HazardMeasureChoice&)
    {
        return false;
    }
    // The corrective-measure wizard over the parent for the measure at that position.
    virtual bool EditHazardMeasure(QWidget*, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::RiskData&,
                                   int /*measure*/, RisksAssessmentSpace::RiskGenData&)
    {
        return false;
    }
    // ---- the copy filter and the pictogram editor (app/CDocumentDialogsLayoutElements.cpp)
    // The copy-filter dialog over the main window with the kinds the request offers; true on
    // OK with the flags of the items ticked.
    virtual bool ChooseElementCopyFlags(const ElementCopyFilterRequest& /*request*/, quint32& /*flags*/)
    {
        return false;
    }
    // The pictogram editor over the parent (the main window for null), offering the document's
    // access points; true on OK with the edit filled.
    virtual bool EditPictogram(QWidget* /*parent*/, const CMovrekDoc& /*document*/,
                               const LayoutMatrixSpace::CLayoutPictogram& /*pictogram*/, PictogramEdit& /*edit*/)
    {
        return false;
    }
    // ---- the initial gap statuses of a hazard (app/CDocumentDialogsGapStatus.cpp); each true on OK
    // One text asked over the parent, starting from the request's text.
    virtual bool AskText(QWidget*, const TextInputRequest&, QString& /*text*/) { return false; }
    // The statuses of the gap data edited on a copy, which holds them after OK; the copy flag
    // and the access point go on to the safeguard copy dialog over the document.
    virtual bool EditGapStatuses(QWidget*, CMovrekDoc&, int /*copyFlag*/, int /*copyAccessPoint*/,
                                 const RisksAssessmentSpace::HRNGapData& /*gapData*/,
                                 RisksAssessmentSpace::HRNGapData& /*edited*/)
    {
        return false;
    }
    // ---- the assessment views (CAssessmentFormView)
    // The preferences dialog on its hazard table page over the parent; true when changed.
    virtual bool EditHazardTablePreferences(QWidget* /*parent*/) { return false; }
    // ---- embedded safety device editors (app/CDocumentDialogsDevices.cpp)
    // What a device editor leaves for the document whichever button closed it: the access point
    // (and whether the contained elements go with the device) and the texts, which keep the
    // device's own values unless OK took the edits.
    struct DeviceEditorValues
    {
        // OK closed the editor: only then the device takes the values.
        bool accepted = false;
        int accessPointId = -1;
        int placeContained = 0;
        QString description;
        QString location;
        QString reference;
        QString manufacturer;
        QString userCode;
    };
    // The device's editor over the parent (the main window for null); false when no editor was
    // shown, so there are no values.
    virtual bool EditESSDevice(QWidget*, CMovrekDoc&, LayoutMatrixSpace::CLayoutESSElement&, DeviceEditorValues&)
    {
        return false;
    }
    virtual bool EditEMSDevice(QWidget*, CMovrekDoc&, LayoutMatrixSpace::CLayoutEMSElement&, DeviceEditorValues&)
    {
        return false;
    }
    // ---- the safety-solution catalogs (app/CDocumentDialogsDevices.cpp)
    // The catalog editor over the main window; it changes no project data. False when no editor
    // was shown.
    virtual bool OpenCatalogEditor() { return false; }
    // ---- the global change of HRN parameters
    // Gathers the change from the user and applies it to the project's hazards
    // (CMovrekDoc::ApplyGlobalHRNChange); true when hazards were changed.
    virtual bool AskGlobalHRNChange(CMovrekDoc& /*document*/) { return false; }
    // ---- the Word report's options (app/CDocumentDialogsPrinting.cpp)
    // Asks what the report holds; on OK the project's main report work and report style take
    // the choice, the project counting as changed when its works did, and accessPointIds, which
    // came with those proposed, holds the access points ticked; false on Cancel.
    virtual bool EditReportOptions(QWidget* /*parent*/, CMovrekDoc& /*document*/, std::set<long>& /*accessPointIds*/)
    {
        return false;
    }
    // ---- printing a view (app/CDocumentDialogsPrinting.cpp)
    // The print dialog over the parent on the printer, which takes the choices; true on OK.
    virtual bool ChoosePrinter(QWidget* /*parent*/, QPrinter& /*printer*/) { return false; }
    // The print preview over the parent on the printer; paint draws the pages on the printer it
    // is handed whenever the preview asks. True when the preview was shown.
    virtual bool ShowPrintPreview(QWidget* /*parent*/, QPrinter& /*printer*/,
                                  const std::function<void(QPrinter*)>& /*paint*/)
    {
        return false;
    }
    // ---- choosing a safety function when two layout elements are linked
    // (app/CDocumentDialogsSafetyChoice.cpp); each answers Cancel (false) until installed
    // The safety-function chooser of the graphic PL model over the main window; a safety
    // function created in it goes to the access point given. True on OK with the id chosen,
    // -1 for none.
    virtual bool ChooseLayoutSafetyFunction(CMovrekDoc& /*document*/, long /*accessPointId*/,
                                            long& /*safetyFunctionId*/)
    {
        return false;
    }
    // The element picker over the main window, titled by the text of the key, offering only
    // the elements of the list, with at most one checked when asked; true on OK with the
    // elements checked.
    virtual bool PickLayoutElementsFromList(CMovrekDoc& /*document*/,
                                            const LayoutMatrixSpace::CLayoutObjectList& /*offered*/,
                                            const QString& /*section*/, const QString& /*captionKey*/,
                                            int /*oneCheckOnly*/,
                                            std::vector<LayoutMatrixSpace::CLayoutElement*>& /*selected*/)
    {
        return false;
    }
    // The elements of the ids listed under the message with a warning; true when the user
    // goes on (OK).
    virtual bool ShowElementSet(QWidget* /*parent*/, const CMovrekDoc& /*document*/, const std::set<long>& /*ids*/,
                                const QString& /*message*/)
    {
        return false;
    }
    // ---- component libraries and product databases, over the parent (the main window for
    // null): the browser fills the subsystem (and the element) with the data of the entry the
    // user picks. Each answers Cancel (false) with a trace line until its browser is installed.
    // A subsystem of the loaded VDMA 66413 libraries of the function type (1 other, 2 input,
    // 4 output).
    virtual bool LoadSubsystemFromVDMA(QWidget*, PerformanceLevelCalculation::Subsistema&, int /*functionType*/)
    {
        return missingBrowser("VDMA 66413 subsystem browser");
    }
    // A product of the product databases for a layout element of the type, as a subsystem or
    // as one element.
    virtual bool LoadUDMSubsystem(QWidget*, PerformanceLevelCalculation::Subsistema&, int /*elementType*/)
    {
        return missingBrowser("product browser");
    }
    virtual bool LoadUDMElement(QWidget*, PerformanceLevelCalculation::Subsistema&, PerformanceLevelCalculation::BElement&,
                                int /*elementType*/)
    {
        return missingBrowser("product browser");
    }
    // The import from the Corvane safety design tool over the parent, converting into the
    // document; true when the user closed it with OK.
    virtual bool ImportFromCorvane(QWidget* /*parent*/, CMovrekDoc& /*document*/) { return false; }

    // The Corvane export dialog over the main window; true on OK, with the exchange file to write.
    virtual bool RunCorvaneExport(CMovrekDoc& /*document*/, QString& /*exportFile*/)
    {
        return missingBrowser("Corvane export dialog");
    }

protected:
    static bool missingBrowser(const char* name)
    {
        qDebug().noquote() << QStringLiteral("\nCancelled: the %1 is not available yet.").arg(QLatin1String(name));
        return false;
    }
};
