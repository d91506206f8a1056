#include "modules/reqmatrix/dialogs/CChangeNumIOs.h"

#include "services/IAppInterface.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutIOModule.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "riskui/DialogControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using CustomUICtrls::CNumEditCtrl;
using namespace ReqMatrixModule;

namespace {

constexpr int MaxIOCount = 255;

// The module types that offer inputs only and those that offer outputs only.
bool moduleOffersInputsOnly(int type)
{
    return type == 49 || type == 52;
}
bool moduleOffersOutputsOnly(int type)
{
    return type == 50 || type == 53;
}

// The field's count; 0 while it holds none (its typing keeps it to 0 to 255).
quint8 typedIOCount(const CNumEditCtrl* field)
{
    bool read = false;
    const uint count = field->text().trimmed().toUInt(&read);
    return read && count <= MaxIOCount ? quint8(count) : 0;
}

} // namespace

QString CChangeNumIOs::UsedText(quint32 used, quint8 maximum)
{
    return QStringLiteral("%1/%2").arg(used).arg(maximum);
}

CChangeNumIOs::CChangeNumIOs(QWidget* parent)
    : QDialog(parent)
    , m_inputsEdit(new CNumEditCtrl(this))
    , m_outputsEdit(new CNumEditCtrl(this))
    , m_inputsLabel(new QLabel(QStringLiteral("Num. Of Inputs:"), this))
    , m_outputsLabel(new QLabel(QStringLiteral("Num. Of Outputs:"), this))
    , m_usedInputs(new QLabel(this))
    , m_usedOutputs(new QLabel(this))
    , m_message(new QLabel(this))
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
    , m_cancel(new CustomUICtrls::CMFCButtonEx(this))
{
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    m_message->setWordWrap(true);
    m_message->hide();
    for (CNumEditCtrl* count : {m_inputsEdit, m_outputsEdit}) {
        count->AllowDecimal(false);
        count->SetRange(0, MaxIOCount);
        count->setText(QStringLiteral("0"));
    }
    BuildLayout();
    TranslateControls();

    connect(m_inputsEdit, &QLineEdit::textChanged, this, [this] { CheckNumbers(InputsChanged); });
    connect(m_outputsEdit, &QLineEdit::textChanged, this, [this] { CheckNumbers(OutputsChanged); });
    connect(m_ok, &QPushButton::clicked, this, &CChangeNumIOs::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

CChangeNumIOs::~CChangeNumIOs() = default;

void CChangeNumIOs::BuildLayout()
{
    const std::pair<QWidget*, int> ids[] = {
        {m_ok, IDC_OK},
        {m_cancel, IDC_CANCEL},
        {m_inputsEdit, IDC_NUMINPUTS},
        {m_outputsEdit, IDC_NUMOUTPUTS},
        {m_usedInputs, IDC_USEDINPUTS},
        {m_usedOutputs, IDC_USEDOUTPUTS},
        {m_inputsLabel, IDC_STATICNINS},
        {m_outputsLabel, IDC_STATICNOUTS},
        {m_message, IDC_MESSAGE},
    };
    for (const auto& [control, id] : ids)
        control->setObjectName(QString::number(id));

    auto* counts = new QGridLayout;
    counts->addWidget(m_inputsLabel, 0, 0);
    counts->addWidget(m_inputsEdit, 0, 1);
    counts->addWidget(m_usedInputs, 0, 2);
    counts->addWidget(m_outputsLabel, 1, 0);
    counts->addWidget(m_outputsEdit, 1, 1);
    counts->addWidget(m_usedOutputs, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* page = new QVBoxLayout(this);
    page->addLayout(counts);
    page->addWidget(m_message);
    page->addLayout(buttons);
}

void CChangeNumIOs::TranslateControls()
{
    if (IAppInterface* app = IAppInterface::instance()) {
        m_usedInputs->setFont(app->GetFont());
        m_usedOutputs->setFont(app->GetFont());
    }
    setWindowTitle(Text(RodeUi, QStringLiteral("DLG_IOCONFIGNUM"), QStringLiteral("IO Configuration")));
    SetTextByKey(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    SetTextByKey(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    SetTextByKey(m_inputsLabel, RodeUi, QStringLiteral("LBL_NINS"));
    SetTextByKey(m_outputsLabel, RodeUi, QStringLiteral("LBL_NOUTS"));
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);
}

void CChangeNumIOs::SetIOModule(LayoutMatrixSpace::CLayoutIOModule* module)
{
    m_module = module;
    if (!module)
        return;
    m_inputs = module->GetMaxInputs();
    m_outputs = module->GetMaxOutputs();
    const int type = module->GetType();
    m_inputsEdit->setEnabled(!moduleOffersOutputsOnly(type));
    m_outputsEdit->setEnabled(!moduleOffersInputsOnly(type));
    if (moduleOffersOutputsOnly(type))
        m_inputs = 0;
    if (moduleOffersInputsOnly(type))
        m_outputs = 0;
    ShowUsedCounts();
    // The message line starts hidden: only typing is checked.
    const QSignalBlocker quietInputs(m_inputsEdit);
    const QSignalBlocker quietOutputs(m_outputsEdit);
    m_inputsEdit->setText(QString::number(m_inputs));
    m_outputsEdit->setText(QString::number(m_outputs));
}

quint32 CChangeNumIOs::UsedInputs() const
{
    return m_module && m_document ? m_module->GetUsedInputs(&m_document->GetLayoutLinkLst()) : 0;
}

quint32 CChangeNumIOs::UsedOutputs() const
{
    return m_module && m_document ? m_module->GetUsedOutputs(&m_document->GetLayoutLinkLst()) : 0;
}

void CChangeNumIOs::ShowUsedCounts()
{
    m_usedInputs->setText(UsedText(UsedInputs(), m_module->GetMaxInputs()));
    m_usedOutputs->setText(UsedText(UsedOutputs(), m_module->GetMaxOutputs()));
}

void CChangeNumIOs::CheckNumbers(Changed changed)
{
    m_inputs = typedIOCount(m_inputsEdit);
    m_outputs = typedIOCount(m_outputsEdit);
    const bool inputsLow = m_inputs < UsedInputs();
    const bool outputsLow = m_outputs < UsedOutputs();
    const QString inputsRefusal =
        Text(RodeUi, QStringLiteral("MSG_REDUCEINPUTS"),
             QStringLiteral("Can not reduce the number of inputs, all inputs are in use, please delete any inputs "
                            "links before changing this number."));
    const QString outputsRefusal =
        Text(RodeUi, QStringLiteral("MSG_REDUCEOUTPUTS"),
             QStringLiteral("Can not reduce the number of outputs, all outputs are in use, please delete any output "
                            "links before changing this number."));
    QString refusal;
    if (inputsLow && (changed == InputsChanged || !outputsLow))
        refusal = inputsRefusal;
    else if (outputsLow)
        refusal = outputsRefusal;
    m_message->setText(refusal);
    m_message->setVisible(!refusal.isEmpty());
    m_ok->setEnabled(refusal.isEmpty());
}

void CChangeNumIOs::OnOK()
{
    if (!m_ok->isEnabled())
        return;
    m_inputs = typedIOCount(m_inputsEdit);
    m_outputs = typedIOCount(m_outputsEdit);
    accept();
}
