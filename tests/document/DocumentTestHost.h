#pragma once

#include "RecordingApp.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutElement.h"
#include "platform/CLogFont.h"
#include "platform/IClock.h"
#include "riskdata/CRiskZone.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace DocumentTestHost {

// A clock that stands still until the test moves it.
struct FixedClock : IClock
{
    QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000);
    QDateTime Now() const override { return now; }
};

// The application as the document sees it, each service answering what the test sets.
struct DocumentApp : RecordingApp
{
    uint32_t userLCID = 1031;
    std::vector<uint32_t> languages{1033, 1031};
    std::map<int, QString> referenceTexts;
    std::map<int, QString> norms;
    // Whether a norm has a title ("<norm> title").
    bool normsTitled = true;
    bool canChangeLanguage = true;
    bool corvaneInstalled = false;
    mutable int corvaneAsked = 0;
    std::set<QString> modules;
    std::set<QString> modulesWithPrintSetOfAP;
    bool internet = true;
    QString googleKey;
    QString searchEngine;
    QString reportsPath;
    std::vector<int> documentCommands;
    std::vector<int32_t> toolTipSwitches;
    std::map<uint16_t, MatrixTableItem> elementTypes;
    // The user's locale ("de_DE"); empty for none.
    QString userLocaleName;

    uint32_t GetUserLCID() const override { return userLCID; }
    QString GetUserLocaleName() override { return userLocaleName; }
    int GetLanguageLCIDs(std::vector<uint32_t>& lcids) override
    {
        lcids = languages;
        return 1;
    }
    int LookupTextById(int id, QString& text) const override
    {
        const auto found = referenceTexts.find(id);
        if (found == referenceTexts.end())
            return 0;
        text = found->second;
        return 1;
    }
    int GetNormById(int id, QString& norm, QString& description) const override
    {
        const auto found = norms.find(id);
        if (found == norms.end())
            return 0;
        norm = found->second;
        description = normsTitled ? found->second + QStringLiteral(" title") : QString();
        return 1;
    }
    bool CanChangeLanguage() const override { return canChangeLanguage; }
    bool IsCorvaneInstalled() const override
    {
        ++corvaneAsked;
        return corvaneInstalled;
    }
    void SetToolTipsEnabled(int32_t enabled) override { toolTipSwitches.push_back(enabled); }
    bool IsModuleLoaded(const QString& guid, bool withPrintSetOfAP) const override
    {
        return (withPrintSetOfAP ? modulesWithPrintSetOfAP : modules).count(guid) != 0;
    }
    bool hrnGapModule = true;
    bool IsHRNGapModuleAvailable() const override { return hrnGapModule; }
    // The loaded modules' GUIDs in the manager's order.
    std::vector<QString> moduleOrder;
    QString GetModuleGUID(int index) const override
    {
        return index >= 0 && index < int(moduleOrder.size()) ? moduleOrder[size_t(index)] : QString();
    }
    // Rows of the language database's id tables: (table, id) -> description.
    std::map<std::pair<QString, int>, QString> descriptions;
    int GetDescByID(const QString& table, const QString&, int id, QString& text) override
    {
        const auto found = descriptions.find({table, id});
        if (found == descriptions.end())
            return 0;
        text = found->second;
        return 1;
    }
    bool HasInternetConnection() const override { return internet; }
    void RunDocumentCommand(int command) override { documentCommands.push_back(command); }
    QString GetGoogleAPIKey() const override { return googleKey; }
    QString GetSearchEngineId() const override { return searchEngine; }
    QString GetReportsPath() const override { return reportsPath; }
    const std::map<uint16_t, MatrixTableItem>& GetLayoutElementsMap() const override { return elementTypes; }
    // The code page RTF files declare, and each file offered to the word processor ("path ask").
    uint16_t rtfCodePage = 1252;
    QStringList openedWithWord;
    uint16_t GetLanguageRTFCodePage() override { return rtfCodePage; }
    int OpenFileWithWord(const QString& path, bool ask) override
    {
        openedWithWord << path + (ask ? QStringLiteral(" ask") : QString());
        return 1;
    }
    // The body regions of ISO/TS 15066 the language database would give.
    std::map<int, iso15066Entry> iso15066Table;
    int GetISO15066Table(std::map<int, iso15066Entry>& table) override
    {
        table = iso15066Table;
        return !table.empty();
    }
    // Templates: the program's templates folder and the answer to the detail-image question,
    // with the number of times it was asked.
    QString templatesFolder;
    int detailImageAnswer = 1;
    int detailImageAsked = 0;
    QString GetTPLPath() const override { return templatesFolder; }
    int DoAskAPDetailImage() override
    {
        ++detailImageAsked;
        return detailImageAnswer;
    }

