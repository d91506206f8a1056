#pragma once

#include "layoutui/CPicturePane.h"
#include "serialization/CPicture.h"

#include <QImage>

#include <functional>
#include <memory>

namespace PropertyPanels {

// The general view: a picture of the whole access-point drawing, made anew whenever the
// access points change.
class CGenericViewPane : public CPicturePane
{
    Q_OBJECT
public:
    enum { IDD = 288 };
    enum ControlId { IDC_PICTURE = 1530 };

    // The drawing as one picture; null when there is none.
    using DrawingSource = std::function<QImage()>;

    explicit CGenericViewPane(QWidget* parent = nullptr);
    ~CGenericViewPane() override;

    // The drawing view of the document unless another source is set.
    void SetDrawingSource(DrawingSource source) { m_drawingSource = std::move(source); }
    // Makes the picture of the drawing anew; none without a drawing.
    void UpdateGenericZoneImg();
    // The picture made last; null when there is none.
    const CPicture* GetDrawingPicture() const { return m_drawing.get(); }

    void OnAppMsg() override;

protected:
    bool OnInitDialog() override;
    void OnSize(int width, int height) override;

private:
    QImage drawViewPicture() const;

    DrawingSource m_drawingSource;
    std::unique_ptr<CPicture> m_drawing;
};

} // namespace PropertyPanels
