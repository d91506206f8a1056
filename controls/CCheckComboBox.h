#pragma once

#include <QComboBox>

namespace CustomUICtrls {

// A drop-down list whose items carry check boxes; the closed box shows the texts of the
// checked items joined by the list separator. A click in an item's check area, or the space
// bar, toggles its check and keeps the list open; a right click checks all, or clears all
// when all are checked.
class CCheckComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CCheckComboBox(QWidget* parent = nullptr);

    // -1 for an index outside the items; else the index.
    virtual int SetCheck(int index, int check);
    virtual int GetCheck(int index) const;
    void SelectAll(int check);
    void SetEnableSelectAllOnRightClick(bool enable) { m_selectAllOnRightClick = enable; }
    bool GetEnableSelectAllOnRightClick() const { return m_selectAllOnRightClick; }

    // The checked items' texts; rebuilt when a check changed.
    QString GetWindowText();
    int GetWindowTextLength() { return int(GetWindowText().size()); }
    void RecalcText();
    // "," and one space where the decimal point is ".", else ";" and one space.
    static QString ListSeparator();

    QSize MeasureItem() const;
    // index -1 is the selection field.
    virtual void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused);

signals:
    // A check changed from the open list.
    void selChange();

protected:
    // Marks the shown text for rebuilding and repaints the box.
    void CheckChanged();
    // An item (index -1: the selection field) with its check box, background, text and focus.
    void PaintItem(QPainter& painter, const QRect& rect, int index, bool checked, const QColor& background,
                   const QColor& textColour, bool focusRect);

    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The width at an item's left that toggles its check.
    int checkAreaWidth() const;
    // The rectangle of the check box in an item's rectangle.
    QRect CheckBoxRect(const QRect& itemRect) const;
    void DrawCheckBox(QPainter& painter, const QRect& itemRect, bool checked) const;
    void toggle(int index);
    bool listMousePress(QMouseEvent* event);
    bool listMouseRelease(QMouseEvent* event);

    QString m_text;
    bool m_textValid = false;
    bool m_selectAllOnRightClick = true;
};

} // namespace CustomUICtrls
