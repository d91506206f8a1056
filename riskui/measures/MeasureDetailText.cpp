#include "riskui/measures/MeasureDetailText.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CListCtrlEx.h"
#include "riskdata/MCData.h"

#include <QRegularExpression>
#include <QStringList>

namespace RiskAssessmentUI {

void InsertMeasureListColumns(CustomUICtrls::CListCtrlEx& list)
{
    using CustomUICtrls::CListCtrlEx;
    constexpr quint32 refElementBackground = 0xC8FFFC; // RGB(252, 255, 200) as 0xBBGGRR
    list.InsertColumn(0, IAppInterface::TextOf(MovrekUi, QStringLiteral("BT_VIEWMC"), QStringLiteral("Corrective measures")),
                      CListCtrlEx::FormatLeft, 250);
    list.InsertColumn(1, QStringLiteral("PLr"), CListCtrlEx::FormatCenter, 50);
    list.InsertColumn(2, IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_REFELEMENT"), QStringLiteral("Ref. Element")),
                      CListCtrlEx::FormatLeft, 130);
    list.SetColumnColors(2, refElementBackground, 0);
}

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
