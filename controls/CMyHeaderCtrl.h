#pragma once

#include <QColor>
#include <QHeaderView>

namespace CustomUICtrls {

// A list header that paints itself flat: a light-grey band, titles in the tooltip text colour
// and the application font, a thin separator at each section's right edge, and before the
// first title a small icon telling whether the list that owns the header is enabled.
class CMyHeaderCtrl : public QHeaderView
{
    Q_OBJECT
public:
    static constexpr QRgb BandColour = 0xFFE0E0E0;      // RGB(224, 224, 224)
    static constexpr QRgb SeparatorColour = 0xFFC8C8C8; // RGB(200, 200, 200)
    // The application's interface icons of an enabled and a disabled list.
    static constexpr int EnabledIcon = 16;
    static constexpr int DisabledIcon = 17;
    static constexpr int IconSize = 16;
    static constexpr int IconTop = 2;
    static constexpr int TitleIndent = 18;
    // Titles are read into a buffer of 260 characters, its terminator included.
    static constexpr int TitleLimit = 259;

    explicit CMyHeaderCtrl(QWidget* parent = nullptr);

    // The icon drawn before the first title now: by the enabled state of the list.
    QIcon StateIcon() const;
    // The title a section shows, cut to the length the header reads.
    QString Title(int logicalIndex) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

} // namespace CustomUICtrls
