#pragma once

#include "controls/CMultiLineListBox.h"

namespace CustomUICtrls {

// A list of choices, each a radio mark followed by its word-wrapped text; the selected item's
// mark is set. No item is taller than 255 pixels.
class CRadioListBox : public CMultiLineListBox
{
    Q_OBJECT
public:
    static constexpr int MaxItemHeight = 255;

    explicit CRadioListBox(QWidget* parent = nullptr);

    // A see-through list shows the dialog's face colour behind its items instead of the window colour.
    void SetTransparent(bool transparent);
    bool IsTransparent() const { return m_transparent; }

    QSize MeasureItem(int index) const override;
    // index -1 is the empty list, which shows only its focus.
    void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused) const override;

    // Where an item's radio mark goes in its rectangle.
    QRect RadioRect(const QRect& itemRect) const;

protected:
    QRect TextArea(const QRect& itemRect, int index) const override;
    int MeasureWidth(int index) const override;

private:
    int markWidth() const;

    bool m_transparent = false;
};

} // namespace CustomUICtrls
