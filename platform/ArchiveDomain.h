#pragma once

#include <QString>
#include <QtGlobal>

#include <concepts>
#include <functional>
#include <initializer_list>

class CArchive;

// A check of a value read from a file whose failure text names the value has describe make
// the text, only for a value that fails: a project holds hundreds of thousands of checked
// values, and formatting each one's text would cost more than its read. FailDomain fails the
// read as every check below does.
[[noreturn]] void FailDomain(const QString& what);
template <std::invocable Describe>
void RequireInDomain(bool inDomain, Describe&& describe)
{
    if (!inDomain)
        FailDomain(describe());
}

// A value read from a file that names an entry of a table, or counts something, must lie in
// its domain: a file without checksum shows damage only this way. Outside it the read fails
// with CArchiveException (genericException) naming the field and the value, as any other
// damage of the file does.
void RequireInDomain(qint64 value, qint64 lowest, qint64 highest, const char* field);
// The same for a domain that is no range: what names the field and the value.
void RequireInDomain(bool inDomain, const QString& what);
// A flag the program writes as 0 or 1.
void RequireStoredFlag(qint64 value, const char* field);
// A quantity is a finite number from lowest to highest; NaN and the infinities are outside
// every range. Both make their texts only for a value that fails.
void RequireQuantityInRange(double value, double lowest, double highest, const char* field);
// A quantity read and the field it was read for.
struct StoredQuantity
{
    double value;
    const char* field;
};
// Each of the quantities of a record, as RequireQuantityInRange; the first outside fails.
void RequireQuantitiesInRange(std::initializer_list<StoredQuantity> quantities, double lowest, double highest);
// What the read checks refuse in the bytes store writes when load reads them back as a project
// file is read: the detail of the first refusal, or empty when every value lies in its domain.
// An import runs it on what it would add, so that a project never holds what its own file
// would refuse.
QString ReadCheckFailure(const std::function<void(CArchive&)>& store, const std::function<void(CArchive&)>& load);
