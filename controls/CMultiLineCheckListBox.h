#pragma once

#include "controls/CMultiLineListBox.h"

#include <QMetaType>
#include <QSize>
#include <vector>

class CImageList;

namespace CustomUICtrls {

// What an item of a check list may carry besides its text.
struct CheckListItemRecord
{
    int id = 0;
    int reserved = 0;
    int image = 0;
    // Text flags added when the item's text is measured and drawn.
    unsigned extraFormat = 0;
    // Bit 0 draws the item disabled.
    unsigned flags = 0;
};

// A multi-line list whose items carry check boxes and may be disabled one by one, with a
// context menu that checks or clears every enabled item.
class CMultiLineCheckListBox : public CMultiLineListBox
{
    Q_OBJECT
public:
    enum MenuCommand
    {
        SelectAllCommand = 1,
        UnselectAllCommand = 2,
    };

    explicit CMultiLineCheckListBox(QWidget* parent = nullptr);

    void EnableSelectAllMenu(bool enable) { m_selectAllMenu = enable; }
    bool IsSelectAllMenuEnabled() const { return m_selectAllMenu; }
    // The texts of the check-all and uncheck-all entries of the context menu.
    void SetMenuTexts(const QString& selectAll, const QString& unselectAll);
    QString checkAllText() const { return m_checkAll; }
    QString uncheckAllText() const { return m_uncheckAll; }

    QListWidgetItem* AddCheckItem(const QString& text, bool checked = false);
    // Appends an unchecked item whose record holds the value as its picture; the new index.
    int AddItem(const QString& text, int value);
    // Gives the item's record (made when missing) the id; 0, or -1 for an index outside the list.
    int SetItemInfo(int index, int id);
    // The dialogs' check-mode option, set before they fill the list.
    void SetCheckMode(quint8 mode) { m_checkMode = mode; }
    quint8 GetCheckMode() const { return m_checkMode; }
    // The list does not own the image list; null for none, which has no icon size.
    void SetImageList(const CImageList* images);
    const CImageList* GetImageList() const { return m_images; }
    QSize GetImageSize() const { return m_imageSize; }
    void SetAllChecked(bool checked);
    void Enable(int index, bool enable);
    bool IsEnabled(int index) const;
    void SetCheck(int index, bool checked);
    int GetCheck(int index) const;

    int GetCheckedCount() const;
    // The ids of the checked items' records (-1 for an item without one); the count.
    int GetCheckedItemIds(std::vector<int>& ids) const;
    // Appends the item data (Qt::UserRole) of the checked items; the count appended.
    int GetCheckedItemData(std::vector<qintptr>& data) const;
    // The item data of the items whose check state is 1, in list order, in place of what the
    // list held; the count.
    int GetCheckedItemValues(QList<quint32>& values) const;
    // The first item from start on (0 for -1) whose non-empty text contains the text; -1 for none.
    int FindItem(int start, const QString& text, bool caseSensitive) const;
    // Every item's record freed, then every item removed.
    void ResetContent();
    // Frees every item's record, from the last item to the first; the item count when empty, else 0.
    int FreeItemRecords();
    // Checks (1) or clears (2) every enabled item, as the context menu does.
    void OnMenuCommand(int command);

    // The item's record; false when it has none.
    bool GetItemRecord(int index, CheckListItemRecord& record) const;

signals:
    // The checks were changed from the context menu.
    void selChange();
    // Also sent after the menu when the list has an enabled item.
    void chkChange();

protected:
    void SetItemRecord(int index, const CheckListItemRecord& record);
    QRect CheckBoxRect(const QRect& itemRect) const;
    void DrawCheckBox(QPainter& painter, const QRect& itemRect, int index) const;

    QRect TextArea(const QRect& itemRect, int index) const override;
    int MeasureWidth(int index) const override;
    void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool m_selectAllMenu = true;
    quint8 m_checkMode = 0;
    const CImageList* m_images = nullptr;
    QSize m_imageSize{0, 0};
    QString m_checkAll;
    QString m_uncheckAll;
};

} // namespace CustomUICtrls

Q_DECLARE_METATYPE(CustomUICtrls::CheckListItemRecord)
