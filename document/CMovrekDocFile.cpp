// The project file: its fields in order, the certificate, and the paths that open, save and
// report. The nested sections of the layout are in CMovrekDocFileSections.cpp.

#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "platform/ArchiveDomain.h"
#include "platform/ArchiveVersion.h"
#include "platform/CFileException.h"
#include "platform/CSettingsStore.h"
#include "platform/CUserException.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "platform/OpenRegularFile.h"
#include "platform/ProjectFileHeader.h"
#include "platform/ReadFileUpTo.h"
#include "platform/WholeFileWriter.h"
#include "plcalc/PLArchiveFields.h"
#include "riskdata/RiskGraph.h"
#include "riskdata/ScoringDomain.h"
#include "serialization/PathUtils.h"
#include "serialization/cMD5.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace {

const QString MovrekUi = QStringLiteral("MOVREK_UI");

quint16 majorOf(quint32 version)
{
    return quint16(version >> 16);
}

quint16 minorOf(quint32 version)
{
    return quint16(version & 0xFFFFu);
}

QString fileText(const char* key, const QString& englishDefault)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->Text(MovrekUi, QLatin1String(key), englishDefault) : englishDefault;
}

int showBox(const QString& text, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(text, style) : MsgBox::IDCANCEL;
}

// The application's version word while a file is read, given back unless the read completed.
class FileVersionInUse
{
public:
    FileVersionInUse()
        : m_app(IAppInterface::instance())
        , m_previous(m_app ? m_app->GetDocVersion() : IAppInterface::CurrentDocVersion)
    {
    }
    ~FileVersionInUse()
    {
        if (m_app && !m_kept)
            m_app->SetFileVersionBeingRead(m_previous);
    }
    FileVersionInUse(const FileVersionInUse&) = delete;
    FileVersionInUse& operator=(const FileVersionInUse&) = delete;

    void Set(quint32 version)
    {
        if (m_app)
            m_app->SetFileVersionBeingRead(version);
    }
    void Keep() { m_kept = true; }

private:
    IAppInterface* m_app;
    quint32 m_previous;
    bool m_kept = false;
};

template <std::size_t N>
void exchangeRaw(CArchive& ar, std::array<char, N>& bytes)
{
    if (ar.IsStoring())
        ar.Write(bytes.data(), qint64(N));
    else
        ar.Read(bytes.data(), qint64(N));
}

} // namespace

quint8 CMovrekDoc::FingerprintMask()
{
    return quint8(CSettingsStore().GetInt(QStringLiteral("Certificate"), QStringLiteral("FingerprintMask"), 0) & 0xFFu);
}

// ---------------------------------------------------------------- the fields

void CMovrekDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        serializeFields(ar);
        return;
    }
    FileVersionInUse version;
    serializeFields(ar);
    requireHazardsScoredInDomain();
    clearReferencesToNothing();
    postLoad();
    version.Keep();
}

// The hazards' factor values and HRN codes name entries of the scoring template, which the
// file holds before its access points: they are checked once all is read.
void CMovrekDoc::requireHazardsScoredInDomain() const
{
    const RisksAssessmentSpace::ScoringDomain domain(m_hrnFactors);
    for (int i = 0; i < AccessPoints.GetSize(); ++i) {
        const QString outside = domain.FindOutside(*AccessPoints.GetAt(i));
        RequireInDomain(outside.isEmpty(), outside);
    }
}

int CMovrekDoc::loadMessage(const QString& text, unsigned style) const
{
    return showBox(text, style);
}

void CMovrekDoc::showLoadProgress(const CArchive& ar) const
{
    IDocumentFrame* frame = m_readProgressFrame ? m_readProgressFrame : m_frame;
    const QIODevice* device = ar.GetFile();
    if (!frame || !device || device->size() <= 0)
        return;
    frame->SetProgressBar(int(float(device->pos()) * 100.0f / float(device->size())));
}

