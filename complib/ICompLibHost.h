#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace CustomUICtrls {
class CMultiLineCheckListBox;
}

namespace vdml {

// What the component-library reader asks of the program that loaded it. The program installs
// one host for its run; tests install their own. Without a host the browser keeps its
// English texts and asks nothing.
class ICompLibHost
{
public:
    virtual ~ICompLibHost() = default;

    // The installed host, or null.
    static ICompLibHost* Current();
    // Null removes the host; the caller keeps ownership.
    static void Install(ICompLibHost* host);

    // True with the translation in text; false leaves text as it was.
    virtual bool GetUICtrlTxt(const QString& section, const QString& key, QString& text) = 0;
    virtual void TranslateCheckListCxtMnu(CustomUICtrls::CMultiLineCheckListBox* checkList) = 0;
    // Non-zero when the menu built in code (a QMenuBar whose actions carry their command ids as
    // data) was translated for the section.
    virtual int TranslateMenu(const QString& section, QWidget* menu, int menuId) = 0;
    // A filter in the "description|pattern|...||" form.
    virtual int GetFileFilter(QString& filter, const QString& key) = 0;
    // The user-interface font; false when the program has none.
    virtual bool GetFont(QFont& font) const = 0;
    virtual QString GetLanguageCode() const = 0;
    // A message box in the user's language; a MsgBox::Answer.
    virtual int DoMessageBox(const QString& prompt, unsigned style) = 0;
    // An existing file, empty on Cancel; the filter in the form GetFileFilter gives.
    virtual QString AskOpenFile(QWidget* parent, const QString& filter, const QString& defaultExtension) = 0;
    // An existing folder, empty on Cancel.
    virtual QString AskFolder(QWidget* parent, const QString& prompt) = 0;
};

} // namespace vdml
