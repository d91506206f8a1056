#include "productdb/catalog/dialogs/CESSEditorDlg.h"

#include "controls/CEditBrowseButton.h"
#include "controls/CEditFolderBrowseButton.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/IBrowseDialogs.h"
#include "layoutui/DeviceDialogTexts.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/catalog/dialogs/CEESDeviceDialog.h"
#include "productdb/catalog/dialogs/CatalogDialogPictures.h"
#include "serialization/PathUtils.h"
#include "serialization/ShortListing.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace DeviceDialogTexts;

namespace ESDCatalogData {

const std::array<const char*, CESSEditorDlg::LanguageCount> CESSEditorDlg::LanguageCodes = {"EN", "ES", "FR", "DE",
                                                                                             "DU", "IT", "PT"};

namespace {

const char* const LanguageNames[] = {"(EN) English", "(ES) Spanish", "(FR) French",    "(DE) Deustch",
                                     "(DU) Dutch",   "(IT) Italian", "(PT) Portuguese"};
constexpr int NewCatalogBitmap = 746;
constexpr int EditBitmap = 747;
constexpr int SaveBitmap = 748;

// A message of the key whose text takes the arguments in place of its "%s", in order.
QString formatted(const char* key, const char* english, const QStringList& arguments)
{
    QString text = Text(PLSection, key, english);
    // The search goes on after each argument: a picture path may itself hold "%s".
    qsizetype from = 0;
    for (const QString& argument : arguments) {
        const qsizetype at = text.indexOf(QLatin1String("%s"), from);
        if (at < 0)
            break;
        text.replace(at, 2, argument);
        from = at + argument.size();
    }
    return text;
}

} // namespace

CESSEditorDlg::CESSEditorDlg(QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_browseLabel(new QLabel(QStringLiteral("Browse for Catalog (click on folder button to load catalog file):"), this))
    , m_catalogFile(new CustomUICtrls::CEditBrowseButton(this))
    , m_descriptionLabel(new QLabel(QStringLiteral("Description:"), this))
    , m_description(new QPlainTextEdit(this))
    , m_manufacturerLabel(new QLabel(QStringLiteral("Manufacturer:"), this))
    , m_manufacturer(new QLineEdit(this))
    , m_languageLabel(new QLabel(QStringLiteral("Language:"), this))
    , m_language(new QComboBox(this))
    , m_normLabel(new QLabel(QStringLiteral("Normative:"), this))
    , m_norm(new QComboBox(this))
    , m_deviceCountLabel(new QLabel(QStringLiteral("Num. Of Devices:"), this))
    , m_deviceCount(new QLineEdit(this))
    , m_version(new QLineEdit(QStringLiteral("1.0.0"), this))
    , m_newCatalog(new CustomUICtrls::CMFCButtonEx(this))
    , m_devices(new CustomUICtrls::CListCtrlEx(this))
    , m_addDevice(new CustomUICtrls::CMFCButtonEx(this))
    , m_deleteDevice(new CustomUICtrls::CMFCButtonEx(this))
    , m_editDevice(new CustomUICtrls::CMFCButtonEx(this))
    , m_exportLabel(new QLabel(QStringLiteral("Export catalog to folder:"), this))
    , m_exportFolder(new CustomUICtrls::CEditFolderBrowseButton(this))
    , m_save(new CustomUICtrls::CMFCButtonEx(this))
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Safety Solutions Catalog Editor"));
    auto* properties = new QGroupBox(QStringLiteral("Catalog Properties:"), this);
    auto* devicesGroup = new QGroupBox(QStringLiteral("Devices on current Catalog:"), this);
    NameControls({{m_browseLabel, IDC_STATICBROWSE},
                  {m_catalogFile, IDC_CATALOGFILE},
                  {properties, IDC_CATALOGGROUP},
                  {m_descriptionLabel, IDC_STATICDESC},
                  {m_description, IDC_DESCRIPTION},
                  {m_manufacturerLabel, IDC_STATICMANU},
                  {m_manufacturer, IDC_MANUFACTURER},
                  {m_languageLabel, IDC_STATICLANGUAGE},
                  {m_language, IDC_LANGUAGE},
                  {m_normLabel, IDC_STATICNORM},
                  {m_norm, IDC_NORM},
                  {m_deviceCountLabel, IDC_STATICDEVICECOUNT},
                  {m_deviceCount, IDC_DEVICECOUNT},
                  {m_version, IDC_VERSION},
                  {m_newCatalog, IDC_NEWCATALOG},
                  {devicesGroup, IDC_DEVICEGROUP},
                  {m_devices, IDC_DEVICES},
                  {m_addDevice, IDC_ADDDEVICE},
                  {m_deleteDevice, IDC_DELETEDEVICE},
                  {m_editDevice, IDC_EDITDEVICE},
                  {m_exportLabel, IDC_STATICEXPORT},
                  {m_exportFolder, IDC_EXPORTFOLDER},
                  {m_save, IDC_SAVE},
                  {m_ok, IDC_OK}});
    // The paths change only through their buttons.
    m_catalogFile->setReadOnly(true);
    m_exportFolder->setReadOnly(true);
    m_deviceCount->setReadOnly(true);
    m_description->setMaximumHeight(80);
    m_newCatalog->setText(QStringLiteral("New Catalog"));
    m_addDevice->setText(QStringLiteral("Add Device"));
    m_deleteDevice->setText(QStringLiteral("Delete Selected Device"));
    m_editDevice->setText(QStringLiteral("Edit Selected Device"));
    m_save->setText(QStringLiteral("Save Current Catalog"));
    m_ok->setText(QStringLiteral("Ok"));

    auto* form = new QGridLayout(properties);
    form->addWidget(m_descriptionLabel, 0, 0);
    form->addWidget(m_description, 0, 1, 1, 3);
    form->addWidget(m_manufacturerLabel, 1, 0);
    form->addWidget(m_manufacturer, 1, 1, 1, 3);
    form->addWidget(m_languageLabel, 2, 0);
    form->addWidget(m_language, 2, 1);
    form->addWidget(m_normLabel, 2, 2);
    form->addWidget(m_norm, 2, 3);
    form->addWidget(m_deviceCountLabel, 3, 0);
    form->addWidget(m_deviceCount, 3, 1);
    form->addWidget(new QLabel(QStringLiteral("Version:"), properties), 3, 2);
    form->addWidget(m_version, 3, 3);
    form->addWidget(m_newCatalog, 4, 3);
    auto* deviceButtons = new QHBoxLayout;
    for (QWidget* button : {m_addDevice, m_deleteDevice, m_editDevice})
        deviceButtons->addWidget(button);
    deviceButtons->addStretch(1);
    auto* devicesLayout = new QVBoxLayout(devicesGroup);
    devicesLayout->addWidget(m_devices, 1);
    devicesLayout->addLayout(deviceButtons);
    auto* closing = new QHBoxLayout;
    closing->addWidget(m_save);
    closing->addStretch(1);
    closing->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browseLabel);
    layout->addWidget(m_catalogFile);
    layout->addWidget(properties);
    layout->addWidget(devicesGroup, 1);
    layout->addWidget(m_exportLabel);
    layout->addWidget(m_exportFolder);
    layout->addLayout(closing);
    resize(710, 706);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_catalogFile, &CustomUICtrls::CEditButton::changeNotified, this, &CESSEditorDlg::OnCatalogFileChanged);
    connect(m_exportFolder, &CustomUICtrls::CEditButton::changeNotified, this, &CESSEditorDlg::OnExport);
    connect(m_description, &QPlainTextEdit::textChanged, this, &CESSEditorDlg::OnDescriptionChanged);
    connect(m_newCatalog, &QPushButton::clicked, this, &CESSEditorDlg::OnNewCatalog);
    connect(m_addDevice, &QPushButton::clicked, this, &CESSEditorDlg::OnAddDevice);
    connect(m_editDevice, &QPushButton::clicked, this, [this] { OnEditDevice(SelectedRow()); });
    connect(m_deleteDevice, &QPushButton::clicked, this, &CESSEditorDlg::OnDeleteDevice);
    connect(m_save, &QPushButton::clicked, this, &CESSEditorDlg::OnSave);
    connect(m_devices, &CustomUICtrls::CListCtrlEx::itemClicked, this,
            [this](int row, int) { m_editDevice->setEnabled(row >= 0); });
    connect(m_devices, &CustomUICtrls::CListCtrlEx::itemDoubleClicked, this, [this](int row, int) { OnEditDevice(row); });
    connect(m_devices, &CustomUICtrls::CListCtrlEx::rowContextMenu, this,
            [this](CustomUICtrls::CListCtrlEx*, const QPoint& screenPoint) { ShowDeviceMenu(screenPoint); });
}

