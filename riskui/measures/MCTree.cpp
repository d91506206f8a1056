#include "riskui/measures/MCTree.h"

#include "riskui/measures/MeasureTreeTexts.h"

#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "app/LanguageSections.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "platform/ColorRef.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskdata/userDefHRN.h"

#include <QKeyEvent>
#include <QStringBuilder>

using namespace RisksAssessmentSpace;
using PerformanceLevelCalculation::CommonSFData;
using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::FuncDataPLGfx;

namespace RiskAssessmentUI {

namespace {

const QString LayoutUi = QStringLiteral("RODEDEZAV_UI");

// The bitmap of each node image, in image order; the task line's picture serves twice.
constexpr int NodeBitmaps[MCTree::ImageCount] = {162, 195, 164, 300, 301, 302, 303, 303, 306,
                                                 305, 307, 326, 331, 332, 362, 364, 363, 365};

// "Calculation of Initial HRN: " before a band: the label is the form's, which may end in the
// colon that the line puts itself.
QString hrnLinePrefix(const QString& label)
{
    return (label.endsWith(QLatin1Char(':')) ? label.chopped(1) : label) + QStringLiteral(": ");
}

// "A07.": the access point's tag, to which a hazard's place in its list (from 1) is added.
QString hazardTagStem(const CRiskZone& point)
{
    return point.GetAccessPointTag() + QLatin1Char('.');
}

QString hazardText(const QString& tag, int code, const RiskData& hazard)
{
    QString known;
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services || !services->GetRiskDescByCode(code, known))
        return QStringLiteral("<Unknown risk>");
    return tag % QLatin1String(" - ") % hazard.GetDescription();
}

// A node that keeps its text, font, kind, data and index as plain values: a tree of the whole
// project holds tens of thousands of nodes, and each value kept by the node itself is an
// allocation fewer when the tree is filled.
class MCTreeItem : public QTreeWidgetItem
{
public:
    MCTreeItem(QString text, int image, const QIcon& icon)
        : QTreeWidgetItem(UserType)
        , m_text(std::move(text))
        , m_icon(icon)
        , m_image(image)
    {
    }

    QVariant data(int column, int role) const override
    {
        if (column != 0)
            return QTreeWidgetItem::data(column, role);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return m_text;
        case Qt::FontRole:
            return m_font;
        case Qt::DecorationRole:
            return m_icon;
        case MCTree::ImageRole:
            return m_image;
        case Qt::UserRole:
            return m_hasData ? QVariant(m_data) : QVariant();
        case MCTree::HazardIndexRole:
        case MCTree::SFIdRole:
            return role == m_valueRole ? QVariant(m_value) : QVariant();
        default:
            return QTreeWidgetItem::data(column, role);
        }
    }

    void setData(int column, int role, const QVariant& value) override
    {
        if (column != 0) {
            QTreeWidgetItem::setData(column, role, value);
            return;
        }
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            m_text = value.toString();
            break;
        case Qt::FontRole:
            m_font = value;
            break;
        case Qt::UserRole:
            m_hasData = value.isValid();
            m_data = value.toULongLong();
            return;
        case MCTree::HazardIndexRole:
        case MCTree::SFIdRole:
            m_valueRole = value.isValid() ? role : 0;
            m_value = value.toLongLong();
            return;
        default:
            QTreeWidgetItem::setData(column, role, value);
            return;
        }
        // What the view shows changed.
        if (treeWidget())
            emitDataChanged();
    }

private:
    QString m_text;
    QVariant m_font;
    const QIcon& m_icon;
    int m_image;
    bool m_hasData = false;
    int m_valueRole = 0;
    qulonglong m_data = 0;
    qlonglong m_value = 0;
};

QColor windowTextColor(const QWidget& widget)
{
    return widget.palette().color(QPalette::WindowText);
}

} // namespace

