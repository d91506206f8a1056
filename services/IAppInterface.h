#pragma once

#include "services/ZubFormatRpt.h"
#include "platform/CUserDataStores.h"
#include "platform/MessageBoxStyles.h"
#include "platform/TaskDialogRequest.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

class QWidget;
class QListWidget;
class QComboBox;
class QMenu;
class CImageList;
class CPicture;
class CPrintWorkBase;
class CRTFWriter;
struct RTF_DOCUMENT_FORMAT;
class IBPPDb;
struct AliasDataTab;

namespace CustomUICtrls {
class CMultiLineCheckListBox;
class CTableCtrl;
}
namespace RisksAssessmentSpace {
class CAccessPoints;
class userDefHRN;
}
namespace PerformanceLevelCalculation {
class BElement;
class Bloque;
class Subsistema;
struct PLSourceLookup;
}
namespace LayoutMatrixSpace {
class CAccesoryList;
class CLayoutElement;
}
namespace UniversalDb {
class CPLSourceLink;
}

// Records read from the reference tables of the language database. Fields are named after
// the columns they come from; a NULL value reads as 0, 0.0 or the empty text.

// A category of ISO 13849-1 with what it asks of MTTFd, DCavg and CCF.
struct Cat1394Data
{
    int ID = 0;
    QString Categoria;
    QString Requisitos;
    QString Comportamiento;
    QString Principios;
    uint8_t MTTFd = 0;
    uint8_t DCavg = 0;
    uint8_t CCF = 0;
};

struct EN1394_C1_Item
{
    QString Component;
    int Valor = 0;
    uint8_t ValorAfectado = 0;
};

// A diagnostic-coverage measure with its DC range.
struct EN1394_DCData
{
    int Tipo = 0;
    int DCStart = 0;
    int DCEnd = 0;
    QString Descripcion;
    QString Dependencia;
    QString NotEnoughForPL;
};

// A measure against common cause failure with its points.
struct EN1394_CCF
{
    int Tipo = 0;
    QString Descripcion;
    int Puntos = 0;
};

// A drive safety sub-function of IEC 61800-5-2.
struct IEC_61800_5_2
{
    QString NombreCorto;
    QString Nombre;
    QString Descripcion;
    int imageIndex = -1; // in the drive pictures list; -1 until that list is built
    int Flags = 0;
};

// A body region of ISO/TS 15066 with its limits.
struct iso15066Entry
{
    QString name;
    double maxP = 0.0;
    double maxF = 0.0;
    double maxEnergy = 0.0;
    double EffectiveMass = 0.0; // kg
    int KConstant = 0;          // N/mm
    int maxPMul = 0;
    int maxFMul = 0;
};

// A layout element type as the element editor edits it.
struct MatrixElementRow
{
    int Id = 0;
    int Codigo = 0;
    int XLSColor = 0;
    int Tipo = 0;
    QString Descripcion;
    int useCount = 0; // elements of this type in use; filled by the element editor
};

// A layout element type as the layout uses it.
struct MatrixTableItem
{
    int Tipo = 0; // function kind
    int Codigo = 0;
    int XLSColor = 0;
    int IDBMPResource = 0;
    QString Descripcion;
    QString Prefix;
};

struct pathCategoryItem
{
    QString Clave;
    QString Descripcion;
};

struct hazardTypeItem
{
    int32_t Editable = 0;
    QString Descripcion;
};

struct hazardItem
{
    int Tipo = 0;
    QString Descripcion;
};

// An option of the corrective-measure tree.
struct correctiveMeasureItem
{
    int Level = 0;
    int Root = 0;
    int Tipo = 0;
    int TipoOperacion = 0;
    QString Descripcion;
    QString Operacion;
    QString Operacion2;
};

struct NormativeEntry
{
    QString Descripcion;
    QString Norma;
};

// A column of the hazard table; the last four fields belong to the table's layout.
struct dbTableColumnItem
{
    int Tipo = 0;
    QString NomCol;
    bool HRNi = false;
    bool HRNf = false;
    bool HRNGap = false;
    int width = 0;
    uint8_t visible = 0;
    int position = 0;
    float widthRatio = 0.0f;
};

