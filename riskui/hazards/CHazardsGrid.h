#pragma once

#include "controls/grid/CTableCtrl.h"
#include "riskui/IContextCommands.h"
#include "riskui/hazards/IHazardsGridOwner.h"
#include "riskui/hazards/UnknownHazardsMessage.h"

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CImageList;
class CPicture;
class CMovrekDoc;
class QComboBox;
class QTreeWidget;

namespace CustomUICtrls {
class button_cell_data;
class cell_cimg;
class checkbox_cell_data;
}

namespace RisksAssessmentSpace {
class CRiskZone;
class ModeData;
class RiskData;
class RiskGenData;
class mapOfFactors;
class userDefHRN;
}

namespace RiskAssessmentUI {

// The hazard table of the assessment views: one row per hazard of the current mode of operation
// or task step of the document's current access point, in one of three scorings (initial, final,
// gap) grouped by hazards or by tasks. Its columns come from the project's scoring template: one
// per factor, framed by fixed columns for the hazard, its description, its applicability, the
// computed HRN, the measures and the pictures. Columns are addressed by id; only visible columns
// have a grid column, so grid column 0 is always the hazard (the table's header column).
class CHazardsGrid : public CustomUICtrls::CTableCtrl, public IContextCommands
{
    Q_OBJECT

public:
    enum gridMode : int
    {
        HRNi_Hazards = 0,
        HRNf_Hazards = 1,
        HRNi_Tasks = 2,
        HRNf_Tasks = 3,
        HRNGap_Hazards = 4,
        HRNGap_Tasks = 5,
    };
    // The fixed ids; the others follow from the template's factor count. In the final HRN modes
    // id 3 is the first factor column.
    enum columnsIds : int
    {
        colHazard = 1,
        colDescription = 2,
        colApplicable = 3,
    };
    struct columnData
    {
        QString header;
        QIcon icon;
        bool hidden = false;
        // The template factor the column shows; 0 for the other columns.
        int factorId = 0;
        // The default share of the client width, in percent.
        float widthPercent = 0.0f;
    };
    using ColumnMap = std::map<int, columnData>;
    static constexpr int IconCount = 14;

    static bool IsModeHRNi(int mode) { return mode == HRNi_Hazards || mode == HRNi_Tasks; }
    static bool IsModeHRNf(int mode) { return mode == HRNf_Hazards || mode == HRNf_Tasks; }
    static bool IsModeHRNGap(int mode) { return mode == HRNGap_Hazards || mode == HRNGap_Tasks; }
    static bool IsGridByHazards(int mode) { return mode == HRNi_Hazards || mode == HRNf_Hazards || mode == HRNGap_Hazards; }
    // The factor set of the scoring template that the mode edits.
    static int GridModeToFactorMode(int mode);
    static bool AllowSortColumns(int mode) { return IsModeHRNf(mode) || IsModeHRNGap(mode); }
    static bool AllowDeleteRowButton(int mode) { return mode >= HRNi_Hazards && mode <= HRNf_Tasks; }

    explicit CHazardsGrid(QWidget* parent = nullptr);
    ~CHazardsGrid() override;

    // One-time set-up; a second call does nothing and answers true.
    bool Init(gridMode mode);
    bool IsInitiated() const { return m_bInitiated; }
    // Another mode empties the table and builds its columns.
    void SetGridMode(gridMode mode);
    // -1 until the first mode is set.
    int GetGridMode() const { return m_gridMode; }
    void SetDocument(CMovrekDoc* document);
    CMovrekDoc* GetDocument() const { return m_pDoc; }
    void UpdateScoring();
    // The number of columns built; 0 (and nothing changed) without a document.
    unsigned BuildColumnMap(int mode);