MCTree::MCTree(QWidget* parent)
    : CTreeCtrlX(parent)
    , m_displayOptions()
    , m_initialHRNPrefix(hrnLinePrefix(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_TABINITIALHRN"),
                                                             QStringLiteral("Calculation of Initial HRN:"))))
    , m_finalHRNPrefix(hrnLinePrefix(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_TABFINALHRN"),
                                                           QStringLiteral("Calculation of Final HRN:"))))
    , m_taskLabel(IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_TASK"), QStringLiteral("Task:")))
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setIconSize(QSize(16, 16));
    for (int image = 0; image < ImageCount; ++image)
        m_images[size_t(image)] = QIcon(QPixmap::fromImage(
            CProgramResources::LoadBitmap(NodeBitmaps[image], QSize(16, 16), CProgramResources::LoadTransparent)));
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) { onSelectionMoved(current); });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (ImageOf(item) == SFImage)
            ProcessItemClick(item, false);
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { ProcessItemClick(item, true); });
}

// The nodes go before the pictures they show.
MCTree::~MCTree()
{
    DeleteAllItems();
}

void MCTree::SetDeviceDetail(bool on)
{
    m_deviceDetail = on;
    // Only the device groups name them: a tree without them needs no layout texts.
    if (on && m_inputsLabel.isNull()) {
        m_inputsLabel = IAppInterface::TextOf(LayoutUi, QStringLiteral("ELEMENT_INPUT"), QStringLiteral(""));
        m_logicLabel = IAppInterface::TextOf(LayoutUi, QStringLiteral("PANE_LOGIC"), QStringLiteral(""));
        m_outputsLabel = IAppInterface::TextOf(LayoutUi, QStringLiteral("ELEMENT_OUTPUT"), QStringLiteral(""));
    }
}

bool MCTree::IsFilterInfoActive(int index) const
{
    return index < 0 || size_t(index) >= m_displayOptions.size() || m_displayOptions[size_t(index)] == 1;
}

int MCTree::ImageOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, ImageRole).toInt() : -1;
}

int MCTree::HazardIndexOf(const QTreeWidgetItem* hazardItem)
{
    return hazardItem ? hazardItem->data(0, HazardIndexRole).toInt() : -1;
}

ModeData* MCTree::GetModeForRiskNode(const QTreeWidgetItem* item) const
{
    return item ? DataOf<ModeData>(item->parent()) : nullptr;
}

CRiskZone* MCTree::GetAccessPointForRiskNode(const QTreeWidgetItem* item) const
{
    return item && item->parent() ? DataOf<CRiskZone>(item->parent()->parent()) : nullptr;
}

QTreeWidgetItem* MCTree::newItem(QTreeWidgetItem* parent, const QString& text, int image) const
{
    auto* item = new MCTreeItem(text, image, m_images[size_t(image)]);
    if (parent)
        parent->addChild(item);
    return item;
}

// ---------------------------------------------------------------- building

QTreeWidgetItem* MCTree::NewAccessPointItem(CRiskZone* point) const
{
    if (!point)
        return nullptr;
    QTreeWidgetItem* item = newItem(nullptr, MeasureTreeTexts::AccessPointLabel(*point), AccessPointImage);
    setData(item, point);
    return item;
}

QTreeWidgetItem* MCTree::AddAccessPoint(CRiskZone* point)
{
    QTreeWidgetItem* item = NewAccessPointItem(point);
    if (item)
        addTopLevelItem(item);
    return item;
}

QTreeWidgetItem* MCTree::AddMode(QTreeWidgetItem* accessPointItem, const ModeData* mode)
{
    if (!accessPointItem || !mode || mode->GetCount() == 0)
        return nullptr;
    QTreeWidgetItem* modeItem = newItem(accessPointItem, mode->GetDescription(), ModeImage);
    setData(modeItem, mode);
    if (const CRiskZone* point = DataOf<CRiskZone>(accessPointItem)) {
        const QString stem = hazardTagStem(*point);
        const auto& entries = point->GetGenericRiskData();
        for (size_t i = 0; i < entries.size(); ++i) {
            const RiskData* hazard = mode->GetAt(int(i));
            const QString tag = stem % QString::number(i + 1);
            if (QTreeWidgetItem* hazardItem = AddRiskNode(modeItem, int(i), entries[i]->GetCode(), hazard, tag))
                AddRiskMCs(hazardItem, hazard);
        }
    }
    return modeItem;
}

