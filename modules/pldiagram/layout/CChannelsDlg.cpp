#include "modules/pldiagram/layout/CChannelsDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "platform/MessageBoxStyles.h"
#include "platform/NumberText.h"
#include "plcalc/Subsistema.h"
#include "plcalc/pages/PLPageControls.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace PerformanceLevelCalculation;
using LayoutMatrixSpace::CLayoutElement;

namespace {

const QString FirstBlockName = QStringLiteral("BL01");
const QString SecondBlockName = QStringLiteral("BL02");
const QString TestBlockName = QStringLiteral("T01");
const QString UnlinkedName = QStringLiteral("<...>");
// The log's images: stop, warning, information.
constexpr int LogImageCount = 3;

template <class Widget>
Widget* control(int id, QWidget* parent)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::number(id));
    return widget;
}

QPushButton* button(int id, QWidget* parent)
{
    return control<QPushButton>(id, parent);
}

QLabel* label(int id, QWidget* parent)
{
    return control<QLabel>(id, parent);
}

} // namespace

CChannelsDlg::CChannelsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD));
    buildControls();
}

CChannelsDlg::~CChannelsDlg() = default;

void CChannelsDlg::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    m_componentFrame = label(IDC_FRAME_COMPONENT, this);
    layout->addWidget(m_componentFrame);
    auto* channels = new QHBoxLayout;
    layout->addLayout(channels);
    channels->addLayout(buildChannelColumn(FirstList));
    m_line = new QFrame(this);
    m_line->setFrameShape(QFrame::VLine);
    channels->addWidget(m_line);
    channels->addLayout(buildChannelColumn(SecondList));
    layout->addLayout(buildChoiceRow());
    layout->addLayout(buildSubsystemRow());
    m_log = control<QTreeWidget>(IDC_LOG, this);
    m_log->setColumnCount(2);
    m_log->setRootIsDecorated(false);
    m_log->setAllColumnsShowFocus(true);
    m_log->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_log->setColumnWidth(0, 100);
    m_log->setColumnWidth(1, 500);
    layout->addWidget(m_log);
    layout->addLayout(buildClosingRow());
}

QLayout* CChannelsDlg::buildChannelColumn(int list)
{
    struct ColumnIds
    {
        int frame, rows, mttfd, dc, add, remove, doc, draw, library, preview, elementMTTFd, elementDC, channelMTTFd,
            channelDC;
    };
    static constexpr ColumnIds Columns[2] = {
        {IDC_FRAME_CH1, IDC_LIST_CH1, IDC_MTTFD_CH1, IDC_DC_CH1, IDC_ADD_CH1, IDC_DELETE_CH1, IDC_DOC_CH1,
         IDC_DRAW_CH1, IDC_LIBRARY_CH1, IDC_PREVIEW_CH1, IDC_EL_MTTFD_CH1, IDC_EL_DC_CH1, IDC_CHANNEL_MTTFD_CH1,
         IDC_CHANNEL_DC_CH1},
        {IDC_FRAME_CH2, IDC_LIST_CH2, IDC_MTTFD_CH2, IDC_DC_CH2, IDC_ADD_CH2, IDC_DELETE_CH2, IDC_DOC_CH2,
         IDC_DRAW_CH2, IDC_LIBRARY_CH2, IDC_PREVIEW_CH2, IDC_EL_MTTFD_CH2, IDC_EL_DC_CH2, IDC_CHANNEL_MTTFD_CH2,
         IDC_CHANNEL_DC_CH2}};
    const int i = list == FirstList ? 0 : 1;
    const ColumnIds& ids = Columns[i];
    m_frames[i] = label(ids.frame, this);
    m_lists[i] = control<QListWidget>(ids.rows, this);
    m_mttfd[i] = button(ids.mttfd, this);
    m_mttfd[i]->setText(QStringLiteral("MTTFd"));
    m_dc[i] = button(ids.dc, this);
    m_dc[i]->setText(QStringLiteral("DCAvg"));
    m_add[i] = button(ids.add, this);
    m_delete[i] = button(ids.remove, this);
    m_doc[i] = button(ids.doc, this);
    m_draw[i] = button(ids.draw, this);
    m_library[i] = button(ids.library, this);
    m_previews[i] = control<CustomUICtrls::CStaticPicture>(ids.preview, this);
    m_previews[i]->setMinimumSize(96, 64);
    m_elementMTTFd[i] = label(ids.elementMTTFd, this);
    m_elementDC[i] = label(ids.elementDC, this);
    m_channelMTTFd[i] = label(ids.channelMTTFd, this);
    m_channelDC[i] = label(ids.channelDC, this);

    auto* column = new QVBoxLayout;
    column->addWidget(m_frames[i]);
    column->addWidget(m_lists[i]);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* rowButton : {m_add[i], m_delete[i], m_doc[i], m_draw[i], m_library[i], m_mttfd[i], m_dc[i]})
        buttons->addWidget(rowButton);
    column->addLayout(buttons);
    auto* figures = new QGridLayout;
    figures->addWidget(m_elementMTTFd[i], 0, 0);
    figures->addWidget(m_elementDC[i], 0, 1);
    figures->addWidget(m_channelMTTFd[i], 1, 0);
    figures->addWidget(m_channelDC[i], 1, 1);
    column->addLayout(figures);
    column->addWidget(m_previews[i]);

    connect(m_add[i], &QPushButton::clicked, this, [this, list] { OnAddElement(list); });
    connect(m_delete[i], &QPushButton::clicked, this, [this, list] { OnDeleteElement(list); });
    connect(m_mttfd[i], &QPushButton::clicked, this, [this, list] { OnElementMTTFd(list); });
    connect(m_dc[i], &QPushButton::clicked, this, [this, list] { OnElementDC(list); });
    connect(m_doc[i], &QPushButton::clicked, this, [this, list] { OnElementDocumentation(list); });
    connect(m_draw[i], &QPushButton::clicked, this, [this, list] { OnDrawElements(list); });
    connect(m_library[i], &QPushButton::clicked, this, [this, list] { OnElementFromLibrary(list); });
    connect(m_lists[i], &QListWidget::currentRowChanged, this, [this, list] { OnRowSelected(list); });
    connect(m_lists[i], &QListWidget::itemDoubleClicked, this, [this, list] { OnRowDoubleClicked(list); });
    return column;
}

