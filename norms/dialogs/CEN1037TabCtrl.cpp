#include "norms/dialogs/CEN1037TabCtrl.h"

#include "norms/dialogs/CEN1037Page.h"
#include "norms/dialogs/NormTableRows.h"

#include <map>

namespace NormativeDialogs {

CEN1037TabCtrl::CEN1037TabCtrl(QWidget* parent) : QTabWidget(parent) {}

bool CEN1037TabCtrl::InitPages(CEN1037Dlg* owner, const QString& table)
{
    std::map<int, QString> kinds;
    for (const NormRow& kind : NormTableRows(table + QStringLiteral("-TIPOS"), QStringLiteral("TIPO")))
        kinds[kind.id] = kind.text;
    if (kinds.empty())
        return false;
    m_pages = {new EN1037Tab1(table, owner, this), new CEN1037Tab2(table, owner, this),
               new CEN1037Tab3(table, owner, this), new CEN1037Tab4(table, owner, this)};
    // A kind the table does not list has no tab; its page exists but shows nowhere.
    for (CEN1037Page* page : m_pages) {
        page->OnInitDialog();
        const auto kind = kinds.find(page->Index() + 1);
        if (kind != kinds.end())
            addTab(page, kind->second);
        else
            page->hide();
    }
    setCurrentIndex(0);
    return true;
}

CEN1037Page* CEN1037TabCtrl::Page(int page) const
{
    return page >= 0 && page < PageCount ? m_pages[size_t(page)] : nullptr;
}

CustomUICtrls::CMultiLineCheckListBox* CEN1037TabCtrl::GetPageControl(int page, int listId) const
{
    const CEN1037Page* p = Page(page);
    return p ? p->List(listId) : nullptr;
}

void CEN1037TabCtrl::UpdatePageResults()
{
    for (CEN1037Page* page : m_pages) {
        if (page)
            page->RefreshPageText();
    }
}

} // namespace NormativeDialogs
