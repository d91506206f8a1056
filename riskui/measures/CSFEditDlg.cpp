#include "riskui/measures/CSFEditDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/IAppInterface.h"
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
        ShowSFEditorBox(MovrekUi, QStringLiteral("MSG_ERROR_MCNOSF"),
                        QStringLiteral("Warning: The correction measure you're editing is linked to a non existing "
                                       "safety function. A new safety function should be created."),
                        MsgBox::MB_ICONEXCLAMATION);
        m_option = CreateNew;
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
    copyTexts(*function);
    m_sfPicture = function->GetPicture();
    m_lesion = function->GetCatLesion();
    m_freq = function->GetCatFreq();
    m_prob = function->GetCatProb();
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

    switch (m_option) {
    case ShareExisting:
        m_shareList->setEnabled(true);
        OnCbnSelchangeCombo1();
        break;
    case CopyExisting:
        m_shareList->setEnabled(false);
        m_copyList->setEnabled(true);
        m_radios[CreateNew]->setEnabled(false);
        m_radios[ShareExisting]->setEnabled(false);
        OnCbnSelchangeCombo3();
        m_name += QStringLiteral("_copy");
        break;
    default:
        if (m_sfPicture)
            showPicture(m_sfPicture);
        m_shareList->setEnabled(false);
        break;
    }
    fillControls();
    readControls();
    m_ok->setEnabled(!m_name.isEmpty());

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

void CSFEditDlg::proposeAnswers(const HazardFactors& factors)
{
    if (m_norm == RiskGraph::ISO13849) {
        m_lesion = factors.harm == 1 || factors.harm == 2 ? 1 : 2;
        m_freq = factors.exposure == 5 || factors.exposure == 6 ? 4 : 3;
    } else {
        m_lesion = factors.harm == 1 ? 1 : factors.harm >= 2 && factors.harm <= 4 ? 2 : 3;
        m_freq = factors.exposure >= 1 && factors.exposure <= 3 ? 4 : 5;
    }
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

void CSFEditDlg::OnBnClickedRadio1()
{
    readControls();
    clearChart();
    m_option = checkedOption();
    switch (m_option) {
    case CreateNew:
        m_code = 0;
        m_existingPos = CRiskZone::NullPosition;
        m_shareList->setEnabled(false);
        m_copyList->setEnabled(false);
        m_loadTemplate->setEnabled(false);
        clearTexts();
        removePicture();
        enableEditing(true);
        fillControls();
        break;
    case ShareExisting:
        m_loadTemplate->setEnabled(false);
        m_copyList->setEnabled(false);
        if (m_shareList->count() > 0) {
            m_shareList->setEnabled(true);
            const FuncData* function = GetCurSelSF();
            m_ok->setEnabled(function != nullptr);
            if (function) {
                m_code = function->GetCode();
                showFunction(function);
            }
        } else {
            m_shareList->setEnabled(false);
            removePicture();
        }
        enableEditing(false);
        break;
    case CopyExisting:
        m_loadTemplate->setEnabled(false);
        m_shareList->setEnabled(false);
        if (m_copyList->count() > 0) {
            m_copyList->setEnabled(true);
            const FuncData* function = GetCurCopySF();
            m_ok->setEnabled(function != nullptr);
            if (function)
                showFunction(function);
            OnCbnSelchangeCombo3();
        } else {
            m_copyList->setEnabled(false);
            removePicture();
        }
        enableEditing(true);
        break;
    case ImportTemplate:
        enableEditing(true);
        m_shareList->setEnabled(false);
        m_copyList->setEnabled(false);
        m_loadTemplate->setEnabled(true);
        removePicture();
        break;
    }
    enableAssignPLr();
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
    if (!m_point)
        return;
    const QString path = askTemplateFile();
    if (path.isEmpty())
        return;
    m_loaded.DeleteContents();
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    const bool imported = services && services->ImportSafetyFunctionTemplate(path, m_loaded);
    if (imported) {
        ResetReditPLr();
        m_code = 0;
        SetSF(&m_loaded);
        UpdateSFPic(&m_loaded);
        // The shown copy stays; the record keeps none.
        m_loaded.DeletePicture();
        m_sfPicture = nullptr;
        fillControls();
    }
    m_ok->setEnabled(imported);
}

} // namespace RiskAssessmentUI
