#include "app/CCompLibHost.h"

#include "app/CMovrekAppServices.h"
#include "controls/IBrowseDialogs.h"

CCompLibHost::CCompLibHost(CMovrekAppServices& app)
    : m_app(app)
{
    Install(this);
}

CCompLibHost::~CCompLibHost()
{
    if (Current() == this)
        Install(nullptr);
}

bool CCompLibHost::GetUICtrlTxt(const QString& section, const QString& key, QString& text)
{
    return m_app.GetUICtrlTxt(section, key, text) != 0;
}

void CCompLibHost::TranslateCheckListCxtMnu(CustomUICtrls::CMultiLineCheckListBox* checkList)
{
    m_app.TranslateCheckListCxtMnu(checkList);
}

int CCompLibHost::TranslateMenu(const QString& section, QWidget* menu, int menuId)
{
    return m_app.TranslateMenu(section, menu, menuId);
}

int CCompLibHost::GetFileFilter(QString& filter, const QString& key)
{
    return m_app.GetFileFilter(filter, key);
}

bool CCompLibHost::GetFont(QFont& font) const
{
    font = m_app.GetFont();
    return true;
}

QString CCompLibHost::GetLanguageCode() const
{
    return m_app.GetLanguageCode();
}

int CCompLibHost::DoMessageBox(const QString& prompt, unsigned style)
{
    return m_app.DoMessageBox(prompt, style);
}

QString CCompLibHost::AskOpenFile(QWidget* parent, const QString& filter, const QString& defaultExtension)
{
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    request.filter = filter;
    request.defaultExtension = defaultExtension;
    return CustomUICtrls::IBrowseDialogs::Current().AskOpenFile(parent, request);
}

QString CCompLibHost::AskFolder(QWidget* parent, const QString& prompt)
{
    return CustomUICtrls::IBrowseDialogs::Current().AskFolder(parent, QString(), prompt);
}
