#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QPoint>
#include <QRect>
#include <QVariant>

class CIdGenerator;
class QPainter;
class QObject;

namespace LayoutMatrixSpace {

// Anything drawn on the layout: a bounding box in layout coordinates and a visible flag.
// The box keeps the framework's convention: right = left + width, bottom = top + height,
// and a point on the right or bottom edge lies outside.
//
// Plug-ins derive from these classes and call their virtual operations: new virtual
// operations go after the existing ones of their class.
class CLayoutObject : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CLayoutObject)

public:
    CLayoutObject();
    CLayoutObject(const CLayoutObject& source);
    CLayoutObject& operator=(const CLayoutObject& source);
    ~CLayoutObject() override;

    // The bounding box, the visible flag and, for an object that can be a subsystem, its
    // subsystem id list.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;
    // 0 also for a box outside the layout's range.
    int ReadMembersFromXML(XMLNode* element = nullptr) override;

    // 1 when the variant is given and holds a value of the given QMetaType id.
    virtual int IsPropertyTypeValid(const QVariant* value, int type) const;
    virtual void DeepCopy(const CLayoutObject& source);
    // Move or resize the box keeping its other edges; a width or height <= 0 is refused (0).
    virtual int SetXPos(int x);
    virtual int SetYPos(int y);
    virtual int SetWidth(int width);
    virtual int SetHeight(int height);
    // The property pane's numbered properties; the generator is needed by the element id only.
    virtual int ValidatePropertyID(int propertyId, const QVariant* value, int type, CIdGenerator* idGenerator) const;
    // Non-zero when the object changed; changeMask gets what the caller must refresh.
    virtual int ChangePropertyID(int propertyId, QVariant* value, int type, quint32& changeMask,
                                 CIdGenerator* idGenerator);
    virtual void GetRect(QRect& rect) const;
    virtual void SetRect(const QRect& rect);
    // The tolerance is for objects that are no boxes (links).
    virtual int HitTest(const QPoint& point, float tolerance) const;
    virtual void SetVisible(int visible);
    virtual int IsVisible() const;
    // Releases what the object holds besides its own fields, before it is destroyed.
    virtual void Free();
    virtual void Draw(QPainter* painter);
    virtual int SetAngle(double angle);
    virtual double GetAngle() const;
    // The selection tracker in the colour (0x00BBGGRR), handles of handleSize units.
    virtual void DrawTracker(QPainter* painter, quint32 color, int handleSize);
    // While dragging: the frame of newRect drawn and the one of oldRect erased in one XOR
    // pass; the scale and the view are not used.
    virtual void DrawDragObject(QPainter* painter, const QRect* newRect, double scale, QSize newFrameSize,
                                const QRect* oldRect, QSize oldFrameSize, QObject* view);
    // Tracker hit codes (LayoutTracker::TrackerHit): the handles first, then the box.
    virtual int HitTestHandles(const QPoint& point, int handleSize) const;
    // The box first, then the handles.
    virtual int TrackerHitTest(const QPoint& point, int handleSize) const;
    virtual int MoveTo(const QPoint& offset);
    virtual int MoveCenterTo(const QPoint& center);
    // 1 for objects whose element can stand for a subsystem of the PL model.
    virtual int CouldBeSubsystem() const;
    virtual int AllowTrackerMove() const;
    virtual int AllowTrackerRotation() const;
    // A box certain to hold all that Draw paints, so that drawing may pass over objects
    // outside the painted area: the normalized box grown by one unit, for the edges that
    // antialiasing and half-unit pens touch.
    virtual QRect GetPaintBounds() const;

    const QRect* GetRect() const { return &m_rect; }
    // 0 for a box of no height.
    float GetAspectRatio() const;

    // Kind tests by run-time class: true for the class and the classes derived from it.
    int IsLayoutElement() const;
    // Same test as IsLayoutElement: the labelled element has no run-time class of its own.
    int IsElementWithLabel() const;
    int IsTypedElement() const;
    int IsInput() const;
    int IsOutput() const;
    int IsAuxRelay() const;
    int IsReset() const;
    int IsLogicBlock() const;
    int IsResetLogicBlock() const;
    int IsBridge() const;
    int IsBridgeParalel() const;
    int IsSafetyRelay() const;
    int IsPLC() const;
    int IsIOModule() const;
    int IsContainer() const;
    int IsESSElement() const;
    int IsEMSElement() const;
    int IsPictogram() const;
    int IsLayoutLink() const;
    // The elements that act as the logic of a safety function.
    int IsLogicSB() const;
    // True when the object carries a validation record, whatever its run-time class says.
    int IsValidable() const;

protected:
    // 1 when a property of this expected variant type got a value of that type.
    int IsPropertyOfType(int expectedType, const QVariant* value, int type) const
    {
        return expectedType != QMetaType::UnknownType && type == expectedType ? IsPropertyTypeValid(value, type) : 0;
    }

    QRect m_rect;
    int m_visible = 1;

private:
    int isKind(const CRuntimeClass* runtimeClass) const { return IsKindOf(runtimeClass) ? 1 : 0; }
};

} // namespace LayoutMatrixSpace
