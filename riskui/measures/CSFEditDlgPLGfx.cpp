#include "riskui/measures/CSFEditDlgPLGfx.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "document/TemplateMessages.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/RiskGraph.h"
#include "riskui/measures/CCategoriasDlg.h"
#include "riskui/measures/CCategoriasStatic.h"
#include "riskui/measures/CSFLimitsEditDlg.h"
#include "riskui/measures/SFEditorSupport.h"
#include "serialization/PathUtils.h"
#include "serialization/SafeFormat.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using PerformanceLevelCalculation::CPLDiagramData;
using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::FuncDataPLGfx;
using RisksAssessmentSpace::RiskGraph;

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CSFEditDlgPLGfx, CObject)

namespace {

constexpr int GfxEditLimitsBitmap = 527;

CPLDiagramData* activeDiagram()
{
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    return document ? &document->GetPLGfxData() : nullptr;
}

} // namespace

CSFEditDlgPLGfx::CSFEditDlgPLGfx(QWidget* parent, int iecType) : CSFEditDlgBase(parent), m_iecType(iecType)
{
    m_withW = true;
    m_diagram = activeDiagram();
    connect(m_accessPoints, &QComboBox::activated, this, &CSFEditDlgPLGfx::OnCbnSelchangeComboAP);
    connect(m_limitsButton, &QPushButton::clicked, this, &CSFEditDlgPLGfx::OnBnClickedBtlimitsf);
    connect(m_saveTemplate, &QPushButton::clicked, this, &CSFEditDlgPLGfx::OnBnClickedBtsavesf);
}

CSFEditDlgPLGfx::CSFEditDlgPLGfx(CPLDiagramData*, int typeLocked, QWidget* parent)
    : CSFEditDlgPLGfx(parent, FuncDataPLGfx::NoIEC61800Type)
{
    m_typeLocked = typeLocked;
    // Typing and pasting go through the box's editor; choosing an entry does not.
    if (typeLocked && m_typeList->lineEdit())
        m_typeList->lineEdit()->setReadOnly(true);
}

CSFEditDlgPLGfx::~CSFEditDlgPLGfx() = default;

// ---------------------------------------------------------------- set-up

void CSFEditDlgPLGfx::SetDefaultPLrOptions(int freq, int prob, int lesion, int probW)
{
    m_freq = freq;
    m_prob = prob;
    m_lesion = lesion;
    m_probW = probW;
}

void CSFEditDlgPLGfx::SetSF(long id)
{
    if (id <= 0) {
        m_requestedId = 0;
        return;
    }
    m_requestedId = id;
    const FuncDataPLGfx* function = m_diagram ? m_diagram->GetSafetyFunctionById(id) : nullptr;
    if (!function) {
        warnMissingFunction();
        m_requestedId = 0;
        m_accessPointId = 0;
        return;
    }
    m_option = ShareExisting;
    m_accessPointId = function->GetAccessPointId();
    copyTexts(*function);
    takeDrive(*function);
}

void CSFEditDlgPLGfx::SetSF(const FuncDataPLGfx* function)
{
    if (!function)
        return;
    m_PLr = function->GetPLrAsNumber();
    m_accessPointId = function->GetAccessPointId();
    takeDefinition(*function);
    takeDrive(*function);
    m_probW = function->GetProbSILW();
    redrawChart();
}

void CSFEditDlgPLGfx::SetSF(const FuncData* function)
{
    takeDefinition(*function);
    // A standard template is no drive function.
    m_iecType = FuncDataPLGfx::NoIEC61800Type;
    m_limits.RemoveAll();
    UpdatePLChart(m_prob, m_lesion, m_freq, 0);
}

void CSFEditDlgPLGfx::takeDrive(const FuncDataPLGfx& function)
{
    m_iecType = function.GetIEC61800Type();
    m_limits.DeepCopyObj(function.GetLimits());
}

char CSFEditDlgPLGfx::GetPLrAsChar() const
{
    return m_PLr >= 1 && m_PLr <= 5 ? char(m_PLr + 0x60) : PerformanceLevelCalculation::NoPL;
}

void CSFEditDlgPLGfx::CopyFromDialogDef(FuncDataPLGfx& target, int setAccessPoint) const
{
    if (setAccessPoint)
        target.SetAccessPointId(qint32(m_accessPointId));
    writeDescription(target);
    target.SetPriority(m_priority);
    target.SetRunningOnTime(m_runningTime);
    target.SetIEC61800Type(m_iecType);
    if (m_iecType == FuncDataPLGfx::NoIEC61800Type)
        target.ClearLimits();
    else
        target.SetLimits(m_limits);
}

