#include "layoutui/CElementsBasicAndComplexPane.h"

#include "controls/CPaneSplitter.h"
#include "riskui/hazards/CElementsLstCtrl.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>

#include <algorithm>

namespace PropertyPanels {

CElementsBasicAndComplexPane::CElementsBasicAndComplexPane(QWidget* parent) : CPaneDialog(IDD, parent) {}

CElementsBasicAndComplexPane::~CElementsBasicAndComplexPane() = default;

bool CElementsBasicAndComplexPane::OnInitDialog()
{
    return CreateLists([this](elementDbTypes type, functionType kind) { return FilterElement(type, kind); },
                       QLatin1String(ComplexInputsCatalog));
}

bool CElementsBasicAndComplexPane::CreateLists(const ElementTypeFilter& filter, const QString& catalogFile)
{
    m_splitter = new CPaneSplitter(Qt::Vertical, this);
    m_splitter->setGeometry(rect());
    m_basic = new RiskAssessmentUI::CElementsLstCtrl;
    ElementPaneLists::SetUpList(*m_basic);
    m_complex = new RiskAssessmentUI::CElementsLstCtrl;
    ElementPaneLists::SetUpList(*m_complex);
    const int top = TopRowHeight(WorkAreaHeight());
    if (!m_splitter->AddWindow(0, 0, m_basic, width(), top)
        || !m_splitter->AddWindow(1, 0, m_complex, width(), std::max(0, height() - top))) {
        delete m_basic;
        delete m_complex;
        delete m_splitter;
        m_basic = m_complex = nullptr;
        m_splitter = nullptr;
        return false;
    }
    ElementPaneLists::FillElementTypes(*m_basic, filter);
    PopulateComplexElements(catalogFile);
    return true;
}

int CElementsBasicAndComplexPane::FilterElement(elementDbTypes type, functionType kind) const
{
    return ElementPaneLists::IsInputPaneType(type, kind);
}

void CElementsBasicAndComplexPane::SetDropView(const QMetaObject* viewClass)
{
    if (m_basic)
        m_drops.AcceptTypeDrops(*m_basic, viewClass);
    if (m_complex)
        m_drops.AcceptDeviceDrops(*m_complex, viewClass);
}

int CElementsBasicAndComplexPane::PopulateComplexElements(const QString& catalogFile)
{
    if (!m_complex)
        return 0;
    const QString path = QDir(ElementPaneLists::CatalogFolder()).filePath(catalogFile);
    // The catalog's pictures lie in the folder named as the file.
    const QFileInfo file(path);
    const QString pictures = file.dir().filePath(file.completeBaseName());
    return ElementPaneLists::LoadCatalog(path, pictures, m_catalog, m_images, *m_complex, m_devices);
}

void CElementsBasicAndComplexPane::RefreshComplexInputs()
{
    PopulateComplexElements(QLatin1String(ComplexInputsCatalog));
}

ESDCatalogData::ESafetySolutionDevice* CElementsBasicAndComplexPane::FindESDByGUID(const QUuid& guid) const
{
    return m_catalog.FindDeviceById(guid);
}

int CElementsBasicAndComplexPane::TopRowHeight(int workAreaHeight)
{
    const double share = workAreaHeight > 728 ? 0.725 : 0.62;
    return std::max(32, int(workAreaHeight * share));
}

int CElementsBasicAndComplexPane::WorkAreaHeight() const
{
    // Panes are made before the frame is shown: the screen it will open on is the one asked.
    const QScreen* screen = window()->screen();
    return screen ? screen->availableGeometry().height() : 650;
}

void CElementsBasicAndComplexPane::OnSize(int width, int height)
{
    if (m_splitter)
        m_splitter->setGeometry(0, 0, width, height);
}

} // namespace PropertyPanels
