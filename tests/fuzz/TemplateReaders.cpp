// Template files: access point templates of the three kinds, hazard templates, safety-function
// templates, validation-parameter templates and element and element block templates.
#include "ArchiveReading.h"
#include "FuzzHost.h"
#include "FuzzReader.h"
#include "HexFixture.h"
#include "SampleRecords.h"

#include "../layout/ValidationTestSupport.h"
#include "../riskdata/ZoneFormsTestSupport.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "serialization/CPicture.h"

namespace {

using namespace RisksAssessmentSpace;
using ZoneFormsTest::fields;

// The normative of the project a template is loaded into, the same as the one it was saved from.
constexpr int TemplateProjectNormative = 1;
// The kind byte of a safety-function template after its magic.
constexpr quint8 SafetyFunctionTemplateKind = 3;

// An access point template of the kind, read into a new access point of a new project.
FuzzReader zoneTemplateReader(const QString& name, quint32 kind, std::function<std::vector<QByteArray>()> seeds)
{
    return {name, false, std::move(seeds), [kind](const QString& path) {
                quint32 version = 0;
                return ReadArchiveFile(path, [&](CArchive& ar) {
                    const userDefHRN scoring;
                    CRiskZone zone;
                    version = zone.SerializeAsTemplate(ar, kind, TemplateProjectNormative, &scoring);
                }) && version != 0;
            }};
}

QByteArray versionedZoneTemplate()
{
    const auto zone = ZoneFormsTest::zoneWithEveryBlock();
    const userDefHRN scoring;
    return storedBytes([&](CArchive& ar) {
        zone->SerializeAsTemplate(ar, RiskData::FlagsTPX, TemplateProjectNormative, &scoring);
    });
}

// The first hazard of the tests' access point in its mode "Normal", with its entry's picture block.
QByteArray hazardTemplate()
{
    const auto zone = ZoneTest::makeZone();
    const userDefHRN scoring;
    return storedBytes([&](CArchive& ar) {
        zone->SaveRiskAsTemplate(ar, ZoneTest::modeNamed(*zone, QStringLiteral("Normal")), 0, 1,
                                 TemplateProjectNormative, &scoring.GetGUID());
    });
}

// Loaded into the tests' access point, making the modes it does not have.
bool readHazardTemplate(const QString& path)
{
    int loaded = 0;
    return ReadArchiveFile(path, [&](CArchive& ar) {
        const userDefHRN scoring;
        const auto zone = ZoneTest::makeZone();
        loaded = zone->LoadRiskAsTemplate(ar, TemplateProjectNormative, 1, 1, 0, 0, nullptr, &scoring);
    }) && loaded == 1;
}

// The graphic model's old safety-function template is one of them.
std::vector<QByteArray> functionTemplates()
{
    const auto function = SampleRecords::Function();
    return {fields(RiskData::FlagsTPX, SafetyFunctionTemplateKind) + storedBytes([&](CArchive& ar) {
                function->Serialize(ar, IAppInterface::CurrentDocVersion, 0);
                function->SerializeSubsistemas(ar);
            }),
            fields(RiskData::FlagsTPL, SafetyFunctionTemplateKind)
                + ZoneFormsTest::function131(17, QStringLiteral("Guard door")) + fields(qint32(0)),
            hexFixture(QStringLiteral("plcalc/template-sf-old.hex"))};
}

QByteArray validationTemplate(FuzzHost& host)
{
    LayoutMatrixSpace::CValidableElement element;
    const LayoutMatrixSpace::ValidationParamList tests = ValidationTest::threeTests();
    element.Replace(&tests);
    return BytesWrittenBy([&](const QString& path) { return host.SaveElementValidation(element, path); });
}

// The element types of the layout the element templates come from.
constexpr qint16 TemplateInputType = 3;
constexpr qint16 TemplateOutputType = 4;

// An input linked to an output, on the layout of the project given.
LayoutMatrixSpace::CLayoutElement& linkedInput(CMovrekDoc& project)
{
    auto* input = new LayoutMatrixSpace::CLayoutInputElement;
    input->SetId(101);
    input->SetType(TemplateInputType, nullptr);
    input->SetDescription(QStringLiteral("Light curtain"));
    auto* output = new LayoutMatrixSpace::CLayoutOutputElement;
    output->SetId(201);
    output->SetType(TemplateOutputType, nullptr);
    LayoutMatrixSpace::CLayoutObjectList& elements = project.GetLayoutElementLst();
    elements.push_back(input);
    elements.push_back(output);
    project.AddLink(input, output, LayoutMatrixSpace::CLayoutLink::eSWType(2), 0, 0, 0);
    return *input;
}

QByteArray elementTemplate()
{
    return BytesWrittenBy([](const QString& path) {
        CMovrekDoc project;
        return project.SaveElementTemplate(path, linkedInput(project));
    });
}

QByteArray elementBlockTemplate()
{
    return BytesWrittenBy([](const QString& path) {
        CMovrekDoc project;
        linkedInput(project);
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::green);
        CPicture preview;
        preview.CreateFromTrueColorBitmap(image);
        return project.SaveElementBlockTemplate(path, QSize(640, 480), QRect(0, 0, 50, 20), &preview,
                                                project.GetLayoutElementLst());
    });
}

