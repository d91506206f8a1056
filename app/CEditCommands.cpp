#include "app/CEditCommands.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
bool lineEditCan(const QLineEdit& edit, int command)
{
    // A password box gives nothing away to the clipboard.
    const bool selectionShown = edit.hasSelectedText() && edit.echoMode() == QLineEdit::Normal;
    switch (command) {
    case CEditCommands::Undo: return !edit.isReadOnly() && edit.isUndoAvailable();
    case CEditCommands::Cut: return !edit.isReadOnly() && selectionShown;
    case CEditCommands::Copy: return selectionShown;
    case CEditCommands::Paste: return !edit.isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty();
    default: return false;
    }
}

// QTextEdit and QPlainTextEdit answer alike without a common base for it.
template<class TextEdit>
bool textEditCan(const TextEdit& edit, int command)
{
    const bool selection = edit.textCursor().hasSelection();
    switch (command) {
    case CEditCommands::Undo: return !edit.isReadOnly() && edit.isUndoRedoEnabled() && edit.document()->isUndoAvailable();
    case CEditCommands::Cut: return !edit.isReadOnly() && selection;
    case CEditCommands::Copy: return selection;
    case CEditCommands::Paste: return edit.canPaste();
    default: return false;
    }
}

template<class Edit>
void run(Edit& edit, int command)
{
    switch (command) {
    case CEditCommands::Undo: edit.undo(); break;
    case CEditCommands::Cut: edit.cut(); break;
    case CEditCommands::Copy: edit.copy(); break;
    case CEditCommands::Paste: edit.paste(); break;
    default: break;
    }
}
} // namespace

bool CEditCommands::IsEditCommand(int command)
{
    return command == Undo || command == Cut || command == Copy || command == Paste;
}

QWidget* CEditCommands::TextBox(QWidget* focus)
{
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus))
        return focus;
    // Spin boxes and combo boxes keep the focus themselves and hand the keys to their line edit.
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        return combo->isEditable() ? combo->lineEdit() : nullptr;
    if (qobject_cast<QAbstractSpinBox*>(focus))
        return focus->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

bool CEditCommands::CanRun(QWidget* textBox, int command)
{
    if (!textBox || !textBox->isEnabled())
        return false;
    if (auto* line = qobject_cast<QLineEdit*>(textBox))
        return lineEditCan(*line, command);
    if (auto* text = qobject_cast<QTextEdit*>(textBox))
        return textEditCan(*text, command);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(textBox))
        return textEditCan(*plain, command);
    return false;
}

bool CEditCommands::Run(QWidget* textBox, int command)
{
    if (!CanRun(textBox, command))
        return false;
    if (auto* line = qobject_cast<QLineEdit*>(textBox))
        run(*line, command);
    else if (auto* text = qobject_cast<QTextEdit*>(textBox))
        run(*text, command);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(textBox))
        run(*plain, command);
    return true;
}
