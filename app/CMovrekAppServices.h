#pragma once

#include "app/CAppRiskDataServices.h"
#include "app/CCompLibHost.h"
#include "app/CAppSpellChecking.h"
#include "app/CDLLResourceCollection.h"
#include "app/CExModuleManager.h"
#include "app/CQentarUsersDb.h"
#include "services/IAppInterface.h"
#include "app/ReferenceTable.h"
#include "services/ZubFormatRpt.h"
#include "app/ZubLanguage.h"
#include "app/dbUserData.h"
#include "platform/CImageList.h"
#include "complib/CVDMALibManager.h"
#include "layout/libraries/CXMLValidationManager.h"
#include "media/CImageDownloadCache.h"
#include "productdb/CPLCsDb.h"
#include "productdb/CValidationsDb.h"
#include "productdb/IBPPDb.h"
#include "productdb/CProductDatabase.h"
#include "productdb/manager/CUDMDependenciesDlg.h"
#include "productdb/manager/CUDMLibManager.h"
#include "riskdata/CPreferencesConfiguration.h"

#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QMutex>
#include <QRecursiveMutex>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <atomic>
#include <memory>
#include <map>
#include <set>
#include <utility>
#include <vector>

class CMovrekDoc;
class CPicture;
class CQentarLanguageDb;
class CppSQLite3Query;
class QDialog;
class QMimeData;
class COleDataSourceEx;
struct USECASEDATA_INPARAMS;
struct USECASEDATA_OUTPARAMS;
class QAbstractButton;
class QToolBar;
namespace LayoutMatrixSpace {
class CElementImage;
class CValidableElement;
class ValidationParam;
}
namespace ESDCatalogData {
class ESafetySolutionDevice;
}
namespace WordAutomation {
class CWordApplication;
}
namespace CustomUICtrls {
class CComboBoxImg;
class CListBoxST;
}
namespace RisksAssessmentSpace {
class CAccessPoints;
class HRNGapData;
}

// The services of the application object: reference lookups and the lists filled from
// them, folders, files and outside programs, element pictures and image lists, messages,
// questions and the application's state. They need no running event loop, so a test host
// derives from this class and gives the two dialogs of the interface; the program's
// application object adds the Qt application and the real dialogs.
class CMovrekAppServices : public IAppInterface
{
    friend class CAppRiskDataServices;  // opens its dialogs over mainWindow()

public:
    // Item data of list and combo items: the id.
    static constexpr int ItemDataRole = Qt::UserRole;
    // The clipboard format of a product of the product databases.
    static constexpr const char* UDMProductMimeType = "application/x-QentarUDMProductFmt";
    // The layout and requirements matrix module.
    static constexpr const char* LayoutMatrixModuleGUID = "d8498ee4-26c5-42f2-92ec-8f477c56cbec";
    static constexpr int ToolTipCapacity = 256;
    static constexpr int FileFilterCapacity = 260;

    using HazardMap = std::map<int, hazardItem>;
    using ElementTypeMap = std::map<uint16_t, MatrixTableItem>;
    using ElementTypeList = std::vector<std::pair<int, MatrixTableItem>>;
    using IdTextList = std::vector<std::pair<int, QString>>;
    using ElementBitmaps = QHash<uint16_t, QImage>;
    // Whether an element type goes into a list; an empty filter takes every type.
    using ElementFilter = std::function<bool(uint16_t type)>;

    // Redundancy of a component as the redundancy question gives it.
    enum RedundancyAnswer : int {
        NoRedundancyAnswer = -1,
        RedundancyIntegrated = 0,
        RedundancyAdditionalComponent = 1,
        RedundancyFromLayout = 2,
        RedundancyOmitted = 3,
    };

    // The services read the given language database (the process's one by default).
    explicit CMovrekAppServices(CQentarLanguageDb* languageDb = nullptr);
    ~CMovrekAppServices() override;

    // ---- state that start-up fills (and tests set)
    // Fills the reference caches and the "all" text from the open language database.
    void LoadReferenceCaches();
    void SetProgramFolder(const QString& folder) { m_programFolder = folder; }
    // Empty gives the desktop's application data folder back.
    void SetUserDataFolder(const QString& folder) { m_userDataFolder = folder; }
    void SetLanguage(const ZubLanguage& language) { m_language = language; }
    const ZubLanguage& GetLanguage() const { return m_language; }
    void SetLoggedUser(const dbUserData& user, bool loggedOn);
    const dbUserData& GetLoggedUser() const { return m_user; }
    void SetPreferences(const RisksAssessmentSpace::CPreferencesConfiguration& preferences);
    // Keeps the webcam chosen and writes it to the settings at once.
    void SetCameraAndFormat(const QString& name, int32_t format);
    CQentarUsersDb& GetUsersDb() { return m_usersDb; }
    // The MeasureRes bundle beside the program; 0 when it is missing (start-up then ends).
    int LoadMeasureRes();
    void SetStartupFinished(bool finished) { m_startupFinished = finished; }
    bool IsStartupFinished() const { return m_startupFinished; }
    void SetSplashWindow(QWidget* splash) { m_splash = splash; }
    void SetMenus(QWidget* defaultMenu, QMenu* drawingMenu);

