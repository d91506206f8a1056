#pragma once

#include <QDialog>

class QPlainTextEdit;

// The project's to-do list, a modeless dialog of the main frame.
class CProjectNotesDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CProjectNotesDlg(QWidget* parent = nullptr);

    void SetNotes(const QString& notes);
    QString GetNotes() const;

private:
    QPlainTextEdit* m_notes;
};