    // ---- the column map
    const ColumnMap& GetColumns() const { return m_columns; }
    // -1 when the id has no visible column.
    int GetColumnIndexById(int id) const;
    bool IsColumnIdVisible(int id) const;
    // 1 when the column's state changed.
    int HideColumnById(int id, bool hide);
    unsigned GetVisibleColumnCount() const;
    unsigned GetHiddenColumnCount() const;
    float GetDefaultHiddenColumnsWidthPercent() const;
    // Hidden columns' shares go evenly to the visible ones. Always 1.
    int AutoFitColumnsToClientWidth(int redraw);
    // The header row as tall as its tallest title at the columns' widths, a row at the least.
    void FitHeaderRowHeight(bool redraw);
    int GetFactorColId(int factorId) const;
    int GetFirstVisibleFactorColId() const;
    int IsCustomFactorColumn(int gridColumn) const;
    QIcon GetIconForColumnId(int id) const;
    // The picture column of the mode's scoring; -1 without a mode.
    int GetImageColId() const;
    int GetHRNColId() const { return m_hrnColId; }
    int GetCorrectiveMeasuresCol() const { return m_mcColId; }
    int GetCurrentSafeGuardsCol() const { return m_hrnColId + 1; }
    std::vector<int> GetCbArrayForFactorId(int factorId) const;
    RisksAssessmentSpace::userDefHRN* GetHRNScoring() const;
    // Texts, icons, ids and widths of the header row of the current mode.
    void PrepareColumnHeaders();

    bool GetHideNoAppliedState() const { return m_bHideNotApplied; }
    const std::vector<QIcon>& GetIcons() const { return m_icons; }
    int GetKeyImgIndex() const { return m_keyImgIndex; }
    int GetCloneImgIndex() const { return m_cloneImgIndex; }
    QFont GetBoldFont() const { return m_boldFont; }
    int GetDefaultRowHeight() const { return m_rowHeight; }
    QMenu* GetHazardMenu() const { return m_hazardMenu.data(); }

