#include "norms/dialogs/CDialogValueControls.h"

#include "controls/CMultiLineCheckListBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace NormativeDialogs {

QWidget* CDialogValueControls::Control(quint32 controlId) const
{
    if (m_dialog.isNull())
        return nullptr;
    return m_dialog->findChild<QWidget*>(QString::number(controlId));
}

QString CDialogValueControls::ControlClass(quint32 controlId) const
{
    const QWidget* control = Control(controlId);
    if (!control)
        return {};
    if (qobject_cast<const QAbstractButton*>(control))
        return QStringLiteral("Button");
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control)
        || qobject_cast<const QTextEdit*>(control))
        return QStringLiteral("Edit");
    if (qobject_cast<const QListWidget*>(control))
        return QStringLiteral("ListBox");
    if (qobject_cast<const QComboBox*>(control))
        return QStringLiteral("ComboBox");
    return QString::fromLatin1(control->metaObject()->className());
}

QList<qint64> CDialogValueControls::ItemData(quint32 controlId) const
{
    QList<qint64> data;
    QWidget* control = Control(controlId);
    if (const auto* combo = qobject_cast<QComboBox*>(control)) {
        for (int i = 0; i < combo->count(); ++i)
            data.append(combo->itemData(i).toLongLong());
    } else if (const auto* list = qobject_cast<QListWidget*>(control)) {
        for (int i = 0; i < list->count(); ++i)
            data.append(list->item(i)->data(Qt::UserRole).toLongLong());
    }
    return data;
}

bool CDialogValueControls::SelectItem(quint32 controlId, int index)
{
    auto* combo = qobject_cast<QComboBox*>(Control(controlId));
    if (!combo || index < 0 || index >= combo->count())
        return false;
    combo->setCurrentIndex(index);
    return true;
}

void CDialogValueControls::CheckItem(quint32 controlId, int index)
{
    auto* list = qobject_cast<CustomUICtrls::CMultiLineCheckListBox*>(Control(controlId));
    if (list && index >= 0 && index < list->count())
        list->SetCheck(index, true);
}

} // namespace NormativeDialogs
