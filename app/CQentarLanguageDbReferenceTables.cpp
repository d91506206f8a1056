// The reference tables of the language database: HRN scoring, hazards and measures,
// layout element types, ISO 13849-1, drives, collaborative robots and chemical agents.

#include "app/CQentarLanguageDb.h"

#include "platform/CppSQLite3Transaction.h"
#include "riskdata/AccessPointTypes.h"

#include <QDir>

namespace {
const QString MeasuresTable = QStringLiteral("MC_RIESGOS");
const QString ElementsTable = QStringLiteral("MATRIX_ELEMENTS");
const QString ByIdFilter = QStringLiteral("WHERE [ID]=? LIMIT 1");

VLBRow toVLBRow(const CppSQLite3Query& row)
{
    return {row.getIntField("ID"),      row.getStringField("EINECS"),         row.getStringField("CAS"),
            row.getStringField("Agente_Quimico"), row.getStringField("IB"),  row.getStringField("VLB"),
            row.getIntField("CodMuestreo"), row.getStringField("NOTAS"),     row.getStringField("FrasesR"),
            row.getIntField("ID_VLB")};
}

uint16_t elementType(const CppSQLite3Query& row)
{
    return uint16_t(row.getIntField("Id"));
}
} // namespace

// ---------------------------------------------------------------- HRN scoring

int CQentarLanguageDb::readFactors(const QString& context, const QString& base, const QString& idColumn,
                                   const FactorSink& add)
{
    int added = 0;
    if (m_opened)
        readTable(context, base, {}, {}, {}, [&](const CppSQLite3Query& row) {
            if (add(row.getIntField(idColumn), row.getStringField("Descripcion"), row.getFloatField("Coeficiente")))
                ++added;
        });
    return added;
}

int CQentarLanguageDb::GetStandardFactorMap(int factorId, const FactorSink& add)
{
    switch (factorId) {
    case 1:
        return GetFrequencyMap(add);
    case 2:
        return GetProbabilityMap(add);
    case 3:
        return GetPerdidaMap(add);
    case 4:
        return GetPersonasMap(add);
    default:
        return 0;
    }
}

int CQentarLanguageDb::GetFrequencyMap(const FactorSink& add)
{
    return readFactors("GetFrequencyMap error: ", "FE", "IDFrequencia", add);
}

int CQentarLanguageDb::GetPerdidaMap(const FactorSink& add)
{
    return readFactors("GetPerdidaMap error: ", "DPH", "IDPerdida", add);
}

int CQentarLanguageDb::GetPersonasMap(const FactorSink& add)
{
    return readFactors("GetPersonasMap error: ", "NP", "IDPersonas", add);
}

int CQentarLanguageDb::GetProbabilityMap(const FactorSink& add)
{
    return readFactors("GetProbabilityMap error: ", "LO", "IDProbabilidad", add);
}

int CQentarLanguageDb::GetHRNMap(const BandSink& add)
{
    int read = 0;
    if (m_opened)
        readTable("GetHRNMap error: ", "HRN", {}, {}, {}, [&](const CppSQLite3Query& row) {
            add(row.getIntField("IDHRN"), row.getStringField("Descripcion"), row.getFloatField("min"),
                row.getFloatField("max"), uint32_t(row.getIntField("Color")));
            ++read;
        });
    return read;
}

// ---------------------------------------------------------------- hazards, measures, norms and modes

std::map<int, hazardTypeItem> CQentarLanguageDb::GetHazardTypeMap()
{
    std::map<int, hazardTypeItem> types;
    if (m_opened)
        readTable("GetHazardTypeMap error: ", "TIPO_RIESGOS", {}, "[Tipo]", {}, [&](const CppSQLite3Query& row) {
            types.try_emplace(row.getIntField("Tipo"), hazardTypeItem{row.getIntField("Editable") != 0,
                                                                      row.getStringField("Descripcion")});
        });
    return types;
}

std::map<int, hazardItem> CQentarLanguageDb::GetRiskCodeMap()
{
    std::map<int, hazardItem> hazards;
    if (m_opened)
        readTable("GetRiskCodeMap error: ", "LISTADO_RIESGOS", {}, {}, {}, [&](const CppSQLite3Query& row) {
            hazards.try_emplace(row.getIntField("Codigo"),
                                hazardItem{row.getIntField("Tipo"), row.getStringField("Descripcion")});
        });
    return hazards;
}