    // ---- texts, filters and tips
    int GetUICtrlTxt(const QString& section, const QString& key, QString& text) override;
    // The lookup handed to the plug-in modules: the process's language database.
    // The running program's services; null under another application interface (a data test's).
    static CMovrekAppServices* Instance() { return dynamic_cast<CMovrekAppServices*>(IAppInterface::instance()); }
    static int GetUICtrlText(const QString& section, const QString& key, QString& text);
    int GetFileFilter(QString& filter, const QString& key) override;
    // A filter of the "description|pattern|...||" form as a file dialog takes it.
    static QString QtFileFilter(const QString& filter);
    const QString* GetUIStrById(int id) const;
    int GetUIStrById(int id, QString& text) const;
    // The tip of the tool bar's button at `buttonIndex`; a button without a command has the
    // tip of 33001 when it is the "more" button. 1 with the text, else 0.
    int GetToolTipTextForToolBar(const QToolBar* toolBar, int moreIndex, int buttonIndex, QString& text);
    QString GetEverythingStr() const { return m_everything; }
    int TranslateMenu(const QString& section, QWidget* menu, int menuId) override;
    void TranslateCheckListCxtMnu(CustomUICtrls::CMultiLineCheckListBox* checkList) override;
    int TranslateMnu(const QString& section, QMenu* menu, int menuId) override;

    // ---- language and locale
    CQentarLanguageDb& GetLanguageDb() const { return *m_languageDb; }
    QString GetLanguageCode() const override { return m_language.code; }
    uint32_t GetUserLCID() const override { return m_language.rtfLanguageId; }
    uint16_t GetUserLanguageId();
    uint16_t GetLanguageRTFCodePage() override;
    // The modules' report parts and the views of the layout and validation modules
    // (CMovrekAppReports.cpp).
    int GetReportModuleCount() const override;
    QString GetReportModuleTabName(int index) const override;
    bool ReportModuleCanPrint(int index) const override;
    int ReportModulePrintSetOfAP(int index, CRTFWriter& file, RisksAssessmentSpace::CAccessPoints& points,
                                 std::set<long>& accessPointIds) override;
    bool HasLayoutReportView() const override;
    void WriteLayoutReport(CRTFWriter& file, RTF_DOCUMENT_FORMAT& format, int legendCount, double legendFraction,
                           int newSection, int heading) override;
    bool HasValidationReportView() const override;
    int SaveValidationReport(const QString& path, const std::set<long>& accessPointIds, ZubFormatRpt& format,
                             RTF_DOCUMENT_FORMAT& documentFormat, CPrintWorkBase& work) override;

    // Such as "en-US"; empty for a language id without a known name.
    QString GetUserLocaleName() override;
    int GetLanguageSet(std::vector<ZubLanguage>& languages) { return m_usersDb.GetLanguageSet(languages); }
    bool CanChangeLanguage() const override { return !m_usersDb.AllowChanges(); }
    int GetLanguageLCIDs(std::vector<uint32_t>& lcids) override;
    int LoadRptFormatOpt(ZubFormatRpt& format) { return m_usersDb.LoadRptFormatOpt(format); }
    int SaveRptFormatOpt(const ZubFormatRpt& format) { return m_usersDb.SaveRptFormatOpt(format); }

    // ---- hazards and corrective measures
    int GetRiskDescByCode(int code, QString& text) const;
    int GetRiskTypeByCode(int code) const;
    int GetRiskTypeByCode(int code, int& type) const;
    int GetRiskTypeDescByCode(int type, QString& text) const;
    HazardMap GetRisksByDescription(const QString& text) const;
    HazardMap GetRisksByType(int type) const;
    // The hazard types by code.
    const std::map<int, hazardTypeItem>& GetHazardTypes() const { return *m_hazardTypes; }
    int GetMCDescriptionByID(int id, QString& text) const;
    IdTextList GetMCEntriesByOccurrence(const QString& text, bool operationsOnly) const;
    int LookupTextById(int id, QString& text) const override;
    int GetNormById(int id, QString& norm, QString& description) const override;
    int GetMCRootId(int id) const;
    int GetModeDesc(int id, QString& text) const;
    int GetISO15066Table(std::map<int, iso15066Entry>& table) override;

    // ---- Performance Level and ISO 13849-1
    int GetPLrByCode(int code, QString& text) const;
    // Reads a safety-function template file (old form, kind 3) into the function; 1 when
    // read, else 0 after the error box (none for a damaged file). The function changes
    // only on success.
    int ImportSafetyFunctionTemplate(const QString& path, PerformanceLevelCalculation::FuncData& function);
    int GetEN1394CCFById(int32_t id, EN1394_CCF& measure) override;
    uint32_t GetEN1394CCFId(const QString& description, uint32_t points) override;
    uint32_t GetEN1394CCFTypes(int type, CCFMap& measures) override;
    int GetEN1394DCById(int32_t id, EN1394_DCData& measure) override;
    uint32_t GetEN1394DCTypes(int type, DCMap& measures) override;
    const C1Map& GetEN1394C1Map() override { return *m_c1; }
    QString GetEN1394E1TypeDescriptionById(int32_t id);
    QString GetEN1394F1TypeDescriptionById(int32_t id) override;
    int Get1394CategoryItems(std::vector<Cat1394Data>& items) override;
    QString GetSchemaFileForCategory(int category, const QString& folder) override;
    int GetDescByID(const QString& table, const QString& column, int id, QString& text) override;
    int GetDescByStringID(const QString& table, const QString& column, const QString& key, QString& text);
    int GetVLAEDECRow(int id, VLAEDECRow& row);
    std::map<int, VLAEDECRow> GetVLAEDTable(const QString& table);
    int GetVLBRow(int id, VLBRow& row);
    std::map<int, QString> GetPSMRSFuncCodes() const;
    QString GetPSMRSLegend() const override;
    void GetCategoryPathTexts(std::map<int, QString>& texts, bool ansi) const;
    const std::map<int, IEC_61800_5_2>& GetIEC61800Map() const override { return *m_iec61800; }

