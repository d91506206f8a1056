// The frame of the SISTEMA project file, its walk over the graphic PL model and the tables of
// the project, its safety functions, subsystems, CCF measures and channels.
#include "exchange/sistema_project/CSistemaProjectExporter.h"

#include "document/CMovrekDoc.h"
#include "exchange/sistema_project/SistemaNumbers.h"
#include "platform/IClock.h"
#include "platform/IGuidSource.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "serialization/XMLFileText.h"
#include "serialization/XMLValueText.h"

#include <rapidxml/rapidxml.hpp>
#include <rapidxml/rapidxml_print.hpp>

#include <QSaveFile>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>

using namespace PerformanceLevelCalculation;
using Field = CSistemaProjectExporter::Field;
using FieldList = CSistemaProjectExporter::FieldList;
using SistemaNumbers::Format;

namespace {

using Exporter = CSistemaProjectExporter;

const FieldList& projectopsFields()
{
    static const FieldList fields = Exporter::WithCommonFields({
        {"name", "string", 512}, {"author", "string", 256}, {"tester", "string", 256},
        {"manager", "string", 256}, {"document", "string", 1024}, {"documentation", "string", 4000},
        {"filename", "string", 1024}, {"machinename", "string", 512},
        {"standardsfolder", "string", 1024, "Standards"}, {"documentsfolder", "string", 1024, "Documents"},
        {"createdate", "float", 0}, {"status", "string", 50}, {"number", "string", 50}, {"version", "string", 50},
    });
    return fields;
}

const FieldList& sfopsFields()
{
    static const FieldList fields = Exporter::WithCommonFields({
        {"projectopoid", "string", 38}, {"name", "string", 512}, {"document", "string", 1024},
        {"documentation", "string", 4000}, {"plr", "string", 4}, {"plrdet", "string", 4},
        {"plrdocumentation", "string", 2000}, {"plrdocument", "string", 1024}, {"plrstandard", "string", 2000},
        {"plrstandardfile", "string", 1024}, {"reaction", "string", 1024}, {"requestfrequency", "string", 1024},
        {"responsetime", "string", 1024}, {"priority", "string", 1024}, {"plrgraphdocumentation", "string", 2000},
        {"plrgraphdocument", "string", 1024}, {"riskparamf", "integer", 0, "0"}, {"riskparamp", "integer", 0, "0"},
        {"riskparams", "integer", 0, "0"}, {"wparameter", "string", 11, "wParUnknown"},
        {"safestate", "string", 1024}, {"sftype", "string", 1024}, {"triggerevent", "string", 1024},
        {"opmode", "string", 50}, {"plcal", "string", 4}, {"pfhcal", "string", 32},
    });
    return fields;
}

const FieldList& componentopsFields()
{
    static const FieldList fields = [] {
        FieldList list = Exporter::WithCommonFields({
            {"sfopoid", "string", 38}, {"name", "string", 512}, {"document", "string", 1024},
            {"catstandard", "string", 2000}, {"catstandardfile", "string", 1024},
            {"catconditionsrelevant", "integer", 0}, {"ccfscore", "string", 32}, {"ccfscoredet", "string", 18},
            {"ccfdocumentation", "string", 2000}, {"ccfdocument", "string", 1024}, {"dcavg", "string", 32},
            {"dcavgdet", "string", 18}, {"dcavgdocumentation", "string", 2000},
            {"mttfddocumentation", "string", 2000}, {"mttfd", "string", 32}, {"mttfddet", "string", 18},
            {"pfh", "string", 32}, {"pldet", "string", 18}, {"pldocumentation", "string", 2000},
            {"isplpfhbind", "integer", 0}, {"pldirectnobind", "string", 4}, {"pldirectsoftware", "string", 4, "plU"},
            {"sildirectnobind", "string", 4, "sil1"}, {"useworstcasemttfd", "integer", 0, "0"},
            {"reducedtestingrate", "integer", 0, "0"}, {"catconditions", "string", 380},
            {"plconditions", "string", 380, "PLReq01, PLReq02, PLReq03, PLReq04, PLReq05, PLReq06, PLReq07"},
        });
        // The library and device fields are those of the block and element tables.
        const FieldList& device = CSistemaProjectExporter::DeviceFields();
        list.insert(list.end(), device.begin(), device.end());
        list.insert(list.end(), {{"sildirectbindcal", "string", 4, "silN"}, {"pldirectbindcal", "string", 4},
                                 {"plsubitemscal", "string", 4}, {"plsubitemssimplecal", "string", 4},
                                 {"pfhsubitemscal", "string", 32}, {"pfhsubitemssimplecal", "string", 32}});
        return list;
    }();
    return fields;
}

const FieldList& ccfmeasureopsFields()
{
    static const FieldList fields = Exporter::WithCommonFields({
        {"componentopoid", "string", 38}, {"description", "string", 2000}, {"documentation", "string", 2000},
        {"document", "string", 1024}, {"heading", "string", 512}, {"number", "string", 512},
        {"score", "string", 32}, {"ccfmid", "string", 38},
    });
    return fields;
}

const FieldList& channelopsFields()
{
    static const FieldList fields = Exporter::WithCommonFields({
        {"channeltype", "string", 9}, {"componentopoid", "string", 38}, {"name", "string", 512, "-"},
    });
    return fields;
}

// "pl" and the level letter in upper case, "plN" for none.
QString levelText(char pl)
{
    return QStringLiteral("pl") + (pl == NoPL ? QChar(u'N') : QChar::fromLatin1(pl).toUpper());
}

QString componentOid(long subsystemId, long safetyFunctionId)
{
    return QString::asprintf("00000000-0000-0000-%04ld-%012ld", subsystemId, safetyFunctionId);
}

// The ISO 13849-1 risk-graph choices as SISTEMA's flags: 1 for F1, P1 and S1.
void setRiskParameters(CSistemaProjectExporter::Row& row, const FuncDataPLGfx& function)
{
    if (!function.HasPath())
        return;
    const auto flag = [](bool chosen) { return chosen ? QStringLiteral("1") : QStringLiteral("0"); };
    row.set("riskparamf", flag(function.GetCatFreq() == 3));
    row.set("riskparamp", flag(function.GetCatProb() == 5));
    row.set("riskparams", flag(function.GetCatLesion() == 1));
}

QString categoryConditions(const SubsistemaPLGfx& subsystem)
{
    static const std::pair<sbRequeriments, const char*> conditions[] = {
        {BasicPrinciplesUsed, ",CATReq01"}, {WellTriedComponents, ",CATReq02"}, {WellTriedPrinciples, ",CATReq03"},
        {SingleFault, ",CATReq04"},         {AccumulatedFaultsNoLoss, ",CATReq05"}, {DemandRateLow, ",CATReq06"},
    };
    QString text = QStringLiteral("CATReq10");
    for (const auto& [requirement, condition] : conditions)
        if (subsystem.GetRequeriment(requirement))
            text += QLatin1String(condition);
    return text;
}

QString functionTypes(const CPLDiagramData& diagram, long subsystemId)
{
    QStringList types;
    if (diagram.IsSBOfType(subsystemId, CPLDiagramData::SBInput))
        types << QStringLiteral("fncInput");
    if (diagram.IsSBOfType(subsystemId, CPLDiagramData::SBLogic))
        types << QStringLiteral("fncLogic");
    if (diagram.IsSBOfType(subsystemId, CPLDiagramData::SBOutput))
        types << QStringLiteral("fncOutput");
    return types.join(QLatin1Char(','));
}

QString subsystemMTTFd(const SubsistemaPLGfx& subsystem)
{
    if (subsystem.IsPLDirect())
        return QStringLiteral("10");
    const double years = subsystem.IsMTTFdDirect() ? subsystem.GetDirectMTTFd() : subsystem.GetChannelsMTTFd();
    return years >= 3 ? Format("%G", years) : QStringLiteral("3");
}

QString categoryText(sbCategories category)
{
    switch (category) {
    case CategoryB: return QStringLiteral("catB");
    case Category1: return QStringLiteral("cat1");
    case Category2: return QStringLiteral("cat2");
    case Category3: return QStringLiteral("cat3");
    case Category4: return QStringLiteral("cat4");
    default: return QStringLiteral("catN");
    }
}

} // namespace

