#pragma once

#include "controls/grid/TableNotify.h"
#include "platform/CImageList.h"
#include "riskdata/userDefHRN.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class CMovrekDoc;
class IDocumentDialogs;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace CustomUICtrls {
class CListBoxST;
class CListCtrlEx;
class CMyHeaderListCtrl;
class CMFCButtonEx;
class CNumEditCtrl;
class CTableCtrl;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

class CHRNFactorNameEditDlg;

// The project's HRN scoring template, edited on a copy: its factors (at most 5), the HRN
// ranges that name and colour an HRN (range mode) or, with a function factor, the matrix
// results and the matrix of severity value by function range (matrix mode), the severity
// factor, and saving, loading and resetting the whole template. While the project has
// hazards only the texts, limits and colours of the HRN list stay editable.
class CHRNCalculationFactor : public QDialog, public CustomUICtrls::ITableNotifySink
{
    Q_OBJECT
public:
    // Controls, found by their number as object name.
    enum ControlId : int {
        IdOk = 1,
        IdTextEditor = 1087,
        IdDeleteEntry = 1157,
        IdDeleteAllEntries = 1159,
        IdDeleteAllFactors = 1160,
        IdAddEntry = 1574,
        IdAddFactor = 1575,
        IdHRNList = 1685,
        IdOptions = 1692,
        IdNumberEditor = 1693,
        IdFactorList = 1912,
        IdEditFactor = 1913,
        IdFactorLabel = 1914,
        IdSort = 1915,
        IdSeverityCombo = 1918,
        IdSeverityLabel = 1919,
        IdMatrix = 1920,
        IdHRNLabel = 1921,
        IdMatrixLabel = 1922,
        IdDeleteFactor = 1923,
    };
    // Commands of the options menu (action data).
    enum OptionCommand : int { SaveXML = 1, LoadXML = 2, SetDefaults = 3 };
    // Commands of the HRN list's context menu (action data).
    enum EntryCommand : int { AddEntry = 1, DeleteEntry = 2 };
    // The project's answers: whether its template may no longer change, because it scores
    // hazards already or the user may not edit (asked afresh for each rule), and the dialogs
    // that choose colours and files (none answers Cancel).
    struct Project
    {
        std::function<bool()> templateLocked;
        IDocumentDialogs* dialogs = nullptr;
    };

    explicit CHRNCalculationFactor(QWidget* parent = nullptr);
    ~CHRNCalculationFactor() override;

    void SetProject(Project project) { m_project = std::move(project); }
    // A null template leaves the working copy as it is.
    void SetScoring(const RisksAssessmentSpace::userDefHRN* scoring);
    int IsModified() const { return m_modified ? 1 : 0; }
    int IsLoadedFromFile() const { return m_loadedFromFile ? 1 : 0; }
    int DoModal();

    // Runs the dialog over the document's template and hands the result to the document when
    // it was edited or another template was loaded; true when the document took it.
    static bool EditDocumentScoring(QWidget* parent, CMovrekDoc& document);

    // The working copy; the caller reads it after OK.
    RisksAssessmentSpace::userDefHRN m_scoring;

    // ---- operations the controls start (public for the owner's commands and for tests)
    void RefreshAll();
    int FillHRNList();
    void RefreshHRNMatrix();
    // Fills a matrix cell's drop-down with the matrix results, selecting the current one.
    int FillMatrixResultCombo(QWidget* combo, unsigned row, unsigned column, unsigned long code);
    // The matrix table's cell-edited answer: 0 accepts the chosen result code, -1 vetoes.
    int OnMatrixCellEdited(unsigned row, unsigned column, quint32 code);
    // The matrix cells' result codes into the template; with incomplete cells the template
    // refuses them and the default is the answer.
    bool CommitHRNMatrix(bool defaultResult);
    void OnOptionCommand(int command);
    void SaveScoringToXML();
    void LoadScoringFromXML();
    void OnEntryCommand(int command);
    void OnHRNListDoubleClick(int row, int column);
    void OnAddFactor();
    void OnEditFactor();
    void OnDeleteFactor();
    void OnDeleteAllFactors();
    void OnAddEntry();
    void OnDeleteEntry();
    void OnDeleteAllEntries();
    void OnSortRanges();
    void OnSeverityChanged(int index);
    // Stores what the factor dialog gave for the factor.
    void ApplyFactorEdit(int factorId, const CHRNFactorNameEditDlg& dialog, bool isNew);

