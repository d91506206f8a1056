#pragma once

#include "controls/CEditButton.h"

namespace CustomUICtrls {

// An edit whose button picks an existing file to open.
class CEditBrowseButton : public CEditButton
{
    Q_OBJECT
public:
    explicit CEditBrowseButton(QWidget* parent = nullptr);

    // Null strings keep what was set before.
    void SetFileDialogPropierties(const QString& title, const QString& initialDirectory, const QString& defaultExtension,
                                  const QString& filter, bool changeDirectory);
    bool IsEmpty() const { return text().isEmpty(); }

    void OnEditButtonPressed(unsigned controlId) override;

private:
    bool m_changeDirectory = false;
    QString m_initialDirectory;
    QString m_filter;
    QString m_defaultExtension;
    QString m_title;
};

} // namespace CustomUICtrls
