#include "complib/CCheckBoxHeader.h"
#include "complib/CDevice.h"
#include "complib/CVDMABrowserDlgPrivate.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "controls/CStaticPicture.h"
#include "platform/CWaitCursor.h"
#include "platform/IIntervalTimer.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vdml {

namespace {
// The pause after the last keystroke before a typed text is searched for.
constexpr int TypingPauseMs = 1000;
} // namespace

// ---- libraries

int CVDMABrowserDlg::Private::PopulateLibManufacturers()
{
    const QSignalBlocker blocker(manufacturers);
    manufacturers->clear();
    if (manager) {
        manufacturers->addItem(Text(QStringLiteral("PL_UI"), QStringLiteral("LABEL_ALLMANU"),
                                    QStringLiteral("<All Manufacturers>")),
                               -1);
        for (const QString& name : manager->GetAllManufacturers()) {
            if (!name.isEmpty())
                manufacturers->addItem(name, manufacturers->count());
        }
    }
    const QString& wanted = Shared().manufacturer;
    const int found = wanted.isEmpty() ? -1 : manufacturers->findText(wanted, Qt::MatchFixedString);
    if (found > 0) {
        manufacturers->setCurrentIndex(found);
    } else {
        manufacturers->setCurrentIndex(manufacturers->count() > 0 ? 0 : -1);
        Shared().manufacturer.clear();
    }
    Shared().manufacturer = GetSelectedManufacturer();
    PopulateLibraries(Shared().manufacturer);
    return manufacturers->count();
}

QString CVDMABrowserDlg::Private::GetSelectedManufacturer() const
{
    const int index = manufacturers->currentIndex();
    return index > 0 ? manufacturers->itemText(index) : QString();
}

void CVDMABrowserDlg::Private::PopulateLibraries(const QString& manufacturer)
{
    ready = false;
    libraryEntries.clear();
    libraryList->DeleteAllItems();
    if (manager)
        manager->GetInformation(libraryEntries, manufacturer);
    for (std::size_t row = 0; row < libraryEntries.size(); ++row) {
        const CVDMAData& data = *libraryEntries[row].library->GetVDMAData();
        const int item = libraryList->InsertItem(int(row), data.GetName(), -1, row);
        libraryList->SetItemText(item, 1, data.GetManufacturerVersion());
        libraryList->SetItemText(item, 2, data.GetVersion());
        libraryList->SetItemText(item, 3, data.GetFileName());
    }
    libraryList->SetColumnWidthAuto(-1, true);
    std::set<LibraryId>& ticked = Shared().libraries;
    if (!defaultLibraryFile.isEmpty())
        ticked.clear();
    for (std::size_t row = 0; row < libraryEntries.size(); ++row) {
        const CVDMALib& library = *libraryEntries[row].library;
        const bool tick = defaultLibraryFile.isEmpty() ? ticked.count(IdOf(library)) > 0
                                                       : library.GetVDMAData()->GetFileName() == defaultLibraryFile;
        if (tick) {
            ticked.insert(IdOf(library));
            libraryList->SetCheck(int(row), true);
        }
    }
    ready = true;
}

void CVDMABrowserDlg::Private::OnLibraryCheckChanged(int row)
{
    if (row < 0 || std::size_t(row) >= libraryEntries.size())
        return;
    const LibraryId id = IdOf(*libraryEntries[std::size_t(row)].library);
    std::set<LibraryId>& ticked = Shared().libraries;
    const bool changed = libraryList->GetCheck(row) ? ticked.insert(id).second : ticked.erase(id) > 0;
    if (changed)
        PopulateDevices();
}

void CVDMABrowserDlg::Private::OnHeaderCheckClicked(bool wasChecked)
{
    ready = false;
    Shared().libraries.clear();
    for (std::size_t row = 0; row < libraryEntries.size(); ++row) {
        libraryList->SetCheck(int(row), !wasChecked);
        if (!wasChecked)
            Shared().libraries.insert(IdOf(*libraryEntries[row].library));
    }
    libraryHeader->SetChecked(!wasChecked);
    ready = true;
    PopulateDevices();
}

LibrarySet CVDMABrowserDlg::Private::LoadedSearchSet() const
{
    LibrarySet loaded;
    if (!manager)
        return loaded;
    std::vector<CVDMALibManager::libraryInformation> all;
    manager->GetInformation(all, QString());
    for (const CVDMALibManager::libraryInformation& entry : all) {
        if (Shared().libraries.count(IdOf(*entry.library)))
            loaded.insert(entry.library);
    }
    return loaded;
}

// ---- devices

unsigned CVDMABrowserDlg::Private::PopulateDevices()
{
    if (!ready)
        return 0;
    const CWaitCursor wait;
    ResetSelectedData();
    ForgetDevices();
    // The manager searches every library for an empty set; no ticked library finds nothing.
    const LibrarySet libraries = LoadedSearchSet();
    if (!libraries.empty())
        RunQuery(libraries, results);
    ShowResults();
    SelectReferencedDevice();
    return unsigned(results.size());
}

