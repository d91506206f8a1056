#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace NormativeDialogs {

// The comma lists that the substance tables keep: R-phrase codes and note keys.
class SubstanceCodeLists
{
public:
    // The codes up to the first part that is 0 or no number.
    static QList<int> PhraseCodes(const QString& list);
    // The keys, leading blanks removed, up to the first empty one.
    static QStringList NoteKeys(const QString& list);
    // Appends the keys the mixture lacks. Keys are compared whole: "1" is not in "11".
    static void AddNoteKeys(QStringList& mixture, const QStringList& keys);
};

} // namespace NormativeDialogs
