#pragma once

#include <QTabWidget>

#include <array>
#include <functional>
#include <memory>

namespace UniversalDbUI {

class CUDMGrid;
class CUDMToolbarDlg;

// The tabs of the product database manager window: the products, accessories and accessory
// lists pages, in that order, and a stale flag per page, set by the page that changed what
// another shows and read when that page is shown again.
class CUDMTabs : public QTabWidget
{
    Q_OBJECT
public:
    enum Page : int
    {
        ProductsPage = 0,
        AccessoriesPage,
        AccessoryListsPage,
        PageCount
    };
    // Builds the page of a tab over its parent; null leaves the tab out.
    using PageMaker = std::function<std::unique_ptr<CUDMToolbarDlg>(QWidget* parent)>;
    using PageMakers = std::array<PageMaker, PageCount>;

    // The window gives the makers of the pages it has.
    explicit CUDMTabs(PageMakers makers = {});
    ~CUDMTabs() override;

    // Takes the place of the parent's control of that id, stretched to the parent's bottom when
    // asked, and builds the pages; false, with nothing built, without a parent or such a
    // control, or when the tabs exist already.
    bool CreateTabs(QWidget* parent, int placeholderId, bool extendToBottom);
    void SetActiveTab(int index) { setCurrentIndex(index); }

    // Null for a page the window has not.
    CUDMToolbarDlg* GetPage(int page) const { return page >= 0 && page < PageCount ? m_pages[std::size_t(page)] : nullptr; }
    CUDMToolbarDlg* GetProductsTab() const { return m_pages[ProductsPage]; }
    CUDMToolbarDlg* GetAccessoriesTab() const { return m_pages[AccessoriesPage]; }
    CUDMToolbarDlg* GetAccessoryListsTab() const { return m_pages[AccessoryListsPage]; }
    // Whether a cell of the products page's grid is being edited.
    bool IsProductsGridEditing() const;
    // Whether the products page's grid has a row selected.
    bool ProductsHaveSelectedRows() const;

    bool AccessoriesNeedRefresh() const { return m_accessoriesStale; }
    bool ProductsNeedRefresh() const { return m_productsStale; }
    void SetAccessoriesNeedRefresh(bool stale) { m_accessoriesStale = stale; }
    void SetProductsNeedRefresh(bool stale) { m_productsStale = stale; }
    void SetAccessoryListsNeedRefresh(bool stale) { m_listsStale = stale; }

private:
    void TakePlaceOf(QWidget* placeholder, QWidget* parent, bool extendToBottom);
    void AddPages();
    const CUDMGrid* ProductsGrid() const;

    PageMakers m_makers;
    bool m_created = false;
    // Owned through the tab widget's children; null for a page the window has not.
    std::array<CUDMToolbarDlg*, PageCount> m_pages{};
    bool m_accessoriesStale = false;
    bool m_productsStale = false;
    bool m_listsStale = false;
};

} // namespace UniversalDbUI
