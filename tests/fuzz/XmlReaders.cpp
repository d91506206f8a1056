// XML files: the XML forms of access points, of the graphic PL model and of scoring
// templates, audit files, validation libraries, the exchange header, the exchange files the
// Corvane tool gives back, VDMA component libraries and safety-solution catalogs.
#include "FuzzHost.h"
#include "FuzzReader.h"

#include "GraphicModelTestSupport.h"
#include "../layout/ValidationTestSupport.h"
#include "../riskdata/HRNTestSupport.h"
#include "../riskdata/ZoneTestSupport.h"

#include "complib/CVDMALibManager.h"
#include "exchange/corvane/CorvaneImportParser.h"
#include "document/audit/CAuditDoc.h"
#include "layout/libraries/CXMLValidationManager.h"
#include "productdb/catalog/EMechSafetySolution.h"
#include "productdb/catalog/ESafetySolutionCatalog.h"

#include <QStringEncoder>

namespace {

using namespace RisksAssessmentSpace;
using PerformanceLevelCalculation::CPLDiagramData;

// Element types of the sample validation library.
constexpr elementDbTypes LibraryInputType = 1;
constexpr elementDbTypes LibraryOutputType = 2;

FuzzReader xmlReader(const QString& name, std::function<std::vector<QByteArray>()> seeds,
                     std::function<bool(const QString& path)> read)
{
    return {name, true, std::move(seeds), std::move(read)};
}

std::vector<QByteArray> accessPointFiles()
{
    const auto zone = ZoneTest::makeZone();
    return {FixtureBytes(QStringLiteral("xml/accesspoint.xml")),
            BytesWrittenBy([&](const QString& path) { return zone->WriteXML(path); })};
}

QByteArray graphicModelFile()
{
    CPLDiagramData model;
    CAccessPoints accessPoints;
    GraphicModelTestSupport::buildExportModel(model, accessPoints);
    model.RegisterObjectClass(model);
    return BytesWrittenBy([&](const QString& path) { return model.WriteXML(path); });
}

std::vector<QByteArray> scoringFiles()
{
    userDefHRN product;
    const auto matrix = matrixTemplate();
    return {BytesWrittenBy([&](const QString& path) { return product.WriteXML(path); }),
            BytesWrittenBy([&](const QString& path) { return matrix->WriteXML(path); })};
}

QByteArray validationLibraryFile()
{
    LayoutMatrixSpace::CXMLValidations library;
    library.SetManufacturer(QStringLiteral("Maker"));
    library.SetLibraryName(QStringLiteral("Presses"));
    library.SetLanguage(QStringLiteral("EN"));
    for (const elementDbTypes type : {LibraryInputType, LibraryOutputType})
        library.Set(type, ValidationTest::threeTests(), 1);
    library.SetActive(LibraryOutputType, 1);
    return BytesWrittenBy([&](const QString& path) { return library.Save(path); });
}

// A catalog with an electronic solution with its tests and an electromechanical one.
QByteArray safetySolutionCatalogFile()
{
    using namespace ESDCatalogData;
    ESafetySolution curtain(QStringLiteral("Light curtain"), QStringLiteral("Type 4"), 'e', 14, ESafetySolution::Input,
                            PerformanceLevelCalculation::Category4, 1.5e-8, 0.0);
    ESSDValParamList tests;
    tests.push_back(std::make_unique<ESSDValParam>(ESSDValParam{1, 1, QStringLiteral("Interrupt"), QStringLiteral("Walk")}));
    curtain.SetValidations(tests);
    EMechSafetySolution door;
    door.SetCategory(PerformanceLevelCalculation::Category3);
    ESafetyChannelBlock block;
    block.AddElement(ESafetyChannelElement(31, true, PerformanceLevelCalculation::BElement()));
    door.FirstChannel().AddBlock(block);
    door.SecondChannel().AddBlock(block);
    ESafetySolutionDevice device;
    device.SetDeviceName(QStringLiteral("Relay"));
    device.Add(curtain);
    device.Add(door);
    ESafetySolutionCatalog catalog;
    catalog.Add(device);
    return BytesWrittenBy([&](const QString& path) { return catalog.WriteXML(path); });
}

// The shipped header, and the same in UTF-16 with its byte-order mark.
std::vector<QByteArray> exchangeHeaders()
{
    const QByteArray header = FixtureBytes(QStringLiteral("exchange/header.xml"));
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return {header, utf16(QString::fromUtf8(header))};
}

bool readExchangeHeader(const QString& path)
{
    QString projectFile, projectName, projectDescription;
    int minimumLevel = 0, minimumCategory = 0;
    return CMovrekAppServices::ReadExchangeXMLHeader(path, projectFile, projectName, projectDescription,
                                                     minimumLevel, minimumCategory)
        == 1;
}

std::vector<QByteArray> corvaneExchangeFiles()
{
    return {FixtureBytes(QStringLiteral("exchange/corvane-import.xml")),
            FixtureBytes(QStringLiteral("exchange/corvane-import-utf16.xml")),
            FixtureBytes(QStringLiteral("exchange/corvane-warnings.xml"))};
}

// The whole reading into the import model; a file the parser refuses is refused.
bool readCorvaneExchangeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    CorvaneImportParser parser;
    QStringList log;
    if (!parser.LoadDocument(file.readAll(), log))
        return false;
    CorvaneHeaderData header;
    CorvaneZoneMap zones;
    parser.ReadHeader(header);
    parser.ReadZones(zones, log);
    return true;
}

} // namespace

