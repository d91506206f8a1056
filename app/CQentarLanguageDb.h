#pragma once

#include "services/IAppInterface.h"
#include "app/ZubLanguage.h"
#include "platform/CEventLoopTurn.h"
#include "platform/CppSQLite3DB.h"
#include "platform/CppSQLite3Exception.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

struct sqlite3_stmt;

// The language database of the user's language: UI texts by section and key, menu texts,
// the numeric string table and the translated reference tables of the norms. Every table
// exists once per language and is named "[<BASE>_<LC>]". Table, section and column names
// come from the program and must be plain names; keys, ids and every other value are bound
// parameters. A WHERE clause or order list passed in is SQL written by the program, with
// `?` for its values.
class CQentarLanguageDb
{
public:
    // Receives one factor of an HRN factor table; gives whether it was added (an id
    // already held is refused).
    using FactorSink = std::function<bool(int id, const QString& description, double factor)>;
    // Receives one HRN band; gives whether it was added.
    using BandSink = std::function<bool(int id, const QString& description, double min, double max, uint32_t color)>;
    using IdTextList = std::vector<std::pair<int, QString>>;
    using ElementTypeNames = std::map<uint16_t, QString>;
    using ElementTypeNameList = std::vector<std::pair<uint16_t, QString>>;

    CQentarLanguageDb() = default;
    ~CQentarLanguageDb();
    CQentarLanguageDb(const CQentarLanguageDb&) = delete;
    CQentarLanguageDb& operator=(const CQentarLanguageDb&) = delete;

    // ---- lifecycle
    // Opens the user's copy of the language's file, or of English when the language has none
    // (the record's code then becomes "EN"); 1 when a database is open afterwards.
    int Open(ZubLanguage& language);
    int Open(const QString& path);
    int Close();
    bool IsOpened() const { return m_opened; }
    QString GetLanguage() const { return m_language; }
    // The file open, or last opened.
    QString GetPath() const { return m_path; }

    // While one lives, this connection's reads are one read of the file: a window being built
    // looks a hundred texts and more up, and each read alone takes and leaves the file's lock
    // and checks its journal. Other connections see no difference, but their changes wait for
    // the last one to end (they cannot commit meanwhile): it spans no step that waits for the
    // user.
    class ReadTogether
    {
    public:
        explicit ReadTogether(CQentarLanguageDb& db);
        ~ReadTogether();
        ReadTogether(const ReadTogether&) = delete;
        ReadTogether& operator=(const ReadTogether&) = delete;

    private:
        CQentarLanguageDb& m_db;
    };

    // ---- texts and menus
    // 1 and the text of the key, else 0 with the caller's (English) text left in place.
    int GetUICtrlTxt(const QString& section, const QString& key, QString& text);
    // From the main menu table; 1 only when a row matched.
    int GetMnuTxt(int id, int position, QString& text, int rootMenu);
    // From a section's menu table; 1 whenever the database is open.
    int GetMnuTxt(const QString& section, int id, int position, QString& text, int rootMenu);
    QHash<int, QString> GetUIStringMap();

    // ---- generic readers (a table is a base name; the language code is appended)
    CppSQLite3Query GetRecordsFromTable(const QString& table, const QString& where = {}, const QString& orderBy = {},
                                        const QVariantList& params = {});
    CppSQLite3Query GetRecordDataFromTableById(const QString& table, int id);
    CppSQLite3Query GetDistinctRecordsFromTable(const QString& table, const QString& column);
    // The distinct integer values of a norm table's column, ascending, NULLs left out; none
    // when the database is closed or the read fails.
    std::vector<int> GetDistinctIntValues(const QString& table, const QString& column);
    // Runs the SQL as given; failures reach the caller.
    CppSQLite3Query ExecuteQuery(const QString& sql, const QVariantList& params = {});
    int GetDescByID(const QString& table, const QString& idColumn, int id, QString& text);
    int GetGenericDescription(int id, const QString& idColumn, const QString& table, QString& text);
    int GetDescByStringID(const QString& table, const QString& idColumn, const QString& id, QString& text);
    int GetStrFieldByID(int id, const QString& table, const QString& column, QString& text);
    int GetDescAndFactorByID(const QString& table, const QString& idColumn, int id, std::pair<double, QString>& value);
    int TableExists(const QString& table);
    int ColumnExists(const QString& table, const QString& column);

