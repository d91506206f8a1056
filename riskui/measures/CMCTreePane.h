#pragma once

#include "controls/grid/CTableCtrlFindReplaceDialog.h"

#include <QPointer>
#include <QWidget>

#include <set>

class CMovrekDoc;
class QComboBox;
class QLabel;
class QTreeWidgetItem;
namespace CustomUICtrls {
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace PerformanceLevelCalculation {
class FuncData;
class FuncDataPLGfx;
} // namespace PerformanceLevelCalculation
namespace RisksAssessmentSpace {
class CRiskZone;
class MCData;
class ModeData;
class RiskData;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

class MCTree;

// The measure tree of the main frame with its filters: one access point or all, one mode, all
// or none, and the kinds of information its nodes show; and a find dialog over the tree. The
// document and the views call it whenever the project changes; it never watches the project.
class CMCTreePane : public QWidget
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 298,
        IDC_TREE = 1000,
        IDC_MODES = 1050,
        // The filter button shares the mode list's id.
        IDC_FILTER = 1050,
        IDC_ACCESSPOINTS = 1036,
        IDC_FIND = 57636,
        IDC_LABEL = 65535,
    };
    // The mode list's first two entries.
    static constexpr int ViewAllModes = 0;
    static constexpr int HideAllModes = 1;

    explicit CMCTreePane(QWidget* parent = nullptr);
    ~CMCTreePane() override;

    void SetDocument(CMovrekDoc* document);
    MCTree* GetTree() const { return m_tree; }

    void PopulateTree();
    void ClearTree();
    void UpdateZoneList();
    void UpdateModeList();
    // True while the tree has no root node.
    bool IsEmpty() const;

    QTreeWidgetItem* AddAccessPoint(RisksAssessmentSpace::CRiskZone* point);
    QTreeWidgetItem* AddMode(QTreeWidgetItem* accessPointItem, const RisksAssessmentSpace::ModeData* mode);
    QTreeWidgetItem* AddSF(QTreeWidgetItem* parent, PerformanceLevelCalculation::FuncData* function);
    QTreeWidgetItem* AddSF(QTreeWidgetItem* parent, PerformanceLevelCalculation::FuncDataPLGfx* function, long id);
    QTreeWidgetItem* FindAccessPoint(const RisksAssessmentSpace::CRiskZone* point) const;
    QTreeWidgetItem* FindMode(const RisksAssessmentSpace::ModeData* mode) const;
    QTreeWidgetItem* FindRisk(const RisksAssessmentSpace::ModeData* mode,
                              const RisksAssessmentSpace::RiskData* hazard) const;
    void SelectNode(QTreeWidgetItem* item);
    bool UpdateAccessPoint(const RisksAssessmentSpace::CRiskZone* point);
    bool UpdateRisk(const RisksAssessmentSpace::ModeData* mode, const RisksAssessmentSpace::RiskData* hazard);
    bool DeleteAccessPoint(const RisksAssessmentSpace::CRiskZone* point);
    bool DeleteMode(const RisksAssessmentSpace::ModeData* mode);
    bool DeleteSF(const void* function);
    bool DeleteSFById(long id);

    // ---- handlers
    void OnCbnSelchangeCbZone();
    void OnCbnSelchangeCbmodes();
    void OnBnClickedFilter();
    void OnBnClickedFind();
    // The filter and find buttons and the mode list follow the project and the tree.
    void UpdateButtons();
    CustomUICtrls::CTableCtrlFindReplaceDialog* GetFindDialog() const { return m_findDialog; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int treeHeightForRows(int rows) const;
    void FillAccessPointList();
    void FillModeList();
    void OnFindDialogMessage(CustomUICtrls::CTableCtrlFindReplaceDialog& dialog);
    void CallParentPaneFullUpdate(const RisksAssessmentSpace::ModeData* mode,
                                  const RisksAssessmentSpace::RiskData* hazard,
                                  const RisksAssessmentSpace::MCData* measure);

    CMovrekDoc* m_document = nullptr;
    QString m_findText;
    QString m_noMatchesText;
    QPointer<CustomUICtrls::CTableCtrlFindReplaceDialog> m_findDialog;
    CustomUICtrls::CMFCButtonEx* m_filterButton;
    CustomUICtrls::CMFCButtonEx* m_findButton;
    QLabel* m_label;
    QString m_modeFilter;
    int m_accessPointFilter = -1;
    QString m_viewAllText;
    QString m_hideAllText;
    MCTree* m_tree;
    QComboBox* m_modes;
    QComboBox* m_accessPoints;
    std::set<QString> m_modeNames;
    std::set<int> m_accessPointIds;
    // The entries the two lists' handlers applied last; -1 after a refill.
    int m_lastAccessPointIndex = -1;
    int m_lastModeIndex = -1;
};

} // namespace RiskAssessmentUI
