#include "riskui/hazards/CHRNGapStatusDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CMultiLineListBox.h"
#include "controls/CStaticPicture.h"
#include "document/IDocumentDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using RisksAssessmentSpace::GapInitialStatus;
using RisksAssessmentSpace::HRNGapData;

namespace RiskAssessmentUI {

namespace {

const QString GapStatusSection = QStringLiteral("HRNGAP_UI");

enum GapStatusBitmap : int {
    AddBitmap = 225,
    DeleteBitmap = 226,
    EditBitmap = 244,
    CopyBitmap = 251,
    MoveUpBitmap = 387,
    MoveDownBitmap = 388
};

} // namespace

CHRNGapStatusDlg::CHRNGapStatusDlg(int copyFlag, int copyAccessPoint, const HRNGapData* gapData, QWidget* parent)
    : CDialogExPos(IDD, parent), m_source(gapData), m_copyFlag(copyFlag), m_copyAccessPoint(copyAccessPoint)
{
    if (gapData)
        m_gapData = *gapData;
    buildControls();
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CHRNGapStatusDlg::~CHRNGapStatusDlg() = default;

int CHRNGapStatusDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CHRNGapStatusDlg::buildControls()
{
    setWindowTitle(QStringLiteral("Initial Gap Status"));
    const auto imageButton = [this](int id, int bitmap, const QString& text) {
        auto* button = WithControlId(new CustomUICtrls::CMFCButtonEx(this), id);
        button->SetImage(bitmap);
        button->setText(text);
        button->setAutoDefault(false);
        return button;
    };
    m_listLabel = WithControlId(
        new QLabel(QStringLiteral("Add or edit and initial status description using the following buttons."), this),
        IDC_LABEL_STEP1);
    m_list = WithControlId(new CustomUICtrls::CMultiLineListBox(this), IDC_STATUSLIST);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_moveUp = imageButton(IDC_MOVEUP, MoveUpBitmap, QString());
    m_moveDown = imageButton(IDC_MOVEDOWN, MoveDownBitmap, QString());
    m_add = imageButton(IDC_ADD, AddBitmap, QStringLiteral("Add"));
    m_edit = imageButton(IDC_EDIT, EditBitmap, QStringLiteral("Edit"));
    m_delete = imageButton(IDC_DELETE, DeleteBitmap, QStringLiteral("Delete"));
    m_copy = imageButton(IDC_COPY, CopyBitmap, QStringLiteral("Copy..."));
    m_pictureLabel = WithControlId(
        new QLabel(QStringLiteral("Manage the image associated to the selected safeguard using button below"), this),
        IDC_LABEL_STEP2);
    m_pictureLabel->setWordWrap(true);
    m_picture = WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_PICTURE);
    m_picture->setMinimumSize(160, 120);
    // A direct child: the button reports its commands to its parent widget.
    m_pictureButton = WithControlId(new CustomUICtrls::CMenuButtonImage(this), IDC_PICTUREMENU);
    m_pictureButton->setText(QStringLiteral("Edit"));
    m_ok = imageButton(IDC_OK, OkButtonBitmap, QStringLiteral("&Ok"));
    m_cancel = imageButton(IDC_CANCEL, CancelButtonBitmap, QStringLiteral("&Cancel"));
    for (CustomUICtrls::CMFCButtonEx* tall : {m_moveUp, m_moveDown})
        tall->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    auto* moves = new QVBoxLayout;
    moves->addWidget(m_moveUp);
    moves->addWidget(m_moveDown);
    auto* listButtons = new QHBoxLayout;
    for (QWidget* button : {m_add, m_edit, m_delete, m_copy})
        listButtons->addWidget(button);
    listButtons->addStretch();
    auto* closeButtons = new QHBoxLayout;
    closeButtons->addStretch();
    closeButtons->addWidget(m_ok);
    closeButtons->addWidget(m_cancel);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_listLabel, 0, 0, 1, 2);
    layout->addWidget(m_pictureLabel, 0, 2);
    layout->addLayout(moves, 1, 0);
    layout->addWidget(m_list, 1, 1);
    layout->addWidget(m_picture, 1, 2);
    layout->addLayout(listButtons, 2, 1);
    layout->addWidget(m_pictureButton, 2, 2);
    layout->addLayout(closeButtons, 3, 0, 1, 3);
    layout->setColumnStretch(1, 2);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(1, 1);
    resize(720, 420);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &CHRNGapStatusDlg::OnSelectionChanged);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CHRNGapStatusDlg::OnEdit);
    connect(m_moveUp, &QPushButton::clicked, this, &CHRNGapStatusDlg::OnMoveUp);
    connect(m_moveDown, &QPushButton::clicked, this, &CHRNGapStatusDlg::OnMoveDown);
    connect(m_add, &QPushButton::clicked, this, &CHRNGapStatusDlg::OnAdd);
    connect(m_edit, &QPushButton::clicked, this, &CHRNGapStatusDlg::OnEdit);
    connect(m_delete, &QPushButton::clicked, this, &CHRNGapStatusDlg::OnDelete);
    connect(m_copy, &QPushButton::clicked, this, &CHRNGapStatusDlg::OnCopy);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CHRNGapStatusDlg::reject);
}

