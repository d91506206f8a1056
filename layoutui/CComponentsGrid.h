#pragma once

#include "app/CQentarLanguageDb.h"
#include "controls/grid/CTableCtrl.h"
#include "layout/CLayoutObjectList.h"
#include "riskui/IContextCommands.h"

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CImageList;
class CMovrekDoc;
class QComboBox;
class QMenu;
class CRuntimeClass;

namespace LayoutMatrixSpace {
class CLayoutContainer;
class CLayoutElement;
}
namespace LayoutMatrixUI {
class CLayoutViewBasic;
}

namespace CustomUICtrls {

class CTableCtrlFindReplaceDialog;
class checkbox_cell_data;

// The table of the layout's elements on the Components tab under a layout view: a header row
// and one row per element that passes the filters, the elements a container holds following
// it. Header cells carry their column id as item data; the Code cell of a row carries the
// element's id as item data and the element's place in m_elements as item data pointer, so a
// row keeps its element through sorting.
class CComponentsGrid : public CTableCtrl, public RiskAssessmentUI::IContextCommands
{
    Q_OBJECT
public:
    // Column ids.
    enum colNames : int
    {
        colCode = 0,
        colFuncType,
        colType,
        colFuncDesc,
        colManuDesc,
        colUserCode,
        colAutoReset,
        colExcluded,
        colReference,
        colManufacturer,
        colLocation,
        colAccessPoint,
        colAccessories,
        colValidations,
        colCertificate,
        colCount
    };
    // One bit per column id; the Code column is built whatever the mask says.
    enum colMasks : unsigned
    {
        maskCode = 1u << colCode,
        maskFuncType = 1u << colFuncType,
        maskType = 1u << colType,
        maskFuncDesc = 1u << colFuncDesc,
        maskManuDesc = 1u << colManuDesc,
        maskUserCode = 1u << colUserCode,
        maskAutoReset = 1u << colAutoReset,
        maskExcluded = 1u << colExcluded,
        maskReference = 1u << colReference,
        maskManufacturer = 1u << colManufacturer,
        maskLocation = 1u << colLocation,
        maskAccessPoint = 1u << colAccessPoint,
        maskAccessories = 1u << colAccessories,
        maskValidations = 1u << colValidations,
        maskCertificate = 1u << colCertificate,
    };
    static constexpr unsigned AllColumnsMask = 0x7FFE;
    // The entries of the function-type filter, 1 to 10.
    enum functionFilter : int
    {
        filterAll = 1,
        filterInput,
        filterOutput,
        filterReset,
        filterIOModule,
        filterPLC,
        filterSafetyRelay,
        filterESD,
        filterAuxRelay,
        filterLogicBlock,
    };
    // The access-point filter's values besides an access point id.
    static constexpr long AllAccessPoints = -2;
    static constexpr long NoAccessPoint = -1;
    // The type filter's value for every type.
    static constexpr int AllTypes = -1;

    struct ColumnInfo
    {
        QString title;
        bool hidden = false;
        float widthShare = 0.0f;
        QIcon headerIcon;
    };
    // A place in m_elements, held by a row's Code cell.
    using Position = LayoutMatrixSpace::CLayoutObjectList::iterator;

    explicit CComponentsGrid(QWidget* parent = nullptr);
    ~CComponentsGrid() override;