// ---------------------------------------------------------------- rows

FieldList CSistemaProjectExporter::WithCommonFields(std::initializer_list<Field> own)
{
    FieldList fields{{"oid", "string", 38},
                     {"ssmversion", "string", 40, "2.0.8"},
                     {"normversion", "string", 40, "ISO 13849-1:2015, ISO 13849-2:2012"},
                     {"isprotected", "integer", 0, "0"}};
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

CSistemaProjectExporter::Row::Row(const FieldList& fields) : m_fields(fields)
{
    m_values.reserve(fields.size());
    for (const Field& field : fields)
        m_values.push_back(QString::fromLatin1(field.value));
}

const Field* CSistemaProjectExporter::Row::find(const char* field) const
{
    const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                    [field](const Field& f) { return qstrcmp(f.name, field) == 0; });
    Q_ASSERT(found != m_fields.end());
    return found == m_fields.end() ? nullptr : &*found;
}

CSistemaProjectExporter::Row& CSistemaProjectExporter::Row::set(const char* field, const QString& value)
{
    if (const Field* found = find(field))
        m_values[size_t(found - m_fields.data())] = value;
    return *this;
}

CSistemaProjectExporter::Row& CSistemaProjectExporter::Row::text(const char* field, const QString& value)
{
    const Field* found = find(field);
    if (!found)
        return *this;
    if (found->size > 0 && value.size() > found->size) {
        m_cut.push_back(found->name);
        return set(field, cutText(value, found->size));
    }
    return set(field, value);
}

