#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class CQentarLanguageDb;
class QBoxLayout;
class QComboBox;
class QDialog;
class QVBoxLayout;
class QWidget;

namespace CustomUICtrls {
class CMFCButtonEx;
}

// What the calculator dialogs share: controls named by their ids, texts of the language by
// key, the application's message box, the OK and Cancel row, and the captions by id.
namespace NormativeDialogs::CalculatorDialogSupport {

template <class Control>
Control* WithId(Control* control, int id)
{
    control->setObjectName(QString::number(id));
    return control;
}

// The application's text of the key in section "MOVREK_UI", else the English given.
QString Text(const QString& key, const QString& english);
// The application's message box; Cancel without an application.
int Message(const QString& text, unsigned style);
// OK (id 1, the default, running onOk) and Cancel (id 2, rejecting), right-aligned in a row.
QWidget* MakeOkCancelRow(QDialog* dialog, CustomUICtrls::CMFCButtonEx*& ok, CustomUICtrls::CMFCButtonEx*& cancel,
                         std::function<void()> onOk);
// The part of the dialog that scrolls, added to its layout: a calculator's inputs, figures
// and texts are taller than a small screen, and the rows added after it (OK and Cancel above
// all) must stay in reach.
QVBoxLayout* MakeScrolledContent(QWidget* dialog, QBoxLayout& layout);
// The OK and Cancel pictures; every button or label with an id other than -1 takes the
// language's caption for it (column "NumID"); with tooltips, every other control with an id
// takes that text as its tooltip, shown for 15 s.
void TranslateCaptions(QWidget* dialog, CustomUICtrls::CMFCButtonEx* ok, CustomUICtrls::CMFCButtonEx* cancel,
                       bool captions, bool tooltips);

// The application's language database; null without one or while it is closed.
CQentarLanguageDb* LanguageDb();
// Adds a row per row of the norm table (table order): the text column's text with the "ID" as
// item data; sorted keeps the list in case-blind text order. The number of rows added.
int FillComboFromTable(QComboBox* combo, const QString& table, const QString& textColumn, bool sorted);
// The notice that the reference rows of the norm tables were typed without the licensed
// standard, naming the standard; empty once the language database marks every table checked.
// A database without the marks has them all provisional.
QString ProvisionalReferenceNotice(const QString& standard, const QStringList& tables);
// Selects the item of the data; false, the selection kept, when no item has it.
bool SelectByData(QComboBox* combo, int data);

// A new "vavXXXXXX.tmp" of the calculators' temporary folder that write filled, by its path: the
// wizard takes it into the measure and then deletes it. Empty, and no file left, when the
// folder or the writing failed.
QString WriteTemporaryPicture(const std::function<bool(const QString& path)>& write);

} // namespace NormativeDialogs::CalculatorDialogSupport
