#include "app/CQentarUsersDb.h"

#include "app/CQentarLanguageDb.h"
#include "platform/CppSQLite3Exception.h"
#include "serialization/PathUtils.h"

#include <QFileInfo>
#include <sqlite3.h>

#include <array>

namespace {
const QString UsersTable = QStringLiteral("Usuarios");

// The folder columns in table order; the last two are missing from older files.
const std::array<QString, 8> FolderColumns = {
    QStringLiteral("PathZub"),         QStringLiteral("PathDocuments"),   QStringLiteral("PathTemplates"),
    QStringLiteral("PathBlocks"),      QStringLiteral("PathImageFolder"), QStringLiteral("PathVDMAFolder"),
    QStringLiteral("PathUDMFolder"),   QStringLiteral("PathWordTemplatesFolder"),
};

// The record's folders in the order of FolderColumns.
template <class User>
auto folderFields(User& user)
{
    return std::array{&user.PathZub,         &user.PathDocuments,  &user.PathTemplates, &user.PathBlocks,
                      &user.PathImageFolder, &user.PathVDMAFolder, &user.PathUDMFolder, &user.PathWordTemplatesFolder};
}

QVariantList folderValues(const dbUserData& user)
{
    QVariantList values;
    for (const QString* folder : folderFields(user))
        values << *folder;
    return values;
}

// A row of an older file may lack folder columns; those folders read as empty.
void readFolders(const CppSQLite3Query& row, dbUserData& user)
{
    QStringList present;
    for (int column = 0; column < row.numFields(); ++column)
        present << row.fieldName(column);
    const auto fields = folderFields(user);
    for (size_t i = 0; i < FolderColumns.size(); ++i)
        *fields[i] = present.contains(FolderColumns[i]) ? row.getStringField(FolderColumns[i]) : QString();
}

void showError(const QString& context, const CppSQLite3Exception& e)
{
    CQentarLanguageDb::DisplayExceptionError(context, e);
}
} // namespace

CQentarUsersDb::~CQentarUsersDb()
{
    m_path.clear();
    m_opened = false;
    m_readOnly = false;
    m_db.close();
}

// ---------------------------------------------------------------- lifecycle

int CQentarUsersDb::Open(const QString& path)
{
    if (m_opened)
        return 1;
    if (!QFileInfo::exists(path))
        return 0;
    try {
        connect(path);
        // A damaged file may still answer the check, with rows naming what is wrong.
        QString problem;
        if (!m_db.quickCheck(&problem))
            throw CppSQLite3Exception(SQLITE_CORRUPT, problem.isEmpty() ? QStringLiteral("quick_check failed") : problem);
    } catch (const CppSQLite3Exception& e) {
        m_readOnly = false;
        m_db.close();
        showError(QStringLiteral("CQentarUsersDb::Open error: "), e);
        return 0;
    }
    UpdateFields();
    m_opened = true;
    m_path = path;
    return 1;
}

void CQentarUsersDb::connect(const QString& path)
{
    const bool writable = HasAccessRights(path, ReadAccess | WriteAccess)
        && HasAccessRights(QFileInfo(path).absolutePath(), WriteAccess | ExecuteAccess);
    if (writable) {
        m_db.open(path, CppSQLite3DB::OpenReadWrite | CppSQLite3DB::OpenFullMutex);
        m_readOnly = false;
    } else if (HasAccessRights(path, ReadAccess)) {
        m_db.open(path, CppSQLite3DB::OpenReadOnly | CppSQLite3DB::OpenFullMutex);
        m_readOnly = true;
    }
    // Else no connection: the integrity check then reports "Database not open".
}

void CQentarUsersDb::UpdateFields()
{
    addColumnIfMissing(QStringLiteral("PathUDMFolder"), m_udmFieldCreated);
    addColumnIfMissing(QStringLiteral("PathWordTemplatesFolder"), m_wordTemplatesFieldCreated);
}

void CQentarUsersDb::addColumnIfMissing(const QString& column, bool& created)
{
    try {
        if (m_db.columnExists(UsersTable, column))
            return;
        m_db.execDML(QStringLiteral("ALTER TABLE [Usuarios] ADD [%1] TEXT DEFAULT NULL").arg(column));
        created = true;
    } catch (const CppSQLite3Exception& e) {
        showError(QStringLiteral("Error updating fields for Users table.\nError: "), e);
    }
}

