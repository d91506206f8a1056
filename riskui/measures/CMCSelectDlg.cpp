#include "riskui/measures/CMCSelectDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "app/CViewMessage.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskGenData.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/CCategoriasDlg.h"
#include "riskui/measures/CMCViewerDlg.h"
#include "riskui/measures/MeasureDetailText.h"
#include "riskui/measures/MeasureLevelRows.h"
#include "serialization/SafeFormat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::RiskData;

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CMCSelectDlg, CObject)

namespace {
constexpr int SelectOwnSFIcon = 9;
constexpr int SelectSharedSFBitmap = 615;
constexpr int SelectNoSFIcon = 10;
constexpr QRgb SelectSharedSFMask = qRgb(192, 192, 192);
constexpr int SelectChangePLrBitmap = 307;

// The button faces of the dialog, by control id.
constexpr struct
{
    int id;
    int bitmap;
} SelectButtonFaces[] = {{CMCSelectDlg::IDC_ADD, 225},        {CMCSelectDlg::IDC_EDIT, 244},
                         {CMCSelectDlg::IDC_DELETE, 226},     {CMCSelectDlg::IDC_REFS, 391},
                         {CMCSelectDlg::IDC_UNLOCK, 257},     {CMCSelectDlg::IDC_COPY, 251},
                         {CMCSelectDlg::IDC_UP, 387},         {CMCSelectDlg::IDC_DOWN, 388},
                         {CMCSelectDlg::IDC_PRECALCULATION, 359}, {CMCSelectDlg::IDC_CHANGEPLR, SelectChangePLrBitmap},
                         {CMCSelectDlg::IDC_VIEW, 333},       {CMCSelectDlg::IDC_UNLINKSF, 622},
                         {CMCSelectDlg::IDC_LINKSF, 424},     {CMCSelectDlg::IDC_EDITSF, 425},
                         {CMCSelectDlg::IDC_SAVESF, 361}};

CustomUICtrls::CMFCButtonEx* selectButton(QWidget* parent, int id, const char* text)
{
    auto* button = WithControlId(new CustomUICtrls::CMFCButtonEx(parent), id);
    button->setText(QString::fromLatin1(text));
    // Enter ends a reference element edit; it never presses a button.
    button->setAutoDefault(false);
    return button;
}

// A cell of the list's pictures that is there even when the program lacks its picture, so
// that the indexes stay.
QImage listPicture(const QImage& picture)
{
    if (!picture.isNull())
        return picture;
    QImage blank(16, 16, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
}

QImage interfaceIcon(int id)
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services ? services->GetHICONFromUIId(uint32_t(id)).pixmap(16, 16).toImage() : QImage();
}
} // namespace