// ---------------------------------------------------------------- the document

CSistemaProjectExporter::CSistemaProjectExporter(CMovrekDoc& document, CPLDiagramData& diagram, const IClock& clock,
                                                 IGuidSource& guids)
    : m_document(document), m_diagram(diagram), m_clock(clock), m_guids(guids)
{
}

CSistemaProjectExporter::~CSistemaProjectExporter() = default;

int CSistemaProjectExporter::WriteProjectFile(const QString& path)
{
    if (m_xml) {
        m_failure = Failure::AlreadyRun;
        return 0;
    }
    // On the heap: the document holds its first memory pool inline.
    m_xml = std::make_unique<rapidxml::xml_document<char>>();
    if (path.isEmpty()) {
        m_failure = Failure::NoPath;
        return 0;
    }
    XMLNode* declaration = m_xml->allocate_node(rapidxml::node_declaration);
    declaration->append_attribute(m_xml->allocate_attribute("version", "1.0"));
    declaration->append_attribute(m_xml->allocate_attribute("encoding", "utf-8"));
    m_xml->append_node(declaration);
    XMLNode* root = m_xml->allocate_node(rapidxml::node_element, "xmldocdata");
    m_xml->append_node(root);
    XMLNode* tiopf = m_xml->allocate_node(rapidxml::node_element, "tiopf");
    tiopf->append_attribute(m_xml->allocate_attribute("version", "2.1"));
    root->append_node(tiopf);
    m_tables = m_xml->allocate_node(rapidxml::node_element, "tables");
    root->append_node(m_tables);

    const bool built = buildTables();
    std::string printed;
    if (built)
        rapidxml::print(std::back_inserter(printed), *m_xml);
    m_tables = nullptr;
    m_xml->clear();
    if (!built)
        return 0;

    // Written whole or not at all: a file already there stays as it was on any failure.
    QSaveFile file(path);
    const QByteArray bytes = withAttributeReferences(toXMLFileBytes(printed));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_failure = Failure::FileNotWritten;
        return 0;
    }
    storeIdentifiers();
    return 1;
}

