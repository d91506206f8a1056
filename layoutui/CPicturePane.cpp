#include "layoutui/CPicturePane.h"

#include "app/CViewMessage.h"
#include "controls/CStaticPicture.h"
#include "layoutui/ElementPaneDrops.h"
#include "plcalc/PLPictureForm.h"

namespace PropertyPanels {

CPicturePane::CPicturePane(int dialogId, int pictureId, QWidget* parent)
    : CPaneDialog(dialogId, parent)
    , m_pictureId(pictureId)
    , m_findDocument(&ElementPaneDrops::MainFrameDocument)
{
}

CPicturePane::~CPicturePane() = default;

void CPicturePane::createPictureControl(const QString& emptyText)
{
    m_picture = new CustomUICtrls::CStaticPicture(this);
    m_picture->setObjectName(QString::number(m_pictureId));
    m_picture->SetAlignment(CustomUICtrls::CStaticPicture::FitKeepingAspect);
    m_picture->SetEmptyImageStr(emptyText);
}

void CPicturePane::showPicture(const CPicture* picture)
{
    if (!m_picture)
        return;
    if (PerformanceLevelCalculation::HoldsImage(picture))
        m_picture->SetPicture(picture);
    else
        m_picture->RemovePicture();
}

void CPicturePane::removePicture()
{
    if (m_picture)
        m_picture->RemovePicture();
}

void CPicturePane::OnAppMsg()
{
    removePicture();
}

bool CPicturePane::event(QEvent* event)
{
    const auto* message = dynamic_cast<const CViewMessage*>(event);
    if (message && message->message() == CViewMessage::ContentsDeleted) {
        OnAppMsg();
        return true;
    }
    return CPaneDialog::event(event);
}

} // namespace PropertyPanels
