#include "controls/CNumInputDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace CustomUICtrls {

namespace {
constexpr int NumInputOkButtonImage = 228;
}

CNumInputDlg::CNumInputDlg(QWidget* parent)
    : QDialog(parent)
    , m_spin(new QSpinBox(this))
    , m_ok(new CMFCButtonEx(this))
{
    m_spin->setObjectName(QString::number(IDC_SPIN));
    if (auto* edit = m_spin->findChild<QLineEdit*>())
        edit->setObjectName(QString::number(IDC_EDIT));
    m_ok->setObjectName(QString::number(IDC_OK));
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("2"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CNumInputDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CNumInputDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_spin);
    layout->addWidget(buttons);
}

void CNumInputDlg::SetRange(int first, int second)
{
    m_minimum = std::min(first, second);
    m_maximum = std::max(first, second);
}

void CNumInputDlg::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        OnInitDialog();
    QDialog::showEvent(event);
}

void CNumInputDlg::OnInitDialog()
{
    QString text;
    if (IAppInterface* app = IAppInterface::instance(); app && app->GetUICtrlTxt(MovrekUi, QStringLiteral("OK_BUTTON"), text))
        m_ok->setText(text);
    m_ok->SetImage(NumInputOkButtonImage);
    m_value = std::clamp(m_value, m_minimum, std::max(m_minimum, m_maximum));
    m_spin->setRange(m_minimum, m_maximum);
    m_spin->setValue(m_value);
    setWindowTitle(m_title);
}

void CNumInputDlg::accept()
{
    m_value = m_spin->value();
    QDialog::accept();
}

} // namespace CustomUICtrls
