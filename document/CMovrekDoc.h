#pragma once

#include "document/CPrintWorkList.h"
#include "document/IFrameDocument.h"
#include "document/audit/CAuditDoc.h"
#include "document/cmpIOModules.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutObjectList.h"
#include "layout/CParamData.h"
#include "layout/LayoutElementAndContainer.h"
#include "layout/drawing/CAlertManager.h"
#include "layout/drawing/CVisFilter.h"
#include "platform/CLogFont.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "reports/CRTFHeaders.h"
#include "reports/QentarPrint.h"
#include "reports/RtfFormats.h"
#include "reports/spreadsheets/ExcelCellFormat.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CResponsibleData.h"
#include "riskdata/MachineData.h"
#include "riskdata/userDefHRN.h"
#include "serialization/CIdGenerator.h"
#include "serialization/CMetaFile.h"
#include "serialization/CPicture.h"
#include "serialization/CSeqIdGen.h"
#include "serialization/GUIDComparer.h"
#include "serialization/ISerializableObject.h"

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <array>
#include <exception>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

struct MatrixElementRow;
struct ZubFormatRpt;
struct MatrixTableItem;
class CImageList;
class CRTFWriter;
struct ZubFormatRpt;
struct RTF_DOCUMENT_FORMAT;
class CRuntimeClass;
class IClock;
class IDocumentDialogs;
struct ElementCopyFilterRequest;
class IDocumentFrame;
class IImageComboItems;
class QIODevice;
class QPoint;
class QSize;
namespace LayoutMatrixSpace {
class CIdRefList;
class CLayoutBridge;
class CLayoutElement;
class CLayoutElementFactory;
class CLayoutElementWithLabel;
class CLayoutESSElement;
class CLayoutInputElement;
class CLayoutIOModule;
class CLayoutLegend;
class CLayoutLink;
class CLayoutLogicBlock;
class CLayoutPictogram;
class CLayoutPLC;
class CLayoutSafetyRelay;
class CLayoutTypedElement;
class CXMLPLCParamManager;
class CXMLValidations;
} // namespace LayoutMatrixSpace
namespace NormativeDialogs {
struct TableOpResult;
}
namespace WordAutomation {
class CSelection;
}
namespace ESDCatalogData {
class EMechSafetySolution;
class ESafetySolution;
class ESafetySolutionCatalog;
class ESafetySolutionDevice;
}
namespace LayoutMatrixSpace {
class CLayoutEMSElement;
class CLayoutESSElement;
class CXMLElementsDataTemplate;
}
namespace PerformanceLevelCalculation {
class CommonSFData;
struct PLSourceLookup;
class Subsistema;
class safeLimitCollection;
}
namespace UniversalDb {
class CPLSourceLink;
class CProductDataReg;
}
class CExcelRange;
class CExcelWs;
struct XlsFormat;
namespace RisksAssessmentSpace {
class CRiskZone;
class MCData;
class ModeData;
class RiskData;
} // namespace RisksAssessmentSpace

// The one project document: it owns every datum of the open project (access points, the
// layout, the graphic PL model, report options, pictures, the certificate block) and is
// reused for every project, emptied by DeleteContents and filled again. It reaches the
// frame and its dialogs only through the interfaces installed on it.
class CMovrekDoc : public IFrameDocument, public ISerializableObject
{
public:
    // Which PL model the safety functions live in.
    enum activePLModule : quint8 { StandardPLModel = 0, PLDiagramModel = 1 };

    // The document's command ids of the main menu.
    enum Command : int {
        GenerateReportCommand = 32855,
        ChangeLanguageCommand = 32870,
        ViewNotesCommand = 32895,
        ExportToSISTEMACommand = 32897,
        CorvaneExportCommand = 32898,
        ESSEditorCommand = 32916,
        GlobalHRNChangeCommand = 32921,
        ExportToJEXCommand = 32922,
        ExportToXMLCommand = 32936,
        ImageSearchCommand = 33062,
    };
    // What the enable rules of the document's commands look at.
    struct CommandContext
    {
        int accessPointCount = 0;
        bool canChangeLanguage = false;
        bool corvaneInstalled = false;
        // The user may edit and the project is not certified.
        bool mayEdit = false;
        int plModule = PLDiagramModel;
        bool imageSearchConfigured = false;
        bool internetConnection = false;
    };
    // What the enable rules of the hazard table's menu look at.
    struct GridMenuContext
    {
        bool row = false;
        bool hazard = false;
        bool mayEdit = false;
        bool hazardOnClipboard = false;
        bool workingAccessPoint = false;
        int accessPointCount = 0;
        // Items of the working access point's list that the sort commands order.
        int sortableCount = 0;
    };
    // The certificate of a certified project; a zero fingerprint means none.
    struct CertificateBlock
    {
        std::array<quint8, 16> fingerprint{};
        std::array<char, 128> text{};
        std::array<char, 256> signature{};
        quint32 time = 0;
    };

    // The clipboard format of one hazard with its measures and pictures.
    static constexpr const char* HazardMimeType = "application/x-QentarHazard";
    static constexpr quint32 NoLanguage = 0xFFFFFFFFu;
    static constexpr int LabelsFontHeight = 48;
    static constexpr int MaxTOCEntries = 5;
    // Where a new project numbers its groups of corrective measures from.
    static constexpr quint32 FirstMeasureGroupId = 100;
    // The largest default scale of new layout elements a user can set.
    static constexpr double LargestElementScale = 10.0;
    // Sent to every view when the document closes, and to the main views after a reset.
    static constexpr int DocumentClosingMessage = 0x8002;
    static constexpr int MainViewsResetMessage = 0x8006;
    // The project information form's responsible field.
    static constexpr int ResponsibleControlId = 1003;

    // Times come from the clock given (the system's by default).
    explicit CMovrekDoc(const IClock* clock = nullptr);
    CMovrekDoc(const CMovrekDoc&) = delete;
    CMovrekDoc& operator=(const CMovrekDoc&) = delete;
    ~CMovrekDoc() override;

    // ---- what the document reaches; none installed skips every refresh and cancels dialogs
    // The document the main frame shows becomes the active one.
    void SetFrame(IDocumentFrame* frame);
    IDocumentFrame* GetFrame() const { return m_frame; }
    void SetDialogs(IDocumentDialogs* dialogs) { m_dialogs = dialogs; }

    // The document of the main frame, for the plug-in modules; null while the frame has none.
    static CMovrekDoc* GetActiveMovrekDoc();

    // ---- lifecycle
    // Empties the project: the eleven reset steps.
    void DeleteContents();
    // A new project: DeleteContents, the views updated with hint 0, the start view shown.
    bool OnNewDocument();
    void OnCloseDocument();
    bool IsModified() const override { return m_modified; }
    // The frame's title follows the flag.
    void SetModifiedFlag(bool modified) override;
    bool DoFileSave() override;
    bool SaveModified() override;
    // One guard for every edit that plug-ins can ask for: the user may edit and the project is
    // not certified.
    bool IsEditAllowed() const;
    bool IsCertified() const;
    const CertificateBlock& GetCertificate() const { return m_certificate; }
    CertificateBlock& GetCertificate() { return m_certificate; }

    // ---- commands of the main menu
    // Whether each document command is enabled; -1 for a command that is not the document's.
    static int CommandEnabled(int command, const CommandContext& context);
    CommandContext GetCommandContext() const;
    // While a pass lives, the document's commands are enabled from the context read at its
    // start: the frame asks for every command of its menus and bars in one pass, and the context
    // reads the settings. A pass within a pass shares the outer one's context.
    class CommandPass
    {
    public:
        explicit CommandPass(const CMovrekDoc* document);
        ~CommandPass();
        CommandPass(const CommandPass&) = delete;
        CommandPass& operator=(const CommandPass&) = delete;

    private:
        const CMovrekDoc* m_document = nullptr;
    };
    int GetCommandEnabled(int command) const override;
    bool OnCommand(int command) override;
    void OnViewNotes();
    // File > Export to SISTEMA: the graphic PL model as a SISTEMA project file, then SISTEMA
    // offered to open it (exchange/sistema_project/CMovrekDocSistemaExport.cpp).
    void OnExportToSISTEMA();
    static int OnUpdateExportToSISTEMA() { return 1; }
    // The import of a file of the Corvane safety design tool through the dialog factory, only
    // while IsEditAllowed; true when its dialog ended with OK (document/CMovrekDocCorvaneImport.cpp).
    bool ImportFromCorvane();
    // The safety-solution catalog editor; the project stays as it is.
    void OnOpenESSEditor();
    // The global change of HRN parameters through the dialogs; a change applied marks the
    // project modified and updates every view.
    void OnGlobalHRNChange();
    // The report of the access points ticked in its options, written where the user chooses,
    // proposed under the project's name (and the tags of a part) in the reports folder; the
    // user is told where it went or why it could not be written (CMovrekDocReportWord.cpp).
    // The options propose the access points selected in the list (ReportProposedAccessPoints).
    void GenerateWordReport(const std::set<long>& selectedAccessPointIds);
    // The report asked for from the main menu, the frame's list selection proposed.
    void GenerateReportOfSelection();
    // ---- which access points a report is of (CMovrekDocReportScope.cpp)
    // The ids of every access point of the project.
    std::set<long> GetAccessPointIds() const;
    // The access points a report proposes: those of the selection when it holds more than one,
    // since the list always has one row selected and a single row says nothing of a wish;
    // every one otherwise.
    std::set<long> ReportProposedAccessPoints(const std::set<long>& selectedIds) const;
    // Whether a report of the ids leaves an access point of the project out.
    bool IsPartialReport(const std::set<long>& accessPointIds) const;
    // The tags of the access points with the ids, in the project's order.
    QStringList ReportedAccessPointTags(const std::set<long>& accessPointIds) const;
    // What the proposed file name of a partial report ends with: its tags ("_A01_A03"), the
    // later ones counted past a few; empty for a report of the whole project.
    QString ReportScopeFileSuffix(const std::set<long>& accessPointIds) const;
    // "Access points in this report: A01 of 2" as the report's first paragraph when the
    // report leaves some out; nothing for a report of the whole project.
    void DoPrintReportScope(CRTFWriter* file, const std::set<long>& accessPointIds) const;
    // File > Export to JEX (CMovrekDocJEXExport.cpp): the layout checked, the file asked for
    // and written; logic blocks linked to the one PLC on the user's word stay linked only when
    // the file is written.
    void OnFileExporttojex();
    static int OnUpdateExporttojex(int plModule) { return plModule == PLDiagramModel; }
    // The JEX data file at path: the project's XML form and its pictures, packed from a private
    // temporary folder; 1 when written, else 0 after telling the user.
    int WriteJEXDataFile(const QString& path);
    // The ids of the layout's inputs, outputs, PLCs and IO modules, contained ones too.
    std::set<long> GetJEXElementIds() const;
    // Those of the ids that no element of the graphic PL model stands for.
    std::set<long> GetElementsWithoutPLData(const std::set<long>& ids) const;
    // The elements without PL data are shown with a warning and the user goes on or stops;
    // true to go on (always when every element has its data).
    bool ConfirmElementsWithoutPLData(const std::set<long>& ids);
    // The hazard table's menu: each command and whether it is enabled.
    static std::map<int, bool> GridMenuEnabled(const GridMenuContext& context);
    // Shows the hazard table's menu at the point; the chosen command, 0 for none.
    int CreateMenuLeftButtonForGrid(QWidget* window, const QPoint& point, bool row, bool hazard);
    static bool IsHazardDataOnClipBoard();

    // ---- views
    void UpdateAllViews(QWidget* sender, qintptr hint) override;
    void RedrawLayoutViews();
    void OnRepaintAllViews();
    QWidget* GetDrawView() const;
    QWidget* GetInfoFrm() const;

    // ---- user messages
    void ShowCertifiedMsg() const;
    void ShowEmptyResponsibleMsg() const;
    void ShowSymbolIdLimitError() const;
    // TRUE only for Yes.
    int AskUserConfirmDelete() const;

    // ---- labels font
    const CLogFont& GetLabelsLogFont() const { return m_labelsLogFont; }
    void SetLabelsLogFont(const CLogFont& font) { m_labelsLogFont = font; }
    // The labels font is made again from its description when next asked for; 1.
    int BuildLabelsFont();
    void ChooseLabelsFontDlg();

    // ---- derived queries and small operations
    void InitDocumentLanguage();
    char GetMinimumPLorSILAsChar() const;
    // A required level as the project's norm names it: "SIL 3" under IEC 62061, the PLr letter
    // otherwise (see RequiredLevel).
    QString GetRequiredLevelText(char stored) const;
    // A measure's required level (1 for a, 0 for none) named likewise; "-" for none.
    QString GetMeasureLevelText(int level) const;
    // The one name of the safety function a measure of the access point names by its id (the
    // graphic model's id, the tree model's code), with the access point the function belongs
    // to; empty for id 0.
    QString SafetyFunctionTagOf(const RisksAssessmentSpace::CRiskZone& point, unsigned functionId) const;
    // The same name of a safety function of the graphic PL model by its id.
    QString GraphicSafetyFunctionTag(long functionId) const;
    // What a safety function reaches as its PL pages judge it now: the PL letter ('-' when no
    // PFH could be summed), its PFH (0 then), and the category of its weakest subsystem (-1
    // for none, or when one of them has no category).
    struct AchievedLevel
    {
        char pl = '-';
        double pfh = 0.0;
        int category = -1;
    };
    AchievedLevel AchievedLevelOf(PerformanceLevelCalculation::CommonSFData& function);
    void SetAssessmentType(int type);
    void SetProjectNotes(const QString& notes);
    const QString& GetProjectNotes() const { return m_projectNotes; }
    void EnableToolTips(int enable);
    // Norm id -> name of the norms cited by the first measure of the applied hazards of the
    // access points at 1-based positions first to last; the number of entries.
    int GetListOfNorms(int first, int last, std::map<int, QString>& norms) const;
    // The subsystem reference that every pair of elements shares; -1 when there is none.
    static long GetUniqueSBReferenceFromSources(const LayoutMatrixSpace::CLayoutContainer::ElementCopies& pairs);
    static bool Is13894Available();
    static bool IsPLDiagramAvailable();
    static int GetMaxTOCEntries() { return MaxTOCEntries; }
    // Splits a text at line breaks, one part per call; null goes on with the previous text.
    // Null when no text is left.
    const QString* SplitAtLineBreak(const QString* text);
    // Whether the print option of the main report is chosen, and the fallback without one.
    int GetPrintHRNGap() const;
    void SetPrintHRNGap(int flag);
    // The report works and the two access-point sets; false when the old flags do not fit.
    bool SerializeReportPrintFlags(CArchive& ar, quint32 version);

    // ---- access points (1) and the working selection (2, 4, 10)
    RisksAssessmentSpace::CAccessPoints& GetAccessPointsArray() { return AccessPoints; }
    const RisksAssessmentSpace::CAccessPoints& GetAccessPointsArray() const { return AccessPoints; }
    int GetAccessPointCount() const override { return AccessPoints.GetCount(); }
    RisksAssessmentSpace::CRiskZone* GetAccesPointById(int id) const { return AccessPoints.GetById(id); }
    int GetTaskCount() const { return AccessPoints.GetTaskCount(); }
    void SortAccessPoints() { AccessPoints.Sort(); }
    RisksAssessmentSpace::CRiskZone* GetWorkAccessPoint() const { return m_workAccessPoint; }
    void SetWorkingAccessPoint(RisksAssessmentSpace::CRiskZone* point) { m_workAccessPoint = point; }
    RisksAssessmentSpace::CRiskZone* GetClipboardAccessPoint() const { return m_clipboardAccessPoint; }
    void SetClipboardAccessPoint(RisksAssessmentSpace::CRiskZone* point) { m_clipboardAccessPoint = point; }
    RisksAssessmentSpace::RiskData* GetWorkHazard() const { return m_workHazard; }
    void SetWorkHazard(RisksAssessmentSpace::RiskData* hazard) { m_workHazard = hazard; }
    int GetWorkMode() const { return m_workMode; }
    void SetWorkingMode(int mode) { m_workMode = mode; }
    int GetWorkTask() const { return m_workTask; }
    void SetWorkingTask(int task) { m_workTask = task; }
    int GetWorkStep() const { return m_workStep; }
    void SetWorkStep(int step) { m_workStep = step; }