std::map<int, correctiveMeasureItem> CQentarLanguageDb::GetMCForRiskType(int hazardType, int level)
{
    std::map<int, correctiveMeasureItem> measures;
    if (m_opened)
        readTable("GetMCForRiskType error: ", MeasuresTable, "WHERE ([Tipo]=? AND [Level]=? AND [Hide]=0)", "[ID]",
                  {hazardType, level}, [&](const CppSQLite3Query& row) {
                      measures.insert_or_assign(
                          row.getIntField("ID"),
                          correctiveMeasureItem{row.getIntField("Level"), row.getIntField("Root"),
                                                row.getIntField("Tipo"), row.getIntField("TipoOperacion"),
                                                row.getStringField("Descripcion"), row.getStringField("Operacion"),
                                                row.getStringField("Operacion2")});
                  });
    return measures;
}

std::map<int, QString> CQentarLanguageDb::GetMCOptionsByRoot(int root)
{
    std::map<int, QString> options;
    if (m_opened)
        readTable("GetMCOptionsByRoot error: ", MeasuresTable, "WHERE ([Root]=? AND [Hide]=0)", "[ID]", {root},
                  [&](const CppSQLite3Query& row) {
                      options.insert_or_assign(row.getIntField("ID"), row.getStringField("Descripcion"));
                  });
    return options;
}

int CQentarLanguageDb::OptionHasMoreOptions(int id)
{
    if (!m_opened)
        return 1;
    return hasRow("OptionHasMoreOptions error: ", MeasuresTable, "WHERE [Root] = ? AND [Hide] = 0", {id}) != 0;
}

std::map<int, QString> CQentarLanguageDb::GetMCDescriptionMap(int all)
{
    std::map<int, QString> descriptions;
    if (m_opened)
        readTable("GetMCDescriptionMap error: ", MeasuresTable, all ? QString() : "WHERE [Hide]=1", {}, {},
                  [&](const CppSQLite3Query& row) {
                      descriptions.try_emplace(row.getIntField("ID"), row.getStringField("Descripcion"));
                  });
    return descriptions;
}

CppSQLite3Query CQentarLanguageDb::GetMCOperationByID(int id, int withHidden)
{
    if (!m_opened)
        return {};
    return queryTable(MeasuresTable, withHidden ? "WHERE [ID]=?" : "WHERE [ID]=? AND [Hide]=0", {}, {id});
}

bool CQentarLanguageDb::readVisibleOption(const QString& context, int id, const RowReader& read)
{
    bool found = false;
    readRows(context, [&] { return GetMCOperationByID(id, 0); }, [&](const CppSQLite3Query& row) {
        if (!found)
            read(row);
        found = true;
    });
    return found;
}

int CQentarLanguageDb::GetOperationForOption(int id, int& operationType, QString& operation)
{
    int type = 0;
    const bool found = readVisibleOption("GetOperationForOption error: ", id, [&](const CppSQLite3Query& row) {
        type = operationType = row.getIntField("TipoOperacion");
        operation = row.getStringField("Operacion");
    });
    return found && type != 0;
}

int CQentarLanguageDb::GetOperation2ForOption(int id, QString& operation)
{
    int type = 0;
    const bool found = readVisibleOption("GetOperation2ForOption error: ", id, [&](const CppSQLite3Query& row) {
        type = row.getIntField("TipoOperacion");
        operation = row.getStringField("Operacion2");
    });
    return found && type != 0;
}

int CQentarLanguageDb::HasOperation(int id)
{
    if (!m_opened)
        return 0;
    return hasRow("HasOperation error: ", MeasuresTable, "WHERE [ID]=? AND ([Hide]=0 AND [Operacion] NOT NULL)", {id})
        > 0;
}

int CQentarLanguageDb::IsMCHidden(int id)
{
    if (!m_opened)
        return 1;
    return hasRow("IsMCHidden error: ", MeasuresTable, "WHERE [ID]= ? AND [Hide]=1", {id}) != 0;
}

