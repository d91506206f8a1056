#include "modules/pldiagram/ElementImageList.h"

#include "app/CMovrekAppServices.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "platform/CImageList.h"
#include "plcalc/diagram/CPLDiagramData.h"

namespace PLDiagram {

int FillElementImageList(CImageList& images)
{
    images.DeleteImageList();
    images.Create(QSize(32, 32));
    if (CMovrekAppServices* services = Services()) {
        const CImageList& pictures = services->GetLayoutElementsImageList();
        for (int i = 0; i < pictures.GetImageCount(); ++i)
            images.Add(pictures.Image(i));
    }
    return images.Add(Bitmap(MixedTypesPicture).toImage(), qRgb(255, 255, 255));
}

int ElementTypeImage(int elementType)
{
    CMovrekAppServices* services = Services();
    return services ? services->LayoutElementIdToImgIndex(elementType) : -1;
}

int SubsystemImage(const PerformanceLevelCalculation::CPLDiagramData& model,
                   const PerformanceLevelCalculation::SubsistemaPLGfx* subsystem, int mixedImage)
{
    elementDbTypes type = -1;
    if (subsystem && model.GetSBCommonType(subsystem, type)) {
        const int image = ElementTypeImage(type);
        if (image >= 0)
            return image;
    }
    return mixedImage;
}

} // namespace PLDiagram