// Occupational exposure limits of a chemical agent.
struct VLAEDECRow
{
    int ID = 0;
    QString Agente_Quimico;
    QString FrasesR;
    QString NOTAS;
    QString EINECS;
    QString CAS;
    int ID_VLB = 0;
    int VLB = 0;
    int CM = 0;
    int CancerCod = 0;
    int MutagenCod = 0;
    double VLA_ED_ppm = 0.0;
    double VLA_ED_mg_m3 = 0.0;
    double VLA_EC_ppm = 0.0;
    double VLA_EC_mg_m3 = 0.0;
};

// A biological limit value of a chemical agent.
struct VLBRow
{
    int ID = 0;
    QString EINECS;
    QString CAS;
    QString Agente_Quimico;
    QString IB;
    QString VLB;
    int CodMuestreo = 0;
    QString NOTAS;
    QString FrasesR;
    int ID_VLB = 0;
};

// How a column of a SISTEMA table is shown: its description, whether it is visible and
// whether it is coloured.
struct AliasDataTab
{
    QString description;
    int visible = 0;
    int colour = 0;
};

// The integer Id of a layout element type, and the function kind a type belongs to
// (0 input, 1 output, ...; -1 for a type the language database does not know).
using elementDbTypes = int;
using functionType = int;

// The running application as the data layers, the component-library reader and the
// plug-in modules see it. Exactly one implementation is current at a time: the program's
// application object, or a test host. The operations keep the order in which the
// modules and the component-library reader were built against them: adding, removing or
// moving one changes every caller at once. An operation whose service does not exist in a
// host answers with its failure value.
class IAppInterface
{
public:
    // Version word of the project files this program writes (major in the high 16 bits).
    static constexpr uint32_t CurrentDocVersion = 0x00010067;

    using CCFMap = std::map<int, EN1394_CCF>;
    using DCMap = std::map<int, EN1394_DCData>;
    using C1Map = std::map<int, EN1394_C1_Item>;

    IAppInterface();
    virtual ~IAppInterface();
    IAppInterface(const IAppInterface&) = delete;
    IAppInterface& operator=(const IAppInterface&) = delete;

    // The current application; null before one exists.
    static IAppInterface* instance();
    // The version of the project file the installed application is reading, or the
    // current version without one: what nested readers and writers gate on.
    static uint32_t DocVersionInUse();