    // ---- population and cell filling (CHazardsGridPopulate.cpp)
    // The mode of operation or task step the table shows; null without one.
    RisksAssessmentSpace::ModeData* GetWorkingModeOrStep() const;
    // Rebuilds every row; the number of rows filled.
    unsigned Populate(int onlyApplicable, int task, int step);
    // Rebuilds every row as the view last had them built, numbers included; the selected row
    // stays selected while there is still such a row. The number of rows filled.
    unsigned Refill();
    unsigned PopulateMode(RisksAssessmentSpace::CRiskZone* accessPoint, RisksAssessmentSpace::ModeData* mode,
                          int onlyApplicable, int task, int step);
    // False when the row was not filled and may take the next hazard. A hazard whose
    // description the database lacks is named in a message once the event loop runs again:
    // one message names all those the fills of that moment met.
    bool SetupHazardInRow(int code, int accessPointNumber, unsigned row, int index,
                          RisksAssessmentSpace::RiskGenData* generic, RisksAssessmentSpace::RiskData* hazard,
                          int onlyApplicable, int task, int step);
    unsigned GetCountOfHazardsToShow() const;
    unsigned GetCountOfTotalHazards() const;
    bool FillHazardHRNiHazards(CustomUICtrls::base_cell_table* header, const QString& name, int code,
                               int accessPointNumber, unsigned row, int index, RisksAssessmentSpace::RiskGenData* generic,
                               RisksAssessmentSpace::RiskData* hazard, int onlyApplicable);
    bool FillHazardHRNfHazards(CustomUICtrls::base_cell_table* header, const QString& name, int code,
                               int accessPointNumber, unsigned row, int index, RisksAssessmentSpace::RiskGenData* generic,
                               RisksAssessmentSpace::RiskData* hazard, int onlyApplicable);
    bool FillHazardGapHazards(CustomUICtrls::base_cell_table* header, const QString& name, int code,
                              int accessPointNumber, unsigned row, int index, RisksAssessmentSpace::RiskGenData* generic,
                              RisksAssessmentSpace::RiskData* hazard, int onlyApplicable);
    bool FillHazardHRNiTasks(CustomUICtrls::base_cell_table* header, const QString& name, int code,
                             int accessPointNumber, unsigned row, int index, RisksAssessmentSpace::RiskGenData* generic,
                             RisksAssessmentSpace::RiskData* hazard, int onlyApplicable, int task, int step);
    bool FillHazardHRNfTasks(CustomUICtrls::base_cell_table* header, const QString& name, int code,
                             int accessPointNumber, unsigned row, int index, RisksAssessmentSpace::RiskGenData* generic,
                             RisksAssessmentSpace::RiskData* hazard, int onlyApplicable, int task, int step);
    bool FillHazardGapTasks(CustomUICtrls::base_cell_table* header, const QString& name, int code,
                            int accessPointNumber, unsigned row, int index, RisksAssessmentSpace::RiskGenData* generic,
                            RisksAssessmentSpace::RiskData* hazard, int onlyApplicable, int task, int step);
    bool FillHazardHRNiCommon(unsigned row, RisksAssessmentSpace::RiskGenData* generic, RisksAssessmentSpace::RiskData* hazard);
    // A row counts unless every one of its fills failed.
    bool FillHazardHRNfCommon(unsigned row, RisksAssessmentSpace::RiskGenData* generic, RisksAssessmentSpace::RiskData* hazard);
    bool FillHazardGapCommon(unsigned row, RisksAssessmentSpace::RiskGenData* generic, RisksAssessmentSpace::RiskData* hazard);
    bool FillCellDescription(unsigned row, int col, RisksAssessmentSpace::RiskData* hazard,
                             RisksAssessmentSpace::RiskGenData* generic);
    bool FillNotApplied(unsigned row, int col, bool applied);
    // The number of factors whose cell was not filled.
    unsigned FillScoringColumns(unsigned row, RisksAssessmentSpace::RiskData* hazard, bool editable);
    bool FillFactor(unsigned row, int factorId, int valueId, bool editable);
    bool FillHRN(unsigned row, int col, RisksAssessmentSpace::RiskData* hazard);
    bool FillHRNF(unsigned row, int col, RisksAssessmentSpace::RiskData* hazard);
    bool FillHRNGap(unsigned row, int col, RisksAssessmentSpace::RiskData* hazard);
    bool FillInitialImage(unsigned row, int col, RisksAssessmentSpace::RiskGenData* generic);
    bool FillFinalImage(unsigned row, int col, RisksAssessmentSpace::RiskGenData* generic);
    bool FillGapImage(unsigned row, int col, RisksAssessmentSpace::RiskGenData* generic);
    // The look every picture cell of the table shares; true when a cell was given.
    bool SetCellImagePropierties(CustomUICtrls::cell_cimg* cell) const;
    bool FillMCs(unsigned row, RisksAssessmentSpace::RiskData* hazard);
    bool FillGapMeasures(unsigned row, int col, RisksAssessmentSpace::RiskData* hazard);
    static constexpr quint32 NotAppliedGrey = 0xC4C4C4;  // RGB(196, 196, 196)
    static constexpr quint32 MeasuresGrey = 0xF0F0F0;    // RGB(240, 240, 240)
    // Whether the hazard applies in the factor set (userDefHRN::hrnType): the gap set has its own flag.
    static bool HazardAppliesIn(const RisksAssessmentSpace::RiskData& hazard, int factorSet);
    // ---- scoring refresh, sorting and CSV (CHazardsGridSortExport.cpp)
    // Rewrites the factor cells of a filled row; with allFactors clear only answers whether
    // the columns show the template's computed factor. 1 when every visible factor was refreshed.
    int RefreshScoringColumns(int factorSet, unsigned row, const RisksAssessmentSpace::RiskData& hazard,
                              int allFactors);
    // Sorts by the clicked column where the mode allows it; always 0, so that the table then
    // turns the column's sort mark.
    int OnHeadersClick(CustomUICtrls::NMHEADER& record, long* result);
    bool OnReflectHeaderClick(CustomUICtrls::NMHEADER& record, long& result) override;
    static bool SortAscByItemData(CustomUICtrls::base_cell_table* a, CustomUICtrls::base_cell_table* b);
    static bool SortDescByItemData(CustomUICtrls::base_cell_table* a, CustomUICtrls::base_cell_table* b);
    static quint32 GetSortValByClassType(const CustomUICtrls::base_cell_table* cell);
    // Asks for a file and writes the table there; 0 when none was chosen.
    virtual int OnSaveToCSV();