    // ---- report options (5 to 7, 11, 12, 47, 48, 50, 55, 56)
    CPrintWorkList& GetPrintWork() { return m_printWork; }
    // Whether the main report has the option.
    int GetPrintProjectInfo() const { return mainReportOption(QentarPrint::ProjectInfo); }
    int GetPrintAPDistribution() const { return mainReportOption(QentarPrint::APDistribution); }
    int GetPrintRiskSum() const { return mainReportOption(QentarPrint::RiskSum); }
    int GetPrintTaskTable() const { return mainReportOption(QentarPrint::TaskTable); }
    int GetPrintHRNiHRNf() const { return mainReportOption(QentarPrint::HRNiHRNf); }
    int GetPrintHRNiHRNGapHRNf() const { return mainReportOption(QentarPrint::HRNiHRNGapHRNf); }
    int GetPrintHRNGapHRNf() const { return mainReportOption(QentarPrint::HRNGapHRNf); }
    int GetPrintMainAnalisys() const { return mainReportOption(QentarPrint::MainAnalisys); }
    int GetPrintScoringDefinition() const { return mainReportOption(QentarPrint::ScoringDefinition); }
    int GetPrintStandardsForMC() const { return mainReportOption(QentarPrint::StandardsForMC); }
    int GetPrintResidualHazardsOnly() const { return mainReportOption(QentarPrint::ResidualHazardsOnly); }
    int GetPrintSFInfo() const { return mainReportOption(QentarPrint::SFInfo); }
    int GetPrintManualInfo() const { return mainReportOption(QentarPrint::ManualInfo); }
    int GetPrintPL() const { return mainReportOption(QentarPrint::PL); }
    int GetPrintTableEN13894() const { return mainReportOption(QentarPrint::TableEN13894); }
    int GetPrintPLSummary() const { return mainReportOption(QentarPrint::PLSummary); }
    int GetPrintPLSBMTT10d() const { return mainReportOption(QentarPrint::PLSBMTT10d); }
    int GetPrintSFSummary() const { return mainReportOption(QentarPrint::SFSummary); }
    int GetPrintEN13894() const { return mainReportOption(QentarPrint::EN13894); }
    int GetPrintLayout() const { return mainReportOption(QentarPrint::Layout); }
    int GetPrintLayoutReqMatrix() const { return mainReportOption(QentarPrint::LayoutReqMatrix); }
    int GetPrintStepByStep() const { return mainReportOption(QentarPrint::StepByStep); }
    int GetPrintCorrectiveMeasures() const { return mainReportOption(QentarPrint::CorrectiveMeasures); }
    // 1 when the option can be offered for the project: its data and the modules it needs
    // are there.
    int CanPrintWorkOpt(int code) const;
    void SetPrintWork(const CPrintWorkList& works) { m_printWork.Copy(works); }
    // The options of the main report work; false when the project has no such work yet.
    bool GetMainReportOptions(std::set<int>& options) const;
    // Makes the main report work hold exactly these options, creating it when missing; true
    // when that changed the project's report works.
    bool SetMainReportOptions(const std::set<int>& options);
    // The workbooks the report options ask for: the risk workbook work's codes (402 to 407),
    // 408 while there is a requirements-matrix workbook work, 421 while a validation one.
    std::set<int> GetWorkbookReportOptions() const;
    // Makes the workbook works answer these codes: a work without a workbook to write is
    // removed, a missing one is made; true when that changed the project's report works.
    bool SetWorkbookReportOptions(const std::set<int>& options);
    std::set<quint32>& GetListAPsToPrintWord() { return m_apsToPrintWord; }
    std::set<quint32>& GetListAPsToPrintExcel() { return m_apsToPrintExcel; }
    const QString* GetTOCFootNotes() const { return m_tocFootNote; }
    void SetTOCFootNotes(const QString* note) { m_tocFootNote = note; }
    int GetReportInfoPrinted() const { return m_reportInfoPrinted; }
    void SetReportInfoPrinted(int printed) { m_reportInfoPrinted = printed; }
    qint16 GetCurrentTOCLevel() const { return m_currentTOCLevel; }
    void SetCurrentTOCLevel(qint16 level) { m_currentTOCLevel = level; }
    int GetPrintTaskTableOpt() const { return m_printTaskTableOpt; }
    void SetPrintTaskTableOpt(int option) { m_printTaskTableOpt = option; }
    int GetGlobalImgScaleFactor() const { return m_globalImgScale; }
    int GetReportGlobalFontsize() const { return m_reportFontSize; }
    void SetReportGlobalFontsize(int points) { m_reportFontSize = points; }
    int GetPrintHeadingStartingLevel() const { return m_headingStartLevel; }
    void SetPrintHeadingStartingLevel(int level) { m_headingStartLevel = level; }
    // 1 compact, 0 full: the main report's work holds QentarPrint::FullStyle for the full
    // style, so that the style is kept with the project as the other options are.
    int GetRptStyle() const;
    void SetRptStyle(int style);
    // Whether the main report opens with a table of contents: an option of the main report's
    // work, kept with the project as the other options are.
    int GetCreateTOC() const;
    void SetCreateTOC(int create);
    int GetPrintAdditionalHeadings() const { return m_additionalHeadings; }
    void EnablePrintAdditionalHeadings(int enable) { m_additionalHeadings = enable; }
    int GetAddTabulationOnHeadings() const { return m_tabulationOnHeadings; }
    void EnablePrintTabulationHeadings(int enable) { m_tabulationOnHeadings = enable; }
    int GetAddNumberingOnHeadings() const { return m_numberingOnHeadings; }
    void EnablePrintNumberingHeadings(int enable) { m_numberingOnHeadings = enable; }
    int GetHeadingIsInTemplate() const { return m_headingIsInTemplate; }
    void SetHeadingIsInTemplate(int inTemplate) { m_headingIsInTemplate = inTemplate; }
    int GetUseHyperLinksOnTOC() const { return m_hyperLinksOnTOC; }
    void EnableUseHyperLinksOnTOC(int enable) { m_hyperLinksOnTOC = enable; }
    QString GetRptFont() const { return m_rptFont; }
    void SetRptFont(const QString& font) { m_rptFont = font; }
    int GetPrintPageBreakBefore() const { return m_pageBreakBefore; }
    void SetPrintPageBreakBefore(int pageBreak) { m_pageBreakBefore = pageBreak; }
    // The heading counters of the report being written; kept between runs until reset.
    CRTFHeaders& GetRTFHeadersObj() { return m_rtfHeaders; }
    // ---- what every RTF report file takes of the document (CMovrekDocReportRTF.cpp)
    // The colour list of a report file, each colour "red;green;blue": black, light red,
    // silver, white, the HRN level colours, then four further colours (GetHRNColorIndex).
    QByteArray BuildColorList() const;
    // The picture fitted into width x maximum height with its proportions kept; 0 and nothing
    // written without a picture. The stored form takes bitmaps and metafiles.
    int DoInsertImageLimitedHeight(CRTFWriter* file, const QImage& picture, unsigned width, unsigned maxHeight) const;
    int DoInsertImageLimitedHeight(CRTFWriter* file, const CPicture* picture, unsigned width,
                                   unsigned maxHeight) const;
    // The title as a heading paragraph of the outline level (level - 1) in 12-point type,
    // capitalized for the user's language when asked, then an empty paragraph; the paragraph
    // and cell formats are left as they were. The second text is not written.
    void DoPrintTableHeader(CRTFWriter* file, const QString& title, int level, const QString* second, int capitalize);
    // ---- plug-in, layout and validation parts, the main analysis (CMovrekDocReportModules.cpp,
    //      CMovrekDocReportLayout.cpp, CMovrekDocReportMainAnalysis.cpp)
    // The parts of the modules that print, each a pair of the module's GUID and the file written.
    using ModuleReportParts = std::vector<std::pair<QString, QString>>;
    // One part "<base>_<GUID>.rtf" per loaded module that prints and whose PL model the project
    // uses, in the module manager's order; 1 when a part was written. A part that cannot be
    // created stops the run: the user is told, the files this run wrote are deleted and the
    // list is empty.
    int DoPrintModulesData(const QString& baseName, const std::set<long>& accessPointIds, const ZubFormatRpt& format,
                           ModuleReportParts& parts);
    // The layout drawing of the requirements matrix's view as "<base>_Layout.rtf" on the
    // layout's paper; 1 once written, 0 without the view or when the file cannot be written.
    int DoPrintLayout(const QString& baseName, const ZubFormatRpt& format, QString& fileName);
    // The validation module's part on the corrective measures, "<base>_CM.rtf", which its view
    // writes; 1 when it did.
    int DoPrintCorrectiveMeasures(const QString& baseName, const std::set<long>& accessPointIds,
                                  ZubFormatRpt& format, QString& fileName);
    // The validation module's step-by-step part, "<base>_SBS.rtf", with the element and safety
    // function reports the main work asks for; 1 when the module wrote it.
    int DoPrintStepByStep(const QString& baseName, const std::set<long>& accessPointIds, ZubFormatRpt& format,
                          QString& fileName);
    // A report run begins: the report information is to be printed again and the texts are
    // read anew. Always 1.
    int GenerateRTFforWord();
    // Every applied hazard of the access points of the set (all of them for an empty set), by
    // access point, mode and hazard index, in the report's style: grouped hazards once per
    // group. With additional headings the access point and the mode get headings of their
    // own. The number of entries written.
    int GenerateMainAnalisysRTF(CRTFWriter* file, const std::set<long>& accessPointIds);
    // Table-of-contents entries (type "C") sized by their level: 1 unless the library fails;
    // ---- report information, machine limits, certificate, page header and footer, project and
    // validation information (CMovrekDocReportInfo/Limits/Certificate/PageFrame/ValidationInfo.cpp)
    // The project and machine data tables, written once per report run (GenerateRTFforWord
    // starts a run); a page break first when asked.
    void DoPrintReportInfo(CRTFWriter* file, int pageBreak);
    // The machine's limits, one group of rows for each group with any text; the number of value
    // rows written. The last argument has no effect.
    int DoPrintMachineLimits(CRTFWriter* file, const RisksAssessmentSpace::MachineData& machine, int unused = 0);
    // A label cell (grey, bold, right edge 3402, the label ending in ":") and a value cell up to
    // valueRightEdge; the value line by line when split. No section: an empty label.
    void DoPrintMachineLimitRow(CRTFWriter* file, int valueRightEdge, const QString& value, const QString& key,
                                const QString& defaultLabel, const QString& section, bool split);
    // A header row that repeats: an empty first cell up to firstRightEdge merged by the writer's
    // merge code, the label right-aligned up to labelRightEdge, the value up to lastRightEdge.
    void DoPrintMachineLimitRowMerged(CRTFWriter* file, int lastRightEdge, int firstRightEdge, int labelRightEdge,
                                      int merge, const QString& value, const QString& key,
                                      const QString& defaultLabel, const QString& section, bool split);
    // Whether the project is certified and, when it is, its signature, user and time.
    void DoPrintCertificate(CRTFWriter* file);
    // The caption with the company logo as page header, "Page n of m" as page footer.
    void DoPrintHeaderandFooter(CRTFWriter* file);
    // What that header and footer take of a page beyond its top and bottom margins (twips), so
    // that a part which must fit one page under them can leave the room.
    int ReportPageFrameExcess(int marginTop, int marginBottom) const;
    // The scale in percent at which a logo of the height in pixels (at 96 dpi) fits the top
    // margin (its value taken in hundredths of a millimetre); 0 for a picture without height.
    static int LogoScalePercent(int pixelHeight, int topMargin);
    // The project, machine and validation table of a validation report, tableRightEdge wide
    // (10207 portrait, 15139 landscape). The last argument has no effect.
    void DoPrintProjectAndValInfo(CRTFWriter* file, int tableRightEdge, int unused = 0);
    // The box of a signature picture of these pixels within 5103 x 850 twips, proportions kept;
    // empty for a picture without area.
    static QSize ValidationSignatureBox(const QSize& pixels);
    // The standards the report's risk graph follows, as the project tables print them.
    static QString ReportStandardsText(int normativeGraph);
    // A row of the label, bold, in a grey cell up to 3402 and the value, line by line, in a
    // white cell up to valueRightEdge; the label aligned as given, the value left.
    void DoPrintLabelAndValueRow(CRTFWriter* file, int valueRightEdge, const QString& label, const QString& value,
                                 bool split, int labelAlignment = 0);
    // The text of the key in the user's language, or the English default; looked up once a
    // report run, until ClearReportTexts starts the next.
    QString ReportText(const QString& section, const QString& key, const QString& englishDefault) const;
    // The description of the id in the language database's table ("MC_RIESGOS", ...), or of
    // the operation mode for ReportModeTable; looked up once a report run like the texts.
    // False, with the text empty, when there is none.
    static inline const QString ReportModeTable = QStringLiteral("operation mode");
    bool ReportDescription(const QString& table, int id, QString& text) const;
    void ClearReportTexts() const
    {
        m_reportTexts.clear();
        m_reportDescriptions.clear();
    }
    // A4 portrait with margins of 850 twips left and right and 567 top and bottom, in the
    // user's code page (1252 when unknown) and language.
    RTF_DOCUMENT_FORMAT ReportPartFormat() const;
    // Opens a part file with the fonts Times New Roman (0), the report font (1) and, when
    // asked, Symbol (2), the report colours and the format, and sets the default formats.
    // 1; 0 after telling the user (ERROR_FILE_INUSE) when the file cannot be created.
    int OpenReportPart(CRTFWriter& file, const QString& path, bool symbolFont = false) const;
    int OpenReportPart(CRTFWriter& file, const QString& path, const RTF_DOCUMENT_FORMAT& format,
                       bool symbolFont) const;
    // Closes a part; 1 once the whole file is written, else 0 after telling the user as above.
    int CloseReportPart(CRTFWriter& file) const;
    // Text in the report font at twice the report font size; rows padded 70; cells white
    // with black borders of 5 that wrap their text.
    void RTFSetDefaultFormat(CRTFWriter* file) const;
    // One line of the text per paragraph line: the first continuing the current paragraph or
    // in a new one, each further one after a line break; empty lines are kept.
    void SplitStringInCell(CRTFWriter* file, const QString& text, bool newParagraph) const;
    // Bookmarks and links to them. Every name goes through CRTFWriter::SafeBookmarkName in the
    // file's code page, so a link names what its section began. The library's results.
    int AddRTFBookMark(CRTFWriter* file, const QString& name, const QString* text) const;
    int BeginRTFBookMark(CRTFWriter* file, const QString& name, const QByteArray& text = QByteArray()) const;
    int EndRTFBookMark(CRTFWriter* file, const QString& name) const;
    int AddLinkToRTFBookMark(CRTFWriter* file, const QString& name, const QString& text) const;
    // "tag-description" of the access point.
    int BeginAPBookMark(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone* point) const;
    int EndAPBookMark(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone* point) const;
    int AddLinkToAPBookMark(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone* point,
                            const QString& text) const;
    // "H_tag.n.mode" of the hazard at the index (n = index + 1) in the task or mode.
    int BeginHazardBookMark(CRTFWriter* file, const QString& pointTag, const QString& mode, int hazardIndex) const;
    int EndHazardBookMark(CRTFWriter* file, const QString& pointTag, const QString& mode, int hazardIndex) const;
    int AddLinkToHazardBookMark(CRTFWriter* file, const QString& pointTag, const QString& mode, int hazardIndex,
                                const QString& text) const;
    // "SF_first-nn_second" of a safety function.
    int BeginSafetyFuncBookMark(CRTFWriter* file, const QString& first, int number, const QString& second) const;
    int EndSafetyFuncBookMark(CRTFWriter* file, const QString& first, int number, const QString& second) const;
    int AddLinkToSafetyFuncBookMark(CRTFWriter* file, const QString& first, int number, const QString& second,
                                    const QString& text) const;
    // Table-of-contents entries (type "C") sized by their level: 1 unless the library fails;
    // 0 for no mode, or no hazard or one not applied.
    int AddRTFTOCEntry(CRTFWriter* file, int level, const QString& text, int flag) const;
    int AddRTFModeTOCEntry(CRTFWriter* file, const RisksAssessmentSpace::ModeData* mode) const;
    int AddRTFTOCEntryForHazard(CRTFWriter* file, const RisksAssessmentSpace::RiskData* hazard) const;
    // The titled table of contents, of the entries or of the headings; 1 when written.
    int CreateTOCTable(CRTFWriter* file, int byFields) const;
    // Pictures as JPEG in a box of exactly width x height, or with the longer side fitted to
    // size; 1 on success, 0 without a picture (the stored forms take bitmaps only).
    int DoInsertImageFixedSizeForBitmaps(CRTFWriter* file, const QImage& picture, unsigned width,
                                         unsigned height) const;
    int DoInsertImageFixedSizeForBitmaps(CRTFWriter* file, const CPicture* picture, unsigned width,
                                         unsigned height) const;
    int DoInsertImageFixedWidthForBitmaps(CRTFWriter* file, const QImage& picture, unsigned size) const;
    int DoInsertImageFixedWidthForBitmaps(CRTFWriter* file, const CPicture* picture, unsigned size) const;
    // A bold label in a new paragraph, the text continuing it.
    void DoLabelAndText(CRTFWriter* file, const QString& label, const QString& text) const;
    // A bold label, then the text when given, continuing the cell's paragraph; ends the cell.
    void DoPrintCell(CRTFWriter* file, const QString& label, const QString* text) const;
    // A horizontal rule of the width under an empty paragraph, then a new paragraph.
    void DoPrintLineSeparator(CRTFWriter* file, int width) const;
    // The report's numbered list of nine levels and its override; 0 when not written.
    int GenerateListTable(CRTFWriter* file, int tabulatedHeadings, int numberedHeadings) const;
    // "Mode:" when assessing by hazards, "Step:" by tasks.
    void GetLabelModeOrStep(QString& text) const;

    // ---- compact hazard entries, access-point pictures and summaries (CMovrekDocReportCompact.cpp,
    // CMovrekDocReportAPPictures.cpp, CMovrekDocReportSummary.cpp)
    // One hazard in compact style: its heading, the access-point header, the compact HRN table,
    // its kind's block and, above the lowest band, its measures.
    void DoPrintRiskModeCompact(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone& point,
                                RisksAssessmentSpace::RiskData& hazard, int index,
                                const RisksAssessmentSpace::ModeData& mode, int pageBreak);
    // A hazard group in compact style; the pairs from last down to first are its members, the
    // pair at first its representative, whose measures the group shares. A position outside
    // the group throws std::out_of_range.
    void DoPrintRiskGroupCompact(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone& point,
                                 const std::vector<std::pair<int, RisksAssessmentSpace::RiskData*>>& group, int first,
                                 int last, const RisksAssessmentSpace::ModeData& mode, int pageBreak);
    // The initial, gap and final scoring of a hazard side by side; the initial HRN's band key,
    // -1 without a band. The scoring legend follows when lastOfGroup is set.
    int DoPrintHRNsCompactTable(CRTFWriter* file, int lastOfGroup, const RisksAssessmentSpace::CRiskZone& point,
                                const RisksAssessmentSpace::RiskData& hazard, int index,
                                const RisksAssessmentSpace::ModeData& mode);
    // The access point's picture in a fixed box of 3545 x 1984 twips; 1 when one was inserted.
    int DoPrintImageAP(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone* point);
    // The access point's picture at the width, at most 2268 twips high; 1 when one was inserted.
    int DoPrintImageAPFixedWidth(CRTFWriter* file, unsigned width, const RisksAssessmentSpace::CRiskZone* point);
    // The risk summary section: its title and the hazard table of each access point of the ids
    // (every one for none).
    int DoPrintRiskSumTable(CRTFWriter* file, int pageBreak, const std::set<long>& accessPointIds = {});
    int DoPrintMainAPTableByHazard(CRTFWriter* file, const std::set<long>& accessPointIds = {});
    int DoPrintMainAPTableByTask(CRTFWriter* file, const std::set<long>& accessPointIds = {});
    // The access point's title, picture and machine data, then its hazard table when asked;
    // the whole summary is the access point's bookmark.
    void DoPrintAPResum(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone* point, int printHazardTable,
                        int unused);
    // One row per access point of the ids (every one for none): tag and description, applied
    // hazards, safety functions.
    int DoPrintSumTableAP(CRTFWriter* file, const std::set<long>& accessPointIds = {});
    // Whether a report of the access points of the ids holds the access point: every one for none.
    static bool IsReportedAccessPoint(const RisksAssessmentSpace::CRiskZone& point, const std::set<long>& accessPointIds);
    // The requirements matrix of the layout: each input element with the outputs it acts on
    // and the safety functions of its links; the number of inputs written.
    int DoPrintLayoutReqMatrix(CRTFWriter* file, int pageBreak);