    // The picture reduction: each call as "WxH" and " ask" when asking; null when refused.
    bool refuseReduction = false;
    std::vector<QString> reductions;
    CPicture* ResizePicture(CPicture* picture, int maxWidth, int maxHeight, bool ask) override
    {
        reductions.push_back(QStringLiteral("%1x%2%3").arg(maxWidth).arg(maxHeight).arg(ask ? " ask" : ""));
        return refuseReduction ? nullptr : picture;
    }
};

// A cut of the drawing as the drawing view makes one: white, its left half red.
inline QImage leftHalfRedPicture()
{
    QImage picture(48, 48, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width() / 2; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    return picture;
}

// A main frame that writes down every step the document takes through it.
struct RecordingFrame : IDocumentFrame
{
    QStringList steps;
    QWidget infoForm;
    bool infoFormOpen = false;
    int menuAnswer = 0;
    std::map<int, bool> shownMenu;

    void RefreshElementPropertyPane() override { steps << QStringLiteral("RefreshElementPropertyPane"); }
    void SendMessageToAllViews(int message, qintptr lParam) override
    {
        steps << QStringLiteral("SendMessageToAllViews %1 %2").arg(message, 0, 16).arg(lParam);
    }
    void NotifyViewsOfReset(qintptr lParam) override { steps << QStringLiteral("NotifyViewsOfReset %1").arg(lParam); }
    void ClearMCTree() override { steps << QStringLiteral("ClearMCTree"); }
    void UpdateAssessmentTypeView() override { steps << QStringLiteral("UpdateAssessmentTypeView"); }
    void NotifyMainViews(qintptr lParam) override { steps << QStringLiteral("NotifyMainViews %1").arg(lParam); }
    void ActivateStartView() override { steps << QStringLiteral("ActivateStartView"); }
    void UpdateDocumentViews(QWidget* sender, qintptr hint) override
    {
        steps << QStringLiteral("UpdateDocumentViews %1 %2").arg(sender ? 1 : 0).arg(hint);
    }
    void UpdateElementPropPane() override { steps << QStringLiteral("UpdateElementPropPane"); }
    void UpdateZoneViewReport() override { steps << QStringLiteral("UpdateZoneViewReport"); }
    void RedrawLayoutViews() override { steps << QStringLiteral("RedrawLayoutViews"); }
    void EnableDrawAccessPointsOnLayoutViews(int enable) override
    {
        steps << QStringLiteral("EnableDrawAccessPointsOnLayoutViews %1").arg(enable);
    }
    void RepaintAllViews() override { steps << QStringLiteral("RepaintAllViews"); }
    void ShowProjectNotes(const QString& text, bool show) override
    {
        steps << QStringLiteral("ShowProjectNotes %1 %2").arg(text).arg(show ? 1 : 0);
    }
    // The window title as last shown, kept apart from the steps.
    QString title, titlePath;
    bool titleModified = false;
    void ShowDocumentTitle(const QString& shownTitle, const QString& path, bool modified) override
    {
        title = shownTitle;
        titlePath = path;
        titleModified = modified;
    }
    void DestroyZoneDrawPropertyDlg() override { steps << QStringLiteral("DestroyZoneDrawPropertyDlg"); }
    QWidget* GetInfoFrm() const override { return infoFormOpen ? const_cast<QWidget*>(&infoForm) : nullptr; }
    void FocusInfoFormControl(int controlId) override
    {
        steps << QStringLiteral("FocusInfoFormControl %1").arg(controlId);
    }
    int ShowHazardGridMenu(const std::map<int, bool>& enabled, QWidget*, const QPoint&) override
    {
        shownMenu = enabled;
        return menuAnswer;
    }
    void SetProgressBar(int percent) override { steps << QStringLiteral("SetProgressBar %1").arg(percent); }
    void SetStatusBarText(const QString& text) override { steps << QStringLiteral("SetStatusBarText ") + text; }
    void RebuildMCTree() override { steps << QStringLiteral("RebuildMCTree"); }
    void UpdateGenericZoneImg() override { steps << QStringLiteral("UpdateGenericZoneImg"); }
    void ShowAnalysisTabs(int type) override { steps << QStringLiteral("ShowAnalysisTabs %1").arg(type); }
    void FocusFrame() override { steps << QStringLiteral("FocusFrame"); }
    void FocusProjectNotesPane() override { steps << QStringLiteral("FocusProjectNotesPane"); }

    // ---- project pictures
    QWidget zoneDrawView;
    bool hasZoneDrawView = false;
    // The drawing's cut of each access point by id; none for an id not here.
    std::map<int, QImage> zonePictures;
    std::vector<int> cutAccessPoints;

    QWidget* GetZoneDrawView() const override
    {
        return hasZoneDrawView ? const_cast<QWidget*>(&zoneDrawView) : nullptr;
    }
    void UpdateModuleViews(QWidget* sender, qintptr hint, bool mainViewsToo) override
    {
        steps << QStringLiteral("UpdateModuleViews %1 %2 %3").arg(sender ? 1 : 0).arg(hint).arg(mainViewsToo ? 1 : 0);
    }
    void UpdateVisualizationPaneChecks() override { steps << QStringLiteral("UpdateVisualizationPaneChecks"); }
    QImage CreateImageFromZoneRect(const RisksAssessmentSpace::CRiskZone& point) override
    {
        cutAccessPoints.push_back(point.GetID());
        const auto found = zonePictures.find(point.GetID());
        return found == zonePictures.end() ? QImage() : found->second;
    }
    void ShowAccessPointPreview(const RisksAssessmentSpace::CRiskZone* point) override
    {
        steps << QStringLiteral("ShowAccessPointPreview %1").arg(point ? point->GetID() : -1);
    }
    void MarkSRSLogOutOfDate(QWidget* view) override
    {
        steps << QStringLiteral("MarkSRSLogOutOfDate %1").arg(view ? 1 : 0);
    }
    void UpdateLayoutViewTabs(QWidget* view) override
    {
        steps << QStringLiteral("UpdateLayoutViewTabs %1").arg(view ? 1 : 0);
    }
    void InvalidateLayoutRect(QWidget* view, const QRect& rect) override
    {
        steps << QStringLiteral("InvalidateLayoutRect %1 %2,%3 %4x%5")
                     .arg(view ? 1 : 0)
                     .arg(rect.x())
                     .arg(rect.y())
                     .arg(rect.width())
                     .arg(rect.height());
    }
    void InvalidateView(QWidget* view) override { steps << QStringLiteral("InvalidateView %1").arg(view ? 1 : 0); }

    // ---- safety functions
    bool mcTreeEmpty = false;
    void PopulateMCTree() override { steps << QStringLiteral("PopulateMCTree"); }
    bool IsMCTreeEmpty() const override { return mcTreeEmpty; }
    void DeleteSFFromMCTree(long id) override { steps << QStringLiteral("DeleteSFFromMCTree %1").arg(id); }
    // ---- layout elements placed and removed: the layout views are those listed; a view's
    // client point is its layout point moved by clientOrigin, a screen point its client point
    // moved by screenOrigin. An answer queued in layoutViewAnswers overrides the next check.
    std::set<const QWidget*> layoutViews;
    std::deque<bool> layoutViewAnswers;
    QPoint clientOrigin;
    QPoint screenOrigin;
    // Run when the view's editor opens, as the user's editing.
    std::function<void(LayoutMatrixSpace::CLayoutElement*)> editElement;

    bool IsLayoutView(QWidget* view) const override
    {
        if (layoutViewAnswers.empty())
            return layoutViews.count(view) != 0;
        const bool answer = layoutViewAnswers.front();
        const_cast<std::deque<bool>&>(layoutViewAnswers).pop_front();
        return answer;
    }
    void ActivateView(QWidget* view) override { steps << QStringLiteral("ActivateView %1").arg(view ? 1 : 0); }
    QPoint LayoutClientToDoc(QWidget*, const QPoint& point) const override { return point - clientOrigin; }
    QPoint ScreenToClient(QWidget*, const QPoint& point) const override { return point - screenOrigin; }
    void SelectLayoutObject(QWidget*, LayoutMatrixSpace::CLayoutObject* object, int add, int notify) override
    {
        steps << QStringLiteral("SelectLayoutObject %1 %2 %3").arg(layoutObjectId(object)).arg(add).arg(notify);
    }
    void ReturnToSelectTool(QWidget*) override { steps << QStringLiteral("ReturnToSelectTool"); }
    void EditLayoutElement(QWidget*, LayoutMatrixSpace::CLayoutElement* element) override
    {
        steps << QStringLiteral("EditLayoutElement %1").arg(layoutObjectId(element));
        if (editElement)
            editElement(element);
    }
    void AnnounceLayoutObjectDeletion(QWidget*, const LayoutMatrixSpace::CLayoutObject* object) override
    {
        steps << QStringLiteral("AnnounceLayoutObjectDeletion %1").arg(layoutObjectId(object));
    }
    void UpdateLayoutLinks(QWidget*, const std::list<LayoutMatrixSpace::CLayoutObject*>& links) override
    {
        steps << QStringLiteral("UpdateLayoutLinks %1").arg(links.size());
    }
    void ClearElementPropertyPane() override { steps << QStringLiteral("ClearElementPropertyPane"); }
    // The view's client centre, a client point.
    QPoint viewCentre{500, 400};
    QPoint LayoutViewCentreOnScreen(QWidget*) const override { return viewCentre + screenOrigin; }
    void RefreshPLDiagramView(qintptr hint) override { steps << QStringLiteral("RefreshPLDiagramView %1").arg(hint); }

    // The id of an element, -1 for any other object.
    static long layoutObjectId(const LayoutMatrixSpace::CLayoutObject* object)
    {
        const auto* element = dynamic_cast<const LayoutMatrixSpace::CLayoutElement*>(object);
        return element ? element->GetId() : -1;
    }
    // ---- access points, tasks and modes
    void AddAccessPointToMCTree(RisksAssessmentSpace::CRiskZone& point) override
    {
        steps << QStringLiteral("AddAccessPointToMCTree %1").arg(point.GetID());
    }
    void AddModeToMCTree(RisksAssessmentSpace::CRiskZone& point, RisksAssessmentSpace::ModeData& mode) override
    {
        steps << QStringLiteral("AddModeToMCTree %1 %2").arg(point.GetID()).arg(mode.GetDescription());
    }
    void DeleteModeFromMCTree(RisksAssessmentSpace::ModeData& mode) override
    {
        steps << QStringLiteral("DeleteModeFromMCTree %1").arg(mode.GetDescription());
    }
    void UpdateMCTreeModeList() override { steps << QStringLiteral("UpdateMCTreeModeList"); }
    void ClearHazardDetailPanes() override { steps << QStringLiteral("ClearHazardDetailPanes"); }
    void UpdateZoneReportViewSize() override { steps << QStringLiteral("UpdateZoneReportViewSize"); }
    // ---- hazards: the tree pane is visible when set; the hazard selected in it
    bool mcTreeVisible = false;
    const RisksAssessmentSpace::ModeData* treeMode = nullptr;
    const RisksAssessmentSpace::RiskData* treeHazard = nullptr;
    bool IsMCTreeVisible() const override { return mcTreeVisible; }
    void SelectMCTreeHazard(const RisksAssessmentSpace::ModeData* mode,
                            const RisksAssessmentSpace::RiskData* hazard) override
    {
        steps << QStringLiteral("SelectMCTreeHazard");
        treeMode = mode;
        treeHazard = hazard;
    }
    void UpdateMCTreeHazard(const RisksAssessmentSpace::ModeData* mode,
                            const RisksAssessmentSpace::RiskData* hazard) override
    {
        steps << QStringLiteral("UpdateMCTreeHazard");
        treeMode = mode;
        treeHazard = hazard;
    }
    // The hazard the detail picture panes were last told, with each telling as a step.
    const RisksAssessmentSpace::RiskGenData* detailPanesHazard = nullptr;
    void ShowHazardDetailPanes(const RisksAssessmentSpace::RiskGenData* hazard) override
    {
        steps << QStringLiteral("ShowHazardDetailPanes %1").arg(hazard ? 1 : 0);
        detailPanesHazard = hazard;
    }
};

// Dialogs that answer with the choices set, or Cancel without one.
struct ScriptedDialogs : IDocumentDialogs
{
    std::optional<std::pair<CLogFont, quint32>> choice;
    int shown = 0;
    // The element picker: what it was asked, and the elements checked on OK.
    std::optional<std::vector<LayoutMatrixSpace::CLayoutElement*>> pickedElements;
    const CRuntimeClass* offeredClass = nullptr;
    std::set<long> leftOut;
    QWidget* pickerParent = nullptr;
    int pickerShown = 0;

    // The PLC re-assignments asked, by the sizes of their lists.
    std::vector<size_t> plcChanges;
    void ChangeElementsPLC(CMovrekDoc&, LayoutMatrixSpace::CLayoutObjectList& elements) override
    {
        plcChanges.push_back(elements.size());
    }

    bool SelectLayoutElements(QWidget* parent, CMovrekDoc&, const CRuntimeClass* runtimeClass,
                              const std::set<long>& ids,
                              std::vector<LayoutMatrixSpace::CLayoutElement*>& selected) override
    {
        ++pickerShown;
        pickerParent = parent;
        offeredClass = runtimeClass;
        leftOut = ids;
        if (!pickedElements)
            return false;
        selected = *pickedElements;
        return true;
    }

    bool ChooseFont(CLogFont& font, quint32& colour) override
    {
        ++shown;
        if (!choice)
            return false;
        font = choice->first;
        colour = choice->second;
        return true;
    }

    // ---- project pictures: the background source chosen (Cancel without one) and the file
    // picked (Cancel when empty), with what each was asked
    std::optional<int> backgroundSource;
    QString openFile;
    QStringList openFileRequests;

    bool ChooseLayoutBackgroundSource(QWidget*, int& source) override
    {
        ++shown;
        if (!backgroundSource)
            return false;
        source = *backgroundSource;
        return true;
    }
    QString AskOpenFile(const QString& filter, const QString& folder) override
    {
        openFileRequests << filter + QLatin1Char('@') + folder;
        return openFile;
    }

    // ---- hazards: each dialog answers OK with the choice set, Cancel without one
    std::optional<std::vector<int>> hazardCodes;
    bool SelectHazards(RisksAssessmentSpace::RiskData&, std::vector<int>& codes) override
    {
        ++shown;
        if (!hazardCodes)
            return false;
        codes = *hazardCodes;
        return true;
    }
    std::optional<HazardPasteChoice> pasteChoice;
    bool ChooseHazardPaste(RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData*,
                           HazardPasteChoice& choice) override
    {
        ++shown;
        if (!pasteChoice)
            return false;
        choice = *pasteChoice;
        return true;
    }
    std::optional<std::map<unsigned, unsigned>> hazardOrder;
    bool SortHazards(QWidget*, RisksAssessmentSpace::CRiskZone&, std::map<unsigned, unsigned>& positions) override
    {
        ++shown;
        if (!hazardOrder)
            return false;
        positions = *hazardOrder;
        return true;
    }
    // The calculators: what each was started from, and its answer on OK.
    std::vector<HazardCalculator> calculatorsRun;
    std::optional<HazardCalculation> calculation;
    HazardCalculation calculatorInput;
    bool RunHazardCalculator(HazardCalculator kind, HazardCalculation& run) override
    {
        calculatorsRun.push_back(kind);
        calculatorInput.values = run.values;
        if (!calculation)
            return false;
        run.values = calculation->values;
        run.result = calculation->result;
        run.applies = calculation->applies;
        return true;
    }
    std::optional<ChemicalCalculation> chemical;
    int chemicalSubstancesIn = -1;
    bool RunChemicalCalculator(ChemicalCalculation& run) override
    {
        ++shown;
        chemicalSubstancesIn = int(run.substances.size());
        if (!chemical)
            return false;
        run.substances.clear();
        for (const auto& substance : chemical->substances)
            run.substances.push_back(std::make_unique<RisksAssessmentSpace::SustanciaData>(*substance));
        run.exposures.clear();
        for (const auto& exposure : chemical->exposures)
            run.exposures.push_back(std::make_unique<RisksAssessmentSpace::ExpData>(*exposure));
        run.timeUnits = chemical->timeUnits;
        run.ciUnits = chemical->ciUnits;
        run.applies = chemical->applies;
        return true;
    }
    // ---- the report options: on OK the main report work takes these options (Cancel without
    // them), as the options dialog applies its choice; the access points proposed are noted
    // and, unless reportAccessPoints answers others, confirmed
    std::optional<std::set<int>> reportOptions;
    std::optional<std::set<long>> reportAccessPoints;
    std::set<long> proposedReportAccessPoints;
    int reportOptionsShown = 0;
    bool EditReportOptions(QWidget*, CMovrekDoc& document, std::set<long>& accessPointIds) override
    {
        ++reportOptionsShown;
        proposedReportAccessPoints = accessPointIds;
        if (!reportOptions)
            return false;
        document.SetMainReportOptions(*reportOptions);
        if (reportAccessPoints)
            accessPointIds = *reportAccessPoints;
        return true;
    }
    // ---- the save dialog: the path chosen (Cancel when empty), and each request as
    // "proposed|extension|filter"
    QString saveFile;
    QStringList saveFileRequests;
    QString AskSaveFileName(const QString& proposed, const QString& extension, const QString& filter) override
    {
        saveFileRequests << proposed + QLatin1Char('|') + extension + QLatin1Char('|') + filter;
        return saveFile;
    }
    // ---- the copy filter's answer on OK (Cancel without one) and what it was offered
    std::optional<quint32> elementCopyFlags;
    std::vector<ElementCopyFilterRequest> offeredCopyFilters;
    bool ChooseElementCopyFlags(const ElementCopyFilterRequest& request, quint32& flags) override
    {
        offeredCopyFilters.push_back(request);
        if (!elementCopyFlags)
            return false;
        flags = *elementCopyFlags;
        return true;
    }
    // ---- the pictogram editor: its answer on OK (Cancel without one), taken by the document,
    // and each pictogram it was opened on with its parent
    std::optional<PictogramEdit> pictogramEdit;
    std::vector<std::pair<const LayoutMatrixSpace::CLayoutPictogram*, QWidget*>> editedPictograms;
    bool EditPictogram(QWidget* parent, const CMovrekDoc&, const LayoutMatrixSpace::CLayoutPictogram& pictogram,
                       PictogramEdit& edit) override
    {
        editedPictograms.emplace_back(&pictogram, parent);
        if (!pictogramEdit)
            return false;
        edit = std::move(*pictogramEdit);
        pictogramEdit.reset();
        return true;
    }
    std::optional<CollaborativeCalculation> contact;
    int contactTypeIn = -1;
    bool typeMayChangeIn = false;
    bool RunCollaborativeCalculator(CollaborativeCalculation& run) override
    {
        ++shown;
        contactTypeIn = run.contactType;
        typeMayChangeIn = run.typeMayChange;
        if (!contact)
            return false;
        run.contactType = contact->contactType;
        run.params = contact->params;
        run.result = contact->result;
        run.applies = contact->applies;
        return true;
    }
};

} // namespace DocumentTestHost
