#include "complib/CVDMABrowserDlg.h"

#include "complib/CCheckBoxHeader.h"
#include "complib/CVDMABrowserDlgPrivate.h"
#include "complib/ICompLibHost.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "controls/CStaticPicture.h"
#include "platform/MessageBoxStyles.h"
#include "platform/QtIntervalTimer.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vdml {

namespace {

const QString MovrekUi = QStringLiteral("MOVREK_UI");
const QString RodedezavUi = QStringLiteral("RODEDEZAV_UI");
const QString ReportMsg = QStringLiteral("REPORT_MSG");

// The function types of the function-type box, in its order.
constexpr eFuncType BrowserFunctionTypes[] = {eFuncInput, eFuncOutput, eFuncLogic, eFuncAny};

template <class Widget>
Widget* withId(Widget* widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

} // namespace

// ---- the dialog

CVDMABrowserDlg::CVDMABrowserDlg(CVDMALibManager* manager, dlgMode mode, eDeviceType deviceType, eFuncType funcType,
                                 QWidget* parent, int multipleUseCases, dlgLockOpt lockOptions)
    : QDialog(parent)
    , d(std::make_unique<Private>(*this, manager, mode, deviceType, multipleUseCases, lockOptions))
{
    Private::Shared().funcType = funcType;
    d->CreateControls();
}

CVDMABrowserDlg::~CVDMABrowserDlg()
{
    // The timer's tick reaches the controls: it stops before they go.
    if (d->timer)
        d->timer->Stop();
}

int CVDMABrowserDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CVDMABrowserDlg::SetReference(const QString& partNumber)
{
    Private::Shared().partNo = partNumber;
    d->partNoEdit->setText(partNumber);
}

void CVDMABrowserDlg::SetDefaultSelection(const QString& libraryFileName, const QString& deviceIdentifier)
{
    d->defaultLibraryFile = libraryFileName;
    d->deviceReference = deviceIdentifier;
}

const CDevice* CVDMABrowserDlg::GetSelectedDevice() const
{
    return d->selectedDevice;
}

const CDevice* CVDMABrowserDlg::GetSelectedDevice(std::vector<const CUsecase*>& out) const
{
    out = d->selectedUseCases;
    return d->selectedDevice;
}

const CVDMALib* CVDMABrowserDlg::GetSelectedLibrary() const
{
    return d->selectedLibrary;
}

void CVDMABrowserDlg::SetSearchTimer(IIntervalTimer* timer)
{
    d->timer->Stop();
    d->timer = timer ? timer : d->ownTimer.get();
}

void CVDMABrowserDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!d->initialised) {
        d->initialised = true;
        d->OnInitDialog();
    }
}

// ---- construction

CVDMABrowserDlg::Private::SharedSearch& CVDMABrowserDlg::Private::Shared()
{
    static SharedSearch search;
    return search;
}

CVDMABrowserDlg::Private::LibraryId CVDMABrowserDlg::Private::IdOf(const CVDMALib& library)
{
    return {library.GetVDMAData()->GetFileName(), library.GetVDMAData()->GetCRC32AsString()};
}

CVDMABrowserDlg::Private::Private(CVDMABrowserDlg& dialog, CVDMALibManager* libraryManager, dlgMode dialogMode,
                                  eDeviceType types, int multiple, dlgLockOpt locks)
    : q(dialog)
    , multipleUseCases(multiple)
    , lockOptions(locks)
    , manager(libraryManager)
    , ownTimer(std::make_unique<QtIntervalTimer>())
    , timer(ownTimer.get())
    , deviceType(types)
    , mode(dialogMode)
{
}

CVDMABrowserDlg::Private::~Private() = default;

