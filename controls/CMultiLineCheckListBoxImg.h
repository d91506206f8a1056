#pragma once

#include "controls/CMultiLineCheckListBox.h"

namespace CustomUICtrls {

// A multi-line check list whose items show a picture of an image list before their text and
// carry a record (an id, the picture, extra text flags, a disabled flag). The highlight of a
// selected item covers the whole item (mode 0), the text area (1) or the text alone (2).
class CMultiLineCheckListBoxImg : public CMultiLineCheckListBox
{
    Q_OBJECT
public:
    explicit CMultiLineCheckListBoxImg(QWidget* parent = nullptr);

    // Extra Qt text flags for the item's text and its disabled look; false without the item.
    bool SetItemFormat(int index, unsigned extraFormat, bool disabled);
    // 0, 1 or 2; other values are ignored.
    void SetHighlightMode(int mode);
    int GetHighlightMode() const { return m_highlightMode; }
    // Where the picture of an item in that rectangle starts, right of the check box.
    int TextAreaLeft(const QRect& itemRect) const { return itemArea(itemRect).left(); }

    QSize MeasureItem(int index) const override;
    void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused) const override;

    virtual void OnDrawIconBackground(int index, QPainter& painter, const QRect& itemRect, const QRect& imageRect,
                                      bool disabled, bool selected, const QColor& colour) const;
    virtual void OnDrawIcon(int index, QPainter& painter, const QRect& itemRect, const QRect& imageRect, int image,
                            bool disabled, bool selected) const;
    virtual void OnDrawTextBackground(int index, QPainter& painter, const QRect& itemRect, const QRect& textRect,
                                      bool disabled, bool selected, const QColor& colour) const;

private:
    int textFlags(const CheckListItemRecord& record) const;
    // The item's part right of its check box.
    QRect itemArea(const QRect& rect) const;

    int m_highlightMode = 0;
};

} // namespace CustomUICtrls
