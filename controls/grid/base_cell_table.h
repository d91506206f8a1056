#pragma once

#include "controls/grid/CellPos.h"
#include "controls/grid/tableDisplayConfig.h"

#include <QFont>
#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

class CImageList;
class QMimeData;
class QPainter;

namespace CustomUICtrls {

class CTableCtrl;

// The root of every cell of a table. The table owns its cells and hands them everything that is
// particular to one cell: drawing into a rectangle, measuring, hit tests, clicks, the clipboard
// and cloning. Measuring takes the font the table measures with; null measures nothing.
class base_cell_table
{
public:
    enum fillType : quint8
    {
        fillSolid = 0,
        fillHorizontalGradient = 1,
        fillVerticalGradient = 2,
    };
    // Hit codes; text cells answer the OR of the areas that hold the point.
    enum HitCode : unsigned
    {
        hitNothing = 0,
        hitIcon = 1,
        hitImage = 2,
        hitText = 4,
    };
    enum CellFlag : quint16
    {
        flagTextEditable = 1,
        flagEditing = 2,
        flagMultiCell = 4,
    };
    // Word break, no clipping, external leading, no prefix, edit-control metrics; left and top.
    static constexpr quint32 DefaultTextFormat = 0x2B10;
    // The width and height of a cell's left image, one for all grids.
    static inline unsigned m_defaultImgWidth = 16;
    // The copied cell's text as it is, beside the plain text made inert for other programs.
    static constexpr const char* CellTextMimeType = "application/x-qentar-cell-text";

    base_cell_table();
    // Copies start without a parent cell; assignment keeps the target's own.
    base_cell_table(const base_cell_table& other);
    base_cell_table& operator=(const base_cell_table& other);
    virtual ~base_cell_table();

    virtual QRect GetIconRect(const QRect& rect) const;
    virtual QRect GetImageRect(const QRect& rect) const;
    virtual QRect GetTxtRect(const QRect& rect) const;
    virtual long MeasureContentsHeight(const QFont* dcFont, const QRect& rect);
    virtual long MeasureCellWidth(const QFont* dcFont, const QRect& rect);
    virtual void SetFont(const std::optional<QFont>& font);
    virtual unsigned HitTest(const QPoint& point, const QRect& rect);
    virtual int GetInnerBorder() const;
    virtual int GetIconWidth() const;
    virtual int GetImgWidth() const;
    virtual void SetTextFormat(quint32 format);
    virtual void SetTextColor(quint32 color);
    virtual void SetBkColor(quint32 color);
    virtual quint32 GetBkColor() const;
    virtual void OnMouseLeave(unsigned flags, const QPoint& point, const CTableCtrl* table);
    virtual void OnMouseEnter(unsigned flags, const QPoint& point, const CTableCtrl* table);
    // Whether the cell wants its icon clicks served when the table does not hand it the click.
    virtual int CellProcessClickMessage();
    virtual long OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint& point, CTableCtrl* table);
    virtual void OnEndEdit();
    virtual void SetItemData(quint32 data);
    virtual void SetItemDataPtr(void* data);
    virtual int GetImgIndx() const;
    // A null icon changes nothing.
    virtual void SetIcon(const QIcon& icon, int width);
    // A null icon clears it; otherwise the icon's own width is taken, and an icon whose size
    // cannot be read leaves the old one in place.
    virtual void SetIcon(const QIcon& icon);
    virtual base_cell_table* clone() const;
    virtual int OnMouseWheel(unsigned flags, short delta, const QPoint& point);
    virtual int IsEditing() const;
    virtual int IsTxtEditable() const;
    virtual int IsMulticell() const;
    virtual int IsSolidFill() const;
    virtual void EnableTxtEditing(int enable);
    virtual void SetEditing(int editing);
    virtual void SetMultiCell(int multiCell);
    virtual void SetDisplayConfig(const tableDisplayConfig& config);
    virtual int OnDrawLeftImg(QPainter& painter, const QRect& rect, const CImageList* images);
    virtual int OnDrawRightIcon(QPainter& painter, const QRect& rect);
    virtual void Draw(QPainter* painter, long row, long col, const QRect& rect, int selected, const CImageList* images,
                      const CTableCtrl* table);
    virtual void OnDrawText(QPainter& painter, const QRect& rect);
    // The text as plain clipboard text, made inert for a spreadsheet program (CsvField), and
    // as it is for the tables' paste; 0 when the clipboard cannot take it.
    virtual int OnCopyCellToClipBoard();
    // Only a text-editable cell takes the clipboard's text; 1 when its text was replaced.
    virtual int OnPasteCellFromClipboard();
    // The text of the cell's tip: its own text unless a cell keeps a tip of its own.
    virtual QString GetTipText() const { return m_text; }

    QString GetText() const { return m_text; }
    void SetText(const QString& text) { m_text = text; }
    quint32 GetItemData() const { return m_itemData; }
    void* GetItemDataPtr() const { return m_itemDataPtr; }
    QIcon GetIcon() const { return m_hIcon; }
    void SetImgIndx(int index) { m_imgIndx = index; }
    void SetBkFillStyle(fillType style) { m_fillStyle = style; }
    void SetParentCell(base_cell_table* parent) { m_parentCell = parent; }
    base_cell_table* GetParentCell() const { return m_parentCell; }
    quint32 GetTextFormat() const { return m_txtFormat; }
    quint32 GetTextColor() const { return m_txtColor; }
    std::optional<QFont> GetFont() const { return m_hFont; }
    fillType GetBkFillStyle() const { return m_fillStyle; }
    QString getClassName() const;

protected:
    virtual void FillBackground(QPainter* painter, const QRect& rect);
    // Saves the painter, then clips to the cell, takes the cell's font and fills the background;
    // the caller restores the painter when done.
    void BeginDraw(QPainter& painter, const QRect& rect);
    // The cell's font, or the one the caller measures or draws with.
    QFont EffectiveFont(const QFont& dcFont) const { return m_hFont.value_or(dcFont); }
    bool HasIcon() const { return !m_hIcon.isNull(); }
    // The shared overlay of a selected cell.
    static void DrawSelection(QPainter& painter, const QRect& rect);
    // The text a paste takes: a copied cell's own, else the clipboard's plain text.
    static QString ClipboardText(const QMimeData& data);

    QString m_text;
    quint32 m_itemData = 0;
    void* m_itemDataPtr = nullptr;
    QIcon m_hIcon;
    quint32 m_txtFormat = DefaultTextFormat;
    quint32 m_bkColor;
    quint32 m_txtColor;
    int m_imgIndx = -1;
    std::optional<QFont> m_hFont;
    int m_iconWidth = 16;
    quint16 m_flags = 0;
    fillType m_fillStyle = fillSolid;
    base_cell_table* m_parentCell = nullptr;
};

} // namespace CustomUICtrls
