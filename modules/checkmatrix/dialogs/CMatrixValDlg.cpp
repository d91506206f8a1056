#include "modules/checkmatrix/dialogs/CMatrixValDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutTypedElement.h"
#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/ValidationDialogButtons.h"
#include "platform/ColorRef.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace CheckMatrixModule;
using CustomUICtrls::CListCtrlEx;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutLogicBlock;

namespace {

enum Column { ColTag = 0, ColSecond, ColThird };

constexpr quint32 OnColour = 0x00FF00;      // RGB(0, 255, 0)
constexpr quint32 OffColour = 0x0000FF;     // RGB(255, 0, 0)
constexpr quint32 UnknownColour = 0x808080; // RGB(128, 128, 128)

// Elements by their numbered tag; a logic block keeps its own ("L" and the id).
QString tagOf(const CLayoutElement& element)
{
    QString tag;
    const auto* typed = dynamic_cast<const LayoutMatrixSpace::CLayoutTypedElement*>(&element);
    if (typed && !element.IsLogicBlock())
        typed->GetTagId(tag, 0);
    else
        element.GetTagId(tag);
    return tag;
}

void setupList(CListCtrlEx* list, const std::vector<std::tuple<QString, int, int>>& columns)
{
    list->Reset();
    list->SetCheckBoxes(true);
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    int column = 0;
    for (const auto& [heading, width, format] : columns) {
        list->InsertColumn(column, heading, format, width);
        list->SetColumnSorting(column, CListCtrlEx::SortToggle, CListCtrlEx::ComparerStringNoCase);
        ++column;
    }
}

CLayoutLink* linkOfRow(const CListCtrlEx& list, int row)
{
    return reinterpret_cast<CLayoutLink*>(list.GetItemData(row));
}

} // namespace

CMatrixValDlg::CMatrixValDlg(QWidget* parent)
    : QDialog(parent)
    , m_tagLabel(new QLabel(QStringLiteral("Matrix Code:"), this))
    , m_tag(new QLineEdit(this))
    , m_descriptionLabel(new QLabel(QStringLiteral("Description:"), this))
    , m_description(new QPlainTextEdit(this))
    , m_outputsLabel(new QLabel(QStringLiteral("Outputs:"), this))
    , m_outputs(new CListCtrlEx(this))
    , m_logicLabel(new QLabel(QStringLiteral("Logic:"), this))
    , m_logic(new CListCtrlEx(this))
    , m_resetsLabel(new QLabel(QStringLiteral("Resets:"), this))
    , m_resets(new CListCtrlEx(this))
    , m_commentLabel(new QLabel(QStringLiteral("Comments:"), this))
    , m_commentEdit(new QPlainTextEdit(this))
    , m_functionalCheck(new QCheckBox(QStringLiteral("Element is functional"), this))
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
    , m_cancel(new CustomUICtrls::CMFCButtonEx(this))
{
    setWindowTitle(QStringLiteral("Safety Matrix Validation"));
    m_tag->setReadOnly(true);
    m_tag->setAlignment(Qt::AlignCenter);
    m_description->setReadOnly(true);
    BuildLayout();
    connect(m_ok, &QPushButton::clicked, this, &CMatrixValDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &CMatrixValDlg::reject);
}

CMatrixValDlg::~CMatrixValDlg() = default;

void CMatrixValDlg::SetElement(CLayoutElement* input)
{
    m_input = input;
}

void CMatrixValDlg::SetFunctional(int functional)
{
    m_functional = functional;
    m_functionalCheck->setChecked(functional != 0);
}

int CMatrixValDlg::GetFunctional() const
{
    return m_functional;
}

void CMatrixValDlg::SetComment(const QString& comment)
{
    m_comment = comment;
    m_commentEdit->setPlainText(comment);
}

QString CMatrixValDlg::GetComment() const
{
    return m_comment;
}

