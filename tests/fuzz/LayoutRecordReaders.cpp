// The layout's records, elements, links and libraries, each read as the program reads it.
#include "ArchiveReading.h"
#include "FuzzReader.h"
#include "HexFixture.h"

#include "../layout/LayoutArchiveTestSupport.h"

#include "layout/CAccesoryList.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutLegend.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutShape.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/CLinkOSSDMap.h"
#include "layout/CParamData.h"
#include "layout/CSafeFunctionTable.h"
#include "layout/CollectionOfOSSDs.h"
#include "layout/drawing/CVisFilter.h"
#include "layout/elementAddInfo.h"
#include "layout/libraries/CXMLElementsDataTemplate.h"
#include "layout/libraries/CXMLPLCParamManager.h"

namespace {

using namespace LayoutMatrixSpace;

// Commented hex fixtures are seeded with the bytes they describe.
std::function<std::vector<QByteArray>()> layoutFixtures(std::vector<const char*> names)
{
    return [names] {
        std::vector<QByteArray> seeds;
        for (const char* name : names) {
            const QString path = QStringLiteral("layout/") + QLatin1String(name);
            seeds.push_back(path.endsWith(QLatin1String(".hex")) ? hexFixture(path) : FixtureBytes(path));
        }
        return seeds;
    };
}

FuzzReader archiveReader(const QString& name, std::vector<const char*> fixtures, std::function<void(CArchive&)> read)
{
    return {name, false, layoutFixtures(std::move(fixtures)),
            [read](const QString& path) { return ReadArchiveFile(path, read); }};
}

// Layout objects of every stored schema, as the document reads them: created by their class
// record.
template <class T>
FuzzReader layoutObjectReader(const QString& name, std::vector<const char*> fixtures)
{
    return archiveReader(name, std::move(fixtures), [](CArchive& ar) { ar.ReadOwnedObject<T>(); });
}

template <class Library>
FuzzReader libraryReader(const QString& name, const char* fixture)
{
    return {name, true, layoutFixtures({fixture}), [](const QString& path) { return Library().Open(path) == 1; }};
}

} // namespace

void AddLayoutRecordReaders(std::vector<FuzzReader>& readers)
{
    readers.push_back(archiveReader(QStringLiteral("accessory-list"), {"accessory-list.bin"},
                                    [](CArchive& ar) { CAccesoryList().Serialize(ar); }));
    readers.push_back(archiveReader(QStringLiteral("product-record"),
                                    {"product-record-1.bin", "product-record-2.bin", "product-record-3.bin",
                                     "product-record-xmlgenericdata.bin"},
                                    [](CArchive& ar) { CProductGenericData().Serialize(ar); }));
    readers.push_back(archiveReader(QStringLiteral("additional-io-info"), {"add-info-current.bin"},
                                    [](CArchive& ar) { elementAddInfo().Serialize(ar); }));
    readers.push_back(archiveReader(QStringLiteral("additional-io-info-older"), {"add-info-older-two-channels.bin"},
                                    [](CArchive& ar) { elementAddInfo().Serialize(ar, 4, 1); }));
    readers.push_back(archiveReader(QStringLiteral("plc-parameter-descriptions"), {"param-data.bin"},
                                    [](CArchive& ar) { CParamData().Serialize(ar); }));
    readers.push_back(layoutObjectReader<CLayoutElement>(
        QStringLiteral("layout-element"),
        {"element-schema3.hex", "element-schema4.hex", "element-schema5.hex", "typed-schema2.hex", "typed-schema3.hex",
         "typed-schema4.hex", "typed-schema5.hex", "typed-schema5-picture.hex", "plc-schema2.hex", "plc-schema4.hex",
         "plc-schema6.hex", "plc-schema6-picture.hex", "iomodule-schema2.hex", "iomodule-schema3.hex",
         "iomodule-schema6.hex", "relay-schema7.hex", "relay-schema8.hex", "input-schema3.hex", "input-schema7.hex",
         "output-schema4.hex", "output-schema7.hex", "auxrelay-schema4.hex", "reset-schema3.hex", "pictogram.hex",
         "pictogram-picture.hex", "pictogram-unreadable-picture.hex"}));
    readers.push_back(layoutObjectReader<CLayoutShape>(QStringLiteral("layout-shape"), {"shape.hex"}));
    readers.push_back(layoutObjectReader<CLayoutLink>(
        QStringLiteral("layout-link"), {"link-schema2.hex", "link-schema4.hex", "link-schema5.hex", "link-schema6.hex",
                                        "link-schema7.hex", "link-schema7-repeated-output.hex"}));
    readers.push_back(layoutObjectReader<CLayoutLegend>(QStringLiteral("layout-legend"),
                                                        {"legend-font.hex", "legend-no-font.hex"}));
    readers.push_back(archiveReader(QStringLiteral("visibility-filter"), {"visfilter.hex"},
                                    [](CArchive& ar) { CVisFilter().Serialize(ar); }));
    readers.push_back(archiveReader(QStringLiteral("layout-container"),
                                    {"container-2.bin", "container-3.bin", "container-4.bin", "solution-1.bin",
                                     "solution-2.bin", "electromechanical-solution.bin"},
                                    [](CArchive& ar) { delete ar.ReadObject(CLayoutContainer::staticClass()); }));
    readers.push_back({QStringLiteral("layout-container-xml"), true, layoutFixtures({"container.xml"}),
                       [](const QString& path) { return LayoutArchiveTest::LayoutOwner().ReadXML(path) == 1; }});
    readers.push_back(archiveReader(QStringLiteral("input-ossds"), {"ossd-collection.bin", "ossd-collection-older.bin"},
                                    [](CArchive& ar) { CollectionOfOSSDs().Serialize(ar); }));
    readers.push_back(archiveReader(QStringLiteral("link-ossds"), {"link-ossd-map.bin"},
                                    [](CArchive& ar) { CLinkOSSDMap().Serialize(ar); }));
    readers.push_back(archiveReader(QStringLiteral("safe-function-table"), {"sf-table.bin", "sf-table-refused.bin"},
                                    [](CArchive& ar) { CSafeFunctionTable().Serialize(ar); }));
    readers.push_back(libraryReader<CXMLPLCParamManager>(QStringLiteral("plc-parameter-library"),
                                                         "plc-param-library.xml"));
    readers.push_back(libraryReader<CXMLElementsDataTemplate>(QStringLiteral("element-data-library"),
                                                              "element-data-library.xml"));
}
