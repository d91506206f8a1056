#pragma once

#include "document/IImageComboItems.h"

#include <QComboBox>
#include <QIcon>
#include <QString>
#include <map>
#include <vector>

class CImageList;

namespace CustomUICtrls {

// A combo box whose items show a picture from an image list, an optional icon at the right, an
// optional second line of text, their own colours and a disabled look. The per-item infos
// follow their items when items are inserted or removed anywhere in the box.
class CComboBoxImg : public QComboBox, public IImageComboItems
{
    Q_OBJECT
public:
    explicit CComboBoxImg(QWidget* parent = nullptr);
    ~CComboBoxImg() override;

    int GetCount() const override { return count(); }
    int GetCurSel() const override { return currentIndex(); }
    void SetCurSel(int index) override { setCurrentIndex(index); }
    void SetRedraw(bool redraw) override;
    void ResetContent() override;

    void SetImageList(const CImageList* images) override;
    const CImageList* GetImageList() const { return m_images; }
    void EnableDrawImagesOnNonDroppedStatus(bool draw) override;
    void EnableBoldFontMainTxt(bool bold) override;

    int InsertItem(int index, const QString& text, int image, const QString& addText = QString(),
                   const QIcon& icon = QIcon()) override;
    void SetItemData(int index, qintptr data) override;
    qintptr GetItemData(int index) const override;
    // An item of a fill in one batch: the box lays itself out once for all of them.
    struct NewItem
    {
        QString text;
        int image = -1;
        QString addText;
        qintptr data = 0;
    };
    // Appends as many of the items as the box can take; the index of the first, or -1 when
    // none was appended.
    int AppendItems(const std::vector<NewItem>& items);
    void AdjustDropWidthToData() override;

    // False when the item has no info.
    bool SetItemImage(int index, int image);
    bool SetItemDisabled(int index, bool disabled);
    bool SetItemColor(int index, quint32 background);
    bool SetForegroundColor(int index, quint32 textColour);
    // Back to the window colours a new item has; false when the item has no info.
    bool ResetItemColors(int index);
    // The window colours of the box's palette for an item without info.
    quint32 GetItemColor(int index) const;
    quint32 GetForegroundColor(int index) const;
    int GetItemImage(int index) const;
    bool IsItemDisabled(int index) const;
    QString GetAddTxt(int index) const;
    bool IsDroppedDown() const { return m_droppedDown; }
    int GetDroppedWidth() const;

    // The size of the icon's largest picture; false for an icon without pictures.
    static bool GetIconDimensions(const QIcon& icon, QSize& size);

    // The item's size in the open list; remembers where its second line starts.
    QSize MeasureItem(int index);
    // inList: the item is drawn in the open list, not in the selection field.
    void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused, bool inList) const;

    void showPopup() override;
    void hidePopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct ItemInfo
    {
        int image = -1;
        bool disabled = false;
        quint32 background = 0;
        quint32 textColour = 0;
        QString addText;
        // Where the second line starts below the item's top.
        int addTextOffset = 0;
        QIcon icon;
    };

    const ItemInfo* info(int index) const;
    ItemInfo* info(int index);
    // A new item's info in the box's colours.
    ItemInfo newInfo(int image, const QString& addText, const QIcon& icon) const;
    // False when the item has no info.
    template <typename T>
    bool setInfo(int index, T ItemInfo::*field, T value);
    template <typename T>
    T infoOr(int index, T ItemInfo::*field, T fallback) const;
    quint32 windowColour() const;
    quint32 windowTextColour() const;
    // The pictures' size, or no width and a line's height without pictures.
    QSize imageSize() const;
    int baseUnit() const;
    int selectionFieldHeight() const;
    // Re-keys the infos of the items from first on by the given number of places.
    void moveInfosFrom(int first, int by);
    // The owner-draw deletion notice: infos of later items move down.
    void DeleteItem(int first, int last);
    void drawTextPart(QPainter& painter, const QRect& area, const QString& text, const QFont& font, const QColor& colour,
                      int flags, bool selected, bool disabled, const ItemInfo& item) const;

    int m_widestIcon = 0;
    QFont m_boldFont;
    bool m_boldMainText = false;
    bool m_droppedDown = false;
    bool m_drawImagesClosed = true;
    std::map<int, ItemInfo> m_items;
    const CImageList* m_images = nullptr;
};

// Widens the box's drop-down list to its widest main or second text with the picture beside it.
void Util_AdjustComboboxDropWidthToDataImg(CComboBoxImg& box);

} // namespace CustomUICtrls
