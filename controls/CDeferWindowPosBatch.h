#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

// Moves and sizes several child windows in one step: the moves are gathered and applied
// together by End, with the windows' repaints held back until all of them are in place.
class CDeferWindowPosBatch
{
public:
    // The placement flags a move may carry.
    enum Flags : unsigned {
        NoSize = 0x0001,
        NoMove = 0x0002,
        NoZOrder = 0x0004,
        ShowWindow = 0x0040,
        HideWindow = 0x0080,
    };

    // A batch for about that many windows; moved windows go below insertAfter in the Z order
    // (to the top with none). A negative number opens no batch.
    CDeferWindowPosBatch(int windows, QWidget* insertAfter);
    CDeferWindowPosBatch(const CDeferWindowPosBatch&) = delete;
    CDeferWindowPosBatch& operator=(const CDeferWindowPosBatch&) = delete;

    // Adds the move; false without an open batch. A move of no window fails the batch: it
    // still answers true, and every later move answers false.
    bool Move(QWidget* window, int x, int y, int width, int height, unsigned flags);
    // Applies every move at once and closes the batch; false without an open batch or when a
    // moved window no longer exists.
    bool End();
    bool IsOpen() const { return m_open; }

private:
    struct Placement
    {
        QPointer<QWidget> window;
        QRect rect;
        unsigned flags;
    };
    static void Apply(const Placement& placement, QWidget* insertAfter);

    bool m_open;
    QPointer<QWidget> m_insertAfter;
    std::vector<Placement> m_moves;
};
