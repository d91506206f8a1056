#pragma once

#include "controls/grid/base_cell_table.h"

#include <QPointer>
#include <QWidget>

namespace CustomUICtrls {

// The editable text cell and the base of every typed cell: a left image from the table's image
// list, a right icon, a cached height measurement and the link to its open in-place editor.
class cell_data : public base_cell_table
{
public:
    cell_data();
    // Copies start with no editor; assignment keeps the target's own.
    cell_data(const cell_data& other);
    cell_data& operator=(const cell_data& other);
    ~cell_data() override;

    QRect GetIconRect(const QRect& rect) const override;
    QRect GetImageRect(const QRect& rect) const override;
    QRect GetTxtRect(const QRect& rect) const override;
    // Cached by the cell width and the text's checksum.
    long MeasureContentsHeight(const QFont* dcFont, const QRect& rect) override;
    long MeasureCellWidth(const QFont* dcFont, const QRect& rect) override;
    // Another font forgets the measured height.
    void SetFont(const std::optional<QFont>& font) override;
    unsigned HitTest(const QPoint& point, const QRect& rect) override;
    void SetBkColor(quint32 color) override;
    int CellProcessClickMessage() override;
    long OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint& point, CTableCtrl* table) override;
    void OnEndEdit() override;
    base_cell_table* clone() const override;
    void SetDisplayConfig(const tableDisplayConfig& config) override;
    int OnDrawLeftImg(QPainter& painter, const QRect& rect, const CImageList* images) override;
    int OnDrawRightIcon(QPainter& painter, const QRect& rect) override;
    void Draw(QPainter* painter, long row, long col, const QRect& rect, int selected, const CImageList* images,
              const CTableCtrl* table) override;

    // The margin around the right icon and above the left image.
    virtual int GetIconBorder() const;
    // An open editor ends its edit as its own ending keys would.
    virtual void EndEdit();

    quint32 GetImgBkColor() const { return m_imgBkColor; }
    QWidget* GetEditWnd() const { return m_pEditWnd; }

protected:
    // The text editor over the cell's rectangle, opened by a click.
    QWidget* OpenTextEditor(CTableCtrl& table, const QRect& rect, const CellPos& cell);
    // An open editor follows the cell when the table scrolls or resizes.
    virtual void ReFitEditingWindow(const QRect& rect, const CTableCtrl* table);

    quint32 m_imgBkColor;
    quint8 m_txtCrc = 0;
    int m_measuredHeight = 0;
    int m_measuredWidth = 0;
    // The editor deletes itself when editing ends; the guard forgets it then.
    QPointer<QWidget> m_pEditWnd;
};

} // namespace CustomUICtrls
