#include "reports/CRTFHeaders.h"

#include <QLocale>
#include <QStringList>

void CRTFHeaders::increment(Depth depth)
{
    ++m_counters[depth];
    for (int deeper = depth + 1; deeper < DepthCount; ++deeper)
        m_counters[deeper] = 0;
}

void CRTFHeaders::setCapitulo(int chapter)
{
    m_counters.fill(0);
    m_counters[Chapter] = chapter;
}

QString CRTFHeaders::getText(const QString& text, int numbered, const QString& localeName, int capitalize) const
{
    QString result = text;
    if (numbered && m_counters[Chapter] > 0) {
        QStringList numbers{QString::number(m_counters[Chapter])};
        for (int depth = Section; depth < DepthCount && m_counters[depth] >= 1; ++depth)
            numbers << QString::number(m_counters[depth]);
        result = numbers.join(QLatin1Char('.')) + QLatin1Char(' ') + text;
    }
    if (capitalize)
        Capitalize(result, localeName);
    return result;
}

// The locale's own case rules without switching the process locale, which other threads
// read at the same time.
void CRTFHeaders::Capitalize(QString& text, const QString& localeName)
{
    if (text.isEmpty())
        return;
    const QLocale locale(localeName);
    text = locale.toLower(text);
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    text.replace(0, first, locale.toUpper(text.left(first)));
}
