#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutTypedElement.h"
#include "platform/CWaitCursor.h"

#include <algorithm>

using LayoutMatrixSpace::CAccesoryList;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutIOModule;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;
using LayoutMatrixSpace::CLayoutTypedElement;
using LayoutMatrixSpace::CValidableElement;

namespace {

const QString DocIdsSection = QStringLiteral("RODEDEZAV_UI");

bool layoutHasElements(const CLayoutObjectList& objects)
{
    return std::ranges::any_of(objects, [](const CLayoutObject* object) { return object->IsLayoutElement(); });
}

bool hasOSSDs(const CLayoutElement& element)
{
    return element.IsInput() && static_cast<const CLayoutInputElement&>(element).GetOSSDs().GetCount() > 0;
}

// The records that links keep under an element's id: the OSSDs of an input they carry and
// the step-by-step tests of an output.
void moveLinkRecordsToId(const CLayoutObjectList& links, long oldId, long newId)
{
    for (CLayoutObject* object : links) {
        auto* link = static_cast<CLayoutLink*>(object);
        if (link->HasOSSDsEntriesForInput(oldId)) {
            LayoutMatrixSpace::CLinkOSSDMap::Map ossds;
            link->CopyOSSDsMap(ossds);
            const std::set<long> carried = std::move(ossds[oldId]);
            ossds.erase(oldId);
            ossds[newId].insert(carried.begin(), carried.end());
            link->ReplaceOSSDsMap(ossds);
        }
        if (const LayoutMatrixSpace::ValidationParamList* tests = link->GetStepbyStepValParams(oldId, 0)) {
            link->ReplaceStepByStepValParams(newId, *tests);
            link->DeleteValidationForOutput(oldId);
        }
    }
}

} // namespace

int CMovrekDoc::InitializeIdGenerator(CIdGenerator& generator, const std::map<uint16_t, MatrixTableItem>& types,
                                      int keep)
{
    if (types.empty())
        return 0;
    if (!keep)
        generator.Free();
    for (const auto& [type, item] : types)
        generator.AddGenForType(qint16(type), quint32(item.Codigo));
    return 1;
}

int CMovrekDoc::GenerateLayoutIdForElementType(qint16 type, long& id)
{
    id = LayoutIdGenerator.GetId(type);
    return id >= 0 ? 1 : 0;
}

int CMovrekDoc::IsLayoutElementIdInRange(const CLayoutElement* element) const
{
    long first = 0;
    long last = 0;
    return element && LayoutIdGenerator.GetRangeForId(qint16(element->GetType()), first, last)
            && element->GetId() >= first && element->GetId() <= last
        ? 1
        : 0;
}

int CMovrekDoc::ReplaceIdInElementLinks(long oldId, long newId, CLayoutObjectList* links)
{
    if (!links)
        return 0;
    int changed = 0;
    for (CLayoutObject* object : *links) {
        auto* link = static_cast<CLayoutLink*>(object);
        if (link->GetInputId() == oldId) {
            link->SetInputId(newId);
            ++changed;
        } else if (link->GetOutputId() == oldId) {
            link->SetOutputId(newId);
            ++changed;
        }
    }
    return changed;
}

int CMovrekDoc::CleanUnusedIds()
{
    int released = 0;
    for (qint16 type : LayoutIdGenerator.GetTypes()) {
        const std::set<quint32>& used = LayoutIdGenerator.GetGenForType(type)->GetUsedIds();
        const auto stale = std::ranges::find_if(used, [this](quint32 id) { return !LayoutFindElementById(long(id)); });
        if (stale != used.end()) {
            LayoutIdGenerator.FreeId(type, long(*stale));
            ++released;
        }
    }
    return released;
}

int CMovrekDoc::ChangeIdsForProject(int ask)
{
    IAppInterface* app = IAppInterface::instance();
    if (!app || ask != 1 || layoutHasElements(LayoutObjects) || !IsEditAllowed())
        return 0;
    const QString question = app->Text(DocIdsSection, QStringLiteral("MSG_ASK_CHGIDS"),
                                       QStringLiteral("There are no elements on the layout. Do you want to change "
                                                      "element's identifiers before creating new elements?"));
    if (app->DoMessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES
        || app->DoElementEditorDlg() != MsgBox::IDOK)
        return 0;
    const int initialized = InitializeIdGenerator(LayoutIdGenerator, app->GetLayoutElementsMap(), 0);
    if (initialized)
        SetModifiedFlag(true);
    return initialized;
}