bool CSistemaProjectExporter::buildTables()
{
    const auto failed = [this](const char* table, Failure failure = Failure::TableNotBuilt) {
        m_failure = failure;
        m_failedTable = QString::fromLatin1(table);
        return false;
    };
    XMLNode* table = WriteProjectopsFields();
    if (!table || !WriteProjectopsRows(table, m_projectOid))
        return failed("projectops");
    using Pair = std::pair<const char*, std::pair<XMLNode* (CSistemaProjectExporter::*)(), int (CSistemaProjectExporter::*)(XMLNode*)>>;
    const Pair tables[] = {
        {"sfops", {&CSistemaProjectExporter::WriteSFOpsSchema, &CSistemaProjectExporter::WriteSFOpsRows}},
        {"componentops", {&CSistemaProjectExporter::WriteComponentopsFields, &CSistemaProjectExporter::WriteComponentOpsRows}},
        {"ccfmeasureops", {&CSistemaProjectExporter::WriteCcfmeasureopsFields, &CSistemaProjectExporter::WriteCcfmeasureopsRows}},
        {"channelops", {&CSistemaProjectExporter::WriteChannelopsFields, &CSistemaProjectExporter::WriteChannelopsRows}},
        {"blocops", {&CSistemaProjectExporter::WriteBlocopsFields, &CSistemaProjectExporter::WriteBlocopsRows}},
        {"elementops", {&CSistemaProjectExporter::WriteElementopsFields, &CSistemaProjectExporter::WriteElementopsRows}},
        {"dcmeasureops", {&CSistemaProjectExporter::WriteDcmeasureopsFields, &CSistemaProjectExporter::WriteDcmeasureopsRows}},
    };
    for (const auto& [name, writers] : tables) {
        table = (this->*writers.first)();
        if (!table || !(this->*writers.second)(table))
            // Channel rows are missing only when no safety function has a subsystem.
            return failed(name, qstrcmp(name, "channelops") == 0 ? Failure::NothingToExport : Failure::TableNotBuilt);
    }
    return true;
}

void CSistemaProjectExporter::storeIdentifiers()
{
    if (!m_document.IsEditAllowed())
        return;
    bool changed = false;
    if (m_projectOidIsNew) {
        m_document.SetProjectUUID(m_projectOid);
        changed = true;
    }
    for (const auto& [id, oid] : m_newSFOids)
        if (FuncDataPLGfx* function = m_diagram.GetSafetyFunctionById(id)) {
            function->SetUUID(oid);
            changed = true;
        }
    if (changed)
        m_document.SetModifiedFlag(true);
}

void CSistemaProjectExporter::AddField(XMLNode* fields, const char* name, const char* kind, int size)
{
    XMLNode* field = m_xml->allocate_node(rapidxml::node_element, "field");
    field->append_attribute(m_xml->allocate_attribute("field_name", name));
    field->append_attribute(m_xml->allocate_attribute("field_kind", kind));
    const QByteArray sizeText = QByteArray::number(size);
    field->append_attribute(
        m_xml->allocate_attribute("field_Size", m_xml->allocate_string(sizeText.constData(), size_t(sizeText.size()) + 1)));
    fields->append_node(field);
}

CSistemaProjectExporter::XMLNode* CSistemaProjectExporter::appendTable(const char* name, const FieldList& fields)
{
    XMLNode* table = m_xml->allocate_node(rapidxml::node_element, "table");
    table->append_attribute(m_xml->allocate_attribute("table_name", name));
    m_tables->append_node(table);
    XMLNode* list = m_xml->allocate_node(rapidxml::node_element, "fields");
    table->append_node(list);
    for (const Field& field : fields)
        AddField(list, field.name, field.kind, field.size);
    return table;
}

CSistemaProjectExporter::XMLNode* CSistemaProjectExporter::appendRows(XMLNode* table)
{
    XMLNode* rows = m_xml->allocate_node(rapidxml::node_element, "rows");
    table->append_node(rows);
    return rows;
}

