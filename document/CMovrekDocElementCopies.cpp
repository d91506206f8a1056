#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentFrame.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutElementFactory.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutTypedElement.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutIOModule;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutLogicBlock;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;
using LayoutMatrixSpace::CLayoutTypedElement;

namespace {

// A message of the language database naming the element in its "%s".
void showElementMessage(const char* key, const QString& englishDefault, const QString& subject, unsigned style)
{
    if (IAppInterface* app = IAppInterface::instance()) {
        QString text = app->Text(QStringLiteral("RODEDEZAV_UI"), QLatin1String(key), englishDefault);
        app->DoMessageBox(text.replace(QLatin1String("%s"), subject), MsgBox::MB_OK | style);
    }
}

// Each end of each link is re-pointed once, so that an id that is both an old and a new one
// ({5 -> 6, 6 -> 7}) does not carry the links of one element over to another.
void remapLinkEnds(CLayoutObjectList& links, const std::map<long, long>& newIds)
{
    for (CLayoutObject* object : links) {
        auto* link = static_cast<CLayoutLink*>(object);
        if (const auto input = newIds.find(link->GetInputId()); input != newIds.end())
            link->SetInputId(input->second);
        if (const auto output = newIds.find(link->GetOutputId()); output != newIds.end())
            link->SetOutputId(output->second);
    }
}

// The PLC set anew without its parameters: SetPLC keeps them when the PLC stays the same.
void resetPLC(CLayoutTypedElement& element, long plcId)
{
    element.SetPLC(plcId, 1);
    element.GetPLCParams()->Clear();
}

} // namespace

// ---------------------------------------------------------------- copies of one element

int CMovrekDoc::DuplicateElementData(CLayoutElement* source, CLayoutElement* target,
                                     CLayoutElement::copyFlags flags)
{
    if (!source || !target)
        return 0;
    if (source->IsContainer() && target->IsContainer()) {
        auto* from = static_cast<CLayoutContainer*>(source);
        CLayoutObjectList unsettled;
        const int copied = CopyContainerAndElements(from, static_cast<CLayoutContainer*>(target), flags, nullptr,
                                                    unsettled);
        if (copied < from->GetCountOfClass(CLayoutElement::staticClass())) {
            QString tag;
            from->GetTagId(tag);
            showElementMessage("MSG_WARNINGCONCOPY",
                               QStringLiteral("WARNING: Some elements on container '%s' could not be copied"), tag,
                               MsgBox::MB_ICONEXCLAMATION);
        }
    } else {
        const CWaitCursor wait;
        target->CopyInfo(source, flags);
        ReplicatePLData(source, target, flags, 0);
    }
    if (flags & CLayoutElement::CopyLinks)
        CopyElementLinks(source, target, flags);
    SetAlertstatusforElement(target);
    return 1;
}

CLayoutElement* CMovrekDoc::DuplicateLayoutElement(const CLayoutElement* source, CLayoutElement::copyFlags flags,
                                                   int offset, int insert)
{
    if (!source)
        return nullptr;
    CLayoutElement* copy = elementFactory().Create(source, quint32(LayoutObjects.size()), flags, offset);
    if (!copy || !insert)
        return copy;
    if (CLayoutContainer* container = source->GetContainer()) {
        container->Add(copy);
        copy->SetContainer(container);
        container->UpdateContainerElementRects();
    } else {
        LayoutObjects.push_back(copy);
    }
    return copy;
}

int CMovrekDoc::CopyContainerAndElements(CLayoutContainer* source, CLayoutContainer* target,
                                         CLayoutElement::copyFlags flags, const std::map<long, long>* plcMap,
                                         CLayoutObjectList& unsettled)
{
    if (!source || !target)
        return 0;
    target->CopyInfo(source, flags);
    ReplicatePLData(source, target, flags, 0);
    LayoutMatrixSpace::CLayoutElementFactory factory = elementFactory();
    CLayoutContainer::ElementCopies pairs;
    const int copied = source->CopyElements(
        target, flags, pairs, [&factory](const CLayoutElement* element, CLayoutElement::copyFlags elementFlags) {
            return factory.Create(element, elementFlags);
        });
    const auto mappedPLC = [plcMap](long plcId) -> std::optional<long> {
        if (!plcMap)
            return std::nullopt;
        const auto mapped = plcMap->find(plcId);
        return mapped == plcMap->end() ? std::nullopt : std::optional<long>(mapped->second);
    };
    for (const auto& [from, copy] : pairs) {
        if (from->IsTypedElement()) {
            const auto* typedSource = static_cast<const CLayoutTypedElement*>(from);
            auto* typed = static_cast<CLayoutTypedElement*>(copy);
            if (const std::optional<long> plcId = mappedPLC(typedSource->GetPLC())) {
                typed->SetPLC(*plcId, 0);
            } else if (!VerifyPLCForElement(typedSource->GetPLC(), typedSource)) {
                resetPLC(*typed, typedSource->GetPLC());
                unsettled.push_back(copy);
            }
        } else if (from->IsIOModule()) {
            const long sourcePLC = static_cast<const CLayoutIOModule*>(from)->GetPLC();
            const std::optional<long> plcId = mappedPLC(sourcePLC);
            static_cast<CLayoutIOModule*>(copy)->SetPLC(plcId.value_or(sourcePLC));
            if (!plcId)
                unsettled.push_back(copy);
        }
    }
    // An element whose PL data came along with another's is not replicated again.
    std::set<long> handled;
    for (const auto& [from, copy] : pairs) {
        if (!handled.insert(from->GetId()).second)
            continue;
        for (const auto& replicated : ReplicatePLData(from, copy, flags, 0))
            handled.insert(replicated.first->GetId());
    }
    return copied;
}

