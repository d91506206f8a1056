#include "modules/plcalcmodule/CPSMRSTreeForm.h"

#include "app/CMovrekAppServices.h"
#include "controls/CColorStaticST.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CTreeCtrlX.h"
#include "document/CMovrekDoc.h"
#include "modules/plcalcmodule/CLogView.h"
#include "modules/plcalcmodule/CPerformanceLevel.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "platform/ColorRef.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QScopedValueRollback>
#include <QGridLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

using namespace PerformanceLevelCalculation;
using RisksAssessmentSpace::CRiskZone;
using CustomUICtrls::CColorStaticST;
using CustomUICtrls::CMFCButtonEx;

const QColor CPSMRSTreeForm::NeutralColor(255, 255, 255);
const QColor CPSMRSTreeForm::ShownColor(255, 250, 172);
const QColor CPSMRSTreeForm::ErrorColor(255, 0, 0);

namespace {

// Images of the tree's picture list.
enum TreeImageIndex {
    AccessPointImage = 0,
    SelectedAccessPointImage = 1,
    FirstHazardImage = 2,
    TaskImage = 8,
    MeasureImage = 9,
    SFImage = 10,
    ChannelImage = 11,
    TestChannelImage = 12,
    SubsystemImage = 13,
    BlockImage = 14,
    ElementImage = 15,
};

// The module's bitmap of each image, by image index.
constexpr int TreeImageBitmaps[] = {162, 163, 164, 212, 213, 214, 215, 216, 169, 195, 1043, 1156, 1007, 1008, 1029, 1057};

// The bitmaps of the buttons and of the value panel's group headers.
constexpr int AddButtonBitmap = 1030;
constexpr int DeleteButtonBitmap = 1031;
constexpr std::pair<CPSMRSTreeForm::Header, int> HeaderBitmaps[] = {
    {CPSMRSTreeForm::SFHeader, 1043},
    {CPSMRSTreeForm::SBHeader, 1008},
    {CPSMRSTreeForm::BLHeader, 1029},
    {CPSMRSTreeForm::ELHeader, 1057},
};

constexpr int WarningTextCount = 26;

void setBitmap(QAbstractButton* button, int bitmap)
{
    button->setIcon(PLTree::Icon(bitmap));
    button->setIconSize(QSize(16, 16));
}

QString text(const QString& key, const QString& defaultText)
{
    return PLTree::Text(PLTree::PlUi, key, defaultText);
}

} // namespace

CPSMRSTreeForm::CPSMRSTreeForm(QWidget* parent) : TUpdatableView<CFormView>(parent)
{
    createControls();
}

CPSMRSTreeForm::~CPSMRSTreeForm() = default;

