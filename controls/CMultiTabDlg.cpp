#include "controls/CMultiTabDlg.h"

#include "platform/MessageBoxStyles.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace CustomUICtrls {

CMultiTabDlg::CMultiTabDlg(QWidget* parent, int tabIconSize) : QDialog(parent), m_tabs(new QTabWidget(this))
{
    m_tabs->setIconSize(QSize(tabIconSize, tabIconSize));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
}

void CMultiTabDlg::AddTabDialog(QWidget* page, int templateId, const QIcon& icon, const QString& title)
{
    page->setObjectName(QString::number(templateId));
    m_tabs->addTab(page, icon, title);
}

QWidget* CMultiTabDlg::GetDialogTabByIDD(int templateId) const
{
    return m_tabs->findChild<QWidget*>(QString::number(templateId));
}

int CMultiTabDlg::GetTabCount() const
{
    return m_tabs->count();
}

int CMultiTabDlg::DoModal()
{
    setWindowTitle(m_caption);
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

} // namespace CustomUICtrls
