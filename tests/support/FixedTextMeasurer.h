#pragma once

#include "reports/spreadsheets/CellTextMeasurer.h"

#include <QStringList>

#include <algorithm>
#include <map>

// Measures every text with fixed metrics, whatever the fonts, and is the measurer in use for
// its life: lines of lineHeight pixels split at line breaks, charWidth pixels per character,
// or the size given for a text. Without a font it measures nothing.
class FixedTextMeasurer : public CellTextMeasurer
{
public:
    explicit FixedTextMeasurer(int lineHeight = 15, int charWidth = 7, bool hasFont = true)
        : m_lineHeight(lineHeight), m_charWidth(charWidth), m_hasFont(hasFont)
    {
        CellTextMeasurer::Install(this);
    }
    ~FixedTextMeasurer() override { CellTextMeasurer::Install(nullptr); }
    FixedTextMeasurer(const FixedTextMeasurer&) = delete;
    FixedTextMeasurer& operator=(const FixedTextMeasurer&) = delete;

    void SetSize(const QString& text, QSize size) { m_sizes[text] = size; }

    std::optional<QSize> TextSize(const QString&, const QString& text) const override
    {
        if (!m_hasFont)
            return std::nullopt;
        if (const auto found = m_sizes.find(text); found != m_sizes.end())
            return found->second;
        const QStringList lines = text.split(QLatin1Char('\n'));
        qsizetype widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, line.size());
        return QSize(int(widest) * m_charWidth, int(lines.size()) * m_lineHeight);
    }

private:
    int m_lineHeight;
    int m_charWidth;
    bool m_hasFont;
    std::map<QString, QSize> m_sizes;
};