void AddXmlReaders(std::vector<FuzzReader>& readers, FuzzHost& host)
{
    readers.push_back(xmlReader(QStringLiteral("access-point-xml"), accessPointFiles, [](const QString& path) {
        CRiskZone zone;
        return zone.ReadXML(path) == 1;
    }));
    readers.push_back(xmlReader(QStringLiteral("graphic-model-xml"), [] { return std::vector<QByteArray>{graphicModelFile()}; },
                                [](const QString& path) {
                                    CPLDiagramData model;
                                    model.RegisterObjectClass(model);
                                    return model.ReadXML(path) == 1;
                                }));
    readers.push_back(xmlReader(QStringLiteral("scoring-xml"), scoringFiles, [](const QString& path) {
        userDefHRN scoring;
        return scoring.ReadXML(path) == 1;
    }));
    readers.push_back(xmlReader(QStringLiteral("audit-xml"),
                                [] { return std::vector<QByteArray>{FixtureBytes(QStringLiteral("audit/audit.xml"))}; },
                                [](const QString& path) { return Audit::CAuditDoc(1.0).ReadXML(path) == 1; }));
    readers.push_back(xmlReader(QStringLiteral("validation-library"),
                                [] { return std::vector<QByteArray>{validationLibraryFile()}; },
                                [&host](const QString& path) {
                                    LayoutMatrixSpace::CXMLValidationManager libraries(host);
                                    return libraries.AddFile(path) != nullptr;
                                }));
    readers.push_back(xmlReader(QStringLiteral("exchange-header"), exchangeHeaders, readExchangeHeader));
    readers.push_back(xmlReader(QStringLiteral("corvane-exchange"), corvaneExchangeFiles, readCorvaneExchangeFile));
    readers.push_back(xmlReader(QStringLiteral("safety-solution-catalog"),
                                [] { return std::vector<QByteArray>{safetySolutionCatalogFile()}; },
                                [](const QString& path) { return ESDCatalogData::ESafetySolutionCatalog().Load(path) == 1; }));
    readers.push_back(xmlReader(QStringLiteral("vdma-library"),
                                [] { return std::vector<QByteArray>{FixtureBytes(QStringLiteral("vdma/library.xml"))}; },
                                [](const QString& path) {
                                    vdml::CVDMALibManager libraries;
                                    return libraries.LoadFile(QSize(32, 32), 0xFFFFFF, path, QStringLiteral("en"));
                                }));
}
