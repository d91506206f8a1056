#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <list>
#include <map>
#include <set>
#include <vector>

class CPrintWorkBase;
class QByteArray;
class QPoint;
class QRect;
class QWidget;
namespace RisksAssessmentSpace {
class CRiskZone;
class ModeData;
class RiskData;
class RiskGenData;
} // namespace RisksAssessmentSpace
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutObject;
} // namespace LayoutMatrixSpace

// A chart of the report: a curve with a limit line and one marked point.
struct ReportChart
{
    QString title;
    QString horizontalCaption;
    QString verticalCaption;
    double limit = 0.0;
    QPointF marked;
    std::vector<QPointF> curve;
};

// What the project document asks of the main frame, its views and panes. The frame installs
// itself while it exists; without it the document changes its data and skips every refresh.
class IDocumentFrame
{
public:
    virtual ~IDocumentFrame() = default;

    // ---- the contents are deleted
    virtual void RefreshElementPropertyPane() = 0;
    virtual void SendMessageToAllViews(int message, qintptr lParam) = 0;
    virtual void NotifyViewsOfReset(qintptr lParam) = 0;
    virtual void ClearMCTree() = 0;
    virtual void UpdateAssessmentTypeView() = 0;
    virtual void NotifyMainViews(qintptr lParam) = 0;

    // ---- views
    virtual void ActivateStartView() = 0;
    // The numbers of the access points selected in the access-point list; none for a frame
    // without one.
    virtual std::set<long> GetSelectedAccessPointIds() const { return {}; }
    // The views of the document interpret the hint: 0 all, 1 structure, 2 hazards.
    virtual void UpdateDocumentViews(QWidget* sender, qintptr hint) = 0;
    // The element property pane rebuilds its properties, when it is a window.
    virtual void UpdateElementPropPane() = 0;
    virtual void UpdateZoneViewReport() = 0;
    virtual void RedrawLayoutViews() = 0;
    // The layout views take the switch that draws the access points over the layout, and redraw.
    virtual void EnableDrawAccessPointsOnLayoutViews(int enable) = 0;
    virtual void RepaintAllViews() = 0;
    virtual void ShowProjectNotes(const QString& text, bool show) = 0;
    // The project's title ("Untitled" or its file's name), its file (empty before it is
    // saved) and whether it has unsaved changes, for the window title.
    virtual void ShowDocumentTitle(const QString& title, const QString& path, bool modified) = 0;
    // The access-point drawing view closes its property dialog.
    virtual void DestroyZoneDrawPropertyDlg() = 0;
    virtual QWidget* GetZoneDrawView() const = 0;
    // The project information form; null while it is not open.
    virtual QWidget* GetInfoFrm() const = 0;
    // Gives the focus to a control of the project information form.
    virtual void FocusInfoFormControl(int controlId) = 0;
    // Shows the hazard table's menu with each command enabled as given; the command chosen,
    // 0 for none or while the menu is not prepared.
    virtual int ShowHazardGridMenu(const std::map<int, bool>& enabled, QWidget* window, const QPoint& point) = 0;

