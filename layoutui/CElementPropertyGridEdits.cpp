// The edit path of the element property grid: a row's value validated, written into the
// shown element through its numbered properties, and the view, grids and lists refreshed.
#include "layoutui/CElementPropertyGrid.h"

#include "app/CMainFrame.h"
#include "controls/CMFCPropertyGridProperty.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutTypedElement.h"
#include "layoutui/CComboBoxExProp.h"
#include "layoutui/CComponentsGrid.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/PropIdDescriptor.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskui/CTabbedViewView.h"


using namespace LayoutMatrixSpace;

namespace PropertyPanels {

namespace {

// Change flags of the element's numbered properties and the grid's own.
constexpr quint32 RedrawElementFlag = 0x01;
constexpr quint32 ComponentsRowFlag = 0x04;
constexpr quint32 PLCListFlag = 0x08;

const PropIdDescriptor* descriptorOf(const CustomUICtrls::CMFCPropertyGridProperty* row)
{
    return row ? reinterpret_cast<const PropIdDescriptor*>(row->GetData()) : nullptr;
}

// The descriptor when the shown object owns the row's property.
const PropIdDescriptor* ownedDescriptor(const CustomUICtrls::CMFCPropertyGridProperty* row, const CLayoutObject* object)
{
    const PropIdDescriptor* descriptor = descriptorOf(row);
    return descriptor && descriptor->pClass && object && object->IsKindOf(descriptor->pClass) ? descriptor : nullptr;
}

} // namespace

bool CElementPropertyGrid::ValidateItemData(Row* row)
{
    if (!row || !row->IsAllowEdit())
        return false;
    const QVariant value = row->GetValue();
    CLayoutObject* object = GetSelObject();
    const PropIdDescriptor* descriptor = ownedDescriptor(row, object);
    if (!descriptor)
        return false;
    // One guard for every change: the user may edit and the project is not certified.
    if (const CMovrekDoc* document = GetDocument(); document && !document->IsEditAllowed())
        return false;
    switch (descriptor->nPropId) {
    case 7:
        return validateElementId(row, value);
    case 8:
    case 13:
    case 17:
        return true;
    case 1: case 2: case 3: case 4: case 5: case 6: case 9: case 10: case 11: case 12: case 14: case 15: case 16:
    case 18:
        return object->ValidatePropertyID(descriptor->nPropId, &value, descriptor->vtType, nullptr) != 0;
    default:
        return false;
    }
}

// An id the graphic PL model refers to, one out of its type's range, in use or the element's
// own is refused; the row shows the element's id again.
bool CElementPropertyGrid::validateElementId(Row* row, const QVariant& value)
{
    auto* element = static_cast<CLayoutElement*>(GetSelObject());
    CMovrekDoc* document = GetDocument();
    const bool accepted = document && !document->GetPLGfxData().IsLayoutIdInUse(value.toInt())
        && element->ValidatePropertyID(7, &value, QMetaType::Int, &document->GetLayoutIdGenerator());
    if (accepted)
        return true;
    row->SetValue(QVariant(int(element->GetId())));
    EndEditItem(false);
    return false;
}

void CElementPropertyGrid::OnPropertyChanged(Row* row)
{
    CLayoutObject* object = GetSelObject();
    const PropIdDescriptor* descriptor = ownedDescriptor(row, object);
    if (!descriptor)
        return;
    if (!mayEdit())
        return;
    refreshAfterChange(applyProperty(descriptor->nPropId, row));
    CBasePropertyGrid::OnPropertyChanged(row);
}

bool CElementPropertyGrid::mayEdit()
{
    const CMovrekDoc* document = GetDocument();
    if (!document || document->IsEditAllowed())
        return true;
    // The rows show the element as it stays.
    SetLayoutElement(GetSelObject(), 0xFF);
    return false;
}

quint32 CElementPropertyGrid::applyProperty(int propertyId, Row* row)
{
    auto* element = static_cast<CLayoutElement*>(GetSelObject());
    CMovrekDoc* document = GetDocument();
    switch (propertyId) {
    case 8:
        return applyAccessPoint(element);
    case 17:
        return applyPLC(element);
    case 13:
        return 0;
    default:
        break;
    }
    if (propertyId < 1 || propertyId > 18)
        return 0;
    CIdGenerator* context = propertyId == 7 && document ? &document->GetLayoutIdGenerator() : nullptr;
    QVariant value = row->GetValue();
    quint32 flags = 0;
    element->ChangePropertyID(propertyId, &value, PropIdDescriptors[propertyId].vtType, flags, context);
    if (propertyId == 7 && value != row->GetValue())
        row->SetValue(value);
    if ((propertyId >= 2 && propertyId <= 5) || propertyId == 18)
        // A box the element refused, or a picture it could not load, is shown as it stays.
        PopulateGraphicProps(element);
    return flags | ComponentsRowFlag;
}

quint32 CElementPropertyGrid::applyAccessPoint(CLayoutElement* element)
{
    const auto accessPoint = qint32(GetZoneCombo().GetSelItemData());
    if (accessPoint <= 0)
        return 0;
    element->SetAccessPointId(accessPoint, 0);
    return ComponentsRowFlag;
}

quint32 CElementPropertyGrid::applyPLC(CLayoutElement* element)
{
    const auto id = qint32(GetPLCCombo().GetSelItemData());
    CMovrekDoc* document = GetDocument();
    CLayoutPLC* plc = document && element->IsTypedElement() ? document->LayoutGetPLCById(id) : nullptr;
    if (!plc)
        return 0;
    static_cast<CLayoutTypedElement*>(element)->SetPLC(plc->GetId(), 1);
    // The parameter rows follow the new PLC.
    SetLayoutElement(element, GenericRowsFlag);
    return ComponentsRowFlag;
}

void CElementPropertyGrid::refreshAfterChange(quint32 flags)
{
    const CLayoutObject* object = GetSelObject();
    if ((flags & RedrawElementFlag) && object)
        if (LayoutMatrixUI::CLayoutViewBasic* view = activeLayoutView()) {
            QRect rect;
            object->GetRect(rect);
            view->InvalidateElementRect(rect);
        }
    if (flags & ComponentsRowFlag)
        UpdateComponentsGrid();
    if (flags & PLCListFlag)
        OnUpdatePLCList();
}

LayoutMatrixUI::CLayoutViewBasic* CElementPropertyGrid::activeLayoutView() const
{
    if (m_findActiveView)
        return m_findActiveView();
    const CMainFrame* frame = CMainFrame::FindMainFrame();
    return frame ? qobject_cast<LayoutMatrixUI::CLayoutViewBasic*>(frame->GetActiveView()) : nullptr;
}

void CElementPropertyGrid::UpdateComponentsGrid()
{
    const CLayoutObject* object = GetSelObject();
    if (!object || !object->IsLayoutElement())
        return;
    const auto& element = static_cast<const CLayoutElement&>(*object);
    std::vector<LayoutMatrixUI::CLayoutViewBasic*> views;
    if (m_findModuleViews) {
        views = m_findModuleViews();
    } else if (const CMainFrame* frame = CMainFrame::FindMainFrame()) {
        for (QWidget* view : {frame->GetReqMatrixView(), frame->GetCheckMatrixView(), frame->GetPLDiagramLayoutView()})
            views.push_back(qobject_cast<LayoutMatrixUI::CLayoutViewBasic*>(view));
    }
    for (LayoutMatrixUI::CLayoutViewBasic* view : views) {
        RiskAssessmentUI::CTabbedViewView* tabs = view ? view->GetTabsView() : nullptr;
        CustomUICtrls::CComponentsGrid* grid = tabs ? tabs->GetComponentsGrid() : nullptr;
        const int row = grid ? grid->FindElementRow(&element) : -1;
        if (row > 0)
            grid->UpdateElementRow(unsigned(row), element);
    }
}

} // namespace PropertyPanels