CMCSelectDlg::CMCSelectDlg(QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_info(WithControlId(new QLabel(QStringLiteral("Static"), this), IDC_INFO))
    , m_list(WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_MEASURES))
    , m_add(selectButton(this, IDC_ADD, "&Add..."))
    , m_edit(selectButton(this, IDC_EDIT, "&Edit"))
    , m_delete(selectButton(this, IDC_DELETE, "&Delete"))
    , m_refs(selectButton(this, IDC_REFS, "Refs"))
    , m_unlock(selectButton(this, IDC_UNLOCK, "&Unlock"))
    , m_copy(selectButton(this, IDC_COPY, "Copy"))
    , m_up(selectButton(this, IDC_UP, ""))
    , m_down(selectButton(this, IDC_DOWN, ""))
    , m_preCalculation(selectButton(this, IDC_PRECALCULATION, "Pre-Calculus"))
    , m_preResultLabel(WithControlId(new QLabel(QStringLiteral("Preliminary result:"), this), IDC_PRERESULT_LABEL))
    , m_preResult(WithControlId(new QPlainTextEdit(this), IDC_PRERESULT))
    , m_sfName(WithControlId(new QLabel(QStringLiteral("Safety Function:"), this), IDC_SFNAME))
    , m_detailLabel(WithControlId(new QLabel(QStringLiteral("Detail and final result:"), this), IDC_DETAIL_LABEL))
    , m_detail(WithControlId(new QPlainTextEdit(this), IDC_DETAIL))
    , m_mcPLr(WithControlId(new QLabel(QStringLiteral("MC PLr:"), this), IDC_MCPLR))
    , m_changePLr(selectButton(this, IDC_CHANGEPLR, ""))
    , m_view(selectButton(this, IDC_VIEW, ""))
    , m_unlinkSF(selectButton(this, IDC_UNLINKSF, ""))
    , m_linkSF(selectButton(this, IDC_LINKSF, ""))
    , m_editSF(selectButton(this, IDC_EDITSF, ""))
    , m_saveSF(selectButton(this, IDC_SAVESF, ""))
    , m_pictures{WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_PICTURE1),
                 WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_PICTURE1 + 1),
                 WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_PICTURE1 + 2)}
    , m_pictureButtons{WithControlId(new CustomUICtrls::CMenuButtonImage(this), IDC_PICTUREBUTTON1),
                       WithControlId(new CustomUICtrls::CMenuButtonImage(this), IDC_PICTUREBUTTON1 + 1),
                       WithControlId(new CustomUICtrls::CMenuButtonImage(this), IDC_PICTUREBUTTON1 + 2)}
    , m_refElementEdit(WithControlId(new QLineEdit(this), IDC_REFELEMENT_EDIT))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Corrective measures"));
    resize(760, 600);
    m_info->setWordWrap(true);
    m_preResult->setReadOnly(true);
    m_detail->setReadOnly(true);
    m_refElementEdit->hide();
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int index = 0; index < 3; ++index) {
        m_pictures[index]->setMinimumSize(120, 90);
        m_pictureButtons[index]->setText(QStringLiteral("..."));
    }

    auto* commands = new QVBoxLayout;
    for (QWidget* button : {static_cast<QWidget*>(m_add), static_cast<QWidget*>(m_edit), static_cast<QWidget*>(m_delete),
                            static_cast<QWidget*>(m_copy), static_cast<QWidget*>(m_up), static_cast<QWidget*>(m_down),
                            static_cast<QWidget*>(m_refs), static_cast<QWidget*>(m_unlock),
                            static_cast<QWidget*>(m_preCalculation)})
        commands->addWidget(button);
    commands->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(m_list, 1);
    top->addLayout(commands);
    auto* sfRow = new QHBoxLayout;
    for (QWidget* control : {static_cast<QWidget*>(m_sfName), static_cast<QWidget*>(m_mcPLr),
                             static_cast<QWidget*>(m_changePLr), static_cast<QWidget*>(m_view),
                             static_cast<QWidget*>(m_linkSF), static_cast<QWidget*>(m_unlinkSF),
                             static_cast<QWidget*>(m_editSF), static_cast<QWidget*>(m_saveSF)})
        sfRow->addWidget(control);
    sfRow->insertStretch(1);
    auto* pictures = new QGridLayout;
    for (int index = 0; index < 3; ++index) {
        pictures->addWidget(m_pictures[index], 0, index);
        pictures->addWidget(m_pictureButtons[index], 1, index, Qt::AlignHCenter);
    }
    auto* texts = new QGridLayout;
    texts->addWidget(m_preResultLabel, 0, 0);
    texts->addWidget(m_detailLabel, 0, 1);
    texts->addWidget(m_preResult, 1, 0);
    texts->addWidget(m_detail, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_info);
    layout->addLayout(top, 3);
    layout->addLayout(sfRow);
    layout->addLayout(texts, 2);
    layout->addLayout(pictures, 1);

    const std::pair<CustomUICtrls::CMFCButtonEx*, void (CMCSelectDlg::*)()> handlers[] = {
        {m_add, &CMCSelectDlg::OnAdd},
        {m_edit, &CMCSelectDlg::OnEdit},
        {m_delete, &CMCSelectDlg::OnDelete},
        {m_refs, &CMCSelectDlg::OnHazardRefs},
        {m_unlock, &CMCSelectDlg::OnUnlock},
        {m_copy, &CMCSelectDlg::OnCopyMCs},
        {m_up, &CMCSelectDlg::OnMoveUp},
        {m_down, &CMCSelectDlg::OnMoveDown},
        {m_preCalculation, &CMCSelectDlg::OnPreCalculation},
        {m_changePLr, &CMCSelectDlg::OnChangePLr},
        {m_view, &CMCSelectDlg::OnViewMC},
        {m_linkSF, &CMCSelectDlg::OnLinkSF},
        {m_unlinkSF, &CMCSelectDlg::OnUnlinkSF},
        {m_editSF, &CMCSelectDlg::OnEditSF},
        {m_saveSF, &CMCSelectDlg::OnSaveSFTemplate}};
    for (const auto& [button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, handler);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CMCSelectDlg::OnListItemChanged);
    connect(m_list, &CustomUICtrls::CListCtrlEx::itemDoubleClicked, this, &CMCSelectDlg::OnListDblClk);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CMCSelectDlg::~CMCSelectDlg()
{
    // The list outlives the pictures it draws from: the dialog hides (and so lays out) its
    // children only after its members are gone.
    m_list->SetSmallImageList(nullptr);
}

