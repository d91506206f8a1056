#pragma once

#include "platform/CRuntimeClass.h"

#include <QDialog>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

class CMovrekDoc;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace CustomUICtrls {
class CMFCButtonEx;
class CRadioListBox;
class CStaticPicture;
}
namespace NormativeDialogs {
class ITableOpCalculator;
struct TableOpResult;
}
namespace RisksAssessmentSpace {
class CRiskZone;
class MCData;
class RiskData;
class RiskGenData;
}

namespace RiskAssessmentUI {

// The corrective-measure wizard: the engineer walks down the measure tree of the language
// database, one level per Next, to an option that names a norm table, a formula or an
// information page; the norm calculator it names runs and, when the engineer accepts its result,
// the result goes into the measure whole and the wizard closes with IDOK. Nothing else changes
// the measure.
class CMCDialog : public QDialog, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CMCDialog)
public:
    enum ControlId {
        IDD = 113,
        IDC_FINISH = 1,
        IDC_CANCEL = 2,
        IDC_OPTION_PICTURE = 1040,
        IDC_NEXT = 1060,
        IDC_PREVIOUS = 1061,
        IDC_OPTIONS = 1062,
        IDC_PROMPT = 1065,
        IDC_PATH = 1067,
        IDC_DESCRIPTION = 1087,
        IDC_SEARCH = 2120,
        IDC_HAZARD_PICTURE = 3107,
    };
    // Operation kinds of the measure tree.
    enum OperationKind { NormTable = 1, Formula = 2, Information = 3 };

    CMCDialog(QWidget* parent, int calculatorMode);
    ~CMCDialog() override;

    // The hazard picture is shown only with an access point.
    void SetAccessPoint(RisksAssessmentSpace::CRiskZone* accessPoint) { m_accessPoint = accessPoint; }
    void SetMCData(RisksAssessmentSpace::MCData* measure, RisksAssessmentSpace::RiskData* hazard);
    // Required: without it the wizard does not open.
    void SetHazardType(RisksAssessmentSpace::RiskGenData* hazardType) { m_hazardType = hazardType; }
    // The document that refreshes its measure tree and makes the safety function a result asks
    // for; none does neither.
    void SetDocument(CMovrekDoc* document) { m_document = document; }

    // MsgBox::IDOK only when a calculator's result was stored in the measure.
    int DoModal();

    // Set by the caller when an existing measure is edited: the calculator starts from it.
    int m_editFlag = 0;

    // Option 254 is not for hazard code 118, option 272 not for 119.
    static bool IsOptionExcluded(int option, int hazardCode);
    // Whether the path passes through option 505, 197 or 198.
    static bool PathHasMarkedOption(const std::vector<int>& path);

    const std::vector<int>& GetOptionPath() const { return m_optionPath; }
    int GetDepth() const { return m_depth; }

    // ---- the handlers, public for the tests' driving
    // Opens the wizard's state; false when it must close at once (no hazard type).
    bool OnInitDialog();
    void OnNext();
    void OnPrevious();
    void OnOptionSelChange();
    void OnFinish();
    void OnSearch();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void translateControls();
    int FillFirstLevel();
    // The option's children that the hazard code allows, in id order; the number added.
    int fillChildren(int option);
    void SelectStoredOption();
    void UpdatePathText();
    void repaintList();
    int selectedOption() const;
    void selectOption(int option);
    int hazardCode() const;
    bool RunTableProcedure(int option, const QString& table, bool& cancelled);
    bool RunFormulaProcedure(int option, const QString& formula, bool& cancelled);
    bool RunInfoProcedure(int option, const QString& text, bool& cancelled);
    // What a calculator is given besides the common settings.
    struct CalculatorExtras
    {
        std::optional<QString> operation2;
        bool optionFlag = false;
        bool optionPath = false;
    };
    // The common settings and the run; true when the engineer accepted, else cancelled is set.
    bool runCalculator(NormativeDialogs::ITableOpCalculator& calculator, const QString& operation,
                       const CalculatorExtras& extras, bool& cancelled);
    void StoreCalculatorResult(const NormativeDialogs::TableOpResult& result, int option);
    void storePicture(int index, const NormativeDialogs::TableOpResult& result);
    bool samePathAsMeasure() const;
    void showNoOperationMessage(int option);

    int m_calculatorMode;
    int m_depth = 0;
    int m_samePath = 0;
    std::vector<int> m_optionPath;
    QString m_descriptionText;
    QImage m_optionImage;
    RisksAssessmentSpace::RiskGenData* m_hazardType = nullptr;
    RisksAssessmentSpace::MCData* m_measure = nullptr;
    RisksAssessmentSpace::RiskData* m_hazard = nullptr;
    RisksAssessmentSpace::CRiskZone* m_accessPoint = nullptr;
    CMovrekDoc* m_document = nullptr;
    bool m_stored = false;

    CustomUICtrls::CRadioListBox* m_options;
    QLabel* m_prompt;
    QLineEdit* m_description;
    QPlainTextEdit* m_path;
    CustomUICtrls::CMFCButtonEx* m_previous;
    CustomUICtrls::CMFCButtonEx* m_next;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    CustomUICtrls::CMFCButtonEx* m_search;
    QPushButton* m_finish;
    CustomUICtrls::CStaticPicture* m_hazardPicture;
    CustomUICtrls::CStaticPicture* m_optionPicture;
};

} // namespace RiskAssessmentUI
