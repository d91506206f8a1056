#include "layoutui/CESDCatalogsPane.h"

#include "controls/CDeferWindowPosBatch.h"
#include "controls/CMFCButtonEx.h"
#include "platform/CWaitCursor.h"
#include "riskui/hazards/CElementsLstCtrl.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace PropertyPanels {

CESDCatalogsPane::~CESDCatalogsPane() = default;

bool CESDCatalogsPane::OnInitDialog()
{
    CESDPane::OnInitDialog();
    m_refresh = new CustomUICtrls::CMFCButtonEx(this);
    m_refresh->setObjectName(QString::number(IDC_REFRESH));
    m_refresh->SetImage(RefreshBitmap);
    connect(m_refresh, &QPushButton::clicked, this, &CESDCatalogsPane::Refresh);
    m_catalogs = new QComboBox(this);
    m_catalogs->setObjectName(QString::number(IDC_CATALOGS));
    m_catalogs->setFont(font());
    connect(m_catalogs, &QComboBox::activated, this, [this](int index) { PopulateCatalogDevices(index); });
    FillCatalogList();
    return true;
}

int CESDCatalogsPane::GetListOfInstalledCatalogs(std::vector<QString>& names)
{
    const QStringList found = ElementPaneLists::InstalledCatalogs(ElementPaneLists::CatalogFolder());
    names.assign(found.begin(), found.end());
    return int(names.size());
}

int CESDCatalogsPane::FillCatalogList()
{
    if (!m_catalogs)
        return 0;
    const CWaitCursor wait;
    m_catalogs->setUpdatesEnabled(false);
    m_catalogs->clear();
    GetListOfInstalledCatalogs(m_catalogNames);
    // A sorted drop-down list, as the catalogs are offered.
    std::vector<QString> sorted = m_catalogNames;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    for (const QString& name : sorted)
        m_catalogs->addItem(name);
    if (m_catalogs->count() > 0) {
        m_catalogs->setCurrentIndex(0);
        PopulateCatalogDevices(0);
    }
    m_catalogs->setUpdatesEnabled(true);
    return m_catalogs->count();
}

int CESDCatalogsPane::PopulateCatalogDevices(int index)
{
    const CWaitCursor wait;
    if (index < 0 || !m_catalogs || index >= m_catalogs->count() || !m_list)
        return 0;
    const QString path = QDir(ElementPaneLists::CatalogFolder()).filePath(m_catalogs->itemText(index));
    return ElementPaneLists::LoadCatalog(path, QFileInfo(path).absolutePath(), m_catalog, m_images, *m_list, m_devices);
}

void CESDCatalogsPane::Refresh()
{
    if (m_list)
        m_list->clear();
    m_devices.clear();
    FillCatalogList();
    if (m_catalogs) {
        m_catalogs->setFocus();
        m_catalogs->repaint();
    }
}

void CESDCatalogsPane::OnSize(int width, int height)
{
    if (!m_catalogs || !m_refresh || !m_list)
        return;
    const int bar = ScrollBarExtent();
    CDeferWindowPosBatch batch(3, nullptr);
    const unsigned flags = CDeferWindowPosBatch::NoZOrder;
    batch.Move(m_catalogs, 0, 0, width - bar - 2, bar + 2, flags);
    batch.Move(m_refresh, width - bar - 2, 0, bar + 2, bar + 4, flags);
    batch.Move(m_list, 0, bar + 8, width, height - bar - 8, flags);
    batch.End();
}

} // namespace PropertyPanels
