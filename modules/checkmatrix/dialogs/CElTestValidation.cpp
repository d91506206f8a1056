#include "modules/checkmatrix/dialogs/CElTestValidation.h"

#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/COutputFeedbackInfo.h"
#include "layoutui/DeviceDialogTexts.h"
#include "layoutui/ElementBlockList.h"
#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CElViewParamsDlg.h"
#include "modules/checkmatrix/dialogs/CTestValidationGrid.h"
#include "modules/checkmatrix/dialogs/ValidationDialogButtons.h"
#include "modules/checkmatrix/dialogs/ValidationNoteControls.h"
#include "modules/checkmatrix/dialogs/ShownElementTag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace LayoutMatrixSpace;
using CustomUICtrls::CListCtrlEx;
using namespace CheckMatrixModule;

namespace {

constexpr int PlcParamsBitmap = 2005;

CValidableElement* validableOf(CLayoutElement* element)
{
    return dynamic_cast<CValidableElement*>(element);
}

// Outputs and auxiliary relays carry a feedback validation; other elements none.
COutputFeedbackInfo* feedbackOf(CLayoutElement* element)
{
    return element && (element->IsOutput() || element->IsAuxRelay()) ? dynamic_cast<COutputFeedbackInfo*>(element)
                                                                       : nullptr;
}

} // namespace

CElTestValidation::CElTestValidation(CMovrekDoc* document, QWidget* parent)
    : QDialog(parent)
    , m_document(document)
    , m_containerLabel(new QLabel(QStringLiteral("Contained elements:"), this))
    , m_contained(new QComboBox(this))
    , m_pictureCtrl(new CustomUICtrls::CStaticPicture(this))
    , m_info(new CListCtrlEx(this))
    , m_drawing(new QCheckBox(this))
    , m_software(new QCheckBox(this))
    , m_feedback(new QCheckBox(this))
    , m_plcParams(new CustomUICtrls::CMFCButtonEx(this))
    , m_grid(new CTestValidationGrid(Text(RodeUi, QStringLiteral("COL_DESC"), QStringLiteral("Description")), this))
    , m_testCommentLabel(new QLabel(this))
    , m_testComment(new QPlainTextEdit(this))
    , m_otherCommentLabel(new QLabel(this))
    , m_otherComment(new QPlainTextEdit(this))
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
    , m_cancel(new CustomUICtrls::CMFCButtonEx(this))
{
    DeviceDialogTexts::NameControls(
        {{this, IDD}, {m_containerLabel, IDC_CONTAINER_LABEL}, {m_contained, IDC_CONTAINED},
         {m_pictureCtrl, IDC_PICTURE}, {m_info, IDC_INFO}, {m_drawing, IDC_DRAWING}, {m_software, IDC_SOFTWARE},
         {m_feedback, IDC_FEEDBACK}, {m_plcParams, IDC_PLC_PARAMS}, {m_grid, IDC_GRID},
         {m_testCommentLabel, IDC_TESTCOMMENT_LABEL}, {m_testComment, IDC_TESTCOMMENT},
         {m_otherCommentLabel, IDC_OTHERCOMMENT_LABEL}, {m_otherComment, IDC_OTHERCOMMENT}, {m_ok, IDC_OK},
         {m_cancel, IDC_CANCEL}});
    m_plcParams->setText(QStringLiteral("View PLC parameters"));
    m_plcParams->setIcon(Icon(PlcParamsBitmap));
    m_feedback->setVisible(false);
    m_cancel->setVisible(false);
    BuildLayout();

    connect(m_contained, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeContainedElement(); });
    connect(m_plcParams, &QPushButton::clicked, this, &CElTestValidation::OnViewPlcParameters);
    connect(m_ok, &QPushButton::clicked, this, &CElTestValidation::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CElTestValidation::reject);
}

CElTestValidation::~CElTestValidation() = default;

void CElTestValidation::BuildLayout()
{
    setSizeGripEnabled(true);
    setMinimumSize(550, 350);
    resize(580, 595);
    auto* checks = new QVBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_drawing, m_software, m_feedback, m_plcParams})
        checks->addWidget(widget);
    checks->addStretch(1);
    auto* top = new QGridLayout;
    top->addWidget(m_containerLabel, 0, 0);
    top->addWidget(m_contained, 0, 1);
    top->addWidget(m_pictureCtrl, 1, 0);
    top->addWidget(m_info, 1, 1);
    top->addLayout(checks, 0, 2, 2, 1);
    top->setColumnStretch(1, 1);
    m_pictureCtrl->setFixedSize(96, 96);
    m_info->setMaximumHeight(110);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_testCommentLabel, m_testComment, m_otherCommentLabel, m_otherComment})
        layout->addWidget(widget);
    m_testComment->setMaximumHeight(60);
    m_otherComment->setMaximumHeight(60);
    layout->addLayout(ValidationDialogButtons(m_ok, m_cancel));
}

