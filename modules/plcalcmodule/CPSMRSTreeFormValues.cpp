#include "modules/plcalcmodule/CPSMRSTreeForm.h"

#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/FunctionCheck.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskGenData.h"

#include <QTreeWidgetItem>

#include <cmath>
#include <utility>

using namespace PerformanceLevelCalculation;

// Every number of the panel is written in the C locale: the figures of a safety report
// read the same on every desktop.

namespace {

QString notDeterminable()
{
    return QStringLiteral("-");
}

QString faultExclusionText()
{
    return QStringLiteral("[FE]");
}

QString plText(char pl)
{
    return QString(QLatin1Char(pl));
}

QString pfhText(double pfh)
{
    return QString::asprintf("%.2e", pfh);
}

// An infinite MTTFd is that of parts all excluded from faults.
QString mttfdText(const CPSMRSTreeForm& form, double years)
{
    if (std::isinf(years))
        return faultExclusionText();
    return QStringLiteral("%1 [%2]").arg(QString::asprintf("%.4f", years), form.GetMTTFdLevelText(years));
}

// The whole percent below the DC, with the level of the exact value. A DC that the
// arithmetic left a hair below a whole percent (98.9999999) keeps that percent.
QString dcAvgText(const CPSMRSTreeForm& form, double percent)
{
    const double whole = std::floor(percent + 1e-9);
    return QStringLiteral("%1 [%2]").arg(QString::asprintf("%.*f", 0, whole), form.GetDCLevelText(percent));
}

QString elementDCText(const CPSMRSTreeForm& form, double percent)
{
    return QStringLiteral("%1 [%2]").arg(QString::asprintf("%.2f", percent), form.GetDCLevelText(percent));
}

QString ccfText(const CPSMRSTreeForm& form, double points)
{
    return QStringLiteral("%1 %2").arg(QString::asprintf("%.0f", std::trunc(points)),
                                       form.GetCCFText(points >= PLCCFData::RequiredScore));
}

QString categoryText(sbCategories category)
{
    return category == CategoryB ? QStringLiteral("B") : QString::asprintf("%d", int(category));
}

// The subsystem item above the selected channel, block or element; null for other kinds.
Subsistema* subsystemAboveSelection(const CPSMRSTreeForm& form)
{
    const QTreeWidgetItem* item = form.SelectedItem();
    const PLTreeNodeData* record = form.FindNodeData(item);
    if (!record)
        return nullptr;
    int levels = 0;
    switch (record->kind) {
    case PLTreeNodeData::NODE_CHANNEL:
    case PLTreeNodeData::NODE_TESTCHANNEL: levels = 1; break;
    case PLTreeNodeData::NODE_BLOCK: levels = 2; break;
    case PLTreeNodeData::NODE_ELEMENT: levels = 3; break;
    default: return nullptr;
    }
    for (; levels > 0 && item; --levels)
        item = item->parent();
    const PLTreeNodeData* above = form.FindNodeData(item);
    return above && above->kind == PLTreeNodeData::NODE_SUBSYSTEM ? form.NodeObjects(item).subsystem : nullptr;
}

} // namespace

void CPSMRSTreeForm::ResetValuePanel()
{
    m_panelSF = nullptr;
    for (int field = SFPLr; field <= ELDC; ++field)
        SetValueField(ValueField(field), notDeterminable(), NeutralColor);
}

void CPSMRSTreeForm::setFieldsShown(std::initializer_list<ValueField> fields)
{
    for (ValueField field : fields)
        SetValueField(field, notDeterminable(), ShownColor);
}

void CPSMRSTreeForm::setHeaderText(Header header, const QString& text)
{
    if (CustomUICtrls::CMFCButtonEx* button = GetHeader(header))
        button->setText(text);
}

bool CPSMRSTreeForm::requiredLevelsAreSIL() const
{
    return m_document && m_document->GetPLGfxData().RequiredLevelsAreSIL();
}

void CPSMRSTreeForm::ShowSFValues(const PLTreeNodeData* record, FuncData* sf)
{
    m_panelSF = nullptr;
    setFieldsShown({SFPLr, SFPL, SFPFh});
    if (!record)
        record = FindNodeData(SelectedItem());
    if (!record)
        return;
    if (!sf)
        sf = GetSelectedSF();
    if (!sf)
        return;
    setHeaderText(SFHeader, sf->GetName());

    char plr = NoPL;
    if (record->kind == PLTreeNodeData::NODE_ZONEFUNC)
        if (const FuncData* own = ResolveNode(m_document, *record).sf)
            plr = own->GetPLr();
    SetValueField(SFPLr, m_document ? m_document->GetRequiredLevelText(plr) : plText(plr),
                  plr == NoPL ? ErrorColor : ShownColor);

    const FunctionCheck::PL result = FunctionCheck::ComputePL(*sf);
    if (result.determined) {
        if (result.pl != NoPL)
            SetValueField(SFPFh, pfhText(sf->GetPFh()), ShownColor);
        else
            SetValueField(SFPFh, notDeterminable(), ErrorColor);
        const bool insufficient = FunctionCheck::IsInsufficient(result, plr, requiredLevelsAreSIL());
        SetValueField(SFPL, plText(result.pl), insufficient ? ErrorColor : ShownColor);
    } else {
        SetValueField(SFPL, notDeterminable(), ErrorColor);
        SetValueField(SFPFh, notDeterminable(), ErrorColor);
    }
    m_panelSF = sf;
    emit ValuesShown(SFHeader);
}