    // ---- access-point tables, distribution and machine table (CMovrekDocReportAccessPoints.cpp,
    // CMovrekDocReportDistribution.cpp, CMovrekDocReportMachine.cpp)
    // The access point's applied hazards mode by mode, each with its link to the hazard's entry
    // and its HRN values in band colours. 0 for a null access point or one without hazards; the
    // access point's heading, when asked for, is written first in any case.
    int DoPrintAPTableByHazard(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone* point, int unused,
                               int additionalHeadings);
    // The same by task and step; 0 when the access point has no task with steps.
    int DoPrintAPTableByTask(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone* point, int unused,
                             int additionalHeadings);
    // The centred HRN value of the hazard's state (0 initial, 1 final, 2 gap) in its band's
    // colour, "-" when a factor is missing; ends the cell. The band key, -1 outside every band.
    int DoPrintHRNValueCell(CRTFWriter* file, const RisksAssessmentSpace::RiskData& hazard, int state);
    // The whole access-point drawing, the machine table and the access-point summary table of the
    // access points of the ids (every one for none); 1 when the drawing's picture was inserted, 0
    // when none could be made.
    int DoPrintAPDistribution(CRTFWriter* file, int pageBreak, int bookmark, const std::set<long>& accessPointIds = {});
    // The distribution's picture box in twips for a drawing of that many pixels at 96 dpi: the
    // text width, or 8 cm high with the width in proportion; empty for a drawing without area.
    static QSize DistributionPictureBox(const QSize& drawingPixels);
    // The machine data of every access point of the ids (every one for none) that has some, one
    // table; nothing when none has.
    void DoPrintMachineInfoTableResum(CRTFWriter* file, const std::set<long>& accessPointIds = {});
    // The rows of one access point: its picture merged down the left column, then model, fixed
    // rows and the limit groups that are not empty. Nothing without machine data.
    void DoPrintMachineInfo(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone* point, unsigned pictureWidth);
    // ---- hazard entries in full style, HRN factor cells and legend, gap tables
    // (CMovrekDocReportHazard.cpp, CMovrekDocReportHRN.cpp, CMovrekDocReportGap.cpp)
    // A hazard of a mode as the entry writers take it: its index and the hazard.
    using sortRiskPair = std::pair<int, RisksAssessmentSpace::RiskData*>;
    // How the entry writers of both styles treat the access point's hazard at the index:
    // type 7 with code 26 is chemical, type 25 collaborative; an index outside the list throws.
    enum ReportHazardKind { PlainReportHazard = 0, ChemicalReportHazard = 1, CollaborativeReportHazard = 2 };
    int GetReportHazardKind(const RisksAssessmentSpace::CRiskZone& point, int index) const;
    // The mode in report tables: the standard name of its kind, else its own description.
    QString GetReportModeText(const RisksAssessmentSpace::ModeData& mode) const;
    // A state's HRN with the band the hazard table shows for it: level -1, name empty and colour
    // index 3 (white) when the HRN is not a number or finds no band; colourIndex is the band's
    // place in the colour table.
    struct ReportHRNBand
    {
        double hrn = 0.0;
        int level = -1;
        int colourIndex = 3;
        QString name;
    };
    ReportHRNBand GetReportHRNBand(const RisksAssessmentSpace::RiskData& hazard, int state) const;
    // Whether the main analysis lists the hazard: applied and, with residual hazards only
    // (option 111), a residual risk by the final band it shows.
    int IsReportedHazard(const RisksAssessmentSpace::RiskData& hazard) const;
    // The access point's hazards of the assessment type the report lists, as IsReportedHazard judges them.
    unsigned ReportedHazardCount(const RisksAssessmentSpace::CRiskZone& point, int type) const;
    // The key's text filled with the arguments by SafeFormat; a translation whose conversions
    // differ from the English default's (kind or order; fewer are fine) uses the default.
    QString ReportFormat(const QString& section, const QString& key, const QString& englishDefault,
                         std::initializer_list<QVariant> arguments) const;
    // Report paragraph patterns of the hazard writers: a page break before what follows, an
    // empty paragraph, and a text split at line breaks with one paragraph per non-empty line.
    static void ReportPageBreak(CRTFWriter* file);
    static void ReportEmptyParagraph(CRTFWriter* file);
    static void ReportLinesAsParagraphs(CRTFWriter* file, const QString& text);
    // Table cells of the hazard tables: borders of width 5 in black, wrapped text, background.
    static void ReportBoxedCellFormat(CRTFWriter* file, int background);
    // A table of boxed cells in the report font, grey until the caller changes the background.
    void StartBoxedReportTable(CRTFWriter* file) const;
    // A section's start in the report font: the page break when asked, then its numbered
    // title unless the Word template holds the headings.
    void StartReportSection(CRTFWriter* file, int pageBreak, const QString& title);
    // States are userDefHRN::hrnType (0 initial, 1 final, 2 gap). Fills the factor cells the
    // caller declared, one per defined factor in factor order; 1 when a value had no text.
    int DoPrintHRNFactorsValuesCompact(CRTFWriter* file, int state, const RisksAssessmentSpace::RiskData& hazard);
    // One "name: value" line per defined factor inside the open cell; 1 when any was written.
    int DoPrintHRNFactorValuesReduced(CRTFWriter* file, int state, const RisksAssessmentSpace::RiskData& hazard);
    // The scoring legend as one row: per factor its abbreviation and every value; the values
    // run on in one line with inlineValues, else one paragraph each. Sizes in half-points.
    void DoPrintHRNFactors(CRTFWriter* file, int totalWidth, int headerSize, int valueSize, int inlineValues);
    // The current state of the gap analysis: mode, level, hazard, factors with the gap HRN,
    // picture.
    void DoPrintGapData(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone& point, int index,
                        const RisksAssessmentSpace::ModeData& mode, const RisksAssessmentSpace::RiskData& hazard);
    // The current corrective policies, one numbered row each; nothing without any. With
    // surround, empty paragraphs before and after.
    void DoPrintGapStatus(CRTFWriter* file, const QString& reference, const RisksAssessmentSpace::RiskData* hazard,
                          int surround);
    // One applied hazard in full style: its blocks, measures and gap analysis.
    void DoPrintRisk(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone& point,
                     const RisksAssessmentSpace::RiskData& hazard, int index, const RisksAssessmentSpace::ModeData& mode,
                     int pageBreak);
    // A group sorted by descending index; members are written from last down to first, the
    // element at first stands for the group.
    void DoPrintRiskGroup(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone& point,
                          const std::vector<sortRiskPair>& group, int first, int last,
                          const RisksAssessmentSpace::ModeData& mode, int pageBreak);
    // The grey row naming the access point and the mode; leaves table text off.
    void DoPrintAPHeader(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone& point,
                         const RisksAssessmentSpace::ModeData& mode);
    // The preliminary result in a box; nothing for no hazard or no result.
    void DoPrintPreResult(CRTFWriter* file, const RisksAssessmentSpace::RiskData* hazard);
    // The initial (initial 1) or final (0) risk-evaluation table of the hazard.
    void DoTableStatus(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone& point, int index,
                       const RisksAssessmentSpace::ModeData& mode, const RisksAssessmentSpace::RiskData& hazard,
                       int initial);
    // The chemical substances of the hazard with their exposures; 0 and nothing written
    // without substances.
    int DoPrintSustancias(CRTFWriter* file, const RisksAssessmentSpace::RiskData& hazard);

    // ---- corrective measures, safety-function tables and the measure summary part
    // (CMovrekDocReportMeasures.cpp, CMovrekDocReportSafetyFunctions.cpp)
    // The hazard's corrective measures as one table: per measure its title, options, result,
    // the link to its safety function (with an access point) and up to three pictures, its
    // additional information, then the applied norms when the report asks for them. With
    // onlyOneFunction set only the measures of that function id are written, numbered as in
    // the whole list. The number of measures of the hazard; 0 and nothing written without any.
    int DoPrintMC(CRTFWriter* file, const RisksAssessmentSpace::RiskData* hazard,
                  const RisksAssessmentSpace::CRiskZone* point, int onlyOneFunction, unsigned functionId);
    // A report part of its own: the summaries of the access points at 1-based positions first
    // to last, each followed by the measures of its applied hazards whose type is in
    // hazardTypes. The file is "<baseName>_MCResum.rtf" (set in outputFile); 1 when written,
    // 0 when it could not be created (the user is told).
    int DoPrintMCResum(CRTFWriter& file, const QString& baseName, int first, int last,
                       const std::set<long>& hazardTypes, QString& outputFile);
    // A safety function's identification and data rows, its picture beside them; rows with an
    // empty value are left out except the name and the operations per year. For the plug-in
    // modules too: the order of the arguments stays.
    void DoPrintSFData(CRTFWriter* file, const CPicture* picture, const QString& name, const QString& type,
                       const QString& event, const QString& reaction, const QString& safeState,
                       const QString& documentation, const QString& processRequirements,
                       const QString& functionRequirements, double operationsPerYear, const QString& conditions,
                       const PerformanceLevelCalculation::safeLimitCollection* limits);
    // A safety function's required level: the risk-graph answers with their descriptions, the
    // reasoning, the level (with the category off the ISO graph) and the graph's picture with
    // the path. Ids of the category-path tables, 0 for not answered.
    void DoPrintFuncPLr(CRTFWriter* file, int direct, char level, int category, int severity, int avoidance,
                        int frequency, const QString& reasoning);
    // 0 for the plug-in module of the PL model the project does not use, else 1.
    int HasToPrintPLDataForModule(int moduleIndex) const;
    // ---- collaborative-robot contact, scoring definition, list of norms, instruction manual
    // The contact block of a hazard of the collaborative kind with the initial (1) or final (0)
    // values: the body region's limits, the estimated and computed values against them and
    // their charts; 0 and nothing written without the hazard, the access point or its region.
    int DoPrintCollaborativeHazard(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone* point,
                                   const RisksAssessmentSpace::RiskData* hazard, int hazardIndex,
                                   const RisksAssessmentSpace::ModeData* mode, int initial);
    // The curve over its limit line with the marked point, drawn by the main frame and fitted
    // into width x height twips, centred; 0 and nothing written without a frame or a picture.
    int Insert2DGraphInRTF(CRTFWriter* file, const QString& title, const QString& xCaption, const QString& yCaption,
                           double limit, double markedX, double markedY,
                           const std::vector<std::pair<double, double>>& curve, int width, int height);
    // The scoring template's factors, then its HRN bands or its formula and HRN matrix.
    void DoPrintHRNProjectScoring(CRTFWriter* file, int pageBreakBefore);
    // The norms of the measures of the access points first to end (excluded) as a table in a
    // file of their own, inserted at the selection when given; the file is deleted after.
    void DoPrintListOfNorms(const QString& baseName, WordAutomation::CSelection* selection, int firstAccessPoint,
                            int endAccessPoint);
    // The same table of the access points of the ids, of every access point for an empty set.
    void DoPrintListOfNorms(const QString& baseName, WordAutomation::CSelection* selection,
                            const std::set<long>& accessPointIds);
    // The part "Manual": the measures carrying instruction-manual texts of the access points,
    // by task or mode; its file in fileName; 0 when the file could not be written.
    int DoPrintManualInfo(const QString& baseName, const std::set<long>& accessPoints, const ZubFormatRpt& format,
                          QString& fileName, int pageBreak, bool bookmark);

    // ---- project identification (8, 9, 17 to 26, 61 to 64, 74, 75)
    const QString& GetNotAssignedLabel() const { return m_notAssignedLabel; }
    const QString& GetPrintingStatusText() const { return m_printingStatusText; }
    quint32 GetDocumentLCID() const { return m_documentLCID; }
    void SetDocumentLCID(quint32 lcid) { m_documentLCID = lcid; }
    quint8 GetPrjType() const { return m_prjType; }
    QString GetPrjName() const { return PrjName; }
    QString GetProjectName() const { return PrjName; }
    void SetPrjName(const QString& name) { PrjName = name; }
    QString GetPrjCompany() const { return PrjCompany; }
    void SetPrjCompany(const QString& company) { PrjCompany = company; }
    QString GetPrjResponsible() const { return PrjResponsible; }
    void SetPrjResponsible(const QString& responsible) { PrjResponsible = responsible; }
    int GetValidationSigned() const { return m_validationSigned; }
    RisksAssessmentSpace::MachineData& GetMachineData() { return Machine; }
    QString GetPrjMachineDesc() const { return Machine.GetDescription(); }
    QString GetPrjMachineSerial() const { return Machine.GetSerialNum(); }
    QString GetPrjManufacturer() const { return Machine.GetManufacturer(); }
    void SetPrjManufacturer(const QString& manufacturer) { Machine.SetManufacturer(manufacturer); }
    QDateTime GetPrjMachineBuildTime() const { return Machine.GetManufactureDate(); }
    QDateTime GetPrjTime() const { return m_prjTime; }
    void SetPrjTime(const QDateTime& time) { m_prjTime = time; }
    QDateTime GetValidationTime() const { return m_validationTime; }
    void SetValidationTime(const QDateTime& time) { m_validationTime = time; }
    QDateTime GetImplementationTime() const { return m_implementationTime; }
    void SetImplementationTime(const QDateTime& time) { m_implementationTime = time; }
    // The time of the clock the document was made with, so that tests can fix "now".
    QDateTime now() const;
    QString GetProjectUUID() const { return m_projectUUID; }
    void SetProjectUUID(const QString& uuid) { m_projectUUID = uuid; }
    QString GetCorvanePrjName() const { return m_corvanePrjName; }
    void SetCorvanePrjName(const QString& name) { m_corvanePrjName = name; }
    // ---- the exchange with the Corvane tool (exchange/corvane/CMovrekDocCorvaneExport.cpp)
    // Command 32898: export to the tool, after which it may open the file, or import.
    void OnCorvaneExport();
    // Writes the exchange file at path with a background picture beside it; 1 when written.
    int DoCorvaneExport(const QString& path);
    // A copy of the project at path for the tool; the project keeps its file, title and
    // modified state. Never for a certified project.
    bool SaveCorvaneProjectCopy(const QString& path);
    QString GetProjectDescription() const { return m_projectDescription; }
    void SetProjectDescription(const QString& text) { m_projectDescription = text; }
    const QString& GetRiskStandardName() const { return m_riskStandardName; }
    const QString& GetSafetyStandardName() const { return m_safetyStandardName; }

    // ---- assessment settings (13 to 16, 34, 35, 46, 51, 65, 66)
    int IsToolTipsEnabled() const { return m_toolTipsEnabled; }
    int GetNormativeGraph() const { return m_normativeGraph; }
    void SetNormativeGraph(int graph) { m_normativeGraph = graph; }
    int GetMinimumPLorSIL() const { return m_minimumPLorSIL; }
    void SetMinimumPLorSIL(int level) { m_minimumPLorSIL = level; }
    int GetMinimumCat() const { return m_minimumCat; }
    void SetMinimumCat(int category) { m_minimumCat = category; }
    quint8 GetValidationMethod() const { return m_validationMethod; }
    // The previous method.
    quint8 SetValidationMethod(quint8 method);
    int GetPLCalculationModule() const override { return m_plModule; }
    // Takes only 0 and 1.
    void SetPLCalculationModule(int module) override;
    int GetGridStatus() const { return m_gridStatus; }
    void SetGridStatus(int status) { m_gridStatus = status; }
    int GetAssessmentType() const override { return m_assessmentType; }
    int IsUserDefinedHRNScoring() const { return m_userDefinedHRN; }
    RisksAssessmentSpace::userDefHRN& GetHRNFactorsObj() { return m_hrnFactors; }

    // ---- pictures and layout drawing switches (27 to 33, 36 to 45, 49, 52 to 54)
    // Null unless the background type is 1.
    CPicture* GetBkgImage() const { return m_bkgImageType == 1 ? m_bkgImage.get() : nullptr; }
    // Null unless the project has a logo.
    CPicture* GetLogoPicture() const { return m_hasLogo ? m_logo.get() : nullptr; }
    // Null unless the layout background type is 1.
    CPicture* GetLayoutBkgImage(bool grey) const;
    quint32 GetLabelsColor() const { return m_labelsColor; }
    void SetLabelsColor(quint32 colour) { m_labelsColor = colour; }
    quint8 GetBkgImageType() const { return m_bkgImageType; }
    quint8 GetLayoutBkgImageType() const { return m_layoutBkgImageType; }
    CMetaFile& GetLayoutBkgWMF() { return m_layoutBkgWMF; }
    CMetaFile& GetBkgWMF() { return m_bkgWMF; }
    int LayoutUsesExImg() const { return m_layoutUsesExImg; }
    int GetDrawAccessPointsOnLayoutView() const { return m_drawAPsOnLayout; }
    int LayoutUpdateAccessPointElementOnMove() const { return m_layoutUpdateAPOnMove; }
    void EnableLayoutAutoUpdateAccessPoints(int enable) { m_layoutUpdateAPOnMove = enable; }
    int LayoutGetDrawBkgndImg() const { return m_drawBkgndImg; }
    void LayoutEnableDrawBkgndImg(int enable) { m_drawBkgndImg = enable; }
    int LayoutGetDrawBkgndImgGrayScale() const { return m_drawBkgndImgGray; }
    void LayoutEnableDrawBkgndImgGrayScale(int enable) { m_drawBkgndImgGray = enable; }
    int LayoutGetDrawAPGrayScale() const { return m_drawAPGray; }
    void LayoutEnableDrawAPGrayScale(int enable) { m_drawAPGray = enable; }
    int LayoutDrawLinks() const { return m_drawLinks; }
    void LayoutEnableDrawLinks(int enable) { m_drawLinks = enable; }
    int LayoutGetDrawLinkOpt() const { return m_drawLinkOpt; }
    void LayoutSetDrawLinkOpt(int option) { m_drawLinkOpt = option; }
    double LayoutGetDefElementScaleSize() const { return m_defElementScale; }
    void LayoutSetDefElementScaleSize(double scale) { m_defElementScale = scale; }
    static int LayoutGetLabelDisplayOpt() { return m_nLabelDisplayOpt; }
    const QFont& GetLabelsFont() const;
    const QFont& GetLayoutElementsFont() const { return m_layoutElementsFont; }
    const QFont& GetLayoutElementsVertFont() const { return m_layoutElementsVertFont; }

    // ---- layout and PL model (57 to 60, 67)
    PerformanceLevelCalculation::CPLDiagramData& GetPLGfxData() { return PLDiagram; }
    const PerformanceLevelCalculation::CPLDiagramData& GetPLGfxData() const { return PLDiagram; }
    LayoutMatrixSpace::CLayoutObjectList& GetLayoutElementLst() { return LayoutObjects; }
    const LayoutMatrixSpace::CLayoutObjectList& GetLayoutElementLst() const { return LayoutObjects; }
    // The layout's links; each names its two elements, which keep the links' positions.
    LayoutMatrixSpace::CLayoutObjectList& GetLayoutLinkLst() { return LayoutLinks; }
    int GetLayoutElementCount() const override { return int(LayoutObjects.size()); }
    CVisFilter& GetLayoutVisFilter() { return LayoutVisFilter; }
    // The state discs of the PL diagram's view.
    LayoutMatrixSpace::CAlertManager& GetAlertManagerPL() { return AlertManagerPL; }
    // The audit template and audited machines; a reset leaves them until a project file
    // sets them.
    Audit::CAuditDoc& GetAuditDocument() { return m_auditDocument; }

    // ---- responsibles (70 to 72)
    RisksAssessmentSpace::CResponsibleData& GetDefaultRespImpl() { return m_defaultRespImpl; }
    RisksAssessmentSpace::CResponsibleData& GetDefaultRespVal() { return m_defaultRespVal; }
    QString GetResponsibleVal() const { return m_defaultRespVal.getName(); }
    QString GetCompanyVal() const { return m_defaultRespVal.getCompany(); }
    const QImage* GetValidationSignature() const { return m_defaultRespVal.getSignature(); }
    int HasValidationSignature() const { return m_defaultRespVal.HasSignature(); }
    int isImplSameVal() const { return m_implSameVal; }
    void setImplSameVal(int same) { m_implSameVal = same; }

