#include "riskui/measures/CMCViewerDlg.h"

#include "app/CProgramResources.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/MeasureDetailText.h"
#include "riskui/measures/MeasureLevelRows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::RiskData;

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CMCViewerDlg, CObject)

namespace {
constexpr int ViewerSFBitmap = 326;
constexpr QRgb ViewerSFMask = qRgb(0xC0, 0xC0, 0xC0);
} // namespace

CMCViewerDlg::CMCViewerDlg(QWidget* parent)
    : QDialog(parent)
    , m_list(WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_MEASURES))
    , m_result(WithControlId(new QPlainTextEdit(this), IDC_RESULT))
    , m_resultLabel(WithControlId(new QLabel(this), IDC_RESULT_LABEL))
    , m_infoLabel(WithControlId(new QLabel(QStringLiteral("Additional information:"), this), IDC_INFO_LABEL))
    , m_info(WithControlId(new CustomUICtrls::CSpellCheckEdit(this), IDC_INFO))
    , m_manualLabel(WithControlId(new QLabel(this), IDC_MANUAL_LABEL))
    , m_manualInfo(WithControlId(new CustomUICtrls::CSpellCheckEdit(this), IDC_MANUAL))
    , m_pictures{WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_PICTURE1),
                 WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_PICTURE2),
                 WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_PICTURE3)}
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Correction Measures Viewer"));
    resize(900, 600);
    m_result->setReadOnly(true);
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    for (CustomUICtrls::CStaticPicture* picture : m_pictures) {
        picture->setMinimumSize(120, 90);
        picture->hide();
    }
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* pictures = new QHBoxLayout;
    for (CustomUICtrls::CStaticPicture* picture : m_pictures)
        pictures->addWidget(picture);
    auto* texts = new QGridLayout;
    texts->addWidget(m_infoLabel, 0, 0);
    texts->addWidget(m_manualLabel, 0, 1);
    texts->addWidget(m_info, 1, 0);
    texts->addWidget(m_manualInfo, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 2);
    layout->addWidget(m_resultLabel);
    layout->addWidget(m_result, 2);
    layout->addLayout(pictures, 1);
    layout->addLayout(texts, 1);
    auto* close = new QHBoxLayout;
    close->addStretch();
    close->addWidget(m_ok);
    layout->addLayout(close);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_info, &QPlainTextEdit::textChanged, this, &CMCViewerDlg::OnInfoChanged);
    connect(m_manualInfo, &QPlainTextEdit::textChanged, this, &CMCViewerDlg::OnManualInfoChanged);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CMCViewerDlg::OnListItemChanged);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CMCViewerDlg::~CMCViewerDlg() = default;

bool CMCViewerDlg::SetRiskData(RiskData* hazard)
{
    if (!hazard)
        return false;
    m_hazard = hazard;
    return true;
}

int CMCViewerDlg::DoModal()
{
    exec();
    return MsgBox::IDOK;
}

void CMCViewerDlg::OnInitDialog()
{
    prepareList();
    translateControls();
    FillList();
    const QFont font = IAppInterface::instance() ? IAppInterface::instance()->GetFont() : this->font();
    for (QLabel* label : {m_manualLabel, m_infoLabel, m_resultLabel})
        label->setFont(font);
    enableEdits(true);
    if (m_positionToSelect != RiskData::NullPosition && m_list->GetItemCount() > 0) {
        const int row = m_list->FindItem(CustomUICtrls::CListCtrlEx::FindParam, QString(), quintptr(m_positionToSelect));
        if (row >= 0) {
            m_list->setCurrentIndex(m_list->model()->index(row, 0));
            m_list->SelectItem(row, true);
            m_list->EnsureSubItemVisible(row, 0);
        }
    }
}

void CMCViewerDlg::prepareList()
{
    m_images.Create(QSize(16, 16));
    m_sfImage = m_images.Add(CProgramResources::LoadBitmap(ViewerSFBitmap, QSize(16, 16)), ViewerSFMask);
    m_list->SetSmallImageList(&m_images);
    InsertMeasureListColumns(*m_list);
}

void CMCViewerDlg::translateControls()
{
    m_resultHeading = IAppInterface::TextOf(MovrekUi, QStringLiteral("STR_MCRESULT"), QStringLiteral("Result of MC:"));
    m_resultLabel->setText(m_resultHeading);
    m_ok->SetImage(OkButtonBitmap);
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(m_infoLabel, MovrekUi, QStringLiteral("IDC_STATICADDINFO"));
    m_manualLabel->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_INPUT_MANUALINFO"),
                                                 QStringLiteral("Information for the instruction manual:")));
    setWindowTitle(IAppInterface::TextOf(MovrekUi, QStringLiteral("DLG_CAP_MCVIEWER"),
                                         QStringLiteral("Correction Measures Viewer")));
}