void CMovrekDoc::readHeader(CArchive& ar)
{
    m_hrnFactors.SetAllToDefaults(1);
    showLoadProgress(ar);
    if (!ReadProjectFileMagic(ar)) {
        loadMessage(fileText("MSG_INVALIDPRJFORMAT",
                             QStringLiteral("Invalid project file format or unknown project file version.")),
                    MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        throw CUserException();
    }
    quint32 version = 0;
    ar >> version;
    if (majorOf(version) != 1 && minorOf(version) <= 50) {
        loadMessage(fileText("MSG_ERR_INV_VER", QStringLiteral("This project was saved with a non supported "
                                                               "version.\nCould not load the project.")),
                    MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        throw CUserException();
    }
    if (version < VersionWord(1, 3))
        loadMessage(fileText("MSG_ADV_OLDNORM",
                             QStringLiteral("This project was done with an old version of the standard UNE EN 954, "
                                            "data relative to security category will be lost.")),
                    MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    if (IAppInterface* app = IAppInterface::instance())
        app->SetFileVersionBeingRead(version);
}

void CMovrekDoc::serializeFields(CArchive& ar)
{
    quint32 version = IAppInterface::CurrentDocVersion;
    if (ar.IsStoring()) {
        ar.Write(ProjectFileMagic, sizeof ProjectFileMagic);
        ar << version;
        if (IAppInterface* app = IAppInterface::instance())
            app->SetFileVersionBeingRead(version);
    } else {
        readHeader(ar);
        version = IAppInterface::DocVersionInUse();
    }
    SerializeCertificateData(ar);
    showLoadProgress(ar);
    serializeSettingsFields(ar, version);
    // Files before the assessment type was stored assessed by tasks when they have any.
    const bool typeFromTasks = ar.IsLoading() && !IsVersionFrom(version, 97);
    if (typeFromTasks)
        m_assessmentType = -1;
    AccessPoints.Serialize(ar);
    if (typeFromTasks)
        m_assessmentType = HasTasksDefined() ? 1 : 0;
    showLoadProgress(ar);
    if (ar.IsStoring() || IsVersionFrom(version, 52))
        SerializeProjectManagementData(ar);
    SerializeLayoutMatrix(ar);
    showLoadProgress(ar);
    if (ar.IsStoring() || IsVersionFrom(version, 87))
        m_auditDocument.Serialize(ar);
    serializePictureFields(ar, version);
    showLoadProgress(ar);
}

// Fields 4 to 25: the project's identification, its assessment settings and report options.
void CMovrekDoc::serializeSettingsFields(CArchive& ar, quint32 version)
{
    const bool storing = ar.IsStoring();
    const auto from = [&](quint16 minor) { return storing || IsVersionFrom(version, minor); };
    const auto exchangeInt = [&](int& value) {
        qint32 field = value;
        ar.Exchange(field);
        value = field;
    };
    if (from(90))
        ar.Exchange(m_documentLCID);
    ar.Exchange(PrjName);
    ar.Exchange(m_prjType);
    ar.Exchange(PrjCompany);
    ar.Exchange(PrjResponsible);
    if (from(70))
        exchangeInt(m_normativeGraph);
    if (from(97))
        exchangeInt(m_assessmentType);
    ar.Exchange(m_prjTime);
    if (from(73)) {
        exchangeInt(m_minimumCat);
        exchangeInt(m_minimumPLorSIL);
    }
    showLoadProgress(ar);
    if (!storing && IsVersionUpTo(version, 84))
        Machine.SerializePre184(ar);
    else
        Machine.Serialize(ar);
    if (from(69))
        ar.Exchange(m_projectNotes);
    if (from(72))
        ar.Exchange(m_projectUUID);
    if (from(74))
        ar.Exchange(m_corvanePrjName);
    if (from(75))
        ar.Exchange(m_validationMethod);
    if (from(76))
        ar.Exchange(m_projectDescription);
    if (from(79)) {
        exchangeInt(m_userDefinedHRN);
        if (m_userDefinedHRN)
            m_hrnFactors.Serialize(ar, version);
    }
    showLoadProgress(ar);
    exchangeLogFont(ar, m_labelsLogFont, "labels font");
    ar.Exchange(m_labelsColor);
    exchangeInt(m_gridStatus);
    if (!storing)
        requireSettingsInDomain();
    if (from(68) && !SerializeReportPrintFlags(ar, version))
        loadMessage(QStringLiteral("ERROR: Project file version v%1.%2.\nReport flags size does not match project "
                                   "file, file may be corrupted.")
                        .arg(majorOf(version))
                        .arg(minorOf(version)),
                    MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    showLoadProgress(ar);
}

// Settings that choose an entry of a table: the risk graph, the least PL (a-e as 0-4) or SIL
// and the least category a function must reach; and the settings the program keeps as flags.
// The validation method has no domain: any method but step by step is the fast one.
void CMovrekDoc::requireSettingsInDomain() const
{
    using RisksAssessmentSpace::RiskGraph;
    RequireInDomain(m_normativeGraph, RiskGraph::ISO13849, RiskGraph::IEC62061, "risk graph");
    RequireInDomain(m_minimumPLorSIL, -1, 4, "least PL or SIL");
    PerformanceLevelCalculation::RequireStoredCategory(m_minimumCat, "least category");
    RequireStoredFlag(m_userDefinedHRN, "own scoring flag");
    RequireStoredFlag(m_gridStatus, "grid flag");
}

// The mask is looked up in the settings only for a certified project, which few are.
void CMovrekDoc::SerializeCertificateData(CArchive& ar)
{
    std::array<quint8, 16> fingerprint{};
    if (ar.IsStoring()) {
        if (IsCertified()) {
            const quint8 mask = FingerprintMask();
            for (std::size_t i = 0; i < fingerprint.size(); ++i)
                fingerprint[i] = m_certificate.fingerprint[i] ^ mask;
        }
        ar.Write(fingerprint.data(), qint64(fingerprint.size()));
    } else {
        ar.Read(fingerprint.data(), qint64(fingerprint.size()));
        const bool certified = std::any_of(fingerprint.begin(), fingerprint.end(), [](quint8 b) { return b != 0; });
        const quint8 mask = certified ? FingerprintMask() : 0;
        for (std::size_t i = 0; i < fingerprint.size(); ++i)
            m_certificate.fingerprint[i] = certified ? quint8(fingerprint[i] ^ mask) : 0;
    }
    exchangeRaw(ar, m_certificate.text);
    exchangeRaw(ar, m_certificate.signature);
    ar.Exchange(m_certificate.time);
    if (ar.IsStoring())
        return;
    m_certificateVerified = IsCertificateHashValid(*ar.GetFile());
    if (!m_certificateVerified)
        loadMessage(fileText("MSG_FILE_CORRUPTED", QStringLiteral("The project was modified outside the program and "
                                                                  "its digital fingerprint is invalid.\nFile maybe "
                                                                  "unsafe.")),
                    MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

void CMovrekDoc::SerializeProjectManagementData(CArchive& ar)
{
    quint32 unused[2] = {0, 0};
    ar.Exchange(unused[0]);
    ar.Exchange(unused[1]);
}

bool CMovrekDoc::IsCertificateHashValid(const QString& path) const
{
    if (!IsCertified())
        return true;
    QFile file;
    return OpenRegularFile(file, path) && IsCertificateHashValid(file);
}

bool CMovrekDoc::IsCertificateHashValid(QIODevice& device) const
{
    if (!IsCertified())
        return true;
    const qint64 position = device.pos();
    cMD5 md5;
    const bool digested = *md5.DigestDevice(device, FingerprintStart) != '\0';
    const bool restored = device.seek(position);
    return digested && restored
           && std::memcmp(md5.GetDigest(), m_certificate.fingerprint.data(), m_certificate.fingerprint.size()) == 0;
}

// ---------------------------------------------------------------- after a read

void CMovrekDoc::postLoad()
{
    ReferenceMCClones();
    BuildLabelsFont();
    CleanUnusedIds();
    if (PLDiagram.RemoveNonExistingLayoutReferences())
        qDebug().noquote()
            << QStringLiteral("\nWARNING Erased unreferenced pl diagram data referenced to non existing layout elements.");
    if (IAppInterface* app = IAppInterface::instance())
        app->SetFileVersionBeingRead(IAppInterface::CurrentDocVersion);
    AccessPoints.Sort();
    if (m_plModule == PLDiagramModel)
        PLDiagram.ReCalculateAllSafetyFunctions();
    else
        AccessPoints.RecalculateAllSafetyFunctions();
    UpdateCommonReferences();
}

void CMovrekDoc::DoPostLoadUpdate(bool activate, QWidget* sender, qintptr hint)
{
    if (!m_frame)
        return;
    UpdateAllViews(sender, hint);
    m_frame->RebuildMCTree();
    m_frame->ClearHazardDetailPanes();
    m_frame->UpdateGenericZoneImg();
    m_frame->ShowAccessPointPreview(nullptr);
    m_frame->UpdateElementPropPane();
    m_frame->UpdateAssessmentTypeView();
    if (activate)
        m_frame->ShowAnalysisTabs(m_assessmentType);
    LayoutSetLabelDisplayOpt(m_nLabelDisplayOpt);
    m_frame->UpdateVisualizationPaneChecks();
    m_frame->FocusFrame();
    if (activate)
        m_frame->ActivateStartView();
    m_frame->FocusProjectNotesPane();
    if (!m_projectNotes.isEmpty())
        m_frame->ShowProjectNotes(m_projectNotes, activate);
    m_frame->SetProgressBar(0);
}

// ---------------------------------------------------------------- open

bool CMovrekDoc::OnOpenDocument(const QString& path)
{
    QFile file;
    quint32 version = 0;
    // The header is checked before the file is read whole: a large file of another kind is
    // refused without being taken into memory.
    const bool isProject =
        OpenRegularFile(file, path) && ReadProjectFileVersion(file, version) && file.seek(0);
    if (!isProject) {
        showBox(QStringLiteral("ERROR: The selected file is not a valid Qentar project file."),
                MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return false;
    }
    if (version > IAppInterface::CurrentDocVersion) {
        showBox(QStringLiteral("You need a higher version of Qentar to open the selected file.\nDetected format "
                               "version: %1.%2\nYour Qentar version could load up to %3.%4")
                    .arg(majorOf(version))
                    .arg(minorOf(version))
                    .arg(majorOf(IAppInterface::CurrentDocVersion))
                    .arg(minorOf(IAppInterface::CurrentDocVersion)),
                MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    if (IsModified())
        qDebug().noquote() << QStringLiteral("Warning: OnOpenDocument replaces an unsaved document.\n");

    const CWaitCursor wait;
    // The file is read whole into a project of its own, with its messages, so that a damaged
    // file leaves the open project, the label option and the version in use as they were.
    // Only then does this project take over what was read.
    const int labelOption = m_nLabelDisplayOpt;
    CMovrekDoc read(m_clock);
    try {
        QByteArray bytes;
        if (const FileUpToRead result = ReadFileUpTo(file, MaxProjectFileBytes, bytes); result != FileUpToRead::Read)
            throw std::runtime_error(result == FileUpToRead::TooLarge
                                         ? QStringLiteral("The file is larger than %1 MB, no project is that large.")
                                               .arg(MaxProjectFileBytes >> 20)
                                               .toStdString()
                                         : std::string("The file could not be read."));
        read.DeleteContents();
        read.m_readProgressFrame = m_frame;
        CArchive ar(bytes, CArchive::load);
        read.Serialize(ar);
    } catch (const std::exception& error) {
        m_nLabelDisplayOpt = labelOption;
        ReportSaveLoadException(path, &error, false);
        return false;
    }
    const int readLabelOption = m_nLabelDisplayOpt;
    DeleteContents();
    takeProjectOf(read);
    m_nLabelDisplayOpt = readLabelOption;
    // The project read had no frame to tell.
    EnableDrawAccessPointsOnLayoutView(m_drawAPsOnLayout);
    SetPathName(path);
    DoPostLoadUpdate(true, nullptr, 0);
    SetModifiedFlag(false);
    return true;
}

// Everything the file gave the other project, or DeleteContents resets, changes hands; what
// belongs to the session (frame, dialogs, clock, path, title, the report run's settings) stays.
// The layout's elements refer to the fonts of the project they were read into: they are
// pointed at this one's. The graphic model keeps the lists this project lends it.
void CMovrekDoc::takeProjectOf(CMovrekDoc& read)
{
    const auto take = [&](auto... members) { (std::swap(this->*members, read.*members), ...); };
    take(&CMovrekDoc::m_workAccessPoint, &CMovrekDoc::m_clipboardAccessPoint, &CMovrekDoc::m_workHazard,
         &CMovrekDoc::m_apsToPrintWord, &CMovrekDoc::m_apsToPrintExcel, &CMovrekDoc::m_documentLCID,
         &CMovrekDoc::m_workMode, &CMovrekDoc::m_workTask, &CMovrekDoc::m_workStep, &CMovrekDoc::m_tocFootNote,
         &CMovrekDoc::m_normativeGraph, &CMovrekDoc::m_minimumPLorSIL, &CMovrekDoc::m_minimumCat,
         &CMovrekDoc::m_prjType, &CMovrekDoc::PrjName, &CMovrekDoc::PrjCompany, &CMovrekDoc::PrjResponsible,
         &CMovrekDoc::m_validationSigned, &CMovrekDoc::m_prjTime, &CMovrekDoc::m_validationTime,
         &CMovrekDoc::m_implementationTime, &CMovrekDoc::m_bkgImage, &CMovrekDoc::m_logo, &CMovrekDoc::m_layoutImage,
         &CMovrekDoc::m_layoutImageGrey, &CMovrekDoc::m_labelsLogFont, &CMovrekDoc::m_labelsColor,
         &CMovrekDoc::m_bkgImageType, &CMovrekDoc::m_layoutBkgImageType, &CMovrekDoc::m_validationMethod,
         &CMovrekDoc::m_plModule, &CMovrekDoc::m_layoutBkgWMF, &CMovrekDoc::m_bkgWMF, &CMovrekDoc::m_layoutUsesExImg,
         &CMovrekDoc::m_hasLogo, &CMovrekDoc::m_drawAPsOnLayout, &CMovrekDoc::m_layoutUpdateAPOnMove,
         &CMovrekDoc::m_drawBkgndImg, &CMovrekDoc::m_drawBkgndImgGray, &CMovrekDoc::m_drawAPGray,
         &CMovrekDoc::m_drawLinks, &CMovrekDoc::m_gridStatus, &CMovrekDoc::m_currentTOCLevel,
         &CMovrekDoc::m_drawLinkOpt, &CMovrekDoc::m_assessmentType, &CMovrekDoc::m_defElementScale,
         &CMovrekDoc::m_labelsFont, &CMovrekDoc::m_layoutElementsFont, &CMovrekDoc::m_layoutElementsVertFont,
         &CMovrekDoc::m_hyperLinksOnTOC, &CMovrekDoc::LayoutObjects, &CMovrekDoc::LayoutLinks,
         &CMovrekDoc::LayoutVisFilter, &CMovrekDoc::m_projectNotes, &CMovrekDoc::m_projectUUID,
         &CMovrekDoc::m_corvanePrjName, &CMovrekDoc::m_projectDescription, &CMovrekDoc::m_userDefinedHRN,
         &CMovrekDoc::m_implSameVal, &CMovrekDoc::MeasureGroupIdGen, &CMovrekDoc::m_certificate,
         &CMovrekDoc::m_layoutElementsLogFont, &CMovrekDoc::m_layoutElementsVertLogFont, &CMovrekDoc::m_apThumbnails,
         &CMovrekDoc::m_certificateVerified);
    // Copied, having no cheaper way: they are small.
    Machine = read.Machine;
    m_hrnFactors = read.m_hrnFactors;
    m_defaultRespImpl = read.m_defaultRespImpl;
    m_defaultRespVal = read.m_defaultRespVal;
    AccessPoints.Swap(read.AccessPoints);
    m_printWork.Swap(read.m_printWork);
    LayoutIdGenerator.Swap(read.LayoutIdGenerator);
    PLDiagram.SwapContents(read.PLDiagram);
    m_auditDocument.TakeSectionOf(read.m_auditDocument);
    forEachElementOneLevel([&](LayoutMatrixSpace::CLayoutElement& element) {
        if (element.GetLabelFont() == &read.m_layoutElementsFont)
            element.SetLabelFont(&m_layoutElementsFont);
        if (!element.IsContainer())
            return;
        auto& container = static_cast<LayoutMatrixSpace::CLayoutContainer&>(element);
        if (container.GetVertLabelFont() == &read.m_layoutElementsVertFont)
            container.SetVertLabelFont(&m_layoutElementsVertFont);
    });
}

void CMovrekDoc::SetPathName(const QString& path)
{
    m_pathName = path;
    if (!path.isEmpty())
        m_title = QFileInfo(path).fileName();
    showTitle();
}

// ---------------------------------------------------------------- save

// The file is written whole in one go and committed only then: a section that throws leaves
// no file behind, and a write refused halfway is seen before the previous file is replaced.
bool CMovrekDoc::writeProjectFile(const QString& path, bool report)
{
    try {
        // The bytes go where the last save put them: memory the system maps afresh for every
        // save costs more than the writing into it, the more so the larger the project.
        QByteArray& bytes = m_writeBuffer;
        {
            CArchive ar(bytes, CArchive::store);
            Serialize(ar);
        }
        WholeFileWriter::Save(path, bytes);
    } catch (const std::exception& error) {
        if (report)
            ReportSaveLoadException(path, &error, true);
        return false;
    }
    return true;
}

bool CMovrekDoc::OnSaveDocument(const QString& path)
{
    const bool written = SaveCopy(path);
    if (written)
        SetModifiedFlag(false);
    return written;
}

bool CMovrekDoc::SaveCopy(const QString& path)
{
    if (IsCertified())
        return false;
    const CWaitCursor wait;
    return writeProjectFile(path, true);
}

void CMovrekDoc::AutoSaveBackup(const QString& path)
{
    if (IsCertified())
        return;
    const CWaitCursor wait;
    writeProjectFile(path, false);
}

bool CMovrekDoc::DoSave(const QString& path)
{
    QString target = path;
    if (target.isEmpty()) {
        IAppInterface* app = IAppInterface::instance();
        if (!app || !m_dialogs)
            return false;
        QString filter;
        app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_QEN"));
        // The dialog starts beside the project's file, or for a new project in the projects folder.
        const QString folder = m_pathName.isEmpty() ? app->GetProjectsPath() : QFileInfo(m_pathName).absolutePath();
        target = m_dialogs->AskSaveFileName(folder.isEmpty() ? m_title : QDir(folder).filePath(m_title),
                                            QStringLiteral("*.zub"), filter);
        if (target.isEmpty())
            return false;
    }
    if (!OnSaveDocument(target))
        return false;
    SetPathName(target);
    return true;
}

bool CMovrekDoc::DoFileSave()
{
    const QFileInfo file(m_pathName);
    if (!m_pathName.isEmpty() && file.exists() && file.isWritable())
        return DoSave(m_pathName);
    const QString title = m_title;
    QString proposed = PrjName;
    SanitizeFileName(proposed, false);
    m_title = proposed;
    if (DoSave(QString()))
        return true;
    m_title = title;
    return false;
}

bool CMovrekDoc::SaveModified()
{
    if (!m_modified)
        return true;
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return false;
    QString prompt = app->Text(MovrekUi, QStringLiteral("MSG_ASKSAVEMODIFIED"), QString());
    if (prompt.isEmpty())
        prompt = QStringLiteral("Save changes to '%1'?").arg(m_title.isEmpty() ? PrjName : m_title);
    switch (app->DoMessageBox(prompt, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)) {
    case MsgBox::IDYES:
        return DoFileSave();
    case MsgBox::IDNO:
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------- failures

void CMovrekDoc::ReportSaveLoadException(const QString& path, const std::exception* error, bool saving) const
{
    if (dynamic_cast<const CUserException*>(error))
        return;
    QString prompt;
    QString detail;
    QString message;
    if (const auto* archive = dynamic_cast<const CArchiveException*>(error)) {
        switch (archive->cause()) {
        case CArchiveException::endOfFile: detail = QStringLiteral("End of File reached."); break;
        case CArchiveException::badIndex: detail = QStringLiteral("Invalid file format."); break;
        case CArchiveException::badClass: detail = QStringLiteral("Bad object class."); break;
        case CArchiveException::badSchema: detail = QStringLiteral("Bad object schema."); break;
        default: break;
        }
        message = archive->message();
    } else if (const auto* file = dynamic_cast<const CFileException*>(error)) {
        CFileException named(*file);
        if (named.fileName().isEmpty())
            named.setFileName(path);
        prompt = named.message().left(259);
    } else if (dynamic_cast<const std::bad_alloc*>(error)) {
        message = QStringLiteral("Out of memory.");
    } else if (error) {
        message = QString::fromLocal8Bit(error->what());
    }
    if (prompt.isEmpty())
        prompt = (saving ? QStringLiteral("Failed to save project file:\n%1\n\nException message:\n%2\n%3")
                         : QStringLiteral("Failed to load project file:\n%1\n\nException message:\n%2\n%3"))
                     .arg(path, message.left(255), detail);
    showBox(prompt, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}
