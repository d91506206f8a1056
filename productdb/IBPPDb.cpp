#include "productdb/IBPPDb.h"

#include "services/IAppInterface.h"
#include "platform/MessageBoxStyles.h"
#include "platform/Windows1252.h"
#include "productdb/FirebirdException.h"
#include "productdb/FirebirdStatement.h"
#include "serialization/XMLFileText.h"

#include <QFile>

namespace {
void showMessage(const QString& text, unsigned style)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, style);
}

// A version whose major part (the text before the first point) is 0 or 1.
bool isReadableVersion(const QByteArray& version)
{
    const QByteArray major = version.split('.').constFirst();
    return major == "0" || major == "1";
}

// The column's text, cut as every text of a library is when longer than any SISTEMA writes;
// a NULL column leaves the text as it was.
void readLibraryText(FirebirdStatement& statement, const char* column, QByteArray& text)
{
    statement.Get(QByteArray(column), text);
    if (text.size() > IBPPDb::LongestText)
        text = toWindows1252(cutText(fromWindows1252(text), IBPPDb::LongestText));
}
} // namespace

IBPPDb::IBPPDb() = default;

IBPPDb::IBPPDb(const SistemaLogin& login)
    : m_login(login)
{
}

void IBPPDb::SetReadLimits(const ReadLimits& limits)
{
    m_limits = limits;
    if (db)
        db->SetTimeLimit(limits.answerTime);
}

int IBPPDb::Open(const QString& path)
{
    try {
        if (IsConnected())
            drop();
        const SistemaLogin login = m_login ? *m_login : SistemaLogin::Load();
        // The file name goes to the file system as it is encoded there, so every name opens.
        db = FirebirdDatabase::Create(login.server, QFile::encodeName(path), login.user, login.password);
        db->SetTimeLimit(m_limits.answerTime);
        db->Connect();
        return 1;
    } catch (const FirebirdException& error) {
        showError(error);
        return 0;
    }
}

int IBPPDb::ReadMetadaData()
{
    if (!IsConnected())
        return 0;
    try {
        auto transaction = FirebirdTransaction::Create(db);
        transaction->StartReadOnly();
        auto statement = FirebirdStatement::Create(transaction);
        // One byte beyond the longest text, so that a longer one is known and cut with its mark;
        // a hostile library's blob of any size costs no more.
        statement->SetTextLimit(LongestText + 1);
        statement->Execute("SELECT * FROM LIBMETADATA");
        if (!statement->Fetch()) {
            // The transaction must end before the attachment can.
            statement.reset();
            transaction.reset();
            showMessage(QStringLiteral("ERROR: This library is not a valid library file."),
                        MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
            drop();
            return 0;
        }
        // A NULL column reads as empty, never as the text of the library read before.
        libName.clear();
        libInfo.clear();
        libVersion.clear();
        libOwner.clear();
        readLibraryText(*statement, "NAME", libName);
        readLibraryText(*statement, "INFO", libInfo);
        readLibraryText(*statement, "SSMVERSION", libVersion);
        if (!libVersion.isEmpty() && !libVersion.startsWith('.')) {
            if (!isReadableVersion(libVersion)) {
                majorVersion = 2;
                readLibraryText(*statement, "AUTHOR", libOwner);
                statement.reset();
                transaction.reset();
                showMessage(QStringLiteral("This library from '%1' is not compatible with Qentar.\nLibrary version is "
                                           "greater or equal to 2.0.\nCompatible SISTEMA library versions: Up to v1.1.9")
                                .arg(fromWindows1252(libOwner)),
                            MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
                drop();
                return 0;
            }
            majorVersion = 1;
            readLibraryText(*statement, "OWNER", libOwner);
        }
        normVersion.clear();
        readLibraryText(*statement, "NORMVERSION", normVersion);
        return 1;
    } catch (const FirebirdException& error) {
        showError(error);
        // A library that did not answer in time is not kept for the reads that would follow.
        if (error.cause() != FirebirdException::Cause::Client)
            drop();
        return 0;
    }
}

QString IBPPDb::ErrorText(const FirebirdException& error) const
{
    const QString file = QFile::decodeName(GetFileName());
    switch (error.cause()) {
    case FirebirdException::Cause::TimeLimit:
        return IAppInterface::TextOf(QStringLiteral("PL_UI"), QStringLiteral("MSG_LIBNOANSWER"),
                                     QStringLiteral("ERROR: The library '%1' did not answer within %2 s; "
                                                    "its reading was stopped."))
            .arg(file, QString::number(double(m_limits.answerTime.count()) / 1000.0));
    case FirebirdException::Cause::RowLimit:
        return IAppInterface::TextOf(QStringLiteral("PL_UI"), QStringLiteral("MSG_LIBTOOMANYROWS"),
                                     QStringLiteral("ERROR: The library '%1' holds more than %2 rows for one "
                                                    "reading; its reading was stopped."))
            .arg(file, QString::number(m_limits.rowsPerRead));
    case FirebirdException::Cause::Client:
        break;
    }
    return error.text();
}

void IBPPDb::showError(const FirebirdException& error) const
{
    showMessage(ErrorText(error), MsgBox::MB_OK);
}

int IBPPDb::IsConnected() const
{
    return db && db->Connected() ? 1 : 0;
}

QByteArray IBPPDb::GetFileName() const
{
    return db ? db->FileName() : QByteArray();
}

void IBPPDb::drop()
{
    // Copies that share the attachment see it disconnected; a refused library is never read.
    FirebirdDatabasePtr attached = std::move(db);
    try {
        attached->Disconnect();
    } catch (const FirebirdException&) {
        // Nothing is lost: the library is no longer this object's.
    }
}