    // ---- long operations
    // The status bar's progress, 0 to 100.
    virtual void SetProgressBar(int percent) = 0;
    virtual void SetStatusBarText(const QString& text) = 0;
    // The layout view of the module that writes the workbooks of the kind (409 the
    // requirements matrix, 422 the validation) writes the work's workbook to the path for the
    // access points: 1 written, 0 failed, -1 when no such view is open.
    virtual int SaveModuleWorkbook(int, const QString&, const std::set<long>&, CPrintWorkBase*) { return -1; }
    // ---- project pictures
    // The module views get the update hint; the main views too when asked.
    virtual void UpdateModuleViews(QWidget* sender, qintptr hint, bool mainViewsToo) = 0;
    // The visualization pane shows the layout's drawing switches again.
    virtual void UpdateVisualizationPaneChecks() = 0;
    // The drawing's background within the access point's box, one pixel a unit (0.1 mm); null
    // without the drawing view or when it cannot be made.
    virtual QImage CreateImageFromZoneRect(const RisksAssessmentSpace::CRiskZone& point) = 0;
    // The access-point picture pane shows the access point's picture, or none for null.
    virtual void ShowAccessPointPreview(const RisksAssessmentSpace::CRiskZone* point) = 0;
    // ---- access points, tasks and modes
    // The corrective-measure tree pane shows the new access point, or the new mode under its
    // access point.
    virtual void AddAccessPointToMCTree(RisksAssessmentSpace::CRiskZone& point) = 0;
    virtual void AddModeToMCTree(RisksAssessmentSpace::CRiskZone& point, RisksAssessmentSpace::ModeData& mode) = 0;
    // Called while the mode still exists, just before its access point deletes it.
    virtual void DeleteModeFromMCTree(RisksAssessmentSpace::ModeData& mode) = 0;
    // The corrective-measure tree pane: its lists of modes made anew, its tree filled anew.
    virtual void UpdateMCTreeModeList() = 0;
    virtual void PopulateMCTree() = 0;
    // The two hazard detail picture panes show no hazard.
    virtual void ClearHazardDetailPanes() = 0;
    // The two hazard detail picture panes show the hazard's initial and final pictures; null
    // shows none.
    virtual void ShowHazardDetailPanes(const RisksAssessmentSpace::RiskGenData* hazard) = 0;
    // The PL diagram module's view refreshes with the hint (1 structure, 2 hazards).
    virtual void RefreshPLDiagramView(qintptr hint) = 0;
    // The general view pane shows the access-point drawing anew.
    virtual void UpdateGenericZoneImg() = 0;
    // The access-point drawing view fits its report to the access points.
    virtual void UpdateZoneReportViewSize() = 0;
    // ---- the layout's links and validations; view is the layout view that asked, or null
    // The requirements log of the view's tabbed view is rebuilt when the program is idle.
    virtual void MarkSRSLogOutOfDate(QWidget* view) = 0;
    // The tabs of the view's tabbed view show the project anew.
    virtual void UpdateLayoutViewTabs(QWidget* view) = 0;
    // Redraws what the view shows of a rectangle of the layout.
    virtual void InvalidateLayoutRect(QWidget* view, const QRect& rect) = 0;
    // Redraws the whole view.
    virtual void InvalidateView(QWidget* view) = 0;
    // ---- safety functions
    virtual bool IsMCTreeEmpty() const = 0;
    // The tree pane drops the node of the graphic safety function.
    virtual void DeleteSFFromMCTree(long id) = 0;
    // ---- layout elements placed and removed; view is the layout view that asked, or null
    virtual bool IsLayoutView(QWidget* view) const = 0;
    // The view becomes the active view of the frame.
    virtual void ActivateView(QWidget* view) = 0;
    // A point of the view's client area in layout coordinates, and a screen point in the
    // view's client coordinates.
    virtual QPoint LayoutClientToDoc(QWidget* view, const QPoint& point) const = 0;
    virtual QPoint ScreenToClient(QWidget* view, const QPoint& point) const = 0;
    // The page of the layout view in layout coordinates, from (0, 0); empty when the frame
    // knows no page, and nothing dropped is then kept on one.
    virtual QSize LayoutPageSize(QWidget*) const { return {}; }
    virtual void SelectLayoutObject(QWidget* view, LayoutMatrixSpace::CLayoutObject* object, int add,
                                    int notify) = 0;
    // The view goes back to its select tool.
    virtual void ReturnToSelectTool(QWidget* view) = 0;
    // The view's editor of the element.
    virtual void EditLayoutElement(QWidget* view, LayoutMatrixSpace::CLayoutElement* element) = 0;
    // Before the object is destroyed: the module view is told and the module layout views but
    // the given one unselect it.
    virtual void AnnounceLayoutObjectDeletion(QWidget* view, const LayoutMatrixSpace::CLayoutObject* object) = 0;
    // The view shows the links that changed anew.
    virtual void UpdateLayoutLinks(QWidget* view, const std::list<LayoutMatrixSpace::CLayoutObject*>& links) = 0;
    virtual void ClearElementPropertyPane() = 0;
    // The centre of the view's client area as a screen point: where a template's layout
    // elements are dropped.
    virtual QPoint LayoutViewCentreOnScreen(QWidget* view) const = 0;
    // ---- hazards
    virtual bool IsMCTreeVisible() const = 0;
    // The tree pane selects the node of the hazard in the mode.
    virtual void SelectMCTreeHazard(const RisksAssessmentSpace::ModeData* mode,
                                    const RisksAssessmentSpace::RiskData* hazard) = 0;
    // The tree pane shows the hazard's scores and measures as they are now.
    virtual void UpdateMCTreeHazard(const RisksAssessmentSpace::ModeData* mode,
                                    const RisksAssessmentSpace::RiskData* hazard) = 0;
    // ---- a project was read
    // The corrective-measure tree shows the project's modes, access points and measures anew.
    virtual void RebuildMCTree() = 0;
    // The analysis view shows the tabs of the assessment type and activates them.
    virtual void ShowAnalysisTabs(int assessmentType) = 0;
    virtual void FocusFrame() = 0;
    virtual void FocusProjectNotesPane() = 0;

    // ---- pictures of the report, drawn off screen at the size in pixels; a null picture
    // when the frame cannot draw them (the report then leaves their cells empty)
    virtual QImage DrawChart(const ReportChart& chart, const QSize& pixels)
    {
        Q_UNUSED(chart);
        Q_UNUSED(pixels);
        return {};
    }
    // The body chart's part around the region (0 to 28) with the contact point marked.
    virtual QImage DrawBodyPart(int region)
    {
        Q_UNUSED(region);
        return {};
    }
    // The whole access-point drawing: its size in pixels at 96 dpi (empty without a drawing
    // view), and the drawing at the size.
    virtual QSize AccessPointDrawingSize() const { return {}; }
    virtual QImage DrawAccessPoint(const QSize& pixels)
    {
        Q_UNUSED(pixels);
        return {};
    }
    // The requirements matrix layout drawn whole on white, one pixel a unit (0.1 mm); null
    // without its view.
    virtual QImage DrawLayoutPage() { return {}; }
    // Closes the main window as its own close command does, once the running command is over.
    virtual void CloseMainWindow() {}
};
