#pragma once

#include "layoutui/CLayoutViewBasic.h"
#include "reports/workbooks/ReqMatrix.h"

#include <QImage>

#include <memory>

class QMenu;

// The upper pane of the requirements matrix tab: the program's layout editor with the
// matrix's own context menu, command states, element editors, workbook export and the
// follow-ups that keep the tabbed views below in step with the layout.
class CMatrixView : public LayoutMatrixUI::CLayoutViewBasic, public LayoutMatrixSpace::ReqMatrix
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CMatrixView)
public:
    static constexpr int ContextMenuId = 140;
    // The view's commands; the toolbar of the tabbed views forwards the same ids.
    static constexpr int LinkToElementCommand = 32773;
    static constexpr int GenerateLayoutCommand = 32776;
    static constexpr int SelectLinkCommand = 32780;
    static constexpr int EditLinksCommand = 32782;
    static constexpr int LoadBackgroundCommand = 32783;
    static constexpr int SelectZoneCommand = 32784;
    static constexpr int CopySelectionCommand = 32785;
    static constexpr int PasteSelectionCommand = 32786;
    static constexpr int GridCommand = 32788;
    static constexpr int CopyLinksCommand = 32793;
    static constexpr int SelectCommand = 32794;
    static constexpr int ElementsPaneCommand = 32797;
    static constexpr int ImportEPlanCommand = 32798;
    static constexpr int ChangeSymbolCommand = 32799;
    static constexpr int DataMappingCommand = 32804;
    static constexpr int GraphicPropertiesCommand = 32811;
    static constexpr int ChangeProductImageCommand = 32812;
    static constexpr int DeleteAllLinksCommand = 32813;
    static constexpr int DeleteCommand = 32823;
    static constexpr int SaveBackgroundCommand = 32865;
    static constexpr int ValidationsDatabaseCommand = 32901;
    static constexpr int SymbolManagerCommand = 32903;
    static constexpr int LayoutDocumentCommand = 32904;
    static constexpr int SameSizeCommand = 32915;
    // The print work whose options choose the requirements matrix workbook.
    static constexpr int MatrixWorkbookWork = 409;

    explicit CMatrixView(QWidget* parent = nullptr);
    ~CMatrixView() override;

    // ---- overrides of the host view, in its slot order (CMatrixView.cpp)
    void OnInitialUpdate();
    void OnActivateView(bool activate, QWidget* activated, QWidget* deactivated) override;
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;
    int CreateContextMenu() override;
    void OnViewSelect() override;
    void OnUpdateContextMenuItems(QMenu* menu, int selectedCount, CLayoutElement* element) override;
    std::vector<ContextCommand> ContextCommands() override;
    bool ContextEditAllowed() const override;
    int OnEndObjectsMoved() override;
    bool PasteElementsFromClipBoard(const QPoint& point) override;
    int IsDrawSFReference() const override { return 1; }
    RiskAssessmentUI::CTabbedViewView* GetTabsView() override;
    int MoveElementToContainer(LayoutMatrixSpace::CLayoutObject* object, CLayoutContainer* container) override;
    void OnLoadValidationsLibrary() override;
    // The element's editor by its class; the results written back with identifier
    // bookkeeping (CMatrixViewEditing.cpp).
    int EditElement(CLayoutElement* element, QWidget* parent, int selectAfter, QWidget* view) override;
    int SaveViewDataExcel(const QString& file, const std::set<long>& accessPoints, CPrintWorkBase* work,
                          int flag) override;
    int DeleteLink(CLayoutLink* link) override;
    int OnSelectLink(CLayoutElement* element, QWidget* parent) override;
    int OnToolAddLink(CLayoutElement* source, CLayoutElement* target) override;
    bool OnUpdateCommandUI(CCmdUI& state) override;
    bool OnViewCommand(int command) override;

    // ---- the view's own operations, after the host's slots
    virtual void OnDataMappingManager();
    // Element data of an E-Plan workbook into the layout's elements (CMatrixViewEPlan.cpp).
    virtual void OnImportEPlanData();
    virtual void OnChangeProductImage();

    // ---- commands
    void OnLinkToElement();
    void OnEditElementLinks();
    void OnCopyLinksFromElement();
    void OnDeleteAllLinks();
    // The link-command state of 32773, 32782 and 32793.
    bool CanLinkSelection();
    // Makes this view the main window's active view.
    void MakeActive();

protected:
    // The picture the product image picker returns for the element type; null after Cancel.
    virtual QImage PickProductImage(int elementType);

private:
    // Menu 140 with its English texts: the popup the view shows.
    static std::unique_ptr<QMenu> BuildContextMenu();
    // Whether the context menu's command fits the selection and the element under the cursor,
    // rights aside.
    bool contextItemApplies(int command, int selectedCount, const CLayoutElement* element) const;
    // The selection is exactly one container.
    bool isSingleContainerSelected() const;
    bool hasLinks() const;
    // The log and the project follow links the dialogs made; the number of them.
    int afterLinksAdded(int links);
    bool editAllowed() const;
};