void CPSMRSTreeForm::createControls()
{
    // The form shows the face of the buttons; the value panel's labels draw on it without a
    // background of their own, the value fields with theirs.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    m_filter = new QComboBox(this);
    m_filter->setObjectName(QString::number(FilterListId));
    m_tree = new CustomUICtrls::CTreeCtrlX;
    m_tree->setObjectName(QString::number(TreeId));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);

    m_addButton = new CMFCButtonEx(this);
    m_addButton->setObjectName(QString::number(AddButtonId));
    m_addButton->setText(QStringLiteral("Add"));
    m_deleteButton = new CMFCButtonEx(this);
    m_deleteButton->setObjectName(QString::number(DeleteButtonId));
    m_deleteButton->setText(QStringLiteral("Delete"));

    m_lowerPanel = new QWidget;
    m_lowerPanel->setObjectName(QString::number(LowerPanelId));
    auto* panel = new QGridLayout(m_lowerPanel);
    const struct
    {
        Header header;
        std::initializer_list<std::pair<ValueField, const char*>> fields;
    } groups[] = {
        {SFHeader, {{SFPLr, "PLr"}, {SFPL, "PL"}, {SFPFh, "PFH"}}},
        {SBHeader, {{SBPL, "PL"}, {SBPFh, "PFH"}, {SBCategory, "Cat."}, {SBMTTFd, "MTTFd"}, {SBDCAvg, "DCavg"}, {SBCCF, "CCF"}}},
        {BLHeader, {{BLMTTFd, "MTTFd"}, {BLDC, "DC"}}},
        {ELHeader, {{ELMTTFd, "MTTFd"}, {ELDC, "DC"}}},
    };
    int row = 0;
    for (const auto& group : groups) {
        auto* header = new CMFCButtonEx(m_lowerPanel);
        header->setObjectName(QString::number(group.header));
        m_headers[group.header] = header;
        panel->addWidget(header, row++, 0, 1, 2);
        for (const auto& [id, label] : group.fields) {
            auto* caption = new QLabel(QString::fromLatin1(label), m_lowerPanel);
            caption->setAutoFillBackground(false);
            panel->addWidget(caption, row, 0);
            auto* field = new CColorStaticST(m_lowerPanel);
            field->setObjectName(QString::number(id));
            m_fields[id] = field;
            panel->addWidget(field, row++, 1);
        }
    }
    panel->setRowStretch(row, 1);

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("Splittertree"));
    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(m_lowerPanel);
    // The tree takes what the form gains; the value panel keeps its height and never vanishes
    // behind the grip.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_filter);
    layout->addWidget(m_splitter, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_deleteButton);
    layout->addLayout(buttons);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { OnSelChangedTree(); });
    connect(m_filter, qOverload<int>(&QComboBox::activated), this, [this] { OnFilterChanged(); });
    connect(m_addButton, &QPushButton::clicked, this, [this] { OnAddNode(); });
    connect(m_deleteButton, &QPushButton::clicked, this, [this] { OnDeleteNode(); });
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { OnTreeContextMenu(at); });
}

void CPSMRSTreeForm::OnInitialUpdate()
{
    if (m_setUp)
        return;
    loadImages();
    CreateContextMenu();
    PLTree::SetTextByKey(m_addButton, PLTree::PlUi, QStringLiteral("IDC_PL_ADDFUNC"));
    PLTree::SetTextByKey(m_deleteButton, PLTree::PlUi, QStringLiteral("IDC_PL_DELFUNC"));
    m_filterAll = PLTree::Text(PLTree::MovrekUi, QStringLiteral("IDC_FILTERVIEWALL"), QStringLiteral("<View All>"));
    m_channel1 = text(QStringLiteral("STR_CH1"), QStringLiteral("Channel 1"));
    m_channel2 = text(QStringLiteral("STR_CH2"), QStringLiteral("Channel 2"));
    m_testChannel = text(QStringLiteral("STR_CHTEST"), QStringLiteral("Test Channel"));
    m_notRelevant = text(QStringLiteral("STR_NOT_RELEVANT"), QStringLiteral("Not relevant"));
    m_dcNone = text(QStringLiteral("DC_NONE"), QStringLiteral("None"));
    m_dcLow = text(QStringLiteral("DC_LOW"), QStringLiteral("Low"));
    m_dcMedium = text(QStringLiteral("DC_MEDIUM"), QStringLiteral("Medium"));
    m_dcHigh = text(QStringLiteral("DC_HIGH"), QStringLiteral("High"));
    m_mttfdLow = text(QStringLiteral("MTTFD_LOW"), QStringLiteral("Low"));
    m_mttfdMedium = text(QStringLiteral("MTTFD_MEDIUM"), QStringLiteral("Medium"));
    m_mttfdHigh = text(QStringLiteral("MTTFD_HIGH"), QStringLiteral("High"));
    m_mttfdInvalid = text(QStringLiteral("MTTFD_INVALID"), QStringLiteral("Invalid"));
    m_ccfFulfilled = text(QStringLiteral("CCF_FULLFILLED"), QStringLiteral("[Fulfilled]"));
    m_ccfNotFulfilled = text(QStringLiteral("CCF_NOTFULLFILLED"), QStringLiteral("[Not fullfilled]"));

    ResetValuePanel();
    m_addButton->hide();
    m_addButton->setEnabled(false);
    m_deleteButton->hide();
    m_deleteButton->setEnabled(false);
    showLevelNames();

    m_warningTexts.clear();
    for (int number = 1; number <= WarningTextCount; ++number)
        m_warningTexts << text(QStringLiteral("LOG_WARNING10%1").arg(number, 2, 10, QLatin1Char('0')), QString());
    m_setUp = true;
}