int CMCViewerDlg::FillList()
{
    m_list->DeleteAllItems();
    const RisksAssessmentSpace::MCList* measures = m_hazard ? m_hazard->GetMCData() : nullptr;
    if (!measures)
        return 0;
    for (int position = 0; position < int(measures->size()); ++position) {
        const MCData& measure = *(*measures)[size_t(position)];
        QString description;
        if (!measure.OptionArrayIsValidAndNotEmpty() || !MeasureOptionDescription(measure.GetOptionAt(0), description))
            continue;
        const int row = m_list->InsertItem(m_list->GetItemCount(), description,
                                           measure.GetSFId() != 0 ? m_sfImage : -1, quintptr(position));
        m_list->SetItemText(row, ColumnPLr, MeasureLevelText(m_document, measure.GetPLr()));
        m_list->SetItemText(row, ColumnRefElement, measure.GetRefElement());
    }
    m_list->SetColumnWidthAuto(-1, true);
    return m_list->GetItemCount();
}

MCData* CMCViewerDlg::measureOfRow(int row) const
{
    if (!m_hazard || row < 0 || row >= m_list->GetItemCount())
        return nullptr;
    return m_hazard->GetMCAt(RiskData::POSITION(m_list->GetItemData(row)));
}

MCData* CMCViewerDlg::selectedMeasure() const
{
    const QList<int> rows = m_list->GetSelectedRows();
    return rows.isEmpty() ? nullptr : measureOfRow(rows.first());
}

void CMCViewerDlg::setEditText(QPlainTextEdit* edit, const QString& text)
{
    const QSignalBlocker quiet(edit);
    edit->setPlainText(text);
}

void CMCViewerDlg::ShowMeasure(int row)
{
    if (row == -1)
        return;
    setEditText(m_info, QString());
    setEditText(m_manualInfo, QString());
    m_result->setUpdatesEnabled(false);
    m_result->clear();
    const MCData* measure = measureOfRow(row);
    if (measure && measure->OptionArrayIsValidAndNotEmpty()) {
        const QString text = MeasureOptionLines(*measure, QStringLiteral("\r\n!! ERROR: ID not found!!"))
            + MeasureResultLines(*measure, m_resultHeading);
        m_result->setPlainText(text);
    }
    if (measure) {
        setEditText(m_info, measure->GetInfoStr());
        setEditText(m_manualInfo, measure->GetManualInfoStr());
    }
    m_result->setUpdatesEnabled(true);
    m_result->verticalScrollBar()->setValue(m_result->verticalScrollBar()->maximum());
}

void CMCViewerDlg::OnListItemChanged()
{
    const QList<int> rows = m_list->GetSelectedRows();
    if (rows.isEmpty()) {
        enableEdits(false);
        return;
    }
    enableEdits(true);
    ShowMeasure(rows.first());
    showPictures(measureOfRow(rows.first()));
}

void CMCViewerDlg::showPictures(const MCData* measure)
{
    const CPicture* pictures[3] = {};
    if (measure) {
        pictures[0] = measure->HasFirstPicture() ? measure->GetPicture1() : nullptr;
        pictures[1] = measure->HasSecondPicture() ? measure->GetPicture2() : nullptr;
        pictures[2] = measure->HasThirdPicture() ? measure->GetPicture3() : nullptr;
    }
    for (int index = 0; index < 3; ++index) {
        if (pictures[index]) {
            m_pictures[index]->SetPicture(pictures[index]);
            m_pictures[index]->show();
        } else {
            m_pictures[index]->RemovePicture();
            m_pictures[index]->hide();
        }
    }
}

bool CMCViewerDlg::editAllowed() const
{
    return m_document && m_document->IsEditAllowed();
}

void CMCViewerDlg::enableEdits(bool enable)
{
    // Selecting a measure never opens the texts to a user who may not change the project.
    const bool on = enable && editAllowed();
    m_info->setEnabled(on);
    m_manualInfo->setEnabled(on);
}

void CMCViewerDlg::OnInfoChanged()
{
    storeText(*m_info, &MCData::SetInfoStr);
}

void CMCViewerDlg::OnManualInfoChanged()
{
    storeText(*m_manualInfo, &MCData::SetManualInfoStr);
}

void CMCViewerDlg::storeText(const QPlainTextEdit& edit, void (MCData::*store)(const QString&))
{
    MCData* measure = selectedMeasure();
    if (!measure || !editAllowed())
        return;
    (measure->*store)(edit.toPlainText());
    m_document->SetModifiedFlag(true);
}

} // namespace RiskAssessmentUI