bool CMCSelectDlg::SetRiskData(RiskData* hazard)
{
    if (!hazard)
        return false;
    m_hazard = hazard;
    return true;
}

void CMCSelectDlg::SetRiskGenData(RisksAssessmentSpace::RiskGenData* record)
{
    m_record = record;
}

bool CMCSelectDlg::SetRiskZone(RisksAssessmentSpace::CRiskZone* point)
{
    if (!point)
        return false;
    m_point = point;
    return true;
}

int CMCSelectDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

// ---------------------------------------------------------------- opening

void CMCSelectDlg::OnInitDialog()
{
    for (int index = 0; index < 3; ++index) {
        m_pictureButtons[index]->SetStaticCtrlForPicDisplay(m_pictures[index]);
        m_pictureButtons[index]->EnableSendCustomMessagesToParent(1);
    }
    translateControls();
    prepareList();
    setButtonFaces();
    const int listed = FillMCList();
    if (listed > 0)
        SelectRow(listed - 1);
    enableForListed(listed);
    for (QWidget* control : {static_cast<QWidget*>(m_linkSF), static_cast<QWidget*>(m_editSF),
                             static_cast<QWidget*>(m_saveSF), static_cast<QWidget*>(m_unlinkSF)})
        enableChange(control, listed > 0);
    if (m_hazard)
        ShowPreliminaryResult();
    m_refs->setEnabled(m_hazard && (m_hazard->IsKey() || m_hazard->IsClone()));
    UpdateButtons();
    clearPictures();
    UpdateMCPLrLabel();
    m_mcPLr->hide();
    m_changePLr->hide();
    for (CustomUICtrls::CMenuButtonImage* button : m_pictureButtons)
        button->setEnabled(false);
    enableChange(m_copy, !m_record || !m_record->IsCollaborative());
    enableChange(m_preCalculation, m_record && RisksAssessmentSpace::RiskGenData::IsHazardPrecalculated(m_record->GetCode()));
    if (listed > 0)
        ShowSelectedMC();
}

void CMCSelectDlg::translateControls()
{
    IAppInterface* app = IAppInterface::instance();
    QString caption;
    if (app && app->GetUICtrlTxt(MovrekUi, QStringLiteral("IDC_DLGCAPTIONMCSELECT"), caption) && !caption.isEmpty())
        setWindowTitle(caption + (m_hazard ? m_hazard->GetDescription() : QString()));
    const std::pair<QWidget*, const char*> translated[] = {
        {m_detailLabel, "IDC_STATICDETAIL"}, {m_add, "IDC_ADD"},         {m_delete, "IDC_DELETE"},
        {m_edit, "IDC_EDIT"},                {m_unlock, "UNLOCK_BUTTON"}, {m_preCalculation, "BT_PRECALCULATION"},
        {m_copy, "IDC_BTCOPY"},              {m_preResultLabel, "IDC_STATICPRERESULT"}};
    for (const auto& [control, key] : translated)
        TranslateControl(control, MovrekUi, QLatin1String(key));
    m_info->setText(IAppInterface::TextOf(
        MovrekUi, QStringLiteral("IDC_MCSELINFO"),
        QStringLiteral("Please indicate which of the following corrective measures to modify or click on 'Add' to add a "
                       "new one.")));
    m_resultLabel = IAppInterface::TextOf(MovrekUi, QStringLiteral("STR_MCRESULT"), QStringLiteral("Result of MC:"));
    const std::pair<CustomUICtrls::CMFCButtonEx*, std::pair<const char*, const char*>> tips[] = {
        {m_changePLr, {"TT_BT_PLR", "Change Performance Level of selected corrective measure"}},
        {m_view, {"TT_BT_MCDETAIL", "View detailed information about the selected corrective measure"}},
        {m_unlinkSF, {"TT_BT_UNLINKSF", "Unlink the corrective measure from the safety function"}},
        {m_linkSF, {"TT_BT_ADDSF", "Associate or add a safety function to the selected corrective measure"}},
        {m_editSF, {"TT_BT_EDITSF", "Edit the safety function of the selected corrective measure"}},
        {m_saveSF, {"TT_BT_SAVESF", "Save the safety function to a template file"}}};
    for (const auto& [button, tip] : tips)
        button->SetTooltipIfAny(IAppInterface::TextOf(MovrekUi, QLatin1String(tip.first), QLatin1String(tip.second)));
    const QFont font = app ? app->GetFont() : this->font();
    for (QLabel* label : {m_info, m_preResultLabel, m_detailLabel, m_sfName, m_mcPLr})
        label->setFont(font);
}