QString CMatrixValDlg::StateText(int state)
{
    switch (state) {
    case SwitchedDirectly:
    case CLayoutLink::LogicOnLink:
        return QStringLiteral("ON");
    case CLayoutLink::SwitchedOffLink:
        return QStringLiteral("OFF");
    case CLayoutLink::SwitchedOnLink:
        return QStringLiteral("?");
    default:
        return {};
    }
}

quint32 CMatrixValDlg::StateColour(int state)
{
    switch (state) {
    case CLayoutLink::SwitchedOffLink:
        return OffColour;
    case CLayoutLink::SwitchedOnLink:
        return UnknownColour;
    default:
        return OnColour;
    }
}

void CMatrixValDlg::BuildLayout()
{
    const std::pair<QWidget*, int> ids[] = {
        {m_ok, IDC_OK},
        {m_cancel, IDC_CANCEL},
        {m_tag, IDC_TAG},
        {m_description, IDC_DESCRIPTION},
        {m_tagLabel, IDC_STATICTAG},
        {m_descriptionLabel, IDC_STATICDESC},
        {m_outputs, IDC_OUTPUTS},
        {m_outputsLabel, IDC_STATICOUTPUTS},
        {m_logicLabel, IDC_STATICLOGIC},
        {m_logic, IDC_LOGIC},
        {m_resetsLabel, IDC_STATICRESETS},
        {m_resets, IDC_RESETS},
        {m_commentLabel, IDC_STATICCOMMENT},
        {m_commentEdit, IDC_COMMENT},
        {m_functionalCheck, IDC_FUNCTIONAL},
    };
    for (const auto& [control, id] : ids)
        control->setObjectName(QString::number(id));

    auto* header = new QGridLayout;
    header->addWidget(m_tagLabel, 0, 0);
    header->addWidget(m_tag, 0, 1);
    header->addWidget(m_descriptionLabel, 1, 0, Qt::AlignTop);
    header->addWidget(m_description, 1, 1);
    m_description->setMaximumHeight(60);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    for (auto [label, list] : {std::pair{m_outputsLabel, m_outputs}, std::pair{m_logicLabel, m_logic},
                               std::pair{m_resetsLabel, m_resets}}) {
        layout->addWidget(label);
        layout->addWidget(list, 1);
    }
    layout->addWidget(m_commentLabel);
    layout->addWidget(m_commentEdit);
    layout->addWidget(m_functionalCheck);
    layout->addLayout(ValidationDialogButtons(m_ok, m_cancel));
}

void CMatrixValDlg::showEvent(QShowEvent* event)
{
    OnInitDialog();
    QDialog::showEvent(event);
}

void CMatrixValDlg::OnInitDialog()
{
    if (m_initialised)
        return;
    m_initialised = true;
    if (const CMovrekAppServices* services = Services()) {
        const QFont font = services->GetFont();
        for (QWidget* control : std::initializer_list<QWidget*>{m_tagLabel, m_outputsLabel, m_logicLabel,
                                                                m_resetsLabel, m_tag})
            control->setFont(font);
    }
    SetupMatrixLists();
    if (m_input) {
        m_tag->setText(tagOf(*m_input));
        m_description->setPlainText(m_input->GetDescription());
    }
    TranslateControls();
    FillMatrixLists();
}

void CMatrixValDlg::SetupMatrixLists()
{
    const QString tag = Text(CheckMatrixUi, QStringLiteral("COL_TAG"), QStringLiteral("Tag"));
    const QString description = Text(RodeUi, QStringLiteral("LABEL_FUNCDESC"), QStringLiteral("Functional Description"));
    // The resets' block column is headed by the logic label as it stands before the lookups.
    const QString logic = m_logicLabel->text().remove(QLatin1Char(':'));
    setupList(m_outputs, {{tag, 75, CListCtrlEx::FormatCenter},
                          {description, 325, CListCtrlEx::FormatLeft},
                          {Text(CheckMatrixUi, QStringLiteral("COL_STATUS"), QStringLiteral("Status")), 50,
                           CListCtrlEx::FormatCenter}});
    setupList(m_logic, {{tag, 75, CListCtrlEx::FormatCenter},
                        {Text(CheckMatrixUi, QStringLiteral("COL_EXP"), QStringLiteral("Expression")), 250,
                         CListCtrlEx::FormatLeft},
                        {description, 125, CListCtrlEx::FormatLeft}});
    setupList(m_resets, {{tag, 75, CListCtrlEx::FormatCenter},
                         {description, 100, CListCtrlEx::FormatLeft},
                         {logic, 100, CListCtrlEx::FormatLeft}});
}

