#pragma once

#include "controls/CTreeCtrlX.h"
#include "modules/pldiagram/CMenuItemToolTip.h"
#include "plcalc/SBError.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskui/IContextCommands.h"

#include <QColor>
#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <span>
#include <vector>

class CMovrekDoc;
class QAction;
class QMenu;
namespace RisksAssessmentSpace {
class CAccessPoints;
class CRiskZone;
}

// The navigator of the graphic PL model: one root per access point, under it the safety
// functions with their input, logic and output components, channels and elements, and the
// corrective measures that use each function; functions without access point hang under a last
// root "<Not Assigned>". A node's image tells its kind; its data is the id of what it shows
// (an index for tasks, hazards and measures), never an address, so a node stays meaningful
// only as long as the model keeps the object.
class CTreeCtrlPL : public CustomUICtrls::CTreeCtrlX, public RiskAssessmentUI::IContextCommands
{
    Q_OBJECT
public:
    // Image list indexes, in the order the pictures are loaded; the image is the node's kind.
    enum NodeImage {
        ImageAccessPoint = 0,
        ImageAccessPointSelected,
        ImageHazard,
        ImageSafetyFunction,
        ImageInputGroup,
        ImageLogicGroup,
        ImageOutputGroup,
        ImageTask,
        ImageMeasure,
        ImageMeasureOption,
        ImagePLr,
        ImageSubsystem,
        ImageChannel,
        ImageTestChannel,
        ImageElement,
        ImageTaskAccessPoint,
        ImageCount
    };
    // The application's interface bitmaps of the kinds, in image order.
    static constexpr int NodeBitmaps[ImageCount] = {16, 17, 18, 19, 2, 4, 1, 27, 28, 29, 30, 31, 32, 33, 34, 35};
    // Further values a node carries: the task's mode index and the access point of a task,
    // hazard or measure node (the hazard index is the data of hazard nodes).
    static constexpr int ModeRole = Qt::UserRole + 2;
    static constexpr int AccessPointRole = Qt::UserRole + 3;
    static constexpr QRgb ErrorColor = 0xFF0000;
    static constexpr QRgb WarningColor = 0xFF6400;
    static constexpr QRgb OptionLineColor = 0x646464;
    static constexpr int LabelEditLimit = 64;

    // What a node stands for, by value: its kind, its data and the safety function it lies
    // under (0 above any), so that a reference outlives a rebuild of the tree.
    struct NodeRef
    {
        int image = -1;
        qlonglong data = 0;
        long safetyFunctionId = 0;
        bool operator==(const NodeRef&) const = default;
    };

    explicit CTreeCtrlPL(QWidget* parent = nullptr);
    ~CTreeCtrlPL() override;

    // The document and its graphic PL model, set by the form before every build; no operation
    // works without them.
    void SetData(CMovrekDoc* document, PerformanceLevelCalculation::CPLDiagramData* model);
    CMovrekDoc* GetDocument() const { return m_document; }
    PerformanceLevelCalculation::CPLDiagramData* GetModel() const { return m_model; }

    // ---- building
    void ClearTree();
    // Null when the filter (a set of access-point ids, or none) leaves the access point out.
    QTreeWidgetItem* InsertAccessPoint(RisksAssessmentSpace::CRiskZone* accessPoint, const std::set<long>* filter);
    // Every access point of the list the filter keeps, put into the tree at once.
    void InsertAccessPoints(const RisksAssessmentSpace::CAccessPoints& points, const std::set<long>* filter);
    QTreeWidgetItem* InsertUnassignedSafetyFunctions(const std::vector<PerformanceLevelCalculation::SFPair>& functions);
    QTreeWidgetItem* RefreshAccessPoint(long accessPointId);
    QTreeWidgetItem* RefreshSafetyFunction(long safetyFunctionId);
    void RefreshSafetyFunctions(const std::set<long>& safetyFunctionIds);
    QTreeWidgetItem* RefreshSafetyFunctionsUsingSubsystem(long safetyFunctionId, long subsystemId);

    // ---- selecting: the node is selected and its data shown
    bool SelectSafetyFunction(long safetyFunctionId);
    bool SelectSubsystem(long subsystemId, QTreeWidgetItem* startItem);
    bool SelectElement(long elementId, QTreeWidgetItem* startItem);

