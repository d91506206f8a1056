#include "modules/plcalcmodule/CSBPlDlg.h"

#include "controls/CRadioBtTransparent.h"
#include "controls/CSpellCheckEdit.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/CPerformanceLevel.h"
#include "modules/plcalcmodule/CSBCategoryDlg.h"
#include "modules/plcalcmodule/CXPTabCtrl.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "modules/plcalcmodule/PLPageFields.h"
#include "platform/MessageBoxStyles.h"
#include "platform/NumberText.h"
#include "plcalc/Subsistema.h"
#include "plcalc/pages/PLPageControls.h"
#include "riskui/DialogControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using PerformanceLevelCalculation::Subsistema;
using RiskAssessmentUI::WithControlId;
namespace Page = PerformanceLevelCalculation::PLPageControls;

namespace {

// The PL list's item of a letter; -1 for none.
int plItem(QChar letter)
{
    if (letter >= QLatin1Char('a') && letter <= QLatin1Char('e'))
        return letter.unicode() - 'a';
    return letter == QLatin1Char(PerformanceLevelCalculation::NoPL) ? CSBPlDlg::NoPLItem : -1;
}

} // namespace

CSBPlDlg::CSBPlDlg(QWidget* parent) : CPLTreePage(TemplateId, parent)
{
    buildControls();
    SetToolTips();
    setLabels({{IDC_PLDETERMINE, "IDC_PLDETERMINE"},
               {IDC_PLDETERMINE2, "IDC_PLDETERMINE2"},
               {IDC_STATICPL, "IDC_STATICPL"},
               {IDC_PLPFHBIND, "IDC_PLPFHBIND"},
               {IDC_STATICREASO, "IDC_STATICREASO"}});
    fill();
    lockIfReadOnly();
}

QWidget* CSBPlDlg::Control(int id) const
{
    return findChild<QWidget*>(QString::number(id));
}

void CSBPlDlg::buildControls()
{
    m_fromTables = WithControlId(
        new CustomUICtrls::CRadioBtTransparent(QStringLiteral("Determine PL from category, MTTFd, DCavg and CCF"), this),
        IDC_PLDETERMINE);
    m_direct = WithControlId(new CustomUICtrls::CRadioBtTransparent(QStringLiteral("Enter PL directly"), this),
                             IDC_PLDETERMINE2);
    m_pl = WithControlId(new QComboBox(this), IDC_PLLIST);
    for (const char* letter : {"a", "b", "c", "d", "e", "-"})
        m_pl->addItem(QLatin1String(letter));
    m_pl->setCurrentIndex(-1);
    m_bound = WithControlId(new QCheckBox(QStringLiteral("PL and PFH bound"), this), IDC_PLPFHBIND);
    m_pfhEdit = WithControlId(new QLineEdit(this), IDC_PFH);
    m_reasoning = WithControlId(new CustomUICtrls::CSpellCheckEdit(this), IDC_REASONING);

    auto* entry = new QGridLayout;
    entry->addWidget(WithControlId(new QLabel(QStringLiteral("Performance Level (PL):"), this), IDC_STATICPL), 0, 0);
    entry->addWidget(m_pl, 0, 1);
    entry->addWidget(m_bound, 0, 2);
    entry->addWidget(WithControlId(new QLabel(QStringLiteral("PFH [1/h]:"), this), IDC_STATICPFH), 0, 3);
    entry->addWidget(m_pfhEdit, 0, 4);
    entry->setColumnStretch(4, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fromTables);
    layout->addWidget(m_direct);
    layout->addLayout(entry);
    layout->addWidget(WithControlId(new QLabel(QStringLiteral("Reasoning:"), this), IDC_STATICREASO));
    layout->addWidget(m_reasoning, 1);

    for (auto* radio : {m_fromTables, m_direct})
        connect(radio, &QAbstractButton::toggled, this, [this](bool checked) {
            if (checked)
                OnSourceChanged();
        });
    connect(m_pl, &QComboBox::currentIndexChanged, this, &CSBPlDlg::OnPLChanged);
    connect(m_pfhEdit, &QLineEdit::textChanged, this, &CSBPlDlg::OnPFhChanged);
    connect(m_pfhEdit, &QLineEdit::editingFinished, this, &CSBPlDlg::OnPFhEntered);
    connect(m_bound, &QCheckBox::toggled, this, &CSBPlDlg::OnBindChanged);
    connect(m_reasoning, &QPlainTextEdit::textChanged, this, &CSBPlDlg::OnReasoningChanged);
}

