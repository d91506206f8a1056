#include "productdb/manager/CUDMTabs.h"

#include "services/IAppInterface.h"
#include "productdb/manager/CUDMGrid.h"
#include "productdb/manager/CUDMToolbarDlg.h"

#include <QLayout>

namespace UniversalDbUI {

namespace {

struct PageLabel
{
    const char* section;
    const char* key;
    const char* english;
};

// In tab order.
const PageLabel PageLabels[CUDMTabs::PageCount] = {
    {"MOVREK_UI", "LABEL_PRODUCTS", "Products"},
    {"RODEDEZAV_UI", "LABEL_ACCS", "Accessories"},
    {"MOVREK_UI", "LABEL_LOFACC", "Lists of Accessories"},
};

} // namespace

CUDMTabs::CUDMTabs(PageMakers makers) : m_makers(std::move(makers)) {}

CUDMTabs::~CUDMTabs() = default;

bool CUDMTabs::CreateTabs(QWidget* parent, int placeholderId, bool extendToBottom)
{
    if (!parent || m_created)
        return false;
    QWidget* placeholder = parent->findChild<QWidget*>(QString::number(placeholderId));
    if (!placeholder || placeholder == this)
        return false;
    m_created = true;
    setObjectName(QString::number(placeholderId));
    TakePlaceOf(placeholder, parent, extendToBottom);
    AddPages();
    if (count() > 0)
        setCurrentIndex(0);
    return true;
}

void CUDMTabs::TakePlaceOf(QWidget* placeholder, QWidget* parent, bool extendToBottom)
{
    QRect place = placeholder->geometry();
    if (placeholder->parentWidget() != parent)
        place.moveTopLeft(placeholder->parentWidget()->mapTo(parent, place.topLeft()));
    if (extendToBottom)
        place.setBottom(std::max(place.bottom(), parent->rect().bottom()));
    setParent(parent);
    setGeometry(place);
    // In a layout the tabs take the placeholder's cell, which sizes them with the window.
    if (QLayout* layout = placeholder->parentWidget()->layout())
        delete layout->replaceWidget(placeholder, this);
    delete placeholder;
    show();
}

void CUDMTabs::AddPages()
{
    for (int page = 0; page < PageCount; ++page) {
        std::unique_ptr<CUDMToolbarDlg> dialog = m_makers[std::size_t(page)] ? m_makers[std::size_t(page)](this) : nullptr;
        if (!dialog)
            continue;
        dialog->setWindowFlags(Qt::Widget);
        const PageLabel& label = PageLabels[page];
        addTab(dialog.get(), IAppInterface::TextOf(QString::fromLatin1(label.section), QString::fromLatin1(label.key),
                                                   QString::fromLatin1(label.english)));
        m_pages[std::size_t(page)] = dialog.release();
    }
}

const CUDMGrid* CUDMTabs::ProductsGrid() const
{
    return GetProductsTab() ? GetProductsTab()->findChild<CUDMGrid*>() : nullptr;
}

bool CUDMTabs::IsProductsGridEditing() const
{
    const CUDMGrid* grid = ProductsGrid();
    return grid && grid->IsInPlaceEditActive();
}

bool CUDMTabs::ProductsHaveSelectedRows() const
{
    const CUDMGrid* grid = ProductsGrid();
    return grid && !grid->GetSelectedIds().empty();
}

} // namespace UniversalDbUI
