#include "controls/CEditBrowseButton.h"

#include "controls/IBrowseDialogs.h"

namespace CustomUICtrls {

CEditBrowseButton::CEditBrowseButton(QWidget* parent)
    : CEditButton(parent)
{
    SetStyle(spaceEditStyles::Icon, spaceEditStyles::FolderIcon, 16);
}

void CEditBrowseButton::SetFileDialogPropierties(const QString& title, const QString& initialDirectory,
                                                 const QString& defaultExtension, const QString& filter,
                                                 bool changeDirectory)
{
    const auto keep = [](QString& stored, const QString& given) {
        if (!given.isNull())
            stored = given;
    };
    keep(m_title, title);
    keep(m_initialDirectory, initialDirectory);
    keep(m_defaultExtension, defaultExtension);
    keep(m_filter, filter);
    m_changeDirectory = changeDirectory;
}

void CEditBrowseButton::OnEditButtonPressed(unsigned)
{
    const QString path = IBrowseDialogs::Current().AskOpenFile(
        parentWidget(), {m_title, m_initialDirectory, m_defaultExtension, m_filter, m_changeDirectory});
    if (path.isEmpty())
        return;
    setText(path);
    NotifyChange();
}

} // namespace CustomUICtrls
