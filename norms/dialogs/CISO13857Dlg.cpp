#include "norms/dialogs/CISO13857Dlg.h"

#include "services/IAppInterface.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "norms/dialogs/CISO13857_1Dlg.h"
#include "norms/dialogs/CISO13857_2Dlg.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "norms/dialogs/CalculatorPictures.h"
#include "norms/dialogs/GuardDialogParts.h"
#include "platform/MessageBoxStyles.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;

namespace {
constexpr int Iso13857AssignSFBitmap = 326;
} // namespace

CISO13857Dlg::CISO13857Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CTableOpDlg(TemplateId, parent, values, nullptr)
{
    build();
}

CISO13857Dlg::~CISO13857Dlg()
{
    delete m_pTabLowerLimbs;
    delete m_pTabUpperLimbs;
}

void CISO13857Dlg::build()
{
    setWindowTitle(QStringLiteral("Protection structure for parts of the body"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeDescription());
    auto* preLabel = WithId(new QLabel(QStringLiteral("Preliminary result:"), this), IdPreResultLabel);
    QPlainTextEdit* preResult = MakePreResult();
    preLabel->hide();
    preResult->hide();
    layout->addWidget(preLabel);
    layout->addWidget(preResult);
    m_wndTabs = WithId(new QTabWidget(this), IdTabs);
    layout->addWidget(m_wndTabs, 1);
    layout->addWidget(WithId(new QLabel(QStringLiteral("Result:"), this), IdResultTitle));
    layout->addWidget(MakeResultText());
    layout->addWidget(WithId(new QLabel(QStringLiteral("Additional information:"), this), IdInfoTitle));
    layout->addWidget(MakeInfoEdit());
    auto* pictureRow = new QHBoxLayout;
    CustomUICtrls::CStaticPicture* display = nullptr;
    m_btnAddImage = GuardDialogParts::MakeImageButton(this, IdImageButton, IdImageDisplay, false, &display);
    pictureRow->addWidget(m_btnAddImage);
    pictureRow->addWidget(display);
    layout->addLayout(pictureRow);
    layout->addWidget(MakeAssignSFButton());
    layout->addWidget(MakeOkCancelRow());
}

bool CISO13857Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    CreateTabs();
    TranslateChildControls(false);
    // The result's heading takes the caption of the result itself.
    const std::pair<int, int> headings[] = {{IdResultTitle, IdResult}, {IdInfoTitle, IdInfoTitle}};
    for (const auto& [id, textId] : headings) {
        QString text;
        IAppInterface* app = IAppInterface::instance();
        if (auto* label = control<QLabel>(id); label && app && app->GetDescByID(QStringLiteral("MOVREK_UI"), QStringLiteral("NumID"), textId, text))
            label->setText(text);
    }
    setWindowTitle(Text(QStringLiteral("DLG_CAP_ISO13857"), QStringLiteral("Protection structure for upper and lower limbs")));
    m_btnOK->setText(Text(QStringLiteral("OK_BUTTON"), m_btnOK->text()));
    m_btnCancel->setText(Text(QStringLiteral("CANCEL_BUTTON"), m_btnCancel->text()));
    m_btnAddImage->setEnabled(!IsReadOnly());
    // A read-only measure's tabs can be looked through, not changed.
    for (CISO13857Tab* tab : std::initializer_list<CISO13857Tab*>{m_pTabUpperLimbs, m_pTabLowerLimbs})
        tab->setEnabled(!IsReadOnly());
    if (auto* assign = control<CustomUICtrls::CMFCButtonEx>(IdAssignSF)) {
        assign->SetImage(Iso13857AssignSFBitmap);
        assign->setVisible(GetOptionFlag() && !IsReadOnly());
        assign->setEnabled(GetOptionFlag() && !IsReadOnly());
    }
    if (!m_pMC) {
        reject();
        return false;
    }
    RestoreUserInputValues();
    OnSubDialogChanged();
    return true;
}