void CPSMRSTreeForm::ShowSubsystemValues(Subsistema* subsystem, bool refreshUpwards)
{
    setFieldsShown({SBPL, SBPFh, SBCategory, SBMTTFd, SBDCAvg, SBCCF});
    if (!subsystem)
        subsystem = GetSelectedSubsystem();
    if (!subsystem)
        return;
    Subsistema& shown = *subsystem;
    // The header follows the subsystem whatever is selected: a block's selection would
    // otherwise leave the name of the subsystem shown before.
    setHeaderText(SBHeader, shown.GetName());
    if (const PLTreeNodeData* record = FindNodeData(SelectedItem());
        record && record->kind != PLTreeNodeData::NODE_BLOCK) {
        SetValueField(BLMTTFd, notDeterminable(), NeutralColor);
        SetValueField(BLDC, notDeterminable(), NeutralColor);
        if (record->kind == PLTreeNodeData::NODE_ELEMENT)
            if (Bloque* block = GetParentBlock())
                ShowBlockValues(block, false);
    }
    SetValueField(SBCategory, categoryText(shown.GetCategory()), ShownColor);

    if (shown.IsFaultExclusion(shown, 0)) {
        // Shown as stored, without storing anything: the recalculation of its function gives an
        // exclusion the PL of its category.
        SetValueField(SBPL, plText(std::as_const(shown).GetPL()), ShownColor);
        const double pfh = std::as_const(shown).GetPFh();
        SetValueField(SBPFh, shown.IsPLDirect() ? pfhText(pfh) : QString::asprintf("%.0f", std::trunc(pfh)),
                      ShownColor);
        SetValueField(SBMTTFd, faultExclusionText(), ShownColor);
        SetValueField(SBCCF, GetNotRelevantText(), ShownColor);
        SetValueField(SBDCAvg, GetNotRelevantText(), ShownColor);
    } else {
        if (!shown.IsPLDirect())
            showSubsystemFigures(shown);
        showSubsystemPL(shown);
    }
    emit ValuesShown(SBHeader);

    if (!refreshUpwards)
        return;
    if (QTreeWidgetItem* sfItem = FindSFItem()) {
        const PLTreeNodeData* record = FindNodeData(sfItem);
        if (FuncData* sf = ResolveNode(m_document, *record).sf)
            ShowSFValues(record, sf);
    }
}

void CPSMRSTreeForm::showSubsystemFigures(Subsistema& subsystem)
{
    if (subsystem.GetMTTFdFrom() == MTTFdFromChannels) {
        if (subsystem.ComputeMMTFdCh(subsystem, 0))
            SetValueField(SBMTTFd, mttfdText(*this, subsystem.GetChannelsMTTFd()), ShownColor);
        else
            SetValueField(SBMTTFd, QStringLiteral("ERROR"), ErrorColor);
    } else if (subsystem.GetMTTFdFrom() == MTTFdDirect) {
        SetValueField(SBMTTFd, mttfdText(*this, subsystem.GetDirectMTTFd()), ShownColor);
    }

    if (subsystem.GetRequiredTestLvl() == 0) {
        SetValueField(SBCCF, GetNotRelevantText(), ShownColor);
        SetValueField(SBDCAvg, GetNotRelevantText(), ShownColor);
        return;
    }
    // The direct or the measures' points; negative for a source the program does not know.
    const double points = subsystem.GetCCF();
    SetValueField(SBCCF, points < 0 ? notDeterminable() : ccfText(*this, points),
                  subsystem.IsCCFBelow65() ? ErrorColor : ShownColor);

    if (subsystem.GetDCFrom() == DCFromChannels) {
        if (subsystem.ComputeDCAvgCh(subsystem, 0))
            SetValueField(SBDCAvg, dcAvgText(*this, subsystem.GetChDCAvg()), ShownColor);
        else
            SetValueField(SBDCAvg, QStringLiteral("DCAvg ERROR"), ErrorColor);
    } else if (subsystem.GetDCFrom() == DCDirect) {
        SetValueField(SBDCAvg, dcAvgText(*this, subsystem.GetDirectDCAvg()), ShownColor);
    }
}

