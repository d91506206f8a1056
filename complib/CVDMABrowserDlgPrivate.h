#pragma once

#include "complib/CVDMABrowserDlg.h"
#include "complib/CVDMALibManager.h"

#include <QImage>
#include <QString>

#include <memory>
#include <set>
#include <utility>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QRadioButton;
class QtIntervalTimer;

namespace CustomUICtrls {
class CListCtrlEx;
class CListCtrlExMultiLine;
class CMFCButtonEx;
class CMultiLineCheckListBox;
class CStaticPicture;
} // namespace CustomUICtrls

namespace vdml {

class CCheckBoxHeader;

class CVDMABrowserDlg::Private
{
public:
    enum ControlId {
        IDC_SEARCHON = 1807,
        IDC_MANUFACTURERS = 1000,
        IDC_LIBRARIES = 1007,
        IDC_BY = 1808,
        IDC_WAY_CATEGORY = 1022,
        IDC_CATEGORY = 1041,
        IDC_WAY_PARTNUMBER = 1023,
        IDC_PARTNUMBER = 1803,
        IDC_WAY_NAME = 1564,
        IDC_NAME = 1052,
        IDC_WAY_DESCRIPTION = 1561,
        IDC_DESCRIPTION = 1051,
        IDC_WAY_FUNCTYPE = 1562,
        IDC_FUNCTYPE = 1804,
        IDC_WAY_ELECTROMECHANICAL = 1563,
        IDC_RESULT = 1734,
        IDC_DEVICES = 1228,
        IDC_PICTURE = 1805,
        IDC_USECASES_LABEL = 1809,
        IDC_USECASES = 1128,
        IDC_PARAMETERS = 1810,
        IDC_VIEWDOC = 1806,
        IDC_CANCEL = 2,
        IDC_OK = 1,
    };

    // The ways of searching, by radio button.
    enum Way { WayCategory = 0, WayPartNumber, WayName, WayDescription, WayFunctionType, WayElectroMechanical };

    // A library by what stays the same when it is loaded again: its file and its checksum.
    using LibraryId = std::pair<QString, QString>;

    // The last search, shared by every browser of the run.
    struct SharedSearch {
        int queryOpt = WayFunctionType;
        eDeviceCategory category = eCat4;
        eFuncType funcType = eFuncInput;
        QString partNo;
        QString name;
        QString desc;
        QString manufacturer;
        std::set<LibraryId> libraries;
    };
    static SharedSearch& Shared();
    static LibraryId IdOf(const CVDMALib& library);

    Private(CVDMABrowserDlg& dialog, CVDMALibManager* manager, dlgMode mode, eDeviceType deviceType,
            int multipleUseCases, dlgLockOpt lockOptions);
    ~Private();

    void CreateControls();
    void ConnectControls();
    void OnInitDialog();

    // Texts of the program's language table.
    QString Text(const QString& section, const QString& key, const QString& fallback) const;
    int MessageBox(const QString& prompt, unsigned style) const;
    void TranslateStaticCtrls();
    void PopulateCombos();
    void PrepareListHeaders();
    void CreateMenu();

    // Libraries.
    int PopulateLibManufacturers();
    QString GetSelectedManufacturer() const;
    void PopulateLibraries(const QString& manufacturer);
    void OnLibraryCheckChanged(int row);
    void OnHeaderCheckClicked(bool wasChecked);
    LibrarySet LoadedSearchSet() const;

    // Devices.
    unsigned PopulateDevices();
    unsigned RunQuery(const LibrarySet& libraries, DeviceList& out) const;
    void ShowResults();
    void SelectReferencedDevice();
    void ResetSelectedData();
    void ForgetDevices();
    void UpdateUI();
    void OnQueryOptChanged();
    void UpdateData();
    void OnSearchTextEdited();
    void OnSearchTimer();
    const CDevice* DeviceAt(int row) const;
    int SelectionMark() const;
    void OnDeviceSelected(int row);
    void ChangeDevicePicture(const CDevice& device);
    void PopulateUseCases(const CDevice& device);
    void OnCheckUseCase(int row);
    void PopulateDeviceType(const CUsecase& usecase);
    void OnDeviceDoubleClicked(int row);
    void OnViewDocument();
    void OnOk();
    bool CheckDeviceSelection();

    // Menu.
    void AskToLoadLibraryIfEmpty();
    void OnAddLibraryToManager();
    void OnAddFolder();

    CVDMABrowserDlg& q;
    const CDevice* selectedDevice = nullptr;
    std::vector<const CUsecase*> selectedUseCases;
    const CVDMALib* selectedLibrary = nullptr;
    int multipleUseCases = 0;
    bool ready = true;
    bool initialised = false;
    bool fillingUseCases = false;
    dlgLockOpt lockOptions = dlgLockNone;
    CVDMALibManager* manager = nullptr;
    std::unique_ptr<QtIntervalTimer> ownTimer;
    IIntervalTimer* timer = nullptr;
    DeviceList results;
    std::vector<CVDMALibManager::libraryInformation> libraryEntries;
    eDeviceType deviceType = eDevTypeAll;
    QString notAvailableText;
    QString docMissingText;
    QString resultFormat;
    QString categoryLabel;
    QImage picture;
    QString docPath;
    dlgMode mode = dlgModeBrowse;
    QString defaultLibraryFile;
    QString deviceReference;

    QMenuBar* menuBar = nullptr;
    QLabel* searchOn = nullptr;
    QComboBox* manufacturers = nullptr;
    CustomUICtrls::CListCtrlExMultiLine* libraryList = nullptr;
    CCheckBoxHeader* libraryHeader = nullptr;
    QGroupBox* byBox = nullptr;
    QButtonGroup* ways = nullptr;
    QComboBox* categoryBox = nullptr;
    QLineEdit* partNoEdit = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLineEdit* descEdit = nullptr;
    QComboBox* funcTypeBox = nullptr;
    QLabel* resultLine = nullptr;
    CustomUICtrls::CListCtrlExMultiLine* deviceList = nullptr;
    CustomUICtrls::CStaticPicture* pictureBox = nullptr;
    QLabel* useCasesLabel = nullptr;
    CustomUICtrls::CMultiLineCheckListBox* useCaseList = nullptr;
    CustomUICtrls::CListCtrlEx* parameterList = nullptr;
    CustomUICtrls::CMFCButtonEx* viewDocButton = nullptr;
    CustomUICtrls::CMFCButtonEx* cancelButton = nullptr;
    CustomUICtrls::CMFCButtonEx* okButton = nullptr;
};

} // namespace vdml
