#include "modules/pldiagram/dialogs/CComponentImageList.h"

#include "app/CMovrekAppServices.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "plcalc/diagram/CPLDiagramData.h"

namespace PLDiagram {

CComponentImageList::CComponentImageList()
{
    Create(QSize(32, 32));
    if (CMovrekAppServices* services = Services()) {
        const CImageList& pictures = services->GetLayoutElementsImageList();
        for (int i = 0; i < pictures.GetImageCount(); ++i)
            Add(pictures.Image(i));
    }
    m_mixedImage = Add(Bitmap(MixedTypesPicture).toImage(), qRgb(255, 255, 255));
}

int CComponentImageList::ElementTypeImage(int type)
{
    const CMovrekAppServices* services = Services();
    return services ? services->LayoutElementIdToImgIndex(type) : -1;
}

int CComponentImageList::ImageOfElementType(int type) const
{
    const int image = ElementTypeImage(type);
    return image >= 0 ? image : m_mixedImage;
}

int CComponentImageList::ImageOfSubsystem(const PerformanceLevelCalculation::CPLDiagramData& model,
                                          const PerformanceLevelCalculation::SubsistemaPLGfx* subsystem) const
{
    elementDbTypes type = -1;
    return subsystem && model.GetSBCommonType(subsystem, type) ? ImageOfElementType(type) : m_mixedImage;
}

} // namespace PLDiagram