void CMCSelectDlg::prepareList()
{
    using CustomUICtrls::CListCtrlEx;
    m_images.Create(QSize(16, 16));
    m_images.Add(listPicture(interfaceIcon(SelectOwnSFIcon)));
    m_images.Add(listPicture(CImageList::ApplyMask(
        CProgramResources::LoadBitmap(SelectSharedSFBitmap, QSize(16, 16)), SelectSharedSFMask)));
    m_images.Add(listPicture(interfaceIcon(SelectNoSFIcon)));
    m_list->SetSmallImageList(&m_images);
    InsertMeasureListColumns(*m_list);
    m_list->SetColumnEditor(
        ColumnRefElement, nullptr,
        [this](QWidget**, int row, int, QString& text, quintptr position, CListCtrlEx*, int update) {
            const int stored = endRefElementEdit(row, position, update);
            if (stored)
                text = m_refElementEdit->text();
            return stored;
        },
        m_refElementEdit);
    // A clone's measures are its key's, and a reader only reads.
    m_list->SetColumnReadOnly(ColumnRefElement, isClone() || !editAllowed());
}

void CMCSelectDlg::setButtonFaces()
{
    for (const auto& face : SelectButtonFaces)
        if (auto* button = findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(face.id)))
            button->SetImage(face.bitmap);
}

// ---------------------------------------------------------------- the list

int CMCSelectDlg::listImage(const MCData& measure) const
{
    const long id = long(measure.GetSFId());
    if (id <= 0 || !m_document)
        return ImageNoSF;
    int shared = 0;
    if (m_document->GetPLCalculationModule() == CMovrekDoc::StandardPLModel)
        shared = m_point ? m_point->IsSharedSafety(id) : 0;
    else if (m_document->GetPLCalculationModule() == CMovrekDoc::PLDiagramModel)
        shared = m_document->GetPLGfxData().IsSharedSFOnMC(id);
    return shared ? ImageSharedSF : ImageOwnSF;
}

int CMCSelectDlg::FillMCList()
{
    m_list->DeleteAllItems();
    const RisksAssessmentSpace::MCList* measures = m_hazard ? m_hazard->GetMCData() : nullptr;
    if (!measures)
        return 0;
    int listed = 0;
    for (int position = 0; position < int(measures->size()); ++position) {
        const MCData& measure = *(*measures)[size_t(position)];
        QString description;
        if (!measure.HasOptions() || !MeasureOptionDescription(measure.GetOptionAt(0), description))
            continue;
        ++listed;
        const int row = m_list->InsertItem(m_list->GetItemCount(), QStringLiteral("%1-%2").arg(listed).arg(description),
                                           listImage(measure), quintptr(position));
        m_list->SetItemText(row, ColumnPLr, MeasureLevelText(m_document, measure.GetPLr()));
        m_list->SetItemText(row, ColumnRefElement, measure.GetRefElement());
    }
    return listed;
}

