#include "modules/audit/CCriterioDlg.h"

#include "controls/CInputDlg.h"
#include "controls/CListBoxST.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "controls/SystemColors.h"
#include "document/audit/AuditTemplate.h"
#include "modules/audit/AuditColorButton.h"
#include "modules/audit/AuditModule.h"
#include "modules/audit/CScoreQuestionEditDlg.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace Audit {

using AuditModule::AuditText;
using RiskAssessmentUI::WithControlId;

namespace {
constexpr int QuestionPositionRole = Qt::UserRole;
constexpr int CriterionAddPicture = 127;
constexpr int CriterionRemovePicture = 128;

CustomUICtrls::CMFCButtonEx* criterionButton(QWidget* parent, int id, int picture)
{
    auto* button = WithControlId(new CustomUICtrls::CMFCButtonEx(parent), id);
    button->setIcon(AuditModule::Icon(picture));
    button->setEnabled(false);
    return button;
}

QLabel* criterionLabel(QWidget* parent, int id, const char* key, const QString& text)
{
    auto* label = WithControlId(new QLabel(AuditText(key, text), parent), id);
    label->setWordWrap(true);
    return label;
}

void warnCriterion(const char* key, const QString& text)
{
    AuditModule::MessageBox(AuditText(key, text), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

void warnCriterionExists()
{
    warnCriterion("MSGBOX_CRITERIAEXISTS", QStringLiteral("Criteria already exists or is empty!"));
}

// The answers list row: the answer's own text when it has one, else its score's.
QString answerRowText(const CScoreAnswers& answer)
{
    if (!answer.getAnswer().isEmpty())
        return QStringLiteral("%1 - %2").arg(answer.getAnswer(), answer.getComents());
    return QStringLiteral("%1 - %2").arg(answer.getscore()->getName(), answer.getscore()->getDescription());
}
} // namespace

CCriterioDlg::CCriterioDlg(AuditTemplate& workingCopy, QWidget* parent)
    : QWidget(parent)
    , m_template(workingCopy)
    , m_name(WithControlId(new QLineEdit(this), IDC_NAME))
    , m_addCriterion(criterionButton(this, IDC_ADDCRITERION, CriterionAddPicture))
    , m_removeCriterion(criterionButton(this, IDC_REMOVECRITERION, CriterionRemovePicture))
    , m_criteria(WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_CRITERIA))
    , m_question(WithControlId(new QPlainTextEdit(this), IDC_QUESTION))
    , m_addQuestion(criterionButton(this, IDC_ADDQUESTION, CriterionAddPicture))
    , m_removeQuestion(criterionButton(this, IDC_REMOVEQUESTION, CriterionRemovePicture))
    , m_questions(WithControlId(new CustomUICtrls::CMultiLineCheckListBox(this), IDC_QUESTIONS))
    , m_answers(WithControlId(new CustomUICtrls::CListBoxST(this), IDC_ANSWERS))
    , m_nameEditor(WithControlId(new QLineEdit(this), IDC_NAMEEDITOR))
    , m_colorEditor(WithControlId(new QPushButton(QStringLiteral("Select Color"), this), IDC_COLOREDITOR))
    , m_mark(*m_criteria, [this](int row) { ShowCriterion(row); })
{
    buildControls();
    setUpCriteriaList();
    for (const CriteriosDeAnalisis* criterion : m_template.getCriteriosDeAnalisis())
        appendCriterionRow(*criterion);
    enableQuestionSide(false);

    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) { m_addCriterion->setEnabled(!text.isEmpty()); });
    connect(m_question, &QPlainTextEdit::textChanged, this,
            [this] { m_addQuestion->setEnabled(m_question->isEnabled() && !m_question->toPlainText().isEmpty()); });
    connect(m_addCriterion, &QPushButton::clicked, this, &CCriterioDlg::OnAddCriterion);
    connect(m_removeCriterion, &QPushButton::clicked, this, &CCriterioDlg::OnRemoveCriterion);
    connect(m_criteria, &CustomUICtrls::CListCtrlEx::itemClicked, this, [this](int row, int) { OnCriteriaClicked(row); });
    connect(m_colorEditor, &QPushButton::clicked, this, &CCriterioDlg::OnChooseColor);
    connect(m_addQuestion, &QPushButton::clicked, this, &CCriterioDlg::OnAddQuestion);
    connect(m_removeQuestion, &QPushButton::clicked, this, &CCriterioDlg::OnRemoveQuestion);
    connect(m_questions, &QListWidget::currentRowChanged, this, [this] { ShowQuestionAnswers(); });
    connect(m_questions, &QListWidget::itemChanged, this, &CCriterioDlg::OnQuestionTicked);
    m_questions->viewport()->installEventFilter(this);
    connect(m_answers, &CustomUICtrls::CListBoxST::itemDoubleClick, this, &CCriterioDlg::OnAnswerDetails);
}

