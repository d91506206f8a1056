#pragma once

#include "app/TUpdatableView.h"

#include <QWidget>

#include <array>
#include <functional>
#include <span>

class CMovrekDoc;
class CXPTabCtrl;

// The upper right pane of the PL tree tab: the pages of the node selected in the tree, as tabs.
// The view owns the pages and destroys them whenever the selection changes.
class CPerformanceLevel : public TUpdatableView<QWidget>
{
    Q_OBJECT
public:
    static constexpr int TabCtrlId = 1004;
    // The strip of tab images: six images 15 pixels wide.
    static constexpr int TabImagesBitmap = 1056;
    // Images of the strip by page.
    enum TabImage { NoImage = -1, SFInfoImage, SBInfoImage, ChannelInfoImage, BlockInfoImage, ElementInfoImage };
    // The page slots, in the order the pages are destroyed.
    enum PageSlot {
        SFInfoPage, AccessPointPage, PLrPage,
        SBDocPage, SBPLPage, SBCategoryPage, SBMTTFdPage, SBDCAvgPage, SBCCFPage,
        ChannelPage,
        BlockInfoPage, BlockMTTFdPage, BlockDCPage,
        ElementDocPage, ElementMTTFdPage, ElementDCPage,
        PageSlotCount
    };
    // Makes the page of a slot as a child of the tab control; a slot without factory has no
    // page yet and its tab is left out. A factory answering null stops its node's pages. The
    // module registers the pages it has; tests replace them.
    using PageFactory = std::function<QWidget*(QWidget* parent)>;
    static void SetPageFactory(PageSlot slot, PageFactory factory);
    static PageFactory GetPageFactory(PageSlot slot);
    // Run once a node's tabs exist, by the page that decides which of its node's tabs are
    // enabled (the subsystem PL page; the element DC page, then the element MTTFd page).
    using TabsDecider = std::function<void(QWidget* page, CXPTabCtrl& tabs)>;
    static void SetTabsDecider(PageSlot slot, TabsDecider decider);
    static TabsDecider GetTabsDecider(PageSlot slot);

    explicit CPerformanceLevel(QWidget* parent = nullptr);
    ~CPerformanceLevel() override;

    void SetDocument(CMovrekDoc* document) { m_document = document; }
    CMovrekDoc* GetDocument() const { return m_document; }
    void OnInitialUpdate();
    CXPTabCtrl* GetTabCtrl() const { return m_tabs; }

    void RemoveAllPages();
    // Empties the slots; each page is hidden at once and deleted when control returns to the
    // event loop.
    void DestroyPages();
    // Each builds the pages of one node kind: 1 when built, 0 when they exist or failed.
    int ShowAccessPointPage();
    int ShowSFPages();
    int ShowSubsystemPages();
    int ShowChannelPage();
    int ShowBlockPages();
    int ShowElementPages();
    // The page in the slot; null when there is none.
    QWidget* GetPage(PageSlot slot) const { return m_pages[size_t(slot)]; }

    // One tab of a node's pages: its slot, its text's key and default, its image.
    struct PageTab
    {
        PageSlot slot;
        const char* key;
        const char* defaultText;
        int image;
    };

private:
    // The node's pages in tab order, then the deciders of the slots given.
    int showPages(std::span<const PageTab> tabs, std::span<const PageSlot> deciders = {});

    CMovrekDoc* m_document = nullptr;
    CXPTabCtrl* m_tabs = nullptr;
    std::array<QWidget*, PageSlotCount> m_pages{};
};