int CQentarUsersDb::BeginTransaction()
{
    return m_db.execDML(QStringLiteral("BEGIN TRANSACTION;"));
}

int CQentarUsersDb::CommitTransaction()
{
    return m_db.execDML(QStringLiteral("COMMIT TRANSACTION;"));
}

int CQentarUsersDb::RollBackTransaction()
{
    return m_db.execDML(QStringLiteral("ROLLBACK TRANSACTION;"));
}

// ---------------------------------------------------------------- shared steps

int CQentarUsersDb::readRows(const QString& table, const QString& where, const QString& orderBy,
                             const QVariantList& params, const RowReader& read)
{
    int count = 0;
    try {
        CppSQLite3Query query = CQentarLanguageDb::QueryAllRecordsOnTable(m_db, QStringLiteral("[%1]").arg(table),
                                                                          where, orderBy, params);
        for (; !query.isNull() && !query.eof(); query.nextRow(), ++count)
            read(query);
    } catch (const CppSQLite3Exception& e) {
        showError(QStringLiteral("CQentarUsersDb: reading [%1] failed: ").arg(table), e);
    }
    return count;
}

int CQentarUsersDb::runWrite(const QString& context, const QString& sql, const QVariantList& params)
{
    bool begun = false;
    try {
        BeginTransaction();
        begun = true;
        CppSQLite3Statement statement = m_db.compileStatement(sql);
        statement.bind(params);
        const int changed = statement.execDML();
        statement.reset();
        CommitTransaction();
        return changed;
    } catch (const CppSQLite3Exception& e) {
        if (begun) {
            try {
                RollBackTransaction();
            } catch (const CppSQLite3Exception&) {
                // SQLite may have ended the transaction itself; nothing is left to undo.
            }
        }
        showError(context, e);
        return -1;
    }
}

// ---------------------------------------------------------------- users

int CQentarUsersDb::UserExists(const QString& name)
{
    if (!m_opened || name.isEmpty())
        return 0;
    return readRows(UsersTable, QStringLiteral("WHERE [Usuario]=?"), {}, {name}, [](const CppSQLite3Query&) {}) > 0;
}

int CQentarUsersDb::UserLogin(dbUserData& user)
{
    if (!m_opened || user.Usuario.isEmpty())
        return 0;
    bool found = false;
    readRows(UsersTable, QStringLiteral("WHERE [Usuario]=? LIMIT 1"), {}, {user.Usuario},
             [&](const CppSQLite3Query& row) {
                 dbUserData read = user;
                 read.Perfil = row.getIntField(QStringLiteral("Perfil"), 0);
                 read.Idioma = row.getIntField(QStringLiteral("Idioma"), 9);
                 readFolders(row, read);
                 if (!QFileInfo(read.PathZub).isDir())
                     read.PathZub.clear();
                 user = read;
                 found = true;
             });
    return found;
}

int CQentarUsersDb::AddUserToDb(const dbUserData& user)
{
    if (!canWrite())
        return 0;
    const QVariantList params = QVariantList{user.Usuario, user.Perfil, user.Idioma, user.NetworkLogin} + folderValues(user);
    return runWrite(QStringLiteral("Could not add user to Qentar database."),
                    QStringLiteral("REPLACE INTO [Usuarios] (Usuario, Perfil, Idioma, NetworkLogin, PathZub, PathDocuments, "
                                   "PathTemplates, PathBlocks, PathImageFolder, PathVDMAFolder, PathUDMFolder, "
                                   "PathWordTemplatesFolder) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"),
                    params)
        == 1;
}

int CQentarUsersDb::AddUsersFromRecordset(const std::vector<dbUserData>& users)
{
    if (users.empty() || !canWrite())
        return 0;
    int added = 0;
    for (const dbUserData& user : users) {
        // A record without a name is no user.
        if (!user.Usuario.isEmpty() && !UserExists(user.Usuario) && AddUserToDb(user))
            ++added;
    }
    return added;
}