int CMCSelectDlg::GetSelectedMCs(std::set<RiskData::POSITION>& positions) const
{
    positions.clear();
    for (const int row : m_list->GetSelectedRows())
        positions.insert(RiskData::POSITION(m_list->GetItemData(row)));
    return int(positions.size());
}

MCData* CMCSelectDlg::measureAt(RiskData::POSITION position) const
{
    return m_hazard ? m_hazard->GetMCAt(position) : nullptr;
}

MCData* CMCSelectDlg::singleSelectedMC() const
{
    std::set<RiskData::POSITION> positions;
    return GetSelectedMCs(positions) == 1 ? measureAt(*positions.begin()) : nullptr;
}

int CMCSelectDlg::rowOfPosition(RiskData::POSITION position) const
{
    return m_list->FindItem(CustomUICtrls::CListCtrlEx::FindParam, QString(), quintptr(position));
}

void CMCSelectDlg::SelectRow(int row)
{
    if (row < 0 || row >= m_list->GetItemCount())
        return;
    m_list->setCurrentIndex(m_list->model()->index(row, 0));
    m_list->clearSelection();
    m_list->SelectItem(row, true);
    m_list->EnsureSubItemVisible(row, 0);
}

void CMCSelectDlg::OnListItemChanged()
{
    ShowSelectedMC();
}

void CMCSelectDlg::OnListDblClk(int row, int column)
{
    if (row >= 0 && (column == ColumnMeasure || column == ColumnPLr))
        OnViewMC();
}

int CMCSelectDlg::endRefElementEdit(int row, quintptr position, int update)
{
    MCData* measure = measureAt(RiskData::POSITION(position));
    if (!update || row < 0 || !measure || isClone() || !editAllowed())
        return 0;
    measure->SetRefElement(m_refElementEdit->text());
    markModified();
    NotifyHazardChanged();
    refreshPLDiagramView(2);
    rebuildMeasureTree();
    return 1;
}

void CMCSelectDlg::keyPressEvent(QKeyEvent* event)
{
    // The list has no close button: without a cell edit the keys close it as any dialog.
    if (!EndCellEditByKey(event, m_list, true))
        CDialogExPos::keyPressEvent(event);
}

// ---------------------------------------------------------------- what is shown

bool CMCSelectDlg::editAllowed() const
{
    return m_document && m_document->IsEditAllowed();
}

bool CMCSelectDlg::isClone() const
{
    return m_hazard && m_hazard->IsClone();
}

void CMCSelectDlg::enableChange(QWidget* control, bool enable) const
{
    control->setEnabled(enable && editAllowed());
}

void CMCSelectDlg::enableForListed(int listed)
{
    for (QWidget* control : {static_cast<QWidget*>(m_edit), static_cast<QWidget*>(m_delete),
                             static_cast<QWidget*>(m_up), static_cast<QWidget*>(m_down)})
        enableChange(control, listed > 0 && !isClone());
}

void CMCSelectDlg::UpdateButtons()
{
    if (!m_hazard)
        return;
    const int selected = int(m_list->GetSelectedRows().size());
    const bool clone = isClone();
    for (CustomUICtrls::CMenuButtonImage* button : m_pictureButtons)
        enableChange(button, !clone);
    enableChange(m_edit, !clone && selected == 1);
    enableChange(m_add, !clone);
    enableChange(m_delete, !clone && selected >= 1);
    enableChange(m_unlock, clone);
    m_view->setEnabled(true);
    enableChange(m_up, !clone && selected == 1);
    enableChange(m_down, !clone && selected == 1);
}