    // ---- layout element types
    const ElementTypeMap& GetLayoutElementsMap() const override { return *m_elementTypes; }
    int UpdateMatrixElementData(const MatrixElementRow& row) override;
    // The element-type editor over the open project; IDCANCEL without one.
    int DoElementEditorDlg() override;
    int GetLayoutElementNameByType(elementDbTypes type, QString& text) const override;
    functionType GetLayoutElementFuncByTypeId(elementDbTypes type) const override;
    int ElementTypeCouldHavePLSource(elementDbTypes type) const override;
    bool IsElementTypeInput(elementDbTypes type) const;
    int GetLayoutElementDescription(uint16_t type, QString& text) const;
    int GetLayoutElementsColorMapping(std::map<int16_t, uint32_t>& colours) const override;
    ElementTypeList BuildListOfElementsTypesForProductPicking(bool withAll) const;

    // ---- lists and combo boxes (item data: ItemDataRole)
    uint32_t FillListBoxWith1394_F1_Types(QListWidget* listBox) override;
    int FillComboWith1394_E1_Types(QComboBox* combo) override;
    int FillComboWith_ComponentTechnologies(QComboBox* combo, int selectId) override;
    int FillListBoxWith1394_C1(QListWidget* listBox) override;
    int PopulateComboWithSFTypes(QComboBox* combo, bool iecOnly, int selectCode);
    int PopulateListBoxWithFunctionTypes(QListWidget* listBox);
    int PopulateListBoxWithElements(CustomUICtrls::CListBoxST* listBox, const std::set<int>& excludedFunctionTypes,
                                    int imageSet);
    int PopulateListBoxWithElementsOfType(CustomUICtrls::CListBoxST* listBox, int functionType, int imageSet);
    // Appends the element types that pass the filter after the items inserted before them, with
    // the layout element pictures; the type is an item's data.
    int FillComboBoxImgWithElements(CustomUICtrls::CComboBoxImg* combo, const ElementFilter& filter);
    // "tag - name" of every access point, its id as item data.
    int PopulateListBoxWithAccessPoints(QListWidget* listBox, const RisksAssessmentSpace::CAccessPoints& accessPoints);

    // ---- program folders (each ends with a separator unless said otherwise)
    QString GetProgramFolder() const override;
    QString GetUserDataFolder() const override;
    QString GetEPI_ImgPath() const; // no separator at the end
    // The user's copy of the program's validation libraries, where new ones are saved.
    QString GetValidationsPath() const;
    QString GetPLCsPath() const;
    QString GetTemplatesInstallationPath() const; // no separator at the end
    // A folder of the program's own in the system's temporary folder, made at first use.
    QString GetTempFolder() const override;

    // ---- the user's working folders
    QString GetProjectsPath() const override { return m_user.PathZub; }
    void SetProjectsPath(const QString& path) { m_user.PathZub = path; }
    QString GetReportsPath() const override { return m_user.PathDocuments; }
    void SetReportsPath(const QString& path) { m_user.PathDocuments = path; }
    QString GetTPLPath() const override { return m_user.PathTemplates; }
    void SetTPLPath(const QString& path) { m_user.PathTemplates = path; }
    QString GetBlocksPath() const { return m_user.PathBlocks; }
    void SetBlocksPath(const QString& path) { m_user.PathBlocks = path; }
    QString GetUserImageFolder() const override;
    void SetUserImageFolder(const QString& path) { m_user.PathImageFolder = path; }
    QString GetUserVDMAFolder() const override { return m_user.PathVDMAFolder; }
    void SetUserVDMAFolder(const QString& path) { m_user.PathVDMAFolder = path; }
    QString GetUserUDMFolder() const { return m_user.PathUDMFolder; }
    void SetUserUDMFolder(const QString& path) { m_user.PathUDMFolder = path; }
    QString GetWordTemplatesPath() const { return m_user.PathWordTemplatesFolder; }
    void SetWordReportsPath(const QString& path) { m_user.PathWordTemplatesFolder = path; }
    QString GetLastUsedImageFolder() const;
    void SetLastUsedImageFolder(const QString& filePath);
    int SaveUserPaths() { return m_usersDb.SaveUserPaths(m_userLoggedOn, m_user); }

    // ---- system folders
    static QString GetAllUsersCommonDocumentsFolder();
    static QString GetCurrentUserDocumentFolder();
    static QString GetCurrentUserPictureFolder();
    static QString GetDesktopFolder();
    // The user's profile is the home folder.
    static QString GetUserProfileFolder();
    // "Qentar" in the user's documents folder, which holds the user's own folders; empty
    // when the desktop names no documents folder.
    static QString GetUserQentarFolder();
    static int GetLocalAppDataFolder(QString& folder);
    bool CreateUserFolders(const dbUserData& user) const;
    int CopyDefaultWordTemplates(const QString& folder) const;

    // ---- files
    // The bytes of a UTF-16 little-endian text file in the Western code page, the lines
    // joined without their line feeds, with a terminating zero byte; 0 for a file that is no
    // plain file or is larger than any XML file the program reads.
    static int ConvertUTF16FileToAnsi(const QString& path, std::vector<char>& bytes);
    static void MakeValidFileName(QString& name);
    // 1 with the version of the project file at path, reading its header only; 0 when it is no
    // plain file or no project.
    static int ReadProjectFileVersion(const QString& path, uint32_t& version);
    // The header of the exchange XML file named on the command line (see ExchangeXMLHeader);
    // the out values it does not set keep what they hold.
    static int ReadExchangeXMLHeader(const QString& path, QString& projectFile, QString& projectName,
                                     QString& projectDescription, int& minimumLevel, int& minimumCategory);
    // The picture of a catalog device whose stored path is relative; empty when the names
    // would lead out of the catalogs folder.
    QString GetESDDeviceImagePath(const QString& catalogDescription, const QString& devicePicturePath) const override;
    // Writes the element's tests as a validation-parameter template; 1 when the whole file
    // was written, else 0 and an existing file stays as it was.
    int SaveElementValidation(LayoutMatrixSpace::CValidableElement& element, const QString& path);
    // Lets the user pick a template and replaces the list's tests by its tests; 1 when read,
    // else 0 with the list unchanged.
    int LoadValidationParamListFromFile(LayoutMatrixSpace::ValidationParamList& list);

