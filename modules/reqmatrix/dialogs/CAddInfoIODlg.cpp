#include "modules/reqmatrix/dialogs/CAddInfoIODlg.h"

#include "services/IAppInterface.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl.h"
#include "layout/elementAddInfo.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "riskui/DialogControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using CustomUICtrls::CNumEditCtrl;
using CustomUICtrls::NumericEditRules;
using namespace ReqMatrixModule;

namespace {

constexpr int AddInfoTextLength = 19;
constexpr double AddInfoChannelMax = std::numeric_limits<qint32>::max();
constexpr double AddInfoMillisecondsMax = std::numeric_limits<quint32>::max();

void nameAddInfoControl(QWidget* control, int id)
{
    control->setObjectName(QString::number(id));
}

// The whole number of a number field, truncated toward zero; the empty value for an empty
// field. False for no number, a sign alone or a value outside 0 to the maximum.
bool readAddInfoNumber(CNumEditCtrl* field, double maximum, qint64 emptyValue, qint64& value)
{
    const QString text = field->text().trimmed();
    if (text.isEmpty()) {
        value = emptyValue;
        return true;
    }
    double read = 0;
    if (!NumericEditRules::ReadNumber(text, read) || !std::isfinite(read))
        return false;
    read = std::trunc(read);
    if (read < 0 || read > maximum)
        return false;
    value = qint64(read);
    return true;
}

void showAddInfoNumber(CNumEditCtrl* field, qint64 value, bool shown)
{
    field->setText(shown ? QString::number(value) : QString());
}

void setAddInfoAvailable(std::initializer_list<QWidget*> controls, bool enabled, bool visible = true)
{
    for (QWidget* control : controls) {
        control->setEnabled(enabled);
        control->setVisible(visible);
    }
}

} // namespace

