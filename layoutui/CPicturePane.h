#pragma once

#include "layoutui/CPaneDialog.h"

#include <functional>

class CMovrekDoc;
class CPicture;
namespace CustomUICtrls {
class CStaticPicture;
}

namespace PropertyPanels {

// What the frame's picture panes share: one picture control, the document they show a part
// of, and the end of that document (WM_APP+2), after which they show nothing.
class CPicturePane : public CPaneDialog
{
    Q_OBJECT
public:
    using DocumentFinder = std::function<CMovrekDoc*()>;

    CPicturePane(int dialogId, int pictureId, QWidget* parent = nullptr);
    ~CPicturePane() override;

    // The main frame's active document unless another finder is set.
    void SetDocumentFinder(DocumentFinder finder) { m_findDocument = std::move(finder); }
    // Null until the pane is created.
    CustomUICtrls::CStaticPicture* GetPictureCtrl() const { return m_picture; }

    // The document closes: the pane lets go of what it shows.
    virtual void OnAppMsg();

protected:
    CMovrekDoc* document() const { return m_findDocument ? m_findDocument() : nullptr; }
    // The picture control, with the text it shows while empty.
    void createPictureControl(const QString& emptyText);
    // Shows a copy of the picture; none for null or a picture without an image.
    void showPicture(const CPicture* picture);
    void removePicture();
    bool event(QEvent* event) override;

    CustomUICtrls::CStaticPicture* m_picture = nullptr;

private:
    int m_pictureId;
    DocumentFinder m_findDocument;
};

} // namespace PropertyPanels
