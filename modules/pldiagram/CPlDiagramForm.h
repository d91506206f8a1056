#pragma once

#include "app/CFormView.h"
#include "app/TUpdatableView.h"
#include "platform/CImageList.h"

#include <QPointer>
#include <QString>

#include <map>
#include <memory>
#include <set>

class CMovrekDoc;
class CMFCPropertyGridPropertyColor;
class CPLPropertyGrid;
class CSSplitter;
class CTreeCtrlPL;
class QPushButton;
class QTreeWidgetItem;
namespace CustomUICtrls {
class CComboBoxImg;
class CMFCPropertyGridProperty;
}

// What a show operation of the property grid found: the shown object is correct, it has
// warnings.
struct PLCheckResult
{
    int bCorrect = 0;
    int bWarnings = 0;
};

// The left pane of the PL diagram tab: the access-point filter with the find button, the
// safety-function tree and, under a draggable bar, the property grid of the selected node.
// It refreshes the tree on the document's updates and hands the tab's layout commands to the
// layout view.
class CPlDiagramForm : public TUpdatableView<CFormView>
{
    Q_OBJECT
public:
    // Control ids of the form.
    static constexpr int FilterComboId = 1072;
    static constexpr int FindButtonId = 57636;
    static constexpr int TreeId = 1140;
    static constexpr int SplitterId = 1153;
    static constexpr int PropertyGridId = 3118;
    // The ESS device editor's message: lParam a subsystem id to select in the tree.
    static constexpr int SelectSubsystemMessage = CViewMessage::WM_APP + 100;
    static constexpr int EditCopyCommand = 57634;
    // The grid's groups in their order, and the rows of each.
    enum GridGroup { SafetyFunctionGroup, SubsystemGroup, ElementGroup };
    enum SafetyFunctionRow { SFPLr, SFPL, SFPFh, SFNop };
    enum SubsystemRow { SBPL, SBPFh, SBCategory, SBMTTFd, SBDCAvg, SBCCF };
    enum ElementRow { ELMTTFd, ELDC, ELNop, ELT10d, ELB10d };

    explicit CPlDiagramForm(QWidget* parent = nullptr);
    ~CPlDiagramForm() override;

    void SetDocument(CMovrekDoc* document) { m_document = document; }
    // Where the bar's height is kept: the user's settings unless a folder is set before the
    // initial update.
    void SetProfileFolder(const QString& folder) { m_profileFolder = folder; }
    CMovrekDoc* GetDocument() const { return m_document; }

    // One-time set-up; does nothing once done.
    void OnInitialUpdate();
    bool IsInitialUpdateDone() const { return m_initialUpdateDone; }
    // Refreshes tree and filter; the hint is not looked at.
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;
    void RebuildTree();
    void FillAccessPointFilter();
    // Opens the tree's modeless find dialog, or brings the open one up.
    void OnFind();
    // The tab toolbar's layout commands, handed to the layout view.
    void OnLayoutCommand(int command);
    // The enabled state of the find button and of the filter with the tree.
    void UpdateControls();

    // ---- the property grid
    virtual void InitPropertyGrid();
    void LoadLevelTexts();
    void ClearPropertyValues();
    PLCheckResult ShowSafetyFunctionProperties(long safetyFunctionId);
    PLCheckResult ShowSubsystemProperties(QTreeWidgetItem* node, long subsystemId);
    PLCheckResult ShowElementProperties(QTreeWidgetItem* node, long elementId);

    CTreeCtrlPL* GetTree() const { return m_tree; }
    CPLPropertyGrid* GetPropertyGrid() const { return m_grid; }
    CustomUICtrls::CComboBoxImg* GetFilterCombo() const { return m_filter; }
    QPushButton* GetFindButton() const { return m_findButton; }
    CSSplitter* GetSplitter() const { return m_splitter; }
    CustomUICtrls::CMFCPropertyGridProperty* GetGroup(GridGroup group) const;
    // A row of a group; null before the grid is built.
    CMFCPropertyGridPropertyColor* GetRow(GridGroup group, int row) const;
    // The level text of the key as loaded (its English default before).
    QString LevelText(const QString& key) const;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreatePaneSplitter();
    // The rows of the grid's three groups with their captions, and the height the grid needs
    // to show that many rows under its header.
    int GridRowCount() const;
    int GridHeightForRows(int rows) const;
    void LayOutControls();
    // The node that was selected before a rebuild, found again in the rebuilt tree (null when
    // it is gone), selected and shown in the grid.
    void ShowRebuiltSelection(QTreeWidgetItem* node);
    static bool IsLayoutCommand(int command);
    // The colour of a tree node from the results of its object and of the object below it.
    void ColourNode(QTreeWidgetItem* node, const PLCheckResult& own, const PLCheckResult& below) const;
    // Every row of the group shows "-" in the colour.
    void ResetGroup(GridGroup group, const QColor& colour);
    QString MTTFdBand(double years) const;
    QString DCBand(double percent) const;

    CMovrekDoc* m_document = nullptr;
    QString m_profileFolder;
    CImageList m_accessPointImages;
    CSSplitter* m_splitter = nullptr;
    CustomUICtrls::CComboBoxImg* m_filter = nullptr;
    CTreeCtrlPL* m_tree = nullptr;
    CPLPropertyGrid* m_grid = nullptr;
    CustomUICtrls::CMFCPropertyGridProperty* m_groups[3] = {};
    // The level texts of the value captions, by their key.
    std::map<QString, QString> m_levelTexts;
    QString m_filterAllText;
    std::set<qint32> m_filterIds;
    QPushButton* m_findButton = nullptr;
    bool m_initialUpdateDone = false;
};
