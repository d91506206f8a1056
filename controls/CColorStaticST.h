#pragma once

#include <QLabel>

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

private:
    void applyColours();

    quint32 m_textColour;
    quint32 m_background;
};

} // namespace CustomUICtrls
