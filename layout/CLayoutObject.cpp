#include "layout/CLayoutObject.h"

#include "layout/CIdRefList.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridgeParalel.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/LayoutPageRange.h"
#include "layout/drawing/LayoutDrawing.h"
#include "layout/drawing/LayoutTracker.h"
#include "platform/CArchive.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutObject, CObject, VERSIONABLE_SCHEMA | 3)

namespace {

// Objects of schema 2 and before end after the visible flag.
constexpr quint32 ObjectSchemaWithSubsystems = 3;

// The variant type each property of this level takes: 1 the visible flag, 2 to 5 the box.
int objectPropertyType(int propertyId)
{
    if (propertyId == 1)
        return QMetaType::Short;
    if (propertyId >= 2 && propertyId <= 5)
        return QMetaType::Int;
    return QMetaType::UnknownType;
}

} // namespace

CLayoutObject::CLayoutObject()
{
    RegisterObjectClass(*this);
}

CLayoutObject::CLayoutObject(const CLayoutObject& source)
    : CObject(), ISerializableObject(), m_rect(source.m_rect), m_visible(source.m_visible)
{
    RegisterObjectClass(*this);
}

CLayoutObject& CLayoutObject::operator=(const CLayoutObject& source)
{
    CLayoutObject::DeepCopy(source);
    return *this;
}

CLayoutObject::~CLayoutObject() = default;

void CLayoutObject::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    ar.SerializeClass(CLayoutObject::staticClass());
    const quint32 schema = ar.IsStoring() ? ObjectSchemaWithSubsystems : ar.GetObjectSchema();
    LayoutPageRange::Exchange(ar, m_rect, "a bounding box");
    ar.Exchange(m_visible);
    if (schema < ObjectSchemaWithSubsystems || !CouldBeSubsystem())
        return;
    if (auto* subsystems = dynamic_cast<CIdRefList*>(this))
        subsystems->IdRefSerialize(ar);
}

int CLayoutObject::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_rect, "BoundingBox");
    MapMemberToXMLNode(&m_visible, "Visible");
    return 1;
}

int CLayoutObject::ReadMembersFromXML(XMLNode* element)
{
    const int read = ISerializableObject::ReadMembersFromXML(element);
    return read && LayoutPageRange::Contains(m_rect) ? read : 0;
}

int CLayoutObject::IsPropertyTypeValid(const QVariant* value, int type) const
{
    return value && value->typeId() == type ? 1 : 0;
}

void CLayoutObject::DeepCopy(const CLayoutObject& source)
{
    if (&source == this)
        return;
    m_rect = source.m_rect;
    m_visible = source.m_visible;
}

// Through SetRect, so that a class that derives more from its box (a picture and its label)
// follows.
int CLayoutObject::SetXPos(int x)
{
    SetRect(m_rect.translated(x - m_rect.x(), 0));
    return 1;
}

int CLayoutObject::SetYPos(int y)
{
    SetRect(m_rect.translated(0, y - m_rect.y()));
    return 1;
}

int CLayoutObject::SetWidth(int width)
{
    if (width <= 0)
        return 0;
    SetRect(QRect(m_rect.topLeft(), QSize(width, m_rect.height())));
    return 1;
}

int CLayoutObject::SetHeight(int height)
{
    if (height <= 0)
        return 0;
    SetRect(QRect(m_rect.topLeft(), QSize(m_rect.width(), height)));
    return 1;
}

int CLayoutObject::ValidatePropertyID(int propertyId, const QVariant* value, int type, CIdGenerator*) const
{
    return IsPropertyOfType(objectPropertyType(propertyId), value, type);
}

int CLayoutObject::ChangePropertyID(int propertyId, QVariant* value, int type, quint32& changeMask,
                                    CIdGenerator* idGenerator)
{
    if (!CLayoutObject::ValidatePropertyID(propertyId, value, type, idGenerator))
        return 0;
    int changed = 0;
    switch (propertyId) {
    case 1:
        SetVisible(value->toInt());
        changed = 1;
        break;
    case 2:
        changed = SetXPos(value->toInt());
        break;
    case 3:
        changed = SetYPos(value->toInt());
        break;
    case 4:
        changed = SetWidth(value->toInt());
        break;
    case 5:
        changed = SetHeight(value->toInt());
        break;
    }
    if (changed)
        changeMask |= 1;
    return changed;
}

void CLayoutObject::GetRect(QRect& rect) const
{
    rect = m_rect;
}

void CLayoutObject::SetRect(const QRect& rect)
{
    m_rect = rect;
}

int CLayoutObject::HitTest(const QPoint& point, float) const
{
    return m_rect.contains(point) ? 1 : 0;
}

