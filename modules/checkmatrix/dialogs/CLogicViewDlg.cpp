#include "modules/checkmatrix/dialogs/CLogicViewDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListBoxST.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/ShownElementTag.h"
#include "riskui/DialogControls.h"
#include "serialization/SafeFormat.h"
#include "modules/checkmatrix/dialogs/ValidationDialogButtons.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace CheckMatrixModule;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutLogicBlock;
using RiskAssessmentUI::WithControlId;

namespace {

QFont largeStatusBarFont()
{
    QFont font = QApplication::font("QStatusBar");
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * 3 / 2);
    else
        font.setPointSize(font.pointSize() * 3 / 2);
    font.setWeight(QFont::Weight(750));
    return font;
}

QLabel* centredHeading(QLabel* label)
{
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

CLogicViewDlg::CLogicViewDlg(QWidget* parent)
    : QDialog(parent)
    , m_largeFont(largeStatusBarFont())
    , m_logics(WithControlId(new QComboBox(this), IDC_LOGICS))
    , m_expressionHeading(centredHeading(WithControlId(new QLabel(this), IDC_EXPRESSION_HEADING)))
    , m_expression(WithControlId(new QPlainTextEdit(this), IDC_EXPRESSION))
    , m_onHeading(centredHeading(WithControlId(new QLabel(QStringLiteral("SWITCH ON"), this), IDC_ON_HEADING)))
    , m_onList(WithControlId(new CustomUICtrls::CListBoxST(this), IDC_ON_LIST))
    , m_offHeading(centredHeading(WithControlId(new QLabel(QStringLiteral("SWITCH OFF"), this), IDC_OFF_HEADING)))
    , m_offList(WithControlId(new CustomUICtrls::CListBoxST(this), IDC_OFF_LIST))
    , m_okButton(WithControlId(new QPushButton(this), IDC_OK))
    , m_cancelButton(WithControlId(new QPushButton(this), IDC_CANCEL))
{
    m_expression->setReadOnly(true);
    m_expression->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_cancelButton->hide();

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_logics, 0, 0, 1, 2);
    grid->addWidget(m_expressionHeading, 1, 0, 1, 2);
    grid->addWidget(m_expression, 2, 0, 1, 2);
    grid->addWidget(m_onHeading, 3, 0);
    grid->addWidget(m_offHeading, 3, 1);
    grid->addWidget(m_onList, 4, 0);
    grid->addWidget(m_offList, 4, 1);
    grid->addLayout(ValidationDialogButtons(m_okButton, m_cancelButton), 5, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_logics, &QComboBox::currentIndexChanged, this, [this] { ShowSelectedLogic(); });
}

CLogicViewDlg::~CLogicViewDlg() = default;

void CLogicViewDlg::SetLogicBlocks(const LogicBlockList& blocks)
{
    m_blocks = blocks;
}

void CLogicViewDlg::SetImageList(const CImageList* images)
{
    m_images = images;
}

void CLogicViewDlg::showEvent(QShowEvent* event)
{
    if (!m_initialised)
        OnInitDialog();
    QDialog::showEvent(event);
}

void CLogicViewDlg::TranslateControls()
{
    setWindowTitle(Text(CheckMatrixUi, QStringLiteral("DLG_LOGICVIEW"), QStringLiteral("Logic viewer:")));
    m_expressionHeading->setText(Text(RodeUi, QStringLiteral("LABEL_STATIC_LEXP"), QStringLiteral("Logic Expression")));
    m_onHeading->setText(Text(RodeUi, QStringLiteral("LABEL_STATIC_SWONOUTS"), QStringLiteral("Outputs ON")));
    m_offHeading->setText(Text(RodeUi, QStringLiteral("LABEL_STATIC_SWOFFOUTS"), QStringLiteral("Outputs OFF")));
    TranslateValidationDialogButtons(m_okButton, m_cancelButton);
}

void CLogicViewDlg::OnInitDialog()
{
    m_initialised = true;
    TranslateControls();
    m_expression->setFont(m_largeFont);
    m_onList->SetImageList(m_images);
    m_offList->SetImageList(m_images);

    const QSignalBlocker quiet(m_logics);
    m_logics->clear();
    int position = 0;
    for (LayoutMatrixSpace::CLayoutObject* entry : m_blocks) {
        if (auto* block = dynamic_cast<CLayoutLogicBlock*>(entry))
            AddSortedLogicEntry(SafeFormat(QStringLiteral("%d - %s"), {qlonglong(block->GetId()), block->GetDescription()}),
                                position);
        ++position;
    }
    if (m_logics->count() > 0)
        m_logics->setCurrentIndex(0);
    ShowSelectedLogic();
}

void CLogicViewDlg::AddSortedLogicEntry(const QString& text, int position)
{
    int index = 0;
    while (index < m_logics->count() && QString::compare(m_logics->itemText(index), text, Qt::CaseInsensitive) <= 0)
        ++index;
    m_logics->insertItem(index, text, position);
}

void CLogicViewDlg::ShowSelectedLogic()
{
    const int selected = m_logics->currentIndex();
    if (selected < 0)
        return;
    const int position = m_logics->itemData(selected).toInt();
    auto* block = position >= 0 && position < int(m_blocks.size()) ? dynamic_cast<CLayoutLogicBlock*>(m_blocks[position])
                                                                  : nullptr;
    if (!block)
        return;
    m_expression->setPlainText(block->GetLogicExp().GetExpression());
    CValidationView* view = ValidationView();
    if (CMovrekDoc* document = view ? view->GetDocument() : nullptr) {
        m_driven.clear();
        document->LayoutGetOutputsForLogicBlock(block, m_driven);
    }
    FillOutputLists();
}

void CLogicViewDlg::FillOutputLists()
{
    m_onList->ResetContent();
    m_offList->ResetContent();
    CMovrekAppServices* services = Services();
    int position = 0;
    for (const LayoutMatrixSpace::LayoutElementAndContainer& record : m_driven) {
        const int recordPosition = position++;
        if (!record.element || !record.link)
            continue;
        CustomUICtrls::CListBoxST* list = nullptr;
        if (record.link->GetSWType() == CLayoutLink::LogicOnLink)
            list = m_onList;
        else if (record.link->GetSWType() == CLayoutLink::SwitchedOffLink)
            list = m_offList;
        if (!list)
            continue;
        const QString text = ShownElementTag(*record.element, record.container, record.element->GetId())
                             + QStringLiteral(" - ") + record.element->GetDescription();
        const int index =
            list->AddString(text, services ? services->LayoutElementIdToImgIndex(record.element->GetType()) : -1);
        list->SetItemData(index, recordPosition);
    }
}
