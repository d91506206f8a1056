#include "controls/CMultiLineCheckListBox.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace CustomUICtrls {

CMultiLineCheckListBox::CMultiLineCheckListBox(QWidget* parent)
    : QListWidget(parent)
    , m_checkAll(QStringLiteral("Select all"))
    , m_uncheckAll(QStringLiteral("Unselect all"))
{
    setWordWrap(true);
}

void CMultiLineCheckListBox::SetContextMenuTexts(QString checkAll, QString uncheckAll)
{
    m_checkAll = std::move(checkAll);
    m_uncheckAll = std::move(uncheckAll);
}

QListWidgetItem* CMultiLineCheckListBox::AddCheckItem(const QString& text, bool checked)
{
    auto* item = new QListWidgetItem(text, this);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

void CMultiLineCheckListBox::SetAllChecked(bool checked)
{
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* it = item(i);
        if (it->flags() & Qt::ItemIsEnabled)
            it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

void CMultiLineCheckListBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(m_checkAll, this, [this] { SetAllChecked(true); });
    menu.addAction(m_uncheckAll, this, [this] { SetAllChecked(false); });
    menu.exec(event->globalPos());
}

} // namespace CustomUICtrls
