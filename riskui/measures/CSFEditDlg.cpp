#include "riskui/measures/CSFEditDlg.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/RiskGraph.h"
#include "riskui/measures/CCategoriasDlg.h"
#include "riskui/measures/CCategoriasStatic.h"
#include "riskui/measures/SFEditorSupport.h"
#include "serialization/SafeFormat.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using PerformanceLevelCalculation::FuncData;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::RiskGraph;

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CSFEditDlg, CObject)

CSFEditDlg::CSFEditDlg(QWidget* parent) : CSFEditDlgBase(parent)
{
    // The access point, drive-function limits, timing and template saving belong to the
    // PL diagram model.
    for (QWidget* control :
         {static_cast<QWidget*>(m_accessPointLabel), static_cast<QWidget*>(m_accessPoints),
          static_cast<QWidget*>(m_limitsButton), static_cast<QWidget*>(m_runningTimeLabel),
          static_cast<QWidget*>(m_runningTimeEdit), static_cast<QWidget*>(m_priorityLabel),
          static_cast<QWidget*>(m_priorityEdit), static_cast<QWidget*>(m_saveTemplate)}) {
        control->setEnabled(false);
        control->hide();
    }
}

CSFEditDlg::~CSFEditDlg() = default;

// ---------------------------------------------------------------- set-up

void CSFEditDlg::SetDefaultPLrOptions(int freq, int prob, int lesion)
{
    m_freq = freq;
    m_prob = prob;
    m_lesion = lesion;
}

void CSFEditDlg::SetSF(quint32 code)
{
    if (!m_point || code == 0) {
        m_code = 0;
        return;
    }
    const FuncData* function = m_point->GetSFByCode(code);
    if (!function) {
        warnMissingFunction();
        m_code = 0;
        return;
    }
    m_option = ShareExisting;
    m_code = code;
    copyTexts(*function);
}

void CSFEditDlg::SetSF(const FuncData* function)
{
    if (!function)
        return;
    m_PLr = function->GetPLrAsNumber();
    takeDefinition(*function);
    UpdatePLChart(m_prob, m_lesion, m_freq);
}

void CSFEditDlg::FillDefinition(FuncData& definition) const
{
    writeDescription(definition);
}

// ---------------------------------------------------------------- start-up

void CSFEditDlg::OnInitDialog()
{
    initCommonControls();
    FillData();
    TranslateStaticCtrls();
    m_nameEdit->setFocus();
    startAtOption();

    if (!m_hazard) {
        applyNoHazardRules();
    } else {
        enableAssignPLr();
        if (m_withoutMeasure) {
            m_measureButton->setEnabled(false);
            m_measureButton->hide();
        }
    }
    if (!m_name.isEmpty())
        m_nameEdit->selectAll();
    proposeLevelFromHazard();
}

void CSFEditDlg::startSharing()
{
    OnCbnSelchangeCombo1();
}

void CSFEditDlg::proposeAnswers(const HazardFactors& factors)
{
    if (m_norm == RiskGraph::ISO13849)
        proposeByISOGraph(factors);
    else
        proposeByThreeStepGraph(factors);
}

void CSFEditDlg::TranslateStaticCtrls()
{
    translateCommonTexts("LABEL_SFCREATENEW");
    IAppInterface* app = IAppInterface::instance();
    QString title;
    if (app && app->GetUICtrlTxt(MovrekUi, QStringLiteral("IDC_DLGSFEDIT"), title)) {
        setWindowTitle(m_point ? SafeFormat(QStringLiteral("%s, %s - %s"),
                                            {title, m_point->GetAccessPointTag(), m_point->GetDescription()})
                               : title);
    }
}

void CSFEditDlg::FillData()
{
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        services->PopulateComboWithSFTypes(m_typeList, false, -1);
    PopulateSFCb();
    PopulateSFCbCopy();
}

bool CSFEditDlg::populateFunctionList(QComboBox* list)
{
    return CSFEditDlgBase::populateFunctionList(list, m_point != nullptr, [this](QComboBox* filled) {
        const CRiskZone::SFList& functions = m_point->GetSFList();
        for (CRiskZone::POSITION position = 0; position < CRiskZone::POSITION(functions.size()); ++position) {
            const FuncData* function = functions[size_t(position)].get();
            if (!function)
                continue;
            filled->addItem(function->GetName(), position);
            if (m_code != 0 && function->GetCode() == m_code) {
                filled->setCurrentIndex(filled->count() - 1);
                showFunction(function);
            }
        }
    });
}

