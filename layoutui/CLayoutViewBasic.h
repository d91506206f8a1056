#pragma once

#include "controls/dragdrop/COleDropTargetEx.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutObjectList.h"
#include "layout/linkData.h"
#include "layoutui/CLayoutBase.h"
#include "reports/CRTFWriter.h"

#include <list>
#include <set>
#include <vector>

class CCmdUI;
class CMainFrame;
class CPicture;
class CPrintWorkBase;
struct ZubFormatRpt;
class IDocumentFrame;
class QPainter;

namespace LayoutMatrixSpace {
class CLayoutContainer;
class CLayoutElement;
class CLayoutLink;
class CLayoutObject;
class CLayoutPLC;
struct linkData;
} // namespace LayoutMatrixSpace
namespace RiskAssessmentUI {
class CTabbedViewView;
}

namespace LayoutMatrixUI {

class CCustomToolTipCtrl;

// The layout editor view, the base of the modules' layout views. The modules' views override
// its virtual operations, which keep the order the modules are built against: after those of
// CLayoutBase, from ShowElementInfoOnStatusBar to OnFileChangeLayoutImage.
class CLayoutViewBasic : public CLayoutBase, public IDropTargetView
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CLayoutViewBasic)
public:
    using CLayoutElement = LayoutMatrixSpace::CLayoutElement;
    using CLayoutContainer = LayoutMatrixSpace::CLayoutContainer;
    using CLayoutLink = LayoutMatrixSpace::CLayoutLink;

    static constexpr int SelectAllCommand = 57642;
    static constexpr int SameSizeCommand = 32915;
    static constexpr int AlignLeftCommand = 32927;
    static constexpr int AlignRightCommand = 32928;
    static constexpr int AlignTopCommand = 32929;
    static constexpr int AlignBottomCommand = 32931;
    static constexpr int SelectToolCommand = 32794;
    static constexpr int SymbolManagerCommand = 32903;
    static constexpr int ElementsPaneCommand = 32797;
    static constexpr int ToolTipsCommand = 32862;
    // Links of the selected element to elements of a kind asked first (IO modules or others).
    static constexpr int LinkToElementTypeCommand = 33090;
    // The background kinds of the document: a picture, a metafile.
    static constexpr int BackgroundPicture = 1;
    static constexpr int BackgroundMetafile = 2;

    explicit CLayoutViewBasic(QWidget* parent = nullptr);

    // ---- overrides of CLayoutBase (CLayoutViewBasicTools.cpp, CLayoutViewBasicDrawing.cpp)
    void OnEditSelection(const QPoint& point) override;
    int OnEndObjectsMoved() override;
    void OnShowElementsPane() override;
    void SetTool(int tool) override;
    using CLayoutBase::OnSelectTool;
    void OnSelectTool(int flags, const QPoint& clientPoint) override;
    void OnObjectRectChanged(LayoutMatrixSpace::CLayoutObject* object) override;
    bool OnObjectMove(LayoutMatrixSpace::CLayoutObject* object, const QRect& clientRect, bool copy) override;
    void DoLinkMouseMove(int flags, const QPoint& clientPoint, CLayoutObjectList* list) override;
    using CLayoutBase::SelectElement;
    using CLayoutBase::InvalidateElementRect;
    // The object, and the links of an element when the document draws links.
    void InvalidateElementRect(const LayoutMatrixSpace::CLayoutObject* object) override;
    void OnMouseMove(int flags, const QPoint& clientPoint) override;
    using CLayoutBase::DrawAccessPoints;
    using CLayoutBase::DrawElements;
    using CLayoutBase::DrawImage;
    using CLayoutBase::DrawLinks;
    using CLayoutBase::DrawMetaFile;
    void DrawElements(QPainter* dc) override;
    void DrawAccessPoints(QPainter* dc) override;
    void DrawLinks(QPainter* dc) override;
    void DrawBackgroundImg(QPainter* dc) override;
    // Copies of the elements on the clipboard, inserted around the screen point with new ids;
    // false when the clipboard holds none or they could not be read (CLayoutViewBasicExchange.cpp).
    bool PasteElementsFromClipBoard(const QPoint& point) override;
    // The selected elements with their links on the clipboard, as the paste reads them; the
    // clipboard is left as it was without a selected element or when writing fails.
    int CopySelectedElementsToClipBoard() override;
    int IsLinkAllowed() const override { return 1; }
    bool IsElementResizeAllowed() const override { return true; }
    bool IsMovementAllowed() const override { return true; }
    // The smallest access point under the point: its tag and name.
    int GetToolTipLabelText(const QPoint& clientPoint, QString& label, QString& description) const override;
    void OnViewGrid() override;

    // ---- the view's own virtual operations, in their binding order
    // "id - code, description" of the element in the frame's status bar; empty for none.
    virtual void ShowElementInfoOnStatusBar(CLayoutElement* element);
    // The background picture or metafile in use (CLayoutViewBasicDrawing.cpp).
    virtual void DrawImage(QPainter* dc);
    virtual void DrawMetaFile(QPainter* dc);
    // The symbol change dialog for the selected element, refused for an element of PL
    // subsystems; an element whose id left its new type's range is renumbered
    // (CLayoutViewBasicContainers.cpp).
    virtual void OnChangeElementSymbol();
    // The tabbed view's tabs refreshed when any of the flags is set.
    virtual void RefreshGridTabs(int components, int safetyFunctions, int log, int flag4, int flag5, int flag6,
                                 int flag7);
    void OnUpdateViewGrid(CCmdUI& state) override;
    // The view's tabbed bottom view; only the module views have one.
    virtual RiskAssessmentUI::CTabbedViewView* GetTabsView() { return nullptr; }
    // The elements a link from the selected element starts at: the element itself, or those
    // chosen among a container's (CLayoutViewBasicContainers.cpp).
    virtual std::vector<CLayoutElement*> OnSubSelectElements(CLayoutElement* element);
    // The elements of the container the user picks for a link from the source (any linkable
    // one without a source), in the dialog's order, after the signal question a pair of an IO
    // module and an input or output asks; empty after a Cancel.
    virtual std::vector<CLayoutElement*> OnSelectContainedElement(CLayoutContainer* container, CLayoutElement* source);
    // Whether the object was moved into the container, from the top level or another container;
    // it takes the container's access point.
    virtual int MoveElementToContainer(LayoutMatrixSpace::CLayoutObject* object, CLayoutContainer* container);
    // The element taken out of the container to the screen point: into another container
    // there, else to the top level at its standard size centred on the point.
    virtual int ExtractElementFromContainer(CLayoutContainer* container, CLayoutElement* element,
                                            const QPoint& screenPoint);
    virtual void OnLoadValidationsLibrary() {}
    virtual void OnViewDelete();
    // The selection deleted once the user confirms.
    virtual int DoViewDeleteSelection();
    // The selected objects deleted in selection order, each only while it is still the
    // document's; nothing is selected afterwards. True when one was deleted.
    virtual int DeleteSelection();
    // Enabled while the user may edit.
    virtual void OnSymbolManagerUpdate(CCmdUI& state);
    // Ticked while the frame's elements pane is shown.
    virtual void OnShowElementsPaneUpdate(CCmdUI& state);
    // The element editor of the module views; the basic view has none.
    virtual int EditElement(CLayoutElement*, QWidget*, int, QWidget*) { return 0; }
    virtual int EditComponentSB(long, CLayoutElement*, QWidget*, int) { return 0; }
    virtual void SelectElementById(long id, int clear);
    // Selects the object, tells the property pane and, when asked, the tabbed view's grid.
    virtual int SelectElement(LayoutMatrixSpace::CLayoutObject* object, int clear, int showInTabbedView);
    // The layout elements the subsystems stand on, selected alone.
    virtual void SelectSubsystems(const std::vector<long>& subsystemIds);
    // The document closes: no zoom, no tool, no selection.
    virtual int OnAppMsgDocumentClose(qintptr wParam, qintptr lParam);
    // The layout page as an RTF file of its own on the paper the user picks, offered for
    // opening: 1 once written, 0 after Cancel or when it could not be written (the user was
    // told) (CLayoutViewBasicReport.cpp).
    virtual int SaveLayoutToRTF(const QString& path);
    // The report parts and workbooks of the module views; this view writes none.
    virtual int SaveViewData(const QString&, const std::set<long>&, ZubFormatRpt&, RTF_DOCUMENT_FORMAT&,
                             CPrintWorkBase*, int)
    {
        return 0;
    }
    virtual int SaveViewDataExcel(const QString&, const std::set<long>&, CPrintWorkBase*, int) { return 0; }
    // The layout page into the open file: a heading when asked, the framed title, the drawing
    // over the usable width less legendFraction x legendCount of it, the legend when
    // legendCount is non-zero, and the project's title block; in a section of its own when
    // newSection is non-zero, turned as the layout's paper.
    virtual void WriteLayoutToRTF(RTF_FILEDATA* file, RTF_DOCUMENT_FORMAT& format, int legendCount,
                                  double legendFraction, int newSection, int heading);
    virtual int DeleteLink(CLayoutLink* link);
    // The add-links dialog that fits the element; the number of links created
    // (CLayoutViewBasicLinkDialogs.cpp).
    virtual int OnSelectLink(CLayoutElement* element, QWidget* parent);
    // A link from the source to the target, or to what the target container holds for the
    // source; false only when a plain link was refused.
    virtual int OnToolAddLink(CLayoutElement* source, CLayoutElement* target);
    // The element's row of the tabbed view's grid shown anew.
    virtual void UpdateTabbedViewForElement(CLayoutElement* element, QWidget* view);
    virtual int SelectElementOnTabbedView(CLayoutElement* element);
    virtual int UnSelectObject(const LayoutMatrixSpace::CLayoutObject* object);
    // A block template's elements, the ticked ones of the import dialog, join the layout at the
    // view's centre with the links between them.
    virtual void OnImportElements();
    // The selection's elements chosen in the export dialog go to a block template file.
    virtual void OnExportElements();
    // The background dialog; the view is redrawn when the background changed.
    virtual void OnFileChangeLayoutImage();

    // ---- link tools (CLayoutViewBasicLinkDialogs.cpp)
    // Asks which kind of element the element is to be linked to, then offers the elements of
    // that kind in the add-links dialog; the number of links created.
    int OnLinkToElementType(CLayoutElement* element, QWidget* parent);
    // The command's text, by key, with its English default.
    static QString LinkToElementTypeText();

    // ---- further operations the document asks of a layout view
    // Redraws what the view shows of the layout rectangle.
    virtual void InvalidateElementRect(const QRect& rect);
    // The links of the list changed.
    virtual void UpdateLinkList(const LayoutMatrixSpace::CLayoutObjectList&) {}

    // ---- start-up, updates and commands (CLayoutViewBasicCommands.cpp)
    void OnInitialUpdate();
    // Hints 1 and 2 only repaint; any other takes the page size from the background again.
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;
    // The main frame's activation of a view; the module views follow it with their tabbed views.
    virtual void OnActivateView(bool activate, QWidget* activated, QWidget* deactivated);
    bool OnUpdateCommandUI(CCmdUI& state) override;
    bool OnViewCommand(int command) override;
    // Everything selected, or nothing when everything was.
    void OnEditSelectAll();
    void OnSymbolManager();
    void OnVerToolTips();
    // Every object of the layout the view shows: its document's; empty without one.
    LayoutMatrixSpace::CLayoutObjectList GetElementLst() const;
    // True when the layout holds no element.
    int IsLayoutEmpty() const;
    // Whether the object is still one of the document's layout objects, at the top level, in a
    // container or a link; the address alone is compared.
    bool IsDocumentObject(const LayoutMatrixSpace::CLayoutObject* object) const;
    // The module views, this one too, show the document anew after its layout data changed.
    void UpdateModuleViews();
    // The status bar's text for the element.
    static QString ElementStatusText(const CLayoutElement* element);
    // The text before an access point's tag in the tooltip.
    void SetAccessPointLabel(const QString& text) { m_accessPointLabel = text; }
    CCustomToolTipCtrl* GetToolTip() const { return m_toolTip; }

    // ---- mouse tools (CLayoutViewBasicTools.cpp)
    void OnLButtonDown(int flags, const QPoint& point) override;
    void OnLButtonUp(int flags, const QPoint& point);
    // The link chain goes on from the element the last link reached.
    void OnMButtonDown();

    // ---- links (CLayoutViewBasicLinks.cpp)
    // The link tool's click on an element: a link from the link source to it, in the
    // direction the pair allows, through the IO module's signals when one end is a module.
    // False when nothing was linked.
    int DoLinkWithSelection(CLayoutElement* target);
    // The element joined to the IO module with the remembered signal counts; output tells
    // that the element takes the module's outputs.
    int LinkToIOModule(CLayoutElement* ioModule, CLayoutElement* element, int output);
    // A link of the view's switch type and signal counts; the target becomes the link target.
    int AddLink(CLayoutElement* source, CLayoutElement* target, long sfId);
    // The function chosen for a link that exists already, recorded there; false when it cannot be.
    int takeFunctionOnExistingLink(CLayoutElement* source, CLayoutElement* target, long sfId);
    // The signal dialogs; their answers become the next links' signal counts and switch type.
    int AskUserForInputSignals();
    int AskUserForOutputSignals(int allow2ndSignal);
    // The element link editor of the selected element, or a PLC's link dialog.
    void OnViewElementLinks();
    int DeleteElementLinks(CLayoutElement* element);
    // The element at which the link being drawn starts, and the one the last link reached.
    CLayoutElement* GetLinkSource() const { return m_pLinkSource; }
    void SetLinkSource(CLayoutElement* source) { m_pLinkSource = source; }
    CLayoutElement* GetLinkTarget() const { return m_pLinkTarget; }
    // The signal counts remembered for new links, which the links an element template
    // brings into the layout take too.
    unsigned GetSignalsForInputLink() const { return m_signalsForInputLink; }
    void SetSignalsForInputLink(unsigned count) { m_signalsForInputLink = count; }
    unsigned GetSignalsForOutputLink() const { return m_signalsForOutputLink; }
    void SetSignalsForOutputLink(unsigned count) { m_signalsForOutputLink = count; }
    // The links the add-links dialogs ask for (CLayoutViewBasicLinkDialogs.cpp): the number
    // of links created.
    int AddLinkList(CLayoutElement* element, LayoutMatrixSpace::CLayoutContainer* container,
                    std::list<LayoutMatrixSpace::linkData>* list);
    int LinkListOfInputsToOutputs(const CLayoutObjectList* inputs, const CLayoutObjectList* outputs);
    int AddLinksToInputDlg(CLayoutElement* element, QWidget* parent);
    int AddLinksToOutputDlg(CLayoutElement* element, QWidget* parent);
    int AddLinksToIOModuleDlg(CLayoutElement* element, QWidget* parent);
    int OnAddLinksOthersDlg(CLayoutElement* element, QWidget* parent);

    // ---- the layout document (CLayoutViewBasicReport.cpp)
    static constexpr int ExportLayoutDocumentCommand = 32904;
    // An RTF file chosen in the save dialog, named after the project, gets the layout page.
    void OnExportLayoutDocument();

    // ---- data exchange (CLayoutViewBasicExchange.cpp)
    static constexpr int ChangeLayoutImageCommand = 32783;
    static constexpr int ExportBackgroundCommand = 32865;
    // Layout elements with their links, each element as an element template holds it.
    static constexpr const char* ElementsMimeType = "application/x-QENTARElements";
    // The element template file of the element, chosen in the save dialog; false after Cancel
    // or a message.
    bool ExportElementToTemplate(CLayoutElement* element);
    // An element template file chosen in the open dialog applied to the element; true once
    // its record was read, whatever the user then took of it.
    bool ImportElementFromTemplate(CLayoutElement* element);
    // The elements as an element block template with the view's page size, the rectangle and
    // the preview when it holds a picture; false for an empty list, after Cancel or a message.
    bool ExportElementsToTemplate(const QRect& rect, const LayoutMatrixSpace::CLayoutObjectList& elements,
                                  const CPicture* preview);
    // An element block template chosen in the open dialog: its page size and rectangle, and
    // its elements and links appended to the lists, all untouched unless the whole file was
    // read. The caller owns what was appended.
    bool ImportElementsFromTemplate(QSize& pageSize, QRect& rect, LayoutMatrixSpace::CLayoutObjectList& elements,
                                    LayoutMatrixSpace::CLayoutObjectList& links);
    // Products of the product databases dropped on the view become elements there.
    unsigned OnDragEnter(const QMimeData* data, Qt::KeyboardModifiers keys, QPoint point) override;
    unsigned OnDragOver(const QMimeData* data, Qt::KeyboardModifiers keys, QPoint point) override;
    bool OnDrop(const QMimeData* data, unsigned effect, QPoint point) override;
    // The background picture in use written to a file the user chooses.
    void OnExportImgBkgnd();
    void OnUpdateExportImgBkgnd(CCmdUI& state) const;
    // True while the background in use is a picture (not a metafile).
    bool CanExportBackground() const;

    // ---- PLC connections (CLayoutViewBasicPLC.cpp)
    // The PLC's connection dialog; afterwards the PLC's elements keep only the values of
    // parameters the PLC still has. Nothing without a PLC.
    void EditPLCLinks(LayoutMatrixSpace::CLayoutPLC* plc);

