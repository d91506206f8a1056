// STUB-UNTIL-MERGED
#include "modules/pldiagram/CMenuItemToolTip.h"

#include <QWidget>

CMenuItemToolTip::CMenuItemToolTip(QWidget* owner) : m_owner(owner) {}
CMenuItemToolTip::~CMenuItemToolTip() = default;
void CMenuItemToolTip::Watch(QMenu*) {}
void CMenuItemToolTip::OnMenuSelect(QMenu*, QAction*) {}
void CMenuItemToolTip::Hide() { m_shown = false; }