    // ---- outside programs
    static bool GetWordPath(QString& path);
    static bool GetExcelPath(QString& path);
    int OpenFileWithWord(const QString& path, bool ask) override;
    int OpenFileWithExcel(const QString& path, bool ask) override;
    // SISTEMA's program: the "ProgramPath" setting under the key "SISTEMA" when it names a
    // program, else the desktop's program for ".ssm" files; empty when there is neither.
    static QString SISTEMAProgram();
    int OpenFileWithSISTEMA(const QString& path, bool ask) override;
    int LaunchSISTEMA(const QStringList& arguments);
    // ---- the Corvane tool, known by the read-only setting Corvane/InstallationPath
    // (CMovrekAppExchange.cpp): installed while the setting's key exists; a path longer than
    // 519 characters counts as missing.
    bool IsCorvaneInstalled() const override;
    int GetCorvaneProjectInstallPath(QString& path) const override;
    // The program "Corvane" in the installation folder, the file its one argument.
    int OpenCorvaneXML(const QString& path) override;
    int LaunchLanguageManagerAndWait();
    // Attaches the wrapper to the office program on the path: 0, or 1 when there is none.
    static int OLEOpenWord(WordAutomation::CWordApplication& word);
    // The office program runs headless and holds no documents, so there is none to close: 0.
    static int CloseWordDocByName(const QString& name, WordAutomation::CWordApplication& word);
    // No automation server exists here: null, as when Excel is not installed.
    static QObject* GetExcelApplication();
    static bool OSCanUseCamera() { return true; }
    QString GetGoogleAPIKey() const override { return m_preferences.GetGoogleAPIKey(); }
    QString GetSearchEngineId() const override { return m_preferences.GetSearchEngineID(); }
    uint32_t GetMaxSamplingXRes() const override;
    uint32_t GetMaxSamplingYRes() const override;

    // ---- element pictures and image lists
    int LoadElementPictures();
    void FreeElementPictures();
    int LoadLayoutElImages(const QString& libraryFile, CImageList& list, int keep) override;
    int LoadLayoutElImagesFromDll(const QString& libraryFile, CImageList& list);
    int LoadLayoutElImagesFromDll(const QString& libraryFile, ElementBitmaps& bitmaps);
    // Fills the application's own SharedRes pictures when they are still empty.
    int LoadSharedResBitmaps();
    // Start-up's element pictures (the SharedRes pictures, the default element pictures and the
    // layout's image list) are drawn on the first use of any of them instead: drawing them takes
    // as long as the rest of start-up, and the views that show them are made later. False, and
    // nothing is put off, when the SharedRes bundle is not there to draw them from.
    bool DeferElementPictures();
    int LayoutElementIdToImgIndex(int type) const;
    QImage LayoutElementTypeToBitmap(uint16_t type) const;
    QImage LookupFirstIdMap(uint16_t type) override;
    QImage LookupSecondIdMap(uint16_t type) override;
    CImageList& GetLayoutElementsImageList();
    CImageList& GetTessmarkElementsImageList() { return m_editionElementImages; }
    int GetGridDefaultIconSize() const;
    const CDLLResourceCollection& GetDllCMCResCollection() const { return m_measureRes; }
    int GetCorrectiveMeasureImage(int number, QImage& image) const;
    int GetCorrectiveMeasureImage(int number, CPicture& picture) const;
    int BuildImageListForFiles(int cellSize, bool keepAspect, CImageList& list, QRgb maskColour,
                               const QStringList& files) const;
    // One picture per initial status of the gap data, the placeholder for one without.
    int BuildImageListForGapStatus(const RisksAssessmentSpace::HRNGapData& gapData, int cellSize, bool keepAspect,
                                   CImageList& list, QRgb maskColour) const;
    static void GetAspectFitRect(QRect& result, const QRect& frame, int pictureWidth, int pictureHeight);
    // The picture shrunk to fit W x H after the user agreed, or the picture itself.
    QImage ResizeImage(const QImage& image, int maxWidth, int maxHeight, bool ask);
    // Shrinks the picture when it is clearly larger than W x H (5 % tolerance), which may
    // replace the holder; gives the picture, or null when it could not be shrunk.
    CPicture* ResizePicture(CPicture* picture, int maxWidth, int maxHeight, bool ask) override;
    // Takes an element's own picture away (back to its type's) or gives it one from a file;
    // 1 when its picture changed. The button shows whether it has one.
    int ReplaceElementImage(quint16 type, LayoutMatrixSpace::CElementImage& element, QAbstractButton* button);
    // The element picture button's face: the element has a picture of its own, or its type's.
    static void ShowElementPictureState(QAbstractButton* button, bool ownPicture);
    int SaveBitmapToPNG(const QImage& bitmap);
    static void GetDPIScaleFactor(double& x, double& y);
    static int GetMonitorSize(QSize& size);

