#include "plcalc/pages/CPLPageDlg.h"

#include "platform/MessageBoxStyles.h"

#include <QPushButton>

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
}

void CPLPageDlg::addOkCancelRow(QBoxLayout* layout)
{
    m_okRow = Page::AddOkCancelRow(this, layout);
    connect(m_okRow.ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CPLPageDlg::initOkCancelRow()
{
    const bool show = m_showOkButton != 0;
    for (QPushButton* button : {m_okRow.ok, m_okRow.cancel}) {
        button->setVisible(show);
        button->setEnabled(show);
    }
    if (!show)
        return;
    const QString movrekUi = QStringLiteral("MOVREK_UI");
    Page::TranslateCtrls(this, {{MsgBox::IDOK, "OK_BUTTON", "OK"}, {MsgBox::IDCANCEL, "CANCEL_BUTTON", "Cancel"}},
                         movrekUi);
}

} // namespace PerformanceLevelCalculation
