#include "complib/CDevice.h"
#include "complib/CVDMABrowserDlgPrivate.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "controls/CStaticPicture.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "platform/NumberText.h"
#include "platform/RunnableFile.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace vdml {

namespace {

const QString BrowserSection = QStringLiteral("MOVREK_UI");

QString CategoryPrefix(eDeviceCategory category)
{
    if (category >= eCat1 && category <= eCat4)
        return QStringLiteral("Cat. %1: ").arg(int(category));
    if (category == eCatNotApplicable)
        return QStringLiteral("Cat. <NA>: ");
    if (category == eCatNone)
        return QStringLiteral("Cat. <Unknown>: ");
    return {};
}

// A web address the desktop may open in a browser.
bool IsWebLink(const QString& path)
{
    const QUrl url(path.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

const CDevice* CVDMABrowserDlg::Private::DeviceAt(int row) const
{
    if (row < 0 || row >= deviceList->GetItemCount())
        return nullptr;
    const quintptr index = deviceList->GetItemData(row);
    return index < results.size() ? results[index] : nullptr;
}

int CVDMABrowserDlg::Private::SelectionMark() const
{
    const QList<int> rows = deviceList->GetSelectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

void CVDMABrowserDlg::Private::OnDeviceSelected(int row)
{
    const CDevice* device = DeviceAt(row);
    if (!device)
        return;
    parameterList->DeleteAllItems();
    ChangeDevicePicture(*device);
}

void CVDMABrowserDlg::Private::ChangeDevicePicture(const CDevice& device)
{
    const CWaitCursor wait;
    pictureBox->RemovePicture();
    picture = QImage();
    if (!device.GetIconFilename().isEmpty() && picture.load(device.GetIconFilename()))
        pictureBox->SetImage(&picture);
    docPath = device.GetDocFilename();
    viewDocButton->setEnabled(!docPath.isEmpty());
    PopulateUseCases(device);
}

void CVDMABrowserDlg::Private::PopulateUseCases(const CDevice& device)
{
    const QSignalBlocker blocker(useCaseList);
    useCaseList->ResetContent();
    for (const CUsecase& usecase : device.GetUseCases()) {
        if (!(usecase.GetDeviceType() & deviceType))
            continue;
        QString hierarchy;
        usecase.GetConstraintStrings(QLatin1Char('|'), hierarchy);
        if (hierarchy == QLatin1String("-"))
            hierarchy = notAvailableText;
        QListWidgetItem* item = useCaseList->AddCheckItem(CategoryPrefix(usecase.GetInfoConfig()) + hierarchy);
        item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<qintptr>(&usecase)));
    }
    UpdateUI();
}

void CVDMABrowserDlg::Private::OnCheckUseCase(int row)
{
    if (fillingUseCases || row < 0)
        return;
    fillingUseCases = true;
    if (!multipleUseCases) {
        const QSignalBlocker blocker(useCaseList);
        for (int other = 0; other < useCaseList->count(); ++other) {
            if (other != row)
                useCaseList->SetCheck(other, false);
        }
        parameterList->DeleteAllItems();
        const auto* usecase = reinterpret_cast<const CUsecase*>(useCaseList->item(row)->data(Qt::UserRole).value<qintptr>());
        if (usecase && useCaseList->GetCheck(row))
            PopulateDeviceType(*usecase);
    }
    fillingUseCases = false;
    UpdateUI();
}

void CVDMABrowserDlg::Private::PopulateDeviceType(const CUsecase& usecase)
{
    parameterList->DeleteAllItems();
    std::vector<std::pair<QString, QString>> rows;
    switch (usecase.GetDeviceType()) {
    case eDevType1: {
        const CDeviceType1& data = *usecase.GetDeviceType1_Obj();
        rows = {{QStringLiteral("PL"), data.GetPL()},
                {QStringLiteral("SILCL"), data.GetSILCL()},
                {QStringLiteral("PFHd"), NumberText::Shortest(data.GetPFH_D())},
                {QStringLiteral("MT"), QString::number(data.GetTM_T1())}};
        break;
    }
    case eDevType2: {
        const CDeviceType2& data = *usecase.GetDeviceType2_Obj();
        rows = {{QStringLiteral("MTTFd"), QString::number(data.GetMTTFd())},
                {QStringLiteral("RDF"), QString::number(data.GetRDF())},
                {QStringLiteral("MT"), QString::number(data.GetTM_T1())}};
        break;
    }
    case eDevType3: {
        const CDeviceType3& data = *usecase.GetDeviceType3_Obj();
        rows = {{QStringLiteral("B10d"), QString::asprintf("%.0f", data.GetB10d())},
                {QStringLiteral("RDF"), QString::number(data.GetRDF())},
                {QStringLiteral("MT"), QString::number(data.GetTM_T1())}};
        break;
    }
    case eDevType4: {
        const CDeviceType4& data = *usecase.GetDeviceType4_Obj();
        rows = {{QStringLiteral("PL"), data.GetPL()},
                {QStringLiteral("SILCL"), data.GetSILCL()},
                {QStringLiteral("MT"), QString::number(data.GetTM_T1())}};
        break;
    }
    default:
        break;
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int item = parameterList->InsertItem(int(row), rows[row].first);
        parameterList->SetItemText(item, 1, rows[row].second);
    }
}

void CVDMABrowserDlg::Private::OnDeviceDoubleClicked(int row)
{
    if (mode != dlgModeDevice || !DeviceAt(row))
        return;
    parameterList->DeleteAllItems();
    deviceList->selectionModel()->setCurrentIndex(deviceList->model()->index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    OnOk();
}

void CVDMABrowserDlg::Private::OnViewDocument()
{
    const CWaitCursor wait;
    if (IsWebLink(docPath)) {
        QDesktopServices::openUrl(QUrl(docPath.trimmed(), QUrl::StrictMode));
        return;
    }
    const QFileInfo file(docPath);
    if (!docPath.isEmpty() && file.isFile() && !IsRunnableFile(file)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
        return;
    }
    QString message = file.isFile() ? Text(BrowserSection, QStringLiteral("MSG_DOCISPROGRAM"),
                                           QStringLiteral("The document %s is a program and is not opened"))
                                    : docMissingText;
    MessageBox(message.replace(QStringLiteral("%s"), docPath), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

void CVDMABrowserDlg::Private::OnOk()
{
    if (mode == dlgModeBrowse) {
        q.accept();
        return;
    }
    if (mode != dlgModeDeviceAndUseCases && mode != dlgModeDevice)
        return;
    if (CheckDeviceSelection()) {
        q.accept();
        return;
    }
    const QString message = mode == dlgModeDeviceAndUseCases
        ? Text(BrowserSection, QStringLiteral("MSG_SELUCASE"), QStringLiteral("Please select a device and its use case."))
        : Text(BrowserSection, QStringLiteral("MSG_SELDEVICEONLY"), QStringLiteral("Please select a device."));
    MessageBox(message, MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
}

bool CVDMABrowserDlg::Private::CheckDeviceSelection()
{
    selectedUseCases.clear();
    selectedDevice = nullptr;
    selectedLibrary = nullptr;
    const CDevice* device = DeviceAt(SelectionMark());
    if (!device)
        return false;
    std::vector<const CUsecase*> ticked;
    if (mode == dlgModeDeviceAndUseCases) {
        for (int row = 0; row < useCaseList->count(); ++row) {
            if (useCaseList->GetCheck(row))
                ticked.push_back(
                    reinterpret_cast<const CUsecase*>(useCaseList->item(row)->data(Qt::UserRole).value<qintptr>()));
        }
        if (ticked.empty())
            return false;
    }
    // A refused choice records nothing, so that a cancelled run gives no device.
    selectedDevice = device;
    selectedLibrary = device->GetLibraryOwner();
    selectedUseCases = std::move(ticked);
    return true;
}

} // namespace vdml
