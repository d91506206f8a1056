#pragma once

#include "platform/CRuntimeClass.h"
#include "plcalc/safeLimitCollection.h"

#include <QDialog>
#include <QStringList>

class IDocumentDialogs;
class QComboBox;
class QLineEdit;

namespace CustomUICtrls {
class CListCtrlEx;
class CMFCButtonEx;
class CNumEditCtrl2Dec;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

// Edits the physical limits of a drive safety function (IEC 61800-5-2): one row per parameter
// with its description, units, maximum, minimum and permitted deviation, edited in place. It
// works on a copy that the caller takes back with GetLimits after OK; the copy can be saved to
// and loaded from an XML file.
class CSFLimitsEditDlg : public QDialog, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CSFLimitsEditDlg)
public:
    enum ControlId {
        IDD = 422,
        IDC_LIMITS = 1227,
        IDC_ADD = 1617,
        IDC_REMOVE = 1830,
        IDC_REMOVEALL = 1831,
        IDC_EXPORT = 1572,
        IDC_IMPORT = 1573,
        IDC_PARAM_EDIT = 1828,
        IDC_UNITS_EDIT = 1829,
        IDC_VALUE_EDIT = 1693,
        IDC_OK = 1,
        IDC_CANCEL = 2
    };
    enum Column { ColumnParameter = 0, ColumnUnits = 1, ColumnMax = 2, ColumnMin = 3, ColumnDeviation = 4 };

    // The file dialogs of Export and Import are asked through fileDialogs; without them both
    // buttons do nothing.
    CSFLimitsEditDlg(const PerformanceLevelCalculation::safeLimitCollection& limits, IDocumentDialogs* fileDialogs,
                     QWidget* parent = nullptr);
    ~CSFLimitsEditDlg() override;

    void SetDefaultNameForExport(const QString& name) { m_exportName = name; }
    // The edited collection, for the caller to store after OK.
    const PerformanceLevelCalculation::safeLimitCollection& GetLimits() const { return m_limits; }

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();

    // The number edit's text as a new value of the row's column (2 to 4) of the parameter; the
    // cell text to show, or false when the edit is dropped.
    bool EditNumericValue(PerformanceLevelCalculation::safeLimitParam* parameter, int row, int column, QString& text);
    // Rewrites the row's maximum and minimum cells from its parameter.
    void ExchangeMinAndMaxValues(int row);
    int PopulateLimits();

    CustomUICtrls::CListCtrlEx* LimitsList() const { return m_list; }
    QLineEdit* ParameterEditor() const { return m_paramEdit; }
    QComboBox* UnitsEditor() const { return m_unitsEdit; }
    CustomUICtrls::CNumEditCtrl2Dec* ValueEditor() const { return m_valueEdit; }

protected:
    // Enter ends a cell edit taking it and Escape drops it; neither closes the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();
    void TranslateStaticCtrls();
    void PopulateUnits();
    void PrepareListHeaders();
    void UpdateUI();
    int InitEditor(QWidget** editor, int column, const QString& text);
    int EndEditor(int row, int column, QString& text, quintptr parameter, int update);
    QString formatValue(double value);
    PerformanceLevelCalculation::safeLimitParam* markedParameter() const;
    void markRow(int row);
    bool askExchange(const QString& question) const;
    void OnBnClickedAdd();
    void OnBnClickedBtremove();
    void OnBnClickedBtremoveall();
    void OnBnClickedBtexport();
    void OnBnClickedBtimport();
    QString xmlFilter() const;

    PerformanceLevelCalculation::safeLimitCollection m_limits;
    IDocumentDialogs* m_fileDialogs;
    QStringList m_columnTitles;
    QString m_maxLessMin;
    QString m_minGreatMax;
    QString m_exportName;

    CustomUICtrls::CListCtrlEx* m_list;
    CustomUICtrls::CMFCButtonEx* m_add;
    CustomUICtrls::CMFCButtonEx* m_remove;
    CustomUICtrls::CMFCButtonEx* m_removeAll;
    CustomUICtrls::CMFCButtonEx* m_export;
    CustomUICtrls::CMFCButtonEx* m_import;
    QLineEdit* m_paramEdit;
    QComboBox* m_unitsEdit;
    CustomUICtrls::CNumEditCtrl2Dec* m_valueEdit;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