    // Keeps the document and the mask, then sets the grid up once; whether it is set up.
    bool Init(CMovrekDoc* document, unsigned mask);
    bool IsInitialized() const { return m_bInitialized; }
    // Rebuilds every row: from the list's elements that pass the filters, or without a list
    // from the document's; the number of data rows. Without a document or set-up it changes
    // nothing and answers the rows there are.
    int Populate(bool editable, const LayoutMatrixSpace::CLayoutObjectList* list);
    // Writes every column of the row; the Code cell, or null when the element fails the filters.
    base_cell_table* PutElementInRow(const LayoutMatrixSpace::CLayoutElement& element, unsigned row);
    // A container's row rewrites the rows of its elements too.
    bool UpdateElementRow(unsigned row, const LayoutMatrixSpace::CLayoutElement& element);
    bool UpdateElementAccessPoint(const LayoutMatrixSpace::CLayoutElement& element);
    // -1 when the table has no row for it.
    long FindElementRow(const LayoutMatrixSpace::CLayoutElement* element) const;
    long FindElementRowByPos(Position position) const;
    // Null (end of m_elements) for the header row and rows without a Code cell.
    LayoutMatrixSpace::CLayoutElement* GetElementByRow(unsigned row) const;
    Position GetElementPositionByRow(unsigned row);
    // Remove rows, never elements of the document.
    bool DeleteElement(const LayoutMatrixSpace::CLayoutElement& element);
    bool DeleteContainerByRow(const LayoutMatrixSpace::CLayoutContainer& container, unsigned row);
    bool MatchFilter(const LayoutMatrixSpace::CLayoutElement* element) const;
    // Repopulates when the state changes.
    void EnableValidationCheck(bool on);
    bool IsValidationChk() const { return m_bValidationCheck; }
    bool IsColumnIdVisible(long id) const;
    unsigned GetVisibleColumnCount() const { return unsigned(m_columnIndex.size()); }
    // -1 for a column that is not built or hidden.
    int GetColumnIndexById(int id) const { return m_columnIndex.value(id, -1); }
    // False for a column not built, the Code column or no change; repopulates otherwise.
    bool HideColumnById(long id, bool hide);
    // Hidden columns' shares go evenly to the visible ones.
    bool AutoFitColumnsToClientWidth(bool redraw);
    LayoutMatrixUI::CLayoutViewBasic* GetActiveLayoutView() const;
    // "<Not assigned>" then the document's access points; the entry count.
    int PopulateAPCombo(QComboBox* combo, unsigned row, unsigned col, quint32 current);

    // ---- filters: each change is taken at the next Populate
    int GetFunctionFilter() const { return m_nFunctionFilter; }
    // The entry's class becomes the class filter; false for an entry outside 1 to 10.
    bool SetFunctionFilter(int entry);
    static const CRuntimeClass* FunctionFilterClass(int entry);
    const CRuntimeClass* GetClassFilter() const { return m_pClassFilter; }
    int GetTypeFilter() const { return m_nTypeFilter; }
    void SetTypeFilter(int type) { m_nTypeFilter = type; }
    long GetAccessPointFilter() const { return m_nAccessPointFilter; }
    void SetAccessPointFilter(long accessPoint) { m_nAccessPointFilter = accessPoint; }

    // Sorts the data rows by the column's key: numbers for Code, Type, Accesories and Tests
    // Validations, the check state for the check boxes, the text for the others. False when
    // the column is not shown.
    bool SortRowsByColumnId(int id, bool ascending);

    CMovrekDoc* GetDocument() const { return m_pDoc; }
    unsigned GetColumnMask() const { return m_colMask; }
    const std::map<int, ColumnInfo>& GetColumns() const { return m_columns; }
    const LayoutMatrixSpace::CLayoutObjectList& GetElements() const { return m_elements; }
    CellPos GetCopiedCell() const { return m_cellCopied; }
    int GetWarningImage() const { return m_nWarningImage; }
    const QString& GetNoAccessPointText() const { return m_strNoAccessPoint; }
    // The icon of a resource id the grid loaded; null for another id.
    QIcon GetGridIcon(int resourceId) const { return m_icons.value(resourceId).icon; }
    // Black on a light label colour, white on a dark one (COLORREF values).
    static quint32 TextColorForBackground(quint32 background);

protected:
    // The row's cell of the column; created anew for every write.
    void PutCell(unsigned row, int columnId, base_cell_table* cell, bool minimumHeight);
    void PutCodeCell(const LayoutMatrixSpace::CLayoutElement& element, unsigned row);
    void PutTextCell(unsigned row, int columnId, const QString& text, int filledIcon, int emptyIcon);
    // The accessories' and the tests' cells: the count as item data, the icon by whether there are any.
    void PutCountCell(unsigned row, int columnId, const QString& text, unsigned count, int someIcon, int noneIcon);
    void PutAccessPointCell(const LayoutMatrixSpace::CLayoutElement& element, unsigned row);
    // The grid's icon of the resource id on the cell; none for an id it has no picture of.
    void SetGridIcon(base_cell_table& cell, int resourceId) const;
    QString FunctionTypeText(const LayoutMatrixSpace::CLayoutElement& element) const;
    QImage CodePicture(const LayoutMatrixSpace::CLayoutElement& element, bool allValidated) const;
    bool AllValidated(const LayoutMatrixSpace::CLayoutElement& element) const;
    bool RewriteRow(unsigned row, const LayoutMatrixSpace::CLayoutElement& element);
    // The boxes of Auto reset and Exclude From Matrix: the element takes the negation of the
    // state before the click; 0 (the box keeps its state) for another table, the header row,
    // a row without element or a document that may not be changed.
    int OnClickAutoReset(unsigned row, unsigned col, const QPoint& point, const checkbox_cell_data* cell,
                         const CTableCtrl* table, int checkBefore);
    int OnClickExcludeFromMatrix(unsigned row, unsigned col, const QPoint& point, const checkbox_cell_data* cell,
                                 const CTableCtrl* table, int checkBefore);
    LayoutMatrixSpace::CLayoutElement* CheckedElement(unsigned row, const CTableCtrl* table) const;