void CMatrixValDlg::TranslateControls()
{
    setWindowTitle(Text(CheckMatrixUi, QStringLiteral("DLG_CAPVALMATRIX"), windowTitle()));
    SetTextByKey(m_tagLabel, RodeUi, QStringLiteral("COL_MATRIX"), QStringLiteral(":"));
    SetTextByKey(m_descriptionLabel, RodeUi, QStringLiteral("LABEL_FUNCDESC"), QStringLiteral(":"));
    SetTextByKey(m_outputsLabel, CheckMatrixUi, QStringLiteral("LABEL_OUTPUTS"));
    SetTextByKey(m_logicLabel, CheckMatrixUi, QStringLiteral("LABEL_LOGIC"));
    SetTextByKey(m_resetsLabel, CheckMatrixUi, QStringLiteral("LABEL_RESETS"));
    SetTextByKey(m_commentLabel, CheckMatrixUi, QStringLiteral("LABEL_COMMENTS"));
    SetTextByKey(m_functionalCheck, CheckMatrixUi, QStringLiteral("CHECK_FUNCTIONAL"));
    TranslateValidationDialogButtons(m_ok, m_cancel);
    m_directText.clear();
    LookupText(CheckMatrixUi, QStringLiteral("LABEL_DIRECT"), m_directText);
}

CMovrekDoc* CMatrixValDlg::Document() const
{
    const CValidationView* view = ValidationView();
    return view ? view->GetDocument() : nullptr;
}

void CMatrixValDlg::FillMatrixLists()
{
    CMovrekDoc* document = Document();
    if (!document || !m_input)
        return;
    for (CListCtrlEx* list : {m_outputs, m_logic, m_resets})
        list->DeleteAllItems();
    std::vector<CLayoutLink*> links;
    document->LayoutGetLinksForElement(m_input, links, 1, 1);
    for (CLayoutLink* link : links) {
        CLayoutElement* first = link->GetInputElement();
        CLayoutElement* second = link->GetOutputElement();
        if (first == m_input && second) {
            if (second->IsLogicBlock())
                AddLogicRow(second, link);
            else if (second->IsOutput())
                AddOutputRow(second, SwitchedDirectly, link);
        } else if (second == m_input && first) {
            if (first->IsReset())
                AddResetRow(first, nullptr, link);
            else if (first->IsLogicBlock())
                AddLogicRow(first, link);
            else if (first->IsOutput())
                AddOutputRow(first, SwitchedDirectly, link);
        }
    }
}

int CMatrixValDlg::AddLinkRow(CListCtrlEx* list, const CLayoutElement& element, const QString& description,
                              CLayoutLink* link, bool tagColour)
{
    const int row = list->InsertItem(list->GetItemCount(), tagOf(element));
    list->SetItemText(row, ColSecond, description);
    list->SetItemData(row, reinterpret_cast<quintptr>(link));
    list->SetCheck(row, link->GetValidation() != 0);
    if (tagColour)
        list->SetCellColors(row, ColTag, element.GetLabelColor(), RGBValue(0, 0, 0));
    return row;
}

int CMatrixValDlg::AddOutputRow(CLayoutElement* output, int state, CLayoutLink* link)
{
    const int row = AddLinkRow(m_outputs, *output, output->GetDescription(), link, true);
    m_outputs->SetItemText(row, ColThird, StateText(state));
    m_outputs->SetCellColors(row, ColThird, StateColour(state), RGBValue(0, 0, 0));
    return row;
}

