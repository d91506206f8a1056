// The measures list's deletion, its safety-function links and the unlocking of a cloned hazard.

#include "riskui/measures/CMCSelectDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskui/measures/CSFRelationsDlg.h"
#include "serialization/SafeFormat.h"

#include <QPlainTextEdit>

#include <vector>

using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::FuncDataPLGfx;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::RiskData;

namespace RiskAssessmentUI {

// ---------------------------------------------------------------- the linked function

bool CMCSelectDlg::GetLinkedSFName(const MCData* measure, QString& name) const
{
    const long id = measure ? long(measure->GetSFId()) : 0;
    if (id <= 0 || !m_document)
        return false;
    if (m_document->GetPLCalculationModule() == CMovrekDoc::StandardPLModel) {
        const FuncData* function = m_point ? m_point->GetSFByCode(quint32(id)) : nullptr;
        if (function)
            name = function->GetName();
        return function != nullptr;
    }
    if (m_document->GetPLCalculationModule() == CMovrekDoc::PLDiagramModel) {
        const FuncDataPLGfx* function = m_document->GetPLGfxData().GetSafetyFunctionById(id);
        if (function)
            name = function->GetName();
        return function != nullptr;
    }
    return false;
}

bool CMCSelectDlg::DeleteLinkedSF(long id)
{
    if (id < 1 || !m_document)
        return false;
    RisksAssessmentSpace::CRiskZone* point =
        m_document->GetPLCalculationModule() == CMovrekDoc::StandardPLModel ? m_point : nullptr;
    if (!m_document->DeleteSafetyFunction(id, point))
        return false;
    refreshPLDiagramView(1);
    return true;
}

// ---------------------------------------------------------------- deleting measures

void CMCSelectDlg::OnDelete()
{
    if (!m_hazard || isClone() || !editAllowed())
        return;
    std::set<RiskData::POSITION> positions;
    if (GetSelectedMCs(positions) == 0) {
        tell(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_MCSELDELERR"),
                                   QStringLiteral("You must select a measure to delete.")),
             MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    if (ask(MovrekUi, QStringLiteral("MSG_CONFIRMDELMC"),
            QStringLiteral("Are you sure you want to delete the selected corrective measure?"),
            MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION)
        == MsgBox::IDNO)
        return;
    if (DeleteSelectedMC(positions) == 0)
        return;
    NotifyHazardChanged();
    markModified();
    clearPictures();
    const int listed = FillMCList();
    enableChange(m_delete, listed > 0);
    m_detail->clear();
    if (listed > 0) {
        if (ask(MovrekUi, QStringLiteral("IDC_MCDELONE"),
                QStringLiteral("Removed the corrective action, this may affect the final outcome of HRN.\nDo you want "
                               "to adjust the final HRN?."),
                MsgBox::MB_YESNO)
            == MsgBox::IDYES)
            UpdateFinalHRN();
    } else {
        tell(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_MCSELDELALL"),
                                   QStringLiteral("All the corrective measures were erased, the initial state of "
                                                  "danger will be set.")),
             MsgBox::MB_ICONINFORMATION);
        setInitialStateWithClones();
        m_measurePosition = RiskData::NullPosition;
        NotifyHazardChanged();
        reject();
        return;
    }
    UpdateMCPLrLabel();
}

void CMCSelectDlg::setInitialStateWithClones()
{
    m_hazard->CopyInitialToFinal();
    if (!m_point || !m_hazard->IsKey())
        return;
    // The clones share the key's measures and have just lost them too: a final HRN scored for
    // them would claim a protection that is no longer there.
    RisksAssessmentSpace::RiskGroup group;
    m_point->GetRisksByGroup(m_hazard->GetKeyGroup(), group);
    for (RiskData* clone : group.CloneRisks)
        clone->CopyInitialToFinal();
}

int CMCSelectDlg::DeleteSelectedMC(const std::set<RiskData::POSITION>& positions)
{
    // Positions are indexes: each deletion moves the later measures up, so they are taken
    // by their records before the first one goes.
    std::vector<MCData*> measures;
    for (const RiskData::POSITION position : positions)
        if (MCData* measure = measureAt(position))
            measures.push_back(measure);
    int deleted = 0;
    for (MCData* measure : measures) {
        if (!releaseSafetyFunction(*measure))
            break;
        const RiskData::POSITION position = m_hazard->GetMCPos(measure);
        const int before = m_hazard->GetMCCount();
        m_hazard->DeleteMCByPos(position);
        deleted += before - m_hazard->GetMCCount();
    }
    return deleted;
}

bool CMCSelectDlg::releaseSafetyFunction(MCData& measure)
{
    const long id = long(measure.GetSFId());
    if (id == 0)
        return true;
    if (!m_document->CheckSafetyFunctionExists(id, m_point)) {
        tell(QStringLiteral("ERROR: Could not find associated safety function. The measure will be deleted anyway."),
             MsgBox::MB_ICONEXCLAMATION);
        return true;
    }
    if (m_document->GetPLCalculationModule() == CMovrekDoc::PLDiagramModel) {
        bool decided = false;
        const bool goOn = releaseSharedGraphicFunction(measure, id, decided);
        if (decided)
            return goOn;
    }
    QString name;
    GetLinkedSFName(&measure, name);
    const QString question = SafeFormat(
        IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_MCDELSF"),
                              QStringLiteral("The corrective measure is linked to the safety function '%s', do you "
                                             "want to delete it anyway ?")),
        {name});
    IAppInterface* app = IAppInterface::instance();
    if (!app || app->DoMessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) == MsgBox::IDNO)
        return false;
    // A standard function other measures of the access point still use stays theirs.
    if (m_document->GetPLCalculationModule() != CMovrekDoc::StandardPLModel || !usedByOtherStandardMeasure(id, measure))
        DeleteLinkedSF(id);
    return true;
}