void CPSMRSTreeForm::showLevelNames()
{
    m_headers[SFHeader]->setText(text(QStringLiteral("TXT_SF"), QStringLiteral("Safety function")));
    m_headers[SBHeader]->setText(text(QStringLiteral("TXT_SB"), QStringLiteral("Subsystem")));
    m_headers[BLHeader]->setText(text(QStringLiteral("TXT_BL"), QStringLiteral("Block")));
    m_headers[ELHeader]->setText(text(QStringLiteral("TXT_EL"), QStringLiteral("Element")));
}

void CPSMRSTreeForm::loadImages()
{
    // A selected item keeps its picture as it is, but for an access point, which shows
    // itself opened.
    m_images.clear();
    for (int image = 0; image < int(std::size(TreeImageBitmaps)); ++image) {
        const int selected = image == AccessPointImage ? SelectedAccessPointImage : image;
        QIcon icon;
        icon.addPixmap(PLTree::Bitmap(TreeImageBitmaps[image]), QIcon::Normal);
        icon.addPixmap(PLTree::Bitmap(TreeImageBitmaps[selected]), QIcon::Selected);
        m_images.push_back(icon);
    }
    m_tree->setIconSize(QSize(16, 16));
    setBitmap(m_addButton, AddButtonBitmap);
    setBitmap(m_deleteButton, DeleteButtonBitmap);
    for (const auto& [header, bitmap] : HeaderBitmaps)
        setBitmap(m_headers[header], bitmap);
}

QIcon CPSMRSTreeForm::TreeImage(int image) const
{
    return image >= 0 && image < int(m_images.size()) ? m_images[size_t(image)] : QIcon();
}

QString CPSMRSTreeForm::WarningText(int number) const
{
    return number >= 1 && number <= m_warningTexts.size() ? m_warningTexts.at(number - 1) : QString();
}

// ---- tree building

void CPSMRSTreeForm::BuildPLTree()
{
    // The form and the log are drawn once, when whole: items coloured or expanded while the
    // tree grows would each lay it out again, and every check would redraw the log.
    CLogView* log = PLTree::GetLogView();
    const bool formDrawn = updatesEnabled();
    const bool logDrawn = log && log->updatesEnabled();
    setUpdatesEnabled(false);
    if (log)
        log->setUpdatesEnabled(false);
    clearTree();
    const int filter = m_filter->currentIndex() >= 0 ? m_filter->currentData().toInt() : -1;
    if (log)
        log->ClearLog();
    if (m_document) {
        const RisksAssessmentSpace::CAccessPoints& points = m_document->GetAccessPointsArray();
        for (int position = 0; position < points.GetCount(); ++position) {
            const CRiskZone* point = points.GetAt(position);
            if (point && (filter == -1 || point->GetID() == filter))
                insertAccessPoint(position);
        }
        // Opened once all are in: the tree keeps an index of each opened item up to date
        // through every later insertion.
        for (int top = 0; top < m_tree->topLevelItemCount(); ++top)
            m_tree->topLevelItem(top)->setExpanded(true);
    }
    if (log)
        log->setUpdatesEnabled(logDrawn);
    setUpdatesEnabled(formDrawn);
}

void CPSMRSTreeForm::clearTree()
{
    m_nodeMap.clear();
    {
        const QSignalBlocker quiet(m_tree);
        m_tree->DeleteAllItems();
    }
    // The removal announces no change of selection: what was shown for the selected item
    // would stay, an element's page taking edits that reach nothing.
    if (CPerformanceLevel* nodeView = PLTree::GetNodePLView())
        nodeView->RemoveAllPages();
    ResetValuePanel();
    showLevelNames();
}

