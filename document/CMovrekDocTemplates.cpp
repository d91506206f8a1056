// Template files of access points, hazards, graphic safety functions and PL subsystems: the
// frame of tag and kind byte around the parts the data classes write, the version gates and
// the ids remapped on loading.

#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "document/TemplateMessages.h"
#include "layout/drawing/CElementImage.h"
#include "platform/ArchiveVersion.h"
#include "platform/CArchive.h"
#include "platform/MessageBoxStyles.h"
#include "platform/OpenRegularFile.h"
#include "platform/SaveArchiveFile.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskDataServices.h"
#include "serialization/PathUtils.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <functional>

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;
using PerformanceLevelCalculation::CPLDiagramData;
using PerformanceLevelCalculation::ElementMap;
using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::FuncDataPLGfx;
using PerformanceLevelCalculation::SubsistemaPLGfx;
using PerformanceLevelCalculation::SubsystemMap;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::RiskData;

namespace {

const QString TemplateMovrekSection = QStringLiteral("MOVREK_UI");
// Access-point templates carry their graphic safety functions from 1.0x52 on, with the ids
// they had in their project from 1.0x57 on.
constexpr quint16 FirstSafetyFunctionsMinor = 0x52;
constexpr quint16 FirstSourceIdMinor = 0x57;
// The archive version standard safety-function templates are written with.
constexpr quint32 StandardSFTemplateVersion = 0x00010065;
// A safety-function record takes at least a class reference, a picture count and three list
// counts.
constexpr quint64 SmallestSafetyFunctionRecord = 12;

QString templateFileFilter()
{
    QString filter;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_TPL"));
    return filter;
}

QString templateFolder()
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->GetTPLPath() : QString();
}

// The file the user chose in the open dialog, opened; false after Cancel or a message.
bool openChosenTemplate(const CMovrekDoc& document, QFile& file)
{
    const QString path = document.AskTemplateToOpen();
    if (path.isEmpty())
        return false;
    if (!OpenRegularFile(file, path)) {
        TemplateMessages::showNotLoaded();
        return false;
    }
    return true;
}

// The version word the next four bytes hold, without reading them; 0 when they are not there.
quint32 peekVersion(const CArchive& ar)
{
    const QByteArray bytes = ar.GetFile()->peek(sizeof(quint32));
    return bytes.size() == int(sizeof(quint32)) ? qFromLittleEndian<quint32>(bytes.constData()) : 0;
}

bool isNewerThanProgram(quint32 version)
{
    return version > IAppInterface::CurrentDocVersion;
}

struct TemplateSafetyFunction
{
    qint32 sourceId = -1;
    FuncDataPLGfx function;
};

std::vector<TemplateSafetyFunction> readTemplateSafetyFunctions(CArchive& ar, quint32 version)
{
    std::vector<TemplateSafetyFunction> read;
    if (!IsVersionFrom(version, FirstSafetyFunctionsMinor))
        return read;
    quint32 count = 0;
    ar >> count;
    ar.RequireRoomFor(count, SmallestSafetyFunctionRecord);
    for (; count > 0; --count) {
        TemplateSafetyFunction& entry = read.emplace_back();
        const quint32 schema = entry.function.SerializeClass(ar);
        if (IsVersionFrom(version, FirstSourceIdMinor))
            ar >> entry.sourceId;
        entry.function.SerializeDefinition(ar, schema);
        entry.function.SerializePicture(ar);
        entry.function.SerializeCorvaneXMLComponentsLists(ar);
    }
    return read;
}

// Runs read on the template at path when it starts with the tag and kind; -1 otherwise, after
// wrongKind when given. An archive failure is shown and gives -1.
long readTemplateFile(const QString& path, quint32 tag, quint8 kind, const std::function<long(CArchive&)>& read,
                      const std::function<void()>& wrongKind = {})
{
    QFile file;
    if (!OpenRegularFile(file, path))
        return -1;
    try {
        CArchive ar(&file, CArchive::load);
        quint32 fileTag = 0;
        quint8 fileKind = 0;
        ar >> fileTag >> fileKind;
        if (fileTag != tag || fileKind != kind) {
            if (wrongKind)
                wrongKind();
            return -1;
        }
        return read(ar);
    } catch (const CArchiveException& error) {
        TemplateMessages::showError(error.message());
        return -1;
    }
}

} // namespace

QString CMovrekDoc::AskTemplateFile(const QString& proposedName)
{
    if (!m_dialogs)
        return {};
    const QString folder = templateFolder();
    const QString proposed = folder.isEmpty() ? proposedName : QDir(folder).filePath(proposedName);
    return m_dialogs->AskSaveFileName(proposed, QStringLiteral("*.tpl"), templateFileFilter());
}

