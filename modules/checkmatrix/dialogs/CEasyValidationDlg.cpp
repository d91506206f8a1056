#include "modules/checkmatrix/dialogs/CEasyValidationDlg.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "controls/CListCtrlEx.h"
#include "controls/CStaticPicture.h"
#include "controls/grid/CTableCtrl.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutTypedElement.h"
#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CElViewParamsDlg.h"
#include "modules/checkmatrix/dialogs/CLogicViewDlg.h"
#include "modules/checkmatrix/dialogs/DropDownWidth.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "modules/checkmatrix/dialogs/ValidationDialogButtons.h"
#include "modules/checkmatrix/dialogs/ValidationNoteControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <map>

using namespace LayoutMatrixSpace;
using namespace CheckMatrixModule;
using CustomUICtrls::CListCtrlEx;

namespace EasyValidationDetail {

template <class Widget>
Widget* named(Widget* widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

QPushButton* imageButton(QWidget* parent, int id, int bitmap, const QString& text)
{
    auto* button = named(new QPushButton(text, parent), id);
    button->setIcon(Icon(bitmap));
    button->setAutoDefault(false);
    return button;
}

} // namespace EasyValidationDetail
using namespace EasyValidationDetail;

CEasyValidationDlg::CEasyValidationDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("2034"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setSizeGripEnabled(true);
    if (CMovrekAppServices* services = Services())
        services->LoadLayoutElImagesFromDll(QStringLiteral("SharedRes.dll"), m_images);
    if (const IAppInterface* app = IAppInterface::instance())
        m_font = app->GetFont();
    m_noUserCode = Text(CheckMatrixUi, QStringLiteral("LABEL_NOUSERCODE"), QStringLiteral("!NO USERCODE!"));
    CreateControls();
    setMinimumSize(1199, 584);
    resize(1215, 620);
}

CEasyValidationDlg::~CEasyValidationDlg() = default;

void CEasyValidationDlg::SetElement(CLayoutElement* input) { m_input = input; }
void CEasyValidationDlg::SetLabelDisplayOption(int option) { m_labelOption = option; }
void CEasyValidationDlg::SetDocument(CMovrekDoc* document) { m_document = document; }

CMovrekDoc* CEasyValidationDlg::Document() const
{
    if (m_document)
        return m_document;
    const CValidationView* view = ValidationView();
    return view ? view->GetDocument() : nullptr;
}

void CEasyValidationDlg::CreateControls()
{
    m_picture = named(new CustomUICtrls::CStaticPicture(this), PictureId);
    m_picture->setMinimumSize(64, 64);
    m_logicButton = imageButton(this, LogicViewerId, 1027, QString());
    m_description = named(new QLabel(this), DescriptionId);
    m_description->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_userCode = named(new QLabel(QStringLiteral("-"), this), UserCodeId);
    m_reference = named(new QLabel(QStringLiteral("-"), this), ReferenceId);
    m_resetList = named(new CListCtrlEx(this), ResetsId);
    m_software = named(new QCheckBox(this), SoftwareId);
    m_drawing = named(new QCheckBox(this), DrawingId);
    m_plcButton = imageButton(this, PlcParametersId, 2005, QStringLiteral("View PLC parameters"));
    m_testComment = named(new QPlainTextEdit(this), TestCommentId);
    m_otherComment = named(new QPlainTextEdit(this), OtherCommentId);
    m_zoneFilter = named(new QComboBox(this), ZoneFilterId);
    m_grid = named(new CustomUICtrls::CTableCtrl(this), StepGridId);

    auto* header = new QGridLayout;
    header->addWidget(m_picture, 0, 0, 3, 1);
    header->addWidget(m_logicButton, 3, 0);
    const struct
    {
        int id;
        const char* text;
        QLabel* value;
    } fields[] = {{1018, "Description:", m_description}, {1024, "User Code:", m_userCode}, {1020, "Reference:", m_reference}};
    for (int i = 0; i < 3; ++i) {
        auto* label = named(new QLabel(QString::fromLatin1(fields[i].text), this), fields[i].id);
        label->setFont(m_font);
        header->addWidget(label, i, 1);
        header->addWidget(fields[i].value, i, 2);
    }
    header->addWidget(m_drawing, 0, 3);
    header->addWidget(m_software, 1, 3);
    header->addWidget(m_plcButton, 2, 3);
    header->addWidget(named(new QLabel(QStringLiteral("Resets:"), this), ResetsHeadingId), 0, 4);
    header->addWidget(m_resetList, 1, 4, 3, 1);
    header->setColumnStretch(2, 1);
    header->setColumnStretch(4, 2);

    auto* comments = new QSplitter(Qt::Horizontal);
    comments->setObjectName(QStringLiteral("Split2"));
    auto* testPane = new QWidget;
    auto* testLayout = new QVBoxLayout(testPane);
    testLayout->addWidget(named(new QLabel(testPane), 2011));
    testLayout->addWidget(m_testComment);
    auto* otherPane = new QWidget;
    auto* otherLayout = new QGridLayout(otherPane);
    otherLayout->addWidget(named(new QLabel(otherPane), 2012), 0, 0);
    otherLayout->addWidget(named(new QLabel(QStringLiteral("Filter by zone:"), otherPane), 1021), 0, 1);
    otherLayout->addWidget(m_zoneFilter, 0, 2);
    otherLayout->addWidget(m_otherComment, 1, 0, 1, 3);
    m_testComment->setParent(testPane);
    m_otherComment->setParent(otherPane);
    m_zoneFilter->setParent(otherPane);
    comments->addWidget(testPane);
    comments->addWidget(otherPane);

    auto* okButton = imageButton(this, 1, OkBitmap, QString());
    auto* cancelButton = imageButton(this, 2, CancelBitmap, QString());
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* lower = named(new QWidget, 2038);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->addWidget(comments);
    lowerLayout->addLayout(ValidationDialogButtons(okButton, cancelButton));

    auto* split = new QSplitter(Qt::Vertical);
    split->setObjectName(QStringLiteral("Split1"));
    split->addWidget(m_grid);
    split->addWidget(lower);
    // OK and Cancel live in the lower pane: dragging the matrix down must not take them away.
    split->setChildrenCollapsible(false);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(split, 1);

    connect(m_logicButton, &QPushButton::clicked, this, &CEasyValidationDlg::OnViewLogic);
    connect(m_plcButton, &QPushButton::clicked, this, &CEasyValidationDlg::OnViewPlcParameters);
    connect(m_zoneFilter, qOverload<int>(&QComboBox::activated), this, &CEasyValidationDlg::OnZoneFilterChange);
}

void CEasyValidationDlg::TranslateControls()
{
    setWindowTitle(Text(CheckMatrixUi, QStringLiteral("LABEL_STEPVALIDATION"), QStringLiteral("Step by Step Validation")));
    const auto label = [this](int id) { return findChild<QLabel*>(QString::number(id)); };
    SetTextByKey(label(1018), RodeUi, QStringLiteral("LABEL_FUNCDESC"));
    SetTextByKey(label(1024), RodeUi, QStringLiteral("LABEL_USERCODE"));
    SetTextByKey(label(1020), RodeUi, QStringLiteral("COL_REF"), QStringLiteral(":"));
    SetTextByKey(label(ResetsHeadingId), CheckMatrixUi, QStringLiteral("LABEL_RESETS"));
    SetTextByKey(m_plcButton, RodeUi, QStringLiteral("BT_PLCCFG"));
    TranslateValidationDialogButtons(findChild<QPushButton*>(QStringLiteral("1")), findChild<QPushButton*>(QStringLiteral("2")));
    Notes().Translate();
    label(1021)->setText(Text(RodeUi, QStringLiteral("ZONE_FILTER"), QStringLiteral("Filter by zone:")));
    m_typeNames = {Text(RodeUi, QStringLiteral("LABEL_ABNORMAL"), QStringLiteral("Abnormal")),
                   Text(RodeUi, QStringLiteral("LABEL_NORMAL"), QStringLiteral("Normal")),
                   Text(RodeUi, QStringLiteral("LABEL_IOCHECK"), QStringLiteral("IO-Check"))};
    m_statusNames = {Text(RodeUi, QStringLiteral("LABEL_FAIL"), QStringLiteral("Fail")),
                     Text(RodeUi, QStringLiteral("LABEL_PASS"), QStringLiteral("Pass"))};
    m_directText = Text(CheckMatrixUi, QStringLiteral("LABEL_DIRECT"), QString());
    m_zoneQuestion = Text(CheckMatrixUi, QStringLiteral("MSG_ASKSVAL"),
                          QStringLiteral("Save validation changes to current zone?"));
}

void CEasyValidationDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_initialised)
        return;
    m_initialised = true;
    TranslateControls();
    ShowInput();
    SetupResetList();
    SetupStepGrid();
    LoadLinkPairs();
    FillZoneFilter();
    FillStepGrid();
    Notes().Load(dynamic_cast<const CValidableElement*>(m_input));
}