    // ---- operations of the application interface, in their order
    virtual int UserCanEdit() const;                                                   // 1
    virtual int GetUICtrlTxt(const QString& section, const QString& key, QString& text); // 2
    virtual uint32_t FillListBoxWith1394_F1_Types(QListWidget* listBox);               // 3
    virtual int FillComboWith1394_E1_Types(QComboBox* combo);                          // 4
    virtual int FillListBoxWith1394_C1(QListWidget* listBox);                          // 5
    virtual void TranslateCheckListCxtMnu(CustomUICtrls::CMultiLineCheckListBox* checkList); // 6
    // The menu built in code stands for the resource module's menu (see MenuTranslator).
    virtual int TranslateMenu(const QString& section, QWidget* menu, int menuId);      // 7
    virtual int TranslateMnu(const QString& section, QMenu* menu, int menuId);         // 8
    virtual uint32_t GetEN1394CCFTypes(int type, CCFMap& measures);                    // 9
    virtual int GetEN1394CCFById(int32_t id, EN1394_CCF& measure);                     // 10
    virtual uint32_t GetEN1394DCTypes(int type, DCMap& measures);                      // 11
    virtual QString GetEN1394F1TypeDescriptionById(int32_t id);                        // 12
    virtual const C1Map& GetEN1394C1Map();                                             // 13
    virtual int GetLayoutElementNameByType(elementDbTypes type, QString& text) const;   // 14
    virtual int LoadLayoutElImages(const QString& libraryFile, CImageList& list, int keep); // 15
    virtual int FillComboWith_ComponentTechnologies(QComboBox* combo, int selectId);   // 16
    // A filter of fewer than 260 characters, in the "description|pattern|...||" form.
    virtual int GetFileFilter(QString& filter, const QString& key);                    // 17
    virtual void ShowErrorMsgBox(const QString& key, const QString& section, unsigned style,
                                 const QString& defaultText);                          // 18
    virtual uint32_t GetMaxSamplingXRes() const;                                       // 19
    virtual uint32_t GetMaxSamplingYRes() const;                                       // 20
    virtual int GetEN1394DCById(int32_t id, EN1394_DCData& measure);                   // 21
    virtual QFont GetFont() const;                                                     // 22
    virtual int AskLibrarySource(QWidget* parent);                                     // 23
    virtual int ReadSISTEMATableAlias(const QString& table, std::map<QString, AliasDataTab>& aliases); // 24
    virtual int ReadSISTEMATechMap(std::map<QString, int>& technologies, std::map<QString, QString>& names); // 25
    virtual int ReadSISTEMADeterminationMap(std::map<QString, QString>& determinations); // 26
    // The device-function mask and the lock option are the component library's enumerations.
    virtual int LoadElementFromVDMA_Type2_3(PerformanceLevelCalculation::Subsistema& subsystem,
                                            PerformanceLevelCalculation::BElement& element, int functionMask,
                                            int lockOption, QWidget* parent);          // 27
    virtual int LoadElementFromSistema(QWidget* parent, PerformanceLevelCalculation::BElement& element); // 28
    // A block of the SISTEMA library the user picks; non-zero when the block was filled.
    virtual int LoadBlockFromSistema(QWidget* parent, PerformanceLevelCalculation::Bloque& block);
    virtual int LoadSubsystemFromSistema(QWidget* parent, PerformanceLevelCalculation::Subsistema& subsystem,
                                         QByteArray* text);                            // 29
    virtual QString GetLanguageCode() const;                                           // 30
    // The colour and the grey picture of an element type; a null image when there is none.
    virtual QImage LookupFirstIdMap(uint16_t type);                                    // 31
    virtual QImage LookupSecondIdMap(uint16_t type);                                   // 32
    virtual int GetDescByID(const QString& table, const QString& column, int id, QString& text); // 33
    virtual int Get1394CategoryItems(std::vector<Cat1394Data>& items);                 // 34
    virtual QString GetSchemaFileForCategory(int category, const QString& folder);     // 35
    virtual QString GetImagePath() const;                                              // 36
    virtual int ReservedOperation(int32_t, int32_t, int32_t, int32_t);                 // 37
    virtual QString GetGoogleAPIKey() const;                                           // 38
    virtual QString GetSearchEngineId() const;                                         // 39
    virtual QString GetUserVDMAFolder() const;                                         // 40
    virtual QString GetESSCatalogPath() const;                                         // 41
    virtual int ElementTypeCouldHavePLSource(elementDbTypes type) const;               // 42
    virtual functionType GetLayoutElementFuncByTypeId(elementDbTypes type) const;      // 43
    virtual QString GetUserImageFolder() const;                                        // 44
    virtual uint32_t GetEN1394CCFId(const QString& description, uint32_t points);      // 45
    virtual IBPPDb* GetSistemaLib();                                                   // 46

    // ---- services every host gives
    // A message box in the user's language; answers with a MsgBox::Answer.
    virtual int DoMessageBox(const QString& prompt, unsigned style) = 0;
    // An option question: the button pressed (1 for OK) and the chosen option's id, or -1
    // when nothing could be shown.
    virtual int ShowTaskDialog(QWidget* parent, int& selectedOption, const TaskDialogRequest& request) = 0;

    // The symbols of the designated architectures' diagrams, "ID = meaning" joined by ", ";
    // empty without a language database.
    virtual QString GetPSMRSLegend() const;

    // The text of a key, or the given English text when the key is unknown.
    QString Text(const QString& section, const QString& key, const QString& englishDefault);
    // Tells the user where an export wrote its file, so that it can be found.
    void ReportFileWritten(const QString& path);
    // As Text, of the running application; the English text when there is none.
    static QString TextOf(const QString& section, const QString& key, const QString& englishDefault);

    // The folder the program runs from; data folders lie below it.
    virtual QString GetProgramFolder() const;
    // The user's own data folder, which holds the stores the program writes (the desktop's
    // application data folder by default).
    virtual QString GetUserDataFolder() const;
    // The HRN scoring templates shipped with the program, where their file dialogs open.
    QString GetScoringsPath() const;
    // The user's copies of the stores shipped in the program folder.
    CUserDataStores GetUserDataStores() const;
    // The running program's version text, as the session key and the exports name it.
    virtual QString GetAppVersionText() const;
    // The layout element types by type, each with the first id of its id range (Codigo);
    // empty without a language database.
    virtual const std::map<uint16_t, MatrixTableItem>& GetLayoutElementsMap() const;
    // Stores an element type's row in the language database; 1 when it was changed.
    virtual int UpdateMatrixElementData(const MatrixElementRow& row);
    // The element-type editor over the main window: MsgBox::IDOK when the user accepted
    // it, MsgBox::IDCANCEL when closed or when the host has no such editor.
    virtual int DoElementEditorDlg();