void CPSMRSTreeForm::insertAccessPoint(int position)
{
    const CRiskZone& point = *m_document->GetAccessPointsArray().GetAt(position);
    PLTreeNodeData record;
    record.kind = PLTreeNodeData::NODE_ZONE;
    record.accessPoint = position;
    // The branch is built apart and joins the tree whole: an item added to a branch in the tree
    // is announced to the view, one added to a branch apart is not.
    QTreeWidgetItem* item = newNode(QStringLiteral("%1 - %2").arg(point.GetAccessPointTag(), point.GetDescription()),
                                    AccessPointImage, record);
    m_tree->SetItemBold(item, true);
    insertAssessment(item, record);
    for (int sf = 0; sf < point.GetSFCount(); ++sf) {
        record.kind = PLTreeNodeData::NODE_ZONEFUNC;
        record.sfPosition = sf;
        insertSafetyFunction(item, record);
    }
    const QSignalBlocker quiet(m_tree);
    m_tree->addTopLevelItem(item);
}

void CPSMRSTreeForm::insertAssessment(QTreeWidgetItem* accessPointItem, const PLTreeNodeData& zoneRecord)
{
    const CRiskZone& point = *m_document->GetAccessPointsArray().GetAt(zoneRecord.accessPoint);
    const auto& hazards = point.GetGenericRiskData();
    const auto& tasks = point.GetModesLst();
    if (tasks.empty())
        return;
    const CMovrekAppServices* services = PLTree::Services();
    const int hazardImage = FirstHazardImage + std::clamp(point.GetMaxZoneHazardPerfLevel(), 0, 5);
    for (int taskPosition = 0; taskPosition < int(tasks.size()); ++taskPosition) {
        const RisksAssessmentSpace::ModeData& task = *tasks[size_t(taskPosition)];
        PLTreeNodeData record = zoneRecord;
        record.kind = PLTreeNodeData::NODE_MODE;
        record.task = taskPosition;
        QTreeWidgetItem* taskItem = InsertNode(accessPointItem, task.GetDescription(), TaskImage, record);
        for (int k = 0; k < int(hazards.size()); ++k) {
            QString description;
            if (services)
                services->GetRiskDescByCode(hazards[size_t(k)]->GetCode(), description);
            record.kind = PLTreeNodeData::NODE_RISK;
            record.index = k;
            record.measure = -1;
            QTreeWidgetItem* hazardItem = InsertNode(taskItem, description, hazardImage, record);
            const RisksAssessmentSpace::RiskData* hazard = task.GetCount() > 0 ? task.GetAt(k) : nullptr;
            if (!hazard || !hazard->GetMCData())
                continue;
            for (int m = 0; m < hazard->GetMCCount(); ++m) {
                const RisksAssessmentSpace::MCData* measure = hazard->GetMCAt(m);
                if (!measure || !measure->HasOptions())
                    continue;
                QString option;
                if (!services || !services->GetMCDescriptionByID(measure->GetOptionAt(0), option))
                    option = QString::fromUtf8("Error no hay descripción");
                PLTreeNodeData measureRecord = record;
                measureRecord.kind = PLTreeNodeData::NODE_MC;
                measureRecord.measure = m;
                InsertNode(hazardItem, option, MeasureImage, measureRecord);
            }
        }
    }
}

QString CPSMRSTreeForm::sfItemText(const CRiskZone& accessPoint, const FuncData& sf) const
{
    QString references;
    if (accessPoint.GetMCRefStrings(sf.GetCode(), references) > 0)
        return QStringLiteral("%1 - %2 ").arg(sf.GetName(), references);
    return sf.GetName();
}

