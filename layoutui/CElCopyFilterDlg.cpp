#include "layoutui/CElCopyFilterDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QVBoxLayout>

#include <vector>

using LayoutMatrixSpace::CLayoutElement;

namespace LayoutMatrixUI {

quint32 CElCopyFilterDlg::s_flags = CElCopyFilterDlg::InitialCopyFlags;

namespace {

const QString CopyFilterSection = QStringLiteral("RODEDEZAV_UI");
// The template's 135 by 204 dialog units at the usual 2 by 2 pixels per unit.
constexpr QSize CopyFilterDialogSize(270, 408);

struct CopyOption
{
    const char* english;
    const char* key;
    const QString& section;
    quint32 flag;
    // Labels shared with other windows carry a colon that a list row must not show.
    bool dropColons;
};

// In the order of the list.
const CopyOption CopyOptions[] = {
    {"Links", "LABEL_LINKS", CopyFilterSection, CLayoutElement::CopyLinks, false},
    {"PL Diagram Data", "PLGFX_TAB_NAME", PlUi, CLayoutElement::CopyPLDiagramData, false},
    {"Triggered Functions", "DLG_TRIGEREDSF", CopyFilterSection, CLayoutElement::CopyTriggeredFunctions, false},
    {"Manufacturer and Reference", "LABEL_MANUANDREF", CopyFilterSection, CLayoutElement::CopyManufacturerAndReference,
     false},
    {"Validation Configuration", "BT_VALCFG", CopyFilterSection, CLayoutElement::CopyValidationConfig, false},
    {"PLC Configuration", "BT_PLCCFG", CopyFilterSection, CLayoutElement::CopyPLCConfig, false},
    {"Functional Description", "LABEL_FUNCDESC", CopyFilterSection, CLayoutElement::CopyFunctionalDescription, false},
    {"Manufacturer's Description", "LABEL_MANUDESC", CopyFilterSection, CLayoutElement::CopyManufacturerDescription,
     false},
    {"Documentation", "IDC_STATICDOCUMENTATION", PlUi, CLayoutElement::CopyDocumentation, true},
    {"Location", "COL_LOC", CopyFilterSection, CLayoutElement::CopyLocation, false},
    {"Label color", "LABEL_COLOR", CopyFilterSection, CLayoutElement::CopyLabelColor, true},
    {"Access Point", "COL_ZONE", CopyFilterSection, CLayoutElement::CopyAccessPoint, true},
    {"Accesories List", "DLG_ACCESORIES", CopyFilterSection, CLayoutElement::CopyAccessories, false},
    {"Image", "COL_IMG", MovrekUi, CLayoutElement::CopyImage, false},
};

QString optionText(const CopyOption& option)
{
    QString text = IAppInterface::TextOf(option.section, QLatin1String(option.key), QLatin1String(option.english));
    if (option.dropColons)
        text.remove(QLatin1Char(':'));
    return text;
}

} // namespace

CElCopyFilterDlg::CElCopyFilterDlg(QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_options(new CustomUICtrls::CMultiLineCheckListBox(this))
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Select information to copy:"));
    resize(CopyFilterDialogSize);
    m_options->setObjectName(QString::number(IDC_OPTIONLIST));
    m_ok->setObjectName(QString::number(IDC_OK));
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CElCopyFilterDlg::OnBnClickedOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_options, 1);
    layout->addWidget(m_ok);
}

void CElCopyFilterDlg::OnInitDialog()
{
    IAppInterface* app = IAppInterface::instance();
    setWindowTitle(IAppInterface::TextOf(CopyFilterSection, QStringLiteral("CAPTION_ELCOPYFILTER"), windowTitle()));
    m_options->ResetContent();
    for (const CopyOption& option : CopyOptions) {
        const bool offered = isOffered(option.flag);
        QListWidgetItem* row = m_options->AddCheckItem(optionText(option), offered && (s_flags & option.flag));
        row->setData(Qt::UserRole, QVariant::fromValue<qintptr>(option.flag));
        m_options->Enable(m_options->count() - 1, offered);
    }
    m_ok->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("OK_BUTTON"), QStringLiteral("Ok")));
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    if (app)
        app->TranslateCheckListCxtMnu(m_options);
}

int CElCopyFilterDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

CLayoutElement::copyFlags CElCopyFilterDlg::GetCopyFlags()
{
    return CLayoutElement::copyFlags(s_flags);
}

bool CElCopyFilterDlg::isOffered(quint32 gate) const
{
    switch (gate) {
    case CLayoutElement::CopyLinks:
        return m_linksEnabled;
    case CLayoutElement::CopyPLDiagramData:
        return m_plEnabled;
    case CLayoutElement::CopyTriggeredFunctions:
        return m_sfRefEnabled;
    case CLayoutElement::CopyAccessories:
        return m_accessoriesEnabled;
    case CLayoutElement::CopyImage:
        return m_imageEnabled;
    default:
        return true;
    }
}

void CElCopyFilterDlg::OnBnClickedOk()
{
    std::vector<qintptr> ticked;
    m_options->GetCheckedItemData(ticked);
    quint32 chosen = 0;
    for (const qintptr flag : ticked)
        chosen |= quint32(flag);
    s_flags = chosen;
    accept();
}

} // namespace LayoutMatrixUI
