#include "modules/plcalcmodule/CPerformanceLevel.h"

#include "modules/plcalcmodule/CBlockDCDlg.h"
#include "modules/plcalcmodule/CBlockDlg.h"
#include "modules/plcalcmodule/CBlockMTTFd.h"
#include "modules/plcalcmodule/CChannelDlg.h"
#include "modules/plcalcmodule/CElementDCDlg.h"
#include "modules/plcalcmodule/CElementDocDlg.h"
#include "modules/plcalcmodule/CElementMTTFdDlg.h"
#include "modules/plcalcmodule/CPLInfo.h"
#include "modules/plcalcmodule/CPLTreeFuncPlrDlg.h"
#include "modules/plcalcmodule/CSBCCFDlg.h"
#include "modules/plcalcmodule/CSBCategoryDlg.h"
#include "modules/plcalcmodule/CSBDCAvgDlg.h"
#include "modules/plcalcmodule/CSBDocDlg.h"
#include "modules/plcalcmodule/CSBMMTFdDlg.h"
#include "modules/plcalcmodule/CSBPlDlg.h"
#include "modules/plcalcmodule/CSelFuncDlg.h"
#include "modules/plcalcmodule/CXPTabCtrl.h"
#include "modules/plcalcmodule/PLCalcModule.h"

#include <QVBoxLayout>

namespace {

using Factories = std::array<CPerformanceLevel::PageFactory, CPerformanceLevel::PageSlotCount>;
using Deciders = std::array<CPerformanceLevel::TabsDecider, CPerformanceLevel::PageSlotCount>;

template <class Page>
CPerformanceLevel::PageFactory pageOf()
{
    return [](QWidget* parent) -> QWidget* { return new Page(parent); };
}

// The pages the module has; the slots of the others stay empty.
Factories& factories()
{
    static Factories registered = [] {
        Factories made;
        made[CPerformanceLevel::SFInfoPage] = pageOf<CPLInfo>();
        made[CPerformanceLevel::AccessPointPage] = pageOf<CSelFuncDlg>();
        made[CPerformanceLevel::PLrPage] = pageOf<CPLTreeFuncPlrDlg>();
        made[CPerformanceLevel::SBDocPage] = pageOf<CSBDocDlg>();
        made[CPerformanceLevel::SBPLPage] = pageOf<CSBPlDlg>();
        made[CPerformanceLevel::SBCategoryPage] = pageOf<CSBCategoryDlg>();
        made[CPerformanceLevel::SBMTTFdPage] = pageOf<CSBMMTFdDlg>();
        made[CPerformanceLevel::SBDCAvgPage] = pageOf<CSBDCAvgDlg>();
        made[CPerformanceLevel::SBCCFPage] = pageOf<CSBCCFDlg>();
        made[CPerformanceLevel::ChannelPage] = pageOf<CChannelDlg>();
        made[CPerformanceLevel::BlockInfoPage] = pageOf<CBlockDlg>();
        made[CPerformanceLevel::BlockMTTFdPage] = pageOf<CBlockMTTFd>();
        made[CPerformanceLevel::BlockDCPage] = pageOf<CBlockDCDlg>();
        made[CPerformanceLevel::ElementDocPage] = pageOf<CElementDocDlg>();
        made[CPerformanceLevel::ElementMTTFdPage] = pageOf<CElementMTTFdDlg>();
        made[CPerformanceLevel::ElementDCPage] = pageOf<CElementDCDlg>();
        return made;
    }();
    return registered;
}

template <class Page>
CPerformanceLevel::TabsDecider enableTabsOf()
{
    return [](QWidget* page, CXPTabCtrl&) { static_cast<Page*>(page)->EnableTabs(); };
}

Deciders& deciders()
{
    static Deciders registered = [] {
        Deciders made;
        made[CPerformanceLevel::SBPLPage] = enableTabsOf<CSBPlDlg>();
        made[CPerformanceLevel::ElementDCPage] = enableTabsOf<CElementDCDlg>();
        made[CPerformanceLevel::ElementMTTFdPage] = enableTabsOf<CElementMTTFdDlg>();
        return made;
    }();
    return registered;
}

using Tab = CPerformanceLevel::PageTab;
using View = CPerformanceLevel;

constexpr Tab AccessPointTabs[] = {
    {View::AccessPointPage, "IDC_PL_SELFUNCINFOTXT", "Info", View::NoImage},
};
constexpr Tab SFTabs[] = {
    {View::SFInfoPage, "IDC_PL_TABFUNCINFOTXT", "Info", View::SFInfoImage},
    {View::PLrPage, "IDC_PL_TABFUNCPLRTXT", "Info", View::NoImage},
};
constexpr Tab ChannelTabs[] = {
    {View::ChannelPage, "IDC_PL_CHANNELTAB", "Channel Information", View::ChannelInfoImage},
};
constexpr Tab SubsystemTabs[] = {
    {View::SBDocPage, "IDC_PL_SUBSYSTEMDOCTAB", "Subsystem information", View::SBInfoImage},
    {View::SBPLPage, "IDC_PL_SUBSYSTEMPLTAB", "PL", View::NoImage},
    {View::SBCategoryPage, "IDC_PL_SUBSYSTEMCATTAB", "Category", View::NoImage},
    {View::SBMTTFdPage, "IDC_PL_SUBSYSTEMMMTFD", "MTTFd", View::NoImage},
    {View::SBDCAvgPage, "IDC_PL_SUBSYSTEMDCAVG", "DCavg", View::NoImage},
    {View::SBCCFPage, "IDC_PL_SUBSYSTEMCCF", "CCF", View::NoImage},
};
constexpr Tab BlockTabs[] = {
    {View::BlockInfoPage, "IDC_PL_BLOCKTAB", "Block Information", View::BlockInfoImage},
    {View::BlockMTTFdPage, "IDC_PL_SUBSYSTEMMMTFD", "MTTFd", View::NoImage},
    {View::BlockDCPage, "IDC_PL_BLOCKDCTAB", "DC", View::NoImage},
};
constexpr Tab ElementTabs[] = {
    {View::ElementDocPage, "IDC_PL_ELEMENTTAB", "Element Information", View::ElementInfoImage},
    {View::ElementMTTFdPage, "IDC_PL_SUBSYSTEMMMTFD", "MTTFd", View::NoImage},
    {View::ElementDCPage, "IDC_PL_BLOCKDCTAB", "DC", View::NoImage},
};
constexpr CPerformanceLevel::PageSlot SubsystemDeciders[] = {View::SBPLPage};
constexpr CPerformanceLevel::PageSlot ElementDeciders[] = {View::ElementDCPage, View::ElementMTTFdPage};

} // namespace