void CEasyValidationDlg::ShowInput()
{
    if (!m_input) {
        m_picture->RemovePicture();
        return;
    }
    // The input drawn alone, with a margin of 2 units.
    const QRect box = m_input->GetRect()->normalized().adjusted(-2, -2, 2, 2);
    m_inputPicture = QImage(box.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    m_inputPicture.fill(Qt::white);
    QPainter painter(&m_inputPicture);
    painter.translate(-box.topLeft());
    m_input->Draw(&painter);
    painter.end();
    m_picture->SetImage(&m_inputPicture);
    m_description->setText(m_input->GetDescription());
    m_userCode->setText(m_input->GetUserCode());
    m_reference->setText(m_input->GetProductRef());
}

void CEasyValidationDlg::SetupResetList()
{
    m_resetList->SetCheckBoxes(true);
    m_resetList->InsertColumn(0, Text(CheckMatrixUi, QStringLiteral("COL_TAG"), QStringLiteral("Tag")),
                              CListCtrlEx::FormatCenter, 75);
    m_resetList->InsertColumn(1, Text(RodeUi, QStringLiteral("LABEL_FUNCDESC"), QStringLiteral("Functional Description")),
                              CListCtrlEx::FormatLeft, 300);
    m_resetList->InsertColumn(2, Text(CheckMatrixUi, QStringLiteral("LABEL_LOGIC"), QStringLiteral("Logic")),
                              CListCtrlEx::FormatLeft, 250);
    for (int column = 0; column < 3; ++column)
        m_resetList->SetColumnSorting(column, CListCtrlEx::SortToggle, CListCtrlEx::ComparerStringNoCase);
}

void CEasyValidationDlg::ClearLinkPairs()
{
    m_outputs.clear();
    m_resets.clear();
    m_blocks.clear();
    m_pairSteps.clear();
    m_zoneIds.clear();
    m_outputColumns = 0;
}

void CEasyValidationDlg::LoadLinkPairs()
{
    ClearLinkPairs();
    const CMovrekDoc* document = Document();
    if (document && m_input) {
        SeenOutLinks seen;
        CollectOutLinkPairs(document, seen, m_input, m_outputs, m_resets, m_blocks);
        m_resetList->DeleteAllItems();
        for (const ResetLinkPair& pair : m_resets) {
            if (!pair.reset->IsReset())
                continue;
            QString tag;
            pair.reset->GetTagId(tag);
            QString logic = m_directText;
            if (pair.block)
                static_cast<CLayoutElement*>(pair.block)->GetTagId(logic);
            const int row = m_resetList->InsertItem(m_resetList->GetItemCount(), tag, -1, quintptr(pair.link));
            m_resetList->SetItemText(row, 1, pair.reset->GetDescription());
            m_resetList->SetItemText(row, 2, logic);
            m_resetList->SetCellColors(row, 0, pair.reset->GetLabelColor(), RGBValue(0, 0, 0));
            m_resetList->SetCheck(row, pair.link->GetValidation() != 0);
        }
        for (const OutLinkPair& pair : m_outputs)
            m_zoneIds.insert(static_cast<const CLayoutElement*>(pair.output)->GetAccessPointId());
        CopyPairSteps();
    }
    m_logicButton->setEnabled(!m_blocks.empty());
    m_logicButton->setVisible(!m_blocks.empty());
}

void CEasyValidationDlg::FillZoneFilter()
{
    const CMovrekDoc* document = Document();
    if (!document)
        return;
    m_zoneFilter->clear();
    m_zoneFilter->addItem(Text(RodeUi, QStringLiteral("ZONE_SWALL"), QStringLiteral("<Show All>")), -1);
    const RisksAssessmentSpace::CAccessPoints& points = document->GetAccessPointsArray();
    for (int i = 0; i < points.GetSize(); ++i) {
        const RisksAssessmentSpace::CRiskZone* point = points.GetAt(i);
        if (!point || !m_zoneIds.count(point->GetID()))
            continue;
        const QString text = QStringLiteral("%1 - %2").arg(point->GetAccessPointTag(), point->GetDescription());
        m_zoneFilter->addItem(text, point->GetID());
    }
    // "<Show All>" is not measured.
    FitDropDownWidth(*m_zoneFilter, 1);
    m_zoneFilter->setCurrentIndex(0);
}

void CEasyValidationDlg::OnZoneFilterChange()
{
    if (m_modified && MessageBox(m_zoneQuestion, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) == MsgBox::IDYES)
        SaveStepResults();
    SetupStepGrid();
    LoadLinkPairs();
    FillStepGrid();
}

void CEasyValidationDlg::OnViewPlcParameters()
{
    auto* typed = dynamic_cast<CLayoutTypedElement*>(m_input);
    const CMovrekDoc* document = Document();
    if (!typed)
        return;
    CElViewParamsDlg dialog(this);
    dialog.SetData(document ? document->LayoutGetPLCById(typed->GetPLC()) : nullptr, typed, typed->GetPLCParams());
    RunModal(dialog);
}

void CEasyValidationDlg::OnViewLogic()
{
    CLogicViewDlg dialog(this);
    dialog.SetLogicBlocks(m_blocks);
    dialog.SetImageList(&m_images);
    RunModal(dialog);
}

void CEasyValidationDlg::SaveResetsAndComments()
{
    // A link that several rows share is validated only when every one of them is ticked.
    std::map<CLayoutLink*, bool> validated;
    for (int row = 0; row < m_resetList->GetItemCount(); ++row) {
        auto* link = reinterpret_cast<CLayoutLink*>(m_resetList->GetItemData(row));
        auto [entry, added] = validated.emplace(link, true);
        entry->second = entry->second && m_resetList->GetCheck(row);
    }
    const CMovrekDoc* document = Document();
    for (const auto& [link, ticked] : validated) {
        link->SetValidation(ticked ? 1 : 0);
        auto* source = dynamic_cast<CLayoutTypedElement*>(link->GetInputElement());
        if (!source || !document)
            continue;
        std::vector<CLayoutLink*> links;
        document->LayoutGetLinksForElement(source, links, 1, 1);
        const bool all = std::all_of(links.begin(), links.end(), [](const CLayoutLink* l) { return l->GetValidation(); });
        source->SetFuncValidation(all ? 1 : 0);
        if (CValidationView* view = ValidationView()) {
            view->InvalidateElementRect(source);
            view->InvalidateElementRect(link);
        }
    }
    if (auto* validable = dynamic_cast<CValidableElement*>(m_input))
        Notes().Store(*validable);
}

ValidationNoteControls CEasyValidationDlg::Notes() const
{
    const auto label = [this](int id) { return findChild<QLabel*>(QString::number(id)); };
    return {label(2011), m_testComment, label(2012), m_otherComment, m_drawing, m_software};
}

void CEasyValidationDlg::accept()
{
    SaveResetsAndComments();
    SaveStepResults();
    QDialog::accept();
}

void CEasyValidationDlg::reject()
{
    const QString question =
        Text(CheckMatrixUi, QStringLiteral("MSG_LOSEVALIDATION"),
             QStringLiteral("Are you sure you want to cancel?\nAny validation non saved will be lost."));
    if (MessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONERROR) == MsgBox::IDYES)
        QDialog::reject();
}
