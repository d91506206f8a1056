#include "plcalc/diagram/CPLDiagramData.h"

#include "services/IAppInterface.h"
#include "layout/CLayoutElement.h"
#include "plcalc/Subsistema.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

#include <vector>

namespace PerformanceLevelCalculation {

namespace {

// A subsystem's channel by number: 1 first, 2 second (the test channel in category 2),
// 3 test; null for any other number.
template <class Subsystem>
auto* channelByNumber(Subsystem& subsystem, int channel)
{
    decltype(subsystem.GetFirstChannel()) found = nullptr;
    if (channel == 1)
        found = subsystem.GetFirstChannel();
    else if (channel == 2)
        found = subsystem.GetSecondChannel();
    else if (channel == 3)
        found = subsystem.GetTestChannel();
    return found;
}

// The elements of a source block, found through the context for a graphic block.
long contextOfSource(const SubsystemBase& source, long elementsContext)
{
    return dynamic_cast<const SubsistemaPLGfx*>(&source) ? elementsContext : 0;
}

void showConversionError(const QString& text)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

// 1 when every block has block data and every element stands on a layout element: only
// then does a conversion touch the element map.
int isConvertible(PLChannelInterface* channel, long context)
{
    if (!channel)
        return 0;
    for (PLBlockInterface* block : channel->ToVectorOfBlockInterfaces()) {
        if (!dynamic_cast<const PLCommonBlockInterface*>(block))
            return 0;
        for (const BElement* element : std::as_const(*block).GetBlockElements(context)) {
            if (!element->IsLinkedToLayout())
                return 0;
        }
    }
    return 1;
}

} // namespace

std::vector<int> CPLDiagramData::ChannelsOfCategory(int category)
{
    if (category == CategoryB || category == Category1)
        return {1};
    if (category == Category2)
        return {1, 3};
    return {1, 2};
}

long CPLDiagramData::TransformSBToPLGfxData(long layoutId, SubsystemBase* source, int reuseElement, int replaceImage)
{
    if (!source)
        return 0;
    SubsistemaPLGfx subsystem;
    subsystem.CopyBasicInfo(source, 1);
    if (source->IsPLDirect()) {
        long elementId = layoutId != BElement::NoLayoutElement ? GetElRefByLayoutId(layoutId) : -1;
        if (elementId != -1 && !reuseElement) {
            showConversionError(QStringLiteral("ERROR: Layout element is already defined %1").arg(layoutId));
            return 0;
        }
        if (elementId == -1) {
            BElement element;
            element.SetName(SafeFormat(GetDefaultEmptyName(), {qlonglong(layoutId)}));
            element.SetLayoutElementId(layoutId);
            elementId = AddElement(element);
            if (elementId < 1)
                return 0;
        }
        subsystem.SetDirectElementRef(elementId);
    } else {
        const std::vector<int> channels = ChannelsOfCategory(subsystem.GetCategory());
        const long context = contextOfSource(*source, elementsContext());
        for (int channel : channels) {
            if (!isConvertible(channelByNumber(*source, channel), context)) {
                showConversionError(QStringLiteral("ERROR: Could not create subsystem for PL Diagram"));
                return 0;
            }
        }
        for (int channel : channels)
            TransformSBChToSBPLGfxCh(source, &subsystem, channel);
    }
    if (replaceImage)
        ReplaceLayoutElementImageWithSBImage(layoutId, source, 0);
    const long id = AddSubsystem(subsystem);
    if (!id)
        return 0;
    // The layout elements record the subsystem standing on them, a direct one too.
    std::set<long> layoutIds;
    GetAllLayoutIdRefs(id, layoutIds, true);
    for (long carrier : layoutIds) {
        LayoutMatrixSpace::CLayoutElement* element = FindLayoutElementByLayoutId(carrier);
        if (LayoutMatrixSpace::CIdRefList* references = element ? element->GetSBRefs() : nullptr)
            references->IdRefAdd(id);
    }
    return id;
}

int CPLDiagramData::ReplaceSubsystem(long subsystemId, SubsystemBase* source, long layoutId, int copyFlag)
{
    SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
    if (!source || !subsystem)
        return 0;
    const bool direct = source->IsPLDirect() != 0;
    const long carrier = GetElRefByLayoutId(layoutId);
    // An element of this subsystem alone goes with the old content; any other keeps its place.
    if (direct && carrier != -1 && !(subsystem->IsElementRefOnSB(carrier) && IsUniqueElIdRef(carrier))) {
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(QStringLiteral("Layout element is already defined as an element reference"),
                              MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return 0;
    }
    // A source the channels cannot take leaves the subsystem whole rather than half replaced.
    if (!direct) {
        const long context = contextOfSource(*source, elementsContext());
        for (int channel : ChannelsOfCategory(source->GetCategory())) {
            if (!isConvertible(channelByNumber(*source, channel), context))
                return 0;
        }
    }
    std::set<long> formerLayoutIds;
    GetAllLayoutIdRefs(subsystemId, formerLayoutIds, true);
    const long formerDirect = subsystem->GetDirectElementRef();

    subsystem->DeleteChannels();
    subsystem->CopyBasicInfo(source, copyFlag);
    ReplaceLayoutElementImageWithSBImage(layoutId, source, 1);

    int result = 1;
    if (!direct) {
        for (int channel : ChannelsOfCategory(source->GetCategory())) {
            if (!TransformSBChToSBPLGfxCh(source, subsystem, channel))
                result = 0;
        }
    } else {
        for (long former : {formerDirect, carrier}) {
            if (former != -1 && IsNonReferencedEl(former))
                DeleteElementRef(former);
        }
        BElement element;
        element.SetLayoutElementId(layoutId);
        const long elementId = AddElement(element);
        if (elementId) {
            GetElById(elementId)->SetName(SafeFormat(GetDefaultEmptyName(), {qlonglong(elementId)}));
            subsystem->SetDirectElementRef(elementId);
        } else {
            result = 0;
        }
    }

    for (long former : formerLayoutIds) {
        if (FindElIdRefByLayoutId(subsystemId, former) != -1)
            continue;
        DeleteSBRefFromLayoutElement(subsystemId, former);
        const long elementId = GetElRefByLayoutId(former);
        if (elementId != -1 && IsNonReferencedEl(elementId))
            DeleteElementRef(elementId);
    }
    std::set<long> layoutIds;
    GetAllLayoutIdRefs(subsystemId, layoutIds, true);
    for (long id : layoutIds) {
        LayoutMatrixSpace::CLayoutElement* layoutElement = FindLayoutElementByLayoutId(id);
        if (LayoutMatrixSpace::CIdRefList* references = layoutElement ? layoutElement->GetSBRefs() : nullptr)
            references->IdRefAdd(subsystemId);
    }
    return result;
}

int CPLDiagramData::TransformSBChToSBPLGfxCh(SubsystemBase* source, SubsistemaPLGfx* target, int channel)
{
    PLChannelInterface* from = source ? channelByNumber(*source, channel) : nullptr;
    SCanalPLGfx* to = target ? dynamic_cast<SCanalPLGfx*>(channelByNumber(*target, channel)) : nullptr;
    const long context = source ? contextOfSource(*source, elementsContext()) : 0;
    if (!from || !to || !isConvertible(from, context))
        return 0;
    to->SetMTTFd(from->GetMTTFd());
    to->SetTest(from->IsTestCh());
    to->SetTrimmed(from->IsTrimmed());
    int result = 1;
    for (PLBlockInterface* block : from->ToVectorOfBlockInterfaces()) {
        BloquePLGfx converted(*dynamic_cast<const PLCommonBlockInterface*>(block));
        for (const BElement* element : std::as_const(*block).GetBlockElements(context)) {
            // A layout element stands for one element of the model: the source updates it.
            long id = GetElRefByLayoutId(element->GetLayoutElementId());
            if (id == -1)
                id = AddElement(*element);
            else
                GetElById(id)->Copy(*element);
            if (id > 0)
                converted.AddElementRefToBl(id);
            else
                result = 0;
        }
        to->AddBlock(converted);
    }
    return result;
}

int CPLDiagramData::TransformToOldSubsystem(long subsystemId, Subsistema& target) const
{
    const SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
    if (!subsystem)
        return 0;
    // A channel naming an element the map lacks leaves the target as it was.
    const SCanalPLGfx* secondSource =
        subsystem->GetCategory() == Category2 ? subsystem->GetTestChannelGfx() : subsystem->GetRealSecondChannel();
    if (!subsystem->GetFirstChannelGfx()->HasElementsIn(ElementsMap) || !secondSource->HasElementsIn(ElementsMap))
        return 0;

    subsystem->CopyToOldSubsystem(&target, ElementsMap);
    target.SetLayoutId(-1);
    const std::set<LayoutMatrixSpace::CLayoutElement*> layoutElements = GetLayoutElementsBySB(subsystemId);
    if (layoutElements.size() == 1) {
        const LayoutMatrixSpace::CLayoutElement* element = *layoutElements.begin();
        if (target.GetReference().isEmpty())
            target.SetReference(element->GetProductRef());
        if (target.GetManufacturer().isEmpty())
            target.SetManufacturer(element->GetManufacturer());
        if (target.GetDocumentation().isEmpty())
            target.SetDocumentation(element->GetDocumentation());
        target.SetLayoutId(element->GetId());
    }
    return 1;
}

} // namespace PerformanceLevelCalculation
