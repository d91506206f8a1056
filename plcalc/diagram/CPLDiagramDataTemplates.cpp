#include "plcalc/diagram/CPLDiagramData.h"
#include "platform/OpenRegularFile.h"

#include "layout/CLayoutElement.h"
#include "layout/drawing/CElementImage.h"
#include "platform/CArchive.h"
#include "platform/MessageBoxStyles.h"
#include "platform/SaveArchiveFile.h"
#include "plcalc/PLPictureForm.h"
#include "plcalc/Subsistema.h"
#include "riskdata/RiskData.h"

#include <QFile>

namespace PerformanceLevelCalculation {

namespace {

using RisksAssessmentSpace::RiskData;

// The magic and the kind, then what write writes; see SaveArchiveFile.
int writeTemplateFile(const QString& path, quint32 magic, quint8 kind, const std::function<int(CArchive&)>& write)
{
    return SaveArchiveFile(path, [&](CArchive& ar) {
        ar << magic << kind;
        return write(ar);
    });
}

} // namespace

quint8 CPLDiagramData::GetSafetyFunctionTemplateType(const QString& path)
{
    if (path.isEmpty())
        return NoTemplateKind;
    QFile file;
    if (!OpenRegularFile(file, path))
        return NoTemplateKind;
    try {
        CArchive ar(&file, CArchive::load);
        quint32 magic = 0;
        ar >> magic;
        if (magic != RiskData::FlagsTPX)
            return NoTemplateKind;
        quint8 kind = 0;
        ar >> kind;
        return kind == GraphicSFTemplateKind || kind == OldSFTemplateKind ? kind : NoTemplateKind;
    } catch (const CArchiveException& e) {
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(e.message(), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return NoTemplateKind;
    }
}

int CPLDiagramData::SaveSFToOldTemplate(FuncDataPLGfx* safetyFunction, const QString& path)
{
    if (!safetyFunction)
        return 0;
    return writeTemplateFile(path, RiskData::FlagsTPX, OldSFTemplateKind, [&](CArchive& ar) {
        return safetyFunction->SerializeAsOldTemplate(this, ar, SubsystemsMap, ElementsMap);
    });
}

int CPLDiagramData::SaveSBDataToOldTemplateFile(long subsystemId, const QString& path)
{
    SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
    return subsystem ? SaveSBDataToOldTemplateFile(subsystemId, *subsystem, path) : 0;
}

int CPLDiagramData::SaveSBDataToOldTemplateFile(long subsystemId, SubsistemaPLGfx& subsystem, const QString& path)
{
    const std::set<LayoutMatrixSpace::CLayoutElement*> layoutElements = GetLayoutElementsBySB(subsystemId);
    if (layoutElements.size() != 1)
        return 0;
    return writeTemplateFile(path, RiskData::FlagsTPL, OldSBTemplateKind, [&](CArchive& ar) {
        return subsystem.SaveAsOldSB(*layoutElements.begin(), ar, ElementsMap) ? 1 : 0;
    });
}

CPLDiagramData::OldSBTemplateRead CPLDiagramData::ReadOldSBTemplateFile(Subsistema& subsystem, const QString& path)
{
    QFile file;
    if (!OpenRegularFile(file, path))
        return OldSBTemplateRead::NotOpened;
    CArchive ar(&file, CArchive::load);
    quint32 magic = 0;
    ar >> magic;
    if (magic != RiskData::FlagsTPL)
        return OldSBTemplateRead::NotATemplate;
    quint8 kind = 0;
    ar >> kind;
    if (kind != OldSBTemplateKind)
        return OldSBTemplateRead::NotASubsystem;
    Subsistema read;
    read.Serialize(ar);
    subsystem = read;
    return OldSBTemplateRead::Read;
}

int CPLDiagramData::LoadOldSBFromTemplateFile(Subsistema& subsystem, const QString& path)
{
    return ReadOldSBTemplateFile(subsystem, path) == OldSBTemplateRead::Read ? 1 : 0;
}

int CPLDiagramData::SaveSBAsTemplate(CArchive& ar, long subsystemId, std::list<long>& layoutIds)
{
    SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
    if (!subsystem)
        return 0;
    const std::unique_ptr<CPicture> picture = PictureOfLayoutElement(GetFirstLayoutElementBySB(subsystemId));
    if (!ar.IsStoring())
        throw CArchiveException(CArchiveException::readOnly);
    ar << qint32(subsystemId);
    return subsystem->SaveAsTemplate(ar, ElementsMap, picture.get(), layoutIds) ? 1 : 0;
}

int CPLDiagramData::SaveSFAsTemplate(FuncDataPLGfx* safetyFunction, CArchive& ar, std::list<long>& layoutIds)
{
    if (!safetyFunction || !ar.IsStoring())
        return 0;
    layoutIds.clear();
    return safetyFunction->SaveAsTemplate(this, ar, SubsystemsMap, ElementsMap, layoutIds) ? 1 : 0;
}

std::unique_ptr<CPicture> CPLDiagramData::PictureOfLayoutElement(const LayoutMatrixSpace::CLayoutElement* element)
{
    const auto* image = dynamic_cast<const LayoutMatrixSpace::CElementImage*>(element);
    std::unique_ptr<CPicture> picture;
    if (image && !image->IsBitmapGeneric())
        PictureFromImage(picture, image->GetImage());
    return picture;
}

} // namespace PerformanceLevelCalculation
