#include "app/CMovrekAppServices.h"

#include "app/CMainFrame.h"
#include "app/Trace.h"
#include "platform/CWaitCursor.h"
#include "platform/CppSQLite3Query.h"
#include "productdb/manager/CUDMDlg.h"
#include "productdb/manager/CUDMPickLoadedLibraryDlg.h"
#include "riskui/measures/CChooseUseCaseForDeviceDlg.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The picture that stands for a device without icon is not used by the program itself.
const QSize NoThumbnail(0, 0);
constexpr uint32_t ThumbnailBackground = 0x00FF00;

// A name from a database must name a file of the catalogs folder itself.
bool isCatalogFile(const QDir& catalogs, const QString& name)
{
    if (name.isEmpty())
        return false;
    const QString path = QDir::cleanPath(catalogs.filePath(name));
    return QFileInfo(path).absolutePath() == catalogs.absolutePath() && QFileInfo(path).isFile();
}

} // namespace

int CMovrekAppServices::LoadUDMLibraries(unsigned progressPosition, QObject* receiver, int verbose)
{
    try {
        trace(QStringLiteral("\nLoading UDM libraries..."));
        if (!m_udmLoaded) {
            const QString folder = GetUserUDMFolder();
            if (!folder.isEmpty())
                m_udmLoaded = m_udmLibManager.OpenLibrariesOnFolder(folder, receiver, int(progressPosition), verbose) > 0;
            else if (verbose)
                trace(QStringLiteral("\nUDM folder is not set."));
        }
        trace(QStringLiteral("\nUDM libraries load procedure finished."));
        return m_udmLoaded;
    } catch (...) {
        if (verbose)
            trace(QStringLiteral("\nERROR Loading UDM Libraries!"));
        UnLoadUDMLibraries();
        return 0;
    }
}

int CMovrekAppServices::LoadVDMALibraries(unsigned progressPosition, QObject* receiver, int verbose)
{
    try {
        trace(QStringLiteral("\nLoading VDMA libraries..."));
        if (!m_vdmaLoaded) {
            const QString folder = GetUserVDMAFolder();
            if (!folder.isEmpty()) {
                m_vdmaLibManager.OpenLibrariesOnFolder(NoThumbnail, ThumbnailBackground, folder, GetLanguageCode(),
                                                       receiver, progressPosition);
                m_vdmaLoaded = 1;
            } else if (verbose) {
                trace(QStringLiteral("\nVDMA folder is not set."));
            }
        }
        trace(QStringLiteral("\nVDMA libraries load procedure finished."));
        return m_vdmaLoaded;
    } catch (...) {
        if (verbose)
            trace(QStringLiteral("\nERROR Loading VDMA Libraries!"));
        m_vdmaLibManager.Close();
        m_vdmaLoaded = 0;
        return 0;
    }
}

void CMovrekAppServices::UnLoadUDMLibraries()
{
    m_udmLibManager.CloseAll();
    m_udmLoaded = 0;
}

void CMovrekAppServices::UnLoadVDMALibraries()
{
    if (m_vdmaLoaded)
        m_vdmaLibManager.Close();
    m_vdmaLoaded = 0;
}