QLayout* CChannelsDlg::buildChoiceRow()
{
    m_oneChannel = control<QRadioButton>(IDC_ONE_CHANNEL, this);
    m_twoChannels = control<QRadioButton>(IDC_TWO_CHANNELS, this);
    m_copy = button(IDC_COPY_CH1_TO_CH2, this);
    m_ccf = button(IDC_CCF, this);
    m_ccf->setText(QStringLiteral("CCF"));
    m_linkHint = label(IDC_LINK_HINT, this);
    m_categoryPicture = control<CustomUICtrls::CStaticPicture>(IDC_CATEGORY_PICTURE, this);
    m_categoryPicture->setMinimumSize(160, 80);
    auto* row = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_oneChannel, m_twoChannels, m_copy, m_ccf, m_linkHint,
                                                          m_categoryPicture})
        row->addWidget(widget);
    connect(m_oneChannel, &QRadioButton::clicked, this, &CChannelsDlg::UpdateChannelControls);
    connect(m_twoChannels, &QRadioButton::clicked, this, &CChannelsDlg::UpdateChannelControls);
    connect(m_copy, &QPushButton::clicked, this, &CChannelsDlg::OnCopyChannel1To2);
    connect(m_ccf, &QPushButton::clicked, this, &CChannelsDlg::OnCCF);
    return row;
}

QLayout* CChannelsDlg::buildSubsystemRow()
{
    m_sbMTTFd = label(IDC_SB_MTTFD, this);
    m_sbDC = label(IDC_SB_DC, this);
    m_sbPFh = label(IDC_SB_PFH, this);
    m_sbPL = label(IDC_SB_PL, this);
    auto* row = new QHBoxLayout;
    for (QLabel* value : {m_sbMTTFd, m_sbDC, m_sbPFh, m_sbPL})
        row->addWidget(value);
    return row;
}

QLayout* CChannelsDlg::buildClosingRow()
{
    m_back = button(IDC_BACK, this);
    m_ok = button(IDC_OK, this);
    m_cancel = button(IDC_CANCEL, this);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* end : {m_back, m_ok, m_cancel})
        row->addWidget(end);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        readChannelChoice();
        m_endCode = ResultOK;
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_endCode = ResultCancel;
        reject();
    });
    connect(m_back, &QPushButton::clicked, this, [this] {
        m_endCode = ResultBack;
        done(ResultBack);
    });
    return row;
}

