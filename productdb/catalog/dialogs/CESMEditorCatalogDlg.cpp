#include "productdb/catalog/dialogs/CESMEditorCatalogDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "layoutui/DeviceDialogTexts.h"
#include "platform/MessageBoxStyles.h"
#include "platform/NumberText.h"
#include "plcalc/pages/CSBCCFDlg.h"
#include "plcalc/pages/PLPageControls.h"
#include "plcalc/pages/CSBCategoryDlg.h"
#include "plcalc/pages/CSBDCAvgDlg.h"
#include "plcalc/pages/CSBMTTfdDlg.h"
#include "productdb/catalog/dialogs/CatalogDialogPictures.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace PerformanceLevelCalculation;
using namespace DeviceDialogTexts;
using CustomUICtrls::CMFCButtonEx;
using CustomUICtrls::CMultiLineCheckListBoxImg;

namespace ESDCatalogData {

namespace {

// The findings the verification reports: category requirements, channels, CCF and DCavg.
constexpr sbVerifyFlags LoggedChecks = VerifyChannels | VerifyCCF | VerifyDCAvg;
constexpr QRgb LogImageMask = qRgb(192, 192, 192);
// The log's pictures: stop, warning, information.
constexpr std::array<int, 3> LogBitmaps{1029, 164, 301};

template <class Widget>
Widget* editorControl(int id, QWidget* parent)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::number(id));
    return widget;
}

CMFCButtonEx* editorButton(int id, const char* caption, QWidget* parent)
{
    auto* made = editorControl<CMFCButtonEx>(id, parent);
    made->setText(QString::fromLatin1(caption));
    return made;
}

QLabel* editorLabel(int id, const char* caption, QWidget* parent)
{
    auto* made = editorControl<QLabel>(id, parent);
    made->setText(QString::fromLatin1(caption));
    return made;
}

// The language database's format shows the number where it has its %g; a format without
// one shows the number after it, so that a translation cannot hide the score or misread it.
QString formatScore(const QString& format, double score)
{
    const QString number = QString::number(score, 'g', 6);
    QString text = format;
    const qsizetype at = text.indexOf(QLatin1String("%g"));
    return at < 0 ? text + QLatin1Char(' ') + number : text.replace(at, 2, number);
}

} // namespace

