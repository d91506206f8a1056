#include "layoutui/CGenericViewPane.h"

#include "services/IAppInterface.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "riskui/CMovrekView.h"

namespace PropertyPanels {

CGenericViewPane::CGenericViewPane(QWidget* parent)
    : CPicturePane(IDD, IDC_PICTURE, parent)
    , m_drawingSource([this] { return drawViewPicture(); })
{
}

CGenericViewPane::~CGenericViewPane() = default;

QImage CGenericViewPane::drawViewPicture() const
{
    const CMovrekDoc* doc = document();
    auto* view = qobject_cast<RiskAssessmentUI::CMovrekView*>(doc ? doc->GetDrawView() : nullptr);
    return view ? view->CreateImageFromView() : QImage();
}

bool CGenericViewPane::OnInitDialog()
{
    createPictureControl(IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_STATICGENERICIMG"),
                                               QStringLiteral("General View:")));
    UpdateGenericZoneImg();
    return true;
}

void CGenericViewPane::OnSize(int width, int height)
{
    if (m_picture)
        m_picture->setGeometry(0, 0, width, height);
}

void CGenericViewPane::UpdateGenericZoneImg()
{
    if (!m_picture)
        return;
    const QImage drawing = m_drawingSource ? m_drawingSource() : QImage();
    m_drawing = drawing.isNull() ? nullptr : std::make_unique<CPicture>(drawing);
    showPicture(m_drawing.get());
}

void CGenericViewPane::OnAppMsg()
{
    removePicture();
    m_drawing.reset();
}

} // namespace PropertyPanels
