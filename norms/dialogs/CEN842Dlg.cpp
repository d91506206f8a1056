#include "norms/dialogs/CEN842Dlg.h"

#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "services/IAppInterface.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "controls/IBrowseDialogs.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "norms/dialogs/GuardDialogParts.h"
#include "norms/dialogs/NormTableRows.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/MCData.h"
#include "riskdata/collectionOfValueItemForDialog.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;

namespace {

constexpr int LoadBitmap = 411;
constexpr int ClearBitmap = 299;

QPlainTextEdit* en842Description(QWidget* parent, int id)
{
    auto* edit = WithId(new QPlainTextEdit(parent), id);
    edit->setTabChangesFocus(true);
    return edit;
}

// "Zone A:" and the zone's text; the label alone when the row has none.
QString en842Zone(const QString& label, const QString& zone)
{
    return zone.isEmpty() ? label : label + QLatin1Char(' ') + zone;
}

} // namespace

CEN842Dlg::CEN842Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CTableOpDlg(TemplateId, parent, values, nullptr)
{
    build();
}

void CEN842Dlg::build()
{
    setWindowTitle(QStringLiteral("Signs of warning or danger:"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeDescription());
    layout->addWidget(MakePreResult());

    m_grpVisual = WithId(new QGroupBox(QStringLiteral("Visual signs:"), this), IdVisualGroup);
    auto* visual = new QGridLayout(m_grpVisual);
    m_cbLocation = WithId(new QComboBox(m_grpVisual), IdLocation);
    m_stSign = WithId(new CustomUICtrls::CStaticPicture(m_grpVisual), IdSignPicture);
    m_stSign->setMinimumSize(120, 90);
    auto* load = WithId(new CustomUICtrls::CMFCButtonEx(m_grpVisual), IdLoadSign);
    load->setText(QStringLiteral("Load File..."));
    load->SetImage(LoadBitmap);
    auto* clear = WithId(new CustomUICtrls::CMFCButtonEx(m_grpVisual), IdClearSign);
    clear->SetImage(ClearBitmap);
    clear->setToolTip(QStringLiteral("X"));
    m_btnLoad = load;
    m_btnClear = clear;
    m_stNote = WithId(new QLabel(m_grpVisual), IdVisualNote);
    m_stNote->setWordWrap(true);
    visual->addWidget(WithId(new QLabel(QStringLiteral("Location:"), m_grpVisual), IdLocationLabel), 0, 0);
    visual->addWidget(m_cbLocation, 0, 1, 1, 2);
    visual->addWidget(m_stSign, 1, 0, 2, 1);
    visual->addWidget(load, 1, 1);
    visual->addWidget(clear, 1, 2);
    visual->addWidget(m_stNote, 3, 0, 1, 3);
    m_stFigure = WithId(new CustomUICtrls::CStaticPicture(this), IdNormFigure);
    m_stFigure->setMinimumSize(160, 120);
    auto* top = new QHBoxLayout;
    top->addWidget(m_grpVisual, 1);
    top->addWidget(m_stFigure);
    layout->addLayout(top);

    m_grpAudible = WithId(new QGroupBox(QStringLiteral("Audible signs:"), this), IdAudibleGroup);
    (new QVBoxLayout(m_grpAudible))->addWidget(en842Description(m_grpAudible, IdAudibleText));
    m_grpTouch = WithId(new QGroupBox(QStringLiteral("Touch signs:"), this), IdTouchGroup);
    (new QVBoxLayout(m_grpTouch))->addWidget(en842Description(m_grpTouch, IdTouchText));
    auto* signalRow = new QHBoxLayout;
    signalRow->addWidget(m_grpAudible);
    signalRow->addWidget(m_grpTouch);
    layout->addLayout(signalRow);
    for (QWidget* row : std::initializer_list<QWidget*>{MakeResultText(), MakeProvisionalNotice(), MakeInfoEdit(),
                                                        MakeOkCancelRow()})
        layout->addWidget(row);

    connect(m_cbLocation, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index >= 0)
            UpdateResultText();
    });
    for (const int id : {int(IdTouchText), int(IdAudibleText)})
        connect(control<QPlainTextEdit>(id), &QPlainTextEdit::textChanged, this, &CEN842Dlg::UpdateResultText);
    connect(load, &QPushButton::clicked, this, &CEN842Dlg::OnBnClickedLoadSignImage);
    connect(clear, &QPushButton::clicked, this, &CEN842Dlg::OnBnClickedClearSignImage);
}

