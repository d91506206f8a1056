#pragma once

#include "controls/CListCtrlEx.h"

#include <array>

namespace CustomUICtrls {

// An extended list whose rows are as tall as their pictures and whose cell texts wrap over as
// many lines as the row holds, ending in an ellipsis when they do not fit.
class CListCtrlExMultiLine : public CListCtrlEx
{
    Q_OBJECT
public:
    // Kinds of image list: the one given last is the one drawn.
    enum ImageListKind
    {
        ImagesNormal = 0,
        ImagesSmall = 1,
        ImagesState = 2,
    };

    explicit CListCtrlExMultiLine(QWidget* parent = nullptr);
    ~CListCtrlExMultiLine() override;

    // The previous list of that kind; the list does not own image lists.
    const CImageList* SetImageList(const CImageList* images, int kind);
    // Measures the rows again, after their pictures changed.
    void AdjustItemsHeight();
    QSize IconSize() const { return {m_iconWidth, m_iconHeight}; }

    // The row's height from the first picture of the drawn image list, or the system icon size,
    // plus two edges; the picture size becomes the icon size.
    virtual int MeasureItem();
    // The result is unused.
    virtual int OnDrawIcon(QPainter& painter, const QRect& rowRect, const QRect& iconRect, int image, bool disabled,
                           bool highlighted) const;
    virtual void DrawItem(QPainter& painter, const QRect& rowRect, int row) const;

    // Where column 0 puts its picture and its text.
    QRect IconRect(int row) const;
    QRect LabelRect(int row) const;

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    class RowDelegate;

    bool isHighlighted(int row) const;
    int stateWidth() const;
    void fillCell(QPainter& painter, const QRect& rect, int row, int column) const;
    void drawState(QPainter& painter, const QRect& rowRect, int row) const;

    int m_iconWidth = 0;
    int m_iconHeight = 0;
    int m_kind = ImagesSmall;
    int m_rowHeight = 0;
    std::array<const CImageList*, 3> m_images{};
};

} // namespace CustomUICtrls
