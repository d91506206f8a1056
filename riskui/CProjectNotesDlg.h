#pragma once

#include <QDialog>

class QPlainTextEdit;

// The project's to-do list, a modeless dialog of the main frame. Every edit goes out through
// notesEdited at once, so the owner's project holds the text whenever the window closes.
class CProjectNotesDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CProjectNotesDlg(QWidget* parent = nullptr);

    // Shows the project's notes; setting them is no edit.
    void SetNotes(const QString& notes);
    QString GetNotes() const;
    // A project the user may not change shows its notes read-only.
    void SetEditable(bool editable);

signals:
    void notesEdited(const QString& notes);

private:
    QPlainTextEdit* m_notes;
};
