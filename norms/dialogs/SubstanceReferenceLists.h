#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>

class QDialog;
class QListWidget;
class QWidget;

// The reference texts of chemical agents that the substance and indicator pickers and the mixture
// views list: R phrases ("FRASESR" by "ID"), notes ("NOTAS_SUSTANCIAS" by "Clave") and the
// descriptions of the classification and sampling codes (by "Codigo").
namespace NormativeDialogs::SubstanceReferenceLists {

// The text of an R phrase; false, empty, when the table has none.
bool PhraseText(int code, QString& text);
// The text of a note; false, empty, when the table has none.
bool NoteText(const QString& key, QString& text);
// The "Descripcion" of a code table's row; empty when there is none.
QString CodeText(const QString& table, int code);

// Adds an entry with its item data; a sorted list keeps case-blind text order.
void AddEntry(QListWidget& list, const QString& text, const QVariant& data, bool sorted);
// The list refilled, with its painting off meanwhile, with the texts of the R phrases in the comma
// list; each code without a text shows the message missing gives for it, then the next code
// follows.
void FillPhrases(QListWidget& list, const QString& codes, bool sorted, const std::function<QString(int code)>& missing);

enum class NoteEntry {
    KeyAndText, // "key - text" for a found note, the key alone otherwise
    Text,       // the note's text, the key alone when none
    TextOrSkip, // as Text, but "0" without a text is left out
};
// The list refilled, with its painting off meanwhile, with the notes of the keys.
void FillNotes(QListWidget& list, const QStringList& keys, NoteEntry entry, bool sorted);

// The item data of the list's chosen entry; false when none is chosen.
bool ChosenData(const QListWidget& list, int& data);
// Ends the dialog with OK while the list has a chosen entry, else shows the refusal.
void AcceptWithChoice(QDialog& dialog, const QListWidget& list, const QString& refusal);
// The text into the dialog's label of the id.
void ShowText(QWidget& dialog, int id, const QString& text);

// The application's font for the controls; none without an application.
void UseApplicationFont(std::initializer_list<QWidget*> controls);

} // namespace NormativeDialogs::SubstanceReferenceLists