    unsigned m_colMask = AllColumnsMask;
    CTableCtrlFindReplaceDialog* m_pFindDlg = nullptr;
    // Not owned: the document's elements, in row order.
    LayoutMatrixSpace::CLayoutObjectList m_elements;
    CellPos m_cellCopied{-1, -1};
    int m_nFunctionFilter = filterAll;
    int m_nTypeFilter = AllTypes;
    const CRuntimeClass* m_pClassFilter = nullptr;
    long m_nAccessPointFilter = AllAccessPoints;
    int m_nWarningImage = -1;
    std::unique_ptr<QMenu> m_hMenuContext;
    QString m_strNoAccessPoint;
    QString m_strInput;
    QString m_strOutput;
    QString m_strControlLogic;
    QString m_strOther;
    QString m_strReset;
    QString m_strIOModule;
    QString m_strAll;
    QString m_strFindText;
    // A count column's text, filled from the translated format once per count: the rows
    // repeat a few counts, and filling a format costs more than the rest of the cell.
    class CountTexts
    {
    public:
        explicit CountTexts(QString format) : m_format(std::move(format)) {}
        QString Of(unsigned count);

    private:
        static constexpr unsigned KeptCounts = 256;
        QString m_format;
        std::vector<QString> m_texts;
    };
    CountTexts m_itemsTexts;
    CountTexts m_testsTexts;
    CMovrekDoc* m_pDoc = nullptr;
    std::map<int, ColumnInfo> m_columns;
    int m_nRowHeight = 0;
    QFont m_fontBold;
    std::unique_ptr<CImageList> m_imageList;
    // An icon with its width, which the cells take as it is: asking an icon for its sizes
    // makes a list, for every cell of every fill.
    struct GridIcon
    {
        QIcon icon;
        int width = 0;
    };
    // By icon resource id.
    QHash<int, GridIcon> m_icons;
    bool m_bInitialized = false;
    bool m_bValidationCheck = false;
    CQentarLanguageDb::ElementTypeNames m_typeNames;
    // Visible columns only.
    QHash<int, int> m_columnIndex;

    // The row the next search starts at, shared by all grids.
    static inline long s_nFindRow = 1;

private:
    unsigned BuildColumnMap();
    void BuildColumnIndex();
    void FillColumnNames();
    bool LoadIcons(int size);
    bool CreateImageList(int size);
    bool AttachTableMenu();
    // Elements of the list that pass the filters, each container followed by its own.
    void CollectElements(const LayoutMatrixSpace::CLayoutObjectList& list);

