#include "modules/reqmatrix/dialogs/CLogicBlockEditorBase.h"

#include "app/CMovrekAppServices.h"
#include "controls/CScrollPanel.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutPLC.h"
#include "layoutui/CElementLinkEditDlg.h"
#include "layoutui/CLayoutViewBasic.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskui/DialogControls.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using LayoutMatrixSpace::CLayoutElement;

namespace LayoutMatrixUI {

namespace {
constexpr long NoPLC = -1;
constexpr int NoAccessPoint = -1;

// The first entry of the access point and PLC lists.
QString notAssignedText()
{
    return ReqMatrixModule::Text(ReqMatrixModule::RodeUi, QStringLiteral("ZONE_NONE"), QStringLiteral("<Not assigned>"));
}
} // namespace

CLogicBlockEditorBase::CLogicBlockEditorBase(unsigned templateId, CLogicExpressionCalculator::Editor editor,
                                             QWidget* parent)
    : CDialogExPos(templateId, parent)
    , m_calculator(new CLogicExpressionCalculator(editor, this))
    , m_expressionStep(new QLabel(QStringLiteral("Step 1 - First you need to build the logical expression wich triggers "
                                                 "the outputs. Use the calculator below to help you build the expression."),
                                  this))
    , m_conditionStep(new QLabel(this))
    , m_nameLabel(new QLabel(QStringLiteral("Logic Block Name:"), this))
    , m_name(new QLineEdit(this))
    , m_accessPointLabel(new QLabel(QStringLiteral("Access Point:"), this))
    , m_accessPoints(new QComboBox(this))
    , m_plcs(new QComboBox(this))
    , m_condition(new QLineEdit(this))
    , m_ownArea(new QVBoxLayout)
    , m_addLinks(new QPushButton(this))
    , m_deleteLinks(new QPushButton(this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
    , m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setWindowTitle(QStringLiteral("Logic Block Editor"));
    m_name->setObjectName(QStringLiteral("name"));
    m_accessPoints->setObjectName(QStringLiteral("accessPoint"));
    m_plcs->setObjectName(QStringLiteral("plc"));
    m_condition->setObjectName(QStringLiteral("condition"));
    m_addLinks->setObjectName(QStringLiteral("addLinks"));
    m_deleteLinks->setObjectName(QStringLiteral("deleteLinks"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_expressionStep->setWordWrap(true);
    m_conditionStep->setWordWrap(true);
    m_ok->setDefault(true);
    m_cancel->hide();

    auto* fields = new QFormLayout;
    fields->addRow(m_nameLabel, m_name);
    fields->addRow(m_accessPointLabel, m_accessPoints);
    fields->addRow(QStringLiteral("PLC:"), m_plcs);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addLinks);
    buttons->addWidget(m_deleteLinks);
    buttons->addStretch();
    buttons->addLayout(RiskAssessmentUI::OkCancelRow(m_ok, m_cancel));
    // The calculator and the editor's own lists scroll: together they are taller than a small
    // screen, and the condition and the buttons below them must stay in reach.
    auto* body = new QVBoxLayout;
    body->addLayout(fields);
    body->addWidget(m_calculator, 1);
    body->addLayout(m_ownArea, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_expressionStep);
    layout->addWidget(new CustomUICtrls::CScrollPanel(body, this), 1);
    layout->addWidget(m_conditionStep);
    layout->addWidget(m_condition);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &CLogicBlockEditorBase::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CLogicBlockEditorBase::reject);
    connect(m_addLinks, &QPushButton::clicked, this, &CLogicBlockEditorBase::OnAddLinks);
    connect(m_deleteLinks, &QPushButton::clicked, this, &CLogicBlockEditorBase::OnDeleteLinks);
    connect(m_calculator, &CLogicExpressionCalculator::VerifyFinished, m_ok, &QPushButton::setEnabled);
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& name) {
        if (m_block)
            m_block->SetDescription(name);
    });
    connect(m_condition, &QLineEdit::textEdited, this, [this](const QString& condition) {
        if (m_block)
            m_block->SetCondition(condition);
    });
    connect(m_accessPoints, &QComboBox::activated, this, [this](int index) {
        if (m_block)
            m_block->SetAccessPointId(m_accessPoints->itemData(index).toInt(), 0);
    });
    connect(m_plcs, &QComboBox::activated, this, [this](int index) {
        if (m_block)
            m_block->SetPLC(index < 0 ? NoPLC : m_plcs->itemData(index).toLongLong(), 1);
    });
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CLogicBlockEditorBase::~CLogicBlockEditorBase() = default;

void CLogicBlockEditorBase::OnInitDialog()
{
    // The editors change the block at once: who may not change the project gets no block to edit.
    if (!m_block || !ReqMatrixModule::EditAllowed(m_document)) {
        m_block = nullptr;
        // Closed from the event loop: a modal loop that has not begun yet would miss the close.
        QMetaObject::invokeMethod(this, [this] { done(Rejected); }, Qt::QueuedConnection);
        return;
    }
    if (const CMovrekAppServices* services = ReqMatrixModule::Services()) {
        for (QWidget* text : {static_cast<QWidget*>(m_expressionStep), static_cast<QWidget*>(m_conditionStep),
                              static_cast<QWidget*>(m_nameLabel)})
            text->setFont(services->GetFont());
    }
    m_condition->setText(m_block->GetCondition());
    translateTexts();
    m_name->setText(m_block->GetDescription());
    m_calculator->SetBlock(m_document, m_block);
    FillLinkedLists();
    m_name->setFocus();
    fillAccessPoints();
    fillPLCs();
}

void CLogicBlockEditorBase::setVisible(bool visible)
{
    const bool opening = visible && !isVisible();
    CDialogExPos::setVisible(visible);
    // Showing a dialog selects the whole text of the field that has the focus; the name is
    // edited from its end instead.
    if (opening && focusWidget() == m_name) {
        m_name->deselect();
        m_name->end(false);
    }
}

void CLogicBlockEditorBase::translateTexts()
{
    using namespace ReqMatrixModule;
    QString title = windowTitle();
    if (LookupText(RodeUi, QStringLiteral("DLG_CAPLOGICBLOCK"), title))
        setWindowTitle(QStringLiteral("%1 ( ID: %2 )").arg(title).arg(m_block->GetId()));
    SetTextByKey(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    SetTextByKey(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    SetTextByKey(m_expressionStep, RodeUi, QStringLiteral("LABEL_STATICSTEP1"));
    SetTextByKey(m_nameLabel, RodeUi, QStringLiteral("LABEL_LBLNAME"));
    QString zone;
    if (LookupText(RodeUi, QStringLiteral("COL_ZONE"), zone))
        m_accessPointLabel->setText(zone + QLatin1Char(':'));
    m_addLinks->setText(Text(RodeUi, QStringLiteral("BT_ADDLINKS"), QStringLiteral("Add Links")));
    m_deleteLinks->setText(Text(RodeUi, QStringLiteral("BT_DELETELINKS"), QStringLiteral("Delete Links")));
    TranslateOwnTexts();
}

void CLogicBlockEditorBase::fillAccessPoints()
{
    m_accessPoints->clear();
    m_accessPoints->addItem(notAssignedText(), NoAccessPoint);
    const RisksAssessmentSpace::CAccessPoints& points = m_document->GetAccessPointsArray();
    for (int i = 0; i < points.GetCount(); ++i) {
        const RisksAssessmentSpace::CRiskZone* point = points.GetAt(i);
        m_accessPoints->addItem(QString::asprintf("%02d - ", point->GetID()) + point->GetDescription(), point->GetID());
    }
    m_accessPoints->setCurrentIndex(m_accessPoints->findData(m_block->GetAccessPointId()));
    ReqMatrixModule::SetComboDropWidth(*m_accessPoints);
}

void CLogicBlockEditorBase::fillPLCs()
{
    m_plcs->clear();
    m_plcs->addItem(notAssignedText(), qlonglong(NoPLC));
    LayoutMatrixSpace::CLayoutObjectList plcs;
    m_document->LayoutGetPLCLst(plcs);
    for (LayoutMatrixSpace::CLayoutObject* object : plcs) {
        const auto* plc = static_cast<const CLayoutElement*>(object);
        m_plcs->addItem(QStringLiteral("%1 - %2").arg(plc->GetId()).arg(plc->GetDescription()), qlonglong(plc->GetId()));
    }
    const int selected = m_plcs->findData(qlonglong(m_block->GetPLC()));
    if (selected < 0) {
        ReqMatrixModule::MessageBox(QStringLiteral("This logic block is attached to a non existing PLC."),
                                    MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        m_block->SetPLC(NoPLC, 1);
    }
    m_plcs->setCurrentIndex(std::max(selected, 0));
    ReqMatrixModule::SetComboDropWidth(*m_plcs);
}

CLayoutViewBasic* CLogicBlockEditorBase::layoutView()
{
    return qobject_cast<CLayoutViewBasic*>(g_pMatrixObj.data());
}

void CLogicBlockEditorBase::redrawLayoutView()
{
    if (CLayoutViewBasic* view = layoutView())
        view->viewport()->update();
}

QListWidgetItem* CLogicBlockEditorBase::elementItem(const CLayoutElement& element)
{
    auto* item = new QListWidgetItem(QStringLiteral("%1 - %2").arg(
        element.ComposeTag(CMovrekDoc::LayoutGetLabelDisplayOpt(), nullptr), element.GetDescription()));
    if (CMovrekAppServices* services = ReqMatrixModule::Services())
        item->setIcon(services->GetLayoutElementsImageList().Icon(services->LayoutElementIdToImgIndex(element.GetType())));
    return item;
}

void CLogicBlockEditorBase::refillLinks()
{
    m_calculator->FillInputOperands();
    FillLinkedLists();
}

void CLogicBlockEditorBase::OnAddLinks()
{
    CLayoutViewBasic* view = layoutView();
    if (!m_block || !view || !view->OnSelectLink(m_block, this))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    refillLinks();
    QApplication::restoreOverrideCursor();
}

void CLogicBlockEditorBase::OnDeleteLinks()
{
    if (!m_document || !m_block)
        return;
    CElementLinkEditDlg links(this);
    links.SetDocument(m_document);
    links.SetElement(m_block);
    ReqMatrixModule::RunModal(links);
    refillLinks();
}

void CLogicBlockEditorBase::accept()
{
    if (!m_block) {
        reject();
        return;
    }
    if (m_calculator->CheckValidity() != 1) {
        ReqMatrixModule::MessageBox(
            ReqMatrixModule::Text(ReqMatrixModule::RodeUi, QStringLiteral("MSG_INVEXP"),
                                  QStringLiteral("The entered expression is invalid. Verify that the expression is not empty.")),
            MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    m_block->SetDescription(m_name->text());
    if (!LinksAssigned()) {
        ReqMatrixModule::MessageBox(
            ReqMatrixModule::Text(ReqMatrixModule::RodeUi, QStringLiteral("MSG_INVOUTINUSE"),
                                  QStringLiteral("Non all the outputs are assigned to a conmutation list ON/OFF.")),
            MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    CDialogExPos::accept();
}

void CLogicBlockEditorBase::reject()
{
    if (m_block) {
        m_block->SetDescription(m_name->text());
        const bool valid = m_calculator->CheckValidity() != 0 && LinksAssigned();
        m_block->SetValidStatus(valid ? 1 : 0);
        const int index = m_accessPoints->currentIndex();
        m_block->SetAccessPointId(index < 0 ? NoAccessPoint : m_accessPoints->itemData(index).toInt(), 0);
    }
    CDialogExPos::reject();
}

} // namespace LayoutMatrixUI