void CVDMABrowserDlg::Private::CreateControls()
{
    q.setObjectName(QString::number(IDD));
    q.setWindowTitle(QStringLiteral("VDMA Library browser"));
    q.setSizeGripEnabled(true);
    q.setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // The template's 529 x 386 dialog units at the usual font.
    q.resize(800, 630);

    searchOn = withId(new QLabel(QStringLiteral("Search on:")), IDC_SEARCHON);
    manufacturers = withId(new QComboBox, IDC_MANUFACTURERS);
    libraryList = withId(new CustomUICtrls::CListCtrlExMultiLine, IDC_LIBRARIES);
    libraryList->setSelectionMode(QAbstractItemView::SingleSelection);
    libraryHeader = new CCheckBoxHeader(libraryList);
    libraryList->setHeader(libraryHeader);

    byBox = withId(new QGroupBox(QStringLiteral("by:")), IDC_BY);
    ways = new QButtonGroup(&q);
    categoryBox = withId(new QComboBox, IDC_CATEGORY);
    partNoEdit = withId(new QLineEdit, IDC_PARTNUMBER);
    nameEdit = withId(new QLineEdit, IDC_NAME);
    descEdit = withId(new QLineEdit, IDC_DESCRIPTION);
    funcTypeBox = withId(new QComboBox, IDC_FUNCTYPE);
    const struct {
        int radioId;
        const char* text;
        QWidget* field;
    } wayRows[] = {
        {IDC_WAY_CATEGORY, "Category", categoryBox},
        {IDC_WAY_PARTNUMBER, "Part Number", partNoEdit},
        {IDC_WAY_NAME, "Name", nameEdit},
        {IDC_WAY_DESCRIPTION, "Description", descEdit},
        {IDC_WAY_FUNCTYPE, "Function type", funcTypeBox},
        {IDC_WAY_ELECTROMECHANICAL, "Electro-mechanical devices", nullptr},
    };
    auto* waysGrid = new QGridLayout(byBox);
    for (int way = 0; way < int(std::size(wayRows)); ++way) {
        auto* radio = withId(new QRadioButton(QString::fromLatin1(wayRows[way].text)), wayRows[way].radioId);
        ways->addButton(radio, way);
        waysGrid->addWidget(radio, way, 0);
        if (wayRows[way].field)
            waysGrid->addWidget(wayRows[way].field, way, 1);
    }

    resultLine = withId(new QLabel(QStringLiteral("Result:")), IDC_RESULT);
    deviceList = withId(new CustomUICtrls::CListCtrlExMultiLine, IDC_DEVICES);
    deviceList->setSelectionMode(QAbstractItemView::SingleSelection);
    pictureBox = withId(new CustomUICtrls::CStaticPicture, IDC_PICTURE);
    pictureBox->SetAlignment(CustomUICtrls::CStaticPicture::Centre);
    pictureBox->setMinimumSize(120, 104);
    useCasesLabel = withId(new QLabel(QStringLiteral("Use cases:")), IDC_USECASES_LABEL);
    useCaseList = withId(new CustomUICtrls::CMultiLineCheckListBox, IDC_USECASES);
    useCaseList->setSortingEnabled(true);
    parameterList = withId(new CustomUICtrls::CListCtrlEx, IDC_PARAMETERS);
    viewDocButton = withId(new CustomUICtrls::CMFCButtonEx, IDC_VIEWDOC);
    viewDocButton->setText(QStringLiteral("View document"));
    viewDocButton->setEnabled(false);
    cancelButton = withId(new CustomUICtrls::CMFCButtonEx, IDC_CANCEL);
    cancelButton->setText(QStringLiteral("Cancel"));
    okButton = withId(new CustomUICtrls::CMFCButtonEx, IDC_OK);
    okButton->setText(QStringLiteral("Ok"));
    okButton->setDefault(true);

    auto* top = new QGridLayout;
    auto* manufacturerRow = new QHBoxLayout;
    manufacturerRow->addWidget(searchOn);
    manufacturerRow->addWidget(manufacturers, 1);
    top->addLayout(manufacturerRow, 0, 0);
    top->addWidget(libraryList, 1, 0);
    top->addWidget(byBox, 0, 1, 2, 1);
    top->setColumnStretch(0, 1);

    auto* useCaseColumn = new QVBoxLayout;
    useCaseColumn->addWidget(useCasesLabel);
    useCaseColumn->addWidget(useCaseList, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(viewDocButton);
    buttons->addStretch(1);
    buttons->addWidget(cancelButton);
    buttons->addWidget(okButton);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(pictureBox);
    bottom->addLayout(useCaseColumn, 1);
    bottom->addWidget(parameterList, 1);
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(&q);
    layout->addLayout(top);
    layout->addWidget(resultLine);
    layout->addWidget(deviceList, 1);
    layout->addLayout(bottom);
    CreateMenu();
    layout->setMenuBar(menuBar);
    ConnectControls();
}

void CVDMABrowserDlg::Private::CreateMenu()
{
    menuBar = new QMenuBar(&q);
    QMenu* file = menuBar->addMenu(QStringLiteral("File"));
    QAction* addLib = file->addAction(QStringLiteral("Add Lib"));
    addLib->setData(ID_ADD_LIB);
    QObject::connect(addLib, &QAction::triggered, &q, [this] { OnAddLibraryToManager(); });
    QAction* addFolder = file->addAction(QStringLiteral("Add folder"));
    addFolder->setData(ID_ADD_FOLDER);
    QObject::connect(addFolder, &QAction::triggered, &q, [this] { OnAddFolder(); });
}

void CVDMABrowserDlg::Private::ConnectControls()
{
    QObject::connect(okButton, &QPushButton::clicked, &q, [this] { OnOk(); });
    QObject::connect(cancelButton, &QPushButton::clicked, &q, &QDialog::reject);
    QObject::connect(ways, &QButtonGroup::idClicked, &q, [this](int) { OnQueryOptChanged(); });
    QObject::connect(categoryBox, &QComboBox::activated, &q, [this](int index) {
        Shared().category = static_cast<eDeviceCategory>(index + 1);
        PopulateDevices();
    });
    QObject::connect(funcTypeBox, &QComboBox::activated, &q, [this](int index) {
        if (index >= 0 && index < int(std::size(BrowserFunctionTypes)))
            Shared().funcType = BrowserFunctionTypes[index];
        PopulateDevices();
    });
    QObject::connect(manufacturers, &QComboBox::activated, &q, [this](int) {
        Shared().manufacturer = GetSelectedManufacturer();
        PopulateLibraries(Shared().manufacturer);
    });
    QObject::connect(libraryList->model(), &QAbstractItemModel::dataChanged, &q,
                     [this](const QModelIndex& first, const QModelIndex&, const QList<int>& roles) {
                         if (roles.contains(Qt::CheckStateRole))
                             OnLibraryCheckChanged(first.row());
                     });
    QObject::connect(libraryHeader, &CCheckBoxHeader::checkBoxClicked, &q,
                     [this](bool wasChecked) { OnHeaderCheckClicked(wasChecked); });
    QObject::connect(deviceList->selectionModel(), &QItemSelectionModel::selectionChanged, &q,
                     [this](const QItemSelection& selected, const QItemSelection&) {
                         if (!selected.indexes().isEmpty())
                             OnDeviceSelected(selected.indexes().first().row());
                     });
    QObject::connect(deviceList, &CustomUICtrls::CListCtrlEx::itemDoubleClicked, &q,
                     [this](int row, int) { OnDeviceDoubleClicked(row); });
    QObject::connect(useCaseList, &QListWidget::itemChanged, &q,
                     [this](QListWidgetItem* item) { OnCheckUseCase(useCaseList->row(item)); });
    QObject::connect(useCaseList, &CustomUICtrls::CMultiLineCheckListBox::chkChange, &q, [this] { UpdateUI(); });
    QObject::connect(viewDocButton, &QPushButton::clicked, &q, [this] { OnViewDocument(); });
    for (QLineEdit* edit : {partNoEdit, nameEdit, descEdit})
        QObject::connect(edit, &QLineEdit::textEdited, &q, [this] { OnSearchTextEdited(); });
}

// ---- opening

void CVDMABrowserDlg::Private::OnInitDialog()
{
    ICompLibHost* host = ICompLibHost::Current();
    if (host)
        host->TranslateMenu(QStringLiteral("VDMALIB_MNU"), menuBar, IDR_MENU);
    QFont font;
    if (host && host->GetFont(font)) {
        for (QWidget* label : std::initializer_list<QWidget*>{searchOn, byBox, useCasesLabel})
            label->setFont(font);
    }
    TranslateStaticCtrls();
    PopulateCombos();
    PrepareListHeaders();
    partNoEdit->setText(Shared().partNo);
    nameEdit->setText(Shared().name);
    descEdit->setText(Shared().desc);
    if (QAbstractButton* way = ways->button(Shared().queryOpt))
        way->setChecked(true);
    PopulateLibManufacturers();
    useCaseList->setSelectionMode(multipleUseCases ? QAbstractItemView::MultiSelection
                                                   : QAbstractItemView::SingleSelection);
    OnQueryOptChanged();
    AskToLoadLibraryIfEmpty();
}

QString CVDMABrowserDlg::Private::Text(const QString& section, const QString& key, const QString& fallback) const
{
    QString text = fallback;
    if (ICompLibHost* host = ICompLibHost::Current())
        host->GetUICtrlTxt(section, key, text);
    return text;
}

int CVDMABrowserDlg::Private::MessageBox(const QString& prompt, unsigned style) const
{
    if (ICompLibHost* host = ICompLibHost::Current())
        return host->DoMessageBox(prompt, style);
    const bool question = (style & MsgBox::MB_TYPEMASK) == MsgBox::MB_YESNO;
    if (!question) {
        QMessageBox::information(&q, QString(), prompt);
        return MsgBox::IDOK;
    }
    return QMessageBox::question(&q, QString(), prompt) == QMessageBox::Yes ? MsgBox::IDYES : MsgBox::IDNO;
}

void CVDMABrowserDlg::Private::TranslateStaticCtrls()
{
    okButton->setIcon(QIcon(QStringLiteral(":/complib/108.png")));
    cancelButton->setIcon(QIcon(QStringLiteral(":/complib/107.png")));
    const auto translate = [this](auto* widget, const QString& section, const QString& key) {
        widget->setText(Text(section, key, widget->text()));
    };
    translate(okButton, MovrekUi, QStringLiteral("OK_BUTTON"));
    translate(cancelButton, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    q.setWindowTitle(Text(MovrekUi, QStringLiteral("DLG_VDMABROWSER"), q.windowTitle()));
    docMissingText = Text(MovrekUi, QStringLiteral("MSG_DOCNOTAVAILABLE"),
                          QStringLiteral("The document %s does not exist on your computer"));
    notAvailableText = Text(MovrekUi, QStringLiteral("LABEL_NOTAVAILABLE"), QStringLiteral("Not Available"));
    translate(searchOn, MovrekUi, QStringLiteral("LABEL_SEARCHON"));
    byBox->setTitle(Text(MovrekUi, QStringLiteral("LABEL_BY"), byBox->title()));
    resultFormat = Text(MovrekUi, QStringLiteral("LABEL_RESULT"), QStringLiteral("Result: %d devices"));
    translate(useCasesLabel, MovrekUi, QStringLiteral("LABEL_USECASES"));
    translate(viewDocButton, MovrekUi, QStringLiteral("BT_VIEWDOCUMENT"));
    categoryLabel = Text(MovrekUi, QStringLiteral("LABEL_CATEGORY"), QStringLiteral("Category"));
    ways->button(WayCategory)->setText(categoryLabel);
    translate(ways->button(WayPartNumber), ReportMsg, QStringLiteral("LABEL_REF"));
    translate(ways->button(WayName), MovrekUi, QStringLiteral("LABEL_NAME"));
    translate(ways->button(WayDescription), RodedezavUi, QStringLiteral("LABEL_MANUDESC"));
    translate(ways->button(WayFunctionType), MovrekUi, QStringLiteral("LABEL_FUNCTYPE"));
    translate(ways->button(WayElectroMechanical), MovrekUi, QStringLiteral("LABEL_ELECMECH"));
    if (ICompLibHost* host = ICompLibHost::Current())
        host->TranslateCheckListCxtMnu(useCaseList);
}

void CVDMABrowserDlg::Private::PopulateCombos()
{
    categoryBox->clear();
    for (int category = eCat1; category <= eCat4; ++category)
        categoryBox->addItem(QStringLiteral("%1 %2").arg(categoryLabel).arg(category));
    categoryBox->setCurrentIndex(Shared().category - 1);

    funcTypeBox->clear();
    funcTypeBox->addItem(Text(RodedezavUi, QStringLiteral("ELEMENT_INPUT"), QStringLiteral("Input")));
    funcTypeBox->addItem(Text(RodedezavUi, QStringLiteral("ELEMENT_OUTPUT"), QStringLiteral("Output")));
    funcTypeBox->addItem(Text(RodedezavUi, QStringLiteral("PANE_LOGIC"), QStringLiteral("Logic")));
    funcTypeBox->addItem(Text(RodedezavUi, QStringLiteral("ELEMENT_ANY"), QStringLiteral("Any")));
    const auto* found = std::find(std::begin(BrowserFunctionTypes), std::end(BrowserFunctionTypes), Shared().funcType);
    if (found == std::end(BrowserFunctionTypes)) {
        funcTypeBox->setCurrentIndex(-1);
        MessageBox(Text(MovrekUi, QStringLiteral("MSG_INVALIDFUNCTYPE"), QStringLiteral("Invalid function type requested")),
                   MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    funcTypeBox->setCurrentIndex(int(found - std::begin(BrowserFunctionTypes)));
}

void CVDMABrowserDlg::Private::PrepareListHeaders()
{
    using Types = CustomUICtrls::CListCtrlEx;
    libraryList->Reset();
    libraryList->SetCheckBoxes(true);
    libraryList->InsertColumn(0, Text(MovrekUi, QStringLiteral("LABEL_NAME"), QStringLiteral("Name")), Types::FormatLeft);
    libraryList->InsertColumn(1, Text(MovrekUi, QStringLiteral("COL_LIBVERSION"), QStringLiteral("Ver.")),
                              Types::FormatCenter);
    libraryList->InsertColumn(2, Text(MovrekUi, QStringLiteral("COL_VDMAVERSION"), QStringLiteral("VDMA Ver.")),
                              Types::FormatCenter);
    libraryList->InsertColumn(3, Text(MovrekUi, QStringLiteral("LABEL_PATH"), QStringLiteral("Path")), Types::FormatLeft);

    deviceList->Reset();
    deviceList->InsertColumn(0, Text(ReportMsg, QStringLiteral("LABEL_REF"), QStringLiteral("Reference")),
                             Types::FormatLeft, 75);
    deviceList->InsertColumn(1, Text(MovrekUi, QStringLiteral("COL_GROUP"), QStringLiteral("Group")), Types::FormatLeft,
                             80);
    deviceList->InsertColumn(2, Text(MovrekUi, QStringLiteral("LABEL_NAME"), QStringLiteral("Name")), Types::FormatLeft,
                             110);
    deviceList->InsertColumn(3, Text(RodedezavUi, QStringLiteral("LABEL_MANUDESC"), QStringLiteral("Description")),
                             Types::FormatLeft, 440);
    deviceList->AdjustItemsHeight();

    parameterList->Reset();
    parameterList->InsertColumn(0, Text(MovrekUi, QStringLiteral("COL_PARAM"), QStringLiteral("Parameter")),
                                Types::FormatLeft, 65);
    parameterList->InsertColumn(1, Text(MovrekUi, QStringLiteral("COL_VAL"), QStringLiteral("Value")),
                                Types::FormatLeft, 65);
}

} // namespace vdml