bool CMCSelectDlg::releaseSharedGraphicFunction(MCData& measure, long id, bool& decided)
{
    std::vector<RisksAssessmentSpace::CRiskZone*> points;
    std::vector<RisksAssessmentSpace::ModeData*> modes;
    std::vector<MCData*> measures;
    std::vector<int> indexes;
    if (m_document->GetMCListForSFId(id, points, modes, measures, indexes) < 2)
        return false;
    decided = true;
    CSFRelationsDlg relations(this);
    relations.SetAccessPoint(m_point);
    relations.SetSFId(id);
    relations.SetZones(&points);
    relations.SetModes(&modes);
    relations.SetMCs(&measures);
    relations.SetHazards(&indexes);
    relations.SetAffectedMC(&measure);
    if (relations.DoModal() != MsgBox::IDOK)
        return false;
    if (relations.AreAllListedMCsAffected())
        DeleteLinkedSF(id);
    return true;
}

bool CMCSelectDlg::usedByOtherStandardMeasure(long id, const MCData& measure) const
{
    if (!m_point)
        return false;
    std::vector<RisksAssessmentSpace::ModeData*> modes;
    std::vector<MCData*> users;
    std::vector<int> indexes;
    m_point->GetMCListForSFId(quint32(id), modes, users, indexes, 1);
    return std::any_of(users.begin(), users.end(), [&](const MCData* user) { return user != &measure; });
}

// ---------------------------------------------------------------- linking

