#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutSafetyRelay.h"

using LayoutMatrixSpace::CLayoutAuxRelay;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutObjectList;
using LayoutMatrixSpace::CLayoutSafetyRelay;

namespace {

const QString PickInputSection = QStringLiteral("MOVREK_UI");
const QString PickInputCaption = QStringLiteral("CAPTION_PICKTINPUT");

bool startsSafetyFunctionLink(const CLayoutElement& element, const CLayoutObjectList& links)
{
    return element.IsSourceForSafetyFunctionLink(&links) == 1;
}

// Outputs end safety functions, and so does an auxiliary relay that drives nothing further.
bool endsSafetyFunction(const CLayoutElement& element, const CLayoutObjectList& links)
{
    return element.IsOutput()
        || (element.IsAuxRelay() && static_cast<const CLayoutAuxRelay&>(element).WorksAsOutput(&links) == 1);
}

// The safety relay whose table records a link from the source: the source itself, or the
// first safety relay feeding an auxiliary relay; null for any other source.
CLayoutSafetyRelay* recordingRelay(CLayoutElement& source, const CLayoutObjectList& links)
{
    if (source.IsSafetyRelay())
        return static_cast<CLayoutSafetyRelay*>(&source);
    if (source.IsAuxRelay())
        return static_cast<CLayoutAuxRelay&>(source).GetFirstAdjacentSafetyRelayLink(&links);
    return nullptr;
}

} // namespace

long CMovrekDoc::ChooseSafetyFunctionForElement(CLayoutElement* first, CLayoutElement* second)
{
    const IAppInterface* app = IAppInterface::instance();
    if (m_plModule != PLDiagramModel || !app || !app->IsAskUserSFOnSRSWhenLinking() || !first || !second)
        return LinkRecordsNoSafetyFunction;
    CLayoutElement* source = startsSafetyFunctionLink(*first, LayoutLinks) ? first : second;
    CLayoutElement* target = second->IsOutput() || second->IsAuxRelay() ? second : first;
    if (source == target || !endsSafetyFunction(*target, LayoutLinks)
        || !startsSafetyFunctionLink(*source, LayoutLinks))
        return LinkRecordsNoSafetyFunction;

    long chosen = LinkRecordsNoSafetyFunction;
    if (!m_dialogs || !m_dialogs->ChooseLayoutSafetyFunction(*this, target->GetAccessPointId(), chosen))
        return LinkGivenUp;
    CLayoutSafetyRelay* relay = recordingRelay(*source, LayoutLinks);
    if (!relay)
        return chosen;
    CLayoutObjectList inputs;
    relay->GetTerminalElementsOfClass(&LayoutLinks, CLayoutInputElement::staticClass(), 2, inputs, 1, 1);
    const CLayoutElement* input = nullptr;
    if (inputs.size() == 1) {
        input = static_cast<const CLayoutElement*>(inputs.front());
    } else if (inputs.size() > 1 && chosen >= 1) {
        std::vector<CLayoutElement*> picked;
        if (!m_dialogs->PickLayoutElementsFromList(*this, inputs, PickInputSection, PickInputCaption, 1, picked)
            || picked.size() != 1)
            return LinkGivenUp;
        input = picked.front();
    } else {
        return chosen;
    }
    // The relay realises the safety function, so its table, not the link, keeps it.
    if (relay->GetSFTable().Add(chosen, input->GetId(), target->GetId()))
        SetModifiedFlag(true);
    return LinkRecordsNoSafetyFunction;
}
