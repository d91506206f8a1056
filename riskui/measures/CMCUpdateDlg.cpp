#include "riskui/measures/CMCUpdateDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CWndStackedCtrl.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/RiskData.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/min_max_range.h"
#include "riskdata/userDefHRN.h"
#include "riskui/DialogControls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

using RisksAssessmentSpace::RiskData;
using RisksAssessmentSpace::userDefHRN;

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CMCUpdateDlg, CObject)

namespace {
constexpr int HRNUpdateIcon = 15;

QFont hrnUpdateFont(const QWidget* fallback)
{
    const IAppInterface* app = IAppInterface::instance();
    return app ? app->GetFont() : fallback->font();
}
} // namespace

CMCUpdateDlg::CMCUpdateDlg(const userDefHRN* hrnTemplate, QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_template(hrnTemplate)
    , m_heading(WithControlId(new QLabel(this), IDC_HEADING))
    , m_icon(WithControlId(new QLabel(this), IDC_ICON))
    , m_resultLabel(WithControlId(new QLabel(QStringLiteral("Result (HRN):"), this), IDC_RESULT_LABEL))
    , m_result(WithControlId(new QLineEdit(this), IDC_RESULT))
    , m_factors(WithControlId(new CustomUICtrls::CWndStackedCtrl(this), IDC_FACTORS))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setWindowTitle(QStringLiteral("HRN Final Calculation"));
    resize(520, 420);
    m_result->setReadOnly(true);
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    m_heading->setWordWrap(true);

    auto* top = new QHBoxLayout;
    top->addWidget(m_icon);
    top->addWidget(m_heading, 1);
    auto* result = new QHBoxLayout;
    result->addWidget(m_resultLabel);
    result->addWidget(m_result, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_factors, 1);
    layout->addLayout(result);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));

    connect(m_factors, &CustomUICtrls::CWndStackedCtrl::CtrlCommand, this, &CMCUpdateDlg::OnComboSelChange);
    connect(m_ok, &QPushButton::clicked, this, &CMCUpdateDlg::OnBnClickedOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CMCUpdateDlg::~CMCUpdateDlg() = default;

void CMCUpdateDlg::SetInitialData(const RiskData* hazard, HRNUse use)
{
    if (!hazard)
        return;
    m_hazardDescription = hazard->GetDescription();
    m_use = use;
    if (const std::map<int, int>* values = hazard->GetFactorsIdMap(use))
        m_factorValues = *values;
    switch (use) {
    case HRNInitial: m_band = hazard->GetHRNi(); break;
    case HRNFinal: m_band = hazard->GetHRNf(); break;
    case HRNGap: m_band = hazard->GetGapData().GetHRN(); break;
    }
}

int CMCUpdateDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CMCUpdateDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    InitStackedCtrl();
    const QFont font = hrnUpdateFont(this);
    m_heading->setFont(font);
    m_result->setFont(font);
    m_icon->setPixmap(QPixmap::fromImage(CProgramResources::LoadIcon(HRNUpdateIcon, QSize(32, 32))));
    m_ok->SetImage(OkButtonBitmap);
    m_cancel->SetImage(CancelButtonBitmap);
    m_ok->setEnabled(UpdateHRN() != 0);
}

void CMCUpdateDlg::TranslateStaticCtrls()
{
    // The caption names the score being calculated: the initial, the final or the gap HRN.
    const std::pair<const char*, const char*> captions[] = {
        {"IDC_DLGCAPTIONINITIALHRN", "HRN Initial Calculation"},
        {"IDC_DLGCAPTIONUPDATEMC", "HRN Final Calculation"},
        {"IDC_DLGCAPTIONGAPHRN", "HRN Gap Calculation"},
    };
    const auto& [captionKey, english] = captions[m_use == HRNInitial ? 0 : m_use == HRNFinal ? 1 : 2];
    setWindowTitle(IAppInterface::TextOf(MovrekUi, QString::fromLatin1(captionKey), QString::fromLatin1(english))
                   + QStringLiteral(" : ") + m_hazardDescription);
    QString heading;
    if (m_use != HRNGap) {
        const QString key = m_use == HRNInitial ? QStringLiteral("IDC_STATICINITIALCOND")
                                                : QStringLiteral("IDC_STATICCONDITIONS");
        if (IAppInterface* app = IAppInterface::instance())
            app->GetUICtrlTxt(MovrekUi, key, heading);
    }
    m_heading->setText(heading);
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    TranslateControl(m_resultLabel, MovrekUi, QStringLiteral("IDC_HRN"));
}