CCriterioDlg::~CCriterioDlg()
{
    // An edit still open must not reach the page while its controls go.
    m_criteria->HideEditor(0);
}

void CCriterioDlg::buildControls()
{
    m_nameEditor->hide();
    m_colorEditor->hide();
    auto* criterionButtons = new QVBoxLayout;
    criterionButtons->addWidget(m_addCriterion);
    criterionButtons->addWidget(m_removeCriterion);
    auto* left = new QGridLayout;
    left->addWidget(criterionLabel(this, 1037, "LABEL_CRITERIONLISTNAME", QStringLiteral("Criterion list name:")), 0, 0);
    left->addWidget(m_name, 0, 1, Qt::AlignTop);
    left->addLayout(criterionButtons, 0, 2);
    left->addWidget(m_criteria, 1, 0, 1, 3);

    auto* questionButtons = new QVBoxLayout;
    questionButtons->addWidget(m_addQuestion);
    questionButtons->addWidget(m_removeQuestion);
    auto* right = new QGridLayout;
    right->addWidget(criterionLabel(this, 1038, "LABEL_DESCRIPTIONDESC", QStringLiteral("Description")), 0, 0);
    right->addWidget(m_question, 0, 1);
    right->addLayout(questionButtons, 0, 2);
    right->addWidget(criterionLabel(this, 1072, "LABEL_TICKQUESTIONDESC",
                                    QStringLiteral("Tick the questions requiring personnel access:")), 1, 0, 1, 3);
    right->addWidget(m_questions, 2, 0, 1, 3);
    right->addWidget(criterionLabel(this, 1073, "LABEL_CLICKSCOREDEFINEDESC",
                                    QStringLiteral("Double click on the score to define the answer's details:")), 3, 0, 1, 3);
    right->addWidget(m_answers, 4, 0, 1, 3);
    m_question->setMaximumHeight(m_question->fontMetrics().lineSpacing() * 4);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(separator);
    layout->addLayout(right, 1);
}

void CCriterioDlg::setUpCriteriaList()
{
    m_criteria->setRootIsDecorated(false);
    m_criteria->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_criteria->setSelectionMode(QAbstractItemView::SingleSelection);
    m_criteria->InsertColumn(NameColumn, AuditText("COL_NAME", QStringLiteral("Name")), CustomUICtrls::CListCtrlEx::FormatLeft, 200);
    m_criteria->InsertColumn(ColorColumn, AuditText("COL_COLOR", QStringLiteral("Color")), CustomUICtrls::CListCtrlEx::FormatLeft, 50);
    m_criteria->SetColumnEditor(
        NameColumn, {},
        [this](QWidget**, int, int, QString& text, quintptr criterion, CustomUICtrls::CListCtrlEx*, int update) {
            return EndNameEdit(criterion, text, update);
        },
        m_nameEditor);
    // The colour is changed by the chooser behind the editor's button, never by the editor's text.
    m_criteria->SetColumnEditor(
        ColorColumn, {}, [](QWidget**, int, int, QString&, quintptr, CustomUICtrls::CListCtrlEx*, int) { return 0; },
        m_colorEditor);
}

int CCriterioDlg::CriteriaRowCount() const
{
    return m_criteria->GetItemCount();
}

int CCriterioDlg::QuestionRowCount() const
{
    return m_questions->count();
}

CriteriosDeAnalisis* CCriterioDlg::markedCriterion() const
{
    const int row = m_mark.Row();
    return row < 0 ? nullptr : reinterpret_cast<CriteriosDeAnalisis*>(m_criteria->GetItemData(row));
}

CScoreQuestions* CCriterioDlg::currentQuestion() const
{
    const CriteriosDeAnalisis* criterion = markedCriterion();
    const QListWidgetItem* item = m_questions->currentItem();
    if (!criterion || !item)
        return nullptr;
    return criterion->getQuestion(unsigned(item->data(QuestionPositionRole).toInt()));
}

CriteriosDeAnalisis* CCriterioDlg::AppendCriterion(const CriteriosDeAnalisis& criterion)
{
    CriteriosDeAnalisis* stored = m_template.addCriterioDeAnalisis(criterion);
    appendCriterionRow(*stored);
    return stored;
}

void CCriterioDlg::appendCriterionRow(const CriteriosDeAnalisis& criterion)
{
    const int row = m_criteria->InsertItem(m_criteria->GetItemCount(), criterion.getCriterio());
    m_criteria->SetItemData(row, reinterpret_cast<quintptr>(&criterion));
    m_criteria->SetCellColors(row, ColorColumn, criterion.getColor(), RGBValue(0, 0, 0));
}

