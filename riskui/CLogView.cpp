#include "riskui/CLogView.h"

#include "app/CProgramResources.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridge.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layoutui/CLayoutViewBasic.h"
#include "platform/CImageList.h"
#include "platform/CWaitCursor.h"
#include "serialization/SafeFormat.h"

#include <QHeaderView>

#include <set>
#include <utility>

namespace RiskAssessmentUI {

namespace {

using namespace LayoutMatrixSpace;

struct LogFormatText
{
    const char* key;
    const char* english;
};

// By message format index.
constexpr LogFormatText LogFormatTexts[CLogView::FormatCount] = {
    {"LOG_NOLINK", "Element %s (%s) is not linked"},
    {"LOG_CONTAINEREMPTY", "Container element %s is empty"},
    {"LOG_INVLOGIC", "The expressi\u00f3n on logic block %s is invalid"},
    {"LOG_NOZONE", "Element %s (%s) has no zone assigned"},
    {"LOG_EXCLUDEDM", "Element %s (%s) is excluded from safety matrix"},
    {"LOG_AUTORESETRLB", "The input %s with autoreset has one or more reset logic block linked to it."},
    {"LOG_NOINPUTS", "The logic block %s has no inputs linked to it."},
    {"LOG_NOPLC", "The element %s (%s) has no PLC connected."},
    {"LOG_CONNOCON", "The connector %s is not fully connected."},
    {"LOG_OUTNOSFREF", "The output element %s has no associated Safety Function."},
    {"LOG_AUXRELNOSFREF", "The auxiliary relay %s has no associated Safety Function."},
    {"LOG_SFONSRSNOTONPL", "The referenced Safety Function %d does not exist on the graphic PL."},
    {"LOG_ELNOTINSF", "The element %s does not exist on the architecture of the Safety Function: %02d - %s."},
};

// The kinds' pictures and the colour each is drawn over.
constexpr struct
{
    int bitmap;
    QRgb mask;
} LogKindPictures[3] = {{1029, 0xFF000000}, {164, 0xFFC0C0C0}, {301, 0xFFC0C0C0}};

constexpr int LogFirstColumnWidth = 100;

// A row answers with the kind, text and picture it was made with. The whole log is made
// again on every change of the layout, and the item's own storage would copy each of them
// into a variant per column.
class LogRow : public QTreeWidgetItem
{
public:
    LogRow(const QString& kind, const QString& text, const QIcon& picture)
        : m_kind(kind), m_text(text), m_picture(picture)
    {
    }

    QVariant data(int column, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            if (column == 0)
                return m_kind;
            if (column == 1)
                return m_text;
        } else if (role == Qt::DecorationRole && column == 0) {
            return m_picture;
        }
        return QTreeWidgetItem::data(column, role);
    }

private:
    QString m_kind;
    QString m_text;
    QIcon m_picture;
};

} // namespace

CLogView::CLogView(QWidget* parent)
    : TUpdatableView<QTreeWidget>(parent)
    , m_images(std::make_unique<CImageList>())
{
    const char* kindKeys[3] = {"IDC_LOGSTOP", "IDC_LOGWARNING", "IDC_LOGINFO"};
    for (int kind = 0; kind < 3; ++kind)
        m_kindTexts[kind] = IAppInterface::TextOf(PlUi, QString::fromLatin1(kindKeys[kind]), QString());
    if (IAppInterface* app = IAppInterface::instance())
        app->GetLayoutElementNameByType(15, m_type15Name);
    for (int i = 0; i < FormatCount; ++i)
        m_formats[i] = IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QString::fromLatin1(LogFormatTexts[i].key),
                                             QString::fromUtf8(LogFormatTexts[i].english));

    m_images->Create(QSize(16, 16));
    for (int kind = 0; kind < 3; ++kind) {
        const auto& picture = LogKindPictures[kind];
        m_kindIcons[kind] = m_images->Icon(
            m_images->Add(CProgramResources::LoadBitmap(picture.bitmap, QSize(16, 16)), picture.mask));
    }

    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSortingEnabled(false);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
    setHeaderLabels({QStringLiteral("!"), IAppInterface::TextOf(PlUi, QStringLiteral("TXT_DESC"),
                                                                QStringLiteral("Description"))});
    setColumnWidth(0, LogFirstColumnWidth);
    setColumnWidth(1, LogFirstColumnWidth);
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { OnNMDblclk(indexOfTopLevelItem(item)); });
}

CLogView::~CLogView() = default;

void CLogView::resizeEvent(QResizeEvent* event)
{
    TUpdatableView<QTreeWidget>::resizeEvent(event);
    setColumnWidth(1, std::max(viewport()->width() - LogFirstColumnWidth, 0));
}

bool CLogView::event(QEvent* event)
{
    return HandleCommandEvent(event) || TUpdatableView<QTreeWidget>::event(event);
}

