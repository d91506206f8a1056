// The editing commands of the chemical agents dialog and its reference lists.
#include "norms/dialogs/CSustanciasQDlg.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "controls/CMultiLineListBox.h"
#include "controls/CNumEditCtrl.h"
#include "norms/SubstanceCodeLists.h"
#include "norms/dialogs/CSelAgentesDlg.h"
#include "norms/dialogs/CSelSustanciaDlg.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "norms/dialogs/SubstanceReferenceLists.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/ExpData.h"
#include "riskdata/SustanciaData.h"
#include "riskui/CPesoMolecularDlg.h"
#include "serialization/SafeFormat.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

using RisksAssessmentSpace::ExpData;
using RisksAssessmentSpace::SustanciaData;

namespace NormativeDialogs {

using namespace CalculatorDialogSupport;

namespace {

const QString SamplingTable = QStringLiteral("VLB_CODMUESTREO");

// A limit the table does not give is kept as the mark every reader knows.
double mixtureLimit(double value)
{
    return ChemicalExposure::IsGiven(value) ? value : SustanciaData::NoLimit;
}

bool mixtureNoDailyLimit(const SustanciaData& substance)
{
    return !ChemicalExposure::IsGiven(substance.GetVLAEDppm()) && !ChemicalExposure::IsGiven(substance.GetVLAEDmg());
}

bool mixtureNoShortTermLimit(const SustanciaData& substance)
{
    return !ChemicalExposure::IsGiven(substance.GetVLAECppm()) && !ChemicalExposure::IsGiven(substance.GetVLAECmg());
}

QString mixtureLimitText(double value)
{
    return value == SustanciaData::NoLimit ? QStringLiteral("-") : QString::number(value, 'f', 3);
}

} // namespace

bool CSustanciasQDlg::ChooseSubstance(int& id)
{
    CSelSustanciaDlg picker(this);
    if (picker.DoModal() != MsgBox::IDOK)
        return false;
    id = picker.GetSelectedId();
    return true;
}

bool CSustanciasQDlg::ChooseIndicator(int family, int& id)
{
    CSelAgentesDlg picker(this);
    picker.SetVLBId(family);
    if (picker.DoModal() != MsgBox::IDOK)
        return false;
    id = picker.GetVLBId();
    return true;
}

int CSustanciasQDlg::selectedSubstanceId() const
{
    const QListWidgetItem* item = m_lbSubstances->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

int CSustanciasQDlg::substanceIndex(int id) const
{
    const auto found = std::find_if(m_vSubstances.begin(), m_vSubstances.end(),
                                    [id](const auto& substance) { return substance->GetId() == id; });
    return found == m_vSubstances.end() ? -1 : int(found - m_vSubstances.begin());
}

SustanciaData* CSustanciasQDlg::substanceById(int id) const
{
    const int index = substanceIndex(id);
    return index < 0 ? nullptr : m_vSubstances[size_t(index)].get();
}

void CSustanciasQDlg::OnBnClickedAdd()
{
    int id = -1;
    if (!ChooseSubstance(id))
        return;
    m_lbSubstancePhrases->clear();
    if (substanceIndex(id) >= 0) {
        Message(Text(QStringLiteral("IDC_SUSTANCIASERR10"),
                     QStringLiteral("The selected substance already exists, it won't be added")),
                MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    VLAEDECRow row;
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (id == -1 || !services || !services->GetVLAEDECRow(id, row)) {
        Message(Text(QStringLiteral("IDC_SUSTANCIASERR1"), QStringLiteral("ERROR: The substance is not on the database")),
                MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    auto substance = std::make_unique<SustanciaData>();
    substance->SetId(row.ID);
    substance->SetName(row.Agente_Quimico);
    substance->SetFrasesR(row.FrasesR);
    substance->SetNotas(row.NOTAS);
    substance->SetVLAEDppm(mixtureLimit(row.VLA_ED_ppm));
    substance->SetVLAEDmg(mixtureLimit(row.VLA_ED_mg_m3));
    substance->SetVLAECppm(mixtureLimit(row.VLA_EC_ppm));
    substance->SetVLAECmg(mixtureLimit(row.VLA_EC_mg_m3));
    substance->SetCancerigenOrMutagenic(row.CM == 1 ? 1 : 0);
    if (!substance->IsCancerigenOrMutagenic() && !deriveLimitsForUnits(*substance))
        return;
    AddMixPhrases(substance->GetFrasesR());
    AddMixNotes(substance->GetNotas());
    substance->SetVLB(row.VLB == 1 ? 1 : 0);
    substance->SetVLBId(row.ID_VLB);
    substance->SetVLBLinkId(-1);
    substance->SetED(0.0f);
    substance->SetEC(0.0f);
    substance->SetES(0.0f);
    m_vSubstances.push_back(std::move(substance));
    padConcentrations();
    RefreshSubstances(row.ID);
    RefreshConcentrations();
    ShowCarcinogenFlag();
}

bool CSustanciasQDlg::deriveLimitsForUnits(SustanciaData& substance)
{
    const bool ppm = m_nCiUnits == ChemicalExposure::Ppm;
    const bool hours = m_nTimeUnits == ChemicalExposure::Hours;
    if (ppm && hours && mixtureNoDailyLimit(substance)) {
        Message(Text(QStringLiteral("IDC_SUSTANCIASERR2"),
                     QStringLiteral("The selected substance has no units in ppm (gaseous) for long periods,in order to "
                                    "add this substance you should change the units of concentration to mg/m3 (solid). "
                                    "The conversion of units of ppm to mg/m3 is not possible.")),
                MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    if (ppm && !hours && mixtureNoShortTermLimit(substance)) {
        Message(Text(QStringLiteral("IDC_SUSTANCIASERR3"),
                     QStringLiteral("The selected substance has no units in ppm (gaseous) for short periods,in order to "
                                    "add this substance you should change the units of concentration to mg/m3 (solid). "
                                    "The conversion of units of ppm to mg/m3 is not possible.")),
                MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    if (ChemicalExposure::NeedsConversion(substance, m_nCiUnits, m_nTimeUnits)) {
        RiskAssessmentUI::CPesoMolecularDlg weight(this);
        if (weight.DoModal() != MsgBox::IDOK)
            return false;
        const auto missing = ChemicalExposure::DeriveMissingLimits(substance, weight.MolecularWeight);
        QStringList report;
        if (missing.dailyPpm)
            report << Text(QStringLiteral("IDC_SUSTANCIASERR4"),
                           QStringLiteral("Can not compute 8-hour TWA in ppm because 8-hour TWA is not specified in mg/m3."));
        if (missing.dailyMg)
            report << Text(QStringLiteral("IDC_SUSTANCIASERR5"),
                           QStringLiteral("Can not compute 8-hour TWA in mg/m3 because 8-hour TWA is not specified in ppm."));
        if (missing.shortTermPpm)
            report << Text(QStringLiteral("IDC_SUSTANCIASERR6"),
                           QStringLiteral("Can not compute STEL in ppm because STEL is not specified in mg/m3."));
        if (missing.shortTermMg)
            report << Text(QStringLiteral("IDC_SUSTANCIASERR7"),
                           QStringLiteral("Can not compute STEL in mg/m3 because STEL is not specified in ppm."));
        if (!report.isEmpty())
            Message(report.join(QLatin1Char('\n')), MsgBox::MB_ICONEXCLAMATION);
    }
    if (hours && mixtureNoDailyLimit(substance)) {
        Message(Text(QStringLiteral("IDC_SUSTANCIASERR8"),
                     QStringLiteral("The substance does not have any 8-hour TWA, can not add the substance "
                                    "to the mix.\nChange units of time to minutes if you want to add the substance.")),
                MsgBox::MB_OK);
        return false;
    }
    if (!hours && mixtureNoShortTermLimit(substance)) {
        Message(Text(QStringLiteral("IDC_SUSTANCIASERR9"),
                     QStringLiteral("The substance does not have any STEL, can not add the substance "
                                    "to the mix. Change units of time to hours if you want to add the substance.")),
                MsgBox::MB_OK);
        return false;
    }
    return true;
}

void CSustanciasQDlg::OnBnClickedDelete()
{
    const int index = substanceIndex(selectedSubstanceId());
    if (m_lbSubstances->currentRow() < 0 || index < 0)
        return;
    m_vSubstances.erase(m_vSubstances.begin() + index);
    for (const auto& period : m_vExposures)
        period->RemoveCiAt(index);
    RefreshSubstances(-1);
    if (m_vSubstances.empty()) {
        m_lbConcentrations->clear();
        m_lbTimes->clear();
        discardPeriods();
        ResetResults();
        CalculateCombined();
    }
    m_lbSubstancePhrases->clear();
    RebuildMixPhrases();
    RebuildMixNotes();
    m_editName->clear();
    ShowCarcinogenFlag();
    ShowSubstanceVLB();
    CalculateSubstance();
    CalculateCombined();
}

void CSustanciasQDlg::OnBnClickedDeleteAll()
{
    clearSubstances();
    m_lbSubstancePhrases->clear();
    {
        const QSignalBlocker quiet(m_lbSubstances);
        m_lbSubstances->clear();
    }
    RebuildMixPhrases();
    RebuildMixNotes();
    m_lbConcentrations->clear();
    m_lbTimes->clear();
    discardPeriods();
    m_editName->clear();
    ResetResults();
    ShowCarcinogenFlag();
    ShowSubstanceVLB();
    CalculateSubstance();
    CalculateCombined();
}

void CSustanciasQDlg::padConcentrations()
{
    for (const auto& period : m_vExposures)
        while (period->GetCisCount() < int(m_vSubstances.size()))
            period->AddCi(0.0f);
}

void CSustanciasQDlg::discardPeriods()
{
    clearExposures();
    m_btnRemoveTime->setEnabled(false);
}

void CSustanciasQDlg::OnBnClickedAddTime()
{
    if (m_editTime->IsValid() != 0) {
        Message(Text(QStringLiteral("IDC_SUSTANCIASERR23"), QStringLiteral("Enter an exposure time of 0 or more.")),
                MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    auto period = std::make_unique<ExpData>();
    period->SetTime(m_editTime->GetValue());
    for (size_t i = 0; i < m_vSubstances.size(); ++i)
        period->AddCi(0.0f);
    m_lbTimes->addItem(QString::number(period->GetTime(), 'f', 6));
    m_vExposures.push_back(std::move(period));
    m_btnRemoveTime->setEnabled(m_lbTimes->count() > 0);
    CalculateSubstance();
    CalculateCombined();
    RefreshConcentrations();
    const QSignalBlocker quietTimes(m_lbTimes);
    const QSignalBlocker quietConcentrations(m_lbConcentrations);
    m_lbTimes->setCurrentRow(m_lbTimes->count() - 1);
    m_lbConcentrations->setCurrentRow(m_lbTimes->count() - 1);
    m_editCi->setFocus();
    m_editCi->selectAll();
}

void CSustanciasQDlg::OnBnClickedRemoveTime()
{
    const int row = m_lbTimes->currentRow();
    if (row < 0 || row >= int(m_vExposures.size()))
        return;
    {
        const QSignalBlocker quiet(m_lbTimes);
        delete m_lbTimes->takeItem(row);
    }
    m_vExposures.erase(m_vExposures.begin() + row);
    m_btnRemoveTime->setEnabled(m_lbTimes->count() > 0);
    CalculateSubstance();
    CalculateCombined();
    RefreshConcentrations();
}

void CSustanciasQDlg::OnBnClickedClearTimes()
{
    {
        const QSignalBlocker quiet(m_lbTimes);
        m_lbTimes->clear();
    }
    discardPeriods();
    RefreshConcentrations();
    CalculateSubstance();
    CalculateCombined();
}

void CSustanciasQDlg::OnChangeCi()
{
    const int row = m_lbConcentrations->currentRow();
    if (m_lbTimes->currentRow() >= 0 && row >= 0 && row < int(m_vExposures.size())) {
        const int substance = m_lbConcentrations->item(row)->data(Qt::UserRole).toInt();
        m_vExposures[size_t(row)]->SetCiAt(substance, m_editCi->GetValue());
        RefreshConcentrations();
        const QSignalBlocker quiet(m_lbConcentrations);
        m_lbConcentrations->setCurrentRow(row);
    }
    CalculateSubstance();
    CalculateCombined();
}

void CSustanciasQDlg::OnSelchangeTimes()
{
    RefreshConcentrations();
    const QSignalBlocker quiet(m_lbConcentrations);
    m_lbConcentrations->setCurrentRow(m_lbTimes->currentRow());
}

void CSustanciasQDlg::OnSelchangeConcentrations()
{
    const int row = m_lbConcentrations->currentRow();
    if (m_lbTimes->currentRow() < 0 || row < 0 || row >= int(m_vExposures.size()))
        return;
    const int substance = m_lbConcentrations->item(row)->data(Qt::UserRole).toInt();
    setEditValue(m_editCi, m_vExposures[size_t(row)]->GetCiAt(substance));
    m_editCi->setFocus();
    m_editCi->selectAll();
}

void CSustanciasQDlg::OnSelchangeSubstances()
{
    if (m_lbSubstances->currentRow() < 0)
        return;
    const SustanciaData* substance = substanceById(selectedSubstanceId());
    if (!substance) {
        Message(Text(QStringLiteral("IDC_SUSTANCIASERR17"), QStringLiteral("ERROR: Could not find the substance.")),
                MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    m_editName->setText(substance->GetName());
    FillSubstancePhrases(m_lbSubstancePhrases, substance->GetFrasesR());
    control<QLabel>(IdLimitEDppm)->setText(mixtureLimitText(substance->GetVLAEDppm()));
    control<QLabel>(IdLimitEDmg)->setText(mixtureLimitText(substance->GetVLAEDmg()));
    control<QLabel>(IdLimitECppm)->setText(mixtureLimitText(substance->GetVLAECppm()));
    control<QLabel>(IdLimitECmg)->setText(mixtureLimitText(substance->GetVLAECmg()));
    enableInputs(!substance->IsCancerigenOrMutagenic());
    CalculateSubstance();
    CalculateCombined();
    RefreshConcentrations();
    ShowSubstanceVLB();
}

void CSustanciasQDlg::enableInputs(bool on)
{
    for (QWidget* input : std::initializer_list<QWidget*>{m_editCi, m_editTime, m_btnAddTime, m_btnRemoveTime,
                                                          m_btnClearTimes, m_cbCiUnits})
        input->setEnabled(on);
    if (on)
        m_btnRemoveTime->setEnabled(m_lbTimes->count() > 0);
}

int CSustanciasQDlg::RefreshSubstances(int selectId)
{
    {
        const QSignalBlocker quiet(m_lbSubstances);
        m_lbSubstances->clear();
        for (const auto& substance : m_vSubstances) {
            auto* item = new QListWidgetItem(substance->GetName(), m_lbSubstances);
            item->setData(Qt::UserRole, substance->GetId());
        }
        if (selectId != -1) {
            for (int row = 0; row < m_lbSubstances->count(); ++row)
                if (m_lbSubstances->item(row)->data(Qt::UserRole).toInt() == selectId)
                    m_lbSubstances->setCurrentRow(row);
        }
    }
    if (selectId != -1)
        OnSelchangeSubstances();
    return m_lbSubstances->count();
}

int CSustanciasQDlg::RefreshConcentrations()
{
    const QSignalBlocker quiet(m_lbConcentrations);
    m_lbConcentrations->clear();
    const int k = substanceIndex(selectedSubstanceId());
    if (m_lbSubstances->currentRow() < 0 || k < 0)
        return 0;
    for (const auto& period : m_vExposures) {
        auto* item = new QListWidgetItem(QString::number(period->GetCiAt(k), 'f', 3), m_lbConcentrations);
        item->setData(Qt::UserRole, k);
    }
    return m_lbConcentrations->count();
}

void CSustanciasQDlg::ShowCarcinogenFlag()
{
    const bool any = std::any_of(m_vSubstances.begin(), m_vSubstances.end(),
                                 [](const auto& substance) { return substance->IsCancerigenOrMutagenic() != 0; });
    setJudged(IdCarcinogen, any ? Text(QStringLiteral("IDC_YES"), QStringLiteral("Yes"))
                                : Text(QStringLiteral("IDC_NO"), QStringLiteral("No")),
              any);
    applyColours();
}

QString CSustanciasQDlg::missingPhrase(int code)
{
    return SafeFormat(Text(QStringLiteral("IDC_SUSTANCIASERR16"),
                           QStringLiteral("No description was found for fraser with code = %d")),
                      {code});
}

void CSustanciasQDlg::FillSubstancePhrases(QListWidget* list, const QString& codes)
{
    SubstanceReferenceLists::FillPhrases(*list, codes, false, &CSustanciasQDlg::missingPhrase);
}

void CSustanciasQDlg::AddMixPhrases(const QString& codes)
{
    for (const int code : SubstanceCodeLists::PhraseCodes(codes)) {
        QString text;
        if (!SubstanceReferenceLists::PhraseText(code, text))
            Message(missingPhrase(code), MsgBox::MB_ICONEXCLAMATION);
        else if (!m_aPhraseCodes.contains(code))
            m_aPhraseCodes.append(code);
    }
    m_lbMixPhrases->setUpdatesEnabled(false);
    m_lbMixPhrases->clear();
    for (const int code : m_aPhraseCodes) {
        QString text;
        if (SubstanceReferenceLists::PhraseText(code, text))
            SubstanceReferenceLists::AddEntry(*m_lbMixPhrases, text, code, false);
    }
    m_lbMixPhrases->setUpdatesEnabled(true);
}

void CSustanciasQDlg::RebuildMixPhrases()
{
    m_lbMixPhrases->clear();
    m_aPhraseCodes.clear();
    for (const auto& substance : m_vSubstances)
        AddMixPhrases(substance->GetFrasesR());
}

void CSustanciasQDlg::AddMixNotes(const QString& keys)
{
    SubstanceCodeLists::AddNoteKeys(m_noteKeys, SubstanceCodeLists::NoteKeys(keys));
    RefreshMixNotes();
}

void CSustanciasQDlg::RefreshMixNotes()
{
    SubstanceReferenceLists::FillNotes(*m_lbMixNotes, m_noteKeys, SubstanceReferenceLists::NoteEntry::KeyAndText, false);
}

void CSustanciasQDlg::RebuildMixNotes()
{
    m_lbMixNotes->clear();
    m_noteKeys.clear();
    for (const auto& substance : m_vSubstances)
        AddMixNotes(substance->GetNotas());
}

void CSustanciasQDlg::FillVLBNotes(const QString& keys)
{
    // A "0" key stands for no note unless the table gives it a text.
    QStringList listed = SubstanceCodeLists::NoteKeys(keys);
    if (QString text; !SubstanceReferenceLists::NoteText(QStringLiteral("0"), text))
        listed.removeAll(QStringLiteral("0"));
    SubstanceReferenceLists::FillNotes(*m_lbVLBNotes, listed, SubstanceReferenceLists::NoteEntry::KeyAndText, false);
}

void CSustanciasQDlg::ShowSubstanceVLB()
{
    m_btnSelectVLB->setEnabled(false);
    const SustanciaData* substance =
        m_lbSubstances->currentRow() < 0 ? nullptr : substanceById(selectedSubstanceId());
    const auto clear = [this] {
        m_stVLB->clear();
        m_stSampling->clear();
        m_lbVLBNotes->clear();
    };
    if (!substance) {
        clear();
        return;
    }
    m_btnSelectVLB->setEnabled(substance->HasVLB() != 0);
    if (substance->HasVLB() && substance->GetVLBLinkId() != -1)
        showIndicator(*substance);
    else
        clear();
}

bool CSustanciasQDlg::showIndicator(const SustanciaData& substance)
{
    VLBRow row;
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services || !services->GetVLBRow(substance.GetVLBLinkId(), row))
        return false;
    m_stSampling->setText(SubstanceReferenceLists::CodeText(SamplingTable, row.CodMuestreo));
    m_stVLB->setText(row.VLB);
    FillVLBNotes(row.NOTAS);
    return true;
}

void CSustanciasQDlg::OnBnClickedSelectVLB()
{
    if (m_lbSubstances->currentRow() < 0) {
        Message(Text(QStringLiteral("IDC_SUSTANCIASERR11"),
                     QStringLiteral("You must select the substance of the mixture to which you want to get its biological limit")),
                MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    SustanciaData* substance = substanceById(selectedSubstanceId());
    if (!substance) {
        Message(Text(QStringLiteral("IDC_SUSTANCIASERR12"), QStringLiteral("ERROR: No data available for the selected substance.")),
                MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    int chosen = -1;
    if (!ChooseIndicator(substance->GetVLBId(), chosen)) {
        substance->SetVLBLinkId(-1);
        ShowSubstanceVLB();
        return;
    }
    m_lbVLBNotes->clear();
    if (chosen == -1)
        return;
    substance->SetVLBLinkId(chosen);
    if (!showIndicator(*substance)) {
        Message(Text(QStringLiteral("IDC_SUSTANCIASERR13"), QStringLiteral("ERROR: There is no agent in the table")),
                MsgBox::MB_ICONEXCLAMATION);
        substance->SetVLBLinkId(-1);
    }
}

} // namespace NormativeDialogs
