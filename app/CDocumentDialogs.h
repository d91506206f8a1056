#pragma once

#include "document/IDocumentDialogs.h"

#include <functional>

class QString;
class QWidget;

// The dialogs the project document runs, over the main window.
class CDocumentDialogs : public IDocumentDialogs
{
public:
    using MainWindow = std::function<QWidget*()>;
    explicit CDocumentDialogs(MainWindow mainWindow) : m_mainWindow(std::move(mainWindow)) {}

    // The font, then its colour; Cancel on either keeps both.
    bool ChooseFont(CLogFont& font, quint32& colour) override;
    bool ChooseLayoutBackgroundSource(QWidget* parent, int& source) override;
    QString AskOpenFile(const QString& filter, const QString& folder) override;
    // One element at most may be checked: links are copied from a single element.
    bool SelectLayoutElements(QWidget* parent, CMovrekDoc& document, const CRuntimeClass* runtimeClass,
                              const std::set<long>& leftOut,
                              std::vector<LayoutMatrixSpace::CLayoutElement*>& selected) override;
    void ChangeElementsPLC(CMovrekDoc& document, LayoutMatrixSpace::CLayoutObjectList& elements) override;

    QString AskSaveFileName(const QString& proposedName, const QString& defaultExtension,
                            const QString& filter) override;
    unsigned ChooseProductCopyOptions(QWidget* parent, unsigned lacking, unsigned offered) override;
    bool BrowseUDMProduct(QWidget* parent, int elementType, UniversalDb::CProductDataReg& chosen) override;
    bool ChooseAccessPointCopyOptions(CMovrekDoc& document, int accessPointId, std::map<long, int>& choices) override;
    bool ChooseColor(QWidget* parent, quint32& colour) override;
    // ---- copying current safeguards (CDocumentDialogsSafeguards.cpp)
    bool ChooseSafeguardsToCopy(QWidget* parent, CMovrekDoc& document, int byTasks, int accessPointId,
                                const RisksAssessmentSpace::HRNGapData*& source, std::vector<int>& positions) override;
    // ---- the initial gap statuses of a hazard (CDocumentDialogsGapStatus.cpp)
    bool AskText(QWidget* parent, const TextInputRequest& request, QString& text) override;
    bool EditGapStatuses(QWidget* parent, CMovrekDoc& document, int copyFlag, int copyAccessPoint,
                         const RisksAssessmentSpace::HRNGapData& gapData,
                         RisksAssessmentSpace::HRNGapData& edited) override;

    // ---- the assessment views (CAssessmentFormView)
    bool EditHazardTablePreferences(QWidget* parent) override;

    // ---- the assessment views' dialogs of other subsystems (CDocumentDialogsAssessment.cpp)
    // The hazard selection runs its pre-calculations through this factory.
    bool SelectHazards(RisksAssessmentSpace::RiskData& hazard, std::vector<int>& codes) override;
    bool AddAccessPointModes(RisksAssessmentSpace::userDefHRN& scoring, int taskStep, int taskId,
                             RisksAssessmentSpace::CRiskZone& point) override;
    bool EditTask(QWidget* parent, int mode, RisksAssessmentSpace::CAnalisysTask& task,
                  RisksAssessmentSpace::CRiskZone& point, TaskEditorChoice& choice) override;
    bool SelectAppliedMeasures(QWidget* parent, CMovrekDoc& document, RisksAssessmentSpace::CRiskZone* preset,
                               AppliedMeasureChoice& choice) override;
    bool SearchWebImage(QWidget* parent, const QString& query, QImage& chosen) override;
    bool CaptureVideoFrame(QWidget* parent, QString& videoFile, QImage& frame) override;
    bool CaptureWebcamImage(QWidget* parent, int option, QImage& captured) override;

    // ---- the hazards' pre-calculations (CDocumentDialogsHazardCalculators.cpp)
    bool RunHazardCalculator(HazardCalculator kind, HazardCalculation& calculation) override;
    bool IsHazardCalculatorInstalled(PreCalculationKind kind) const override;

    // ---- the hazard table's pictures (CDocumentDialogsPictures.cpp)
    bool ViewPicture(QWidget* parent, const CPicture& picture) override;

