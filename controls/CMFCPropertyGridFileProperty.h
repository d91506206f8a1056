#pragma once

#include "controls/CMFCPropertyGridProperty.h"

namespace CustomUICtrls {

// A row holding a path, chosen in the grid's file or folder dialog behind its button.
class CMFCPropertyGridFileProperty : public CMFCPropertyGridProperty
{
public:
    // A file row: open or save dialog, default extension, flags and filter.
    CMFCPropertyGridFileProperty(const QString& name, bool openFileDialog, const QString& fileName,
                                 const QString& defaultExtension = {}, unsigned flags = 0,
                                 const QString& filter = {}, const QString& description = {}, quintptr data = 0);
    // A folder row.
    CMFCPropertyGridFileProperty(const QString& name, const QString& folderName, quintptr data = 0,
                                 const QString& description = {});

    bool HasButton() const override { return true; }
    void OnClickButton(const QPoint& point) override;
    bool IsFolder() const { return m_isFolder; }

protected:
    // The path the user confirmed; empty for Cancel.
    QString AskForPath();

private:
    bool m_isFolder = false;
    bool m_openFileDialog = true;
    QString m_defaultExtension;
    unsigned m_flags = 0;
    QString m_filter;
};

} // namespace CustomUICtrls