void CHRNGapStatusDlg::OnInitDialog()
{
    m_pictureButton->SetStaticCtrlForPicDisplay(m_picture);
    m_pictureButton->EnableSendCustomMessagesToParent(1);
    TranslateControls();
    refillAndSelect(-1);
}

void CHRNGapStatusDlg::TranslateControls()
{
    TranslateControl(this, GapStatusSection, QStringLiteral("DLG_GAPSTATUS"));
    const std::pair<QWidget*, const char*> gapTexts[] = {
        {m_listLabel, "LABEL_STEP1"}, {m_pictureLabel, "LABEL_STEP2"}, {m_pictureButton, "BT_MNGIMG"}};
    for (const auto& [control, key] : gapTexts)
        TranslateControl(control, GapStatusSection, QLatin1String(key));
    const std::pair<QWidget*, const char*> programTexts[] = {{m_add, "IDC_ADD"},       {m_edit, "IDC_EDIT"},
                                                             {m_delete, "IDC_DELETE"}, {m_copy, "IDC_BTCOPY"},
                                                             {m_ok, "OK_BUTTON"},      {m_cancel, "CANCEL_BUTTON"}};
    for (const auto& [control, key] : programTexts)
        TranslateControl(control, MovrekUi, QLatin1String(key));
}

// ---------------------------------------------------------------- the list

int CHRNGapStatusDlg::FillStatusList()
{
    const QSignalBlocker quiet(m_list);
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    for (HRNGapData::POSITION pos = m_gapData.GetHeadPosition(); pos != HRNGapData::NullPosition;) {
        const HRNGapData::POSITION current = pos;
        auto* item = new QListWidgetItem(m_gapData.GetNext(pos)->GetStatusString());
        item->setData(Qt::UserRole, current);
        m_list->addItem(item);
    }
    m_list->setUpdatesEnabled(true);
    m_list->update();
    return m_list->count();
}

void CHRNGapStatusDlg::refillAndSelect(int index)
{
    FillStatusList();
    selectEntry(index);
}

void CHRNGapStatusDlg::selectEntry(int index)
{
    {
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentRow(index);
    }
    // The picture follows every change of the selection, whatever made it, so that a picture
    // command never lands on a status whose picture is not the one shown.
    OnSelectionChanged();
}

HRNGapData::POSITION CHRNGapStatusDlg::positionAt(int index) const
{
    const QListWidgetItem* item = m_list->item(index);
    return item ? item->data(Qt::UserRole).toInt() : HRNGapData::NullPosition;
}

int CHRNGapStatusDlg::indexOf(HRNGapData::POSITION pos) const
{
    for (int index = 0; index < m_list->count(); ++index)
        if (positionAt(index) == pos)
            return index;
    return -1;
}

int CHRNGapStatusDlg::selectedIndex() const
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : m_list->row(selected.first());
}

GapInitialStatus* CHRNGapStatusDlg::selectedStatus() const
{
    return m_gapData.GetAt(positionAt(selectedIndex()));
}

void CHRNGapStatusDlg::UpdateButtons()
{
    const bool status = selectedStatus() != nullptr;
    for (QWidget* control : std::initializer_list<QWidget*>{m_pictureButton, m_edit, m_delete})
        control->setEnabled(status);
}

void CHRNGapStatusDlg::OnSelectionChanged()
{
    const GapInitialStatus* status = selectedStatus();
    if (status && status->GetStatusPic())
        m_pictureButton->SetSelectedPicture(status->GetStatusPic(), 0);
    else
        m_pictureButton->RemovePicture();
    UpdateButtons();
}

