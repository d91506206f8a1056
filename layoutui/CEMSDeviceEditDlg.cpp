#include "layoutui/CEMSDeviceEditDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/ValidationParam.h"
#include "layoutui/DeviceDialogTexts.h"
#include "layoutui/IDeviceEditorHost.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/BElement.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <list>

namespace DeviceTexts = DeviceDialogTexts;
using namespace LayoutMatrixSpace;
using CustomUICtrls::CListCtrlEx;

namespace LayoutMatrixUI {

namespace {

constexpr int EMSEditSubsystemIcon = 16;
constexpr int EMSValidationsBitmap = 1044;
constexpr int EMSPasteBitmap = 379;

} // namespace

CEMSDeviceEditDlg::CEMSDeviceEditDlg(CMovrekDoc* document, CLayoutEMSElement* device, QWidget* parent)
    : CDeviceEditDlgBase(IDD, document, device, parent)
    , m_channelLabels{new QLabel(QStringLiteral("Elements on Channel 1"), this),
                      new QLabel(QStringLiteral("Elements on Channel 2"), this)}
    , m_subsystemsLabel(new QLabel(QStringLiteral("Subsystems:"), this))
    , m_subsystems(new QComboBox(this))
    , m_channels{new CustomUICtrls::CListCtrlExMultiLine(this), new CustomUICtrls::CListCtrlExMultiLine(this)}
    , m_editSubsystem(new CustomUICtrls::CMFCButtonEx(this))
    , m_validations(new CustomUICtrls::CMFCButtonEx(this))
{
    DeviceTexts::NameControls({{m_channelLabels[0], IDC_STATICCHANNEL1},
                               {m_channelLabels[1], IDC_STATICCHANNEL2},
                               {m_channels[0], IDC_CHANNEL1},
                               {m_channels[1], IDC_CHANNEL2},
                               {m_subsystems, IDC_SUBSYSTEMS},
                               {m_subsystemsLabel, IDC_STATICSUBSYSTEMS},
                               {m_editSubsystem, IDC_EDITSUBSYSTEM},
                               {m_validations, IDC_VALIDATIONS}});
    m_validations->setText(QStringLiteral(" Validation Tests"));
    m_validations->setFlat(true);

    auto* subsystemRow = new QHBoxLayout;
    subsystemRow->addWidget(m_subsystemsLabel);
    subsystemRow->addWidget(m_subsystems, 1);
    subsystemRow->addWidget(m_editSubsystem);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_cancel);
    bottom->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(SharedLayout());
    layout->addLayout(subsystemRow);
    for (int channel = 0; channel < 2; ++channel) {
        layout->addWidget(m_channelLabels[channel]);
        layout->addWidget(m_channels[channel]);
        const int number = channel + 1;
        connect(m_channels[channel], &CListCtrlEx::itemClicked, this,
                [this, number](int row, int) { OnChannelRowClicked(number, row); });
        connect(m_channels[channel], &CListCtrlEx::itemDoubleClicked, this,
                [this, number](int row, int) { OnChannelRowDoubleClicked(number, row); });
    }
    layout->addWidget(m_validations);
    layout->addLayout(bottom);

    connect(m_subsystems, &QComboBox::activated, this, [this] { OnSubsystemChosen(); });
    connect(m_editSubsystem, &QPushButton::clicked, this, &CEMSDeviceEditDlg::OnEditSubsystem);
    connect(m_validations, &QPushButton::clicked, this, &CEMSDeviceEditDlg::OnValidationTests);
}

CEMSDeviceEditDlg::~CEMSDeviceEditDlg() = default;

CustomUICtrls::CListCtrlExMultiLine* CEMSDeviceEditDlg::ChannelList(int channel) const
{
    return channel == 1 || channel == 2 ? m_channels[channel - 1] : nullptr;
}

