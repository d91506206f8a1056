#pragma once

#include "layout/ValidationParam.h"
#include "modules/checkmatrix/reports/OutLinkPairs.h"
#include "platform/CImageList.h"

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QStringList>

#include <set>

struct ValidationNoteControls;
class CMovrekDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace LayoutMatrixSpace {
class CLayoutElement;
}
namespace CustomUICtrls {
class CListCtrlEx;
class CStaticPicture;
class CTableCtrl;
} // namespace CustomUICtrls

// Step-by-step validation of one input: every test of the input against every output it acts
// on (the step matrix), its resets, comments and drawing and software checks. Nothing reaches
// the input, its links or its resets before OK.
class CEasyValidationDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        PictureId = 2034, LogicViewerId = 2042, DescriptionId = 2035, UserCodeId = 2036, ReferenceId = 2037,
        ResetsHeadingId = 2004, ResetsId = 2005, SoftwareId = 2013, DrawingId = 2008, PlcParametersId = 2023,
        StepGridId = 1035, TestCommentId = 2007, OtherCommentId = 2010, ZoneFilterId = 2041,
    };
    // The matrix: three header rows over the tests, three header columns and the status
    // before the outputs.
    static constexpr int FirstTestRow = 3;
    static constexpr int StatusColumn = 3;
    static constexpr int FirstOutputColumn = 4;

    explicit CEasyValidationDlg(QWidget* parent = nullptr);
    ~CEasyValidationDlg() override;

    void SetElement(LayoutMatrixSpace::CLayoutElement* input);
    // 0: the output columns show element ids; otherwise user codes where there are.
    void SetLabelDisplayOption(int option);
    // The project of the input; without one, the validation view's.
    void SetDocument(CMovrekDoc* document);

    CustomUICtrls::CTableCtrl* StepGrid() const { return m_grid; }
    int OutputColumnCount() const { return m_outputColumns; }
    bool IsMatrixModified() const { return m_modified; }
    const OutLinkPairs& OutputPairs() const { return m_outputs; }

    // OK: resets, comments, checks and step results reach the project.
    void accept() override;
    // Cancel asks first and, agreed, leaves the project as it was.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // ---- the dialog (CEasyValidationDlg.cpp)
    void CreateControls();
    void TranslateControls();
    void ShowInput();
    void SetupResetList();
    void LoadLinkPairs();
    void ClearLinkPairs();
    void FillZoneFilter();
    void OnZoneFilterChange();
    void OnViewPlcParameters();
    void OnViewLogic();
    void SaveResetsAndComments();
    ValidationNoteControls Notes() const;
    CMovrekDoc* Document() const;

    // ---- the step matrix (CEasyValidationStepMatrix.cpp)
    void SetupStepGrid();
    void FillStepGrid();
    int AddTestRow(const LayoutMatrixSpace::ValidationParam& test, int position);
    int AddOutputColumns();
    void AddOutputColumn(int pairIndex, int col, bool& farEnd, bool& ossdNames);
    QString OutputLabel(const OutLinkPair& pair, bool& farEnd, bool& ossdNames) const;
    bool AllOutputsPassed(int row) const;
    void SetStatus(int row, bool passed);
    int OnStatusClick(int row, int checkBefore);
    int OnStepClick(int row, int col);
    void OnOutputButton(int col);
    void UpdateRowStatus(int row, int col);
    void SaveStepResults();
    // The working copy of the steps a pair's link holds for its output, renewed when they do
    // not describe the input's tests.
    void CopyPairSteps();
    LayoutMatrixSpace::ValidationParamList* PairSteps(int pairIndex);
    const LayoutMatrixSpace::ValidationParamList& InputTests() const;

    LayoutMatrixSpace::CLayoutElement* m_input = nullptr;
    CMovrekDoc* m_document = nullptr;
    int m_labelOption = 0;

    OutLinkPairs m_outputs;
    ResetLinkPairs m_resets;
    LogicBlockList m_blocks;
    std::vector<LayoutMatrixSpace::ValidationParamList> m_pairSteps;
    std::set<int> m_zoneIds;
    int m_outputColumns = 0;
    bool m_modified = false;
    bool m_initialised = false;

    QStringList m_typeNames;
    QStringList m_statusNames;
    QString m_noUserCode;
    QString m_directText;
    QString m_zoneQuestion;
    CImageList m_images;
    QFont m_font;

    // Fitted into its place whatever the input's size: a label showed the middle of a large one.
    CustomUICtrls::CStaticPicture* m_picture = nullptr;
    QImage m_inputPicture;
    QLabel* m_description = nullptr;
    QLabel* m_userCode = nullptr;
    QLabel* m_reference = nullptr;
    QPushButton* m_logicButton = nullptr;
    QPushButton* m_plcButton = nullptr;
    CustomUICtrls::CListCtrlEx* m_resetList = nullptr;
    QCheckBox* m_software = nullptr;
    QCheckBox* m_drawing = nullptr;
    CustomUICtrls::CTableCtrl* m_grid = nullptr;
    QPlainTextEdit* m_testComment = nullptr;
    QPlainTextEdit* m_otherComment = nullptr;
    QComboBox* m_zoneFilter = nullptr;
};