void CPSMRSTreeForm::insertSafetyFunction(QTreeWidgetItem* accessPointItem, const PLTreeNodeData& record)
{
    const PLTreeNodeObjects objects = ResolveNode(m_document, record);
    if (!objects.sf)
        return;
    QTreeWidgetItem* item = InsertNode(accessPointItem, sfItemText(*objects.accessPoint, *objects.sf), SFImage, record);
    // The branch is checked once, before its function: the subsystems' correct marks decide the
    // function's values, and the function's check reads its PL from the values shown.
    const QScopedValueRollback<bool> deferred(m_checksDeferred, true);
    RefreshSFSubsystems(item);
    verifySFSubsystems(objects.sf, item);
    ShowSFValues(FindNodeData(item), objects.sf);
    VerifySF(objects.sf, item);
}

void CPSMRSTreeForm::RefreshSFSubsystems(QTreeWidgetItem* sfItem)
{
    const PLTreeNodeData* sfRecord = FindNodeData(sfItem);
    if (!sfRecord || sfRecord->kind != PLTreeNodeData::NODE_ZONEFUNC || sfRecord->sfPosition < 0)
        return;
    RemoveChildren(sfItem);
    const PLTreeNodeData base = *sfRecord;
    const PLTreeNodeObjects objects = ResolveNode(m_document, base);
    if (!objects.sf || !objects.sf->GetSubsistemas())
        return;
    int position = 0;
    for (const std::unique_ptr<Subsistema>& subsystem : *objects.sf->GetSubsistemas()) {
        PLTreeNodeData record = base;
        record.kind = PLTreeNodeData::NODE_SUBSYSTEM;
        record.subsystemPosition = position++;
        QTreeWidgetItem* item = InsertNode(sfItem, subsystem->GetName(), SubsystemImage, record);
        if (!subsystem->IsPLDirect())
            InsertChannelItems(item, subsystem->GetCategory());
        if (!m_checksDeferred)
            VerifySubsystem(subsystem.get(), item);
    }
}

void CPSMRSTreeForm::InsertChannelItems(QTreeWidgetItem* subsystemItem, int category)
{
    const PLTreeNodeData* subsystemRecord = FindNodeData(subsystemItem);
    if (!subsystemRecord)
        return;
    const PLTreeNodeData base = *subsystemRecord;
    const auto insertChannel = [&](int kind, int index, const QString& name, int image) {
        PLTreeNodeData record = base;
        record.kind = kind;
        record.channelIndex = index;
        RefreshChannelBlocks(InsertNode(subsystemItem, name, image, record));
    };
    insertChannel(PLTreeNodeData::NODE_CHANNEL, PLTreeNodeData::FirstChannel, m_channel1, ChannelImage);
    if (category == Category2)
        insertChannel(PLTreeNodeData::NODE_TESTCHANNEL, PLTreeNodeData::TestChannel, m_testChannel, TestChannelImage);
    else if (category == Category3 || category == Category4)
        insertChannel(PLTreeNodeData::NODE_CHANNEL, PLTreeNodeData::SecondChannel, m_channel2, ChannelImage);
}

void CPSMRSTreeForm::RefreshChannelBlocks(QTreeWidgetItem* channelItem)
{
    const PLTreeNodeData* channelRecord = FindNodeData(channelItem);
    if (!channelRecord)
        return;
    const PLTreeNodeData base = *channelRecord;
    SCanal* channel = ResolveNode(m_document, base).channel;
    if (!channel)
        return;
    int position = 0;
    for (Bloque& block : channel->GetBlockLst()) {
        PLTreeNodeData record = base;
        record.kind = PLTreeNodeData::NODE_BLOCK;
        record.blockPosition = position++;
        QTreeWidgetItem* item = InsertNode(channelItem, block.GetName(), BlockImage, record);
        InsertBlockElements(item);
        ShowBlockValues(&block, true);
        if (!m_checksDeferred)
            VerifyBlock(&block, item);
    }
}