bool CEMSDeviceEditDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    if (IAppInterface* app = IAppInterface::instance())
        for (QLabel* label : {m_channelLabels[0], m_channelLabels[1], m_subsystemsLabel})
            label->setFont(app->GetFont());
    if (auto* services = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance()))
        m_editSubsystem->setIcon(services->GetHICONFromUIId(EMSEditSubsystemIcon));
    PrepareListHeaders();
    if (!m_device || !m_document)
        return false;
    m_labelDisplayOpt = CMovrekDoc::LayoutGetLabelDisplayOpt();
    LoadElementData();
    FillSubsystems();
    if (m_subsystems->count() > 0) {
        m_subsystems->setCurrentIndex(0);
        RefreshChannels();
    }
    PasteButton()->SetImage(EMSPasteBitmap);
    return true;
}

void CEMSDeviceEditDlg::TranslateStaticCtrls()
{
    setWindowTitle(
        DeviceTexts::Text(DeviceTexts::RodeSection, "DLG_EMSDLG", "Embedded Electromechanical Safety Device"));
    TranslateSharedCtrls();
    DeviceTexts::SetIfFound(m_validations, DeviceTexts::RodeSection, "LABEL_VALTEST");
    const QString channelText = DeviceTexts::Text(DeviceTexts::PLSection, "LABEL_ELONCH", "Elements on Channel %d");
    for (int channel = 0; channel < 2; ++channel)
        m_channelLabels[channel]->setText(
            QString(channelText).replace(QLatin1String("%d"), QString::number(channel + 1)));
    DeviceTexts::SetIfFound(m_subsystemsLabel, DeviceTexts::PLSection, "IDV_FRAMSUBSYSTTXT");
    m_validations->SetImage(EMSValidationsBitmap);
}

void CEMSDeviceEditDlg::PrepareListHeaders()
{
    const struct
    {
        QString title;
        int width;
        int comparer;
    } columns[] = {
        {DeviceTexts::Text(DeviceTexts::RodeSection, "COL_MATRIX", "Matrix Code"), 100,
         CListCtrlEx::ComparerNumberString},
        {DeviceTexts::Text(DeviceTexts::RodeSection, "COL_TYPE", "Type"), 100, CListCtrlEx::ComparerStringNoCase},
        {DeviceTexts::Text(DeviceTexts::RodeSection, "LABEL_FUNCDESC", "Functional Description"), 158,
         CListCtrlEx::ComparerStringNoCase},
        {DeviceTexts::Text(DeviceTexts::RodeSection, "COL_DESC", "Description"), 158,
         CListCtrlEx::ComparerStringNoCase},
    };
    auto* services = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance());
    for (CustomUICtrls::CListCtrlExMultiLine* list : m_channels) {
        list->Reset();
        list->DeleteAllColumns();
        for (int column = 0; column < int(std::size(columns)); ++column) {
            list->InsertColumn(column, columns[column].title, CListCtrlEx::FormatLeft, columns[column].width);
            list->SetColumnSorting(column, CListCtrlEx::SortToggle, columns[column].comparer);
        }
        if (services)
            list->SetImageList(&services->GetLayoutElementsImageList(),
                               CustomUICtrls::CListCtrlExMultiLine::ImagesSmall);
    }
}

void CEMSDeviceEditDlg::FillSubsystems()
{
    m_subsystems->clear();
    const PerformanceLevelCalculation::CPLDiagramData& diagram = m_document->GetPLGfxData();
    for (long id : m_device->IdRefGetSet())
        if (const PerformanceLevelCalculation::SubsistemaPLGfx* subsystem = diagram.GetSBById(id))
            m_subsystems->addItem(QString::asprintf("%02ld - ", id) + subsystem->GetName(), qlonglong(id));
}

long CEMSDeviceEditDlg::SelectedSubsystem() const
{
    const int selected = m_subsystems->currentIndex();
    return selected >= 0 ? long(m_subsystems->itemData(selected).toLongLong()) : -1;
}

void CEMSDeviceEditDlg::RefreshChannels()
{
    RefreshChannelList(1);
    RefreshChannelList(2);
}

