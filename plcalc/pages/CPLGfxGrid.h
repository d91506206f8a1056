#pragma once

#include "controls/grid/CTableCtrl.h"

#include <QFont>
#include <QIcon>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class QMenu;
namespace CustomUICtrls {
struct GridColumnShare;
class base_cell_table;
class cell_multi_cell;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutObject;
} // namespace LayoutMatrixSpace
namespace LayoutMatrixUI {
class CLayoutViewBasic;
}

namespace PerformanceLevelCalculation {

class CPLDiagramData;
class FuncDataPLGfx;
class SubsistemaPLGfx;

// The architecture of the graphic model's safety functions: a row per function with the layout
// elements of its inputs, logic and outputs and, beside each element, the subsystems built on
// it. Rows whose elements still lack PL data are marked red. Clicking an element or a subsystem
// selects it in the active layout view. The grid only shows what its owner hands to Populate;
// the owner keeps those maps alive while the grid shows them, since cells point into them.
class CPLGfxGrid : public CustomUICtrls::CTableCtrl
{
    Q_OBJECT
public:
    enum colNames { colSafetyFunction = 0, colInputs = 1, colLogic = 2, colOutputs = 3 };

    // The layout object related to the element for one safety function, and the element.
    struct sfRelationitem
    {
        LayoutMatrixSpace::CLayoutObject* pObject = nullptr;
        LayoutMatrixSpace::CLayoutElement* pElement = nullptr;
    };
    using RelationMap = std::map<long, sfRelationitem>;
    struct sfArchitectureItem
    {
        const FuncDataPLGfx* pSafetyFunction = nullptr;
        RelationMap inputs;
        RelationMap logic;
        RelationMap outputs;
    };
    using ArchitectureMap = std::map<long, sfArchitectureItem>;
    using ViewFinder = std::function<LayoutMatrixUI::CLayoutViewBasic*()>;

    // What a cell's item data says it is, besides the safety-function id of row cells.
    enum SubCellKind : quint32 { SubsystemSubCell = 1, ElementSubCell = 2 };
    static constexpr quint32 MissingDataRed = 0x0000FF;
    static constexpr quint16 FitColumnsCommand = 32947;
    static constexpr quint16 FitRowsCommand = 33017;
    static constexpr quint16 PropertiesCommand = 32948;

    explicit CPLGfxGrid(QWidget* parent = nullptr);
    ~CPLGfxGrid() override;

    // Rebuilds the table from the functions that pass the filters (-1 passes all); the number
    // of rows below the header.
    unsigned Populate(long accessPointFilter, long safetyFunctionFilter, const ArchitectureMap& functions,
                      const CPLDiagramData* diagram, int editable, int tagOption);
    // One cell of a filled row built again as Populate builds it; 0 when it could not be set.
    int FillInputColumn(unsigned long row, long safetyFunctionId, const RelationMap& relations);
    int FillLogicColumn(unsigned long row, long safetyFunctionId, const RelationMap& relations);
    int FillOutputColumn(unsigned long row, long safetyFunctionId, const RelationMap& relations);

    // -1 for the header row and for a row without a safety-function cell.
    long GetSafetyFunctionIdByRow(unsigned long row) const;
    // unsigned(-1) for an id that is no column.
    unsigned GetColumnIndexById(long columnId) const;
    unsigned GetVisibleColumnCount() const;
    float GetDefaultHiddenColumnsWidthPercent() const;
    // Each visible column gets its share of the client width; 1 when the table took them.
    int AutoFitColumnsToClientWidth(int redraw);
    static int FilterMatch(long accessPointFilter, long safetyFunctionFilter, long accessPointId, long safetyFunctionId);

    // A sub-cell click of this grid selects the element, or the elements that carry the
    // subsystem, in the active layout view. 1 when it was one of those two.
    int OnSubCellClick(CustomUICtrls::NMTABLECELL& record, long* result);
    // Only the grid's own menu: fitting the columns or the rows' heights. 1 when handled.
    int OnContextMenuHandler(QMenu* menu, quint16 command, unsigned col, unsigned row);
    bool OnBeforeShowContextMnu(QMenu& menu, QPoint& point) override;
    // No cell content may be dragged over another.
    bool CanDragCellContents(const CustomUICtrls::CellPos&) override { return false; }

    // The main frame's active layout view unless another finder is set.
    void SetViewFinder(ViewFinder finder) { m_findView = std::move(finder); }
    static LayoutMatrixUI::CLayoutViewBasic* ActiveLayoutView();
    QMenu* GetGridContextMenu() const { return m_contextMenu; }
    long GetHeaderHeight() const { return m_headerHeight; }

protected:
    bool OnReflectTableNotify(CustomUICtrls::NMTABLECELL& record, long& result) override;

private:
    struct ColumnRecord
    {
        QString caption;
        bool hidden = false;
        float widthShare = 0.0f;
        QIcon headerIcon;
    };

    unsigned BuildColumnTable();
    std::vector<CustomUICtrls::GridColumnShare> ColumnShares() const;
    bool FillHeaderRow();
    // Whether any element of the function's inputs, logic or outputs has no subsystem.
    static bool MissesPLData(const sfArchitectureItem& item);
    void BuildRow(unsigned row, long safetyFunctionId, const sfArchitectureItem& item);
    CustomUICtrls::base_cell_table* MakeSafetyFunctionCell(long safetyFunctionId, const FuncDataPLGfx* function,
                                                           bool missingData) const;
    int FillRelationColumn(unsigned row, colNames column, long safetyFunctionId, const RelationMap& relations);
    // Cell and row colours paint over image backgrounds too; the elements' own come back.
    static void RepaintElementImageColors(CustomUICtrls::base_cell_table* cell);
    CustomUICtrls::base_cell_table* MakeElementCell(const sfRelationitem& relation) const;
    CustomUICtrls::cell_multi_cell* MakeSubsystemsCell(const LayoutMatrixSpace::CLayoutElement& element) const;
    CustomUICtrls::base_cell_table* MakeSubsystemCell(long subsystemId) const;
    void SelectSubsystemElements(LayoutMatrixUI::CLayoutViewBasic* view, long subsystemId) const;

    QString m_otherText;
    QString m_noComponentsText;
    QString m_channelsFormat;
    QString m_missingDataText;
    std::unique_ptr<QMenu> m_menuResource;
    QMenu* m_contextMenu = nullptr;
    const CPLDiagramData* m_diagram = nullptr;
    int m_tagOption = 0;
    unsigned m_iconSize = 16;
    long m_headerHeight = 0;
    // Made only when the icons were: without it the header keeps the table's font.
    std::unique_ptr<QFont> m_boldFont;
    QIcon m_safetyFunctionIcon;
    QIcon m_relationIcon;
    std::map<colNames, ColumnRecord> m_columns;
    std::unordered_map<long, unsigned> m_columnIndex;
    ViewFinder m_findView;
};

} // namespace PerformanceLevelCalculation