    // ---- hazard detail pictures (CHazardsGridPictures.cpp)
    // The commands of the picture menu; each number is its item's id in the menu.
    enum pictureCommand : int
    {
        picLoad = 1,
        picDelete = 2,
        picWebSearch = 3,
        picVideo = 4,
        picWebcam = 5,
        picExport = 6,
        picRotateRight = 7,
        picRotateLeft = 8,
        picUseInitial = 9,
    };
    // The picture a picture column shows and changes.
    enum class PictureColumn { None, Initial, Final, Gap };
    PictureColumn PictureColumnOf(int columnId) const;
    // The webcam dialog's option value the table passes on.
    static constexpr int WebcamCaptureOption = 71;
    // Selects the row and runs the command picked in the picture menu at the cursor; the
    // command's result, 0 when none was picked.
    int DoImagePopupMenu(int row, int col, CustomUICtrls::base_cell_table* cell, int columnId);
    // The command picked in the picture menu shown at the screen point; 0 for none.
    int ShowMenuImagePopup(const QPoint& screenPoint, CustomUICtrls::base_cell_table* cell, int columnId);
    // The picture menu of a picture cell, its items enabled for the cell; null for a cell
    // without a hazard or a column that shows no picture.
    std::unique_ptr<QMenu> CreateImagePopupMenu(CustomUICtrls::base_cell_table* cell, int columnId);
    // Runs a command of the picture menu; 0 for an unknown one.
    int RunPictureCommand(int command, int row, CustomUICtrls::base_cell_table* cell, int columnId);
    // Each changes the column's picture of the cell's hazard and shows the result in the
    // cell; non-zero when the picture changed (export: when a file was written).
    int LoadHazardDetailImage(int row, CustomUICtrls::base_cell_table* cell, int columnId);
    int DeleteHazardDetailImg(int row, CustomUICtrls::base_cell_table* cell, int columnId);
    int LoadHazardImgFromGoogle(int row, CustomUICtrls::base_cell_table* cell, int columnId);
    int CaptureHazardDetailImgFromVideo(int row, CustomUICtrls::base_cell_table* cell, int columnId);
    int CaptureHazardDetailImgFromWebCam(int row, CustomUICtrls::base_cell_table* cell, int columnId);
    int ExportHazardDetailImg(int row, CustomUICtrls::base_cell_table* cell, int columnId);
    int UseHazardInitialDetailImg(int row, CustomUICtrls::base_cell_table* cell, int columnId);
    int RotateHazardDetailImg(int row, CustomUICtrls::base_cell_table* cell, bool clockwise, int columnId);
    // Shows the picture of a picture cell large; 1 when one was shown.
    int DoMiddleClickOnCell(int row, int col, const QPoint& point, CustomUICtrls::base_cell_table* cell);
    // The table's middle-button release; never finishes, so the parent window sees it too.
    bool OnHazardsTableMiddleClick(CustomUICtrls::NMTABLECELL& record, long& result);
    // The main frame's two picture panes follow the selected hazard.
    void UpdateDetailImagePanes();
    // Whether the computer offers a camera to take pictures with.
    virtual bool CanUseCamera() const;
    // ---- hazard editing (CHazardsGridEditing.cpp, CHazardsGridScoring.cpp, CHazardsGridClicks.cpp,
    // CHazardsGridHazards.cpp)
    RisksAssessmentSpace::RiskData* GetHazardByRow(int row) const;
    // NotFound when the row's hazard is not in the current mode or step.
    static constexpr unsigned NotFound = unsigned(-1);
    unsigned GetHazardIndexByRow(int row) const;
    // Each row's number follows its hazard's place in the mode or step, as after a deletion.
    void RenumberHazardRows();
    // -1 when the hazard has no row.
    int GetHazardRow(const RisksAssessmentSpace::RiskData* hazard) const;
    RisksAssessmentSpace::RiskData* GetSelectedHazard() const;
    int SelectedHazard(const RisksAssessmentSpace::RiskData* hazard);
    bool IsDocumentChanged() const { return m_bDocumentChanged; }
    // Whether the user may change the project: the edit guard of every data-changing path.
    bool IsEditAllowed() const;

    // The kinds of hazard that keep norm data of their own; false for the header row.
    bool IsHazardAcoustic(int row) const;
    bool IsHazardChemical(int row) const;
    bool IsHazardCollaborative(int row) const;
    bool IsHazardRadiations(int row) const;
    bool IsHazardThermal(int row) const;
    bool IsHazardVibrations(int row) const;
    bool IsHazardEditable(int row) const;

