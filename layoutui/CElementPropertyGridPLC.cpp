// The PLC parameter rows and the additional I/O information of the element property grid.
#include "layoutui/CElementPropertyGrid.h"

#include "controls/CMFCPropertyGridProperty.h"
#include "document/CMovrekDoc.h"
#include "layout/COutputFeedbackInfo.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/PLCCfgParams.h"
#include "layout/elementAddInfo.h"
#include "layoutui/CMFCPropertyGridPropertyBase.h"

using namespace LayoutMatrixSpace;

namespace PropertyPanels {

namespace {

// The rows of an additional-information subgroup that only an output's own information has.
constexpr int PLCStopTimeRow = 6;
constexpr int PLCFeedbackRefRow = 8;
constexpr int PLCDiscrepancyRow = 9;

void removeAllSubItems(CustomUICtrls::CMFCPropertyGridProperty* group)
{
    while (group && group->GetSubItemsCount() > 0)
        group->RemoveSubItem(group->GetSubItem(0));
}

} // namespace

void CElementPropertyGrid::RemovePLCInputParameters()
{
    removeAllSubItems(m_pPLCInputProps);
}

void CElementPropertyGrid::RemovePLCOutputParameters()
{
    removeAllSubItems(m_pPLCOutputProps);
}

CLayoutPLC* CElementPropertyGrid::FindPLC(long id)
{
    if (m_pLastPopulatedPLC && m_pLastPopulatedPLC->GetId() == id)
        return m_pLastPopulatedPLC;
    const CMovrekDoc* document = GetDocument();
    return document ? document->LayoutGetPLCById(id) : nullptr;
}

bool CElementPropertyGrid::AddPLCParameters(CLayoutTypedElement* element)
{
    RemovePLCInputParameters();
    RemovePLCOutputParameters();
    CLayoutPLC* plc = element && element->GetPLC() > -1 ? FindPLC(element->GetPLC()) : nullptr;
    if (!plc) {
        m_pPLCProps->Show(false);
        m_pPLCProps->Enable(false);
        return false;
    }
    CParamData::ParamMap inputs;
    CParamData::ParamMap outputs;
    plc->GetParamMap(CParamData::InputParams, inputs);
    plc->GetParamMap(CParamData::OutputParams, outputs);
    const bool inputSide = element->IsInput() || element->IsReset();
    if (!element->IsOutput() && !inputSide) {
        m_pPLCProps->Show(false);
        m_pLastPopulatedPLC = plc;
        return false;
    }
    fillPLCValues(element, inputs, outputs);
    Row* plcRow = m_pPLCProps->GetSubItem(0);
    plcRow->SetValue(QVariant(PLCEntryText(*plc)));
    plcRow->Enable(true);
    m_pPLCProps->Expand(true);
    m_pPLCProps->Show(true);
    EnableGroup(m_pPLCProps, true);
    m_pLastPopulatedPLC = plc;
    return true;
}

// An output lists the PLC's output parameters as its own and its input parameters as
// feedback; an input or reset element lists the input parameters.
void CElementPropertyGrid::fillPLCValues(CLayoutTypedElement* element, const CParamData::ParamMap& inputs,
                                         const CParamData::ParamMap& outputs)
{
    const CParamData::ParamMap& own = element->IsOutput() ? outputs : inputs;
    m_pPLCInputProps->Show(PopulatePLCParamMapNames(m_pPLCInputProps, own) > 0);
    m_pPLCInputProps->Enable(true);
    if (element->IsOutput()) {
        m_pPLCOutputProps->Enable(true);
        PopulatePLCParamMapNames(m_pPLCOutputProps, inputs);
        m_pPLCOutputProps->Show(true);
        if (const auto* feedback = dynamic_cast<const COutputFeedbackInfo*>(element);
            feedback && size_t(feedback->GetPLCFeedbackParams()->GetCount()) == inputs.size())
            PopulatePLCParamMapDescriptions(m_pPLCOutputProps, inputs, *feedback->GetPLCFeedbackParams());
    } else {
        m_pPLCOutputProps->Show(false);
    }
    if (size_t(element->GetPLCParams()->GetCount()) == own.size())
        PopulatePLCParamMapDescriptions(m_pPLCInputProps, own, *element->GetPLCParams());
}

int CElementPropertyGrid::PopulatePLCParamMapNames(Row* group, const CParamData::ParamMap& map)
{
    if (!group)
        return 0;
    for (const auto& entry : map) {
        auto* row = new Row(entry.second, QVariant(QString()));
        // The values are edited in the PLC parameter editor, never here.
        row->AllowEdit(false);
        group->AddSubItem(row);
    }
    return int(map.size());
}

int CElementPropertyGrid::PopulatePLCParamMapDescriptions(Row* group, const CParamData::ParamMap& map,
                                                          const PLCCfgParams& values)
{
    if (!group || group->GetSubItemsCount() == 0)
        return 0;
    int row = 0;
    for (const auto& entry : map) {
        if (row >= group->GetSubItemsCount())
            break;
        const QString* value = values.Get(entry.first);
        group->GetSubItem(row++)->SetValue(QVariant(value ? *value : QString()));
    }
    return row;
}

void CElementPropertyGrid::ClearPLCParameters(Row* group, const CParamData::ParamMap& map)
{
    if (!group)
        return;
    const int count = group->GetSubItemsCount() == int(map.size()) ? int(map.size()) : group->GetSubItemsCount();
    for (int i = 0; i < count; ++i)
        group->GetSubItem(i)->SetValue(QVariant(QString()));
}

int CElementPropertyGrid::PopulateAdditionalInformation(CLayoutTypedElement* element)
{
    if (element && element->IsOutput()) {
        if (const auto* output = dynamic_cast<const COutputFeedbackInfo*>(element)) {
            const int feedback = PopulateAdditionalInformation(m_pAddInfoFbProps, output->GetAddFbInfo(), 1, 1);
            const int own = PopulateAdditionalInformation(m_pAddInfoIOProps, output->GetAddInfo(), 1, 0);
            ShowAdditionalInformation(own > 0, feedback > 0);
            return feedback;
        }
    }
    const elementAddInfo* info = nullptr;
    if (element && element->IsInput())
        info = static_cast<const CLayoutInputElement*>(element)->GetAddInfo();
    else if (element && element->IsReset())
        info = static_cast<const CLayoutResetElement*>(element)->GetAddInfo();
    const int filled = PopulateAdditionalInformation(m_pAddInfoIOProps, info, 0, 0);
    ShowAdditionalInformation(filled > 0, false);
    return filled;
}

int CElementPropertyGrid::PopulateAdditionalInformation(Row* group, const elementAddInfo* info, int elementFlag,
                                                        int feedbackFlag)
{
    if (!group || !info)
        return 0;
    const bool full = elementFlag == 1 && feedbackFlag == 0;
    for (int row : {PLCStopTimeRow, PLCFeedbackRefRow, PLCDiscrepancyRow})
        group->GetSubItem(row)->Show(full);
    const QVariant values[] = {
        QVariant(info->GetIOModule()),       QVariant(info->GetIOModule2()),   QVariant(info->GetChNumber()),
        QVariant(info->GetChNumber2()),      QVariant(info->GetModule()),      QVariant(info->GetSlot()),
        QVariant(int(info->GetCtrlStopTime())), QVariant(info->GetCompRefFault()), QVariant(info->GetFbckDiscRefs()),
        QVariant(int(info->GetFbckDiscTime())), QVariant(info->GetAutomatismPage()), QVariant(info->GetElectricalPage()),
    };
    int filled = 0;
    for (int row = 0; row < int(std::size(values)); ++row)
        if (full || (row != PLCStopTimeRow && row != PLCFeedbackRefRow && row != PLCDiscrepancyRow)) {
            group->GetSubItem(row)->SetValue(values[row]);
            ++filled;
        }
    return filled;
}

void CElementPropertyGrid::ShowAdditionalInformation(bool showFirst, bool showSecond)
{
    if (!m_pAddInfoProps)
        return;
    m_pAddInfoIOProps->Show(showFirst);
    m_pAddInfoFbProps->Show(showSecond);
    // Shown only: the information is edited in the element's editor.
    EnableGroup(m_pAddInfoIOProps, false);
    EnableGroup(m_pAddInfoFbProps, false);
    m_pAddInfoProps->Show(showFirst || showSecond);
    if (showFirst || showSecond) {
        m_pAddInfoProps->Expand(true);
        m_pAddInfoIOProps->Expand(true);
        m_pAddInfoFbProps->Expand(true);
    }
}

void CElementPropertyGrid::ShowPLCElementParams(bool show)
{
    m_pPLCProps->Show(show);
    m_pPLCProps->Enable(show);
}

} // namespace PropertyPanels