// ---------------------------------------------------------------- the buttons

bool CHRNGapStatusDlg::askDescription(QString& text)
{
    if (!m_dialogs)
        return false;
    TextInputRequest request;
    request.caption = IAppInterface::TextOf(GapStatusSection, QStringLiteral("DLG_INPUTGAPDESC"),
                                            QStringLiteral("Initial status description:"));
    request.prompt = IAppInterface::TextOf(GapStatusSection, QStringLiteral("MSG_ASK_GAPDESC"),
                                           QStringLiteral("Enter a brief description about the initial status:"));
    request.text = text;
    request.limit = MaxStatusLength;
    request.newLines = true;
    request.emptyAllowed = false;
    return m_dialogs->AskText(this, request, text);
}

void CHRNGapStatusDlg::OnAdd()
{
    QString text;
    if (askDescription(text)) {
        const HRNGapData::POSITION added = m_gapData.AddStatus(text);
        m_modified = true;
        FillStatusList();
        selectEntry(indexOf(added));
    }
    UpdateButtons();
}

void CHRNGapStatusDlg::OnEdit()
{
    GapInitialStatus* status = selectedStatus();
    if (!status)
        return;
    QString text = status->GetStatusString();
    if (!askDescription(text))
        return;
    status->SetStatusString(text);
    m_modified = true;
    refillAndSelect(-1);
}

void CHRNGapStatusDlg::OnDelete()
{
    const int index = selectedIndex();
    if (!selectedStatus())
        return;
    m_gapData.RemoveStatus(positionAt(index));
    m_pictureButton->RemovePicture();
    m_modified = true;
    FillStatusList();
    selectEntry(index < m_list->count() ? index : -1);
}

void CHRNGapStatusDlg::moveSelected(int offset)
{
    const int index = selectedStatus() ? selectedIndex() : -1;
    const int other = index + offset;
    if (index < 0 || other < 0 || other >= m_list->count())
        return;
    if (!m_gapData.SwapStatus(positionAt(index), positionAt(other)))
        return;
    m_modified = true;
    refillAndSelect(other);
}

void CHRNGapStatusDlg::OnMoveUp()
{
    moveSelected(-1);
}

void CHRNGapStatusDlg::OnMoveDown()
{
    moveSelected(1);
}

void CHRNGapStatusDlg::OnCopy()
{
    const HRNGapData* source = nullptr;
    std::vector<int> positions;
    if (!m_dialogs || !m_document
        || !m_dialogs->ChooseSafeguardsToCopy(this, *m_document, m_copyFlag, m_copyAccessPoint, source, positions))
        return;
    // The working copy stands for the hazard's own gap data: copying from either adds nothing.
    if (!source || source == &m_gapData || source == m_source)
        return;
    int added = 0;
    for (const int pos : positions) {
        if (const GapInitialStatus* status = source->GetAt(pos)) {
            m_gapData.AddStatus(*status);
            ++added;
        }
    }
    if (!added)
        return;
    m_modified = true;
    refillAndSelect(-1);
}

// ---------------------------------------------------------------- the picture

int CHRNGapStatusDlg::OnPictureCommand(int command)
{
    if (command == CustomUICtrls::CMenuButtonImage::cmdSaveAs)
        return 0;
    GapInitialStatus* status = selectedStatus();
    if (!status)
        return -1;
    if (command == CustomUICtrls::CMenuButtonImage::cmdDelete)
        status->FreeStatusPic();
    else
        status->SetStatusPic(m_pictureButton->GetSelectedPicture());
    m_modified = true;
    UpdateButtons();
    return -1;
}

bool CHRNGapStatusDlg::event(QEvent* event)
{
    if (event->type() != CustomUICtrls::CMenuButtonImageEvent::EventType())
        return CDialogExPos::event(event);
    auto* report = static_cast<CustomUICtrls::CMenuButtonImageEvent*>(event);
    report->SetResult(OnPictureCommand(report->Command()));
    return true;
}

void CHRNGapStatusDlg::reject()
{
    if (m_modified) {
        IAppInterface* app = IAppInterface::instance();
        const QString question =
            IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_ASKCLOSEWITHOUTSAVING"),
                                  QStringLiteral("Changes will be lost if you close the dialog.Continue? "));
        if (!app || app->DoMessageBox(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
            return;
    }
    CDialogExPos::reject();
}

} // namespace RiskAssessmentUI