QString CMovrekDoc::AskTemplateToOpen() const
{
    return m_dialogs ? m_dialogs->AskOpenFile(templateFileFilter(), templateFolder()) : QString();
}

// ---------------------------------------------------------------- access points

int CMovrekDoc::SaveAPTemplateToArchive(CRiskZone* point, CArchive& ar)
{
    if (!point || !ar.IsStoring())
        return 0;
    ar << RiskData::FlagsTPX << AccessPointTemplateKind;
    const quint32 version = point->SerializeAsTemplate(ar, RiskData::FlagsTPX, m_normativeGraph, &m_hrnFactors);
    if (!IsVersionFrom(version, FirstSafetyFunctionsMinor))
        return 1;
    std::vector<std::pair<long, FuncDataPLGfx*>> functions;
    for (quint32 id : point->GetAllSafetyFunctionsIds()) {
        auto found = PLDiagram.GetSafetyFunctionMap().find(long(id));
        // Under the standard model the functions travel inside the access point's part.
        if (found == PLDiagram.GetSafetyFunctionMap().end()) {
            functions.clear();
            break;
        }
        functions.emplace_back(found->first, &found->second);
    }
    ar << quint32(functions.size());
    for (const auto& [id, function] : functions) {
        const quint32 schema = function->SerializeClass(ar);
        if (IsVersionFrom(version, FirstSourceIdMinor))
            ar << qint32(id);
        function->SerializeDefinition(ar, schema);
        function->SerializePicture(ar);
        function->SerializeCorvaneXMLComponentsLists(ar);
    }
    return 1;
}

int CMovrekDoc::LoadAPTemplateFromArchive(CRiskZone* point, CArchive& ar)
{
    if (!point || !ar.IsLoading())
        return 0;
    quint32 tag = 0;
    ar >> tag;
    if (tag != RiskData::FlagsTPX && tag != RiskData::FlagsTPL && tag != RiskData::FlagsTPG) {
        TemplateMessages::showInvalid();
        return 0;
    }
    quint8 kind = 0;
    ar >> kind;
    if (kind != AccessPointTemplateKind) {
        TemplateMessages::show(QStringLiteral("PL_UI"), "MSG_TPL_NZONE",
                            QStringLiteral("The file you have selected does not belong to an access point.\nOnly "
                                           "access points could be loaded on access points."),
                            MsgBox::MB_ICONEXCLAMATION);
        return 0;
    }
    // A later program may have changed any part of the template.
    if (tag == RiskData::FlagsTPX && isNewerThanProgram(peekVersion(ar))) {
        TemplateMessages::showInvalid();
        return 0;
    }
    // Read whole aside: a refused or damaged template leaves the access point and the model.
    CRiskZone read(*point);
    const quint32 version = read.SerializeAsTemplate(ar, tag, m_normativeGraph, &m_hrnFactors);
    if (version == 0)
        return 0;
    std::vector<TemplateSafetyFunction> functions = readTemplateSafetyFunctions(ar, version);

    *point = read;
    point->SetImgStrech(read.IsImgStreched());
    CPLDiagramData::IdMap newIds;
    for (TemplateSafetyFunction& entry : functions) {
        entry.function.SetAccessPointId(point->GetID());
        const long newId = PLDiagram.AddSafetyFunction(entry.function);
        if (newId >= 0 && entry.sourceId >= 0)
            newIds.emplace(entry.sourceId, newId);
    }
    for (const auto& [oldId, newId] : newIds)
        if (oldId != newId)
            point->ChangeSFRefFromCorrectiveMeasures(quint32(oldId), quint32(newId));
    return 1;
}

int CMovrekDoc::ExportApTemplate(CRiskZone* point)
{
    if (!point)
        return 0;
    const QString path = AskTemplateFile(point->GetDescription());
    if (path.isEmpty())
        return 0;
    if (!SaveArchiveFile(path, [&](CArchive& ar) { return SaveAPTemplateToArchive(point, ar); })) {
        TemplateMessages::showNotSaved();
        return 0;
    }
    return 1;
}

