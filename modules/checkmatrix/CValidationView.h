#pragma once

#include "layoutui/CLayoutViewBasic.h"
#include "reports/workbooks/ReqMatrix.h"

#include <QRect>

#include <map>
#include <memory>
#include <vector>

class CValidationReport;
class QMenu;
namespace LayoutMatrixSpace {
class CLayoutLink;
}
namespace RisksAssessmentSpace {
class CRiskZone;
}

// The upper pane of the validation tab: the program's layout view made a read-only validation
// board. Elements are drawn in colour once their tests and validations are complete for the
// project's validation method and in grey before, links green once validated; a link's table
// of steps shows while the mouse rests on its widget; a double click opens the validation
// dialog that fits the element.
class CValidationView : public LayoutMatrixUI::CLayoutViewBasic, public LayoutMatrixSpace::ReqMatrix
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CValidationView)
public:
    static constexpr int ContextMenuId = 2002;
    // The context menu's and the view's commands; the tabbed views' toolbar forwards the same.
    static constexpr int SafetyMatrixCommand = 32771;
    static constexpr int ElementTestCommand = 32772;
    static constexpr int DisplayZonesCommand = 32774;
    static constexpr int DisplayElementsCommand = 32775;
    static constexpr int MeasuresWorkbookCommand = 32778;
    static constexpr int ZoneMeasuresMenuCommand = 32779;
    static constexpr int RestartMenuCommand = 32780;
    static constexpr int ValidateSelectionCommand = 32791;
    static constexpr int SelectCommand = 32794;
    static constexpr int ElementsPaneCommand = 32797;
    static constexpr int RestartCommand = 32908;
    static constexpr int ZoneMeasuresCommand = 32909;
    static constexpr int MeasuresBulkEditCommand = 33064;

    explicit CValidationView(QWidget* parent = nullptr);
    ~CValidationView() override;

    // ---- overrides of the host view (CValidationView.cpp)
    void OnActivateView(bool activate, QWidget* activated, QWidget* deactivated) override;
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;
    void OnEditSelection(const QPoint& point) override;
    // Nothing moves or resizes in this view: nothing is dragged, and a move is refused.
    bool IsMovementAllowed() const override { return false; }
    bool IsElementResizeAllowed() const override { return false; }
    bool OnObjectMove(LayoutMatrixSpace::CLayoutObject* object, const QRect& clientRect, bool copy) override;
    void OnMouseMove(int flags, const QPoint& clientPoint) override;
    void DrawElements(QPainter* dc) override;
    void DrawLinks(QPainter* dc) override;
    void EnableDrawValidationWidget(int enable) override;
    int IsDrawValidationWidgetEnabled() const override;
    int IsDrawOSSDsWidgetEnabled() const override { return 0; }
    int IsDrawSFReference() const override { return 0; }
    RiskAssessmentUI::CTabbedViewView* GetTabsView() override;
    void OnShowElementsPaneUpdate(CCmdUI& state) override;
    int OnAppMsgDocumentClose(qintptr wParam, qintptr lParam) override;

    // ---- commands (CValidationViewCommands.cpp)
    int CreateContextMenu() override;
    void OnUpdateContextMenuItems(QMenu* menu, int selectedCount, CLayoutElement* element) override;
    std::vector<ContextCommand> ContextCommands() override;
    // The validation dialog of the element by its kind and the project's validation method:
    // 1 when it changed the element, which is then selected, refreshed in the tabbed views and
    // the project marked modified.
    int EditElement(CLayoutElement* element, QWidget* parent, int mode, QWidget* view) override;
    bool OnUpdateCommandUI(CCmdUI& state) override;
    bool OnViewCommand(int command) override;
    // The element test validation dialog of one element or container: true after OK.
    bool ElementTestValidation(CLayoutElement* element, QWidget* parent);
    // Validates the selection automatically: the number of elements (and, step by step, of
    // output pairs of their inputs) validated.
    unsigned ValidateSelection();
    unsigned ValidateElementTree(LayoutMatrixSpace::CLayoutObject* object,
                                 std::vector<LayoutMatrixSpace::CLayoutElement*>& inputs);

    // ---- restart (CValidationViewRestart.cpp)
    void RestartValidation();
    void RestartCMValidationOfAllZones(int onlyResponsible);

    // ---- corrective measures (CValidationViewMeasures.cpp)
    // The measure validation dialog over every access point of the document, opened on the
    // one given or the first; nothing without access points or without the edit right.
    void ZoneMeasuresValidation(RisksAssessmentSpace::CRiskZone* selected = nullptr);
    // The bulk editor of the measures' validation data.
    void OnCMFastEditor();

    // ---- reports and workbooks the host asks for (CValidationViewReports.cpp)
    int SaveViewData(const QString& file, const std::set<long>& accessPoints, ZubFormatRpt& format,
                     RTF_DOCUMENT_FORMAT& documentFormat, CPrintWorkBase* work, int unused) override;
    int SaveViewDataExcel(const QString& file, const std::set<long>& accessPoints, CPrintWorkBase* work,
                          int unused) override;
    // The corrective-measure validation workbook to a file the user names, then offered.
    void OnGenerateCMValidationWorkbook();

    // ---- the steps stored on links brought in line with their inputs' tests before a report;
    // false when the user declined.
    bool ReassignInconsistentTests();

    // ---- drawing (CValidationView.cpp)
    void DrawElementsStepByStep(QPainter* dc);
    void DrawElementsFastMode(QPainter* dc);
    // WM_APP+1: an update with the hint.
    int OnAppMsg(qintptr wParam, qintptr lParam);
    // The link whose table is on screen; null while none is.
    static LayoutMatrixSpace::CLayoutLink* HotLink();

protected:
    // One run of the step-by-step validation report of the option (elements or safety
    // functions, marked or blank) into the target.
    virtual void RunStepValidationReport(CValidationReport& report, const QString& target, int option);

    bool event(QEvent* event) override;
    // The hovered link's table over the page.
    void paintEvent(QPaintEvent* event) override;
    // The links with a validation by the x of their widget's centre, rebuilt at every drawing
    // of the links; references only, the document owns the links.
    const std::map<int, LayoutMatrixSpace::CLayoutLink*>& ValWidgets() const { return m_mapValWidgets; }

private:
    // Each visible element in colour once complete for the mode, in grey before.
    void drawElementsFor(QPainter* dc, int mode);
    // The table of the widget under the document point shown, any other removed.
    void hoverWidgetAt(const QPoint& point);

    QRect m_rcValTable;
    std::map<int, LayoutMatrixSpace::CLayoutLink*> m_mapValWidgets;
    bool m_bDrawValWidget = true;
};