unsigned CVDMABrowserDlg::Private::RunQuery(const LibrarySet& libraries, DeviceList& out) const
{
    if (!manager)
        return 0;
    const SharedSearch& search = Shared();
    switch (search.queryOpt) {
    case WayCategory:
        return manager->QueryByCategory(search.funcType, deviceType, search.category, out, libraries);
    case WayPartNumber:
        return manager->QueryByPartNumber(search.funcType, deviceType, search.partNo, out, libraries);
    case WayName:
        return manager->QueryByName(search.funcType, deviceType, search.name, out, libraries);
    case WayDescription:
        return manager->QueryByDescription(search.funcType, deviceType, search.desc, out, libraries);
    case WayFunctionType:
        return manager->QueryTypes(search.funcType, deviceType, out, libraries);
    case WayElectroMechanical:
        return manager->QueryTypes(search.funcType, eDevTypeElectroMechanical, out, libraries);
    default:
        return 0;
    }
}

void CVDMABrowserDlg::Private::ShowResults()
{
    for (std::size_t row = 0; row < results.size(); ++row) {
        const CDevice& device = *results[row];
        const int item = deviceList->InsertItem(int(row), device.GetPartNumber(), -1, row);
        deviceList->SetItemText(item, 1, device.GetGroup());
        deviceList->SetItemText(item, 2, device.GetName());
        deviceList->SetItemText(item, 3, device.GetDescription());
    }
    deviceList->AdjustItemsHeight();
    QString line = resultFormat;
    line.replace(QStringLiteral("%d"), QString::number(results.size()));
    resultLine->setText(line);
}

void CVDMABrowserDlg::Private::SelectReferencedDevice()
{
    if (deviceReference.isEmpty())
        return;
    for (int row = int(results.size()) - 1; row >= 0; --row) {
        if (results[std::size_t(row)]->GetIdentifier() != deviceReference)
            continue;
        deviceReference.clear();
        const QModelIndex index = deviceList->model()->index(row, 0);
        deviceList->scrollTo(index);
        deviceList->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
}

void CVDMABrowserDlg::Private::ResetSelectedData()
{
    selectedDevice = nullptr;
    selectedUseCases.clear();
    selectedLibrary = nullptr;
    pictureBox->RemovePicture();
    picture = QImage();
    docPath.clear();
    parameterList->DeleteAllItems();
    viewDocButton->setEnabled(false);
}

void CVDMABrowserDlg::Private::ForgetDevices()
{
    // The rows point into the libraries: they go before a library can.
    {
        const QSignalBlocker blocker(useCaseList);
        useCaseList->ResetContent();
    }
    deviceList->DeleteAllItems();
    results.clear();
}

void CVDMABrowserDlg::Private::UpdateUI()
{
    const int way = Shared().queryOpt;
    categoryBox->setEnabled(way == WayCategory);
    partNoEdit->setEnabled(way == WayPartNumber);
    nameEdit->setEnabled(way == WayName);
    descEdit->setEnabled(way == WayDescription);
    funcTypeBox->setEnabled(!(lockOptions & dlgLockFunctionType));
    ways->button(WayElectroMechanical)
        ->setEnabled(!((lockOptions & dlgLockElectroMechanical) && deviceType == eDevTypeElectronic));
    const bool choosesDevice = mode == dlgModeDevice;
    switch (mode) {
    case dlgModeBrowse:
    case dlgModeDevice:
        okButton->setEnabled(true);
        break;
    case dlgModeDeviceAndUseCases:
        okButton->setEnabled(useCaseList->GetCheckedCount() > 0);
        break;
    default:
        okButton->setEnabled(false);
        break;
    }
    for (QWidget* useCasePart : std::initializer_list<QWidget*>{useCaseList, parameterList, useCasesLabel}) {
        useCasePart->setEnabled(!choosesDevice);
        useCasePart->setVisible(!choosesDevice);
    }
}

void CVDMABrowserDlg::Private::UpdateData()
{
    SharedSearch& search = Shared();
    search.queryOpt = ways->checkedId();
    search.partNo = partNoEdit->text();
    search.name = nameEdit->text();
    search.desc = descEdit->text();
}

void CVDMABrowserDlg::Private::OnQueryOptChanged()
{
    UpdateData();
    UpdateUI();
    switch (Shared().queryOpt) {
    case WayCategory: categoryBox->setFocus(); break;
    case WayPartNumber: partNoEdit->setFocus(); break;
    case WayName: nameEdit->setFocus(); break;
    case WayDescription: descEdit->setFocus(); break;
    case WayFunctionType: funcTypeBox->setFocus(); break;
    default: break;
    }
    PopulateDevices();
}

void CVDMABrowserDlg::Private::OnSearchTextEdited()
{
    timer->Start(TypingPauseMs, [this] { OnSearchTimer(); });
}

void CVDMABrowserDlg::Private::OnSearchTimer()
{
    timer->Stop();
    SharedSearch& search = Shared();
    QString* member = nullptr;
    const QLineEdit* edit = nullptr;
    switch (search.queryOpt) {
    case WayPartNumber: member = &search.partNo; edit = partNoEdit; break;
    case WayName: member = &search.name; edit = nameEdit; break;
    case WayDescription: member = &search.desc; edit = descEdit; break;
    default: return;
    }
    if (edit->text() == *member)
        return;
    *member = edit->text();
    PopulateDevices();
}

} // namespace vdml