int CMovrekDoc::ImportAPTemplate(CRiskZone* point)
{
    if (!point || !IsEditAllowed())
        return 0;
    if (!point->GetModesLst().empty() || point->GetRiskCount() > 0) {
        TemplateMessages::show(TemplateMovrekSection, "MSG_IMPORTZEMPTY",
                            QStringLiteral("To be able to import data into the access point, access point must be "
                                           "empty"),
                            MsgBox::MB_ICONINFORMATION);
        return 0;
    }
    QFile file;
    if (!openChosenTemplate(*this, file))
        return 0;
    int loaded = 0;
    try {
        CArchive ar(&file, CArchive::load);
        loaded = LoadAPTemplateFromArchive(point, ar);
    } catch (const CArchiveException&) {
        loaded = 0;
    }
    if (!loaded) {
        TemplateMessages::show(TemplateMovrekSection, "MSG_ERR_LTPLFORMAT",
                            QStringLiteral("ERROR: The template could not be loaded: its content is not valid for "
                                           "this access point."),
                            MsgBox::MB_ICONEXCLAMATION);
        return 0;
    }
    ReMapAccessPointMCGroups(point);
    IAppInterface* app = IAppInterface::instance();
    if (point->UsesImg() && app && app->DoAskAPDetailImage() == 2) {
        point->SetUsesImg(0);
        const QImage picture = m_frame ? m_frame->CreateImageFromZoneRect(*point) : QImage();
        if (!picture.isNull())
            point->SetPictureAsBmp(picture, 1);
        point->SetRequiresBackgroundUpdate(1);
    }
    SetModifiedFlag(true);
    UpdateAllViews(nullptr, 1);
    return 1;
}

// ---------------------------------------------------------------- hazards

int CMovrekDoc::OnSaveHazardToFile(QWidget*, CRiskZone* point, unsigned index)
{
    if (!point || index >= point->GetRiskCount())
        return 0;
    QString name;
    if (const RisksAssessmentSpace::RiskDataServices* services = RisksAssessmentSpace::RiskDataServices::instance())
        services->GetRiskDescByCode(point->GetGenericRiskData()[index]->GetCode(), name);
    SanitizeFileName(name, false);
    const QString path = AskTemplateFile(name);
    if (path.isEmpty())
        return 0;
    bool refused = false;
    const int saved = SaveArchiveFile(path, [&](CArchive& ar) {
        const int written = point->SaveRiskAsTemplate(ar, nullptr, index, 1, m_normativeGraph, &m_hrnFactors.GetGUID());
        refused = !written;
        return written;
    });
    if (refused)
        return 0;
    if (!saved) {
        TemplateMessages::show(TemplateMovrekSection, "MSG_ERR_FILESAVE",
                            QStringLiteral("ERROR: Could not save template file."), MsgBox::MB_ICONERROR);
        return 0;
    }
    return saved;
}