std::map<int, NormativeEntry> CQentarLanguageDb::GetNormativeMap()
{
    std::map<int, NormativeEntry> norms;
    if (m_opened)
        readTable("GetNormativeMap error: ", "MC_NORM", {}, {}, {}, [&](const CppSQLite3Query& row) {
            norms.try_emplace(row.getIntField("MCId"),
                              NormativeEntry{row.getStringField("Descripcion"), row.getStringField("Norma")});
        });
    return norms;
}

int CQentarLanguageDb::GetModeDesc(int mode, QString& text)
{
    text.clear();
    return m_opened ? readDescription("GetModeDesc error: ", "MODOS", "WHERE [CodModo]=? LIMIT 1", {mode}, text) : 0;
}

int CQentarLanguageDb::GetPredefinedModes(IdTextList& modes)
{
    if (m_opened)
        readTable("GetPredefinedModes error: ", "MODOS", {}, "[CodModo]", {}, [&](const CppSQLite3Query& row) {
            modes.emplace_back(row.getIntField("CodModo"), row.getStringField("Descripcion"));
        });
    return int(modes.size());
}

std::map<uint16_t, QString> CQentarLanguageDb::GetAPTypes()
{
    return RisksAssessmentSpace::AccessPointTypeNames(
        [this](const QString& section, const QString& key, const QString& english) {
            QString text = english;
            GetUICtrlTxt(section, key, text);
            return text;
        });
}

// ---------------------------------------------------------------- layout element types

std::map<uint16_t, MatrixTableItem> CQentarLanguageDb::GetElementFunctionTypeMap()
{
    std::map<uint16_t, MatrixTableItem> types;
    if (m_opened)
        readTable("GetElementFunctionTypeMap error: ", ElementsTable, "WHERE [Deprecated]=0", {}, {},
                  [&](const CppSQLite3Query& row) {
                      if (row.getIntField("Id") < 1)
                          return;
                      types.insert_or_assign(elementType(row),
                                             MatrixTableItem{row.getIntField("Tipo"), row.getIntField("Codigo"),
                                                             row.getIntField("XLSColor"),
                                                             row.getIntField("IDBMPResource"),
                                                             row.getStringField("Descripcion"),
                                                             row.getStringField("Prefix")});
                  });
    return types;
}

int CQentarLanguageDb::GetAllMatrixElements(std::vector<MatrixElementRow>& rows)
{
    rows.clear();
    const QString table = tableName(ElementsTable);
    if (!m_opened || table.isEmpty())
        return 0;
    readSql("CElementDb::GetAllElements:",
            QStringLiteral("SELECT * FROM %1 WHERE [Deprecated]=0 AND Tipo>=0 ORDER BY Codigo").arg(table), {},
            [&](const CppSQLite3Query& row) {
                rows.push_back({row.getIntField("Id"), row.getIntField("Codigo"), row.getIntField("XLSColor"),
                                row.getIntField("Tipo"), row.getStringField("Descripcion")});
            });
    return 1;
}

int CQentarLanguageDb::readElementTypeNames(const QString& context, const QString& where, ElementTypeNames& names)
{
    if (!m_opened)
        return 0;
    readTable(context, ElementsTable, where, "[Descripcion]", {}, [&](const CppSQLite3Query& row) {
        names.insert_or_assign(elementType(row), row.getStringField("Descripcion"));
    });
    return !names.empty();
}

int CQentarLanguageDb::GetLayoutElementTypeNamesMap(ElementTypeNames& names)
{
    return readElementTypeNames("GetLayoutElementTypeNamesMap error: ", "WHERE [Tipo]<>-1 AND [Deprecated]=0", names);
}

int CQentarLanguageDb::GetLayoutElementTypeNamesMapForIOs(ElementTypeNames& names)
{
    return readElementTypeNames("GetLayoutElementTypeNamesMapForIOs error: ",
                                "WHERE [Tipo]=0 OR [Tipo]=1 AND [Deprecated]=0", names);
}

