#pragma once

#include "riskui/IFrameCommandView.h"

#include <QWidget>

#include <memory>
#include <vector>

class CImageList;
class CMovrekDoc;
class CViewPrinter;
class IDocumentDialogs;
class CObject;
class QTabWidget;

namespace RiskAssessmentUI {

class CAssessmentFormView;

// The main view of the risk assessment: one tab assesses the project by hazards, the other by
// tasks, and only the tab of the project's assessment type is shown. It hands the frame's
// view messages on to its tab views, and the main menu's commands its tabs rule on to the
// tab shown.
class CAnalisysView : public QWidget, public IFrameCommandView
{
    Q_OBJECT
public:
    static constexpr int TabIconSize = 16;
    // The tab icons: bitmap and the colour that is transparent in it.
    static constexpr int HazardsTabBitmap = 164;
    static constexpr int TasksTabBitmap = 331;

    explicit CAnalisysView(QWidget* parent = nullptr);
    ~CAnalisysView() override;

    // The assessment views take the document and their initial update; the tabs take their
    // visibility from the document's assessment type.
    void SetDocument(CMovrekDoc* document);
    CMovrekDoc* GetDocument() const { return m_document; }

    // False when the tab is gone.
    bool ActivateHazardsTab();
    bool ActivateTasksTab();
    // 0 by hazards, 1 by tasks: only the tab of that type is shown; with activate it becomes
    // the current tab.
    void ShowTabsForAssessmentType(int assessmentType, bool activate);
    // The view of each tab; null when the tab is gone.
    QWidget* GetHazardsTabView() const;
    QWidget* GetTasksTabView() const;
    // Fits the columns of both hazard tables to their widths and their rows as the preferences
    // say, after the display changed.
    void RefitHazardGrids();

    QTabWidget* GetTabs() const { return m_tabs; }
    int GetHazardsTabIndex() const { return m_hazardsTab; }
    int GetTasksTabIndex() const { return m_tasksTab; }
    const CImageList& GetTabImages() const { return *m_tabImages; }

    // The view became active or inactive. Activated from outside its tabs, it shows the tab of
    // the document's assessment type and makes that tab's view the frame's active view.
    void OnActivateView(bool activate, QWidget* activated, QWidget* deactivated);
    // Redraws every tab view at once.
    virtual void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject);

    // ---- printing: the active tab's view as it shows, on one page
    enum PrintCommand { cmdFilePrint = 57607, cmdFilePrintDirect = 57608, cmdFilePrintPreview = 57609 };
    // Runs a printing command; false for any other command.
    bool OnCommand(int command);
    // The rule of the tab shown for the main menu's commands it has; false for any other.
    bool OnUpdateCommandUI(CCmdUI& state) override;
    void OnFilePrintPreview();
    CViewPrinter& GetPrinter() const { return *m_printer; }

protected:
    bool event(QEvent* event) override;

private:
    void CreateTabs();
    void BuildTabImages();
    void TranslateTabs();
    bool IsTabView(const QWidget* window) const;
    // The tab shown, when the command is one of the main menu's that the tabs rule.
    QWidget* tabRuling(int command) const;
    // The tabs' views that assess hazards, hazards first.
    std::vector<CAssessmentFormView*> assessmentViews() const;
    bool activateTab(int index);
    // Each view message goes on to the two assessment tabs, hazards first.
    void RelayToAssessmentTabs(int message, QWidget* sender, qintptr lParam);
    // The print dialog and the preview come from the document's dialog factory.
    IDocumentDialogs* printDialogs() const;

    QTabWidget* m_tabs;
    std::unique_ptr<CImageList> m_tabImages;
    CMovrekDoc* m_document = nullptr;
    int m_hazardsTab = -1;
    int m_tasksTab = -1;
    std::unique_ptr<CViewPrinter> m_printer;
};

} // namespace RiskAssessmentUI