void CISO13857Dlg::CreateTabs()
{
    if (!m_pTabUpperLimbs) {
        m_pTabUpperLimbs = new CISO13857_1Dlg(m_wndTabs, &m_result.savedValues);
        addTab(m_pTabUpperLimbs, QStringLiteral("LABEL_UPPERLIMBS"), QStringLiteral("Upper limbs"));
    }
    if (!m_pTabLowerLimbs) {
        m_pTabLowerLimbs = new CISO13857_2Dlg(m_wndTabs, &m_result.savedValues);
        addTab(m_pTabLowerLimbs, QStringLiteral("LABEL_LOWERLIMBS"), QStringLiteral("Lower limbs"));
    }
    m_wndTabs->setCurrentIndex(0);
}

void CISO13857Dlg::addTab(CISO13857Tab* tab, const QString& labelKey, const QString& english)
{
    // The tab reports every new text; until both tabs exist it is only kept.
    connect(tab, &CISO13857Tab::Changed, this, &CISO13857Dlg::OnSubDialogChanged);
    tab->OnInitDialog();
    m_wndTabs->addTab(tab, Text(labelKey, english));
}

void CISO13857Dlg::OnSubDialogChanged()
{
    if (!m_pTabUpperLimbs || !m_pTabLowerLimbs || m_wndTabs->indexOf(m_pTabLowerLimbs) < 0)
        return;
    QString text = m_pTabUpperLimbs->GetResultText();
    const bool upperValid = m_pTabUpperLimbs->ValidateTab(false);
    if (const QString lower = m_pTabLowerLimbs->GetResultText(); !lower.isEmpty())
        text += QStringLiteral("\r\n") + lower;
    const bool lowerValid = m_pTabLowerLimbs->ValidateTab(false);
    m_result.strResult = text;
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(text);
    m_btnOK->setEnabled(upperValid && lowerValid);
}

void CISO13857Dlg::OnOK()
{
    const std::pair<CISO13857Tab*, int> tabs[] = {{m_pTabUpperLimbs, 0}, {m_pTabLowerLimbs, 1}};
    for (const auto& [tab, index] : tabs) {
        if (!tab || !tab->ValidateTab(true)) {
            m_wndTabs->setCurrentIndex(index);
            return;
        }
    }
    OnSubDialogChanged();
    if (m_result.strResult.isEmpty())
        return;
    removeWrittenFigures();
    QString* pictures[] = {&m_result.strPicture1, &m_result.strPicture2};
    for (int i = 0; i < 2; ++i) {
        pictures[i]->clear();
        const QImage& figure = tabs[i].first->GetComposedFigure();
        if (figure.isNull())
            continue;
        *pictures[i] = CalculatorPictures::WriteTemporaryBitmap(figure);
        if (!pictures[i]->isEmpty())
            m_writtenFigures << *pictures[i];
    }
    if (m_writtenFigures.isEmpty()) {
        Message(QStringLiteral("ERROR: Failed to generate temporary images. Disk full?"), MsgBox::MB_ICONERROR);
        return;
    }
    for (const auto& [tab, index] : tabs) {
        if (m_result.savedValues.SetSubCollection(quint32(tab->GetTemplateId()), &tab->GetSavedValues()) == 0) {
            Message(QStringLiteral("Failed to set sub dialog user entered data. Dialog ids do not match!"), MsgBox::MB_ICONERROR);
            removeWrittenFigures();
            return;
        }
    }
    GuardDialogParts::TakeOwnPicture(m_result, m_btnAddImage);
    CTableOpDlg::OnOK();
    // The files are the wizard's once the dialog has closed with them.
    if (result() == QDialog::Accepted)
        m_writtenFigures.clear();
    else
        removeWrittenFigures();
}

void CISO13857Dlg::removeWrittenFigures()
{
    for (const QString& file : std::as_const(m_writtenFigures))
        QFile::remove(file);
    m_writtenFigures.clear();
    m_result.strPicture1.clear();
    m_result.strPicture2.clear();
}

void CISO13857Dlg::reject()
{
    removeWrittenFigures();
    m_result.strResult.clear();
    m_result.strPicture3.clear();
    CTableOpDlg::reject();
}

bool CISO13857Dlg::SaveUserInputValues()
{
    return m_result.savedValues.GetItemCount() > 0;
}

bool CISO13857Dlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    const bool restored = m_result.savedValues.GetItemCount() > 0;
    GuardDialogParts::RestoreOwnPicture(*m_btnAddImage, m_pMC, restored,
                                        [this](CustomUICtrls::CMenuButtonImage& button) { ShowOptionImage(button); });
    return restored;
}

} // namespace NormativeDialogs