void CPerformanceLevel::SetPageFactory(PageSlot slot, PageFactory factory)
{
    factories()[size_t(slot)] = std::move(factory);
}

CPerformanceLevel::PageFactory CPerformanceLevel::GetPageFactory(PageSlot slot)
{
    return factories()[size_t(slot)];
}

void CPerformanceLevel::SetTabsDecider(PageSlot slot, TabsDecider decider)
{
    deciders()[size_t(slot)] = std::move(decider);
}

CPerformanceLevel::TabsDecider CPerformanceLevel::GetTabsDecider(PageSlot slot)
{
    return deciders()[size_t(slot)];
}

CPerformanceLevel::CPerformanceLevel(QWidget* parent) : TUpdatableView<QWidget>(parent), m_tabs(new CXPTabCtrl(this))
{
    m_tabs->setObjectName(QString::number(TabCtrlId));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
}

CPerformanceLevel::~CPerformanceLevel()
{
    DestroyPages();
}

void CPerformanceLevel::OnInitialUpdate()
{
    m_tabs->SetImageList(PLTree::Bitmap(TabImagesBitmap), CXPTabCtrl::ImageSize);
}

void CPerformanceLevel::RemoveAllPages()
{
    m_tabs->DeleteAllItems();
    DestroyPages();
}

void CPerformanceLevel::DestroyPages()
{
    // A page's own handler may change the selection that removes it: the page goes once its
    // handler has returned.
    for (QWidget*& page : m_pages) {
        if (page) {
            page->hide();
            page->deleteLater();
        }
        page = nullptr;
    }
}

int CPerformanceLevel::ShowAccessPointPage()
{
    return showPages(AccessPointTabs);
}

int CPerformanceLevel::ShowSFPages()
{
    return showPages(SFTabs);
}

int CPerformanceLevel::ShowSubsystemPages()
{
    return showPages(SubsystemTabs, SubsystemDeciders);
}

int CPerformanceLevel::ShowChannelPage()
{
    return showPages(ChannelTabs);
}

int CPerformanceLevel::ShowBlockPages()
{
    return showPages(BlockTabs);
}

int CPerformanceLevel::ShowElementPages()
{
    return showPages(ElementTabs, ElementDeciders);
}

int CPerformanceLevel::showPages(std::span<const PageTab> tabs, std::span<const PageSlot> decidingSlots)
{
    // A node's pages exist once: a second call keeps them and their tabs.
    for (const PageTab& tab : tabs)
        if (GetPage(tab.slot))
            return 0;
    for (const PageTab& tab : tabs) {
        const PageFactory make = GetPageFactory(tab.slot);
        if (!make)
            continue;
        QWidget* page = make(m_tabs);
        if (!page)
            return 0;
        // A page made as a dialog lives inside the tab control, hidden until it has its tab.
        page->setParent(m_tabs, Qt::Widget);
        page->hide();
        m_pages[size_t(tab.slot)] = page;
    }
    for (const PageTab& tab : tabs)
        if (QWidget* page = GetPage(tab.slot))
            m_tabs->AddTab(page, PLTree::Text(PLTree::PlUi, QLatin1String(tab.key), QLatin1String(tab.defaultText)),
                           tab.image);
    for (PageSlot slot : decidingSlots) {
        const TabsDecider decide = GetTabsDecider(slot);
        if (QWidget* page = GetPage(slot); page && decide)
            decide(page, *m_tabs);
    }
    return 1;
}
