#include "riskui/CCalcNop.h"

#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "controls/IntRangeField.h"
#include "platform/NumberText.h"
#include "riskui/DialogControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <climits>

namespace RiskAssessmentUI {

namespace {
constexpr int MaxDays = 365;
constexpr int MaxHours = 24;
constexpr float SecondsPerHour = 3600.0f;

QLineEdit* nopNumberEdit(int id, QWidget* parent)
{
    auto* edit = WithControlId(new QLineEdit(parent), id);
    edit->setAlignment(Qt::AlignCenter);
    CustomUICtrls::AllowDigitsOnly(edit);
    return edit;
}

// Writes only a changed text, so a field being typed in keeps its cursor.
void showNopText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text) {
        const QSignalBlocker quiet(edit);
        edit->setText(text);
    }
}
} // namespace

CCalcNop::CCalcNop(QWidget* parent)
    : QDialog(parent),
      m_daysLabel(WithControlId(new QLabel(QStringLiteral("Days of operation (days):"), this), IDC_LBL_DAYS)),
      m_days(nopNumberEdit(IDC_DAYS, this)),
      m_hoursLabel(WithControlId(new QLabel(QStringLiteral("Hours of operation (hours):"), this), IDC_LBL_HOURS)),
      m_hours(nopNumberEdit(IDC_HOURS, this)),
      m_cycleLabel(WithControlId(new QLabel(QStringLiteral("Cycle time (seg):"), this), IDC_LBL_CYCLE)),
      m_cycle(nopNumberEdit(IDC_CYCLE, this)),
      m_nopText(WithControlId(new QLabel(QStringLiteral("nop:"), this), IDC_NOP)),
      m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK)),
      m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setWindowTitle(QStringLiteral("Nop calculation"));
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    auto* fields = new QGridLayout;
    fields->addWidget(m_daysLabel, 0, 0);
    fields->addWidget(m_days, 0, 1);
    fields->addWidget(m_hoursLabel, 1, 0);
    fields->addWidget(m_hours, 1, 1);
    fields->addWidget(m_cycleLabel, 2, 0);
    fields->addWidget(m_cycle, 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("nop:"), this), 3, 0);
    fields->addWidget(m_nopText, 3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));

    connect(m_ok, &QPushButton::clicked, this, &CCalcNop::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* edit : {m_days, m_hours, m_cycle})
        connect(edit, &QLineEdit::textChanged, this, &CCalcNop::OnEnChangeEdit);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

void CCalcNop::OnInitDialog()
{
    m_ok->SetImage(OkButtonBitmap);
    m_cancel->SetImage(CancelButtonBitmap);
    TranslateStaticCtrls();
    DoDataExchange(false);
    OnEnChangeEdit();
}

void CCalcNop::TranslateStaticCtrls()
{
    TranslateControl(this, PlUi, QStringLiteral("BT_CALCNOP"));
    TranslateControl(m_daysLabel, MovrekUi, QStringLiteral("LBL_DAYSOP"));
    TranslateControl(m_hoursLabel, MovrekUi, QStringLiteral("LBL_HOURSOP"));
    TranslateControl(m_cycleLabel, MovrekUi, QStringLiteral("LBL_CYCLETIMES"));
    TranslateControl(m_ok, PlUi, QStringLiteral("IDOK"));
    TranslateControl(m_cancel, PlUi, QStringLiteral("IDCANCEL"));
}

bool CCalcNop::DoDataExchange(bool save)
{
    if (save)
        return CustomUICtrls::ReadIntInRange(m_days, 0, MaxDays, m_dop)
            && CustomUICtrls::ReadIntInRange(m_hours, 0, MaxHours, m_hop)
            && CustomUICtrls::ReadIntInRange(m_cycle, 0, INT_MAX, m_tCycle);
    showNopText(m_days, QString::number(m_dop));
    showNopText(m_hours, QString::number(m_hop));
    showNopText(m_cycle, QString::number(m_tCycle));
    m_nopText->setText(NumberText::Shortest(m_nop));
    return true;
}

void CCalcNop::OnEnChangeEdit()
{
    const bool read = DoDataExchange(true);
    // Single precision throughout, in the order the figure has always been worked out.
    const bool computable = m_tCycle >= 1;
    m_nop = computable ? float(m_hop) * float(m_dop) * SecondsPerHour / float(m_tCycle) : 0.0f;
    m_ok->setEnabled(computable);
    DoDataExchange(false);
    // The refused field shows its last good value again, selected for retyping.
    if (auto* edit = qobject_cast<QLineEdit*>(focusWidget()); !read && edit)
        edit->selectAll();
}

void CCalcNop::accept()
{
    if (DoDataExchange(true))
        QDialog::accept();
}

} // namespace RiskAssessmentUI
