#include "controls/CEditBrowseFolderButton.h"

#include "controls/IBrowseDialogs.h"

namespace CustomUICtrls {

CEditBrowseFolderButton::CEditBrowseFolderButton(QWidget* parent)
    : CEditButton(parent)
{
    SetStyle(spaceEditStyles::Icon, spaceEditStyles::FolderIcon, 16);
}

void CEditBrowseFolderButton::SetBrowserPropierties(const QString& folder)
{
    if (folder.isNull())
        return;
    m_folder = folder;
    setText(folder);
}

void CEditBrowseFolderButton::OnEditButtonPressed(unsigned)
{
    const QString start = text().isEmpty() ? m_folder : text();
    const QString folder = IBrowseDialogs::Current().AskFolder(this, start, QString());
    if (folder.isEmpty())
        return;
    setText(folder);
    NotifyChange();
}

} // namespace CustomUICtrls