void CSBPlDlg::fill()
{
    const Subsistema* subsystem = form() ? form()->GetSelectedSubsystem() : nullptr;
    m_subsystem = subsystem;
    if (!subsystem)
        return;
    m_filling = true;
    const bool direct = subsystem->GetPLFrom() == PerformanceLevelCalculation::PLDirect;
    (direct ? m_direct : m_fromTables)->setChecked(true);
    m_reasoning->setPlainText(subsystem->GetPLrReaso());
    m_bound->setChecked(subsystem->IsPLPFhBinded() != 0);
    m_pfh = subsystem->GetPFh();
    showPFh(m_pfh);
    showPLItem(*subsystem);
    m_filling = false;
    enableDirectFields(direct);
}

void CSBPlDlg::showPLItem(const Subsistema& subsystem)
{
    const bool filling = m_filling;
    m_filling = true;
    if (m_bound->isChecked()) {
        m_pl->setCurrentIndex(plItem(QLatin1Char(Subsistema::ComputePLfromPFh(m_pfh))));
    } else {
        const QString letter = subsystem.GetPLDirectNoBind();
        m_pl->setCurrentIndex(letter.isEmpty() ? -1 : plItem(letter.front()));
    }
    m_filling = filling;
}

void CSBPlDlg::showPFh(double pfh)
{
    const bool filling = m_filling;
    m_filling = true;
    // Cut to six digits, the text the user leaves or edits would be another figure than the one stored.
    m_pfhEdit->setText(NumberText::Shortest(pfh));
    m_filling = filling;
}

void CSBPlDlg::enableDirectFields(bool direct)
{
    for (QWidget* field : std::initializer_list<QWidget*>{m_reasoning, m_pl, m_pfhEdit, m_bound})
        field->setEnabled(direct);
}

Subsistema* CSBPlDlg::writable() const
{
    Subsistema* subsystem = canWrite() ? form()->GetSelectedSubsystem() : nullptr;
    return subsystem && subsystem == m_subsystem ? subsystem : nullptr;
}

void CSBPlDlg::recalculate(Subsistema* subsystem)
{
    form()->ShowSubsystemValues(subsystem, true);
    form()->VerifySubsystem(subsystem);
}

CXPTabCtrl* CSBPlDlg::tabCtrl() const
{
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* tabs = qobject_cast<CXPTabCtrl*>(up))
            return tabs;
    CPerformanceLevel* view = PLTree::GetNodePLView();
    return view ? view->GetTabCtrl() : nullptr;
}

void CSBPlDlg::EnableTabs()
{
    CXPTabCtrl* tabs = tabCtrl();
    if (!tabs || tabs->count() != SubsystemTabCount)
        return;
    const bool fromTables = !m_direct->isChecked();
    for (const int tab : {PLPageFields::SBMTTFdTab, PLPageFields::SBDCAvgTab, PLPageFields::SBCCFTab})
        tabs->EnableItem(tab, fromTables);
    if (auto* category = qobject_cast<CSBCategoryDlg*>(tabs->widget(tabs->indexOf(this) + 1)))
        category->SetCategoryManu(!fromTables);
}

