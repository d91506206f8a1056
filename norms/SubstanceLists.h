#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The lists a chemical agent carries in one text column: its R-phrase codes and its note keys, each
// separated by commas, as the limit tables and older projects store them.
namespace NormativeDialogs::SubstanceLists {

// The R-phrase codes in order; the first part that is 0, empty or not a number ends the list.
std::vector<int> PhraseCodes(const QString& list);
// The note keys in order, without leading spaces; the first empty key ends the list.
QStringList NoteKeys(const QString& list);
// Appends the codes (keys) not yet held, each compared whole; the number appended.
int AddNew(std::vector<int>& held, const std::vector<int>& more);
int AddNew(QStringList& held, const QStringList& more);

} // namespace NormativeDialogs::SubstanceLists