void CCriterioDlg::RemoveListedCriteria()
{
    m_criteria->HideEditor(0);
    for (int row = 0; row < m_criteria->GetItemCount(); ++row)
        m_template.removeCriterioObject(reinterpret_cast<const CriteriosDeAnalisis*>(m_criteria->GetItemData(row)));
    m_criteria->DeleteAllItems();
    m_mark.Clear();
    emptyQuestionSide();
    enableQuestionSide(false);
}

void CCriterioDlg::OnAddCriterion()
{
    const QString name = m_name->text();
    const auto criteria = m_template.getCriteriosDeAnalisis();
    const bool taken = std::any_of(criteria.begin(), criteria.end(),
                                   [&](const CriteriosDeAnalisis* c) { return c->getCriterio() == name; });
    if (name.isEmpty() || taken) {
        warnCriterionExists();
        return;
    }
    AppendCriterion(CriteriosDeAnalisis(name, fromQColor(CustomUICtrls::SystemColor(CustomUICtrls::ColorWindow, palette()))));
    emit templatePageChanged(TemplatePageChange::Lists);
}

void CCriterioDlg::OnRemoveCriterion()
{
    const int row = m_mark.Row();
    const CriteriosDeAnalisis* criterion = markedCriterion();
    if (!criterion)
        return;
    m_criteria->HideEditor(0);
    m_template.removeCriterioObject(criterion);
    m_criteria->DeleteItem(row);
    m_mark.Clear();
    emptyQuestionSide();
    emit templatePageChanged(TemplatePageChange::Lists);
    enableQuestionSide(false);
}

void CCriterioDlg::OnCriteriaClicked(int row)
{
    if (row >= 0) {
        ShowCriterion(row);
        return;
    }
    m_mark.Clear();
    emptyQuestionSide();
    enableQuestionSide(false);
}

void CCriterioDlg::ShowCriterion(int row)
{
    const auto* criterion = reinterpret_cast<const CriteriosDeAnalisis*>(m_criteria->GetItemData(row));
    if (!criterion)
        return;
    emptyQuestionSide();
    enableQuestionSide(true);
    int position = 0;
    for (const CScoreQuestions* question : criterion->getQuestions())
        appendQuestionRow(question->getQuestion(), question->isAcessPersonal() != 0, position++);
    m_name->setText(criterion->getCriterio());
}

void CCriterioDlg::OnChooseColor()
{
    const auto chosen = AuditColorButton::ChooseForRow(*m_criteria, m_mark.Row(), [](quintptr data) {
        return reinterpret_cast<const CriteriosDeAnalisis*>(data)->getColor();
    });
    if (!chosen)
        return;
    reinterpret_cast<CriteriosDeAnalisis*>(chosen->data)->setColor(chosen->colour);
    m_criteria->SetCellColors(chosen->row, ColorColumn, chosen->colour, RGBValue(0, 0, 0));
    m_criteria->viewport()->update();
}

int CCriterioDlg::EndNameEdit(quintptr data, QString& text, int update)
{
    auto* criterion = reinterpret_cast<CriteriosDeAnalisis*>(data);
    const QString typed = m_nameEditor->text();
    if (!update || !criterion || typed == criterion->getCriterio())
        return 0;
    const auto criteria = m_template.getCriteriosDeAnalisis();
    const bool taken = std::any_of(criteria.begin(), criteria.end(), [&](const CriteriosDeAnalisis* other) {
        return other != criterion && other->getCriterio() == typed;
    });
    if (typed.isEmpty() || taken) {
        warnCriterionExists();
        return 0;
    }
    criterion->setCriterio(typed);
    text = typed;
    return 1;
}

void CCriterioDlg::OnAddQuestion()
{
    CriteriosDeAnalisis* criterion = markedCriterion();
    const QString text = m_question->toPlainText();
    if (!criterion || criterion->QuestionExists(text)) {
        warnCriterion("MSGBOX_QUESTIONEXISTS", QStringLiteral("The question already exits."));
        return;
    }
    const int position = criterion->addQuestion(CScoreQuestions(text, m_template.getScores(), false));
    appendQuestionRow(text, false, position);
}

