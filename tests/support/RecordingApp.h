#pragma once

#include "DialogRecorder.h"
#include "services/IAppInterface.h"

#include <QMap>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <map>

// Test host of the application interface: records every message box and option
// question, answers them from a script, serves texts and file filters from a table and
// gives the state and element pictures the test sets.
class RecordingApp : public IAppInterface, public DialogRecorder
{
public:
    // Texts served by GetUICtrlTxt, keyed by (section, key); file filters are the texts
    // of section "MOVREK_UI".
    QMap<QPair<QString, QString>, QString> texts;
    QString programFolder;
    // Where the stores the program writes are copied; empty for the desktop's data folder.
    QString userDataFolder;
    QString languageCode = QStringLiteral("EN");
    QString userImageFolder;
    bool canEdit = true;
    std::map<uint16_t, QImage> elementPictures;
    std::map<uint16_t, QImage> greyElementPictures;
    // The function kind of each element type; a type not here has none.
    std::map<elementDbTypes, functionType> elementKinds;
    // The drive safety sub-function types served by GetIEC61800Map.
    std::map<int, IEC_61800_5_2> driveSubFunctions;

    int UserCanEdit() const override;
    int GetUICtrlTxt(const QString& section, const QString& key, QString& text) override;
    int GetFileFilter(QString& filter, const QString& key) override;
    QString GetLanguageCode() const override;
    QImage LookupFirstIdMap(uint16_t type) override;
    QImage LookupSecondIdMap(uint16_t type) override;
    functionType GetLayoutElementFuncByTypeId(elementDbTypes type) const override;
    QString GetUserImageFolder() const override;
    int DoMessageBox(const QString& prompt, unsigned style) override;
    int ShowTaskDialog(QWidget* parent, int& selectedOption, const TaskDialogRequest& request) override;
    QString GetProgramFolder() const override;
    QString GetUserDataFolder() const override;
    const std::map<int, IEC_61800_5_2>& GetIEC61800Map() const override;
};
