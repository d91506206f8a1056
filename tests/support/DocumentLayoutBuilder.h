#pragma once

#include "document/CMovrekDoc.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElementFactory.h"
#include "layout/CLayoutLink.h"
#include "riskdata/CRiskZone.h"

#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

// Element types the layout fixtures give their elements.
namespace FixtureTypes {
constexpr qint16 Input = 3;
constexpr qint16 Output = 4;
constexpr qint16 Logic = 5;
constexpr qint16 SafetyRelay = 6;
constexpr qint16 Container = 7;
constexpr qint16 PLC = 8;
constexpr qint16 Reset = 10;
constexpr qint16 Bridge = 11;
constexpr qint16 Embedded = 26;
constexpr qint16 AuxRelay = 31;
constexpr qint16 IOModule = 32;
} // namespace FixtureTypes

// The element types the layout fixtures place.
namespace LayoutFixtureTypes {
enum : qint16 {
    InputType = 3, OutputType, LogicType, RelayType, ContainerType, PLCType,
    IOModuleType = 10, ESSType, AuxRelayType, BridgeType, ResetType,
};
} // namespace LayoutFixtureTypes

// The ids of the list in its order, 0 for an object that is no element.
inline std::vector<long> idsOf(const LayoutMatrixSpace::CLayoutObjectList& list)
{
    std::vector<long> ids;
    for (const LayoutMatrixSpace::CLayoutObject* object : list)
        ids.push_back(object->IsLayoutElement() ? static_cast<const LayoutMatrixSpace::CLayoutElement*>(object)->GetId()
                                                : 0);
    return ids;
}

// Places elements and links on a document's layout as the document keeps them: the document
// owns the top-level elements and every link, a container owns what it holds, and both ends
// of a link record its position in the document's link list.
class DocumentLayoutBuilder
{
public:
    explicit DocumentLayoutBuilder(CMovrekDoc& document) : m_document(document) {}

    // The element of the id and type, its id marked in use in its type's sequence.
    template <class Element>
    Element& place(long id, qint16 type, LayoutMatrixSpace::CLayoutContainer* container = nullptr)
    {
        auto* element = new Element;
        element->SetId(id);
        element->SetType(type, nullptr);
        if (container) {
            container->Add(element);
            element->SetContainer(container);
        } else {
            m_document.GetLayoutElementLst().push_back(element);
        }
        m_document.GetLayoutIdGenerator().MarkID(type, id);
        return *element;
    }

    // Every top-level element laid out with the document's layout fonts, as the program's
    // element factory lays out each element it makes.
    void layOutWithDocumentFonts()
    {
        const LayoutMatrixSpace::CLayoutElementFactory factory(&m_document.GetLayoutIdGenerator(),
                                                               &m_document.GetLayoutElementsFont(),
                                                               &m_document.GetLayoutElementsVertFont());
        for (LayoutMatrixSpace::CLayoutObject* element : m_document.GetLayoutElementLst())
            factory.InitializeCommonElementPicturesAndFonts(element);
    }

    LayoutMatrixSpace::CLayoutLink& link(LayoutMatrixSpace::CLayoutElement& source,
                                         LayoutMatrixSpace::CLayoutElement& target)
    {
        auto* link = new LayoutMatrixSpace::CLayoutLink;
        link->SetInputElement(&source);
        link->SetOutputElement(&target);
        link->SetFirstContainerId(-1);
        link->SetSubElementId(-1);
        LayoutMatrixSpace::CLayoutObjectList& links = m_document.GetLayoutLinkLst();
        links.push_back(link);
        source.AddLink(std::prev(links.end()));
        target.AddLink(std::prev(links.end()));
        return *link;
    }

    // A subsystem of the graphic PL model standing on the elements: each gets a model element of
    // its own in the subsystem's first channel and names the subsystem.
    void subsystem(long id, bool correct, std::initializer_list<LayoutMatrixSpace::CLayoutElement*> elements)
    {
        PerformanceLevelCalculation::CPLDiagramData& model = m_document.GetPLGfxData();
        PerformanceLevelCalculation::SubsistemaPLGfx& added = model.GetMapOfSubsystems()[id];
        added.SetCorrect(correct ? 1 : 0);
        PerformanceLevelCalculation::BloquePLGfx block;
        for (LayoutMatrixSpace::CLayoutElement* element : elements) {
            const long modelId = long(model.GetMapOfElements().size()) + 1;
            model.GetMapOfElements()[modelId].SetLayoutElementId(element->GetId());
            block.AddElementRefToBl(modelId);
            element->GetSBRefs()->IdRefAdd(id);
        }
        added.GetFirstChannelGfx()->AddBlock(block);
    }

    // A safety function of the graphic PL model over the subsystems, on an access point of the
    // project made for it.
    void safetyFunction(long id, std::initializer_list<long> subsystems)
    {
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(int(id));
        m_document.GetAccessPointsArray().Add(std::move(point));
        PerformanceLevelCalculation::FuncDataPLGfx& function = m_document.GetPLGfxData().GetSafetyFunctionMap()[id];
        function.SetAccessPointId(qint32(id));
        for (long subsystemId : subsystems)
            function.GetPLGfxSubsystems()->IdRefAdd(subsystemId);
    }

    // An access point of the project whose layout outline is the rectangle.
    RisksAssessmentSpace::CRiskZone& accessPoint(int id, const QRect& area)
    {
        using RisksAssessmentSpace::CRiskZone;
        auto zone = std::make_unique<CRiskZone>(CRiskZone::Rectangle, area.left(), area.top(), area.right() + 1,
                                                area.bottom() + 1);
        zone->SetID(id);
        zone->CopyDesignPointsToLayoutPoints();
        zone->DeleteDesignGeometry();
        CRiskZone& added = *zone;
        m_document.GetAccessPointsArray().Add(std::move(zone));
        return added;
    }

private:
    CMovrekDoc& m_document;
};
