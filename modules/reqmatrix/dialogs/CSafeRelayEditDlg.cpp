#include "modules/reqmatrix/dialogs/CSafeRelayEditDlg.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layoutui/CSFTableEditor.h"
#include "layoutui/CSafetyRelayConDlg.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "platform/MessageBoxStyles.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace LayoutMatrixSpace;
using ReqMatrixModule::RodeUi;

namespace LayoutMatrixUI {

namespace {

// The sides GetTerminalElementsOfClass walks: towards the relay's sources, towards its targets.
constexpr int SourcesSide = 2;
constexpr int TargetsSide = 1;
// A project whose Performance Levels come from the PL diagram.
constexpr int PLDiagramCalculation = 1;

} // namespace

CSafeRelayEditDlg::CSafeRelayEditDlg(QWidget* parent)
    : CParamElementEditDlg(CManufacturerParamTables::RelayTables, parent)
    , m_triggeredFunctions(new QPushButton(this))
{
    m_manufacturerDescriptionLabel->setText(QStringLiteral("Manufaturer's Description:"));
    Tables().SetMaps(&m_inputs, &m_outputs);
    Tables().SetValues(&m_inputValues, &m_outputValues);
    connect(AddConnectionButton(QStringLiteral("Inputs"), "PANE_INPUTE", "Inputs"), &QPushButton::clicked, this,
            [this] { OnConnectedElements(CSafetyRelayConDlg::LinksIntoRelay); });
    connect(AddConnectionButton(QStringLiteral("Outputs"), "PANE_OUTPUTE", "Outputs"), &QPushButton::clicked, this,
            [this] { OnConnectedElements(CSafetyRelayConDlg::LinksOutOfRelay); });
    m_triggeredFunctions->setObjectName(QStringLiteral("TriggeredFunctions"));
    m_triggeredFunctions->setAutoDefault(false);
    m_triggeredFunctions->setEnabled(false);
    OwnButtonsLayout()->addWidget(m_triggeredFunctions);
    connect(m_triggeredFunctions, &QPushButton::clicked, this, &CSafeRelayEditDlg::OnTriggeredFunctions);
}

CSafeRelayEditDlg::~CSafeRelayEditDlg() = default;

void CSafeRelayEditDlg::SetRelay(CLayoutSafetyRelay* relay)
{
    m_relay = relay;
    SetElement(relay, relay);
}

void CSafeRelayEditDlg::TranslateOwnControls()
{
    setWindowTitle(QStringLiteral("Safety Relay"));
    QString title;
    if (ReqMatrixModule::LookupText(RodeUi, QStringLiteral("CAPTION_RELAYPROP"), title))
        setWindowTitle(title);
    m_triggeredFunctions->setText(
        ReqMatrixModule::Text(RodeUi, QStringLiteral("DLG_TRIGEREDSF"), QStringLiteral("Triggered Functions")));
}

bool CSafeRelayEditDlg::IsOwnKind(const CLayoutObject& object) const
{
    return object.IsSafetyRelay();
}

void CSafeRelayEditDlg::LoadOwnFields()
{
    const CMovrekDoc* document = Document();
    m_triggeredFunctions->setEnabled(document && document->GetPLCalculationModule() == PLDiagramCalculation);
}

void CSafeRelayEditDlg::OnConnectedElements(int linkOption)
{
    if (!m_relay)
        return;
    CSafetyRelayConDlg connection(m_relay, linkOption, this);
    connection.SetLayoutView(LayoutView());
    connection.OnInitDialog();
    ReqMatrixModule::RunModal(connection);
}

bool CSafeRelayEditDlg::HasLinkedIOs(CMovrekDoc& document) const
{
    const CLayoutObjectList* links = &document.GetLayoutLinkLst();
    CLayoutObjectList ios;
    CLayoutObjectList auxRelays;
    m_relay->GetTerminalElementsOfClass(links, CLayoutInputElement::staticClass(), SourcesSide, ios, 0, 1);
    m_relay->GetTerminalElementsOfClass(links, CLayoutOutputElement::staticClass(), TargetsSide, ios, 0, 1);
    m_relay->GetTerminalElementsOfClass(links, CLayoutAuxRelay::staticClass(), TargetsSide, auxRelays, 0, 1);
    for (const CLayoutObject* object : auxRelays)
        if (static_cast<const CLayoutAuxRelay*>(object)->WorksAsOutput(links))
            return true;
    return !ios.empty();
}

void CSafeRelayEditDlg::OnTriggeredFunctions()
{
    CMovrekDoc* document = Document();
    if (!m_relay)
        return;
    if (!(document && HasLinkedIOs(*document)) && m_relay->GetSFTable().GetCount() == 0) {
        ReqMatrixModule::MessageBox(
            ReqMatrixModule::Text(RodeUi, QStringLiteral("MSG_ERRNOLINKEDIOS"),
                                  QStringLiteral("No IOs are linked to the the element, you must link at least and IOs "
                                                 "pair to edit Safety function relations.")),
            MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    CSFTableEditor editor(m_relay, &m_relay->GetSFTable(), this);
    editor.SetDocument(document);
    editor.OnInitDialog();
    if (ReqMatrixModule::RunModal(editor) != MsgBox::IDOK || editor.GetSFTable() == m_relay->GetSFTable() ||
        !ReqMatrixModule::EditAllowed(document))
        return;
    *m_relay = editor.GetSFTable();
    OnOK();
}

} // namespace LayoutMatrixUI
