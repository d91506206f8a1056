#pragma once

#include <QComboBox>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class CImageList;

// What one item of a CComboBoxSuper shows beyond its text. A text colour of 0 is automatic and
// a background of 0xFFFFFF is none (the list's own); colours are 0x00BBGGRR.
struct ComboItemInfo
{
    quint32 textColour = 0;
    quint32 backgroundColour = 0xFFFFFF;
    int imageIndex = -1;
    // The texts of the columns 1 and up; column 0 is the item's own text.
    std::map<int, QString> columnTexts;
    bool bold = false;
    qintptr attachedValue = 0;
};

// A combo box whose items may have their own colours, bold text, an icon and several columns
// split by light grey lines. The box owns the items' records; a record goes with its item.
class CComboBoxSuper : public QComboBox
{
    Q_OBJECT
public:
    static constexpr int DefaultColumnCount = 100;
    static constexpr int DefaultColumnWidth = 50;

    explicit CComboBoxSuper(QWidget* parent = nullptr);
    ~CComboBoxSuper() override;

    // The item's record, made with its initial values when the item has none yet; null for an
    // index outside the items.
    ComboItemInfo* GetItemInfo(int index);
    // Null when the item has no record.
    const ComboItemInfo* FindItemInfo(int index) const;
    int RecordCount() const { return int(m_records.size()); }

    // One column of the first width there is (50 without one): the item's text alone.
    void SetSingleColumn();
    std::vector<int>& ColumnWidths() { return m_columnWidths; }
    const std::vector<int>& ColumnWidths() const { return m_columnWidths; }

    // The owner keeps the list alive.
    void SetImageList(const CImageList* images);
    const CImageList* GetImageList() const { return m_images; }
    void SetShowImages(bool show);
    bool GetShowImages() const { return m_showImages; }

    // The height of every item: the text height of the parent's font, its leading and 4.
    int ItemHeight() const;
    // dropped: the list is open, which shows a selected item on the highlight colour.
    void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool dropped) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The records of the items in [first, last], freed.
    void freeRecords(int first, int last);
    QFont itemFont() const;
    void drawColumns(QPainter& painter, const QRect& textRect, const QRect& itemRect, int index,
                     const ComboItemInfo* record) const;

    std::vector<int> m_columnWidths;
    const CImageList* m_images = nullptr;
    bool m_showImages = true;
    std::map<const ComboItemInfo*, std::unique_ptr<ComboItemInfo>> m_records;
};
