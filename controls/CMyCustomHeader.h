#pragma once

#include <QHeaderView>

namespace CustomUICtrls {

// A header of double height whose owner-drawn items fill themselves with the colour their item
// parameter holds, framed light above and dark below, with word-wrapped text.
class CMyCustomHeader : public QHeaderView
{
    Q_OBJECT
public:
    // Header item format bits.
    static constexpr int OwnerDraw = 0x8000;
    static constexpr int CheckBox = 0x0040;

    explicit CMyCustomHeader(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // The frame's colours for an item colour: each channel lightened by 30 % of what it lacks,
    // and darkened to 70 %.
    static QColor LightColour(const QColor& colour);
    static QColor DarkColour(const QColor& colour);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    void DrawItem(QPainter& painter, const QRect& rect, int logicalIndex) const;
};

} // namespace CustomUICtrls
