#include "modules/pldiagram/dialogs/CAddSFDlg.h"

#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "modules/pldiagram/ModuleDialogButtons.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CSelectSafetyFunctionDlg.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskui/DialogControls.h"

#include <QRadioButton>
#include <QVBoxLayout>

int CAddSFDlg::LastSource = CAddSFDlg::NewSource;

namespace {

const QString AddSFSection = QStringLiteral("PL_UI");

} // namespace

CAddSFDlg::CAddSFDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD));
    auto* layout = new QVBoxLayout(this);
    m_new = new QRadioButton(this);
    m_new->setObjectName(QString::number(IDC_NEW));
    layout->addWidget(m_new);
    auto* row = new QHBoxLayout;
    m_copy = new QRadioButton(this);
    m_copy->setObjectName(QString::number(IDC_COPY));
    row->addWidget(m_copy);
    m_list = new CustomUICtrls::CComboBoxImg(this);
    m_list->setObjectName(QString::number(IDC_LIST));
    row->addWidget(m_list, 1);
    layout->addLayout(row);
    PLDiagram::ModuleDialogButtons buttons(this, layout);
    buttons.ok()->setText(PLDiagram::Text(AddSFSection, QStringLiteral("IDOK"), buttons.ok()->text()));
    buttons.cancel()->setText(PLDiagram::Text(AddSFSection, QStringLiteral("IDCANCEL"), buttons.cancel()->text()));
    connect(m_new, &QRadioButton::clicked, this, &CAddSFDlg::OnSourceChange);
    connect(m_copy, &QRadioButton::clicked, this, &CAddSFDlg::OnSourceChange);
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CAddSFDlg::~CAddSFDlg() = default;

void CAddSFDlg::OnInitDialog()
{
    setWindowTitle(PLDiagram::Text(AddSFSection, QStringLiteral("IDC_DLGCAPADDSF"),
                                   QStringLiteral("Select data source for the new safety function")));
    m_new->setText(PLDiagram::Text(AddSFSection, QStringLiteral("LABEL_NEWSF"), QStringLiteral("New safety function")));
    m_copy->setText(
        PLDiagram::Text(AddSFSection, QStringLiteral("LABEL_COPYDEFFROM"), QStringLiteral("Copy definition from:")));
    if (m_document) {
        std::set<long> ids;
        m_document->GetPLGfxData().GetSafetyFunctionsIdSet(ids);
        CSelectSafetyFunctionDlg::FillSafetyFunctionCombo(*m_list, *m_document, ids, PictureSize, m_pictures);
    }
    (LastSource == CopySource ? m_copy : m_new)->setChecked(true);
    OnSourceChange();
}

void CAddSFDlg::OnSourceChange()
{
    LastSource = m_copy->isChecked() ? CopySource : NewSource;
    m_list->setEnabled(LastSource == CopySource);
}

void CAddSFDlg::accept()
{
    if (m_copy->isChecked()) {
        const int selected = m_list->GetCurSel();
        if (selected < 0)
            return;
        m_copyFromId = long(m_list->GetItemData(selected));
    } else {
        m_copyFromId = 0;
    }
    QDialog::accept();
}