    // ---- interface pictures (tables of numbered bitmaps and icons, grid and drive pictures)
    // The grid list is made when first asked for (start-up shows none of its pictures), or
    // made again by BuildGridImageList.
    void BuildGridImageList();
    CImageList& GetGridImageLst();
    // The index of grid picture 0 to 8 in the grid list; -1 for another number.
    int GetGridImage(int number) const;
    // The tables' pictures are read when first asked for, at these sizes: start-up shows only a
    // few of them.
    void LoadUIBitmaps(int width, int height, int secondWidth, int secondHeight);
    void LoadUIIcons(int width, int height);
    void FreeUIBitmaps();
    void FreeUIIcons();
    // The drive safety functions' pictures, read when first asked for: only the drive function
    // editor shows them. Reading them sets the image index of every function that has one.
    CImageList& GetIEC61800Images();
    // A copy owned by the caller; null for an index outside the list.
    QImage GetIEC61800ImageByIndex(int index) { return GetIEC61800Images().Image(index); }
    // Null for a key outside the table.
    QImage GetHBITMAPFromResourceId(uint32_t key) const;
    QIcon GetHICONFromUIId(uint32_t key) const;
    // Reads the icons' pictures into the table, on any thread: a later GetHICONFromUIId of
    // them costs no reading.
    void PrepareUIIcons(const std::vector<uint32_t>& keys) const;
    static QIcon LoadIconW(int id, const QSize& size, unsigned flags);
    // The bitmaps on the drawing menu's and the hazard menu's commands; 0 when the hazard
    // menu exists already or cannot be made.
    int SetInterfaceMenuBitmaps();
    // The context menu of the hazard table; null until the menu bitmaps are set.
    QMenu* GetHazardMenu() const { return m_hazardMenu.data(); }

    // ---- the HRN matrix of a scoring template (CMovrekAppHRNMatrix.cpp)
    int FillHRNMatrixTable(CustomUICtrls::CTableCtrl* table, const RisksAssessmentSpace::userDefHRN& scoring,
                           int editable, const HRNMatrixComboFiller& comboFiller) override;

    // ---- messages and questions
    int DoQentarOptionDialog(QWidget* parent, int& selectedOption, const QString& mainInstruction,
                             const QString& content, const QStringList& options, unsigned iconKind,
                             unsigned commonButtons);
    int DialogAskSFCreation(QWidget* parent) override;
    int DoAskAPDetailImage() override;
    int DoAskComponentRedundancyType(int omitAllowed, int pickFromLayoutAllowed);

    // ---- state
    int UserCanEdit() const override;
    bool IsUserAdmin() const;
    QString GetLoggedUserName() const { return m_user.Usuario; }
    void SetToolTipsEnabled(int32_t enabled) override { m_language.toolTips = enabled; }
    CExModuleManager& GetModuleManager() { return m_moduleManager; }
    // The main class of the loaded module whose GUID text is the given one; null for none.
    const CRuntimeClass* GetModuleClassByGUID(const QString* guid) const;
    bool IsLayoutMatrixModuleAvailable() const;
    bool IsModuleLoaded(const QString& guid, bool withPrintSetOfAP) const override;
    QString GetModuleGUID(int index) const override;
    // A default route of the machine counts as a connection.
    bool HasInternetConnection() const override;
    // The web image search over the main window, searching the query at once when there is
    // one; true with the chosen picture after OK. The picture menus of the controls reach it here.
    bool SearchWebImage(QWidget* parent, const QString& query, QImage& chosen) const;
    // The video player over the main window on the film (defaultFile when none was used yet):
    // true with the captured frame in the picture and videoFile the film it came from.
    bool CaptureVideoFrame(QWidget* parent, const QString& defaultFile, QString& videoFile, CPicture& frame) const;
    // The image search command opens the search as a tool; the others go their usual way.
    void RunDocumentCommand(int command) override;
    static bool IsUDMProductOnClipBoard();
    // The product record the data offers under the product format; false when it offers none
    // or the record is damaged, told with the archive's error.
    static bool ReadUDMProduct(const QMimeData* data, UniversalDb::CProductDataReg& product);
    // A data source offering the record under the product format, owned by the caller; the drag
    // is not started. Null, told with the archive's error, when the record cannot be written.
    static COleDataSourceEx* DragUDMProducts(const UniversalDb::CProductDataReg& product, QWidget* parent = nullptr);
    // The product-change commands on a database that is locked for writing say so with this.
    void ShowLockedUDMDatabaseMsg();
    // The user picks one of the open product databases, the current one preselected (by its
    // file name unless keepFolder); true with its path. False at once when none is open.
    bool DoPickUDMLibraryFromLoaded(QString& fullPath, bool keepFolder, const QString& current,
                                    QWidget* owner = nullptr);
    // The main window's product database manager, opened or raised; without a main window the
    // manager runs modally on its own.
    void ShowUDMProductDatabase();
    QFont GetFont() const override { return m_font; }
    QWidget* GetSplashWindow() const { return m_splash.data(); }
    bool IsSplashActive() const { return !m_startupFinished && m_splash; }
    QWidget* GetDefaultMenuHandle() const { return m_defaultMenu.data(); }
    QMenu* GetDrawingMenuHandle() const { return m_drawingMenu.data(); }
    const RisksAssessmentSpace::CPreferencesConfiguration& GetPreferences() const { return m_preferences; }
    bool IsAskUserSFOnSRSWhenLinking() const override { return m_preferences.IsAskUserSFOnSRSWhenLinking(); }
    int AddUsersFromRecordset(const std::vector<dbUserData>& users) { return m_usersDb.AddUsersFromRecordset(users); }
    static bool LoadUserListFromDb(const QString& path, std::vector<dbUserData>& users);

