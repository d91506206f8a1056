#include "riskui/CProjectNotesDlg.h"

#include "controls/CDropEdit.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

CProjectNotesDlg::CProjectNotesDlg(QWidget* parent) : QDialog(parent, Qt::Tool), m_notes(new CDropEdit(this))
{
    setObjectName(QStringLiteral("280"));
    setWindowTitle(QStringLiteral("To do list:"));
    m_notes->setObjectName(QStringLiteral("1087"));
    // A note pad: the edit fills the window in the colour of a tooltip.
    QPalette notePalette = m_notes->palette();
    notePalette.setColor(QPalette::Base, notePalette.color(QPalette::ToolTipBase));
    notePalette.setColor(QPalette::Text, notePalette.color(QPalette::ToolTipText));
    m_notes->setPalette(notePalette);
    setPalette(notePalette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_notes);
    connect(m_notes, &QPlainTextEdit::textChanged, this, &CProjectNotesDlg::sendNotes);
}

void CProjectNotesDlg::SetNotes(const QString& notes)
{
    const QSignalBlocker quiet(m_notes);
    m_notes->setPlainText(notes);
    m_notes->moveCursor(QTextCursor::End);
    m_notes->ensureCursorVisible();
}

QString CProjectNotesDlg::GetNotes() const
{
    return m_notes->toPlainText();
}

void CProjectNotesDlg::SetEditable(bool editable)
{
    m_notes->setReadOnly(!editable);
}

bool CProjectNotesDlg::IsEditable() const
{
    return !m_notes->isReadOnly();
}

void CProjectNotesDlg::done(int result)
{
    sendNotes();
    QDialog::done(result);
}

void CProjectNotesDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit activated();
}

void CProjectNotesDlg::sendNotes()
{
    if (IsEditable())
        emit notesEdited(GetNotes());
}