    // The row of the new hazard, -1 on failure.
    int AddNewHazard(bool hideNotApplied);
    // Says that the hazard needs a work mode (or a task's step) first, and where it is added.
    void ShowNoModeForHazardMsg() const;
    int EditHazardDescription(int row, CustomUICtrls::base_cell_table* cell, RisksAssessmentSpace::RiskData* hazard);
    // Carries the description to the other modes and steps the view shares it with.
    void UpdateHazardDescription(int row, const QString& text);
    int EditHazardHRNiParameters(int row, RisksAssessmentSpace::RiskData* hazard);
    int EditHazardHRNfParameters(int row, RisksAssessmentSpace::RiskData* hazard);
    int EditHazardHRNGapParameters(int row, RisksAssessmentSpace::RiskData* hazard);
    int EditCorrectiveMeasures(int row, RisksAssessmentSpace::RiskData* hazard);
    int EditHazardGapMeasures(int row, int column, int accessPointId, CustomUICtrls::base_cell_table* cell);
    // The applicable box's click, asked before the box toggles: 1 lets it toggle.
    int OnClickCheckCell(unsigned row, unsigned col, const QPoint& point, const CustomUICtrls::checkbox_cell_data* cell,
                         const CustomUICtrls::CTableCtrl* table, int checkBefore);
    void OnClickHRNButton(unsigned row, unsigned col, const QPoint& point, CustomUICtrls::button_cell_data* cell,
                          const CustomUICtrls::CTableCtrl* table);
    void OnClickMCButton(unsigned row, unsigned col, const QPoint& point, CustomUICtrls::base_cell_table* cell,
                         const CustomUICtrls::CTableCtrl* table);
    // A cell's in-place edit ended with the new value (the value id for a factor cell).
    virtual int OnEndEditHazardRow(int row, int col, quint32 value);
    int OnEndEditHazardRowHRNi(int row, int col, quint32 value);
    int OnEndEditHazardRowHRNf(int row, int col, quint32 value);
    int OnEndEditHazardRowHRNGap(int row, int col, quint32 value);
    // After changes made elsewhere; false only for a table without a mode.
    bool UpdateHazardHRNParameters(int row, RisksAssessmentSpace::RiskData* hazard);
    // The key and clone marks of the row.
    bool UpdateHazardLockState(int row, const RisksAssessmentSpace::RiskData* hazard);
    // 1 when the hazard went; the caller deletes the table row.
    int OnDeleteHazard(unsigned row, CustomUICtrls::base_cell_table* cell);
    bool OnDeleteRow(unsigned row, CustomUICtrls::base_cell_table* cell) override;
    int OnModifyAcousticHazard();
    int OnModifyChemicalHazard();
    int OnModifyCollabHazard();
    int OnModifyRadiationsHazard();
    int OnModifyThermalHazard();
    int OnModifyVibrationHazard();
    void ShowHazardReferences(const RisksAssessmentSpace::RiskData* hazard);
    int ShowHazardKeyOrCloneInfo(const RisksAssessmentSpace::ModeData* mode, const RisksAssessmentSpace::RiskData* hazard);
    void ShowHazardIsKeyOfGroupMessage(unsigned index);
    // Fill the in-place editors of the factor cells; the number of entries.
    int PopulateFactorCombo(QComboBox* combo, unsigned row, unsigned col, quint32 current);
    int PopulateFactorRpt(QTreeWidget* list, unsigned row, unsigned col, quint32 current);
    // The table's icon-click callback: hit 1 the right icon, 2 the left image, 4 the text.
    long OnIconClickHandler(int hit, unsigned row, unsigned col, CustomUICtrls::base_cell_table* cell);
    int DoDoubleClickOnCell(int row, int col, const QPoint& point, CustomUICtrls::base_cell_table* cell);