int CMatrixValDlg::AddLogicRow(CLayoutElement* element, CLayoutLink* link)
{
    auto* block = dynamic_cast<CLayoutLogicBlock*>(element);
    if (!block)
        return -1;
    CMovrekDoc* document = Document();
    QString expression;
    block->GetLogicExp().ComputeExp(expression);
    std::vector<CLayoutLink*> blockLinks;
    block->GetLinks(&document->GetLayoutLinkLst(), blockLinks, 0);
    if (block->IsResetLogicBlock()) {
        for (CLayoutLink* blockLink : blockLinks)
            if (blockLink->GetOutputElement() == block && blockLink->GetInputElement() &&
                blockLink->GetInputElement()->IsReset())
                AddResetRow(blockLink->GetInputElement(), block, blockLink);
    } else {
        QString on;
        QString off;
        if (CValidationView* view = ValidationView())
            view->GetOnOffsOuts(document, block, on, off);
        if (!on.isEmpty())
            expression += QStringLiteral(" > ON(") + on + QLatin1Char(')');
        if (!off.isEmpty())
            expression += QStringLiteral(", OFF(") + off + QLatin1Char(')');
        for (CLayoutLink* blockLink : blockLinks)
            if (blockLink->GetOutputElement() && blockLink->GetOutputElement()->IsOutput())
                AddOutputRow(blockLink->GetOutputElement(), blockLink->GetSWType(), blockLink);
    }
    const int row = AddLinkRow(m_logic, *block, expression, link, false);
    m_logic->SetItemText(row, ColThird, block->GetDescription());
    return row;
}

int CMatrixValDlg::AddResetRow(CLayoutElement* reset, CLayoutLogicBlock* block, CLayoutLink* link)
{
    if (!reset->IsReset())
        return -1;
    const int row = AddLinkRow(m_resets, *reset, reset->GetDescription(), link, true);
    m_resets->SetItemText(row, ColThird, block ? tagOf(*block) : m_directText);
    return row;
}

void CMatrixValDlg::OnOK()
{
    m_functional = m_functionalCheck->isChecked() ? 1 : 0;
    m_comment = m_commentEdit->toPlainText();
    if (Document()) {
        CValidationView* view = ValidationView();
        const auto writeChecks = [view](const CListCtrlEx& list, const auto& reEvaluate) {
            for (int row = 0; row < list.GetItemCount(); ++row) {
                CLayoutLink* link = linkOfRow(list, row);
                link->SetValidation(list.GetCheck(row) ? 1 : 0);
                reEvaluate(link);
                view->InvalidateElementRect(link);
            }
        };
        writeChecks(*m_outputs, [this](CLayoutLink* link) { UpdateElementValidated(link->GetOutputElement()); });
        writeChecks(*m_resets, [this](CLayoutLink* link) { UpdateElementValidated(link->GetInputElement()); });
        writeChecks(*m_logic, [this](CLayoutLink* link) {
            if (link->GetInputElement() && link->GetInputElement()->IsLogicBlock())
                UpdateElementValidated(link->GetInputElement());
        });
    }
    accept();
}

void CMatrixValDlg::UpdateElementValidated(CLayoutElement* element)
{
    auto* typed = dynamic_cast<LayoutMatrixSpace::CLayoutTypedElement*>(element);
    CMovrekDoc* document = Document();
    if (!typed || !document)
        return;
    std::vector<CLayoutLink*> links;
    document->LayoutGetLinksForElement(typed, links, 1, 1);
    const bool all = std::all_of(links.begin(), links.end(), [](const CLayoutLink* link) { return link->GetValidation() != 0; });
    typed->SetFuncValidation(all ? 1 : 0);
    if (CValidationView* view = ValidationView())
        view->InvalidateElementRect(typed);
}
