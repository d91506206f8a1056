#include "services/IAppInterface.h"

#include "platform/MessageBoxStyles.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QtDebug>

namespace {
IAppInterface* g_current = nullptr;
} // namespace

IAppInterface::IAppInterface()
{
    g_current = this;
}

IAppInterface::~IAppInterface()
{
    if (g_current == this)
        g_current = nullptr;
}

IAppInterface* IAppInterface::instance()
{
    return g_current;
}

int IAppInterface::UserCanEdit() const
{
    return 0;
}

int IAppInterface::GetUICtrlTxt(const QString& section, const QString& key, QString&)
{
    qDebug().noquote() << QStringLiteral("\nGetUICtrlTxt: Failed for %1 on table [%2]").arg(key, section);
    return 0;
}

uint32_t IAppInterface::FillListBoxWith1394_F1_Types(QListWidget*)
{
    return 0;
}

int IAppInterface::FillComboWith1394_E1_Types(QComboBox*)
{
    return 0;
}

int IAppInterface::FillListBoxWith1394_C1(QListWidget*)
{
    return 0;
}

void IAppInterface::TranslateCheckListCxtMnu(CustomUICtrls::CMultiLineCheckListBox*) {}

int IAppInterface::TranslateMenu(const QString&, QWidget*, int)
{
    return 0;
}

int IAppInterface::TranslateMnu(const QString&, QMenu*, int)
{
    return 0;
}

uint32_t IAppInterface::GetEN1394CCFTypes(int, CCFMap& measures)
{
    measures.clear();
    return 0;
}

int IAppInterface::GetEN1394CCFById(int32_t, EN1394_CCF&)
{
    return 0;
}

uint32_t IAppInterface::GetEN1394DCTypes(int, DCMap& measures)
{
    measures.clear();
    return 0;
}

QString IAppInterface::GetEN1394F1TypeDescriptionById(int32_t)
{
    return {};
}

const IAppInterface::C1Map& IAppInterface::GetEN1394C1Map()
{
    static const C1Map none;
    return none;
}

int IAppInterface::GetLayoutElementNameByType(elementDbTypes, QString&) const
{
    return 0;
}

int IAppInterface::LoadLayoutElImages(const QString&, CImageList&, int)
{
    return 0;
}

int IAppInterface::FillComboWith_ComponentTechnologies(QComboBox*, int)
{
    return 0;
}

int IAppInterface::GetFileFilter(QString&, const QString&)
{
    return 0;
}

void IAppInterface::ShowErrorMsgBox(const QString& key, const QString& section, unsigned style,
                                    const QString& defaultText)
{
    DoMessageBox(Text(section, key, defaultText), style);
}

uint32_t IAppInterface::GetMaxSamplingXRes() const
{
    return 320;
}

uint32_t IAppInterface::GetMaxSamplingYRes() const
{
    return 240;
}

int IAppInterface::GetEN1394DCById(int32_t, EN1394_DCData&)
{
    return 0;
}

QFont IAppInterface::GetFont() const
{
    QFont font;
    font.setBold(true);
    return font;
}

int IAppInterface::AskLibrarySource(QWidget*)
{
    return MsgBox::IDCANCEL;
}

int IAppInterface::ReadSISTEMATableAlias(const QString&, std::map<QString, AliasDataTab>&)
{
    return 0;
}

int IAppInterface::ReadSISTEMATechMap(std::map<QString, int>&, std::map<QString, QString>&)
{
    return 0;
}

int IAppInterface::ReadSISTEMADeterminationMap(std::map<QString, QString>&)
{
    return 0;
}

int IAppInterface::LoadElementFromVDMA_Type2_3(PerformanceLevelCalculation::Subsistema&,
                                               PerformanceLevelCalculation::BElement&, int, int, QWidget*)
{
    return 0;
}

int IAppInterface::LoadElementFromSistema(QWidget*, PerformanceLevelCalculation::BElement&)
{
    return 0;
}

int IAppInterface::LoadBlockFromSistema(QWidget*, PerformanceLevelCalculation::Bloque&)
{
    return 0;
}

int IAppInterface::LoadSubsystemFromSistema(QWidget*, PerformanceLevelCalculation::Subsistema&, QByteArray*)
{
    return 0;
}

QString IAppInterface::GetLanguageCode() const
{
    return QStringLiteral("EN");
}

QImage IAppInterface::LookupFirstIdMap(uint16_t)
{
    return {};
}

