#include "controls/CColorStaticST.h"

#include "platform/ColorRef.h"

namespace CustomUICtrls {

namespace {
constexpr quint32 SystemColour = 0xFFFFFFFF;
}

CColorStaticST::CColorStaticST(QWidget* parent)
    : QLabel(parent)
    , m_textColour(fromQColor(palette().color(QPalette::ButtonText)))
    , m_background(fromQColor(palette().color(QPalette::Button)))
    , m_alternate{m_background, m_background}
{
    // Its own roles: a label takes the roles of a parent that paints with others (a form in the
    // button face), and would then draw neither of the colours it is given.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
    applyColours();
}

void CColorStaticST::SetTextColor(quint32 colour)
{
    m_textColour = colour == SystemColour ? fromQColor(QPalette().color(QPalette::ButtonText)) : colour;
    applyColours();
}

void CColorStaticST::SetBkColor(quint32 colour)
{
    m_background = colour == SystemColour ? fromQColor(QPalette().color(QPalette::Button)) : colour;
    applyColours();
}

void CColorStaticST::SetAlternateBkColors(quint32 second)
{
    m_alternate = {RGBValue(255, 0, 0), second};
    applyColours();
}

void CColorStaticST::ShowAlternateBkColor(int index)
{
    m_shownAlternate = index == 0 || index == 1 ? index : -1;
    applyColours();
}

void CColorStaticST::applyColours()
{
    // A value panel sets its fields over and over to the colours they have: the palette is
    // only changed (and the change spread and repainted) when a colour differs.
    const std::array<quint32, 2> wanted = {m_textColour,
                                           m_shownAlternate < 0 ? m_background : m_alternate[size_t(m_shownAlternate)]};
    if (m_applied == wanted)
        return;
    m_applied = wanted;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, toQColor(wanted[0]));
    colours.setColor(QPalette::Window, toQColor(wanted[1]));
    setPalette(colours);
    update();
}

} // namespace CustomUICtrls