    // ---- locating and colouring
    void SetItemTextColor(QTreeWidgetItem* item, const QColor& color);
    QColor GetDefaultTextColor() const { return m_defaultTextColor; }
    // The first node from the start item (the first root when null) on through the rest of
    // the tree whose image and data both match.
    QTreeWidgetItem* FindItemByData(qlonglong data, int image, QTreeWidgetItem* startItem) const;
    void ExpandAllItems(QTreeWidgetItem* startItem, bool expand);
    void RemoveItemColors(QTreeWidgetItem* item);
    static int ImageOf(const QTreeWidgetItem* item);
    static qlonglong DataOf(const QTreeWidgetItem* item);
    NodeRef RefOf(const QTreeWidgetItem* item) const;
    // The node the reference names in the tree as it is now; null when it is gone.
    QTreeWidgetItem* FindNode(const NodeRef& ref) const;

    // ---- verification findings of a node into the PL error log
    void ShowFindings(const QTreeWidgetItem* node, const std::vector<SBError>& findings) const;

    // ---- find, driven by the modeless find dialog the form opens
    // Opens the find-only dialog, searching down from g_strFindText, or raises the open one.
    void OpenFindDialog();
    QDialog* GetFindDialog() const { return m_findDialog; }
    // The tree answers the dialog's requests until it closes.
    void SetFindDialog(QDialog* dialog);
    // Searches from the selection on; false (after the message) when nothing matched.
    bool FindNext(const QString& text, bool down, bool matchCase, bool wholeWord);

    // ---- in-place editing of node texts
    // The text the edit box starts with (the object's own name or description); false, and
    // no editing, for nodes without an editable object or while the project may not change.
    bool BeginLabelEdit(const QTreeWidgetItem* item, QString& text) const;
    // The edited text, or null when the edit was cancelled; the tree sets the node texts
    // itself. True when the object took the text.
    bool EndLabelEdit(QTreeWidgetItem* item, const QString* text);

    // ---- node operations, in their binding order
    virtual void OnSelectElementNode(QTreeWidgetItem* item);
    virtual void OnSelectSubsystemNode(QTreeWidgetItem* item);
    virtual void OnSelectAccessPointNode(QTreeWidgetItem* item);
    virtual void OnSelectSafetyFunctionNode(QTreeWidgetItem* item);
    virtual void OnSelectGroupNode(QTreeWidgetItem* item, int image);
    virtual void ShowAccessPointMenu(QTreeWidgetItem* item);
    virtual void ShowGroupMenu(QTreeWidgetItem* item, int image);
    virtual void ShowSubsystemMenu(QTreeWidgetItem* item);
    virtual void ShowSafetyFunctionMenu(QTreeWidgetItem* item);
    virtual void ShowElementMenu(QTreeWidgetItem* item);
    virtual void OnDblClkAccessPoint(QTreeWidgetItem* item);
    virtual void OnDblClkSubsystem(QTreeWidgetItem* item);
    virtual void OnDblClkSafetyFunction(QTreeWidgetItem* item);
    virtual void OnDblClkElement(QTreeWidgetItem* item);

    // ---- the delete commands of the nodes: nonzero when something was deleted
    int DeleteSafetyFunctionNode(QTreeWidgetItem* item);
    int DeleteSubsystemNode(QTreeWidgetItem* item);
    int DeleteElementNode(QTreeWidgetItem* item);

    CMenuItemToolTip& GetMenuToolTip() { return m_menuToolTip; }

    // ---- the popups' commands: each popup's entries are numbered from one in their order
    enum AccessPointCommand {
        AddSafetyFunctionCommand = 1,
        ImportOldPLCommand,
        LoadSFTemplateCommand,
        DeleteAllSFsCommand,
        SortByNameCommand,
        SortManuallyCommand,
        SortByIdCommand
    };
    enum SafetyFunctionCommand {
        EditSFCommand = 1,
        DeleteSFCommand,
        ComponentsFromLinksCommand,
        ComponentsFromLogicCommand,
        GenerateMatrixLinksCommand,
        SaveSFTemplateCommand,
        LoadComponentTemplateCommand,
        DeleteAllComponentsCommand,
        CopyComponentsCommand
    };
    // The group popup's own entries; its submenus' entries carry object ids.
    enum GroupCommand { AddFromLayoutCommand = -1, AddExistingCommand = -2, DeleteAllOfTypeCommand = -3 };
    enum SubsystemCommand { EditSBCommand = 1, EditChannelsCommand, DeleteSBCommand, SaveSBTemplateCommand };
    enum ElementCommand { EditElementCommand = 1, LoadFromSistemaCommand, DeleteElementCommand };
    // The submenus of the group popup, by position.
    enum ComponentSubmenu { NoSubmenu = -1, LayoutElementsSubmenu = 0, SubsystemsSubmenu = 1 };
    // The module's picture of a subsystem whose elements share no type.
    static constexpr int MixedTypesPicture = 3023;
    // An "Add From Layout" entry shows this much of an element's description whole.
    static constexpr int MenuDescriptionLimit = 20;

