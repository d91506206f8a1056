#pragma once

#include "controls/CDialogExPos.h"

#include <QString>
#include <memory>

class CPicture;

namespace CustomUICtrls {
class CStaticPicture;
}

namespace RiskAssessmentUI {

// Shows one picture in a resizable modal dialog: a picture of the caller, or one the dialog loads
// itself from a file or from a web address.
class CImageViewDlg : public CDialogExPos
{
    Q_OBJECT

public:
    static constexpr unsigned TemplateId = 436;
    // A web picture of this size or more is refused.
    static constexpr qsizetype DownloadLimit = 32 * 1024 * 1024;
    // A transfer that delivers nothing this long is given up.
    static constexpr long DownloadStallSeconds = 30;

    // The caller keeps the picture alive while the dialog lives; the dialog never deletes it.
    CImageViewDlg(const CPicture* picture, QWidget* parent);
    // Loads the picture of a local file or of an http or https address; anything that cannot
    // be read leaves the dialog empty.
    CImageViewDlg(const QString& pathOrAddress, QWidget* parent);
    ~CImageViewDlg() override;

    // The bytes of a complete transfer of an http or https address (below DownloadLimit),
    // fetched off the interface thread under a progress window the user may cancel; empty
    // for anything else.
    static QByteArray Download(const QString& address, QWidget* parent);

    int DoModal() { return exec(); }
    const CPicture* GetPicture() const { return m_picture; }
    bool OwnsPicture() const { return m_ownPicture != nullptr; }
    CustomUICtrls::CStaticPicture* PictureControl() const { return m_static; }

protected:
    void showEvent(QShowEvent* event) override;
    // Non-zero when the picture control was given a picture.
    int OnInitDialog();

private:
    void CreateControls();

    CustomUICtrls::CStaticPicture* m_static = nullptr;
    std::unique_ptr<CPicture> m_ownPicture;
    const CPicture* m_picture = nullptr;
    bool m_initialised = false;
};

} // namespace RiskAssessmentUI