void CMCSelectDlg::ShowSelectedMC()
{
    std::set<RiskData::POSITION> positions;
    const int selected = GetSelectedMCs(positions);
    if (selected == 0) {
        m_changePLr->hide();
        m_mcPLr->hide();
        for (QWidget* control : {static_cast<QWidget*>(m_edit), static_cast<QWidget*>(m_editSF),
                                 static_cast<QWidget*>(m_linkSF), static_cast<QWidget*>(m_saveSF),
                                 static_cast<QWidget*>(m_up), static_cast<QWidget*>(m_down),
                                 static_cast<QWidget*>(m_delete), static_cast<QWidget*>(m_unlinkSF),
                                 static_cast<QWidget*>(m_changePLr)})
            control->setEnabled(false);
        return;
    }
    const bool clone = isClone();
    enableChange(m_delete, !clone);
    enableChange(m_up, !clone && selected == 1);
    enableChange(m_down, !clone && selected == 1);
    for (CustomUICtrls::CMenuButtonImage* button : m_pictureButtons)
        enableChange(button, !clone && selected == 1);
    enableChange(m_edit, selected == 1 && !clone);

    m_detail->setUpdatesEnabled(false);
    m_detail->clear();
    const MCData* measure = measureAt(*positions.begin());
    QString sfName;
    const bool linked = GetLinkedSFName(measure, sfName);
    // A clone's measures and their safety functions are its key's.
    enableChange(m_editSF, linked && !clone);
    enableChange(m_saveSF, linked && !clone);
    enableChange(m_unlinkSF, linked && !clone);
    enableChange(m_linkSF, !linked && !clone);
    enableChange(m_changePLr, !clone);
    m_changePLr->setVisible(linked);
    m_mcPLr->setVisible(linked);
    showPictures(measure);
    if (measure && measure->OptionArrayIsValidAndNotEmpty())
        m_detail->setPlainText(MeasureOptionLines(*measure, QStringLiteral("\r\n!! ERROR: ID not found"))
                               + MeasureResultLines(*measure, m_resultLabel));
    const QString sfLabel = IAppInterface::TextOf(PlUi, QStringLiteral("TXT_SF"), QStringLiteral("Safety Function"));
    m_sfName->setText(linked ? QStringLiteral("%1 : %2").arg(sfLabel, sfName) : QStringLiteral("%1 : -").arg(sfLabel));
    m_detail->setUpdatesEnabled(true);
    m_detail->verticalScrollBar()->setValue(m_detail->verticalScrollBar()->maximum());
    UpdateMCPLrLabel();
}

void CMCSelectDlg::UpdateMCPLrLabel()
{
    const MCData* measure = singleSelectedMC();
    if (!measure)
        return;
    m_mcPLr->setText(SafeFormat(IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_RISKPLR"),
                                                      QStringLiteral("Hazard PLr = %c")),
                                {MeasureLevelText(m_document, measure->GetPLr())}));
}

void CMCSelectDlg::ShowPreliminaryResult()
{
    const QString preliminary = m_hazard ? m_hazard->GetPreResultStr() : QString();
    if (preliminary.isEmpty()) {
        m_preResult->clear();
        return;
    }
    m_preResult->setPlainText(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_STATICPRERESULT"),
                                                    QStringLiteral("Preliminary result:"))
                              + QStringLiteral("\r\n") + preliminary + QStringLiteral("\r\n"));
}

void CMCSelectDlg::showPictures(const MCData* measure)
{
    if (!measure) {
        for (CustomUICtrls::CMenuButtonImage* button : m_pictureButtons)
            button->RemovePicture();
        return;
    }
    const CPicture* pictures[3] = {measure->GetPicture1(), measure->GetPicture2(), measure->GetPicture3()};
    for (int index = 0; index < 3; ++index)
        m_pictureButtons[index]->SetSelectedPicture(pictures[index], 0);
}

void CMCSelectDlg::clearPictures()
{
    for (CustomUICtrls::CStaticPicture* picture : m_pictures)
        picture->RemovePicture();
}

// ---------------------------------------------------------------- add, edit, move, view

void CMCSelectDlg::OnAdd()
{
    if (!m_hazard || isClone() || !editAllowed())
        return;
    if (!m_hazard->GetMCData())
        m_hazard->AllocateMCArray(0);
    m_hazard->GetMCData()->push_back(std::make_unique<MCData>());
    m_measurePosition = m_hazard->GetMCCount() - 1;
    m_editingExisting = false;
    accept();
}

void CMCSelectDlg::OnEdit()
{
    if (!m_hazard || isClone() || !editAllowed())
        return;
    std::set<RiskData::POSITION> positions;
    const int selected = GetSelectedMCs(positions);
    if (selected == 0) {
        tell(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_MCSELEDITERR"),
                                   QStringLiteral("You must select a measure to edit.")),
             MsgBox::MB_OK);
        m_measurePosition = RiskData::NullPosition;
        return;
    }
    if (selected != 1)
        return;
    m_measurePosition = *positions.begin();
    m_editingExisting = true;
    accept();
}

