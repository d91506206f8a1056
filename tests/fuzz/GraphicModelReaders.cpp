// The graphic PL model's records: safety functions and subsystems of every schema, whole
// models, a graphic safety function read from the standard template form, and the template
// files of the graphic model.
#include "ArchiveReading.h"
#include "FuzzReader.h"
#include "HexFixture.h"
#include "SampleRecords.h"

#include "plcalc/FuncData.h"
#include "plcalc/Subsistema.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "serialization/CPicture.h"

#include <QBuffer>

namespace {

using namespace PerformanceLevelCalculation;

std::function<std::vector<QByteArray>()> fixtureSeeds(std::vector<const char*> fixtures)
{
    return [fixtures] {
        std::vector<QByteArray> seeds;
        for (const char* fixture : fixtures)
            seeds.push_back(hexFixture(QStringLiteral("plcalc/") + QLatin1String(fixture)));
        return seeds;
    };
}

FuzzReader graphicReader(const QString& name, std::vector<const char*> fixtures, std::function<void(CArchive&)> read)
{
    return {name, false, fixtureSeeds(std::move(fixtures)),
            [read](const QString& path) { return ReadArchiveFile(path, read); }};
}

// The graphic safety-function template as the document reads its PL content: the file's
// kind, then the function with its subsystems and elements.
bool readGraphicFunctionTemplate(const QString& path)
{
    if (CPLDiagramData::GetSafetyFunctionTemplateType(path) != CPLDiagramData::GraphicSFTemplateKind)
        return false;
    int loaded = 0;
    return ReadArchiveFile(path, [&loaded](CArchive& ar) {
               quint32 magic = 0;
               quint8 kind = 0;
               ar >> magic >> kind;
               SubsystemMap subsystems;
               ElementMap elements;
               loaded = FuncDataPLGfx().LoadFromTemplate(nullptr, ar, subsystems, elements);
           })
        && loaded == 1;
}

// The old subsystem template, whose reader opens the file itself and passes the archive's
// errors on.
bool readOldSubsystemTemplate(const QString& path)
{
    try {
        Subsistema subsystem;
        return CPLDiagramData::LoadOldSBFromTemplateFile(subsystem, path) == 1;
    } catch (const CArchiveException&) {
        return false;
    }
}

// The standard safety function with its subsystems is the form the old template holds.
QByteArray oldTemplateSeed()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    const std::unique_ptr<FuncData> sample = SampleRecords::Function();
    sample->Serialize(ar, CommonSFData::EveryStandardField, 1);
    sample->SerializeSubsistemas(ar);
    return bytes;
}

} // namespace

void AddGraphicModelReaders(std::vector<FuzzReader>& readers)
{
    readers.push_back(graphicReader(QStringLiteral("graphic-safety-function"),
                                    {"sf-schema1.hex", "sf-schema2.hex", "sf-schema3.hex", "sf-schema4.hex"},
                                    [](CArchive& ar) { FuncDataPLGfx().Serialize(ar); }));
    readers.push_back(graphicReader(QStringLiteral("graphic-subsystem"),
                                    {"sb-schema1.hex", "sb-schema2.hex", "sb-schema3.hex", "sb-schema4.hex"},
                                    [](CArchive& ar) {
                                        CPicture picture;
                                        SubsistemaPLGfx().Serialize(ar, &picture);
                                    }));
    readers.push_back(graphicReader(
        QStringLiteral("graphic-model"),
        {"model-ids-1-2-7.hex", "model-duplicates.hex", "model-product-texts.hex", "model-pictures.hex"},
        [](CArchive& ar) { CPLDiagramData().Serialize(ar); }));
    readers.push_back({QStringLiteral("graphic-old-template"), false, [] { return std::vector<QByteArray>{oldTemplateSeed()}; },
                       [](const QString& path) {
                           return ReadArchiveFile(path, [](CArchive& ar) {
                               SubsystemMap subsystems;
                               ElementMap elements;
                               FuncDataPLGfx().SerializeAsOldTemplate(nullptr, ar, subsystems, elements);
                               FuncData().SerializeSubsistemas(ar);
                           });
                       }});
    readers.push_back({QStringLiteral("graphic-function-template"), false, fixtureSeeds({"template-sf-graphic.hex"}),
                       readGraphicFunctionTemplate});
    readers.push_back({QStringLiteral("old-subsystem-template"), false, fixtureSeeds({"template-sb-old.hex"}),
                       readOldSubsystemTemplate});
}