void CPSMRSTreeForm::showSubsystemPL(Subsistema& subsystem)
{
    if (subsystem.GetPLFrom() == PLFromCategory) {
        if (subsystem.GetPLFromBlMTTFd()) {
            SetValueField(SBPFh, pfhText(subsystem.GetPFh()), ShownColor);
            SetValueField(SBPL, plText(subsystem.GetPL()), ShownColor);
        } else {
            // No row of the tables: the subsystem must not keep the PFH and PL of before.
            SetValueField(SBPL, notDeterminable(), ErrorColor);
            SetValueField(SBPFh, notDeterminable(), ErrorColor);
            subsystem.SetChannelsPFh(0.0);
            subsystem.SetPL(NoPL);
        }
    } else if (subsystem.GetPLFrom() == PLDirect) {
        SetValueField(SBPL, plText(subsystem.GetPL()), ShownColor);
        SetValueField(SBPFh, pfhText(subsystem.GetPFh()), ShownColor);
    }
}

void CPSMRSTreeForm::ShowChannelValues(SCanal* channel, bool refreshUpwards)
{
    if (!channel)
        channel = GetSelectedChannel();
    if (!channel)
        return;
    if (channel->IsEmpty()) {
        SetValueField(BLMTTFd, notDeterminable(), NeutralColor);
        SetValueField(BLDC, notDeterminable(), NeutralColor);
    }
    if (refreshUpwards)
        if (Subsistema* subsystem = GetParentSubsystem())
            ShowSubsystemValues(subsystem, true);
}

void CPSMRSTreeForm::ShowBlockValues(Bloque* block, bool refreshUpwards)
{
    setFieldsShown({BLMTTFd, BLDC});
    if (!block)
        block = GetSelectedBlock();
    if (block) {
        showBlockFigures(*block);
        emit ValuesShown(BLHeader);
    }
    if (refreshUpwards)
        if (Subsistema* subsystem = subsystemAboveSelection(*this))
            ShowSubsystemValues(subsystem, true);
}

void CPSMRSTreeForm::showBlockFigures(Bloque& block)
{
    setHeaderText(BLHeader, block.GetName());
    const std::vector<BElement*> elements = block.GetBlockElements(0);
    const bool fromElements = block.GetMTTFdFrom() == BlockMTTFdFromElements;
    if (fromElements)
        SetValueField(BLMTTFd,
                      block.ComputeElementsMTTFd(elements) ? mttfdText(*this, block.GetMTTFdElements())
                                                           : faultExclusionText(),
                      ShownColor);
    else
        SetValueField(BLMTTFd, block.IsFaultExclusion() ? faultExclusionText() : mttfdText(*this, block.GetMTTFdDirect()),
                      ShownColor);

    if (block.IsEmpty() && fromElements)
        SetValueField(BLDC, GetNotRelevantText(), ShownColor);
    else if (block.GetDCFrom() == BlockDCFromElements)
        SetValueField(BLDC,
                      block.ComputeDCAvgFromElements(elements) ? dcAvgText(*this, block.GetElementsDC())
                                                               : QStringLiteral("DCAvg ERROR"),
                      ShownColor);
    else
        SetValueField(BLDC, dcAvgText(*this, block.GetdDC()), ShownColor);
}

void CPSMRSTreeForm::ShowElementValues(bool refreshUpwards)
{
    setFieldsShown({ELMTTFd, ELDC});
    if (const BElement* element = GetSelectedElement()) {
        setHeaderText(ELHeader, element->GetName());
        if (element->IsFaultExclusion()) {
            SetValueField(ELMTTFd, faultExclusionText(), ShownColor);
            SetValueField(ELDC, GetNotRelevantText(), ShownColor);
        } else {
            SetValueField(ELMTTFd, mttfdText(*this, element->GetMTTFd()), ShownColor);
            SetValueField(ELDC, elementDCText(*this, element->GetdDC()), ShownColor);
        }
        emit ValuesShown(ELHeader);
    }
    if (!refreshUpwards)
        return;
    Bloque* block = GetParentBlock();
    if (!block)
        block = GetSelectedBlock();
    if (block)
        ShowBlockValues(block, true);
}

void CPSMRSTreeForm::ShowHazardInDetailPanes(const PLTreeNodeData* record)
{
    IDocumentFrame* frame = m_document ? m_document->GetFrame() : nullptr;
    if (!frame)
        return;
    const RisksAssessmentSpace::RiskGenData* hazard = nullptr;
    if (record)
        if (const RisksAssessmentSpace::CRiskZone* point = ResolveNode(m_document, *record).accessPoint) {
            // A record that no longer matches the project reaches no pane: they are cleared.
            const auto& hazards = point->GetGenericRiskData();
            if (record->index >= 0 && record->index < int(hazards.size()))
                hazard = hazards[size_t(record->index)].get();
        }
    frame->ShowHazardDetailPanes(hazard);
}
