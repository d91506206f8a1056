#pragma once

#include <QtGlobal>

class CImageList;
class QIcon;
class QString;

// The items of a picture combo box as the document fills them (access points, element types),
// so the data layer fills a box without knowing the widget.
class IImageComboItems
{
public:
    virtual ~IImageComboItems() = default;

    virtual int GetCount() const = 0;
    // -1 when nothing is selected.
    virtual int GetCurSel() const = 0;
    virtual void SetCurSel(int index) = 0;
    // Painting stops while a box is refilled, so it does not flicker item by item.
    virtual void SetRedraw(bool redraw) = 0;
    virtual void ResetContent() = 0;

    // Forgets every item's picture, colours and second text: set it before inserting. The box
    // does not own the list. With draw-when-closed the selection field shows the picture too.
    virtual void SetImageList(const CImageList* images) = 0;
    virtual void EnableDrawImagesOnNonDroppedStatus(bool draw) = 0;
    virtual void EnableBoldFontMainTxt(bool bold) = 0;

    // index from 0 to the item count (-1 appends); image -1 for none; addText and icon may be
    // empty. The new item's index, or -1 when the index is outside the box.
    virtual int InsertItem(int index, const QString& text, int image, const QString& addText,
                           const QIcon& icon) = 0;
    virtual void SetItemData(int index, qintptr data) = 0;
    // -1 for an index outside the box.
    virtual qintptr GetItemData(int index) const = 0;

    // Fits the drop-down list's width to the widest item with its picture.
    virtual void AdjustDropWidthToData() = 0;
};