QImage IAppInterface::LookupSecondIdMap(uint16_t)
{
    return {};
}

int IAppInterface::GetDescByID(const QString&, const QString&, int, QString&)
{
    return 0;
}

int IAppInterface::Get1394CategoryItems(std::vector<Cat1394Data>& items)
{
    items.clear();
    return 0;
}

QString IAppInterface::GetSchemaFileForCategory(int, const QString&)
{
    return {};
}

QString IAppInterface::GetImagePath() const
{
    return ProgramSubFolder(GetProgramFolder(), QStringLiteral("imagenes"));
}

int IAppInterface::ReservedOperation(int32_t, int32_t, int32_t, int32_t)
{
    return 0;
}

QString IAppInterface::GetGoogleAPIKey() const
{
    return {};
}

QString IAppInterface::GetSearchEngineId() const
{
    return {};
}

QString IAppInterface::GetUserVDMAFolder() const
{
    return {};
}

QString IAppInterface::GetESSCatalogPath() const
{
    return ProgramSubFolder(GetProgramFolder(), QStringLiteral("essd_catalogs"));
}

int IAppInterface::ElementTypeCouldHavePLSource(elementDbTypes) const
{
    return 0;
}

functionType IAppInterface::GetLayoutElementFuncByTypeId(elementDbTypes) const
{
    return -1;
}

QString IAppInterface::GetUserImageFolder() const
{
    return GetImagePath();
}

uint32_t IAppInterface::GetEN1394CCFId(const QString&, uint32_t)
{
    return 0;
}

IBPPDb* IAppInterface::GetSistemaLib()
{
    return nullptr;
}

QString IAppInterface::GetPSMRSLegend() const
{
    return {};
}

QString IAppInterface::Text(const QString& section, const QString& key, const QString& englishDefault)
{
    QString text = englishDefault;
    GetUICtrlTxt(section, key, text);
    return text;
}

QString IAppInterface::TextOf(const QString& section, const QString& key, const QString& englishDefault)
{
    IAppInterface* app = instance();
    return app ? app->Text(section, key, englishDefault) : englishDefault;
}

