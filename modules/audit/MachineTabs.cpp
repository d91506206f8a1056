#include "modules/audit/MachineTabs.h"

#include "controls/CColorStaticST.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CStaticPicture.h"
#include "controls/grid/CTableCtrl.h"
#include "document/CMovrekDoc.h"
#include "document/audit/CAuditDoc.h"
#include "modules/audit/AuditModule.h"
#include "modules/audit/AuditTransfer.h"
#include "modules/audit/CAuditForm.h"
#include "modules/audit/CriteriaGrid.h"
#include "modules/audit/Questionnaire.h"
#include "platform/CWaitCursor.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using RiskAssessmentUI::WithControlId;
using namespace AuditModule;

namespace Audit {

namespace {
constexpr int UpBitmap = 120;
constexpr int DownBitmap = 121;
constexpr int ViewScoreBitmap = 126;
constexpr int QuestionnaireBitmap = 139;
constexpr int SummaryBitmap = 142;
// The label's own colours, for a total that no range colours.
constexpr quint32 SystemColour = 0xFFFFFFFFu;

CustomUICtrls::CMFCButtonEx* imageButton(QWidget* parent, int id, int bitmap, const QString& tip)
{
    auto* button = WithControlId(new CustomUICtrls::CMFCButtonEx(parent), id);
    button->setIcon(Icon(bitmap));
    if (!tip.isEmpty())
        button->setToolTip(tip);
    return button;
}

QLabel* rightLabel(QWidget* parent, int id, const QString& text)
{
    auto* label = WithControlId(new QLabel(text, parent), id);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}
} // namespace

MachineTabs::MachineTabs(CAuditDoc& audit, CAuditMachine& machine, QWidget* parent)
    : QWidget(parent)
    , m_audit(audit)
    , m_machine(machine)
    , m_total(WithControlId(new CustomUICtrls::CColorStaticST(this), IDC_TOTAL))
    , m_viewScore(imageButton(this, IDC_VIEWSCORE, ViewScoreBitmap, AuditText("TOOLTIP_VIEWSCORE", QStringLiteral("View Score"))))
    , m_questionnaire(imageButton(this, IDC_QUESTIONNAIRE, QuestionnaireBitmap,
                                  AuditText("TOOLTIP_QUESTIONNAIREVIEW", QStringLiteral("Start questionnaire view"))))
    , m_summary(imageButton(this, IDC_SUMMARY, SummaryBitmap, AuditText("TOOLTIP_GENSUMMARY", QStringLiteral("Generate Summary"))))
    , m_nameLabel(rightLabel(this, IDC_NAME_LABEL, AuditText("LABEL_MACHINENAMEDESC", QStringLiteral("Machine Name:"))))
    , m_name(WithControlId(new QLineEdit(this), IDC_NAME))
    , m_modelLabel(rightLabel(this, IDC_MODEL_LABEL, AuditText("LABEL_MODELNAMEDESC", QStringLiteral("Model Name:"))))
    , m_model(WithControlId(new QLineEdit(this), IDC_MODEL))
    , m_serialLabel(rightLabel(this, IDC_SERIAL_LABEL, AuditText("LABEL_SERIALNUMDESC", QStringLiteral("Serial Number:"))))
    , m_serial(WithControlId(new QLineEdit(this), IDC_SERIAL))
    , m_commentLabel(rightLabel(this, IDC_COMMENT_LABEL, AuditText("LABEL_COMMENTDESC", QStringLiteral("Comment:"))))
    , m_comment(WithControlId(new QPlainTextEdit(this), IDC_COMMENT))
    , m_up(imageButton(this, IDC_UP, UpBitmap, QString()))
    , m_down(imageButton(this, IDC_DOWN, DownBitmap, QString()))
    , m_picture1(WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_PICTURE1))
    , m_picture2(WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_PICTURE2))
    , m_pictureButton1(WithControlId(new CustomUICtrls::CMenuButtonImage(this), IDC_PICTURE1_BUTTON))
    , m_pictureButton2(WithControlId(new CustomUICtrls::CMenuButtonImage(this), IDC_PICTURE2_BUTTON))
    , m_grid(new CriteriaGrid(*this, audit, machine, this))
{
    setObjectName(QStringLiteral("105"));
    m_grid->setObjectName(QStringLiteral("CriteriaGrid"));
    for (QWidget* field : std::initializer_list<QWidget*>{m_nameLabel, m_name, m_modelLabel, m_model, m_serialLabel,
                                                          m_serial, m_commentLabel, m_comment})
        field->setFont(m_audit.GetMediumFont());
    m_total->setFont(m_audit.GetNormalFont());
    m_total->setAlignment(Qt::AlignCenter);
    m_total->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_total->setText(QStringLiteral("0"));
    for (auto [button, display] : {std::pair{m_pictureButton1, m_picture1}, std::pair{m_pictureButton2, m_picture2}}) {
        button->SetStaticCtrlForPicDisplay(display);
        button->EnableCreationOfTempFiles(0);
        button->EnableSendCustomMessagesToParent(1);
    }
    m_name->setMaxLength(MaxNameLength);
    m_up->setEnabled(false);
    m_down->setEnabled(false);
    BuildLayout();
    ShowMachine();
    m_grid->ReloadTemplateLists();
    UpdateTotalScore();
    ApplyGate();
    m_questionnaire->setEnabled(EditAllowed());

    connect(m_name, &QLineEdit::editingFinished, this, &MachineTabs::OnNameEdited);
    connect(m_model, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (EditAllowed()) {
            m_machine.SetModel(text);
            SetModified();
        }
    });
    connect(m_serial, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (EditAllowed()) {
            m_machine.SetSerial(text);
            SetModified();
        }
    });
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] {
        if (EditAllowed() && m_comment->toPlainText() != m_machine.GetComment()) {
            m_machine.SetComment(m_comment->toPlainText());
            SetModified();
        }
    });
    connect(m_viewScore, &QPushButton::clicked, this, &MachineTabs::OnViewScore);
    connect(m_questionnaire, &QPushButton::clicked, this, &MachineTabs::OnQuestionnaire);
    connect(m_summary, &QPushButton::clicked, this, &MachineTabs::OnSummary);
    connect(m_up, &QPushButton::clicked, this, &MachineTabs::OnMoveUp);
    connect(m_down, &QPushButton::clicked, this, &MachineTabs::OnMoveDown);
    connect(m_grid, &CriteriaGrid::selectionChanged, this, &MachineTabs::UpdateButtons);
}