void CEN842Dlg::TranslateTexts()
{
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONEN842"), windowTitle()));
    control<QPushButton>(IdLoadSign)->setText(Text(QStringLiteral("IDC_LOADDETAILIMG"), QStringLiteral("Load File...")));
    m_grpVisual->setTitle(Text(QStringLiteral("IDC_EN842VSIGNS"), m_grpVisual->title()));
    m_grpAudible->setTitle(Text(QStringLiteral("IDC_EN842ASIGNS"), m_grpAudible->title()));
    m_grpTouch->setTitle(Text(QStringLiteral("IDC_EN842TSIGNS"), m_grpTouch->title()));
    if (auto* cancel = control<QPushButton>(IdCancel))
        cancel->setText(Text(QStringLiteral("CANCEL_BUTTON"), cancel->text()));
}

bool CEN842Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    TranslateChildControls(true);
    TranslateTexts();
    if (!NormTableExists(m_strOperation))
        return false;
    m_bVisual = m_strOperation2.contains(QLatin1Char('V'));
    m_bTouch = m_strOperation2.contains(QLatin1Char('T'));
    m_bAudible = m_strOperation2.contains(QLatin1Char('O'));
    // Only the visual signs read the norm's table.
    if (m_bVisual)
        ShowProvisionalNotice(QStringLiteral("EN 842"), {m_strOperation});
    {
        const QSignalBlocker quiet(m_cbLocation);
        m_cbLocation->clear();
        if (m_bVisual) {
            m_stNote->setText(Text(QStringLiteral("IDC_EN842MSG1"),
                                   QStringLiteral("You should select an EPI image as corrective measure or give a "
                                                  "description as additional information")));
            CalculatorDialogSupport::FillComboFromTable(m_cbLocation, m_strOperation, QStringLiteral("Descripcion"), false);
            m_cbLocation->setCurrentIndex(m_cbLocation->count() > 0 ? 0 : -1);
        }
    }
    const bool editable = !IsReadOnly();
    m_cbLocation->setEnabled(m_bVisual && editable);
    m_btnLoad->setEnabled(m_bVisual && editable);
    m_btnClear->setEnabled(false);
    control(IdTouchText)->setEnabled(m_bTouch && editable);
    control(IdAudibleText)->setEnabled(m_bAudible && editable);
    RestoreUserInputValues();
    UpdateResultText();
    const QString figure = GuardDialogParts::ImageFile(QStringLiteral("EN-842.jpg"));
    m_figure.Free();
    if (m_figure.Load(figure) && m_stFigure->SetPicture(&m_figure)) {
        m_result.strPicture2 = figure;
    } else {
        m_result.strPicture2.clear();
        Message(Text(QStringLiteral("IDC_EN842ERR5"), QStringLiteral("ERROR: Missing image file for EN-842.")),
                MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    }
    return true;
}

void CEN842Dlg::UpdateResultText()
{
    m_strResultText.clear();
    m_strWhere.clear();
    if (m_bVisual && m_cbLocation->currentIndex() >= 0) {
        m_strWhere = QStringLiteral("WHERE [ID]=? LIMIT 1");
        QString zoneA;
        QString zoneB;
        if (CQentarLanguageDb* db = CalculatorDialogSupport::LanguageDb()) {
            CppSQLite3Query row = db->GetRecordsFromTable(m_strOperation, m_strWhere, {}, {m_cbLocation->currentData().toInt()});
            if (!row.isNull() && !row.eof()) {
                zoneA = row.getStringField(QStringLiteral("ZonaA"));
                zoneB = row.getStringField(QStringLiteral("ZonaB"));
            }
        }
        m_strResultText = WithProvisionalNotice(
            m_grpVisual->title() + QStringLiteral("\r\n")
            + en842Zone(Text(QStringLiteral("IDC_EN842_ZONEA"), QStringLiteral("Zone A:")), zoneA) + QStringLiteral("\r\n")
            + en842Zone(Text(QStringLiteral("IDC_EN842_ZONEB"), QStringLiteral("Zone B:")), zoneB));
    }
    const auto appendSignal = [this](bool kind, const QGroupBox* group, int id) {
        const QString description = control<QPlainTextEdit>(id)->toPlainText();
        if (!kind || description.isEmpty())
            return;
        if (!m_strResultText.isEmpty())
            m_strResultText += QStringLiteral("\r\n");
        m_strResultText += group->title() + QStringLiteral("\r\n") + description;
    };
    appendSignal(m_bTouch, m_grpTouch, IdTouchText);
    appendSignal(m_bAudible, m_grpAudible, IdAudibleText);
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(m_strResultText);
}