void CSBPlDlg::OnSourceChanged()
{
    if (m_filling)
        return;
    const bool direct = m_direct->isChecked();
    enableDirectFields(direct);
    Subsistema* subsystem = writable();
    if (!subsystem)
        return;
    const auto source = direct ? PerformanceLevelCalculation::PLDirect : PerformanceLevelCalculation::PLFromCategory;
    if (subsystem->GetPLFrom() != source) {
        // The PL entered starts from what the tables gave, never from a PFH of 0.
        if (direct && subsystem->GetPFh() > 0.0)
            subsystem->SetDirectPFh(subsystem->GetPFh());
        else if (direct && subsystem->GetDirectPFh() <= 0.0)
            subsystem->SetDirectPFh(1.0);
        subsystem->SetPLFrom(source);
        recalculate(subsystem);
        markModified();
    }
    EnableTabs();
    // A subsystem whose PL is entered shows no channels.
    form()->RefreshSubsystemChannels(form()->SelectedItem());
    recalculate(subsystem);
    m_pfh = subsystem->GetPFh();
    showPFh(m_pfh);
    showPLItem(*subsystem);
}

void CSBPlDlg::OnPLChanged(int item)
{
    Subsistema* subsystem = item >= 0 ? writable() : nullptr;
    if (!subsystem)
        return;
    if (m_bound->isChecked()) {
        if (item != NoPLItem)
            m_pfh = Page::RepresentativePFh(item);
        m_pfhEdit->setEnabled(item != NoPLItem);
    }
    if (m_pfh <= 0.0)
        m_pfh = 1.0;
    subsystem->SetPLDirectNoBind(m_pl->itemText(item));
    subsystem->SetDirectPFh(m_pfh);
    subsystem->SetMTTFdFrom(PerformanceLevelCalculation::MTTFdDirect);
    showPFh(m_pfh);
    markModified();
    recalculate(subsystem);
}

void CSBPlDlg::OnPFhChanged()
{
    Subsistema* subsystem = writable();
    if (!subsystem)
        return;
    // A PFH of 0 on the way to another number (as in "0.000001") is not stored; the entry
    // refuses it when it is done.
    const double pfh = Page::LeadingNumber(m_pfhEdit->text());
    if (!(pfh > 0.0))
        return;
    m_pfh = pfh;
    storeDirectPFh(*subsystem);
}

void CSBPlDlg::OnPFhEntered()
{
    Subsistema* subsystem = writable();
    if (!subsystem || Page::LeadingNumber(m_pfhEdit->text()) > 0.0)
        return;
    PLTree::MessageBox(PLTree::Text(PLTree::PlUi, QStringLiteral("PFH_ERROR"),
                                    QStringLiteral("A PFH of 0 is not possible: the PFH is set to 1.")),
                       MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    m_pfh = 1.0;
    showPFh(m_pfh);
    m_pfhEdit->selectAll();
    storeDirectPFh(*subsystem);
}

void CSBPlDlg::storeDirectPFh(Subsistema& subsystem)
{
    const bool changed = subsystem.GetDirectPFh() != m_pfh;
    if (changed)
        subsystem.SetDirectPFh(m_pfh);
    if (m_bound->isChecked())
        showPLItem(subsystem);
    if (!changed)
        return;
    markModified();
    recalculate(&subsystem);
}

void CSBPlDlg::OnBindChanged()
{
    Subsistema* subsystem = writable();
    const int bound = m_bound->isChecked() ? 1 : 0;
    if (!subsystem || subsystem->IsPLPFhBinded() == bound)
        return;
    subsystem->EnablePLPFhBind(bound);
    markModified();
    // The letter of an entered PL now comes from elsewhere.
    recalculate(subsystem);
}

void CSBPlDlg::OnReasoningChanged()
{
    Subsistema* subsystem = writable();
    const QString reasoning = m_reasoning->toPlainText();
    if (!subsystem || subsystem->GetPLrReaso() == reasoning)
        return;
    subsystem->SetPLrReaso(reasoning);
    markModified();
}
