#include "riskui/CTreeFilterDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QVBoxLayout>

namespace RiskAssessmentUI {

namespace {

struct FilterLine
{
    const char* key; // none: the English text always
    const char* english;
};

// In the order of the tree's display options.
const FilterLine FilterLines[CTreeFilterDlg::LineCount] = {
    {"IDC_STATICADDINFO", "Additional information"},
    {"IDC_STATICAPPLIEDMC", "Applied correction measures"},
    {"STR_MCRESULT", "Result of MC"},
    {"IDC_HIDE_NO_APPLY", "Hide non applicable risks"},
    {"IDC_HRNVALUES", "Initial and Final HRN values"},
    {nullptr, "PLr"},
};

QString lineText(const FilterLine& line)
{
    if (!line.key)
        return QLatin1String(line.english);
    // The labels are shared with forms, whose colons a list line must not show.
    return IAppInterface::TextOf(MovrekUi, QLatin1String(line.key), QLatin1String(line.english))
        .remove(QLatin1Char(':'));
}

} // namespace

CTreeFilterDlg::CTreeFilterDlg(QWidget* parent)
    : QDialog(parent)
    , m_list(WithControlId(new CustomUICtrls::CMultiLineCheckListBox(this), IDC_OPTIONS))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setObjectName(QString::number(IDD));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CTreeFilterDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));
}

int CTreeFilterDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CTreeFilterDlg::OnInitDialog()
{
    IAppInterface* app = IAppInterface::instance();
    setWindowTitle(IAppInterface::TextOf(MovrekUi, QStringLiteral("DLG_CAPFILTER_TREE"),
                                         QStringLiteral("Select information to show:")));
    m_ok->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("OK_BUTTON"), QStringLiteral("Ok")));
    m_cancel->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("CANCEL_BUTTON"), QStringLiteral("Cancel")));
    if (app)
        app->TranslateCheckListCxtMnu(m_list);
    m_ok->SetImage(OkButtonBitmap);
    m_cancel->SetImage(CancelButtonBitmap);

    m_list->ResetContent();
    for (const FilterLine& line : FilterLines)
        m_list->AddCheckItem(lineText(line));
    if (m_options && int(m_options->size()) == m_list->count()) {
        for (int i = 0; i < m_list->count(); ++i)
            m_list->SetCheck(i, (*m_options)[size_t(i)] == 1);
    } else if (app) {
        app->DoMessageBox(QStringLiteral("ERROR: Filtering options does not match number of elements on checklist"),
                          MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    }
}

void CTreeFilterDlg::OnOK()
{
    if (m_options) {
        m_options->clear();
        for (int i = 0; i < m_list->count(); ++i)
            m_options->push_back(m_list->GetCheck(i) ? 1 : 0);
    }
    accept();
}

} // namespace RiskAssessmentUI