    // ---- what the project document asks of the application
    // The user's locale id.
    virtual uint32_t GetUserLCID() const;
    // The locale ids of the languages of the users database; 0 when they cannot be read.
    virtual int GetLanguageLCIDs(std::vector<uint32_t>& lcids);
    // The reference text of an id; 0 when there is none.
    virtual int LookupTextById(int id, QString& text) const;
    virtual int GetNormById(int id, QString& norm, QString& description) const;
    virtual bool CanChangeLanguage() const;
    virtual bool IsCorvaneInstalled() const;
    // The Corvane tool's installation folder into path; 0 and path unchanged when unknown.
    virtual int GetCorvaneProjectInstallPath(QString& path) const;
    // Starts the Corvane tool with the exchange file; non-zero when it started.
    virtual int OpenCorvaneXML(const QString& path);
    // The switch of every tooltip of the program.
    virtual void SetToolTipsEnabled(int32_t enabled);
    // Whether a plug-in module with the GUID is loaded (and exports DoPrintSetOfAP when asked).
    virtual bool IsModuleLoaded(const QString& guid, bool withPrintSetOfAP) const;
    // The GUID of the loaded plug-in module at the index, in the module manager's order; empty
    // for an index out of range.
    virtual QString GetModuleGUID(int index) const;
    // Whether the HRN gap analysis can be offered: every installation comes with it.
    virtual bool IsHRNGapModuleAvailable() const;
    virtual bool HasInternetConnection() const;
    // A document command whose work belongs to a later subsystem (the Word report, the
    // SISTEMA, Corvane and JEX exports, the catalog editor, the web image search).
    virtual void RunDocumentCommand(int command);
    // The user's folder of reports, where works whose file is missing are looked for.
    virtual QString GetReportsPath() const;
    // The user's folder of projects, where a project never saved is offered to be saved.
    virtual QString GetProjectsPath() const;
    // Reduces a picture larger than the maximum by more than 5 % on both sides, after a Yes
    // when asked; the picture (the same holder), or null when it could not be reduced (the
    // user has been told). A host without the service leaves every picture as it is.
    virtual CPicture* ResizePicture(CPicture* picture, int maxWidth, int maxHeight, bool ask);
    // The folder where the program writes files it hands to other programs; empty when the
    // host has none.
    virtual QString GetTempFolder() const;
    // Opens the file with the spreadsheet program, after a Yes when asked; non-zero when it
    // was handed over.
    virtual int OpenFileWithExcel(const QString& path, bool ask);
    // The same with the word processor.
    virtual int OpenFileWithWord(const QString& path, bool ask);
    // The same with SISTEMA; without a program for SISTEMA project files nothing is asked.
    virtual int OpenFileWithSISTEMA(const QString& path, bool ask);
    // The Windows code page of the user's language, which RTF files declare; 0 when unknown.
    virtual uint16_t GetLanguageRTFCodePage();

    // ---- report parts that the plug-in modules and their views write
    // The loaded modules in the module manager's order; 0 without a module manager.
    virtual int GetReportModuleCount() const;
    // The module's tab name, empty when it has none.
    virtual QString GetReportModuleTabName(int index) const;
    // Whether the module exports its report writer.
    virtual bool ReportModuleCanPrint(int index) const;
    // The module writes its part into the open file for the access points of the set; its
    // answer, 0 when it has no report writer.
    virtual int ReportModulePrintSetOfAP(int index, CRTFWriter& file, RisksAssessmentSpace::CAccessPoints& points,
                                         std::set<long>& accessPointIds);
    // Whether the requirements matrix's layout view is there, and its layout drawing written
    // into the open file (legend columns, their share of the width, own section, heading).
    virtual bool HasLayoutReportView() const;
    virtual void WriteLayoutReport(CRTFWriter& file, RTF_DOCUMENT_FORMAT& format, int legendCount,
                                   double legendFraction, int newSection, int heading);
    // Whether the validation module's view is there, and the part it writes for the work into
    // the named file, opening and closing it itself; non-zero once written.
    virtual bool HasValidationReportView() const;
    virtual int SaveValidationReport(const QString& path, const std::set<long>& accessPointIds, ZubFormatRpt& format,
                                     RTF_DOCUMENT_FORMAT& documentFormat, CPrintWorkBase& work);

