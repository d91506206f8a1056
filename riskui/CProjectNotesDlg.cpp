#include "riskui/CProjectNotesDlg.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

CProjectNotesDlg::CProjectNotesDlg(QWidget* parent) : QDialog(parent), m_notes(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("280"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("To do list:"), this));
    layout->addWidget(m_notes);
}

void CProjectNotesDlg::SetNotes(const QString& notes)
{
    m_notes->setPlainText(notes);
}

QString CProjectNotesDlg::GetNotes() const
{
    return m_notes->toPlainText();
}
