#pragma once

#include <QDateTime>
#include <QDialog>

#include <vector>

class CMovrekDoc;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
namespace RisksAssessmentSpace {
class CRiskZone;
class MCData;
class MCValidationData;
} // namespace RisksAssessmentSpace
namespace CustomUICtrls {
class CListCtrlEx;
class CListCtrlExMultiLine;
} // namespace CustomUICtrls

// The corrective measures of every access point (or one) in a table whose statuses and dates
// are edited in place, or for the selected rows at once through "Modify". Every change reaches
// the measure at once; "Ok" only closes.
class CMCFastEditorDlg : public QDialog
{
    Q_OBJECT
public:
    enum : int { IDD = 2057 };
    enum ControlId : int {
        AccessPointLabelId = 2112, AccessPointListId = 2111, TableId = 2113, ImplStatusEditorId = 2114,
        ValStatusEditorId = 2116, ImplDateEditorId = 2117, ValDateEditorId = 2118, ModifyId = 2023,
    };
    // The table's columns while the implementer is not the validator; otherwise the two
    // implementation columns are left out and the validation columns move to 4 and 5.
    enum Column : int {
        ColumnAccessPoint = 0, ColumnMode = 1, ColumnHazard = 2, ColumnMeasure = 3, ColumnImplStatus = 4,
        ColumnImplDate = 5, ColumnValStatus = 6, ColumnValDate = 7,
    };

    explicit CMCFastEditorDlg(CMovrekDoc* document, QWidget* parent = nullptr);
    ~CMCFastEditorDlg() override;

    CustomUICtrls::CListCtrlExMultiLine* Table() const { return m_table; }
    // The measure a row of the table edits.
    RisksAssessmentSpace::MCData* MeasureOfRow(int row) const;
    // Whether any measure was changed while the dialog was open.
    bool HasChanges() const { return m_changed; }
    // "Modify": the options dialog, then its choices on every selected row.
    void OnModify();

private:
    enum class Editor { ImplStatus, ImplDate, ValStatus, ValDate };

    void createControls();
    void translate();
    void insertColumns();
    void setupEditors();
    void fillAccessPoints();
    void buildTable();
    void addRows(RisksAssessmentSpace::CRiskZone& point);
    void showRecords(int row);
    void setEditable(int row, int column, bool editable);
    void onSelectionMenu(const QPoint& screenPoint);
    void onDoubleClick(int row, int column);
    void updateModify();

    int columnOf(Editor editor) const;
    int showEditor(Editor editor, QWidget* widget, RisksAssessmentSpace::MCData& measure);
    void endEditor(Editor editor, QWidget* widget, int row, RisksAssessmentSpace::MCData& measure);
    void pickDate(RisksAssessmentSpace::MCValidationData& record, bool implementation, const QDate& picked);
    QDateTime effectiveDate(const RisksAssessmentSpace::MCValidationData& record, bool implementation) const;
    static QString dateText(const QDateTime& date);

    CMovrekDoc* m_document;
    bool m_implementerValidates = false;
    bool m_changed = false;
    std::vector<RisksAssessmentSpace::CRiskZone*> m_points;

    QLabel* m_pointLabel = nullptr;
    QComboBox* m_pointList = nullptr;
    CustomUICtrls::CListCtrlExMultiLine* m_table = nullptr;
    QComboBox* m_implStatus = nullptr;
    QComboBox* m_valStatus = nullptr;
    QDateEdit* m_implDate = nullptr;
    QDateEdit* m_valDate = nullptr;
    QPushButton* m_modify = nullptr;
};
