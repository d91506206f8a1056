#include "document/CMovrekDoc.h"

#include "document/IDocumentDialogs.h"
#include "layout/CAccesoryList.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutPictogram.h"
#include "layout/drawing/CElementImage.h"

#include <algorithm>

using LayoutMatrixSpace::CAccesoryList;
using LayoutMatrixSpace::CElementImage;
using LayoutMatrixSpace::CLayoutEMSElement;
using LayoutMatrixSpace::CLayoutESSElement;
using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutPictogram;

// ---------------------------------------------------------------- pictogram editor and element copy filter

ElementCopyFilterRequest ElementCopyFilterRequest::FromCopyFlags(quint32 flags)
{
    ElementCopyFilterRequest request;
    request.plData = (flags & CLayoutElement::CopyPLDiagramData) != 0;
    request.triggeredFunctions = (flags & CLayoutElement::CopyTriggeredFunctions) != 0;
    request.accessories = (flags & CLayoutElement::CopyAccessories) != 0;
    request.image = (flags & CLayoutElement::CopyImage) != 0;
    return request;
}

int CMovrekDoc::EditPictogram(QWidget* parent, CLayoutPictogram* pictogram)
{
    if (!pictogram || !m_dialogs || !IsEditAllowed())
        return 0;
    PictogramEdit edit;
    if (!m_dialogs->EditPictogram(parent, *this, *pictogram, edit))
        return 0;
    pictogram->SetAccessPointId(edit.accessPointId, 0);
    pictogram->SetDescription(edit.description);
    pictogram->SetLocation(edit.location);
    if (edit.picture)
        pictogram->SetPicture(std::move(edit.picture));
    SetModifiedFlag(true);
    return 1;
}

ElementCopyFilterRequest CMovrekDoc::CopyFilterOffer(const CLayoutElement& source) const
{
    const bool graphicModel = m_plModule == PLDiagramModel;
    const auto* container = dynamic_cast<const CLayoutContainer*>(&source);
    ElementCopyFilterRequest offer;
    if (container) {
        const std::vector<CLayoutElement*> contained = container->GetContainedElements();
        offer.links = !contained.empty();
        offer.plData = graphicModel && std::ranges::any_of(contained, [](const CLayoutElement* element) {
                           return element->HasSBRefs() != 0;
                       });
    } else {
        offer.links = source.GetLinkCount() > 0;
        offer.plData = source.CouldBeSubsystem() && source.HasSBRefs();
    }
    offer.triggeredFunctions = graphicModel && (source.IsOutput() || source.IsSafetyRelay());
    offer.accessories = dynamic_cast<const CAccesoryList*>(&source) != nullptr;
    offer.image = dynamic_cast<const CElementImage*>(&source) != nullptr || (container && !container->IsEmpty());
    return offer;
}

int CMovrekDoc::ShowCopyLayoutElementDlg(CLayoutElement* source, CLayoutElement* target)
{
    if (!source || !target || !m_dialogs || !IsEditAllowed())
        return 0;
    quint32 flags = 0;
    if (!m_dialogs->ChooseElementCopyFlags(CopyFilterOffer(*source), flags))
        return 0;
    if (!DuplicateElementData(source, target, CLayoutElement::copyFlags(flags)))
        return 0;
    SetModifiedFlag(true);
    return 1;
}

// ---------------------------------------------------------------- embedded safety device editors

int CMovrekDoc::EditESSElement(CLayoutElement* element, QWidget* parent)
{
    auto* device = dynamic_cast<CLayoutESSElement*>(element);
    if (!device || !m_dialogs || !IsEditAllowed())
        return 0;
    IDocumentDialogs::DeviceEditorValues values;
    auto* electromechanical = dynamic_cast<CLayoutEMSElement*>(device);
    const bool shown = electromechanical ? m_dialogs->EditEMSDevice(parent, *this, *electromechanical, values)
                                         : m_dialogs->EditESSDevice(parent, *this, *device, values);
    if (!shown)
        return 0;
    // The editor's list, picture and accessories commands changed the device already, whichever
    // way it closed; its access point and texts count only after OK.
    SetModifiedFlag(true);
    if (!values.accepted)
        return 1;
    device->SetAccessPointId(values.accessPointId, values.placeContained);
    device->SetDescription(values.description);
    device->SetLocation(values.location);
    device->SetReference(values.reference);
    device->SetManufacturer(values.manufacturer);
    device->SetUserCode(values.userCode);
    return 1;
}