    // ---- product data the project document puts on layout elements
    // The picture of a product's image (an http(s) URL or a local image file) through the
    // download cache; null when there is none.
    virtual QImage GetProductImage(const QString& path);
    // Fills the element's accessories from that list of the active product database (after
    // the element's own with append); non-zero on success.
    virtual int UDMAccListToElementAccList(qint64 listId, LayoutMatrixSpace::CAccesoryList* accessories, int append);
    // The product's validation tests onto the element; the number copied.
    virtual unsigned UDMValidationsToLayoutElement(qint64 validationId, const QString& file,
                                                   LayoutMatrixSpace::CLayoutElement* element);
    // Finds the link's library device and a use case of the accepted device types: -2 the
    // device is missing, -1 the library, 0 no use case fits, 1 an electronic device, 2 a
    // component.
    virtual int GetSBOrElementFromPLSourceLink(PerformanceLevelCalculation::PLSourceLookup& lookup, int acceptedTypes,
                                               const UniversalDb::CPLSourceLink& link);
    virtual int GetVDMAFuncTypeByLayoutType(elementDbTypes type) const;
    // The picture of a catalog device whose stored path is relative; empty when it would
    // lead out of the catalogs folder.
    virtual QString GetESDDeviceImagePath(const QString& catalogDescription, const QString& devicePicturePath) const;
    // Whether safety functions are to be made from a device's safety solutions; non-zero for yes.
    virtual int DialogAskSFCreation(QWidget* parent);
    // The program's templates folder, where template file dialogs open; empty for none.
    virtual QString GetTPLPath() const;
    // What to do with the own detail image of an access point loaded from a template: 2 to
    // delete it and use the current background, 1 to keep it.
    virtual int DoAskAPDetailImage();
    // The user's preference to be asked for a safety function when two layout elements are
    // linked; off in a host without preferences.
    virtual bool IsAskUserSFOnSRSWhenLinking() const;

    // ---- what the risk views ask of the application
    // Fills one matrix cell's drop-down: (drop-down window, row, column, current result code) ->
    // the number of entries.
    using HRNMatrixComboFiller = std::function<int(QWidget* combo, unsigned row, unsigned column, unsigned long code)>;
    // Lays the template's HRN matrix out in the table: a header row of the function ranges, a
    // header column of the severity values and a drop-down cell per pair holding the result
    // code, editable when asked. The rows minus 1; -1 when the host has no such service.
    virtual int FillHRNMatrixTable(CustomUICtrls::CTableCtrl* table, const RisksAssessmentSpace::userDefHRN& scoring,
                                   int editable, const HRNMatrixComboFiller& comboFiller);

    // ---- what the report writers ask of the application
    // The body regions of ISO/TS 15066 by id, in the user's language; 0 when the table cannot
    // be read or is empty.
    virtual int GetISO15066Table(std::map<int, iso15066Entry>& table);
    // The workbook palette index of each layout element type, from the language database; a
    // type already in the map keeps its colour. 0, changing nothing, without the database.
    virtual int GetLayoutElementsColorMapping(std::map<int16_t, uint32_t>& colours) const;
    // Such as "en-US": the user's locale, whose rules upper-case the workbooks' headers; empty
    // for none known.
    virtual QString GetUserLocaleName();
    // The drive safety sub-function types of IEC 61800-5-2 by id; empty in a host without them.
    virtual const std::map<int, IEC_61800_5_2>& GetIEC61800Map() const;

    // Version of the project file being read, so nested readers can gate on it.
    uint32_t GetDocVersion() const { return m_docVersion; }
    void SetFileVersionBeingRead(uint32_t version) { m_docVersion = version; }

protected:
    // A folder below the program folder, ending in the separator the path getters give.
    static QString ProgramSubFolder(const QString& programFolder, const QString& name);

private:
    uint32_t m_docVersion = CurrentDocVersion;
};