void CElTestValidation::SetElement(CLayoutElement* element) { m_element = element; }

void CElTestValidation::SetValidationMethod(int method) { m_validationMethod = method; }

void CElTestValidation::showEvent(QShowEvent* event)
{
    if (!m_initialised)
        OnInitDialog();
    QDialog::showEvent(event);
}

bool CElTestValidation::OnInitDialog()
{
    m_initialised = true;
    TranslateControls();
    m_grid->SetWritable(MayEdit());
    SetupInfoList();
    ShowPicture(m_element);
    if (!m_element)
        return false;

    QString caption = Text(CheckMatrixUi, QStringLiteral("DLG_CAP_ELTESTVAL"), QStringLiteral("Element Test Validations"));
    QString tag;
    const bool isContainer = m_element->IsContainer();
    m_contained->setEnabled(isContainer);
    m_containerLabel->setEnabled(isContainer);
    if (isContainer) {
        m_container = static_cast<CLayoutContainer*>(m_element);
        m_element = nullptr;
        m_container->GetTagId(tag, 0);
        caption = CaptionForElement(caption, tag, m_container->GetDescription());
    } else {
        m_validable = validableOf(m_element);
        if (m_element->IsPLC() || m_element->IsSafetyRelay()) {
            m_plcParams->setEnabled(false);
            m_plcParams->setVisible(false);
        }
        m_element->GetTagId(tag);
        caption = CaptionForElement(caption, tag, m_element->GetDescription());
        FillElementInfo();
    }
    setWindowTitle(caption);
    // The second check box of a safety relay confirms its device configuration.
    m_software->setText(m_element && m_element->IsSafetyRelay()
                            ? Text(CheckMatrixUi, QStringLiteral("CHECK_DC"), QStringLiteral("Device Configuration:"))
                            : Text(CheckMatrixUi, QStringLiteral("CHECK_SV"), QStringLiteral("Software Validation:")));
    FillContainedElements();
    ShowTests();
    LoadChecksAndComments();
    return true;
}

void CElTestValidation::TranslateControls()
{
    m_containerLabel->setText(Text(RodeUi, QStringLiteral("LABEL_CONTAINERHDR"), QStringLiteral("Contained elements:")));
    m_feedback->setText(Text(CheckMatrixUi, QStringLiteral("CHECK_FBACK"), QStringLiteral("Feedback Validation:")));
    SetTextByKey(m_plcParams, RodeUi, QStringLiteral("BT_PLCCFG"));
    Notes().Translate();
    TranslateValidationDialogButtons(m_ok, m_cancel);
}

void CElTestValidation::SetupInfoList()
{
    m_infoLabels = {Text(RodeUi, QStringLiteral("COL_CODE"), QStringLiteral("Code")) + QLatin1Char(':'),
                    Text(RodeUi, QStringLiteral("LABEL_USERCODE"), QStringLiteral("User Code")),
                    Text(RodeUi, QStringLiteral("COL_MANU"), QStringLiteral("Manufacturer:")),
                    Text(RodeUi, QStringLiteral("COL_REF"), QStringLiteral("Reference:"))};
    m_info->Reset();
    m_info->InsertColumn(0, Text(RodeUi, QStringLiteral("COL_PROP"), QStringLiteral("Property")), CListCtrlEx::FormatLeft,
                         150);
    m_info->InsertColumn(1, Text(RodeUi, QStringLiteral("COL_VAL"), QStringLiteral("Value")), CListCtrlEx::FormatLeft,
                         250);
    m_info->SetColumnReadOnly(0);
    m_info->SetColumnReadOnly(1);
}

void CElTestValidation::ShowPicture(CLayoutElement* element)
{
    // Inside a container an element is shown by its own picture: the drawing shows the container.
    const auto* image = element && element->GetContainer() ? dynamic_cast<CElementImage*>(element) : nullptr;
    if (image && image->GetImage())
        m_pictureCtrl->SetImage(image->GetImage());
    else if (element && ValidationView())
        ShowElementDrawing(element);
    else
        m_pictureCtrl->RemovePicture();
}

void CElTestValidation::ShowElementDrawing(CLayoutElement* element)
{
    const CLayoutObjectList alone{element};
    QRect box;
    CValidationView::GetElementsBoundBox(&alone, box);
    // The view records its drawings as SVG: the preview renders it into the picture.
    LayoutMatrixUI::ElementBlockList::DrawPreview(ValidationView(), QSize(0, 0), box.adjusted(-2, -2, 2, 2), alone, 0,
                                                  m_picture, m_pictureCtrl);
}

