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

void CColorStaticST::applyColours()
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, toQColor(m_textColour));
    colours.setColor(QPalette::Window, toQColor(m_background));
    setPalette(colours);
    update();
}

} // namespace CustomUICtrls