void CMovrekDoc::followRenumberedElement(CLayoutElement& element, long oldId, long newId)
{
    if (element.IsInput()) {
        if (hasOSSDs(element))
            RemoveInputFromLogicExpressions(element);
        else
            ReplaceInputInLogicBlocks(oldId, newId);
    }
    if (element.IsInput() || element.IsOutput())
        ReplaceIOInSafetyRelays(oldId, newId);
    moveLinkRecordsToId(LayoutLinks, oldId, newId);
    if (!element.IsPLC())
        return;
    // The elements wired to a PLC name it by its id.
    CLayoutObjectList wired;
    LayoutGetAllElementsOfClass(wired, CLayoutTypedElement::staticClass(), 1, 0);
    LayoutGetAllElementsOfClass(wired, CLayoutIOModule::staticClass(), 1, 1);
    for (CLayoutObject* object : wired) {
        if (object->IsIOModule()) {
            if (auto* module = static_cast<CLayoutIOModule*>(object); module->GetPLC() == oldId)
                module->SetPLC(newId);
        } else if (auto* typed = static_cast<CLayoutTypedElement*>(object); typed->GetPLC() == oldId) {
            typed->SetPLC(newId, 0);
        }
    }
}

int CMovrekDoc::Renumerate(qint16 type, long newFirstId, long count, const MatrixElementRow& row)
{
    if (!IsEditAllowed())
        return 0;
    if (!layoutHasElements(LayoutObjects)) {
        IAppInterface* app = IAppInterface::instance();
        return app ? app->UpdateMatrixElementData(row) : 0;
    }
    CLayoutObjectList listed;
    qint16 conflicting = -1;
    CSeqIdGen* sequence = LayoutIdGenerator.GetGenForType(type);
    if (!sequence || !GetLayoutElementLstOfType(type, listed)
        || !LayoutIdGenerator.CanRenumerate(type, newFirstId, count, conflicting))
        return 0;
    // A block that reaches into ids other elements carry would give two elements one id,
    // and replacing ids one element after the other would then rewrite the references of
    // an element already renumbered.
    long id = newFirstId;
    for (CLayoutObject* object : listed) {
        const CLayoutElement* holder = LayoutFindElementById(id++);
        if (holder && holder != object)
            return 0;
    }

    CWaitCursor wait;
    id = newFirstId;
    for (CLayoutObject* object : listed) {
        auto* element = static_cast<CLayoutElement*>(object);
        const long oldId = element->GetId();
        followRenumberedElement(*element, oldId, id);
        sequence->FreeId(quint32(oldId));
        element->SetId(id++);
    }
    sequence->Reset(quint32(newFirstId));
    for (CLayoutObject* object : listed)
        LayoutIdGenerator.MarkID(type, static_cast<CLayoutElement*>(object)->GetId());
    SetModifiedFlag(true);
    UpdateAllViews(nullptr, 0);
    return 1;
}

int CMovrekDoc::ChangeElementId(CLayoutElement* element, qint16 previousType, CLayoutObjectList& removedLinks)
{
    if (!element || !element->IsElementWithLabel() || !IsEditAllowed())
        return 0;
    if (const LayoutMatrixSpace::CIdRefList* references = element->GetSBRefs();
        references && references->IdRefGetcount() > 0)
        return 0;
    removedLinks.clear();
    const qint16 type = qint16(element->GetType());
    if (type == previousType)
        return 1;
    const long newId = LayoutIdGenerator.GetId(type);
    if (newId < 0) {
        ShowSymbolIdLimitError();
        return 0;
    }

    if (auto* validable = dynamic_cast<CValidableElement*>(element)) {
        validable->ResetValidation();
        validable->ClearValidationParams();
    }
    if (element->IsInput()) {
        auto* input = static_cast<CLayoutInputElement*>(element);
        input->DeleteLinkValidationsForOutputById(&LayoutLinks, -1);
        if (RemoveReferencesForInput(*input, removedLinks, 0, 0))
            input->GetOSSDs().RemoveAll();
    }
    if (auto* accessories = dynamic_cast<CAccesoryList*>(element))
        accessories->Clear();

    const long oldId = element->GetId();
    CSeqIdGen* previous = LayoutIdGenerator.GetGenForType(previousType);
    if (!previous || oldId < 0 || !previous->FindId(quint32(oldId))) {
        // The element keeps its id: the one drawn for it goes back.
        LayoutIdGenerator.FreeId(type, newId);
        return 1;
    }
    previous->FreeId(quint32(oldId));
    AlertManagerPL.Delete(oldId);
    followRenumberedElement(*element, oldId, newId);
    element->SetId(newId);
    SetModifiedFlag(true);
    return 1;
}
