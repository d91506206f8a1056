#include "app/CQentarLanguageDb.h"

#include "services/IAppInterface.h"
#include "platform/CppSQLite3WorkBound.h"
#include "platform/MessageBoxStyles.h"

#include <QFileInfo>
#include <sqlite3.h>
#include <QtDebug>

#include <algorithm>

namespace {
const QString MenuTable = QStringLiteral("MOVREK_MNU");
const QString StringTable = QStringLiteral("MOVREK_STRTABLE");

// The user's copy of the language's database, made from the program's at first use, so
// the program folder is never written; empty when there is none.
QString languageDbCopy(const QString& fileName)
{
    const IAppInterface* app = IAppInterface::instance();
    return app ? app->GetUserDataStores().FileCopy(QStringLiteral("databases/") + fileName) : QString();
}

bool isLanguageCode(const QString& code)
{
    if (code.isEmpty())
        return false;
    for (const QChar c : code) {
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
    }
    return true;
}

QString databaseFileName(const QString& code)
{
    return (QStringLiteral("movrekdata_") + code + QStringLiteral(".db")).toUpper();
}

void showBox(const QString& prompt, unsigned style)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(prompt, style);
    else
        qWarning().noquote() << prompt;
}
} // namespace

CQentarLanguageDb& GetLanguageDb()
{
    static CQentarLanguageDb db;
    return db;
}

CQentarLanguageDb::~CQentarLanguageDb()
{
    m_path.clear();
    m_opened = false;
    closeConnection();
}

// ---------------------------------------------------------------- lifecycle

