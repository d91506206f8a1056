#include "modules/audit/CriteriaGrid.h"

#include "controls/CInputDlg.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/button_cell_data.h"
#include "controls/grid/calendar_cell_data.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/checkbox_cell_data.h"
#include "controls/grid/combo_cell_data.h"
#include "controls/grid/TableDrawing.h"
#include "document/audit/CAuditDoc.h"
#include "modules/audit/AuditModule.h"
#include "modules/audit/MachineTabs.h"
#include "modules/audit/Questionnaire.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>
#include <optional>

using namespace AuditModule;
using CustomUICtrls::base_cell_table;
using CustomUICtrls::calendar_cell_data;
using CustomUICtrls::checkbox_cell_data;
using CustomUICtrls::combo_cell_data;

namespace Audit {

const QString CriteriaGrid::DateFormat = QStringLiteral("dd/MM/yyyy");

namespace {

constexpr unsigned GridRowHeight = 22;
constexpr unsigned GridColumnWidth = 90;
constexpr int CommentLimit = 512;
const char GridDateFormat[] = "%d/%m/%Y";

quint32 windowColour()
{
    return fromQColor(QPalette().color(QPalette::Base));
}

// A number as the "C" convention writes it: blanks before it, none after, nothing else.
std::optional<double> costOf(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    while (begin != end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0.0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || begin == end || !std::isfinite(value) || text.size() != bytes.size())
        return std::nullopt;
    return value;
}

std::optional<QDate> dayOf(const QString& text)
{
    const QDate day = QDate::fromString(text, CriteriaGrid::DateFormat);
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

// The criterion's name is never edited in place, yet it labels the row in the criterion's
// colour: it is drawn in the text colour chosen against that colour, not greyed as a locked
// list would be.
class CriterionNameCell : public combo_cell_data
{
public:
    CriterionNameCell() : combo_cell_data(1, CustomUICtrls::CBS_DROPDOWNLIST) {}
    base_cell_table* clone() const override { return new CriterionNameCell(*this); }
    void OnDrawText(QPainter& painter, const QRect& rect) override { base_cell_table::OnDrawText(painter, rect); }
};

QStringList answerTexts(const std::list<CScoreAnswers*>& answers)
{
    QStringList texts;
    for (const CScoreAnswers* answer : answers)
        texts << answer->getAnswer();
    return texts;
}

} // namespace

CriteriaGrid::CriteriaGrid(MachineTabs& view, CAuditDoc& audit, CAuditMachine& machine, QWidget* parent)
    : QWidget(parent), m_view(view), m_audit(audit), m_machine(machine), m_table(new CustomUICtrls::CTableCtrl(this))
{
    m_table->setObjectName(QString::number(GridId));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    m_table->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);
    InitGrid();
}

CriteriaGrid::~CriteriaGrid() = default;

void CriteriaGrid::InitGrid()
{
    m_table->SetTableSizes(GridColumnWidth, GridRowHeight, 0, ColumnCount, false, true, 0);
    const QString headers[ColumnCount] = {
        AuditText("COL_CRITERION", QStringLiteral("Criterion")),
        AuditText("COL_DESCRIPTION", QStringLiteral("Description")),
        AuditText("COL_PRIORITY", QStringLiteral("Priority")),
        AuditText("COL_INITIALDATE", QStringLiteral("Initial date")),
        AuditText("COL_FINALDATE", QStringLiteral("Final date")),
        AuditText("COL_RESPONSABLE", QStringLiteral("Responsable")),
        AuditText("COL_COST", QStringLiteral("Cost")),
        AuditText("COL_COMPLETED", QStringLiteral("Completed")),
        AuditText("COL_COMMENT", QStringLiteral("Comment")),
    };
    for (int col = 0; col < ColumnCount; ++col)
        if (base_cell_table* header = m_table->GetCell(0, unsigned(col))) {
            header->SetText(headers[col]);
            header->SetTextFormat(CustomUICtrls::DT_CENTER | CustomUICtrls::DT_VCENTER | CustomUICtrls::DT_SINGLELINE);
        }
    m_table->SetEditable(true);
    m_table->SetSelectionMode(CustomUICtrls::CTableCtrl::selMultiRows);
    m_table->EnableRowDragging(false);
    m_table->EnableTrackingToolTips(false);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_table->AutoSizeAllColsWidth(false);
}

bool CriteriaGrid::MayEdit() const
{
    return m_view.EditAllowed();
}

quint32 CriteriaGrid::ContrastTextColour(quint32 background)
{
    const double brightness = 0.3 * GetRValue(background) + 0.59 * GetGValue(background) + 0.11 * GetBValue(background);
    return brightness >= 127 ? RGBValue(0, 0, 0) : RGBValue(255, 255, 255);
}

QString CriteriaGrid::DateText(const QDateTime& time)
{
    return time.isValid() ? time.toLocalTime().toString(DateFormat) : QString();
}

void CriteriaGrid::ColourCell(int row, int col, quint32 background)
{
    if (base_cell_table* cell = m_table->GetCell(unsigned(row), unsigned(col))) {
        cell->SetBkColor(background);
        cell->SetTextColor(ContrastTextColour(background));
    }
}

void CriteriaGrid::SetOptions(int row, int col, const QStringList& texts)
{
    auto* combo = dynamic_cast<combo_cell_data*>(m_table->GetCell(unsigned(row), unsigned(col)));
    if (!combo)
        return;
    QStringList options = texts;
    QList<quint32> data;
    for (int index = 0; index < options.size(); ++index)
        data << quint32(index);
    combo->SetOptions(options, data);
}

void CriteriaGrid::SetAnswerOptions(int row, const Criterio& criterion)
{
    const auto answers = m_audit.getAuditTemplate()->getAnswersForCriteriaQuestion(criterion.getCriterio(), criterion.getDesc());
    SetOptions(row, ColPriority, answerTexts(answers));
}

void CriteriaGrid::ShowPersonnelAccess(int row, const Criterio& criterion)
{
    if (base_cell_table* cell = m_table->GetCell(unsigned(row), ColDescription))
        cell->SetBkColor(criterion.getPersonnelAccess() ? PersonnelAccessColour : windowColour());
}

void CriteriaGrid::AddCriterionRow(Criterio* criterion, bool redraw, int position)
{
    if (!criterion)
        return;
    int row = -1;
    if (position >= m_table->GetFixedRowCount() && position < m_table->GetRowCount()) {
        if (m_table->InsertItemRowAt(unsigned(position), new base_cell_table, GridRowHeight) >= 0)
            row = position;
    } else {
        row = int(m_table->InsertItemRow(QString(), false, GridRowHeight));
    }
    if (row < 0)
        return;
    FillCells(row, criterion);
    if (redraw)
        Redraw(true);
}

void CriteriaGrid::FillCells(int row, Criterio* criterion)
{
    const AuditTemplate& model = *m_audit.getAuditTemplate();
    const bool named = !criterion->getCriterio().isEmpty();
    const auto place = [this, row, named](int col, base_cell_table* cell, bool inPlace) {
        cell->EnableTxtEditing(inPlace && named ? 1 : 0);
        m_table->SetCell(unsigned(row), unsigned(col), cell, GridRowHeight, false);
    };

    auto* name = new CriterionNameCell;
    name->SetText(criterion->getCriterio());
    place(ColCriterion, name, false);
    SetOptions(row, ColCriterion, m_criterionNames);
    for (CriteriosDeAnalisis* analysis : model.getCriteriosDeAnalisis())
        if (analysis->getCriterio() == criterion->getCriterio()) {
            ColourCell(row, ColCriterion, analysis->getColor());
            name->SetItemDataPtr(analysis);
            break;
        }

    auto* question = new CustomUICtrls::button_cell_data;
    question->SetText(criterion->getDesc());
    place(ColDescription, question, false);
    ShowPersonnelAccess(row, *criterion);

    auto* answer = new combo_cell_data(1, CustomUICtrls::CBS_DROPDOWNLIST);
    answer->SetText(criterion->getPrioridad());
    place(ColPriority, answer, true);
    SetAnswerOptions(row, *criterion);
    for (CScoreAnswers* offered : model.getAnswersForCriteriaQuestion(criterion->getCriterio(), criterion->getDesc()))
        if (offered->getAnswer() == criterion->getPrioridad()) {
            ColourCell(row, ColPriority, offered->getscore()->getColor());
            answer->SetItemDataPtr(offered);
            break;
        }

    const auto dateCell = [](const QDateTime& time) {
        auto* cell = new calendar_cell_data(0, time.toSecsSinceEpoch(), GridDateFormat);
        cell->SetText(DateText(time));
        return cell;
    };
    place(ColInitialDate, dateCell(criterion->getFechaI()), true);
    place(ColFinalDate, dateCell(criterion->getFechaF()), true);

    auto* responsible = new CustomUICtrls::cell_data;
    responsible->SetText(criterion->getResponsable());
    responsible->SetItemDataPtr(criterion);
    place(ColResponsable, responsible, true);

    auto* cost = new CustomUICtrls::cell_data;
    cost->SetText(QString::asprintf("%g", criterion->getCoste()));
    place(ColCost, cost, true);

    auto* completed = new checkbox_cell_data(
        [this](unsigned clicked, unsigned, const QPoint&, const checkbox_cell_data*, const CustomUICtrls::CTableCtrl*,
               int before) { return OnCompletedClick(int(clicked), before); },
        CustomUICtrls::DT_CENTER | CustomUICtrls::DT_VCENTER, criterion->getEstado() ? 1 : 0);
    place(ColCompleted, completed, false);

    auto* comment = new CustomUICtrls::cell_data;
    comment->SetText(criterion->getComment());
    place(ColComment, comment, false);
}

void CriteriaGrid::Redraw(bool sizeColumns)
{
    if (sizeColumns)
        m_table->AutoSizeAllColsWidth(false);
    m_table->viewport()->update();
    m_view.UpdateTotalScore();
}

void CriteriaGrid::FillFromMachine()
{
    m_table->setUpdatesEnabled(false);
    m_table->DeleteNonFixedRows();
    const std::list<Criterio*> criteria = m_machine.GetListOfCriterios().pointers();
    for (Criterio* criterion : criteria)
        AddCriterionRow(criterion, false);
    Redraw(true);
    m_table->setUpdatesEnabled(true);
    m_table->SetEditable(MayEdit());
}

void CriteriaGrid::AddRowsFromTemplate()
{
    for (CriteriosDeAnalisis* analysis : m_audit.getAuditTemplate()->getCriteriosDeAnalisis())
        for (CScoreQuestions* question : analysis->getQuestions()) {
            Criterio* criterion = m_machine.GetListOfCriterios().append(std::make_unique<Criterio>());
            criterion->setCriterio(analysis->getCriterio());
            criterion->setDesc(question->getQuestion());
            criterion->setPersonnelAccess(question->isAcessPersonal());
            AddCriterionRow(criterion, false);
        }
    Redraw(true);
    m_table->SetEditable(MayEdit());
}

void CriteriaGrid::ReloadTemplateLists()
{
    m_criterionNames.clear();
    for (const CriteriosDeAnalisis* analysis : m_audit.getAuditTemplate()->getCriteriosDeAnalisis())
        m_criterionNames << analysis->getCriterio();
    // A changed template changes what each row offers, counts and colours: a score name offered
    // in place of the question's answers would be stored as an answer that counts nothing.
    for (int row = m_table->GetFixedRowCount(); row < m_table->GetRowCount(); ++row)
        if (Criterio* criterion = CriterionOfRow(row))
            FillCells(row, criterion);
    Redraw(true);
}

bool CriteriaGrid::RefreshAnswerCell(Criterio* criterion, int row)
{
    if (!criterion)
        return false;
    SetAnswerOptions(row, *criterion);
    base_cell_table* cell = m_table->GetCell(unsigned(row), ColPriority);
    const auto answers =
        m_audit.getAuditTemplate()->getAnswersForCriteriaQuestion(criterion->getCriterio(), criterion->getDesc());
    bool offeredAnswer = false;
    for (CScoreAnswers* offered : answers)
        if (cell && offered->getAnswer() == criterion->getPrioridad()) {
            cell->SetText(criterion->getPrioridad());
            ColourCell(row, ColPriority, offered->getscore()->getColor());
            cell->SetItemDataPtr(offered);
            m_view.UpdateTotalScore();
            m_view.SetModified();
            offeredAnswer = true;
            break;
        }
    // The column was sized to the answers shown before; a longer one would be cut off.
    m_table->AutoSizeColWidth(ColPriority, true);
    return offeredAnswer;
}

void CriteriaGrid::ShowPickedAnswer(Criterio* criterion, int row)
{
    criterion->setPersonnelAccess(
        m_audit.getAuditTemplate()->getPersonnelAccessForCriterio(criterion->getCriterio(), criterion->getDesc()));
    ShowPersonnelAccess(row, *criterion);
    if (base_cell_table* question = m_table->GetCell(unsigned(row), ColDescription))
        question->SetText(criterion->getDesc());
    if (base_cell_table* answer = m_table->GetCell(unsigned(row), ColPriority))
        answer->SetText(criterion->getPrioridad());
    RefreshAnswerCell(criterion, row);
    if (base_cell_table* comment = m_table->GetCell(unsigned(row), ColComment))
        comment->SetText(criterion->getComment());
    m_table->InvalidateRow(row);
    m_view.UpdateTotalScore();
    m_view.SetModified();
}

Criterio* CriteriaGrid::CriterionOfRow(int row) const
{
    if (row < m_table->GetFixedRowCount() || row >= m_table->GetRowCount())
        return nullptr;
    const base_cell_table* cell = m_table->GetCell(unsigned(row), ColResponsable);
    return cell ? static_cast<Criterio*>(cell->GetItemDataPtr()) : nullptr;
}

int CriteriaGrid::RowCount() const
{
    return m_table->GetRowCount();
}

QString CriteriaGrid::CellText(int row, int col) const
{
    const base_cell_table* cell = m_table->GetCell(unsigned(row), unsigned(col));
    return cell ? cell->GetText() : QString();
}

std::pair<int, int> CriteriaGrid::SelectedRange() const
{
    const std::vector<quint32> rows = m_table->GetSelectedRows(false);
    if (rows.empty())
        return {-1, -1};
    const auto [first, last] = std::minmax_element(rows.begin(), rows.end());
    return {int(*first), int(*last)};
}

void CriteriaGrid::SelectRows(int first, int last)
{
    m_table->UnSelectAll(false);
    for (int row = qMax(first, 0); row <= last && row < m_table->GetRowCount(); ++row)
        m_table->AddRowToMultipleSelectionSet(quint32(row));
    if (first >= 0 && first < m_table->GetRowCount())
        m_table->SelectCell({first, 0});
    m_table->viewport()->update();
    emit selectionChanged();
}

bool CriteriaGrid::DeleteRows(int first, int last)
{
    first = qMax(first, m_table->GetFixedRowCount());
    if (last < first || last >= m_table->GetRowCount())
        return false;
    for (int row = first; row <= last; ++row)
        if (Criterio* criterion = CriterionOfRow(row))
            m_machine.GetListOfCriterios().remove(criterion);
    for (int row = last; row >= first; --row)
        m_table->DeleteRow(quint32(row), false);
    m_table->UnSelectAll(false);
    m_view.SetModified();
    Redraw(false);
    emit selectionChanged();
    return true;
}

void CriteriaGrid::MoveInMachine(Criterio* moved, Criterio* neighbour, bool before)
{
    std::list<Criterio*> order = m_machine.GetListOfCriterios().pointers();
    order.remove(moved);
    auto at = std::find(order.begin(), order.end(), neighbour);
    if (at == order.end())
        return;
    order.insert(before ? at : std::next(at), moved);
    m_machine.GetListOfCriterios().reorder(order);
}

bool CriteriaGrid::MoveSelectedUp()
{
    const auto [first, last] = SelectedRange();
    if (!MayEdit() || first <= m_table->GetFixedRowCount() || last < first)
        return false;
    Criterio* moved = CriterionOfRow(first);
    Criterio* above = CriterionOfRow(first - 1);
    m_table->SwapRows(first - 1, first, false);
    if (moved && above)
        MoveInMachine(moved, above, true);
    SelectRows(first - 1, last - 1);
    m_view.SetModified();
    return true;
}

bool CriteriaGrid::MoveSelectedDown()
{
    const auto [first, last] = SelectedRange();
    if (!MayEdit() || first < m_table->GetFixedRowCount() || last < first || first + 1 >= m_table->GetRowCount())
        return false;
    Criterio* moved = CriterionOfRow(first);
    Criterio* below = CriterionOfRow(first + 1);
    m_table->SwapRows(first, first + 1, false);
    if (moved && below)
        MoveInMachine(moved, below, false);
    SelectRows(first + 1, qMin(last + 1, m_table->GetRowCount() - 1));
    m_view.SetModified();
    return true;
}

int CriteriaGrid::CompareCells(const base_cell_table* a, const base_cell_table* b)
{
    const auto* checkA = dynamic_cast<const checkbox_cell_data*>(a);
    const auto* checkB = dynamic_cast<const checkbox_cell_data*>(b);
    if (checkA && checkB)
        return (checkA->GetCheck() ? 1 : 0) - (checkB->GetCheck() ? 1 : 0);
    if (dynamic_cast<const calendar_cell_data*>(a) && dynamic_cast<const calendar_cell_data*>(b)) {
        const auto dayA = dayOf(a->GetText());
        const auto dayB = dayOf(b->GetText());
        if (!dayA || !dayB)
            return 0;
        return *dayA < *dayB ? -1 : *dayB < *dayA ? 1 : 0;
    }
    const QString textA = a ? a->GetText() : QString();
    const QString textB = b ? b->GetText() : QString();
    return textA.compare(textB, Qt::CaseSensitive);
}

void CriteriaGrid::SortByColumn(int col)
{
    if (col < 0 || col >= ColumnCount)
        return;
    m_sortAscending = col == m_sortColumn ? !m_sortAscending : true;
    m_sortColumn = col;
    const bool ascending = m_sortAscending;
    m_table->SortRowsUsingCellData(unsigned(col), [ascending](base_cell_table* a, base_cell_table* b) {
        const int order = CompareCells(a, b);
        return ascending ? order < 0 : order > 0;
    });
    m_table->viewport()->update();
}

int CriteriaGrid::OnCompletedClick(int row, int checkBefore)
{
    Criterio* criterion = CriterionOfRow(row);
    if (!criterion || !MayEdit())
        return 0;
    const int completed = criterion->getCriterio().isEmpty() ? 0 : (checkBefore ? 0 : 1);
    criterion->setEstado(completed);
    m_view.SetModified();
    return completed != checkBefore ? 1 : 0;
}

long CriteriaGrid::OnCellClick(int row, int col, bool released)
{
    Criterio* criterion = CriterionOfRow(row);
    if (!criterion)
        return 0;
    switch (col) {
    case ColCompleted:
        return 0;
    case ColDescription:
        if (released && MayEdit()) {
            const auto [first, last] = SelectedRange();
            if (first == last)
                Questionnaire(*this, m_audit, &m_view).PickSingle(row);
        }
        return -1;
    case ColComment:
        if (released && MayEdit()) {
            CustomUICtrls::CInputDlg input;
            input.SetInputType(CustomUICtrls::CInputDlg::AnyText);
            input.m_inputText = criterion->getComment();
            input.m_title = input.m_prompt = AuditText("LABEL_COMMENTDESC", QStringLiteral("Enter comment:"));
            input.SetLimitText(CommentLimit);
            input.AllowNullInput(false);
            input.AllowNewLine(true);
            if (RunModal(input) == MsgBox::IDOK && input.m_inputText != criterion->getComment()) {
                criterion->setComment(input.m_inputText);
                if (base_cell_table* cell = m_table->GetCell(unsigned(row), ColComment))
                    cell->SetText(criterion->getComment());
                m_table->RedrawCell(row, col);
                m_view.SetModified();
            }
        }
        return -1;
    case ColCriterion:
        return -1;
    default:
        return criterion->getCriterio().isEmpty() ? -1 : 0;
    }
}

long CriteriaGrid::OnCellEdited(int row, int col)
{
    Criterio* criterion = CriterionOfRow(row);
    if (!criterion || !MayEdit())
        return -1;
    base_cell_table* cell = m_table->GetCell(unsigned(row), unsigned(col));
    const QString text = cell ? cell->GetText() : QString();
    switch (col) {
    case ColPriority:
        criterion->setPrioridad(text);
        RefreshAnswerCell(criterion, row);
        m_view.UpdateTotalScore();
        break;
    case ColResponsable:
        criterion->setResponsable(text);
        break;
    case ColCost:
        if (const auto cost = costOf(text)) {
            criterion->setCoste(*cost);
        } else {
            criterion->setCoste(0.0);
            cell->SetText(QStringLiteral("0"));
            MessageBox(AuditText("MSGBOX_NUMERICERROR", QStringLiteral("The value must be a number.")),
                       MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        }
        break;
    case ColComment:
        criterion->setComment(text);
        break;
    default:
        return 0;
    }
    m_view.SetModified();
    m_table->viewport()->update();
    return 0;
}

long CriteriaGrid::OnDateChosen(int row, int col, qint64 time)
{
    Criterio* criterion = CriterionOfRow(row);
    auto* cell = dynamic_cast<calendar_cell_data*>(m_table->GetCell(unsigned(row), unsigned(col)));
    if (!criterion || !cell || !MayEdit() || (col != ColInitialDate && col != ColFinalDate))
        return -1;
    const QDateTime midnight(QDateTime::fromSecsSinceEpoch(time).date(), QTime(0, 0));
    if (col == ColInitialDate)
        criterion->setFechaI(midnight);
    else
        criterion->setFechaF(midnight);
    cell->SetTime(midnight.toSecsSinceEpoch());
    cell->SetText(DateText(midnight));
    m_view.SetModified();
    return 0;
}

bool CriteriaGrid::OnDeleteKey()
{
    if (!MayEdit())
        return true;
    const int answer =
        MessageBox(AuditText("MSGBOX_DELETINGCRITERION", QStringLiteral("Are you sure that you want to delete the criterion?")),
                   MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION);
    if (answer != MsgBox::IDYES)
        return false;
    const auto [first, last] = SelectedRange();
    return DeleteRows(first, last);
}

long CriteriaGrid::OnTableNotify(CustomUICtrls::NMTABLECELL& record)
{
    switch (record.hdr.code) {
    case CustomUICtrls::TableNotify::CellClick:
        return OnCellClick(record.row, record.col, !(record.keyFlags & CustomUICtrls::MK_LBUTTON));
    case CustomUICtrls::TableNotify::CellEdited:
        return OnCellEdited(record.row, record.col);
    case CustomUICtrls::TableNotify::DateTimeChange:
        return OnDateChosen(record.row, record.col, record.time);
    default:
        return 0;
    }
}

long CriteriaGrid::OnTableHeaderClick(CustomUICtrls::NMHEADER& record)
{
    SortByColumn(record.iItem);
    return 1;
}

bool CriteriaGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && !m_table->IsInPlaceEditActive())
            return OnDeleteKey();
    }
    if ((watched == m_table->viewport() && event->type() == QEvent::MouseButtonRelease) ||
        (watched == m_table && event->type() == QEvent::KeyRelease))
        emit selectionChanged();
    return QWidget::eventFilter(watched, event);
}

} // namespace Audit
