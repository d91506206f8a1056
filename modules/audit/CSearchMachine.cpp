#include "modules/audit/CSearchMachine.h"

#include "controls/CListCtrlExModel.h"
#include "controls/CMFCButtonEx.h"
#include "document/audit/CAuditDoc.h"
#include "modules/audit/AuditModule.h"
#include "modules/audit/MachineScoreList.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

using RiskAssessmentUI::WithControlId;
using namespace AuditModule;

namespace Audit {

namespace {
constexpr int SearchOkBitmap = 124;
constexpr int SearchCancelBitmap = 125;

// The number of a query's number part: digits with at most one decimal sign, a point or the
// user's; an empty part stands for 0. None for anything else (a sign, a blank, a letter).
std::optional<double> queryNumber(const QString& part)
{
    if (part.isEmpty())
        return 0.0;
    const QChar userPoint = QLocale().decimalPoint().front();
    QString plain;
    bool pointSeen = false;
    bool digitSeen = false;
    for (const QChar c : part) {
        if (c >= u'0' && c <= u'9') {
            digitSeen = true;
            plain += c;
        } else if ((c == u'.' || c == userPoint) && !pointSeen) {
            pointSeen = true;
            plain += u'.';
        } else {
            return std::nullopt;
        }
    }
    if (!digitSeen)
        return std::nullopt;
    return QLocale::c().toDouble(plain);
}

// The run of characters after the leading marks up to the next mark.
QString partAfterMarks(const QString& query, QChar mark)
{
    qsizetype start = 0;
    while (start < query.size() && query.at(start) == mark)
        ++start;
    const qsizetype end = query.indexOf(mark, start);
    return query.mid(start, end < 0 ? -1 : end - start);
}
} // namespace

CSearchMachine::CSearchMachine(const CAuditDoc& audit, QWidget* parent)
    : QDialog(parent)
    , m_totals(MachineScoreList::Totals(audit))
    , m_textLabel(WithControlId(new QLabel(this), IDC_SEARCHTEXT_LABEL))
    , m_text(WithControlId(new QLineEdit(this), IDC_SEARCHTEXT))
    , m_searchBy(WithControlId(new QGroupBox(this), IDC_SEARCHBY))
    , m_byName(WithControlId(new QRadioButton(m_searchBy), IDC_BY_NAME))
    , m_byScore(WithControlId(new QRadioButton(m_searchBy), IDC_BY_SCORE))
    , m_foundLabel(WithControlId(new QLabel(this), IDC_FOUND_LABEL))
    , m_machines(WithControlId(new MachineScoreList(audit, this), IDC_MACHINES))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setObjectName(QStringLiteral("134"));
    m_ok->setIcon(Icon(SearchOkBitmap));
    m_cancel->setIcon(Icon(SearchCancelBitmap));
    m_ok->setDefault(true);
    m_byName->setChecked(true);
    BuildLayout();
    TranslateControls();

    Search();

    connect(m_text, &QLineEdit::textChanged, this, &CSearchMachine::Search);
    connect(m_machines->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this](const QItemSelection& selected) {
        if (selected.indexes().isEmpty())
            return;
        if (CAuditMachine* machine = m_machines->MachineOfRow(m_machines->Model()->RowOfIndex(selected.indexes().front())))
            m_chosen = machine;
    });
    connect(m_machines, &CustomUICtrls::CListCtrlEx::itemDoubleClicked, this, &CSearchMachine::OnOK);
    connect(m_ok, &QPushButton::clicked, this, &CSearchMachine::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &CSearchMachine::reject);
    m_text->setFocus();
}

CSearchMachine::~CSearchMachine() = default;

void CSearchMachine::BuildLayout()
{
    auto* options = new QVBoxLayout(m_searchBy);
    options->addWidget(m_byName);
    options->addWidget(m_byScore);

    auto* text = new QVBoxLayout;
    text->addWidget(m_textLabel);
    text->addWidget(m_text);
    text->addStretch();
    text->addWidget(m_foundLabel);

    auto* top = new QHBoxLayout;
    top->addLayout(text, 1);
    top->addWidget(m_searchBy, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_machines, 1);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_ok, m_cancel));
    resize(545, 355);
}

void CSearchMachine::TranslateControls()
{
    setWindowTitle(AuditText("LABEL_SEARCHFORMA", QStringLiteral("Search Machine by Name:")));
    m_textLabel->setText(Text(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("LABEL_SEARCHFOR"), QStringLiteral("Search text:")));
    m_searchBy->setTitle(AuditText("LABEL_SEARCHBY", QStringLiteral("Search by:")));
    m_byName->setText(AuditText("COL_NAME", QStringLiteral("Name")));
    m_byScore->setText(AuditText("LABEL_SCOREWITHEX", QStringLiteral("Score (ex: 20, <25, >50)")));
    m_foundLabel->setText(AuditText("LABEL_FOUNDMACHINES", QStringLiteral("Found machines:")));
    m_ok->setText(Text(MovrekUi, QStringLiteral("OK_BUTTON"), QStringLiteral("OK")));
    m_cancel->setText(Text(MovrekUi, QStringLiteral("CANCEL_BUTTON"), QStringLiteral("Cancel")));
}

void CSearchMachine::SetSearchKind(SearchKind kind)
{
    (kind == ByScore ? m_byScore : m_byName)->setChecked(true);
}

CSearchMachine::SearchKind CSearchMachine::GetSearchKind() const
{
    return m_byScore->isChecked() ? ByScore : ByName;
}

bool CSearchMachine::ScoreFits(const QString& query, float score)
{
    if (query.isEmpty())
        return true;
    // Compared in the totals' own precision, so that a total of 20.1 is found by "20.1".
    const QChar first = query.front();
    if (first == u'<' || first == u'>') {
        const std::optional<double> bound = queryNumber(partAfterMarks(query, first));
        if (!bound)
            return false;
        return first == u'<' ? score < float(*bound) : score > float(*bound);
    }
    const std::optional<double> number = queryNumber(query);
    return number && score == float(*number);
}

void CSearchMachine::Search()
{
    const QString query = m_text->text();
    const bool byName = GetSearchKind() == ByName;
    const QString upperQuery = query.toUpper();
    std::list<CAuditMachine*> found;
    for (const MachineScoreList::Total& total : m_totals) {
        const bool fits = byName ? total.machine->GetName().toUpper().contains(upperQuery) : ScoreFits(query, total.score);
        if (fits)
            found.push_back(total.machine);
    }
    m_machines->ShowMachines(found);
}

void CSearchMachine::OnOK()
{
    done(m_chosen ? MsgBox::IDOK : MsgBox::IDCANCEL);
}

void CSearchMachine::reject()
{
    done(MsgBox::IDCANCEL);
}

} // namespace Audit