CAddInfoIODlg::CAddInfoIODlg(LayoutMatrixSpace::elementAddInfo& info, int mode, QWidget* parent)
    : QDialog(parent)
    , m_info(info)
    , m_mode(mode)
    , m_ioModule1(new QLineEdit(this))
    , m_ioModule2(new QLineEdit(this))
    , m_chNumber1(new CNumEditCtrl(this))
    , m_chNumber2(new CNumEditCtrl(this))
    , m_module(new QLineEdit(this))
    , m_slot(new QLineEdit(this))
    , m_ctrlStopTime(new CNumEditCtrl(this))
    , m_compRefFault(new QLineEdit(this))
    , m_fbckRefs(new QLineEdit(this))
    , m_fbckDiscTime(new CNumEditCtrl(this))
    , m_electricalPage(new QLineEdit(this))
    , m_automatismPage(new QLineEdit(this))
    , m_io1Label(new QLabel(QStringLiteral("Input 1:"), this))
    , m_io2Label(new QLabel(QStringLiteral("Input 2:"), this))
    , m_ch1Label(new QLabel(QStringLiteral("Channel:"), this))
    , m_ch2Label(new QLabel(QStringLiteral("Channel:"), this))
    , m_moduleLabel(new QLabel(QStringLiteral("Module:"), this))
    , m_slotLabel(new QLabel(QStringLiteral("Slot:"), this))
    , m_ctrlStopLabel(new QLabel(QStringLiteral("Controlled Stop Time (ms):"), this))
    , m_compRefLabel(new QLabel(QStringLiteral("Component Ref. for Fault:"), this))
    , m_fbckRefsLabel(new QLabel(QStringLiteral("Feedback References:"), this))
    , m_fbckTimeLabel(new QLabel(QStringLiteral("Discrepancy Time Between Output and Feedback (ms):"), this))
    , m_electricalLabel(new QLabel(QStringLiteral("Electrical Page Number:"), this))
    , m_automatismLabel(new QLabel(QStringLiteral("Automatism Page Number:"), this))
    , m_feedbackGroup(new QGroupBox(QStringLiteral("Feedback Discrepancy:"), this))
    , m_diagramsGroup(new QGroupBox(QStringLiteral("Diagrams:"), this))
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
    , m_cancel(new CustomUICtrls::CMFCButtonEx(this))
{
    setWindowTitle(QStringLiteral("Additional I/O information"));
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    BuildLayout();
    TranslateControls();

    for (CNumEditCtrl* whole : {m_chNumber1, m_chNumber2, m_ctrlStopTime}) {
        whole->AllowDecimal(false);
        whole->SetRange(0, float(AddInfoChannelMax));
    }
    for (QLineEdit* text : {m_ioModule1, m_ioModule2, m_module, m_slot})
        text->setMaxLength(AddInfoTextLength);
    ApplyMode();
    ShowRecord();

    connect(m_ok, &QPushButton::clicked, this, &CAddInfoIODlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

CAddInfoIODlg::~CAddInfoIODlg() = default;

QString CAddInfoIODlg::CapitalisedLabel(const QString& key, const QString& defaultText)
{
    QString text = defaultText;
    if (!LookupText(RodeUi, key, text))
        return defaultText;
    text = (text + QLatin1Char(':')).toLower();
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

void CAddInfoIODlg::BuildLayout()
{
    const std::pair<QWidget*, int> ids[] = {
        {m_ok, IDC_OK},
        {m_cancel, IDC_CANCEL},
        {m_ioModule1, IDC_IOMODULE1},
        {m_ioModule2, IDC_IOMODULE2},
        {m_chNumber1, IDC_CHNUMBER1},
        {m_chNumber2, IDC_CHNUMBER2},
        {m_module, IDC_MODULE},
        {m_slot, IDC_SLOT},
        {m_ctrlStopTime, IDC_CTRLSTOPTIME},
        {m_compRefFault, IDC_COMPREFFAULT},
        {m_fbckRefs, IDC_FBREFS},
        {m_fbckDiscTime, IDC_FBDISCTIME},
        {m_electricalPage, IDC_EPAGE},
        {m_automatismPage, IDC_APAGE},
        {m_io1Label, IDC_STATICIO1},
        {m_io2Label, IDC_STATICIO2},
        {m_ch1Label, IDC_STATICCH1},
        {m_ch2Label, IDC_STATICCH2},
        {m_moduleLabel, IDC_STATICMODULE},
        {m_slotLabel, IDC_STATICSLOT},
        {m_ctrlStopLabel, IDC_STATICCSTIME},
        {m_compRefLabel, IDC_STATICCRFAULT},
        {m_fbckRefsLabel, IDC_STATICFBREFS},
        {m_fbckTimeLabel, IDC_STATICFBDTIME},
        {m_electricalLabel, IDC_STATICEPAGE},
        {m_automatismLabel, IDC_STATICAPAGE},
        {m_feedbackGroup, IDC_GROUPFBDISC},
        {m_diagramsGroup, IDC_GROUPDIAGRAMS},
    };
    for (const auto& [control, id] : ids)
        nameAddInfoControl(control, id);

    auto* channels = new QGridLayout;
    channels->addWidget(m_io1Label, 0, 0);
    channels->addWidget(m_ioModule1, 0, 1);
    channels->addWidget(m_ch1Label, 0, 2);
    channels->addWidget(m_chNumber1, 0, 3);
    channels->addWidget(m_io2Label, 1, 0);
    channels->addWidget(m_ioModule2, 1, 1);
    channels->addWidget(m_ch2Label, 1, 2);
    channels->addWidget(m_chNumber2, 1, 3);
    channels->addWidget(m_moduleLabel, 2, 0);
    channels->addWidget(m_module, 2, 1);
    channels->addWidget(m_slotLabel, 2, 2);
    channels->addWidget(m_slot, 2, 3);
    channels->addWidget(m_ctrlStopLabel, 3, 0);
    channels->addWidget(m_ctrlStopTime, 3, 1);
    channels->addWidget(m_compRefLabel, 4, 0);
    channels->addWidget(m_compRefFault, 4, 1, 1, 3);

    auto* feedback = new QGridLayout(m_feedbackGroup);
    feedback->addWidget(m_fbckRefsLabel, 0, 0);
    feedback->addWidget(m_fbckRefs, 0, 1);
    feedback->addWidget(m_fbckTimeLabel, 1, 0);
    feedback->addWidget(m_fbckDiscTime, 1, 1);

    auto* diagrams = new QGridLayout(m_diagramsGroup);
    diagrams->addWidget(m_electricalLabel, 0, 0);
    diagrams->addWidget(m_electricalPage, 0, 1);
    diagrams->addWidget(m_automatismLabel, 1, 0);
    diagrams->addWidget(m_automatismPage, 1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* page = new QVBoxLayout(this);
    page->addLayout(channels);
    page->addWidget(m_feedbackGroup);
    page->addWidget(m_diagramsGroup);
    page->addLayout(buttons);
}

void CAddInfoIODlg::TranslateControls()
{
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    if (IAppInterface* app = IAppInterface::instance()) {
        m_feedbackGroup->setFont(app->GetFont());
        m_diagramsGroup->setFont(app->GetFont());
    }
    if (m_mode >= InputMode && m_mode <= ResetMode) {
        const bool output = m_mode == OutputMode;
        setWindowTitle(Text(RodeUi, output ? QStringLiteral("DLG_ADDIOINFOO") : QStringLiteral("DLG_ADDIOINFOI"),
                            QStringLiteral("Additional I/O information")));
        const QString channel = output ? Text(RodeUi, QStringLiteral("ELEMENT_OUTPUT"), QStringLiteral("Output"))
                                       : Text(RodeUi, QStringLiteral("ELEMENT_INPUT"), QStringLiteral("Input"));
        m_io1Label->setText(channel + QStringLiteral(" 1:"));
        m_io2Label->setText(channel + QStringLiteral(" 2:"));
    }
    m_moduleLabel->setText(CapitalisedLabel(QStringLiteral("XLS_MODULE"), QStringLiteral("Module:")));
    m_slotLabel->setText(CapitalisedLabel(QStringLiteral("XLS_SLOT"), QStringLiteral("Slot:")));
    const std::pair<QWidget*, std::pair<const char*, const char*>> always[] = {
        {m_diagramsGroup, {"LABEL_DIAGRAMS", "Diagrams:"}},
        {m_electricalLabel, {"LABEL_EPAGENUM", "Electrical Page Number:"}},
        {m_automatismLabel, {"LABEL_APAGENUM", "Automatism Page Number:"}},
        {m_fbckRefsLabel, {"LABEL_FBREFS", "Feedback References:"}},
        {m_fbckTimeLabel, {"LABEL_FBDTIME", "Discrepancy Time Between Output and Feedback (ms):"}},
        {m_feedbackGroup, {"LABEL_FBDISC", "Feedback Discrepancy:"}},
        {m_ctrlStopLabel, {"LABEL_CSTIME", "Controlled Stop Time (ms):"}},
        {m_compRefLabel, {"LABEL_CRFAULT", "Component Ref. for Fault:"}},
    };
    for (const auto& [control, text] : always) {
        const QString translated = Text(RodeUi, QLatin1String(text.first), QLatin1String(text.second));
        if (auto* group = qobject_cast<QGroupBox*>(control))
            group->setTitle(translated);
        else
            static_cast<QLabel*>(control)->setText(translated);
    }
    SetTextByKey(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    SetTextByKey(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
}

void CAddInfoIODlg::ApplyMode()
{
    if (m_mode == OutputMode)
        return;
    setAddInfoAvailable({m_fbckRefsLabel, m_fbckRefs, m_fbckDiscTime, m_fbckTimeLabel}, false);
    setAddInfoAvailable({m_ctrlStopTime, m_ctrlStopLabel}, false, false);
    if (m_mode == ResetMode)
        setAddInfoAvailable({m_ioModule2, m_io2Label, m_chNumber2, m_ch2Label}, false);
}

void CAddInfoIODlg::ShowRecord()
{
    m_ioModule1->setText(m_info.GetIOModule());
    m_ioModule2->setText(m_info.GetIOModule2());
    m_module->setText(m_info.GetModule());
    m_slot->setText(m_info.GetSlot());
    m_compRefFault->setText(m_info.GetCompRefFault());
    m_fbckRefs->setText(m_info.GetFbckDiscRefs());
    m_electricalPage->setText(m_info.GetElectricalPage());
    m_automatismPage->setText(m_info.GetAutomatismPage());
    showAddInfoNumber(m_chNumber1, m_info.GetChNumber(), m_info.GetChNumber() >= 0);
    showAddInfoNumber(m_chNumber2, m_info.GetChNumber2(), m_info.GetChNumber2() >= 0);
    showAddInfoNumber(m_ctrlStopTime, m_info.GetCtrlStopTime(), m_info.GetCtrlStopTime() != 0);
    showAddInfoNumber(m_fbckDiscTime, m_info.GetFbckDiscTime(), m_info.GetFbckDiscTime() != 0);
}

void CAddInfoIODlg::OnOK()
{
    qint64 discrepancy = 0, stopTime = 0, channel1 = 0, channel2 = 0;
    // The order in which the fields are checked is the order the focus goes to the first bad one.
    const struct
    {
        CNumEditCtrl* field;
        double maximum;
        qint64 emptyValue;
        qint64& value;
    } numbers[] = {
        {m_fbckDiscTime, AddInfoMillisecondsMax, 0, discrepancy},
        {m_ctrlStopTime, AddInfoChannelMax, 0, stopTime},
        {m_chNumber1, AddInfoChannelMax, -1, channel1},
        {m_chNumber2, AddInfoChannelMax, -1, channel2},
    };
    for (const auto& number : numbers)
        if (!readAddInfoNumber(number.field, number.maximum, number.emptyValue, number.value)) {
            number.field->setFocus();
            return;
        }

    m_info.SetIOModule(m_ioModule1->text());
    m_info.SetIOModule2(m_ioModule2->text());
    m_info.SetChNumber(int(channel1));
    m_info.SetChNumber2(int(channel2));
    m_info.SetModule(m_module->text());
    m_info.SetSlot(m_slot->text());
    m_info.SetCtrlStopTime(quint32(stopTime));
    m_info.SetCompRefFault(m_compRefFault->text());
    m_info.SetFbckDiscRefs(m_fbckRefs->text());
    m_info.SetFbckDiscTime(quint32(discrepancy));
    m_info.SetElectricalPage(m_electricalPage->text());
    m_info.SetAutomatismPage(m_automatismPage->text());
    accept();
}