void CMCUpdateDlg::InitStackedCtrl()
{
    m_comboIds.clear();
    m_guidanceIds.clear();
    m_factors->SetFirstCtrlID(FirstFactorCtrlID);
    if (!m_template)
        return;
    const QFont font = hrnUpdateFont(this);
    const int guidanceHeight = 2 * QFontMetrics(font).height();
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    const int functionFactor = m_template->HasFunctionFactor() ? m_template->GetFunctionFactor() : 0;
    for (const auto& [type, factor] : m_template->GetFactorsMap()) {
        if (!factor)
            continue;
        const int comboId = FirstFactorCtrlID + m_factors->GetCtrlCount();
        auto* combo = qobject_cast<QComboBox*>(m_factors->AddComboBox(factor->GetFactorLabel() + QLatin1Char(':')));
        if (!combo)
            continue;
        m_comboIds[type] = comboId;
        if (QLabel* label = m_factors->GetLabelOfCtrl(comboId))
            label->setFont(font);
        const int guidanceId = FirstFactorCtrlID + m_factors->GetCtrlCount();
        if (auto* guidance = qobject_cast<QLabel*>(m_factors->AddStatic(QString(), guidanceHeight))) {
            guidance->setAlignment(Qt::AlignCenter);
            guidance->setWordWrap(true);
            guidance->setFocusPolicy(Qt::NoFocus);
            m_guidanceIds[type] = guidanceId;
            if (QLabel* label = m_factors->GetLabelOfCtrl(guidanceId); label && services)
                label->setPixmap(services->GetHICONFromUIId(uint32_t(factor->GetIconId())).pixmap(32, 32));
            if (type == functionFactor)
                guidance->setText(QString::fromStdString(m_template->GetFunctionFactorFormula()));
        }
        const QSignalBlocker quiet(combo);
        if (type == functionFactor) {
            int code = 0;
            for (const auto& range : m_template->GetFuncRanges())
                combo->addItem(QString::asprintf("%s (>%g , <=%g)", range->GetDescription().toUtf8().constData(),
                                                 range->GetMin(), range->GetMax()),
                               ++code);
            combo->setEnabled(false);
        } else {
            for (const auto& [valueId, value] : factor->GetMap())
                if (value)
                    combo->addItem(factor->GetDescById(valueId, 1), valueId);
        }
        const auto current = m_factorValues.find(type);
        combo->setCurrentIndex(current == m_factorValues.end() ? -1 : combo->findData(current->second));
        combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0));
    }
    m_factors->SetSplitPercent(40);
}

QWidget* CMCUpdateDlg::FactorList(int factor) const
{
    const auto id = m_comboIds.find(factor);
    return id == m_comboIds.end() ? nullptr : m_factors->GetCtrl(id->second);
}

int CMCUpdateDlg::UpdateHRN()
{
    if (m_factors->GetCtrlCount() == 0 || !m_template)
        return 0;
    for (const auto& [type, id] : m_comboIds) {
        const auto* combo = qobject_cast<const QComboBox*>(m_factors->GetCtrl(id));
        if (!combo || !combo->isEnabled())
            continue;
        if (combo->currentIndex() < 0)
            return 0;
        const int value = combo->currentData().toInt();
        m_factorValues[type] = value;
        if (const auto guidance = m_guidanceIds.find(type); guidance != m_guidanceIds.end())
            if (auto* text = qobject_cast<QLabel*>(m_factors->GetCtrl(guidance->second)))
                text->setText(m_template->GetFactorGuidance(type, value));
    }
    if (m_template->HasFunctionFactor()) {
        const int function = m_template->GetFunctionFactor();
        const auto combo = m_comboIds.find(function);
        if (m_factorValues.count(function) && combo != m_comboIds.end()) {
            const int code = m_template->CalculateFunctionFieldId(m_factorValues);
            m_factorValues[function] = code;
            if (auto* list = qobject_cast<QComboBox*>(m_factors->GetCtrl(combo->second))) {
                const QSignalBlocker quiet(list);
                list->setCurrentIndex(list->findData(code));
            }
        }
    }
    const double hrn = m_template->CalculateHRNFromIds(m_factorValues);
    quint32 colour = 0;
    QString description;
    // The band the hazard table gives the result; one that finds none is no result.
    if (std::isnan(hrn) || !m_template->GetNearestHRNDesc(hrn, m_band, colour, description)) {
        m_band = -1;
        m_result->clear();
        return 0;
    }
    SetTextQuietly(m_result, QString::asprintf("%g-%s", hrn, description.toUtf8().constData()));
    return 1;
}

void CMCUpdateDlg::OnComboSelChange(int id)
{
    if (id >= FirstFactorCtrlID && id <= LastFactorCtrlID && m_factors->GetCtrl(id))
        m_ok->setEnabled(UpdateHRN() != 0);
}

void CMCUpdateDlg::OnBnClickedOk()
{
    if (UpdateHRN())
        accept();
}

} // namespace RiskAssessmentUI