int CMovrekDoc::OnLoadHazardFromFile(QWidget*, CRiskZone* point)
{
    if (!point)
        return 0;
    QFile file;
    if (!openChosenTemplate(*this, file))
        return 0;
    const QByteArray head = file.peek(2 * sizeof(quint32));
    if (head.size() == 2 * int(sizeof(quint32)) && isNewerThanProgram(qFromLittleEndian<quint32>(head.constData() + 4))) {
        TemplateMessages::showInvalid();
        return 0;
    }
    int loaded = 0;
    try {
        CArchive ar(&file, CArchive::load);
        // The record is read aside by the access point: a damaged one changes nothing.
        loaded = point->LoadRiskAsTemplate(ar, m_normativeGraph, 1, 0, 1, HazardPasteChoice::CopyAllHazard, nullptr,
                                           &m_hrnFactors);
    } catch (const CArchiveException&) {
        loaded = 0;
    }
    if (!loaded) {
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(QStringLiteral("ERROR: The file is not a valid template or was not generated using the "
                                             "same standards.\nTemplate not loaded."),
                              MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return 0;
    }
    SetModifiedFlag(true);
    UpdateAllViews(nullptr, 2);
    refreshMCTree();
    return 1;
}

// ---------------------------------------------------------------- safety functions and subsystems

int CMovrekDoc::saveTemplateWithLayout(const QString& path, quint32 tag, quint8 kind,
                                       const std::function<int(CArchive&, std::list<long>&)>& write)
{
    return SaveArchiveFile(path, [&](CArchive& ar) {
        ar << tag << kind;
        std::list<long> ids;
        if (!write(ar, ids))
            return 0;
        // The list ends where an id no longer names a layout element.
        CLayoutObjectList elements;
        for (long id : ids) {
            CLayoutElement* element = LayoutFindElementById(id);
            if (!element)
                break;
            elements.push_back(element);
        }
        return SerializeElements(nullptr, {}, CLayoutElement::CopyNothing, ar, &elements, nullptr, nullptr, nullptr);
    });
}

bool CMovrekDoc::dropTemplateLayout(QWidget* view, const ElementTemplateFilter& filter,
                                    CLayoutElement::copyFlags flags, CArchive& ar, CLayoutObjectList& objects,
                                    std::map<long, long>& layoutIds)
{
    const QPoint drop = m_frame ? m_frame->LayoutViewCentreOnScreen(view) : QPoint();
    objects.clear();
    const size_t before = LayoutObjects.size();
    if (!readElementBlock(view, filter, flags, ar, nullptr, &drop, nullptr, nullptr, &layoutIds))
        return false;
    objects.assign(std::next(LayoutObjects.begin(), long(before)), LayoutObjects.end());
    return true;
}

void CMovrekDoc::OnSaveSafetyTemplate(long id)
{
    auto found = PLDiagram.GetSafetyFunctionMap().find(id);
    if (m_plModule != PLDiagramModel || found == PLDiagram.GetSafetyFunctionMap().end())
        return;
    QString name = found->second.GetName();
    SanitizeFileName(name, false);
    const QString path = AskTemplateFile(name);
    if (!path.isEmpty() && !PLDiagram.SaveSFToOldTemplate(&found->second, path))
        TemplateMessages::showNotSaved();
}

int CMovrekDoc::SaveSafetyAsTemplate(FuncDataPLGfx* safetyFunction, const QString& path)
{
    if (!safetyFunction)
        return 0;
    return saveTemplateWithLayout(path, RiskData::FlagsTPX, CPLDiagramData::GraphicSFTemplateKind,
                                  [&](CArchive& ar, std::list<long>& ids) {
                                      return PLDiagram.SaveSFAsTemplate(safetyFunction, ar, ids);
                                  });
}

int CMovrekDoc::SaveStandardSafetyTemplate(const FuncData& safetyFunction, const QString& path)
{
    // Serialize reads as well as writes, so it works on a copy.
    FuncData written(safetyFunction);
    return SaveArchiveFile(path, [&](CArchive& ar) {
        ar << RiskData::FlagsTPX << CPLDiagramData::OldSFTemplateKind;
        written.Serialize(ar, StandardSFTemplateVersion, 1);
        written.SerializeSubsistemas(ar);
        return 1;
    });
}

int CMovrekDoc::SaveStandardSubsystemTemplate(const PerformanceLevelCalculation::Subsistema& subsystem,
                                              const QString& path)
{
    // Serialize reads as well as writes, so it works on a copy.
    PerformanceLevelCalculation::Subsistema written(subsystem);
    return SaveArchiveFile(path, [&](CArchive& ar) {
        ar << RiskData::FlagsTPL << CPLDiagramData::OldSBTemplateKind;
        written.Serialize(ar);
        return 1;
    });
}

int CMovrekDoc::OnSaveStandardSafetyTemplate(CRiskZone* point, quint32 code)
{
    const FuncData* safetyFunction = point && code != 0 ? point->GetSFByCode(code) : nullptr;
    if (m_plModule != StandardPLModel || !safetyFunction)
        return 0;
    QString name = safetyFunction->GetName();
    SanitizeFileName(name, false);
    const QString path = AskTemplateFile(name);
    if (path.isEmpty())
        return 0;
    if (!SaveStandardSafetyTemplate(*safetyFunction, path)) {
        TemplateMessages::showNotSaved();
        return 0;
    }
    return 1;
}

int CMovrekDoc::SaveSBAsTemplate(long subsystemId, const QString& path)
{
    return saveTemplateWithLayout(path, RiskData::FlagsTPL, CPLDiagramData::GraphicSBTemplateKind,
                                  [&](CArchive& ar, std::list<long>& ids) {
                                      return PLDiagram.SaveSBAsTemplate(ar, subsystemId, ids);
                                  });
}

long CMovrekDoc::LoadSafetyFromTemplate(QWidget* view, const ElementTemplateFilter& filter, int accessPointId,
                                        const QString& path, CLayoutObjectList& objects)
{
    return readTemplateFile(path, RiskData::FlagsTPX, CPLDiagramData::GraphicSFTemplateKind, [&](CArchive& ar) -> long {
        FuncDataPLGfx function;
        SubsystemMap subsystems;
        ElementMap elements;
        std::map<long, long> layoutIds;
        if (!function.LoadFromTemplate(&PLDiagram, ar, subsystems, elements)
            || !dropTemplateLayout(view, filter, ElementTemplateCopyFlags, ar, objects, layoutIds))
            return -1;
        PLDiagram.InsertMapsIntoPL(elements, subsystems, layoutIds, objects, &function);
        function.SetAccessPointId(accessPointId);
        SetModifiedFlag(true);
        return PLDiagram.AddSafetyFunction(function);
    });
}

long CMovrekDoc::LoadSafetyFromTemplateNoGraphics(int accessPointId, const QString& path)
{
    return readTemplateFile(path, RiskData::FlagsTPX, CPLDiagramData::OldSFTemplateKind, [&](CArchive& ar) -> long {
        FuncDataPLGfx function;
        SubsystemMap subsystems;
        ElementMap elements;
        function.SerializeAsOldTemplate(&PLDiagram, ar, subsystems, elements);
        function.SetAccessPointId(accessPointId);
        SetModifiedFlag(true);
        return PLDiagram.AddSafetyFunction(function);
    });
}

long CMovrekDoc::LoadSBFromTemplate(QWidget* view, const ElementTemplateFilter& filter, long safetyFunctionId,
                                    const QString& path)
{
    auto found = PLDiagram.GetSafetyFunctionMap().find(safetyFunctionId);
    if (found == PLDiagram.GetSafetyFunctionMap().end())
        return -1;
    FuncDataPLGfx& function = found->second;
    const auto notAGraphicSubsystem = [] {
        TemplateMessages::showError(QStringLiteral("Template is for alphanumeric SB data not for PL Diagram SB."));
    };
    return readTemplateFile(path, RiskData::FlagsTPL, CPLDiagramData::GraphicSBTemplateKind, [&](CArchive& ar) -> long {
        qint32 sourceId = 0;
        ar >> sourceId;
        SubsystemMap subsystems;
        CPicture picture;
        subsystems[sourceId].Serialize(ar, &picture);
        ElementMap elements;
        SubsistemaPLGfx::LoadTemplateElements(ar, elements);
        CLayoutObjectList objects;
        std::map<long, long> layoutIds;
        if (!dropTemplateLayout(view, filter, CLayoutElement::CopyNothing, ar, objects, layoutIds) || objects.empty())
            return -1;
        const std::set<long> before = function.GetPLGfxSubsystems()->IdRefGetSet();
        PLDiagram.InsertMapsIntoPL(elements, subsystems, layoutIds, objects, &function);
        const std::set<long>& after = function.GetPLGfxSubsystems()->IdRefGetSet();
        const auto added = std::find_if(after.begin(), after.end(), [&](long id) { return !before.count(id); });
        if (added == after.end())
            return -1;
        for (CLayoutElement* element : PLDiagram.GetLayoutElementsBySB(*added))
            if (auto* image = dynamic_cast<LayoutMatrixSpace::CElementImage*>(element))
                image->SetImage(&picture);
        SetModifiedFlag(true);
        return *added;
    }, notAGraphicSubsystem);
}

int CMovrekDoc::AreElementsParaibleForTemplate(const CLayoutObjectList& objects)
{
    if (objects.size() != 2)
        return 0;
    const auto* first = dynamic_cast<const CLayoutElement*>(objects.front());
    const auto* second = dynamic_cast<const CLayoutElement*>(objects.back());
    if (!first || !second || first->GetType() != second->GetType())
        return 0;
    for (const CLayoutElement* element : {first, second}) {
        const bool carriesPLData = element->IsInput() || element->IsOutput() || element->IsESSElement()
                                   || element->IsEMSElement() || element->IsPLC() || element->IsIOModule()
                                   || element->IsSafetyRelay() || element->IsAuxRelay();
        const LayoutMatrixSpace::CIdRefList* references = element->GetSBRefs();
        if (!carriesPLData || !references || references->IdRefGetcount() != 0)
            return 0;
    }
    return 1;
}

long CMovrekDoc::PairOldSBTemplateWithLayoutElementPair(PerformanceLevelCalculation::Subsistema& subsystem,
                                                        const CLayoutObjectList& objects)
{
    if (!AreElementsParaibleForTemplate(objects) || subsystem.IsPLDirect()
        || subsystem.GetFirstChannel()->GetBlockCount() != 1 || subsystem.GetSecondChannel()->GetBlockCount() != 1
        || subsystem.GetCategory() < PerformanceLevelCalculation::Category3)
        return 0;
    const std::vector<PerformanceLevelCalculation::BElement*> elements = subsystem.GetElements(0);
    if (elements.size() != 2)
        return 0;
    auto layoutElement = objects.begin();
    for (PerformanceLevelCalculation::BElement* element : elements)
        element->SetLayoutElementId(static_cast<const CLayoutElement*>(*layoutElement++)->GetId());
    const long id = PLDiagram.TransformSBToPLGfxData(static_cast<const CLayoutElement*>(objects.front())->GetId(),
                                                     &subsystem, 0, 0);
    if (id)
        SetModifiedFlag(true);
    return id;
}
