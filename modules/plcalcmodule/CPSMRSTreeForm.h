#pragma once

#include "app/CFormView.h"
#include "app/TUpdatableView.h"
#include "modules/plcalcmodule/PLTreeNodeData.h"
#include "plcalc/PLTypes.h"
#include "plcalc/SubsystemCheck.h"
#include "riskui/IContextCommands.h"

#include <QColor>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <vector>

class CMovrekDoc;
class CPicture;
class QComboBox;
class QMenu;
class QSplitter;
class QTreeWidgetItem;
namespace CustomUICtrls {
class CColorStaticST;
class CMFCButtonEx;
class CTreeCtrlX;
}

// The left pane of the PL tree tab: the access-point filter, the tree of every access point's
// tasks, hazards, measures and safety functions with their standard PL model below, and the
// value panel of the selected branch. Every tree item has a record (PLTreeNodeData) in the
// node map; the commands, the value display, the checks and the node pages find the model
// object behind an item through it.
class CPSMRSTreeForm : public TUpdatableView<CFormView>, public RiskAssessmentUI::IContextCommands
{
    Q_OBJECT
public:
    // ---- controls
    static constexpr int FilterListId = 1072;
    static constexpr int TreeId = 1140;
    static constexpr int AddButtonId = 1156;
    static constexpr int DeleteButtonId = 1157;
    static constexpr int LowerPanelId = 1153;
    // Group headers of the value panel.
    enum Header { SFHeader = 1092, SBHeader = 1093, BLHeader = 1094, ELHeader = 1095 };
    // The thirteen value fields, by control id.
    enum ValueField {
        SFPLr = 1096, SFPL, SFPFh,
        SBPL, SBPFh, SBCategory, SBMTTFd, SBDCAvg, SBCCF,
        BLMTTFd, BLDC,
        ELMTTFd, ELDC,
    };
    static constexpr int ValueFieldCount = ELDC - SFPLr + 1;

    // ---- commands of the tree's context menu
    enum Command {
        ID_PL_ADD = 32841,
        ID_PL_DELETE = 32842,
        ID_PL_COPY = 32773,
        ID_PL_PASTE = 32775,
        ID_PL_MOVEUP = 32780,
        ID_PL_MOVEDOWN = 32779,
        ID_PL_LOADSISTEMA = 32782,
        ID_PL_LOADVDMA = 32787,
        ID_PL_SAVETEMPLATE = 32783,
        ID_PL_LOADTEMPLATE = 32913,
        ID_PL_EXPORTXML = 32914,
    };
    // The clipboard format of copied nodes.
    static constexpr char ClipboardFormat[] = "PL_STD_Data";

    // Backgrounds of the value fields: not concerned, a value of the selected branch, a value
    // not determinable or insufficient.
    static const QColor NeutralColor;
    static const QColor ShownColor;
    static const QColor ErrorColor;

    explicit CPSMRSTreeForm(QWidget* parent = nullptr);
    ~CPSMRSTreeForm() override;

    void SetDocument(CMovrekDoc* document) { m_document = document; }
    CMovrekDoc* GetDocument() const { return m_document; }

    // ---- set-up and tree building
    // The first call sets the form up; later calls do nothing.
    void OnInitialUpdate();
    bool IsSetUp() const { return m_setUp; }
    void BuildPLTree();
    void RefreshSFSubsystems(QTreeWidgetItem* sfItem);
    void InsertChannelItems(QTreeWidgetItem* subsystemItem, int category);
    void RefreshChannelBlocks(QTreeWidgetItem* channelItem);
    void InsertBlockElements(QTreeWidgetItem* blockItem);
    void RefreshBlockElements(QTreeWidgetItem* blockItem);
    void RefreshSubsystemChannels(QTreeWidgetItem* subsystemItem);

