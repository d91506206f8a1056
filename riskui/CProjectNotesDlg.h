#pragma once

#include <QDialog>

class CDropEdit;

// The project's to-do list, a modeless tool window of the main frame. Every edit goes out
// through notesEdited at once, and the text goes out once more when the window closes, so the
// owner's project holds it whatever way the window went; a window the user may not edit in
// sends nothing.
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
    bool IsEditable() const;

    // Closing by the caption's button, Escape or close() ends here.
    void done(int result) override;

signals:
    void notesEdited(const QString& notes);
    // The user came to the window: the project under it may have changed since it was shown.
    void activated();

protected:
    void changeEvent(QEvent* event) override;

private:
    void sendNotes();

    CDropEdit* m_notes;
};