    // ---- the hazard table's editors (CDocumentDialogsHazardEditing.cpp)
    void ShowHazardReferences(QWidget* parent, RisksAssessmentSpace::CRiskZone& point, unsigned group, int jobColumn,
                              const QString& message) override;
    bool EditHazardHRN(QWidget* parent, const RisksAssessmentSpace::userDefHRN& scoring,
                       const RisksAssessmentSpace::RiskData& hazard, int factorSet, std::map<int, int>& factors,
                       int& hrn) override;
    bool SelectHazardMeasure(QWidget* parent, bool byTasks, RisksAssessmentSpace::RiskData& hazard,
                             RisksAssessmentSpace::RiskGenData& entry, RisksAssessmentSpace::CRiskZone& point,
                             int hazardNumber, HazardMeasureChoice& choice) override;
    bool EditHazardMeasure(QWidget* parent, RisksAssessmentSpace::CRiskZone& point,
                           RisksAssessmentSpace::RiskData& hazard, int measure,
                           RisksAssessmentSpace::RiskGenData& entry) override;
    // The robot contact pre-calculation over the main window.
    bool RunCollaborativeCalculator(CollaborativeCalculation& run) override;
    // The chemical agents pre-calculation over the main window.
    bool RunChemicalCalculator(ChemicalCalculation& run) override;
    // ---- modes and task steps of an access point (CDocumentDialogs.cpp)
    bool EditAccessPointMode(RisksAssessmentSpace::CRiskZone& point, RisksAssessmentSpace::ModeData& mode) override;
    bool SortHazards(QWidget* parent, RisksAssessmentSpace::CRiskZone& point,
                     std::map<unsigned, unsigned>& positions) override;
    bool ChooseHazardPaste(RisksAssessmentSpace::CRiskZone& point, RisksAssessmentSpace::ModeData* mode,
                           HazardPasteChoice& choice) override;
    // ---- the access point's form (CDocumentDialogsAccessPoints.cpp)
    bool EditAccessPointData(QWidget* parent, CMovrekDoc& document, RisksAssessmentSpace::CRiskZone& point,
                             const QImage& detail) override;
    // ---- embedded safety device editors (CDocumentDialogsDevices.cpp)
    bool EditESSDevice(QWidget* parent, CMovrekDoc& document, LayoutMatrixSpace::CLayoutESSElement& device,
                       DeviceEditorValues& values) override;
    bool EditEMSDevice(QWidget* parent, CMovrekDoc& document, LayoutMatrixSpace::CLayoutEMSElement& device,
                       DeviceEditorValues& values) override;
    bool OpenCatalogEditor() override;
    // ---- the global change of HRN parameters (app/CDocumentDialogsHRNChange.cpp)
    bool AskGlobalHRNChange(CMovrekDoc& document) override;
    // ---- the Word report's options and printing a view (CDocumentDialogsPrinting.cpp)
    bool EditReportOptions(QWidget* parent, CMovrekDoc& document, std::set<long>& accessPointIds) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
    bool ShowPrintPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter*)>& paint) override;
    // ---- choosing a safety function when two layout elements are linked
    // (CDocumentDialogsSafetyChoice.cpp)
    bool ChooseLayoutSafetyFunction(CMovrekDoc& document, long accessPointId, long& safetyFunctionId) override;
    bool PickLayoutElementsFromList(CMovrekDoc& document, const LayoutMatrixSpace::CLayoutObjectList& offered,
                                    const QString& section, const QString& captionKey, int oneCheckOnly,
                                    std::vector<LayoutMatrixSpace::CLayoutElement*>& selected) override;

    // ---- the copy filter and the pictogram editor (CDocumentDialogsLayoutElements.cpp)
    bool ChooseElementCopyFlags(const ElementCopyFilterRequest& request, quint32& flags) override;
    bool EditPictogram(QWidget* parent, const CMovrekDoc& document,
                       const LayoutMatrixSpace::CLayoutPictogram& pictogram, PictogramEdit& edit) override;
    bool RunCorvaneExport(CMovrekDoc& document, QString& exportFile) override;
    bool ShowElementSet(QWidget* parent, const CMovrekDoc& document, const std::set<long>& ids,
                        const QString& message) override;

    // ---- revising the required levels of a hazard's measures (CDocumentDialogsMeasureLevels.cpp)
    bool ChangeMeasurePLrs(QWidget* parent, CMovrekDoc& document, RisksAssessmentSpace::CRiskZone& point,
                           RisksAssessmentSpace::RiskData& hazard, std::vector<MeasurePLrRecord>& records) override;
    bool FilterCopiedMeasures(QWidget* parent, const CMovrekDoc& document, RisksAssessmentSpace::CRiskZone* point,
                              RisksAssessmentSpace::RiskData& hazard, const std::vector<int>& positions,
                              bool otherAccessPoint, std::vector<int>& duplicated, std::vector<int>& newPLr) override;
    bool ModifyCopiedMeasures(QWidget* parent, const RisksAssessmentSpace::userDefHRN& scoring,
                              RisksAssessmentSpace::CRiskZone* point, CMovrekDoc& document,
                              RisksAssessmentSpace::RiskData& hazard, const std::vector<int>& duplicated,
                              const std::vector<int>& newPLr, CopiedMeasureEdits& edits) override;

    // ---- the safety-function editor of the standard PL model (CDocumentDialogsSFEditors.cpp)
    bool ChooseStandardSafetyFunction(QWidget* parent, const SafetyFunctionEditorRequest& request,
                                      StandardSafetyFunctionChoice& choice) override;
    bool EditStandardSafetyFunction(QWidget* parent, const PerformanceLevelCalculation::FuncData& function,
                                    PerformanceLevelCalculation::FuncData& edited) override;
    // ---- the safety-function editor of the PL diagram model (CDocumentDialogsSFEditors.cpp)
    bool ChooseGraphicSafetyFunction(QWidget* parent, const SafetyFunctionEditorRequest& request,
                                     GraphicSafetyFunctionChoice& choice) override;
    bool EditGraphicSafetyFunction(QWidget* parent, const PerformanceLevelCalculation::FuncDataPLGfx& function,
                                   PerformanceLevelCalculation::FuncDataPLGfx& edited) override;

    // ---- PL data of a component library's subsystem or a product's: the application's loaders
    bool LoadSubsystemFromVDMA(QWidget* parent, PerformanceLevelCalculation::Subsistema& subsystem,
                               int functionType) override;
    bool LoadUDMSubsystem(QWidget* parent, PerformanceLevelCalculation::Subsistema& subsystem, int elementType) override;
    bool LoadUDMElement(QWidget* parent, PerformanceLevelCalculation::Subsistema& subsystem,
                        PerformanceLevelCalculation::BElement& element, int elementType) override;
    // ---- the exchange with the Corvane safety design tool (CDocumentDialogsCorvaneImport.cpp)
    bool ImportFromCorvane(QWidget* parent, CMovrekDoc& document) override;

private:
    // The parent given, else the main window.
    QWidget* dialogParent(QWidget* parent) const { return parent ? parent : (m_mainWindow ? m_mainWindow() : nullptr); }

    MainWindow m_mainWindow;
};