    // ---- element ids (CMovrekDocIds.cpp), the layout queries and the logic and relay upkeep
    // they need (CMovrekDocLayoutQueries.cpp, CMovrekDocPLC.cpp)
    CIdGenerator& GetLayoutIdGenerator() { return LayoutIdGenerator; }
    // Numbers the link groups of corrective measures.
    CSeqIdGen& GetMeasureGroupIdGen() { return MeasureGroupIdGen; }
    // One sequence per table entry at the entry's first id, the generator freed first; with
    // keep only the types the generator lacks get one. 0 for an empty table.
    static int InitializeIdGenerator(CIdGenerator& generator, const std::map<uint16_t, MatrixTableItem>& types,
                                     int keep);
    // 1 when the type gave an id (0 or more).
    int GenerateLayoutIdForElementType(qint16 type, long& id);
    // 1 when the element's type has a range and the element's id lies in it.
    int IsLayoutElementIdInRange(const LayoutMatrixSpace::CLayoutElement* element) const;
    // The links of the list that had oldId as input, else as output, get newId there; their
    // number.
    static int ReplaceIdInElementLinks(long oldId, long newId, LayoutMatrixSpace::CLayoutObjectList* links);
    // Per type, the lowest id in use that no layout element carries is given back; their
    // number. Run after loading.
    int CleanUnusedIds();
    // On an empty layout, with ask 1: after a Yes and the element-type editor's OK the
    // generator starts again from the application's table. 1 when it did.
    int ChangeIdsForProject(int ask);
    // The type's elements take the ids from newFirstId on, in layout order, and the type's
    // sequence starts there; logic blocks and safety relays follow. On an empty layout only
    // the row is stored. 0 when refused, nothing changed.
    int Renumerate(qint16 type, long newFirstId, long count, const MatrixElementRow& row);
    // After the element's type changed from previousType: a new id of its type, its
    // validation, references and accessories dropped; the OSSD links it lost go to
    // removedLinks. 0 when refused or when the type has no id left.
    int ChangeElementId(LayoutMatrixSpace::CLayoutElement* element, qint16 previousType,
                        LayoutMatrixSpace::CLayoutObjectList& removedLinks);
    // The first element of the id in layout order, a container before its contents, at any
    // depth; null when none.
    LayoutMatrixSpace::CLayoutElement* LayoutFindElementById(long id) const;
    // Appends the elements of the type, containers' contents included; the number appended.
    int GetLayoutElementLstOfType(qint16 type, LayoutMatrixSpace::CLayoutObjectList& list) const;
    // The objects of the class, emptied first unless append; layout elements excluded from
    // the matrix only with includeExcluded, but containers give all theirs at any depth.
    int LayoutGetAllElementsOfClass(LayoutMatrixSpace::CLayoutObjectList& list, const CRuntimeClass* runtimeClass,
                                    int includeExcluded, int append) const;
    // In every safety relay's table; the number of relays changed.
    int ReplaceIOInSafetyRelays(long oldId, long newId);
    // The safety relays whose tables lost the element.
    std::vector<LayoutMatrixSpace::CLayoutSafetyRelay*> RemoveIOFromSafetyRelays(long id);
    // The logic blocks downstream of an input lose its operands and become not valid; those
    // changed.
    std::vector<LayoutMatrixSpace::CLayoutLogicBlock*> RemoveInputFromLogicExpressions(
        LayoutMatrixSpace::CLayoutElement& input);
    // In every logic block's expression, contained ones too; the number of blocks changed.
    int ReplaceInputInLogicBlocks(long oldId, long newId);
    // The links carrying the input's OSSDs to the outputs downstream lose them and go to
    // links; then, as asked, the input leaves the logic expressions and the relays. 1 when
    // a link lost an OSSD.
    int RemoveReferencesForInput(LayoutMatrixSpace::CLayoutElement& input, LayoutMatrixSpace::CLayoutObjectList& links,
                                 int logic, int relays);

    // ---- ordering of layout elements (CMovrekDocOrdering.cpp)
    // The orders the layout lists are handed out in, each ascending by its key; entries of
    // equal keys keep their relative order.
    enum class ElementOrder {
        ById,
        // The access point, elements on none (-1) last, then the id.
        ByAccessPointAndId,
        // The id plus that of the containing element, so contents follow their container.
        ByContainerAdjustedId,
        // IO modules by container-adjusted id, PLCs and safety relays by id, others first.
        ByLogicElementKey,
    };
    // The list put in the order; its count. Objects that are no elements come first.
    static int SortElementList(LayoutMatrixSpace::CLayoutObjectList& list, ElementOrder order = ElementOrder::ById);
    // The outputs moved to the front, each part in the order it had; the count.
    static int SortElementListByOutputFirst(LayoutMatrixSpace::CLayoutObjectList& list);
    // By the id of each record's element, records without one first; the count.
    static int SortLogicListByOutput(LayoutMatrixSpace::LayoutElementAndContainerList& list);

    // ---- layout display settings and legend (CMovrekDocDisplay.cpp)
    // Both layout fonts made again: the elements font from the record, whose quality then
    // becomes the default one, and the vertical font from a copy of it turned by -90 degrees;
    // without a record, Arial of -9 pixels, weight 600.
    void CreateLayoutFonts(CLogFont* font);
    // The records of the two layout fonts, as the project file stores them; the vertical one
    // keeps its escapement for the painter to turn the text by.
    const CLogFont& GetLayoutElementsLogFont() const { return m_layoutElementsLogFont; }
    const CLogFont& GetLayoutElementsVertLogFont() const { return m_layoutElementsVertLogFont; }
    // Labels of that many pixels: both fonts remade and every layout object laid out again.
    // 0 when the project may not be edited.
    int LayoutChangeFontSize(int size);
    int LayoutGetFontSize() const { return std::abs(m_layoutElementsLogFont.lfHeight); }
    // For the whole program and every element of the layout, contents of containers too.
    void LayoutSetLabelDisplayOpt(int option);
    // Every element type of the language database shown.
    void EnableAllVisFilters();
    // Every layout view draws the access points by this switch and is redrawn.
    void EnableDrawAccessPointsOnLayoutView(int enable);
    // The layout's access points drawn as designed again; nothing when the project may not
    // be edited.
    void RestoreLayoutAPGeometryFromDesign();
    // One item per element type that is no container, by ascending type, and the title; with
    // no element types the items stay.
    void LayoutInitializeLegend(LayoutMatrixSpace::CLayoutLegend& legend) const;

    // ---- layout queries (CMovrekDocLayoutQueries.cpp, CMovrekDocLayoutRoutes.cpp,
    // CMovrekDocLayoutGroups.cpp) and PLCs, relays and logic blocks on the layout
    // (CMovrekDocPLC.cpp). Lists are emptied first unless an argument says otherwise, and
    // "one level" means the layout and the elements directly inside its containers.
    // Elements per IO module, the null module (elements no module reaches) last.
    using IOModuleGroups = LayoutMatrixSpace::IOModuleElementMap;
    // Per input and output or auxiliary relay it drives, the logic blocks between them.
    using InputsAndLogicBlocks = std::vector<
        std::pair<LayoutMatrixSpace::CLayoutInputElement*, std::vector<const LayoutMatrixSpace::CLayoutLogicBlock*>>>;
    // One level; null when none.
    LayoutMatrixSpace::CLayoutPLC* LayoutGetPLCById(long id) const;
    int LayoutHasAtLeastOnePLC() const;
    // Top-level elements only.
    int IsElemenOfTypeOnLayout(qint16 type) const;
    // Containers' contents at any depth included.
    int GetLayoutElementCountOfType(qint16 type) const;
    // The end of the link list for a null or unknown link.
    LayoutMatrixSpace::CLayoutObjectList::iterator LayoutGetLinkPos(const LayoutMatrixSpace::CLayoutLink* link);
    // The objects of the class: a top-level object of the class as it is, other containers
    // with their contents of the class at any depth; ordered by id.
    int LayoutGetRuntimeElements(LayoutMatrixSpace::CLayoutObjectList& list, const CRuntimeClass* runtimeClass,
                                 int includeExcluded) const;
    // Excluded ones included, ordered by id.
    int LayoutGetIOModules(LayoutMatrixSpace::CLayoutObjectList& list) const;
    // The elements that pass CLayoutElement::FilterMatch, containers' contents at any depth.
    int LayoutGetElementsFiltered(LayoutMatrixSpace::CLayoutObjectList& list, const CRuntimeClass* runtimeClass,
                                  qint16 type, long filter) const;
    // One level, in layout order.
    int LayoutGetPLCLst(LayoutMatrixSpace::CLayoutObjectList& list) const;
    int LayoutGetSafetyRelayLst(LayoutMatrixSpace::CLayoutObjectList& list) const;
    // Top-level inputs not excluded, containers' inputs at any depth (excluded ones as asked);
    // ordered by access point and id, or by id.
    int LayoutGetInputElements(LayoutMatrixSpace::CLayoutObjectList& list, int orderByAccessPoint,
                               int includeExcludedInContainers) const;
    // As LayoutGetAllElementsOfClass; with sort ordered by id within the container.
    int LayoutGetOutputElements(LayoutMatrixSpace::CLayoutObjectList& list, int sort, int includeExcluded) const;
    // One level, not excluded; the whole list then ordered by id within the container.
    int LayoutGetAuxRelaysElements(LayoutMatrixSpace::CLayoutObjectList& list, int append) const;
    int LayoutGetAuxRelaysWorkingAsOutputs(LayoutMatrixSpace::CLayoutObjectList& list, int append) const;
    // PLCs, safety relays, IO modules and embedded safety solutions, one level, in the logic
    // elements' order.
    int LayoutGetLogicElements(LayoutMatrixSpace::CLayoutObjectList& list) const;
    // Top-level logic blocks without a PLC.
    int GetNonLinkedLogicBlocksWithPLC(LayoutMatrixSpace::CLayoutObjectList& list) const;
    // One level, every element assigned to a PLC, by the PLC's id, in the layout's order: what
    // the queries below look through when they are given it, instead of the whole layout.
    using ElementsByPLC = std::map<long, LayoutMatrixSpace::CLayoutObjectList>;
    ElementsByPLC LayoutGetElementsByPLC() const;
    // One level, the elements of the kind assigned to the PLC.
    int LayoutGetLinkElementsForPLC(long plcId, LayoutMatrixSpace::CLayoutObjectList& list,
                                    const ElementsByPLC* byPLC = nullptr) const;
    int LayoutGetInputsForPLC(long plcId, LayoutMatrixSpace::CLayoutObjectList& list,
                              const ElementsByPLC* byPLC = nullptr) const;
    int LayoutGetIOModulesForPLC(long plcId, LayoutMatrixSpace::CLayoutObjectList& list) const;
    int LayoutGetIOsForPLC(long plcId, LayoutMatrixSpace::CLayoutObjectList& list, int withAuxRelays) const;
    int LayoutGetOutputsForPLC(long plcId, LayoutMatrixSpace::CLayoutObjectList& list, int withAuxRelays,
                               const ElementsByPLC* byPLC = nullptr) const;
    // Adds the PLCs of the elements and of what their containers hold directly; the set's size.
    int GetPLCsForElementList(const LayoutMatrixSpace::CLayoutObjectList& elements,
                              std::set<LayoutMatrixSpace::CLayoutPLC*>& plcs) const;
    // A null element leaves the list as it is.
    int LayoutGetLinksForElement(const LayoutMatrixSpace::CLayoutElement* element,
                                 std::vector<LayoutMatrixSpace::CLayoutLink*>& links, int clear,
                                 int withContents) const;
    // The far ends of the element's links that are of the class and not excluded.
    int LayoutGetLinkedElementsOfType(const LayoutMatrixSpace::CLayoutElement* element,
                                      const CRuntimeClass* runtimeClass, LayoutMatrixSpace::CLayoutObjectList& list,
                                      int clear) const;
    int LayoutGetInputsForRelay(const LayoutMatrixSpace::CLayoutSafetyRelay* relay,
                                LayoutMatrixSpace::CLayoutObjectList& list) const;
    // The reset elements and reset logic blocks linked into the input, not excluded.
    int LayoutGetResetsAndLogicForInput(const LayoutMatrixSpace::CLayoutElement* input,
                                        LayoutMatrixSpace::CLayoutObjectList& list) const;
    // The outputs, logic blocks and safety relays the input's links lead to, and with a
    // bridge and no PLC every output downstream; once each.
    int LayoutGetOutputsForInput(const LayoutMatrixSpace::CLayoutElement* input,
                                 LayoutMatrixSpace::CLayoutObjectList& list) const;
    // One level, containers not excluded: the access point's outputs and its auxiliary relays
    // that drive nothing, not excluded.
    int LayoutGetOutputsAndAuxRelayForAP(long accessPointId, LayoutMatrixSpace::CLayoutObjectList& list) const;
    // The same for every access point (-1: of none) that has any, in one walk.
    std::map<long, LayoutMatrixSpace::CLayoutObjectList> LayoutGetOutputsAndAuxRelaysByAP() const;
    // Where the input's safety functions are recorded: each output device or auxiliary relay
    // it acts on, with the element whose link into it carries the function (the input where it
    // acts directly, the logic block between them otherwise); devices first. A relay reached
    // directly stands for no device of a function and is left out.
    std::vector<std::pair<const LayoutMatrixSpace::CLayoutElement*, long>>
    LayoutGetSafetyFunctionEntries(const LayoutMatrixSpace::CLayoutInputElement& input) const;
    // The functions the safety relays' tables say the relays realise for the input, each with
    // the id of the device it acts on there (function id, device id): they are kept there, not
    // on the links. Relays in layout order, each table in its own order.
    std::vector<std::pair<long, long>> LayoutGetSafetyRelayFunctions(long inputId) const;
    // The same for every input the relays' tables name, by input id, read in one walk.
    std::map<long, std::vector<std::pair<long, long>>> LayoutGetSafetyRelayFunctionsByInput() const;
    // Appends where the block's safety functions end; the number appended.
    int LayoutGetOutputsAndAuxRelaysForLogicBlock(const LayoutMatrixSpace::CLayoutLogicBlock* block,
                                                  LayoutMatrixSpace::CLayoutObjectList& list) const;
    // Per link into the block, its source, once per OSSD of an input with OSSDs.
    int LayoutGetInputsForLogicBlock(const LayoutMatrixSpace::CLayoutLogicBlock* block,
                                     LayoutMatrixSpace::LayoutElementAndContainerList& records) const;
    // Per link out of the block, its target and the link.
    int LayoutGetOutputsForLogicBlock(const LayoutMatrixSpace::CLayoutLogicBlock* block,
                                      LayoutMatrixSpace::LayoutElementAndContainerList& records) const;
    InputsAndLogicBlocks LayoutGetInputsAndLogicBlocks() const;
    IOModuleGroups GetInputsGroupedByModuleIO() const;
    IOModuleGroups GetOutputsGroupedByModuleIO(int auxRelayRule) const;
    // "(DF01, DF02)", or through via "(K1.Q1.DF01)": the input's OSSDs that reach the output;
    // 0 with the text unchanged when none does.
    int GetOSSDNamesFromOutToInput(const LayoutMatrixSpace::CLayoutElement* output,
                                   const LayoutMatrixSpace::CLayoutElement* input, QString& text,
                                   const LayoutMatrixSpace::CLayoutElement* via) const;
    // The safety functions of the links that the PL diagram holds without components.
    std::set<long> GetSafetyFunctionsWithMatrixLink() const;
    // The links along a route (origin first), gathered from its far end back to the origin;
    // their number.
    unsigned long RouteOfElementsToLinkList(LayoutMatrixSpace::LayoutRoute route,
                                            std::vector<LayoutMatrixSpace::CLayoutLink*>& links) const;

    // Typed elements and IO modules of the list take the PLC; a typed element that changes PLC
    // drops its parameters. The number assigned.
    int AssignPLCToLstOfElements(const LayoutMatrixSpace::CLayoutObjectList* elements, long plcId);
    // Every element of the PLC, contained ones too, is left without a PLC.
    void DisconnectPLCFromElements(const LayoutMatrixSpace::CLayoutPLC* plc);
    // Lets the user re-assign the PLCs of elements just taken from templates (none for an
    // empty list); what names no PLC of the project is disconnected.
    void ChangeElementsPLC(LayoutMatrixSpace::CLayoutObjectList& elements);
    // TRUE for an input or output that has all or none of the PLC's parameters of its kind.
    int VerifyPLCForElement(long plcId, const LayoutMatrixSpace::CLayoutTypedElement* element) const;
    // The element's parameters from the library's set for its type; 1 when a map was replaced.
    int AssignPLCParametersToElement(LayoutMatrixSpace::CLayoutTypedElement* element,
                                     const LayoutMatrixSpace::CXMLPLCParamManager& library);
    // The same for the PLC's inputs, outputs and auxiliary relays; the number changed.
    int AssignPLCParametersToPLCElements(const LayoutMatrixSpace::CLayoutPLC* plc,
                                         const LayoutMatrixSpace::CXMLPLCParamManager& library);
    // The element's parameters whose key is not kept, or all of them with clearAll.
    void ChangePLCParamsForElement(LayoutMatrixSpace::CLayoutTypedElement* element,
                                   const LayoutMatrixSpace::CParamData::ParamMap* kept, int clearAll);
    // As ChangePLCParamsForElement for the PLC's elements of the class.
    void DeleteElementParametersForPLC(const CRuntimeClass* runtimeClass, long plcId,
                                       LayoutMatrixSpace::CParamData::ParamMap kept, int clearAll);
    // As ChangePLCParamsForElement for the feedback parameters of the PLC's outputs and
    // auxiliary relays.
    void DeleteElementFeedbackParametersForPLC(long plcId, LayoutMatrixSpace::CParamData::ParamMap kept,
                                               int clearAll);
    // An output's feedback parameters get every input parameter of the PLC they lack, empty.
    void MatchParametersToPLC(const LayoutMatrixSpace::CLayoutPLC& plc, LayoutMatrixSpace::CLayoutElement* element);
    // The relays of the list whose tables lost the element.
    std::vector<LayoutMatrixSpace::CLayoutSafetyRelay*> RemoveIOFromSafetyRelays(
        LayoutMatrixSpace::CLayoutObjectList& relays, long id);
    // The safety relays that lose the element from their tables because they lie on a route
    // with it: mode 1 for an output or auxiliary relay downstream of the relay, any other
    // mode for an input upstream of it. Called before a link goes, so routes through it count.
    std::vector<LayoutMatrixSpace::CLayoutSafetyRelay*> RemoveIOFromSafetyRelaysOnRoute(long id, int mode);
    // TRUE while no logic block, contained ones included, is marked not valid.
    int CheckAllLogicExpressions() const;

    // ---- project pictures (CMovrekDocPictures.cpp)
    // The layout background chosen in the dialog over the view: the access-point drawing's
    // picture or a file. 1 when the dialog was confirmed and carried out.
    int ChangeLayoutImage(QWidget* parentView);
    // Asks for a picture or metafile file and makes it the layout background; 1 when one was
    // loaded. A failed load keeps the background there was.
    virtual int OnFileLoadLayoutImage();
    // The picture of the file becomes the layout background with its edge companion (a
    // metafile picture the layout metafile); 1 when it is in place. A failed load keeps the
    // background there was.
    int LoadLayoutPicture(const QString& path);
    // The edge companion of a bitmap layout picture; 1 when it was made.
    int MakeGrayScaleVerOfLayoutPicture();
    void RemoveLayoutPicture();
    // 0 none, 1 picture, 2 metafile; other values are ignored.
    void SetLayoutBkgImageType(int type);
    // Clearing it also drops the layout's own pictures and metafile.
    void SetLayoutUsesExImg(int uses);
    // The access-point drawing's new picture, from a file or a bitmap; 1 when it replaced
    // the old one, which a failed load keeps.
    int LoadMainAccessPointPicture(const QString& path);
    int LoadMainAccessPointPicture(const QImage& bitmap);
    void RemoveMainAPPicture();
    // A copy of the picture becomes the drawing's background; 0 for null.
    int SetBkImage(const CPicture* picture);
    // 0 none, 1 picture, 2 metafile; other values are ignored.
    void SetBkgImageType(int type);
    // The logo from the file, or no logo for an empty path; 1 when taken, which marks the
    // project modified. A failed load keeps the logo there was; only while IsEditAllowed.
    int SetLogoPicture(const QString& path);
    // The size of the background shown, the layout's own or the drawing's: a picture in
    // screen pixels, a metafile in its units. 0 without one.
    int GetImageSize(QSize& size) const;
    // The layout page in twips, by the layout print size of the main report.
    int GetLayoutHeight() const;
    int GetLayoutWidth() const;
    // The application's reduction to the maximum, asking first when ask is set. The holder
    // gets what it gave: 1 when that is a picture; a picture that could not be reduced is
    // discarded. The pointer form gives 0 only for a null pointer.
    static int AskForResizePicture(std::unique_ptr<CPicture>& picture, int maxWidth, int maxHeight, int ask);
    static int AskForResizePicture(CPicture** picture, int maxWidth, int maxHeight, int ask);
    // One size x size cell per access point, from the thumbnails kept at that size; the
    // number of cells, 0 without the drawing view.
    int BuildImageListForAccesspoints(int size, int keepAspect, CImageList& list, QRgb maskColour);
    // One cell per safety function of the graphic PL model among the ids, in ascending id
    // order; the number of cells.
    int BuildImageListForSafetyFunctionSet(int size, int keepAspect, CImageList& list, QRgb maskColour,
                                           const std::set<long>& safetyFunctionIds);
    void ClearAPThumbnails() { m_apThumbnails.clear(); }
    // Whether no top-level layout element shows a picture of its own.
    int AllElementsUseGenericPicture() const;
    // The pictures of the access points, then those of the graphic PL model.
    std::vector<CPicture*> GetAllDocumentPictures() const;
    // The access-point picture pane shows the working access point.
    void UpdatePreviewPicture();

