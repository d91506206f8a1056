#pragma once

#include "app/CMovrekAppServices.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "platform/CImageList.h"

namespace PLDiagram {

// The list made anew with the program's layout element pictures, indexed as
// LayoutElementIdToImgIndex tells; empty outside the program.
inline void FillElementTypeImages(CImageList& images)
{
    images.DeleteImageList();
    images.Create(QSize(32, 32));
    if (CMovrekAppServices* services = Services()) {
        const CImageList& pictures = services->GetLayoutElementsImageList();
        for (int i = 0; i < pictures.GetImageCount(); ++i)
            images.Add(pictures.Image(i));
    }
}

} // namespace PLDiagram