QTreeWidgetItem* MCTree::AddRiskNode(QTreeWidgetItem* modeItem, int hazardIndex, int hazardCode, const RiskData* hazard,
                                     const QString& tag)
{
    if (!modeItem || !hazard || (!hazard->IsApplied() && HideNonApplicableRisks()))
        return nullptr;
    QTreeWidgetItem* item = newItem(modeItem, hazardText(tag, hazardCode, *hazard), HazardImage);
    setData(item, hazard);
    item->setData(0, HazardIndexRole, hazardIndex);
    colorHazard(item, *hazard);
    return item;
}

void MCTree::colorHazard(QTreeWidgetItem* hazardItem, const RiskData& hazard)
{
    if (!hazard.IsApplied())
        SetItemColor(hazardItem, palette().color(QPalette::Disabled, QPalette::WindowText));
    else if (FindItemColor(hazardItem))
        SetItemColor(hazardItem, windowTextColor(*this));
}

bool MCTree::AddRiskMCs(QTreeWidgetItem* hazardItem, const RiskData* hazard)
{
    if (!hazard)
        return false;
    if (!hazard->IsApplied() && HideNonApplicableRisks())
        return true;
    if (hazard->IsApplied() && DisplayHRNValues())
        InsertHRNData(hazardItem, hazard);
    InsertTask(hazardItem, hazard);
    if (const MCList* measures = hazard->GetMCData())
        for (const auto& measure : *measures)
            if (measure)
                addMeasure(hazardItem, *measure);
    return true;
}

QTreeWidgetItem* MCTree::InsertHRNData(QTreeWidgetItem* hazardItem, const RiskData* hazard)
{
    if (!hazardItem || !hazard || !m_document)
        return nullptr;
    const userDefHRN& scoring = m_document->GetHRNFactorsObj();
    const auto addLine = [&](const QString& prefix, int band) {
        quint32 color = 0;
        QString description;
        const bool known = scoring.GetHRNColorByCode(band, color, description);
        QTreeWidgetItem* line = newItem(hazardItem, known ? prefix + description : prefix,
                                        scoring.IsHRNNegligible(band) ? HRNNegligibleImage : HRNImage);
        return std::pair{line, known ? toQColor(color) : windowTextColor(*this)};
    };
    addLine(m_initialHRNPrefix, hazard->BandToShow(userDefHRN::HRNInitial, scoring));
    const auto [finalLine, color] = addLine(m_finalHRNPrefix, hazard->BandToShow(userDefHRN::HRNFinal, scoring));
    SetItemColor(finalLine, color);
    SetItemBold(finalLine, true);
    return finalLine;
}

QTreeWidgetItem* MCTree::InsertTask(QTreeWidgetItem* hazardItem, const RiskData*)
{
    const ModeData* mode = GetModeForRiskNode(hazardItem);
    const CRiskZone* point = GetAccessPointForRiskNode(hazardItem);
    QString name, description, bodyPart;
    if (!mode || !point || !point->GetTaskData(mode->GetTaskId(), name, description, bodyPart))
        return nullptr;
    QTreeWidgetItem* item = newItem(hazardItem, QStringLiteral("%1 %2").arg(m_taskLabel, name), TaskImage);
    item->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(qulonglong(mode->GetTaskId())));
    return item;
}

void MCTree::addMeasure(QTreeWidgetItem* hazardItem, const MCData& measure)
{
    if (!measure.OptionArrayIsValidAndNotEmpty())
        return;
    QString text = MeasureTreeTexts::OptionDescription(measure.GetOptionAt(0));
    if (!measure.GetRefElement().isEmpty())
        text += QStringLiteral(", (%1)").arg(measure.GetRefElement());
    QTreeWidgetItem* measureItem = newItem(hazardItem, text, MeasureImage);
    SetItemBold(measureItem, true);
    if (DisplayMCInfo())
        for (int option = 1; option < measure.GetOptionsCount(); ++option)
            addLines(measureItem, MeasureTreeTexts::OptionDescription(measure.GetOptionAt(option)), OptionImage,
                     OptionImage, nullptr);
    if (DisplayMCResult() && !measure.GetResultStr().isEmpty())
        addLines(measureItem, measure.GetResultStr(), ResultImage, ResultLineImage, &measure);
    if (DisplayResultInfo() && !measure.GetInfoStr().isEmpty()) {
        QTreeWidgetItem* info = newItem(measureItem, measure.GetInfoStr(), InfoImage);
        setData(info, &measure);
        SetItemColor(info, QColor(InfoColor));
    }
    if (DisplayPLr())
        InsertPLr(measureItem, &measure);
    if (measure.GetSFId() != 0)
        addLinkedSF(measureItem, measure);
}