    // The table query shared by the language and users databases: the table as written in
    // SQL, an optional WHERE clause and order list. A failure shows the error box and gives
    // an empty query, which readers take as no rows.
    static CppSQLite3Query QueryAllRecordsOnTable(CppSQLite3DB& db, const QString& table, const QString& where,
                                                  const QString& orderBy, const QVariantList& params = {});
    static void DisplayExceptionError(const QString& context, const CppSQLite3Exception& e);

    // ---- HRN scoring
    int GetFrequencyMap(const FactorSink& add);
    int GetPerdidaMap(const FactorSink& add);
    int GetPersonasMap(const FactorSink& add);
    int GetProbabilityMap(const FactorSink& add);
    int GetHRNMap(const BandSink& add);
    // The table of standard factor 1 to 4 (frequency, probability, loss, persons); 0 rows
    // for another id.
    int GetStandardFactorMap(int factorId, const FactorSink& add);

    // ---- hazards, measures, norms and modes
    std::map<int, hazardTypeItem> GetHazardTypeMap();
    std::map<int, hazardItem> GetRiskCodeMap();
    std::map<int, correctiveMeasureItem> GetMCForRiskType(int hazardType, int level);
    std::map<int, QString> GetMCOptionsByRoot(int root);
    int OptionHasMoreOptions(int id);
    std::map<int, QString> GetMCDescriptionMap(int all);
    CppSQLite3Query GetMCOperationByID(int id, int withHidden);
    int GetOperationForOption(int id, int& operationType, QString& operation);
    int GetOperation2ForOption(int id, QString& operation);
    int HasOperation(int id);
    int IsMCHidden(int id);
    std::map<int, NormativeEntry> GetNormativeMap();
    int GetModeDesc(int mode, QString& text);
    int GetPredefinedModes(IdTextList& modes);
    std::map<uint16_t, QString> GetAPTypes();

    // ---- layout element types
    std::map<uint16_t, MatrixTableItem> GetElementFunctionTypeMap();
    int GetAllMatrixElements(std::vector<MatrixElementRow>& rows);
    int GetLayoutElementTypeNamesMap(ElementTypeNames& names);
    int GetLayoutElementTypeNamesMapForIOs(ElementTypeNames& names);
    int GetLayoutElementTypeNamesOrdered(ElementTypeNameList& names);
    int GetLayoutElementTypeNamesLstForIOsOrdered(ElementTypeNameList& names);
    int UpdateMatrixElementData(const MatrixElementRow& row);
    int IsMatrixCodeInUse(int code);

    // ---- Performance Level and risk graphs
    std::map<int, QString> GetPerformanceLevelMap();
    int GetCircuitCat(int category, QString& file);
    QString GetSchemaFileForCategory(int category, const QString& folder);
    std::map<int, pathCategoryItem> GetCategoryPathMap(int graphKind);
    int Get1394CategoryItems(std::vector<Cat1394Data>& items);
    std::map<int, EN1394_C1_Item> GetEN1394C1Map();
    std::map<int, EN1394_DCData> GetEN1394DCMap();
    std::map<int, EN1394_CCF> GetEN1394F1CCF();

    // ---- drives, collaborative robots, substances, others
    int GetIEC61800Types(IdTextList& types);
    std::map<int, IEC_61800_5_2> GetIEC61800_5_2Map(const QString& unused = {});
    int GetISO15066Table(std::map<int, iso15066Entry>& table);
    std::map<int, VLAEDECRow> GetVLAEDTable(const QString& where = {}, const QVariantList& params = {});
    int GetVLAEDECRow(int id, VLAEDECRow& row);
    int GetVLBRow(int id, VLBRow& row);
    int GetVLBRecordsById(int vlbId, std::map<int, VLBRow>& rows);
    int GetPSMRSDescByCode(int functionCode, QString& text);
    std::map<int, dbTableColumnItem> GetTableColumnItemsMap();
    // The current row as chemical-agent limits; 0 at the end of the rows.
    static int RecordToVLAEDECRow(const CppSQLite3Query& query, VLAEDECRow& row);

private:
    using RowReader = std::function<void(const CppSQLite3Query&)>;

