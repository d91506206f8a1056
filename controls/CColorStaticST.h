#pragma once

#include <QLabel>

#include <array>
#include <optional>

namespace CustomUICtrls {

// A static text in its own text and background colours.
class CColorStaticST : public QLabel
{
    Q_OBJECT
public:
    explicit CColorStaticST(QWidget* parent = nullptr);

    // 0xFFFFFFFF: the system button text colour.
    void SetTextColor(quint32 colour);
    // 0xFFFFFFFF: the system button face colour.
    void SetBkColor(quint32 colour);
    quint32 GetTextColor() const { return m_textColour; }
    quint32 GetBkColor() const { return m_background; }

    // The pair of backgrounds the static alternates between to draw the eye: red, then the
    // colour given.
    void SetAlternateBkColors(quint32 second);
    const std::array<quint32, 2>& GetAlternateBkColors() const { return m_alternate; }
    // Shows the pair's background of the index (0 red, 1 the second), or the own background for -1.
    void ShowAlternateBkColor(int index);
    int GetShownAlternate() const { return m_shownAlternate; }

private:
    void applyColours();

    quint32 m_textColour;
    quint32 m_background;
    std::array<quint32, 2> m_alternate;
    int m_shownAlternate = -1;
    // The text and background colours last put into the palette.
    std::optional<std::array<quint32, 2>> m_applied;
};

} // namespace CustomUICtrls
