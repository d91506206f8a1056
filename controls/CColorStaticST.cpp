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
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, toQColor(m_textColour));
    colours.setColor(QPalette::Window,
                     toQColor(m_shownAlternate < 0 ? m_background : m_alternate[size_t(m_shownAlternate)]));
    setPalette(colours);
    update();
}

} // namespace CustomUICtrls
