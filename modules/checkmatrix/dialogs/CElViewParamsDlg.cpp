#include "modules/checkmatrix/dialogs/CElViewParamsDlg.h"

#include "controls/CListCtrlEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layoutui/DeviceDialogTexts.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "platform/ColorRef.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace LayoutMatrixSpace;
using CustomUICtrls::CListCtrlEx;
using namespace CheckMatrixModule;

namespace {

// Every row names its parameter and shows the element's value for it, empty when it has none.
void FillParamList(CListCtrlEx& list, const CLayoutPLC& plc, int kind, const PLCCfgParams& values)
{
    CParamData::ParamMap names;
    plc.GetParamMap(kind, names);
    for (const auto& [id, name] : names) {
        const int row = list.InsertItem(list.GetItemCount(), name);
        const QString* value = values.Get(id);
        list.SetItemText(row, 1, value ? *value : QString());
        list.SetItemData(row, id);
    }
}

} // namespace

CElViewParamsDlg::CElViewParamsDlg(QWidget* parent)
    : QDialog(parent)
    , m_params(new CListCtrlEx(this))
    , m_feedbackLabel(new QLabel(QStringLiteral("Feedback parameters:"), this))
    , m_feedback(new CListCtrlEx(this))
{
    DeviceDialogTexts::NameControls(
        {{this, IDD}, {m_params, IDC_PARAMS}, {m_feedbackLabel, IDC_FEEDBACK_LABEL}, {m_feedback, IDC_FEEDBACK}});
    setWindowTitle(QStringLiteral("PLC Parameters:"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_params, 3);
    layout->addWidget(m_feedbackLabel);
    layout->addWidget(m_feedback, 2);
    resize(347, 466);
    TranslateControls();
    SetupParamLists();
}

CElViewParamsDlg::~CElViewParamsDlg() = default;

void CElViewParamsDlg::SetData(CLayoutPLC* plc, CLayoutElement* element, const PLCCfgParams* parameters)
{
    m_plc = plc;
    m_element = element;
    m_values = parameters;
    FillParams();
}

CLayoutPLC* CElViewParamsDlg::FindPlcById(const CMovrekDoc* document, long id)
{
    if (!document)
        return nullptr;
    for (CLayoutObject* object : document->GetLayoutElementLst())
        if (object && object->IsPLC() && static_cast<CLayoutPLC*>(object)->GetId() == id)
            return static_cast<CLayoutPLC*>(object);
    return nullptr;
}

void CElViewParamsDlg::TranslateControls()
{
    QString caption;
    if (LookupText(RodeUi, QStringLiteral("DLG_CAPELPLCPARAM"), caption))
        setWindowTitle(caption);
    SetTextByKey(m_feedbackLabel, RodeUi, QStringLiteral("LABEL_FBACKPARAM"));
}

void CElViewParamsDlg::SetupParamLists()
{
    const QString parameter = Text(RodeUi, QStringLiteral("COL_PARAM2"), QStringLiteral("Parameter"));
    const QString value = Text(RodeUi, QStringLiteral("COL_VAL"), QStringLiteral("Value"));
    for (CListCtrlEx* list : {m_params, m_feedback}) {
        list->InsertColumn(0, parameter, CListCtrlEx::FormatLeft, 200);
        list->InsertColumn(1, value, CListCtrlEx::FormatCenter, 100);
        list->SetColumnColors(0, RGBValue(200, 200, 200), RGBValue(0, 0, 0));
        list->SetColumnReadOnly(0);
        list->SetColumnReadOnly(1);
    }
}

void CElViewParamsDlg::FillParams()
{
    m_params->DeleteAllItems();
    m_feedback->DeleteAllItems();
    if (!m_plc || !m_element || !m_values)
        return;
    FillParamList(*m_params, *m_plc, m_element->IsInput() ? CParamData::InputParams : CParamData::OutputParams,
                  *m_values);
    auto* output = m_element->IsOutput() ? dynamic_cast<CLayoutOutputElement*>(m_element) : nullptr;
    m_feedback->setEnabled(output != nullptr);
    if (output)
        FillParamList(*m_feedback, *m_plc, CParamData::InputParams, *output->GetPLCFeedbackParams());
}
