#include "layoutui/CPLCConDlg.h"

#include "controls/CMultiLineCheckListBoxImg.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutTypedElement.h"

#include <set>

using namespace LayoutMatrixSpace;

namespace LayoutMatrixUI {

namespace {

// -1 for none; std::nullopt for an element that has no PLC field.
std::optional<long> plcIdOf(const CLayoutElement& element)
{
    if (element.IsTypedElement())
        return static_cast<const CLayoutTypedElement&>(element).GetPLC();
    if (element.IsIOModule())
        return static_cast<const CLayoutIOModule&>(element).GetPLC();
    return std::nullopt;
}

} // namespace

CPLCConDlg::CPLCConDlg(QWidget* parent)
    : CConnectionCheckListDlg(IDD, parent)
{
    setWindowTitle(QStringLiteral("PLC Connections"));
}

CPLCConDlg::~CPLCConDlg() = default;

int CPLCConDlg::AddFilterClass(const CRuntimeClass* runtimeClass)
{
    if (!runtimeClass || !runtimeClass->IsDerivedFrom(CLayoutElement::staticClass()))
        return 0;
    m_allowedClasses.insert(runtimeClass);
    return 1;
}

int CPLCConDlg::IsClassAllowed(const CRuntimeClass* runtimeClass) const
{
    return m_allowedClasses.count(runtimeClass) ? 1 : 0;
}

void CPLCConDlg::OnInitDialog()
{
    TranslateCommonCtrls();
    PopulateAPCombo();
    PopulateElements();
}

void CPLCConDlg::PopulateElements()
{
    m_list->ResetContent();
    CMovrekDoc* document = GetDocument();
    if (!document || m_allowedClasses.empty() || !m_pPLC)
        return;
    // A class allowed with its base class would bring an element twice.
    std::set<const CLayoutElement*> listed;
    const auto offer = [&](CLayoutElement& element, const CLayoutContainer* container) {
        if (IsClassAllowed(element.GetRuntimeClass()) && element.IsLinkageAllowed() && listed.insert(&element).second)
            AddElementToList(element, container);
    };
    const CLayoutObjectList elements = document->GetLayoutElementLst();
    for (CLayoutObject* object : elements) {
        if (!object || !object->IsLayoutElement())
            continue;
        if (!object->IsContainer()) {
            offer(*static_cast<CLayoutElement*>(object), nullptr);
            continue;
        }
        const auto* container = static_cast<const CLayoutContainer*>(object);
        for (const CRuntimeClass* allowed : m_allowedClasses) {
            CLayoutObjectList held;
            container->AddElementsOfClassToList(held, allowed, 1);
            for (CLayoutObject* inside : held)
                if (inside && inside->IsLayoutElement())
                    offer(*static_cast<CLayoutElement*>(inside), container);
        }
    }
}

void CPLCConDlg::AddElementToList(CLayoutElement& element, const CLayoutContainer* container)
{
    const std::optional<long> plcId = plcIdOf(element);
    // What belongs to another PLC cannot be taken over from here.
    if (!plcId || (*plcId != -1 && *plcId != m_pPLC->GetId()) || !InSelectedAccessPoint(element))
        return;
    const QString text = QStringLiteral("%1-%2").arg(
        element.ComposeTag(CMovrekDoc::LayoutGetLabelDisplayOpt(), container), element.GetDescription());
    AddElementRow(text, element, *plcId == m_pPLC->GetId());
}

void CPLCConDlg::OnRowCheckChanged(int row)
{
    WriteEntry(row);
}

void CPLCConDlg::WriteEntry(int row)
{
    CLayoutElement* element = ElementOfRow(row);
    CMovrekDoc* document = GetDocument();
    if (!element || !m_pPLC || !document)
        return;
    const long plcId = m_list->GetCheck(row) ? m_pPLC->GetId() : -1;
    if (element->IsTypedElement())
        static_cast<CLayoutTypedElement*>(element)->SetPLC(plcId, 1);
    else if (element->IsIOModule())
        static_cast<CLayoutIOModule*>(element)->SetPLC(plcId);
    else
        return;
    document->SetModifiedFlag(true);
}

} // namespace LayoutMatrixUI
