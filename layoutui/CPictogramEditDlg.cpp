#include "layoutui/CPictogramEditDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CEditClearButton.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CStaticPicture.h"
#include "controls/IBrowseDialogs.h"
#include "controls/LimitedText.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutPictogram.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskui/DialogControls.h"
#include "serialization/CPicture.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <utility>

namespace LayoutMatrixUI {

namespace {
const QString PictogramSection = QStringLiteral("RODEDEZAV_UI");
}

using RiskAssessmentUI::WithControlId;

CPictogramEditDlg::CPictogramEditDlg(QWidget* parent)
    : QDialog(parent)
    , m_descriptionEdit(WithControlId(new CustomUICtrls::CEditClearButton(this), IDC_DESCRIPTION))
    , m_locationEdit(WithControlId(new CustomUICtrls::CEditClearButton(this), IDC_LOCATION))
    , m_descriptionLabel(WithControlId(new QLabel(QStringLiteral("Description:"), this), IDC_DESCRIPTIONLABEL))
    , m_locationLabel(WithControlId(new QLabel(QStringLiteral("Location:"), this), IDC_LOCATIONLABEL))
    , m_accessPointLabel(WithControlId(new QLabel(QStringLiteral("Zone:"), this), IDC_ACCESSPOINTLABEL))
    , m_accessPoints(WithControlId(new QComboBox(this), IDC_ACCESSPOINT))
    , m_pictureFrame(WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_PICTURE))
    , m_loadPicture(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_LOADPICTURE))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Pictogram editor"));
    m_loadPicture->setText(QStringLiteral("..."));
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    m_pictureFrame->setMinimumSize(160, 120);
    connect(m_loadPicture, &QPushButton::clicked, this, &CPictogramEditDlg::OnLoadPicture);
    connect(m_ok, &QPushButton::clicked, this, &CPictogramEditDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CPictogramEditDlg::reject);

    auto* fields = new QGridLayout;
    fields->addWidget(m_descriptionLabel, 0, 0);
    fields->addWidget(m_descriptionEdit, 0, 1);
    fields->addWidget(m_locationLabel, 1, 0);
    fields->addWidget(m_locationEdit, 1, 1);
    fields->addWidget(m_accessPointLabel, 2, 0);
    fields->addWidget(m_accessPoints, 2, 1);
    auto* picture = new QHBoxLayout;
    picture->addWidget(m_pictureFrame, 1);
    picture->addWidget(m_loadPicture, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(picture, 1);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_ok, m_cancel));
}

CPictogramEditDlg::~CPictogramEditDlg() = default;

void CPictogramEditDlg::OnInitDialog()
{
    translateTexts();
    m_descriptionEdit->setMaxLength(DescriptionLimit);
    if (m_pictogram) {
        m_locationEdit->setText(m_pictogram->GetLocationName());
        CustomUICtrls::SetTextWithinLimit(*m_descriptionEdit, m_pictogram->GetDescription(), DescriptionLimit);
    }
    const auto* pictogram = dynamic_cast<const LayoutMatrixSpace::CLayoutPictogram*>(m_pictogram);
    if (pictogram && pictogram->GetPicture())
        m_pictureFrame->SetPicture(pictogram->GetPicture());
    fillAccessPoints();
}

int CPictogramEditDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CPictogramEditDlg::translateTexts()
{
    using RiskAssessmentUI::TranslateControl;
    TranslateControl(this, PictogramSection, QStringLiteral("CAPTION_PICTOGRAMDLG"));
    TranslateControl(m_descriptionLabel, PictogramSection, QStringLiteral("LABEL_FUNCDESC"));
    // Column headings serve as the labels, with a colon.
    for (const auto& [label, key] : {std::pair{m_locationLabel, "COL_LOC"}, std::pair{m_accessPointLabel, "COL_ZONE"}})
        if (TranslateControl(label, PictogramSection, QLatin1String(key)))
            label->setText(label->text() + QLatin1Char(':'));
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    m_noneText = IAppInterface::TextOf(PictogramSection, QStringLiteral("ZONE_NONE"), QStringLiteral("<Not assigned>"));
}

void CPictogramEditDlg::fillAccessPoints()
{
    m_accessPoints->clear();
    m_accessPoints->addItem(m_noneText, -1);
    if (m_document)
        for (const auto& point : m_document->GetAccessPointsArray())
            if (point)
                m_accessPoints->addItem(QStringLiteral("%1 - %2")
                                            .arg(point->GetID(), 2, 10, QLatin1Char('0'))
                                            .arg(point->GetDescription()),
                                        point->GetID());
    const int current = m_pictogram ? m_pictogram->GetAccessPointId() : -1;
    m_accessPoints->setCurrentIndex(m_accessPoints->findData(current));
    m_accessPointId = m_accessPoints->currentIndex() < 0 ? -1 : current;
}

void CPictogramEditDlg::OnLoadPicture()
{
    IAppInterface* app = IAppInterface::instance();
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    if (app) {
        app->GetFileFilter(request.filter, QStringLiteral("FILE_FILTER_PIC"));
        request.initialDirectory = app->GetUserImageFolder();
    }
    const QString path = CustomUICtrls::IBrowseDialogs::Current().AskOpenFile(this, request);
    dropLoadedPicture();
    if (path.isEmpty())
        return;
    auto picture = std::make_unique<CPicture>();
    if (!picture->Load(path) || !picture->GetHandle()) {
        if (app)
            app->ShowErrorMsgBox(QStringLiteral("MSG_IMG_LOAD_ERR"), MovrekUi, MsgBox::MB_ICONEXCLAMATION,
                                 QStringLiteral("ERROR: Could not load image file."));
        return;
    }
    // A refused reduction has been reported by the application and leaves no picture.
    if (picture->IsBitmap() && app
        && !app->ResizePicture(picture.get(), int(app->GetMaxSamplingXRes()), int(app->GetMaxSamplingYRes()), false))
        return;
    m_picture = std::move(picture);
    m_pictureFrame->SetPicture(m_picture.get());
}

void CPictogramEditDlg::dropLoadedPicture()
{
    m_pictureFrame->RemovePicture();
    m_picture.reset();
}

void CPictogramEditDlg::accept()
{
    m_location = m_locationEdit->text();
    m_description = m_descriptionEdit->text();
    m_accessPointId = m_accessPoints->currentIndex() < 0 ? -1 : m_accessPoints->currentData().toInt();
    QDialog::accept();
}

void CPictogramEditDlg::reject()
{
    dropLoadedPicture();
    QDialog::reject();
}

} // namespace LayoutMatrixUI
