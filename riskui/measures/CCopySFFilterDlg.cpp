#include "riskui/measures/CCopySFFilterDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "document/CMovrekDoc.h"
#include "plcalc/CommonSFData.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/MeasureDetailText.h"
#include "riskui/measures/MeasureLevelRows.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace RiskAssessmentUI {

namespace {
int copyFilterPosition(const CustomUICtrls::CMultiLineCheckListBox& list, int index)
{
    return int(list.item(index)->data(Qt::UserRole).value<qintptr>());
}

// The positions of the ticked items.
std::vector<int> copyFilterTicked(const CustomUICtrls::CMultiLineCheckListBox& list)
{
    std::vector<int> positions;
    for (int index = 0; index < list.count(); ++index)
        if (list.GetCheck(index))
            positions.push_back(copyFilterPosition(list, index));
    return positions;
}
} // namespace

CCopySFFilterDlg::CCopySFFilterDlg(QWidget* parent)
    : QDialog(parent)
    , m_newSFLabel(WithControlId(new QLabel(QStringLiteral("From the list below, check wich safety functions will be "
                                                           "different from the original safety function:"),
                                            this),
                                 IDC_NEWSFLABEL))
    , m_newSFList(WithControlId(new CustomUICtrls::CMultiLineCheckListBox(this), IDC_NEWSFLIST))
    , m_newPLrLabel(WithControlId(
          new QLabel(QStringLiteral("From the list below, check wich safety functions do you want to assign a new PLr:"),
                     this),
          IDC_NEWPLRLABEL))
    , m_newPLrList(WithControlId(new CustomUICtrls::CMultiLineCheckListBox(this), IDC_NEWPLRLIST))
    , m_info(WithControlId(new QPlainTextEdit(this), IDC_INFO))
    , m_next(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_NEXT))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Copy options:"));
    resize(654, 416);
    m_info->setReadOnly(true);
    m_next->setText(QStringLiteral("Next >>"));
    m_next->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    auto* layout = new QVBoxLayout(this);
    for (QWidget* control : {static_cast<QWidget*>(m_newSFLabel), static_cast<QWidget*>(m_newSFList),
                             static_cast<QWidget*>(m_newPLrLabel), static_cast<QWidget*>(m_newPLrList),
                             static_cast<QWidget*>(m_info)})
        layout->addWidget(control);
    layout->addLayout(OkCancelRow(m_next, m_cancel));
    // A tick, by click or by the context menu, changes an item; the refills themselves are silent.
    connect(m_newSFList, &QListWidget::itemChanged, this, &CCopySFFilterDlg::OnNewSFChanged);
    connect(m_newPLrList, &QListWidget::itemChanged, this, &CCopySFFilterDlg::OnNewPLrChanged);
    connect(m_newSFList, &QListWidget::currentRowChanged, this, [this] { ShowMCInfo(*m_newSFList); });
    connect(m_newPLrList, &QListWidget::currentRowChanged, this, [this] { ShowMCInfo(*m_newPLrList); });
    connect(m_next, &QPushButton::clicked, this, &CCopySFFilterDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CCopySFFilterDlg::~CCopySFFilterDlg() = default;

int CCopySFFilterDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CCopySFFilterDlg::SetCopyData(RisksAssessmentSpace::CRiskZone* point, RisksAssessmentSpace::RiskData* hazard,
                                   const std::vector<int>& positions)
{
    m_point = point;
    m_hazard = hazard;
    m_positions = positions;
    m_newSF.clear();
    m_newPLr.clear();
}

void CCopySFFilterDlg::OnInitDialog()
{
    m_next->SetImage(NextButtonBitmap);
    m_cancel->SetImage(CancelButtonBitmap);
    if (IAppInterface* app = IAppInterface::instance()) {
        app->TranslateCheckListCxtMnu(m_newSFList);
        app->TranslateCheckListCxtMnu(m_newPLrList);
    }
    TranslateControl(m_next, MovrekUi, QStringLiteral("NEXT_BUTTON"));
    TranslateControl(m_newSFLabel, MovrekUi, QStringLiteral("MSG_ASKKEEPSF"));
    TranslateControl(m_newPLrLabel, MovrekUi, QStringLiteral("MSG_ASKKEEPPLR"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    m_functionLabel = IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_DLGSFEDIT"), m_functionLabel);
    FillNewSFList();
    FillNewPLrList();
    UpdateNext();
    m_newPLrList->setEnabled(!m_otherAccessPoint);
}

void CCopySFFilterDlg::FillNewSFList()
{
    const std::vector<int> keeping = copyFilterTicked(*m_newPLrList);
    const QSignalBlocker silent(m_newSFList);
    m_newSFList->ResetContent();
    for (const int position : m_positions) {
        const RisksAssessmentSpace::MCData* measure = m_hazard ? m_hazard->GetMCAt(position) : nullptr;
        if (!measure || !measure->HasOptions())
            continue;
        QString description;
        if (!MeasureOptionDescription(measure->GetOptionAt(0), description)) {
            if (IAppInterface* app = IAppInterface::instance())
                app->DoMessageBox(QStringLiteral("ERROR: Invalid MC Identifier found"),
                                  MsgBox::MB_OK | MsgBox::MB_ICONERROR);
            continue;
        }
        const bool kept = std::find(keeping.begin(), keeping.end(), position) != keeping.end();
        QListWidgetItem* item = m_newSFList->AddCheckItem(description, !kept);
        item->setData(Qt::UserRole, QVariant::fromValue(qintptr(position)));
        m_newSFList->Enable(m_newSFList->count() - 1, !m_otherAccessPoint);
    }
}

void CCopySFFilterDlg::FillNewPLrList()
{
    const QSignalBlocker silent(m_newPLrList);
    m_newPLrList->ResetContent();
    for (int index = 0; index < m_newSFList->count(); ++index) {
        QListWidgetItem* item = m_newPLrList->AddCheckItem(m_newSFList->item(index)->text(), !m_newSFList->GetCheck(index));
        item->setData(Qt::UserRole, m_newSFList->item(index)->data(Qt::UserRole));
    }
}

void CCopySFFilterDlg::OnNewSFChanged()
{
    FillNewPLrList();
    UpdateNext();
}

void CCopySFFilterDlg::OnNewPLrChanged()
{
    FillNewSFList();
    UpdateNext();
}

void CCopySFFilterDlg::UpdateNext()
{
    m_next->setEnabled(m_newSFList->GetCheckedCount() + m_newPLrList->GetCheckedCount() == int(m_positions.size()));
}

void CCopySFFilterDlg::ShowMCInfo(const CustomUICtrls::CMultiLineCheckListBox& list)
{
    m_info->clear();
    const int index = list.currentRow();
    if (!m_hazard || m_hazard->GetMCCount() == 0 || index < 0)
        return;
    const RisksAssessmentSpace::MCData* measure = m_hazard->GetMCAt(copyFilterPosition(list, index));
    if (!measure)
        return;
    QString text;
    measure->GetMCsAsString(text, nullptr, 0);
    const PerformanceLevelCalculation::CommonSFData* function =
        measure->GetSFId() != 0 && m_document ? MeasureSafetyFunction(*m_document, m_point, measure->GetSFId()) : nullptr;
    if (function)
        text = QStringLiteral("%1 %2\r\nPLr = %3\r\n\r\n")
                   .arg(m_functionLabel, function->GetName(), m_document->GetRequiredLevelText(function->GetPLr()))
            + text;
    m_info->setPlainText(text);
}

void CCopySFFilterDlg::OnOK()
{
    m_newSF = copyFilterTicked(*m_newSFList);
    m_newPLr = copyFilterTicked(*m_newPLrList);
    accept();
}

} // namespace RiskAssessmentUI