int CChannelsDlg::DoModal()
{
    OnInitDialog();
    m_endCode = ResultCancel;
    const int answer = PLDiagram::RunModal(*this);
    if (answer == MsgBox::IDOK) {
        readChannelChoice();
        return ResultOK;
    }
    return m_endCode == ResultBack ? ResultBack : ResultCancel;
}

void CChannelsDlg::showEvent(QShowEvent* event)
{
    OnInitDialog();
    QDialog::showEvent(event);
}

void CChannelsDlg::OnInitDialog()
{
    if (!m_subsystem || m_initialised)
        return;
    m_initialised = true;
    ShowElementPreview(FirstList, m_element);
    translateStaticCtrls();
    setButtonImages();
    prepareStructure();
    for (int i = 0; i < 2; ++i) {
        for (QPushButton* rowButton : {m_mttfd[i], m_dc[i], m_doc[i], m_library[i]})
            rowButton->setEnabled(false);
    }
    m_draw[1]->setEnabled(false);
    if (CMovrekAppServices* services = PLDiagram::Services())
        m_sbPL->setFont(services->GetFont());
    FillChannelLists();
    showCategoryDiagram();
    if (m_subsystem->GetCategory() <= Category2)
        g_nChannelsOption = 0;
    UpdateLog();
    (g_nChannelsOption ? m_twoChannels : m_oneChannel)->setChecked(true);
    UpdateChannelControls();
}

void CChannelsDlg::translateStaticCtrls()
{
    const auto text = [](const char* key, const char* english) {
        return PLDiagram::Text(TextSection, QLatin1String(key), QLatin1String(english));
    };
    setWindowTitle(text("DLG_COMPINFO", "Component Information:"));
    QString component;
    m_componentFrame->setText(PLDiagram::LookupText(TextSection, QStringLiteral("LABEL_COMPONENT"), component)
                                  ? component + QLatin1Char(':')
                                  : QStringLiteral("Component:"));
    m_captionCh1 = text("STR_CH1", "Channel 1");
    m_captionCh2 = text("STR_CH2", "Channel 2");
    m_captionTest = text("STR_CHTEST", "TestChannel");
    m_frames[0]->setText(m_captionCh1);
    m_frames[1]->setText(m_captionCh2);
    m_oneChannel->setText(text("CHECK_1SENSOR", "Channel 1"));
    m_twoChannels->setText(text("CHECK_2SENSOR", "Channel 2"));
    m_linkHint->setText(text("LABEL_LINKINFO", "Double click on element to link to Layout"));
    m_logSignals = text("LOG_SIGNALNERROR",
                        "The indicated number of signals does not match the signals required for the specified category");
    m_logNotLinked = text("LOG_NOTALLELELINK", "Not all the elements of the component are linked to layout elements");
    m_logTypes = {text("IDC_LOGSTOP", ""), text("IDC_LOGWARNING", ""), text("IDC_LOGINFO", "")};
    m_log->setHeaderLabels({QStringLiteral("!"), text("TXT_DESC", "Description")});

    // The tooltips have no text of their own: only the language database gives one.
    const auto tip = [](const QList<QPushButton*>& buttons, const char* key) {
        const QString text = PLDiagram::Text(TextSection, QLatin1String(key), QString());
        for (QPushButton* tipped : buttons)
            tipped->setToolTip(text);
    };
    tip({m_add[0], m_add[1]}, "BT_ADDETOCH");
    tip({m_delete[0], m_delete[1]}, "BT_DELFROMCH");
    tip({m_draw[0], m_draw[1]}, "BT_DRAW_NELONCH");
    tip({m_library[0], m_library[1]}, "BT_ADDEFROMLIB");
    tip({m_copy}, "TT_COPYCH1TOCH2");

    // The closing buttons keep their English unless the program's language has them.
    const std::pair<QPushButton*, std::pair<const char*, const char*>> closing[] = {
        {m_ok, {"OK_BUTTON", "Ok"}}, {m_cancel, {"CANCEL_BUTTON", "Cancel"}}, {m_back, {"PREV_BUTTON", "<< Back"}}};
    CMovrekAppServices* services = PLDiagram::Services();
    for (const auto& [end, key] : closing) {
        QString caption = QLatin1String(key.second);
        if (services)
            services->GetUICtrlTxt(QStringLiteral("MOVREK_UI"), QLatin1String(key.first), caption);
        end->setText(caption);
    }
}

