#include "controls/NumericEditRules.h"

#include "services/IAppInterface.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <charconv>

namespace CustomUICtrls {

namespace {

template <class Number>
bool readNumber(const QString& text, Number& value)
{
    // White space may lead, as "%f" skips it; nothing may follow the number.
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    const QString number = text.mid(start);
    const QByteArray bytes = number.toLatin1();
    if (bytes.isEmpty() || QString::fromLatin1(bytes) != number)
        return false;
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    // A leading "+" is a sign as in "%f", and from_chars takes only "-".
    if (*first == '+' && last - first > 1 && first[1] != '-' && first[1] != '+')
        ++first;
    Number read = 0;
    const auto [end, error] = std::from_chars(first, last, read);
    if (error != std::errc() || end != last)
        return false;
    value = read;
    return true;
}

} // namespace

bool NumericEditRules::ReadNumber(const QString& text, float& value)
{
    return readNumber(text, value);
}

bool NumericEditRules::ReadNumber(const QString& text, double& value)
{
    return readNumber(text, value);
}

int NumericEditRules::CharactersAfterPoint(const QString& text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(text.size() - point - 1);
}

NumericEditRules::Validity NumericEditRules::Classify(const QString& text) const
{
    if (text == QLatin1String("+") || text == QLatin1String("-"))
        return SignAlone;
    float value = 0;
    if (!ReadNumber(text, value))
        return NotANumber;
    return minimum <= value && value <= maximum ? InRange : OutOfRange;
}

NumericEditRules::Validity NumericEditRules::ClassifyAndTell(const QString& text, const QString& outOfRangeMessage,
                                                            const QString& notANumberMessage) const
{
    const Validity validity = Classify(text);
    IAppInterface* app = IAppInterface::instance();
    if (showErrors && app && (validity == OutOfRange || validity == NotANumber))
        app->DoMessageBox(validity == OutOfRange ? outOfRangeMessage : notANumberMessage,
                          MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    return validity;
}

QString NumericEditRules::GrowDecimals(const QString& formattedValue)
{
    decimals = quint8(std::max<int>(decimals, std::min(CharactersAfterPoint(formattedValue), 255)));
    return QStringLiteral("%.%1f").arg(decimals);
}

void NumericEditRules::TextChanged(const QString& text)
{
    hasDecimalPoint = text.contains(QLatin1Char('.'));
    droppedFraction = {};
}

bool TypeIntoNumericEdit(QLineEdit& edit, QKeyEvent* event, INumericTyping& typing)
{
    const QString typed = event->text();
    if (typed.isEmpty() || !typed.at(0).isPrint() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (typed == QLatin1String(" "))
        return true;
    // Where numbers are written with a decimal comma the keypad gives one; refused, the digits
    // typed after it stood alone and 65,5 became 5. The value is written with a point.
    if (typed == QLatin1String(",") && QLocale().decimalPoint() == QLatin1String(",")) {
        QKeyEvent point(event->type(), Qt::Key_Period, event->modifiers(), QStringLiteral("."));
        return TypeIntoNumericEdit(edit, &point, typing);
    }
    NumericEditRules::DroppedFraction& dropped = typing.Rules().droppedFraction;
    const NumericEditRules::DroppedFraction here{edit.cursorPosition(), edit.selectionStart()};
    if (typed == QLatin1String(".") && !typing.Rules().decimalsAllowed) {
        // The digits after it are a fraction, not more of the whole number.
        dropped = here;
        return true;
    }
    const bool fractionDigit = typed.at(0).isDigit() && dropped.cursor >= 0 && dropped.cursor == here.cursor
                               && dropped.selectionStart == here.selectionStart;
    if (fractionDigit)
        return true;
    dropped = {};
    if (typed == QLatin1String(".") && edit.text().contains(QLatin1Char('.')))
        return true;
    const float before = typing.CurrentValue();
    typing.InsertTyped(event);
    switch (typing.ClassifyText()) {
    case NumericEditRules::SignAlone:
        break;
    case NumericEditRules::InRange: {
        float value = 0;
        NumericEditRules::ReadNumber(edit.text(), value);
        typing.TakeDecimalsOf(value);
        break;
    }
    default:
        typing.PutBack(before);
        edit.selectAll();
        QCoreApplication::removePostedEvents(&edit, QEvent::KeyPress);
        break;
    }
    return true;
}

} // namespace CustomUICtrls
