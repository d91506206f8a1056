#pragma once

#include "platform/IIntervalTimer.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <memory>

class QAbstractScrollArea;
class QMimeData;
class QDragMoveEvent;

// The drag handlers of a view that accepts drops: what the view would answer on its own.
class IDropTargetView
{
public:
    virtual ~IDropTargetView() = default;
    // Answers the drop effects the view would take here (COleDataSourceEx::DropEffect bits).
    virtual unsigned OnDragEnter(const QMimeData* data, Qt::KeyboardModifiers keys, QPoint point) = 0;
    virtual unsigned OnDragOver(const QMimeData* data, Qt::KeyboardModifiers keys, QPoint point) = 0;
    virtual bool OnDrop(const QMimeData* data, unsigned effect, QPoint point) = 0;
    virtual void OnDragLeave() {}
};

// The drop target of a view: gives the view's handlers every drag event, limits their answer
// to what the source allows and prefers, and tells the source the effect performed.
class COleDropTargetEx : public QObject
{
    Q_OBJECT

public:
    static constexpr unsigned EffectScroll = 0x80000000u;
    // Auto-scroll modes: scrolling within the inset border along either axis, and only where
    // a visible, enabled scroll bar can move.
    enum AutoScroll : unsigned { ScrollHorizontalInset = 4, ScrollVerticalInset = 8, ScrollOnlyVisibleBars = 16 };
    static constexpr int ScrollInset = 11;
    static constexpr int ScrollDelayMs = 50;
    static constexpr int ScrollIntervalMs = 50;

    explicit COleDropTargetEx(QObject* parent = nullptr);

    // A scroll area's drags arrive at its viewport, where the target then listens.
    bool Register(QWidget* view, IDropTargetView* handlers);
    // Drags resting within the inset border of a scroll area scroll it, first after the delay,
    // then at each interval. The timer is the target's own when none is given.
    void SetAutoScroll(unsigned mode, std::unique_ptr<IIntervalTimer> timer = {});

    // One effect of the answer: those the source allows, the preferred ones among them first;
    // move before copy before link. The scroll bit passes unchanged.
    static unsigned ChooseEffect(unsigned answer, unsigned allowed, unsigned preferred);
    // The drop image type of an effect: 0 none, 2 move, 1 copy, 4 link, else -1.
    static int DropImageType(unsigned effect);

    // 32-bit values the two sides of a drag exchange under registered format names.
    static quint32 ReadFormatValue(const QMimeData* data, const QString& formatName);
    static bool WriteFormatValue(const QMimeData* data, const QString& formatName, quint32 value, bool force);

    unsigned PreferredEffect() const { return m_preferredEffect; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answerMove(QDragMoveEvent* event, unsigned answer);
    void resetDrag();
    // The scroll direction at the point: -1, 0 or 1 on each axis.
    QPoint scrollDirection(const QPoint& point) const;
    // Scrolls within the inset; false outside it.
    bool dragScroll(QDragMoveEvent* event);
    void scrollStep();
    void stopScrolling();

    QPointer<QWidget> m_view;
    // Where the drag events arrive: the view or its viewport.
    QPointer<QWidget> m_receiver;
    QAbstractScrollArea* m_scrollArea = nullptr;
    IDropTargetView* m_handlers = nullptr;
    unsigned m_preferredEffect = 0;
    // The effect answered to the last move: what a drop performs.
    unsigned m_chosenEffect = 0;
    unsigned m_autoScroll = 0;
    std::unique_ptr<IIntervalTimer> m_scrollTimer;
    QPoint m_scrollDirection;
    bool m_scrollRepeating = false;
    bool m_inScrollZone = false;
};