    // ---- spell checking
    bool IsSpellCheckEnabled() const { return m_preferences.IsSpellCheckEnabled(); }
    // The validation test libraries, loaded at start-up.
    LayoutMatrixSpace::CXMLValidationManager& GetTestsValidationsManager() { return m_validationsManager; }
    // Closed until the validations manager opens a database in it.
    MyDAODatabases::CValidationsDb& GetValidationDb() { return m_validationDb; }
    // Closed until the PLC database manager opens or creates a file in it; stays open after.
    MyDAODatabases::CPLCsDb& GetPLCsDb() { return m_plcsDb; }
    // Null before start-up creates it and after shut-down.
    CImageDownloadCache* GetDownloadImageCache() const { return m_imageCache.get(); }
    void CreateDownloadImageCache();
    void DeleteDownloadImageCache() { m_imageCache.reset(); }

    // ---- component libraries and product databases
    // What the project document puts on layout elements (CMovrekAppProducts.cpp).
    QImage GetProductImage(const QString& path) override;
    int UDMAccListToElementAccList(qint64 listId, LayoutMatrixSpace::CAccesoryList* accessories, int append) override;
    unsigned UDMValidationsToLayoutElement(qint64 validationId, const QString& file,
                                           LayoutMatrixSpace::CLayoutElement* element) override;
    int GetSBOrElementFromPLSourceLink(PerformanceLevelCalculation::PLSourceLookup& lookup, int acceptedTypes,
                                       const UniversalDb::CPLSourceLink& link) override;
    int GetVDMAFuncTypeByLayoutType(elementDbTypes type) const override;
    // The part number of the device the link names in the VDMA libraries; 0 with out emptied
    // when the link names none or the library or device is not loaded.
    int GetPartNumberFromSourceLink(const UniversalDb::CPLSourceLink& link, QString& out) const;
    // The library and device a link names among the loaded VDMA libraries. Status 0 when
    // found, -2 when the library lacks the device, else -1 (also for a link without device).
    using LinkedDevice = std::pair<const vdml::CVDMALib*, const vdml::CDevice*>;
    LinkedDevice GetDeviceFromPLSourceLink(const UniversalDb::CPLSourceLink& link, int& status) const;
    // The linked device's use case of the types (asked when several fit, or when the request
    // wants a category and the one use case has none) converted into the reply's subsystem
    // (1) or subsystem and element (2); 0 when none fits or the conversion fails, -1 or -2 as
    // GetDeviceFromPLSourceLink. The request takes the device and library.
    int GetSBOrElementFromPLSourceLink(USECASEDATA_INPARAMS& request, vdml::eDeviceType types,
                                       const UniversalDb::CPLSourceLink& link, USECASEDATA_OUTPARAMS& reply);
    // The user picks a product with PL data of a VDMA library, converted as above; 1 when
    // converted, else 0 after the message that says why (none after Cancel).
    int PickUDMProductPLData(vdml::eDeviceType types, elementDbTypes type, USECASEDATA_INPARAMS& request,
                             USECASEDATA_OUTPARAMS& reply);
    // PL data of a picked product for an element of the layout type; the objects change only on 1.
    // The element's use case must reach the required category (eCatNotApplicable takes any).
    int LoadUDMElement(PerformanceLevelCalculation::BElement& element, elementDbTypes type,
                       vdml::eDeviceCategory required);
    int LoadUDMElement(PerformanceLevelCalculation::Subsistema& subsystem,
                       PerformanceLevelCalculation::BElement& element, elementDbTypes type);
    int LoadUDMSubsystem(PerformanceLevelCalculation::Subsistema& subsystem, elementDbTypes type);
    using MissingPLSources = UniversalDbUI::CUDMDependenciesDlg::MissingSources;
    // Both report their progress to the receiver (the splash window at start-up); 1 when loaded.
    int LoadUDMLibraries(unsigned progressPosition, QObject* receiver, int verbose);
    int LoadVDMALibraries(unsigned progressPosition, QObject* receiver, int verbose);
    void UnLoadUDMLibraries();
    void UnLoadVDMALibraries();
    int AreUDMLibrariesLoaded() const { return m_udmLoaded; }
    // A database the manager opened counts as loaded, also the first one of an empty folder.
    void NoteUDMLibraryOpened() { m_udmLoaded = m_udmLoaded || m_udmLibManager.GetCount() > 0; }
    int AreVDMALibrariesLoaded() const { return m_vdmaLoaded; }
    // Null while the VDMA libraries are not loaded.
    vdml::CVDMALibManager* GetVDMALibraryManager() { return m_vdmaLoaded ? &m_vdmaLibManager : nullptr; }
    UniversalDbUI::CUDMLibManager& GetUDMLibraryManager() { return m_udmLibManager; }
    UniversalDb::CProductDatabase* GetUDMActiveDb() const { return m_udmLibManager.GetActiveLibrary(); }
    void ClearUDMActiveDb() { m_udmLibManager.ClearActiveLibrary(); }
    // PL data, and the fields the user confirms (those the product lacks are ticked), of a
    // device picked in the component libraries or in a safety-solution catalog go into the
    // product; true when copied. A catalog device only suits a product of type 47 or 55.
    bool LoadVDMAProductToUDMProduct(UniversalDb::CProductDataReg& product);
    // The parts of the library's device that the options (UDMCopyOptionsFlags) name go into the
    // product; the product's element type stays. Always 1: missing device data give empty fields.
    static int VDMADeviceToProductData(const vdml::CVDMALib& library, const vdml::CDevice& device,
                                       UniversalDb::CProductDataReg& product, unsigned options);
    bool LoadESDCatalogEntryToProduct(UniversalDb::CProductDataReg& product);
    // The parts of the catalog device that the options name go into the product, whose type
    // becomes 55 for a device with a mechanical solution, else 47; 0 without device or GUID.
    int ESafetySolutionDeviceToProductData(const QUuid& guid, const QString& catalogFile, const QString& catalogName,
                                           const QString& catalogVersion,
                                           const ESDCatalogData::ESafetySolutionDevice* device,
                                           UniversalDb::CProductDataReg& product, unsigned options);
    // The name of the device in the catalog the main window's catalogs pane shows; empty
    // without main window or device.
    QString GetESDDescriptionFromOpenedCatalogs(const QUuid& guid) const;
    // The product database manager run modally; 1 when it ended with OK. The product is not used.
    int PickProductFromUDMDatabase(UniversalDb::CProductDataReg& product);
    // The manufacturers of the component libraries and the product databases, sorted, each once.
    std::vector<QString> GetManufacturersLists();
    // The number of product databases whose PL sources are not on this machine.
    int FindMissingPLSources(MissingPLSources& missing);
    // Lists the missing PL sources of the loaded product databases to the user; the
    // dialog's result, 0 when nothing is missing or the databases are not loaded.
    int CheckProductDependencies();
    // 1 with the reply filled, 2 when OK left no valid use case, else the dialog's result.
    int AskDeviceUseCase(const USECASEDATA_INPARAMS& request, vdml::eDeviceType deviceTypes,
                         USECASEDATA_OUTPARAMS& reply);
    IBPPDb* GetSistemaLib() override { return &m_sistemaLib; }
    // 1024 the SISTEMA library, 1025 the VDMA libraries (offered only while loaded), 2 cancelled.
    int AskLibrarySource(QWidget* parent) override;
    // The VDMA library browser over the main window; 0, after the message, without libraries.
    int ShowVDMALibBrowser();
    // A device and one use case the user picks in the VDMA browser, converted; 1 when converted.
    int LoadElementFromVDMA_Type2_3(PerformanceLevelCalculation::Subsistema& subsystem,
                                    PerformanceLevelCalculation::BElement& element, int functionMask, int lockOption,
                                    QWidget* parent) override;
    int LoadSubsystemFromVDMA_Type1_4(PerformanceLevelCalculation::Subsistema& subsystem, int functionMask,
                                      QWidget* parent);
    int ReadSISTEMATableAlias(const QString& table, std::map<QString, AliasDataTab>& aliases) override;
    int ReadSISTEMATechMap(std::map<QString, int>& technologies, std::map<QString, QString>& names) override;
    int ReadSISTEMADeterminationMap(std::map<QString, QString>& determinations) override;
    // The SISTEMA library browser, asked for an element, a block or a subsystem; 1 when the
    // user took one and it was copied into the target.
    int LoadElementFromSistema(QWidget* parent, PerformanceLevelCalculation::BElement& element) override;
    int LoadBlockFromSistema(QWidget* parent, PerformanceLevelCalculation::Bloque& block) override;
    // The clause must be none or one the browser knows; any other is refused with 0.
    int LoadSubsystemFromSistema(QWidget* parent, PerformanceLevelCalculation::Subsistema& subsystem,
                                 QByteArray* text) override;
    // Runs a dialog of the services modally: MsgBox::IDOK, MsgBox::IDCANCEL, or the code
    // another button ended it with (a wizard's Back).
    virtual int runModal(QDialog& dialog);