    // ---- records
    // The record of an item; null for none.
    const PLTreeNodeData* FindNodeData(const QTreeWidgetItem* item) const;
    // The model objects the item's record names.
    PLTreeNodeObjects NodeObjects(const QTreeWidgetItem* item) const;
    // The item whose record equals the given one; null when the tree has none.
    QTreeWidgetItem* FindItem(const PLTreeNodeData& record) const;
    // A new item at the end of the parent's children (the root for none), with its record.
    QTreeWidgetItem* InsertNode(QTreeWidgetItem* parent, const QString& text, int image, const PLTreeNodeData& record);
    // Removes the item with its subtree and their records.
    void RemoveNode(QTreeWidgetItem* item);
    // Removes the item's children with their subtrees and records.
    void RemoveChildren(QTreeWidgetItem* item);
    // Renumbers the positions in the records of the item's subtree from the order of its
    // children, after a removal or a move among them.
    void SyncRecords(QTreeWidgetItem* item);
    int NodeCount() const { return int(m_nodeMap.size()); }
    // The tree's image of that index (see the image list); null before the set-up or out of
    // range.
    QIcon TreeImage(int image) const;

    // ---- selection lookups; each null when the selection is not of its kind
    QTreeWidgetItem* SelectedItem() const;
    PerformanceLevelCalculation::FuncData* GetSelectedSF() const;
    PerformanceLevelCalculation::Subsistema* GetSelectedSubsystem() const;
    PerformanceLevelCalculation::Subsistema* GetParentSubsystem() const;
    PerformanceLevelCalculation::Subsistema* GetElementSubsystem() const;
    PerformanceLevelCalculation::SCanal* GetSelectedChannel() const;
    PerformanceLevelCalculation::SCanal* GetChannelOfItem(const QTreeWidgetItem* item) const;
    PerformanceLevelCalculation::Bloque* GetSelectedBlock() const;
    PerformanceLevelCalculation::Bloque* GetParentBlock() const;
    PerformanceLevelCalculation::BElement* GetSelectedElement() const;
    QTreeWidgetItem* FindSFItem() const;

    // ---- texts
    QString GetDCLevelText(double dc) const;
    QString GetMTTFdLevelText(double mttfd) const;
    QString GetNotRelevantText() const { return m_notRelevant; }
    QString GetCCFText(bool fulfilled) const { return fulfilled ? m_ccfFulfilled : m_ccfNotFulfilled; }
    // The check texts "LOG_WARNING1001" to "LOG_WARNING1026" by number (1 to 26); empty when
    // missing.
    QString WarningText(int number) const;

    // ---- services of the pages
    void SetDocumentModified(bool modified = true);
    // Offers to shrink the picture to the program's largest sampling size; 0 without document.
    int AskForResizePicture(std::unique_ptr<CPicture>& picture);
    void RefreshSelection();

    // ---- controls
    CustomUICtrls::CTreeCtrlX* GetTree() const { return m_tree; }
    QComboBox* GetFilterList() const { return m_filter; }
    CustomUICtrls::CMFCButtonEx* GetAddButton() const { return m_addButton; }
    CustomUICtrls::CMFCButtonEx* GetDeleteButton() const { return m_deleteButton; }
    CustomUICtrls::CMFCButtonEx* GetHeader(Header header) const;
    CustomUICtrls::CColorStaticST* GetValueField(ValueField field) const;
    // The field's text and background.
    void SetValueField(ValueField field, const QString& text, const QColor& background);
    bool ShowsErrorColor(ValueField field) const;

    // ---- selection, updates and filter
    void OnSelChangedTree();
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;
    // The host deleted the document's contents: the tree and the node map are emptied.
    void OnContentsDeleted();
    void FillFilterList();
    void OnFilterChanged();

    // ---- value panel
    // Every field "-" on the neutral background.
    void ResetValuePanel();
    void ShowSFValues(const PLTreeNodeData* record = nullptr, PerformanceLevelCalculation::FuncData* sf = nullptr);
    void ShowSubsystemValues(PerformanceLevelCalculation::Subsistema* subsystem, bool refreshUpwards);
    void ShowChannelValues(PerformanceLevelCalculation::SCanal* channel, bool refreshUpwards);
    void ShowBlockValues(PerformanceLevelCalculation::Bloque* block, bool refreshUpwards);
    void ShowElementValues(bool refreshUpwards);
    void ShowHazardInDetailPanes(const PLTreeNodeData* record);

