#include "modules/reqmatrix/dialogs/CPLCEditDlg.h"

#include "controls/IntRangeField.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layoutui/CPLCConDlg.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "modules/reqmatrix/dialogs/CPLCTemplateManagerDlg.h"
#include "platform/MessageBoxStyles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace LayoutMatrixSpace;
using ReqMatrixModule::RodeUi;
using ReqMatrixModule::SetTextByKey;

namespace LayoutMatrixUI {

CPLCEditDlg::CPLCEditDlg(QWidget* parent)
    : CParamElementEditDlg(CManufacturerParamTables::PLCTables, parent)
    , m_callTimeEdit(new QLineEdit(this))
    , m_scanCycleEdit(new QLineEdit(this))
    , m_callTimeLabel(new QLabel(QStringLiteral("Call Time (ms):"), this))
    , m_scanCycleLabel(new QLabel(QStringLiteral("Max Scan Cycle Time (ms):"), this))
{
    m_callTimeEdit->setObjectName(QStringLiteral("CallTime"));
    m_scanCycleEdit->setObjectName(QStringLiteral("MaxScanCycleTime"));
    OwnFieldsLayout()->addWidget(m_callTimeLabel, 0, 0);
    OwnFieldsLayout()->addWidget(m_callTimeEdit, 0, 1);
    OwnFieldsLayout()->addWidget(m_scanCycleLabel, 0, 2);
    OwnFieldsLayout()->addWidget(m_scanCycleEdit, 0, 3);

    const struct
    {
        const char* name;
        const char* key;
        const char* english;
        std::initializer_list<const CRuntimeClass*> classes;
    } connections[] = {
        {"Inputs", "PANE_INPUTE", "Inputs", {CLayoutInputElement::staticClass()}},
        {"Logic", "PANE_LOGIC", "Logic", {CLayoutLogicBlock::staticClass()}},
        {"Outputs", "PANE_OUTPUTE", "Outputs", {CLayoutOutputElement::staticClass(), CLayoutAuxRelay::staticClass()}},
        {"IOModules", "PANE_IOMODULES", "I/O Modules", {CLayoutIOModule::staticClass()}},
    };
    for (const auto& entry : connections) {
        const std::vector<const CRuntimeClass*> classes(entry.classes);
        connect(AddConnectionButton(QString::fromLatin1(entry.name), entry.key, entry.english), &QPushButton::clicked,
                this, [this, classes] {
                    CPLCConDlg connection(this);
                    for (const CRuntimeClass* runtimeClass : classes)
                        connection.AddFilterClass(runtimeClass);
                    OnConnectedElements(connection);
                });
    }
    auto* mapping = new QPushButton(QStringLiteral("Parameter Mapping"), this);
    mapping->setObjectName(QStringLiteral("ParameterMapping"));
    mapping->setAutoDefault(false);
    OwnButtonsLayout()->addWidget(mapping);
    connect(mapping, &QPushButton::clicked, this, &CPLCEditDlg::OnParameterMapping);
}

CPLCEditDlg::~CPLCEditDlg() = default;

void CPLCEditDlg::SetPLC(CLayoutPLC* plc)
{
    m_plc = plc;
    SetElement(plc, plc);
}

void CPLCEditDlg::SetParamMaps(ParamMap* inputs, ParamMap* outputs)
{
    m_inputs = inputs;
    m_outputs = outputs;
    Tables().SetMaps(inputs, outputs);
}

void CPLCEditDlg::TranslateOwnControls()
{
    setWindowTitle(QStringLiteral("PLC I/O"));
    QString title;
    if (ReqMatrixModule::LookupText(RodeUi, QStringLiteral("CAPTION_PLCPROP"), title))
        setWindowTitle(title);
    SetTextByKey(m_callTimeLabel, RodeUi, QStringLiteral("LABEL_CALLTIME"));
    SetTextByKey(m_scanCycleLabel, RodeUi, QStringLiteral("LABEL_MSCT"));
}

bool CPLCEditDlg::IsOwnKind(const CLayoutObject& object) const
{
    return object.IsPLC();
}

void CPLCEditDlg::LoadOwnFields()
{
    if (m_plc) {
        m_callTime = m_plc->GetCallTime();
        m_maxScanCycleTime = m_plc->GetMSCT();
    }
    m_callTimeEdit->setText(QString::number(m_callTime));
    m_scanCycleEdit->setText(QString::number(m_maxScanCycleTime));
}

bool CPLCEditDlg::ReadOwnFields()
{
    return CustomUICtrls::ReadUnsigned(m_callTimeEdit, m_callTime) &&
           CustomUICtrls::ReadUnsigned(m_scanCycleEdit, m_maxScanCycleTime);
}

void CPLCEditDlg::OnConnectedElements(CPLCConDlg& connection)
{
    connection.SetPLC(m_plc);
    connection.SetLayoutView(LayoutView());
    connection.OnInitDialog();
    ReqMatrixModule::RunModal(connection);
}

void CPLCEditDlg::OnParameterMapping()
{
    CMovrekDoc* document = Document();
    if (!m_plc || !m_inputs || !m_outputs)
        return;
    Tables().Store();
    CPLCTemplateManagerDlg mapping(this);
    mapping.SetParamDefinitions(*m_inputs, *m_outputs);
    if (ReqMatrixModule::RunModal(mapping) != MsgBox::IDOK)
        return;
    // The assignment changes the PLC's elements at once, and only where the project may change.
    if (!document || !document->AssignPLCParametersToPLCElements(m_plc, mapping.GetTemplate()))
        return;
    SetReplaced(0);
    OnOK();
}

} // namespace LayoutMatrixUI