    // ---- alerts, validations and safety-function references on the layout
    // (CMovrekDocValidations.cpp)
    // The element's alert from the subsystems it stands for, a container's elements first:
    // the alert manager's answer, 0 when the element can stand for none.
    int SetAlertstatusforElement(LayoutMatrixSpace::CLayoutElement* element);
    // The element's alert from one subsystem: complete when the subsystem is correct and the
    // element serves a safety function.
    void SetAlertstatusforElement(long subsystemId, LayoutMatrixSpace::CLayoutElement* element);
    // Every layout element of the subsystems gets its alert anew.
    void UpdateAlertStatusForSubsystems(const LayoutMatrixSpace::CIdRefList& subsystems);
    // The library's tests replace those of the elements of the types it takes; elements of
    // other types keep theirs. The number of elements that then hold tests.
    int AssignValidationsToElementList(const LayoutMatrixSpace::CLayoutObjectList& list,
                                       const LayoutMatrixSpace::CXMLValidations& library);
    // The same for a container's own elements, an embedded solution itself included.
    int AssignValidationsToContainer(LayoutMatrixSpace::CLayoutObject* container,
                                     const LayoutMatrixSpace::CXMLValidations& library);
    // The output's results on every route through the link, held by the route's first link,
    // are dropped. Always 0.
    int DeleteOutputValidationsOnLinkRouteToOut(const LayoutMatrixSpace::CLayoutLink* link,
                                                const LayoutMatrixSpace::CLayoutElement* output);
    // Every link drops its results for the output; the number of links changed.
    int DeleteTestValidationsForOutPut(const LayoutMatrixSpace::CLayoutElement* output);
    // The validation's responsible has a name and a company.
    int LayoutIsValidationDataCompleted() const;
    // Results and flags cleared on the top-level elements and every link; the tests stay.
    void ReStartValidationProcedure(quint8 method);
    // Every safety function's architecture back to its initial state.
    void ReStartPLCalculation(QWidget* view);
    // The numbers of references changed, in links and in safety relays' tables.
    int ChangeSFRefFromLinksAndSafetyRelays(long oldId, long newId);
    int DeleteSFRefFromLinks(long id);
    int DeleteSFRefFromSafetyRelays(long id);
    int DeleteSFRefSetFromLinksAndSafetyRelays(const std::set<long>& ids);
    // Appends the links of the safety function; the list's count.
    int GetLayoutLinksForSFRef(long id, LayoutMatrixSpace::CLayoutObjectList& links) const;

    // ---- layout links (CMovrekDocLinks.cpp). A link runs from the source element that accepts
    // its target; view is the layout view that asked, null for none. 0 when nothing was done.
    // One new link between the elements in the direction one accepts; 1 when made.
    int AddLink(LayoutMatrixSpace::CLayoutElement* a, LayoutMatrixSpace::CLayoutElement* b,
                LayoutMatrixSpace::CLayoutLink::eSWType kind, quint32 ioInputs, quint32 ioOutputs, long sfRef);
    // The IO signals and kind of a link touching an IO module; ioOutputs selects an IO output
    // (0), a feedback (1) or two IO outputs (2). 1 when the combination is valid.
    int PrepareLinkIOForElement(quint32 ioInputs, quint32 ioOutputs, const LayoutMatrixSpace::CLayoutElement* source,
                                const LayoutMatrixSpace::CLayoutElement* target,
                                LayoutMatrixSpace::CLayoutLink& link) const;
    // Fills the link between the elements without listing it.
    int SetupLink(quint32 ioInputs, quint32 ioOutputs, LayoutMatrixSpace::CLayoutLink* link,
                  LayoutMatrixSpace::CLayoutElement* source, LayoutMatrixSpace::CLayoutElement* target) const;
    // The links of a paste or template between the elements of their ids; the document owns
    // those left in the list and deletes the others. The number added.
    int AddLinksToLayout(quint32 ioInputs, quint32 ioOutputs, LayoutMatrixSpace::CLayoutObjectList* links);
    // The plain kind matches a link of any kind.
    int LayoutLinkExists(const LayoutMatrixSpace::CLayoutElement* source,
                         const LayoutMatrixSpace::CLayoutElement* target,
                         LayoutMatrixSpace::CLayoutLink::eSWType kind) const;
    int LayoutLinkExists(const LayoutMatrixSpace::CLayoutLink* link) const;
    // A link of the element already has the other at one end.
    int AlreadyLinked(const LayoutMatrixSpace::CLayoutElement& element,
                      const LayoutMatrixSpace::CLayoutElement* other) const;
    // The checks of the link dialogs: the pair may be linked and the element has room.
    int CanLinkRelayToElement(const LayoutMatrixSpace::CLayoutSafetyRelay* relay,
                              const LayoutMatrixSpace::CLayoutElement* other) const;
    int CanLinkBridgeToElement(const LayoutMatrixSpace::CLayoutBridge* bridge,
                               const LayoutMatrixSpace::CLayoutElement* other, int outputSide) const;
    // Mode 0 or 2 uses the module's outputs, any other a feedback into its inputs.
    int CanLinkIOModuleToElement(quint32 signalCount, int mode, const LayoutMatrixSpace::CLayoutIOModule* module,
                                 const LayoutMatrixSpace::CLayoutElement* other) const;
    // The inputs into the relay and the relay into the outputs; the number of links made.
    int LinkElementsToSRelay(LayoutMatrixSpace::CLayoutSafetyRelay* relay, const LayoutMatrixSpace::CLayoutObjectList* inputs,
                             const LayoutMatrixSpace::CLayoutObjectList* outputs);
    // The links of from (but IO-module links) made again on to, a container's elements pair by
    // pair; the number made.
    int CopyElementLinks(LayoutMatrixSpace::CLayoutElement* from, LayoutMatrixSpace::CLayoutElement* to,
                         LayoutMatrixSpace::CLayoutElement::copyFlags flags);
    // The element's links replaced by copies of those of an element the user picks; only
    // while IsEditAllowed. Cancel changes nothing.
    int DoCopyElementLinks(QWidget* parent, LayoutMatrixSpace::CLayoutElement* to);
    // Each target loses its links and takes those of an element of the class the user picks.
    int CopyLinkFromElement(QWidget* view, const CRuntimeClass* runtimeClass,
                            const std::vector<LayoutMatrixSpace::CLayoutObject*>& targets);
    // The link goes with what depends on it: the output's results on the routes through it,
    // a logic block's valid expression, and the output or input in the functions of a safety
    // relay that no other route joins to it. 1 when it was the document's.
    int DeleteLink(QWidget* view, LayoutMatrixSpace::CLayoutLink* link);
    // The element's links, a container's elements' too; safety relays and validations are
    // left as they are. The number deleted.
    int DeleteElementLinks(QWidget* view, LayoutMatrixSpace::CLayoutElement* element);
    // The number of top-level elements visited plus one.
    unsigned DeleteAllLayoutLinks(QWidget* view);
    // Deletes the links of the list whose ends are not among the elements.
    static void DeleteMissingLinks(LayoutMatrixSpace::CLayoutObjectList& elements,
                                   LayoutMatrixSpace::CLayoutObjectList& links);
    // Binds the links read to their elements; those of files up to 1.98 hand a safety relay's
    // functions to the relay.
    void LayoutLinksUpdate();

