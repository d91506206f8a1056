#include "exchange/dialogs/CCorvaneImportDlg.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layoutui/CLayoutViewBasic.h"
#include "plcalc/CorvaneXMLNodes.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "serialization/SafeFormat.h"

#include <algorithm>

using CorvaneXMLNodes::OperationsPerYearText;
using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::FuncDataPLGfx;

namespace {

constexpr int StandardModel = 0;
constexpr int GraphicModel = 1;

QString nameOf(const CorvaneSFData& record)
{
    return record.Name.value_or(QString());
}

// A name or text the file lacks leaves the function's.
void takeText(FuncData& target, void (PerformanceLevelCalculation::CommonSFData::*set)(QString),
              const std::optional<QString>& text)
{
    if (text)
        (target.*set)(*text);
}

// The record's values in the safety function. A new function takes the required PL as given
// directly; one the project knew takes it where it already takes its PL from, so that neither
// its choice nor the other level changes, and it keeps its level when the file holds none. The
// reasoning for a direct PL and the functional requisites are not in the file: they stay.
void copySafetyFunctionValues(FuncData& target, const CorvaneSFData& record, bool matched)
{
    using PerformanceLevelCalculation::CommonSFData;
    takeText(target, &CommonSFData::SetName, record.Name);
    if (!matched)
        target.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    if (!matched || record.PLr != PerformanceLevelCalculation::NoPL) {
        if (target.IsDirectPLr())
            target.SetDirectPLr(record.PLr);
        else
            target.SetAnalisysPLr(record.PLr);
    }
    // A category the file does not validly hold would lower or raise the function's for nothing.
    if (record.Category)
        target.SetCategory(PerformanceLevelCalculation::sbCategories(*record.Category));
    // A count the file lacks, or holds only as the export rounded this function's own, would
    // put a figure the engineer never gave into the PL computation.
    const std::optional<double>& operations = record.OperationsPerYear;
    if (operations
        && !(matched && OperationsPerYearText(target.GetNop()) == OperationsPerYearText(*operations)))
        target.SetNop(*operations);
    takeText(target, &CommonSFData::SetType, record.SafetyFunctionType);
    takeText(target, &CommonSFData::SetEvent, record.TriggeringEvent);
    takeText(target, &CommonSFData::SetReaction, record.Reaction);
    takeText(target, &CommonSFData::SetSState, record.SafeState);
    takeText(target, &CommonSFData::SetDocumentation, record.QentarDocumentation);
    takeText(target, &CommonSFData::SetProcReq, record.QentarProcessRequirements);
    takeText(target, &CommonSFData::SetConditions, record.QentarSuccessConditions);
}

// Whether the conversion handled a device, or the tool gave the function none it configured.
bool devicesCameOver(int handled, const CorvaneSFData& record)
{
    const auto awaiting = [](const CorvaneDeviceMap& devices) {
        return std::all_of(devices.begin(), devices.end(), [](const auto& entry) { return entry.second.AwaitsTheTool(); });
    };
    return handled > 0 || (awaiting(record.InputDevices) && awaiting(record.LogicDevices) && awaiting(record.OutputDevices));
}

bool hasSubsystems(const FuncData& function)
{
    return function.GetSubsistemas() && !function.GetSubsistemas()->empty();
}

} // namespace

bool CCorvaneImportDlg::ConvertZone(const CorvaneZoneData& zone, CRiskZone* accessPoint, QStringList& log)
{
    if (!accessPoint || !m_document || !m_document->IsEditAllowed())
        return false;
    // A zone the file does not name keeps the access point's name.
    if (zone.Name)
        accessPoint->SetDescription(*zone.Name);
    log << LogLine("Converting zone '%s'...", {accessPoint->GetDescription()});
    const int model = m_document->GetPLCalculationModule();
    // A function that could not be created, or none of whose devices came over, makes the zone
    // a failed one, though the others are still converted.
    bool converted = true;
    for (const auto& [key, record] : zone.SafetyFunctions) {
        log << LogLine("Matching Safety Function '%s' name: '%s'...", {key, nameOf(record)});
        if (model == StandardModel) {
            if (FuncData* found = accessPoint->GetSFByUUID(key)) {
                converted = devicesCameOver(ConvertSafetyFunction(model, accessPoint, true, found, key, record, log),
                                            record)
                    && converted;
                StepProgress();
            } else {
                log << LogLine("WARNING: Safety function not found in Qentar '%s' name: '%s',creating SF...",
                                {key, nameOf(record)});
                converted = AddNewSafetyFunction(model, accessPoint, key, record, log) && converted;
            }
        } else if (model == GraphicModel) {
            PerformanceLevelCalculation::CPLDiagramData& diagram = m_document->GetPLGfxData();
            const long id = diagram.GetSFIdByUUID(key);
            if (id == 0) {
                log << LogLine("WARNING: Safety function not found in Qentar '%s' name: '%s', creating SF...",
                                {key, nameOf(record)});
                converted = AddNewSafetyFunction(model, accessPoint, key, record, log) && converted;
            } else if (diagram.GetSafetyNumOfComponents(id) == 0) {
                // The migration copies the whole working copy into the diagram's function, so
                // it starts as that function: what the file does not carry stays as it was.
                FuncData working;
                if (const FuncDataPLGfx* known = diagram.GetSafetyFunctionById(id))
                    working.CommonSFData::Copy(*known, 1);
                working.SetCode(quint32(id));
                converted =
                    devicesCameOver(ConvertSafetyFunction(model, accessPoint, true, &working, key, record, log), record)
                    && converted;
                StepProgress();
            } else {
                // The design made in the project wins over the tool's proposal.
                log << LogLine("INFO: Safety function '%s' name: '%s' already has components in Qentar, it is "
                                "left unchanged.",
                                {key, nameOf(record)});
                StepProgress();
            }
        }
    }
    return converted;
}