    // ---- rows, dragging, copying and menus (CHazardsGridRows.cpp, CHazardsGridMenus.cpp,
    // CHazardsGridCellDrag.cpp)
    // What decides which items of the hazard menu are enabled.
    struct HazardMenuContext
    {
        // The user may edit and the project is not certified.
        bool mayEdit = false;
        // Opened with the mouse, not the keyboard.
        bool byMouse = false;
        int gridMode = -1;
        // The table's row at the mouse, the selected row (-1 for none) and its hazard rows.
        int rowUnderMouse = -1;
        long selectedRow = -1;
        int hazardRows = 0;
        bool nonFixedColumns = false;
        bool accessPoint = false;
        // The mode or step of the access point that a pasted hazard would go into.
        bool mode = false;
        unsigned accessPointHazards = 0;
        int accessPointCount = 0;
        bool hazardOnClipboard = false;
        // The preference that fits row heights to their contents.
        bool autoRowHeight = false;
    };
    // Command id to enabled state, for every command of the hazard menu.
    static std::map<int, bool> HazardMenuEnabled(const HazardMenuContext& context);
    HazardMenuContext GetHazardMenuContext(const QPoint& screenPoint) const;
    bool OnBeforeShowContextMnu(QMenu& menu, QPoint& point) override;
    // A command of the hazard menu with what choosing it does on the row; one that changes the
    // project, or hands a hazard out of it, runs only while the project may change.
    struct ContextCommand
    {
        int command;
        bool edits;
        std::function<long(unsigned row)> run;
    };
    // Every command the hazard menu dispatches: its items run nothing else.
    std::vector<ContextCommand> ContextCommands();
    std::vector<int> ContextCommandIds() override;
    // Fits the rows to their contents when the preference asks for it; 1.
    long FitRowHeightsToContents();
    // The table's context-menu callback; the command's result, 0 for a call it does not take.
    long ContextMenuHandler(QMenu* menu, quint16 command, unsigned col, unsigned row);
    bool OnDoFixedColumHeadersRightClick(const QPoint& point) override;
    // The end of a row drag: true when the parent is not to see it, with result 1 to go on.
    bool OnHazardstableEndDrag(CustomUICtrls::NMTABLECELL& record, long& result);
    int AskConfirmMoveOrSwapOperation(bool swap, unsigned from, unsigned to);
    bool MoveRowFromTo(long from, long to, bool select, bool redraw) override;
    bool SwapRows(long a, long b, bool select) override;
    bool CanDragCellContents(const CustomUICtrls::CellPos& cell) override;
    bool OnEndCellDragger(const CustomUICtrls::CellPos& source, const CustomUICtrls::base_cell_range& range) override;
    bool CopyCellToCell(const CustomUICtrls::CellPos& source, const CustomUICtrls::CellPos& target) override;
    bool SelectRow(unsigned row, bool redraw) override;
    unsigned DeleteNonFixedRows() override;
    // 1 when any hazard changed.
    int SetAllHazardsApplyStatus(int applicable);
    // The view holding the table; null when none listens.
    IHazardsGridOwner* GetGridOwner() const;

protected:
    void showEvent(QShowEvent* event) override;
    int CreateIcons(int size);
    int CreateImageList(int size);
    int CreateBoldFont();
    bool FillColumnNamesAndIcons();

    int m_gridMode = -1;
    CMovrekDoc* m_pDoc = nullptr;
    const RisksAssessmentSpace::userDefHRN* m_pScoringTemplate = nullptr;
    ColumnMap m_columns;
    QHash<int, int> m_columnIndex;
    int m_hrnColId = -1;
    int m_initialImgColId = -1;
    int m_finalImgColId = -1;
    int m_gapImgColId = -1;
    int m_mcColId = -1;

    QString m_strNotAssigned;
    QString m_strNotComputed;
    QString m_strSwapHazardsMsg;
    QString m_strMoveHazardMsg;
    QString m_strNotAppliedTitle;
    QString m_strNotApplied;
    QString m_strName;
    QString m_strGuidance;

    std::vector<QIcon> m_icons;
    QIcon m_hImageCellIcon;
    QIcon m_hIcon616;
    QIcon m_hFunctionFactorIcon;
    int m_rowHeight = 0;
    std::unique_ptr<CImageList> m_imageList;
    int m_keyImgIndex = -1;
    int m_cloneImgIndex = -1;
    QFont m_boldFont;
    QPointer<QMenu> m_hazardMenu;

    // ---- population and cell filling (CHazardsGridPopulate.cpp)
    // The row header "<number> - <name>" and the cells of the mode's scoring.
    bool FillHazardRow(CustomUICtrls::base_cell_table* header, const QString& number, const QString& name, int code,
                       unsigned row, RisksAssessmentSpace::RiskGenData* generic, RisksAssessmentSpace::RiskData* hazard,
                       int onlyApplicable);
    // Fills a shown row again from its hazard and entry after they changed, keeping its number.
    bool RefillHazardRow(unsigned row, RisksAssessmentSpace::RiskGenData* generic,
                         RisksAssessmentSpace::RiskData* hazard);
    // The HRN button of one factor set (userDefHRN::hrnType).
    bool FillHRNCell(unsigned row, int col, RisksAssessmentSpace::RiskData* hazard, int factorSet);
    bool FillPictureCell(unsigned row, int col, int columnId, RisksAssessmentSpace::RiskGenData* generic,
                         const CPicture* picture);

    // ---- hazard detail pictures (CHazardsGridPictures.cpp)
    // Whether the user may change the hazards' pictures.
    bool PicturesEditable() const;

