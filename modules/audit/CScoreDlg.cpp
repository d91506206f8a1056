#include "modules/audit/CScoreDlg.h"

#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "document/audit/AuditTemplate.h"
#include "modules/audit/AuditColorButton.h"
#include "modules/audit/AuditModule.h"
#include "modules/audit/ScoreLegendRows.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <initializer_list>
#include <list>

namespace Audit {

using AuditModule::AuditText;
using RiskAssessmentUI::WithControlId;
using CustomUICtrls::CListCtrlEx;

namespace {
constexpr int ScoreAddPicture = 129;
constexpr int ScoreRemovePicture = 130;
constexpr int ScoreUpPicture = 120;
constexpr int ScoreDownPicture = 121;

CustomUICtrls::CMFCButtonEx* scoreButton(QWidget* parent, int id, int picture, const QString& text = {})
{
    auto* button = WithControlId(new CustomUICtrls::CMFCButtonEx(parent), id);
    button->setIcon(AuditModule::Icon(picture));
    button->setText(text);
    return button;
}

QLabel* scoreLabel(QWidget* parent, int id, const char* key, const QString& text)
{
    auto* label = new QLabel(key ? AuditText(key, text) : text, parent);
    if (id)
        label->setObjectName(QString::number(id));
    return label;
}

void showNotANumber()
{
    AuditModule::MessageBox(AuditText("MSGBOX_ENTERNUMBER", QStringLiteral("Please enter a number.")),
                            MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

// The field's number; none, after telling the user, when it holds none.
std::optional<float> numberField(QLineEdit* field)
{
    const std::optional<float> value = CScoreDlg::ReadNumber(field->text());
    if (!value) {
        showNotANumber();
        field->setFocus();
        field->selectAll();
    }
    return value;
}

// The marked row put one place up or down with the item data it carries, still marked; its new
// index, -1 when it cannot move. The caller fills the texts and colours again.
int moveMarkedRow(CListCtrlEx& list, ListSelectionMark& mark, int step)
{
    const int from = mark.Row();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= list.GetItemCount())
        return -1;
    list.HideEditor(0);
    const quintptr data = list.GetItemData(from);
    list.DeleteItem(from);
    const int row = list.InsertItem(to, QString());
    list.SetItemData(row, data);
    mark.Set(row);
    return row;
}

template <class Item>
std::list<Item*> listedObjects(const CListCtrlEx& list)
{
    std::list<Item*> objects;
    for (int row = 0; row < list.GetItemCount(); ++row)
        objects.push_back(reinterpret_cast<Item*>(list.GetItemData(row)));
    return objects;
}
} // namespace

CScoreDlg::CScoreDlg(AuditTemplate& workingCopy, QWidget* parent)
    : QWidget(parent)
    , m_template(workingCopy)
    , m_scoreName(WithControlId(new QLineEdit(this), IDC_SCORENAME))
    , m_scoreDescription(WithControlId(new QLineEdit(this), IDC_SCOREDESCRIPTION))
    , m_scoreValue(WithControlId(new QLineEdit(NumberText(0), this), IDC_SCOREVALUE))
    , m_scorePersonnel(WithControlId(new QLineEdit(NumberText(0), this), IDC_SCOREPERSONNEL))
    , m_scoreColor(WithControlId(new AuditColorButton(this), IDC_SCORECOLOR))
    , m_scoreAdd(scoreButton(this, IDC_SCOREADD, ScoreAddPicture, AuditText("BT_ADD", QStringLiteral("Add"))))
    , m_scoreRemove(scoreButton(this, IDC_SCOREREMOVE, ScoreRemovePicture, AuditText("BT_REMOVE", QStringLiteral("Remove"))))
    , m_scoreUp(scoreButton(this, IDC_SCOREUP, ScoreUpPicture))
    , m_scoreDown(scoreButton(this, IDC_SCOREDOWN, ScoreDownPicture))
    , m_scores(ScoreLegendRows::NewScoreList(this, IDC_SCORES))
    , m_priorityName(WithControlId(new QLineEdit(this), IDC_PRIORITYNAME))
    , m_priorityMin(WithControlId(new QLineEdit(NumberText(0), this), IDC_PRIORITYMIN))
    , m_priorityMax(WithControlId(new QLineEdit(NumberText(0), this), IDC_PRIORITYMAX))
    , m_priorityColor(WithControlId(new AuditColorButton(this), IDC_PRIORITYCOLOR))
    , m_priorityAdd(scoreButton(this, IDC_PRIORITYADD, ScoreAddPicture, AuditText("BT_ADD", QStringLiteral("Add"))))
    , m_priorityRemove(scoreButton(this, IDC_PRIORITYREMOVE, ScoreRemovePicture, AuditText("BT_REMOVE", QStringLiteral("Remove"))))
    , m_priorityUp(scoreButton(this, IDC_PRIORITYUP, ScoreUpPicture))
    , m_priorityDown(scoreButton(this, IDC_PRIORITYDOWN, ScoreDownPicture))
    , m_priorities(ScoreLegendRows::NewPriorityList(this, IDC_PRIORITIES))
    , m_textEditor(WithControlId(new QLineEdit(this), IDC_TEXTEDITOR))
    , m_numberEditor(WithControlId(new QLineEdit(this), IDC_NUMBEREDITOR))
    , m_scoreColorEditor(WithControlId(new QPushButton(QStringLiteral("Select Color"), this), IDC_SCORECOLOREDITOR))
    , m_priorityColorEditor(WithControlId(new QPushButton(QStringLiteral("Select Color"), this), IDC_PRIORITYCOLOREDITOR))
    , m_scoreMark(*m_scores, [this](int row) { showScoreFields(*scoreOfRow(row)); })
    , m_priorityMark(*m_priorities, [this](int row) { showPriorityFields(*priorityOfRow(row)); })
{
    buildControls();
    setUpLists();
    for (Score* score : m_template.getScores())
        AddScoreRow(*score, false);
    for (Priorities* range : m_template.getPriorities())
        AddPriorityRow(*range, false);
    updateRemoveButtons();

    connect(m_scoreName, &QLineEdit::textChanged, this, [this](const QString& name) { m_scoreAdd->setEnabled(!name.isEmpty()); });
    connect(m_priorityName, &QLineEdit::textChanged, this,
            [this](const QString& name) { m_priorityAdd->setEnabled(!name.isEmpty()); });
    connect(m_scoreAdd, &QPushButton::clicked, this, &CScoreDlg::OnAddScore);
    connect(m_scoreRemove, &QPushButton::clicked, this, &CScoreDlg::OnRemoveScore);
    connect(m_scoreUp, &QPushButton::clicked, this, [this] { OnMoveScore(-1); });
    connect(m_scoreDown, &QPushButton::clicked, this, [this] { OnMoveScore(1); });
    connect(m_scoreColorEditor, &QPushButton::clicked, this, &CScoreDlg::OnChooseScoreColor);
    connect(m_priorityAdd, &QPushButton::clicked, this, &CScoreDlg::OnAddPriority);
    connect(m_priorityRemove, &QPushButton::clicked, this, &CScoreDlg::OnRemovePriority);
    connect(m_priorityUp, &QPushButton::clicked, this, [this] { OnMovePriority(-1); });
    connect(m_priorityDown, &QPushButton::clicked, this, [this] { OnMovePriority(1); });
    connect(m_priorityColorEditor, &QPushButton::clicked, this, &CScoreDlg::OnChoosePriorityColor);
}

CScoreDlg::~CScoreDlg()
{
    // An edit still open must not reach the page while its controls go.
    m_scores->HideEditor(0);
    m_priorities->HideEditor(0);
}

void CScoreDlg::buildControls()
{
    for (QWidget* editor : std::initializer_list<QWidget*>{m_textEditor, m_numberEditor, m_scoreColorEditor, m_priorityColorEditor})
        editor->hide();
    m_scoreColor->setText(QStringLiteral("Select Color"));
    m_priorityColor->setText(QStringLiteral("Select Color"));

    auto* scoreGroup = new QGroupBox(this);
    scoreGroup->setObjectName(QStringLiteral("1031"));
    scoreGroup->setTitle(AuditText("GROUP_SCORE", QStringLiteral("Score")));
    auto* scoreFields = new QGridLayout;
    scoreFields->addWidget(scoreLabel(scoreGroup, 1027, "LABEL_NAMEDESC", QStringLiteral("Name:")), 0, 0);
    scoreFields->addWidget(m_scoreName, 0, 1);
    scoreFields->addWidget(scoreLabel(scoreGroup, 1030, "LABEL_DESCRIPTIONDESC", QStringLiteral("Description:")), 1, 0);
    scoreFields->addWidget(m_scoreDescription, 1, 1);
    scoreFields->addWidget(scoreLabel(scoreGroup, 1028, "LABEL_VALUEDESC", QStringLiteral("Value:")), 2, 0);
    scoreFields->addWidget(m_scoreValue, 2, 1);
    scoreFields->addWidget(scoreLabel(scoreGroup, 0, nullptr, QStringLiteral("Value PA:")), 3, 0);
    scoreFields->addWidget(m_scorePersonnel, 3, 1);
    scoreFields->addWidget(scoreLabel(scoreGroup, 1029, "LABEL_COLORDESC", QStringLiteral("Color:")), 4, 0);
    scoreFields->addWidget(m_scoreColor, 4, 1);
    auto* scoreButtons = new QHBoxLayout;
    scoreButtons->addWidget(m_scoreAdd);
    scoreButtons->addWidget(m_scoreRemove);
    scoreFields->addLayout(scoreButtons, 5, 0, 1, 2);
    auto* scoreMoves = new QVBoxLayout;
    scoreMoves->addWidget(m_scoreUp);
    scoreMoves->addWidget(m_scoreDown);
    auto* scoreLayout = new QHBoxLayout(scoreGroup);
    scoreLayout->addLayout(scoreFields);
    scoreLayout->addLayout(scoreMoves);
    scoreLayout->addWidget(m_scores, 1);

    auto* priorityGroup = new QGroupBox(this);
    priorityGroup->setObjectName(QStringLiteral("1032"));
    priorityGroup->setTitle(AuditText("GROUP_PRIORITIES", QStringLiteral("Priorities")));
    auto* priorityFields = new QGridLayout;
    priorityFields->addWidget(scoreLabel(priorityGroup, 1033, "LABEL_NAMEDESC", QStringLiteral("Name:")), 0, 0);
    priorityFields->addWidget(m_priorityName, 0, 1);
    priorityFields->addWidget(scoreLabel(priorityGroup, 1034, "LABEL_MINVALUEDESC", QStringLiteral("Min Value:")), 1, 0);
    priorityFields->addWidget(m_priorityMin, 1, 1);
    priorityFields->addWidget(scoreLabel(priorityGroup, 1035, "LABEL_MAXVALUEDESC", QStringLiteral("Max Value:")), 2, 0);
    priorityFields->addWidget(m_priorityMax, 2, 1);
    priorityFields->addWidget(scoreLabel(priorityGroup, 1036, "LABEL_COLORDESC", QStringLiteral("Color:")), 3, 0);
    priorityFields->addWidget(m_priorityColor, 3, 1);
    auto* priorityButtons = new QHBoxLayout;
    priorityButtons->addWidget(m_priorityAdd);
    priorityButtons->addWidget(m_priorityRemove);
    priorityFields->addLayout(priorityButtons, 4, 0, 1, 2);
    auto* priorityMoves = new QVBoxLayout;
    priorityMoves->addWidget(m_priorityUp);
    priorityMoves->addWidget(m_priorityDown);
    auto* priorityLayout = new QHBoxLayout(priorityGroup);
    priorityLayout->addLayout(priorityFields);
    priorityLayout->addLayout(priorityMoves);
    priorityLayout->addWidget(m_priorities, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scoreGroup);
    layout->addWidget(priorityGroup);
}

void CScoreDlg::setUpLists()
{
    const auto endScoreEdit = [this](QWidget**, int, int column, QString& text, quintptr data, CListCtrlEx*, int update) {
        return EndScoreEdit(column, data, text, update);
    };
    const auto endPriorityEdit = [this](QWidget**, int row, int column, QString& text, quintptr data, CListCtrlEx*, int update) {
        return EndPriorityEdit(row, column, data, text, update);
    };
    // Colours change through the chooser behind the editor's button, never by the editor's text.
    const auto keepColour = [](QWidget**, int, int, QString&, quintptr, CListCtrlEx*, int) { return 0; };
    m_scores->SetColumnEditor(ScoreName, {}, endScoreEdit, m_textEditor);
    m_scores->SetColumnEditor(ScoreDescription, {}, endScoreEdit, m_textEditor);
    m_scores->SetColumnEditor(ScoreValue, {}, endScoreEdit, m_numberEditor);
    m_scores->SetColumnEditor(ScorePersonnel, {}, endScoreEdit, m_numberEditor);
    m_scores->SetColumnEditor(ScoreColor, {}, keepColour, m_scoreColorEditor);
    m_priorities->SetColumnEditor(PriorityName, {}, endPriorityEdit, m_textEditor);
    m_priorities->SetColumnEditor(PriorityMin, {}, endPriorityEdit, m_numberEditor);
    m_priorities->SetColumnEditor(PriorityMax, {}, endPriorityEdit, m_numberEditor);
    m_priorities->SetColumnEditor(PriorityColor, {}, keepColour, m_priorityColorEditor);
}

QString CScoreDlg::NumberText(float value)
{
    return ScoreLegendRows::NumberText(value);
}

std::optional<float> CScoreDlg::ReadNumber(const QString& text)
{
    return ScoreLegendRows::ReadNumber(text);
}

Score* CScoreDlg::scoreOfRow(int row) const
{
    return row < 0 ? nullptr : reinterpret_cast<Score*>(m_scores->GetItemData(row));
}

Priorities* CScoreDlg::priorityOfRow(int row) const
{
    return row < 0 ? nullptr : reinterpret_cast<Priorities*>(m_priorities->GetItemData(row));
}

Score* CScoreDlg::AddScoreRow(Score& score, bool addToTemplate)
{
    Score* shown = &score;
    if (addToTemplate) {
        shown = m_template.addScore(score);
        for (const CriteriosDeAnalisis* criterion : m_template.getCriteriosDeAnalisis())
            for (CScoreQuestions* question : criterion->getQuestions())
                question->addAnswer(*shown);
    }
    const int row = m_scores->InsertItem(m_scores->GetItemCount(), QString());
    m_scores->SetItemData(row, reinterpret_cast<quintptr>(shown));
    fillScoreRow(row, *shown);
    updateRemoveButtons();
    if (addToTemplate)
        emit templatePageChanged(TemplatePageChange::Scores);
    return shown;
}

Priorities* CScoreDlg::AddPriorityRow(Priorities& range, bool addToTemplate)
{
    if (overlapsListedRange(range.getMin(), range.getMax(), -1)) {
        ScoreLegendRows::ShowRangeConflict();
        return nullptr;
    }
    Priorities* shown = addToTemplate ? m_template.addPriority(range) : &range;
    const int row = m_priorities->InsertItem(m_priorities->GetItemCount(), QString());
    m_priorities->SetItemData(row, reinterpret_cast<quintptr>(shown));
    fillPriorityRow(row, *shown);
    updateRemoveButtons();
    return shown;
}

void CScoreDlg::RemoveListedRows()
{
    m_scores->HideEditor(0);
    m_priorities->HideEditor(0);
    for (const Score* score : listedObjects<Score>(*m_scores))
        m_template.removeScoreObject(score);
    for (const Priorities* range : listedObjects<Priorities>(*m_priorities))
        m_template.removePriorityObject(range);
    m_scores->DeleteAllItems();
    m_priorities->DeleteAllItems();
    m_scoreMark.Clear();
    m_priorityMark.Clear();
    updateRemoveButtons();
}

void CScoreDlg::fillScoreRow(int row, const Score& score)
{
    ScoreLegendRows::FillScoreRow(*m_scores, row, score);
}

void CScoreDlg::fillPriorityRow(int row, const Priorities& range)
{
    ScoreLegendRows::FillPriorityRow(*m_priorities, row, range);
}

void CScoreDlg::showScoreFields(const Score& score)
{
    m_scoreName->setText(score.getName());
    m_scoreValue->setText(NumberText(score.getValue()));
    m_scorePersonnel->setText(NumberText(score.getAccessPersonnelValue()));
    m_scoreColor->SetColor(score.getColor());
    m_scoreDescription->setText(score.getDescription());
}

void CScoreDlg::showPriorityFields(const Priorities& range)
{
    m_priorityName->setText(range.getName());
    m_priorityMin->setText(NumberText(range.getMin()));
    m_priorityMax->setText(NumberText(range.getMax()));
    m_priorityColor->SetColor(range.getColor());
}

std::vector<CScoreDlg::AnswerLink> CScoreDlg::answersOf(const Score& score) const
{
    int twins = 0;
    int rank = 0;
    for (const Score* candidate : m_template.getScores()) {
        if (*candidate != score)
            continue;
        if (candidate == &score)
            rank = twins;
        ++twins;
    }
    std::vector<AnswerLink> links;
    for (const CriteriosDeAnalisis* criterion : m_template.getCriteriosDeAnalisis()) {
        for (CScoreQuestions* question : criterion->getQuestions()) {
            int seen = 0;
            for (CScoreAnswers* answer : question->getScoreAnswers()) {
                if (*answer->getscore() != score)
                    continue;
                if (twins <= 1 || seen == rank)
                    links.emplace_back(question, answer);
                ++seen;
            }
        }
    }
    return links;
}

bool CScoreDlg::overlapsListedRange(float minimum, float maximum, int skippedRow) const
{
    for (int row = 0; row < m_priorities->GetItemCount(); ++row) {
        const Priorities* listed = priorityOfRow(row);
        if (row == skippedRow || !listed)
            continue;
        if (ScoreLegendRows::RangesMeet(listed->getMin(), listed->getMax(), minimum, maximum))
            return true;
    }
    return false;
}

void CScoreDlg::OnAddScore()
{
    if (m_scoreName->text().isEmpty())
        return;
    const std::optional<float> value = numberField(m_scoreValue);
    if (!value)
        return;
    const std::optional<float> personnel = numberField(m_scorePersonnel);
    if (!personnel)
        return;
    Score score(m_scoreName->text(), *value, *personnel, m_scoreColor->GetColor(), m_scoreDescription->text());
    AddScoreRow(score, true);
    emit templatePageChanged(TemplatePageChange::Lists);
}

void CScoreDlg::OnRemoveScore()
{
    const int row = m_scoreMark.Row();
    const Score* score = scoreOfRow(row);
    if (!score)
        return;
    const std::vector<AnswerLink> links = answersOf(*score);
    if (!links.empty()) {
        const QString question =
            AuditText("MSGBOX_DELETESCORE", QStringLiteral("Deleting this score will also erase some answers from the criteria, "
                                                           "are you sure you want to delete it?"));
        if (AuditModule::MessageBox(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
            return;
    }
    m_scores->HideEditor(0);
    for (const auto& [question, answer] : links)
        question->removeAnswer(*answer);
    m_template.removeScoreObject(score);
    m_scores->DeleteItem(row);
    m_scoreMark.Clear();
    updateRemoveButtons();
    emit templatePageChanged(TemplatePageChange::Scores);
    emit templatePageChanged(TemplatePageChange::Lists);
}

void CScoreDlg::OnMoveScore(int step)
{
    const int row = moveMarkedRow(*m_scores, m_scoreMark, step);
    if (row < 0)
        return;
    fillScoreRow(row, *scoreOfRow(row));
    m_template.reorderScores(listedObjects<Score>(*m_scores));
}

void CScoreDlg::OnChooseScoreColor()
{
    const auto chosen = AuditColorButton::ChooseForRow(*m_scores, m_scoreMark.Row(), [](quintptr data) {
        return reinterpret_cast<const Score*>(data)->getColor();
    });
    if (!chosen)
        return;
    auto* score = reinterpret_cast<Score*>(chosen->data);
    const std::vector<AnswerLink> links = answersOf(*score);
    score->setColor(chosen->colour);
    for (const auto& link : links)
        link.second->setScore(*score);
    fillScoreRow(chosen->row, *score);
    showScoreFields(*score);
    emit templatePageChanged(TemplatePageChange::Scores);
}

void CScoreDlg::OnAddPriority()
{
    if (m_priorityName->text().isEmpty())
        return;
    const std::optional<float> minimum = numberField(m_priorityMin);
    if (!minimum)
        return;
    const std::optional<float> maximum = numberField(m_priorityMax);
    if (!maximum)
        return;
    Priorities range(m_priorityName->text(), *minimum, *maximum, m_priorityColor->GetColor());
    AddPriorityRow(range, true);
}

void CScoreDlg::OnRemovePriority()
{
    const int row = m_priorityMark.Row();
    const Priorities* range = priorityOfRow(row);
    if (!range)
        return;
    m_priorities->HideEditor(0);
    m_template.removePriorityObject(range);
    m_priorities->DeleteItem(row);
    m_priorityMark.Clear();
    updateRemoveButtons();
}

void CScoreDlg::OnMovePriority(int step)
{
    const int row = moveMarkedRow(*m_priorities, m_priorityMark, step);
    if (row < 0)
        return;
    fillPriorityRow(row, *priorityOfRow(row));
    m_template.reorderPriorities(listedObjects<Priorities>(*m_priorities));
}

void CScoreDlg::OnChoosePriorityColor()
{
    const auto chosen = AuditColorButton::ChooseForRow(*m_priorities, m_priorityMark.Row(), [](quintptr data) {
        return reinterpret_cast<const Priorities*>(data)->getColor();
    });
    if (!chosen)
        return;
    auto* range = reinterpret_cast<Priorities*>(chosen->data);
    range->setColor(chosen->colour);
    fillPriorityRow(chosen->row, *range);
    showPriorityFields(*range);
}

int CScoreDlg::EndScoreEdit(int column, quintptr data, QString& text, int update)
{
    auto* score = reinterpret_cast<Score*>(data);
    if (!update || !score)
        return 0;
    const bool numeric = column == ScoreValue || column == ScorePersonnel;
    const QString typed = numeric ? m_numberEditor->text() : m_textEditor->text();
    std::optional<float> number;
    if (numeric && !(number = ReadNumber(typed))) {
        showNotANumber();
        return 0;
    }
    const std::vector<AnswerLink> links = answersOf(*score);
    switch (column) {
    case ScoreName:
        score->setName(typed);
        break;
    case ScoreValue:
        score->setValue(*number);
        break;
    case ScorePersonnel:
        score->setAccessPersonnelValue(*number);
        break;
    case ScoreDescription:
        score->setDescription(typed);
        break;
    default:
        return 0;
    }
    for (const auto& link : links)
        link.second->setScore(*score);
    text = numeric ? NumberText(*number) : typed;
    showScoreFields(*score);
    emit templatePageChanged(TemplatePageChange::Scores);
    return 1;
}

int CScoreDlg::EndPriorityEdit(int row, int column, quintptr data, QString& text, int update)
{
    auto* range = reinterpret_cast<Priorities*>(data);
    if (!update || !range)
        return 0;
    if (column == PriorityName) {
        text = m_textEditor->text();
        *range = Priorities(text, range->getMin(), range->getMax(), range->getColor());
        showPriorityFields(*range);
        return 1;
    }
    const std::optional<float> bound = ReadNumber(m_numberEditor->text());
    if (!bound) {
        showNotANumber();
        return 0;
    }
    const float minimum = column == PriorityMin ? *bound : range->getMin();
    const float maximum = column == PriorityMax ? *bound : range->getMax();
    if (overlapsListedRange(minimum, maximum, row)) {
        ScoreLegendRows::ShowRangeConflict();
        return 0;
    }
    range->setMin(minimum);
    range->setMax(maximum);
    text = NumberText(*bound);
    showPriorityFields(*range);
    return 1;
}

void CScoreDlg::updateRemoveButtons()
{
    m_scoreRemove->setEnabled(m_scores->GetItemCount() > 0);
    m_priorityRemove->setEnabled(m_priorities->GetItemCount() > 0);
}

void CScoreDlg::keyPressEvent(QKeyEvent* event)
{
    if (!SwallowPageEnter(event))
        QWidget::keyPressEvent(event);
}

} // namespace Audit