CESMEditorCatalogDlg::CESMEditorCatalogDlg(const EMechSafetySolution& solution, QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_solution(solution)
    , m_logTexts{Text(PLSection, "IDC_LOGSTOP", ""), Text(PLSection, "IDC_LOGWARNING", ""),
                 Text(PLSection, "IDC_LOGINFO", "")}
{
    for (int kind = 0; kind <= 13; ++kind)
        if (kind != 1)
            m_excludedFunctionTypes.insert(kind);
    buildLogImages();
    buildControls();
}

CESMEditorCatalogDlg::~CESMEditorCatalogDlg() = default;

void CESMEditorCatalogDlg::buildLogImages()
{
    m_logImages.Create(QSize(16, 16));
    for (int bitmap : LogBitmaps)
        m_logImages.Add(CProgramResources::LoadBitmap(bitmap, QSize(16, 16)), LogImageMask);
}

void CESMEditorCatalogDlg::buildControls()
{
    setWindowTitle(QStringLiteral("Electromechanical safety device editor"));
    m_referenceLabel = editorLabel(IDC_REFERENCE_LABEL, "Product Reference:", this);
    m_referenceEdit = editorControl<QLineEdit>(IDC_REFERENCE, this);
    m_manufacturerLabel = editorLabel(IDC_MANUFACTURER_LABEL, "Manufacturer:", this);
    m_manufacturerEdit = editorControl<QLineEdit>(IDC_MANUFACTURER, this);
    m_descriptionLabel = editorLabel(IDC_DESCRIPTION_LABEL, "Description and additional info:", this);
    m_descriptionEdit = editorControl<QPlainTextEdit>(IDC_DESCRIPTION, this);
    m_descriptionEdit->setMaximumHeight(70);
    m_solutionMTTFd = editorButton(IDC_MTTFD, "MTTFd", this);
    m_solutionCCF = editorButton(IDC_CCF, "CCF (Common Cause Failure)", this);
    m_solutionDCAvg = editorButton(IDC_DCAVG, "DCAvg", this);

    auto* texts = new QGridLayout;
    texts->addWidget(m_referenceLabel, 0, 0);
    texts->addWidget(m_manufacturerLabel, 0, 1);
    texts->addWidget(m_referenceEdit, 1, 0);
    texts->addWidget(m_manufacturerEdit, 1, 1);
    texts->addWidget(m_descriptionLabel, 2, 0, 1, 2);
    texts->addWidget(m_descriptionEdit, 3, 0, 1, 2);
    auto* figures = new QVBoxLayout;
    for (QPushButton* figure : {m_solutionMTTFd, m_solutionCCF, m_solutionDCAvg})
        figures->addWidget(figure);
    figures->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(texts, 1);
    top->addLayout(figures);

    m_architecture = editorControl<QGroupBox>(IDC_ARCHITECTURE, this);
    m_architecture->setTitle(QStringLiteral("Architecture:"));
    m_category = editorButton(IDC_CATEGORY, "Category And Requirements", m_architecture);
    m_linkHint = editorLabel(IDC_LINK_HINT,
                       "Linkage of elements in channels for Qentar is defined by checking the tick to the left of "
                       "the element",
                       m_architecture);
    m_linkHint->setWordWrap(true);
    auto* channels = new QHBoxLayout;
    channels->addWidget(buildChannelColumn(FirstChannel));
    channels->addWidget(buildChannelColumn(SecondChannel));
    auto* architecture = new QVBoxLayout(m_architecture);
    architecture->addWidget(m_category, 0, Qt::AlignLeft);
    architecture->addLayout(channels, 1);
    architecture->addWidget(m_linkHint);

    m_logLabel = editorLabel(IDC_LOG_LABEL, "Error log:", this);
    m_log = editorControl<CustomUICtrls::CListCtrlEx>(IDC_LOG, this);
    m_log->setMaximumHeight(120);
    m_ok = editorButton(IDC_OK, "Ok", this);
    m_ok->setDefault(true);
    m_cancel = editorButton(IDC_CANCEL, "Cancel", this);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(m_ok);
    closing->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_architecture, 1);
    layout->addWidget(m_logLabel);
    layout->addWidget(m_log);
    layout->addLayout(closing);
    resize(760, 572);

    connect(m_category, &QPushButton::clicked, this, &CESMEditorCatalogDlg::OnCategory);
    connect(m_solutionMTTFd, &QPushButton::clicked, this, &CESMEditorCatalogDlg::OnSolutionMTTFd);
    connect(m_solutionDCAvg, &QPushButton::clicked, this, &CESMEditorCatalogDlg::OnSolutionDCAvg);
    connect(m_solutionCCF, &QPushButton::clicked, this, &CESMEditorCatalogDlg::OnSolutionCCF);
    connect(m_ok, &QPushButton::clicked, this, &CESMEditorCatalogDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* CESMEditorCatalogDlg::buildChannelColumn(int channel)
{
    struct ColumnIds
    {
        int label, list, add, edit, library, remove, dc, mttfd;
        const char* caption;
    };
    static constexpr ColumnIds Columns[2] = {
        {IDC_LABEL_CH1, IDC_LIST_CH1, IDC_ADD_CH1, IDC_EDIT_CH1, IDC_LIBRARY_CH1, IDC_DELETE_CH1, IDC_EL_DC_CH1,
         IDC_EL_MTTFD_CH1, "Channel 1:"},
        {IDC_LABEL_CH2, IDC_LIST_CH2, IDC_ADD_CH2, IDC_EDIT_CH2, IDC_LIBRARY_CH2, IDC_DELETE_CH2, IDC_EL_DC_CH2,
         IDC_EL_MTTFD_CH2, "Channel 2:"}};
    const std::size_t i = index(channel);
    const ColumnIds& ids = Columns[i];
    auto* column = new QWidget(m_architecture);
    m_channelLabels[i] = editorLabel(ids.label, ids.caption, column);
    m_lists[i] = editorControl<CMultiLineCheckListBoxImg>(ids.list, column);
    m_add[i] = editorButton(ids.add, "Add", column);
    m_edit[i] = editorButton(ids.edit, "Edit", column);
    m_library[i] = editorButton(ids.library, "from Lib", column);
    m_delete[i] = editorButton(ids.remove, "Delete", column);
    m_elementDC[i] = editorButton(ids.dc, "DCAvg", column);
    m_elementMTTFd[i] = editorButton(ids.mttfd, "MTTFd", column);

    auto* rowButtons = new QHBoxLayout;
    for (QPushButton* rowButton : {m_add[i], m_edit[i], m_library[i], m_delete[i]})
        rowButtons->addWidget(rowButton);
    auto* values = new QHBoxLayout;
    values->addWidget(m_elementDC[i]);
    values->addWidget(m_elementMTTFd[i]);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_channelLabels[i]);
    layout->addLayout(rowButtons);
    layout->addWidget(m_lists[i], 1);
    layout->addLayout(values);

    connect(m_add[i], &QPushButton::clicked, this, [this, channel] { AddChannelElement(channel); });
    connect(m_edit[i], &QPushButton::clicked, this, [this, channel] { OnEditElement(channel); });
    connect(m_library[i], &QPushButton::clicked, this, [this, channel] { OnElementFromLibrary(channel); });
    connect(m_delete[i], &QPushButton::clicked, this, [this, channel] { OnDeleteElement(channel); });
    connect(m_elementDC[i], &QPushButton::clicked, this, [this, channel] { OnElementDC(channel); });
    connect(m_elementMTTFd[i], &QPushButton::clicked, this, [this, channel] { OnElementMTTFd(channel); });
    connect(m_lists[i], &QListWidget::currentRowChanged, this, [this, channel] { OnSelectionChanged(channel); });
    connect(m_lists[i], &QListWidget::itemDoubleClicked, this, [this, channel] { OnEditElement(channel); });
    connect(m_lists[i], &QListWidget::itemChanged, this,
            [this, channel](QListWidgetItem* item) { OnLinkageChanged(channel, listOf(channel)->row(item)); });
    return column;
}

int CESMEditorCatalogDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CESMEditorCatalogDlg::OnInitDialog()
{
    if (m_initialised)
        return;
    m_initialised = true;
    translateStaticCtrls();
    m_log->SetSmallImageList(&m_logImages);
    m_log->InsertColumn(0, QStringLiteral("!"), CustomUICtrls::CListCtrlEx::FormatLeft, 100);
    m_log->InsertColumn(1, Text(PLSection, "TXT_DESC", "Description"), CustomUICtrls::CListCtrlEx::FormatLeft, 300);
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        for (CMultiLineCheckListBoxImg* list : m_lists)
            list->SetImageList(&services->GetLayoutElementsImageList());
    setButtonImages();

    m_manufacturer = m_solution.GetManufacturer();
    m_reference = m_solution.GetReference();
    m_description = m_solution.GetDocumentation();
    m_manufacturerEdit->setText(m_manufacturer);
    m_referenceEdit->setText(m_reference);
    m_descriptionEdit->setPlainText(m_description);

    RefreshArchitecture();
    UpdateUIButtons();
    m_solution.ReCalculate(m_solution, 1, 0);
    VerifyAndLog();
    if (m_solution.IsEmptyArchitecture())
        OnCategory();
}

void CESMEditorCatalogDlg::translateStaticCtrls()
{
    if (const QString title = Found(PLSection, "DLG_EMSEDITORDLG"); !title.isEmpty())
        setWindowTitle(title);
    SetIfFound(m_referenceLabel, RodeSection, "COL_REF");
    SetIfFound(m_manufacturerLabel, PLSection, "IDC_STATICFAB");
    SetIfFound(m_descriptionLabel, QStringLiteral("REPORT_MSG"), "MDESC_LABEL");
    if (const QString title = Found(PLSection, "LABEL_ARCH"); !title.isEmpty())
        m_architecture->setTitle(title);
    SetIfFound(m_channelLabels[0], PLSection, "STR_CH1");
    SetIfFound(m_channelLabels[1], PLSection, "STR_CH2");
    for (std::size_t i = 0; i < 2; ++i) {
        SetIfFound(m_add[i], PLSection, "IDC_BTADD");
        SetIfFound(m_edit[i], PLSection, "IDC_BTEDIT");
        SetIfFound(m_library[i], MovrekSection, "BUTTON_LIBRARY");
        SetIfFound(m_delete[i], PLSection, "IDC_BTDEL");
    }
    SetIfFound(m_linkHint, PLSection, "LABEL_LINKEMS");
    SetIfFound(m_logLabel, PLSection, "PL_TABLOGERR");
}

void CESMEditorCatalogDlg::setButtonImages()
{
    m_ok->SetImage(DialogPictures::Ok);
    m_cancel->SetImage(DialogPictures::Cancel);
    for (std::size_t i = 0; i < 2; ++i) {
        m_add[i]->SetImage(DialogPictures::Add);
        m_delete[i]->SetImage(DialogPictures::Delete);
        m_edit[i]->SetImage(DialogPictures::Documentation);
        m_library[i]->SetImage(DialogPictures::Library);
    }
}

// ---------------------------------------------------------------- architecture

ESafetyChannel& CESMEditorCatalogDlg::channelOf(int channel)
{
    return channel == FirstChannel ? m_solution.FirstChannel() : m_solution.SecondChannel();
}

int CESMEditorCatalogDlg::RefreshArchitecture()
{
    const sbCategories category = m_solution.GetCategory();
    switch (category) {
    case CategoryB:
    case Category1:
        m_lists[1]->setEnabled(false);
        m_channelLabels[1]->setEnabled(false);
        m_channelLabels[1]->setText(QStringLiteral("Not used"));
        for (QPushButton* unused : {m_edit[1], m_elementDC[1], m_elementMTTFd[1], m_add[1], m_solutionDCAvg})
            unused->setEnabled(false);
        m_solution.EmptySecondChannel();
        break;
    case Category2:
    case Category3:
    case Category4:
        m_lists[1]->setEnabled(true);
        m_channelLabels[1]->setEnabled(true);
        m_channelLabels[1]->setText(category == Category2 ? Text(PLSection, "STR_CHTEST", "Test Channel")
                                                          : Text(PLSection, "STR_CH2", "Channel 2"));
        m_solutionDCAvg->setEnabled(true);
        m_add[1]->setEnabled(true);
        if (category != Category2 && m_solution.SecondChannel().IsEmpty())
            m_solution.ReplicateFirstChannelOnSecondChannel();
        break;
    default:
        break;
    }
    if (category >= CategoryB && category <= Category4)
        m_solution.SecondChannel().SetTest(category == Category2 ? 1 : 0);
    m_lists[0]->setEnabled(true);
    return refillList(FirstChannel) + refillList(SecondChannel);
}

int CESMEditorCatalogDlg::FillChannelList(ESafetyChannel& channel, CMultiLineCheckListBoxImg* list,
                                          std::vector<BL_EL_POS>& positions)
{
    // Filling is no change of a tick or a selection by the author.
    const QSignalBlocker blocker(list);
    list->ResetContent();
    positions.clear();
    if (channel.IsEmpty())
        return 0;
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    for (auto block = channel.GetBlockLst().begin(); block != channel.GetBlockLst().end(); ++block) {
        auto& elements = block->GetElementList();
        for (auto element = elements.begin(); element != elements.end(); ++element) {
            const int image = services ? services->LayoutElementIdToImgIndex(element->GetQentarType()) : -1;
            const int row = list->AddItem(element->GetName(), image);
            list->item(row)->setData(Qt::UserRole, int(positions.size()));
            list->SetCheck(row, element->IsLinkingAllowed());
            positions.push_back({block, element});
        }
    }
    return int(positions.size());
}

int CESMEditorCatalogDlg::refillList(int channel)
{
    return FillChannelList(channelOf(channel), listOf(channel), positionsOf(channel));
}

ESafetyChannelElement* CESMEditorCatalogDlg::selectedElement(int channel)
{
    const QListWidgetItem* item = listOf(channel)->currentItem();
    if (!item || !item->isSelected())
        return nullptr;
    const std::vector<BL_EL_POS>& positions = positionsOf(channel);
    const int position = item->data(Qt::UserRole).toInt();
    return position >= 0 && position < int(positions.size()) ? &*positions[std::size_t(position)].element : nullptr;
}

void CESMEditorCatalogDlg::reselect(int channel, int row)
{
    listOf(channel)->setCurrentRow(row);
}

// ---------------------------------------------------------------- values and log

void CESMEditorCatalogDlg::UpdateUIButtons()
{
    const bool mttfdFromChannels = m_solution.GetMTTFdFrom() == MTTFdFromChannels;
    const bool dcFromChannels = m_solution.GetDCFrom() == DCFromChannels;
    for (int channel : {FirstChannel, SecondChannel}) {
        const std::size_t i = index(channel);
        const bool selected = selectedElement(channel) != nullptr;
        m_library[i]->setEnabled(selected);
        m_edit[i]->setEnabled(selected);
        m_elementDC[i]->setEnabled(selected && dcFromChannels);
        m_elementMTTFd[i]->setEnabled(selected && mttfdFromChannels);
        m_delete[i]->setEnabled(selected);
    }
}

void CESMEditorCatalogDlg::UpdateDCAvgButton()
{
    double dcAvg = m_solution.GetDCAvg();
    if (m_solution.GetDCFrom() == DCFromChannels)
        dcAvg = m_solution.ComputeDCAvgCh(m_solution, 0) ? m_solution.GetDCAvg() : 0.0;
    m_solutionDCAvg->setText(QString::asprintf("DCAvg (%.2f)", dcAvg));
    UpdateUIButtons();
}

void CESMEditorCatalogDlg::UpdateCCFButton()
{
    if (m_solution.GetCCFFrom() == CCFFromMeasures)
        m_solution.SetMeasuresCCF(m_solution.ComputeMeasuresScore());
    m_solutionCCF->setText(
        formatScore(Text(PLSection, "LABEL_FMTCCF", "CCF Common Cause Failure (%g)"), m_solution.GetCCF()));
    UpdateUIButtons();
}

void CESMEditorCatalogDlg::ShowElementValues(int channel, const ESafetyChannelElement* element)
{
    const std::size_t i = index(channel);
    if (!element) {
        m_elementMTTFd[i]->setText(QStringLiteral("MTTFd: -"));
        m_elementDC[i]->setText(QStringLiteral("DCAvg: -"));
        return;
    }
    // Never rounded into a band above: a DC of 98.6 % is cut to 98, an MTTFd of 29.96 years, which
    // a tenth would round to 30.0, shows every digit; so does a B10d (1234567, not 1.23457e+06).
    m_elementMTTFd[i]->setText(element->GetMTTFdFrom() != ElementMTTFdDirect
                                   ? QStringLiteral("B10d: ") + NumberText::Shortest(element->GetB10d())
                                   : QStringLiteral("MTTFd: ") + NumberText::Shortest(element->GetMTTFd()));
    m_elementDC[i]->setText(QStringLiteral("DCAvg: ") + PLPageControls::WholePercent(element->GetdDC()));
}

void CESMEditorCatalogDlg::showSelectedValues()
{
    for (int channel : {FirstChannel, SecondChannel})
        ShowElementValues(channel, selectedElement(channel));
}

void CESMEditorCatalogDlg::VerifyAndLog()
{
    m_log->DeleteAllItems();
    std::vector<SBError> findings;
    m_solution.Verify(m_solution, LoggedChecks, findings, 0);
    for (const SBError& finding : findings) {
        const std::size_t kind = std::size_t(std::clamp(int(finding.level), 0, int(m_logTexts.size()) - 1));
        const int row = m_log->InsertItem(m_log->GetItemCount(), m_logTexts[kind], int(kind));
        m_log->SetItemText(row, 1, finding.text);
    }
    m_log->SetColumnWidthAuto(1);
    UpdateDCAvgButton();
    UpdateCCFButton();
}

void CESMEditorCatalogDlg::RecalculateAndVerify()
{
    m_solution.ReCalculate(m_solution, 1, 0);
    VerifyAndLog();
}

// ---------------------------------------------------------------- solution-level dialogs

void CESMEditorCatalogDlg::OnCategory()
{
    PLCommonSubsystemData data;
    data.CustomCopy(m_solution, 1);
    CSBCategoryDlg page(&data, this);
    page.EnableOkButton(1);
    if (page.DoModal() != MsgBox::IDOK)
        return;
    m_solution.CustomCopy(data, 1);
    RefreshArchitecture();
    VerifyAndLog();
}

void CESMEditorCatalogDlg::OnSolutionMTTFd()
{
    EMechSafetySolution copy(m_solution);
    CSBMTTfdDlg page(&copy, this, 1);
    page.EnableOkButton(1);
    if (page.DoModal() != MsgBox::IDOK)
        return;
    // The lists lead into the channels replaced: they are refilled before anything reads them.
    m_solution = copy;
    RefreshArchitecture();
    m_solution.ReCalculate(m_solution, 1, 0);
    VerifyAndLog();
    UpdateUIButtons();
}

void CESMEditorCatalogDlg::OnSolutionDCAvg()
{
    EMechSafetySolution copy(m_solution);
    CSBDCAvgDlg page(&copy, this);
    page.EnableOkButton(1);
    if (page.DoModal() != MsgBox::IDOK)
        return;
    m_solution = copy;
    RefreshArchitecture();
    UpdateDCAvgButton();
    VerifyAndLog();
}

void CESMEditorCatalogDlg::OnSolutionCCF()
{
    PLCCFData ccf(m_solution);
    CSBCCFDlg page(&ccf, this);
    page.EnableOkButton(1);
    if (page.DoModal() != MsgBox::IDOK)
        return;
    static_cast<PLCCFData&>(m_solution) = ccf;
    UpdateCCFButton();
    VerifyAndLog();
}

// ---------------------------------------------------------------- closing

QString CESMEditorCatalogDlg::architectureFault() const
{
    // A channel counts when it holds a part: a block left empty is no channel with elements.
    const bool first = m_solution.GetFirstChannel()->GetElementCount() > 0;
    const PLChannelInterface& second = *m_solution.GetSecondChannel();
    const bool secondPopulated = second.GetElementCount() > 0;
    struct Rule
    {
        bool accepted;
        const char* key;
        const char* english;
    };
    Rule rule{false, "LABEL_CATUNSPECIFIED", "The category is not specified, review the architecture."};
    switch (m_solution.GetCategory()) {
    case CategoryB:
    case Category1:
        rule = {first && second.IsEmpty(), "LABEL_CATB1_1CHONLY",
                "The architecture for category B or 1 must have only one channel with elements, review the "
                "architecture."};
        break;
    case Category2:
        rule = {first && secondPopulated && second.IsTestCh(), "LABEL_CAT2_2CH",
                "The architecture for category 2 must have one channel with another test channel with elements, "
                "review the architecture."};
        break;
    case Category3:
    case Category4:
        rule = {first && secondPopulated, "LABEL_CAT34_2CH",
                "The architecture for category 3 or 4 must have two channels with elements, review the "
                "architecture."};
        break;
    default:
        break;
    }
    return rule.accepted ? QString() : Text(PLSection, rule.key, rule.english);
}

void CESMEditorCatalogDlg::OnOK()
{
    m_reference = m_referenceEdit->text();
    m_manufacturer = m_manufacturerEdit->text();
    m_description = m_descriptionEdit->toPlainText();
    const QString fault = architectureFault();
    if (m_solution.GetCountOfLinkableElements() == 0) {
        tell(Text(PLSection, "LABEL_EMSNOLINKEL",
                  "There are no linkable elements on the channels, you must define at least one linkable element in "
                  "order to be able to use the device on Qentar.\nLinkage is defined by ticking the element checkbox "
                  "located at the left side of each element."));
        return;
    }
    if (!fault.isEmpty()) {
        tell(fault);
        return;
    }
    m_solution.SetManufacturer(m_manufacturer);
    m_solution.SetReference(m_reference);
    m_solution.SetDocumentation(m_description);
    accept();
}

void CESMEditorCatalogDlg::tell(const QString& prompt) const
{
    Ask(prompt, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

} // namespace ESDCatalogData