// ---------------------------------------------------------------- start-up

void CSFEditDlgPLGfx::OnInitDialog()
{
    m_diagram = activeDiagram();
    initCommonControls();
    FillData();
    TranslateStaticCtrls();
    m_nameEdit->setFocus();
    m_limitsButton->SetImage(GfxEditLimitsBitmap);
    m_limitsButton->show();
    enableLimits();
    startAtOption();

    if (!m_hazard) {
        applyNoHazardRules();
        m_copyList->setEnabled(false);
    } else {
        enableAssignPLr();
        const bool measures = !m_withoutMeasure && m_hazard->GetMCData() && m_hazard->GetMCData()->size() > 1;
        m_measureButton->setEnabled(measures);
        m_measureButton->setVisible(measures);
    }
    if (!m_name.isEmpty())
        m_nameEdit->selectAll();
    m_accessPoints->show();
    SelectZoneInCombo(m_accessPointId);
    proposeLevelFromHazard();
}

void CSFEditDlgPLGfx::proposeAnswers(const HazardFactors& factors)
{
    switch (m_norm) {
    case RiskGraph::ISO13849:
        proposeByISOGraph(factors);
        break;
    case RiskGraph::ANSIRIA:
        proposeByThreeStepGraph(factors);
        break;
    case RiskGraph::IEC62061:
        if (factors.harm == 1 || factors.harm == 2)
            m_lesion = 1;
        else if (factors.harm >= 3 && factors.harm <= 6)
            m_lesion = 2;
        else if (factors.harm == 7)
            m_lesion = factors.people == 1 ? 3 : 4;
        m_freq = factors.exposure == 1 ? 5 : 6;
        m_probW = factors.possibility == 1 || factors.possibility == 2 ? 11
                  : factors.possibility >= 3 && factors.possibility <= 5 ? 10
                                                                          : 9;
        break;
    default:
        break;
    }
}

void CSFEditDlgPLGfx::TranslateStaticCtrls()
{
    translateCommonTexts("LABEL_SFCREATENEWG");
    IAppInterface* app = IAppInterface::instance();
    QString text;
    if (app && app->GetUICtrlTxt(MovrekUi, QStringLiteral("IDC_DLGSFEDIT"), text))
        setWindowTitle(text);
    if (app && app->GetUICtrlTxt(MovrekUi, QStringLiteral("IDC_STATICZONE"), text)) {
        m_accessPointLabel->setText(text);
        m_accessPointLabel->setFont(app->GetFont());
        m_accessPointLabel->show();
    } else {
        m_accessPointLabel->hide();
    }
    m_limitsButton->SetTooltipIfAny(IAppInterface::TextOf(MovrekUi, QStringLiteral("TTIP_SFLIMITR"),
                                                          QStringLiteral("Define the safety function physical limits")));
}

void CSFEditDlgPLGfx::FillData()
{
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        services->PopulateComboWithSFTypes(m_typeList, false, m_iecType);
    if (m_typeList->currentIndex() >= 0)
        m_type = m_typeList->currentText();
    PopulateSFCb();
    PopulateSFCbCopy();
    // Filled before a shared function moves its selection.
    fillAccessPoints();
}

void CSFEditDlgPLGfx::fillAccessPoints()
{
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    if (document)
        document->FillCbWithAccessPoints(AccessPointImageSize, m_accessPointImages, *m_accessPoints, 0, 0, 0);
}

void CSFEditDlgPLGfx::PopulateSFCb()
{
    m_radios[ShareExisting]->setEnabled(populateFunctionList(m_shareList, m_diagram != nullptr, [this](QComboBox* list) {
        for (const auto& [id, function] : m_diagram->GetSafetyFunctionMap()) {
            list->addItem(SafeFormat(QStringLiteral("%02d - %s"), {int(id), function.GetName()}), qlonglong(id));
            if (m_requestedId > 0 && id == m_requestedId) {
                list->setCurrentIndex(list->count() - 1);
                showFunction(function);
            }
        }
    }));
}

