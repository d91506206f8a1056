#pragma once

#include "controls/grid/CTableCtrl.h"
#include "layout/CSafeFunctionTable.h"

#include <QFont>
#include <QIcon>
#include <QString>

#include <map>
#include <memory>
#include <unordered_map>

class CImageList;
class QMenu;
namespace CustomUICtrls {
class base_cell_table;
class cell_multi_cell;
} // namespace CustomUICtrls
namespace PerformanceLevelCalculation {
class CPLDiagramData;
class FuncDataPLGfx;
} // namespace PerformanceLevelCalculation

namespace RiskAssessmentUI {

// The grid of a safety relay's safety-function table: a row per safety function, beside it
// the input and output element of each of the function's pairs.
class CSFTableGrid : public CustomUICtrls::CTableCtrl
{
    Q_OBJECT
public:
    enum colNames { colSafetyFunction = 0, colIOs = 1 };

    explicit CSFTableGrid(QWidget* parent = nullptr);
    ~CSFTableGrid() override;

    // Rebuilds the grid from the table; the number of rows below the header.
    int Populate(const LayoutMatrixSpace::CSafeFunctionTable& table, PerformanceLevelCalculation::CPLDiagramData* data,
                 bool editable, int tagOption);
    // -1 for the header row and rows without a safety-function cell.
    long GetSafetyFunctionIdByRow(unsigned row) const;
    // -1 for an id that is not a column.
    unsigned GetColumnIndexById(int id) const;
    bool FillIOColumn(unsigned row, long sfId, const LayoutMatrixSpace::CSafeFunctionTable::IOPairs& pairs);
    unsigned GetVisibleColumnCount() const;
    float GetDefaultHiddenColumnsWidthPercent() const;
    bool AutoFitColumnsToClientWidth(bool redraw);

    bool CanDragCellContents(const CustomUICtrls::CellPos&) override { return false; }
    // Copy, paste, delete and properties are not the grid's; fitting needs columns or rows.
    bool OnBeforeShowContextMnu(QMenu& menu, QPoint& point) override;
    bool OnContextMenuHandler(QMenu* menu, quint16 command);
    QMenu* GetGridContextMenu() const { return m_contextMenu; }

private:
    struct ColumnInfo
    {
        QString title;
        bool hidden = false;
        float widthShare = 0;
        QIcon headerIcon;
    };
    void BuildColumnMap();
    void FillColumnNames();
    bool CreateSFCellType(unsigned row, long sfId, const PerformanceLevelCalculation::FuncDataPLGfx* function);
    bool UpdateCellSafetyFunction(CustomUICtrls::base_cell_table* cell, long sfId,
                                  const PerformanceLevelCalculation::FuncDataPLGfx* function) const;
    bool CreateIOColumn(unsigned row, int columnId, long sfId, const LayoutMatrixSpace::CSafeFunctionTable::IOPairs& pairs,
                        bool useIcon);
    bool UpdateIOElementCell(CustomUICtrls::cell_multi_cell* cell, unsigned index,
                             const LayoutMatrixSpace::CSafeFunctionTable::IOPair& pair) const;

    std::unique_ptr<QMenu> m_menuResource;
    QMenu* m_contextMenu = nullptr;
    PerformanceLevelCalculation::CPLDiagramData* m_data = nullptr;
    int m_tagOption = 0;
    int m_iconSize = 16;
    int m_headerRowHeight = 0;
    QFont m_boldFont;
    std::unique_ptr<CImageList> m_images;
    QString m_otherText;
    QString m_noComponentsText;
    QIcon m_sfIcon;
    QIcon m_ioIcon;
    std::map<int, ColumnInfo> m_columns;
    std::unordered_map<int, unsigned> m_columnIndex;
};

} // namespace RiskAssessmentUI