CESSEditorDlg::~CESSEditorDlg() = default;

int CESSEditorDlg::DoModal()
{
    OnInitDialog();
    exec();
    return MsgBox::IDOK;
}

void CESSEditorDlg::TranslateStaticCtrls()
{
    const struct
    {
        QWidget* control;
        const QString& section;
        const char* key;
    } keyed[] = {{m_browseLabel, PLSection, "LABEL_BROWSECATALOG"},
                 {findChild<QGroupBox*>(QString::number(IDC_CATALOGGROUP)), PLSection, "LABEL_CATALOGPROP"},
                 {m_descriptionLabel, ReportSection, "MDESC_LABEL"},
                 {m_manufacturerLabel, PLSection, "IDC_STATICFAB"},
                 {m_languageLabel, MovrekSection, "LABEL_LANGUAGE"},
                 {m_normLabel, RodeSection, "LABEL_NORM"},
                 {m_deviceCountLabel, PLSection, "LABEL_NUMDEV"},
                 {m_newCatalog, PLSection, "BT_NEWCAT"},
                 {findChild<QGroupBox*>(QString::number(IDC_DEVICEGROUP)), PLSection, "LABEL_DEVONCAT"},
                 {m_addDevice, PLSection, "IDC_BTADD"},
                 {m_deleteDevice, PLSection, "IDC_BTDEL"},
                 {m_editDevice, PLSection, "IDC_BTEDIT"},
                 {m_exportLabel, PLSection, "LABEL_EXPTOFOLDER"},
                 {m_save, PLSection, "BT_SAVEFILE"},
                 {m_ok, MovrekSection, "IDOK"}};
    for (const auto& entry : keyed) {
        if (auto* label = qobject_cast<QLabel*>(entry.control))
            SetIfFound(label, entry.section, entry.key);
        else if (auto* button = qobject_cast<QAbstractButton*>(entry.control))
            SetIfFound(button, entry.section, entry.key);
        else if (auto* group = qobject_cast<QGroupBox*>(entry.control))
            if (const QString title = Found(entry.section, entry.key); !title.isEmpty())
                group->setTitle(title);
    }
}

