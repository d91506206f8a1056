#pragma once

#include "plcalc/CommonSFData.h"

#include <QDialog>

class CMovrekDoc;

namespace CustomUICtrls {
class CMFCButtonEx;
class CTableCtrl;
} // namespace CustomUICtrls

// The components the Corvane export hands over: one row per safety function of the standard
// PL model, under its access point, with the element types of its input, logic and output
// lists; the list can be saved as a CSV file.
class CCorvaneGridRpt : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 360;
    enum ControlId : int {
        IDC_OK = 1,
        IDC_GRID = 1035,
        IDC_SAVE = 1668,
    };
    enum Column : int { ZoneColumn = 0, FunctionColumn, InputsColumn, LogicColumn, OutputsColumn, ColumnCount };
    static constexpr int SaveBitmap = 367;

    explicit CCorvaneGridRpt(QWidget* parent = nullptr);
    ~CCorvaneGridRpt() override;

    // Not owned; without a document the grid holds its header only.
    void SetDocument(const CMovrekDoc* document) { m_document = document; }

    // MsgBox::IDOK when closed.
    int DoModal();
    void OnInitDialog();
    // The rows again from the document.
    void Fill();
    // Asks for a file and writes the grid there as CSV; a failure is told and keeps the file
    // that was there.
    void OnBnClickedSave();

    // The grid as CSV text: one line per row, cells separated by ";", a cell that holds ";",
    // a double quote or a line break quoted so that it stays one field.
    QString CsvText() const;
    // The element type names of the list, each followed by a line break; types without a
    // name are left out.
    static QString ComponentNames(const PerformanceLevelCalculation::CommonSFData::ComponentList& components);

    CustomUICtrls::CTableCtrl* GetGrid() const { return m_grid; }

private:
    void setupGrid();

    const CMovrekDoc* m_document = nullptr;
    CustomUICtrls::CTableCtrl* m_grid;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_save;
};
