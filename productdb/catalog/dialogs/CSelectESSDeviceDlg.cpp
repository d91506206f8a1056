#include "productdb/catalog/dialogs/CSelectESSDeviceDlg.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CStaticPicture.h"
#include "layoutui/DeviceDialogTexts.h"
#include "platform/MessageBoxStyles.h"
#include "platform/NumberText.h"
#include "productdb/catalog/dialogs/CatalogDialogPictures.h"
#include "serialization/ISerializableXMLConfig.h"
#include "serialization/WinUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using ESDCatalogData::ESafetySolution;
using ESDCatalogData::ESafetySolutionCatalog;
using ESDCatalogData::ESafetySolutionDevice;
using namespace DeviceDialogTexts;

namespace RiskAssessmentUI {

namespace {

QString normText(ESafetySolutionCatalog::enumNorms norm)
{
    switch (norm) {
    case ESafetySolutionCatalog::ISO13849:
        return QStringLiteral("ISO EN-13849");
    case ESafetySolutionCatalog::IEC62061:
        return QStringLiteral("ISO EN-62061");
    }
    return {};
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

CSelectESSDeviceDlg::CSelectESSDeviceDlg(QWidget* parent)
    : QDialog(parent)
    , m_catalog(std::make_unique<ESafetySolutionCatalog>())
    , m_catalogLabel(new QLabel(QStringLiteral("Catalog:"), this))
    , m_catalogs(new QComboBox(this))
    , m_normLabel(new QLabel(this))
    , m_norm(new QLineEdit(this))
    , m_count(new QLineEdit(this))
    , m_deviceLabel(new QLabel(this))
    , m_devices(new QComboBox(this))
    , m_manufacturerLabel(new QLabel(QStringLiteral("Manufacturer:"), this))
    , m_manufacturer(new QLineEdit(this))
    , m_picture(new CustomUICtrls::CStaticPicture(this))
    , m_inputs(new QCheckBox(QStringLiteral("Inputs"), this))
    , m_outputs(new QCheckBox(QStringLiteral("Outputs"), this))
    , m_safety(new QCheckBox(QStringLiteral("Embedded Safety Solutions"), this))
    , m_resets(new QCheckBox(QStringLiteral("Resets"), this))
    , m_listLabel(new QLabel(this))
    , m_solutions(new QTableWidget(this))
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
    , m_cancel(new CustomUICtrls::CMFCButtonEx(this))
{
    NameControls({{m_ok, IDC_OK},
                  {m_cancel, IDC_CANCEL},
                  {m_catalogLabel, IDC_CATALOG_LABEL},
                  {m_catalogs, IDC_CATALOG},
                  {m_normLabel, IDC_NORM_LABEL},
                  {m_norm, IDC_NORM},
                  {m_count, IDC_COUNT},
                  {m_deviceLabel, IDC_DEVICE_LABEL},
                  {m_devices, IDC_DEVICE},
                  {m_manufacturer, IDC_MANUFACTURER},
                  {m_picture, IDC_PICTURE},
                  {m_inputs, IDC_INPUTS},
                  {m_outputs, IDC_OUTPUTS},
                  {m_safety, IDC_SAFETY},
                  {m_resets, IDC_RESETS},
                  {m_solutions, IDC_SOLUTIONS}});
    for (QLineEdit* edit : {m_norm, m_count, m_manufacturer})
        edit->setReadOnly(true);
    for (QCheckBox* filter : {m_inputs, m_outputs, m_safety, m_resets}) {
        filter->setChecked(true);
        connect(filter, &QCheckBox::clicked, this, &CSelectESSDeviceDlg::OnFilterClicked);
    }
    m_ok->setText(QStringLiteral("Aceptar"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancelar"));
    m_solutions->setColumnCount(ColumnCount);
    m_solutions->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_solutions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_solutions->verticalHeader()->hide();
    m_picture->setMinimumSize(120, 120);

    auto* top = new QGridLayout;
    top->addWidget(m_catalogLabel, 0, 0);
    top->addWidget(m_catalogs, 0, 1);
    top->addWidget(m_normLabel, 0, 2);
    top->addWidget(m_norm, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("# devices on Catalog:"), this), 1, 2);
    top->addWidget(m_count, 1, 3);
    top->addWidget(m_deviceLabel, 1, 0);
    top->addWidget(m_devices, 1, 1);
    top->addWidget(m_manufacturerLabel, 2, 0);
    top->addWidget(m_manufacturer, 2, 1);
    auto* filters = new QGroupBox(QStringLiteral("Select information to load:"), this);
    if (const QString title = Found(PLSection, "LABEL_SELINFLOAD"); !title.isEmpty())
        filters->setTitle(title);
    auto* filterLayout = new QVBoxLayout(filters);
    for (QCheckBox* filter : {m_inputs, m_outputs, m_safety, m_resets})
        filterLayout->addWidget(filter);
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_picture, 1);
    middle->addWidget(filters);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(m_listLabel);
    layout->addWidget(m_solutions, 1);
    layout->addLayout(buttons);
    resize(678, 686);

    connect(m_ok, &QPushButton::clicked, this, &CSelectESSDeviceDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_catalogs, &QComboBox::activated, this, &CSelectESSDeviceDlg::OnCatalogChanged);
    connect(m_devices, &QComboBox::activated, this, &CSelectESSDeviceDlg::OnDeviceChanged);
}

CSelectESSDeviceDlg::~CSelectESSDeviceDlg() = default;

QString CSelectESSDeviceDlg::catalogPath(const QString& file) const
{
    IAppInterface* app = IAppInterface::instance();
    return QDir(app ? app->GetESSCatalogPath() : QString()).filePath(file);
}

void CSelectESSDeviceDlg::SetDefaultSelection(const QUuid& device, const QString& catalogFile)
{
    const bool exists = !catalogFile.isEmpty() && QFileInfo(catalogPath(catalogFile)).isFile();
    if (exists && !device.isNull()) {
        m_defaultGuid = device;
        m_defaultCatalogFile = catalogFile;
    } else if (exists) {
        Tell(QStringLiteral("The selected ESD GUID is empty, could not select the device.\n"
                            "Please re-select new data for this device."),
             MsgBox::MB_ICONINFORMATION);
    } else if (!device.isNull()) {
        Tell(QStringLiteral("The original source catalog for the selected ESD does not exist, could not select the "
                            "device.\nPlease re-select new data for this device from another catalog."),
             MsgBox::MB_ICONINFORMATION);
    }
}

int CSelectESSDeviceDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

QStringList CSelectESSDeviceDlg::CatalogFilesIn(const QString& folder)
{
    QStringList files;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString name = entry.fileName();
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        if (dot > 0 && name.mid(dot + 1) == QLatin1String("esc"))
            files << name;
    }
    std::sort(files.begin(), files.end());
    return files;
}

void CSelectESSDeviceDlg::setTexts()
{
    setWindowTitle(Text(RodeSection, "DLG_ESDCATALOGSEL", "ESD Catalog Browser:"));
    SetIfFound(m_catalogLabel, RodeSection, "BT_CATALOG", QStringLiteral(":"));
    m_normLabel->setText(Text(RodeSection, "LABEL_NORM", "Normative:"));
    m_deviceLabel->setText(Text(RodeSection, "LABEL_DEVICE", "Device:"));
    SetIfFound(m_manufacturerLabel, RodeSection, "COL_MANU", QStringLiteral(":"));
    SetIfFound(m_inputs, RodeSection, "ELEMENT_INPUT");
    SetIfFound(m_outputs, RodeSection, "ELEMENT_OUTPUT");
    SetIfFound(m_safety, RodeSection, "CHK_ESF");
    SetIfFound(m_resets, RodeSection, "PANE_RESETS");
    m_listLabel->setText(Text(RodeSection, "LABEL_ESS", "Embedded Safety Solutions"));
    SetIfFound(m_ok, MovrekSection, "OK_BUTTON");
    SetIfFound(m_cancel, MovrekSection, "CANCEL_BUTTON");
    m_solutions->setHorizontalHeaderLabels({QStringLiteral("#"), Text(PLSection, "IDC_COLNAME", "Name"),
                                            Text(RodeSection, "COL_TYPE", "Type"), QStringLiteral("Cat."),
                                            QStringLiteral("PL"), QStringLiteral("PFHd"),
                                            Text(RodeSection, "COL_TESTVAL", "#Test Val."),
                                            Text(RodeSection, "LABEL_FUNCDESC", "Functional Description")});
}

void CSelectESSDeviceDlg::OnInitDialog()
{
    setTexts();
    m_ok->SetImage(ESDCatalogData::DialogPictures::Ok);
    m_cancel->SetImage(ESDCatalogData::DialogPictures::Cancel);
    if (IAppInterface* app = IAppInterface::instance()) {
        m_catalogLabel->setFont(app->GetFont());
        m_deviceLabel->setFont(app->GetFont());
    }
    m_picture->SetPictureBkColor(4);
    m_devices->clear();
    m_catalogs->clear();
    enableOk();

    const QStringList files = CatalogFilesIn(catalogPath({}));
    if (files.isEmpty()) {
        Tell(Text(RodeSection, "MSG_CATFOLDEREMPTY",
                  "The Qentar ESD Catalog folder is empty.\nNo ESSD devices are available for selection."),
             MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    m_catalogs->addItems(files);
    m_safety->setChecked(m_allowSafety != 0);
    m_safety->setEnabled(m_allowSafety != 0);
    m_catalogs->setCurrentIndex(0);
    OnCatalogChanged();

    if (m_defaultGuid.isNull() || m_defaultCatalogFile.isEmpty())
        return;
    if (const int position = int(files.indexOf(m_defaultCatalogFile)); position >= 0) {
        m_catalogs->setCurrentIndex(position);
        OnCatalogChanged();
    }
    const auto found = std::find_if(m_deviceNames.begin(), m_deviceNames.end(),
                                    [this](const auto& entry) { return entry.first == m_defaultGuid; });
    if (found != m_deviceNames.end()) {
        m_devices->setCurrentIndex(int(std::distance(m_deviceNames.begin(), found)));
        OnDeviceChanged();
        return;
    }
    Tell(QStringLiteral("WARNING: The specified ESD device with GUID '%1' was not found on the ESD catalog:\n'%2'.")
             .arg(GUIDToText(m_defaultGuid), m_defaultCatalogFile),
         MsgBox::MB_ICONEXCLAMATION);
}

void CSelectESSDeviceDlg::OnCatalogChanged()
{
    m_norm->clear();
    m_solutions->setRowCount(0);
    if (m_catalogs->currentIndex() >= 0) {
        const QString path = catalogPath(m_catalogs->currentText());
        if (!QFileInfo(path).isFile()) {
            Tell(QStringLiteral("ERROR: The Catalog file path is not valid on this machine: '%1'").arg(path),
                 MsgBox::MB_ICONEXCLAMATION);
        } else {
            // A file without a version gives none: the caller records what the file says.
            ISerializableXMLConfig::SetDefaultPathForImages(path);
            m_catalog = std::make_unique<ESafetySolutionCatalog>();
            if (m_catalog->ReadAsStored(path)) {
                m_catalogFile = m_catalogs->currentText();
                m_catalogDescription = m_catalog->GetDescription();
                m_catalogVersion = m_catalog->GetVersion();
                m_norm->setText(normText(m_catalog->GetNorm()));
            } else {
                m_catalogFile.clear();
                m_catalogDescription.clear();
                m_catalogVersion.clear();
                m_selectedGuid = QUuid();
                Tell(Text(RodeSection, "MSG_ERRCATFILE", "Could not load catalog file, the selected file is invalid."),
                     MsgBox::MB_ICONEXCLAMATION);
            }
            fillDevices();
        }
    }
    m_count->setText(QString::number(m_catalog->GetCount()));
}

int CSelectESSDeviceDlg::fillDevices()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_catalog->GetDeviceNamesList(m_deviceNames, 1);
    m_devices->clear();
    for (const auto& entry : m_deviceNames)
        m_devices->addItem(entry.second);
    if (m_devices->count() > 0) {
        m_devices->setCurrentIndex(0);
        OnDeviceChanged();
    } else {
        m_selectedGuid = QUuid();
        m_manufacturer->clear();
        m_picture->RemovePicture();
        enableOk();
    }
    QApplication::restoreOverrideCursor();
    return m_devices->count();
}

void CSelectESSDeviceDlg::OnDeviceChanged()
{
    const int position = m_devices->currentIndex();
    if (position >= 0 && position < int(m_deviceNames.size())) {
        m_selectedGuid = std::next(m_deviceNames.begin(), position)->first;
        m_device = *m_catalog->FindDeviceById(m_selectedGuid);
        showDevice();
    } else {
        m_manufacturer->clear();
        m_selectedGuid = QUuid();
    }
    enableOk();
}

void CSelectESSDeviceDlg::enableOk()
{
    // Without a device there is nothing to hand back.
    m_ok->setEnabled(!m_selectedGuid.isNull() && m_catalog->DeviceExists(m_selectedGuid));
}

QString CSelectESSDeviceDlg::picturePath(const ESafetySolutionDevice& device) const
{
    IAppInterface* app = IAppInterface::instance();
    if (device.IsPathURL() || !device.IsPathRelative() || !app)
        return device.GetPicPath();
    return app->GetESDDeviceImagePath(m_catalogDescription, device.GetPicPath());
}

void CSelectESSDeviceDlg::showDevice()
{
    m_picture->RemovePicture();
    fillSolutions();
    m_manufacturer->setText(m_device.GetManufacturer());
    if (!m_device.IsPathURL() && m_image.load(picturePath(m_device)))
        m_picture->SetImage(&m_image);
}

bool CSelectESSDeviceDlg::rowTicked(ESafetySolution::essType type) const
{
    switch (type) {
    case ESafetySolution::Input:
        return m_inputs->isChecked();
    case ESafetySolution::Output:
        return m_outputs->isChecked();
    case ESafetySolution::Safety:
        return m_safety->isChecked();
    case ESafetySolution::Reset:
        return m_resets->isChecked();
    default:
        return true;
    }
}

void CSelectESSDeviceDlg::fillSolutions()
{
    m_solutions->setUpdatesEnabled(false);
    const QStringList typeTexts{Text(RodeSection, "ELEMENT_INPUT", "Input"), Text(RodeSection, "ELEMENT_OUTPUT", "Output"),
                                QStringLiteral("eSF"), Text(RodeSection, "ELEMENT_RESET", "Reset")};
    const int rows = m_device.GetCount();
    m_solutions->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const ESafetySolution& solution = *m_device.GetAt(row);
        const QString number = QString::number(row + 1);
        const int type = solution.GetType();
        auto* numberCell = cell(number);
        numberCell->setFlags(numberCell->flags() | Qt::ItemIsUserCheckable);
        numberCell->setCheckState(rowTicked(solution.GetType()) ? Qt::Checked : Qt::Unchecked);
        numberCell->setBackground(palette().toolTipBase());
        numberCell->setForeground(palette().windowText());
        auto* typeCell = cell(type >= 0 && type < typeTexts.size() ? typeTexts[type] : number);
        if (solution.IsInput() || solution.IsOutput()) {
            typeCell->setBackground(solution.IsInput() ? QColor(0, 255, 255) : QColor(255, 255, 0));
            typeCell->setForeground(palette().windowText());
        }
        const int tests = int(solution.GetValidations().size());
        auto* testsCell = cell(QString::number(tests));
        testsCell->setData(Qt::UserRole, tests);
        m_solutions->setItem(row, ColumnNumber, numberCell);
        m_solutions->setItem(row, ColumnName, cell(solution.GetName(), Qt::AlignLeft));
        m_solutions->setItem(row, ColumnType, typeCell);
        m_solutions->setItem(row, ColumnCategory, cell(QString(QLatin1Char(solution.GetCategoryAsChar()))));
        m_solutions->setItem(row, ColumnPL, cell(QString(QLatin1Char(solution.GetPL()))));
        m_solutions->setItem(row, ColumnPFHd, cell(NumberText::Shortest(solution.GetPFh())));
        m_solutions->setItem(row, ColumnTests, testsCell);
        m_solutions->setItem(row, ColumnDescription, cell(solution.GetDocumentation(), Qt::AlignLeft));
    }
    m_solutions->resizeColumnsToContents();
    m_solutions->setUpdatesEnabled(true);
}

void CSelectESSDeviceDlg::OnFilterClicked()
{
    fillSolutions();
}

void CSelectESSDeviceDlg::accept()
{
    const ESafetySolutionDevice* chosen = m_catalog->FindDeviceById(m_selectedGuid);
    if (!chosen)
        return;
    m_device = *chosen;
    const QString picture = picturePath(m_device);
    if (!m_device.IsPathURL() && !QFileInfo::exists(picture)) {
        Tell(Text(RodeSection, "MSG_ESDPICPATHERR",
                  "WARNING: The selected device has no picture or it was not found on the catalog folder.\n"
                  "Required file: %s")
                 .replace(QLatin1String("%s"), picture),
             MsgBox::MB_ICONEXCLAMATION);
    } else {
        m_device.SetPicPath(picture);
    }
    for (int row = m_solutions->rowCount() - 1; row >= 0; --row)
        if (m_solutions->item(row, ColumnNumber)->checkState() != Qt::Checked)
            m_device.Erase(row);
    QDialog::accept();
}

} // namespace RiskAssessmentUI
