#pragma once

#include "platform/MessageBoxStyles.h"
#include "platform/TaskDialogRequest.h"

#include <QFont>
#include <QString>
#include <cstdint>

class QWidget;
class QListWidget;
class QComboBox;
class QMenu;

// The running application as the data layers, the component-library reader and the
// plug-in modules see it. Exactly one implementation is current at a time: the program's
// application object, or a test host. The operations keep the order in which the
// modules and the component-library reader were built against them; an operation whose
// service does not exist in a host answers with its failure value.
class IAppInterface
{
public:
    // Version word of the project files this program writes (major in the high 16 bits).
    static constexpr uint32_t CurrentDocVersion = 0x00010065;

    IAppInterface();
    virtual ~IAppInterface();
    IAppInterface(const IAppInterface&) = delete;
    IAppInterface& operator=(const IAppInterface&) = delete;

    // The current application; null before one exists.
    static IAppInterface* instance();

    // ---- operations of the application interface, in their order
    virtual int UserCanEdit() const;
    virtual int GetUICtrlTxt(const QString& section, const QString& key, QString& text);
    virtual uint32_t FillListBoxWith1394_F1_Types(QListWidget* listBox);
    virtual int FillComboWith1394_E1_Types(QComboBox* combo);
    virtual int FillListBoxWith1394_C1(QListWidget* listBox);
    virtual int TranslateMnu(const QString& section, QMenu* menu, int menuId);
    virtual int GetFileFilter(QString& filter, const QString& key);
    virtual void ShowErrorMsgBox(const QString& key, const QString& section, unsigned style,
                                 const QString& defaultText);
    virtual uint32_t GetMaxSamplingXRes() const;
    virtual uint32_t GetMaxSamplingYRes() const;
    virtual QFont GetFont() const;
    virtual int AskLibrarySource(QWidget* parent);
    virtual QString GetLanguageCode() const;
    virtual int GetDescByID(const QString& table, const QString& column, int id, QString& text);
    virtual QString GetSchemaFileForCategory(int category, const QString& language);
    virtual QString GetImagePath() const;
    virtual int ReservedOperation(int32_t, int32_t, int32_t, int32_t);
    virtual QString GetGoogleAPIKey() const;
    virtual QString GetSearchEngineId() const;
    virtual QString GetUserVDMAFolder() const;
    virtual QString GetESSCatalogPath() const;
    virtual QString GetUserImageFolder() const;
    virtual uint32_t GetEN1394CCFId(const QString& text, uint32_t value);

    // ---- services every host gives
    // A message box in the user's language; answers with a MsgBox::Answer.
    virtual int DoMessageBox(const QString& prompt, unsigned style) = 0;
    // An option question: the button pressed (1 for OK) and the chosen option's id, or -1
    // when nothing could be shown.
    virtual int ShowTaskDialog(QWidget* parent, int& selectedOption, const TaskDialogRequest& request) = 0;

    // The text of a key, or the given English text when the key is unknown.
    QString Text(const QString& section, const QString& key, const QString& englishDefault);

    // The folder the program runs from; data folders lie below it.
    virtual QString GetProgramFolder() const;

    // Version of the project file being read, so nested readers can gate on it.
    uint32_t GetDocVersion() const { return m_docVersion; }
    void SetFileVersionBeingRead(uint32_t version) { m_docVersion = version; }

private:
    uint32_t m_docVersion = CurrentDocVersion;
};
