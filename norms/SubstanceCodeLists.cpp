#include "norms/SubstanceCodeLists.h"

namespace NormativeDialogs {

QList<int> SubstanceCodeLists::PhraseCodes(const QString& list)
{
    QList<int> codes;
    for (const QString& part : list.split(QLatin1Char(','))) {
        const int code = part.trimmed().toInt();
        if (code == 0)
            break;
        codes.append(code);
    }
    return codes;
}

QStringList SubstanceCodeLists::NoteKeys(const QString& list)
{
    QStringList keys;
    for (const QString& part : list.split(QLatin1Char(','))) {
        qsizetype start = 0;
        while (start < part.size() && part.at(start).isSpace())
            ++start;
        const QString key = part.mid(start);
        if (key.isEmpty())
            break;
        keys.append(key);
    }
    return keys;
}

void SubstanceCodeLists::AddNoteKeys(QStringList& mixture, const QStringList& keys)
{
    for (const QString& key : keys)
        if (!mixture.contains(key))
            mixture.append(key);
}

} // namespace NormativeDialogs