    bool InitSpellChecking() { return m_spellChecking.Init(*this, m_language.code); }
    void ReleaseSpellChecking() { m_spellChecking.Release(); }
    SpellCheckerAPI::CSpellCheckingFactory* GetSpellCheckingFactory() { return m_spellChecking.GetFactory(); }
    SpellCheckerAPI::CSpellChecker* GetDefaultSpellChecker() { return m_spellChecking.GetDefaultChecker(); }
    QStringList SpellCheckingGetSupportedLanguages() const { return m_spellChecking.GetSupportedLanguages(); }

protected:
    // The main window, parent of the dialogs the services open; none by default.
    virtual QWidget* mainWindow() const { return nullptr; }
    // The open project document; none by default.
    virtual CMovrekDoc* projectDocument() const { return nullptr; }
    // Asks for a file to write; empty when cancelled.
    virtual QString askSaveFileName(const QString& startFolder, const QString& filter, const QString& suffix);
    // Asks for an existing file to read; empty when cancelled.
    virtual QString askOpenFileName(const QString& startFolder, const QString& filter, const QString& suffix);
    // Starts an outside program on its own; true when it started.
    virtual bool startProgram(const QString& program, const QStringList& arguments);

private:
    using RowReader = std::function<void(const CppSQLite3Query&)>;

