#include "norms/dialogs/SubstanceReferenceLists.h"

#include "app/CQentarLanguageDb.h"
#include "services/IAppInterface.h"
#include "norms/SubstanceCodeLists.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/MessageBoxStyles.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>

namespace NormativeDialogs::SubstanceReferenceLists {

bool PhraseText(int code, QString& text)
{
    text.clear();
    CQentarLanguageDb* db = CalculatorDialogSupport::LanguageDb();
    return db && db->GetDescByID(QStringLiteral("FRASESR"), QStringLiteral("ID"), code, text) && !text.isEmpty();
}

bool NoteText(const QString& key, QString& text)
{
    text.clear();
    CQentarLanguageDb* db = CalculatorDialogSupport::LanguageDb();
    return db && db->GetDescByStringID(QStringLiteral("NOTAS_SUSTANCIAS"), QStringLiteral("Clave"), key, text)
        && !text.isEmpty();
}

QString CodeText(const QString& table, int code)
{
    QString text;
    if (CQentarLanguageDb* db = CalculatorDialogSupport::LanguageDb())
        db->GetDescByID(table, QStringLiteral("Codigo"), code, text);
    return text;
}

void AddEntry(QListWidget& list, const QString& text, const QVariant& data, bool sorted)
{
    int at = list.count();
    if (sorted)
        for (at = 0; at < list.count() && list.item(at)->text().compare(text, Qt::CaseInsensitive) <= 0;)
            ++at;
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, data);
    list.insertItem(at, item);
}

void FillPhrases(QListWidget& list, const QString& codes, bool sorted, const std::function<QString(int code)>& missing)
{
    list.setUpdatesEnabled(false);
    list.clear();
    for (const int code : SubstanceCodeLists::PhraseCodes(codes)) {
        QString text;
        if (PhraseText(code, text))
            AddEntry(list, text, code, sorted);
        else
            CalculatorDialogSupport::Message(missing(code), MsgBox::MB_ICONEXCLAMATION);
    }
    list.setUpdatesEnabled(true);
}

void FillNotes(QListWidget& list, const QStringList& keys, NoteEntry entry, bool sorted)
{
    list.setUpdatesEnabled(false);
    list.clear();
    for (const QString& key : keys) {
        QString text;
        if (!NoteText(key, text)) {
            if (entry == NoteEntry::TextOrSkip && key == QLatin1String("0"))
                continue;
            text = key;
        } else if (entry == NoteEntry::KeyAndText) {
            text = key + QStringLiteral(" - ") + text;
        }
        AddEntry(list, text, key, sorted);
    }
    list.setUpdatesEnabled(true);
}

bool ChosenData(const QListWidget& list, int& data)
{
    const QList<QListWidgetItem*> chosen = list.selectedItems();
    if (chosen.isEmpty())
        return false;
    data = chosen.front()->data(Qt::UserRole).toInt();
    return true;
}

void AcceptWithChoice(QDialog& dialog, const QListWidget& list, const QString& refusal)
{
    if (list.selectedItems().isEmpty())
        CalculatorDialogSupport::Message(refusal, MsgBox::MB_ICONEXCLAMATION);
    else
        dialog.accept();
}

void ShowText(QWidget& dialog, int id, const QString& text)
{
    if (auto* label = dialog.findChild<QLabel*>(QString::number(id)))
        label->setText(text);
}

void UseApplicationFont(std::initializer_list<QWidget*> controls)
{
    if (const IAppInterface* app = IAppInterface::instance())
        for (QWidget* control : controls)
            control->setFont(app->GetFont());
}

} // namespace NormativeDialogs::SubstanceReferenceLists
