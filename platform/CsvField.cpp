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
