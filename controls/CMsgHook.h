#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace CustomUICtrls {

class CListCtrlEx;

// Watches the in-place editor of one list and closes it the way a user expects: Enter stores,
// Escape discards, Tab moves on to the next cell, and the focus leaving the editor, or a click or
// wheel turn anywhere else, stores. While a popup is open (a combo's list, a calendar) the editor
// stays. One application event filter serves every hook of the program.
class CMsgHook : public QObject
{
    Q_OBJECT
public:
    explicit CMsgHook(CListCtrlEx* list);
    ~CMsgHook() override;

    // FALSE without an editor or a list; otherwise watches the editor instead of the previous one.
    bool Attach(QWidget* editor);
    // TRUE when an editor was watched.
    bool Detach();
    QWidget* Editor() const { return m_editor; }

    // The hook whose editor holds the widget, or null.
    static CMsgHook* HookOf(const QWidget* widget);
    static int HookCount();

private:
    class Filter;

    void close(int update);
    void focusMoved(QWidget* from, QWidget* to);

    CListCtrlEx* m_list;
    QPointer<QWidget> m_editor;
    // The key of the editor in the hooks' map, kept while the editor is being destroyed.
    const QWidget* m_key = nullptr;
};

} // namespace CustomUICtrls
