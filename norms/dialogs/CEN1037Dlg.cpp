#include "norms/dialogs/CEN1037Dlg.h"

#include "controls/CMenuButtonImage.h"
#include "controls/CMultiLineCheckListBox.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "norms/dialogs/CEN1037TabCtrl.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/MCData.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using CustomUICtrls::CMultiLineCheckListBox;
using NormativeDialogs::CalculatorDialogSupport::WithId;

namespace NormativeDialogs {

namespace {

// The page each kept list is on, by position in ListIds.
constexpr int ListPages[] = {0, 0, 0, 1, 2, 2, 2, 3};

} // namespace

CEN1037Dlg::CEN1037Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CTableOpDlg(TemplateId, parent, values, nullptr)
{
    setWindowTitle(QStringLiteral("Appropriation process:"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeDescription());
    layout->addWidget(WithId(new QLabel(QStringLiteral("Preliminary result:"), this), 1342));
    layout->addWidget(MakePreResult());
    m_tabCtrl = WithId(new CEN1037TabCtrl(this), IdTabs);
    layout->addWidget(m_tabCtrl, 1);
    auto* resultRow = new QHBoxLayout;
    auto* resultColumn = new QVBoxLayout;
    resultColumn->addWidget(WithId(new QLabel(QStringLiteral("Result with applied measures:"), this), 1343));
    resultColumn->addWidget(MakeResultText());
    resultRow->addLayout(resultColumn, 1);
    auto* pictureColumn = new QVBoxLayout;
    m_btnImage = WithId(new CustomUICtrls::CMenuButtonImage(this), IdImageButton);
    m_btnImage->setText(QStringLiteral("Add Image"));
    m_picImage = WithId(new CustomUICtrls::CStaticPicture(this), IdImage);
    pictureColumn->addWidget(m_btnImage);
    pictureColumn->addWidget(m_picImage, 1);
    resultRow->addLayout(pictureColumn);
    layout->addLayout(resultRow);
    layout->addWidget(WithId(new QLabel(QStringLiteral("Additional information:"), this), 1344));
    layout->addWidget(MakeInfoEdit());
    layout->addWidget(MakeOkCancelRow());
}

bool CEN1037Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    m_btnImage->EnableCreationOfTempFiles(1);
    m_btnImage->SetStaticCtrlForPicDisplay(m_picImage);
    m_btnImage->setEnabled(!IsReadOnly());
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONCONSIGNA"), windowTitle()));
    TranslateChildControls(true);
    if (m_strTableName.isEmpty())
        m_strTableName = QStringLiteral("EN-1037");
    m_pageTexts = QStringList(CEN1037TabCtrl::PageCount, QString());
    if (!m_tabCtrl->InitPages(this, m_strTableName))
        return false;
    if (RestoreUserInputValues())
        m_tabCtrl->UpdatePageResults();
    if (IsReadOnly()) {
        forEachList([](CMultiLineCheckListBox* list) { list->setEnabled(false); });
    }
    return true;
}

template <class Fn>
void CEN1037Dlg::forEachList(Fn fn) const
{
    for (size_t i = 0; i < std::size(ListIds); ++i) {
        if (CMultiLineCheckListBox* list = m_tabCtrl->GetPageControl(ListPages[i], ListIds[i]))
            fn(list);
    }
}

void CEN1037Dlg::SetPageResult(int page, const QString& text)
{
    m_strResult.clear();
    if (page >= 0 && page < m_pageTexts.size())
        m_pageTexts[page] = text;
    for (const QString& pageText : std::as_const(m_pageTexts)) {
        if (!pageText.isEmpty())
            m_strResult += pageText + QStringLiteral("\r\n");
    }
    while (m_strResult.endsWith(QLatin1Char('\n')) || m_strResult.endsWith(QLatin1Char('\r')))
        m_strResult.chop(1);
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(m_strResult);
}

void CEN1037Dlg::OnOK()
{
    if (m_strResult.isEmpty()) {
        Message(Text(QStringLiteral("IDC_DLGEN1037ERR1"),
                     QStringLiteral("You must provide and option for the consignment process.")),
                MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    m_result.strResult = m_strResult;
    if (m_btnImage->IsPictureSelected())
        m_result.strPicture1 = m_btnImage->GetImageFileName();
    CTableOpDlg::OnOK();
}

bool CEN1037Dlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    if (SavedValues().GetItemCount() > 0 && m_pMC && m_pMC->GetPicture1())
        m_btnImage->SetSelectedPicture(m_pMC->GetPicture1(), 1);
    forEachList([this](CMultiLineCheckListBox* list) {
        const QSignalBlocker block(list);
        SavedValues().SyncCheckListBox(quint32(list->objectName().toUInt()));
    });
    return SavedValues().GetItemCount() > 0;
}

bool CEN1037Dlg::SaveUserInputValues()
{
    if (SavedValues().GetItemCount() == 0)
        return false;
    forEachList([this](CMultiLineCheckListBox* list) {
        QList<quint32> ticked;
        list->GetCheckedItemValues(ticked);
        SavedValues().UpdateListValue(quint32(list->objectName().toUInt()), ticked);
    });
    return true;
}

} // namespace NormativeDialogs
