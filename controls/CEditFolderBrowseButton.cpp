#include "controls/CEditFolderBrowseButton.h"

#include "controls/CBalloonTip.h"
#include "controls/IBrowseDialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileSystemModel>
#include <QKeyEvent>

namespace CustomUICtrls {

CEditFolderBrowseButton::CEditFolderBrowseButton(QWidget* parent)
    : CEditButton(parent)
{
    SetStyle(spaceEditStyles::Icon, spaceEditStyles::FolderIcon, 16);
    auto* completer = new QCompleter(this);
    auto* model = new QFileSystemModel(completer);
    model->setRootPath(QString());
    completer->setModel(model);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    setCompleter(completer);
}

void CEditFolderBrowseButton::SetFolderBrowseOpt(bool startAtDrives, const QString& prompt, unsigned flags)
{
    m_startAtDrives = startAtDrives;
    m_prompt = prompt;
    m_flags = flags;
    SetStyle(spaceEditStyles::Icon, computerMode() ? spaceEditStyles::ComputerIcon : spaceEditStyles::FolderIcon, 16);
}

bool CEditFolderBrowseButton::IsUNCServerShare(const QString& path)
{
    if (!path.startsWith(QLatin1String("\\\\")))
        return false;
    const QStringList parts = path.mid(2).split(QLatin1Char('\\'));
    return parts.size() == 2 && !parts[0].isEmpty() && !parts[1].isEmpty();
}

bool CEditFolderBrowseButton::IsServerSharePath() const
{
    return IsUNCServerShare(text());
}

void CEditFolderBrowseButton::OnEditButtonPressed(unsigned)
{
    if (!isEnabled())
        return;
    IBrowseDialogs& dialogs = IBrowseDialogs::Current();
    QString result;
    if (computerMode()) {
        const QString name = dialogs.AskComputer(parentWidget(), m_prompt);
        if (!name.isEmpty())
            result = QStringLiteral("\\\\") + name;
    } else {
        result = dialogs.AskFolder(parentWidget(), m_startAtDrives ? QStringLiteral("/") : text(), m_prompt);
    }
    if (result.isEmpty())
        return;
    setText(result);
    NotifyChange();
    CBalloonTip::Hide(this);
}

bool CEditFolderBrowseButton::event(QEvent* event)
{
    // Tab takes the inline completion instead of moving the focus while one is offered.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab && hasSelectedText()
        && selectionStart() + selectedText().size() == text().size()) {
        deselect();
        setCursorPosition(text().size());
        return true;
    }
    return CEditButton::event(event);
}

} // namespace CustomUICtrls
