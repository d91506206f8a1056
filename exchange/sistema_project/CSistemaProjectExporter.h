#pragma once

#include "exchange/sistema_project/DCMeasureRecord.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

class CMovrekDoc;
class IClock;
class IGuidSource;
namespace rapidxml {
template <class Ch> class xml_document;
template <class Ch> class xml_node;
} // namespace rapidxml
namespace PerformanceLevelCalculation {
class CPLDiagramData;
class FuncDataPLGfx;
class SCanalPLGfx;
class SubsistemaPLGfx;
} // namespace PerformanceLevelCalculation

// One export of the graphic PL model as a SISTEMA project file: eight tables, each its field
// list and one row per exported object, rows naming their parents by oid. The document is
// built in memory and written whole, so a build that fails leaves any file at the path as it
// was. The project and its safety functions keep the identifiers they are exported under:
// those made here are stored (and the project marked modified) once the file is written, and
// only when the project may be edited.
class CSistemaProjectExporter
{
public:
    using XMLNode = rapidxml::xml_node<char>;
    // Why WriteProjectFile answered FALSE.
    enum class Failure { None, AlreadyRun, NoPath, NothingToExport, TableNotBuilt, FileNotWritten };
    // A column of a table: its name, kind ("string", "integer", "float") and declared size,
    // and the value every row carries unless the row sets its own.
    struct Field
    {
        const char* name;
        const char* kind;
        int size;
        const char* value = "";
    };
    using FieldList = std::vector<Field>;
    // The four fields every table begins with (oid, versions, protection), then the table's own.
    static FieldList WithCommonFields(std::initializer_list<Field> own);
    // The library and device fields that the block, element and subsystem tables share.
    static const FieldList& DeviceFields();

    // The values of one row in field order, each the field's own until set.
    class Row
    {
    public:
        explicit Row(const FieldList& fields);
        // The field must be one of the table's.
        Row& set(const char* field, const QString& value);
        // A text the user wrote: SISTEMA holds no more of it than the field declares, so a
        // longer one is cut (the codes and numbers of set are the file's own and fit).
        Row& text(const char* field, const QString& value);
        const FieldList& fields() const { return m_fields; }
        const std::vector<QString>& values() const { return m_values; }
        // The fields whose text was cut, in the order set.
        const std::vector<const char*>& cutFields() const { return m_cut; }

    private:
        const Field* find(const char* field) const;

        const FieldList& m_fields;
        std::vector<QString> m_values;
        std::vector<const char*> m_cut;
    };

    // The clock dates the project row; the source makes the identifiers the project lacks.
    CSistemaProjectExporter(CMovrekDoc& document, PerformanceLevelCalculation::CPLDiagramData& diagram,
                            const IClock& clock, IGuidSource& guids);
    ~CSistemaProjectExporter();
    CSistemaProjectExporter(const CSistemaProjectExporter&) = delete;
    CSistemaProjectExporter& operator=(const CSistemaProjectExporter&) = delete;

    // Builds the whole document and writes it to the path; TRUE when every table was built
    // and the file written. Runs once per exporter.
    int WriteProjectFile(const QString& path);
    Failure GetFailure() const { return m_failure; }
    // The table that could not be built, for the message.
    QString GetFailedTable() const { return m_failedTable; }
    const std::vector<DCMeasureRecord>& GetDCMeasures() const { return m_dcMeasures; }
    // The fields, as "table.field", of which a text was longer than declared and was cut.
    const std::set<QString>& GetShortenedFields() const { return m_shortened; }

    void AddField(XMLNode* fields, const char* name, const char* kind, int size);
    // Ascending kind of subsystem (input, logic, output, none), ids of one kind in ascending order.
    void SortSubsystemsByType(std::list<long>& ids) const;

    // ---- the table writers, in file order: fields first (null is failure), then rows
    XMLNode* WriteProjectopsFields();
    int WriteProjectopsRows(XMLNode* table, QString& projectOid);
    XMLNode* WriteSFOpsSchema();
    int WriteSFOpsRows(XMLNode* table);
    XMLNode* WriteComponentopsFields();
    int WriteComponentOpsRows(XMLNode* table);
    XMLNode* WriteCcfmeasureopsFields();
    int WriteCcfmeasureopsRows(XMLNode* table);
    XMLNode* WriteChannelopsFields();
    int WriteChannelopsRows(XMLNode* table);
    int WriteChannelopsRow(XMLNode* rows, long safetyFunctionId, long subsystemId, int channel);
    XMLNode* WriteBlocopsFields();
    int WriteBlocopsRows(XMLNode* table);
    XMLNode* WriteElementopsFields();
    int WriteElementopsRows(XMLNode* table);
    XMLNode* WriteDcmeasureopsFields();
    int WriteDcmeasureopsRows(XMLNode* table);

private:
    using SubsystemVisit = std::function<bool(long safetyFunctionId, const PerformanceLevelCalculation::FuncDataPLGfx&,
                                              long subsystemId)>;
    using ChannelVisit = std::function<void(long safetyFunctionId, long subsystemId, int channel,
                                            const PerformanceLevelCalculation::SCanalPLGfx&)>;

    bool buildTables();
    XMLNode* appendTable(const char* name, const FieldList& fields);
    XMLNode* appendRows(XMLNode* table);
    void appendRow(XMLNode* rows, const Row& row);
    // Every safety function in ascending id, with its subsystem ids in export order; false
    // from the visit stops the walk and is the answer.
    bool forEachSubsystem(const SubsystemVisit& visit) const;
    // The channels written for the subsystems that a safety function uses, with their numbers.
    void forEachChannel(const ChannelVisit& visit) const;
    // A new identifier of the source; empty when it cannot make one.
    QString newUuid() const;
    // The identifier of the safety function in this export.
    QString safetyFunctionOid(long safetyFunctionId) const;
    void storeIdentifiers();

    CMovrekDoc& m_document;
    PerformanceLevelCalculation::CPLDiagramData& m_diagram;
    std::vector<DCMeasureRecord> m_dcMeasures;
    std::unique_ptr<rapidxml::xml_document<char>> m_xml;
    XMLNode* m_tables = nullptr;

    const IClock& m_clock;
    IGuidSource& m_guids;
    QString m_projectOid;
    bool m_projectOidIsNew = false;
    std::map<long, QString> m_sfOids;
    std::map<long, QString> m_newSFOids;
    Failure m_failure = Failure::None;
    QString m_failedTable;
    std::set<QString> m_shortened;
};