void CLayoutObject::SetVisible(int visible)
{
    m_visible = visible;
}

int CLayoutObject::IsVisible() const
{
    return m_visible;
}

void CLayoutObject::Free() {}

void CLayoutObject::Draw(QPainter*) {}

int CLayoutObject::SetAngle(double)
{
    return 0;
}

double CLayoutObject::GetAngle() const
{
    return 0.0;
}

void CLayoutObject::DrawTracker(QPainter* painter, quint32 color, int handleSize)
{
    if (painter)
        LayoutTracker(m_rect, handleSize, AllowTrackerRotation()).Draw(*painter, color);
}

void CLayoutObject::DrawDragObject(QPainter* painter, const QRect* newRect, double, QSize newFrameSize,
                                   const QRect* oldRect, QSize oldFrameSize, QObject*)
{
    if (painter)
        LayoutTracker::DrawDragFrame(*painter, newRect, newFrameSize, oldRect, oldFrameSize);
}

int CLayoutObject::HitTestHandles(const QPoint& point, int handleSize) const
{
    return LayoutTracker(m_rect, handleSize, AllowTrackerRotation()).HitTest(point);
}

int CLayoutObject::TrackerHitTest(const QPoint& point, int handleSize) const
{
    return HitTest(point, 0.0f) ? LayoutTracker::hitInside : HitTestHandles(point, handleSize);
}

int CLayoutObject::MoveTo(const QPoint&)
{
    return 0;
}

int CLayoutObject::MoveCenterTo(const QPoint&)
{
    return 0;
}

int CLayoutObject::CouldBeSubsystem() const
{
    return 0;
}

int CLayoutObject::AllowTrackerMove() const
{
    return 1;
}

int CLayoutObject::AllowTrackerRotation() const
{
    return 0;
}

QRect CLayoutObject::GetPaintBounds() const
{
    return BoxEdges(m_rect.x(), m_rect.y(), BoxRight(m_rect), BoxBottom(m_rect)).adjusted(-1, -1, 1, 1);
}

float CLayoutObject::GetAspectRatio() const
{
    // A flat box has no ratio: 0 rather than an infinity that would spread into sizes.
    return m_rect.height() ? float(m_rect.width()) / float(m_rect.height()) : 0.0f;
}

int CLayoutObject::IsLayoutElement() const { return isKind(CLayoutElement::staticClass()); }
int CLayoutObject::IsElementWithLabel() const { return IsLayoutElement(); }
int CLayoutObject::IsTypedElement() const { return isKind(CLayoutTypedElement::staticClass()); }
int CLayoutObject::IsInput() const { return isKind(CLayoutInputElement::staticClass()); }
int CLayoutObject::IsOutput() const { return isKind(CLayoutOutputElement::staticClass()); }
int CLayoutObject::IsAuxRelay() const { return isKind(CLayoutAuxRelay::staticClass()); }
int CLayoutObject::IsReset() const { return isKind(CLayoutResetElement::staticClass()); }
int CLayoutObject::IsLogicBlock() const { return isKind(CLayoutLogicBlock::staticClass()); }
int CLayoutObject::IsResetLogicBlock() const { return isKind(CLayoutResetLogicBlock::staticClass()); }
int CLayoutObject::IsBridge() const { return isKind(CLayoutBridge::staticClass()); }
int CLayoutObject::IsBridgeParalel() const { return isKind(CLayoutBridgeParalel::staticClass()); }
int CLayoutObject::IsSafetyRelay() const { return isKind(CLayoutSafetyRelay::staticClass()); }
int CLayoutObject::IsPLC() const { return isKind(CLayoutPLC::staticClass()); }
int CLayoutObject::IsIOModule() const { return isKind(CLayoutIOModule::staticClass()); }
int CLayoutObject::IsContainer() const { return isKind(CLayoutContainer::staticClass()); }
int CLayoutObject::IsESSElement() const { return isKind(CLayoutESSElement::staticClass()); }
int CLayoutObject::IsEMSElement() const { return isKind(CLayoutEMSElement::staticClass()); }
int CLayoutObject::IsPictogram() const { return isKind(CLayoutPictogram::staticClass()); }
int CLayoutObject::IsLayoutLink() const { return isKind(CLayoutLink::staticClass()); }

int CLayoutObject::IsLogicSB() const
{
    return IsPLC() || IsSafetyRelay() || IsIOModule() || IsESSElement() ? 1 : 0;
}

int CLayoutObject::IsValidable() const
{
    return dynamic_cast<const CValidableElement*>(this) ? 1 : 0;
}

} // namespace LayoutMatrixSpace