int CEMSDeviceEditDlg::RefreshChannelList(int channel)
{
    CustomUICtrls::CListCtrlExMultiLine* list = ChannelList(channel);
    if (!list || !m_device || !m_document)
        return 0;
    const long id = SelectedSubsystem();
    PerformanceLevelCalculation::CPLDiagramData& diagram = m_document->GetPLGfxData();
    const PerformanceLevelCalculation::SubsistemaPLGfx* subsystem = id >= 0 ? diagram.GetSBById(id) : nullptr;
    if (id < 0) {
        for (CustomUICtrls::CListCtrlExMultiLine* each : m_channels)
            each->DeleteAllItems();
    } else if (!subsystem) {
        DeviceTexts::Ask(
            QStringLiteral("Device Subsystem was not found on PL Diagram data, the reference will be removed from "
                           "device."),
            MsgBox::MB_ICONERROR);
        // Only the missing subsystem's reference goes; the others still name subsystems.
        m_device->IdRefRemove(id);
        m_subsystems->removeItem(m_subsystems->currentIndex());
        return RefreshChannelList(channel);
    } else if (const PerformanceLevelCalculation::SCanalPLGfx* blocks =
                   channel == 1 ? subsystem->GetFirstChannelGfx() : subsystem->GetSecondChannelGfx()) {
        list->DeleteAllItems();
        auto* services = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance());
        const std::vector<CLayoutElement*> contained = m_device->GetContainedElements();
        std::list<long> references;
        blocks->GetElementsRefs(references, 0);
        for (long reference : references) {
            const PerformanceLevelCalculation::BElement* plElement = diagram.GetElById(reference);
            CLayoutElement* element =
                plElement ? m_document->LayoutFindElementById(plElement->GetLayoutElementId()) : nullptr;
            const auto position = std::find(contained.begin(), contained.end(), element);
            if (!element || position == contained.end())
                continue;
            const int row =
                list->InsertItem(list->GetItemCount(), TwoLineTag(element->ComposeTag(m_labelDisplayOpt, m_device)),
                                 services ? services->LayoutElementIdToImgIndex(element->GetType()) : -1,
                                 quintptr(position - contained.begin()));
            list->SetItemText(row, Type,
                              element->IsOutput()  ? m_inputText
                              : element->IsInput() ? m_outputText
                              : element->IsReset() ? m_resetText
                                                   : QString());
            list->SetItemText(row, FunctionalDescription, element->GetDescription());
            list->SetItemText(row, Description, element->GetManufacturerDescription());
        }
    }
    for (CustomUICtrls::CListCtrlExMultiLine* each : m_channels)
        each->setEnabled(each->GetItemCount() > 0);
    m_editSubsystem->setEnabled(m_device->IdRefGetcount() > 0);
    return list->GetItemCount();
}

void CEMSDeviceEditDlg::OnSubsystemChosen()
{
    RefreshChannels();
}

CLayoutElement* CEMSDeviceEditDlg::ElementOfRow(int channel, int row) const
{
    const CustomUICtrls::CListCtrlExMultiLine* list = ChannelList(channel);
    return list && row >= 0 && row < list->GetItemCount() ? ContainedElementAt(list->GetItemData(row)) : nullptr;
}

void CEMSDeviceEditDlg::OnChannelRowClicked(int channel, int row)
{
    ShowElementInLayoutView(ElementOfRow(channel, row));
}

void CEMSDeviceEditDlg::OnChannelRowDoubleClicked(int channel, int row)
{
    CLayoutElement* element = ElementOfRow(channel, row);
    if (element && m_host && m_host->EditElement(element, this))
        RefreshChannels();
}

void CEMSDeviceEditDlg::OnEditSubsystem()
{
    if (!m_host || !m_host->EditSubsystem(SelectedSubsystem(), m_device, this, 1))
        return;
    RefreshChannels();
    m_host->RefreshPLDiagramView();
}

void CEMSDeviceEditDlg::OnValidationTests()
{
    ValidationParamList edited;
    if (!m_device || !m_host || !m_host->EditValidations(this, m_device, *m_device, edited))
        return;
    m_device->Replace(&edited);
    if (m_document)
        m_document->SetModifiedFlag(true);
}

void CEMSDeviceEditDlg::WebPictureSet()
{
    // The texts typed so far stay in their edits.
    if (m_host)
        m_host->SelectElement(m_device, 0, 1);
}

} // namespace LayoutMatrixUI