void CCriterioDlg::OnRemoveQuestion()
{
    CriteriosDeAnalisis* criterion = markedCriterion();
    const int row = m_questions->currentRow();
    const CScoreQuestions* question = currentQuestion();
    if (!criterion || !question)
        return;
    const int position = m_questions->item(row)->data(QuestionPositionRole).toInt();
    criterion->removeQuestionObject(question);
    // The rows below now stand one place higher in the criterion's list, before the list
    // moves its current row onto one of them.
    for (int below = 0; below < m_questions->count(); ++below) {
        QListWidgetItem* item = m_questions->item(below);
        const int shown = item->data(QuestionPositionRole).toInt();
        if (shown > position) {
            const QSignalBlocker quiet(m_questions);
            item->setData(QuestionPositionRole, shown - 1);
        }
    }
    m_answers->ResetContent();
    delete m_questions->takeItem(row);
    m_removeQuestion->setEnabled(m_questions->count() > 0 && m_questions->currentItem());
}

void CCriterioDlg::OnQuestionTicked(QListWidgetItem* item)
{
    const CriteriosDeAnalisis* criterion = markedCriterion();
    CScoreQuestions* question = criterion ? criterion->getQuestion(unsigned(item->data(QuestionPositionRole).toInt())) : nullptr;
    if (!question)
        return;
    question->setAccessPersonal(item->checkState() == Qt::Checked ? 1 : 0);
}

void CCriterioDlg::OnEditQuestion(QListWidgetItem* item)
{
    const CriteriosDeAnalisis* criterion = markedCriterion();
    CScoreQuestions* question = criterion ? criterion->getQuestion(unsigned(item->data(QuestionPositionRole).toInt())) : nullptr;
    if (!question)
        return;
    CustomUICtrls::CInputDlg input(this);
    input.m_title = AuditText("DLG_ENTERDESCRIPTION", QStringLiteral("Enter Description"));
    input.m_prompt = AuditText("LABEL_ENTERDESCRIPTION", QStringLiteral("Enter Description:"));
    input.m_inputText = question->getQuestion();
    input.SetInputType(CustomUICtrls::CInputDlg::AnyText);
    input.AllowNullInput(true);
    if (AuditModule::RunModal(input) != QDialog::Accepted)
        return;
    question->setQuestion(input.m_inputText);
    item->setText(input.m_inputText);
    if (item == m_questions->currentItem())
        m_question->setPlainText(input.m_inputText);
}

void CCriterioDlg::ShowQuestionAnswers()
{
    const CScoreQuestions* question = currentQuestion();
    if (!question)
        return;
    m_answers->ResetContent();
    int position = 0;
    for (const CScoreAnswers* answer : question->getScoreAnswers()) {
        const int index = m_answers->AddString(answerRowText(*answer));
        m_answers->SetItemBkColor(index, answer->getscore()->getColor(), false);
        m_answers->SetItemData(index, position++);
    }
    m_removeQuestion->setEnabled(true);
    m_question->setPlainText(question->getQuestion());
}

void CCriterioDlg::OnAnswerDetails(int index)
{
    const CScoreQuestions* question = currentQuestion();
    if (!question || index < 0)
        return;
    const auto answers = question->getScoreAnswers();
    const qintptr position = m_answers->GetItemData(index);
    if (position < 0 || position >= qintptr(answers.size()))
        return;
    CScoreAnswers* answer = *std::next(answers.begin(), position);
    CScoreQuestionEditDlg details(this);
    details.SetAnswer(*answer);
    if (AuditModule::RunModal(details) != QDialog::Accepted)
        return;
    answer->setAnswer(details.GetAnswer().getAnswer());
    answer->setComents(details.GetAnswer().getComents());
    ShowQuestionAnswers();
}

void CCriterioDlg::appendQuestionRow(const QString& text, bool ticked, int position)
{
    const QSignalBlocker quiet(m_questions);
    QListWidgetItem* item = m_questions->AddCheckItem(text, ticked);
    item->setData(QuestionPositionRole, position);
}

void CCriterioDlg::emptyQuestionSide()
{
    {
        const QSignalBlocker quiet(m_questions);
        m_questions->clear();
    }
    m_answers->ResetContent();
}

void CCriterioDlg::enableQuestionSide(bool criterionShown)
{
    m_removeCriterion->setEnabled(criterionShown);
    m_question->setEnabled(criterionShown);
    m_questions->setEnabled(criterionShown);
    m_addQuestion->setEnabled(criterionShown && !m_question->toPlainText().isEmpty());
    m_removeQuestion->setEnabled(false);
}

bool CCriterioDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_questions->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (QListWidgetItem* item = m_questions->itemAt(click->position().toPoint()); item && click->button() == Qt::LeftButton) {
            OnEditQuestion(item);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CCriterioDlg::keyPressEvent(QKeyEvent* event)
{
    if (!SwallowPageEnter(event))
        QWidget::keyPressEvent(event);
}

} // namespace Audit
