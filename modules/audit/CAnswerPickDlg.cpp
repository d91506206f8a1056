#include "modules/audit/CAnswerPickDlg.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CSpellCheckEdit.h"
#include "document/audit/CScoreAnswers.h"
#include "modules/audit/AuditModule.h"
#include "modules/audit/CRadioColorListBox.h"
#include "riskui/DialogControls.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

using RiskAssessmentUI::WithControlId;
using namespace AuditModule;

namespace Audit {

namespace {
constexpr int AcceptBitmap = 124;
constexpr int SkipBitmap = 125;
constexpr int ExitBitmap = 140;
constexpr int PreviousBitmap = 141;
constexpr int LargePoints = 16;
constexpr int SmallPoints = 8;

QFont boldFont(int points)
{
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSize(points);
    return font;
}

QLabel* framedText(QWidget* parent, int id, Qt::Alignment alignment)
{
    auto* label = WithControlId(new QLabel(parent), id);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

CAnswerPickDlg::CAnswerPickDlg(bool navigation, const Criterio& criterion, const std::list<CScoreAnswers*>& answers,
                               QWidget* parent, int first, int last, int current)
    : QDialog(parent)
    , m_criterion(criterion)
    , m_answers(answers)
    , m_navigation(navigation)
    , m_first(navigation ? first : 0)
    , m_current(navigation ? current : 0)
    , m_criterionText(framedText(this, IDC_CRITERION, Qt::AlignCenter))
    , m_questionText(framedText(this, IDC_QUESTION, Qt::AlignCenter))
    , m_answerComments(framedText(this, IDC_ANSWER_COMMENTS, Qt::AlignLeft | Qt::AlignTop))
    , m_list(WithControlId(new CustomUICtrls::CRadioColorListBox(this), IDC_ANSWERS))
    , m_comment(WithControlId(new CustomUICtrls::CSpellCheckEdit(this), IDC_COMMENT))
    , m_exit(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_EXIT))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
    , m_previous(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_PREVIOUS))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
{
    Q_UNUSED(last);
    setObjectName(QStringLiteral("109"));
    BuildLayout();
    Translate();
    m_ok->setIcon(Icon(AcceptBitmap));
    m_cancel->setIcon(Icon(SkipBitmap));
    m_ok->setDefault(true);

    const QFont large = boldFont(LargePoints);
    const QFont small = boldFont(SmallPoints);
    m_list->setFont(large);
    m_criterionText->setFont(large);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_questionText, m_answerComments, m_previous, m_comment,
                                                           m_exit, m_ok, m_cancel})
        widget->setFont(small);

    m_exit->setVisible(m_navigation);
    m_previous->setVisible(m_navigation);
    if (m_navigation) {
        m_exit->setIcon(Icon(ExitBitmap));
        m_previous->setIcon(Icon(PreviousBitmap));
        m_previous->setEnabled(m_current > m_first);
    }

    m_criterionText->setText(m_criterion.getCriterio());
    m_questionText->setText(m_criterion.getDesc());
    m_comment->setPlainText(m_criterion.getComment());
    FillAnswers();

    connect(m_list, &QListWidget::currentRowChanged, this, &CAnswerPickDlg::OnSelectionChanged);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_list->setCurrentItem(item);
        OnOK();
    });
    connect(m_ok, &QPushButton::clicked, this, &CAnswerPickDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_exit, &QPushButton::clicked, this, &CAnswerPickDlg::OnExit);
    connect(m_previous, &QPushButton::clicked, this, &CAnswerPickDlg::OnPrevious);
}

CAnswerPickDlg::~CAnswerPickDlg() = default;

void CAnswerPickDlg::BuildLayout()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_criterionText, 0, 0, 1, 2);
    grid->addWidget(m_questionText, 1, 0, 1, 2);
    grid->addWidget(m_list, 2, 0, 2, 1);
    grid->addWidget(m_answerComments, 2, 1);
    grid->addWidget(m_comment, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_exit);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    buttons->addWidget(m_previous);
    buttons->addWidget(m_ok);
    grid->addLayout(buttons, 4, 0, 1, 2);
    m_criterionText->setMinimumHeight(36);
    m_questionText->setMinimumHeight(72);
    m_list->setMinimumSize(290, 200);
    m_answerComments->setMinimumSize(430, 100);
    resize(750, 390);
}

void CAnswerPickDlg::Translate()
{
    m_ok->setText(AuditText("BT_ACCEPT", QStringLiteral("Accept")));
    m_cancel->setText(AuditText("BT_CANCELSKIP", QStringLiteral("Cancel/Skip")));
    m_previous->setText(AuditText("BT_PREVIOUS", QStringLiteral("Previous")));
    m_exit->setText(AuditText("BT_EXITDATAENTRY", QStringLiteral("Exit data entry")));
    setWindowTitle(AuditText("DLG_ANSWERPICK", QStringLiteral("Qualitative entry")));
}

void CAnswerPickDlg::FillAnswers()
{
    int preselected = -1;
    for (CScoreAnswers* answer : m_answers) {
        const int row = m_list->AddString(answer->getAnswer());
        m_list->SetItemDataPtr(row, answer);
        m_list->SetItemBkColor(row, answer->getscore()->getColor(), false);
        if (answer->getscore()->getName() == m_criterion.getPrioridad())
            preselected = row;
    }
    if (preselected >= 0) {
        m_list->setCurrentRow(preselected);
        OnSelectionChanged();
    }
}

void CAnswerPickDlg::OnSelectionChanged()
{
    m_selected = static_cast<CScoreAnswers*>(m_list->GetItemDataPtr(m_list->currentRow()));
    if (m_selected)
        m_answerComments->setText(m_selected->getComents());
}

QString CAnswerPickDlg::GetComment() const
{
    return m_comment->toPlainText();
}

void CAnswerPickDlg::OnOK()
{
    if (m_selected)
        accept();
}

void CAnswerPickDlg::OnExit()
{
    m_exitCode = ExitRun;
    reject();
}

void CAnswerPickDlg::OnPrevious()
{
    m_exitCode = Previous;
    reject();
}

} // namespace Audit
