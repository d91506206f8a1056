#include "layoutui/CBasePropertyGrid.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCPropertyGridProperty.h"
#include "document/CMovrekDoc.h"
#include "layoutui/CMFCPropertyGridImage.h"
#include "layoutui/PropIdDescriptor.h"

namespace PropertyPanels {

CBasePropertyGrid::CBasePropertyGrid(QWidget* parent) : CMFCPropertyGridCtrl(parent)
{
    setEnabled(false);
}

void CBasePropertyGrid::EnableGroup(CustomUICtrls::CMFCPropertyGridProperty* group, bool enable)
{
    if (!group)
        return;
    group->Enable(enable);
    group->Expand(enable);
    for (int i = 0; i < group->GetSubItemsCount(); ++i) {
        CustomUICtrls::CMFCPropertyGridProperty* row = group->GetSubItem(i);
        if (row->IsEnabled() != enable)
            row->Enable(enable);
        if (row->IsGroup()) {
            EnableGroup(row, enable);
            group->Expand(enable);
        }
    }
}

bool CBasePropertyGrid::SetLayoutElement(LayoutMatrixSpace::CLayoutObject* object, int)
{
    if (!object) {
        UnSelectLayoutElement();
        return false;
    }
    m_shown = object;
    setEnabled(true);
    return true;
}

void CBasePropertyGrid::UnSelectLayoutElement()
{
    m_shown = nullptr;
    setEnabled(false);
}

void CBasePropertyGrid::UnSelectIfSelected(const LayoutMatrixSpace::CLayoutObject* object)
{
    if (object && object == m_shown)
        UnSelectLayoutElement();
}

bool CBasePropertyGrid::SetLastSubItemToPropIndex(CustomUICtrls::CMFCPropertyGridProperty* group, int propertyId)
{
    if (!group || group->GetSubItemsCount() == 0 || propertyId < 0 || propertyId >= PropIdDescriptorCount)
        return false;
    group->GetSubItem(group->GetSubItemsCount() - 1)->SetData(quintptr(&PropIdDescriptors[propertyId]));
    return true;
}

bool CBasePropertyGrid::SetBoolLabelsToLanguage()
{
    QString yes = QStringLiteral("Yes");
    QString no = QStringLiteral("No");
    IAppInterface* app = IAppInterface::instance();
    const bool found = app && app->GetUICtrlTxt(MovrekUi, QStringLiteral("IDC_YES"), yes)
        && app->GetUICtrlTxt(MovrekUi, QStringLiteral("IDC_NO"), no);
    SetBoolLabels(yes, no);
    if (found)
        CMFCPropertyGridImage::SetValuesForDisplay(yes, no);
    return found;
}

CMovrekDoc* CBasePropertyGrid::GetDocument() const
{
    return CMovrekDoc::GetActiveMovrekDoc();
}

} // namespace PropertyPanels
