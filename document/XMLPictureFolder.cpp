#include "document/XMLPictureFolder.h"

#include "services/IAppInterface.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/ISerializableXMLConfig.h"
#include "serialization/PathUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

// The names the framework gives the pictures it writes: digits and ".png".
bool isFrameworkPictureName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+\\.png$"));
    return pattern.match(name).hasMatch();
}

// Every entry of the folder but the framework's pictures.
QSet<QString> entriesOtherThanPictures(const QString& folder)
{
    QSet<QString> others;
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (!isFrameworkPictureName(name))
            others.insert(name);
    return others;
}

} // namespace

XMLPictureFolder::Outcome XMLPictureFolder::Prepare(const QString& folder, const QString& uiSection, unsigned iconStyle)
{
    if (QDir().mkdir(folder))
        return Outcome::Ready;
    if (!QFileInfo(folder).isDir())
        return Outcome::Failed;
    IAppInterface* app = IAppInterface::instance();
    const int answer = app ? app->DoMessageBox(app->Text(uiSection, QStringLiteral("MSG_ASKIMGFOLDEREXISTS"), QString()),
                                               MsgBox::MB_YESNOCANCEL | iconStyle)
                           : int(MsgBox::IDCANCEL);
    if (answer == MsgBox::IDYES) {
        // Only what earlier writes left goes; the write goes on whatever stays.
        const QSet<QString> others = entriesOtherThanPictures(folder);
        DeleteFilesInFolder(folder, false, false, &others);
    } else if (answer != MsgBox::IDNO) {
        return Outcome::Cancelled;
    }
    return Outcome::Ready;
}

XMLPictureFolder::Scope::Scope(const QString& folder, const QString& replacement, bool parentPathsInside)
    : m_folder(ISerializableXMLConfig::GetDefPathForImages()),
      m_replacement(ISerializableXMLConfig::GetReplacePathForImages()),
      m_parentPathsInside(ISerializableXMLConfig::GetReadParentPathsInside())
{
    ISerializableXMLConfig::SetDefaultPathForImages(folder);
    ISerializableXMLConfig::SetReplaceImagePathsWith(replacement);
    ISerializableXMLConfig::SetReadParentPathsInside(parentPathsInside);
}

XMLPictureFolder::Scope::~Scope()
{
    ISerializableXMLConfig::SetDefaultPathForImages(m_folder);
    ISerializableXMLConfig::SetReplaceImagePathsWith(m_replacement);
    ISerializableXMLConfig::SetReadParentPathsInside(m_parentPathsInside);
}
