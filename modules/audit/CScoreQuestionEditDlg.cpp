#include "modules/audit/CScoreQuestionEditDlg.h"

#include "controls/CMFCButtonEx.h"
#include "modules/audit/AuditModule.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Audit {

using AuditModule::AuditText;

namespace {
QLabel* answerDetailsLabel(QWidget* parent, int id, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::number(id));
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return label;
}
} // namespace

CScoreQuestionEditDlg::CScoreQuestionEditDlg(QWidget* parent)
    : QDialog(parent)
    , m_text(new QLineEdit(this))
    , m_comments(new QPlainTextEdit(this))
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
    , m_cancel(new CustomUICtrls::CMFCButtonEx(this))
{
    setWindowTitle(QStringLiteral("Answer details"));
    m_text->setObjectName(QString::number(IDC_ANSWER));
    m_comments->setObjectName(QString::number(IDC_COMMENTS));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setText(AuditText("BT_ACCEPT", QStringLiteral("Accept")));
    m_cancel->setText(AuditText("BT_CANCEL", QStringLiteral("Cancel")));
    m_ok->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(answerDetailsLabel(this, 1065, AuditText("LABEL_ENTERANSWERDDESC", QStringLiteral("Enter answer to display:"))), 0, 0);
    layout->addWidget(m_text, 0, 1);
    layout->addWidget(answerDetailsLabel(this, 1066, AuditText("LABEL_COMMENTDESC", QStringLiteral("Comments:"))), 1, 0);
    layout->addWidget(m_comments, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons, 2, 0, 1, 2);

    connect(m_text, &QLineEdit::textChanged, this, &CScoreQuestionEditDlg::OnAnswerChanged);
    connect(m_ok, &QPushButton::clicked, this, &CScoreQuestionEditDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CScoreQuestionEditDlg::reject);
    OnAnswerChanged();
}

void CScoreQuestionEditDlg::SetAnswer(const CScoreAnswers& answer)
{
    m_answer = answer;
    m_text->setText(answer.getAnswer());
    m_comments->setPlainText(answer.getComents());
    OnAnswerChanged();
}

void CScoreQuestionEditDlg::accept()
{
    if (m_text->text().isEmpty())
        return;
    m_answer.setAnswer(m_text->text());
    m_answer.setComents(m_comments->toPlainText());
    QDialog::accept();
}

void CScoreQuestionEditDlg::OnAnswerChanged()
{
    const bool hasText = !m_text->text().isEmpty();
    m_ok->setEnabled(hasText);
    m_comments->setEnabled(hasText);
    m_comments->setReadOnly(!hasText);
}

} // namespace Audit
