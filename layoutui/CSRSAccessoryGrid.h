#pragma once

#include "controls/grid/CTableCtrl.h"
#include "layout/CProductGenericData.h"
#include "riskui/IContextCommands.h"

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QString>

#include <functional>
#include <list>
#include <map>
#include <memory>

class CImageList;
class QComboBox;
class QMenu;

namespace CustomUICtrls {
class cell_cimg_from_path;
}

namespace LayoutMatrixSpace {

// The table of one element's accessories in the accessories dialog: a header row and one row
// per accessory of the dialog's working list. A row's Image And Reference cell holds the
// accessory's address as item data pointer, the only link between the row and the accessory,
// so the host keeps every accessory a row points to while the row is used. Every edit writes
// straight into the accessory.
class CSRSAccessoryGrid : public CustomUICtrls::CTableCtrl, public RiskAssessmentUI::IContextCommands
{
    Q_OBJECT
public:
    enum colNames : int
    {
        colQuantity = 0,
        colImageAndReference = 1,
        colManufacturer = 2,
        colManufacturerDescription = 3,
        colTechnicalData = 4,
        colCount
    };
    // Commands of the picture menu.
    enum ImageCommand : int
    {
        cmdLoadImage = 1,
        cmdFromURL = 2,
        cmdSearchImage = 3,
        cmdDeleteImage = 4,
        cmdViewImage = 5,
    };
    struct ColumnInfo
    {
        QString title;
        bool hidden = false;
        float widthShare = 0.0f;
        QIcon headerIcon;
    };
    using AccessoryList = std::list<CProductGenericData>;
    using base_cell_table = CustomUICtrls::base_cell_table;
    using CellPos = CustomUICtrls::CellPos;

    static constexpr int ImageHeight = 64;
    static constexpr quint32 ZeroQuantityBackground = 0x0000FF;
    static constexpr int DocumentationUrlLimit = 512;
    static constexpr int PictureUrlLimit = 1024;

    explicit CSRSAccessoryGrid(QWidget* parent = nullptr);
    ~CSRSAccessoryGrid() override;

    bool Init();
    unsigned BuildColumns();
    // Rebuilds every row from the list, in list order; the number of data rows.
    unsigned FormatTable(AccessoryList& accessories, bool editable);
    // The row of an accessory just appended to the host's list, selected; 0 when none was made.
    unsigned AddAccessoryRow(CProductGenericData* accessory);
    // Null for the header row and rows without an Image And Reference cell.
    CProductGenericData* GetRowAccessory(unsigned row) const;
    bool FitColumnsToWidth(bool redraw);
    // The manufacturer filter chosen in a menu of the active product database's accessory
    // manufacturers: true with choice empty for "All" or a name; false when closed or when
    // there is nothing to offer (choice current, or empty without a database).
    bool ShowManufacturerFilterMenu(const QString& current, QString& choice);

    QString GetFindTextReference() const { return m_strFindTextReference; }
    QString GetFindText() const { return m_strFindText; }
    QString GetFindTextTechData() const { return m_strFindTextTechData; }
    void SetFindTextReference(const QString& text) { m_strFindTextReference = text; }
    void SetFindText(const QString& text) { m_strFindText = text; }
    void SetFindTextTechData(const QString& text) { m_strFindTextTechData = text; }

    // -1 for a column that is not built.
    int GetColumnIndex(int id) const { return m_columnIndex.value(id, -1); }
    unsigned GetVisibleColumnCount() const;
    const std::map<int, ColumnInfo>& GetColumns() const { return m_columns; }
    // The icon of a resource id the grid loaded; null for another.
    QIcon GetGridIcon(int resourceId) const { return m_icons.value(resourceId); }

    // ---- cell writers
    // Every cell of the row anew; the Image And Reference cell, or null when the row stays unwritten.
    base_cell_table* FillRow(CProductGenericData* accessory, unsigned row);
    CustomUICtrls::cell_cimg_from_path* FillImageCell(unsigned row, CProductGenericData* accessory);
    bool FillManufacturerCell(unsigned row, CProductGenericData* accessory);
    bool SetQuantityCell(base_cell_table* cell, quint32 quantity);
    bool SetTextCell(base_cell_table* cell, const QString& text);

