#pragma once

#include <QString>
#include <QTabWidget>

// The node view's tab control: each tab keeps its page and an enabled flag, and a disabled
// tab cannot be selected.
class CXPTabCtrl : public QTabWidget
{
    Q_OBJECT
public:
    explicit CXPTabCtrl(QWidget* parent = nullptr);

    // Appends a tab for the page with the text and the image of the control's picture strip
    // (-1 for none); the first tab's page is shown, the others hidden. The tab's index.
    int AddTab(QWidget* page, const QString& text, int image);
    // Removes every tab; the pages belong to their owner.
    void DeleteAllItems();
    // False for an index out of range.
    bool EnableItem(int index, bool enable);
    bool IsItemEnabled(int index) const;
    // True at once for the current tab; false for a disabled tab or an index out of range.
    bool SelectTab(int index);
};
