#include "layoutui/CZoneImgPane.h"

#include "services/IAppInterface.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "riskdata/CRiskZone.h"

#include <QImage>

namespace PropertyPanels {

CZoneImgPane::CZoneImgPane(QWidget* parent) : CPicturePane(IDD, IDC_PICTURE, parent) {}

CZoneImgPane::~CZoneImgPane() = default;

bool CZoneImgPane::OnInitDialog()
{
    createPictureControl(IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_STATICIMG"),
                                               QStringLiteral("Zone Selection")));
    m_picture->resize(100, 100);
    return true;
}

void CZoneImgPane::OnSize(int width, int height)
{
    if (m_picture)
        m_picture->setGeometry(0, 0, width, height);
}

void CZoneImgPane::SelectRiskZone(RisksAssessmentSpace::CRiskZone* zone)
{
    if (!m_picture)
        return;
    removePicture();
    if (!zone)
        return;
    CMovrekDoc* doc = document();
    IDocumentFrame* frame = doc ? doc->GetFrame() : nullptr;
    if (!zone->UsesImg() && !zone->GetPicture() && frame && doc->GetDrawView()) {
        const QImage cut = frame->CreateImageFromZoneRect(*zone);
        if (cut.isNull())
            return;
        // A project that may not change is shown the cut without keeping it.
        if (!doc->IsEditAllowed()) {
            const CPicture shown(cut);
            showPicture(&shown);
            return;
        }
        zone->SetPictureAsBmp(cut, 1);
    }
    showPicture(zone->GetPicture());
}

} // namespace PropertyPanels
