#include "layoutui/CDetailImgPane.h"

#include "app/CMainFrame.h"
#include "app/CViewMessage.h"
#include "services/IAppInterface.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "platform/CWaitCursor.h"
#include "serialization/CEnBitmap.h"

#include <QPainter>

#include <algorithm>
#include <memory>

using RisksAssessmentSpace::RiskGenData;

namespace PropertyPanels {

namespace {

constexpr quint32 White = 0x00FFFFFF;
constexpr int ButtonSize = 24;

// Tells the active view that a hazard's picture changed: the hazard table reloads with its
// selection kept.
void notifyMainFrameActiveView()
{
    const CMainFrame* frame = CMainFrame::FindMainFrame();
    if (QWidget* view = frame ? frame->GetActiveView() : nullptr)
        CViewMessage::Send(view, CViewMessage::MeasuresReviewed, nullptr, 0);
}

CustomUICtrls::CMFCButtonEx* makeButton(QWidget* parent, int id, int bitmap, const QString& caption = QString())
{
    auto* button = new CustomUICtrls::CMFCButtonEx(parent);
    button->setObjectName(QString::number(id));
    button->SetImage(bitmap);
    button->setText(caption);
    return button;
}

} // namespace

CDetailImgPane::CDetailImgPane(QWidget* parent)
    : CPicturePane(IDD, IDC_PICTURE, parent)
    , m_notifyView(&notifyMainFrameActiveView)
{
}

CDetailImgPane::~CDetailImgPane() = default;

bool CDetailImgPane::OnInitDialog()
{
    createPictureControl(QString());
    const QString section = QStringLiteral("MOVREK_UI");
    m_load = makeButton(this, IDC_LOAD, LoadBitmap);
    m_load->resize(ButtonSize, ButtonSize);
    m_delete = makeButton(this, IDC_DELETE, DeleteBitmap);
    m_save = makeButton(this, IDC_SAVE, SaveBitmap,
                        IAppInterface::TextOf(section, QStringLiteral("IDC_RISKDATAFRM_SAVEIMG_DETALLE"),
                                              QStringLiteral("Save...")));
    m_video = makeButton(this, IDC_VIDEO, VideoBitmap,
                         IAppInterface::TextOf(section, QStringLiteral("IDC_LOADDETAILIMGVID"),
                                               QStringLiteral("From video...")));
    m_rotate = makeButton(this, IDC_ROTATE, RotateBitmap);
    connect(m_load, &QPushButton::clicked, this, &CDetailImgPane::OnBnClickedLoaddetailimg);
    connect(m_delete, &QPushButton::clicked, this, &CDetailImgPane::OnBnClickedUnloaddetailimg);
    connect(m_save, &QPushButton::clicked, this, &CDetailImgPane::OnBnClickedRiskdatafrmSaveimgDetalle);
    connect(m_video, &QPushButton::clicked, this, &CDetailImgPane::OnBnClickedLoaddetailimgvid);
    connect(m_rotate, &QPushButton::clicked, this, &CDetailImgPane::OnBnClickedRotate);
    OnUpdateButtons();
    return true;
}

void CDetailImgPane::OnSize(int cx, int cy)
{
    if (!m_picture || !m_load)
        return;
    const int w = m_load->width();
    const int h = m_load->height();
    const int row = cy - h;
    m_picture->setGeometry(0, 0, cx, std::max(0, row));
    m_load->move(0, row);
    m_delete->setGeometry(w + 2, row, 16, h);
    m_rotate->setGeometry(w + 18, row, 24, h);
    m_save->setGeometry(w + 44, row, std::max(0, cx / 2 - 2 * w), h);
    // The video button ends at the pane's edge rather than beyond it.
    const int videoLeft = cx / 2 - w + 60;
    m_video->setGeometry(videoLeft, row, std::max(0, std::min(cx / 2 - w + 52, cx - videoLeft)), h);
}

void CDetailImgPane::paintEvent(QPaintEvent*)
{
    // The bar's background behind the buttons.
    QPainter(this).fillRect(rect(), palette().window());
}

// ---------------------------------------------------------------- the picture per pane

CPicture* CDetailImgPane::ownPicture(const RiskGenData& hazard) const
{
    return hazard.GetInitialImg();
}

const CPicture* CDetailImgPane::shownPicture(const RiskGenData& hazard) const
{
    return hazard.GetInitialImg();
}

int CDetailImgPane::loadPicture(RiskGenData& hazard) const
{
    return hazard.LoadInitialDetailImg();
}

bool CDetailImgPane::deletePicture(RiskGenData& hazard) const
{
    if (!hazard.GetInitialImg())
        return false;
    hazard.DeleteInitialImg();
    return true;
}

int CDetailImgPane::savePicture(const RiskGenData& hazard) const
{
    return hazard.SaveInitialDetailPicture();
}

int CDetailImgPane::setBitmap(RiskGenData& hazard, const QImage& bitmap, int maxX, int maxY) const
{
    return hazard.SetInitialDetailPicture(bitmap, maxX, maxY);
}

int CDetailImgPane::adoptPicture(RiskGenData& hazard, CPicture* picture) const
{
    return hazard.SetInitialDetailPicture(picture);
}

// ---------------------------------------------------------------- selection and state

void CDetailImgPane::SelectImgDetailZone(RiskGenData* hazard)
{
    m_hazard = hazard;
    showPicture(hazard ? shownPicture(*hazard) : nullptr);
    OnUpdateButtons();
}

void CDetailImgPane::OnAppMsg()
{
    removePicture();
    m_hazard = nullptr;
    OnUpdateButtons();
}

void CDetailImgPane::OnUpdateButtons()
{
    if (!m_load)
        return;
    const CMovrekDoc* doc = document();
    const bool editable = m_hazard && doc && doc->IsEditAllowed();
    const bool hasPicture = editable && ownPicture(*m_hazard);
    m_load->setEnabled(editable);
    m_delete->setEnabled(editable);
    m_video->setEnabled(editable);
    m_save->setEnabled(hasPicture);
    m_rotate->setEnabled(hasPicture);
}

CMovrekDoc* CDetailImgPane::editableDocument() const
{
    CMovrekDoc* doc = document();
    return m_hazard && doc && doc->IsEditAllowed() ? doc : nullptr;
}

void CDetailImgPane::pictureChanged(CMovrekDoc& doc)
{
    SelectImgDetailZone(m_hazard);
    doc.SetModifiedFlag(true);
    if (m_notifyView)
        m_notifyView();
}

bool CDetailImgPane::takePicture(const RiskGenData& prepared)
{
    RiskGenData kept;
    kept.CopyPicture(m_hazard, pictureKind());
    const int usesInitial = m_hazard->GetUseInitialImg();
    if (m_hazard->CopyPicture(&prepared, pictureKind()))
        return true;
    m_hazard->CopyPicture(&kept, pictureKind());
    m_hazard->SetUseInitialImg(usesInitial);
    SelectImgDetailZone(m_hazard);
    return false;
}

// ---------------------------------------------------------------- buttons

void CDetailImgPane::OnBnClickedLoaddetailimg()
{
    CMovrekDoc* doc = editableDocument();
    if (!doc)
        return;
    if (loadPicture(*m_hazard))
        pictureChanged(*doc);
    else
        SelectImgDetailZone(m_hazard);
}

void CDetailImgPane::OnBnClickedUnloaddetailimg()
{
    CMovrekDoc* doc = editableDocument();
    if (!doc)
        return;
    removePicture();
    if (deletePicture(*m_hazard))
        pictureChanged(*doc);
    else
        SelectImgDetailZone(m_hazard);
}

void CDetailImgPane::OnBnClickedRotate()
{
    CMovrekDoc* doc = editableDocument();
    const CPicture* picture = doc ? ownPicture(*m_hazard) : nullptr;
    if (!picture || !picture->IsBitmap())
        return;
    const CWaitCursor wait;
    // Turned and limited on a hazard of its own: whatever fails leaves the picture as it was.
    CEnBitmap bitmap(White);
    RiskGenData turned;
    const IAppInterface* app = IAppInterface::instance();
    const int maxX = 2 * int(app ? app->GetMaxSamplingXRes() : 320);
    const int maxY = 2 * int(app ? app->GetMaxSamplingYRes() : 240);
    if (!bitmap.CopyImage(picture->GetBitmap()) || !bitmap.RotateCW90()
        || !setBitmap(turned, bitmap.Detach(), maxX, maxY))
        return;
    if (takePicture(turned))
        pictureChanged(*doc);
}

void CDetailImgPane::OnBnClickedRiskdatafrmSaveimgDetalle()
{
    if (editableDocument())
        savePicture(*m_hazard);
}

void CDetailImgPane::OnBnClickedLoaddetailimgvid()
{
    CMovrekDoc* doc = editableDocument();
    IDocumentDialogs* dialogs = doc ? doc->GetDialogs() : nullptr;
    if (!dialogs)
        return;
    QString videoFile = m_hazard->HasVideoFileName() ? *m_hazard->GetVideoFileName() : QString();
    QImage frame;
    if (!dialogs->CaptureVideoFrame(this, videoFile, frame) || frame.isNull())
        return;
    RiskGenData captured;
    if (!adoptPicture(captured, new CPicture(frame)) || !takePicture(captured))
        return;
    if (!videoFile.isEmpty())
        m_hazard->SetVideoFileName(videoFile);
    pictureChanged(*doc);
}

} // namespace PropertyPanels
