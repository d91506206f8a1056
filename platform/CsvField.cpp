#include "platform/CsvField.h"

#include <QRegularExpression>

namespace {

bool isPlainNumber(const QString& field)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+([.,]\\d+)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    return number.match(field).hasMatch();
}

} // namespace

QString CsvField::Inert(const QString& field)
{
    static const QString formulaLeads = QStringLiteral("=+-@\t\r");
    if (field.isEmpty() || !formulaLeads.contains(field.front()) || field == QLatin1String("-") || isPlainNumber(field))
        return field;
    return QLatin1Char('\'') + field;
}

QString CsvField::InertCells(const QString& text)
{
    static const QRegularExpression cellBreak(QStringLiteral("[\t\r\n]"));
    QString inert;
    qsizetype start = 0;
    for (QRegularExpressionMatchIterator breaks = cellBreak.globalMatch(text); breaks.hasNext();) {
        const qsizetype at = breaks.next().capturedStart();
        inert += Inert(text.mid(start, at - start)) + text.at(at);
        start = at + 1;
    }
    return inert + Inert(text.mid(start));
}

QString CsvField::Quoted(QString field)
{
    field.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QString CsvField::QuotedWhereNeeded(const QString& field)
{
    const QString inert = Inert(field);
    const bool needsQuotes = inert != field || field.contains(QLatin1Char(';')) || field.contains(QLatin1Char('"'))
        || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'));
    return needsQuotes ? Quoted(inert) : field;
}
