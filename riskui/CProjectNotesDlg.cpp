#include "riskui/CProjectNotesDlg.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

CProjectNotesDlg::CProjectNotesDlg(QWidget* parent) : QDialog(parent), m_notes(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("280"));
    setWindowTitle(QStringLiteral("To do list:"));
    m_notes->setObjectName(QStringLiteral("1087"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("To do list:"), this));
    layout->addWidget(m_notes);
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] { emit notesEdited(GetNotes()); });
}

void CProjectNotesDlg::SetNotes(const QString& notes)
{
    const QSignalBlocker quiet(m_notes);
    m_notes->setPlainText(notes);
}

QString CProjectNotesDlg::GetNotes() const
{
    return m_notes->toPlainText();
}

void CProjectNotesDlg::SetEditable(bool editable)
{
    m_notes->setReadOnly(!editable);
}
