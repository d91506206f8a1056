#include "modules/pldiagram/layout/CChannelsDlg.h"

#include "app/CLibraryElementSource.h"
#include "app/CMovrekAppServices.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/drawing/CElementImage.h"
#include "layoutui/ElementBlockList.h"
#include "modules/pldiagram/dialogs/CLayoutElementChooser.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CDragDropElementDlg.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/PLArchiveFields.h"
#include "plcalc/Subsistema.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "plcalc/pages/CElementDCDlg.h"
#include "plcalc/pages/CElementDocDlg.h"
#include "plcalc/pages/CElementMTTFdDlg.h"
#include "plcalc/pages/CSBCCFDlg.h"

#include <QListWidget>
#include <QPushButton>

#include <algorithm>

using namespace PerformanceLevelCalculation;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CElementImage;
using LayoutMatrixSpace::CIdRefList;
using LayoutMatrixSpace::CLayoutObjectList;

namespace {

constexpr double HoursPerYear = 8760.0;

void takeIdentity(BElement& element, const CLayoutElement& layoutElement)
{
    element.SetName(layoutElement.GetDescription());
    element.SetManufacturer(layoutElement.GetManufacturer());
    element.SetReference(layoutElement.GetProductRef());
    if (layoutElement.GetId() != -1)
        element.SetLayoutElementId(layoutElement.GetId());
}

void takePicture(BElement& element, const CLayoutElement& layoutElement)
{
    const auto* image = dynamic_cast<const CElementImage*>(&layoutElement);
    if (image && image->GetImage())
        element.SetPicture(image->GetImage());
}

// A test device whose own PL is given directly: the first such subsystem with a PFh, by
// ascending id, gives the element its MTTFd.
void takeTestDeviceMTTFd(BElement& element, const CIdRefList& references, const CPLDiagramData& model)
{
    for (long subsystemId : references.IdRefGetSet()) {
        const SubsistemaPLGfx* subsystem = model.GetSBById(subsystemId);
        if (!subsystem || !subsystem->IsPLDirect() || subsystem->GetPFh() == 0.0)
            continue;
        // A PFH may be typed as small as any positive number; the MTTFd it gives stays one
        // the element's page can hold.
        const double mttfd = std::min(1.0 / (subsystem->GetPFh() * HoursPerYear), LargestPLEntry);
        element.SetMTTFdFrom(ElementMTTFdDirect);
        element.SetMTTFdDirect(mttfd);
        element.SetDFT(CElementMTTFdDlg::HoursFactor / mttfd);
        return;
    }
}


} // namespace

bool CChannelsDlg::canEdit() const
{
    return m_subsystem && PLDiagram::EditAllowed(m_document);
}

bool CChannelsDlg::isMainElement(const BElement& element) const
{
    return m_element && element.IsLinkedToLayout() && element.GetLayoutElementId() == m_element->GetId();
}

BElement* CChannelsDlg::AddElementToBlock(SCanal& channel, SCanal::Position block,
                                          const CLayoutElement* layoutElement, bool withPicture)
{
    Bloque* target = channel.GetBlockByPos(block);
    if (!target)
        return nullptr;
    BElement element;
    if (layoutElement) {
        takeIdentity(element, *layoutElement);
        if (withPicture)
            takePicture(element, *layoutElement);
    } else {
        element.SetName(QStringLiteral("<...>"));
    }
    return &*target->AddElement(element);
}

// ---------------------------------------------------------------- adding and removing