void CESSEditorDlg::PrepareDeviceList()
{
    using CustomUICtrls::CListCtrlEx;
    m_devices->Reset();
    m_devices->InsertColumn(ColumnName, Text(PLSection, "IDC_COLNAME", "Name"));
    m_devices->InsertColumn(ColumnManufacturer, Text(RodeSection, "COL_MANU", "Manufacturer"));
    for (int column : {ColumnName, ColumnManufacturer})
        m_devices->SetColumnSorting(column, CListCtrlEx::SortToggle, CListCtrlEx::ComparerString);
    m_devices->setSelectionMode(QAbstractItemView::SingleSelection);
    m_devices->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void CESSEditorDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    const std::pair<CustomUICtrls::CMFCButtonEx*, int> pictures[] = {
        {m_newCatalog, NewCatalogBitmap}, {m_addDevice, DialogPictures::Add}, {m_deleteDevice, DialogPictures::Delete},
        {m_editDevice, EditBitmap},       {m_save, SaveBitmap},               {m_ok, DialogPictures::Ok}};
    for (const auto& [button, bitmap] : pictures)
        button->SetImage(bitmap);
    for (QWidget* button : {m_addDevice, m_deleteDevice, m_editDevice})
        button->setEnabled(false);
    PrepareDeviceList();
    m_description->setPlaceholderText(Text(PLSection, "CUEB_ENTERCATDESC", "Enter catalog description..."));
    m_fileFilter = Text(PLSection, "FILE_FILTER_ESC", "Embedded Solutions Catalog File|*.esc||");
    IAppInterface* app = IAppInterface::instance();
    m_catalogFile->SetFileDialogPropierties(Text(PLSection, "DLG_BROWSECATALOG", "Select Catalog File"),
                                            app ? app->GetESSCatalogPath() : QString(), QStringLiteral("*.esc"),
                                            m_fileFilter, false);
    m_exportFolder->SetFolderBrowseOpt(false, Text(PLSection, "MSG_DESTFFCAT", "Select destination folder for catalog"),
                                       CustomUICtrls::CEditFolderBrowseButton::BIF_NEWDIALOGSTYLE);
    m_language->clear();
    for (const char* name : LanguageNames)
        m_language->addItem(QLatin1String(name));
    m_language->setCurrentIndex(1);
    m_norm->clear();
    m_norm->addItems({QStringLiteral("ISO EN-13849"), QStringLiteral("ISO EN-62061")});
    m_norm->setCurrentIndex(0);
    EnableSaving();
}

