#pragma once

#include "complib/ICompLibHost.h"

class CMovrekAppServices;

// The application as the component-library reader sees it: its texts, menus, font, language,
// message boxes and file choosers. Installed for the life of the application services.
class CCompLibHost : public vdml::ICompLibHost
{
public:
    explicit CCompLibHost(CMovrekAppServices& app);
    ~CCompLibHost() override;
    CCompLibHost(const CCompLibHost&) = delete;
    CCompLibHost& operator=(const CCompLibHost&) = delete;

    bool GetUICtrlTxt(const QString& section, const QString& key, QString& text) override;
    void TranslateCheckListCxtMnu(CustomUICtrls::CMultiLineCheckListBox* checkList) override;
    int TranslateMenu(const QString& section, QWidget* menu, int menuId) override;
    int GetFileFilter(QString& filter, const QString& key) override;
    bool GetFont(QFont& font) const override;
    QString GetLanguageCode() const override;
    int DoMessageBox(const QString& prompt, unsigned style) override;
    QString AskOpenFile(QWidget* parent, const QString& filter, const QString& defaultExtension) override;
    QString AskFolder(QWidget* parent, const QString& prompt) override;

private:
    CMovrekAppServices& m_app;
};