void CSFEditDlg::PopulateSFCb()
{
    m_radios[ShareExisting]->setEnabled(populateFunctionList(m_shareList));
}

void CSFEditDlg::PopulateSFCbCopy()
{
    populateFunctionList(m_copyList);
}

const FuncData* CSFEditDlg::functionOfItem(const QComboBox* list) const
{
    if (!m_point || list->currentIndex() < 0)
        return nullptr;
    return m_point->GetSFByPos(CRiskZone::POSITION(list->currentData().toInt()));
}

const FuncData* CSFEditDlg::GetCurSelSF() const
{
    return functionOfItem(m_shareList);
}

const FuncData* CSFEditDlg::GetCurCopySF() const
{
    return functionOfItem(m_copyList);
}

// The function's picture and the chart of its answers.
void CSFEditDlg::showFunction(const FuncData* function)
{
    UpdateSFPic(function);
    UpdatePLChart(function->GetCatProb(), function->GetCatLesion(), function->GetCatFreq());
}

// ---------------------------------------------------------------- creation options

void CSFEditDlg::forgetChosenFunction()
{
    m_code = 0;
    m_existingPos = CRiskZone::NullPosition;
}

bool CSFEditDlg::showSharePick()
{
    const FuncData* function = GetCurSelSF();
    if (function) {
        m_code = function->GetCode();
        showFunction(function);
    }
    return function != nullptr;
}

bool CSFEditDlg::showCopyPick()
{
    const FuncData* function = GetCurCopySF();
    if (function)
        showFunction(function);
    return function != nullptr;
}

void CSFEditDlg::OnCbnSelchangeCombo1()
{
    const FuncData* function = functionOfItem(m_shareList);
    if (!function) {
        clearChart();
        m_existingPos = CRiskZone::NullPosition;
        m_ok->setEnabled(false);
        return;
    }
    ResetReditPLr();
    m_existingPos = CRiskZone::POSITION(m_shareList->currentData().toInt());
    m_code = function->GetCode();
    // The device lists come along: the caller writes them back into the shared function.
    copyTexts(*function);
    m_ok->setEnabled(true);
    UpdatePLChart(function->GetCatProb(), function->GetCatLesion(), function->GetCatFreq());
    UpdateSFPic(function);
    fillControls();
}

void CSFEditDlg::OnCbnSelchangeCombo3()
{
    const FuncData* function = functionOfItem(m_copyList);
    if (!function) {
        m_existingPos = CRiskZone::NullPosition;
        m_copied = nullptr;
        m_ok->setEnabled(false);
        m_graph->hide();
        return;
    }
    ResetReditPLr();
    m_existingPos = CRiskZone::POSITION(m_copyList->currentData().toInt());
    m_code = 0;
    m_copied = function;
    SetSF(function);
    m_ok->setEnabled(true);
    UpdateSFPic(function);
    fillControls();
}

// ---------------------------------------------------------------- required level

void CSFEditDlg::UpdatePLChart(int P, int S, int F)
{
    drawChart(P, S, F, 0);
}

void CSFEditDlg::redrawChart()
{
    UpdatePLChart(m_prob, m_lesion, m_freq);
}

void CSFEditDlg::presetRiskGraph(CCategoriasDlg& dialog)
{
    if (m_existingPos != CRiskZone::NullPosition && m_point) {
        if (const FuncData* function = m_point->GetSFByPos(m_existingPos))
            dialog.SetSF(function);
    }
}

QString CSFEditDlg::levelMissingText() const
{
    return QStringLiteral("Please enter PLr before continuing.");
}

// ---------------------------------------------------------------- template

void CSFEditDlg::OnBnClickedBtload()
{
    if (m_point)
        importTemplate();
}

void CSFEditDlg::takeTemplate()
{
    m_code = 0;
    SetSF(&m_loaded);
}

} // namespace RiskAssessmentUI
