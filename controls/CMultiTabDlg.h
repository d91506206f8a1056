#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>

#include <climits>
#include <vector>

class QTabWidget;

namespace CustomUICtrls {

class CMFCButtonEx;

// A modal dialog that shows dialog pages as tabs above one OK and one Cancel button. A page
// keeps the dialog open on OK by answering the CanCloseEvent type with AnswerCanClose: Qt
// itself returns true for every event type of its own that a page leaves alone, so the
// handler's result cannot be the answer.
class CMultiTabDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int CanCloseEvent = 0x465;

    explicit CMultiTabDlg(QWidget* parent = nullptr, int tabIconSize = 16);
    ~CMultiTabDlg() override;

    // The caption shown when the dialog opens.
    void SetTitle(const QString& title) { m_title = title; }

    // The dialog takes the page and shows it as a tab; the tab's picture is an icon or a
    // bitmap (grey 192 see-through) of the program's pictures, or of a module's resource
    // prefix; id 0 gives none. The tab's position, or -1 for a null page or a template id
    // already added.
    int AddTabDialog(QWidget* page, int templateId, int imageId, const QString& module, const QString& tabName,
                     bool isIcon);
    int AddTabDialog(QWidget* page, int templateId, const QIcon& icon, const QString& tabName);
    QWidget* GetDialogTabByIDD(int templateId) const;
    int GetTabCount() const;

    QTabWidget* GetMFCTabCtrl() const { return m_tabs; }
    CMFCButtonEx* GetOkButton() const { return m_ok; }
    CMFCButtonEx* GetCancelButton() const { return m_cancel; }

    // False when a page vetoes closing.
    bool CanContinueOkButton() const;
    // A page's answer to CanCloseEvent, returned from its event handler.
    static bool AnswerCanClose(QEvent* query, bool keepOpen);
    // A page loses its frame and caption and becomes a child.
    static void RemoveDlgBorders(QWidget* window);

    // 1 (IDOK) for OK, 2 (IDCANCEL) otherwise.
    int DoModal();

signals:
    // The user changed tabs; pages that care listen.
    void activeTabChanged(int index);

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void TranslateStaticCtrls();
    void sizeToPages();

    QString m_title;
    QTabWidget* m_tabs;
    CMFCButtonEx* m_ok;
    CMFCButtonEx* m_cancel;
    struct Page
    {
        int templateId;
        QWidget* page;
        QSize size; // as the owner made it
    };
    std::vector<Page> m_pages; // in the order added
    bool m_opened = false;
    int m_iconSize;
};

} // namespace CustomUICtrls