int CQentarLanguageDb::Open(ZubLanguage& language)
{
    QString code = language.code.left(2);
    if (!isLanguageCode(code))
        qDebug().noquote() << QStringLiteral("\nCQentarLanguageDb::Open: refused language code '%1'").arg(language.code);
    const QString fileName = databaseFileName(code);
    QString path = isLanguageCode(code) ? languageDbCopy(fileName) : QString();
    if (path.isEmpty()) {
        showBox(QStringLiteral("ERROR: The file '%1' containing the current specified language is not located in the "
                               "'databases' application directory.\nThe program will use english language by default, "
                               "please change your language setting.")
                    .arg(fileName),
                MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        code = QStringLiteral("EN");
        language.code = code;
        path = languageDbCopy(databaseFileName(code));
    }
    if (!Open(path)) {
        showBox(QStringLiteral("ERROR: The database containing the default language is not found."),
                MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return 0;
    }
    m_language = code;
    return 1;
}

int CQentarLanguageDb::Open(const QString& path)
{
    if (m_opened && path == m_path)
        return 1;
    if (m_opened) {
        m_opened = false;
        closeConnection();
    }
    forgetTexts();
    if (!QFileInfo(path).isReadable())
        return 0;
    try {
        m_db.open(path, CppSQLite3DB::OpenReadWrite | CppSQLite3DB::OpenFullMutex);
        // Reading the schema now turns a damaged file into one failed open rather than an
        // error box on every text lookup.
        m_db.execScalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const CppSQLite3Exception& e) {
        closeConnection();
        DisplayExceptionError(QStringLiteral("Open language database error: "), e);
        return 0;
    }
    m_opened = true;
    m_path = path;
    return 1;
}

int CQentarLanguageDb::Close()
{
    if (!m_opened)
        return 0;
    m_opened = false;
    closeConnection();
    forgetTexts();
    return 1;
}

CQentarLanguageDb::ReadTogether::ReadTogether(CQentarLanguageDb& db)
    : m_db(db)
{
    m_db.beginReadTogether();
}

CQentarLanguageDb::ReadTogether::~ReadTogether()
{
    m_db.endReadTogether();
}

void CQentarLanguageDb::beginReadTogether()
{
    const std::lock_guard lock(m_readLock);
    sqlite3* connection = m_db.handle();
    // A deferred transaction: the file's lock is taken at the first read and kept to the end.
    if (m_readsTogether++ == 0 && connection && sqlite3_get_autocommit(connection))
        m_readTogetherBegun = sqlite3_exec(connection, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void CQentarLanguageDb::endReadTogether()
{
    const std::lock_guard lock(m_readLock);
    if (--m_readsTogether == 0)
        stopReadingTogether();
}

void CQentarLanguageDb::stopReadingTogether()
{
    const std::lock_guard lock(m_readLock);
    if (!std::exchange(m_readTogetherBegun, false))
        return;
    // Only reads were made in it (a change stops it first): ending it cannot lose anything.
    sqlite3* connection = m_db.handle();
    if (connection && !sqlite3_get_autocommit(connection)
        && sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void CQentarLanguageDb::closeConnection()
{
    // A transaction ends with its connection.
    m_readTogetherBegun = false;
    sqlite3_finalize(m_dataVersion);
    m_dataVersion = nullptr;
    for (const auto& [section, lookup] : m_textLookups)
        sqlite3_finalize(lookup);
    m_textLookups.clear();
    m_db.close();
}

void CQentarLanguageDb::forgetTexts()
{
    const std::lock_guard lock(m_readLock);
    m_controlTexts.clear();
    m_menuTexts.clear();
    m_textsVersion = {-1, -1};
}

void CQentarLanguageDb::forgetChangedTexts()
{
    // What this connection changed is counted in memory and checked at every lookup. What other
    // connections committed takes a shared lock on the file to learn: asked once per turn of the
    // event loop, as a window being built looks hundreds of texts up in one turn. Compiled once;
    // without an answer the texts are read again rather than kept as they may have changed.
    sqlite3* connection = m_db.handle();
    if (!m_dataVersion && connection
        && sqlite3_prepare_v2(connection, "PRAGMA data_version", -1, &m_dataVersion, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_dataVersion);
        m_dataVersion = nullptr;
    }
    std::pair<int, qint64> version{m_textsVersion.first, -1};
    if (m_dataVersion) {
        if (version.first < 0 || m_versionCheckTurn.FirstOfTurn()) {
            version.first = -1;
            if (sqlite3_step(m_dataVersion) == SQLITE_ROW)
                version.first = sqlite3_column_int(m_dataVersion, 0);
            sqlite3_reset(m_dataVersion);
        }
        version.second = qint64(sqlite3_total_changes64(connection));
    } else {
        version.first = -1;
    }
    if (version != m_textsVersion || version.first < 0) {
        m_controlTexts.clear();
        m_menuTexts.clear();
    }
    m_textsVersion = version;
}

// ---------------------------------------------------------------- table query

CppSQLite3Query CQentarLanguageDb::QueryAllRecordsOnTable(CppSQLite3DB& db, const QString& table,
                                                         const QString& where, const QString& orderBy,
                                                         const QVariantList& params)
{
    if (table.isEmpty())
        return {};
    const QString sql = orderBy.isEmpty() ? QStringLiteral("SELECT * FROM %1 %2;").arg(table, where)
                                          : QStringLiteral("SELECT * FROM %1 %2 ORDER BY %3;").arg(table, where, orderBy);
    try {
        return db.execQuery(sql, params);
    } catch (const CppSQLite3Exception& e) {
        DisplayExceptionError(QStringLiteral("QueryAllRecordsOnTable error:\nQuery: '%1'\nExtended error code: %2")
                                  .arg(sql)
                                  .arg(db.extendedErrorCode()),
                              e);
        return {};
    }
}

void CQentarLanguageDb::DisplayExceptionError(const QString& context, const CppSQLite3Exception& e)
{
    showBox(e.displayText(context), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

QString CQentarLanguageDb::tableName(const QString& base) const
{
    if (!CppSQLite3DB::isPlainName(base) || !isLanguageCode(m_language)) {
        qDebug().noquote() << QStringLiteral("\nCQentarLanguageDb: refused table name '%1_%2'").arg(base, m_language);
        return {};
    }
    return QStringLiteral("[%1_%2]").arg(base, m_language);
}

CppSQLite3Query CQentarLanguageDb::queryTable(const QString& base, const QString& where, const QString& orderBy,
                                              const QVariantList& params)
{
    return QueryAllRecordsOnTable(m_db, tableName(base), where, orderBy, params);
}

bool CQentarLanguageDb::readRows(const QString& context, const std::function<CppSQLite3Query()>& run,
                                 const RowReader& read)
{
    // Modules look their texts up from the threads that load them.
    const std::lock_guard lock(m_readLock);
    try {
        CppSQLite3Query query = run();
        if (query.isNull())
            return true;
        for (; !query.eof(); query.nextRow())
            read(query);
        return true;
    } catch (const CppSQLite3Exception& e) {
        DisplayExceptionError(context, e);
        return false;
    }
}

bool CQentarLanguageDb::readTable(const QString& context, const QString& base, const QString& where,
                                  const QString& orderBy, const QVariantList& params, const RowReader& read)
{
    return readRows(context, [&] { return queryTable(base, where, orderBy, params); }, read);
}

bool CQentarLanguageDb::readSql(const QString& context, const QString& sql, const QVariantList& params,
                                const RowReader& read)
{
    return readRows(context, [&] { return m_db.execQuery(sql, params); }, read);
}

int CQentarLanguageDb::hasRow(const QString& context, const QString& base, const QString& where,
                              const QVariantList& params)
{
    bool found = false;
    const bool ok = readTable(context, base, where, {}, params, [&](const CppSQLite3Query&) { found = true; });
    return ok ? int(found) : -1;
}

// ---------------------------------------------------------------- texts and menus

int CQentarLanguageDb::GetUICtrlTxt(const QString& section, const QString& key, QString& text)
{
    if (!m_opened)
        return 0;
    const std::lock_guard lock(m_readLock);
    const std::optional<QString> found = controlText(section, key);
    if (!found) {
        qDebug().noquote() << QStringLiteral("\nGetUICtrlTxt: Failed for %1 on table [%2]").arg(key, section);
        return 0;
    }
    text = *found;
    return 1;
}

int CQentarLanguageDb::GetMnuTxt(int id, int position, QString& text, int rootMenu)
{
    if (!m_opened)
        return 0;
    const std::lock_guard lock(m_readLock);
    const std::map<MenuKey, QString>* texts = menuTexts(MenuTable);
    const auto found = texts ? texts->find({id, position, rootMenu}) : std::map<MenuKey, QString>::const_iterator();
    if (!texts || found == texts->cend())
        return 0;
    text = found->second;
    return 1;
}

int CQentarLanguageDb::GetMnuTxt(const QString& section, int id, int position, QString& text, int rootMenu)
{
    if (!m_opened)
        return 0;
    const std::lock_guard lock(m_readLock);
    const std::map<MenuKey, QString>* texts = menuTexts(section);
    if (texts)
        if (const auto found = texts->find({id, position, rootMenu}); found != texts->cend())
            text = found->second;
    return 1;
}

bool CQentarLanguageDb::readWholeTable(const QString& context, const QString& base, const RowReader& readRow)
{
    // A table that could not be queried (its error box shown) is no table without rows.
    bool queried = false;
    const bool readAll = readRows(
        context,
        [&] {
            CppSQLite3Query query = queryTable(base);
            queried = !query.isNull();
            return query;
        },
        readRow);
    return readAll && queried;
}

std::optional<QString> CQentarLanguageDb::controlText(const QString& section, const QString& key)
{
    forgetChangedTexts();
    ControlTexts& cached = m_controlTexts[section];
    if (const auto found = cached.found.constFind(key); found != cached.found.cend())
        return *found;
    if (cached.whole || cached.absent.contains(key))
        return std::nullopt;
    switch (readControlText(section, key, cached)) {
    case KeyLookup::Found:
        return cached.found.value(key);
    case KeyLookup::Absent:
        cached.absent.insert(key);
        return std::nullopt;
    case KeyLookup::NotByKey:
        break;
    }
    QHash<QString, QString> texts;
    // A key that stands twice keeps its first row, as a lookup of the key would find it.
    const bool read = readWholeTable(QStringLiteral("GetUICtrlTxt error: "), section, [&](const CppSQLite3Query& row) {
        const QString rowKey = row.getStringField(QStringLiteral("CtrlID"));
        if (!texts.contains(rowKey))
            texts.insert(rowKey, row.getStringField(QStringLiteral("Descripcion")));
    });
    if (!read) {
        m_controlTexts.erase(section);
        return std::nullopt;
    }
    ControlTexts& whole = m_controlTexts[section];
    whole.found = std::move(texts);
    whole.absent.clear();
    whole.whole = true;
    if (const auto found = whole.found.constFind(key); found != whole.found.cend())
        return *found;
    return std::nullopt;
}

CQentarLanguageDb::KeyLookup CQentarLanguageDb::readControlText(const QString& section, const QString& key,
                                                                ControlTexts& texts)
{
    sqlite3_stmt*& lookup = m_textLookups[section];
    if (!lookup) {
        const QString table = tableName(section);
        // In the order a whole read meets the rows: a key that stands twice gives its first.
        const QByteArray sql =
            QStringLiteral("SELECT CtrlID, Descripcion FROM %1 WHERE CtrlID = ?1 ORDER BY rowid").arg(table).toUtf8();
        if (table.isEmpty() || sqlite3_prepare_v2(m_db.handle(), sql.constData(), int(sql.size()), &lookup, nullptr) != SQLITE_OK) {
            sqlite3_finalize(lookup);
            lookup = nullptr;
            return KeyLookup::NotByKey;
        }
    }
    const QByteArray wanted = key.toUtf8();
    KeyLookup result = KeyLookup::Absent;
    if (sqlite3_bind_text(lookup, 1, wanted.constData(), int(wanted.size()), SQLITE_STATIC) != SQLITE_OK)
        result = KeyLookup::NotByKey;
    try {
        int step = SQLITE_DONE;
        while (result == KeyLookup::Absent && (step = CppSQLite3WorkBound::step(lookup)) == SQLITE_ROW) {
            CppSQLite3WorkBound::requireRowWithinBound(lookup);
            // The column's own collation may find keys that differ in case; the texts' keys are
            // exact.
            const auto* rowKey = reinterpret_cast<const char*>(sqlite3_column_text(lookup, 0));
            if (QByteArrayView(rowKey, sqlite3_column_bytes(lookup, 0)) != wanted)
                continue;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(lookup, 1));
            texts.found.insert(key, text ? QString::fromUtf8(text, sqlite3_column_bytes(lookup, 1)) : QString());
            result = KeyLookup::Found;
        }
        if (step != SQLITE_ROW && step != SQLITE_DONE)
            result = KeyLookup::NotByKey;
    } catch (const CppSQLite3Exception&) {
        result = KeyLookup::NotByKey;
    } catch (const std::bad_alloc&) {
        result = KeyLookup::NotByKey;
    }
    // Without an index on the keys every lookup would scan the table: it is read whole once.
    if (sqlite3_stmt_status(lookup, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1) > 0)
        result = KeyLookup::NotByKey;
    sqlite3_reset(lookup);
    sqlite3_clear_bindings(lookup);
    if (result == KeyLookup::NotByKey)
        texts.found.remove(key);
    return result;
}

const std::map<CQentarLanguageDb::MenuKey, QString>* CQentarLanguageDb::menuTexts(const QString& section)
{
    forgetChangedTexts();
    if (const auto cached = m_menuTexts.find(section); cached != m_menuTexts.end())
        return &cached->second;
    std::map<MenuKey, QString> texts;
    if (!readWholeTable(QStringLiteral("GetMnuTxt error: "), section, [&](const CppSQLite3Query& row) {
            texts.try_emplace({row.getIntField(QStringLiteral("Id")), row.getIntField(QStringLiteral("Position")),
                               row.getIntField(QStringLiteral("RootMenu"))},
                              row.getStringField(QStringLiteral("Descripcion")));
        }))
        return nullptr;
    return &m_menuTexts.emplace(section, std::move(texts)).first->second;
}

QHash<int, QString> CQentarLanguageDb::GetUIStringMap()
{
    QHash<int, QString> strings;
    if (m_opened)
        readTable(QStringLiteral("GetUIStringMap error: "), StringTable, {}, {}, {}, [&](const CppSQLite3Query& row) {
            strings.insert(row.getIntField(QStringLiteral("Id")), row.getStringField(QStringLiteral("Descripcion")));
        });
    return strings;
}

// ---------------------------------------------------------------- generic readers

CppSQLite3Query CQentarLanguageDb::GetRecordsFromTable(const QString& table, const QString& where,
                                                       const QString& orderBy, const QVariantList& params)
{
    return m_opened ? queryTable(table, where, orderBy, params) : CppSQLite3Query();
}

CppSQLite3Query CQentarLanguageDb::GetRecordDataFromTableById(const QString& table, int id)
{
    return queryTable(table, QStringLiteral("WHERE [ID]=?"), {}, {id});
}

CppSQLite3Query CQentarLanguageDb::GetDistinctRecordsFromTable(const QString& table, const QString& column)
{
    const QString fullName = tableName(table);
    if (!m_opened || fullName.isEmpty() || !CppSQLite3DB::isPlainName(column))
        return {};
    try {
        return m_db.execQuery(QStringLiteral("SELECT DISTINCT [%1] FROM %2 ORDER BY [%1] ASC").arg(column, fullName));
    } catch (const CppSQLite3Exception& e) {
        DisplayExceptionError(QStringLiteral("GetDistinctRecordsFromTable error: "), e);
        return {};
    }
}

std::vector<int> CQentarLanguageDb::GetDistinctIntValues(const QString& table, const QString& column)
{
    std::vector<int> values;
    try {
        for (CppSQLite3Query rows = GetDistinctRecordsFromTable(table, column); !rows.isNull() && !rows.eof();
             rows.nextRow())
            if (!rows.fieldIsNull(0))
                values.push_back(rows.getIntField(0));
    } catch (const CppSQLite3Exception& e) {
        DisplayExceptionError(QStringLiteral("GetDistinctIntValues error: "), e);
        return {};
    }
    // A column of mixed types sorts texts after numbers, and "2" and 2 are one value.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

CppSQLite3Query CQentarLanguageDb::ExecuteQuery(const QString& sql, const QVariantList& params)
{
    // SQL as given may change the file: as alone, then.
    stopReadingTogether();
    return m_db.execQuery(sql, params);
}

int CQentarLanguageDb::readTextField(const QString& context, const QString& base, const QString& where,
                                     const QVariantList& params, const QString& column, QString& text)
{
    bool found = false;
    readTable(context, base, where, {}, params, [&](const CppSQLite3Query& row) {
        if (!found)
            text = row.getStringField(column);
        found = true;
    });
    return found ? 1 : 0;
}

int CQentarLanguageDb::readDescription(const QString& context, const QString& base, const QString& where,
                                       const QVariantList& params, QString& text)
{
    return readTextField(context, base, where, params, QStringLiteral("Descripcion"), text);
}

int CQentarLanguageDb::readDescriptionById(const QString& context, const QString& base, const QString& idColumn,
                                           const QVariant& id, QString& text)
{
    if (!CppSQLite3DB::isPlainName(idColumn))
        return 0;
    return readDescription(context, base, QStringLiteral("WHERE [%1]=? LIMIT 1").arg(idColumn), {id}, text);
}

int CQentarLanguageDb::GetDescByID(const QString& table, const QString& idColumn, int id, QString& text)
{
    text.clear();
    return m_opened ? readDescriptionById(QStringLiteral("GetDescByID error: "), table, idColumn, id, text) : 0;
}

int CQentarLanguageDb::GetGenericDescription(int id, const QString& idColumn, const QString& table, QString& text)
{
    return GetDescByID(table, idColumn, id, text);
}

int CQentarLanguageDb::GetDescByStringID(const QString& table, const QString& idColumn, const QString& id,
                                         QString& text)
{
    text.clear();
    return m_opened ? readDescriptionById(QStringLiteral("GetDescByStringID error: "), table, idColumn, id, text) : 0;
}

int CQentarLanguageDb::GetStrFieldByID(int id, const QString& table, const QString& column, QString& text)
{
    if (!m_opened)
        return 0;
    return readTextField(QStringLiteral("GetStrFieldByID error: "), table, QStringLiteral("WHERE [ID]=? LIMIT 1"), {id},
                         column, text);
}

int CQentarLanguageDb::GetDescAndFactorByID(const QString& table, const QString& idColumn, int id,
                                            std::pair<double, QString>& value)
{
    value.second.clear();
    if (!m_opened || !CppSQLite3DB::isPlainName(idColumn))
        return 0;
    bool found = false;
    readTable(QStringLiteral("GetDescAndFactorByID error: "), table, QStringLiteral("WHERE [%1]=? LIMIT 1").arg(idColumn),
              {}, {id}, [&](const CppSQLite3Query& row) {
                  value = {row.getFloatField(QStringLiteral("Coeficiente")),
                           row.getStringField(QStringLiteral("Descripcion"))};
                  found = true;
              });
    return found ? 1 : 0;
}

int CQentarLanguageDb::TableExists(const QString& table)
{
    const QString fullName = tableName(table);
    try {
        return !fullName.isEmpty() && m_db.tableExists(fullName) ? 1 : 0;
    } catch (const CppSQLite3Exception&) {
        return 0;
    }
}

int CQentarLanguageDb::ColumnExists(const QString& table, const QString& column)
{
    const QString fullName = tableName(table);
    try {
        return !fullName.isEmpty() && m_db.columnExists(fullName, column) ? 1 : 0;
    } catch (const CppSQLite3Exception&) {
        return 0;
    }
}
