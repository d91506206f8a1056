#include "modules/plcalcmodule/CTreeCtrlSFCheck.h"

#include <QMouseEvent>

CTreeCtrlSFCheck::CTreeCtrlSFCheck(QWidget* parent)
    : CTreeCtrlSF(parent)
{
}

CTreeCtrlSFCheck::~CTreeCtrlSFCheck() = default;

void CTreeCtrlSFCheck::ItemCheckChanged(QTreeWidgetItem* item, Qt::CheckState state)
{
    SetPartnersCheck(item, state == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void CTreeCtrlSFCheck::SetPartnersCheck(const QTreeWidgetItem* item, Qt::CheckState state)
{
    const qulonglong data = item ? item->data(0, Qt::UserRole).toULongLong() : 0;
    if (data == 0)
        return;
    for (QTreeWidgetItem* other = GetFirstItem(); other; other = GetNextItem(other))
        if (other != item && HasCheckBox(other) && other->data(0, Qt::UserRole).toULongLong() == data)
            other->setCheckState(0, state);
}

void CTreeCtrlSFCheck::mouseReleaseEvent(QMouseEvent* event)
{
    // The tree turns a tick when the left button is released on its box; what the release
    // changed tells whether it hit one.
    QTreeWidgetItem* item = event->button() == Qt::LeftButton ? itemAt(event->position().toPoint()) : nullptr;
    const bool checkable = HasCheckBox(item);
    const Qt::CheckState before = checkable ? item->checkState(0) : Qt::Unchecked;
    CTreeCtrlSF::mouseReleaseEvent(event);
    if (checkable && item->checkState(0) != before)
        SetPartnersCheck(item, item->checkState(0));
}
