#include "RecordingApp.h"


namespace {
QImage pictureOf(const std::map<uint16_t, QImage>& pictures, uint16_t type)
{
    const auto it = pictures.find(type);
    return it == pictures.end() ? QImage() : it->second;
}
} // namespace

int RecordingApp::UserCanEdit() const
{
    return canEdit;
}

int RecordingApp::GetUICtrlTxt(const QString& section, const QString& key, QString& text)
{
    const auto it = texts.constFind({section, key});
    if (it == texts.constEnd())
        return IAppInterface::GetUICtrlTxt(section, key, text);
    text = *it;
    return 1;
}

int RecordingApp::GetFileFilter(QString& filter, const QString& key)
{
    return GetUICtrlTxt(QStringLiteral("MOVREK_UI"), key, filter);
}

QString RecordingApp::GetLanguageCode() const
{
    return languageCode;
}

QImage RecordingApp::LookupFirstIdMap(uint16_t type)
{
    return pictureOf(elementPictures, type);
}

QImage RecordingApp::LookupSecondIdMap(uint16_t type)
{
    return pictureOf(greyElementPictures, type);
}

functionType RecordingApp::GetLayoutElementFuncByTypeId(elementDbTypes type) const
{
    const auto it = elementKinds.find(type);
    return it == elementKinds.end() ? IAppInterface::GetLayoutElementFuncByTypeId(type) : it->second;
}

QString RecordingApp::GetUserImageFolder() const
{
    return userImageFolder.isEmpty() ? IAppInterface::GetUserImageFolder() : userImageFolder;
}

int RecordingApp::DoMessageBox(const QString& prompt, unsigned style)
{
    return showBox(prompt, style);
}

int RecordingApp::ShowTaskDialog(QWidget*, int& selectedOption, const TaskDialogRequest& request)
{
    return askQuestion(selectedOption, request);
}

QString RecordingApp::GetProgramFolder() const
{
    return programFolder.isEmpty() ? IAppInterface::GetProgramFolder() : programFolder;
}

QString RecordingApp::GetUserDataFolder() const
{
    return userDataFolder.isEmpty() ? IAppInterface::GetUserDataFolder() : userDataFolder;
}

const std::map<int, IEC_61800_5_2>& RecordingApp::GetIEC61800Map() const
{
    return driveSubFunctions;
}
