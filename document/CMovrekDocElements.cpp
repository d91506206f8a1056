#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutElementFactory.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutTypedElement.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"

#include <QSize>

#include <cmath>
#include <iterator>
#include <memory>

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutElementFactory;
using LayoutMatrixSpace::CLayoutElementWithLabel;
using LayoutMatrixSpace::CLayoutESSElement;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;
using LayoutMatrixSpace::CLayoutPictogram;
using LayoutMatrixSpace::CLayoutTypedElement;

namespace {

// The function kinds of the element palette.
enum ElementKind : functionType {
    UnknownKind = -1,
    InputKind = 0,
    OutputKind,
    ContainerKind,
    LogicBlockKind,
    PictogramKind,
    ResetKind,
    ResetLogicKind,
    PLCKind,
    BridgeKind,
    SafetyRelayKind,
    AuxRelayKind,
    IOModuleKind,
    ESSKind,
    EMSKind,
};

// The grip of the access-point drawing, in layout units, that sizes new elements: the drawing
// view offers none of its own.
constexpr int GripSize = 50;
// Elements dropped into a container show it by their label.
const quint32 ContainedLabelColor = RGBValue(215, 215, 215);
// The container type drawn in yellow rather than the containers' grey.
constexpr elementDbTypes YellowContainerType = 34;
const quint32 YellowContainerColor = RGBValue(255, 255, 0);

bool isWideKind(functionType kind)
{
    return kind == ContainerKind || kind == ESSKind || kind == EMSKind;
}

} // namespace

LayoutMatrixSpace::CLayoutElementFactory CMovrekDoc::elementFactory()
{
    return CLayoutElementFactory(&LayoutIdGenerator, &m_layoutElementsFont, &m_layoutElementsVertFont);
}

QSize CMovrekDoc::CalculateLayoutElementSize(functionType kind) const
{
    const int side = std::max(1, int(std::trunc(3.0 * GripSize * m_defElementScale)));
    return isWideKind(kind) ? QSize(2 * side, side) : QSize(side, side);
}

// ---------------------------------------------------------------- drop

QPoint CMovrekDoc::onPage(const QPoint& centre, const QSize& page, const QSize& halfSize)
{
    // An element dropped beside the page, where no one sees it, is put on its nearest edge.
    if (page.isEmpty())
        return centre;
    return {qBound(halfSize.width(), centre.x(), qMax(halfSize.width(), page.width() - halfSize.width())),
            qBound(halfSize.height(), centre.y(), qMax(halfSize.height(), page.height() - halfSize.height()))};
}