bool CCorvaneImportDlg::AddNewSafetyFunction(int model, CRiskZone* accessPoint, const QString& key,
                                             const CorvaneSFData& record, QStringList& log)
{
    if (!accessPoint || !m_document)
        return false;
    FuncData fresh;
    if (model == StandardModel) {
        // A code of its own, so that measures can name it.
        const CRiskZone::POSITION position = accessPoint->AddSF(accessPoint->GetMaxSFId() + 1, fresh);
        if (position == CRiskZone::NullPosition) {
            log << LogLine("ERROR: Could not add new Safety function '%s' name: '%s'...", {key, nameOf(record)});
            return false;
        }
        FuncData* added = accessPoint->GetSFByPos(position);
        // Found again by the next import of the same file rather than created twice.
        if (added)
            added->SetUUID(key);
        if (!added) {
            log << LogLine("ERROR: Could not find non matched safety function in Qentar '%s' name: '%s'...",
                            {key, nameOf(record)});
            StepProgress();
            return false;
        }
        const int handled = ConvertSafetyFunction(model, accessPoint, false, added, key, record, log);
        StepProgress();
        return devicesCameOver(handled, record);
    }
    if (model != GraphicModel)
        return false;
    PerformanceLevelCalculation::CPLDiagramData& diagram = m_document->GetPLGfxData();
    const long id = diagram.AddSafetyFunction(FuncDataPLGfx(accessPoint->GetID(), fresh));
    if (id < 1)
        return false;
    if (FuncDataPLGfx* added = diagram.GetSafetyFunctionById(id))
        added->SetUUID(key);
    fresh.SetCode(quint32(id));
    return devicesCameOver(ConvertSafetyFunction(model, accessPoint, false, &fresh, key, record, log), record);
}

int CCorvaneImportDlg::ConvertSafetyFunction(int model, CRiskZone* accessPoint, bool matched, FuncData* target,
                                             const QString& key, const CorvaneSFData& record, QStringList& log)
{
    if (!target || !m_document)
        return 0;
    log << LogLine("Converting Safety function '%s' name: '%s'...", {key, nameOf(record)});
    copySafetyFunctionValues(*target, record, matched);
    // The subsystems are rebuilt from the file, but a function none of whose devices could be
    // converted keeps those it had.
    FuncData previous;
    if (hasSubsystems(*target))
        previous.Copy(*target, 1, 0);
    target->FreeSubsistemas();

    CLayoutObjectList relays, plcs, inputs, outputs, ioModules;
    const int inputCount =
        AddDevicesToSafetyFunction(accessPoint, target, &record.InputDevices, relays, plcs, inputs, ioModules, log);
    log << LogLine("Added %d subsystems to input list...", {inputCount});
    // A PLC or relay among the inputs does not drive this function.
    plcs.clear();
    relays.clear();
    const int logicCount =
        AddDevicesToSafetyFunction(accessPoint, target, &record.LogicDevices, relays, plcs, plcs, ioModules, log);
    log << LogLine("Added %d subsystems to logic list...", {logicCount});
    const int outputCount =
        AddDevicesToSafetyFunction(accessPoint, target, &record.OutputDevices, relays, plcs, outputs, ioModules, log);
    log << LogLine("Added %d subsystems to output list...", {outputCount});

    if (!hasSubsystems(*target) && hasSubsystems(previous)) {
        target->Copy(previous, 1, 0);
        log << LogLine("INFO: No device of safety function '%s' name: '%s' could be converted, it keeps its "
                        "subsystems.",
                        {key, nameOf(record)});
    }
    LinkFunctionDevices(relays, plcs, inputs, outputs, ioModules, log);
    if (model == GraphicModel)
        m_document->GetPLGfxData().MigrateCorvaneSafetyFunction(accessPoint, target, long(target->GetCode()), 1);
    return inputCount + logicCount + outputCount;
}

void CCorvaneImportDlg::LinkFunctionDevices(CLayoutObjectList& relays, CLayoutObjectList& plcs,
                                            CLayoutObjectList& inputs, CLayoutObjectList& outputs,
                                            CLayoutObjectList& ioModules, QStringList& log)
{
    if (plcs.size() == 1 && !inputs.empty() && !outputs.empty()) {
        log << QStringLiteral("PLC found assigning plc to layout elements...");
        if (plcs.front() && plcs.front()->IsPLC()) {
            const long plcId = static_cast<LayoutMatrixSpace::CLayoutPLC*>(plcs.front())->GetId();
            int assigned = 0;
            for (const CLayoutObjectList* list : {&inputs, &outputs, &plcs, &ioModules})
                assigned += m_document->AssignPLCToLstOfElements(list, plcId);
            log << LogLine("Assigned %d elements to PLC %d", {assigned, qlonglong(plcId)});
        }
        LinkInputsToOutputs(inputs, outputs);
    } else if (relays.size() == 1) {
        if (relays.front() && relays.front()->IsSafetyRelay())
            m_document->LinkElementsToSRelay(static_cast<LayoutMatrixSpace::CLayoutSafetyRelay*>(relays.front()),
                                             &inputs, &outputs);
    } else {
        LinkInputsToOutputs(inputs, outputs);
    }
}

void CCorvaneImportDlg::LinkInputsToOutputs(const CLayoutObjectList& inputs, const CLayoutObjectList& outputs)
{
    if (m_layoutView)
        m_layoutView->LinkListOfInputsToOutputs(&inputs, &outputs);
}