    // ---- hazard editing (CHazardsGridClicks.cpp, CHazardsGridScoring.cpp)
    // The table answers its own notifications first; true when the parent is not to see them.
    bool OnReflectTableNotify(CustomUICtrls::NMTABLECELL& record, long& result) override;
    bool OnEndEditCell(CustomUICtrls::NMTABLECELL& record, long& result);
    using CTableCtrl::OnEndEditCell;
    bool OnDblClickCell(CustomUICtrls::NMTABLECELL& record, long& result);
    bool OnHazardSelChange(CustomUICtrls::NMTABLECELL& record, long& result);
    bool OnSubCellClick(CustomUICtrls::NMTABLECELL& record, long& result);
    long OnIconClickHandlerForHRNi(int hit, unsigned row, unsigned col, CustomUICtrls::base_cell_table* cell);
    long OnIconClickHandlerForHRNf(int hit, unsigned row, unsigned col, CustomUICtrls::base_cell_table* cell);
    long OnIconClickHandlerForHRNGap(int hit, unsigned row, unsigned col, CustomUICtrls::base_cell_table* cell);
    long OnScoringIconClick(int hit, unsigned row, unsigned col, CustomUICtrls::base_cell_table* cell,
                            int imageColumnId, bool needsEditableTable);
    // The three scorings share their editors; they differ in the factor set and the HRN cell.
    int EditHazardHRNParameters(int row, RisksAssessmentSpace::RiskData* hazard, int factorSet);
    int OnEndEditHazardRowForSet(int row, int col, quint32 value, int factorSet);
    // After a scoring: the measure tree shows the hazard's scores as the table does.
    void ShowScoresInMCTree(const RisksAssessmentSpace::RiskData* hazard);
    // Refills the row's HRN cell of the factor set.
    bool FillHRNOfSet(unsigned row, RisksAssessmentSpace::RiskData* hazard, int factorSet);
    // The template's factor of the column's header; null for a column that shows none.
    const RisksAssessmentSpace::mapOfFactors* FactorOfColumn(unsigned col) const;
    bool IsHazardOfKind(int row, int (*isKind)(int)) const;
    // The selected row's hazard when its code is of the kind; null otherwise.
    RisksAssessmentSpace::RiskData* SelectedHazardOfKind(int (*isKind)(int), int& row) const;
    // The working access point's entry shown in the row; null for none.
    RisksAssessmentSpace::RiskGenData* EntryOfRow(int row) const;
    int ModifySelectedHazard(int (*isKind)(int), int (CMovrekDoc::*edit)(RisksAssessmentSpace::RiskData*),
                             bool withoutHazard);

    // ---- rows, dragging, copying and menus (CHazardsGridRows.cpp, CHazardsGridCellDrag.cpp)
    // The question of the key in MOVREK_UI with Yes, No and Cancel; the answer.
    int AskYesNoCancel(const char* key) const;
    // The picture kind (RiskGenData::PictureKind) a column id shows; -1 for another column.
    int PictureKindOfColumn(int columnId) const;
    bool CopyApplicableCell(const CustomUICtrls::CellPos& source, const CustomUICtrls::CellPos& target);
    bool CopyPictureCell(const CustomUICtrls::CellPos& source, const CustomUICtrls::CellPos& target, int kind);
    // The access point and the hazard indexes of two rows whose order the user may change; null
    // when there is none to change.
    RisksAssessmentSpace::CRiskZone* GetReorderableHazards(long a, long b, unsigned& first, unsigned& second) const;
    void OnHazardsReordered(long row, bool select);

    bool m_bInitiated = false;
    bool m_bAllowSort = false;
    bool m_bAllowDeleteRow = false;
    bool m_bHideNotApplied = false;
    // The task and step numbers of the rows of the last Populate.
    int m_populatedTask = -1;
    int m_populatedStep = -1;
    bool m_bDocumentChanged = false;
    // A table filled for a new project before it was shown, as the analysis view made when
    // first shown is, fits its columns to the width it has once it shows: before, that width
    // is a placeholder's, and the columns would be slivers.
    bool m_fitColumnsWhenShown = false;

private:
    void RebuildColumnIndex();

    // An open fills the table more than once.
    UnknownHazardsMessage m_unknownHazards{this, QStringLiteral("Hazard description not found on database : %1.")};
};

} // namespace RiskAssessmentUI
