#include "layoutui/CPLCEditLinks.h"

#include "services/IAppInterface.h"
#include "controls/CMFCButtonEx.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CPLCConDlg.h"
#include "layoutui/LinkDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace LayoutMatrixSpace;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

CPLCEditLinks::CPLCEditLinks(QWidget* parent)
    : QDialog(parent)
    , m_group(WithControlId(new QGroupBox(QStringLiteral("Connected elements"), this), IDC_GROUP))
    , m_inputs(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_INPUTS))
    , m_outputs(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OUTPUTS))
    , m_ioModules(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_IOMODULES))
    , m_okButton(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("PLC I/O"));
    m_inputs->setText(QStringLiteral("Inputs"));
    m_outputs->setText(QStringLiteral("Outputs"));
    m_ioModules->setText(QStringLiteral("I/O Modules"));
    m_okButton->setText(QStringLiteral("OK"));
    m_okButton->setDefault(true);

    auto* groupLayout = new QVBoxLayout(m_group);
    groupLayout->addWidget(m_inputs);
    groupLayout->addWidget(m_outputs);
    groupLayout->addWidget(m_ioModules);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_group);
    layout->addLayout(buttons);

    connect(m_inputs, &QPushButton::clicked, this, &CPLCEditLinks::OnConnectInputs);
    connect(m_outputs, &QPushButton::clicked, this, &CPLCEditLinks::OnConnectOutputs);
    connect(m_ioModules, &QPushButton::clicked, this, &CPLCEditLinks::OnConnectIOModules);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

CPLCEditLinks::~CPLCEditLinks() = default;

CustomUICtrls::CMFCButtonEx* CPLCEditLinks::GetButton(int id) const
{
    return findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(id));
}

void CPLCEditLinks::OnInitDialog()
{
    using LinkDialogSupport::Text;
    using LinkDialogSupport::Translate;
    Translate(this, "RODEDEZAV_UI", "CAPTION_PLCPROP");
    Translate(m_okButton, "MOVREK_UI", "OK_BUTTON");
    m_group->setTitle(Text("RODEDEZAV_UI", "LABEL_CONEL", "Connected Elements:"));
    m_inputs->setText(Text("RODEDEZAV_UI", "PANE_INPUTE", "Inputs"));
    m_outputs->setText(Text("RODEDEZAV_UI", "PANE_OUTPUTE", "Outputs"));
    m_ioModules->setText(Text("RODEDEZAV_UI", "PANE_IOMODULES", "I/O Modules"));
    m_group->setFont(QApplication::font());
    if (m_pPLC)
        m_inputs->setFocus();
}

int CPLCEditLinks::DoModal()
{
    OnInitDialog();
    exec();
    return MsgBox::IDOK;
}

void CPLCEditLinks::OnConnectInputs()
{
    Connect(CLayoutInputElement::staticClass());
}

void CPLCEditLinks::OnConnectOutputs()
{
    Connect(CLayoutOutputElement::staticClass());
}

void CPLCEditLinks::OnConnectIOModules()
{
    Connect(CLayoutIOModule::staticClass());
}

void CPLCEditLinks::Connect(const CRuntimeClass* runtimeClass)
{
    CPLCConDlg connections(this);
    connections.SetLayoutView(m_pView);
    connections.AddFilterClass(runtimeClass);
    connections.SetPLC(m_pPLC);
    connections.DoModal();
}

} // namespace LayoutMatrixUI
