#pragma once

#include "platform/IIntervalTimer.h"

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

namespace CustomUICtrls {

// A region of the body model: its centre and diameter in pixels of the 343 x 717 pictures.
struct BodyPart
{
    int id;
    uint8_t shape; // 0 circle, 1 square
    uint8_t view;  // 0 front, 1 back
    int x;
    int y;
    int diameter;
};

// The 29 regions of the ISO/TS 15066 body model; the number shown to users is id + 1.
const std::array<BodyPart, 29>& BodyParts();

// The part of a region's picture that GetBodyPartImage cuts: 256 x 128 around the region,
// cut at the picture's edges; empty for an index outside the table.
QRect BodyPartCrop(int index);

// A small picture of one region with the region circled in green; false for an index outside
// the table or when the picture cannot be loaded.
bool GetBodyPartImage(int index, QImage& image);

// A standing body, front or back, with its regions marked; the owner turns clicks into
// regions with HitTest, and the button at the top right turns the body round with a fade.
class CBodyPartSelector : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PictureWidth = 343;
    static constexpr int PictureHeight = 717;
    static constexpr int NotAnyPart = -1;
    static constexpr int FlipButton = -2;
    static constexpr int Animating = -3;

    // The fade steps on the timer; a Qt timer when none is given.
    explicit CBodyPartSelector(QWidget* parent = nullptr, std::unique_ptr<IIntervalTimer> fadeTimer = {});
    ~CBodyPartSelector() override;

    // A region id of the current view, or NotAnyPart, FlipButton or Animating.
    int HitTest(int x, int y) const;
    // 0 to 28 selects a region, any other value clears the selection.
    void SelectPart(int index);
    void ToggleView();
    void SetColors(const QColor& selection, const QColor& region);

    void EnableAnimation(bool enable) { m_animationEnabled = enable ? 1 : 0; }
    void EnableFlipButton(bool enable) { m_flipEnabled = enable ? 1 : 0; }

    int GetView() const { return m_view; }
    int GetSelectedPart() const { return m_selected ? m_selected->id : -1; }
    bool IsAnimating() const { return m_animating != 0; }
    QRect GetPictureRect() const;
    QRect GetFlipButtonRect() const;
    // The square in which a click finds the region.
    QRect GetHitBox(const BodyPart& part) const;

    // Shown beside the selected region; set by the owner after SelectPart.
    QString m_labelText;
    // The palette colour behind the picture.
    QPalette::ColorRole m_background = QPalette::Window;

signals:
    // A click in client coordinates, for the owner to test.
    void clicked(const QPoint& point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Marker
    {
        QPoint centre;
        int halfSize;
    };
    static Marker markerOf(const BodyPart& part, const QRect& picture);
    void paintBody(QPainter& painter);
    void paintSelection(QPainter& painter, const QRect& picture);
    void startFade();
    void fadeStep();
    const QImage& pictureOf(int view) const { return view == 0 ? m_front : m_back; }

    std::unique_ptr<IIntervalTimer> m_fadeTimer;
    int m_animating = 0;
    int m_animationEnabled = 1;
    int m_flipEnabled = 1;
    QColor m_selectionColour = QColor(0, 255, 0);
    QColor m_regionColour = QColor(32, 64, 32);
    QImage m_flipIcon;
    QImage m_front;
    QImage m_back;
    // What the screen shows while the other view fades in over it.
    QImage m_fadeImage;
    int m_frame = 0;
    int m_view = 0;
    const BodyPart* m_selected = nullptr;
};

} // namespace CustomUICtrls
