#include "exchange/corvane/CorvaneImportParser.h"

#include "serialization/XMLValueText.h"

#include <cmath>
#include <limits>

namespace {

// A row's text with the tool's escaped line breaks turned back into real ones.
QString corvanePropertyText(const QString& stored)
{
    QString text = stored;
    return text.replace(QLatin1String("&cr;&lf;"), QLatin1String("\r\n"));
}

const QString* corvaneColumn(const CorvanePropertyMap& row, const QString& column)
{
    const auto found = row.find(column);
    return found == row.end() ? nullptr : &found->second;
}

} // namespace

bool CorvaneImportParser::TryParseInt(QByteArrayView text, qint32& value)
{
    long long whole = 0;
    if (!parseWholeNumber(text, whole) || whole < std::numeric_limits<qint32>::min()
        || whole > std::numeric_limits<qint32>::max())
        return false;
    value = qint32(whole);
    return true;
}

bool CorvaneImportParser::TryParseDouble(QByteArrayView text, double& value)
{
    // The number reader also takes "inf" and "nan" and saturates on overflow; neither is a
    // value a position or a rate may take.
    double read = 0.0;
    if (!parseReal(text, read) || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool CorvaneImportParser::GetTextProperty(const CorvanePropertyMap& row, const QString& column, QString& value)
{
    const QString* text = corvaneColumn(row, column);
    if (!text)
        return false;
    value = corvanePropertyText(*text);
    return true;
}

bool CorvaneImportParser::GetIntProperty(const CorvanePropertyMap& row, const QString& column, qint32& value)
{
    const QString* text = corvaneColumn(row, column);
    return text && TryParseInt(text->toUtf8(), value);
}

bool CorvaneImportParser::GetFlagProperty(const CorvanePropertyMap& row, const QString& column, bool& value)
{
    qint32 number = 0;
    if (!GetIntProperty(row, column, number))
        return false;
    value = number != 0;
    return true;
}

bool CorvaneImportParser::GetDoubleProperty(const CorvanePropertyMap& row, const QString& column, double& value)
{
    const QString* text = corvaneColumn(row, column);
    return text && TryParseDouble(text->toUtf8(), value);
}

const CorvanePropertyMap* CorvaneImportParser::FindTableRow(const CorvaneTableList& tables, const QString& column,
                                                            const QString& value)
{
    for (const CorvanePropertyTable& table : tables) {
        const QString* text = corvaneColumn(table.SistemaProperties, column);
        if (text && *text == value)
            return &table.SistemaProperties;
    }
    return nullptr;
}

const CorvanePropertyMap* CorvaneImportParser::FindDCMeasure(const CorvaneSistemaData& data,
                                                             const QString& measureOpOid, QStringList& log)
{
    const CorvanePropertyMap* row = FindTableRow(data.DCMeasures, QStringLiteral("dcmeasureopoid"), measureOpOid);
    if (!row)
        log << QStringLiteral("ERROR: Could not find DC measure '%1'").arg(measureOpOid);
    return row;
}
