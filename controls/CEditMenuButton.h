#pragma once

#include "controls/CEditButton.h"

#include <QPointer>
#include <memory>

class QMenu;

namespace CustomUICtrls {

// An edit whose button opens a menu at the cursor: the chosen item's text becomes the text,
// or, when the parent is to be notified, the item's own action does the work.
class CEditMenuButton : public CEditButton
{
    Q_OBJECT
public:
    explicit CEditMenuButton(QWidget* parent = nullptr);
    ~CEditMenuButton() override;

    // The edit takes the menu (or its submenu at subIndex when above -1); false for no menu.
    bool SetDisplayMenu(std::unique_ptr<QMenu> menu, int subIndex, bool notifyParent);
    // The caller keeps the menu.
    bool SetDisplayMenu(QMenu* menu, int subIndex, bool notifyParent);
    // Forgets the menu, destroying it when the edit owns it.
    void DestroyDisplayMenu();
    QMenu* GetDisplayMenu() const { return m_menu; }

    void OnEditButtonPressed(unsigned controlId) override;

private:
    bool holdMenu(QMenu* menu, int subIndex, bool notifyParent);

    std::unique_ptr<QMenu> m_ownedMenu;
    bool m_notifyParent = false;
    QPointer<QMenu> m_menu;
};

} // namespace CustomUICtrls