    // Reads every row of a table of the language database (or those the WHERE clause keeps);
    // false after the error box of a failed read.
    bool forEachRow(const QString& context, const QString& table, const RowReader& read, const QString& where = {},
                    const QVariantList& params = {}) const;
    // Adds the Descripcion of every row of the table with its ID as item data.
    void addIdRows(const QString& context, const QString& table, const std::function<void(const QString&, int)>& add);
    int loadElementImages(const QString& libraryFile, CImageList& list, bool keepIndexMap, const QString& context);
    void buildIEC61800ImageList();
    // The grid list's making, under its lock.
    void buildGridImages() const;
    void ensureGridImages() const;
    // The icon table's picture, read when first asked for; null for a key outside the table.
    QImage uiIconPicture(uint32_t key) const;
    // The element types' pictures of the bundle in the types' order; empty when the bundle or
    // the types are missing. Rendered once per bundle and picture names: the layout list, the
    // grids' bitmaps and the validation dialogs all take the same pictures.
    std::vector<QImage> elementBundlePictures(const QString& libraryFile);
    // Const for the lookups that ask for a picture: the application object itself is never const.
    void drawDeferredElementPictures() const;
    // The resource names of the element types' bitmaps in the types' order; empty for a type
    // without one.
    QStringList bitmapNames() const;
    int populateElements(CustomUICtrls::CListBoxST* listBox, const std::function<bool(int functionType)>& take,
                         int imageSet, const QString& context);
    QString resizeQuestion(const QSize& size, int maxWidth, int maxHeight);
    bool userSaysYes(const QString& question, unsigned buttons);
    // The browser's choice of mode 1 converted into the subsystem, and the element when given.
    int loadFromVDMABrowser(PerformanceLevelCalculation::Subsistema& subsystem,
                            PerformanceLevelCalculation::BElement* element, int deviceTypes, int functionMask,
                            int lockOption, QWidget* parent);
    // A copy option ticked first when the product lacks the field and the source has it.
    struct PreselectedCopy
    {
        unsigned option;
        bool productEmpty;
        bool sourceHasValue;
    };
    // The copy-options dialog over the offered options; true after OK, the choice in its mask.
    bool askCopyOptions(unsigned offered, const std::vector<PreselectedCopy>& preselection);
    QString esdPicturePath(const QString& catalogDescription, const ESDCatalogData::ESafetySolutionDevice& device) const;
    // GetDeviceFromPLSourceLink whether the VDMA libraries count as loaded or not.
    LinkedDevice findLinkedDevice(const UniversalDb::CPLSourceLink& link, int& status) const;

    CQentarLanguageDb* m_languageDb;
    QString m_programFolder;
    QString m_userDataFolder;
    // Destroyed last: the library browser may still hold its attachment.
    IBPPDb m_sistemaLib;
    ZubLanguage m_language;
    dbUserData m_user;
    int32_t m_userLoggedOn = 0;
    RisksAssessmentSpace::CPreferencesConfiguration m_preferences;
    CQentarUsersDb m_usersDb;
    CExModuleManager m_moduleManager;
    CAppSpellChecking m_spellChecking;
    std::unique_ptr<CImageDownloadCache> m_imageCache;
    MyDAODatabases::CValidationsDb m_validationDb;
    MyDAODatabases::CPLCsDb m_plcsDb;
    UniversalDbUI::CUDMLibManager m_udmLibManager;
    vdml::CVDMALibManager m_vdmaLibManager;
    uint8_t m_udmLoaded = 0;
    uint8_t m_vdmaLoaded = 0;
    LayoutMatrixSpace::CXMLValidationManager m_validationsManager{*this};
    // Answers the hazards' questions while the services live.
    CAppRiskDataServices m_riskDataServices{*this};
    // Answers the component-library reader while the services live.
    CCompLibHost m_compLibHost{*this};
    QFont m_font;
    bool m_startupFinished = false;
    QPointer<QWidget> m_splash;
    QPointer<QWidget> m_defaultMenu;
    QPointer<QMenu> m_drawingMenu;
    QString m_lastImageFolder;
    std::unique_ptr<QMenu> m_hazardMenuResource;
    QPointer<QMenu> m_hazardMenu;

    // reference caches
    ReferenceTable<HazardMap> m_hazards;
    ReferenceTable<std::map<int, hazardTypeItem>> m_hazardTypes;
    ReferenceTable<std::map<int, QString>> m_measures;
    ReferenceTable<std::map<int, NormativeEntry>> m_norms;
    ReferenceTable<std::map<int, QString>> m_performanceLevels;
    ReferenceTable<C1Map> m_c1;
    ReferenceTable<DCMap> m_dc;
    ReferenceTable<CCFMap> m_ccf;
    ReferenceTable<std::map<int, IEC_61800_5_2>> m_iec61800;
    ReferenceTable<ElementTypeMap> m_elementTypes;
    ReferenceTable<QHash<int, QString>> m_uiStrings;
    QString m_everything = QStringLiteral("Everything");

    // pictures
    CDLLResourceCollection m_measureRes;
    CImageList m_layoutElementImages;
    CImageList m_editionElementImages;
    std::map<uint16_t, int> m_layoutTypeToImage;
    ElementBitmaps m_sharedResBitmaps;
    // Set while start-up's element pictures wait for their first use; the pictures are drawn once,
    // on whichever thread asks first, while any other thread asking waits for them.
    std::atomic<bool> m_elementPicturesDeferred{false};
    mutable QRecursiveMutex m_deferredPicturesMutex;
    bool m_drawingDeferredPictures = false;
    std::map<std::pair<QString, QStringList>, std::vector<QImage>> m_elementBundlePictures;
    std::map<uint16_t, QImage> m_elementPictures;
    std::map<uint16_t, QImage> m_elementGreyPictures;
    mutable QMutex m_gridImagesMutex;
    mutable bool m_gridImagesBuilt = false;
    mutable CImageList m_gridImages;
    mutable std::vector<int> m_gridImageIndexes;
    CImageList m_iec61800Images;
    // Any thread may ask for the interface pictures.
    mutable QMutex m_uiPicturesMutex;
    QSize m_uiBitmapSize, m_uiSecondBitmapSize, m_uiIconSize; // invalid while not loaded
    mutable QHash<uint32_t, QImage> m_uiBitmaps;
    mutable QHash<uint32_t, QImage> m_uiIcons;
};

// The application's VDMA library manager while its libraries are loaded, else null.
vdml::CVDMALibManager* GetVDMALibraryManagerEx();