void CLogView::OnUpdate(QWidget*, qintptr hint, CObject*)
{
    if (hint != 1 && hint != 2)
        UpdateLog();
}

void CLogView::Clear()
{
    clear();
    m_messages.clear();
}

void CLogView::UpdateLog()
{
    CWaitCursor wait;
    setUpdatesEnabled(false);
    Clear();
    if (m_document) {
        m_rebuilding = true;
        ProcessLayoutElements(m_document->GetLayoutElementLst(), m_document->GetLayoutLinkLst());
        ProcessLayoutLinks(*m_document);
        m_rebuilding = false;
        addTopLevelItems(m_pendingRows);
        m_pendingRows.clear();
    }
    setUpdatesEnabled(true);
    m_refreshPending = false;
}

bool CLogView::AddStopMsg(const CLayoutObject* object, const QString& text)
{
    return AddLogMsg(object, text, KindStop);
}

bool CLogView::AddWarningMsg(const CLayoutObject* object, const QString& text)
{
    return AddLogMsg(object, text, KindWarning);
}

bool CLogView::AddInfoMsg(const CLayoutObject* object, const QString& text)
{
    return AddLogMsg(object, text, KindInfo);
}

bool CLogView::AddLogMsg(const CLayoutObject* object, const QString& text, int kind)
{
    errorItem item;
    item.kind = kind;
    if (object && object->IsLayoutElement()) {
        item.elementId = static_cast<const CLayoutElement*>(object)->GetId();
    } else if (object && object->IsLayoutLink()) {
        const auto* link = static_cast<const CLayoutLink*>(object);
        item.linkInputId = link->GetInputId();
        item.linkOutputId = link->GetOutputId();
    }
    m_messages.push_back(item);
    // A row's message is the entry of the same index: rows are only ever appended or all cleared.
    auto* row = new LogRow(m_kindTexts[kind], text, m_kindIcons[kind]);
    if (m_rebuilding)
        m_pendingRows << row;
    else
        addTopLevelItem(row);
    return true;
}

int CLogView::GetErrorMsgCount() const
{
    return int(std::ranges::count_if(m_messages, [](const errorItem& item) { return item.kind == KindStop; }));
}

QString CLogView::Message(int format, std::initializer_list<QVariant> arguments) const
{
    return SafeFormat(m_formats[format], arguments);
}

QString CLogView::TypeName(const CLayoutElement& element) const
{
    QString name;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetLayoutElementNameByType(element.GetType(), name);
    return name;
}

QString CLogView::ElementName(const CLayoutElement& element)
{
    return element.ComposeTag(1, element.GetContainer());
}

void CLogView::ProcessLayoutElements(const CLayoutObjectList& elements, const CLayoutObjectList& links)
{
    for (const CLayoutObject* object : elements) {
        if (!object || !object->IsLayoutElement())
            continue;
        const auto& element = static_cast<const CLayoutElement&>(*object);
        if (element.IsContainer()) {
            const auto& container = static_cast<const CLayoutContainer&>(element);
            if (VerifyContainerCount(&container))
                VerifyContainerElements(links, container);
        } else if (element.IsOutput() || element.IsInput()) {
            VerifyElement(links, element, [&element] {
                QString tag;
                element.GetTagId(tag);
                return tag;
            });
        } else if (element.IsLogicBlock()) {
            VerifyLogicBlock(links, static_cast<const CLayoutLogicBlock&>(element));
        } else if (element.IsBridge()) {
            VerifyBridge(static_cast<const CLayoutBridge&>(element));
        } else if (element.IsAuxRelay()) {
            const auto& relay = static_cast<const CLayoutAuxRelay&>(element);
            if (relay.WorksAsOutput(&links) && !relay.HasSFRef(&links))
                AddWarningMsg(&relay, Message(FmtAuxRelayNoSF, {ElementName(relay)}));
        }
    }
}

void CLogView::VerifyElement(const CLayoutObjectList& links, const CLayoutElement& element,
                             const std::function<QString()>& tagOf)
{
    QString tag;
    const auto tagged = [&]() -> const QString& {
        if (tag.isNull())
            tag = tagOf();
        return tag;
    };
    QString typeName;
    const auto named = [&]() -> const QString& {
        if (typeName.isNull())
            typeName = TypeName(element);
        return typeName;
    };
    if (element.GetLinkCount() == 0)
        AddWarningMsg(&element, Message(FmtNoLink, {tagged(), named()}));
    if (element.GetAccessPointId() == -1)
        AddWarningMsg(&element, Message(FmtNoZone, {tagged(), named()}));
    if (element.IsExcludedFromMatrix())
        AddInfoMsg(&element, Message(FmtExcluded, {tagged(), named()}));
    if (element.IsInput()) {
        const auto& input = static_cast<const CLayoutInputElement&>(element);
        CLayoutObjectList resets;
        if (input.IsAutoReset() && m_document && m_document->LayoutGetResetsAndLogicForInput(&input, resets))
            AddStopMsg(&element, Message(FmtAutoResetWithReset, {tagged(), named()}));
        if (input.GetPLC() == -1 && input.IsPLCConfig())
            AddStopMsg(&element, Message(FmtNoPLC, {tagged(), named()}));
    } else if (element.IsOutput() && !element.HasSFRef(&links)) {
        AddWarningMsg(&element, Message(FmtOutputNoSF, {ElementName(element)}));
    }
}

