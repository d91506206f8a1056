#pragma once

#include "app/CFormView.h"
#include "app/TUpdatableView.h"
#include "riskui/IFrameCommandView.h"

#include <QPointer>
#include <QRect>
#include <QStringList>

#include <memory>

class CImageList;
class CMovrekDoc;
namespace CustomUICtrls {
class CListCtrlEx;
}
namespace RisksAssessmentSpace {
class CRiskZone;
}

namespace RiskAssessmentUI {

class CDocumentDrawingView;
class CMovrekView;
class CZoneToolBar;
class IAccessPointDrawing;

// The list of the project's access points below their drawing: tag, description, numbers of
// hazards and safety functions and the machine data of those that are machines of their own.
// Choosing a row selects the access point in the drawing; the toolbar above carries the
// drawing's tools and the access-point commands, which the list hands to the drawing.
class CZoneViewFrm : public TUpdatableView<CFormView>, public IFrameCommandView
{
    Q_OBJECT
public:
    enum ControlId { IDD = 233, IDC_LIST = 1554 };
    enum Command
    {
        cmdRotateRight = 32923,
        cmdRotateLeft = 32925,
        cmdDelete = 1157,
        cmdExportTemplate = 1572,
        cmdImportTemplate = 1573,
        cmdReposition = 1513,
        cmdReport = 32855,
    };
    // Images of column 0: the access point lies partly off the page, or on it.
    enum PageImage { ImageOffPage = 0, ImageOnPage = 1 };
    // A column: its header's text key (none: the English text always) and how it sorts.
    struct Column
    {
        const char* key;
        const char* english;
        int comparer;
    };
    static const Column Columns[8];

    explicit CZoneViewFrm(QWidget* parent = nullptr);
    ~CZoneViewFrm() override;

    void SetDocument(CMovrekDoc* document);
    // The access-point drawing above the list: the list follows its selection and page, and its
    // properties window is the graphic properties dialog.
    void AttachTo(CMovrekView& drawing);
    // The drawing above the list, which runs the tools and the access-point operations.
    void SetDrawView(CDocumentDrawingView* view);
    CDocumentDrawingView* GetDrawView() const;

    // Brings the list up to date with the document.
    void UpdateRpt();
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;
    // Marks the row of the access point; null clears the mark.
    void SelectAccessPoint(const RisksAssessmentSpace::CRiskZone* point);
    // The access point of the marked row; null without one.
    RisksAssessmentSpace::CRiskZone* GetSelectedAccessPoint() const;
    // The numbers of every selected row's access point.
    std::set<long> GetSelectedAccessPointIds() const;
    // The page of the drawing, (0, 0) to the size.
    void SetViewSize(int width, int height);
    // Normalises the rectangle; whether it lies on the page.
    bool IsRectInsideView(QRect& rect) const;
    bool IsDrawViewOnSelectMode() const;

    bool OnUpdateCommandUI(CCmdUI& state) override;
    void OnCommand(int command);

    CustomUICtrls::CListCtrlEx& GetList() const { return *m_list; }
    CZoneToolBar& GetToolBar() const { return *m_toolBar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnRowSelected(int row);
    void OnRowActivated(int row);
    void OnRowContextMenu(const QPoint& screenPoint);
    // The drawing selects the access point and, for an editor, opens its graphic properties.
    void ShowInDrawing(RisksAssessmentSpace::CRiskZone* point);
    void OnDelete();
    void OnReposition();
    bool mayEdit() const;
    IAccessPointDrawing* drawing() const;
    RisksAssessmentSpace::CRiskZone* accessPointAt(int row) const;
    int rowOf(const RisksAssessmentSpace::CRiskZone* point) const;
    void fillRow(int row, RisksAssessmentSpace::CRiskZone& point);
    // Whether the access point lies on the drawing's page.
    int pageImageOf(const RisksAssessmentSpace::CRiskZone& point) const;
    // The list's columns of the access point.
    QStringList rowTexts(const RisksAssessmentSpace::CRiskZone& point) const;

    CMovrekDoc* m_document = nullptr;
    QPointer<CDocumentDrawingView> m_drawView;
    CZoneToolBar* m_toolBar;
    CustomUICtrls::CListCtrlEx* m_list;
    std::unique_ptr<CImageList> m_images;
    QRect m_page;
    // The list marks a row for the drawing: the drawing already shows it.
    bool m_marking = false;
    // The list hands its current row to the drawing: the drawing follows the list.
    bool m_showing = false;
};

} // namespace RiskAssessmentUI