void CESSEditorDlg::EnableSaving()
{
    const bool described = !m_description->toPlainText().isEmpty();
    m_exportFolder->setEnabled(described);
    m_save->setEnabled(described);
}

void CESSEditorDlg::OnDescriptionChanged()
{
    EnableSaving();
}

void CESSEditorDlg::OnCatalogFileChanged()
{
    const QString path = m_catalogFile->text();
    if (!QFileInfo(path).isFile())
        return;
    m_catalog.DeleteAll();
    if (!m_catalog.Load(path)) {
        Tell(formatted("MSG_ERRCATFILE", "", {path}), MsgBox::MB_ICONEXCLAMATION);
        m_catalog.DeleteAll();
    }
    ShowCatalog();
    m_catalogFolder = QFileInfo(path).absolutePath();
    EnableSaving();
    RebuildDeviceList();
    m_addDevice->setEnabled(true);
}

void CESSEditorDlg::ShowCatalog()
{
    m_language->setCurrentIndex(0);
    for (int index = 0; index < LanguageCount; ++index)
        if (m_catalog.GetLanguageCode() == QLatin1String(LanguageCodes[size_t(index)]))
            m_language->setCurrentIndex(index);
    m_norm->setCurrentIndex(m_catalog.GetNorm());
    m_manufacturer->setText(m_catalog.GetManufacturer());
    m_description->setPlainText(m_catalog.GetDescription());
    m_version->setText(m_catalog.GetVersion());
}

void CESSEditorDlg::OnNewCatalog()
{
    const bool complete = !m_description->toPlainText().isEmpty() && !m_manufacturer->text().isEmpty() &&
                          m_language->currentIndex() >= 0;
    m_addDevice->setEnabled(complete);
    m_deleteDevice->setEnabled(complete);
    if (complete)
        RebuildDeviceList();
    else
        Tell(Text(PLSection, "MSG_CATMISDATA", "Please enter the manufacturer a description an a language."),
             MsgBox::MB_ICONEXCLAMATION);
}