void CPSMRSTreeForm::InsertBlockElements(QTreeWidgetItem* blockItem)
{
    const PLTreeNodeData* blockRecord = FindNodeData(blockItem);
    if (!blockRecord)
        return;
    const PLTreeNodeData base = *blockRecord;
    Bloque* block = ResolveNode(m_document, base).block;
    if (!block || (block->GetMTTFdFrom() == BlockMTTFdDirect && block->GetDCFrom() == BlockDCDirect))
        return;
    int position = 0;
    for (BElement& element : block->GetElementList()) {
        PLTreeNodeData record = base;
        record.kind = PLTreeNodeData::NODE_ELEMENT;
        record.elementPosition = position++;
        QTreeWidgetItem* item = InsertNode(blockItem, element.GetName(), ElementImage, record);
        if (!m_checksDeferred)
            VerifyElement(&element, item);
    }
}

void CPSMRSTreeForm::RefreshBlockElements(QTreeWidgetItem* blockItem)
{
    if (!blockItem)
        return;
    RemoveChildren(blockItem);
    const Bloque* block = GetSelectedBlock();
    if (!block || (block->GetMTTFdFrom() == BlockMTTFdDirect && block->GetDCFrom() == BlockDCDirect))
        return;
    InsertBlockElements(blockItem);
    blockItem->setExpanded(true);
}

void CPSMRSTreeForm::RefreshSubsystemChannels(QTreeWidgetItem* subsystemItem)
{
    if (!subsystemItem)
        return;
    RemoveChildren(subsystemItem);
    const Subsistema* subsystem = GetSelectedSubsystem();
    if (!subsystem || subsystem->IsPLDirect() || subsystem->IsFaultExclusion(*subsystem, 0))
        return;
    InsertChannelItems(subsystemItem, subsystem->GetCategory());
    subsystemItem->setExpanded(true);
}

// ---- records

const PLTreeNodeData* CPSMRSTreeForm::FindNodeData(const QTreeWidgetItem* item) const
{
    const auto found = m_nodeMap.find(item);
    return found == m_nodeMap.end() ? nullptr : &found->second;
}

PLTreeNodeObjects CPSMRSTreeForm::NodeObjects(const QTreeWidgetItem* item) const
{
    const PLTreeNodeData* record = FindNodeData(item);
    return record ? ResolveNode(m_document, *record) : PLTreeNodeObjects{};
}

QTreeWidgetItem* CPSMRSTreeForm::FindItem(const PLTreeNodeData& record) const
{
    for (const auto& [item, held] : m_nodeMap)
        if (held == record)
            return const_cast<QTreeWidgetItem*>(item);
    return nullptr;
}

namespace {
// An item that shows the form's picture of its image index rather than a copy of its own: a
// tree of tens of thousands of nodes is built on every structural change.
class TreeNodeItem : public QTreeWidgetItem
{
public:
    TreeNodeItem(const QString& text, int image, const std::vector<QIcon>& images)
        : QTreeWidgetItem(QStringList(text)), m_image(image), m_images(images)
    {
    }
    QVariant data(int column, int role) const override
    {
        if (column == 0 && role == CustomUICtrls::CTreeCtrlX::ImageRole)
            return m_image;
        if (column == 0 && role == Qt::DecorationRole && m_image >= 0 && m_image < int(m_images.size()))
            return m_images[size_t(m_image)];
        return QTreeWidgetItem::data(column, role);
    }

private:
    int m_image;
    const std::vector<QIcon>& m_images;
};
} // namespace

QTreeWidgetItem* CPSMRSTreeForm::newNode(const QString& text, int image, const PLTreeNodeData& record)
{
    auto* item = new TreeNodeItem(text, image, m_images);
    m_nodeMap[item] = record;
    return item;
}

QTreeWidgetItem* CPSMRSTreeForm::InsertNode(QTreeWidgetItem* parent, const QString& text, int image,
                                            const PLTreeNodeData& record)
{
    QTreeWidgetItem* item = newNode(text, image, record);
    const QSignalBlocker quiet(m_tree);
    if (parent)
        parent->addChild(item);
    else
        m_tree->addTopLevelItem(item);
    return item;
}

void CPSMRSTreeForm::removeRecords(QTreeWidgetItem* item)
{
    for (int child = 0; child < item->childCount(); ++child)
        removeRecords(item->child(child));
    m_nodeMap.erase(item);
}