    // ---- checks; without an item the selected one is checked on an emptied log
    void VerifySF(PerformanceLevelCalculation::FuncData* sf, QTreeWidgetItem* item = nullptr);
    void VerifySubsystem(PerformanceLevelCalculation::Subsistema* subsystem, QTreeWidgetItem* item = nullptr);
    void VerifyChannel(PerformanceLevelCalculation::SCanal* channel, QTreeWidgetItem* item = nullptr);
    void VerifyBlock(PerformanceLevelCalculation::Bloque* block, QTreeWidgetItem* item = nullptr);
    void VerifyElement(PerformanceLevelCalculation::BElement* element, QTreeWidgetItem* item = nullptr);

    // ---- commands
    void OnCommand(int command);
    // The commands OnCommand runs.
    std::vector<int> ContextCommandIds() override;
    bool IsCommandEnabled(int command) const;
    void OnTreeContextMenu(const QPoint& position);
    // Menu 170 with the commands above; built at set-up.
    void CreateContextMenu();
    QMenu* GetContextMenu() const { return m_contextMenu; }
    void OnAddNode();
    void OnDeleteNode();
    void OnCopyNode();
    void OnPasteNode();
    void OnMoveUp();
    void OnMoveDown();
    bool AddSafetyFunction(quint32 code, const QString& name, QTreeWidgetItem* accessPointItem);
    bool AddSubsystem(QTreeWidgetItem* sfItem);
    bool AddBlock(PerformanceLevelCalculation::SCanal* channel);
    bool AddElement(PerformanceLevelCalculation::Bloque* block);
    bool AddElementCopy(PerformanceLevelCalculation::Bloque* block, const PerformanceLevelCalculation::BElement& element);
    bool AddSubsystemCopyToSF(QTreeWidgetItem* sfItem, const PerformanceLevelCalculation::Subsistema& subsystem);
    bool AppendSubsystemCopy(PerformanceLevelCalculation::FuncData* sf, const PerformanceLevelCalculation::Subsistema& subsystem);
    bool DeleteFunc(QTreeWidgetItem* sfItem);
    bool DeleteSubsystem(QTreeWidgetItem* subsystemItem, int subsystemPosition);
    bool DeleteBlock(PerformanceLevelCalculation::SCanal* channel, QTreeWidgetItem* blockItem);
    bool DeleteElement(PerformanceLevelCalculation::Bloque* block, QTreeWidgetItem* elementItem);
    void DeleteFuncAndSelectParent(QTreeWidgetItem* accessPointItem, int n);

    // ---- templates, XML export and library loads
    void OnSaveTemplate();
    void OnLoadTemplate();
    void OnExportXML();
    void OnLoadFromSistema();
    void OnLoadFromVDMA();
    bool SaveSFTemplate(PerformanceLevelCalculation::FuncData* sf);
    bool SaveSubsystemTemplate(PerformanceLevelCalculation::Subsistema* subsystem);
    bool LoadSubsystemTemplate(PerformanceLevelCalculation::FuncData* sf);

    // ---- information page
    // The function item's text again from its function's name and the measures naming it.
    void RenameSFItem(QTreeWidgetItem* sfItem);

protected:
    bool event(QEvent* event) override;

private:
    void createControls();
    // Empties the tree and the node map, and with them the pages and the figures of the items
    // they held: their objects may be gone with the project read after them.
    void clearTree();
    // The value panel's headers name their levels, before any item names them.
    void showLevelNames();
    void insertAccessPoint(int position);
    void insertAssessment(QTreeWidgetItem* accessPointItem, const PLTreeNodeData& record);
    void insertSafetyFunction(QTreeWidgetItem* accessPointItem, const PLTreeNodeData& record);
    void removeRecords(QTreeWidgetItem* item);
    void syncSubtree(QTreeWidgetItem* item, const PLTreeNodeData& record);
    // The selected item's record when it is of that kind.
    const PLTreeNodeData* selectedRecordOfKind(std::initializer_list<int> kinds) const;
    QString sfItemText(const RisksAssessmentSpace::CRiskZone& accessPoint,
                       const PerformanceLevelCalculation::FuncData& sf) const;
    // The functions' required levels are SIL codes: a project of IEC 62061, as an older file
    // of the standard model may still be.
    bool requiredLevelsAreSIL() const;

    CMovrekDoc* m_document = nullptr;
    bool m_setUp = false;
    std::map<const QTreeWidgetItem*, PLTreeNodeData> m_nodeMap;

