#include "controls/CListCtrlEx.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

// The comparers order any set of texts consistently (a strict weak ordering), so a sort never
// depends on the order in which it meets the rows.

namespace CustomUICtrls {

namespace {

int orderOfValues(auto a, auto b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The integer a text starts with, after blanks and a sign; 0 without one. Saturates instead of
// overflowing.
qint64 leadingInteger(const QString& text)
{
    static const QRegularExpression integer(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = integer.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const qint64 value = match.captured(1).toLongLong(&ok);
    if (ok)
        return value;
    return match.captured(1).startsWith(QLatin1Char('-')) ? std::numeric_limits<qint64>::min()
                                                          : std::numeric_limits<qint64>::max();
}

// The floating-point number a text starts with; 0 without one.
double leadingDouble(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

int orderOfTexts(const QString& a, const QString& b, Qt::CaseSensitivity sensitivity)
{
    const int result = a.compare(b, sensitivity);
    return orderOfValues(result, 0);
}

// Texts that are exactly an integer compare by value and come after all other texts, which
// compare as text: mixing both orders in one comparison would make it circular (9 < 10 by value,
// 10 < 10a and 10a < 9 as text).
int compareNumberStrings(const QString& a, const QString& b, Qt::CaseSensitivity sensitivity)
{
    const qint64 first = leadingInteger(a);
    const qint64 second = leadingInteger(b);
    const bool firstIsNumber = QString::number(first).size() == a.size();
    const bool secondIsNumber = QString::number(second).size() == b.size();
    if (firstIsNumber && secondIsNumber)
        return orderOfValues(first, second);
    if (firstIsNumber != secondIsNumber)
        return firstIsNumber ? 1 : -1;
    return orderOfTexts(a, b, sensitivity);
}

QDateTime listDateOf(const QString& text)
{
    const QLocale locale;
    for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat, QLocale::NarrowFormat}) {
        QDateTime when = locale.toDateTime(text, format);
        if (when.isValid())
            return when;
        const QDate day = locale.toDate(text, format);
        if (day.isValid())
            return day.startOfDay();
    }
    return {};
}

} // namespace

int CListCtrlEx::CompareInt(const QString& a, const QString& b)
{
    return orderOfValues(leadingInteger(a), leadingInteger(b));
}

int CListCtrlEx::CompareDouble(const QString& a, const QString& b)
{
    return orderOfValues(leadingDouble(a), leadingDouble(b));
}

int CListCtrlEx::CompareStringW(const QString& a, const QString& b)
{
    return orderOfTexts(a, b, Qt::CaseSensitive);
}

int CListCtrlEx::CompareStringNoCase(const QString& a, const QString& b)
{
    return orderOfTexts(a, b, Qt::CaseInsensitive);
}

int CListCtrlEx::CompareNumberString(const QString& a, const QString& b)
{
    return compareNumberStrings(a, b, Qt::CaseSensitive);
}

int CListCtrlEx::CompareNumberStringNoCase(const QString& a, const QString& b)
{
    return compareNumberStrings(a, b, Qt::CaseInsensitive);
}

// Times compare by the nearest whole second, so times less than half a second apart are mostly
// equal and equality stays transitive; texts that are no date come after every date.
int CListCtrlEx::CompareDate(const QString& a, const QString& b)
{
    const QDateTime first = listDateOf(a);
    const QDateTime second = listDateOf(b);
    if (!first.isValid() || !second.isValid())
        return orderOfValues(!first.isValid(), !second.isValid());
    const auto nearestSecond = [](const QDateTime& when) {
        return qint64(std::floor((double(when.toMSecsSinceEpoch()) + 500.0) / 1000.0));
    };
    return orderOfValues(nearestSecond(first), nearestSecond(second));
}

} // namespace CustomUICtrls