int CQentarUsersDb::DeleteUser(const QString& name)
{
    if (!canWrite() || name.isEmpty())
        return 0;
    return runWrite(QStringLiteral("Could not delete user from database"),
                    QStringLiteral("DELETE FROM [Usuarios] WHERE [Usuario] = ?;"), {name})
        >= 0;
}

int CQentarUsersDb::GetUserList(std::vector<dbUserData>& users)
{
    users.clear();
    if (!m_opened)
        return 0;
    readRows(UsersTable, {}, QStringLiteral("Usuario"), {}, [&](const CppSQLite3Query& row) {
        dbUserData user;
        user.Usuario = row.getStringField(QStringLiteral("Usuario"));
        user.Perfil = row.getIntField(QStringLiteral("Perfil"), 255);
        user.Idioma = row.getIntField(QStringLiteral("Idioma"), 0);
        readFolders(row, user);
        users.push_back(user);
    });
    return !users.empty();
}

int CQentarUsersDb::GetUserPassHash(const QString& name, QString& hash)
{
    if (!m_opened || name.isEmpty())
        return 0;
    return readRows(UsersTable, QStringLiteral("WHERE [Usuario]=? LIMIT 1"), {}, {name},
                    [&](const CppSQLite3Query& row) { hash = row.getStringField(QStringLiteral("Pass")); })
        > 0;
}

int CQentarUsersDb::SaveUserPaths(int loggedOn, const dbUserData& user)
{
    if (!loggedOn || !canWrite() || !UserExists(user.Usuario))
        return 0;
    return runWrite(QStringLiteral("Failed to save user's paths."),
                    QStringLiteral("UPDATE [Usuarios] SET PathZub=?, PathDocuments=?, PathTemplates=?, PathBlocks=?, "
                                   "PathImageFolder=?, PathVDMAFolder=?, PathUDMFolder=?, PathWordTemplatesFolder=? "
                                   "WHERE [Usuario] = ?;"),
                    folderValues(user) << user.Usuario)
        == 1;
}

int CQentarUsersDb::UpdateUserLanguage(const dbUserData& user)
{
    if (!canWrite())
        return 0;
    return runWrite(QStringLiteral("WriteZubCfgInfo failed: "),
                    QStringLiteral("UPDATE [Usuarios] SET [Idioma] = ? WHERE [Usuario] = ?"), {user.Idioma, user.Usuario})
        >= 0;
}

// ---------------------------------------------------------------- languages and configuration

int CQentarUsersDb::ReadZubCfgInfo(ZubLanguage& language)
{
    if (!m_opened)
        return 0;
    language.id = 0;
    language.name.clear();
    language.code.clear();
    bool first = true;
    readRows(QStringLiteral("Configuracion"), {}, {}, {}, [&](const CppSQLite3Query& row) {
        if (!first)
            return;
        first = false;
        language.id = row.getIntField(QStringLiteral("Idioma"), 1024);
        language.toolTips = row.getIntField(QStringLiteral("ToolTips"), 0) != 0;
    });
    return readRows(QStringLiteral("Idiomas"), QStringLiteral("WHERE [Id] = ? LIMIT 1"), {}, {language.id},
                    [&](const CppSQLite3Query& row) {
                        language.name = row.getStringField(QStringLiteral("Descripcion"), QStringLiteral("English"));
                        language.rtfLanguageId = uint16_t(row.getIntField(QStringLiteral("RTFId"), 1033));
                        language.code = row.getStringField(QStringLiteral("Code"), QStringLiteral("EN")).left(2);
                    })
        > 0;
}

int CQentarUsersDb::WriteZubCfgInfo(const ZubLanguage& language)
{
    if (!canWrite())
        return 0;
    return runWrite(QStringLiteral("WriteZubCfgInfo failed: "),
                    QStringLiteral("UPDATE [Configuracion] SET Idioma=?, ToolTips=?;"), {language.id, language.toolTips})
        == 1;
}