QTreeWidgetItem* MCTree::addLines(QTreeWidgetItem* parent, const QString& text, int firstImage, int image,
                                  const MCData* data)
{
    QTreeWidgetItem* first = nullptr;
    for (const QString& line : MeasureTreeTexts::TextLines(text)) {
        QTreeWidgetItem* item = newItem(parent, line, first ? image : firstImage);
        if (data)
            setData(item, data);
        if (!first)
            first = item;
    }
    return first;
}

QTreeWidgetItem* MCTree::InsertPLr(QTreeWidgetItem* measureItem, const MCData* measure)
{
    if (!measureItem || !measure)
        return nullptr;
    return newItem(measureItem, QLatin1String("PLr: ") % MeasureTreeTexts::LevelName(m_document, measure->GetPLr()),
                   PLrImage);
}

void MCTree::addLinkedSF(QTreeWidgetItem* measureItem, const MCData& measure)
{
    CRiskZone* point = measureItem->parent() ? GetAccessPointForRiskNode(measureItem->parent()) : nullptr;
    if (!point || !m_document)
        return;
    switch (m_document->GetPLCalculationModule()) {
    case CMovrekDoc::StandardPLModel:
        AddSF(measureItem, point->GetSFByCode(measure.GetSFId()));
        break;
    case CMovrekDoc::PLDiagramModel:
        AddSF(measureItem, m_document->GetPLGfxData().GetSafetyFunctionById(long(measure.GetSFId())),
              long(measure.GetSFId()));
        break;
    }
}

void MCTree::AddSafetyFunctions(CRiskZone* point, QTreeWidgetItem* accessPointItem)
{
    if (!point || !accessPointItem || !m_document)
        return;
    switch (m_document->GetPLCalculationModule()) {
    case CMovrekDoc::StandardPLModel:
        // A function linked to a measure shows under that measure only.
        for (const auto& function : point->GetSFList())
            if (function && function->GetCode() == 0)
                AddSF(accessPointItem, function.get());
        break;
    case CMovrekDoc::PLDiagramModel: {
        std::vector<PerformanceLevelCalculation::SFPair> functions;
        m_document->GetPLGfxData().GetSafetyFunctionsbyAPId(point->GetID(), functions);
        for (const auto& [id, function] : functions)
            AddSF(accessPointItem, function, id);
        break;
    }
    }
}

QTreeWidgetItem* MCTree::AddSF(QTreeWidgetItem* parent, FuncData* function)
{
    if (!parent || !function)
        return nullptr;
    return newSFItem(parent, *function, function);
}

QTreeWidgetItem* MCTree::AddSF(QTreeWidgetItem* parent, FuncDataPLGfx* function, long id)
{
    if (!parent || !function)
        return nullptr;
    QTreeWidgetItem* item = newSFItem(parent, *function, function);
    item->setData(0, SFIdRole, qlonglong(id));
    return item;
}

QTreeWidgetItem* MCTree::newSFItem(QTreeWidgetItem* parent, CommonSFData& function, void* data)
{
    QTreeWidgetItem* item = newItem(parent, function.GetName(), SFImage);
    setData(item, data);
    if (m_deviceDetail)
        addDeviceGroups(item, function);
    return item;
}

void MCTree::addDeviceGroups(QTreeWidgetItem* sfItem, const CommonSFData& function)
{
    SetItemColor(sfItem, function.IsCorvaneListComplete() ? windowTextColor(*this) : QColor(255, 0, 0));
    const struct
    {
        int image;
        const QString& label;
        const CommonSFData::ComponentList* devices;
    } groups[] = {{InputsImage, m_inputsLabel, function.GetCorvaneInputDevices()},
                  {LogicImage, m_logicLabel, function.GetCorvaneLogicDevices()},
                  {OutputsImage, m_outputsLabel, function.GetCorvaneOutputDevices()}};
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    for (const auto& group : groups) {
        QTreeWidgetItem* groupItem = newItem(sfItem, group.label, group.image);
        for (const XMLComponent& device : *group.devices) {
            QString name;
            if (services && services->GetLayoutElementNameByType(device.id, name))
                newItem(groupItem, name, DeviceImage);
        }
    }
    ExpandDeviceGroups(sfItem);
}