void CMCSelectDlg::OnLinkSF()
{
    MCData* measure = singleSelectedMC();
    if (!measure || !m_point || isClone() || !editAllowed())
        return;
    if (measure->GetOptionAt(0) == DesignMeasuresRoot
        && ask(MovrekUi, QStringLiteral("MSG_ASKADDSFTODESIGNMC"),
               QStringLiteral("According to ISO-12100 Normative, this type of corrective measure should not have an "
                              "associated Safety Function. Do you want to Continue?"),
               MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
               != MsgBox::IDYES)
        return;
    const RiskData::POSITION position = m_hazard->GetMCPos(measure);
    if (!m_document->DoAssignSFFunction(this, m_point, m_hazard, measure, 1)) {
        if (IAppInterface* app = IAppInterface::instance())
            app->ShowErrorMsgBox(QStringLiteral("MSG_ERRORSFADD"), MovrekUi, MsgBox::MB_ICONERROR,
                                 QStringLiteral("Could not create or assign the safety function to the corrective "
                                                "measure."));
        return;
    }
    markModified();
    NotifyHazardChanged();
    if (FillMCList() > 0)
        refreshPLDiagramView(1);
    SelectRow(rowOfPosition(position));
}

void CMCSelectDlg::OnUnlinkSF()
{
    MCData* measure = singleSelectedMC();
    if (!measure || measure->GetSFId() == 0 || !m_point || isClone() || !editAllowed())
        return;
    IAppInterface* app = IAppInterface::instance();
    const QString question =
        QStringLiteral("This operation will clear the relationship between the selected corrective measure and the "
                       "safety function.\nThe safety function will not be erased.\nContinue?");
    if (!app || app->DoMessageBox(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return;
    const RiskData::POSITION position = m_hazard->GetMCPos(measure);
    measure->SetSFId(0);
    markModified();
    NotifyHazardChanged();
    FillMCList();
    refreshPLDiagramView(1);
    rebuildMeasureTree();
    SelectRow(rowOfPosition(position));
}

void CMCSelectDlg::OnEditSF()
{
    MCData* measure = singleSelectedMC();
    if (!measure || measure->GetSFId() == 0 || !m_point || isClone() || !editAllowed())
        return;
    if (m_document->DoEditSafetyFunction(this, long(measure->GetSFId()), m_point))
        ShowSelectedMC();
}

void CMCSelectDlg::OnSaveSFTemplate()
{
    const MCData* measure = singleSelectedMC();
    if (!measure || !m_point || isClone() || !editAllowed())
        return;
    if (m_document->GetPLCalculationModule() == CMovrekDoc::PLDiagramModel)
        m_document->OnSaveSafetyTemplate(long(measure->GetSFId()));
    else if (m_document->GetPLCalculationModule() == CMovrekDoc::StandardPLModel)
        m_document->OnSaveStandardSafetyTemplate(m_point, measure->GetSFId());
}

// ---------------------------------------------------------------- unlocking a clone

int CMCSelectDlg::askUnlockChoice()
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return -1;
    const TaskDialogRequest request{
        IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_ASKHHASSF"),
                              QStringLiteral("Attention the hazard is associated with a safety function/s.\nWhat you "
                                             "want to do?")),
        QString(),
        {IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_CNEWSFS"),
                               QStringLiteral("Create a copy of the safety functions")),
         IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_SHAREALL"), QStringLiteral("Share them all"))},
        32,
        MsgBox::TDCBF_OK_BUTTON | MsgBox::TDCBF_CANCEL_BUTTON};
    int chosen = 0;
    if (app->ShowTaskDialog(this, chosen, request) != MsgBox::IDOK)
        return -1;
    return chosen == CopySafetyFunctionsChoice || chosen == ShareAllChoice ? chosen : -1;
}

void CMCSelectDlg::OnUnlock()
{
    if (!m_point || !m_hazard || !isClone() || !editAllowed())
        return;
    int choice = CopySafetyFunctionsChoice;
    if (m_hazard->HasAnyMCWithSF() && (choice = askUnlockChoice()) < 0)
        return;
    if (ask(QStringLiteral("REPORT_MSG"), QStringLiteral("MSG_UNLOCK_RISK"),
            QStringLiteral("If you unlock a hazard with cloned measures, this hazard will become an independent hazard "
                           "on the report.\nAre you sure you want to unlock the hazard and copy the selected "
                           "corrective measures?"),
            MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION)
        != MsgBox::IDYES)
        return;
    const quint32 group = m_hazard->GetGroup();
    if (!m_hazard->UnClone()) {
        tell(QStringLiteral("ERROR: Can not unlock the hazard"), MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    markModified();
    if (RiskData* key = m_point->ClearRiskGroup(group))
        NotifyOtherHazardChanged(key);
    const int listed = FillMCList();
    for (QWidget* control : {static_cast<QWidget*>(m_edit), static_cast<QWidget*>(m_delete)})
        enableChange(control, listed > 0);
    UpdateButtons();
    m_refs->setEnabled(m_hazard->IsKey());
    m_list->SetColumnReadOnly(ColumnRefElement, false);
    NotifyHazardChanged();
    if (choice == ShareAllChoice)
        return;
    int copies = 0;
    if (RisksAssessmentSpace::MCList* measures = m_hazard->GetMCData())
        for (const auto& measure : *measures)
            if (measure->GetSFId() != 0 && CloneLinkedSF(measure.get()))
                ++copies;
    if (copies == 0)
        return;
    FillMCList();
    refreshPLDiagramView(1);
    rebuildMeasureTree();
}

bool CMCSelectDlg::CloneLinkedSF(MCData* measure)
{
    if (!measure || !m_document)
        return false;
    const long id = long(measure->GetSFId());
    if (m_document->GetPLCalculationModule() == CMovrekDoc::StandardPLModel) {
        const FuncData* function = m_point ? m_point->GetSFByCode(quint32(id)) : nullptr;
        if (!function)
            return false;
        // A whole copy, devices included, as the graphic model's below.
        const FuncData copy(*function);
        const quint32 code = m_point->GetMaxSFId() + 1;
        if (m_point->AddSF(code, copy) == RisksAssessmentSpace::CRiskZone::NullPosition)
            return false;
        measure->SetSFId(code);
        return true;
    }
    if (m_document->GetPLCalculationModule() == CMovrekDoc::PLDiagramModel) {
        const FuncDataPLGfx* function = m_document->GetPLGfxData().GetSafetyFunctionById(id);
        if (!function)
            return false;
        // The copy starts without subsystems and without the exchange id of its source.
        FuncDataPLGfx copy;
        copy.Copy(*function, 0, 1, 0);
        const long copyId = m_document->AddSafetyFunction(copy);
        if (copyId <= 0)
            return false;
        measure->SetSFId(quint32(copyId));
        return true;
    }
    return false;
}

} // namespace RiskAssessmentUI
