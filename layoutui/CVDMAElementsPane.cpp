#include "layoutui/CVDMAElementsPane.h"

#include "app/CMovrekAppServices.h"
#include "riskui/hazards/CElementsLstCtrl.h"

#include <QComboBox>
#include <QStyle>

namespace PropertyPanels {

CVDMAElementsPane::~CVDMAElementsPane() = default;

bool CVDMAElementsPane::OnInitDialog()
{
    m_list = CreateList();
    m_libraries = new QComboBox(this);
    m_libraries->setObjectName(QString::number(IDC_LIBRARIES));
    connect(m_libraries, &QComboBox::activated, this, &CVDMAElementsPane::OnLibraryChanged);
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    const vdml::CVDMALibManager* manager = services ? services->GetVDMALibraryManager() : nullptr;
    if (manager)
        manager->GetInformation(m_libraryInfos, QString());
    for (const vdml::CVDMALibManager::libraryInformation& info : m_libraryInfos)
        m_libraries->addItem(info.name, QVariant::fromValue(qintptr(info.library)));
    if (m_libraries->count() > 0) {
        m_libraries->setCurrentIndex(0);
        OnLibraryChanged(0);
    }
    return true;
}

void CVDMAElementsPane::OnLibraryChanged(int index)
{
    m_selected = index < 0 ? nullptr
                           : reinterpret_cast<const vdml::CVDMALib*>(m_libraries->itemData(index).value<qintptr>());
}

void CVDMAElementsPane::OnSize(int width, int height)
{
    if (!m_libraries || !m_list)
        return;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    m_libraries->setGeometry(0, 0, width, bar + 2);
    m_list->setGeometry(0, bar + 8, width, height - bar - 8);
}

} // namespace PropertyPanels