void CMCSelectDlg::OnMoveUp()
{
    moveSelected(-1);
}

void CMCSelectDlg::OnMoveDown()
{
    moveSelected(1);
}

void CMCSelectDlg::moveSelected(int step)
{
    const QList<int> rows = m_list->GetSelectedRows();
    if (!m_hazard || rows.size() != 1 || isClone() || !editAllowed())
        return;
    const int row = rows.first();
    const int neighbour = row + step;
    if (neighbour < 0 || neighbour >= m_list->GetItemCount())
        return;
    if (!m_hazard->SwapMCs(RiskData::POSITION(m_list->GetItemData(row)),
                           RiskData::POSITION(m_list->GetItemData(neighbour))))
        return;
    m_list->SelectItem(row, false);
    markModified();
    FillMCList();
    rebuildMeasureTree();
    NotifyHazardChanged();
    SelectRow(neighbour);
}

void CMCSelectDlg::OnViewMC()
{
    if (!m_hazard)
        return;
    CMCViewerDlg viewer(this);
    viewer.SetRiskData(m_hazard);
    viewer.SetDocument(m_document);
    if (const MCData* measure = singleSelectedMC())
        viewer.m_positionToSelect = m_hazard->GetMCPos(measure);
    viewer.DoModal();
}

void CMCSelectDlg::OnChangePLr()
{
    MCData* measure = singleSelectedMC();
    if (!measure || isClone() || !editAllowed())
        return;
    CCategoriasDlg graph(&m_document->GetHRNFactorsObj(), this);
    const RiskData::POSITION position = m_hazard->GetMCPos(measure);
    graph.SetRiskData(m_hazard, position);
    if (graph.DoModal() != MsgBox::IDOK)
        return;
    measure->SetPlrOrSIL(graph.GetPerfLevel(), graph.IsPLrDirect());
    measure->SetFreq(graph.GetFreqID());
    measure->SetLesion(graph.GetLesionID());
    measure->SetProbability(graph.GetProbID());
    measure->SetProbSILW(graph.GetProbSILW());
    measure->SetCategory(graph.GetCategory());
    markModified();
    if (m_point) {
        m_document->RecalculatePLrForAssocSF(m_point, m_hazard);
        refreshPLDiagramView(0);
    }
    UpdateMCPLrLabel();
    FillMCList();
    SelectRow(rowOfPosition(position));
}

// ---------------------------------------------------------------- the hazard

void CMCSelectDlg::OnPreCalculation()
{
    if (!m_document || !m_hazard || !editAllowed())
        return;
    if (!m_document->DoEditPrecalculatedHazard(m_record, m_hazard))
        return;
    markModified();
    ShowPreliminaryResult();
    NotifyHazardChanged();
}

void CMCSelectDlg::OnHazardRefs()
{
    IDocumentDialogs* factory = dialogs();
    if (!m_point || !m_hazard || !factory || !(m_hazard->IsKey() || m_hazard->IsClone()))
        return;
    const quint32 group = m_hazard->IsKey() ? m_hazard->GetKeyGroup() : m_hazard->GetGroup();
    if (group != 0)
        factory->ShowHazardReferences(this, *m_point, group, m_referencesMode, QString());
}

bool CMCSelectDlg::UpdateFinalHRN()
{
    IDocumentDialogs* factory = dialogs();
    if (!m_hazard || !factory)
        return false;
    const RisksAssessmentSpace::userDefHRN& scoring = m_document->GetHRNFactorsObj();
    std::map<int, int> factors;
    int hrn = 0;
    if (!factory->EditHazardHRN(this, scoring, *m_hazard, 1, factors, hrn) || hrn < 1)
        return false;
    if (!m_hazard->SetAllFactors(1, factors, &scoring))
        return false;
    m_hazard->SetHRNf(hrn);
    markModified();
    NotifyHazardChanged();
    return true;
}