int CQentarLanguageDb::readElementTypeNameList(const QString& context, const QString& where,
                                               ElementTypeNameList& names)
{
    const QString table = tableName(ElementsTable);
    if (!m_opened || table.isEmpty())
        return 0;
    return readSql(context, QStringLiteral("SELECT [Descripcion],[Id] FROM %1 %2 ORDER BY [Descripcion]").arg(table, where),
                   {}, [&](const CppSQLite3Query& row) {
                       names.emplace_back(elementType(row), row.getStringField("Descripcion"));
                   });
}

int CQentarLanguageDb::GetLayoutElementTypeNamesOrdered(ElementTypeNameList& names)
{
    return readElementTypeNameList("GetLayoutElementTypeNamesOrdered error: ",
                                   "WHERE [Deprecated]=0 AND [Tipo]<>-1", names);
}

int CQentarLanguageDb::GetLayoutElementTypeNamesLstForIOsOrdered(ElementTypeNameList& names)
{
    return readElementTypeNameList("GetLayoutElementTypeNamesLstForIOsOrdered error: ",
                                   "WHERE [Deprecated]=0 AND [Tipo]=0 OR [Tipo]=1 OR [Tipo]=12", names);
}

int CQentarLanguageDb::UpdateMatrixElementData(const MatrixElementRow& row)
{
    const QString table = tableName(ElementsTable);
    if (!m_opened || table.isEmpty())
        return 0;
    // A change is written at once, as alone, not with the reads around it.
    stopReadingTogether();
    try {
        CppSQLite3Transaction transaction(m_db);
        CppSQLite3Statement statement = m_db.compileStatement(
            QStringLiteral("UPDATE %1 SET [Descripcion]=?, [Tipo]=?, [Codigo]=?, XLSColor=? WHERE [Id]=?;").arg(table));
        statement.bind({row.Descripcion, row.Tipo, row.Codigo, row.XLSColor, row.Id});
        const int changed = statement.execDML();
        statement.reset();
        transaction.commit();
        return changed == 1;
    } catch (const CppSQLite3Exception& e) {
        DisplayExceptionError("CQentarLanguageDb::UpdateMatrixElementData error: ", e);
        return 0;
    }
}

int CQentarLanguageDb::IsMatrixCodeInUse(int code)
{
    if (!m_opened)
        return 1;
    return hasRow("CQentarLanguageDb::IsCodeInUse:", ElementsTable, "WHERE [Codigo]=?", {code}) != 0;
}

// ---------------------------------------------------------------- Performance Level and risk graphs

std::map<int, QString> CQentarLanguageDb::GetPerformanceLevelMap()
{
    std::map<int, QString> levels;
    if (m_opened)
        readTable("GetPerformanceLevelMap error: ", "PERFORMANCE_LEVEL", {}, {}, {}, [&](const CppSQLite3Query& row) {
            levels.try_emplace(row.getIntField("Codigo"), row.getStringField("Descripcion"));
        });
    return levels;
}

int CQentarLanguageDb::GetCircuitCat(int category, QString& file)
{
    file.clear();
    return m_opened ? readTextField("GetCircuitCat error: ", "PL_CAT", ByIdFilter, {category}, "File", file) : 0;
}