void CPSMRSTreeForm::RemoveNode(QTreeWidgetItem* item)
{
    if (!item)
        return;
    removeRecords(item);
    m_tree->DeleteItemAndData(item);
}

void CPSMRSTreeForm::RemoveChildren(QTreeWidgetItem* item)
{
    if (!item)
        return;
    while (item->childCount() > 0)
        RemoveNode(item->child(item->childCount() - 1));
}

void CPSMRSTreeForm::SyncRecords(QTreeWidgetItem* item)
{
    if (const PLTreeNodeData* record = FindNodeData(item))
        syncSubtree(item, *record);
}

void CPSMRSTreeForm::syncSubtree(QTreeWidgetItem* item, const PLTreeNodeData& record)
{
    int ordinal[11] = {};
    for (int child = 0; child < item->childCount(); ++child) {
        QTreeWidgetItem* childItem = item->child(child);
        const auto found = m_nodeMap.find(childItem);
        if (found == m_nodeMap.end())
            continue;
        PLTreeNodeData& held = found->second;
        PLTreeNodeData synced = record;
        synced.kind = held.kind;
        const int position = ordinal[std::clamp(held.kind, 0, 10)]++;
        switch (held.kind) {
        case PLTreeNodeData::NODE_ZONEFUNC: synced.sfPosition = position; break;
        case PLTreeNodeData::NODE_MODE: synced.task = position; break;
        case PLTreeNodeData::NODE_RISK: synced.index = held.index; break;
        case PLTreeNodeData::NODE_MC: synced.measure = held.measure; break;
        case PLTreeNodeData::NODE_SUBSYSTEM: synced.subsystemPosition = position; break;
        case PLTreeNodeData::NODE_CHANNEL:
        case PLTreeNodeData::NODE_TESTCHANNEL: synced.channelIndex = held.channelIndex; break;
        case PLTreeNodeData::NODE_BLOCK: synced.blockPosition = position; break;
        case PLTreeNodeData::NODE_ELEMENT: synced.elementPosition = position; break;
        default: break;
        }
        held = synced;
        syncSubtree(childItem, synced);
    }
}

// ---- selection lookups

QTreeWidgetItem* CPSMRSTreeForm::SelectedItem() const
{
    return m_tree->currentItem();
}

const PLTreeNodeData* CPSMRSTreeForm::selectedRecordOfKind(std::initializer_list<int> kinds) const
{
    const PLTreeNodeData* record = FindNodeData(SelectedItem());
    if (!record)
        return nullptr;
    for (int kind : kinds)
        if (record->kind == kind)
            return record;
    return nullptr;
}

FuncData* CPSMRSTreeForm::GetSelectedSF() const
{
    const PLTreeNodeData* record = selectedRecordOfKind({PLTreeNodeData::NODE_ZONEFUNC});
    return record ? ResolveNode(m_document, *record).sf : nullptr;
}

Subsistema* CPSMRSTreeForm::GetSelectedSubsystem() const
{
    const PLTreeNodeData* record = selectedRecordOfKind({PLTreeNodeData::NODE_SUBSYSTEM});
    return record ? ResolveNode(m_document, *record).subsystem : nullptr;
}

Subsistema* CPSMRSTreeForm::GetParentSubsystem() const
{
    const QTreeWidgetItem* selected = SelectedItem();
    const PLTreeNodeData* parent = FindNodeData(selected ? selected->parent() : nullptr);
    return parent && parent->kind == PLTreeNodeData::NODE_SUBSYSTEM ? ResolveNode(m_document, *parent).subsystem
                                                                    : nullptr;
}

Subsistema* CPSMRSTreeForm::GetElementSubsystem() const
{
    const QTreeWidgetItem* item = SelectedItem();
    for (int up = 0; up < 3 && item; ++up)
        item = item->parent();
    const PLTreeNodeData* record = FindNodeData(item);
    return record && record->kind == PLTreeNodeData::NODE_SUBSYSTEM ? ResolveNode(m_document, *record).subsystem
                                                                    : nullptr;
}