int CQentarUsersDb::GetLanguageSet(std::vector<ZubLanguage>& languages)
{
    languages.clear();
    if (!m_opened)
        return 0;
    readRows(QStringLiteral("Idiomas"), {}, QStringLiteral("[Descripcion]"), {}, [&](const CppSQLite3Query& row) {
        const QString code = row.getStringField(QStringLiteral("Code"));
        if (code.isEmpty())
            return;
        ZubLanguage language;
        language.id = row.getIntField(QStringLiteral("Id"), 0);
        language.name = row.getStringField(QStringLiteral("Descripcion"));
        language.code = code.left(2);
        language.rtfLanguageId = uint16_t(row.getIntField(QStringLiteral("RTFId"), 0));
        language.codePage = uint16_t(row.getIntField(QStringLiteral("CodePage"), 0));
        language.toolTips = 0;
        languages.push_back(language);
    });
    return int(languages.size());
}

uint16_t CQentarUsersDb::languageValue(const ZubLanguage& language, const QString& column)
{
    const int fallback = column == QLatin1String("CodePage") ? 1252 : 1033;
    int value = fallback;
    if (m_opened)
        readRows(QStringLiteral("Idiomas"), QStringLiteral("WHERE [Id]=? LIMIT 1"), {}, {language.id},
                 [&](const CppSQLite3Query& row) { value = row.getIntField(column, fallback); });
    return uint16_t(value);
}

uint16_t CQentarUsersDb::GetRTFLanguageId(const ZubLanguage& language)
{
    return languageValue(language, QStringLiteral("RTFId"));
}

uint16_t CQentarUsersDb::GetLanguageRTFCodePage(const ZubLanguage& language)
{
    return languageValue(language, QStringLiteral("CodePage"));
}

// ---------------------------------------------------------------- report format

int CQentarUsersDb::LoadRptFormatOpt(ZubFormatRpt& format)
{
    if (!m_opened)
        return 0;
    return readRows(QStringLiteral("Formato"), QStringLiteral("WHERE [Id]=? LIMIT 1"), {}, {format.Id},
                    [&](const CppSQLite3Query& row) {
                        const auto number = [&](const char* column, int fallback) {
                            return row.getIntField(QString::fromLatin1(column), fallback);
                        };
                        format.ImgSize = number("ImgSize", 40);
                        format.FontSize = number("FontSize", 8);
                        format.HeadStartLvl = number("HeadStartLvl", 1);
                        format.Language = number("Language", 9);
                        format.Style = number("Style", 2);
                        format.TOCLevel = uint16_t(number("TOCLevel", 4));
                        format.TOCHyperlinks = number("TOCHyperlinks", 1);
                        format.TOCCreate = number("TOCCreate", 1);
                        format.UseAddHeadings = number("UseAddHeadings", 1);
                        format.AddTabHeadings = number("AddTabHeadings", 1);
                        format.AddNumHeadings = number("AddNumHeadings", 1);
                        format.HeadingsIsInTemplate = number("HeadingsIsInTemplate", 1);
                        format.TOCFootNote = row.getStringField(QStringLiteral("TOCFootNote"));
                        format.Font = row.getStringField(QStringLiteral("Font"), QStringLiteral("Arial"));
                    })
        > 0;
}

int CQentarUsersDb::SaveRptFormatOpt(const ZubFormatRpt& format)
{
    // Only the read-only flag is tested: a closed database reports itself in the error box.
    if (m_readOnly)
        return 0;
    return runWrite(QStringLiteral("Could not modify report format parameters."),
                    QStringLiteral("UPDATE [Formato] SET ImgSize=?, FontSize=?, HeadStartLvl=?, Language=?, Font=?, "
                                   "Style=?, TOCLevel=?, TOCHyperLinks=?, TOCFootNote=?, TOCCreate=?, UseAddHeadings=?, "
                                   "AddTabHeadings=?, AddNumHeadings=?, HeadingsIsInTemplate=? WHERE [Id] = ?;"),
                    {format.ImgSize, format.FontSize, format.HeadStartLvl, format.Language, format.Font, format.Style,
                     int(format.TOCLevel), format.TOCHyperlinks, format.TOCFootNote, format.TOCCreate,
                     format.UseAddHeadings, format.AddTabHeadings, format.AddNumHeadings, format.HeadingsIsInTemplate,
                     format.Id})
        == 1;
}
