#pragma once

#include "platform/IIntervalTimer.h"

#include <QIcon>
#include <QListWidget>
#include <memory>

class CImageList;

namespace CustomUICtrls {

// A list whose items show a picture from an image list, an icon at the right, word-wrapped text
// on their own background, a disabled look and two values of the caller; the user may reorder
// the items by dragging them.
class CListBoxST : public QListWidget
{
    Q_OBJECT
public:
    // What the highlight of a selected item covers.
    enum RowSelect
    {
        WholeRow = 0,
        RowWithoutImage = 1,
        TextOnly = 2,
    };

    // The scroll timer steps the list while an item is dragged above or below it.
    explicit CListBoxST(QWidget* parent = nullptr, std::unique_ptr<IIntervalTimer> scrollTimer = {});
    ~CListBoxST() override;

    // The new item's index; -1 when the index is outside the list (insert: -1 appends).
    int AddString(const QString& text, int image = -1, const QIcon& icon = QIcon());
    int InsertString(int index, const QString& text, int image = -1, const QIcon& icon = QIcon());
    int ReplaceString(int index, const QString& text, int image = -1, const QIcon& icon = QIcon());
    // The number of items left, or -1 for an index outside the list.
    int DeleteString(int index);
    void ResetContent();

    // -1 for an index outside the list.
    int SetItemData(int index, qintptr data);
    qintptr GetItemData(int index) const;
    int SetItemDataPtr(int index, void* pointer);
    // Null for an index outside the list.
    void* GetItemDataPtr(int index) const;
    void SetImage(int index, int image, bool repaint = true);
    // image is -1 when the item has no record.
    void GetImage(int index, int& image) const;
    void SetItemBkColor(int index, quint32 colour, bool repaint = true);
    quint32 GetItemBkColor(int index) const;
    void EnableItem(int index, bool enable, bool repaint = true);
    bool IsItemEnabled(int index) const;
    QIcon GetItemIcon(int index) const;

    // The list does not own the image list.
    void SetImageList(const CImageList* images);
    const CImageList* GetImageList() const { return m_images; }
    // One of RowSelect; other values are ignored.
    void SetRowSelect(int mode, bool repaint = true);
    int GetRowSelect() const { return m_rowSelect; }
    void EnableDragSort(bool enable) { m_dragSort = enable; }

    // The item's new index; an item already at that end keeps its index; -1 for an index
    // outside the list.
    int MoveUp(int index, bool select = true);
    int MoveDown(int index, bool select = true);
    int MoveTop(int index, bool select = true);
    int MoveBottom(int index, bool select = true);

    // The item under the viewport point, or -1 with outside set.
    int ItemFromPoint(const QPoint& point, bool& outside) const;

    static int GetVersionI() { return 10; }
    static QString GetVersionC() { return QStringLiteral("1.0"); }

    // Where a dragged item would land: an item's index, -1 after the last; -1 without a drag.
    int GetDragTarget() const { return m_dragTarget; }

    QSize MeasureItem(int index) const;
    void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused) const;

    // Derived lists draw their own backgrounds and pictures; the results are unused.
    virtual int OnDrawTextBackground(int index, QPainter& painter, const QRect& itemRect, const QRect& textRect,
                                     bool disabled, bool selected, const QColor& colour) const;
    virtual int OnDrawIconBackground(int index, QPainter& painter, const QRect& itemRect, const QRect& imageRect,
                                     bool disabled, bool selected, const QColor& colour) const;
    virtual int OnDrawIcon(int index, QPainter& painter, const QRect& itemRect, const QRect& imageRect, int image,
                           bool disabled, bool selected) const;

signals:
    // A double click on an enabled item, or outside the items (index -1).
    void itemDoubleClick(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class RecordItem;

    RecordItem* record(int index) const;
    QSize imageSize() const;
    int imageColumnWidth() const;
    int moveItem(int from, int to, bool select);
    void dragTo(const QPoint& point);
    // Steps the insertion line one item (down > 0) and keeps it in view.
    void stepDragTarget(int down);
    void scrollWhileOutside(int distance, int down, int itemHeight);
    void stopScrolling();
    void endDrag();

    const CImageList* m_images = nullptr;
    int m_rowSelect = WholeRow;
    QSize m_widestIcon;
    bool m_dragSort = false;
    int m_dragged = -1;
    int m_dragTarget = -1;
    bool m_capturing = false;
    int m_scrollInterval = 0;
    int m_scrollDirection = 0;
    std::unique_ptr<IIntervalTimer> m_scrollTimer;
};

} // namespace CustomUICtrls
