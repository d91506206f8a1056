#pragma once

#include "controls/CDialogExPos.h"
#include "controls/grid/TableNotify.h"
#include "layout/CSafeFunctionTable.h"

#include <utility>
#include <vector>

class CMovrekDoc;

namespace CustomUICtrls {
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutElement;
} // namespace LayoutMatrixSpace
namespace RiskAssessmentUI {
class CSFTableGrid;
}

namespace LayoutMatrixUI {

// A safety relay's table of safety functions with the (input, output) pairs each one connects
// through the relay, edited on a copy that the caller takes after OK. Safety functions created
// here go from the project again on Cancel, on Delete All and when their last pair goes. A user
// who may not edit, or a certified project, sees the table and changes nothing.
class CSFTableEditor : public CDialogExPos, public CustomUICtrls::ITableNotifySink
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 525,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_DELETE_ALL = 1159,
        IDC_ADD_RELATION = 1775,
        IDC_GRID = 1947
    };
    // The element asked for by AskForElement.
    enum ElementKind
    {
        AskInput = 0,
        AskOutput = 1
    };
    using IOPair = std::pair<long, long>;

    // Neither the relay nor the table is changed; a null table starts empty.
    CSFTableEditor(const LayoutMatrixSpace::CLayoutElement* relay, const LayoutMatrixSpace::CSafeFunctionTable* table,
                   QWidget* parent = nullptr);
    ~CSFTableEditor() override;

    // The project of the relay; without one the main frame's active layout view's.
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    // The edited table: read it after OK.
    LayoutMatrixSpace::CSafeFunctionTable& GetSFTable() { return m_table; }
    const std::vector<long>& GetCreatedSFs() const { return m_createdSFs; }

    // QDialog::Accepted or QDialog::Rejected.
    int DoModal();
    void OnInitDialog();
    void PopulateGrid();

    // The id of the input or output picked among the relay's linked ones; -1 for none.
    long AskForElement(ElementKind kind);
    // A pair asked for and added to the safety function: (input, output); (0, 0) when the
    // table refused it; an id below 1 when the user stopped.
    IOPair AddRelation(long sfId);
    // ---- commands
    void OnAddRelation();
    // The icon of column 0 deletes the row's safety function (1 when the row went, else 0),
    // that of column 1 adds a pair to it (1).
    long OnIconClickHandler(int hit, unsigned row, unsigned column, CustomUICtrls::base_cell_table* cell);
    // A click on a pair's sub-cell deletes the pair after Yes: 0 when it went, else 1.
    long OnPairClick(unsigned row, unsigned index);
    void OnDeleteAll();
    void reject() override;

    RiskAssessmentUI::CSFTableGrid* GetGrid() const { return m_grid; }
    CustomUICtrls::CMFCButtonEx* GetDeleteAllButton() const { return m_deleteAll; }
    CustomUICtrls::CMFCButtonEx* GetAddButton() const { return m_add; }

    // ---- the grid's notifications
    long OnTableNotify(CustomUICtrls::NMTABLECELL& record) override;
    long OnTableHeaderClick(CustomUICtrls::NMHEADER&) override { return 0; }
    void OnTableMenuCommand(unsigned, QMenu*) override {}

private:
    CMovrekDoc* document() const;
    bool MayEdit() const;
    void UpdateDeleteAll();
    void RemoveCreatedSafetyFunctions();
    void RemoveCreatedSafetyFunction(long sfId);

    CustomUICtrls::CMFCButtonEx* m_add;
    std::vector<long> m_createdSFs;
    const LayoutMatrixSpace::CLayoutElement* m_relay;
    long m_relayAccessPoint = -1;
    LayoutMatrixSpace::CSafeFunctionTable m_table;
    CMovrekDoc* m_document = nullptr;
    RiskAssessmentUI::CSFTableGrid* m_grid;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    CustomUICtrls::CMFCButtonEx* m_deleteAll;
};

} // namespace LayoutMatrixUI
