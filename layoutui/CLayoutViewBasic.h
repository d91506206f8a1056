#pragma once

#include "controls/dragdrop/COleDropTargetEx.h"
#include "layout/CLayoutObjectList.h"
#include "layoutui/CLayoutBase.h"

#include <list>
#include <vector>

class CCmdUI;
class CPicture;
class QPainter;

namespace LayoutMatrixSpace {
class CLayoutContainer;
class CLayoutElement;
class CLayoutLink;
class CLayoutObject;
struct linkData;
} // namespace LayoutMatrixSpace
namespace RiskAssessmentUI {
class CTabbedViewView;
}

namespace LayoutMatrixUI {

class CCustomToolTipCtrl;

// The layout editor view, the base of the modules' layout views.
class CLayoutViewBasic : public CLayoutBase, public IDropTargetView
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CLayoutViewBasic)
public:
    explicit CLayoutViewBasic(QWidget* parent = nullptr);

    // The view's tabbed bottom view; only the requirements matrix module's view has one.
    virtual RiskAssessmentUI::CTabbedViewView* GetTabsView() { return nullptr; }
    // Redraws what the view shows of the layout rectangle.
    virtual void InvalidateElementRect(const QRect& rect);

    // What the document asks of a layout view. The basic view has no selection or element
    // editor of its own; the module views have them.
    virtual void SelectElement(LayoutMatrixSpace::CLayoutObject*, int, int) {}
    virtual void UnSelectObject(const LayoutMatrixSpace::CLayoutObject*) {}
    // Back to the select tool.
    virtual void OnViewSelect() {}
    virtual void EditElement(LayoutMatrixSpace::CLayoutElement*, QWidget*, int, QWidget*) {}
    // What the device editors ask of a layout view: nothing selected; the editor of a subsystem
    // of the device (non-zero when it changed); the add-links command of an element; its row in
    // the tabbed bottom view shown anew.
    virtual void UnSelectAll() {}
    virtual int EditComponentSB(long, LayoutMatrixSpace::CLayoutElement*, QWidget*, int) { return 0; }
    virtual void UpdateTabbedViewForElement(LayoutMatrixSpace::CLayoutElement*, QWidget*) {}
    // The links of the list changed.
    virtual void UpdateLinkList(const LayoutMatrixSpace::CLayoutObjectList&) {}
    // Every object of the layout the view shows: its document's; empty without one.
    LayoutMatrixSpace::CLayoutObjectList GetElementLst() const;
    // The module views, this one too, show the document anew after its layout data changed.
    void UpdateModuleViews();

    // The links of the list, with the widgets this kind of view shows; the switches are the
    // links' class-wide ones, so they are set anew before every drawing.
    void DrawLinks(QPainter* painter, const LayoutMatrixSpace::CLayoutObjectList& objects);

    // The access points under the point, named by the first of them in the project.
    int GetToolTipLabelText(const QPoint& clientPoint, QString& label, QString& description) const override;
    // The text before an access point's tag in the tooltip.
    void SetAccessPointLabel(const QString& text) { m_accessPointLabel = text; }
    CCustomToolTipCtrl* GetToolTip() const { return m_toolTip; }

    bool IsElementResizeAllowed() const override { return true; }
    bool IsMovementAllowed() const override { return true; }
    // A container places the elements it holds again.
    void OnObjectRectChanged(LayoutMatrixSpace::CLayoutObject* object) override;

    // ---- data exchange (CLayoutViewBasicExchange.cpp)
    static constexpr int ChangeLayoutImageCommand = 32783;
    static constexpr int ExportBackgroundCommand = 32865;
    // Layout elements with their links, each element as an element template holds it.
    static constexpr const char* ElementsMimeType = "application/x-QENTARElements";
    // Copies of the elements on the clipboard, inserted around the screen point with new ids;
    // false when the clipboard holds none or they could not be read.
    virtual bool PasteElementsFromClipBoard(const QPoint& point);
    // The element template file of the element, chosen in the save dialog; false after Cancel
    // or a message.
    bool ExportElementToTemplate(LayoutMatrixSpace::CLayoutElement* element);
    // An element template file chosen in the open dialog applied to the element; true once
    // its record was read, whatever the user then took of it.
    bool ImportElementFromTemplate(LayoutMatrixSpace::CLayoutElement* element);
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
    // The background dialog; the view is redrawn when the background changed.
    virtual void OnFileChangeLayoutImage();
    // The background picture in use written to a file the user chooses.
    void OnExportImgBkgnd();
    void OnUpdateExportImgBkgnd(CCmdUI& state) const;
    // True while the background in use is a picture (not a metafile).
    bool CanExportBackground() const;
    bool OnUpdateCommandUI(CCmdUI& state) override;
    bool OnViewCommand(int command) override;
    // The signal counts remembered for new links, which the links an element template
    // brings into the layout take too.
    unsigned GetSignalsForInputLink() const { return m_signalsForInputLink; }
    void SetSignalsForInputLink(unsigned count) { m_signalsForInputLink = count; }
    unsigned GetSignalsForOutputLink() const { return m_signalsForOutputLink; }
    void SetSignalsForOutputLink(unsigned count) { m_signalsForOutputLink = count; }

    // ---- links (CLayoutViewBasicLinks.cpp)
    // The link tool's click on an element: a link from the link source to it, in the
    // direction the pair allows, through the IO module's signals when one end is a module.
    // False when nothing was linked.
    int DoLinkWithSelection(LayoutMatrixSpace::CLayoutElement* target);
    // A link from the source to the target, or to what the target container holds for the
    // source; false only when a plain link was refused.
    virtual int OnToolAddLink(LayoutMatrixSpace::CLayoutElement* source, LayoutMatrixSpace::CLayoutElement* target);
    // The element joined to the IO module with the remembered signal counts; output tells
    // that the element takes the module's outputs.
    int LinkToIOModule(LayoutMatrixSpace::CLayoutElement* ioModule, LayoutMatrixSpace::CLayoutElement* element,
                       int output);
    // A link of the view's switch type and signal counts; the target becomes the link target.
    int AddLink(LayoutMatrixSpace::CLayoutElement* source, LayoutMatrixSpace::CLayoutElement* target, long sfId);
    // The signal dialogs; their answers become the next links' signal counts and switch type.
    int AskUserForInputSignals();
    int AskUserForOutputSignals(int allow2ndSignal);
    // The element link editor of the selected element, or a PLC's link dialog.
    void OnViewElementLinks();
    virtual int DeleteLink(LayoutMatrixSpace::CLayoutLink* link);
    int DeleteElementLinks(LayoutMatrixSpace::CLayoutElement* element);
    // The elements of the container that a link from the source reaches: by default those
    // it may be linked with in either direction.
    virtual std::vector<LayoutMatrixSpace::CLayoutElement*>
    OnSelectContainedElement(LayoutMatrixSpace::CLayoutContainer* container, LayoutMatrixSpace::CLayoutElement* source);
    // The element at which the link being drawn starts, and the one the last link reached.
    LayoutMatrixSpace::CLayoutElement* GetLinkSource() const { return m_pLinkSource; }
    void SetLinkSource(LayoutMatrixSpace::CLayoutElement* source) { m_pLinkSource = source; }
    LayoutMatrixSpace::CLayoutElement* GetLinkTarget() const { return m_pLinkTarget; }

    // The add-links command of an element and the links its dialog asks for
    // (CLayoutViewBasicLinkDialogs.cpp): the number of links created.
    virtual int OnSelectLink(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent);
    int AddLinkList(LayoutMatrixSpace::CLayoutElement* element, LayoutMatrixSpace::CLayoutElement* container,
                    std::list<LayoutMatrixSpace::linkData>* list);
    int LinkListOfInputsToOutputs(LayoutMatrixSpace::CLayoutObjectList* inputs,
                                  LayoutMatrixSpace::CLayoutObjectList* outputs);
    int AddLinksToInputDlg(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent);
    int AddLinksToOutputDlg(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent);
    int AddLinksToIOModuleDlg(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent);
    int OnAddLinksOthersDlg(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent);

protected:
    void OnDraw(QPainter* dc) override;
    bool viewportEvent(QEvent* event) override;

    // Which widgets the view's links show: the failed share of the tests, the dot of links
    // that carry OSSDs, the safety function's number.
    virtual int ShowsValidationWidget() const { return 1; }
    virtual int ShowsOSSDsWidget() const { return 1; }
    virtual int ShowsSFReference() const { return 1; }

private:
    int askSignalsOfModuleLink(const LayoutMatrixSpace::CLayoutElement& element, int allow2ndSignal);
    void invalidateView();

    QString m_accessPointLabel;
    LayoutMatrixSpace::CLayoutElement* m_pLinkSource = nullptr;
    LayoutMatrixSpace::CLayoutElement* m_pLinkTarget = nullptr;
    CCustomToolTipCtrl* m_toolTip;
    // ---- data exchange (CLayoutViewBasicExchange.cpp)
    unsigned m_signalsForInputLink = 1;
    unsigned m_signalsForOutputLink = 0;
};

} // namespace LayoutMatrixUI
