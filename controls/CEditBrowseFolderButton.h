#pragma once

#include "controls/CEditButton.h"

namespace CustomUICtrls {

// An edit whose button picks a folder, starting at the folder shown.
class CEditBrowseFolderButton : public CEditButton
{
    Q_OBJECT
public:
    explicit CEditBrowseFolderButton(QWidget* parent = nullptr);

    // Stores the folder and shows it.
    void SetBrowserPropierties(const QString& folder);

    void OnEditButtonPressed(unsigned controlId) override;

private:
    QString m_folder;
};

} // namespace CustomUICtrls
