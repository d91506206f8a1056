#include "plcalc/pages/CPLPageDlg.h"

#include "app/CViewMessage.h"
#include "controls/CNumEditCtrl.h"
#include "platform/MessageBoxStyles.h"

#include <QPushButton>
#include <QScopedValueRollback>

namespace PerformanceLevelCalculation {

namespace Page = PLPageControls;

CPLPageDlg::CPLPageDlg(int showOkButton, QWidget* parent) : QDialog(parent), m_showOkButton(showOkButton)
{
}

int CPLPageDlg::Create(QWidget* parent)
{
    setParent(parent, Qt::Widget);
    setModal(false);
    initDialog();
    return 1;
}

int CPLPageDlg::DoModal()
{
    return Page::RunModal(*this);
}

void CPLPageDlg::showEvent(QShowEvent* event)
{
    initDialog();
    QDialog::showEvent(event);
}

void CPLPageDlg::initDialog()
{
    if (m_initialised)
        return;
    m_initialised = true;
    onInitDialog();
    if (!m_editAllowed)
        applyEditLock();
}

void CPLPageDlg::addOkCancelRow(QBoxLayout* layout)
{
    m_okRow = Page::AddOkCancelRow(this, layout);
    connect(m_okRow.ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CPLPageDlg::initOkCancelRow(bool withCancel)
{
    const bool show = m_showOkButton != 0;
    m_okRow.ok->setVisible(show);
    m_okRow.ok->setEnabled(show);
    m_okRow.cancel->setVisible(show && withCancel);
    m_okRow.cancel->setEnabled(show && withCancel);
    if (!show)
        return;
    const QString movrekUi = QStringLiteral("MOVREK_UI");
    Page::TranslateCtrls(this, {{MsgBox::IDOK, "OK_BUTTON", "OK"}, {MsgBox::IDCANCEL, "CANCEL_BUTTON", "Cancel"}},
                         movrekUi);
}

void CPLPageDlg::tellHost(int message, qintptr number)
{
    QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    if (qobject_cast<QDialog*>(host))
        CViewMessage::Send(host, message, CViewMessage::Number{number}, 0);
}

void CPLPageDlg::showNumber(CustomUICtrls::CNumEditCtrl* entry, double value)
{
    const bool filling = m_filling;
    m_filling = true;
    entry->SetValue(float(value));
    m_filling = filling;
}

void CPLPageDlg::showStoredNumber(CustomUICtrls::CNumEditCtrl* entry, double value)
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    Page::ShowStoredFigure(entry, value);
}

bool CPLPageDlg::showsOnly(const QWidget* control) const
{
    const QString id = control->objectName();
    return id == QString::number(MsgBox::IDOK) || id == QString::number(MsgBox::IDCANCEL);
}

void CPLPageDlg::applyEditLock()
{
    Page::LockEntries(this, [this](const QWidget* control) { return showsOnly(control); });
}

} // namespace PerformanceLevelCalculation
