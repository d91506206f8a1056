#pragma once

#include "app/CFormView.h"
#include "controls/grid/TableNotify.h"
#include "riskui/CMyViewToolBar.h"
#include "riskui/hazards/IHazardsGridOwner.h"

#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

class CCmdUI;
class CImageList;
class CMovrekDoc;
class CObject;
class QLabel;
class QMenu;

namespace CustomUICtrls {
class base_cell_table;
class CComboBoxImg;
} // namespace CustomUICtrls
namespace RisksAssessmentSpace {
class MCData;
class ModeData;
class RiskData;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

class CHazardsGrid;

// The common base of the assessment views by hazards and by tasks: a stage selector, a toolbar
// of hazard commands and the hazard table. It turns stages into grid modes, runs the toolbar's
// and the picture menu's commands against the table and the document, and answers the views'
// update messages; the derived view says which access point and mode are current and lays
// the controls out.
class CAssessmentFormView : public CFormView,
                            public CustomUICtrls::ITableNotifySink,
                            public IHazardsGridOwner,
                            public IViewCommandUI
{
    Q_OBJECT
public:
    // The controls every derived view's form holds under these ids.
    enum ControlId : int
    {
        StageLabelId = 1057,
        TableId = 1037,
        StageSelectorId = 2115,
        ToolBarId = 621,
    };
    enum Command : int
    {
        cmdLoadImage = 101,
        cmdDeleteImage = 102,
        cmdCaptureImage = 104,
        cmdWebcamImage = 105,
        cmdExportImage = 106,
        cmdRotateRight = 107,
        cmdRotateLeft = 108,
        cmdToggleToolTips = 32862,
        cmdAddHazard = 32986,
        cmdDeleteHazard = 32987,
        cmdModifySpecialData = 32988,
        cmdSaveHazard = 32992,
        cmdLoadHazard = 32993,
        cmdFitColumns = 32994,
        cmdFitRowHeights = 32995,
        cmdHideNotApplied = 32996,
        cmdSortManually = 32997,
        cmdCopyMeasures = 32999,
        cmdTableSettings = 33000,
        cmdImageMenu = 33001,
        cmdLastRow = 33051,
        cmdFirstRow = 33052,
        cmdEditCopy = 57634,
        cmdEditPaste = 57637,
    };
    // The buttons of toolbar 621 in order; 0 is a separator.
    static constexpr int ToolBarButtons[] = {cmdAddHazard,   cmdDeleteHazard, cmdModifySpecialData, cmdImageMenu,
                                             cmdSaveHazard,  cmdLoadHazard,   0,                    cmdSortManually,
                                             0,              cmdCopyMeasures, cmdHideNotApplied,    0,
                                             cmdFitColumns,  0,               cmdFitRowHeights,     0,
                                             cmdLastRow,     cmdFirstRow,     0,                    cmdTableSettings};
    static constexpr int ToolBarButtonSize = 24;
    static constexpr int StageImageSize = 32;
    static constexpr int StageSelectorHeight = 96;
    // The pictures of the access points in the derived views' selectors.
    static constexpr int AccessPointImageSize = 96;

    // What the commands' enabling depends on, gathered from the view, its table and the document.
    struct CommandContext
    {
        bool userCanEdit = false;
        bool certified = false;
        bool mainWindow = false;
        int gridMode = -1;
        // The table's selected row: 0 the header row, -1 none.
        long selectedRow = -1;
        bool selectedRowEditable = false;
        bool selectedImageCellHasImage = false;
        bool accessPoint = false;
        bool mode = false;
        int columns = 0;
        int rows = 0;
        int nonFixedRows = 0;
        bool canScrollUp = false;
        bool hideNotAppliedState = false;
        bool toolTips = false;
        bool hazardOnClipboard = false;
        bool autoSizeRows = false;
    };
    struct CommandState
    {
        bool enabled = false;
        // Set only for the commands that show a check mark.
        std::optional<bool> checked;
    };
    // The state of a command of the view; none for a command it does not rule (32986 is the
    // derived view's).
    static std::optional<CommandState> CommandStateOf(int command, const CommandContext& context);
    static bool IsInitialStageMode(int mode);
    static bool IsFinalStageMode(int mode);
    static bool IsInitialOrGapStageMode(int mode);

    // templateId names the derived view's form: 111 by hazards, 274 by tasks.
    explicit CAssessmentFormView(int templateId, QWidget* parent = nullptr);
    ~CAssessmentFormView() override;

    int GetTemplateId() const { return m_templateId; }
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    CMovrekDoc* GetDocument() const { return m_document; }
    CHazardsGrid& GetGrid() const { return *m_grid; }
    CustomUICtrls::CComboBoxImg& GetStageSelector() const { return *m_stageSelector; }
    QLabel& GetStageLabel() const { return *m_stageLabel; }
    CMyViewToolBar& GetToolBar() const { return *m_toolBar; }
    QMenu* GetImageMenu() const { return m_imageMenu.get(); }
    int GetImageMenuButtonIndex() const { return m_imageMenuButton; }
    int GetHideNotApplied() const { return m_hideNotApplied; }
    const CImageList& GetStageImages() const { return *m_stageImages; }

    // The picture menu of the hazard table's selected row; the webcam item only with a camera.
    static std::unique_ptr<QMenu> CreateImageMenu(bool withCamera);
    // The toolbar's tip for a button: the drop-down picture button shows that of command 33001.
    QString GetToolBarTipText(int buttonIndex) const;

    // The first call sets the selector and the table up, later ones hand the table the
    // document again.
    virtual void OnInitialUpdate();
    // A view that knows no better redraws itself.
    virtual void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject);

