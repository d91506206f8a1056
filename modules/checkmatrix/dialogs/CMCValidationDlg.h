#pragma once

#include "platform/CImageList.h"

#include <QDialog>

#include <vector>

class CComboBoxSuper;
class CMCValidationTabs;
class CMovrekDoc;
class QComboBox;
class QLabel;
class QPushButton;
namespace CustomUICtrls {
class CListCtrlEx;
class CStaticPicture;
} // namespace CustomUICtrls
namespace RisksAssessmentSpace {
class CRiskZone;
class MCData;
class ModeData;
class RiskData;
} // namespace RisksAssessmentSpace

// The validation of the corrective measures of the access points: access point, mode and
// hazard lists coloured by their measures' results, the hazard's measures with their statuses
// edited in place, and the pages of the current measure.
class CMCValidationDlg : public QDialog
{
    Q_OBJECT
public:
    enum : int {
        IDD = 2015,
        IDC_POINT_TITLE = 2136,
        IDC_POINT_PICTURE = 2135,
        IDC_HRN_PICTURE = 2131,
        IDC_HRN_PREVIOUS = 2132,
        IDC_HRN_KIND = 2134,
        IDC_HRN_NEXT = 2133,
        IDC_LABEL_POINTS = 1056,
        IDC_POINTS = 2092,
        IDC_LABEL_MODES = 1057,
        IDC_MODES = 1038,
        IDC_LABEL_FILTER = 2102,
        IDC_FILTER = 2100,
        IDC_LABEL_HAZARDS = 1332,
        IDC_HAZARDS = 2014,
        IDC_GAP_STATUSES = 2101,
        IDC_HAZARD_PREVIOUS = 2021,
        IDC_HAZARD_NEXT = 2020,
        IDC_LABEL_DESCRIPTION = 2095,
        IDC_DESCRIPTION = 2022,
        IDC_LABEL_MEASURES = 1333,
        IDC_MEASURES = 2097,
        IDC_MEASURE_REPORT = 2085,
        IDC_POINT_REPORT = 2023,
        IDC_IMPLEMENTATION_EDITOR = 2099,
        IDC_VALIDATION_EDITOR = 2098,
        IDC_OK = 1,
    };
    // The pictures of the dialog's buttons and hazard icons.
    enum : int {
        PreviousBitmap = 3140,
        NextBitmap = 3141,
        NoteBitmap = 3142,
        DocumentBitmap = 3143,
        KeyHazardBitmap = 3144,
        CloneHazardBitmap = 3145,
    };
    enum Filter : int { AllHazards, WithExistingMeasures, WithoutExistingMeasures };

    CMCValidationDlg(CMovrekDoc* document, const std::vector<RisksAssessmentSpace::CRiskZone*>& accessPoints,
                     QWidget* parent = nullptr);
    ~CMCValidationDlg() override;

    // The access point shown first; the first of the list when not called.
    void SetInitialAccessPoint(RisksAssessmentSpace::CRiskZone* accessPoint);

private:
    void BuildControls();
    void CreateControls();
    void LayOutControls();
    void ConnectControls();
    void ApplyTexts();
    void FillEditors();
    void FillAccessPoints();

    void OnAccessPointChange();
    void RebuildHazards();
    void OnHazardChange();
    void StepHazard(int step);
    void StepHrnKind(int step);
    void ShowHrnPicture();
    void RebuildMeasures();
    void ShowMeasureRow(int row);
    void ShowPages(int row);
    void OnPageStatusChange();
    void RefreshRollup();
    void OnGapStatuses();
    void OnMeasureDocument();
    void OnAccessPointDocument();

    // Begin and end of the in-place editing of a status cell.
    int BeginStatusEdit(QComboBox* editor, int row, int column);
    int EndStatusEdit(QComboBox* editor, int row, int column, QString& text, int update);

    RisksAssessmentSpace::CRiskZone* SelectedAccessPoint() const;
    RisksAssessmentSpace::ModeData* SelectedMode() const;
    // The selected hazard's index in the mode; -1 with none.
    int SelectedHazardIndex() const;
    RisksAssessmentSpace::RiskData* SelectedHazard() const;
    bool HazardHasGapStatuses() const;
    RisksAssessmentSpace::MCData* MeasureAt(int row) const;
    int CurrentRow() const;
    bool ImplementerValidates() const;
    int ValidationColumn() const { return ImplementerValidates() ? 1 : 2; }

    CMovrekDoc* m_document;
    std::vector<RisksAssessmentSpace::CRiskZone*> m_accessPoints;
    int m_hrnKind = 0;
    CImageList m_hazardIcons;

    QLabel* m_pointTitle = nullptr;
    CustomUICtrls::CStaticPicture* m_pointPicture = nullptr;
    CustomUICtrls::CStaticPicture* m_hrnPicture = nullptr;
    QPushButton* m_hrnPrevious = nullptr;
    QLabel* m_hrnKindLabel = nullptr;
    QPushButton* m_hrnNext = nullptr;
    QLabel* m_pointsLabel = nullptr;
    CComboBoxSuper* m_points = nullptr;
    QLabel* m_modesLabel = nullptr;
    CComboBoxSuper* m_modes = nullptr;
    QLabel* m_filterLabel = nullptr;
    QComboBox* m_filter = nullptr;
    QLabel* m_hazardsLabel = nullptr;
    CComboBoxSuper* m_hazards = nullptr;
    QPushButton* m_gapStatuses = nullptr;
    QPushButton* m_hazardPrevious = nullptr;
    QPushButton* m_hazardNext = nullptr;
    QLabel* m_descriptionLabel = nullptr;
    QLabel* m_description = nullptr;
    QLabel* m_measuresLabel = nullptr;
    CustomUICtrls::CListCtrlEx* m_measures = nullptr;
    CMCValidationTabs* m_tabs = nullptr;
    QPushButton* m_measureReport = nullptr;
    QPushButton* m_pointReport = nullptr;
    QComboBox* m_implementationEditor = nullptr;
    QComboBox* m_validationEditor = nullptr;
    QPushButton* m_ok = nullptr;
};