    // The entry chosen in the group popup: its command, or the id of the object of a submenu
    // entry with the submenu it is in; command 0 when nothing was chosen.
    struct ComponentChoice
    {
        int command = 0;
        int submenu = NoSubmenu;
    };
    // Builds and tracks the group popup of a safety function's component group at the point.
    ComponentChoice GetMapOfComponents(const QPoint& at, int image);

    // The commands of the popup of the current node's kind: the node a right click opens it on.
    std::vector<int> ContextCommandIds() override;
    // The commands behind the popups; each checks the objects and the user's right itself.
    void RunAccessPointCommand(long accessPointId, int command);
    void RunSafetyFunctionCommand(QTreeWidgetItem* item, int command);
    void RunGroupCommand(QTreeWidgetItem* item, const ComponentChoice& choice);
    void RunSubsystemCommand(QTreeWidgetItem* item, int command);
    void RunElementCommand(QTreeWidgetItem* item, int command);
    // The group's "Delete All": the function's components of the group's kind; nonzero when
    // they were removed.
    int DeleteComponentsOfType(long safetyFunctionId, int image);
    // The function the node lies under as its owner: the grandparent of a subsystem node, the
    // node four levels above an element node; 0 when that node is no safety function.
    long OwnerSafetyFunction(const QTreeWidgetItem* item) const;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // "%02d - %s": the text of the nodes of numbered objects.
    static QString NumberedText(long number, const QString& name);
    // "%s - %s": tag and description.
    static QString AccessPointText(const RisksAssessmentSpace::CRiskZone& point);
    // A node appended under the parent (a root when null) with its kind's picture.
    QTreeWidgetItem* AppendNode(QTreeWidgetItem* parent, const QString& text, int image, qlonglong data);
    // The access point's node with its safety functions, not in the tree yet; null when the
    // filter leaves it out.
    QTreeWidgetItem* accessPointNode(RisksAssessmentSpace::CRiskZone* accessPoint, const std::set<long>* filter);
    // The nodes among the roots, each where an insertion of its own would have put it.
    void placeAccessPoints(const std::vector<QTreeWidgetItem*>& nodes);
    void FillSafetyFunction(QTreeWidgetItem* node, long safetyFunctionId, PerformanceLevelCalculation::FuncDataPLGfx* function);
    void AppendSubsystem(QTreeWidgetItem* group, long subsystemId);
    void AppendChannel(QTreeWidgetItem* subsystemNode, const PerformanceLevelCalculation::SubsistemaPLGfx& subsystem,
                       int label, int channel);
    void AppendMeasures(QTreeWidgetItem* functionNode, long safetyFunctionId);
    void DeleteChildren(QTreeWidgetItem* node);
    void ColourByState(QTreeWidgetItem* node, int correct, int warnings);
    void OnSelChanged(QTreeWidgetItem* item);
    // The verification findings of the node's object; false for a node without one.
    bool VerifyNode(const QTreeWidgetItem* node, std::vector<SBError>& findings) const;
    // Runs the verification of the node into the PL error log.
    void ShowNodeFindings(QTreeWidgetItem* node);
    void InstallLabelEditor();
    long SafetyFunctionIdAbove(const QTreeWidgetItem* item) const;
    bool SetNodeTexts(int image, long id, const QString& text);
    // One entry of a popup: its text's key and English default, the text's section (the
    // application's MOVREK_UI, else PL_UI), its bitmap and whether that is the module's own
    // picture rather than an interface bitmap of the application.
    struct MenuEntry
    {
        const char* key;
        const char* text;
        bool movrekSection;
        int bitmap;
        bool moduleBitmap;
    };
    // A command of a popup: its entry, and what it does on the node the popup opened on and the
    // id of that node's object (the access point's, the function's, the subsystem's, the
    // element's); none for an entry whose submenu's choices are the commands.
    struct PopupCommand
    {
        int command;
        MenuEntry entry;
        void (*run)(CTreeCtrlPL& tree, QTreeWidgetItem* node, long id);
    };
    // The popups, each the only commands its entries run.
    static std::span<const PopupCommand> AccessPointPopup();
    static std::span<const PopupCommand> SafetyFunctionPopup();
    static std::span<const PopupCommand> GroupPopup();
    static std::span<const PopupCommand> SubsystemPopup();
    static std::span<const PopupCommand> ElementPopup();
    // The popup a right click on a node of the kind opens; empty for a kind without one.
    static std::span<const PopupCommand> PopupOf(int image);
    static void RunPopupCommand(std::span<const PopupCommand> popup, int command, CTreeCtrlPL& tree,
                                QTreeWidgetItem* node, long id);
    // The text of a key of PL_UI, or its English default.
    static QString PLText(const char* key, const char* text);
    static QIcon MenuIcon(const MenuEntry& entry);
    static QAction* AddMenuEntry(QMenu& menu, const PopupCommand& command, bool enabled);
    // A popup of the commands, each enabled as the predicate says of it (all without one),
    // tracked at the cursor; the chosen command, 0 for none.
    int TrackEntries(std::span<const PopupCommand> popup, const std::function<bool(int)>& enabled = {});
    // Tracks the popup at the point with the tooltips of the map (none when null); the entry
    // chosen, null for none.
    QAction* TrackPopup(QMenu& menu, const QPoint& at, const std::map<int, QString>* toolTips);
    // The group popup's entries of layout elements and of subsystems of the group's kind.
    void AddLayoutElementEntries(QMenu& menu, QAction* placeholder, int type);
    void AddSubsystemEntries(QMenu& menu, QAction* placeholder, int type, std::map<int, QString>& toolTips);
    void AddSafetyFunction(long accessPointId);
    void ImportFromOldPL(const RisksAssessmentSpace::CRiskZone& accessPoint);
    void DeleteAllSafetyFunctions(const RisksAssessmentSpace::CRiskZone& accessPoint);
    // The access point's node rebuilt and selected; null when it is not shown.
    QTreeWidgetItem* ReselectAccessPoint(long accessPointId);
    // The sort commands' common ending, for the model's answer whether the order changed.
    void ShowSortedAccessPoint(long accessPointId, bool changed);
    void LoadSafetyFunctionTemplate(long accessPointId);
    void SortSafetyFunctionsManually(long accessPointId);
    // Selects the function, first rebuilding its access point's node when it is not shown yet.
    void ShowSafetyFunction(long safetyFunctionId);
    // Components from links or from a logic expression, with the layout view's result.
    void AssignComponents(long safetyFunctionId, bool fromLogic);
    void GenerateMatrixLinks(long safetyFunctionId);
    void DeleteAllComponents(long safetyFunctionId);
    void CopyComponents(long safetyFunctionId);
    // Attaches a layout element's or an existing subsystem's components to the function.
    void AddComponent(long safetyFunctionId, const ComponentChoice& choice);
    // The alert states of the layout elements of every subsystem the subsystem's layout
    // elements carry.
    void RefreshAlertsOfSubsystemElements(long subsystemId) const;
    void EditSubsystem(long ownerId, long subsystemId, int page);
    void EditElement(const QTreeWidgetItem* item, long elementId);
    void LoadElementFromSistema(QTreeWidgetItem* item, long elementId);

    std::vector<QIcon> m_images;
    CMovrekDoc* m_document = nullptr;
    PerformanceLevelCalculation::CPLDiagramData* m_model = nullptr;
    std::set<long> m_accessPointFilter;
    QColor m_defaultTextColor;
    QColor m_sharedBackground;
    QString m_groupLabels[3];
    QString m_channelLabels[3];
    QString m_notAssignedLabel;
    QString m_noMoreMatches;
    QPointer<QDialog> m_findDialog;
    CMenuItemToolTip m_menuToolTip;
};