MachineTabs::~MachineTabs() = default;

void MachineTabs::BuildLayout()
{
    auto* page = new QGridLayout(this);
    auto* scoreColumn = new QVBoxLayout;
    scoreColumn->addWidget(m_total);
    auto* scoreButtons = new QHBoxLayout;
    for (QWidget* button : std::initializer_list<QWidget*>{m_viewScore, m_questionnaire, m_summary})
        scoreButtons->addWidget(button);
    scoreButtons->addStretch();
    scoreColumn->addLayout(scoreButtons);
    page->addLayout(scoreColumn, 0, 0);

    int column = 1;
    for (auto [display, button] : {std::pair{m_picture1, m_pictureButton1}, std::pair{m_picture2, m_pictureButton2}}) {
        auto* pictureColumn = new QVBoxLayout;
        display->setMinimumSize(140, 90);
        pictureColumn->addWidget(display);
        pictureColumn->addWidget(button);
        page->addLayout(pictureColumn, 0, column++);
    }
    auto* fields = new QFormLayout;
    fields->addRow(m_nameLabel, m_name);
    fields->addRow(m_modelLabel, m_model);
    fields->addRow(m_serialLabel, m_serial);
    page->addLayout(fields, 0, column++);
    auto* commentColumn = new QHBoxLayout;
    commentColumn->addWidget(m_commentLabel, 0, Qt::AlignTop);
    commentColumn->addWidget(m_comment, 1);
    m_comment->setMaximumHeight(100);
    page->addLayout(commentColumn, 0, column);
    page->setColumnStretch(column, 1);

    // The row buttons sit in the grid's left margin.
    auto* rowButtons = new QVBoxLayout;
    rowButtons->addWidget(m_up, 1);
    rowButtons->addWidget(m_down, 1);
    auto* lower = new QHBoxLayout;
    lower->addLayout(rowButtons);
    lower->addWidget(m_grid, 1);
    page->addLayout(lower, 1, 0, 1, column + 1);
    page->setRowStretch(1, 1);
}

void MachineTabs::ShowMachine()
{
    m_name->setText(m_machine.GetName());
    m_model->setText(m_machine.GetModel());
    m_serial->setText(m_machine.GetSerial());
    m_comment->setPlainText(m_machine.GetComment());
    setWindowTitle(m_machine.GetName());
    ShowPictures();
}

void MachineTabs::ShowPictures()
{
    m_pictureButton1->SetSelectedPicture(m_machine.getMachinePic1(), 0);
    m_pictureButton2->SetSelectedPicture(m_machine.getMachinePic2(), 0);
}

CMovrekDoc* MachineTabs::Document() const
{
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget())
        if (auto* form = qobject_cast<CAuditForm*>(widget))
            return form->GetDocument();
    return CMovrekDoc::GetActiveMovrekDoc();
}

bool MachineTabs::EditAllowed() const
{
    return AuditModule::EditAllowed(Document());
}

void MachineTabs::SetModified() const
{
    if (CMovrekDoc* document = Document())
        document->SetModifiedFlag(true);
}

void MachineTabs::ApplyGate()
{
    const bool editable = EditAllowed();
    for (QLineEdit* edit : {m_name, m_model, m_serial})
        edit->setReadOnly(!editable);
    m_comment->setReadOnly(!editable);
    m_pictureButton1->setEnabled(editable);
    m_pictureButton2->setEnabled(editable);
    m_grid->Table().SetEditable(editable);
}

void MachineTabs::FillFromMachine()
{
    m_grid->FillFromMachine();
}