protected:
    // The document's closing message empties the view.
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // A right click on an element outside the selection makes that element the selection.
    void selectForContextMenu(const QPoint& clientPoint);
    // The legend's heading beside the drawing, a row per element type on the layout and per
    // catalog device picture, and the row that closes the drawing's column.
    void writeLegend(RTF_FILEDATA& file, int pictureEdge, int width, int leftIndent);
    // Logo, project name, description, company and date in five framed columns.
    void writeTitleBlock(RTF_FILEDATA& file, int width, int height, int unit, int titleSize);
    int askSignalsOfModuleLink(const CLayoutElement& element, int allow2ndSignal);
    // An element to link, a view that links and a user who may edit.
    bool mayAddLinksTo(const CLayoutElement* element) const;
    void invalidateView();
    void onLinkToolClick(const QPoint& point);
    bool selectLinkAt(const QPoint& at, LayoutMatrixSpace::CLayoutObject* selectedBefore);
    bool askMoveToContainer() const;
    void copyMovedElement(CLayoutElement& source, const QRect& rect);
    IDocumentFrame* documentFrame() const;
    CMainFrame* mainFrame() const;
    QWidget* elementsPane() const;
    bool updateLayoutCommand(CCmdUI& state);
    bool runLayoutCommand(int command);

    QString m_accessPointLabel;
    CLayoutElement* m_pLinkSource = nullptr;
    CLayoutElement* m_pLinkTarget = nullptr;
    unsigned m_signalsForInputLink = 1;
    unsigned m_signalsForOutputLink = 0;

    // ---- link dialogs (CLayoutViewBasicLinkDialogs.cpp)
    // A dialog's requests after OK, each made a link of the element.
    template <class Dialog>
    int RunAddLinksDialog(Dialog& dialog, LayoutMatrixSpace::CLayoutElement* element);
    // One new link of the element that counts once made.
    bool AddCountedLink(LayoutMatrixSpace::CLayoutElement* source, LayoutMatrixSpace::CLayoutElement* target,
                        long safetyFunction, LayoutMatrixSpace::CLayoutElement* reached);
    CCustomToolTipCtrl* m_toolTip;
};

} // namespace LayoutMatrixUI
