#include "riskui/measures/MeasureDetailText.h"

#include "app/CMovrekAppServices.h"
#include "riskdata/MCData.h"

#include <QRegularExpression>
#include <QStringList>

namespace RiskAssessmentUI {

bool MeasureOptionDescription(int option, QString& text)
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services && services->GetMCDescriptionByID(option, text) != 0;
}

QString MeasureOptionLines(const RisksAssessmentSpace::MCData& measure, const QString& unknownOptionLine)
{
    QString lines;
    for (int index = 0; index < measure.GetOptionsCount(); ++index) {
        QString description;
        lines += MeasureOptionDescription(measure.GetOptionAt(index), description)
            ? QStringLiteral("\r\n-") + description
            : unknownOptionLine;
    }
    return lines;
}

QString MeasureResultLines(const RisksAssessmentSpace::MCData& measure, const QString& heading)
{
    const QString& result = measure.GetResultStr();
    if (result.isEmpty())
        return {};
    QString lines = QStringLiteral("\r\n\r\n") + heading + QStringLiteral("\r\n\r\n");
    QStringList split = result.split(QLatin1Char('\n'));
    // A result that ends its last line has no empty line after it.
    if (split.size() > 1 && (split.last().isEmpty() || split.last() == QStringLiteral("\r")))
        split.removeLast();
    for (QString line : split) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines += line + QStringLiteral("\r\n");
        if (line.isEmpty())
            lines += QStringLiteral("\r\n");
    }
    return lines;
}

QString MeasureResultAsStored(const RisksAssessmentSpace::MCData& measure)
{
    const QString& result = measure.GetResultStr();
    if (result.isEmpty())
        return {};
    static const QRegularExpression lineEnd(QStringLiteral("\\r\\n|\\r|\\n"));
    QStringList lines = result.split(lineEnd);
    // What follows the last line end is no line of its own.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    // Empty lines count only behind a line of text.
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    QString text = QStringLiteral("\r\n\r\n");
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace RiskAssessmentUI
