#include "riskui/CLanguagePickerDlg.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

CLanguagePickerDlg::CLanguagePickerDlg(std::vector<ZubLanguage> languages, QWidget* parent)
    : QDialog(parent)
    , m_languages(std::move(languages))
    , m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Language"));
    for (const ZubLanguage& language : m_languages)
        m_list->addItem(language.name);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("1"));
    ok->setEnabled(false);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
    connect(m_list, &QListWidget::currentRowChanged, ok, [ok](int row) { ok->setEnabled(row >= 0); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

void CLanguagePickerDlg::SetDefLanguage(const ZubLanguage& language)
{
    for (size_t i = 0; i < m_languages.size(); ++i)
        if (m_languages[i].id == language.id)
            m_list->setCurrentRow(int(i));
}

ZubLanguage CLanguagePickerDlg::GetLanguage() const
{
    const int row = m_list->currentRow();
    return row >= 0 ? m_languages[size_t(row)] : ZubLanguage();
}

} // namespace RiskAssessmentUI
