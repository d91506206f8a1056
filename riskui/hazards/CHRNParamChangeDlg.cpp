#include "riskui/hazards/CHRNParamChangeDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CWndStackedCtrl.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CAnalisysTask.h"
#include "riskdata/CAnalisysTaskCollection.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/userDefHRN.h"
#include "riskui/DialogControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::userDefHRN;

namespace RiskAssessmentUI {

namespace {
constexpr int ScopeListedHazards = 0;
constexpr int ScopeTask = 1;

QString hrnChangeText(const char* key, const char* english)
{
    return IAppInterface::TextOf(MovrekUi, QString::fromLatin1(key), QString::fromUtf8(english));
}
} // namespace

CHRNParamChangeDlg::CHRNParamChangeDlg(CMovrekDoc& document, QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_document(document)
    , m_pointLabel(WithControlId(new QLabel(this), IDC_STATICACCESSPOINT))
    , m_point(WithControlId(new QComboBox(this), IDC_ACCESSPOINT))
    , m_byMode(WithControlId(new QRadioButton(this), IDC_SCOPEMODE))
    , m_byTask(WithControlId(new QRadioButton(this), IDC_SCOPETASK))
    , m_scope(new QButtonGroup(this))
    , m_mode(WithControlId(new QComboBox(this), IDC_MODE))
    , m_hazards(WithControlId(new QListWidget(this), IDC_HAZARDS))
    , m_task(WithControlId(new QComboBox(this), IDC_TASK))
    , m_stagesLabel(WithControlId(new QLabel(this), IDC_STATICSTAGES))
    , m_initial(WithControlId(new QCheckBox(this), IDC_INITIAL))
    , m_final(WithControlId(new QCheckBox(this), IDC_FINAL))
    , m_gap(WithControlId(new QCheckBox(this), IDC_GAP))
    , m_factors(WithControlId(new CustomUICtrls::CWndStackedCtrl(this), IDC_FACTORS))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    resize(560, 560);
    m_scope->addButton(m_byMode, ScopeListedHazards);
    m_scope->addButton(m_byTask, ScopeTask);
    m_byMode->setChecked(true);
    m_ok->setDefault(true);
    translateControls();

    auto* point = new QHBoxLayout;
    point->addWidget(m_pointLabel);
    point->addWidget(m_point, 1);
    auto* byMode = new QHBoxLayout;
    byMode->addWidget(m_byMode);
    byMode->addWidget(m_mode, 1);
    auto* byTask = new QHBoxLayout;
    byTask->addWidget(m_byTask);
    byTask->addWidget(m_task, 1);
    auto* stages = new QHBoxLayout;
    stages->addWidget(m_stagesLabel);
    stages->addWidget(m_initial);
    stages->addWidget(m_final);
    stages->addWidget(m_gap);
    stages->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(point);
    layout->addLayout(byMode);
    layout->addWidget(m_hazards, 1);
    layout->addLayout(byTask);
    layout->addLayout(stages);
    layout->addWidget(m_factors, 1);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));

    const RisksAssessmentSpace::CAccessPoints& points = m_document.GetAccessPointsArray();
    for (int i = 0; i < points.GetCount(); ++i)
        if (const CRiskZone* zone = points.GetAt(i))
            m_point->addItem(zone->GetDescription(), i);
    fillFactors();
    onAccessPointChanged();

    connect(m_point, &QComboBox::currentIndexChanged, this, &CHRNParamChangeDlg::onAccessPointChanged);
    connect(m_mode, &QComboBox::currentIndexChanged, this, &CHRNParamChangeDlg::onModeChanged);
    connect(m_task, &QComboBox::currentIndexChanged, this, &CHRNParamChangeDlg::updateOk);
    connect(m_scope, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            updateScope();
    });
    connect(m_hazards, &QListWidget::itemChanged, this, &CHRNParamChangeDlg::updateOk);
    for (QCheckBox* stage : {m_initial, m_final, m_gap})
        connect(stage, &QCheckBox::toggled, this, &CHRNParamChangeDlg::updateOk);
    connect(m_factors, &CustomUICtrls::CWndStackedCtrl::CtrlCommand, this, &CHRNParamChangeDlg::updateOk);
    connect(m_ok, &QPushButton::clicked, this, &CHRNParamChangeDlg::onOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

CHRNParamChangeDlg::~CHRNParamChangeDlg() = default;

int CHRNParamChangeDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CHRNParamChangeDlg::translateControls()
{
    setWindowTitle(hrnChangeText("IDD_HRNGLOBALCHANGE", "Change HRN Parameters Globally"));
    m_pointLabel->setText(hrnChangeText("IDC_HRNCHG_ACCESSPOINT", "Access point:"));
    m_byMode->setText(hrnChangeText("IDC_HRNCHG_SCOPEMODE", "Ticked hazards of the mode:"));
    m_byTask->setText(hrnChangeText("IDC_HRNCHG_SCOPETASK", "Every hazard of the task:"));
    m_stagesLabel->setText(hrnChangeText("IDC_HRNCHG_STAGES", "Change the HRN:"));
    m_initial->setText(hrnChangeText("IDC_HRNCHG_INITIAL", "Initial"));
    m_final->setText(hrnChangeText("IDC_HRNCHG_FINAL", "Final"));
    m_gap->setText(hrnChangeText("IDC_HRNCHG_GAP", "Gap analysis"));
    m_ok->setText(QStringLiteral("OK"));
    m_cancel->setText(QStringLiteral("Cancel"));
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
}

void CHRNParamChangeDlg::fillFactors()
{
    m_factors->SetFirstCtrlID(FirstFactorCtrlID);
    const userDefHRN& scoring = m_document.GetHRNFactorsObj();
    const QString unchanged = hrnChangeText("IDC_HRNCHG_UNCHANGED", "(unchanged)");
    // A function factor follows from the others, so it is no choice of its own.
    const int functionFactor = scoring.HasFunctionFactor() ? scoring.GetFunctionFactor() : 0;
    for (const auto& [type, factor] : scoring.GetFactorsMap()) {
        if (!factor || (functionFactor && type == functionFactor))
            continue;
        const int id = FirstFactorCtrlID + m_factors->GetCtrlCount();
        auto* combo = qobject_cast<QComboBox*>(m_factors->AddComboBox(factor->GetFactorLabel() + QLatin1Char(':')));
        if (!combo)
            continue;
        m_factorCtrlIds[type] = id;
        const QSignalBlocker quiet(combo);
        combo->addItem(unchanged, CMovrekDoc::UnchangedFactor);
        for (const auto& [valueId, value] : factor->GetMap())
            if (value)
                combo->addItem(factor->GetDescById(valueId, 1), valueId);
        combo->setCurrentIndex(0);
    }
    m_factors->SetSplitPercent(40);
}

QComboBox* CHRNParamChangeDlg::FactorList(int factor) const
{
    const auto id = m_factorCtrlIds.find(factor);
    return id == m_factorCtrlIds.end() ? nullptr : qobject_cast<QComboBox*>(m_factors->GetCtrl(id->second));
}

CRiskZone* CHRNParamChangeDlg::chosenPoint() const
{
    return m_point->currentIndex() < 0 ? nullptr
                                       : m_document.GetAccessPointsArray().GetAt(m_point->currentData().toInt());
}

ModeData* CHRNParamChangeDlg::chosenMode() const
{
    CRiskZone* point = chosenPoint();
    const int index = m_mode->currentIndex() < 0 ? -1 : m_mode->currentData().toInt();
    if (!point || index < 0 || index >= int(point->GetModesLst().size()))
        return nullptr;
    return point->GetModesLst()[size_t(index)].get();
}

void CHRNParamChangeDlg::onAccessPointChanged()
{
    const CRiskZone* point = chosenPoint();
    {
        const QSignalBlocker quietModes(m_mode);
        const QSignalBlocker quietTasks(m_task);
        m_mode->clear();
        m_task->clear();
        if (point) {
            const auto& modes = point->GetModesLst();
            for (size_t i = 0; i < modes.size(); ++i)
                if (modes[i])
                    m_mode->addItem(modes[i]->GetDescription(), int(i));
            for (const auto& [id, task] : point->GetHazardTasks().GetTasks())
                if (task)
                    m_task->addItem(task->GetName(), id);
        }
    }
    // A point without tasks can only be changed mode by mode.
    m_byTask->setEnabled(m_task->count() > 0);
    if (!m_byTask->isEnabled())
        m_byMode->setChecked(true);
    onModeChanged();
    updateScope();
}

void CHRNParamChangeDlg::onModeChanged()
{
    const QSignalBlocker quiet(m_hazards);
    m_hazards->clear();
    if (const ModeData* mode = chosenMode())
        for (int i = 0; i < mode->GetCount(); ++i) {
            const RisksAssessmentSpace::RiskData* hazard = mode->GetAt(i);
            if (!hazard)
                continue;
            auto* item = new QListWidgetItem(QStringLiteral("%1 - %2").arg(i + 1).arg(hazard->GetDescription()), m_hazards);
            item->setData(Qt::UserRole, i);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
    updateOk();
}

void CHRNParamChangeDlg::updateScope()
{
    const bool byMode = m_scope->checkedId() == ScopeListedHazards;
    m_mode->setEnabled(byMode);
    m_hazards->setEnabled(byMode);
    m_task->setEnabled(!byMode);
    updateOk();
}

bool CHRNParamChangeDlg::gather()
{
    HRNGlobalChange change;
    change.scope = m_scope->checkedId() == ScopeListedHazards ? ScopeListedHazards : ScopeTask;
    change.initial = m_initial->isChecked() ? 1 : 0;
    change.final = m_final->isChecked() ? 1 : 0;
    change.gap = m_gap->isChecked() ? 1 : 0;
    change.point = chosenPoint();
    if (change.scope == ScopeListedHazards) {
        change.mode = chosenMode();
        for (int row = 0; row < m_hazards->count(); ++row)
            if (const QListWidgetItem* item = m_hazards->item(row); item->checkState() == Qt::Checked)
                change.indexes.push_back(item->data(Qt::UserRole).toInt());
    } else if (m_task->currentIndex() >= 0) {
        change.taskId = m_task->currentData().toInt();
    }
    bool anyValue = false;
    for (const auto& [factor, id] : m_factorCtrlIds)
        if (const auto* combo = qobject_cast<const QComboBox*>(m_factors->GetCtrl(id))) {
            const int value = combo->currentIndex() < 0 ? CMovrekDoc::UnchangedFactor : combo->currentData().toInt();
            change.values[factor] = value;
            anyValue = anyValue || value != CMovrekDoc::UnchangedFactor;
        }
    const bool anyStage = change.initial || change.final || change.gap;
    const bool anyHazard = change.scope == ScopeListedHazards ? change.mode && !change.indexes.empty()
                                                              : change.taskId >= 0;
    m_change = std::move(change);
    return m_change.point != nullptr && anyStage && anyValue && anyHazard;
}

void CHRNParamChangeDlg::updateOk()
{
    m_ok->setEnabled(gather());
}

void CHRNParamChangeDlg::onOk()
{
    if (gather())
        accept();
}

} // namespace RiskAssessmentUI