void MCTree::ExpandDeviceGroups(QTreeWidgetItem* item)
{
    // A node outside the tree cannot keep its expansion: the caller adds it first.
    if (!item || item->treeWidget() != this)
        return;
    for (QTreeWidgetItem* node = item; node; node = GetNextLineItem(node)) {
        if (ImageOf(node) == SFImage || (ImageOf(node) >= InputsImage && ImageOf(node) <= OutputsImage))
            node->setExpanded(true);
        if (node == GetLastLineItemInSubTree(item))
            break;
    }
}

void MCTree::AddTopLevelItems(const QList<QTreeWidgetItem*>& items)
{
    addTopLevelItems(items);
    if (m_deviceDetail)
        for (QTreeWidgetItem* item : items)
            ExpandDeviceGroups(item);
}

// ---------------------------------------------------------------- finding

QTreeWidgetItem* MCTree::FindAccessPoint(const CRiskZone* point) const
{
    for (int i = 0; point && i < topLevelItemCount(); ++i)
        if (DataOf<CRiskZone>(topLevelItem(i)) == point)
            return topLevelItem(i);
    return nullptr;
}

QTreeWidgetItem* MCTree::FindMode(const ModeData* mode) const
{
    for (int i = 0; mode && i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem* root = topLevelItem(i);
        for (int child = 0; child < root->childCount(); ++child)
            if (ImageOf(root->child(child)) == ModeImage && DataOf<ModeData>(root->child(child)) == mode)
                return root->child(child);
    }
    return nullptr;
}

QTreeWidgetItem* MCTree::FindRisk(const ModeData* mode, int hazardIndex) const
{
    const QTreeWidgetItem* modeItem = FindMode(mode);
    for (int child = 0; modeItem && child < modeItem->childCount(); ++child)
        if (ImageOf(modeItem->child(child)) == HazardImage && HazardIndexOf(modeItem->child(child)) == hazardIndex)
            return modeItem->child(child);
    return nullptr;
}

QTreeWidgetItem* MCTree::FindRisk(const ModeData* mode, const RiskData* hazard) const
{
    const QTreeWidgetItem* modeItem = hazard ? FindMode(mode) : nullptr;
    for (int child = 0; modeItem && child < modeItem->childCount(); ++child)
        if (ImageOf(modeItem->child(child)) == HazardImage && DataOf<RiskData>(modeItem->child(child)) == hazard)
            return modeItem->child(child);
    return nullptr;
}

QTreeWidgetItem* MCTree::FindMC(const ModeData* mode, const RiskData* hazard, const MCData* measure) const
{
    const QTreeWidgetItem* hazardItem = measure ? FindRisk(mode, hazard) : nullptr;
    for (int m = 0; hazardItem && m < hazardItem->childCount(); ++m) {
        const QTreeWidgetItem* measureItem = hazardItem->child(m);
        if (ImageOf(measureItem) != MeasureImage)
            continue;
        for (int line = 0; line < measureItem->childCount(); ++line)
            if (DataOf<MCData>(measureItem->child(line)) == measure)
                return measureItem->child(line);
    }
    return nullptr;
}

int MCTree::FindSF(const void* function, std::vector<QTreeWidgetItem*>& found) const
{
    return FindItemsByDataAndImage(found, qulonglong(quintptr(function)), SFImage);
}

// ---------------------------------------------------------------- single changes

bool MCTree::UpdateAccessPoint(const CRiskZone* point)
{
    QTreeWidgetItem* item = FindAccessPoint(point);
    if (!item)
        return false;
    item->setText(0, MeasureTreeTexts::AccessPointLabel(*point));
    return true;
}

bool MCTree::UpdateRisk(const ModeData* mode, const RiskData* hazard)
{
    return UpdateRisk(FindRisk(mode, hazard));
}

