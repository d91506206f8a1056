#pragma once

#include "riskui/CDocumentDrawingView.h"
#include "riskui/IAccessPointDrawing.h"
#include "riskui/IContextCommands.h"

#include <QImage>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class QPrinter;

namespace RisksAssessmentSpace {
class CRiskZone;
}

namespace RiskAssessmentUI {

// The access points drawn over the machine's picture: a page (A4 portrait without a
// background picture) in tenths of a millimetre, y up, on which access points are selected,
// drawn, reshaped, moved, copied and deleted. One drawing serves the screen, the clipboard's
// picture, the printer and the detail pictures of the access points.
class CMovrekView : public CDocumentDrawingView, public IAccessPointDrawing, public IContextCommands
{
    Q_OBJECT
public:
    enum Mode
    {
        SelectMode = -1,
        BaseToolMode = 0, // a zoom or pan tool of the zoom view
        RectangleMode = 1,
        EllipseMode = 2,
        PolygonMode = 4,
        RegularPolygonMode = 5,
        VertexDragMode = 6,
        MoveMode = 7,
    };

    // Display commands.
    static constexpr int ZoomInToolCommand = 32772;
    static constexpr int ZoomOutToolCommand = 32774;
    static constexpr int PanToolCommand = 32776;
    static constexpr int ZoomInCommand = 32777;
    static constexpr int ZoomOutCommand = 32778;
    static constexpr int ZoomToPageCommand = 32781;
    static constexpr int FirstPresetCommand = 140;
    static constexpr int LastPresetCommand = 149;
    static constexpr int LoadBackgroundCommand = 32783;
    static constexpr int SaveBackgroundCommand = 32865;
    static constexpr int RotateBackgroundRightCommand = 32924;
    static constexpr int RotateBackgroundLeftCommand = 32926;
    static constexpr int PictureBackgroundCommand = 32827;
    static constexpr int PrintCommand = 57607;
    static constexpr int PrintDirectCommand = 57608;
    static constexpr int PrintPreviewCommand = 57609;
    static constexpr int CopyCommand = 57634;
    static constexpr int ZoomPane = 129;
    static constexpr int PositionPane = 131;
    // Editing commands.
    static constexpr int SelectCommand = 32794;
    static constexpr int RectangleCommand = 32786;
    static constexpr int EllipseCommand = 32790;
    static constexpr int PolygonCommand = 32792;
    static constexpr int RegularPolygonCommand = 32796;
    static constexpr int PropertiesCommand = 32811;
    static constexpr int EditDataCommand = 32835;
    static constexpr int DeleteCommand = 32823;
    static constexpr int ExportTemplateCommand = 32871;
    static constexpr int ImportTemplateCommand = 32872;
    static constexpr int ExportTemplateMenuCommand = 32873;
    static constexpr int ImportTemplateMenuCommand = 32874;
    static constexpr int CopyZoneDataCommand = 32916;
    static constexpr int PasteZoneDataCommand = 32917;
    static constexpr int ToPolygonCommand = 33015;
    static constexpr int ToBoundingBoxCommand = 33016;

    // The clipboard form of one access point: the bytes of its template.
    static constexpr const char* ZoneDataMimeType = "application/x-QENTARZone";
    static constexpr int DefaultPageWidth = 1900;
    static constexpr int DefaultPageHeight = 2970;
    static constexpr int ShadowWidth = 5;
    static const QList<float>& ZoomPresets();

    // The graphic properties window made over the view; it follows selectionChanged.
    using PropertyWindowFactory = std::function<QWidget*(CMovrekView& view)>;

    explicit CMovrekView(QWidget* parent = nullptr);
    ~CMovrekView() override;

    void SetPropertyWindowFactory(PropertyWindowFactory factory) { m_propertyFactory = std::move(factory); }

