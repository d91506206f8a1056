#pragma once

#include "controls/CMyRectTracker.h"

#include <QMutex>

#include <vector>

class CRuntimeClass;
class ILayoutTrackerView;

namespace LayoutMatrixSpace {
class CLayoutObject;
}

// The selection of a layout view: the layout objects it tracks (not owned), their handles, and
// the drags that move all of them or resize one. Points and rectangles of the objects are in
// document coordinates; the drags run in the window's client pixels, converted by the view,
// which also decides what may be done and takes each change.
class CMultiRectTracker : public CMyRectTracker
{
public:
    using CLayoutObject = LayoutMatrixSpace::CLayoutObject;

    // The colour of the handles, 0x00BBGGRR.
    static const quint32 m_Trackercolor;

    CMultiRectTracker();
    ~CMultiRectTracker() override;

    void Add(CLayoutObject* object);
    int Remove(CLayoutObject* object);
    void RemoveAll();
    bool Find(const CLayoutObject* object) const;
    CLayoutObject* GetTrackObj(unsigned index) const;
    unsigned GetTrackObjCount() const;
    // Tracked objects of the class or of a class derived from it.
    unsigned GetTrackObjCountOfClass(const CRuntimeClass* runtimeClass) const;
    std::vector<CLayoutObject*> GetTrackedObjects() const;
    // The object last added or last hit.
    CLayoutObject* GetCurrentObject() const { return m_current; }
    // The box around the movable tracked objects; a null rectangle when none may move.
    void GetSelBoundBox(QRect& box) const;
    void SetView(ILayoutTrackerView* view) { m_view = view; }

    // The handles of every tracked object; the painter maps document coordinates.
    void Draw(QPainter* painter);
    // The first tracked object that answers the point becomes the current object.
    int HitTest(const QPoint& docPoint);
    int HitTestHandles(const QPoint& docPoint);
    bool SetCursor(QWidget* wnd, int hitTest);
    // The middle moves every tracked object (Shift at the end asks for copies); a handle
    // resizes the object it belongs to, which is then the only one tracked.
    bool Track(QWidget* wnd, const QPoint& docPoint, bool allowInvert = false, QWidget* clipWnd = nullptr);
    bool TrackSelection(QWidget* wnd, const QPoint& docPoint, bool copyAllowed);

    void PaintFeedback(QPainter* painter) const override;

protected:
    bool IsEmpty() const { return m_objects.empty(); }
    void OnChangedRect(const QRect& oldRect) override;
    void OnTrackInput(TrackInput input, const QPoint& point, Qt::KeyboardModifiers modifiers) override;
    bool OnTrackResult(bool result) override;

private:
    enum class Drag { None, Resize, Move };

    bool multiTrackHandle(QWidget* wnd, const QPoint& docPoint, QWidget* clipWnd, bool copyAllowed);
    bool resizeCurrent(int handle, QWidget* wnd, const QPoint& docPoint, bool allowInvert, QWidget* clipWnd);
    void moveStep(const QPoint& point, bool released);
    void eraseMoveFeedback();
    void endMove();
    void updateMovedObjects();
    int hitTestObjects(int (CLayoutObject::*test)(const QPoint&, int) const, const QPoint& docPoint);
    // Whether the view lets the handle of this normalised hit be dragged.
    bool hitAllowed(int hit) const;
    // An object's box in client pixels, upright on screen: the handles the objects hit-test
    // are named as they appear there.
    QRect clientBox(const CLayoutObject* object) const;
    QPoint toClient(const QPoint& docPoint) const;

    mutable QMutex m_lock;
    std::vector<CLayoutObject*> m_objects;
    // The client rectangles of the movable objects while they are moved.
    std::vector<QRect> m_positions;
    CLayoutObject* m_current = nullptr;
    ILayoutTrackerView* m_view = nullptr;

    Drag m_dragKind = Drag::None;
    QPoint m_previous;
    // Where the move took hold of the objects, in client pixels.
    QPoint m_grabbed;
    bool m_moved = false;
    bool m_copyAllowed = false;
    Qt::KeyboardModifiers m_endModifiers;
};