    // ---- the matrix table's notifications: a cell edit is answered, the others are not heard
    long OnTableNotify(CustomUICtrls::NMTABLECELL& record) override;
    long OnTableHeaderClick(CustomUICtrls::NMHEADER&) override { return 0; }
    void OnTableMenuCommand(unsigned, QMenu*) override {}

    // The text of the HRN list's cell after an in-place edit of column 0, 1 or 2; false keeps
    // the old text.
    bool EndEditHRNCell(int row, int column, QString& text, quintptr itemData, bool accepted);
    CustomUICtrls::CMyHeaderListCtrl* HRNList() const { return m_hrnList; }
    CustomUICtrls::CTableCtrl* Matrix() const { return m_matrix; }
    QMenu* OptionsMenu() const { return m_optionsMenu; }
    // The HRN list's context menu as it would pop up; null while hazards exist.
    std::unique_ptr<QMenu> CreateEntryMenu();

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool templateLocked() const;
    bool isMatrixMode() const { return m_scoring.GetFunctionFactor() != 0; }
    QString text(const QString& section, const QString& key, const QString& english) const;
    int showBox(const QString& prompt, unsigned style) const;
    // A Yes, No and Cancel question of the key; true on Yes.
    bool confirm(const QString& key, const QString& english) const;
    // The editable matrix's cells into the template; false, after the message, when a cell has
    // no result.
    bool commitEditableMatrix();
    void showError(const QString& section, const QString& key, const QString& english) const;
    void showScoringError(const RisksAssessmentSpace::userDefHRN& scoring, int code, int index) const;
    QString xmlFilter() const;
    QString scoringsFolder() const;
    void buildControls();
    void TranslateControls();
    void BuildOptionsMenu();
    void SetupHRNListColumns();
    void FillFactorsList(bool reselect);
    void FillSeverityCombo();
    void UpdateButtons();
    int selectedFactorId() const;
    // Opens the factor dialog for the factor and stores its result on OK.
    void editFactor(int factorId, bool isNew);
    void appendRangeRow(int id);
    int beginEditHRNCell(QWidget** editor, int row, int column, QString& text);
    int endEditHRNCell(QWidget** editor, int row, int column, QString& text, quintptr itemData,
                       CustomUICtrls::CListCtrlEx* list, int accepted);
    void setModified() { m_modified = true; }

    Project m_project;
    bool m_opened = false;
    bool m_modified = false;
    bool m_loadedFromFile = false;
    CImageList m_factorImages;
    QStringList m_rangeColumns;
    QStringList m_matrixColumns;
    QString m_addEntryText;
    QString m_deleteEntryText;
    QString m_notDefinedText;
    QString m_emptyText;

    QLabel* m_factorLabel = nullptr;
    CustomUICtrls::CListBoxST* m_factorList = nullptr;
    CustomUICtrls::CMFCButtonEx* m_addFactor = nullptr;
    CustomUICtrls::CMFCButtonEx* m_deleteFactor = nullptr;
    CustomUICtrls::CMFCButtonEx* m_deleteAllFactors = nullptr;
    CustomUICtrls::CMFCButtonEx* m_editFactor = nullptr;
    QToolButton* m_options = nullptr;
    QMenu* m_optionsMenu = nullptr;
    CustomUICtrls::CMFCButtonEx* m_ok = nullptr;
    QLabel* m_hrnLabel = nullptr;
    CustomUICtrls::CMyHeaderListCtrl* m_hrnList = nullptr;
    CustomUICtrls::CMFCButtonEx* m_addEntry = nullptr;
    CustomUICtrls::CMFCButtonEx* m_deleteEntry = nullptr;
    CustomUICtrls::CMFCButtonEx* m_deleteAllEntries = nullptr;
    CustomUICtrls::CMFCButtonEx* m_sort = nullptr;
    QLabel* m_matrixLabel = nullptr;
    QLabel* m_severityLabel = nullptr;
    QComboBox* m_severityCombo = nullptr;
    CustomUICtrls::CTableCtrl* m_matrix = nullptr;
    QLineEdit* m_textEditor = nullptr;
    CustomUICtrls::CNumEditCtrl* m_numberEditor = nullptr;
};

} // namespace RiskAssessmentUI