bool MCTree::UpdateRisk(QTreeWidgetItem* hazardItem)
{
    const RiskData* hazard = DataOf<RiskData>(hazardItem);
    if (!hazard)
        return false;
    while (hazardItem->childCount() > 0)
        DeleteItemAndData(hazardItem->child(0));
    if (!hazard->IsApplied() && HideNonApplicableRisks())
        return DeleteRisk(GetModeForRiskNode(hazardItem), HazardIndexOf(hazardItem));
    const CRiskZone* point = GetAccessPointForRiskNode(hazardItem);
    const int index = HazardIndexOf(hazardItem);
    if (point && index >= 0 && size_t(index) < point->GetGenericRiskData().size())
        hazardItem->setText(0, hazardText(hazardTagStem(*point) % QString::number(index + 1),
                                          point->GetGenericRiskData()[size_t(index)]->GetCode(), *hazard));
    colorHazard(hazardItem, *hazard);
    return AddRiskMCs(hazardItem, hazard);
}

bool MCTree::UpdateSF(QTreeWidgetItem* item)
{
    if (ImageOf(item) != SFImage)
        return false;
    CommonSFData* function = item->data(0, SFIdRole).isValid()
                                 ? static_cast<CommonSFData*>(DataOf<FuncDataPLGfx>(item))
                                 : static_cast<CommonSFData*>(DataOf<FuncData>(item));
    if (!function)
        return false;
    item->setText(0, function->GetName());
    if (m_deviceDetail) {
        while (item->childCount() > 0)
            DeleteItemAndData(item->child(0));
        addDeviceGroups(item, *function);
    }
    return true;
}

bool MCTree::DeleteAccessPoint(const CRiskZone* point)
{
    return DeleteItemAndData(FindAccessPoint(point));
}

bool MCTree::DeleteMode(const ModeData* mode)
{
    QTreeWidgetItem* item = FindMode(mode);
    if (!item)
        return false;
    clearSelection();
    return DeleteItemAndData(item);
}

bool MCTree::DeleteRisk(const ModeData* mode, int hazardIndex)
{
    return DeleteItemAndData(FindRisk(mode, hazardIndex));
}

bool MCTree::DeleteSF(const void* function)
{
    std::vector<QTreeWidgetItem*> found;
    if (function)
        FindSF(function, found);
    return deleteNodes(found);
}

bool MCTree::DeleteSFById(long id)
{
    std::vector<QTreeWidgetItem*> found;
    for (QTreeWidgetItem* item = topLevelItem(0); item; item = GetNextLineItem(item))
        if (ImageOf(item) == SFImage && item->data(0, SFIdRole).isValid() && item->data(0, SFIdRole).toLongLong() == id)
            found.push_back(item);
    return deleteNodes(found);
}

bool MCTree::deleteNodes(const std::vector<QTreeWidgetItem*>& nodes)
{
    if (nodes.empty())
        return false;
    setUpdatesEnabled(false);
    clearSelection();
    for (QTreeWidgetItem* item : nodes)
        DeleteItemAndData(item);
    setUpdatesEnabled(true);
    return true;
}

// ---------------------------------------------------------------- display order and find

QTreeWidgetItem* MCTree::GetNextLineItem(QTreeWidgetItem* item) const
{
    return item ? nextInPreOrder(item) : nullptr;
}

QTreeWidgetItem* MCTree::GetPrevLineItem(QTreeWidgetItem* item) const
{
    return item ? previousInPreOrder(item) : nullptr;
}

QTreeWidgetItem* MCTree::GetLastLineItemInSubTree(QTreeWidgetItem* item)
{
    return lastInSubtree(item);
}

bool MCTree::FindOnTree(const QString& text, bool matchCase, bool wholeWord, bool down)
{
    QTreeWidgetItem* found = FindItemByText(text, matchCase, wholeWord, down);
    if (!found)
        return false;
    m_selectingFromFind = true;
    scrollToItem(found);
    setCurrentItem(found);
    m_selectingFromFind = false;
    return true;
}

// ---------------------------------------------------------------- clicks

bool MCTree::isEditAllowed() const
{
    return m_document && m_document->IsEditAllowed();
}

void MCTree::onSelectionMoved(QTreeWidgetItem* current)
{
    // Moving onto a safety function does not open its editor: a click, double click or Enter does.
    if (current && !m_selectingFromFind && ImageOf(current) != SFImage)
        ProcessItemClick(current, false);
}