void CLogView::VerifyLogicBlock(const CLayoutObjectList& links, const CLayoutLogicBlock& block)
{
    QString tag;
    block.GetTagId(tag);
    VerifyElement(links, block, [&tag] { return tag; });
    if (!block.IsValid())
        AddStopMsg(&block, Message(FmtInvalidLogic, {tag}));
    LayoutElementAndContainerList inputs;
    if (m_document && !m_document->LayoutGetInputsForLogicBlock(&block, inputs))
        AddStopMsg(&block, Message(FmtNoInputs, {tag}));
    if (block.GetPLC() <= 0)
        AddWarningMsg(&block, Message(FmtNoPLC, {tag, m_type15Name}));
}

bool CLogView::VerifyContainerCount(const CLayoutContainer* container)
{
    if (!container || !container->IsEmpty())
        return true;
    QString tag;
    container->GetTagId(tag, 0);
    AddWarningMsg(container, Message(FmtContainerEmpty, {tag}));
    return false;
}

int CLogView::VerifyContainerElements(const CLayoutObjectList& links, const CLayoutContainer& container)
{
    for (const CLayoutElement* element : container.GetContainedElements()) {
        VerifyElement(links, *element, [&container, element] {
            QString tag;
            container.GetSubTagId(element->GetId(), tag);
            return tag;
        });
    }
    return container.GetCount();
}

void CLogView::VerifyBridge(const CLayoutBridge& bridge)
{
    if (bridge.IsFullyConnected())
        return;
    QString tag;
    bridge.GetTagId(tag);
    AddWarningMsg(&bridge, Message(FmtBridgeOpen, {tag}));
}

void CLogView::ProcessLayoutLinks(CMovrekDoc& document)
{
    const CLayoutObjectList& links = document.GetLayoutLinkLst();
    // Every link into an element carries its safety function: an element reached by several
    // links of one function is checked, and told, once.
    std::set<std::pair<long, int>> checked;
    for (const CLayoutObject* object : links) {
        const auto* link = static_cast<const CLayoutLink*>(object);
        const CLayoutElement* target = link ? link->GetOutputElement() : nullptr;
        if (!target || link->GetSFRef() <= 0)
            continue;
        if ((target->IsOutput()
             || (target->IsAuxRelay() && static_cast<const CLayoutAuxRelay*>(target)->WorksAsOutput(&links)))
            && checked.emplace(target->GetId(), link->GetSFRef()).second)
            VerifyElementOnSFArchitecture(document, *link, *target);
    }
}

bool CLogView::VerifyElementOnSFArchitecture(const CMovrekDoc& document, const CLayoutLink& link,
                                             const CLayoutElement& target)
{
    const PerformanceLevelCalculation::CPLDiagramData& diagram = document.GetPLGfxData();
    const PerformanceLevelCalculation::FuncDataPLGfx* function = diagram.GetSafetyFunctionById(link.GetSFRef());
    if (!function)
        return AddWarningMsg(&link, Message(FmtSFNotOnPL, {qlonglong(link.GetSFRef())}));
    if (!diagram.IsLayoutElementOnSFArchitecture(function, target.GetId()))
        return AddWarningMsg(&link, Message(FmtElementNotInSF, {ElementName(target), qlonglong(link.GetSFRef()),
                                                                  function->GetName()}));
    return false;
}

CLayoutObject* CLogView::FindObject(const errorItem& item) const
{
    if (!m_document || !item.HasObject())
        return nullptr;
    if (item.elementId >= 0)
        return m_document->LayoutFindElementById(item.elementId);
    for (CLayoutObject* object : m_document->GetLayoutLinkLst()) {
        const auto* link = static_cast<const CLayoutLink*>(object);
        if (link && link->GetInputId() == item.linkInputId && link->GetOutputId() == item.linkOutputId)
            return object;
    }
    return nullptr;
}

void CLogView::OnNMDblclk(int row)
{
    if (row < 0 || row >= int(m_messages.size()))
        return;
    CLayoutObject* object = FindObject(m_messages[std::size_t(row)]);
    LayoutMatrixUI::CLayoutViewBasic* view = object ? LayoutView() : nullptr;
    if (!view)
        return;
    if (object->IsOutput() || object->IsIOModule())
        if (CLayoutContainer* container = static_cast<CLayoutElement*>(object)->GetContainer())
            object = container;
    view->SelectElement(object, 1, 1);
}

} // namespace RiskAssessmentUI