// The sample access point with a graphic safety function its first measure uses.
QByteArray documentZoneTemplate()
{
    CMovrekDoc project;
    auto zone = ZoneTest::makeZone();
    CRiskZone& point = *zone;
    project.GetAccessPointsArray().Add(std::move(zone));
    ZoneTest::modeNamed(point, QStringLiteral("Normal"))->GetAt(0)->GetMCData()->front()->SetSFId(5);
    PerformanceLevelCalculation::FuncDataPLGfx function;
    function.SetName(QStringLiteral("Guard door"));
    project.GetPLGfxData().AddSafetyFunction(5, function);
    return storedBytes([&](CArchive& ar) { project.SaveAPTemplateToArchive(&point, ar); });
}

} // namespace

void AddTemplateReaders(std::vector<FuzzReader>& readers, FuzzHost& host)
{
    readers.push_back(zoneTemplateReader(QStringLiteral("template-tpx"), RiskData::FlagsTPX,
                                         [] { return std::vector<QByteArray>{versionedZoneTemplate()}; }));
    for (const auto& [name, kind] : {std::pair{"template-tpl", RiskData::FlagsTPL}, std::pair{"template-tpg", RiskData::FlagsTPG}})
        readers.push_back(zoneTemplateReader(QLatin1String(name), kind, [] {
            return std::vector<QByteArray>{ZoneFormsTest::unversionedZoneTemplate()};
        }));
    readers.push_back({QStringLiteral("hazard-template"), false, [] { return std::vector<QByteArray>{hazardTemplate()}; },
                       readHazardTemplate});
    readers.push_back({QStringLiteral("function-template"), false, functionTemplates, [&host](const QString& path) {
                           PerformanceLevelCalculation::FuncData function;
                           return host.ImportSafetyFunctionTemplate(path, function) == 1;
                       }});
    readers.push_back({QStringLiteral("element-template"), false, [] { return std::vector<QByteArray>{elementTemplate()}; },
                       [](const QString& path) {
                           CMovrekDoc project;
                           return project.LoadElementTemplate(path, linkedInput(project), 0, 0) == 1;
                       }});
    readers.push_back({QStringLiteral("element-block-template"), false,
                       [] { return std::vector<QByteArray>{elementBlockTemplate()}; }, [](const QString& path) {
                           CMovrekDoc project;
                           return project.LoadElementBlockTemplate(path, nullptr, {}, QPoint()) == 1;
                       }});
    readers.push_back({QStringLiteral("document-zone-template"), false,
                       [] { return std::vector<QByteArray>{documentZoneTemplate()}; }, [](const QString& path) {
                           int loaded = 0;
                           return ReadArchiveFile(path, [&](CArchive& ar) {
                               CMovrekDoc project;
                               CRiskZone point;
                               loaded = project.LoadAPTemplateFromArchive(&point, ar);
                           }) && loaded == 1;
                       }});
    readers.push_back({QStringLiteral("validation-template"), false,
                       [&host] { return std::vector<QByteArray>{validationTemplate(host)}; },
                       [&host](const QString& path) {
                           host.SetOpenFileAnswer(path);
                           LayoutMatrixSpace::ValidationParamList tests;
                           return host.LoadValidationParamListFromFile(tests) == 1;
                       }});
}
