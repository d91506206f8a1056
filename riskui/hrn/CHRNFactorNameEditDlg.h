#pragma once

#include "riskdata/CExpressionEval.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/userDefHRN.h"

#include <QDialog>
#include <QStringList>

#include <string>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace CustomUICtrls {
class CComboBoxImg;
class CListCtrlEx;
class CListCtrlExMultiLine;
class CNumEditCtrl;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

// Defines one factor of the HRN scoring template, new or existing: its description,
// abbreviation and icon, and either its list of values or, for the template's function factor,
// the formula over the other factors with the ranges its result falls into. It edits copies
// only; the template dialog reads the results after OK.
class CHRNFactorNameEditDlg : public QDialog
{
    Q_OBJECT
public:
    using FuncRangeVector = RisksAssessmentSpace::userDefHRN::FuncRangeVector;

    enum Kind
    {
        KindValues = 0,   // values defined by the user
        KindFunction = 1, // a function of the other factors
    };

    // Control ids, also the object names of the controls.
    enum ControlId
    {
        IdAbbreviation = 1903,
        IdName = 1051,
        IdIcon = 1925,
        IdKindValues = 1559,
        IdKindFunction = 1560,
        IdValuesLabel = 1019,
        IdAddValue = 1574,
        IdDeleteValue = 1157,
        IdDeleteAllValues = 1159,
        IdSortValuesUp = 1906,
        IdSortValuesDown = 1907,
        IdValueList = 1227,
        IdFormulaHelp = 1911,
        IdFormula = 1909,
        IdFactorsLabel = 1912,
        IdRangesLabel = 1915,
        IdAddRange = 1575,
        IdDeleteRange = 1917,
        IdDeleteAllRanges = 1160,
        IdSortRanges = 1913,
        IdRangeList = 1916,
        IdTextEditor = 1905,
        IdNumberEditor = 1693,
    };

    // The formula is taken from the system's narrow code page; values are copied when given and
    // not empty, ranges (each anew) when given for a template with a function factor; names
    // may be null. The evaluator is copied; without one the dialog uses its own with every
    // group of functions.
    CHRNFactorNameEditDlg(int functionFactorId, int factorId, int iconId, const std::string& formula,
                          const QString& name, const QString& abbreviation,
                          const RisksAssessmentSpace::mapOfFactors* values, const FuncRangeVector* ranges,
                          const QStringList& abbreviations, const QStringList* names,
                          const CExpressionEval* evaluator, QWidget* parent = nullptr);
    ~CHRNFactorNameEditDlg() override;

    QString GetName() const { return m_name; }
    QString GetAbbreviation() const { return m_abbreviation; }

    // The controls, for the template dialog's tests and this dialog's.
    CustomUICtrls::CListCtrlExMultiLine* ValueList() const { return m_valueList; }
    CustomUICtrls::CListCtrlEx* RangeList() const { return m_rangeList; }

    // ---- results, read after OK
    RisksAssessmentSpace::mapOfFactors m_values;
    FuncRangeVector m_ranges;
    QString m_formula;
    int m_initialIconId;
    int m_iconId;
    int m_kind = KindValues;
    bool m_valuesChanged = false;
    bool m_rangesChanged = false;
    bool m_nameChanged = false;
    bool m_formulaChanged = false;

public slots:
    void accept() override;

private:
    void buildControls();
    void fillIconCombo();
    void setUpColumns();
    void setTexts();
    void fillValueList();
    void fillRangeList();
    void updateButtons();
    void applyKind();
    void readControls();
    QString availableFactorsText() const;

    void onAddValue();
    void onDeleteValue();
    void onDeleteAllValues();
    void onSortValues(bool descending);
    void onAddRange();
    void onDeleteRange();
    void onDeleteAllRanges();
    void onSortRanges();

    // In-place editing of the two lists: the start puts the cell's text into the editor, the
    // end answers non-zero when the cell takes the editor's text.
    int startValueEdit(QWidget** editor, int column, const QString& text);
    int endValueEdit(int column, QString& text, quintptr valueId, int accepted);
    int startRangeEdit(QWidget** editor, int column, const QString& text);
    int endRangeEdit(int column, QString& text, quintptr rangeData, int accepted);
    void putIntoNumberEditor(const QString& text);
    // The range a row of the range list stands for; the end when it is gone.
    FuncRangeVector::iterator findRange(quintptr rangeData);
    // The number in the number editor when its check reports no error.
    bool numberEditorValue(double& value) const;

    // ---- checks of OK
    bool checkName();
    bool checkAbbreviation() const;
    bool checkFormula(const QString& formula);
    bool checkRanges();

    const int m_functionFactorId;
    const int m_factorId;
    const QString m_initialFormula;
    QString m_name;
    const QString m_initialName;
    QString m_abbreviation;
    const QString m_initialAbbreviation;
    const QStringList m_allAbbreviations;
    const QStringList m_allNames;
    const CExpressionEval m_evaluator;
    bool m_initDone = false;
    QString m_emptyText;

    QLineEdit* m_abbreviationEdit = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    CustomUICtrls::CComboBoxImg* m_iconCombo = nullptr;
    QRadioButton* m_valuesRadio = nullptr;
    QRadioButton* m_functionRadio = nullptr;
    QLabel* m_valuesLabel = nullptr;
    QPushButton* m_addValue = nullptr;
    QPushButton* m_deleteValue = nullptr;
    QPushButton* m_deleteAllValues = nullptr;
    QPushButton* m_sortValuesUp = nullptr;
    QPushButton* m_sortValuesDown = nullptr;
    CustomUICtrls::CListCtrlExMultiLine* m_valueList = nullptr;
    QLabel* m_formulaHelp = nullptr;
    QPlainTextEdit* m_formulaEdit = nullptr;
    QLabel* m_factorsLabel = nullptr;
    QLabel* m_rangesLabel = nullptr;
    QPushButton* m_addRange = nullptr;
    QPushButton* m_deleteRange = nullptr;
    QPushButton* m_deleteAllRanges = nullptr;
    QPushButton* m_sortRanges = nullptr;
    CustomUICtrls::CListCtrlEx* m_rangeList = nullptr;
    QLineEdit* m_textEditor = nullptr;
    CustomUICtrls::CNumEditCtrl* m_numberEditor = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace RiskAssessmentUI
