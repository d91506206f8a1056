// The block, element and DC-measure tables of the SISTEMA project file.
#include "exchange/sistema_project/CSistemaProjectExporter.h"

#include "exchange/sistema_library/SistemaCodes.h"
#include "exchange/sistema_project/SistemaNumbers.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <rapidxml/rapidxml.hpp>

using namespace PerformanceLevelCalculation;
using Field = CSistemaProjectExporter::Field;
using FieldList = CSistemaProjectExporter::FieldList;
using SistemaNumbers::EveryDigitG;
using SistemaNumbers::Format;

namespace {

// The 68 fields of blocks and elements, with the values of a block row.
const FieldList& blockFields()
{
    static const FieldList fields = [] {
        FieldList list = CSistemaProjectExporter::WithCommonFields({
            {"parentopoid", "string", 38}, {"name", "string", 512}, {"document", "string", 1024},
            {"dc", "string", 32}, {"dcdet", "string", 18},
            {"dcmeasureopoid", "string", 2000, "FFFFFFFF-0000-0000-0000-000000000001"},
            {"dcmeasuredocumentation", "string", 2000}, {"mttfddocumentation", "string", 2000},
            {"mttfd", "string", 10}, {"b10d", "string", 32}, {"technology", "string", 20, "tecUnknown"},
            {"nop", "string", 32, "-2"}, {"nopday", "string", 32, "0"}, {"nophour", "string", 32, "0"},
            {"nopcycle", "string", 32, "0"}, {"b10", "string", 32, "0"}, {"lambda", "string", 32},
            {"mttf", "string", 32, "10"}, {"mtbf", "string", 32, "10"}, {"rdfb10", "string", 32, "1"},
            {"rdfmttf", "string", 32, "1"}, {"rdfb10readonly", "integer", 0, "0"},
            {"rdfmttfreadonly", "integer", 0, "0"}, {"calcmttfddet", "string", 15, "calcMTTFdMTTF"},
            {"calcb10ddet", "string", 14, "calcB10dDirect"}, {"mttfddet", "string", 10, "detSubItems"},
        });
        const FieldList& device = CSistemaProjectExporter::DeviceFields();
        list.insert(list.end(), device.begin(), device.end());
        return list;
    }();
    return fields;
}

const FieldList& dcmeasureopsFields()
{
    static const FieldList fields = CSistemaProjectExporter::WithCommonFields({
        {"dcmax", "string", 32}, {"dcmin", "string", 32}, {"dc", "string", 32}, {"dependency", "string", 2000},
        {"description", "string", 2000}, {"documentation", "string", 2000}, {"document", "string", 1024},
        {"heading", "string", 512}, {"insufficientpls", "string", 30}, {"dcmid", "string", 38},
    });
    return fields;
}

QString blockOid(int block, int channel, long subsystemId, long safetyFunctionId)
{
    return QString::asprintf("00000000-%04d-%04d-%04ld-%012ld", block, channel, subsystemId, safetyFunctionId);
}

QString dcMeasureOid(size_t number)
{
    return QString::asprintf("FFFFFFFF-0000-0000-0000-%012zu", number);
}

QString blockDCDetermination(blDCFrom source)
{
    switch (source) {
    case BlockDCDirect: return QStringLiteral("detDirect");
    case BlockDCFromMeasures: return QStringLiteral("detMeasures");
    default: return QStringLiteral("detSubItems");
    }
}

// The texts and DC and MTTFd values a block row and an element row both read from their object.
template <class Object>
void setCommonValues(CSistemaProjectExporter::Row& row, const Object& object)
{
    row.text("name", object.GetName())
        .set("dc", SistemaNumbers::Fraction("%f", object.GetdDC()))
        .set("mttfd", SistemaNumbers::AtLeastThreeYears(object.GetMTTFd()))
        .set("lambda", SistemaNumbers::Lambda(object.GetMTTFd()))
        .text("manufacturer", object.GetManufacturer())
        .text("catdocumentation", object.GetDocumentation());
}

} // namespace

const FieldList& CSistemaProjectExporter::DeviceFields()
{
    static const FieldList fields{
        {"libversion", "string", 40}, {"libname", "string", 512}, {"libid", "string", 1024},
        {"liburl", "string", 1024}, {"libinfo", "string", 1024}, {"libfilename", "string", 1024},
        {"language", "string", 2}, {"manufacturer", "string", 512}, {"manufacturericonfilename", "string", 1024},
        {"manufacturer_bool_a", "integer", 0, "0"}, {"manufacturer_bool_b", "integer", 0, "0"},
        {"manufacturer_bool_c", "integer", 0, "0"}, {"manufacturer_text_a", "string", 1024},
        {"manufacturer_text_b", "string", 1024}, {"manufacturer_text_c", "string", 2000},
        {"deviceid", "string", 1024}, {"devicegroup", "string", 256}, {"deviceiconfilename", "string", 1024},
        {"description", "string", 4000}, {"partno", "string", 256}, {"revision", "string", 256},
        {"equipmentid", "string", 50}, {"inventoryno", "string", 50}, {"functiontypes", "string", 50, "fncUnknown"},
        {"missiontime", "string", 32, "20"}, {"cat", "string", 4, "catN"}, {"catdocumentation", "string", 2000},
        {"usecase", "string", 1024}, {"usecasedocumentation", "string", 1024}, {"archive", "integer", 0, "0"},
        {"deviceidreadonly", "integer", 0, "0"}, {"devicevaluedatareadonly", "integer", 0, "0"},
        {"device_bool_a", "integer", 0, "0"}, {"device_bool_b", "integer", 0, "0"},
        {"device_bool_c", "integer", 0, "0"}, {"device_text_a", "string", 1024}, {"device_text_b", "string", 1024},
        {"device_text_c", "string", 2000},
    };
    return fields;
}

