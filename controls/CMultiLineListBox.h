#pragma once

#include <QListWidget>

namespace CustomUICtrls {

// A list whose items wrap their text over as many lines as it needs, in rows of alternating
// colours; the heights follow the width when the list is resized. Sorted lists sort ascending.
class CMultiLineListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit CMultiLineListBox(QWidget* parent = nullptr);

    virtual QSize MeasureItem(int index) const;
    virtual void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused) const;

    // The leading above and below a line of the font: internal plus external.
    static int FontLeading(const QFont& font);

protected:
    // The part of an item's rectangle its text goes into.
    virtual QRect TextArea(const QRect& itemRect, int index) const;
    // The width the text of an item wraps in.
    virtual int MeasureWidth(int index) const;
    virtual bool IsItemDisabled(int index) const;
    // Draws a text item's background and text: highlight, or alternating rows; grey when disabled.
    void DrawTextItem(QPainter& painter, const QRect& textRect, int index, bool selected, int textFlags) const;
    void DrawFocus(QPainter& painter, const QRect& rect) const;

private:
    void installOwnerDraw();
};

} // namespace CustomUICtrls