CMovrekDoc::ElementDrop CMovrekDoc::DropElement(QWidget* view, const QPoint& clientPoint, elementDbTypes type,
                                                int openEditor, int offerIdChange)
{
    IAppInterface* app = IAppInterface::instance();
    if (!IsEditAllowed() || !m_frame || !m_frame->IsLayoutView(view))
        return {};
    ChangeIdsForProject(offerIdChange);
    m_frame->ActivateView(view);
    const functionType kind = app->GetLayoutElementFuncByTypeId(type);
    const QPoint point = onPage(m_frame->LayoutClientToDoc(view, clientPoint), m_frame->LayoutPageSize(view),
                                CalculateLayoutElementSize(kind));
    if (kind == UnknownKind) {
        app->ShowErrorMsgBox(QStringLiteral("MSG_ERRELTYPEUNK"), QStringLiteral("MOVREK_UI"),
                             MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION,
                             QStringLiteral("Unrecognized element type, maybe you're using a deprecated element type."));
        return {};
    }
    std::unique_ptr<CLayoutObject> made(elementFactory().Create(type, point, CalculateLayoutElementSize(kind), 0));
    auto* element = dynamic_cast<CLayoutElement*>(made.get());
    if (!element)
        return {};
    const long id = element->GetId();
    element->SetLabelOpt(m_nLabelDisplayOpt);
    if (m_layoutUpdateAPOnMove)
        element->SetAccessPointId(GetAccessPointIdByPoint(point, RisksAssessmentSpace::CRiskZone::LayoutOutline), 0);

    ElementPosition position;
    switch (kind) {
    case InputKind:
    case OutputKind:
    case LogicBlockKind:
    case ResetKind:
    case ResetLogicKind:
    case BridgeKind:
    case AuxRelayKind:
        position = DropTypedElement(dynamic_cast<CLayoutTypedElement*>(element), point, type, openEditor, view);
        break;
    case PLCKind:
    case SafetyRelayKind:
    case IOModuleKind:
        position = DropElementWithLabel(dynamic_cast<CLayoutElementWithLabel*>(element), point, openEditor, view);
        break;
    case ContainerKind:
        position = DropContainerElement(dynamic_cast<CLayoutContainer*>(element), point, type, view);
        break;
    case ESSKind:
    case EMSKind:
        position = DropESSElement(dynamic_cast<CLayoutESSElement*>(element), point, type, openEditor, view);
        break;
    case PictogramKind:
        position.placed = DropPictogram(dynamic_cast<CLayoutPictogram*>(element), point, type, openEditor, view);
        break;
    default:
        app->DoMessageBox(QStringLiteral("Unknow element type"), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        break;
    }
    if (!position) {
        if (id > 0)
            LayoutIdGenerator.FreeId(qint16(element->GetType()), id);
        return {};
    }
    made.release();
    SetModifiedFlag(true);
    if (kind == PictogramKind)
        return {element, ElementPosition()};
    return {element, position};
}

CMovrekDoc::ElementPosition CMovrekDoc::appendToLayout(CLayoutElement& element)
{
    LayoutObjects.push_back(&element);
    ElementPosition position;
    position.placed = true;
    position.inList = std::prev(LayoutObjects.end());
    return position;
}

CMovrekDoc::ElementPosition CMovrekDoc::placeInContainerAt(CLayoutElement& element, const QPoint& point,
                                                           QWidget* view)
{
    CLayoutContainer* container = GetContainerInPt(point, 1);
    if (!container || !container->AllowExtractAndInsert()
        || !container->CanContainElementsOfClass(element.GetRuntimeClass()))
        return {};
    element.SetAccessPointId(container->GetAccessPointId(), 0);
    element.SetLabelBkColor(ContainedLabelColor);
    element.SetContainer(container);
    ElementPosition position;
    position.placed = true;
    position.container = container;
    position.inContainer = container->Add(&element);
    container->UpdateContainerElementRects();
    if (view && m_frame) {
        m_frame->SelectLayoutObject(view, container, 1, 1);
        m_frame->ReturnToSelectTool(view);
    }
    return position;
}

void CMovrekDoc::finishDrop(CLayoutElement& element, int openEditor, QWidget* view)
{
    if (!view || !m_frame)
        return;
    if (openEditor)
        m_frame->EditLayoutElement(view, &element);
    m_frame->ReturnToSelectTool(view);
}

CMovrekDoc::ElementPosition CMovrekDoc::DropTypedElement(CLayoutTypedElement* element, const QPoint& point, int,
                                                         int openEditor, QWidget* view)
{
    if (!element || !view)
        return {};
    if (ElementPosition inContainer = placeInContainerAt(*element, point, view))
        return inContainer;
    const ElementPosition position = appendToLayout(*element);
    if (openEditor && !element->IsLogicBlock() && !element->IsBridge()) {
        finishDrop(*element, openEditor, view);
        // The editor may have given the element another id.
        if (element->GetId() != 0)
            LayoutIdGenerator.MarkID(qint16(element->GetType()), element->GetId());
    } else {
        LayoutIdGenerator.MarkID(qint16(element->GetType()), element->GetId());
    }
    return position;
}

CMovrekDoc::ElementPosition CMovrekDoc::DropElementWithLabel(CLayoutElementWithLabel* element, const QPoint& point,
                                                             int openEditor, QWidget* view)
{
    if (!element)
        return {};
    if (ElementPosition inContainer = placeInContainerAt(*element, point, view))
        return inContainer;
    const ElementPosition position = appendToLayout(*element);
    if (view)
        invalidateLayoutRect(view, *element->GetRect());
    finishDrop(*element, openEditor, view);
    return position;
}

CMovrekDoc::ElementPosition CMovrekDoc::DropContainerElement(CLayoutContainer* container, const QPoint&, int type,
                                                             QWidget* view)
{
    if (!container)
        return {};
    if (type == YellowContainerType)
        container->SetBkColor(YellowContainerColor);
    const ElementPosition position = appendToLayout(*container);
    if (view)
        invalidateLayoutRect(view, *container->GetRect());
    finishDrop(*container, 0, view);
    return position;
}

CMovrekDoc::ElementPosition CMovrekDoc::DropESSElement(CLayoutESSElement* element, const QPoint&, int,
                                                       int openEditor, QWidget* view)
{
    if (!element)
        return {};
    const ElementPosition position = appendToLayout(*element);
    if (view)
        invalidateLayoutRect(view, *element->GetRect());
    finishDrop(*element, openEditor, view);
    return position;
}

int CMovrekDoc::DropPictogram(CLayoutPictogram* pictogram, const QPoint&, int, int openEditor, QWidget* view)
{
    if (!pictogram || !m_frame || !m_frame->IsLayoutView(view))
        return 0;
    appendToLayout(*pictogram);
    invalidateLayoutRect(view, *pictogram->GetRect());
    finishDrop(*pictogram, openEditor, view);
    return 1;
}

// ---------------------------------------------------------------- creation and queries

CLayoutElement* CMovrekDoc::CreateElementFromType(elementDbTypes type)
{
    CLayoutObject* made = elementFactory().Create(type, 0);
    auto* element = dynamic_cast<CLayoutElement*>(made);
    if (!element) {
        delete made;
        return nullptr;
    }
    element->SetLabelOpt(m_nLabelDisplayOpt);
    long id = -1;
    if (GenerateLayoutIdForElementType(qint16(type), id) && id >= 1)
        element->SetId(id);
    return element;
}

void CMovrekDoc::InitializeElements(CLayoutObjectList& elements)
{
    const CLayoutElementFactory factory = elementFactory();
    for (CLayoutObject* object : elements) {
        auto* element = dynamic_cast<CLayoutElement*>(object);
        if (!element)
            continue;
        factory.InitializeCommonElementPicturesAndFonts(element);
        element->SetAccessPointId(-1, 0);
    }
}

CLayoutContainer* CMovrekDoc::GetContainerInPt(const QPoint& point, int mustAccept) const
{
    for (CLayoutObject* object : LayoutObjects) {
        if (!object->HitTest(point, 0) || !object->IsContainer() || object->IsESSElement())
            continue;
        auto* container = static_cast<CLayoutContainer*>(object);
        return !mustAccept || container->AllowExtractAndInsert() ? container : nullptr;
    }
    return nullptr;
}

int CMovrekDoc::GetAllLayoutsIdsOfClass(std::set<long>& ids, const std::set<const CRuntimeClass*>& classes) const
{
    for (const CLayoutObject* object : LayoutObjects) {
        if (!object->IsLayoutElement())
            continue;
        const auto* element = static_cast<const CLayoutElement*>(object);
        if (element->IsContainer())
            static_cast<const CLayoutContainer*>(element)->GetIdsOfType(ids, classes, 1);
        else if (classes.count(element->GetRuntimeClass()))
            ids.insert(element->GetId());
    }
    return int(ids.size());
}
