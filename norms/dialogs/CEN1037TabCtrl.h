#pragma once

#include <QTabWidget>

#include <array>

namespace CustomUICtrls {
class CMultiLineCheckListBox;
}

namespace NormativeDialogs {

class CEN1037Dlg;
class CEN1037Page;

// The four pages of the start-up prevention calculator, one tab per kind of isolation the
// norm table lists.
class CEN1037TabCtrl : public QTabWidget
{
    Q_OBJECT

public:
    static constexpr int PageCount = 4;

    explicit CEN1037TabCtrl(QWidget* parent = nullptr);

    // Makes the pages over the table's kinds (its "-TIPOS" table names the tabs), fills their
    // lists and shows the first; false, and no page, when the kinds table has no row.
    bool InitPages(CEN1037Dlg* owner, const QString& table);
    // The check list of the id on the page; null for a page or id it does not have.
    CustomUICtrls::CMultiLineCheckListBox* GetPageControl(int page, int listId) const;
    CEN1037Page* Page(int page) const;
    // Every page rebuilds its text from its ticks.
    void UpdatePageResults();

private:
    std::array<CEN1037Page*, PageCount> m_pages{};
};

} // namespace NormativeDialogs
