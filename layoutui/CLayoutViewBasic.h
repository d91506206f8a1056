#pragma once

#include "controls/dragdrop/COleDropTargetEx.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutObjectList.h"
#include "layout/linkData.h"
#include "layoutui/CLayoutBase.h"

#include <list>

class CCmdUI;
class CPicture;
class QPainter;

namespace LayoutMatrixSpace {
class CLayoutContainer;
class CLayoutElement;
class CLayoutObject;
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

    // What the document asks of a layout view. The basic view has no element editor of its own;
    // the module views have them.
    virtual void SelectElement(LayoutMatrixSpace::CLayoutObject*, int, int) {}
    virtual void UnSelectObject(const LayoutMatrixSpace::CLayoutObject*) {}
    virtual void EditElement(LayoutMatrixSpace::CLayoutElement*, QWidget*, int, QWidget*) {}
    // What the device editors ask of a layout view: the editor of a subsystem of the device
    // (non-zero when it changed); the add-links command of an element; its row in the tabbed
    // bottom view shown anew.
    virtual int EditComponentSB(long, LayoutMatrixSpace::CLayoutElement*, QWidget*, int) { return 0; }
    virtual void UpdateTabbedViewForElement(LayoutMatrixSpace::CLayoutElement*, QWidget*) {}
    // The links of the list changed.
    virtual void UpdateLinkList(const LayoutMatrixSpace::CLayoutObjectList&) {}
    // Every object of the layout the view shows: its document's; empty without one.
    LayoutMatrixSpace::CLayoutObjectList GetElementLst() const;
    // The module views, this one too, show the document anew after its layout data changed.
    void UpdateModuleViews();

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

    // ---- drawing of the document's layout (CLayoutViewBasicDrawing.cpp)
    using CLayoutBase::DrawAccessPoints;
    using CLayoutBase::DrawElements;
    using CLayoutBase::DrawImage;
    using CLayoutBase::DrawLinks;
    using CLayoutBase::DrawMetaFile;
    // The object, and the links of an element when the document draws links.
    void InvalidateElementRect(const LayoutMatrixSpace::CLayoutObject* object) override;
    void DrawElements(QPainter* dc) override;
    void DrawAccessPoints(QPainter* dc) override;
    void DrawLinks(QPainter* dc) override;
    void DrawBackgroundImg(QPainter* dc) override;
    // The background picture or metafile in use.
    virtual void DrawImage(QPainter* dc);
    virtual void DrawMetaFile(QPainter* dc);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    QString m_accessPointLabel;
    CCustomToolTipCtrl* m_toolTip;
    // ---- data exchange (CLayoutViewBasicExchange.cpp)
    unsigned m_signalsForInputLink = 1;
    unsigned m_signalsForOutputLink = 0;

    // ---- link dialogs (CLayoutViewBasicLinkDialogs.cpp)
public:
    // The add-links dialog that fits the element: the number of links created.
    virtual int OnSelectLink(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent);
    int AddLinksToInputDlg(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent);
    int AddLinksToOutputDlg(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent);
    int AddLinksToIOModuleDlg(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent);
    int OnAddLinksOthersDlg(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent);
    // The selected requests of the list as links of the element, in order; the number created.
    int AddLinkList(LayoutMatrixSpace::CLayoutElement* element, LayoutMatrixSpace::CLayoutContainer* container,
                    std::list<LayoutMatrixSpace::linkData>* list);
    // Every input of the first list to every output of the second; the number created.
    int LinkListOfInputsToOutputs(const LayoutMatrixSpace::CLayoutObjectList* inputs,
                                  const LayoutMatrixSpace::CLayoutObjectList* outputs);
    // The element reached by the last link created in this view.
    LayoutMatrixSpace::CLayoutElement* GetLinkTarget() const { return m_pLinkTarget; }

private:
    // A dialog's requests after OK, each made a link of the element.
    template <class Dialog>
    int RunAddLinksDialog(Dialog& dialog, LayoutMatrixSpace::CLayoutElement* element);
    // One new link of the element that counts once made.
    bool AddCountedLink(LayoutMatrixSpace::CLayoutElement* source, LayoutMatrixSpace::CLayoutElement* target,
                        long safetyFunction, LayoutMatrixSpace::CLayoutElement* reached);

    LayoutMatrixSpace::CLayoutElement* m_pLinkTarget = nullptr;
};

} // namespace LayoutMatrixUI
