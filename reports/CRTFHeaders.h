#pragma once

#include <QString>

#include <array>

// The numbering of report headings over five depths (chapter, section, subsection, level,
// sublevel) and the printed form of a heading. It lives as long as the document and keeps
// its counters between report runs until a reset; nothing of it is stored in the project.
class CRTFHeaders
{
public:
    // A caller multiplies its base font size by these, one per depth.
    static constexpr float GetCapituloSizeFactor() { return 2.0f; }
    static constexpr float GetApartadoSizeFactor() { return 1.75f; }
    static constexpr float GetSubApartadoSizeFactor() { return 1.5f; }
    static constexpr float GetNivelSizeFactor() { return 1.25f; }
    static constexpr float GetSubNivelSizeFactor() { return 1.0f; }

    // Each counts one up and clears the deeper ones.
    void incCapitulo() { increment(Chapter); }
    void incApartado() { increment(Section); }
    void incSubapartado() { increment(Subsection); }
    void incNivel() { increment(Level); }
    void incSubnivel() { increment(Sublevel); }
    void setCapitulo(int chapter);

    // Each clears its own counter only.
    void resetCapitulo() { m_counters[Chapter] = 0; }
    void resetApartado() { m_counters[Section] = 0; }
    void resetSubapartado() { m_counters[Subsection] = 0; }
    void resetNivel() { m_counters[Level] = 0; }
    void resetSubnivel() { m_counters[Sublevel] = 0; }
    void resetAll() { m_counters.fill(0); }

    int getCapitulo() const { return m_counters[Chapter]; }
    int getApartado() const { return m_counters[Section]; }
    int getSubapartado() const { return m_counters[Subsection]; }
    int getcNivel() const { return m_counters[Level]; }
    int getSubnivel() const { return m_counters[Sublevel]; }

    // The heading as printed: numbered down to the first depth not counted yet (once a
    // chapter is counted), then capitalized for the locale when asked.
    QString getText(const QString& text, int numbered, const QString& localeName, int capitalize) const;

protected:
    // Lower case with a capital first letter, by the locale's case rules.
    static void Capitalize(QString& text, const QString& localeName);

private:
    enum Depth { Chapter, Section, Subsection, Level, Sublevel, DepthCount };
    void increment(Depth depth);

    std::array<int, DepthCount> m_counters{};
};