void CSistemaProjectExporter::appendRow(XMLNode* rows, const Row& row)
{
    XMLNode* element = m_xml->allocate_node(rapidxml::node_element, "row");
    for (size_t i = 0; i < row.fields().size(); ++i) {
        const QByteArray utf8 = xmlAttributeText(row.values()[i]);
        element->append_attribute(m_xml->allocate_attribute(
            row.fields()[i].name, m_xml->allocate_string(utf8.constData(), size_t(utf8.size()) + 1)));
    }
    rows->append_node(element);
    const rapidxml::xml_attribute<char>* table = rows->parent()->first_attribute("table_name");
    for (const char* field : row.cutFields())
        m_shortened.insert(QString::fromLatin1(table ? table->value() : "") + QLatin1Char('.') + QString::fromLatin1(field));
}

// ---------------------------------------------------------------- the walk

void CSistemaProjectExporter::SortSubsystemsByType(std::list<long>& ids) const
{
    // Each kind asked once: asking may show a message for a layout element that is gone.
    std::map<long, int> kinds;
    for (long id : ids)
        kinds.emplace(id, int(m_diagram.GetSBType(id)));
    ids.sort([&kinds](long a, long b) { return kinds[a] < kinds[b]; });
}

bool CSistemaProjectExporter::forEachSubsystem(const SubsystemVisit& visit) const
{
    for (const auto& [functionId, function] : m_diagram.GetSafetyFunctionMap()) {
        const std::set<long>& set = function.GetPLGfxSubsystems()->IdRefGetSet();
        std::list<long> ids(set.begin(), set.end());
        SortSubsystemsByType(ids);
        for (long id : ids)
            if (!visit(functionId, function, id))
                return false;
    }
    return true;
}

void CSistemaProjectExporter::forEachChannel(const ChannelVisit& visit) const
{
    forEachSubsystem([&](long functionId, const FuncDataPLGfx&, long subsystemId) {
        const SubsistemaPLGfx* subsystem = m_diagram.GetSBById(subsystemId);
        if (!subsystem || !m_diagram.SubsystemHasSF(subsystemId))
            return true;
        visit(functionId, subsystemId, 1, *subsystem->GetFirstChannelGfx());
        const sbCategories category = subsystem->GetCategory();
        if (category == Category2)
            visit(functionId, subsystemId, 3, *subsystem->GetTestChannelGfx());
        else if (category == Category3 || category == Category4)
            visit(functionId, subsystemId, 2, *subsystem->GetRealSecondChannel());
        return true;
    });
}

QString CSistemaProjectExporter::newUuid() const
{
    const QUuid id = m_guids.NewGuid();
    return id.isNull() ? QString() : id.toString(QUuid::WithoutBraces).toLower();
}

QString CSistemaProjectExporter::safetyFunctionOid(long safetyFunctionId) const
{
    const auto found = m_sfOids.find(safetyFunctionId);
    return found == m_sfOids.end() ? QString() : found->second;
}

// ---------------------------------------------------------------- projectops

CSistemaProjectExporter::XMLNode* CSistemaProjectExporter::WriteProjectopsFields()
{
    return appendTable("projectops", projectopsFields());
}

int CSistemaProjectExporter::WriteProjectopsRows(XMLNode* table, QString& projectOid)
{
    XMLNode* rows = appendRows(table);
    QString oid = m_document.GetProjectUUID();
    if (oid.isEmpty()) {
        oid = newUuid();
        if (oid.isEmpty())
            return 0;
        m_projectOidIsNew = true;
    }
    projectOid = oid;
    const QDateTime now = m_clock.Now().toLocalTime();
    const QDate day = now.date();
    const QTime time = now.time();
    Row row(projectopsFields());
    row.set("oid", oid)
        .text("name", m_document.GetPrjName())
        .text("author", m_document.GetPrjResponsible())
        .text("documentation", m_document.GetPrjMachineDesc())
        .text("machinename", m_document.GetPrjMachineModel())
        .set("createdate", QString::asprintf("%02d/%02d/%04d %02d:%02d:%02d:000", day.day(), day.month(), day.year(),
                                             time.hour(), time.minute(), time.second()));
    appendRow(rows, row);
    return 1;
}

