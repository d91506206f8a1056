#pragma once

#include "controls/CEditButton.h"

namespace CustomUICtrls {

// An edit that completes file-system paths (accepted with Tab) and whose button picks a
// folder, or a computer of the network in computer mode.
class CEditFolderBrowseButton : public CEditButton
{
    Q_OBJECT
public:
    static constexpr unsigned BIF_EDITBOX = 0x10;
    static constexpr unsigned BIF_NEWDIALOGSTYLE = 0x40;
    static constexpr unsigned BIF_BROWSEFORCOMPUTER = 0x1000;

    explicit CEditFolderBrowseButton(QWidget* parent = nullptr);

    // With BIF_BROWSEFORCOMPUTER in the flags the button picks a computer.
    void SetFolderBrowseOpt(bool startAtDrives, const QString& prompt, unsigned flags);
    // Whether the text is a share of a server and nothing more: \\server\share.
    bool IsServerSharePath() const;
    static bool IsUNCServerShare(const QString& path);

    void OnEditButtonPressed(unsigned controlId) override;

protected:
    bool event(QEvent* event) override;

private:
    bool computerMode() const { return (m_flags & BIF_BROWSEFORCOMPUTER) != 0; }

    QString m_prompt;
    unsigned m_flags = BIF_NEWDIALOGSTYLE | BIF_EDITBOX;
    bool m_startAtDrives = true;
};

} // namespace CustomUICtrls