void CEN842Dlg::OnBnClickedLoadSignImage()
{
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetFileFilter(request.filter, QStringLiteral("FILE_FILTER_PIC"));
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        request.initialDirectory = services->GetEPI_ImgPath();
    const QString path = CustomUICtrls::IBrowseDialogs::Current().AskOpenFile(this, request);
    if (path.isEmpty())
        return;
    m_stSign->RemovePicture();
    m_signPicture.Free();
    m_bSignFromMeasure = false;
    // A file that cannot be read leaves the measure without a sign picture rather than the
    // picture shown before.
    if (!m_signPicture.Load(path) || !m_stSign->SetPicture(&m_signPicture)) {
        m_signPicture.Free();
        m_stSign->RemovePicture();
        m_result.strPicture1.clear();
        m_btnClear->setEnabled(false);
        GuardDialogParts::ReportMissingImage(path);
        return;
    }
    if (m_signPicture.IsBitmap())
        CheckPictureResolution(&m_signPicture, 0, true);
    m_result.strPicture1 = path;
    m_btnClear->setEnabled(!IsReadOnly());
}

void CEN842Dlg::OnBnClickedClearSignImage()
{
    m_signPicture.Free();
    m_stSign->RemovePicture();
    m_bSignFromMeasure = false;
    m_result.strPicture1.clear();
    m_btnClear->setEnabled(false);
}

bool CEN842Dlg::signShown() const
{
    return m_signPicture.IsBitmap() || m_signPicture.IsMetafile() || m_signPicture.IsEnhMetafile();
}

void CEN842Dlg::OnOK()
{
    const auto refuse = [this](const QString& key, const QString& english) {
        Message(Text(key, english), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    };
    if (m_bTouch && control<QPlainTextEdit>(IdTouchText)->toPlainText().isEmpty())
        return refuse(QStringLiteral("IDC_EN842ERR1"), QStringLiteral("You must enter a description for the touch signal"));
    if (m_bAudible && control<QPlainTextEdit>(IdAudibleText)->toPlainText().isEmpty())
        return refuse(QStringLiteral("IDC_EN842ERR2"), QStringLiteral("You must enter a description for the audible signal"));
    if (m_bVisual) {
        if (m_cbLocation->currentIndex() < 0)
            return refuse(QStringLiteral("IDC_EN842ERR3"), QStringLiteral("You must specify the location of the sign"));
        if (!signShown()) {
            const QString question = Text(QStringLiteral("IDC_EN842MSG2"),
                                          QStringLiteral("There is no EPI image defined, do you want to continue?"));
            if (Message(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
                return;
            auto* info = control<QPlainTextEdit>(IdInfo);
            if (info && info->toPlainText().isEmpty())
                return refuse(QStringLiteral("IDC_EN842ERR4"),
                              QStringLiteral("No additional information is specified, you must enter additional "
                                             "information if no EPI image was selected."));
        }
    }
    // The measure's own sign goes back as a copy, since the wizard replaces the measure's
    // picture by the record's and removes it for an empty path.
    const bool copied = m_bSignFromMeasure && signShown();
    if (copied)
        m_result.strPicture1 = CalculatorDialogSupport::WriteTemporaryPicture(
            [this](const QString& path) { return m_signPicture.SaveToFile(path) != 0; });
    m_result.strResult = m_strResultText;
    CTableOpDlg::OnOK();
    if (copied && result() != QDialog::Accepted) {
        QFile::remove(m_result.strPicture1);
        m_result.strPicture1.clear();
    }
}

bool CEN842Dlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    m_bSignFromMeasure = SetGeneralImage(m_signPicture, *m_stSign);
    m_btnClear->setEnabled(m_bSignFromMeasure && !IsReadOnly());
    {
        const QSignalBlocker quiet(m_cbLocation);
        values.SyncLongValue(IdLocation, nullptr, 0, true);
    }
    for (const int id : {int(IdAudibleText), int(IdTouchText)}) {
        QString text;
        values.SyncTextValue(quint32(id), &text, QString());
        auto* edit = control<QPlainTextEdit>(id);
        const QSignalBlocker quiet(edit);
        edit->setPlainText(text);
    }
    return values.GetItemCount() > 0;
}

bool CEN842Dlg::SaveUserInputValues()
{
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    if (values.GetItemCount() == 0)
        return false;
    const qint32 location = m_cbLocation->currentIndex() < 0 ? 0 : m_cbLocation->currentData().toInt();
    return values.UpdateValue(IdLocation, QVariant::fromValue<qint32>(location))
        && values.UpdateValue(IdAudibleText, control<QPlainTextEdit>(IdAudibleText)->toPlainText())
        && values.UpdateValue(IdTouchText, control<QPlainTextEdit>(IdTouchText)->toPlainText());
}

} // namespace NormativeDialogs
