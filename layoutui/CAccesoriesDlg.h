#pragma once

#include "services/IAppInterface.h"
#include "controls/CDialogExPos.h"
#include "controls/grid/TableNotify.h"
#include "layout/CProductGenericData.h"

#include <QString>
#include <QStringList>

#include <list>

class CMovrekDoc;
class QMenu;

namespace CustomUICtrls {
class CMFCButtonEx;
class CTableCtrlFindReplaceDialog;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CAccesoryList;
class CLayoutElement;
class CSRSAccessoryGrid;
} // namespace LayoutMatrixSpace

namespace LayoutMatrixUI {

// The accessories of one element (or of an element type's generic data), edited on a working
// copy: the caller takes the list back after OK only. A user who may not edit, or a certified
// project, sees the accessories and changes nothing; the dialog then never answers OK.
class CAccesoriesDlg : public CDialogExPos, public CustomUICtrls::ITableNotifySink
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 400,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_GRID = 1036,
        IDC_ADD = 1574,
        IDC_CLEAR = 1585,
        IDC_DELETE = 1699
    };
    // The commands of the Add menu.
    enum AddCommand
    {
        AddNew = 1,
        AddFromDatabase = 2,
        AddFromElement = 3
    };
    using WorkingList = std::list<LayoutMatrixSpace::CProductGenericData>;

    explicit CAccesoriesDlg(QWidget* parent = nullptr);
    ~CAccesoriesDlg() override;

    // Copies of the list's accessories become the working list.
    void SetAccesoryList(const LayoutMatrixSpace::CAccesoryList& accessories);
    // The target takes copies of the working list; its new count.
    int GetAccesoryList(LayoutMatrixSpace::CAccesoryList& target) const;
    void SetElementType(elementDbTypes type) { m_elementType = type; }
    void SetElementId(long id) { m_elementId = id; }
    // The project that decides whether the user may edit and whose elements are offered to
    // copy from; without one the user's right alone decides and no element is offered.
    void SetDocument(CMovrekDoc* document) { m_document = document; }

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();

    // The whole round for a caller: the dialog over a copy of accessories (those of element,
    // whose type and id it takes), and after OK accessories take the edit. True when they were
    // changed; false on Cancel or when the project refuses edits.
    static bool EditAccessories(QWidget* parent, CMovrekDoc* document, const LayoutMatrixSpace::CLayoutElement* element,
                                LayoutMatrixSpace::CAccesoryList& accessories);
    // The same over the element's own list, the project marked modified; false for an element
    // without accessories.
    static bool EditElementAccessories(QWidget* parent, CMovrekDoc* document, LayoutMatrixSpace::CLayoutElement* element);

    // ---- steps and commands, public for the tests
    void OnInitDialog();
    // Fills the grid from the working list; the number of rows.
    int Populate();
    // Removes the selected rows and their accessories, after a Yes when asked; true when a row went.
    bool DeleteRow(bool ask);
    void UpdateUIButtons();
    void OnBnClickedMenuAdd(int command);
    void OnBnClickedBtclear();
    void OnBnClickedBtdelete();
    // The find dialog of the grid column; false while one is open or an edit runs.
    bool OnShowFindDialog(int column, const QString& text);
    bool MayEdit() const;

    LayoutMatrixSpace::CSRSAccessoryGrid* GetGrid() const { return m_grid; }
    const WorkingList& GetWorkingList() const { return m_accessories; }
    const QString& GetManufacturerFilter() const { return m_manufacturerFilter; }
    const QStringList& GetColumnTitles() const { return m_columnTitles; }
    CustomUICtrls::CTableCtrlFindReplaceDialog* GetFindDialog() const { return m_findDialog; }
    QMenu* GetAddMenu() const { return m_addMenu; }
    CustomUICtrls::CMFCButtonEx* GetAddButton() const { return m_add; }
    CustomUICtrls::CMFCButtonEx* GetDeleteButton() const { return m_delete; }
    CustomUICtrls::CMFCButtonEx* GetClearButton() const { return m_clear; }
    CustomUICtrls::CMFCButtonEx* GetOkButton() const { return m_ok; }
    // The row the next search starts at, shared by every accessories dialog of the run.
    static int FindStartRow() { return s_findRow; }

    // ---- what the grid tells its window
    long OnTableNotify(CustomUICtrls::NMTABLECELL& record) override;
    long OnTableHeaderClick(CustomUICtrls::NMHEADER& record) override;
    void OnTableMenuCommand(unsigned command, QMenu* menu) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TranslateControls();
    void PrepareBtAddMenu();
    // Appends the accessory to the working list and its row to the grid.
    void AppendAccessory(const LayoutMatrixSpace::CProductGenericData& accessory);
    void OnAddFromUDMDatabase();
    void OnAddFromElement();
    void OnFindDialogMessage(CustomUICtrls::CTableCtrlFindReplaceDialog& dialog);
    // The grid's remembered search text of a column id; empty for the others.
    QString SearchTextOf(int id) const;
    void SetSearchTextOf(int id, const QString& text);
    // The column id of a grid column index; -1 for none.
    int ColumnIdAt(int index) const;

    QString m_descriptionPrompt;
    QString m_linkPrompt;
    QString m_manufacturerFilter;
    QStringList m_columnTitles;
    CustomUICtrls::CTableCtrlFindReplaceDialog* m_findDialog = nullptr;
    LayoutMatrixSpace::CSRSAccessoryGrid* m_grid;
    WorkingList m_accessories;
    CustomUICtrls::CMFCButtonEx* m_clear;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    CustomUICtrls::CMFCButtonEx* m_delete;
    CustomUICtrls::CMFCButtonEx* m_add;
    QMenu* m_addMenu;
    elementDbTypes m_elementType = -1;
    long m_elementId = 0;
    CMovrekDoc* m_document = nullptr;

    static inline int s_findRow = 1;
};

} // namespace LayoutMatrixUI
