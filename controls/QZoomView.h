#pragma once

#include "controls/QTracker.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QList>
#include <QTransform>

#include <functional>
#include <memory>

// The scroll view under every drawing surface: a zoom factor over the mapping of logical units
// to pixels, preset zoom steps, zoom by click, by dragged rectangle and to the window, panning,
// Ctrl+wheel zoom and a millimetre grid. Subclasses paint in OnDraw.
//
// View coordinates: the logical units of the mapping, origin at the top-left of the drawing
// (y grows upwards with MapLoMetric, so the drawing lies below 0). Drawing coordinates: the same
// with the origin moved to (0, cy), so the drawing spans (0, 0) at its bottom-left to (cx, cy).
class QZoomView : public QAbstractScrollArea
{
public:
    enum ZoomViewMode
    {
        ModeNone = 0,
        ModeZoomIn = 1,
        ModeZoomOut = 2,
        ModePan = 3,
        ModeDraw = 4,
    };
    enum CursorType
    {
        SelectCursor,
        ZoomInCursor,
        ZoomOutCursor,
        DragOpenCursor,
        DragClosedCursor,
        BeamCursor,
        DuplicateCursor,
        AddVertexCursor,
        CursorCount
    };
    // MapText: one unit a pixel, y down. MapLoMetric: a tenth of a millimetre, y up.
    enum MapMode
    {
        MapNone,
        MapText,
        MapLoMetric,
    };
    class Dragger;

    static constexpr float MinZoom = 0.05f;
    static constexpr float MaxZoom = 20.0f;
    static constexpr unsigned NoBeep = 0xFFFF;
    static const QList<float>& DefaultPresets();

    ~QZoomView() override;

    // Returns the previous factor; the factor is clamped to MinZoom..MaxZoom.
    float ZoomTo(float factor);
    // centre in view coordinates; null for the centre of the viewport.
    bool ZoomIn(const QPoint* centre = nullptr);
    bool ZoomOut(const QPoint* centre = nullptr);
    void ZoomToPreset(int index, const QPoint* centre = nullptr);
    // rect: edges in view coordinates, not necessarily normalised (right - left is its width).
    void ZoomToRectangle(const QRect& rect);
    void ZoomToWindow();
    // Fits the page to the viewport now when the view is shown with a page, else when it next
    // shows: a fit worked out before the view is laid out gives a factor for a viewport of a
    // few pixels.
    void FitWhenShown();
    bool IsFitPending() const { return m_fitPending; }
    bool ScrollToCenter(const QPoint& point);
    // The part of the drawing inside the viewport, normalised, in drawing coordinates.
    QRect VisibleRect() const;

    // Strictly increasing factors within MinZoom..MaxZoom; anything else is refused.
    bool SetPresets(const QList<float>& factors);
    bool CanZoomIn() const;
    bool CanZoomOut() const;
    int GetPresetCount() const { return int(m_presets.size()); }
    int GetPresetZoom() const { return m_nCurPreset; }
    float GetZoom() const { return m_fZoom; }
    ZoomViewMode GetZoomMode() const { return m_zoomMode; }
    ZoomViewMode SetZoomMode(ZoomViewMode mode);

    // Loads a cursor picture (a qrc path or file); an empty path or an unreadable picture clears
    // the entry and answers false. The table is shared by all views.
    static bool LoadCursor(CursorType type, const QString& path, const QPoint& hotSpot = QPoint(-1, -1));
    static const QCursor* GetCursor(CursorType type);
    // The project's own drawn set, for views that bring no cursors of their own.
    static void LoadProjectCursors();
    static const QCursor* GetDragOpenCursor() { return GetCursor(DragOpenCursor); }
    static const QCursor* GetDragClosedCursor() { return GetCursor(DragClosedCursor); }
    static const QCursor* GetBeamCursor() { return GetCursor(BeamCursor); }
    static const QCursor* GetDuplicateCursor() { return GetCursor(DuplicateCursor); }
    static const QCursor* GetAddVertexCursor() { return GetCursor(AddVertexCursor); }

    // The scroll sizes bring the device sizes back to zoom 1 (the factor itself stays).
    void SetScrollSizes(MapMode mode, const QSize& total);
    MapMode GetMapMode() const { return m_mapMode; }
    QSize GetTotalSize() const { return m_totalLog; }
    QSize GetTotalDeviceSize() const { return m_totalDev; }
    QPoint GetScrollPosition() const;
    // Scrolls by a pixel distance kept within the scroll range; false when nothing moves.
    bool OnScrollBy(const QSize& delta, bool doScroll = true);

    // View coordinates, and drawing coordinates, to viewport pixels.
    QTransform ViewTransform() const;
    QTransform DrawingTransform() const;
    QPoint ClientToView(const QPoint& pixel) const;
    // Prepares a viewport painter for view coordinates; printers keep their own mapping.
    virtual void OnPrepareDC(QPainter* dc);

    // Runs a tracker over the viewport; the view paints its feedback and owns it until done.
    bool StartTracker(std::unique_ptr<QTracker> tracker, const QTransform* toDevice, int flags, const QPoint& point,
                      std::function<void(QTracker& tracker, int result)> done);
    QTracker* GetActiveTracker() const { return m_tracker.get(); }

    // The sound of an impossible zoom step; tests put a recorder here.
    void SetBeepHook(std::function<void(unsigned beepType)> hook) { m_beep = std::move(hook); }
    unsigned GetBeepType() const { return m_nBeepType; }
    void SetBeepType(unsigned type) { m_nBeepType = type; }
    bool IsMouseInside() const { return m_bMouseInside; }

protected:
    explicit QZoomView(QWidget* parent = nullptr);

    virtual void OnDraw(QPainter* dc) = 0;
    virtual void OnZoom(float newFactor, float oldFactor);
    // The fit FitWhenShown makes; views that frame their page otherwise give their own.
    virtual void FitToPage() { ZoomToWindow(); }
    virtual void OnLButtonDown(int flags, const QPoint& point);
    virtual void OnRButtonDown(int flags, const QPoint& point);
    virtual void OnKeyDown(QKeyEvent* event);

    bool EnableGrid(bool enable);
    bool IsGridEnabled() const { return m_bGrid; }
    void DrawGrid(QPainter* dc);
    void SetCursor();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QPointF UnitPixels() const;
    double ZoomScale() const;
    void ComputeDeviceSizes(double scale);
    void UpdateBars();
    bool ZoomToPresetAt(int index, const QPoint* centre);
    void Beep() const;
    void StartZoomRectangle(int flags, const QPoint& pixel);
    void StartPan(const QPoint& pixel);

    unsigned m_nBeepType = 16;
    float m_fZoom = 1.0f;
    int m_nCurPreset = 6;
    ZoomViewMode m_zoomMode = ModeNone;
    QList<float> m_presets;
    bool m_bMouseInside = false;
    bool m_bGrid = false;
    bool m_fitPending = false;

    MapMode m_mapMode = MapNone;
    QSize m_totalLog;
    QSize m_totalDev;
    QSize m_pageDev;
    QSize m_lineDev;
    std::unique_ptr<QTracker> m_tracker;
    std::function<void(unsigned)> m_beep;
};

// Pans the view: the drawing follows the mouse while the left button is held.
class QZoomView::Dragger : public QTracker
{
public:
    explicit Dragger(QZoomView* view);

protected:
    int OnBeginTrack(int flags, const QPoint& point) override;
    int OnMouseMessage(QEvent::Type type, Qt::MouseButton button, int flags, const QPoint& point) override;

private:
    QZoomView* m_view;
    QPoint m_lastMouse;
};