QString CQentarLanguageDb::GetSchemaFileForCategory(int category, const QString& folder)
{
    QString file;
    if (!GetCircuitCat(category, file))
        return {};
    return QDir(folder).filePath(QStringLiteral("general_psmrs/") + QString(file).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

std::map<int, pathCategoryItem> CQentarLanguageDb::GetCategoryPathMap(int graphKind)
{
    static const char* const tables[] = {"PATH_CATEGORIAS", "PATH_CATEGORIAS_ANSI", "PATH_CATEGORIAS_SIL"};
    std::map<int, pathCategoryItem> paths;
    if (m_opened && graphKind >= 0 && graphKind < 3)
        readTable("GetCategoryPathMap error: ", tables[graphKind], {}, {}, {}, [&](const CppSQLite3Query& row) {
            paths.try_emplace(row.getIntField("ID"),
                              pathCategoryItem{row.getStringField("Clave"), row.getStringField("Descripcion")});
        });
    return paths;
}

int CQentarLanguageDb::Get1394CategoryItems(std::vector<Cat1394Data>& items)
{
    items.clear();
    if (m_opened)
        readTable("Get1394CategoryItems error: ", "EN-1394-10", {}, {}, {}, [&](const CppSQLite3Query& row) {
            items.push_back({row.getIntField("ID"), row.getStringField("Categoria"), row.getStringField("Requisitos"),
                             row.getStringField("Comportamiento"), row.getStringField("Principios"),
                             uint8_t(row.getIntField("MTTFd")), uint8_t(row.getIntField("DCavg")),
                             uint8_t(row.getIntField("CCF"))});
        });
    return int(items.size());
}

std::map<int, EN1394_C1_Item> CQentarLanguageDb::GetEN1394C1Map()
{
    std::map<int, EN1394_C1_Item> items;
    if (m_opened)
        readTable("GetEN1394C1Map error: ", "EN-1394-C1", {}, {}, {}, [&](const CppSQLite3Query& row) {
            items.try_emplace(row.getIntField("ID"),
                              EN1394_C1_Item{row.getStringField("Component"), row.getIntField("Valor"),
                                             uint8_t(row.getIntField("ValorAfectado"))});
        });
    return items;
}

std::map<int, EN1394_DCData> CQentarLanguageDb::GetEN1394DCMap()
{
    std::map<int, EN1394_DCData> items;
    if (m_opened)
        readTable("GetEN1394DCMap error: ", "EN-1394-E1", {}, {}, {}, [&](const CppSQLite3Query& row) {
            items.try_emplace(row.getIntField("ID"),
                              EN1394_DCData{row.getIntField("Tipo"), row.getIntField("DCStart"),
                                            row.getIntField("DCEnd"), row.getStringField("Descripcion"),
                                            row.getStringField("Dependencia"), row.getStringField("NotEnoughForPL")});
        });
    return items;
}

std::map<int, EN1394_CCF> CQentarLanguageDb::GetEN1394F1CCF()
{
    std::map<int, EN1394_CCF> items;
    if (m_opened)
        readTable("GetEN1394F1CCF error: ", "EN-1394-F1", {}, {}, {}, [&](const CppSQLite3Query& row) {
            items.try_emplace(row.getIntField("ID"), EN1394_CCF{row.getIntField("Tipo"), row.getStringField("Descripcion"),
                                                               row.getIntField("Puntos")});
        });
    return items;
}

// ---------------------------------------------------------------- drives, collaborative robots, substances

int CQentarLanguageDb::GetIEC61800Types(IdTextList& types)
{
    types.clear();
    if (m_opened)
        readTable("GetIEC61800Types error: ", "IEC-61800-5-2-TYPES", {}, "[Id]", {}, [&](const CppSQLite3Query& row) {
            types.emplace_back(row.getIntField("Id"), row.getStringField("Descripcion"));
        });
    return !types.empty();
}

std::map<int, IEC_61800_5_2> CQentarLanguageDb::GetIEC61800_5_2Map(const QString&)
{
    std::map<int, IEC_61800_5_2> functions;
    if (m_opened)
        readTable("GetIEC61800_5_2Map error: ", "IEC-61800-5-2", {}, "[Id]", {}, [&](const CppSQLite3Query& row) {
            functions.try_emplace(row.getIntField("Id"),
                                  IEC_61800_5_2{row.getStringField("NombreCorto"), row.getStringField("Nombre"),
                                                row.getStringField("Descripcion"), -1, row.getIntField("Flags")});
        });
    return functions;
}

int CQentarLanguageDb::GetISO15066Table(std::map<int, iso15066Entry>& table)
{
    table.clear();
    if (m_opened)
        readTable("GetISO15066Table error: ", "EN-15066", {}, "[Id]", {}, [&](const CppSQLite3Query& row) {
            const QString region = row.getStringField("BodyRegion");
            const QString area = row.getStringField("SpecificBodyArea");
            table.try_emplace(row.getIntField("Id"),
                              iso15066Entry{area.isEmpty() ? region : QStringLiteral("%1 - %2").arg(region, area),
                                            row.getFloatField("maxP"), row.getFloatField("maxF"),
                                            row.getFloatField("maxEnergy"), row.getFloatField("EffectiveMass"),
                                            row.getIntField("KConstant"), row.getIntField("maxPMul"),
                                            row.getIntField("maxFMul")});
        });
    return !table.empty();
}

int CQentarLanguageDb::RecordToVLAEDECRow(const CppSQLite3Query& query, VLAEDECRow& row)
{
    if (query.isNull() || query.eof())
        return 0;
    row.ID = query.getIntField("ID");
    row.Agente_Quimico = query.getStringField("Agente_Quimico");
    row.FrasesR = query.getStringField("FrasesR");
    row.EINECS = query.getStringField("EINECS");
    row.CAS = query.getStringField("CAS");
    row.NOTAS = query.getStringField("NOTAS");
    row.CM = query.getIntField("CM");
    row.VLB = query.getIntField("VLB");
    row.ID_VLB = query.getIntField("ID_VLB");
    row.CancerCod = query.getIntField("CancerCod");
    row.MutagenCod = query.getIntField("MutagenCod");
    row.VLA_ED_ppm = query.getFloatField("VLA-ED_ppm");
    row.VLA_ED_mg_m3 = query.getFloatField("VLA-ED_mg_m3");
    row.VLA_EC_ppm = query.getFloatField("VLA-EC_ppm");
    row.VLA_EC_mg_m3 = query.getFloatField("VLA-EC_mg_m3");
    return 1;
}

std::map<int, VLAEDECRow> CQentarLanguageDb::GetVLAEDTable(const QString& where, const QVariantList& params)
{
    std::map<int, VLAEDECRow> agents;
    readTable("CQentarLanguageDb::GetVLAEDTable error: ", "VLA-ED-EC", where, {}, params,
              [&](const CppSQLite3Query& query) {
                  VLAEDECRow row;
                  RecordToVLAEDECRow(query, row);
                  agents.try_emplace(row.ID, row);
              });
    return agents;
}

int CQentarLanguageDb::GetVLAEDECRow(int id, VLAEDECRow& row)
{
    bool found = false;
    readRows("GetVLAEDECRow error: ", [&] { return GetRecordDataFromTableById("VLA-ED-EC", id); },
             [&](const CppSQLite3Query& query) {
                 if (!found)
                     found = RecordToVLAEDECRow(query, row);
             });
    return found;
}

int CQentarLanguageDb::GetVLBRow(int id, VLBRow& row)
{
    bool found = false;
    readRows("GetVLBRow error: ", [&] { return GetRecordDataFromTableById("VLB", id); },
             [&](const CppSQLite3Query& query) {
                 if (found)
                     return;
                 row = toVLBRow(query);
                 row.ID = id;
                 found = true;
             });
    return found;
}

int CQentarLanguageDb::GetVLBRecordsById(int vlbId, std::map<int, VLBRow>& rows)
{
    rows.clear();
    if (m_opened)
        readTable("GetVLBRecordsById error: ", "VLB", "WHERE [ID_VLB]=?", {}, {vlbId}, [&](const CppSQLite3Query& row) {
            rows.insert_or_assign(row.getIntField("ID"), toVLBRow(row));
        });
    return int(rows.size());
}

int CQentarLanguageDb::GetPSMRSDescByCode(int functionCode, QString& text)
{
    return m_opened ? readDescription("GetPSMRSDescByCode error: ", "PSMRS_CODES", "WHERE [IDFuncion]=? LIMIT 1",
                                      {functionCode}, text)
                    : 0;
}

std::map<int, dbTableColumnItem> CQentarLanguageDb::GetTableColumnItemsMap()
{
    std::map<int, dbTableColumnItem> columns;
    if (m_opened)
        readTable("GetTableColumnItemsMap error: ", "ColTabla", {}, {}, {}, [&](const CppSQLite3Query& row) {
            dbTableColumnItem column;
            column.Tipo = row.getIntField("Tipo");
            column.NomCol = row.getStringField("NomCol");
            column.HRNi = row.getIntField("HRNi") != 0;
            column.HRNf = row.getIntField("HRNf") != 0;
            column.HRNGap = row.getIntField("HRNGap") != 0;
            columns.try_emplace(row.getIntField("ID"), column);
        });
    return columns;
}
