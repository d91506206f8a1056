#include "riskui/CMachineLimitsTab.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "riskui/CMachineLimitsPages.h"

#include <QLayout>
#include <QTabBar>

#include <algorithm>
#include <memory>

namespace RiskAssessmentUI {

namespace {

struct TabDescription
{
    const char* key;
    const char* english;
    unsigned icon;
    std::function<CMachineLimitsDlg*(RisksAssessmentSpace::MachineData*, QWidget*)> make;
};

template <class Page>
CMachineLimitsDlg* makePage(RisksAssessmentSpace::MachineData* data, QWidget* parent)
{
    return new Page(data, parent);
}

const std::vector<TabDescription>& tabDescriptions()
{
    static const std::vector<TabDescription> tabs = {
        {"IDC_SMACHINEDATA", "Machine Information", 1, makePage<CMachineLimitsInfoDlg>},
        {"LABEL_REGULANDSTD", "Regulations And Standards", 16, makePage<CMachineLimitsRegulationsDlg>},
        {"IDC_LIMITSMMA", "Modes of Machine Assessment", 2, makePage<CMachineLimitsModesDlg>},
        {"IDC_LIMITSLMA", "Life-cycle of Machine Assesment", 3, makePage<CMachineLimitsLMADlg>},
        {"IDC_LIMITSES", "Energy Sources", 6, makePage<CMachineLimitsEnergyDlg>},
        {"IDC_LIMITSENV", "Environmental Limits", 5, makePage<CMachineLimitsEnvDlg>},
        {"IDC_TABEXPUSER", "Experience of Use", 16, makePage<CMachineExperienceOfUseDlg>},
        {"LABEL_CSPACES", "Confined Spaces", 7, makePage<CMachineLimitsConfinedSpacesDlg>},
        {"IDC_LIMITSATQE", "Anticipated Training, Qualifications and Experience", 4, makePage<CMachineLimitsATQEDlg>},
    };
    return tabs;
}

// Long titles end in an ellipsis on tabs no wider than the limit. A style sheet rule would say
// as much, but it puts every measure and drawing of the bar through the style sheet's rules.
class WidthLimitedTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

    // Qt lays the whole bar out at each tab added, to find the tab under the pointer: nine tabs
    // cost forty-five measures of a title. While they are added no tab is measured; the bar is
    // laid out once when all are in, and the elide mode set then lays it out.
    template <class AddTabs>
    void AddTabsMeasuredOnce(AddTabs&& addTabs)
    {
        m_adding = true;
        addTabs();
        m_adding = false;
        setElideMode(Qt::ElideRight);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        if (m_adding)
            return QSize();
        QSize size = QTabBar::tabSizeHint(index);
        size.setWidth(std::min(size.width(), int(CMachineLimitsTab::MaxTabWidth)));
        return size;
    }

private:
    bool m_adding = false;
};

} // namespace

CMachineLimitsTab::CMachineLimitsTab(QWidget* parent)
    : QTabWidget(parent)
{
    setTabBar(new WidthLimitedTabBar(this));
    const auto* services = dynamic_cast<const CMovrekAppServices*>(IAppInterface::instance());
    for (const uint32_t key : TabIconKeys())
        m_icons.push_back(services ? services->GetHICONFromUIId(key) : QIcon());
    setIconSize(QSize(16, 16));
}

CMachineLimitsTab::~CMachineLimitsTab() = default;

std::vector<uint32_t> CMachineLimitsTab::TabIconKeys()
{
    std::vector<uint32_t> keys;
    for (const TabDescription& tab : tabDescriptions())
        keys.push_back(uint32_t(tab.icon));
    return keys;
}

void CMachineLimitsTab::placeOverPlaceholder(QWidget* host, QWidget* placeholder, int extendToBottom)
{
    setObjectName(placeholder->objectName());
    QWidget* holder = placeholder->parentWidget();
    if (holder && holder->layout() && holder->layout()->indexOf(placeholder) >= 0) {
        // A host laid out by a layout gives the tabs the placeholder's room in it.
        // The pages size their fields to the room the tabs get.
        setParent(holder);
        setGeometry(placeholder->geometry());
        delete holder->layout()->replaceWidget(placeholder, this);
    } else {
        QRect place(placeholder->mapTo(host, QPoint(0, 0)), placeholder->size());
        if (extendToBottom)
            place.setBottom(std::max(place.bottom(), host->contentsRect().bottom()));
        setParent(host);
        setGeometry(place);
    }
    placeholder->hide();
    show();
}

int CMachineLimitsTab::CreateTabs(QWidget* host, RisksAssessmentSpace::MachineData* data, int placeholderId,
                                  int extendToBottom)
{
    QWidget* placeholder = host ? host->findChild<QWidget*>(QString::number(placeholderId)) : nullptr;
    if (!data || !placeholder || placeholder == this || m_created)
        return 0;
    m_created = true;
    placeOverPlaceholder(host, placeholder, extendToBottom);
    static_cast<WidthLimitedTabBar*>(tabBar())->AddTabsMeasuredOnce([this, data] {
        const auto& tabs = tabDescriptions();
        for (std::size_t index = 0; index < tabs.size(); ++index) {
            CMachineLimitsDlg* page = tabs[index].make(data, this);
            page->SetDocument(m_document, m_marksModified);
            m_pages.push_back(page);
            const QString title = IAppInterface::TextOf(MovrekUi, QString::fromLatin1(tabs[index].key),
                                                        QString::fromLatin1(tabs[index].english));
            const int tab = addTab(page, m_icons[index], title);
            // A title cut short on its tab reads whole where the pointer rests.
            setTabToolTip(tab, title);
        }
    });
    if (count() > 0)
        setCurrentIndex(0);
    // The fields of nine pages cost the project view's showing; a page builds its own when the
    // user first opens it.
    GetPage(currentIndex());
    connect(this, &QTabWidget::currentChanged, this, [this](int index) { GetPage(index); });
    return 1;
}

void CMachineLimitsTab::UpdateAllPages()
{
    for (CMachineLimitsDlg* page : m_pages)
        page->UpdateCtrlsFromData();
}

CMachineLimitsDlg* CMachineLimitsTab::GetPage(int index) const
{
    if (index < 0 || index >= GetPageCount())
        return nullptr;
    CMachineLimitsDlg* page = m_pages[index];
    page->OnInitDialog();
    return page;
}

void CMachineLimitsTab::SetActiveTab(int index)
{
    CMachineLimitsDlg* page = GetPage(index);
    if (index <= 0 || !page || !page->GetStackedCtrl()->HasVerticalScrollBar()) {
        setCurrentIndex(index);
        return;
    }
    CustomUICtrls::CScrollSupport* scroll = page->GetStackedCtrl()->GetScrollSupport();
    const int position = scroll->GetScrollPosition().height();
    setCurrentIndex(index);
    scroll->ScrollToVerticalPosition(position);
}

} // namespace RiskAssessmentUI