// ---------------------------------------------------------------- blocops

CSistemaProjectExporter::XMLNode* CSistemaProjectExporter::WriteBlocopsFields()
{
    return appendTable("blocops", blockFields());
}

int CSistemaProjectExporter::WriteBlocopsRows(XMLNode* table)
{
    XMLNode* rows = appendRows(table);
    forEachChannel([&](long functionId, long subsystemId, int channel, const SCanalPLGfx& blocks) {
        int number = 0;
        for (const BloquePLGfx& block : blocks.GetBlockLst()) {
            Row row(blockFields());
            row.set("oid", blockOid(++number, channel, subsystemId, functionId))
                .set("parentopoid", QString::asprintf("00000000-0000-%04d-%04ld-%012ld", channel, subsystemId, functionId))
                .set("dcdet", blockDCDetermination(block.GetDCFrom()))
                // What SISTEMA is given today: the MTTFd the block keeps from its elements.
                .set("b10d", SistemaNumbers::AtLeastThreeYears(block.GetMTTFdB10d()));
            setCommonValues(row, block);
            appendRow(rows, row);
        }
    });
    return 1;
}

// ---------------------------------------------------------------- elementops

CSistemaProjectExporter::XMLNode* CSistemaProjectExporter::WriteElementopsFields()
{
    return appendTable("elementops", blockFields());
}

int CSistemaProjectExporter::WriteElementopsRows(XMLNode* table)
{
    m_dcMeasures.clear();
    XMLNode* rows = appendRows(table);
    const long context = BloquePLGfx::ContextOf(m_diagram.GetMapOfElements());
    forEachChannel([&](long functionId, long subsystemId, int channel, const SCanalPLGfx& blocks) {
        int blockNumber = 0;
        for (const BloquePLGfx& block : blocks.GetBlockLst()) {
            const QString parent = blockOid(++blockNumber, channel, subsystemId, functionId);
            int number = 0;
            block.ForEachElement(context, [&](const BElement& element) {
                Row row(blockFields());
                QString measure = dcMeasureOid(1);
                const bool fromMeasure = element.GetDCFrom() == ElementDCFromMeasure;
                if (fromMeasure) {
                    m_dcMeasures.push_back(DCMeasureRecord::FromElement(element));
                    measure = dcMeasureOid(m_dcMeasures.size());
                }
                row.set("oid", QString::asprintf("%08d-%04d-%04d-%04ld-%012ld", ++number, blockNumber, channel,
                                                 subsystemId, functionId))
                    .set("parentopoid", parent)
                    .set("dcdet", fromMeasure ? QStringLiteral("detMeasures") : QStringLiteral("detDirect"))
                    .set("dcmeasureopoid", measure)
                    .set("b10d", EveryDigitG(element.GetB10d()))
                    .set("technology", QString::fromLatin1(SistemaCodes::TechnologyCode(element.GetTechnology())))
                    .set("nop", Format("%f", element.GetNop()))
                    .set("mttfddet", element.GetMTTFdFrom() == ElementMTTFdDirect ? QStringLiteral("detDirect")
                                                                                   : QStringLiteral("detB10D"));
                setCommonValues(row, element);
                appendRow(rows, row);
                return true;
            });
        }
    });
    return 1;
}

// ---------------------------------------------------------------- dcmeasureops

CSistemaProjectExporter::XMLNode* CSistemaProjectExporter::WriteDcmeasureopsFields()
{
    return appendTable("dcmeasureops", dcmeasureopsFields());
}

int CSistemaProjectExporter::WriteDcmeasureopsRows(XMLNode* table)
{
    XMLNode* rows = appendRows(table);
    for (size_t i = 0; i < m_dcMeasures.size(); ++i) {
        const DCMeasureRecord& record = m_dcMeasures[i];
        Row row(dcmeasureopsFields());
        row.set("oid", dcMeasureOid(i + 1))
            .set("dcmax", Format("%.2f", record.dcmax / 100))
            .set("dcmin", Format("%.2f", record.dcmin / 100))
            .set("dc", SistemaNumbers::Fraction("%.2f", record.dc))
            .text("dependency", record.dependency)
            .text("description", record.description)
            .text("heading", record.heading)
            .set("insufficientpls", QStringLiteral("pl") + record.notEnoughPL.toUpper());
        appendRow(rows, row);
    }
    return 1;
}
