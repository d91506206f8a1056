#include "layoutui/CElementsPane.h"

#include "riskui/hazards/CElementsLstCtrl.h"


namespace PropertyPanels {

CElementsPane::CElementsPane(QWidget* parent) : CPaneDialog(IDD, parent) {}

CElementsPane::~CElementsPane() = default;

RiskAssessmentUI::CElementsLstCtrl* CElementsPane::CreateList()
{
    auto* list = new RiskAssessmentUI::CElementsLstCtrl(this);
    list->setObjectName(QString::number(IDC_LIST));
    list->setGeometry(0, 0, 100, 150);
    ElementPaneLists::SetUpList(*list);
    return list;
}

bool CElementsPane::OnInitDialog()
{
    m_list = CreateList();
    ElementPaneLists::FillElementTypes(*m_list, [this](elementDbTypes type, functionType kind) {
        return FilterElement(type, kind);
    });
    return true;
}

void CElementsPane::SetDropView(const QMetaObject* viewClass)
{
    if (m_list)
        m_drops.AcceptTypeDrops(*m_list, viewClass);
}

int CElementsPane::FilterElement(elementDbTypes type, functionType kind) const
{
    return ElementPaneLists::IsInputPaneType(type, kind);
}

void CElementsPane::OnSize(int width, int height)
{
    if (m_list)
        m_list->setGeometry(0, 0, width, height);
}

} // namespace PropertyPanels