void CSFEditDlgPLGfx::PopulateSFCbCopy()
{
    populateFunctionList(m_copyList, m_diagram != nullptr, [this](QComboBox* list) {
        for (const auto& [id, function] : m_diagram->GetSafetyFunctionMap()) {
            list->addItem(function.GetName(), qlonglong(id));
            if (m_requestedId > 0 && id == m_requestedId)
                list->setCurrentIndex(list->count() - 1);
        }
    });
}

// ---------------------------------------------------------------- lists

bool CSFEditDlgPLGfx::SelectExistingSF(long id) const
{
    return m_shareList->findData(qlonglong(id)) >= 0;
}

int CSFEditDlgPLGfx::SelectZoneInCombo(long id)
{
    for (int index = 0; index < m_accessPoints->count(); ++index) {
        if (m_accessPoints->GetItemData(index) == id) {
            m_accessPoints->setCurrentIndex(index);
            return 1;
        }
    }
    return 0;
}

long CSFEditDlgPLGfx::GetCbAccessPoint() const
{
    const int index = m_accessPoints->currentIndex();
    return index < 0 ? -1 : long(m_accessPoints->GetItemData(index));
}

void CSFEditDlgPLGfx::OnCbnSelchangeComboAP()
{
    m_accessPointId = GetCbAccessPoint();
}

const FuncDataPLGfx* CSFEditDlgPLGfx::functionOfItem(const QComboBox* list) const
{
    if (!m_diagram || list->currentIndex() < 0)
        return nullptr;
    return m_diagram->GetSafetyFunctionById(long(list->currentData().toLongLong()));
}

const FuncDataPLGfx* CSFEditDlgPLGfx::GetCurCopySF() const
{
    return functionOfItem(m_copyList);
}

void CSFEditDlgPLGfx::showFunction(const FuncDataPLGfx& function)
{
    UpdateSFPic(&function);
    UpdatePLChart(function.GetCatProb(), function.GetCatLesion(), function.GetCatFreq(), function.GetProbSILW());
}

void CSFEditDlgPLGfx::enableLimits()
{
    m_limitsButton->setEnabled(m_iecType != FuncDataPLGfx::NoIEC61800Type);
}

// ---------------------------------------------------------------- creation options

void CSFEditDlgPLGfx::startSharing()
{
    if (SelectExistingSF(m_requestedId)) {
        OnCbnSelchangeCombo1();
        OnBnClickedRadio1();
    }
}

void CSFEditDlgPLGfx::forgetChosenFunction()
{
    m_requestedId = 0;
    m_existingId = 0;
    // The type box is emptied with the texts: no drive type stays behind it.
    m_iecType = FuncDataPLGfx::NoIEC61800Type;
    m_limits.RemoveAll();
    enableLimits();
}

bool CSFEditDlgPLGfx::showSharePick()
{
    const FuncDataPLGfx* function = functionOfItem(m_shareList);
    if (function) {
        if (SelectZoneInCombo(function->GetAccessPointId()))
            m_accessPointId = function->GetAccessPointId();
        m_requestedId = long(m_shareList->currentData().toLongLong());
        showFunction(*function);
    }
    return function != nullptr;
}

bool CSFEditDlgPLGfx::showCopyPick()
{
    const FuncDataPLGfx* function = GetCurCopySF();
    if (function)
        showFunction(*function);
    return function != nullptr;
}

void CSFEditDlgPLGfx::optionChanged()
{
    // A new, copied or imported function goes where the list says; a shared one stays where
    // it is.
    if (m_option != ShareExisting)
        SelectZoneInCombo(m_accessPointId);
}

void CSFEditDlgPLGfx::OnCbnSelchangeCombo1()
{
    const FuncDataPLGfx* function = functionOfItem(m_shareList);
    if (!function) {
        clearChart();
        m_existingId = -1;
        m_ok->setEnabled(false);
        return;
    }
    ResetReditPLr();
    m_existingId = m_requestedId = long(m_shareList->currentData().toLongLong());
    copyTexts(*function);
    // The caller writes the definition back into the shared function: its drive type and
    // limits must be its own, not those of an earlier pick.
    takeDrive(*function);
    enableLimits();
    m_ok->setEnabled(true);
    if (SelectZoneInCombo(function->GetAccessPointId()))
        m_accessPointId = function->GetAccessPointId();
    showFunction(*function);
    fillControls();
}