    // ---- value updates: the accessory's field and the cell
    bool UpdateReference(base_cell_table* cell, CProductGenericData* accessory, const QString& text);
    bool UpdateImage(base_cell_table* cell, CProductGenericData* accessory, const QString& location);
    bool UpdateManufacturer(base_cell_table* cell, CProductGenericData* accessory, const QString& text);
    bool UpdateDescription(base_cell_table* cell, CProductGenericData* accessory, const QString& text);
    bool UpdateTechnicalData(base_cell_table* cell, CProductGenericData* accessory, const QString& text);

    // The quantity a text stands for: digits only, blanks before them allowed, at most
    // 4294967295; -1 for anything else (empty, a sign, letters, overflow).
    static qint64 ParseQuantity(const QString& text);
    // The picture a cell may ask the download cache for: a local path or an http(s) address;
    // empty for an address of any other scheme, which the cell shows as text only.
    static QString ShownPictureLocation(const QString& location);

    // ---- handlers
    long OnIconClick(int hit, unsigned row, unsigned col, base_cell_table* cell);
    int PopulateManufacturerCombo(QComboBox* combo, unsigned row, unsigned col, quint32 current);
    bool DoImageMenu(unsigned row, unsigned col, base_cell_table* cell, bool canEdit);
    // The command chosen in the picture menu shown at the screen point; 0 for none.
    int TrackImageMenu(const QPoint& screenPoint, unsigned row, base_cell_table* cell);
    // What the picture menu runs.
    std::vector<int> ContextCommandIds() override;
    bool SetImageFromFile(unsigned row, base_cell_table* cell, bool canEdit);
    bool SetImageFromURL(unsigned row, base_cell_table* cell, bool canEdit);
    bool SetImageFromSearch(unsigned row, base_cell_table* cell, bool canEdit);

    bool CanDragCellContents(const CellPos& cell) override;
    // Only a Yes to the question lets the dragged value go to the other rows.
    bool OnEndCellDragger(const CellPos& source, const CustomUICtrls::base_cell_range& range) override;
    // Within one column; true when the target accessory took the source's value.
    bool CopyCellToCell(const CellPos& source, const CellPos& target) override;

protected:
    bool OnReflectTableNotify(CustomUICtrls::NMTABLECELL& record, long& result) override;
    // Sorts on a click on a header's sort mark; every other click goes on to the host.
    bool OnReflectHeaderClick(CustomUICtrls::NMHEADER& record, long& result) override;

private:
    // A command of the picture menu with what choosing it does to the row's picture cell.
    struct PictureCommand
    {
        int command;
        std::function<bool(unsigned row, base_cell_table* cell, bool canEdit)> run;
    };
    // The picture menu runs these and nothing else.
    std::vector<PictureCommand> PictureCommands();
    // The column id in the header cell; -1 without one.
    int ColumnIdOf(unsigned col) const;
    void SetFilledIcon(base_cell_table& cell, bool filled) const;
    // Places the cell at the column's index with the row height as minimum; false (the cell
    // deleted) when the column is not built or the row does not exist.
    bool PutCell(unsigned row, int columnId, base_cell_table* cell, long minimumHeight);
    // The cell's picture and text from the accessory.
    void ShowPicture(CustomUICtrls::cell_cimg_from_path& cell, const CProductGenericData& accessory) const;
    long OnEndEditCell(const CustomUICtrls::NMTABLECELL& record);
    bool ApplyEdit(int id, base_cell_table* cell, CProductGenericData* accessory, const QString& text);
    bool EditTechnicalData(base_cell_table& cell, CProductGenericData& accessory);
    bool DeleteImage(unsigned row, base_cell_table* cell, bool canEdit);
    bool ViewImage(base_cell_table* cell);
    // The accessory and picture cell a picture source may change; null when it may not.
    CProductGenericData* PictureTarget(unsigned row, base_cell_table* cell, bool canEdit) const;
    static bool UserCanEdit();

    int m_nIconSize = 16;
    QHash<int, QIcon> m_icons;
    int m_nRowHeight = 0;
    std::unique_ptr<CImageList> m_imageList;
    QFont m_fontBold;
    QString m_strFindTextReference;
    QString m_strFindText;
    QString m_strFindTextTechData;
    std::map<int, ColumnInfo> m_columns;
    QHash<int, int> m_columnIndex;
};

} // namespace LayoutMatrixSpace