    QComboBox* m_filter = nullptr;
    CustomUICtrls::CTreeCtrlX* m_tree = nullptr;
    QSplitter* m_splitter = nullptr;
    QWidget* m_lowerPanel = nullptr;
    CustomUICtrls::CMFCButtonEx* m_addButton = nullptr;
    CustomUICtrls::CMFCButtonEx* m_deleteButton = nullptr;
    std::map<int, CustomUICtrls::CMFCButtonEx*> m_headers;
    std::map<int, CustomUICtrls::CColorStaticST*> m_fields;
    QMenu* m_contextMenu = nullptr;

    QStringList m_warningTexts;
    QString m_channel1;
    QString m_channel2;
    QString m_testChannel;
    QString m_filterAll;
    QString m_notRelevant;
    QString m_dcNone;
    QString m_dcLow;
    QString m_dcMedium;
    QString m_dcHigh;
    QString m_mttfdLow;
    QString m_mttfdMedium;
    QString m_mttfdHigh;
    QString m_mttfdInvalid;
    QString m_ccfFulfilled;
    QString m_ccfNotFulfilled;
    // The access-point ids of the filter list, ascending.
    std::set<int> m_accessPointIds;

    // ---- tree form: the image list
    void loadImages();
    std::vector<QIcon> m_images;
    // While a function's branch is built, its nodes are checked once, by the build.
    bool m_checksDeferred = false;
    // The function whose PL the panel's function fields show; none once they are reset.
    const PerformanceLevelCalculation::FuncData* m_panelSF = nullptr;
    // A new item with its record, in no tree yet.
    QTreeWidgetItem* newNode(const QString& text, int image, const PLTreeNodeData& record);

    // ---- value panel (values)
signals:
    // A display operation showed the values of its level, named by the level's group header.
    void ValuesShown(CPSMRSTreeForm::Header level);

private:
    // The fields "-" on the shown background, to be filled.
    void setFieldsShown(std::initializer_list<ValueField> fields);
    void setHeaderText(Header header, const QString& text);
    // MTTFd, CCF and DCavg of a subsystem computed from its channels or entered.
    void showSubsystemFigures(PerformanceLevelCalculation::Subsistema& subsystem);
    // PL and PFH of a subsystem from the tables or entered.
    void showSubsystemPL(PerformanceLevelCalculation::Subsistema& subsystem);
    void showBlockFigures(PerformanceLevelCalculation::Bloque& block);

    // ---- checks
    void markFaulty(QTreeWidgetItem* item);
    // The checks of the subsystem items under the function's item.
    void verifySFSubsystems(PerformanceLevelCalculation::FuncData* sf, QTreeWidgetItem* item);
    // Check text n of the form's texts filled with the arguments.
    QString warning(int number, std::initializer_list<QVariant> arguments) const;
    // The key's text of the language database filled with the arguments; false without it.
    bool lookUpWarning(const QString& key, std::initializer_list<QVariant> arguments, QString& text) const;
    // The finding's entry in the log, on the page and field that fix it.
    void logFinding(PerformanceLevelCalculation::SubsystemCheck::Finding finding,
                    PerformanceLevelCalculation::Subsistema& subsystem, const QTreeWidgetItem* item) const;

    // ---- commands
    // The user may change the project.
    bool editable() const;
    // Removes the item with its records, renumbers its siblings' records and lets the views
    // follow the selection the tree chose.
    void removeAndSync(QTreeWidgetItem* item);
    void showSubsystemAdded(QTreeWidgetItem* sfItem);
    // Selects the item of the record after a branch was built again.
    void selectRecord(const PLTreeNodeData& record);
    // Deletes the element of the item from the block and removes the item.
    bool removeElement(PerformanceLevelCalculation::Bloque* block, QTreeWidgetItem* elementItem);
    // The block's figures computed again and its function checked on an emptied log, once its
    // elements changed: pages, panel and log would otherwise speak of elements it no longer has.
    void blockElementsChanged(PerformanceLevelCalculation::Bloque* block, QTreeWidgetItem* blockItem);
    // The function of the item's branch checked on an emptied log: entries written before a
    // change would speak of blocks or elements no longer there, lead to others now in their
    // places, or come twice.
    void checkFunctionAbove(QTreeWidgetItem* item);
    // Moves the selected subsystem, block or element one place (-1 up, +1 down).
    void moveSelected(int step);
};