// ---------------------------------------------------------------- sfops

CSistemaProjectExporter::XMLNode* CSistemaProjectExporter::WriteSFOpsSchema()
{
    return appendTable("sfops", sfopsFields());
}

int CSistemaProjectExporter::WriteSFOpsRows(XMLNode* table)
{
    XMLNode* rows = appendRows(table);
    std::set<QString> used;
    for (const auto& [id, function] : m_diagram.GetSafetyFunctionMap()) {
        QString oid = *function.GetUUID();
        // Of two functions sharing one, the lower id keeps it.
        if (oid.isEmpty() || used.count(oid)) {
            oid = newUuid();
            if (oid.isEmpty())
                return 0;
            m_newSFOids[id] = oid;
        }
        used.insert(oid);
        m_sfOids[id] = oid;
        const QString plr = levelText(function.GetPLr());
        Row row(sfopsFields());
        row.set("oid", oid)
            .set("projectopoid", m_projectOid)
            .text("name", QStringLiteral("%1 - %2").arg(id).arg(function.GetName()))
            .text("documentation", function.GetDocumentation())
            .set("plr", plr)
            // As SISTEMA is given it: a PLr entered directly is "detMeasures".
            .set("plrdet", function.IsDirectPLr() ? QStringLiteral("detMeasures") : QStringLiteral("detDirect"))
            .text("plrdocumentation", function.GetPLrReaso())
            .text("reaction", function.GetReaction())
            // Every digit: six, as "%g" gives, would change an engineer's 1234567 to 1.23457e+06.
            .set("requestfrequency", QString::fromLatin1(realText(function.GetNop())))
            .text("responsetime", function.GetRunningOnTime())
            .text("priority", function.GetPriority())
            .text("safestate", function.GetSState())
            .text("sftype", function.GetType())
            .text("triggerevent", function.GetEvent())
            .text("opmode", m_document.GetAccessPointsArray().GetSFModes(id))
            // The required level, not the level reached, as SISTEMA is given it.
            .set("plcal", plr)
            .set("pfhcal", Format("%E", function.GetPFh()));
        setRiskParameters(row, function);
        appendRow(rows, row);
    }
    return 1;
}

// ---------------------------------------------------------------- componentops

CSistemaProjectExporter::XMLNode* CSistemaProjectExporter::WriteComponentopsFields()
{
    return appendTable("componentops", componentopsFields());
}

int CSistemaProjectExporter::WriteComponentOpsRows(XMLNode* table)
{
    XMLNode* rows = appendRows(table);
    forEachSubsystem([&](long functionId, const FuncDataPLGfx&, long id) {
        const SubsistemaPLGfx* subsystem = m_diagram.GetSBById(id);
        if (!subsystem)
            return true;
        const QString pl = levelText(subsystem->GetPL());
        const QString channelsPFh = Format("%E", subsystem->GetChannelsPFh());
        const QString noBind = subsystem->GetPLDirectNoBind();
        const bool direct = subsystem->IsPLDirect();
        const auto det = [](bool isDirect) { return isDirect ? QStringLiteral("detDirect") : QStringLiteral("detSubItems"); };
        Row row(componentopsFields());
        row.set("oid", componentOid(id, functionId))
            .set("sfopoid", safetyFunctionOid(functionId))
            .text("name", QStringLiteral("%1 - %2").arg(id).arg(subsystem->GetName()))
            .set("catconditionsrelevant", direct ? QStringLiteral("0") : QStringLiteral("1"))
            .set("ccfscore", Format("%g", subsystem->GetCCF()))
            .set("ccfscoredet", subsystem->GetCCFFrom() == CCFFromDirect ? QStringLiteral("detDirect")
                                                                          : QStringLiteral("detMeasures"))
            .set("dcavg", Format("%f", subsystem->GetDCAvg() / 100))
            .set("dcavgdet", det(subsystem->GetDCFrom() == DCDirect))
            .text("dcavgdocumentation", subsystem->GetDCAvgReason())
            .set("mttfd", subsystemMTTFd(*subsystem))
            .set("mttfddet", det(subsystem->IsMTTFdDirect()))
            .set("pfh", Format("%E", subsystem->GetPFh()))
            .set("pldet", det(direct))
            .text("pldocumentation", subsystem->GetPLrReaso())
            .set("isplpfhbind", subsystem->IsPLPFhBinded() ? QStringLiteral("1") : QStringLiteral("0"))
            .set("pldirectnobind", QStringLiteral("pl") + (noBind == QLatin1String("-") ? QStringLiteral("N") : noBind.toUpper()))
            .set("catconditions", categoryConditions(*subsystem))
            .text("manufacturer", subsystem->GetManufacturer())
            .text("deviceid", subsystem->GetReference())
            .text("description", subsystem->GetDocumentation())
            .text("partno", subsystem->GetReference())
            .text("equipmentid", subsystem->GetReference())
            .set("functiontypes", functionTypes(m_diagram, id))
            .set("missiontime", Format("%g", subsystem->GetMT()))
            .set("cat", categoryText(subsystem->GetCategory()))
            .text("catdocumentation", subsystem->GetCatReasoning())
            .set("pldirectbindcal", pl)
            .set("plsubitemscal", pl)
            .set("plsubitemssimplecal", pl)
            .set("pfhsubitemscal", channelsPFh)
            .set("pfhsubitemssimplecal", channelsPFh);
        appendRow(rows, row);
        return true;
    });
    return 1;
}