    // ---- the view's own operations, overridden by the derived views as they need
    virtual qintptr OnAppUpdateMessage(QWidget* sender, qintptr hint);
    qintptr OnReloadRequest(int workMode, RisksAssessmentSpace::CRiskZone* accessPoint) override;
    qintptr OnReloadAndConfirm(int workMode, RisksAssessmentSpace::CRiskZone* accessPoint) override;
    qintptr OnHazardPasted(qintptr wParam, RisksAssessmentSpace::CRiskZone* accessPoint) override;
    virtual qintptr OnDocumentClosing();
    virtual qintptr OnReloadKeepSelection();
    virtual qintptr OnScoringChanged();
    // A null hazard stands for the row's own.
    virtual qintptr RefreshHazardRow(int row, RisksAssessmentSpace::RiskData* hazard);
    virtual qintptr RefreshHazardLockState(RisksAssessmentSpace::RiskData* hazard);
    // assessmentType 0 by hazards, 1 by tasks; the number of stages offered.
    virtual int FillStageSelector(int assessmentType);
    // 1 when asked to enable.
    virtual int EnableStageSelector(bool enable);
    // The table's fill result; 0 when nothing is shown.
    virtual int ReloadHazards();
    virtual RisksAssessmentSpace::CRiskZone* GetCurrentAccessPoint() const;
    virtual RisksAssessmentSpace::ModeData* GetCurrentMode() const;
    virtual void TranslateControls();
    // What the table's initialisation answered; false when it was not called.
    virtual bool ChangeGridMode(int mode);
    virtual bool IsInitialOrGapStage() const;
    virtual bool IsInitialStage() const;
    virtual bool IsFinalStage() const;
    virtual void OnAddHazard();
    virtual void DeleteSelectedHazard();
    virtual void LayoutControls(int sizeType, int width, int height);
    virtual void RefreshMeasureTree();
    virtual void RefreshMeasureTreeModes();
    virtual void RepopulateMeasureTree();
    // Copies the measures as the document does and shows them; 1 on success.
    int CopyHazardMC(RisksAssessmentSpace::RiskData* destination, RisksAssessmentSpace::RiskData* source,
                     RisksAssessmentSpace::CRiskZone* sourcePoint, RisksAssessmentSpace::CRiskZone* destinationPoint,
                     const std::vector<RisksAssessmentSpace::MCData*>* measures);

