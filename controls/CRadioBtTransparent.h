#pragma once

#include <QRadioButton>

namespace CustomUICtrls {

// A radio button that paints its own face, label and mark, so that a page's mode choices
// look alike on every style: a framed face with a shadow on the right and below, the mark at
// the left and the label 20 units in, greyed while disabled.
class CRadioBtTransparent : public QRadioButton
{
    Q_OBJECT
public:
    static constexpr int LabelIndent = 20;
    static constexpr int ShadowDepth = 2;

    explicit CRadioBtTransparent(const QString& text = QString(), QWidget* parent = nullptr);

    // Where the mark is drawn.
    static QRect MarkRect() { return QRect(QPoint(3, 0), QPoint(16, 16)); }
    // The face and border colours by state.
    QColor FaceColor() const;
    QColor BorderColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The whole face takes clicks, as the label belongs to it.
    bool hitButton(const QPoint& point) const override;
};

} // namespace CustomUICtrls