    void OnInitialUpdate();
    // Taking over from another view (but the access-point list) the view selects the document's
    // working access point; the properties window goes and comes with the view.
    void OnActivateView(bool activate, QWidget* activated, QWidget* deactivated);
    // Hints 1 and 2 (access points, hazards) leave the page and zoom alone.
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;
    bool OnUpdateCommandUI(CCmdUI& state) override;
    bool OnViewCommand(int command) override;
    // The drawing tools, the edits of the selection, the background's and the zoom presets'
    // commands of the context menu: the only ones its items run.
    std::vector<int> ContextCommandIds() override;
    void OnViewGrid() override;

    // ---- pictures of the drawing, one pixel a unit
    // The page as it is drawn, without grid, shadow and selection. A page with nothing on it,
    // as a new project's, is drawn once for its size and handed out again.
    QImage CreateImageFromView();
    // The page's background within the access point's box, without access points; null for
    // null.
    QImage CreateImageFromZoneRect(const RisksAssessmentSpace::CRiskZone* zone);
    // The page drawn into the painter's rectangle with its proportions kept.
    void PrintPage(QPainter& painter, const QRect& target);

    // ---- state
    QSize GetPageSize() const { return GetTotalSize(); }
    int GetGripSize() const;
    int GetGripMargin() const;
    int GetImageSize(QSize& size) const;
    int GetZoneIndex(const RisksAssessmentSpace::CRiskZone* zone) const;
    bool IsSelectMode() const { return m_mode == SelectMode; }
    bool IsEditing() const { return m_mode > 0; }
    int GetMode() const { return m_mode; }
    void SetMode(int mode);
    int GetSides() const { return m_sides; }
    bool IsZoneDataOnClipBoard() const;
    bool IsAccessPointSelected() const { return m_selectedAccessPoint != nullptr; }
    RisksAssessmentSpace::CRiskZone* GetSelectedAccessPoint() const { return m_selectedAccessPoint; }
    int GetSelectedVertex() const { return m_selectedVertex; }
    QWidget* GetPropertyDlg() const { return m_propertyDlg; }
    void DestroyPropertyDlg();
    void EnableDoubleBuffer(int enable) { m_doubleBuffer = enable; }
    int IsDoubleBufferEnabled() const { return m_doubleBuffer; }
    void EnableDrawShadowBorder(int enable) { m_drawShadowBorder = enable; }
    bool IsGridShown() const { return IsGridEnabled(); }
    // The mouse position over the drawing, in its units.
    QPoint GetMousePosition() const { return m_mousePosition; }

    // ---- operations the access-point list calls
    void ChangeSelAccessPoint(RisksAssessmentSpace::CRiskZone* zone);
    void RedrawAccessPoint(const RisksAssessmentSpace::CRiskZone* zone);
    void UpdateZonePane();
    void OnEditRotateZoneLeft();
    void OnEditRotateZoneRight();
    void OnGeometryToPolygon();
    void OnGeometryToBBox();
    void OnEditExportTemplate();
    void OnEditImportTemplate();
    void OnViewAssocRisk();
    void OnViewEditProp();
    void OnViewDelete();
    // point in viewport pixels; shift asks whether to leave a copy there instead.
    void MoveSelectedAccessPointToPoint(const QPoint& point, bool shift);
    void OnCopyZoneData();
    void OnPasteZoneData();
    void OnViewZoomtowindow();

    // ---- the drawing tools' geometry
    // The vertices of a regular polygon about the centre through the first vertex, each
    // worked out from the unrounded one before and cut toward zero.
    static std::vector<QPoint> RegularPolygon(const QPoint& centre, const QPoint& first, int sides);
    // The current point moved so that the shape from the start is a square or circle.
    static QPoint SquareCorner(const QPoint& start, const QPoint& current);
    // The current point put on the horizontal or vertical through the start, whichever is nearer.
    static QPoint OrthoPoint(const QPoint& start, const QPoint& current);

signals:
    // The selection changed; the list and the properties window show it.
    void selectionChanged(RisksAssessmentSpace::CRiskZone* zone);
    // The page has a new size; the access-point list lays its pictures out by it.
    void pageSizeChanged(const QSize& size);

protected:
    void OnDraw(QPainter* dc) override;
    void OnPrepareDC(QPainter* dc) override;
    void FitToPage() override { OnViewZoomtowindow(); }
    virtual void DrawBackground(QPainter* dc);
    // The number of sides of the regular polygon tool, asked in the number dialog.
    virtual bool AskNumberOfSides(int& sides);

