#pragma once

#include <QDialog>
#include <QString>

class QTabWidget;

namespace CustomUICtrls {

// A modal dialog that shows dialog pages as tabs above one OK and one Cancel button.
class CMultiTabDlg : public QDialog
{
    Q_OBJECT
public:
    CMultiTabDlg(QWidget* parent, int tabIconSize);

    // The dialog takes the page; it is found again by its template id.
    void AddTabDialog(QWidget* page, int templateId, const QIcon& icon, const QString& title);
    QWidget* GetDialogTabByIDD(int templateId) const;
    int GetTabCount() const;

    // The caption shown when the dialog runs.
    QString m_caption;
    // 1 (IDOK) for OK, 2 (IDCANCEL) otherwise.
    int DoModal();

private:
    QTabWidget* m_tabs;
};

} // namespace CustomUICtrls
