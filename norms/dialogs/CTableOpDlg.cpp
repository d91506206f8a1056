#include "norms/dialogs/CTableOpDlg.h"

#include "norms/dialogs/CalculatorDialogSupport.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CStaticPicture.h"
#include "controls/CSpellCheckEdit.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "document/SafetyFunctionEditing.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "serialization/CPicture.h"
#include "serialization/SafeFormat.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>

#include <memory>

using RisksAssessmentSpace::collectionOfValueItemForDialog;

namespace NormativeDialogs {

namespace {

using CalculatorDialogSupport::WithId;

constexpr int InfoBitmap = 252;
const QColor InfoBackground(255, 255, 225);
// The controls a read-only calculator leaves disabled besides its own inputs.
constexpr int PictureControls[] = {3105, 1110, 900, 1111, 1584, 1585, 1813};

// The creation option the PL-diagram editor was last accepted with, by any calculator; an
// editor reopened on an accepted function starts at it.
int g_graphicCreationOption = GraphicSafetyFunctionChoice::NewFunction;

// A button outside every layout would lie over the top of the dialog, on the option's description.
void placeOnTheLeftOf(QWidget& button, QWidget& neighbour)
{
    QWidget* holder = neighbour.parentWidget();
    if (!holder || !holder->layout())
        return;
    if (auto* row = qobject_cast<QHBoxLayout*>(holder->layout())) {
        if (const int at = row->indexOf(&neighbour); at >= 0)
            row->insertWidget(at, &button);
        return;
    }
    // A neighbour that fills a column shares its place with the button in a row of their own.
    const bool hidden = neighbour.isHidden();
    auto* shared = new QWidget(holder);
    auto* row = new QHBoxLayout(shared);
    row->setContentsMargins(0, 0, 0, 0);
    std::unique_ptr<QLayoutItem> replaced(holder->layout()->replaceWidget(&neighbour, shared));
    if (!replaced) {
        delete shared;
        return;
    }
    row->addWidget(&button);
    row->addWidget(&neighbour, 1);
    neighbour.setHidden(hidden);
}

} // namespace

CTableOpDlg::CTableOpDlg(int templateId, QWidget* parent, const collectionOfValueItemForDialog* values,
                         const collectionOfValueItemForDialog* values2)
    : QDialog(parent), m_templateId(templateId), m_controls(this)
{
    m_result.savedValues.RemoveAllItems();
    if (values && values->GetDialogId() == quint32(templateId)) {
        m_result.savedValues.CopyFrom(*values);
        if (values2)
            m_result.savedValues2.CopyFrom(*values2);
    }
    m_result.savedValues.SetDialogId(quint32(templateId));
}

CTableOpDlg::~CTableOpDlg()
{
    // The values outlive no control, but a caller's copy must not see this dialog.
    m_result.savedValues.SetDialog(nullptr);
    m_result.savedValues.SetDialogId(quint32(m_templateId));
}

void CTableOpDlg::SetMCData(RisksAssessmentSpace::MCData* measure, RisksAssessmentSpace::RiskData* hazard)
{
    m_pMC = measure;
    m_pHazard = hazard;
    // Re-running a calculator on a measure must not write zeros over the measure's level.
    if (m_bEditingMeasure && measure) {
        m_result.nPLr = measure->GetPLr();
        m_result.bDirectPLr = measure->IsDirectPL();
        m_result.nLesion = measure->GetLesion();
        m_result.nFreq = measure->GetFreq();
        m_result.nProbability = measure->GetProbability();
        m_result.nCategory = measure->GetCategory();
        m_result.nProbSILW = measure->GetProbSILW();
    }
}

int CTableOpDlg::DoModal()
{
    if (!m_initialized)
        OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

bool CTableOpDlg::OnInitDialog()
{
    m_initialized = true;
    const IAppInterface* app = IAppInterface::instance();
    if (auto* result = control<QPlainTextEdit>(IdResult); result && app)
        result->setFont(app->GetFont());
    if (auto* description = control<QPlainTextEdit>(IdDescription))
        description->setPlainText(m_strDescription);
    auto* preResult = control<QPlainTextEdit>(IdPreResult);
    if (preResult && m_pHazard && !m_pHazard->GetPreResultStr().isEmpty()) {
        preResult->setPlainText(m_pHazard->GetPreResultStr());
        if (app)
            preResult->setFont(app->GetFont());
    }
    auto* info = control<QPlainTextEdit>(IdInfo);
    if (m_bMatchesMeasureOption && m_pMC) {
        if (info)
            info->setPlainText(m_pMC->GetInfoStr());
        auto* result = control<QPlainTextEdit>(IdResult);
        if (result && !m_pMC->GetInfoStr().isEmpty())
            result->setPlainText(m_pMC->GetInfoStr());
    }
    for (const int id : PictureControls)
        if (QWidget* picture = control(id))
            picture->setEnabled(!IsReadOnly());
    m_result.strPicture1.clear();
    m_result.strPicture2.clear();
    m_result.strPicture3.clear();
    if (QWidget* assign = control(IdAssignSF)) {
        assign->setVisible(!IsReadOnly());
        assign->setEnabled(!IsReadOnly());
    }
    delete m_pBtnManualInfo;
    m_pBtnManualInfo = WithId(new CustomUICtrls::CMFCButtonEx(this), IdManualInfo);
    m_pBtnManualInfo->setText(QStringLiteral("Manual Info"));
    m_pBtnManualInfo->SetImage(InfoBitmap);
    connect(m_pBtnManualInfo, &QPushButton::clicked, this, &CTableOpDlg::OnBnClickedManualInfo);
    // Beside the assign button, or beside Cancel in a template without one.
    if (QWidget* neighbour = control(IdAssignSF) ? control(IdAssignSF) : control(IdCancel))
        placeOnTheLeftOf(*m_pBtnManualInfo, *neighbour);
    ShowManualInfoButton(!IsReadOnly());
    return true;
}

void CTableOpDlg::OnOK()
{
    if (auto* info = control<QPlainTextEdit>(IdInfo))
        m_result.strInfo = info->toPlainText();
    QWidget* assign = control(IdAssignSF);
    if (!IsReadOnly() && assign && !assign->isHidden() && !m_result.bSFAccepted && m_pMC && m_pMC->GetSFId() == 0) {
        const QString question =
            Text(QStringLiteral("MSG_MCREQUIRESSF"),
                 QStringLiteral("The corrective measure requires a safety function.\nDo you want to continue anyway?"));
        if (Message(question, MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION) != MsgBox::IDYES) {
            setFocus();
            return;
        }
    }
    if (!SaveUserInputValues()) {
        Message(QStringLiteral("ERROR: Failed to save user input values."), MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    accept();
}

void CTableOpDlg::OnBnClickedAssignSF()
{
    if (IsReadOnly() || !m_pMC)
        return;
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    if (!document)
        return;
    if (document->GetPLCalculationModule() == CMovrekDoc::StandardPLModel)
        EditSFForStandardPL();
    else if (document->GetPLCalculationModule() == CMovrekDoc::PLDiagramModel)
        EditSFForPLDiagram();
}

SafetyFunctionEditorRequest CTableOpDlg::editorRequest() const
{
    SafetyFunctionEditorRequest request;
    request.AccessPoint = m_pAccessPoint;
    request.Hazard = m_pHazard;
    request.Current = long(m_pMC->GetSFId());
    request.AutoPopulatePLr = true;
    request.EditingMeasure = m_bEditingMeasure;
    return request;
}

template <class Choice>
bool CTableOpDlg::runEditor(ChooseFunction<Choice> choose, const SafetyFunctionEditorRequest& request, Choice& choice)
{
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    // A cancelled editor changes nothing: a function accepted before stays accepted.
    return dialogs && (dialogs->*choose)(this, request, choice);
}

void CTableOpDlg::EditSFForStandardPL()
{
    if (!m_pMC)
        return;
    SafetyFunctionEditorRequest request = editorRequest();
    // A second run reopens the function and risk graph the first one was accepted with.
    const RequiredLevel accepted = m_result.GetRequiredLevel();
    if (m_bSFAssigned) {
        request.StandardDefinition = &m_result.sfData;
        request.StartLevel = &accepted;
    }
    StandardSafetyFunctionChoice choice;
    if (!runEditor(&IDocumentDialogs::ChooseStandardSafetyFunction, request, choice))
        return;
    if (!TakeEditorChoice(choice, m_result))
        showNoCopiedData();
    m_bSFAssigned = true;
}

void CTableOpDlg::EditSFForPLDiagram()
{
    if (!m_pMC)
        return;
    SafetyFunctionEditorRequest request = editorRequest();
    request.IEC61800Type = GetIEC61800Type();
    const RequiredLevel accepted = m_result.GetRequiredLevel();
    if (m_bSFAssigned) {
        request.StartOption = g_graphicCreationOption;
        if (g_graphicCreationOption == GraphicSafetyFunctionChoice::ExistingFunction)
            request.Current = m_result.nExistingSF;
        else
            request.GraphicDefinition = &m_result.sfDataPLDiagram;
        request.StartLevel = &accepted;
    }
    GraphicSafetyFunctionChoice choice;
    if (!runEditor(&IDocumentDialogs::ChooseGraphicSafetyFunction, request, choice))
        return;
    g_graphicCreationOption = choice.CreationOption;
    if (!TakeEditorChoice(choice, m_pAccessPoint ? m_pAccessPoint->GetID() : 0, m_result))
        showNoCopiedData();
    m_bSFAssigned = true;
}

void CTableOpDlg::showNoCopiedData()
{
    Message(QStringLiteral("ERROR: Could not get data from copied SF"), MsgBox::MB_ICONEXCLAMATION);
}

void CTableOpDlg::OnBnClickedManualInfo()
{
    if (!m_pMC)
        return;
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    if (!dialogs)
        return;
    TextInputRequest request;
    request.caption = Text(QStringLiteral("IDC_INPUT_MANUALINFO"), QStringLiteral("Enter description:"));
    request.prompt = Text(QStringLiteral("IDC_INPUT_NORMDESC"), QStringLiteral("Enter description:"));
    request.text = m_pMC->GetManualInfoStr();
    request.limit = 8192;
    request.newLines = true;
    request.emptyAllowed = true;
    QString text = request.text;
    if (!dialogs->AskText(nullptr, request, text))
        return;
    // Written at once, so it stays even when the calculator is cancelled.
    m_pMC->SetManualInfoStr(text);
    document->SetModifiedFlag(true);
}

void CTableOpDlg::TranslateChildControls(bool translate)
{
    CalculatorDialogSupport::TranslateCaptions(this, m_btnOK, m_btnCancel, translate, false);
}

bool CTableOpDlg::ShowOptionImage(CustomUICtrls::CMenuButtonImage& button)
{
    m_result.strPicture3.clear();
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (m_optionPath.empty() || !services)
        return false;
    QImage image;
    if (!services->GetCorrectiveMeasureImage(m_optionPath.back(), image) || image.isNull())
        return false;
    return button.SetSelectedPicture(image, 1) != 0;
}

bool CTableOpDlg::CheckPictureResolution(const CPicture* picture, int index, bool ask)
{
    const IAppInterface* app = IAppInterface::instance();
    if (!picture || !app || index < 0 || index > 2)
        return false;
    const QSize size = picture->IsBitmap() ? picture->GetBitmap().size() : picture->GetImageSize();
    const qint64 maxX = app->GetMaxSamplingXRes();
    const qint64 maxY = app->GetMaxSamplingYRes();
    if (!ask || qint64(size.width()) * size.height() <= 2 * maxX * maxY)
        return false;
    const QString format = Text(QStringLiteral("MSG_RESIZE_PIC"),
                                QStringLiteral("The resolution for selected picture is too high (%dx%d), do you want "
                                               "to optimize it to %dx%d for the report (recommended)?"));
    const QString question = SafeFormat(format, {size.width(), size.height(), int(maxX), int(maxY)});
    // The answer decides either way: a refused reduction must not happen all the same.
    const bool reduce = Message(question, MsgBox::MB_YESNO) == MsgBox::IDYES;
    int* flags[] = {&m_result.bResizePicture1, &m_result.bResizePicture2, &m_result.bResizePicture3};
    *flags[index] = reduce ? 1 : 0;
    return reduce;
}

bool CTableOpDlg::SetGeneralImage(CPicture& picture, CustomUICtrls::CStaticPicture& view)
{
    view.SetEmptyImageStr(Text(QStringLiteral("IDC_STATICGENERICIMG"), QStringLiteral("General Image")));
    // Only a measure this calculator ran for before has a general picture of its own.
    const CPicture* general = m_pMC ? m_pMC->GetPicture1() : nullptr;
    if (m_result.savedValues.GetItemCount() < 1 || !general || !general->GetHandle())
        return false;
    picture.Copy(general);
    view.SetPicture(&picture);
    return true;
}

void CTableOpDlg::ShowManualInfoButton(bool show)
{
    if (!m_pBtnManualInfo)
        return;
    m_pBtnManualInfo->setVisible(show);
    m_pBtnManualInfo->setEnabled(show);
}

void CTableOpDlg::MsgMustAssignPLr()
{
    Message(Text(QStringLiteral("MSG_ERRAPLR"), QStringLiteral("You must assign a PLr before continuing")),
            MsgBox::MB_ICONEXCLAMATION);
}

QString CTableOpDlg::Text(const QString& key, const QString& english)
{
    return CalculatorDialogSupport::Text(key, english);
}

int CTableOpDlg::Message(const QString& text, unsigned style)
{
    return CalculatorDialogSupport::Message(text, style);
}

QPlainTextEdit* CTableOpDlg::MakeDescription()
{
    auto* edit = WithId(new QPlainTextEdit(this), IdDescription);
    edit->setReadOnly(true);
    return edit;
}

QPlainTextEdit* CTableOpDlg::MakePreResult()
{
    auto* edit = WithId(new QPlainTextEdit(this), IdPreResult);
    edit->setReadOnly(true);
    return edit;
}

QPlainTextEdit* CTableOpDlg::MakeResultText()
{
    auto* edit = WithId(new QPlainTextEdit(this), IdResult);
    edit->setReadOnly(true);
    return edit;
}

QLabel* CTableOpDlg::MakeProvisionalNotice()
{
    m_stProvisional = new QLabel(this);
    m_stProvisional->setObjectName(QLatin1String(ProvisionalNoticeName));
    m_stProvisional->setWordWrap(true);
    m_stProvisional->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    m_stProvisional->setVisible(false);
    return m_stProvisional;
}

void CTableOpDlg::ShowProvisionalNotice(const QString& standard, const QStringList& tables)
{
    m_strProvisionalNotice = CalculatorDialogSupport::ProvisionalReferenceNotice(standard, tables);
    if (m_stProvisional) {
        m_stProvisional->setText(m_strProvisionalNotice);
        m_stProvisional->setVisible(!m_strProvisionalNotice.isEmpty());
    }
}

QString CTableOpDlg::WithProvisionalNotice(const QString& result) const
{
    if (m_strProvisionalNotice.isEmpty())
        return result;
    return result.isEmpty() ? m_strProvisionalNotice : result + QStringLiteral("\r\n") + m_strProvisionalNotice;
}

CustomUICtrls::CSpellCheckEdit* CTableOpDlg::MakeInfoEdit()
{
    auto* edit = WithId(new CustomUICtrls::CSpellCheckEdit(this), IdInfo);
    // Light yellow while it can be typed in, as every calculator shows the engineer's own notes.
    QPalette palette = edit->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, InfoBackground);
    edit->setPalette(palette);
    return edit;
}

CustomUICtrls::CMFCButtonEx* CTableOpDlg::MakeAssignSFButton()
{
    auto* button = WithId(new CustomUICtrls::CMFCButtonEx(this), IdAssignSF);
    button->setText(QStringLiteral("Assign Safety Function"));
    connect(button, &QPushButton::clicked, this, &CTableOpDlg::OnBnClickedAssignSF);
    return button;
}

QWidget* CTableOpDlg::MakeOkCancelRow()
{
    return CalculatorDialogSupport::MakeOkCancelRow(this, m_btnOK, m_btnCancel, [this] { OnOK(); });
}

bool CTableOpDlg::BindSavedValues()
{
    return m_result.savedValues.SetDialog(&m_controls);
}

} // namespace NormativeDialogs
