#pragma once

#include "platform/CImageList.h"
#include "plcalc/pages/CPLGfxGrid.h"

#include <QDialog>

#include <set>

class CMovrekDoc;
class QLabel;
namespace CustomUICtrls {
class CComboBoxImg;
class CMFCButtonEx;
class base_cell_table;
} // namespace CustomUICtrls

namespace PerformanceLevelCalculation {

// "Auto determination of PL architecture for Safety functions": the input, logic and output
// elements proposed from the safety layout for every safety function without subsystems,
// shown in a grid where elements are added and removed. The model is never changed here:
// the caller reads the result after OK.
class CCalculateSFArchitecturesDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDC_GRID = 1947,
        IDC_ACCESSPOINTS = 1072,
        IDC_SAFETYFUNCTIONS = 1073,
        IDC_RECALCULATE = 3135,
        IDC_APCAPTION = 3136,
        IDC_SFCAPTION = 3137
    };
    static constexpr int RecalculatePicture = 385;
    static constexpr quint32 IncompleteRed = 0x0000FF;
    // The column kinds the grid's header cells carry.
    enum ColumnKind { InputsColumn = 1, LogicColumn = 2, OutputsColumn = 3 };

    // Computes the architectures at once, before any window exists.
    CCalculateSFArchitecturesDlg(CMovrekDoc* document, const std::set<long>& filter, QWidget* parent = nullptr);
    ~CCalculateSFArchitecturesDlg() override;

    void ComputeArchitectures();
    const CPLGfxGrid::ArchitectureMap& GetResult() const { return m_result; }

    // 1 when every record has inputs, logic and outputs; else 0 with the message, found set
    // when a record lacks one of them.
    int ValidateArchitectures(QString& message, bool& found) const;

    // ---- commands
    void accept() override;
    void OnRecalculate();
    // The grid's icon clicks: adding elements to a column, removing one.
    long OnIconClick(int hit, unsigned row, unsigned column, CustomUICtrls::base_cell_table* cell);
    // The elements chosen for the column added to the map; the number chosen.
    int AddElements(ColumnKind column, CPLGfxGrid::RelationMap& map);
    // After Yes, the element leaves the map; 1 when it did.
    int RemoveElement(long safetyFunctionId, CPLGfxGrid::RelationMap& map, long elementId);

    CPLGfxGrid* GetGrid() const { return m_grid; }
    CustomUICtrls::CComboBoxImg* GetAccessPointList() const { return m_accessPoints; }
    CustomUICtrls::CComboBoxImg* GetSafetyFunctionList() const { return m_safetyFunctions; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnInitDialog();
    void TranslateControls();
    // The entries of the access point's safety functions that have a record; their number.
    int FillSafetyFunctionList();
    void PopulateGrid();
    static bool IsComplete(const CPLGfxGrid::sfArchitectureItem& record);
    // The list entry's colour after its record changed.
    void UpdateEntryColour(long safetyFunctionId);
    static long SelectedData(const CustomUICtrls::CComboBoxImg* list);

    CMovrekDoc* m_document;
    std::set<long> m_filter;
    bool m_withRelayTables = true;
    CPLGfxGrid::ArchitectureMap m_result;
    QString m_viewAllText;
    CImageList m_accessPointImages;
    CImageList m_safetyFunctionImages;

    CPLGfxGrid* m_grid;
    CustomUICtrls::CComboBoxImg* m_accessPoints;
    CustomUICtrls::CComboBoxImg* m_safetyFunctions;
    QLabel* m_accessPointCaption;
    QLabel* m_safetyFunctionCaption;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    CustomUICtrls::CMFCButtonEx* m_recalculate;
};

} // namespace PerformanceLevelCalculation