    // ---- the XML twin of the project and its export (CMovrekDocXML.cpp)
    // The project's entries of the XML form; the certificate, the audit data, the ids, the
    // validation data, the report options and the layout display switches are not among them.
    int MapMembersOfClassToXML() override;
    // Writing appends "Major" and "Minor" with the halves of the version in use and gives null;
    // reading hands the version of a node named "Version" to the application and gives the
    // node, or null when a part is missing or not a number.
    XMLNode* SerializeVersionNumber(const char* name, XMLNode* node, int storing, NodeWriter* writer);
    // The twin written to path, its pictures into the folder "images" beside it; an existing
    // folder is asked about first (Yes deletes the pictures of earlier exports). FALSE after
    // Cancel or any failure, the previous file then left as it was.
    int SerializeToXML(const QString& path);
    // Asks for the file, proposing the project name (else the title without its extension),
    // and exports; the outcome is shown, Cancel shows nothing.
    void OnFileExportoXML();
    // The name an export proposes: the project name, else the title without its extension,
    // made usable as a file name.
    QString ProposedExportFileName() const;
    // The name of the project's file as the frame shows it.
    const QString& GetTitle() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }

    // ---- safety functions (CMovrekDocSafetyFunctions.cpp). Each dispatches on the active PL
    // module: the standard model keeps them in the access points (by code), the PL diagram in
    // its model (by id); under neither each does nothing and gives 0.
    int AccessPointHasSafetyFunctions(int accessPointId) const;
    // The access point's safety functions in the active model: the PL diagram's functions of the
    // access point, else the access point's own list.
    int GetAccessPointSFCount(const RisksAssessmentSpace::CRiskZone& point) const;
    // The access point is the standard model's; null gives 0 there.
    int CheckSafetyFunctionExists(long id, const RisksAssessmentSpace::CRiskZone* point) const;
    int GetSFCount() const;
    // PL diagram only: the new id, -1 when refused.
    long AddSafetyFunction(const PerformanceLevelCalculation::FuncDataPLGfx& safetyFunction);
    // The editor of the module chooses the measure's safety function, which the measure's
    // values always follow; 1 when one was created or assigned.
    int DoAssignSFFunction(QWidget* parent, RisksAssessmentSpace::CRiskZone* point,
                           RisksAssessmentSpace::RiskData* hazard, RisksAssessmentSpace::MCData* measure, int);
    int DoAssignSFFunctionPLDiagram(QWidget* parent, RisksAssessmentSpace::CRiskZone* point,
                                    RisksAssessmentSpace::RiskData* hazard, RisksAssessmentSpace::MCData* measure,
                                    int setMeasureValues);
    int DoAssignSFFunctionPLStandard(QWidget* parent, RisksAssessmentSpace::CRiskZone* point,
                                     RisksAssessmentSpace::RiskData* hazard, RisksAssessmentSpace::MCData* measure,
                                     int setMeasureValues);
    // The measure gets the safety function the result names, new, copied or existing, with
    // the hazard's required level and the result's texts; 1 done.
    int CreateOrAssignSFForPLDiagramFromTableResult(RisksAssessmentSpace::RiskData* hazard,
                                                    RisksAssessmentSpace::MCData* measure,
                                                    NormativeDialogs::TableOpResult* result);
    int CreateOrAssignSFForStandardPLFromTableResult(RisksAssessmentSpace::CRiskZone* point,
                                                     RisksAssessmentSpace::RiskData* hazard,
                                                     RisksAssessmentSpace::MCData* measure,
                                                     NormativeDialogs::TableOpResult* result);
    // 1 when the user confirmed the editor.
    int DoEditSafetyFunction(QWidget* parent, long id, RisksAssessmentSpace::CRiskZone* point);
    int DoEditSafetyFunctionPLDiagram(QWidget* parent, PerformanceLevelCalculation::FuncDataPLGfx* safetyFunction);
    int DoEditSafetyFunctionPLStandard(QWidget* parent, PerformanceLevelCalculation::FuncData* safetyFunction);
    // The measures using it lose it; the project is modified. 1 deleted.
    int DeleteSafetyFunction(long id, RisksAssessmentSpace::CRiskZone* point);
    // PL diagram only: 1 when safety functions of the access point were deleted.
    int DeleteSafetyFunctionsByAccessPoint(int accessPointId, int refresh);
    // The safety function's required level follows the highest PLr among the access point's
    // measures using it, '-' when none rates it; 1 when it exists.
    int AssignAnalisysPLrToSF(long id, RisksAssessmentSpace::CRiskZone* point);
    // The same for each safety function of the hazard's measures; 1 when one was found.
    int RecalculatePLrForAssocSF(RisksAssessmentSpace::CRiskZone* point, RisksAssessmentSpace::RiskData* hazard);
    // The dialog's levels raise the measures' levels, never lower them; the number of
    // records, 0 on Cancel.
    int ChangePLrForCorrectiveMeasures(QWidget* parent, RisksAssessmentSpace::CRiskZone* point,
                                       RisksAssessmentSpace::RiskData* hazard);
    int ReCalculateAllSafetyFunctions(int module);
    // "mode A01.2 Plr = c Cat. 3, ..." for every measure using the safety function; 1 when
    // one does.
    int GetAssocPLrs(const RisksAssessmentSpace::CRiskZone* point, long id, QString& text) const;
    // Every measure of the project using the safety function, with its access point, mode and
    // hazard index; the number found, 0 with all four emptied when they disagree.
    int GetMCListForSFId(long id, std::vector<RisksAssessmentSpace::CRiskZone*>& points,
                         std::vector<RisksAssessmentSpace::ModeData*>& modes,
                         std::vector<RisksAssessmentSpace::MCData*>& measures, std::vector<int>& indexes) const;
    // Appends the reference texts of every access point; the total number of references.
    int GetMCRefStrings(long id, QString& text) const;
    // The PL diagram's safety functions by ascending id, item data the id; "<Create New>"
    // (-1) first with addNew; onlyEmpty leaves out those with subsystems. The item count.
    int FillCbWithSafetyList(IImageComboItems& combo, int addNew, int onlyEmpty) const;
    // With the PL-data bit, the source's PL architecture copied onto the target with the
    // layout elements it needs; the (source, new) pairs, empty without it.
    PerformanceLevelCalculation::ReplicationPairs ReplicatePLData(const LayoutMatrixSpace::CLayoutElement* source,
                                                                  LayoutMatrixSpace::CLayoutElement* target,
                                                                  LayoutMatrixSpace::CLayoutElement::copyFlags flags,
                                                                  int);
    // What a catalog device brings onto an embedded-solution element as its template.
    enum ESDTemplateFlags : unsigned {
        // The device's manufacturer, models and name.
        ESDTemplateCopyDeviceData = 0x2,
        // The device's safety solutions become safety functions too.
        ESDTemplateCreateSafetyFunctions = 0x4,
        ESDTemplateTakePicture = 0x8,
    };
    // The device's solutions become what the element holds and, under the PL diagram, its PL
    // data; an element that holds elements or has links is refused (0) and left as it was.
    int AssignESSDTemplate(LayoutMatrixSpace::CLayoutESSElement* element, ESDCatalogData::ESafetySolutionDevice* device,
                           unsigned flags, const QUuid& catalogGUID);
    // ---- layout elements brought in and taken out (CMovrekDocElements.cpp,
    // CMovrekDocElementCopies.cpp, CMovrekDocElementDeletion.cpp). view is the layout view
    // that asked, null for none; points are in layout coordinates unless said otherwise.
    // Where a placed element went: its position in the layout list or, when container is
    // set, in that container.
    struct ElementPosition
    {
        bool placed = false;
        LayoutMatrixSpace::CLayoutContainer* container = nullptr;
        LayoutMatrixSpace::CLayoutObjectList::iterator inList{};
        LayoutMatrixSpace::CLayoutContainer::Position inContainer{};
        explicit operator bool() const { return placed; }
    };
    using ElementDrop = std::pair<LayoutMatrixSpace::CLayoutElement*, ElementPosition>;
    // A new element of the type from the palette at the view's client point; offerIdChange
    // lets an empty layout change its id ranges first. {null, no position} when nothing was
    // placed, its id then given back; a pictogram has no position.
    ElementDrop DropElement(QWidget* view, const QPoint& clientPoint, elementDbTypes type, int openEditor,
                            int offerIdChange);
    // The placement of each kind: into the accepting container under the point, else onto the
    // layout. No position when nothing was placed.
    ElementPosition DropTypedElement(LayoutMatrixSpace::CLayoutTypedElement* element, const QPoint& point,
                                     int type, int openEditor, QWidget* view);
    ElementPosition DropElementWithLabel(LayoutMatrixSpace::CLayoutElementWithLabel* element, const QPoint& point,
                                         int openEditor, QWidget* view);
    ElementPosition DropContainerElement(LayoutMatrixSpace::CLayoutContainer* container, const QPoint& point,
                                         int type, QWidget* view);
    ElementPosition DropESSElement(LayoutMatrixSpace::CLayoutESSElement* element, const QPoint& point, int type,
                                   int openEditor, QWidget* view);
    int DropPictogram(LayoutMatrixSpace::CLayoutPictogram* pictogram, const QPoint& point, int type, int openEditor,
                      QWidget* view);
    // An element of the type with an id of its own, not put into the layout; null when none
    // can be made.
    LayoutMatrixSpace::CLayoutElement* CreateElementFromType(elementDbTypes type);
    // The half size a new element of the function kind gets, never below 1 x 1.
    QSize CalculateLayoutElementSize(functionType kind) const;
    // Copies the source's data onto the target as the flags ask, links included with
    // CopyLinks; FALSE when either is null.
    int DuplicateElementData(LayoutMatrixSpace::CLayoutElement* source, LayoutMatrixSpace::CLayoutElement* target,
                             LayoutMatrixSpace::CLayoutElement::copyFlags flags);
    // A copy with an id of its own; with insert it goes where the source is, else the caller
    // owns it. Null when it cannot be made.
    LayoutMatrixSpace::CLayoutElement* DuplicateLayoutElement(const LayoutMatrixSpace::CLayoutElement* source,
                                                              LayoutMatrixSpace::CLayoutElement::copyFlags flags,
                                                              int offset, int insert);
    // The target takes the source's data and copies of its elements; a copy whose PLC is
    // mapped takes the mapped one, one whose PLC assignment the caller must settle goes to
    // unsettled. The number of elements copied.
    int CopyContainerAndElements(LayoutMatrixSpace::CLayoutContainer* source, LayoutMatrixSpace::CLayoutContainer* target,
                                 LayoutMatrixSpace::CLayoutElement::copyFlags flags,
                                 const std::map<long, long>* plcMap, LayoutMatrixSpace::CLayoutObjectList& unsettled);
    // Copies of the elements with new ids and of the links between them, placed at the
    // screen point (which becomes a layout point): one element centred on it, more moved by
    // it. The copies whose PLC assignment the caller must settle go to unsettled; newIds, when
    // given, gets each source id with its copy's id. TRUE when the elements were inserted.
    int InsertElementsIntoLayout(QWidget* view, LayoutMatrixSpace::CLayoutObjectList& elements,
                                 LayoutMatrixSpace::CLayoutObjectList& links, QPoint& point,
                                 LayoutMatrixSpace::CLayoutElement::copyFlags flags,
                                 LayoutMatrixSpace::CLayoutObjectList& unsettled,
                                 std::map<long, long>* newIds = nullptr);
    // Elements read from a template get the layout's fonts and pictures and no access point.
    void InitializeElements(LayoutMatrixSpace::CLayoutObjectList& elements);
    // The object with everything that hangs on it: a container's contents, the element's id,
    // alert, subsystems, validations, relay and logic references, PLC users and links. TRUE
    // when it was removed.
    int DeleteLayoutElement(QWidget* view, LayoutMatrixSpace::CLayoutObject* object);
    // Every top-level object freed and destroyed; ids, links and views are left alone.
    void DeleteLayoutElements();
    int DeleteContainerElement(QWidget* view, LayoutMatrixSpace::CLayoutObject* container, long id, int refresh);
    // what: bit 1 the contained elements, bit 2 the container's subsystem references and alert.
    int DeleteContainerElements(QWidget* view, LayoutMatrixSpace::CLayoutObject* container, unsigned what);
    // TRUE when at least one element of the ids was deleted.
    int DeleteSetOfElementsFromContainer(QWidget* view, LayoutMatrixSpace::CLayoutObject* container,
                                         const std::set<long>& ids);
    // The first container at the point that is no safety-solution device; with mustAccept
    // null unless it accepts elements.
    LayoutMatrixSpace::CLayoutContainer* GetContainerInPt(const QPoint& point, int mustAccept) const;
    // The ids of the elements of exactly those classes, containers' contents included; the
    // set's size.
    int GetAllLayoutsIdsOfClass(std::set<long>& ids, const std::set<const CRuntimeClass*>& classes) const;

    // ---- access points, tasks and modes (CMovrekDocAccessPoints.cpp). A null access point
    // gives the neutral result and changes nothing. Copying, moving, rotating and deleting
    // refuse the same way while IsEditAllowed fails; adding does not, as loading adds too.
    // Which safety functions a copied access point takes as copies of its own (1) or shares
    // with its source (another value); a function not named is copied.
    using SFCopyChoices = std::map<long, int>;
    // The position the access point was appended at; -1 for null.
    int AddAccessPoint(std::unique_ptr<RisksAssessmentSpace::CRiskZone> point);
    // A deep copy with the next id and groups of linked hazards of its own, its reference
    // point on the point; null after Cancel of the copy options.
    RisksAssessmentSpace::CRiskZone* CopyAccessPointToPoint(const RisksAssessmentSpace::CRiskZone& source,
                                                            const QPoint& point);
    // The number of safety functions of the graphic model copied from the one access point
    // to the other.
    int DuplicateAllPLGfxSafetyFunctionsFromAPToAP(int sourceId, int targetId, const SFCopyChoices& choices);
    int MoveAccessPointToPoint(RisksAssessmentSpace::CRiskZone& point, const QPoint& target);
    // which is a CRiskZone::Outline; the number of access points turned.
    int RotateAccessPoints(double degrees, int which, const QPoint& centre);
    // After a Yes when it has safety functions, with them and their references; 0 when
    // refused or not in the project.
    int DeleteAccessPoint(RisksAssessmentSpace::CRiskZone* point);
    int DeleteAccessPointContents(RisksAssessmentSpace::CRiskZone* point);
    // The modes dialog; the number of modes the access point then has, 0 after Cancel.
    int AddModeToAccessPoint(RisksAssessmentSpace::CRiskZone* point, int taskStep, int taskId);
    int EditAccessPointMode(RisksAssessmentSpace::CRiskZone* point, RisksAssessmentSpace::ModeData* mode);
    // None when a mode holds linked hazards; the number deleted.
    int DeleteAccessPointModes(RisksAssessmentSpace::CRiskZone* point, std::vector<RisksAssessmentSpace::ModeData*> modes);
    // A copy of the task under the next id, with copies of the source task's steps when a
    // source is given (0 none) taking what the flags select.
    int AddTaskToAccessPoint(RisksAssessmentSpace::CRiskZone* point, const RisksAssessmentSpace::CAnalisysTask& task,
                             int sourceTaskId, int copyFinalHRN, int copyFinalHRNAndMeasures,
                             int copyFinalHRNMeasuresAndGap);
    // The task's steps but those holding key hazards of linked groups, and the task once none
    // is left; 0 for an unknown task.
    int DeleteAccessPointModesByTask(RisksAssessmentSpace::CRiskZone* point, int taskId, int& deleted);
    void SetAllAccessPointsRequireBackgroundUpdate() { AccessPoints.SetAllAccessPointsRequireBackgroundUpdate(1); }
    RisksAssessmentSpace::CRiskZone* GetAccessPointByUUID(const QString& uuid) const;
    // which is a CRiskZone::Outline; the first hit in list order, -1 for none.
    int GetAccessPointIdByPoint(const QPoint& point, int which) const;
    // 0 with the no-access-point label for an unknown id.
    int GetAccessPointName(int id, QString& name) const;
    QString GetAccessPointTagById(int id) const;
    int GetAllAccessPoints(std::vector<RisksAssessmentSpace::CRiskZone*>& points) const;
    // -1 without access points.
    int GetLastAccessPointID() const;
    // Id 0 is never free; the owner's own id is free for it.
    int IsAccessPointIDFree(int id, const RisksAssessmentSpace::CRiskZone* owner) const;
    int IsAccessPointPresent(const RisksAssessmentSpace::CRiskZone* point) const;
    // One item per access point, "tag - name" with its machine model, item data its id; the
    // number of items.
    int FillCbWithAccessPoints(int imageSize, CImageList& images, IImageComboItems& combo, int drawImagesClosed,
                               int keepSelection, int addNone);
    // Whether the first access point has steps of tasks; 0 for no access point.
    int HasTasksDefined() const;
    int HasRisksDefined() const;
    int HasGapData() const;
    // Some applied hazard has a measure with an option chosen.
    int GotAtLeastOneMC() const;
    int IsMeasureApplied(long measureId) const;
    QString GetPrjMachineModel() const { return Machine.GetModel(); }
    // The project keeps a copy of the scoring as its own; null changes nothing.
    void SetUserModifiedHRNScoring(const RisksAssessmentSpace::userDefHRN* scoring);
    // ---- hazard operations (CMovrekDocHazards.cpp)
    // After a project is read: every linked hazard shares its key's measures and the group
    // numbers go on after the largest one (from FirstMeasureGroupId without groups). A copy
    // whose key is missing gets a list of its own and is reported once; 0 then, else 1.
    int ReferenceMCClones();
    // The access point's link groups numbered afresh from the project's sequence; 0 for null.
    int ReMapAccessPointMCGroups(RisksAssessmentSpace::CRiskZone* point);
    // The first hazard chosen in the selection dialog joins the access point, applying in the
    // mode; its index, -1 after Cancel or for a null argument.
    int AddNewHazardToAccessPoint(RisksAssessmentSpace::CRiskZone* point, RisksAssessmentSpace::ModeData* mode);
    // The hazard leaves its link group and the access point; 1 when deleted.
    int DeleteAccessPointHazard(RisksAssessmentSpace::CRiskZone* point, unsigned index);
    // Whether the hazard applies (its gap applicability follows), or only its gap
    // applicability; modePosition is the step flag of the working selection. 0 for null.
    int ChangeHazardApplyStatus(RisksAssessmentSpace::CRiskZone* point, RisksAssessmentSpace::RiskData* hazard,
                                int applied, quint8 modePosition);
    int ChangeHazardGapApplyStatus(RisksAssessmentSpace::CRiskZone* point, RisksAssessmentSpace::RiskData* hazard,
                                   int applied, quint8 modePosition);
    // The measures of source go to destination: as a link to source's list when destination
    // has none applied and takes all of them within one access point (measure 236 aside),
    // else as copies whose safety functions the user settles. 1 done, 0 refused or cancelled;
    // an unlock of destination the user confirmed stays.
    int CopyHazardMC(QWidget* parent, RisksAssessmentSpace::RiskData* destination,
                     RisksAssessmentSpace::RiskData* source, RisksAssessmentSpace::CRiskZone* sourcePoint,
                     RisksAssessmentSpace::CRiskZone* destinationPoint,
                     const std::vector<RisksAssessmentSpace::MCData*>* measures);
    // ---- risk assessment workbooks (reports/workbooks/CMovrekDocExcel*.cpp)
    // The hazard table's Excel command: the basic risk data workbook, or the detailed risk
    // assessment workbook with or without pictures, as the user chooses.
    void OnExcelExport();
    // The basic workbook to a file chosen in a save dialog, then opened.
    void OnExcelExportNoAutomation();
    // The detailed workbook of six linked sheets: written to file, or without one handed to the
    // spreadsheet program. 0 for an empty sheet name or when it cannot be written or handed
    // over; 1 otherwise, also when the risk sheet had nothing to show.
    int SaveRiskAssessmentToXLS(const QString& riskSheetName, int withPictures, int withNonApplicable,
                                const QString* file);
    // The basic risk data workbook, one row per hazard. 1 when the file was written.
    int SaveRiskDataToXLS(const QString& fileName, int withNonApplicable);
    // The workbooks one Excel report work asks for; 1 when all were written.
    int GenerateReportsForExcel(CPrintWorkExcel* work, const std::set<long>& accessPoints);
    // Every Excel work of the report options for the access points; a work that names no
    // file writes beside the report ("<report>_Risks.xlsx" ...). 1 when each was written.
    int RunExcelReportWorks(const QString& reportPath, const std::set<long>& accessPoints);
    void SetListAPsToPrintExcel(const std::set<quint32>& accessPoints);

    // The text of one column of the risk sheet for one hazard: (row, first column, column index,
    // hazard index, access point, mode, hazard, the column's cells over the hazard's rows, sheet,
    // pictures flag). A function that writes its own cells answers an empty text.
    using ColumnCellFunc = std::function<QString(int, int, long, int, RisksAssessmentSpace::CRiskZone&,
                                                 RisksAssessmentSpace::ModeData&, RisksAssessmentSpace::RiskData&,
                                                 CExcelRange&, CExcelWs&, int)>;
    // Where a hazard's measures start on the corrective measures sheet.
    struct MCSheetRow
    {
        int hazardIndex = 0;
        long firstRow = 0;
    };
    using MeasureList = std::vector<std::unique_ptr<RisksAssessmentSpace::MCData>>;

    // The state one workbook run leaves for the sheets after it: the cell format carried from
    // sheet to sheet, the rows of the safety functions by code and of each hazard's measures by
    // its list, the risk sheet's column functions and the risk data workbook's band formats.
    ExcelCellFormat m_excelFormat;
    std::map<QString, int> SFSheetRows;
    std::map<const MeasureList*, MCSheetRow> MCSheetRows;
    std::unordered_map<long, ColumnCellFunc> ColumnFuncs;
    std::map<int, const XlsFormat*> LevelFormats;

    // Rows 1 and 2: the title and the time the sheet was written.
    void GenTimeAndTitleHeaderForExcelSheet(CExcelWs& sheet, const QString& title);
    int OutputPrjInfoSheet(CExcelWs& sheet);
    int OutputScoringSheet(CExcelWs& sheet, const QString& title);
    void GenHdrForScores(CExcelWs& sheet, const QString& title, std::optional<CExcelRange>& titles);
    // 0, writing nothing, without access points.
    int OutputAccessPointsSheet(CExcelWs& sheet, const QString& title, int withPictures);
    void GenHdrForAccessPoints(CExcelWs& sheet, const QString& title, std::optional<CExcelRange>& titles,
                               int withPictures);
    int OutputSFSheet(CExcelWs& sheet, const QString& title, int withPictures);
    void GenHdrForSFSheet(CExcelWs& sheet, const QString& title, std::optional<CExcelRange>& titles);
    // The row of one safety function of the access point (none for a function of no access
    // point); the number of rows written (0 without a function).
    int GenSFRowInSheet(PerformanceLevelCalculation::CommonSFData* function, int code,
                        const RisksAssessmentSpace::CRiskZone* accessPoint, CExcelWs& sheet, long row, long firstColumn,
                        int withPictures);
    int OutputMCSheet(CExcelWs& sheet, const QString& title, int withPictures);
    void GenHdrForMCSheet(CExcelWs& sheet, const QString& title, std::optional<CExcelRange>& titles,
                          int withPictures);
    // One hazard's block of measures; the number of rows written.
    long GenMCListInSheet(const MeasureList* measures, int hazardIndex, long accessPointId, CExcelWs& sheet,
                          long firstRow, long firstColumn, const QString& safeguards,
                          const std::vector<CPicture*>& safeguardPictures, int withPictures);
    // 0 when the project has nothing to show on the sheet.
    int OutputRiskAssessmentSheet(CExcelWs& sheet, const QString& title, int withPictures, int withNonApplicable);
    // Rows 1 to 4 and the column functions; the number of columns.
    unsigned GenHdrForRiskAssessmentSheet(CExcelWs& sheet, const QString& title, std::optional<CExcelRange>& titles);
    // The rows of one access point; the number written.
    long GenAPRiskAssessmentInSheet(RisksAssessmentSpace::CRiskZone* point, CExcelWs& sheet, long row,
                                    long firstColumn, int withNonApplicable, int withPictures);
    // The column functions of the risk sheet (ColumnCellFunc's arguments).
#define QENTAR_COLUMN_CELL_FUNC(name)                                                                            \
    QString name(int row, int firstColumn, long columnIndex, int hazardIndex, RisksAssessmentSpace::CRiskZone& point, \
                 RisksAssessmentSpace::ModeData& mode, RisksAssessmentSpace::RiskData& hazard, CExcelRange& cells,     \
                 CExcelWs& sheet, int withPictures)
    QENTAR_COLUMN_CELL_FUNC(FuncPrintRiskRowCell);
    QENTAR_COLUMN_CELL_FUNC(FuncCellPrintHRNiFactors);
    QENTAR_COLUMN_CELL_FUNC(FuncCellPrintHRNfFactors);
    QENTAR_COLUMN_CELL_FUNC(FuncCellPrintHRNGapFactors);
    QENTAR_COLUMN_CELL_FUNC(FuncPrintLevelHRNi);
    QENTAR_COLUMN_CELL_FUNC(FuncPrintLevelHRNf);
    QENTAR_COLUMN_CELL_FUNC(FuncPrintLevelHRNGap);
    QENTAR_COLUMN_CELL_FUNC(FuncPrintHRNi);
    QENTAR_COLUMN_CELL_FUNC(FuncPrintHRNf);
    QENTAR_COLUMN_CELL_FUNC(FuncPrintHRNGap);
    QENTAR_COLUMN_CELL_FUNC(FuncPrintGapSafeGuards);
    QENTAR_COLUMN_CELL_FUNC(FuncPrintSFCode);
    QENTAR_COLUMN_CELL_FUNC(FuncPrintSFLesion);
    QENTAR_COLUMN_CELL_FUNC(FuncPrintSFFreq);
    QENTAR_COLUMN_CELL_FUNC(FuncPrintSFProbability);
    QENTAR_COLUMN_CELL_FUNC(FuncPrintSFPerformenceLevel);
    QENTAR_COLUMN_CELL_FUNC(FuncPrintSFPFH);
    QENTAR_COLUMN_CELL_FUNC(FuncPrintSFCategory);
    QENTAR_COLUMN_CELL_FUNC(FuncPrintMCReference);
    QENTAR_COLUMN_CELL_FUNC(FuncPrintMCPLr);
