#include "plcalc/PLWarningTexts.h"

#include "app/IAppInterface.h"

#include <cstring>

namespace PerformanceLevelCalculation {

namespace {

// Texts 17 and 27 to 33 are used by no check; they exist so that translations keep their numbers.
const char* const EnglishTexts[PLWarningTexts::Count] = {
    "%s: the T10d of %.1f years is below 20 years; the component must be replaced before it is reached.",
    "%s: the MTTFd is to come from the elements, but the block has none.",
    "%s: the MTTFd entered is below 3 years.",
    "%s: the DC is to come from the elements, but the block has none.",
    "%s: the DC is to come from the elements, but the block has none and its MTTFd is entered directly.",
    "%s: the mission time is below 20 years.",
    "%s: the mission time is below 20 years.",
    "An element has no name.",
    "A block has no name.",
    "%s: the CCF score is below 65 points.",
    "%s: categories B and 1 have no diagnostics; DCavg and CCF do not apply.",
    "%s: test channel.",
    "%s: categories 2 and 3 need a DCavg of at least 60%%.",
    "%s: category 4 needs a DCavg of at least 99%%.",
    "%s: the MTTFd of the channel is limited to %.0f years.",
    "%s: the MTTFd of the channel (%.1f years) is above twice the MTTFd of the test channel (%.1f years).",
    "",
    "%s: the basic safety principles are not declared as applied.",
    "%s: the well-tried safety principles are not declared as applied.",
    "%s: the components are not declared as well-tried.",
    "%s: the demand rate is not declared low against the test rate.",
    "%s: it is not declared that a single fault does not lead to the loss of the safety function.",
    "%s: it is not declared that an accumulation of faults does not lead to the loss of the safety function.",
    "%s: the PL reached is below the PL required.",
    "%s: the MTTFd is below 3 years.",
    "%s: the PFH is 0.",
    "", "", "", "", "", "", "",
};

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
    const QByteArray head = spec.toLatin1();
    if (isIn(conversion, "diuoxX"))
        return QString::asprintf((head + "ll" + char(conversion.unicode())).constData(), argument.toLongLong());
    return QString::asprintf((head + char(conversion.unicode())).constData(), argument.toDouble());
}

} // namespace

std::array<QString, PLWarningTexts::Count>& PLWarningTexts::texts()
{
    static std::array<QString, Count> table = [] {
        std::array<QString, Count> english;
        for (int i = 0; i < Count; ++i)
            english[size_t(i)] = QString::fromLatin1(EnglishTexts[i]);
        return english;
    }();
    return table;
}

QString PLWarningTexts::Key(int n)
{
    return QString::asprintf("LOG_WARNING10%02d", n);
}

QString PLWarningTexts::Text(int n)
{
    return n >= 1 && n <= Count ? texts()[size_t(n - 1)] : QString();
}

void PLWarningTexts::SetText(int n, const QString& text)
{
    if (n >= 1 && n <= Count)
        texts()[size_t(n - 1)] = text;
}

void PLWarningTexts::LoadTranslations(IAppInterface& app)
{
    for (int n = 1; n <= Count; ++n) {
        QString text;
        if (app.GetUICtrlTxt(QString::fromLatin1(Section), Key(n), text))
            SetText(n, text);
    }
}

QString PLWarningTexts::Format(int n, std::initializer_list<QVariant> arguments)
{
    return FormatText(Text(n), arguments);
}

QString PLWarningTexts::FormatText(const QString& format, std::initializer_list<QVariant> arguments)
{
    QString result;
    auto next = arguments.begin();
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != QLatin1Char('%')) {
            result += format[i];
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

} // namespace PerformanceLevelCalculation