// ---------------------------------------------------------------- pasting a set of elements

void CMovrekDoc::settleCopySBRefs(CLayoutElement& copy, CLayoutElement::copyFlags flags)
{
    if (flags & CLayoutElement::CopyPLDiagramData)
        return;
    copy.RemoveAllSBRefs();
}

CLayoutElement* CMovrekDoc::pasteCopy(const CLayoutElement& source, CLayoutElement::copyFlags flags,
                                      std::map<long, long>& newIds)
{
    long id = -1;
    if (!GenerateLayoutIdForElementType(qint16(source.GetType()), id)) {
        showElementMessage("MSG_ERRORNOINSERT",
                           QStringLiteral("ERROR: Could not insert element '%s' into layout, maybe ID limit was "
                                          "reached."),
                           source.GetDescription(), MsgBox::MB_ICONERROR);
        return nullptr;
    }
    CLayoutElement* copy = source.Duplicate(flags);
    if (!copy) {
        LayoutIdGenerator.FreeId(qint16(source.GetType()), id);
        return nullptr;
    }
    copy->SetId(id);
    settleCopySBRefs(*copy, flags);
    newIds.emplace(source.GetId(), id);
    if (source.IsContainer())
        renumberContents(static_cast<const CLayoutContainer&>(source), static_cast<CLayoutContainer&>(*copy), flags,
                         newIds);
    return copy;
}

void CMovrekDoc::renumberContents(const CLayoutContainer& source, CLayoutContainer& copy,
                                  CLayoutElement::copyFlags flags, std::map<long, long>& newIds)
{
    // The copy holds the copies of the source's contents in their order; one for which no id
    // is left keeps the one it had.
    const std::vector<CLayoutElement*> held = source.GetContainedElements();
    const std::vector<CLayoutElement*> copies = copy.GetContainedElements();
    for (size_t index = 0; index < std::min(held.size(), copies.size()); ++index) {
        CLayoutElement& contained = *copies[index];
        long id = -1;
        if (GenerateLayoutIdForElementType(qint16(contained.GetType()), id)) {
            contained.SetId(id);
            newIds.emplace(held[index]->GetId(), id);
        }
        settleCopySBRefs(contained, flags);
        if (contained.IsContainer())
            renumberContents(static_cast<const CLayoutContainer&>(*held[index]),
                             static_cast<CLayoutContainer&>(contained), flags, newIds);
    }
}

void CMovrekDoc::settlePastedPLC(CLayoutElement& copy, const std::map<long, long>& plcMap,
                                 CLayoutObjectList& unsettled)
{
    if (copy.IsIOModule()) {
        auto& module = static_cast<CLayoutIOModule&>(copy);
        if (const auto mapped = plcMap.find(module.GetPLC()); mapped != plcMap.end())
            module.SetPLC(mapped->second);
        else
            unsettled.push_back(&copy);
        return;
    }
    auto& typed = static_cast<CLayoutTypedElement&>(copy);
    if (const auto mapped = plcMap.find(typed.GetPLC()); mapped != plcMap.end()) {
        typed.SetPLC(mapped->second, 0);
    } else if (!VerifyPLCForElement(typed.GetPLC(), &typed)) {
        resetPLC(typed, typed.GetPLC());
        unsettled.push_back(&copy);
    }
}

int CMovrekDoc::InsertElementsIntoLayout(QWidget* view, CLayoutObjectList& elements, CLayoutObjectList& links,
                                         QPoint& point, CLayoutElement::copyFlags flags,
                                         CLayoutObjectList& unsettled, std::map<long, long>* copiedIds)
{
    if (!IsEditAllowed() || !m_frame || !m_frame->IsLayoutView(view) || elements.empty())
        return 0;
    point = m_frame->LayoutClientToDoc(view, m_frame->ScreenToClient(view, point));
    DeleteMissingLinks(elements, links);
    std::map<long, long> newIds;
    std::map<long, long> plcIds;
    std::vector<CLayoutLogicBlock*> logicBlocks;
    const bool single = elements.size() == 1;
    for (CLayoutObject* object : elements) {
        const auto* source = dynamic_cast<const CLayoutElement*>(object);
        CLayoutElement* copy = source ? pasteCopy(*source, flags, newIds) : nullptr;
        if (!copy)
            continue;
        if (single)
            copy->MoveCenterTo(point);
        else
            copy->MoveTo(point);
        LayoutObjects.push_back(copy);
        invalidateLayoutRect(view, *copy->GetRect());
        if (copy->IsPLC())
            plcIds.emplace(source->GetId(), copy->GetId());
        // Only the PLCs pasted before it are known to the copy.
        if (!copy->IsContainer() && (copy->IsInput() || copy->IsOutput() || copy->IsIOModule()))
            settlePastedPLC(*copy, plcIds, unsettled);
        if (copy->IsLogicBlock())
            logicBlocks.push_back(static_cast<CLayoutLogicBlock*>(copy));
        m_frame->SelectLayoutObject(view, copy, 0, 1);
    }
    remapLinkEnds(links, newIds);
    for (CLayoutLogicBlock* block : logicBlocks)
        if (block->GetLogicExp().GetParamCount() > 0)
            block->GetLogicExp().ReplaceInputIds(newIds);
    AddLinksToLayout(0, 0, &links);
    if (copiedIds)
        copiedIds->insert(newIds.begin(), newIds.end());
    // The inserted elements are the project's now: closing it must not lose them unasked.
    if (!newIds.empty())
        SetModifiedFlag(true);
    return 1;
}