void CSFEditDlgPLGfx::OnCbnSelchangeCombo3()
{
    const FuncDataPLGfx* function = functionOfItem(m_copyList);
    if (!function) {
        m_existingId = -1;
        m_copied = nullptr;
        m_ok->setEnabled(false);
        m_graph->hide();
        return;
    }
    ResetReditPLr();
    m_existingId = long(m_copyList->currentData().toLongLong());
    m_requestedId = 0;
    m_copied = function;
    SetSF(function);
    enableLimits();
    m_ok->setEnabled(true);
    UpdateSFPic(function);
    fillControls();
    SelectZoneInCombo(m_accessPointId);
}

void CSFEditDlgPLGfx::OnCbnSelchangeCbftype()
{
    const int index = m_typeList->currentIndex();
    m_iecType = index < 0 ? FuncDataPLGfx::NoIEC61800Type : m_typeList->itemData(index).toInt();
    enableLimits();
    CSFEditDlgBase::OnCbnSelchangeCbftype();
}

// ---------------------------------------------------------------- required level

void CSFEditDlgPLGfx::UpdatePLChart(int P, int S, int F, int W)
{
    drawChart(P, S, F, W);
}

void CSFEditDlgPLGfx::redrawChart()
{
    UpdatePLChart(m_prob, m_lesion, m_freq, m_probW);
}

void CSFEditDlgPLGfx::presetRiskGraph(CCategoriasDlg& dialog)
{
    if (m_existingId > 0 && m_diagram) {
        if (const FuncDataPLGfx* function = m_diagram->GetSafetyFunctionById(m_existingId))
            dialog.SetSF(function);
    }
}

QString CSFEditDlgPLGfx::levelMissingText() const
{
    return QStringLiteral("Please enter PLr before continuing");
}

bool CSFEditDlgPLGfx::mayClose()
{
    const int index = m_accessPoints->currentIndex();
    if (index < 0) {
        ShowSFEditorBox(MovrekUi, QStringLiteral("MSG_SELECTAP"),
                        QStringLiteral("Please select an Access Point before continuing."), MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    m_accessPointId = long(m_accessPoints->GetItemData(index));
    return true;
}

// ---------------------------------------------------------------- template, limits

void CSFEditDlgPLGfx::OnBnClickedBtload()
{
    importTemplate();
}

void CSFEditDlgPLGfx::takeTemplate()
{
    m_requestedId = 0;
    SetSF(&m_loaded);
    enableLimits();
}

void CSFEditDlgPLGfx::OnBnClickedBtlimitsf()
{
    readControls();
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    CSFLimitsEditDlg dialog(m_limits, document ? document->GetDialogs() : nullptr, this);
    QString exportName = m_name + QStringLiteral("_Params");
    SanitizeFileName(exportName, false);
    dialog.SetDefaultNameForExport(exportName);
    if (dialog.DoModal() == MsgBox::IDOK)
        m_limits.DeepCopyObj(dialog.GetLimits());
}

void CSFEditDlgPLGfx::OnBnClickedBtsavesf()
{
    if (!readControls())
        return;
    FuncDataPLGfx temporary;
    temporary.SetProbSILW(m_probW);
    // The level of the template is the one entered here.
    temporary.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    temporary.SetDirectPLr(GetPLrAsChar());
    temporary.SetLesion(m_lesion);
    temporary.SetFreq(m_freq);
    temporary.SetProb(m_prob);
    temporary.SetCategory(PerformanceLevelCalculation::sbCategories(m_category));
    CopyFromDialogDef(temporary, 0);
    SaveFuncDataToFile(temporary);
}

int CSFEditDlgPLGfx::SaveFuncDataToFile(FuncDataPLGfx& function)
{
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    if (!dialogs || !mayEditPicture())
        return 0;
    QString name = function.GetName();
    SanitizeFileName(name, false);
    const IAppInterface* app = IAppInterface::instance();
    const QString folder = app ? app->GetTPLPath() : QString();
    const QString path = dialogs->AskSaveFileName(folder.isEmpty() ? name : QDir(folder).filePath(name),
                                                  QStringLiteral("*.tpl"),
                                                  SFEditorFileFilter(QStringLiteral("FILE_FILTER_TPL")));
    if (path.isEmpty())
        return 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The old format, which both editors' Import reads back.
    const int saved = document->GetPLGfxData().SaveSFToOldTemplate(&function, path);
    QApplication::restoreOverrideCursor();
    if (!saved) {
        TemplateMessages::showNotSaved();
        return 0;
    }
    return 1;
}

} // namespace RiskAssessmentUI