void CChannelsDlg::setButtonImages()
{
    const std::pair<QPushButton*, int> images[] = {
        {m_ok, 228},         {m_cancel, 229},     {m_back, 231},      {m_add[0], 225},     {m_add[1], 225},
        {m_delete[0], 1031}, {m_delete[1], 1031}, {m_doc[0], 1040},   {m_doc[1], 1040},    {m_draw[0], 3019},
        {m_draw[1], 3019},   {m_library[0], 252}, {m_library[1], 252}, {m_copy, 3018}};
    for (const auto& [imaged, id] : images)
        imaged->setIcon(PLDiagram::Icon(id));
}

void CChannelsDlg::showCategoryDiagram()
{
    m_categoryPicture->SetPictureBkColor(5);
    m_categoryImage = PLDiagram::Bitmap(CategoryDiagramBase + m_subsystem->GetCategory()).toImage();
    m_categoryPicture->SetImage(&m_categoryImage);
}

// ---------------------------------------------------------------- structure

void CChannelsDlg::prepareStructure()
{
    switch (m_sourceKind) {
    case 0:
        // The pages before may have changed the category or its requirements: the figures
        // shown must be those of the subsystem as it now stands.
        buildNewStructure();
        recalculate(1);
        break;
    case 1:
    case 2:
    case 3:
    case 5:
        buildStructureFromSource();
        recalculate(1);
        UpdateLog();
        break;
    case 4:
    case 6:
        recalculate(1);
        UpdateLog();
        break;
    default:
        if (CMovrekAppServices* services = PLDiagram::Services())
            services->DoMessageBox(QStringLiteral("ERROR: Could not initialize channel structure"),
                                   MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        break;
    }
}

void CChannelsDlg::buildNewStructure()
{
    if (m_subsystem->GetMTTFdFrom() != MTTFdFromChannels)
        return;
    const bool withPicture = !m_subsystem->IsPLDirect();
    SCanal& first = m_subsystem->GetFirstCanal();
    if (first.IsEmpty())
        AddElementToBlock(first, SCanal::AddNamedBlockToChannel(first, FirstBlockName), m_element, withPicture);

    QString name;
    switch (m_subsystem->GetCategory()) {
    case Category2:
        name = TestBlockName;
        break;
    case Category3:
    case Category4:
        name = SecondBlockName;
        break;
    default:
        return;
    }
    SCanal& second = m_subsystem->GetSecondCanal();
    if (second.IsEmpty())
        AddElementToBlock(second, SCanal::AddNamedBlockToChannel(second, name), nullptr, false);
}

void CChannelsDlg::buildStructureFromSource()
{
    if (m_subsystem->GetMTTFdFrom() != MTTFdFromChannels)
        return;
    const bool withPicture = !m_subsystem->IsPLDirect();
    for (SCanal* channel : {&m_subsystem->GetFirstCanal(), &m_subsystem->GetSecondCanal()}) {
        if (channel->IsEmpty()) {
            AddElementToBlock(*channel, SCanal::AddNamedBlockToChannel(*channel, FirstBlockName), m_element,
                              withPicture);
            continue;
        }
        // Collapsing: every element of the channel, in order, in one block.
        std::vector<BElement> elements;
        for (Bloque& block : channel->GetBlockLst())
            elements.insert(elements.end(), block.GetElementList().begin(), block.GetElementList().end());
        channel->DeleteBlocks();
        Bloque& collapsed = *SCanal::AddNamedBlockToChannel(*channel, FirstBlockName);
        for (const BElement& element : elements)
            collapsed.AddElement(element);
        if (elements.empty() || !m_element)
            continue;
        BElement& head = collapsed.GetElementList().front();
        head.SetName(m_element->GetDescription());
        head.SetManufacturer(m_element->GetManufacturer());
        head.SetReference(m_element->GetProductRef());
        head.SetLayoutElementId(m_element->GetId());
    }
}

void CChannelsDlg::recalculate(int withBlocks)
{
    m_subsystem->ReCalculate(*m_subsystem->GetSubsystemData(), withBlocks, 0);
}

// ---------------------------------------------------------------- lists

SCanal& CChannelsDlg::channelOf(int list)
{
    return list == FirstList ? m_subsystem->GetFirstCanal() : m_subsystem->GetSecondCanal();
}

CLayoutElement* CChannelsDlg::layoutElementOf(long id) const
{
    return m_document && id != BElement::NoLayoutElement ? m_document->LayoutFindElementById(id) : nullptr;
}

int CChannelsDlg::FillChannelList(SCanal& channel, QListWidget* list, RowRecords& rows)
{
    const QSignalBlocker blocker(list);
    list->clear();
    rows.clear();
    CMovrekAppServices* services = PLDiagram::Services();
    for (auto block = channel.GetBlockLst().begin(); block != channel.GetBlockLst().end(); ++block) {
        auto& elements = block->GetElementList();
        for (auto element = elements.begin(); element != elements.end(); ++element) {
            QIcon icon;
            QString text = element->GetName();
            if (element->IsLinkedToLayout()) {
                if (const CLayoutElement* linked = layoutElementOf(element->GetLayoutElementId())) {
                    text = QStringLiteral("%1-%2").arg(element->GetLayoutElementId()).arg(element->GetName());
                    if (services && linked->GetType() != -1)
                        icon = services->GetLayoutElementsImageList().Icon(
                            services->LayoutElementIdToImgIndex(linked->GetType()));
                } else {
                    text = QStringLiteral("ERROR NO ID - %1").arg(element->GetName());
                }
            }
            auto* row = new QListWidgetItem(icon, text, list);
            row->setData(Qt::UserRole, int(rows.size()));
            rows.push_back({block, element});
        }
    }
    return int(rows.size());
}

void CChannelsDlg::refillList(int list)
{
    FillChannelList(channelOf(list), listOf(list), rowsOf(list));
}

int CChannelsDlg::FillChannelLists()
{
    if (!m_subsystem)
        return 0;
    const sbCategories category = m_subsystem->GetCategory();
    if (category == CategoryB || category == Category1) {
        const int rows = FillChannelList(m_subsystem->GetFirstCanal(), m_lists[0], m_rows[0]);
        {
            const QSignalBlocker blocker(m_lists[1]);
            m_lists[1]->clear();
        }
        m_rows[1].clear();
        m_frames[1]->setText(QString());
        for (QWidget* off : std::initializer_list<QWidget*>{m_dc[0], m_dc[1], m_ccf, m_mttfd[1], m_lists[1],
                                                            m_frames[1], m_add[1], m_delete[1], m_doc[1],
                                                            m_library[1], m_twoChannels, m_copy, m_draw[1]})
            off->setEnabled(false);
        m_mttfd[0]->setEnabled(rows > 0);
        return rows;
    }
    if (category == Category2) {
        m_frames[0]->setText(m_captionCh1);
        m_frames[1]->setText(m_captionTest);
        m_dc[1]->setEnabled(false);
        m_twoChannels->setEnabled(false);
        m_copy->setEnabled(false);
    } else if (category == Category3 || category == Category4) {
        m_twoChannels->setEnabled(true);
        m_frames[0]->setText(m_captionCh1);
        m_frames[1]->setText(m_captionCh2);
    } else {
        return 0;
    }
    return FillChannelList(m_subsystem->GetFirstCanal(), m_lists[0], m_rows[0])
        + FillChannelList(m_subsystem->GetSecondCanal(), m_lists[1], m_rows[1]);
}

BElement* CChannelsDlg::selectedElement(int list)
{
    const QListWidgetItem* row = listOf(list)->currentItem();
    RowRecords& rows = rowsOf(list);
    const int index = row ? row->data(Qt::UserRole).toInt() : -1;
    return index >= 0 && index < int(rows.size()) ? &*rows[std::size_t(index)].element : nullptr;
}

void CChannelsDlg::selectRow(int list, int row)
{
    listOf(list)->setCurrentRow(row);
}

// ---------------------------------------------------------------- figures and log

void CChannelsDlg::showElementFigures(int list, const BElement* element)
{
    const int i = list == FirstList ? 0 : 1;
    // MTTFds with every digit: rounded to a tenth, 29.96 years would read 30.0, a high one.
    m_elementMTTFd[i]->setText(element ? QStringLiteral("MTTFd: ") + NumberText::Shortest(element->GetMTTFd())
                                       : QStringLiteral("MTTFd: -"));
    m_elementDC[i]->setText(element ? QStringLiteral("DCAvg: ") + PLPageControls::WholePercent(element->GetdDC())
                                    : QStringLiteral("DCAvg: -"));
}

void CChannelsDlg::UpdateFigures()
{
    if (!m_subsystem)
        return;
    const sbCategories category = m_subsystem->GetCategory();
    for (int list : {FirstList, SecondList}) {
        SCanal& channel = channelOf(list);
        const int i = list == FirstList ? 0 : 1;
        channel.ComputeMTTFd(category, 0);
        m_channelMTTFd[i]->setText(QStringLiteral("MTTFd (%1)").arg(NumberText::Shortest(channel.GetMTTFd())));
        m_channelDC[i]->setText(QStringLiteral("DCAvg (%1)").arg(PLPageControls::WholePercent(channel.ComputeDCAvg(0))));
    }
    PLCommonSubsystemData& data = *m_subsystem->GetSubsystemData();
    m_ccf->setText(QStringLiteral("CCF (%1)").arg(int(data.GetCCF())));
    m_sbMTTFd->setText(QStringLiteral("MTTFd: ") + NumberText::Shortest(data.GetMTTFd()));
    m_sbDC->setText(QStringLiteral("DCAvg: ") + PLPageControls::WholePercent(m_subsystem->GetChDCAvg()));
    m_sbPFh->setText(QString::asprintf("PFh: %.2e", data.GetPFh()));
    m_sbPL->setText(QStringLiteral("PL: %1").arg(QChar::fromLatin1(std::as_const(data).GetPL())));
}

void CChannelsDlg::UpdateLog()
{
    if (!m_subsystem)
        return;
    m_log->clear();
    std::vector<SBError> errors;
    m_subsystem->Verify(*m_subsystem->GetSubsystemData(), VerifyAll, errors, 0);
    if (m_subsystem->GetSubsystemData()->GetRequiredChannels() != m_indicatedSignals)
        errors.emplace_back(1, m_logSignals);
    if (!m_subsystem->AreAllElementsOnChannelsLinkedToLayout())
        errors.emplace_back(0, m_logNotLinked);
    CMovrekAppServices* services = PLDiagram::Services();
    for (const SBError& error : errors) {
        const int type = std::clamp(int(error.level), 0, LogImageCount - 1);
        auto* row = new QTreeWidgetItem(m_log, {m_logTypes[std::size_t(type)], error.text});
        row->setData(0, Qt::UserRole, type);
        // The stop sign is the program's; warning and information are the module's.
        if (type != 0)
            row->setIcon(0, PLDiagram::Icon(type == 1 ? 164 : 1040));
        else if (services)
            row->setIcon(0, QIcon(QPixmap::fromImage(services->GetHBITMAPFromResourceId(25))));
    }
    m_log->resizeColumnToContents(1);
    UpdateFigures();
}

// ---------------------------------------------------------------- channel-count choice

void CChannelsDlg::readChannelChoice()
{
    g_nChannelsOption = m_twoChannels->isChecked() ? 1 : 0;
}

void CChannelsDlg::UpdateChannelControls()
{
    readChannelChoice();
    if (!m_subsystem)
        return;
    const sbCategories category = m_subsystem->GetCategory();
    if (category < Category3) {
        m_copy->setEnabled(false);
        return;
    }
    const bool two = g_nChannelsOption != 0;
    if (two) {
        const bool selected = m_lists[1]->currentRow() >= 0;
        for (QPushButton* rowButton : {m_dc[1], m_mttfd[1], m_delete[1], m_doc[1], m_library[1]})
            rowButton->setEnabled(selected);
        for (QWidget* on : std::initializer_list<QWidget*>{m_lists[1], m_frames[1], m_add[1], m_copy, m_draw[1]})
            on->setEnabled(true);
        m_line->setVisible(true);
        return;
    }
    for (QWidget* off : std::initializer_list<QWidget*>{m_mttfd[1], m_dc[1], m_add[1], m_delete[1], m_doc[1],
                                                        m_library[1], m_lists[1], m_frames[1], m_copy, m_draw[1]})
        off->setEnabled(false);
    // With one channel, channel 2 mirrors channel 1.
    m_subsystem->GetRealSecondCanal() = m_subsystem->GetFirstCanal();
    refillList(SecondList);
    recalculate(0);
    UpdateLog();
    m_line->setVisible(false);
    ShowElementPreview(SecondList, nullptr);
}