std::vector<QString> CMovrekAppServices::GetManufacturersLists()
{
    const CWaitCursor wait;
    std::vector<QString> names = m_vdmaLibManager.GetAllManufacturers();
    const std::vector<QString> products = m_udmLibManager.GetAllManufacturers();
    names.insert(names.end(), products.begin(), products.end());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

int CMovrekAppServices::FindMissingPLSources(MissingPLSources& missing)
{
    missing.clear();
    const QDir catalogs(QDir::cleanPath(GetESSCatalogPath()));
    for (UniversalDb::CProductDatabase* database : m_udmLibManager.GetLibraries()) {
        std::list<UniversalDb::CProductDatabase::uniquePLSource> absent;
        for (const UniversalDb::CProductDatabase::uniquePLSource& source : database->GetAllPLSourceOrigins()) {
            bool isMissing = false;
            if (source.PLSource == UniversalDb::PLSourceVDMA) {
                isMissing = !m_vdmaLibManager.GetLibrary(source.PLSourceFileName, source.PLSourceName, source.PLSourceVer);
            } else if (source.PLSource == UniversalDb::PLSourceESD) {
                // Products linked here keep the catalog's file apart from its description; a
                // database that holds the file in the name is still found by it.
                isMissing = !isCatalogFile(catalogs, source.PLSourceFileName) && !isCatalogFile(catalogs, source.PLSourceName);
            }
            if (isMissing)
                absent.push_back(source);
        }
        if (!absent.empty())
            missing.emplace(database, std::move(absent));
    }
    return int(missing.size());
}

int CMovrekAppServices::CheckProductDependencies()
{
    MissingPLSources missing;
    if (!m_udmLoaded || FindMissingPLSources(missing) == 0)
        return 0;
    UniversalDbUI::CUDMDependenciesDlg dialog(missing, mainWindow());
    return runModal(dialog);
}

int CMovrekAppServices::AskDeviceUseCase(const USECASEDATA_INPARAMS& request, vdml::eDeviceType deviceTypes,
                                         USECASEDATA_OUTPARAMS& reply)
{
    RiskAssessmentUI::CChooseUseCaseForDeviceDlg dialog(request, deviceTypes, mainWindow());
    if (request.PickFromLayout)
        dialog.SetDefaultElementId(request.ElementId);
    dialog.SetRedundancyQuestion([this](int omit, int pick) { return DoAskComponentRedundancyType(omit, pick); });
    const int result = runModal(dialog);
    if (result != MsgBox::IDOK)
        return result;
    // The dialog offers a filtered list, so the choice is taken from that list: the same
    // index in the device's own list can be another use case.
    const vdml::CUsecase* chosen = dialog.GetChosenUseCase();
    if (!chosen)
        return 2;
    reply.FulfilCategory = RiskAssessmentUI::CChooseUseCaseForDeviceDlg::GetCheckState();
    reply.UseCase = *chosen;
    reply.UseCase.SetInfoConfig(dialog.GetDeviceCategory());
    reply.Redundancy = dialog.GetRedundancyType();
    reply.RedundantElement = request.PickFromLayout ? dialog.GetPickedElement() : nullptr;
    reply.Subsystem = RiskAssessmentUI::CChooseUseCaseForDeviceDlg::GetCCFData();
    if (reply.Subsystem.GetPLFrom() == 0) {
        reply.Element = RiskAssessmentUI::CChooseUseCaseForDeviceDlg::GetDCData1();
        reply.Element.SetNotEnoughPL(RiskAssessmentUI::CChooseUseCaseForDeviceDlg::GetDCText1());
        reply.DCData2 = RiskAssessmentUI::CChooseUseCaseForDeviceDlg::GetDCData2();
        reply.NotEnoughPL2 = RiskAssessmentUI::CChooseUseCaseForDeviceDlg::GetDCText2();
    }
    return 1;
}

// The SISTEMA reference tables of the language database; where a key repeats, its first row counts.

int CMovrekAppServices::ReadSISTEMATableAlias(const QString& table, std::map<QString, AliasDataTab>& aliases)
{
    aliases.clear();
    if (table.isNull())
        return 0;
    forEachRow(QStringLiteral("ReadSISTEMATableAlias error: "), table, [&](const CppSQLite3Query& row) {
        aliases.emplace(row.getStringField(QStringLiteral("FIELD")),
                        AliasDataTab{row.getStringField(QStringLiteral("Descripcion")),
                                     row.getIntField(QStringLiteral("Visible")) != 0 ? 1 : 0,
                                     row.getIntField(QStringLiteral("Color")) != 0 ? 1 : 0});
    });
    return !aliases.empty();
}

int CMovrekAppServices::ReadSISTEMATechMap(std::map<QString, int>& technologies, std::map<QString, QString>& names)
{
    technologies.clear();
    names.clear();
    forEachRow(QStringLiteral("ReadSISTEMATechMap error: "), QStringLiteral("D_TECHNOLOGY"),
               [&](const CppSQLite3Query& row) {
                   const QString code = row.getStringField(QStringLiteral("Val"));
                   technologies.emplace(code, row.getIntField(QStringLiteral("ID")));
                   names.emplace(code, row.getStringField(QStringLiteral("Descripcion")));
               });
    return !technologies.empty();
}

int CMovrekAppServices::ReadSISTEMADeterminationMap(std::map<QString, QString>& determinations)
{
    determinations.clear();
    forEachRow(QStringLiteral("ReadSISTEMADeterminationMap error: "), QStringLiteral("D_DETERMINATION"),
               [&](const CppSQLite3Query& row) {
                   determinations.emplace(row.getStringField(QStringLiteral("Val")),
                                          row.getStringField(QStringLiteral("Descripcion")));
               });
    return !determinations.empty();
}

int CMovrekAppServices::runModal(QDialog& dialog)
{
    // Wizard steps end with codes of their own (Back, back to an earlier step): those pass.
    const int result = dialog.exec();
    if (result == QDialog::Accepted)
        return MsgBox::IDOK;
    return result == QDialog::Rejected ? MsgBox::IDCANCEL : result;
}

bool CMovrekAppServices::DoPickUDMLibraryFromLoaded(QString& fullPath, bool keepFolder, const QString& current,
                                                    QWidget* owner)
{
    fullPath.clear();
    if (!m_udmLoaded || m_udmLibManager.GetCount() == 0)
        return false;
    const QString preselection = keepFolder ? current : QFileInfo(current).fileName();
    UniversalDbUI::CUDMPickLoadedLibraryDlg picker(m_udmLibManager, false, preselection, owner ? owner : mainWindow());
    if (runModal(picker) != MsgBox::IDOK)
        return false;
    fullPath = picker.GetSelectedLibraryPath();
    return true;
}

void CMovrekAppServices::ShowUDMProductDatabase()
{
    if (auto* frame = qobject_cast<CMainFrame*>(mainWindow())) {
        frame->OnShowProductDatabaseManager();
        return;
    }
    // Deletes itself once closed.
    auto* manager = new UniversalDbUI::CUDMDlg(nullptr);
    manager->exec();
}
