#include "controls/CMFCPropertyGridFileProperty.h"

#include "controls/CMFCPropertyGridCtrl.h"

namespace CustomUICtrls {

CMFCPropertyGridFileProperty::CMFCPropertyGridFileProperty(const QString& name, bool openFileDialog,
                                                           const QString& fileName, const QString& defaultExtension,
                                                           unsigned flags, const QString& filter,
                                                           const QString& description, quintptr data)
    : CMFCPropertyGridProperty(name, QVariant(fileName), description, data)
    , m_openFileDialog(openFileDialog)
    , m_defaultExtension(defaultExtension)
    , m_flags(flags)
    , m_filter(filter)
{
}

CMFCPropertyGridFileProperty::CMFCPropertyGridFileProperty(const QString& name, const QString& folderName,
                                                           quintptr data, const QString& description)
    : CMFCPropertyGridProperty(name, QVariant(folderName), description, data), m_isFolder(true)
{
}

QString CMFCPropertyGridFileProperty::AskForPath()
{
    CMFCPropertyGridCtrl* grid = GetGrid();
    if (!grid)
        return {};
    CMFCPropertyGridCtrl::FileRequest request;
    request.folder = m_isFolder;
    request.open = m_openFileDialog;
    request.defaultExtension = m_defaultExtension;
    request.fileName = GetValue().toString();
    request.filter = m_filter;
    request.flags = m_flags;
    return grid->ChooseFile(request);
}

void CMFCPropertyGridFileProperty::OnClickButton(const QPoint&)
{
    const QString path = AskForPath();
    if (!path.isEmpty())
        SetValue(QVariant(path));
}

} // namespace CustomUICtrls