    // "[<base>_<LC>]", or empty (with a trace line) for a name that may not stand in SQL.
    QString tableName(const QString& base) const;
    CppSQLite3Query queryTable(const QString& base, const QString& where = {}, const QString& orderBy = {},
                               const QVariantList& params = {});
    // Reads every row of a table query, or of a full SQL text, and gives false after showing
    // the error box of a failed read; the rows before the failure stay read.
    bool readTable(const QString& context, const QString& base, const QString& where, const QString& orderBy,
                   const QVariantList& params, const RowReader& read);
    bool readSql(const QString& context, const QString& sql, const QVariantList& params, const RowReader& read);
    bool readRows(const QString& context, const std::function<CppSQLite3Query()>& run, const RowReader& read);
    // 1 when the table query finds a row, 0 when not, -1 after a failed read.
    int hasRow(const QString& context, const QString& base, const QString& where, const QVariantList& params);
    int readFactors(const QString& context, const QString& base, const QString& idColumn, const FactorSink& add);
    // The text of a column (or the Descripcion) of the first row found.
    int readTextField(const QString& context, const QString& base, const QString& where, const QVariantList& params,
                      const QString& column, QString& text);
    int readDescription(const QString& context, const QString& base, const QString& where, const QVariantList& params,
                        QString& text);
    int readDescriptionById(const QString& context, const QString& base, const QString& idColumn, const QVariant& id,
                            QString& text);
    // The first row of a visible corrective-measure option.
    bool readVisibleOption(const QString& context, int id, const RowReader& read);
    int readElementTypeNames(const QString& context, const QString& where, ElementTypeNames& names);
    int readElementTypeNameList(const QString& context, const QString& where, ElementTypeNameList& names);

    QString m_path;
    bool m_opened = false;
    CppSQLite3DB m_db;
    QString m_language;
    // Recursive: a row reader may look another text up. It guards the texts too.
    std::recursive_mutex m_readLock;

    // The texts of a control table looked up so far. Each is read by its key from the table's
    // index (the first window asks some hundred of the tables' thousands of rows), or, in a table
    // whose keys have no index, from the whole table read at its first lookup.
    struct ControlTexts
    {
        QHash<QString, QString> found;
        // Keys looked up and not in the table.
        QSet<QString> absent;
        // Every row read: a key not found is absent.
        bool whole = false;
    };
    // The text of the key, or none when it is not in the table or the table could not be read
    // (its error box shown; the table is read again at the next lookup).
    std::optional<QString> controlText(const QString& section, const QString& key);
    enum class KeyLookup { Found, Absent, NotByKey };
    // Reads the key's row into texts; NotByKey when the table cannot be searched by its index.
    KeyLookup readControlText(const QString& section, const QString& key, ControlTexts& texts);
    // The menu tables, each read whole at its first lookup. Null after a failed read, which is
    // tried again at the next lookup.
    using MenuKey = std::tuple<int, int, int>; // id, position, root menu
    // Every row of the table; false when it could not be read.
    bool readWholeTable(const QString& context, const QString& base, const RowReader& readRow);
    const std::map<MenuKey, QString>* menuTexts(const QString& section);
    // Forgotten whenever another database is opened, this one closed or its file changed.
    void forgetChangedTexts();
    void forgetTexts();
    std::map<QString, ControlTexts> m_controlTexts;
    // Each control table's lookup by key, compiled at its first lookup; finalized before the
    // connection closes.
    std::map<QString, sqlite3_stmt*> m_textLookups;
    std::map<QString, std::map<MenuKey, QString>> m_menuTexts;
    // The file's state the texts were read in: what other connections committed, what this one
    // changed.
    std::pair<int, qint64> m_textsVersion{-1, -1};
    // PRAGMA data_version on the connection; finalized before the connection closes.
    sqlite3_stmt* m_dataVersion = nullptr;
    CEventLoopTurn m_versionCheckTurn;
    // ReadTogether objects alive, and whether the outermost began the connection's transaction
    // (one the connection was in already is not ended by it).
    int m_readsTogether = 0;
    bool m_readTogetherBegun = false;
    void beginReadTogether();
    void endReadTogether();
    // Ends the transaction of the reads together, which read on each alone then.
    void stopReadingTogether();
    void closeConnection();
};

// The process's language database (the one the application opens at start-up).
CQentarLanguageDb& GetLanguageDb();