void CElTestValidation::FillElementInfo()
{
    m_info->DeleteAllItems();
    if (!m_element)
        return;
    QString tag;
    m_element->GetTagId(tag);
    const bool typed = m_element->IsTypedElement();
    const std::pair<int, QString> rows[] = {{0, tag},
                                            {1, typed ? m_element->GetUserCode() : QString()},
                                            {2, m_element->GetManufacturer()},
                                            {3, m_element->GetProductRef()}};
    for (const auto& [label, value] : rows) {
        if (label == 1 && !typed)
            continue;
        const int row = m_info->InsertItem(m_info->GetItemCount(), m_infoLabels.at(label));
        m_info->SetItemText(row, 1, value);
    }
    m_info->SetColumnWidthAuto(-1, true);
}

void CElTestValidation::FillContainedElements()
{
    const QSignalBlocker quiet(m_contained);
    m_contained->clear();
    if (!m_container)
        return;
    int position = 0;
    for (CLayoutElement* element : m_container->GetContainedElements()) {
        if (validableOf(element)) {
            m_contained->addItem(ShownElementTag(*element, m_container, element->GetId()) + QStringLiteral(" - ")
                                     + element->GetDescription(),
                                 position);
        }
        ++position;
    }
    if (m_contained->count() > 0) {
        m_contained->setCurrentIndex(0);
        OnSelchangeContainedElement();
    }
}

void CElTestValidation::OnSelchangeContainedElement()
{
    if (m_contained->currentIndex() < 0 || !m_container) {
        m_element = nullptr;
        m_validable = nullptr;
        return;
    }
    // The element left is judged by its tests now: its statuses may have changed while shown.
    if (m_lastShown >= 0)
        SaveToElement();
    const int position = m_contained->currentData().toInt();
    const std::vector<CLayoutElement*> elements = m_container->GetContainedElements();
    m_element = position < int(elements.size()) ? elements[std::size_t(position)] : nullptr;
    if (auto* typed = dynamic_cast<CLayoutTypedElement*>(m_element)) {
        ShowPicture(m_element);
        m_plcParams->setEnabled(typed->GetPLC() >= 0);
    }
    m_validable = validableOf(m_element);
    FillElementInfo();
    ShowTests();
    LoadChecksAndComments();
    m_lastShown = position;
}

void CElTestValidation::LoadChecksAndComments()
{
    const bool shown = m_validable && m_element;
    const COutputFeedbackInfo* feedback = feedbackOf(m_element);
    Notes().Load(shown ? m_validable : nullptr);
    m_feedback->setChecked(shown && feedback && feedback->GetFeebackVal());
    const bool editable = MayEdit();
    for (QWidget* widget : std::initializer_list<QWidget*>{m_drawing, m_software, m_feedback})
        widget->setEnabled(editable);
    m_testComment->setReadOnly(!editable);
    m_otherComment->setReadOnly(!editable);
}

void CElTestValidation::StoreChecksAndComments()
{
    Notes().Store(*m_validable);
    if (COutputFeedbackInfo* feedback = feedbackOf(m_element))
        feedback->SetFeedbackVal(m_feedback->isChecked() ? 1 : 0);
}

void CElTestValidation::SaveToElement()
{
    if (!m_validable || !m_element || !MayEdit())
        return;
    StoreChecksAndComments();
    if (feedbackOf(m_element))
        m_validable->SetFuncValidation(m_validable->HasValTestCompleted() ? 1 : 0);
    if (m_element->IsPLC() || m_element->IsSafetyRelay())
        m_validable->SetFuncValidation(m_validable->HasValTestCompleted() && m_validable->GetDrawingValidation() &&
                                               m_validable->GetSoftValidation()
                                           ? 1
                                           : 0);
}

void CElTestValidation::accept()
{
    SaveToElement();
    QDialog::accept();
}

void CElTestValidation::OnViewPlcParameters()
{
    auto* typed = dynamic_cast<CLayoutTypedElement*>(m_element);
    if (!typed || !(typed->IsOutput() || typed->IsInput() || typed->IsAuxRelay()))
        return;
    CElViewParamsDlg parameters(this);
    parameters.SetData(CElViewParamsDlg::FindPlcById(m_document, typed->GetPLC()), typed, typed->GetPLCParams());
    RunModal(parameters);
}

void CElTestValidation::ShowTests()
{
    m_grid->ShowTests(m_validable ? &m_validable->GetValidationParams() : nullptr,
                      CTestValidationGrid::MethodFilter(m_validationMethod));
}

ValidationNoteControls CElTestValidation::Notes() const
{
    return {m_testCommentLabel, m_testComment, m_otherCommentLabel, m_otherComment, m_drawing, m_software};
}

bool CElTestValidation::MayEdit() const { return EditAllowed(m_document); }