SCanal* CPSMRSTreeForm::GetSelectedChannel() const
{
    const PLTreeNodeData* record =
        selectedRecordOfKind({PLTreeNodeData::NODE_CHANNEL, PLTreeNodeData::NODE_TESTCHANNEL});
    return record ? ResolveNode(m_document, *record).channel : nullptr;
}

SCanal* CPSMRSTreeForm::GetChannelOfItem(const QTreeWidgetItem* item) const
{
    const PLTreeNodeData* record = FindNodeData(item);
    if (!record || record->channelIndex < 0)
        return nullptr;
    return ResolveNode(m_document, *record).channel;
}

Bloque* CPSMRSTreeForm::GetSelectedBlock() const
{
    const PLTreeNodeData* record = selectedRecordOfKind({PLTreeNodeData::NODE_BLOCK});
    return record ? ResolveNode(m_document, *record).block : nullptr;
}

Bloque* CPSMRSTreeForm::GetParentBlock() const
{
    const QTreeWidgetItem* selected = SelectedItem();
    const PLTreeNodeData* parent = FindNodeData(selected ? selected->parent() : nullptr);
    return parent && parent->kind == PLTreeNodeData::NODE_BLOCK ? ResolveNode(m_document, *parent).block : nullptr;
}

BElement* CPSMRSTreeForm::GetSelectedElement() const
{
    const PLTreeNodeData* record = selectedRecordOfKind({PLTreeNodeData::NODE_ELEMENT});
    return record ? ResolveNode(m_document, *record).element : nullptr;
}

QTreeWidgetItem* CPSMRSTreeForm::FindSFItem() const
{
    for (QTreeWidgetItem* item = SelectedItem(); item; item = item->parent()) {
        const PLTreeNodeData* record = FindNodeData(item);
        if (record && record->kind == PLTreeNodeData::NODE_ZONEFUNC)
            return item;
    }
    return nullptr;
}

// ---- texts

QString CPSMRSTreeForm::GetDCLevelText(double dc) const
{
    if (dc < 60)
        return m_dcNone;
    if (dc < 90)
        return m_dcLow;
    if (dc < 99)
        return m_dcMedium;
    return m_dcHigh;
}

QString CPSMRSTreeForm::GetMTTFdLevelText(double mttfd) const
{
    if (mttfd < 3)
        return m_mttfdInvalid;
    if (mttfd < 10)
        return m_mttfdLow;
    if (mttfd < 30)
        return m_mttfdMedium;
    return m_mttfdHigh;
}

// ---- services of the pages

void CPSMRSTreeForm::SetDocumentModified(bool modified)
{
    if (m_document)
        m_document->SetModifiedFlag(modified);
}

int CPSMRSTreeForm::AskForResizePicture(std::unique_ptr<CPicture>& picture)
{
    const CMovrekAppServices* services = PLTree::Services();
    if (!m_document || !services)
        return 0;
    return CMovrekDoc::AskForResizePicture(picture, int(services->GetMaxSamplingXRes()),
                                           int(services->GetMaxSamplingYRes()), 0);
}

// ---- controls

CMFCButtonEx* CPSMRSTreeForm::GetHeader(Header header) const
{
    const auto found = m_headers.find(header);
    return found == m_headers.end() ? nullptr : found->second;
}

CColorStaticST* CPSMRSTreeForm::GetValueField(ValueField field) const
{
    const auto found = m_fields.find(field);
    return found == m_fields.end() ? nullptr : found->second;
}

void CPSMRSTreeForm::SetValueField(ValueField field, const QString& text, const QColor& background)
{
    CColorStaticST* control = GetValueField(field);
    if (!control)
        return;
    control->setText(text);
    control->SetBkColor(RGBValue(background.red(), background.green(), background.blue()));
}

bool CPSMRSTreeForm::ShowsErrorColor(ValueField field) const
{
    const CColorStaticST* control = GetValueField(field);
    return control && control->GetBkColor() == RGBValue(ErrorColor.red(), ErrorColor.green(), ErrorColor.blue());
}