    // The stage selector's choice became the table's grid mode.
    void OnStageChanged();
    // After the user agreed, the access point has lost its modes and hazards; false when the
    // project may not change, the user said No or nothing was emptied.
    bool AskToEmptyAccessPoint(RisksAssessmentSpace::CRiskZone* point);
    // The mode's new free description the user typed; false when it was kept or left empty.
    bool AskNewModeDescription(const RisksAssessmentSpace::ModeData& mode, QString& text);
    // The document when the assessment may change; a certified project says so and gives none.
    CMovrekDoc* DocumentToChange() const;
    // ---- the access-point selector both views show
    // Fills the selector with the project's access points and their pictures, quietly; the
    // number of entries.
    int FillAccessPointsInto(CustomUICtrls::CComboBoxImg& selector, CImageList& images) const;
    // The access point of the selector's choice; null without one.
    RisksAssessmentSpace::CRiskZone* SelectedAccessPoint(const CustomUICtrls::CComboBoxImg& selector) const;
    // The selector's entry of the access point; -1 when it has none.
    static int AccessPointEntry(const CustomUICtrls::CComboBoxImg& selector,
                                const RisksAssessmentSpace::CRiskZone* point);
    // The document is going away: the selector and the table let go of it.
    void ForgetAccessPoints(CustomUICtrls::CComboBoxImg& selector, CImageList& images);
    // The height of the top band: the access-point selector's own, or, when more, that of the
    // three buttons stacked beside it or of the stage selector, which starts as high. Without an
    // access point the selector shows no picture: the band's buttons would shrink to slivers,
    // and the tool bar would slide under the stage selector.
    int TopBandExtent(const QWidget& selector, const QWidget& stackedButton) const;
    // The toolbar and the table fill the view under the top band.
    void PlaceToolBarAndTable(int top, int width, int height);
    // WM_COMMAND: false for a command the view does not handle.
    virtual bool OnCommand(int command);
    bool OnUpdateCommandUI(CCmdUI& state) override;
    CommandContext GetCommandContext() const;

    // ---- the table's notifications
    long OnTableNotify(CustomUICtrls::NMTABLECELL& record) override;
    long OnTableHeaderClick(CustomUICtrls::NMHEADER& record) override;
    void OnTableMenuCommand(unsigned command, QMenu* menu) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The selected row when it holds a hazard (neither the header row nor none), else -1.
    long GetSelectedHazardRow() const;
    // The picture cell of the selected hazard row in the stage's picture column; null without one.
    CustomUICtrls::base_cell_table* GetSelectedImageCell() const;
    // F1 to F3 choose the first three stages while the selector is enabled.
    bool IsStageKey(int key) const;
    bool HandleStageKey(int key);

private:
    void BuildStageImages();
    void CreateToolBar();
    void InstallImageMenu();
    long OnCellClick(const CustomUICtrls::NMTABLECELL& record);
    void OnModifySpecialData();
    void OnSaveHazard();
    void OnLoadHazard();
    void OnFitRowHeights();
    void OnHideNotApplied();
    void OnSortManually();
    void OnCopyMeasures();
    void OnTableSettings();
    void OnToggleToolTips();
    void OnEditCopy();
    void OnEditPaste();
    void OnImageCommand(int command);

    int m_templateId;
    int m_imageMenuButton = -1;
    int m_hideNotApplied = 0;
    bool m_initialUpdateDone = false;
    std::unique_ptr<QMenu> m_imageMenu;
    std::unique_ptr<CImageList> m_stageImages;
    CMyViewToolBar* m_toolBar = nullptr;
    CHazardsGrid* m_grid = nullptr;
    CustomUICtrls::CComboBoxImg* m_stageSelector = nullptr;
    QLabel* m_stageLabel = nullptr;
    CMovrekDoc* m_document = nullptr;
};

} // namespace RiskAssessmentUI