    // ---- editing and commands (CComponentsGridEditing.cpp, CComponentsGridCommands.cpp)
public:
    using CTableCtrl::OnEndEditCell;
    // Where the grid finds the main frame's views: the active layout view and the requirements
    // matrix module's, which edits elements. Tests stand in for the frame.
    using LayoutViewFinder = std::function<LayoutMatrixUI::CLayoutViewBasic*()>;
    void SetActiveViewFinder(LayoutViewFinder finder) { m_findActiveLayoutView = std::move(finder); }
    void SetReqMatrixViewFinder(LayoutViewFinder finder) { m_findReqMatrixView = std::move(finder); }
    LayoutMatrixUI::CLayoutViewBasic* GetReqMatrixView() const;
    // Writes the cell's value into the row's element; false when nothing was written.
    virtual bool OnEndEditElementRow(unsigned row, unsigned col, quint32 data);
    // Opens the find dialog on the column; false while one is open.
    virtual bool DoColumnSearch(colNames id);
    CTableCtrlFindReplaceDialog* GetFindDialog() const { return m_pFindDlg; }
    // The element's editor of the requirements matrix module; true when it changed the element.
    bool ShowElementEditor(unsigned row, LayoutMatrixSpace::CLayoutElement* element);
    // A product picked in the product browser is copied into the element, the fields chosen in
    // the document's copy dialog; true when something was copied.
    bool OnIconClickChooseProduct(LayoutMatrixSpace::CLayoutElement& element);
    // A certificate that is a link opens; any other text is edited. True when it changed.
    bool OnIconClickChElementCertificate(base_cell_table& cell, LayoutMatrixSpace::CLayoutElement& element);
    // Menus at the cursor; true when an entry was chosen and the rows were filled again.
    bool OnDisplayFilterForFunctionType();
    bool OnDisplayFilterForType();
    bool OnDisplayFilterForAccessPoint();
    long OnIconClickHandler(int hit, unsigned row, unsigned col, base_cell_table* cell);
    bool OnContextMenuHandler(QMenu* menu, quint16 command, unsigned col, unsigned row);
    // A command of the context menu with what choosing it does at the active cell.
    struct ContextCommand
    {
        int command;
        std::function<bool(const CellPos& active)> run;
    };
    // Every command the context menu dispatches: its items run nothing else.
    std::vector<ContextCommand> ContextCommands();
    std::vector<int> ContextCommandIds() override;

    bool CanDragCellContents(const CellPos& cell) override;
    QRect SelectCell(const CellPos& cell) override;
    // Only a Yes to the question lets the dragged value go to the other rows.
    bool OnEndCellDragger(const CellPos& source, const base_cell_range& range) override;
    // Deletes the row's element through the layout view; always false, the rows are the grid's.
    bool OnDeleteRow(unsigned row, base_cell_table* cell) override;
    bool OnBeforeShowContextMnu(QMenu& menu, QPoint& point) override;
    bool OnDoFixedColumHeadersRightClick(const QPoint& point) override;
    // Within one column only; true when an element took the value.
    bool CopyCellToCell(const CellPos& source, const CellPos& target) override;

protected:
    bool OnReflectTableNotify(NMTABLECELL& record, long& result) override;
    bool OnReflectHeaderClick(NMHEADER& record, long& result) override;
    // The command chosen in a filter menu shown at the cursor; none when it was closed.
    virtual std::optional<int> ShowFilterMenu(QMenu& menu);

private:
    using CheckBoxClick = int (CComponentsGrid::*)(unsigned, unsigned, const QPoint&, const checkbox_cell_data*,
                                                   const CTableCtrl*, int);
    bool IsEditAllowed() const;
    // The column id in the header cell; -1 without one.
    int ColumnIdOf(unsigned col) const;
    void SetCellIcon(base_cell_table& cell, int resourceId) const;
    void SetFilledIcon(base_cell_table& cell, int filled, int empty) const;
    bool OnEndEditCell(NMTABLECELL& record, long& result);
    bool OnElementSelChange(NMTABLECELL& record, long& result);
    bool OnDblClickCell(NMTABLECELL& record, long& result);
    bool OnHeadersClick(NMHEADER& record, long& result);
    void OnFindDialogMessage(CTableCtrlFindReplaceDialog& dialog);
    CQentarLanguageDb::ElementTypeNameList OrderedTypeNames() const;
    // The filter takes the entry chosen in the menu and the rows are filled again; false when
    // the menu was closed or the filter refused the entry.
    bool ChooseFilter(QMenu& menu, const std::function<bool(int)>& take);
    bool CopyLabelColour(const LayoutMatrixSpace::CLayoutElement& from, LayoutMatrixSpace::CLayoutElement& to,
                         const CellPos& target);
    bool CopyCheckBox(const CellPos& source, const CellPos& target, CheckBoxClick click);

    LayoutViewFinder m_findActiveLayoutView;
    LayoutViewFinder m_findReqMatrixView;
};

} // namespace CustomUICtrls