void CMCSelectDlg::OnCopyMCs()
{
    IDocumentDialogs* factory = dialogs();
    if (!m_point || !m_hazard || !factory || !editAllowed())
        return;
    AppliedMeasureChoice choice;
    if (!factory->SelectAppliedMeasures(this, *m_document, m_point, choice) || !choice.source)
        return;
    if (m_document->CopyHazardMC(this, m_hazard, choice.source, choice.sourcePoint, m_point, &choice.measures)) {
        const int listed = FillMCList();
        for (CustomUICtrls::CMenuButtonImage* button : m_pictureButtons)
            enableChange(button, listed > 0);
        enableChange(m_edit, listed > 0);
        enableChange(m_delete, listed > 0);
        markModified();
        if (!UpdateFinalHRN())
            NotifyHazardChanged();
        NotifyOtherHazardChanged(choice.source);
        rebuildMeasureTree();
        refreshPLDiagramView(2);
    }
    UpdateButtons();
}

// ---------------------------------------------------------------- pictures

int CMCSelectDlg::OnPictureCommand(int command, QWidget* button)
{
    MCData* measure = singleSelectedMC();
    const auto* found = std::find(std::begin(m_pictureButtons), std::end(m_pictureButtons), button);
    if (!measure || found == std::end(m_pictureButtons))
        return -1;
    const int index = int(found - std::begin(m_pictureButtons));
    if (command == CustomUICtrls::CMenuButtonImage::cmdSaveAs)
        return 0;
    if (isClone() || !editAllowed()) {
        // The button took the picture already: it shows the measure's again.
        showPictures(measure);
        return -1;
    }
    using Free = void (MCData::*)();
    using Copy = int (MCData::*)(const CPicture*);
    static constexpr Free frees[3] = {&MCData::FreePicture1, &MCData::FreePicture2, &MCData::FreePicture3};
    static constexpr Copy copies[3] = {&MCData::CopyToPicture1, &MCData::CopyToPicture2, &MCData::CopyToPicture3};
    if (command == CustomUICtrls::CMenuButtonImage::cmdDelete)
        (measure->*frees[index])();
    else
        (measure->*copies[index])(m_pictureButtons[index]->GetSelectedPicture());
    markModified();
    return 0;
}

bool CMCSelectDlg::event(QEvent* event)
{
    if (event->type() != CustomUICtrls::CMenuButtonImageEvent::EventType())
        return CDialogExPos::event(event);
    auto* report = static_cast<CustomUICtrls::CMenuButtonImageEvent*>(event);
    report->SetResult(OnPictureCommand(report->Command(), report->Button()));
    return true;
}

// ---------------------------------------------------------------- telling others

void CMCSelectDlg::NotifyHazardChanged()
{
    if (!m_notifiedView || !m_hazard)
        return;
    CViewMessage::Send(m_notifiedView, m_hazard->IsKey() ? CViewMessage::MeasuresReviewed : CViewMessage::HazardChanged,
                       CViewMessage::Number{m_tableRow}, reinterpret_cast<qintptr>(m_hazard));
}

void CMCSelectDlg::NotifyOtherHazardChanged(RiskData* hazard)
{
    if (m_notifiedView && hazard)
        CViewMessage::Send(m_notifiedView, CViewMessage::OtherHazardChanged, CViewMessage::Number{0},
                           reinterpret_cast<qintptr>(hazard));
}

IDocumentDialogs* CMCSelectDlg::dialogs() const
{
    return m_document ? m_document->GetDialogs() : nullptr;
}

IDocumentFrame* CMCSelectDlg::frame() const
{
    return m_document ? m_document->GetFrame() : nullptr;
}

void CMCSelectDlg::refreshPLDiagramView(int hint) const
{
    if (IDocumentFrame* shown = frame())
        shown->RefreshPLDiagramView(hint);
}

void CMCSelectDlg::rebuildMeasureTree() const
{
    if (IDocumentFrame* shown = frame())
        shown->PopulateMCTree();
}

void CMCSelectDlg::markModified()
{
    m_modified = true;
    if (m_document)
        m_document->SetModifiedFlag(true);
}

int CMCSelectDlg::ask(const QString& section, const QString& key, const QString& english, unsigned style) const
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(IAppInterface::TextOf(section, key, english), style) : MsgBox::IDCANCEL;
}

void CMCSelectDlg::tell(const QString& text, unsigned style) const
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, style);
}

} // namespace RiskAssessmentUI