#undef QENTAR_COLUMN_CELL_FUNC
    // The hazard with its measures and pictures goes to the clipboard as a hazard record and
    // its access point becomes the copy source; 1 when written.
    int OnCopyHazardToClipBoard(RisksAssessmentSpace::CRiskZone* point, const RisksAssessmentSpace::ModeData* mode,
                                unsigned index);
    // The clipboard's hazard record joins the access point as the paste dialog says; 0 after
    // Cancel, without a record, or for a record that is damaged or newer than this program.
    int OnPasteHazardFromClipBoard(RisksAssessmentSpace::CRiskZone* point, RisksAssessmentSpace::ModeData* mode);
    // 1 when the access point's order changed.
    int SortHazardsByCode(RisksAssessmentSpace::CRiskZone* point);
    int SortHazardsByType(RisksAssessmentSpace::CRiskZone* point);
    int SortHazardsManually(QWidget* parent, RisksAssessmentSpace::CRiskZone* point);
    // qsort comparators of records that start with an int index; 0 for equal indexes.
    static int SortRiskDataByIndex(const void* first, const void* second);
    static int SortRiskDataByIndexDesc(const void* first, const void* second);
    // The norm calculator of a pre-calculated hazard code edits the hazard; 1 when edited. A user
    // who may not edit the project gets 0 and the hazard stays as it was.
    int DoEditPrecalculatedHazard(RisksAssessmentSpace::RiskGenData* entry, RisksAssessmentSpace::RiskData* hazard);
    int OnModifyAcousticHazard(RisksAssessmentSpace::RiskData* hazard);
    int OnModifyThermalHazard(RisksAssessmentSpace::RiskData* hazard);
    int OnModifyVibrationHazard(RisksAssessmentSpace::RiskData* hazard);
    int OnModifyRadiationsHazard(RisksAssessmentSpace::RiskData* hazard);
    int OnModifyChemicalHazard(RisksAssessmentSpace::RiskData* hazard);
    // code is 118 or 119 in and, on OK, the contact type chosen out.
    int OnModifyCollaborativeHazard(RisksAssessmentSpace::RiskData* hazard, int& code);
    // A change of HRN factors over hazards of one access point.
    struct HRNGlobalChange
    {
        // 0: the listed hazards of one mode; else every hazard of every mode of one task.
        int scope = 0;
        int unused = 0;
        int initial = 0;
        int final = 0;
        int gap = 0;
        RisksAssessmentSpace::CRiskZone* point = nullptr;
        RisksAssessmentSpace::ModeData* mode = nullptr;
        int taskId = -1;
        std::vector<int> indexes;
        // Factor id -> value; UnchangedFactor leaves the factor as it is.
        std::map<int, int> values;
    };
    static constexpr int UnchangedFactor = -1;
    // The number of hazards changed.
    int ApplyGlobalHRNChange(const HRNGlobalChange& change);
    int ApplyGlobalHRNChangeToHazardInMode(const HRNGlobalChange& change, int index,
                                           RisksAssessmentSpace::ModeData* mode);
    // 1 when some hazard exists and every applied one has an initial score.
    int IsInitialHRNComplete() const;
    // The applied hazards of the pairs from last down to first, as the report lists them.
    QString GetHazardsNames(const RisksAssessmentSpace::CRiskZone* point,
                            const std::vector<std::pair<int, RisksAssessmentSpace::RiskData*>>& hazards, int first,
                            int last, int withDescription) const;
    // The report's colour table: four fixed colours, the HRN colours, then further ones.
    int GetHRNColorIndex(quint32 colour) const;
    int GetColorAfterHRNIndex(int n) const;
    // The hazards of every access point that use the safety function; the number added.
    int GetRisksForSF(long id, std::vector<RisksAssessmentSpace::CRiskZone::RiskAndPLrData>& rows, int) const;
    // ---- the project file (CMovrekDocFile.cpp, CMovrekDocFileSections.cpp)
    // Bytes before the data the certificate's fingerprint covers: magic, version, block.
    static constexpr qint64 FingerprintStart = 412;
    // The one-byte mask the fingerprint is combined with in the file: the setting
    // Certificate/FingerprintMask, 0 without it.
    static quint8 FingerprintMask();
    // Writes or reads the whole project file; reading ends with the post-load steps. A file
    // refused after its message throws CUserException; a damaged one CArchiveException.
    void Serialize(CArchive& ar);
    void SerializeCertificateData(CArchive& ar);
    void SerializeProjectManagementData(CArchive& ar);
    void SerializeLayoutMatrix(CArchive& ar);
    void SerializeValidationData(CArchive& ar);
    void SerializeLayoutFont(CArchive& ar);
    void SerializeLayoutImage(CArchive& ar);
    void SerializeLayoutElements(CArchive& ar);
    void SerializeVisFilter(CArchive& ar) { LayoutVisFilter.Serialize(ar); }
    void SerializePLGfxData(CArchive& ar) { PLDiagram.Serialize(ar); }
    // The link list alone; reading drops the current links first when asked and binds the
    // links read to their elements.
    void SerializeLayoutLinks(CArchive& ar, int deleteCurrent);
    bool IsPrjCertified() const { return IsCertified(); }
    // TRUE for a project that is not certified, else whether the digest of the file from
    // FingerprintStart on is the fingerprint held; FALSE for a file that cannot be read or is
    // no plain file.
    bool IsCertificateHashValid(const QString& path) const;
    bool IsCertificateHashValid(QIODevice& device) const;
    // False after an open whose file did not match its fingerprint.
    bool IsCertificateVerified() const { return m_certificateVerified; }
    void ClearCertificateData() { m_certificate = CertificateBlock(); }
    // Reads the file into a fresh project that replaces this one only when it was read whole;
    // any refusal or failure leaves the open project as it was and says why.
    bool OnOpenDocument(const QString& path);
    // Writes through a file committed only when every write succeeded; never for a certified
    // project. A failure is reported and leaves the previous file as it was.
    bool OnSaveDocument(const QString& path);
    // A copy of the project as it is now, written as a save writes it; the project stays bound
    // to its own file and keeps its modified mark, since that file does not hold it.
    bool SaveCopy(const QString& path);
    // To path, or after the save dialog for an empty path; the path and title follow a save.
    bool DoSave(const QString& path);
    // The one report of a failed open or save, none for a failure already reported.
    void ReportSaveLoadException(const QString& path, const std::exception* error, bool saving) const;
    void DoPostLoadUpdate(bool activate, QWidget* sender, qintptr hint);
    // A copy of the project at path; failures are dropped, the previous copy then kept.
    void AutoSaveBackup(const QString& path);
    // The file the project was opened from or saved to; empty for a new project.
    const QString& GetPathName() const { return m_pathName; }
    void SetPathName(const QString& path);
    // ---- products, libraries and catalog solutions on layout elements (CMovrekDocProducts.cpp)
    // An element of the product's type dropped at the view's client point, with the product's
    // data chosen by the options; TRUE when an element was dropped.
    int AddUDMProduct(const QPoint& clientPoint, QWidget* view, const UniversalDb::CProductDataReg& product,
                      unsigned options);
    // The product's data chosen by the options (UniversalDb::UDMCopyOptionsFlags) onto the
    // element; PL data only under the PL diagram model, from the product's library or
    // catalog, electronic then telling whether a library device is a whole subsystem.
    // TRUE when the copy is complete; what was copied before a failure stays.
    int CopyUDMProductDataToLayoutElement(LayoutMatrixSpace::CLayoutElement* element,
                                          const UniversalDb::CProductDataReg& product, unsigned options, int plModule,
                                          int& electronic, int afterOptionsDialog);
    // Options 0x80 alone are composed from the element and the product; the user chooses
    // from them, told what the element lacks. The options copied, 0 on Cancel.
    unsigned DoCopyUDMProductDataToExistingLayoutElement(QWidget* parent, LayoutMatrixSpace::CLayoutElement* element,
                                                         const UniversalDb::CProductDataReg& product, unsigned options);
    static unsigned ComposeCopyFlagsFromLayoutElementAndProduct(const LayoutMatrixSpace::CLayoutElement* element,
                                                                const UniversalDb::CProductDataReg& product,
                                                                int plModule);
    // The number of accessories on the element, 0 when none was added.
    int AddUDMAccesoryListToLayoutElement(qint64 listId, LayoutMatrixSpace::CLayoutElement* element);
    // A library device's use case into the PL diagram for the element; TRUE when PL data
    // was taken.
    int AddUDMVDMADataToLayoutElement(const UniversalDb::CPLSourceLink& link, LayoutMatrixSpace::CLayoutElement* element,
                                      int imageSet, int afterOptionsDialog, int& deviceType);
    // A catalog device as the template of an embedded-solution element without contents
    // or subsystems; TRUE when assigned.
    int AddUDMESDDataToLayoutElement(const UniversalDb::CPLSourceLink& link, LayoutMatrixSpace::CLayoutElement* element,
                                     int copyDeviceData, int takeDevicePicture);
    // Options: 1 also a safety function, 2 replace validations, 4 add validations. TRUE
    // when a subsystem was made; the failed counts grow by what was not made.
    int AssignESSolutionToESDDevice(LayoutMatrixSpace::CLayoutESSElement* device, ESDCatalogData::ESafetySolution* solution,
                                    unsigned char options, int& failedSafetyFunctions, int& failedSubsystems,
                                    int replaceImage);
    // An output (kind 0), input (1) or reset (3) element inside the device; FALSE for
    // unusable input.
    int CreateElementAndAssignESSolutionIO(LayoutMatrixSpace::CLayoutESSElement* device,
                                           ESDCatalogData::ESafetySolution* solution, const QString* manufacturer);
    // One output element inside the device per distinct part; TRUE when every part was placed.
    int CreateElementAndAssignEMSSolutionIO(LayoutMatrixSpace::CLayoutEMSElement* device,
                                            ESDCatalogData::EMechSafetySolution* solution);
    int AssignGenericDataToElement(LayoutMatrixSpace::CLayoutElement* element,
                                   LayoutMatrixSpace::CXMLElementsDataTemplate& dataTemplate);
    int AssignGenericDataToContainerElements(LayoutMatrixSpace::CLayoutContainer* container,
                                             LayoutMatrixSpace::CXMLElementsDataTemplate& dataTemplate);
    int AssignGenericDataToElementList(const LayoutMatrixSpace::CLayoutObjectList& objects,
                                       LayoutMatrixSpace::CXMLElementsDataTemplate& dataTemplate);
    // The number of subsystem ids removed that the PL diagram does not hold.
    int RemoveAllnonExistingSBRefsFromLayoutElement(LayoutMatrixSpace::CLayoutElement* element);
    // Catalog GUID -> the picture of the first embedded-solution device with it.
    int GetAllESDDifferentGUIDs(std::map<QUuid, QImage, GUIDComparer>& pictures) const;
    // Picture -> the catalog GUID of the first device with it, pictures in order of first
    // appearance; equal pictures are one.
    int GetAllESDDifferentImages(std::vector<std::pair<QImage, QUuid>>& guids) const;
    // The embedded-solution devices of the layout and of its containers, in list order.
    int LayoutGetESDevices(LayoutMatrixSpace::CLayoutObjectList& devices) const;
    // The distinct product references of the top-level elements of the type.
    int GetProductRefsForElementType(elementDbTypes type, QStringList& references) const;
    // Refills the product and accessory pickers' suggestions from the references the layout's
    // elements carry.
    void UpdateCommonReferences() const;
    static bool IsLayoutMatrixAvailable();

    // ---- element templates (CMovrekDocElementTemplates.cpp)
    // An element of a template file is taken only when the filter accepts it.
    using ElementTemplateFilter = std::function<bool(const LayoutMatrixSpace::CLayoutElement&)>;
    // The first dword of an element template ("TEL") and of an element block template ("BEL").
    static constexpr quint32 ElementTemplateMagic = 0x004C4554;
    static constexpr quint32 ElementBlockTemplateMagic = 0x004C4542;
    static constexpr LayoutMatrixSpace::CLayoutElement::copyFlags ElementTemplateCopyFlags =
        LayoutMatrixSpace::CLayoutElement::copyFlags(0x3CFF);
    // Storing writes the element, the number of the layout's links that touch it and those
    // links; TRUE. Loading applies the stored element to the element given as the copy-filter
    // dialog says (nothing after Cancel); with links asked for, the stored links move from the
    // stored element to it and join the layout (x, y go to AddLinksToLayout). An element of
    // another type is refused with a message and TRUE; a damaged archive is told, FALSE.
    int SerializeElementAndLinks(LayoutMatrixSpace::CLayoutElement::copyFlags flags, quint32 x, quint32 y,
                                 CArchive& ar, LayoutMatrixSpace::CLayoutElement* element,
                                 LayoutMatrixSpace::CLayoutObjectList* links);
    // Storing writes the labelled elements of the list with their links. Loading reads a block
    // and, only once it was read whole, appends its elements and links to the lists given
    // (else they are freed); with a screen point the elements are inserted into the layout
    // there as copies; with plcReview, those whose PLC must be chosen again are offered for a
    // new PLC (ChangeElementsPLC) and appended to it.
    // FALSE after a damaged archive, told; the lists are then as they were.
    int SerializeElements(QWidget* view, const ElementTemplateFilter& filter,
                          LayoutMatrixSpace::CLayoutElement::copyFlags flags, CArchive& ar,
                          LayoutMatrixSpace::CLayoutObjectList* elements, const QPoint* point,
                          LayoutMatrixSpace::CLayoutObjectList* links, LayoutMatrixSpace::CLayoutObjectList* plcReview);
    // The element template file of the element; 1 written, else 0 after a message and the
    // file that was there kept.
    int SaveElementTemplate(const QString& path, LayoutMatrixSpace::CLayoutElement& element);
    // The element template file applied to the element; 0 after the message of a file that
    // cannot be opened or is no element template, else SerializeElementAndLinks' result.
    int LoadElementTemplate(const QString& path, LayoutMatrixSpace::CLayoutElement& target, quint32 x, quint32 y);
    // The element block template file: the view's size, the block's rectangle, the preview
    // when given, then the block of the elements. 1 written, else 0 as above.
    int SaveElementBlockTemplate(const QString& path, const QSize& viewSize, const QRect& rect,
                                 const CPicture* preview, const LayoutMatrixSpace::CLayoutObjectList& elements);
    // The block of the file inserted at the screen point of the view; 0 after the message of a
    // file that cannot be opened, is no element block template or whose block lies outside
    // it, else SerializeElements' result.
    int LoadElementBlockTemplate(const QString& path, QWidget* view, const ElementTemplateFilter& filter,
                                 const QPoint& point);

    // ---- templates of access points, hazards, safety functions and subsystems
    // (CMovrekDocTemplates.cpp). Files start with a tag and a kind byte; file dialogs open in
    // the program's templates folder.
    static constexpr quint8 AccessPointTemplateKind = 0;
    // The save dialog of a template file, proposing the name in the templates folder; the
    // open dialog of one, starting there. The chosen path, empty after Cancel.
    QString AskTemplateFile(const QString& proposedName);
    QString AskTemplateToOpen() const;
    // Asks for the file and writes the access point's template; 1 saved, else 0 after a
    // message with the file that was there kept.
    int ExportApTemplate(RisksAssessmentSpace::CRiskZone* point);
    // Into an access point without modes and hazards, only while IsEditAllowed: 1 when a
    // template was taken whole, else 0 (after a message when read), the access point and the
    // PL model as they were.
    int ImportAPTemplate(RisksAssessmentSpace::CRiskZone* point);
    // The access point, then the graphic safety functions its measures use: all of them, or
    // none when one is missing from the model. 0 for a loading archive.
    int SaveAPTemplateToArchive(RisksAssessmentSpace::CRiskZone* point, CArchive& ar);
    // Takes what the template holds only once it was read whole; the safety functions read
    // are added on the access point and its measures follow their new ids. 0 refused (told)
    // or not read; a damaged template throws and changes nothing.
    int LoadAPTemplateFromArchive(RisksAssessmentSpace::CRiskZone* point, CArchive& ar);
    // The hazard at the index as a hazard record file the user chooses; the writer's result,
    // 0 otherwise.
    int OnSaveHazardToFile(QWidget* parent, RisksAssessmentSpace::CRiskZone* point, unsigned index);
    // A hazard record file the user chooses joins the access point; 1 loaded, else 0 told.
    int OnLoadHazardFromFile(QWidget* parent, RisksAssessmentSpace::CRiskZone* point);
    // The graphic safety function as a template without layout, after the save dialog.
    void OnSaveSafetyTemplate(long id);
    // The safety function with the layout elements its subsystems stand on; 0 when nothing
    // was written, the file that was there kept.
    int SaveSafetyAsTemplate(PerformanceLevelCalculation::FuncDataPLGfx* safetyFunction, const QString& path);
    // The standard model's safety function as a template: its definition without its code, then
    // its subsystems; 0 when nothing was written, the file that was there kept.
    static int SaveStandardSafetyTemplate(const PerformanceLevelCalculation::FuncData& safetyFunction,
                                          const QString& path);
    // The standard model's subsystem as a template; 0 when nothing was written, the file that
    // was there kept.
    static int SaveStandardSubsystemTemplate(const PerformanceLevelCalculation::Subsistema& subsystem,
                                             const QString& path);
    // The access point's standard safety function of the code as a template, after the save
    // dialog proposing its name; 1 saved, else 0 (after a message when the file was not written).
    int OnSaveStandardSafetyTemplate(RisksAssessmentSpace::CRiskZone* point, quint32 code);
    // The template's layout elements are dropped at the centre of the view and listed in
    // objects, its subsystems and elements join the model on them and the safety function
    // is added on the access point: its new id, -1 on failure.
    long LoadSafetyFromTemplate(QWidget* view, const ElementTemplateFilter& filter, int accessPointId,
                                const QString& path, LayoutMatrixSpace::CLayoutObjectList& objects);
    // The template without layout; the new id, -1 on failure.
    long LoadSafetyFromTemplateNoGraphics(int accessPointId, const QString& path);
    int SaveSBAsTemplate(long subsystemId, const QString& path);
    // The subsystem and its layout elements into the safety function; the new subsystem id,
    // -1 on failure.
    long LoadSBFromTemplate(QWidget* view, const ElementTemplateFilter& filter, long safetyFunctionId,
                            const QString& path);
    // Two layout elements of one type that carry PL data and stand for no subsystem yet.
    static int AreElementsParaibleForTemplate(const LayoutMatrixSpace::CLayoutObjectList& objects);
    // An old two-channel subsystem template on such a pair; the new graphic subsystem id, 0
    // when refused.
    long PairOldSBTemplateWithLayoutElementPair(PerformanceLevelCalculation::Subsistema& subsystem,
                                                const LayoutMatrixSpace::CLayoutObjectList& objects);

    // ---- HRN scoring template dialog (riskui/hrn/CHRNCalculationFactor.cpp)
    IDocumentDialogs* GetDialogs() const { return m_dialogs; }

    // ---- the safety function of a new layout link (CMovrekDocSafetyFunctionChoice.cpp)
    // What ChooseSafetyFunctionForElement answers besides the id of a safety function.
    static constexpr long LinkRecordsNoSafetyFunction = -1;
    static constexpr long LinkGivenUp = -2;
    // Asks, under the PL diagram and when the user wants to be asked, which safety function
    // the link the user draws between the two elements realises: the safety function the
    // link takes, LinkRecordsNoSafetyFunction when it takes none (a safety relay's table
    // records the choice instead), LinkGivenUp when the user cancelled.
    long ChooseSafetyFunctionForElement(LayoutMatrixSpace::CLayoutElement* first,
                                        LayoutMatrixSpace::CLayoutElement* second);
    // ---- element block templates read into lists (CMovrekDocElementTemplates.cpp)
    // The view size and rectangle of the element block template file, and its elements and
    // links appended to the lists without joining the layout (the caller owns them); all of
    // them untouched unless the whole file was read. 0 after the message of a file that
    // cannot be opened, is no element block template or is damaged.
    int ReadElementBlockTemplate(const QString& path, QSize& viewSize, QRect& rect,
                                 LayoutMatrixSpace::CLayoutObjectList& elements,
                                 LayoutMatrixSpace::CLayoutObjectList& links);
    // ---- pictogram editor and element copy filter (CMovrekDocElementEditors.cpp); both refused
    // while the project may not be edited
    // The pictogram editor over the parent (the main window for null); on OK the pictogram takes
    // the access point, texts and any picture loaded, and the project is modified. TRUE on OK.
    int EditPictogram(QWidget* parent, LayoutMatrixSpace::CLayoutPictogram* pictogram);
    // The copy filter offering what the source holds; on OK the target takes the kinds chosen
    // and the project is modified. TRUE when the copy was made.
    int ShowCopyLayoutElementDlg(LayoutMatrixSpace::CLayoutElement* source, LayoutMatrixSpace::CLayoutElement* target);
    // The gated kinds of the copy filter that the source has data of.
    ElementCopyFilterRequest CopyFilterOffer(const LayoutMatrixSpace::CLayoutElement& source) const;
    // ---- embedded safety device editors (CMovrekDocElementEditors.cpp)
    // The device's editor (the electromechanical one for an EMS device) over the parent; after OK
    // the device takes the access point and the texts the editor left. The project is marked
    // modified whichever button closed it, as the editor's commands change the device at once.
    // FALSE, with nothing changed, for another element, when editing is not allowed or when no
    // editor was shown.
    int EditESSElement(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent);

    // The Performance Level XML export: graphicModel 0 the standard model of the access
    // points, any other value the graphic model. 0 for an empty path, a file that cannot
    // be created or written whole.
    int SavePLAsXML(const QString& path, int graphicModel);

