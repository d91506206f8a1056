#pragma once

#include "platform/CImageList.h"
#include "platform/CRuntimeClass.h"
#include "riskui/measures/CMCTabs.h"

#include <QDialog>

#include <vector>

class CMovrekDoc;
class QCheckBox;
class QComboBox;
class QLabel;

namespace CustomUICtrls {
class CComboBoxImg;
class CListCtrlEx;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace RisksAssessmentSpace {
class CAccessPoints;
class CRiskZone;
class MCData;
class ModeData;
class RiskData;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

// Every corrective measure of the project in one list, each named by its review code, filtered
// by access point and with or without the measures of cloned hazards. The selected measure is
// shown on the summary and references pages; a double click edits it with the wizard and then
// re-estimates its hazard. The caller learns whether the project changed.
class CMCReviewDlg : public QDialog, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CMCReviewDlg)
public:
    enum ControlId {
        IDD = 437,
        IDC_LIST = 1227,
        IDC_ACCESSPOINTS = 1072,
        IDC_ACCESSPOINTS_LABEL = 1891,
        IDC_SHOWCLONED = 1890,
        IDC_MODES = 1050,
        IDC_MODES_LABEL = 1892,
        IDC_OK = 1
    };
    enum Column { ColumnMeasure = 0, ColumnMode = 1 };
    // The filters' entry for every access point or mode.
    static constexpr int AllEntries = -1;

    CMCReviewDlg(RisksAssessmentSpace::CAccessPoints* accessPoints, QWidget* parent = nullptr);
    ~CMCReviewDlg() override;

    // The project of the access points: their tags and pictures, the editors a double click
    // opens and the modified mark. Without one nothing can be edited.
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    // Before the dialog is first shown; by default the review's own summary page.
    void SetSummaryPageFactory(CMCTabs::SummaryFactory factory) { m_summaryFactory = std::move(factory); }

    // MsgBox::IDOK.
    int DoModal();
    // Whether a measure was edited here, which changed the project.
    bool HasChangedProject() const { return m_changed; }

    // The rows shown; filters AllEntries mean all.
    int PopulateList(bool showCloned, int accessPointFilter, int modeFilter);
    // Runs the wizard on the measure and, after its OK, the re-estimation of the hazard; 1 when
    // the hazard's final HRN was updated.
    int EditMeasure(RisksAssessmentSpace::CRiskZone* accessPoint, RisksAssessmentSpace::MCData* measure,
                    RisksAssessmentSpace::RiskData* hazard, int hazardIndex);

    // ---- the handlers, run by the controls
    void OnListItemChanged();
    void OnListDblClk(int row);
    void OnShowClonedClicked();
    void OnFilterChanged();

    CustomUICtrls::CListCtrlEx* ReviewList() const { return m_list; }
    CustomUICtrls::CComboBoxImg* AccessPointFilter() const { return m_accessPoints; }
    QComboBox* ModeFilter() const { return m_modes; }
    QCheckBox* ShowClonedCheck() const { return m_showCloned; }
    CMCTabs* Tabs() const { return m_tabs; }

private:
    // One measure of one hazard of one mode of one access point.
    struct Row
    {
        int accessPointId = -1;
        RisksAssessmentSpace::ModeData* mode = nullptr;
        RisksAssessmentSpace::MCData* measure = nullptr;
        int hazardIndex = -1;
        quint32 penColor = 0;
        QString tag;
    };

    void OnInitDialog();
    void InitListColumns();
    void TranslateStaticCtrls();
    void FillAccessPointFilter();
    void FillModeFilter();
    void collectRows();
    // The row of the list item, null for none.
    const Row* rowOfItem(int item) const;
    RisksAssessmentSpace::RiskData* hazardOf(const Row& row) const;
    int filterValue(const QComboBox& filter) const;
    void selectItem(int item);

    RisksAssessmentSpace::CAccessPoints* m_accessPointList;
    CMovrekDoc* m_document = nullptr;
    CMCTabs::SummaryFactory m_summaryFactory = &CMCTabs::DefaultSummaryPage;
    std::vector<Row> m_rows;
    bool m_showClonedRows = true;
    bool m_changed = false;
    QString m_allText;
    CImageList m_accessPointImages;

    CustomUICtrls::CListCtrlEx* m_list;
    CMCTabs* m_tabs;
    QLabel* m_accessPointsLabel;
    CustomUICtrls::CComboBoxImg* m_accessPoints;
    QCheckBox* m_showCloned;
    QLabel* m_modesLabel;
    QComboBox* m_modes;
    CustomUICtrls::CMFCButtonEx* m_ok;
};

} // namespace RiskAssessmentUI