// ---------------------------------------------------------------- ccfmeasureops

CSistemaProjectExporter::XMLNode* CSistemaProjectExporter::WriteCcfmeasureopsFields()
{
    return appendTable("ccfmeasureops", ccfmeasureopsFields());
}

int CSistemaProjectExporter::WriteCcfmeasureopsRows(XMLNode* table)
{
    XMLNode* rows = appendRows(table);
    return forEachSubsystem([&](long functionId, const FuncDataPLGfx&, long id) {
        SubsistemaPLGfx* subsystem = m_diagram.GetSBById(id);
        if (!subsystem)
            return true;
        for (int i = 0; i < subsystem->GetMeasuresCount(); ++i) {
            const CCFMeasure* measure = subsystem->GetMeasureAt(i);
            const QString oid = newUuid();
            if (oid.isEmpty())
                return false;
            Row row(ccfmeasureopsFields());
            row.set("oid", oid)
                .set("componentopoid", componentOid(id, functionId))
                .text("description", measure->GetDescription())
                .text("heading", measure->GetType())
                .set("score", Format("%f", measure->GetPoints()));
            appendRow(rows, row);
        }
        return true;
    }) ? 1 : 0;
}

// ---------------------------------------------------------------- channelops

CSistemaProjectExporter::XMLNode* CSistemaProjectExporter::WriteChannelopsFields()
{
    return appendTable("channelops", channelopsFields());
}

int CSistemaProjectExporter::WriteChannelopsRows(XMLNode* table)
{
    XMLNode* rows = appendRows(table);
    int written = 0;
    forEachSubsystem([&](long functionId, const FuncDataPLGfx&, long id) {
        if (m_diagram.SubsystemHasSF(id))
            for (int channel = 1; channel <= 3; ++channel)
                written = WriteChannelopsRow(rows, functionId, id, channel);
        return true;
    });
    return written;
}

int CSistemaProjectExporter::WriteChannelopsRow(XMLNode* rows, long safetyFunctionId, long subsystemId, int channel)
{
    static const char* const types[] = {"ch1", "ch2", "chTest"};
    Row row(channelopsFields());
    row.set("oid", QString::asprintf("00000000-0000-%04d-%04ld-%012ld", channel, subsystemId, safetyFunctionId))
        .set("channeltype", QString::fromLatin1(types[std::clamp(channel, 1, 3) - 1]))
        .set("componentopoid", componentOid(subsystemId, safetyFunctionId));
    appendRow(rows, row);
    return 1;
}
