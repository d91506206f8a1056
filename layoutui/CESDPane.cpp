#include "layoutui/CESDPane.h"

#include "riskui/hazards/CElementsLstCtrl.h"

#include <QStyle>

namespace PropertyPanels {

CESDPane::~CESDPane() = default;

bool CESDPane::OnInitDialog()
{
    m_list = CreateList();
    return true;
}

void CESDPane::SetDropView(const QMetaObject* viewClass)
{
    if (m_list)
        Drops().AcceptDeviceDrops(*m_list, viewClass);
}

int CESDPane::GetListOfInstalledCatalogs(std::vector<QString>&)
{
    return 0;
}

ESDCatalogData::ESafetySolutionDevice* CESDPane::FindESDByGUID(const QUuid& guid) const
{
    return m_catalog.FindDeviceById(guid);
}

int CESDPane::ScrollBarExtent() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void CESDPane::OnSize(int width, int height)
{
    const int top = ScrollBarExtent();
    if (m_list)
        m_list->setGeometry(0, top, width, height - top);
}

} // namespace PropertyPanels