void CChannelsDlg::OnAddElement(int list)
{
    if (!canEdit())
        return;
    SCanal& channel = channelOf(list);
    BElement* added = AddElementToBlock(channel, channel.GetBlockHeadPos(), nullptr, false);
    if (!added) {
        PLDiagram::MessageBox(QStringLiteral("ERROR: Could not add more elements to channel"), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return;
    }
    Bloque& block = channel.GetBlockLst().front();
    refillList(list);
    UpdateLog();
    selectRow(list, listOf(list)->count() - 1);
    const bool cancelled = LinkElementToLayout(list) == MsgBox::IDCANCEL;
    if (cancelled) {
        block.DeleteElementByPos(block.FindElement(added));
        refillList(list);
        selectRow(list, listOf(list)->count() - 1);
        OnRowSelected(list);
        UpdateLog();
    }
    if (list == SecondList)
        m_delete[1]->setEnabled(listOf(list)->currentRow() >= 0);
    else if (!cancelled)
        UpdateChannelControls();
}

void CChannelsDlg::OnDeleteElement(int list)
{
    if (!canEdit())
        return;
    QListWidget* rows = listOf(list);
    const int row = rows->currentRow();
    if (row < 0 || row >= int(rowsOf(list).size()))
        return;
    const BL_EL_POS record = rowsOf(list)[std::size_t(row)];
    const long layoutId = record.element->GetLayoutElementId();
    // The only element of channel 1 leaves room for what the second channel holds; a second
    // list that only mirrors channel 1 (one channel chosen) holds nothing of its own.
    const bool moveSecond =
        list == FirstList && m_lists[1]->isEnabled() && !m_rows[1].empty() && m_rows[0].size() == 1;
    if (list == SecondList && layoutId > 0)
        std::erase_if(m_integrations, [layoutId](const Integration& entry) {
            return entry.first && entry.first->GetId() == layoutId;
        });
    record.block->DeleteElementByPos(record.element);
    if (moveSecond) {
        m_subsystem->GetFirstCanal() = m_subsystem->GetSecondCanal();
        m_subsystem->GetSecondCanal().DeleteBlocks();
        PLDiagram::MessageBox(PLDiagram::Text(TextSection, QStringLiteral("MSG_WERASEDCH1CONTENTS"), QString()),
                MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    }
    recalculate(1);
    refillList(list);
    enableRowButtons(list, false);
    if (moveSecond)
        refillList(SecondList);
    UpdateLog();
    if (list == FirstList)
        UpdateChannelControls();
    showElementFigures(list, nullptr);
    UpdateFigures();
}

// ---------------------------------------------------------------- linking

int CChannelsDlg::chooseLayoutElement(int list, CLayoutElement*& chosen)
{
    std::set<long> excluded;
    for (const BL_EL_POS& other : rowsOf(list))
        if (other.element->IsLinkedToLayout())
            excluded.insert(other.element->GetLayoutElementId());
    PLDiagram::CLayoutElementChooser chooser(this);
    chooser.SetDocument(m_document);
    chooser.SetLabelDisplayOpt(CMovrekDoc::LayoutGetLabelDisplayOpt());
    chooser.AllowOneCheckOnly(1);
    const sbCategories category = m_subsystem->GetCategory();
    if (category == Category2) {
        chooser.SetFilterClass(LayoutMatrixSpace::CLayoutSafetyRelay::staticClass());
        chooser.SetFilterClass(LayoutMatrixSpace::CLayoutPLC::staticClass());
        chooser.SetFilterClass(LayoutMatrixSpace::CLayoutAuxRelay::staticClass());
        chooser.SetFilterOfIds(&excluded);
    } else if (category == Category3 || category == Category4) {
        if (m_element)
            chooser.SetFilterClass(m_element->GetRuntimeClass());
        chooser.SetFilterClass(LayoutMatrixSpace::CLayoutAuxRelay::staticClass());
        chooser.SetFilterOfIds(&excluded);
        // A device whose PL its data sheet gives is a subsystem of its own, not a channel's
        // element: the chooser names it and tells why it cannot be picked.
        std::set<long> direct;
        if (m_document)
            m_document->GetPLGfxData().GeLayoutIdsOfDirectElements(direct);
        chooser.SetWithheldIds(
            direct, PLDiagram::Text(TextSection, QStringLiteral("MSG_2NDCHDIRECTPL"),
                                    QStringLiteral("Their PL and PFHd are given directly, from a data sheet, as a "
                                                   "subsystem of their own, which a channel cannot hold; to use one "
                                                   "in a channel, remove its PL data first.")));
    }
    chooser.Prepare();
    const int result = PLDiagram::RunModal(chooser);
    chosen = result == MsgBox::IDOK && chooser.GetSelectedElements().size() == 1
        ? chooser.GetSelectedElements().front()
        : nullptr;
    return result;
}

int CChannelsDlg::LinkElementToLayout(int list)
{
    const int row = listOf(list)->currentRow();
    if (row < 0 || row >= int(rowsOf(list).size()) || !canEdit())
        return MsgBox::IDCANCEL;
    BElement& element = *rowsOf(list)[std::size_t(row)].element;
    CLayoutElement* chosen = nullptr;
    const int result = chooseLayoutElement(list, chosen);
    if (!chosen)
        return result;
    const long chosenId = chosen->GetId();
    if (std::any_of(rowsOf(list).begin(), rowsOf(list).end(),
                    [chosenId](const BL_EL_POS& other) { return other.element->GetLayoutElementId() == chosenId; }))
        return result;

    const sbCategories category = m_subsystem->GetCategory();
    const CIdRefList* references = chosen->GetSBRefs();
    if (category == Category2 && list == SecondList && references && references->IdRefGetcount() > 0) {
        if (m_document)
            takeTestDeviceMTTFd(element, *references, m_document->GetPLGfxData());
        takeIdentity(element, *chosen);
    } else {
        const BElement* integrated =
            list == SecondList && (category == Category3 || category == Category4) ? integrationCandidate(*chosen)
                                                                                     : nullptr;
        if (integrated)
            element.Copy(*integrated);
        else
            takeIdentity(element, *chosen);
    }
    if (!m_subsystem->IsPLDirect())
        takePicture(element, *chosen);

    SyncTwinElement(element, list);
    refillList(list);
    recalculate(1);
    UpdateLog();
    selectRow(list, row);
    ShowElementPreview(list, chosen);
    return result;
}

const BElement* CChannelsDlg::integrationCandidate(CLayoutElement& chosen)
{
    if (!m_document || !m_element)
        return nullptr;
    const CPLDiagramData& model = m_document->GetPLGfxData();
    const CIdRefList* references = chosen.GetSBRefs();
    if (m_subsystem->GetFirstCanal().IsElementOnCh(chosen.GetId()) || m_rows[0].size() != 1
        || chosen.GetType() != m_element->GetType() || !references || references->IdRefGetcount() != 1)
        return nullptr;
    const long subsystemId = references->IdRefGetFirst();
    const SubsistemaPLGfx* subsystem = model.GetSBById(subsystemId);
    if (model.HasSafetyFunctions(subsystemId) || !subsystem || subsystem->IsPLDirect())
        return nullptr;
    std::set<long> layoutIds;
    model.GetAllLayoutIdRefs(subsystemId, layoutIds, true);
    if (layoutIds != std::set<long>{chosen.GetId()})
        return nullptr;
    const QString question = PLDiagram::Text(
        TextSection, QStringLiteral("MSG_2NDCHINTEGRATION"),
        QStringLiteral("It seems you want to create a redundant architecture but the selected element already has a "
                       "Subsystem.\n\nDo you want to integrate the existing element into the current architecture?\n\n"
                       "The existing architecture on the selected layout element will be erased."));
    if (PLDiagram::MessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return nullptr;
    const BElement* represented = model.GetElById(model.GetElementSelfRedundantOrDirectId(subsystemId));
    if (represented)
        m_integrations.emplace_back(&chosen, subsystemId);
    return represented;
}

void CChannelsDlg::OnRowDoubleClicked(int list)
{
    const BElement* element = selectedElement(list);
    // The main element keeps its place in channel 1; in the second list it is only the copy
    // one channel left there, which may give way to a second device of its function (K2
    // beside K1).
    if (!element || (list == FirstList && isMainElement(*element)))
        return;
    if (LinkElementToLayout(list) == MsgBox::IDOK)
        UpdateChannelControls();
}

void CChannelsDlg::SyncTwinElement(const BElement& element, int list)
{
    if (!m_subsystem || !element.IsLinkedToLayout())
        return;
    const int other = list == FirstList ? SecondList : FirstList;
    for (const BL_EL_POS& record : rowsOf(other)) {
        if (record.element->GetLayoutElementId() != element.GetLayoutElementId() || &*record.element == &element)
            continue;
        record.element->Copy(element);
        refillList(other);
        return;
    }
}

// ---------------------------------------------------------------- element parameters

void CChannelsDlg::elementDataChanged(int list, const BElement& element)
{
    SyncTwinElement(element, list);
    showElementFigures(list, &element);
    recalculate(1);
    UpdateLog();
    UpdateFigures();
    if (list == FirstList)
        UpdateChannelControls();
}

void CChannelsDlg::OnElementMTTFd(int list)
{
    BElement* element = selectedElement(list);
    if (!element || !canEdit())
        return;
    // With the safety-function part hidden, the Nop and the MTTFd taken from B10d could not be read.
    CElementMTTFdDlg page(element, 1, 1, this);
    page.SetDefaultFIT(m_subsystem->GetSubsystemData()->GetFIT());
    page.SetEditAllowed(true);
    PLDiagram::RunModal(page);
    elementDataChanged(list, *element);
}

void CChannelsDlg::OnElementDC(int list)
{
    BElement* element = selectedElement(list);
    if (!element || !canEdit())
        return;
    CElementDCDlg page(element->GetName(), *element, element->GetNotEnoughPL(), 1, this);
    page.SetEditAllowed(true);
    if (PLDiagram::RunModal(page) != MsgBox::IDOK)
        return;
    *element = page.GetDCData();
    element->SetNotEnoughPL(page.GetNotEnoughPLString());
    elementDataChanged(list, *element);
}

void CChannelsDlg::OnElementDocumentation(int list)
{
    BElement* element = selectedElement(list);
    if (!element || !canEdit())
        return;
    const int row = listOf(list)->currentRow();
    CElementDocDlg page(1, element, this, 1);
    page.SetEditAllowed(true);
    PLDiagram::RunModal(page);
    const BElement changed = *element;
    SyncTwinElement(changed, list);
    refillList(FirstList);
    refillList(SecondList);
    UpdateLog();
    selectRow(list, row);
    if (list == FirstList)
        UpdateChannelControls();
}

void CChannelsDlg::OnElementFromLibrary(int list)
{
    BElement* element = selectedElement(list);
    CMovrekAppServices* services = PLDiagram::Services();
    if (!element || !services || !canEdit())
        return;
    const int row = listOf(list)->currentRow();
    BElement loaded(*element);
    int kind = 1;
    if (m_element && m_element->IsKindOf(LayoutMatrixSpace::CLayoutInputElement::staticClass()))
        kind = 2;
    else if (m_element && m_element->IsKindOf(LayoutMatrixSpace::CLayoutOutputElement::staticClass()))
        kind = 4;
    if (!CLibraryElementSource::AskAndLoad(*services, this, loaded, kind, 0))
        return;
    element->Copy(loaded);
    SyncTwinElement(*element, list);
    showElementFigures(list, element);
    recalculate(1);
    UpdateLog();
    refillList(list);
    selectRow(list, row);
    const int i = list == FirstList ? 0 : 1;
    m_doc[i]->setEnabled(true);
    m_library[i]->setEnabled(true);
}

void CChannelsDlg::OnCCF()
{
    if (!canEdit())
        return;
    CSBCCFDlg page(m_subsystem->GetSubsystemData(), this);
    page.EnableOkButton(1);
    page.SetEditAllowed(true);
    PLDiagram::RunModal(page);
    UpdateLog();
}

// ---------------------------------------------------------------- whole channels

void CChannelsDlg::OnCopyChannel1To2()
{
    const sbCategories category = m_subsystem ? m_subsystem->GetCategory() : CategoryB;
    if ((category != Category3 && category != Category4) || !canEdit())
        return;
    m_subsystem->GetRealSecondCanal() = m_subsystem->GetFirstCanal();
    refillList(SecondList);
    recalculate(0);
    UpdateLog();
}

void CChannelsDlg::OnDrawElements(int list)
{
    if (!canEdit())
        return;
    std::set<int> groups;
    if (m_element) {
        using namespace LayoutMatrixSpace;
        if (m_element->IsKindOf(CLayoutInputElement::staticClass()))
            groups = {0};
        else if (m_element->IsKindOf(CLayoutOutputElement::staticClass())
                 || m_element->IsKindOf(CLayoutAuxRelay::staticClass()))
            groups = {1, 10};
        else if (m_element->IsKindOf(CLayoutSafetyRelay::staticClass())
                 || m_element->IsKindOf(CLayoutPLC::staticClass())
                 || m_element->IsKindOf(CLayoutLogicBlock::staticClass()))
            groups = {7, 9, 11};
    }
    const bool wasVisible = isVisible();
    hide();
    CPLDiagramLayout* view = PLDiagram::LayoutView();
    if (view)
        view->setFocus();
    CDragDropElementDlg drawing(parentWidget());
    drawing.SetLayoutView(view);
    drawing.SetAllowedGroups(groups);
    PLDiagram::RunModal(drawing);
    SCanal& channel = channelOf(list);
    for (const CLayoutElement* drawn : drawing.GetDroppedElements())
        AddElementToBlock(channel, channel.GetBlockHeadPos(), drawn, !m_subsystem->IsPLDirect());
    if (wasVisible)
        show();
    refillList(list);
    UpdateLog();
    selectRow(list, listOf(list)->count() - 1);
    if (list == FirstList)
        UpdateChannelControls();
}

// ---------------------------------------------------------------- selection and preview

void CChannelsDlg::enableRowButtons(int list, bool enable)
{
    const int i = list == FirstList ? 0 : 1;
    for (QPushButton* rowButton : {m_delete[i], m_mttfd[i], m_dc[i], m_doc[i], m_library[i]})
        rowButton->setEnabled(enable);
}

void CChannelsDlg::followRowInLayout(int list, const BElement* element)
{
    const CLayoutElement* linked = element ? layoutElementOf(element->GetLayoutElementId()) : nullptr;
    if (CPLDiagramLayout* view = PLDiagram::LayoutView()) {
        if (element && element->IsLinkedToLayout())
            view->SelectElementById(element->GetLayoutElementId(), 1);
        else
            view->UnSelectAll();
    }
    ShowElementPreview(list, linked);
    showElementFigures(list, element);
    UpdateFigures();
}

void CChannelsDlg::OnRowSelected(int list)
{
    const sbCategories category = m_subsystem ? m_subsystem->GetCategory() : CategoryB;
    if (!m_subsystem || (list == SecondList && category < Category2))
        return;
    const BElement* element = selectedElement(list);
    enableRowButtons(list, element != nullptr);
    if (element) {
        const int i = list == FirstList ? 0 : 1;
        // The main element stays in channel 1; DC counts from category 2 on, and in the
        // second list from category 3 on.
        if (list == FirstList)
            m_delete[0]->setEnabled(!isMainElement(*element));
        else
            m_draw[1]->setEnabled(true);
        m_dc[i]->setEnabled(list == FirstList ? category >= Category2 : category >= Category3);
    }
    followRowInLayout(list, element);
}

void CChannelsDlg::ShowElementPreview(int list, const CLayoutElement* layoutElement)
{
    const int i = list == FirstList ? 0 : 1;
    m_previews[i]->RemovePicture();
    m_previewImages[i] = QImage();
    CPLDiagramLayout* view = PLDiagram::LayoutView();
    if (!view || !layoutElement || layoutElement->GetId() < 0)
        return;
    if (!layoutElement->GetContainer()) {
        CLayoutObjectList drawn;
        drawn.push_back(const_cast<CLayoutElement*>(layoutElement));
        QRect box;
        LayoutMatrixUI::CLayoutBase::GetElementsBoundBox(&drawn, box);
        namespace Blocks = LayoutMatrixUI::ElementBlockList;
        m_previewImages[i] = Blocks::PreviewImage(*view, QSize(0, 0), Blocks::GrownBlock(box), drawn, 0);
    } else if (const auto* image = dynamic_cast<const CElementImage*>(layoutElement); image && image->GetImage()) {
        m_previewImages[i] = *image->GetImage();
    } else if (CMovrekAppServices* services = PLDiagram::Services()) {
        m_previewImages[i] = services->LookupFirstIdMap(uint16_t(layoutElement->GetType()));
    }
    if (!m_previewImages[i].isNull())
        m_previews[i]->SetImage(&m_previewImages[i]);
}
