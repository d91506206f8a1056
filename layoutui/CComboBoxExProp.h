#pragma once

#include "layoutui/CMFCPropertyGridPropertyBase.h"

#include <vector>

class CImageList;

namespace PropertyPanels {

// A drop-down row whose options carry a picture, an indent and item data. It opens only for a
// row that its grid accepts, with nothing preselected.
class CComboBoxExProp : public CMFCPropertyGridPropertyBase
{
public:
    // Item data of no selection.
    static constexpr quint32 NoItemData = 0xFFFFFFFFu;
    // The control id of the drop-down and of the read-only edit.
    static constexpr int InPlaceControlId = 3;

    CComboBoxExProp(const QString& name, const QString& value, const QString& description = {}, quintptr data = 0,
                    CImageList* imageList = nullptr);

    bool OnEdit(const QPoint* point) override;
    QWidget* CreateInPlaceEdit(const QRect& rect, bool& defaultFormat) override;
    QWidget* CreateCombo(QWidget* parent, const QRect& rect) override;
    // The item data of the option selected in the open drop-down.
    virtual quint32 GetSelItemData() const;
    void RemoveAllOptions() override;
    // False for a text listed already; the three lists stay parallel to the options.
    bool AddOption(const QString& text, int image, int indent, quint32 itemData);

    const std::vector<int>& GetImages() const { return m_arrImages; }
    const std::vector<int>& GetIndents() const { return m_arrIndents; }
    const std::vector<quint32>& GetItemData() const { return m_arrItemData; }

private:
    CImageList* m_pImageList;
    std::vector<int> m_arrImages;
    std::vector<int> m_arrIndents;
    std::vector<quint32> m_arrItemData;
};

} // namespace PropertyPanels