void MCTree::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        ProcessItemClick(currentItem(), true);
        event->accept();
        return;
    }
    CTreeCtrlX::keyPressEvent(event);
}

void MCTree::ProcessItemClick(QTreeWidgetItem* item, bool doubleClick)
{
    IDocumentFrame* frame = m_document ? m_document->GetFrame() : nullptr;
    switch (ImageOf(item)) {
    case AccessPointImage:
        if (frame)
            frame->ShowAccessPointPreview(DataOf<CRiskZone>(item));
        break;
    case ModeImage:
        if (frame)
            frame->ShowAccessPointPreview(DataOf<CRiskZone>(item->parent()));
        break;
    case HazardImage:
        DisplayPicForRisk(item);
        break;
    case MeasureImage:
    case HRNImage:
    case HRNNegligibleImage:
        DisplayPicForMC(item);
        break;
    case InfoImage:
        if (!doubleClick) {
            DisplayPicForMC(item->parent());
        } else if (int rebuild = 0; EditMCDataInformation(item, rebuild) && rebuild) {
            emit fullUpdateRequested(DataOf<ModeData>(item->parent()->parent()->parent()),
                                     DataOf<RiskData>(item->parent()->parent()), DataOf<MCData>(item));
        }
        break;
    case ResultImage:
        if (doubleClick)
            DisplayPicForMC(item->parent());
        break;
    case OptionImage:
    case ResultLineImage:
    case PLrImage:
        DisplayPicForMC(item->parent());
        break;
    case SFImage:
        openSafetyFunctionEditor(item);
        break;
    default:
        break;
    }
}

void MCTree::openSafetyFunctionEditor(QTreeWidgetItem* item)
{
    if (!isEditAllowed())
        return;
    switch (m_document->GetPLCalculationModule()) {
    case CMovrekDoc::StandardPLModel:
        m_document->DoEditSafetyFunctionPLStandard(this, DataOf<FuncData>(item));
        break;
    case CMovrekDoc::PLDiagramModel:
        m_document->DoEditSafetyFunctionPLDiagram(this, DataOf<FuncDataPLGfx>(item));
        break;
    }
}

void MCTree::DisplayPicForRisk(QTreeWidgetItem* hazardItem)
{
    IDocumentFrame* frame = m_document ? m_document->GetFrame() : nullptr;
    CRiskZone* point = GetAccessPointForRiskNode(hazardItem);
    if (!frame || !point)
        return;
    const int index = HazardIndexOf(hazardItem);
    const auto& entries = point->GetGenericRiskData();
    frame->ShowHazardDetailPanes(index >= 0 && size_t(index) < entries.size() ? entries[size_t(index)].get() : nullptr);
    frame->ShowAccessPointPreview(point);
}

void MCTree::DisplayPicForMC(QTreeWidgetItem* item)
{
    if (item)
        DisplayPicForRisk(item->parent());
}

bool MCTree::EditMCDataInformation(QTreeWidgetItem* infoItem, int& rebuildNeeded)
{
    MCData* measure = DataOf<MCData>(infoItem);
    IDocumentDialogs* dialogs = m_document ? m_document->GetDialogs() : nullptr;
    if (!measure || !dialogs || !isEditAllowed())
        return false;
    TextInputRequest request;
    request.caption = IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_STATICADDINFO"),
                                            QStringLiteral("Additional information"));
    request.prompt = IAppInterface::TextOf(QStringLiteral("REPORT_MSG"), QStringLiteral("AINFO_LABEL"),
                                           QStringLiteral("Additional information:"));
    request.text = measure->GetInfoStr();
    request.limit = 4096;
    request.newLines = true;
    request.emptyAllowed = true;
    QString text;
    if (!dialogs->AskText(this, request, text))
        return false;
    measure->SetInfoStr(text);
    m_document->SetModifiedFlag(true);
    // A clone's or key's measures show under the other hazards of its group as well.
    const RiskData* hazard = infoItem->parent() ? DataOf<RiskData>(infoItem->parent()->parent()) : nullptr;
    rebuildNeeded = hazard && (hazard->IsClone() || hazard->IsKey()) ? 1 : 0;
    if (!rebuildNeeded)
        infoItem->setText(0, text);
    return true;
}

} // namespace RiskAssessmentUI