private:
    // The context of the command pass under way, if any.
    mutable std::optional<CommandContext> m_passContext;
    // The message of a part file that cannot be written.
    void tellReportFileInUse(const CRTFWriter& file) const;
    int mainReportOption(int code) const { return m_printWork.ExistOption(CPrintWorkList::MainReportKind, code); }
    // An option of the main report's work as GetMainReportOptions gives them, and its change.
    bool hasMainReportOption(int code) const;
    void setMainReportOption(int code, bool on);
    // A report part the validation module's view writes for a work of this kind, holding those of
    // the options the main work has; 1 when it did.
    int DoPrintValidationWork(const QString& name, const std::set<long>& accessPointIds, ZubFormatRpt& format, int kind,
                              std::initializer_list<int> options, QString& fileName);
    // The risk-evaluation and gap tables of a hazard's state, and the picture each shows.
    void printStateTable(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone& point, int index,
                         const RisksAssessmentSpace::ModeData& mode, const RisksAssessmentSpace::RiskData& hazard,
                         int state, const QString& title);
    int printStatePicture(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone& point, int index, int state);
    // The norms table of DoPrintListOfNorms, nothing for no norm.
    void printListOfNorms(const QString& baseName, WordAutomation::CSelection* selection,
                          const std::map<int, QString>& norms);
    // Hands the frame the title, the file and the modified flag.
    void showTitle() const;
    // The steps of DeleteContents.
    void resetWorkingSelection();
    void notifyFrameOfReset();
    void resetProjectData();
    void resetPictures();
    void resetLayout();
    void resetReportOptions();
    void deleteLayout();
    bool mayEdit() const;
    // Hands a command whose subsystem comes later to the application.
    void runLaterCommand(int command);
    // What names an element by its id follows it from oldId to newId: logic blocks (an
    // input with OSSDs leaves them), safety relays, the records of links and, for a PLC, the
    // elements wired to it.
    void followRenumberedElement(LayoutMatrixSpace::CLayoutElement& element, long oldId, long newId);

    const IClock* m_clock;
    IDocumentFrame* m_frame = nullptr;
    IDocumentDialogs* m_dialogs = nullptr;
    bool m_modified = false;
    // SplitAtLineBreak's text between calls, and the part it hands out.
    QString m_splitRest;
    bool m_splitActive = false;
    QString m_splitPart;

    RisksAssessmentSpace::CAccessPoints AccessPoints;                  // 1
    RisksAssessmentSpace::CRiskZone* m_workAccessPoint = nullptr;      // 2
    RisksAssessmentSpace::CRiskZone* m_clipboardAccessPoint = nullptr; // 3
    RisksAssessmentSpace::RiskData* m_workHazard = nullptr;            // 4
    CPrintWorkList m_printWork;                                        // 5
    std::set<quint32> m_apsToPrintWord;                                // 6
    std::set<quint32> m_apsToPrintExcel;                               // 7
    QString m_notAssignedLabel;                                        // 8
    quint32 m_documentLCID = NoLanguage;                               // 9
    int m_workMode = -1;                                               // 10
    int m_workTask = -1;
    int m_workStep = -1;
    int m_printHRNGap = 0;                                             // 11
    const QString* m_tocFootNote = nullptr;                            // 12
    int m_toolTipsEnabled = 0;                                         // 13
    int m_normativeGraph = 0;                                          // 14
    int m_minimumPLorSIL = 3;                                          // 15
    int m_minimumCat = 3;                                              // 16
    quint8 m_prjType = 0;                                              // 17
    QString m_printingStatusText;                                      // 18
    QString PrjName;                                                   // 19
    QString PrjCompany;                                                // 20
    QString PrjResponsible;                                            // 21
    int m_validationSigned = 0;                                        // 22
    RisksAssessmentSpace::MachineData Machine;                         // 23
    QDateTime m_prjTime;                                               // 24
    QDateTime m_validationTime;                                        // 25
    QDateTime m_implementationTime;                                    // 26
    std::unique_ptr<CPicture> m_bkgImage;                              // 27
    std::unique_ptr<CPicture> m_logo;                                  // 28
    std::unique_ptr<CPicture> m_layoutImage;                           // 29
    std::unique_ptr<CPicture> m_layoutImageGrey;
    CLogFont m_labelsLogFont;                                          // 30
    quint32 m_labelsColor = 0;                                         // 31
    quint8 m_bkgImageType = 0;                                         // 32
    quint8 m_layoutBkgImageType = 0;                                   // 33
    quint8 m_validationMethod = 1;                                     // 34
    activePLModule m_plModule = PLDiagramModel;                        // 35
    CMetaFile m_layoutBkgWMF;                                          // 36
    CMetaFile m_bkgWMF;                                                // 37
    int m_layoutUsesExImg = 0;                                         // 38
    int m_hasLogo = 0;                                                 // 39
    int m_drawAPsOnLayout = 1;                                         // 40
    int m_layoutUpdateAPOnMove = 1;                                    // 41
    int m_drawBkgndImg = 1;                                            // 42
    int m_drawBkgndImgGray = 0;                                        // 43
    int m_drawAPGray = 1;                                              // 44
    int m_drawLinks = 1;                                               // 45
    int m_gridStatus = 0;                                              // 46
    int m_reportInfoPrinted = 0;                                       // 47
    qint16 m_currentTOCLevel = 0;                                      // 48
    int m_drawLinkOpt = 1;                                             // 49
    int m_printTaskTableOpt = 0;                                       // 50
    int m_assessmentType = 0;                                          // 51
    double m_defElementScale = 1.0;                                    // 52
    // Measured when first asked for: the face's metrics cost a font engine, and a new project
    // shows no labels.
    mutable std::optional<QFont> m_labelsFont;                         // 53
    QFont m_layoutElementsFont;                                        // 54
    QFont m_layoutElementsVertFont;
    CRTFHeaders m_rtfHeaders;                                          // 55
    // The report run's texts by section and key.
    mutable std::map<std::pair<QString, QString>, QString> m_reportTexts;
    // Its descriptions by table and id; none for an id without one.
    mutable std::map<std::pair<QString, int>, std::optional<QString>> m_reportDescriptions;
    int m_globalImgScale = 100;                                        // 56
    int m_reportFontSize = 9;
    int m_headingStartLevel = 1;
    int m_additionalHeadings = 1;
    int m_tabulationOnHeadings = 0;
    int m_numberingOnHeadings = 1;
    int m_headingIsInTemplate = 0;
    int m_hyperLinksOnTOC = 1;
    QString m_rptFont = QStringLiteral("Arial");
    int m_pageBreakBefore = 0;
    PerformanceLevelCalculation::CPLDiagramData PLDiagram;             // 57
    LayoutMatrixSpace::CLayoutObjectList LayoutObjects;                // 58
    LayoutMatrixSpace::CLayoutObjectList LayoutLinks;                  // 59
    CVisFilter LayoutVisFilter;                                        // 60
    QString m_projectNotes;                                            // 61
    QString m_projectUUID;                                             // 62
    QString m_corvanePrjName;                                          // 63
    QString m_projectDescription;                                      // 64
    int m_userDefinedHRN = 0;                                          // 65
    RisksAssessmentSpace::userDefHRN m_hrnFactors;                     // 66
    LayoutMatrixSpace::CAlertManager AlertManagerPL;                   // 67
    Audit::CAuditDoc m_auditDocument;                                  // 68
    QString m_hazardClipboardFormat = QString::fromLatin1(HazardMimeType); // 69
    RisksAssessmentSpace::CResponsibleData m_defaultRespImpl;          // 70
    RisksAssessmentSpace::CResponsibleData m_defaultRespVal;           // 71
    int m_implSameVal = 1;                                             // 72
    CSeqIdGen MeasureGroupIdGen;                                       // 73
    QString m_riskStandardName;                                        // 74
    QString m_safetyStandardName;                                      // 75
    CIdGenerator LayoutIdGenerator;                                    // 76
    CertificateBlock m_certificate;                                    // 77

    // ---- layout display settings
    CLogFont m_layoutElementsLogFont;
    CLogFont m_layoutElementsVertLogFont;

    // ---- layout queries and PLCs on the layout
    using IOModuleMembersFinder =
        std::function<void(const LayoutMatrixSpace::CLayoutIOModule&, LayoutMatrixSpace::CLayoutObjectList&)>;
    // Every top-level layout element, each container followed by what it holds directly.
    void forEachElementOneLevel(const std::function<void(LayoutMatrixSpace::CLayoutElement&)>& visit) const;
    // Appends what forEachElementOneLevel visits and take accepts; the number appended.
    int collectOneLevel(LayoutMatrixSpace::CLayoutObjectList& list,
                        const std::function<bool(const LayoutMatrixSpace::CLayoutElement&)>& take) const;
    // Appends the top-level elements take accepts, each container followed by what
    // addContents appends of it; the number appended.
    int collectWithContents(LayoutMatrixSpace::CLayoutObjectList& list,
                            const std::function<bool(const LayoutMatrixSpace::CLayoutElement&)>& take,
                            const std::function<void(const LayoutMatrixSpace::CLayoutContainer&)>& addContents) const;
    // From byPLC when given, else from the whole layout.
    int collectForPLC(long plcId, LayoutMatrixSpace::CLayoutObjectList& list,
                      const std::function<bool(const LayoutMatrixSpace::CLayoutElement&)>& kind,
                      const ElementsByPLC* byPLC = nullptr) const;
    // The modules' groups of the element, or of the containers' contents at any depth; a
    // module already grouped keeps its group.
    void groupUnderIOModules(LayoutMatrixSpace::CLayoutElement& element, const IOModuleMembersFinder& members,
                             IOModuleGroups& groups) const;
    // The groups of the modules, and the candidates no module reaches under the null module.
    IOModuleGroups groupByIOModule(const IOModuleMembersFinder& members,
                                   const LayoutMatrixSpace::CLayoutObjectList& candidates) const;
    // Runs change on every input, output and auxiliary relay of the PLC, one level; the
    // project is modified when the PLC has any.
    void forPLCElements(long plcId, const std::function<void(LayoutMatrixSpace::CLayoutTypedElement&)>& change);
    void showProgress(int percent) const;

    // ---- project pictures
    // The metafile becomes the layout background; 0 and nothing changed when it is none.
    int takeLayoutMetafile(const QByteArray& bits);
    // The picture replaces the drawing's background; 0 and nothing changed for null.
    int takeDrawingPicture(std::unique_ptr<CPicture> picture);
    // Access point id -> its thumbnail at s_lastThumbnailSize.
    std::map<int, QImage> m_apThumbnails;
    static int s_lastThumbnailSize;

    // ---- alerts, validations, safety-function references and links
    // Every safety relay of the layout, those in containers and excluded ones included.
    std::vector<LayoutMatrixSpace::CLayoutSafetyRelay*> safetyRelays() const;
    // The links of the one reference get the other; their number.
    int replaceLinksSFRef(long oldId, long newId);
    // Frees and deletes every link, leaving the elements' positions stale: only before the
    // links are read again or once every element dropped its own. The number deleted.
    unsigned DeleteLayoutLinks();
    void moveSFRefsOfRelayLinksToRelays();
    // The listed link at the position is recorded by both its ends.
    void registerLink(LayoutMatrixSpace::CLayoutObjectList::iterator position);
    // Takes the link out of the list and off its ends; the caller deletes it.
    LayoutMatrixSpace::CLayoutLink* unlistLink(LayoutMatrixSpace::CLayoutObjectList::iterator position);
    int deleteLinksOf(LayoutMatrixSpace::CLayoutElement& element);
    // A route runs downstream from the one element to the other.
    bool routeExists(const LayoutMatrixSpace::CLayoutElement& from, const LayoutMatrixSpace::CLayoutElement& to) const;
    void invalidateLayoutRect(QWidget* view, const QRect& rect) const;

    // ---- the XML twin of the project and its export
    enum class XMLExportOutcome { Written, Cancelled, Failed };
    // Failed: failure, when given, says why unless the file could not be opened.
    XMLExportOutcome exportToXML(const QString& path, QString* failure = nullptr);
    static QString xmlExportFailureText(const XMLFileWrite& written);
    QString m_title;

    // ---- safety functions
    // After an edit: the module views, the measure tree and the access-point report.
    void refreshAfterSafetyFunctionChange();
    // ---- layout elements brought in and taken out
    // The factory over the document's id generator and layout fonts.
    LayoutMatrixSpace::CLayoutElementFactory elementFactory();
    // The element goes into the accepting container under the point when there is one.
    ElementPosition placeInContainerAt(LayoutMatrixSpace::CLayoutElement& element, const QPoint& point, QWidget* view);
    // The centre of an element of the half size kept so that the element lies on the page.
    static QPoint onPage(const QPoint& centre, const QSize& page, const QSize& halfSize);
    ElementPosition appendToLayout(LayoutMatrixSpace::CLayoutElement& element);
    // With a view: the element's editor when asked, then the select tool.
    void finishDrop(LayoutMatrixSpace::CLayoutElement& element, int openEditor, QWidget* view);
    // The distinct non-empty product references of the top-level elements, of one type or all.
    QStringList layoutProductRefs(std::optional<elementDbTypes> type) const;
    // A pasted copy with a new id keeps only its existing subsystem references with
    // CopyPLDiagramData, none otherwise.
    void settleCopySBRefs(LayoutMatrixSpace::CLayoutElement& copy, LayoutMatrixSpace::CLayoutElement::copyFlags flags);
    // The pasted container's contents take new ids, nested ones too.
    void renumberContents(const LayoutMatrixSpace::CLayoutContainer& source, LayoutMatrixSpace::CLayoutContainer& copy,
                          LayoutMatrixSpace::CLayoutElement::copyFlags flags, std::map<long, long>& newIds);
    // The copy's PLC after a paste: mapped, kept, or left to the caller in unsettled.
    void settlePastedPLC(LayoutMatrixSpace::CLayoutElement& copy, const std::map<long, long>& plcMap,
                         LayoutMatrixSpace::CLayoutObjectList& unsettled);
    // One pasted object copied with a new id, its contents too; null when no id was left.
    LayoutMatrixSpace::CLayoutElement* pasteCopy(const LayoutMatrixSpace::CLayoutElement& source,
                                                 LayoutMatrixSpace::CLayoutElement::copyFlags flags,
                                                 std::map<long, long>& newIds);
    // The steps of DeleteLayoutElement for an element; false when it was not the layout's.
    bool removeElement(QWidget* view, LayoutMatrixSpace::CLayoutElement& element, bool& refreshDiagram);
    void dropElementReferences(QWidget* view, LayoutMatrixSpace::CLayoutElement& element, bool& refreshDiagram);
    void refreshPLDiagramView(qintptr hint) const;
    // ---- access points, tasks and modes (CMovrekDocAccessPoints.cpp)
    // The working hazard is forgotten when the mode holds it, before the mode goes.
    void forgetWorkHazardIn(const RisksAssessmentSpace::ModeData& mode);
    // The refresh after the modes of an access point changed, or some were removed.
    void modesChanged(bool removed);
    // ---- hazard operations
    // The measure tree (filled again when the applicability changed) and the access-point
    // picture show the hazard.
    void showHazardInTree(RisksAssessmentSpace::CRiskZone* point, RisksAssessmentSpace::RiskData* hazard, bool changed,
                          quint8 modePosition);
    int hazardsSorted(RisksAssessmentSpace::CRiskZone* point);
    // The measure tree's lists of modes and its tree made anew.
    void refreshMCTree();
    // The two ways CopyHazardMC gives the measures.
    int linkHazardMC(QWidget* parent, RisksAssessmentSpace::RiskData& destination,
                     RisksAssessmentSpace::RiskData& source, RisksAssessmentSpace::CRiskZone* destinationPoint);
    int copyHazardMC(QWidget* parent, RisksAssessmentSpace::RiskData& destination,
                     RisksAssessmentSpace::CRiskZone* sourcePoint, RisksAssessmentSpace::CRiskZone* destinationPoint,
                     const std::vector<RisksAssessmentSpace::MCData*>& measures);
    // Modified after a calculator's OK; its result.
    int hazardCalculated(bool calculated);
    // ---- the project file
    // The fields of the file in order, without the post-load steps.
    void serializeFields(CArchive& ar);
    void readHeader(CArchive& ar);
    void requireSettingsInDomain() const;
    void requireLayoutDisplayInDomain() const;
    void requireHazardsScoredInDomain() const;
    // After a read: references to objects the file does not hold are cleared and listed in one
    // message (CMovrekDocReadReferences.cpp).
    void clearReferencesToNothing();
    void clearMeasureFunctionsOfNothing(QStringList& cleared);
    void clearFunctionAccessPointsOfNothing(QStringList& cleared);
    void removeLinksToNothing(QStringList& cleared);
    void serializeSettingsFields(CArchive& ar, quint32 version);
    // A font record of the file; read, it fails outside the values a font takes.
    static void exchangeLogFont(CArchive& ar, CLogFont& font, const char* field);
    void serializePictureFields(CArchive& ar, quint32 version);
    // The W of each graphic safety function, which the model's own record has no place for.
    void serializeGraphicFunctionsW(CArchive& ar, quint32 version);
    void postLoad();
    void repairLoadedIds();
    // A message of the reader.
    int loadMessage(const QString& text, unsigned style) const;
    void showLoadProgress(const CArchive& ar) const;
    bool writeProjectFile(const QString& path, bool report);
    // The bytes of the last save, whose room the next one writes into.
    QByteArray m_writeBuffer;
    QString m_pathName;
    bool m_certificateVerified = true;
    // The frame that shows the progress of a read into this project of the open's own.
    IDocumentFrame* m_readProgressFrame = nullptr;
    // The open project becomes the one read, which gets what this one held.
    void takeProjectOf(CMovrekDoc& read);
    // ---- products, libraries and catalog solutions on layout elements
    // The link's device of its catalog, which is loaded into the one given; null after the
    // message of what failed.
    const ESDCatalogData::ESafetySolutionDevice* loadCatalogDevice(const UniversalDb::CPLSourceLink& link,
                                                                   ESDCatalogData::ESafetySolutionCatalog& catalog);
    // Steps 5 and on of the library copy; built tells whether the use case's objects were made.
    int putVDMADataIntoPLDiagram(LayoutMatrixSpace::CLayoutElement& element,
                                 PerformanceLevelCalculation::PLSourceLookup& lookup, bool electronic, int imageSet,
                                 bool built);
    // The new element with the id, inside the device that takes it; null (the element
    // destroyed, the id of idType given back) when the device refuses it.
    LayoutMatrixSpace::CLayoutElement* placeInDevice(LayoutMatrixSpace::CLayoutElement* made, long id,
                                                     elementDbTypes idType,
                                                     LayoutMatrixSpace::CLayoutESSElement& device);

    // ---- element templates (CMovrekDocElementTemplates.cpp)
    // One element with its links read; the links stay in store, which owns every link read.
    struct TemplateElement;
    struct TemplateLinks;
    TemplateElement readTemplateElement(CArchive& ar, TemplateLinks& store);
    void writeTemplateElement(CArchive& ar, const LayoutMatrixSpace::CLayoutElement& element);
    // Reads a block; the elements accepted and their links, each link once. newIds, when
    // given, gets the ids of the copies inserted.
    int readElementBlock(QWidget* view, const ElementTemplateFilter& filter,
                         LayoutMatrixSpace::CLayoutElement::copyFlags flags, CArchive& ar,
                         LayoutMatrixSpace::CLayoutObjectList* elements, const QPoint* point,
                         LayoutMatrixSpace::CLayoutObjectList* links, LayoutMatrixSpace::CLayoutObjectList* plcReview,
                         std::map<long, long>* newIds);
    void applyTemplateElement(LayoutMatrixSpace::CLayoutElement& stored, LayoutMatrixSpace::CLayoutElement& target,
                              LayoutMatrixSpace::CLayoutElement::copyFlags flags,
                              LayoutMatrixSpace::CLayoutObjectList& review);

    // ---- templates of access points, hazards, safety functions and subsystems
    // (CMovrekDocTemplates.cpp)
    // The template file of a safety function or subsystem: tag, kind, the PL part write
    // writes, then the layout elements of the ids it lists. 0 when nothing was written.
    int saveTemplateWithLayout(const QString& path, quint32 tag, quint8 kind,
                               const std::function<int(CArchive&, std::list<long>&)>& write);
    // The layout elements of a template read at the view's centre: the objects appended to
    // the layout and the ids of the copies by their template ids. False after a failure.
    bool dropTemplateLayout(QWidget* view, const ElementTemplateFilter& filter,
                            LayoutMatrixSpace::CLayoutElement::copyFlags flags, CArchive& ar,
                            LayoutMatrixSpace::CLayoutObjectList& objects, std::map<long, long>& layoutIds);

    static int m_nLabelDisplayOpt;
};
