#include "norms/SubstanceLists.h"

#include <algorithm>

namespace NormativeDialogs::SubstanceLists {

std::vector<int> PhraseCodes(const QString& list)
{
    std::vector<int> codes;
    for (const QString& part : list.split(QLatin1Char(','))) {
        const int code = part.trimmed().toInt();
        if (code == 0)
            break;
        codes.push_back(code);
    }
    return codes;
}

QStringList NoteKeys(const QString& list)
{
    QStringList keys;
    for (const QString& part : list.split(QLatin1Char(','))) {
        qsizetype start = 0;
        while (start < part.size() && part.at(start) == QLatin1Char(' '))
            ++start;
        const QString key = part.mid(start);
        if (key.isEmpty())
            break;
        keys.append(key);
    }
    return keys;
}

int AddNew(std::vector<int>& held, const std::vector<int>& more)
{
    int added = 0;
    for (const int code : more)
        if (std::find(held.begin(), held.end(), code) == held.end()) {
            held.push_back(code);
            ++added;
        }
    return added;
}

int AddNew(QStringList& held, const QStringList& more)
{
    int added = 0;
    for (const QString& key : more)
        if (!held.contains(key)) {
            held.append(key);
            ++added;
        }
    return added;
}

} // namespace NormativeDialogs::SubstanceLists