int CESSEditorDlg::RebuildDeviceList()
{
    m_devices->DeleteAllItems();
    m_rows.clear();
    for (const auto& [guid, device] : m_catalog.GetCollectionPtr()) {
        const int row = m_devices->InsertItem(m_devices->GetItemCount(), device->GetDeviceName());
        m_devices->SetItemText(row, ColumnManufacturer, device->GetManufacturer());
        m_devices->SetItemData(row, m_rows.size());
        m_rows.push_back(guid);
    }
    m_devices->SetColumnWidthAuto(-1, true);
    const int rows = m_devices->GetItemCount();
    m_deviceCount->setText(QString::number(rows));
    m_deleteDevice->setEnabled(rows > 0);
    return rows;
}

const ESafetySolutionDevice* CESSEditorDlg::DeviceOfRow(int row, QUuid& guid) const
{
    guid = QUuid();
    if (row < 0 || row >= m_devices->GetItemCount())
        return nullptr;
    const quintptr record = m_devices->GetItemData(row);
    if (record < m_rows.size())
        guid = m_rows[record];
    return guid.isNull() ? nullptr : m_catalog.FindDeviceById(guid);
}

int CESSEditorDlg::SelectedRow() const
{
    const QModelIndex current = m_devices->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CESSEditorDlg::OnAddDevice()
{
    ESafetySolutionDevice device;
    device.SetManufacturer(m_manufacturer->text());
    device.SetDeviceName(QStringLiteral("Device name"));
    CEESDeviceDialog editor(this);
    editor.SetDevice(QUuid(), device, 0, m_catalogFolder);
    if (editor.DoModal() != MsgBox::IDOK)
        return;
    m_catalog.Add(editor.GetDevice());
    RebuildDeviceList();
}

void CESSEditorDlg::OnEditDevice(int row)
{
    QUuid guid;
    const ESafetySolutionDevice* device = DeviceOfRow(row, guid);
    if (!device)
        return;
    CEESDeviceDialog editor(this);
    editor.SetDevice(guid, *device, 1, m_catalogFolder);
    if (editor.DoModal() == MsgBox::IDOK && m_catalog.Replace(guid, editor.GetDevice()))
        RebuildDeviceList();
}

void CESSEditorDlg::OnDeleteDevice()
{
    QUuid guid;
    const ESafetySolutionDevice* device = DeviceOfRow(SelectedRow(), guid);
    if (!device)
        return;
    if (Ask(formatted("MSG_ASKDELDEV", "Do you want to delete device '%s' ?", {device->GetDeviceName()}),
            MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) == MsgBox::IDYES &&
        m_catalog.DeleteDevice(guid))
        RebuildDeviceList();
}

namespace {

// A command of the device list's context menu with what choosing it does.
struct DeviceMenuStep
{
    int command;
    void (CESSEditorDlg::*run)();
};
// The device menu runs these and nothing else.
constexpr DeviceMenuStep DeviceMenuSteps[] = {
    {CESSEditorDlg::CmdDuplicateDevice, &CESSEditorDlg::OnDuplicateDevice},
};

} // namespace

std::vector<int> CESSEditorDlg::ContextCommandIds() { return RiskAssessmentUI::ContextCommandIdsOf(DeviceMenuSteps); }

void CESSEditorDlg::ShowDeviceMenu(const QPoint& screenPoint)
{
    if (!m_addDevice->isEnabled())
        return;
    QMenu menu(this);
    menu.addAction(Text(PLSection, "MNU_DUPSEL", "Duplicate selection"))->setData(int(CmdDuplicateDevice));
    const QAction* chosen = menu.exec(screenPoint);
    if (const DeviceMenuStep* step = chosen ? RiskAssessmentUI::ContextCommandOf(DeviceMenuSteps, chosen->data().toInt()) : nullptr)
        (this->*step->run)();
}

void CESSEditorDlg::OnDuplicateDevice()
{
    QUuid guid;
    const ESafetySolutionDevice* device = DeviceOfRow(SelectedRow(), guid);
    if (!device)
        return;
    ESafetySolutionDevice copy(*device);
    copy.SetDeviceName(QStringLiteral("Dup_") + copy.GetDeviceName());
    if (m_catalog.Add(copy))
        RebuildDeviceList();
}

bool CESSEditorDlg::ParseVersion(const QString& text, unsigned& major, unsigned& minor, unsigned& patch)
{
    static const QRegularExpression version(QStringLiteral("^(\\d+)\\.(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch match = version.match(text);
    if (!match.hasMatch())
        return false;
    bool ok[3] = {false, false, false};
    const unsigned numbers[3] = {match.captured(1).toUInt(&ok[0]), match.captured(2).toUInt(&ok[1]),
                                 match.captured(3).toUInt(&ok[2])};
    if (!ok[0] || !ok[1] || !ok[2])
        return false;
    major = numbers[0];
    minor = numbers[1];
    patch = numbers[2];
    return true;
}

bool CESSEditorDlg::TakeVersion(unsigned& major, unsigned& minor, unsigned& patch)
{
    if (ParseVersion(m_version->text(), major, minor, patch))
        return true;
    Tell(Text(PLSection, "MSG_INVCATVER",
              "Catalog version is invalid, format must be x.x.x where each x is a positive integer number."),
         MsgBox::MB_ICONEXCLAMATION);
    m_version->setFocus();
    return false;
}

QString CESSEditorDlg::SelectedLanguageCode() const
{
    const int index = m_language->currentIndex();
    return index >= 0 && index < LanguageCount ? QLatin1String(LanguageCodes[size_t(index)]) : QString();
}

void CESSEditorDlg::TakeProperties(unsigned major, unsigned minor, unsigned patch)
{
    m_catalog.SetManufacturer(m_manufacturer->text());
    m_catalog.SetDescription(m_description->toPlainText());
    m_catalog.SetLanguage(SelectedLanguageCode());
    m_catalog.SetNorm(ESafetySolutionCatalog::enumNorms(std::max(0, m_norm->currentIndex())));
    m_catalog.SetVersion(major, minor, patch);
}

QString CESSEditorDlg::CatalogFileName(const QString& description)
{
    QString name = description;
    SanitizeFileName(name, false);
    return name.replace(QLatin1Char(' '), QLatin1Char('_'));
}

bool CESSEditorDlg::RemoveUnnamedPictures(const QString& folder, const std::set<QString>& keep)
{
    QSet<QString> pictureSuffixes;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        pictureSuffixes.insert(QString::fromLatin1(format).toLower());
    bool removed = true;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (keep.count(entry.fileName()) || !pictureSuffixes.contains(entry.suffix().toLower()))
            continue;
        QFile file(entry.absoluteFilePath());
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
        removed = file.remove() && removed;
    }
    return removed;
}

CESSEditorDlg::Prepared CESSEditorDlg::PrepareImagesFolder(const QString& catalogPath, const QString& name)
{
    const QString images = QDir(QFileInfo(catalogPath).absolutePath()).filePath(name);
    if (QDir().mkdir(images))
        return Prepared::Ready;
    if (!QFileInfo(images).isDir())
        return Prepared::Failed;
    // Only pictures that no device names go: the author's other files in the folder are kept.
    switch (Ask(Text(PLSection, "MSG_ASKCATIMGFDEL",
                     "The directory for images already exists, do you want to delete ALL files inside it?\n WARNING: "
                     "This will erase all the files inside it."),
                MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONEXCLAMATION)) {
    case MsgBox::IDYES:
        RemoveUnnamedPictures(images, m_catalog.GetAllDeviceImageFileNames());
        return Prepared::Ready;
    case MsgBox::IDNO:
        return Prepared::Ready;
    default:
        return Prepared::Cancelled;
    }
}

bool CESSEditorDlg::PrepareOrTell(const QString& catalogPath, const QString& name)
{
    const Prepared prepared = PrepareImagesFolder(catalogPath, name);
    if (prepared == Prepared::Failed)
        Tell(Text(PLSection, "MSG_ERRIMGFCREAT",
                  "ERROR: Could not create folder to write the catalog images, check your destination folder access "
                  "rights."),
             MsgBox::MB_ICONEXCLAMATION);
    return prepared == Prepared::Ready;
}

bool CESSEditorDlg::WriteCatalog(ESafetySolutionCatalog& catalog, const QString& path)
{
    if (catalog.WriteXML(path))
        return true;
    Tell(Text(PLSection, "MSG_ERR_XML", "ERROR: Could not save XML file."), MsgBox::MB_ICONERROR);
    return false;
}

void CESSEditorDlg::OnSave()
{
    if (m_description->toPlainText().isEmpty() || m_manufacturer->text().isEmpty()) {
        Tell(Text(PLSection, "MSG_CATMISDATA", "Catalog description and manufacturer could not be empty!"),
             MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    unsigned major = 0, minor = 0, patch = 0;
    if (!TakeVersion(major, minor, patch))
        return;
    TakeProperties(major, minor, patch);
    IAppInterface* app = IAppInterface::instance();
    const QString path = CustomUICtrls::IBrowseDialogs::Current().AskSaveFile(
        this, {QString(), app ? app->GetESSCatalogPath() : QString(), QStringLiteral("esc"), m_fileFilter, false});
    if (path.isEmpty())
        return;
    if (PrepareOrTell(path, CatalogFileName(m_catalog.GetDescription())))
        WriteCatalog(m_catalog, path);
}

void CESSEditorDlg::OnExport()
{
    const CWaitCursor wait;
    const QString folder = m_exportFolder->text();
    const QString description = m_description->toPlainText();
    unsigned major = 0, minor = 0, patch = 0;
    if (!QFileInfo(folder).isDir() || description.isEmpty()) {
        Tell(Text(PLSection, "MSG_INVCATDESCF", "You must specify a catalog description and a valid folder."),
             MsgBox::MB_ICONEXCLAMATION);
    } else if (TakeVersion(major, minor, patch)) {
        const QString name = CatalogFileName(description);
        const QString target = QDir(folder).filePath(name + QStringLiteral(".esc"));
        // The exported file says what the form says, language and norm included.
        TakeProperties(major, minor, patch);
        ESafetySolutionCatalog exported(m_catalog);
        const int rewritten = exported.ReplacePicturePaths(QStringLiteral("..\\%1\\").arg(name));
        if (PrepareOrTell(target, name) && WriteCatalog(exported, target)) {
            const QString images = QDir(folder).filePath(name);
            QStringList notCopied;
            QDir().mkpath(images);
            m_catalog.CopyPicturesToFolder(images, &notCopied);
            const QString done =
                !notCopied.isEmpty()
                    ? formatted("MSG_CATEXPIMGNOTCOPIED",
                                "Catalog exported, but %s of its pictures could not be copied.\n\n"
                                "Destination: %s\n\nImages folder: %s\n\nNot copied:\n%s",
                                {QString::number(notCopied.size()), QDir::toNativeSeparators(folder),
                                 QDir::toNativeSeparators(images), ShortListing(notCopied)})
                : rewritten > 0
                    ? formatted("MSG_CATEXPIOK",
                                "Catalog exported successfully.\n\nDestination: %s\n\nImages copied to: %s",
                                {QDir::toNativeSeparators(folder), QDir::toNativeSeparators(images)})
                    : formatted("MSG_CATEXPOK", "Catalog exported successfully.\n\nDestination: %s",
                                {QDir::toNativeSeparators(folder)});
            Tell(done, notCopied.isEmpty() ? MsgBox::MB_ICONINFORMATION : MsgBox::MB_ICONEXCLAMATION);
        }
    }
}

} // namespace ESDCatalogData
