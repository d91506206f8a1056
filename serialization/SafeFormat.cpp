#include "serialization/SafeFormat.h"

#include <cstring>

namespace {

bool isIn(QChar c, const char* set)
{
    return c.unicode() < 128 && c.unicode() != 0 && std::strchr(set, char(c.unicode()));
}

// One conversion with its flags, width and precision, applied to one argument. The
// format handed to asprintf is built here, never taken from the text.
QString convert(const QString& spec, QChar conversion, const QVariant& argument)
{
    if (isIn(conversion, "sScC"))
        return argument.toString();
    // A plain integer, the usual case, needs no printf.
    if (spec.size() == 1 && isIn(conversion, "di"))
        return QString::number(argument.toLongLong());
    const QByteArray head = spec.toLatin1();
    if (isIn(conversion, "diuoxX"))
        return QString::asprintf((head + "ll" + char(conversion.unicode())).constData(), argument.toLongLong());
    return QString::asprintf((head + char(conversion.unicode())).constData(), argument.toDouble());
}

// The texts were written for MSVC's printf: its size prefixes (%I64u, %I32d, %Iu) before an
// integer conversion are skipped like the other width letters.
qsizetype afterSizePrefix(const QString& format, qsizetype at)
{
    if (at >= format.size() || format[at] != QLatin1Char('I'))
        return at;
    qsizetype after = at + 1;
    const QStringView digits = QStringView(format).mid(after, 2);
    if (digits == QLatin1String("64") || digits == QLatin1String("32"))
        after += 2;
    return after < format.size() && isIn(format[after], "diuoxX") ? after : at;
}

} // namespace

QString SafeFormat(const QString& format, std::initializer_list<QVariant> arguments)
{
    QString result;
    result.reserve(format.size() + 32);
    auto next = arguments.begin();
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != QLatin1Char('%')) {
            // The text up to the next conversion goes in whole.
            const qsizetype percent = format.indexOf(QLatin1Char('%'), i);
            const qsizetype end = percent < 0 ? format.size() : percent;
            result += QStringView(format).mid(i, end - i);
            i = end - 1;
            continue;
        }
        qsizetype end = i + 1;
        if (end < format.size() && format[end] == QLatin1Char('%')) {
            result += QLatin1Char('%');
            i = end;
            continue;
        }
        QString spec = QStringLiteral("%");
        while (end < format.size() && isIn(format[end], "-+ #0123456789."))
            spec += format[end++];
        while (end < format.size() && isIn(format[end], "hlLqjzt"))
            ++end; // the argument's width is ours to choose
        end = afterSizePrefix(format, end);
        if (end >= format.size() || !isIn(format[end], "sScCdiuoxXfFeEgG") || next == arguments.end()) {
            result += format.mid(i, end - i + (end < format.size() ? 1 : 0));
            i = end;
            continue;
        }
        result += convert(spec, format[end], *next++);
        i = end;
    }
    return result;
}