void MachineTabs::AddRowsFromTemplate()
{
    m_grid->AddRowsFromTemplate();
}

void MachineTabs::ReloadTemplateLists()
{
    m_grid->ReloadTemplateLists();
}

void MachineTabs::UpdateTotalScore()
{
    emit totalScoreChanged();
    const float total = m_audit.CalculateTotalScore(m_machine);
    const AuditTemplate& model = *m_audit.getAuditTemplate();
    const Priorities* priority = model.getCountScores() ? m_audit.PriorityOf(m_machine) : nullptr;
    const QString number = QString::asprintf("%.2f", double(total));
    if (!priority) {
        m_total->setText(number);
        if (model.getCountScores()) {
            m_total->SetBkColor(SystemColour);
            m_total->SetTextColor(SystemColour);
        }
        return;
    }
    const quint32 background = priority->getColor() == SystemColour ? fromQColor(palette().color(QPalette::Button))
                                                                     : priority->getColor();
    m_total->setText(QStringLiteral("%1: %2").arg(priority->getName(), number));
    m_total->SetBkColor(background);
    m_total->SetTextColor(ReadableTextColor(background));
}

void MachineTabs::UpdateButtons()
{
    m_buttonsEvaluated = true;
    const auto [first, last] = m_grid->SelectedRange();
    const bool rows = EditAllowed() && first >= 1 && last >= first;
    m_up->setEnabled(rows);
    m_down->setEnabled(rows);
    m_questionnaire->setEnabled(rows);
    ApplyGate();
}

void MachineTabs::OnNameEdited()
{
    const QString previous = m_machine.GetName();
    const QString name = m_name->text();
    if (!EditAllowed() || name.isEmpty() || name == previous) {
        m_name->setText(previous);
        return;
    }
    if (m_audit.MachineNameExists(name)) {
        MessageBox(AuditText("MSGBOX_MACHINEEXISTS", QStringLiteral("This machine already exist.")),
                   MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        m_name->setText(previous);
        m_name->setFocus();
        m_name->selectAll();
        return;
    }
    m_machine.SetName(name);
    setWindowTitle(name);
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            if (const int index = tabs->indexOf(this); index >= 0)
                tabs->setTabText(index, name);
            break;
        }
    SetModified();
    emit machineRenamed(name);
}

void MachineTabs::OnViewScore()
{
    if (EditAllowed())
        emit scoreLegendRequested();
}

void MachineTabs::OnQuestionnaire()
{
    if (!EditAllowed())
        return;
    auto [first, last] = m_grid->SelectedRange();
    if (!m_buttonsEvaluated || first < 1) {
        first = 1;
        last = m_grid->RowCount() - 1;
    }
    Questionnaire(*m_grid, m_audit, this).Run(first, last);
}

void MachineTabs::OnSummary()
{
    const CWaitCursor wait;
    CMovrekDoc* document = Document();
    const QString sheet = document ? AuditTransfer::SummaryName(*document) : QString();
    const QString second;
    if (m_audit.SaveAsXLSMachineSummary(&sheet, &second, m_machine) == 0)
        MessageBox(Text(MovrekUi, QStringLiteral("MSG_ERR_FILESAVE"),
                        QStringLiteral("Could not open file for writing, check you've writting permissions")),
                   MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

void MachineTabs::OnMoveUp()
{
    m_grid->MoveSelectedUp();
}

void MachineTabs::OnMoveDown()
{
    m_grid->MoveSelectedDown();
}

int MachineTabs::OnPictureCommand(int command, QWidget* button)
{
    const bool first = button == m_pictureButton1;
    if (!first && button != m_pictureButton2)
        return -1;
    if (command == CustomUICtrls::CMenuButtonImage::cmdSaveAs)
        return 0;
    if (!EditAllowed()) {
        ShowPictures();
        return 0;
    }
    auto* pictureButton = first ? m_pictureButton1 : m_pictureButton2;
    if (command == CustomUICtrls::CMenuButtonImage::cmdDelete)
        first ? m_machine.deleteMachinePic1() : m_machine.deleteMachinePic2();
    else
        first ? m_machine.SetMachinePic1(pictureButton->GetSelectedBitmap())
              : m_machine.SetMachinePic2(pictureButton->GetSelectedBitmap());
    SetModified();
    return 0;
}

bool MachineTabs::event(QEvent* event)
{
    if (event->type() == CustomUICtrls::CMenuButtonImageEvent::EventType()) {
        auto* report = static_cast<CustomUICtrls::CMenuButtonImageEvent*>(event);
        report->SetResult(OnPictureCommand(report->Command(), report->Button()));
        return true;
    }
    return QWidget::event(event);
}

// The page is no dialog: Enter and Escape must not close whatever holds it.
void MachineTabs::keyPressEvent(QKeyEvent* event)
{
    if (!ModuleSupport::SwallowClosingKey(event))
        QWidget::keyPressEvent(event);
}

void MachineTabs::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        UpdateButtons();
    QWidget::changeEvent(event);
}

} // namespace Audit
