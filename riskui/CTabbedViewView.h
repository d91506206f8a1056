#pragma once

#include "app/TUpdatableView.h"
#include "riskui/IFrameCommandView.h"

#include <QString>
#include <QTabWidget>
#include <QWidget>

#include <memory>
#include <vector>

class CImageList;
class CMovrekDoc;
class CViewPrinter;
class QVBoxLayout;
namespace CustomUICtrls {
class CComponentsGrid;
template <class Control>
class CCustomCtrlView;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

class CLogView;
class CMyViewToolBar;
class CSFView;

// The tabbed bottom view under a layout view: the layout's components, the project's safety
// functions and the requirements log. The modules derive their own from it, with a toolbar
// of their own above the tabs. While it is the active view it prints the tab shown.
class CTabbedViewView : public TUpdatableView<QWidget>, public IFrameCommandView
{
    Q_OBJECT
public:
    using ComponentsView = CustomUICtrls::CCustomCtrlView<CustomUICtrls::CComponentsGrid>;
    // The pictures of the tabs, by resource number, in loading order: safety functions, log,
    // components.
    static constexpr int TabBitmaps[3] = {326, 164, 632};
    enum TabImage { ImageSafetyFunctions = 0, ImageLog = 1, ImageComponents = 2 };
    static constexpr int PrintCommand = 57607;
    static constexpr int PrintDirectCommand = 57608;
    static constexpr int PrintPreviewCommand = 57609;

    explicit CTabbedViewView(QWidget* parent = nullptr);
    ~CTabbedViewView() override;

    // The project the tabs show.
    void SetDocument(CMovrekDoc* document);
    CMovrekDoc* GetDocument() const { return m_document; }

    // The toolbar, when the view has one, then every tab brought up to date.
    virtual void OnInitialUpdate();
    // Every update refreshes the tabs, whatever its hint.
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;
    // A derived view with a toolbar resource id makes its toolbar here (CreateViewToolBar)
    // and answers true; the base has none.
    virtual bool CreateToolBar() { return false; }

    QTabWidget* GetTabControl() const { return m_tabs; }
    // The first tab of the class or of a class derived from it; null without one.
    template <class View>
    View* GetTabViewOfClass() const;
    ComponentsView* GetComponentsGridView() const;
    CustomUICtrls::CComponentsGrid* GetComponentsGrid() const;
    CSFView* GetSFView() const;
    CLogView* GetSRSLogView() const;
    // Refreshes every tab but the sender's: the log verified anew, the safety functions
    // listed anew, the components filled, editable only while the project may be edited.
    void UpdateTabs(QWidget* sender = nullptr);
    void ShowSFTabView(bool show, bool recalcLayout, bool activate);
    void ShowSRSLogTabView(bool show, bool recalcLayout, bool activate);
    void RemoveComponentsTab();
    // Shares the grid's width among its columns and fits its rows to their contents.
    void AutoFitComponentsGrid();

    int GetToolBarResourceId() const { return m_toolBarResourceId; }
    CMyViewToolBar* GetViewToolBar() const { return m_toolBar; }
    // The tab image list's index of each picture, -1 for one that could not be loaded.
    const std::vector<int>& GetTabImageIndices() const { return m_tabImages; }
    // The tip of the toolbar button at controlId - 1: the application's text for its command.
    // False when the asking window is not the view's toolbar or there is no such text.
    bool OnToolTipText(const QWidget* toolBar, int controlId, QString& text) const;

    // The print commands, enabled while a tab is shown; derived views add their toolbar's.
    bool OnUpdateCommandUI(CCmdUI& state) override;
    // Runs a command sent to the view; false when the view has no handler for it.
    virtual bool OnViewCommand(int command);
    CViewPrinter& GetPrinter() const { return *m_printer; }

protected:
    bool event(QEvent* event) override;
    void SetToolBarResourceId(int id) { m_toolBarResourceId = id; }
    // The view's toolbar above the tabs, its buttons ruled by this view.
    CMyViewToolBar& CreateViewToolBar();

private:
    void ShowTabOf(QWidget* view, bool show, bool activate);
    // Each toolbar button's tip and status prompt: the application's text for its command.
    void ApplyToolBarTips();

    std::unique_ptr<CImageList> m_tabImageList;
    std::vector<int> m_tabImages;
    int m_toolBarResourceId = 0;
    CMyViewToolBar* m_toolBar = nullptr;
    QVBoxLayout* m_layout;
    QTabWidget* m_tabs;
    CMovrekDoc* m_document = nullptr;
    std::unique_ptr<CViewPrinter> m_printer;
};

template <class View>
View* CTabbedViewView::GetTabViewOfClass() const
{
    for (int i = 0; m_tabs && i < m_tabs->count(); ++i)
        if (auto* view = dynamic_cast<View*>(m_tabs->widget(i)))
            return view;
    return nullptr;
}

} // namespace RiskAssessmentUI