void IAppInterface::ReportFileWritten(const QString& path)
{
    const QString format = Text(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_FILEWRITTEN"),
                                QStringLiteral("The file was written to:\n%s"));
    // The one "%s" of the text is the path; a text without one gets the path below it.
    const QString shown = QDir::toNativeSeparators(path);
    const QString prompt = format.contains(QLatin1String("%s")) ? QString(format).replace(QLatin1String("%s"), shown)
                                                                 : format + QLatin1Char('\n') + shown;
    DoMessageBox(prompt, MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
}

uint32_t IAppInterface::GetUserLCID() const
{
    return 0;
}

int IAppInterface::GetLanguageLCIDs(std::vector<uint32_t>& lcids)
{
    lcids.clear();
    return 0;
}

int IAppInterface::LookupTextById(int, QString&) const
{
    return 0;
}

int IAppInterface::GetNormById(int, QString&, QString&) const
{
    return 0;
}

bool IAppInterface::CanChangeLanguage() const
{
    return false;
}

bool IAppInterface::IsCorvaneInstalled() const
{
    return false;
}

int IAppInterface::GetCorvaneProjectInstallPath(QString&) const
{
    return 0;
}

int IAppInterface::OpenCorvaneXML(const QString&)
{
    return 0;
}

void IAppInterface::SetToolTipsEnabled(int32_t) {}

bool IAppInterface::IsModuleLoaded(const QString&, bool) const
{
    return false;
}

QString IAppInterface::GetModuleGUID(int) const
{
    return {};
}

bool IAppInterface::IsHRNGapModuleAvailable() const
{
    return true;
}

bool IAppInterface::HasInternetConnection() const
{
    return false;
}

void IAppInterface::RunDocumentCommand(int command)
{
    qDebug().noquote() << QStringLiteral("\nCommand %1 skipped: its subsystem is not available yet.").arg(command);
}

QString IAppInterface::GetReportsPath() const
{
    return {};
}

QString IAppInterface::GetProjectsPath() const
{
    return {};
}

QString IAppInterface::GetTPLPath() const
{
    return {};
}

int IAppInterface::DoAskAPDetailImage()
{
    return 1;
}

bool IAppInterface::IsAskUserSFOnSRSWhenLinking() const
{
    return false;
}

CPicture* IAppInterface::ResizePicture(CPicture* picture, int, int, bool)
{
    return picture;
}

QString IAppInterface::GetTempFolder() const
{
    return {};
}

int IAppInterface::OpenFileWithExcel(const QString&, bool)
{
    return 0;
}

int IAppInterface::OpenFileWithSISTEMA(const QString&, bool)
{
    return 0;
}

int IAppInterface::OpenFileWithWord(const QString&, bool)
{
    return 0;
}

uint16_t IAppInterface::GetLanguageRTFCodePage()
{
    return 0;
}

int IAppInterface::GetISO15066Table(std::map<int, iso15066Entry>& table)
{
    table.clear();
    return 0;
}

int IAppInterface::GetLayoutElementsColorMapping(std::map<int16_t, uint32_t>&) const
{
    return 0;
}

QString IAppInterface::GetUserLocaleName()
{
    return {};
}

const std::map<int, IEC_61800_5_2>& IAppInterface::GetIEC61800Map() const
{
    static const std::map<int, IEC_61800_5_2> none;
    return none;
}

int IAppInterface::GetReportModuleCount() const
{
    return 0;
}

QString IAppInterface::GetReportModuleTabName(int) const
{
    return {};
}

bool IAppInterface::ReportModuleCanPrint(int) const
{
    return false;
}

int IAppInterface::ReportModulePrintSetOfAP(int, CRTFWriter&, RisksAssessmentSpace::CAccessPoints&, std::set<long>&)
{
    return 0;
}

bool IAppInterface::HasLayoutReportView() const
{
    return false;
}

void IAppInterface::WriteLayoutReport(CRTFWriter&, RTF_DOCUMENT_FORMAT&, int, double, int, int) {}

bool IAppInterface::HasValidationReportView() const
{
    return false;
}

int IAppInterface::SaveValidationReport(const QString&, const std::set<long>&, ZubFormatRpt&, RTF_DOCUMENT_FORMAT&,
                                        CPrintWorkBase&)
{
    return 0;
}

QImage IAppInterface::GetProductImage(const QString&)
{
    return {};
}

int IAppInterface::UDMAccListToElementAccList(qint64, LayoutMatrixSpace::CAccesoryList*, int)
{
    return 0;
}

unsigned IAppInterface::UDMValidationsToLayoutElement(qint64, const QString&, LayoutMatrixSpace::CLayoutElement*)
{
    return 0;
}

int IAppInterface::GetSBOrElementFromPLSourceLink(PerformanceLevelCalculation::PLSourceLookup&, int,
                                                  const UniversalDb::CPLSourceLink&)
{
    return -1;
}

int IAppInterface::GetVDMAFuncTypeByLayoutType(elementDbTypes) const
{
    return 0;
}

QString IAppInterface::GetESDDeviceImagePath(const QString&, const QString&) const
{
    return {};
}

int IAppInterface::DialogAskSFCreation(QWidget*)
{
    return 0;
}

QString IAppInterface::GetProgramFolder() const
{
    return QCoreApplication::applicationDirPath();
}

QString IAppInterface::GetUserDataFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

CUserDataStores IAppInterface::GetUserDataStores() const
{
    return CUserDataStores(GetProgramFolder(), GetUserDataFolder());
}

QString IAppInterface::ProgramSubFolder(const QString& programFolder, const QString& name)
{
    return QDir(programFolder).filePath(name) + QLatin1Char('/');
}

QString IAppInterface::GetAppVersionText() const
{
    return QStringLiteral(QENTAR_VERSION);
}

const std::map<uint16_t, MatrixTableItem>& IAppInterface::GetLayoutElementsMap() const
{
    static const std::map<uint16_t, MatrixTableItem> none;
    return none;
}

int IAppInterface::UpdateMatrixElementData(const MatrixElementRow&)
{
    return 0;
}

int IAppInterface::DoElementEditorDlg()
{
    return MsgBox::IDCANCEL;
}

uint32_t IAppInterface::DocVersionInUse()
{
    const IAppInterface* app = instance();
    return app ? app->GetDocVersion() : CurrentDocVersion;
}

int IAppInterface::FillHRNMatrixTable(CustomUICtrls::CTableCtrl*, const RisksAssessmentSpace::userDefHRN&, int,
                                      const HRNMatrixComboFiller&)
{
    return -1;
}

QString IAppInterface::GetScoringsPath() const
{
    return ProgramSubFolder(GetProgramFolder(), QStringLiteral("scorings"));
}
