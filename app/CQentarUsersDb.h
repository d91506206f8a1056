#pragma once

#include "services/ZubFormatRpt.h"
#include "app/ZubLanguage.h"
#include "app/dbUserData.h"
#include "platform/CppSQLite3DB.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

// The users database, the user's copy of the one shipped with the program: users with
// their folders, the offered languages, the current language and the report format. The
// program never creates it; opening adds the folder columns older files lack. Every value, user names included, reaches SQL as a
// bound parameter. Errors are shown with the SQL error box of the language database.
class CQentarUsersDb
{
public:
    CQentarUsersDb() = default;
    ~CQentarUsersDb();
    CQentarUsersDb(const CQentarUsersDb&) = delete;
    CQentarUsersDb& operator=(const CQentarUsersDb&) = delete;

    // 1 when the database is open afterwards (an open one stays as it is, whatever the path).
    // Read-write needs a writable file and folder (the journal lives beside the file); else
    // the file is opened for reading and every write gives 0.
    int Open(const QString& path);
    bool IsOpened() const { return m_opened; }
    // True when the file is open for reading only.
    bool AllowChanges() const { return m_readOnly; }
    // Whether this run's open added the column, so the user's new folders still have to be stored.
    bool IsUDMFieldCreated() const { return m_udmFieldCreated; }
    bool IsWordTemplatesFieldCreated() const { return m_wordTemplatesFieldCreated; }
    void UpdateFields();

    // ---- users
    int UserExists(const QString& name);
    // Fills the record of its name; a project folder that no longer exists reads as empty.
    int UserLogin(dbUserData& user);
    int AddUserToDb(const dbUserData& user);
    // Adds the users not known yet; gives how many were added.
    int AddUsersFromRecordset(const std::vector<dbUserData>& users);
    int DeleteUser(const QString& name);
    int GetUserList(std::vector<dbUserData>& users);
    int GetUserPassHash(const QString& name, QString& hash);
    int SaveUserPaths(int loggedOn, const dbUserData& user);
    int UpdateUserLanguage(const dbUserData& user);

    // ---- languages and configuration
    int ReadZubCfgInfo(ZubLanguage& language);
    int WriteZubCfgInfo(const ZubLanguage& language);
    int GetLanguageSet(std::vector<ZubLanguage>& languages);
    uint16_t GetRTFLanguageId(const ZubLanguage& language);
    uint16_t GetLanguageRTFCodePage(const ZubLanguage& language);

    // ---- report format
    int LoadRptFormatOpt(ZubFormatRpt& format);
    int SaveRptFormatOpt(const ZubFormatRpt& format);

private:
    using RowReader = std::function<void(const CppSQLite3Query&)>;

    int BeginTransaction();
    int CommitTransaction();
    int RollBackTransaction();

    bool canWrite() const { return m_opened && !m_readOnly; }
    void connect(const QString& path);
    void addColumnIfMissing(const QString& column, bool& created);
    // Reads the rows of "SELECT * FROM [table] where orderBy"; a failure shows the error box
    // and the rows read so far stay read. Gives the number of rows read.
    int readRows(const QString& table, const QString& where, const QString& orderBy, const QVariantList& params,
                 const RowReader& read);
    // Runs one statement inside a transaction; the rows it changed, or -1 after the error box.
    int runWrite(const QString& context, const QString& sql, const QVariantList& params);
    uint16_t languageValue(const ZubLanguage& language, const QString& column);

    QString m_path;
    bool m_opened = false;
    bool m_readOnly = false;
    bool m_udmFieldCreated = false;
    bool m_wordTemplatesFieldCreated = false;
    CppSQLite3DB m_db;
};