    void OnLButtonDown(int flags, const QPoint& point) override;
    void OnRButtonDown(int flags, const QPoint& point) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    // What a drawing leaves out.
    struct DrawingOptions
    {
        bool accessPoints = true;
        bool selection = true;
    };
    void paintPage(QPainter* dc, const DrawingOptions& options);
    void drawPicture(QPainter* dc);
    void drawMetafile(QPainter* dc);
    void drawRubberBand(QPainter& painter);
    void drawBackgroundOnly(QPainter* dc, const QTransform& transform, const DrawingOptions& options);

    bool mayEdit() const;
    QPoint toDrawing(const QPoint& pixel) const;
    QRect toPixels(const QRect& box) const;
    QString text(const char* key, const QString& englishDefault) const;
    int ask(const char* key, const QString& englishDefault, unsigned style, const QString& argument = QString()) const;
    void recomputeGripSize();
    void setPageSize(const QSize& size);
    void startTool(Mode mode);
    void cancelEditTool();
    void selectAt(const QPoint& point);
    void setSelection(RisksAssessmentSpace::CRiskZone* zone);
    void forgetLostSelection();
    void startPolygonPoint(const QPoint& point);
    void placeZone();
    // The second point of a rectangle, ellipse or regular polygon, by a second click or a drag.
    void finishTwoPointShape(const QPoint& point);
    // The access-point form of the dialog factory, which stores what the user left; true on OK.
    bool runAccessPointForm(RisksAssessmentSpace::CRiskZone& zone);
    void placeGripPoint();
    void refreshDetailPicture(RisksAssessmentSpace::CRiskZone& zone);
    void rotateSelection(double degrees);
    void rotateBackground(bool clockwise);
    void loadBackgroundFromFile();
    void loadBackgroundFromCamera();
    void afterBackgroundLoaded(const QString& title);
    void exportBackground();
    void print(int command);
    void copyViewToClipboard();
    void showContextMenu(const QPoint& globalPos);
    // The zoom presets the context menu offers, from the first.
    int menuPresetCount() const;
    bool updateToolCommand(CCmdUI& state);
    bool runToolCommand(int command);
    QRect shapeBox(const RisksAssessmentSpace::CRiskZone& zone) const;
    QPolygon shapeOutline() const;

    int m_doubleBuffer = 1;
    int m_ortho = 0;
    int m_drawShadowBorder = 1;
    int m_mode = BaseToolMode;
    int m_gripSize = 10;
    int m_gripMargin = 0;
    int m_selectedVertex = -1;
    QRect m_moveBox;
    int m_drawing = 0;
    QPoint m_start;   // S: the start point of the shape being drawn
    QPoint m_pressPixel; // where the shape's first press was, to tell a drag from a click
    QPoint m_current; // P: its current point
    int m_penWidth = 3;
    quint32 m_penColor = 0x0000FF;
    int m_penStyle = 0;
    int m_hatchStyle = 3;
    int m_sides = 3;
    quint32 m_hatchColor = 0x000040;
    RisksAssessmentSpace::CRiskZone* m_selectedAccessPoint = nullptr;
    QPoint* m_grabbedVertex = nullptr;
    std::vector<QPoint> m_polygonPoints;
    QPointer<QWidget> m_propertyDlg;
    bool m_shiftMove = false;
    QPoint m_mousePosition;
    bool m_rendering = false;
    // The white page of the last size asked for without anything on it.
    QImage m_blankPage;

    PropertyWindowFactory m_propertyFactory;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace RiskAssessmentUI
