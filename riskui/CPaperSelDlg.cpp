#include "riskui/CPaperSelDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

namespace {

struct PaperSize
{
    const char* text;
    int32_t width;  // twips
    int32_t height; // twips
};

// In the order of the list; the first is offered.
constexpr PaperSize PaperSizes[] = {
    {"B5 (JIS) (257 x 182 mm)", 14571, 10319}, {"ANSI A (280 x 215 mm)", 15876, 12190},
    {"ANSI A (215 x 280 mm)", 12190, 15876},   {"ANSI B (430 x 280 mm)", 24381, 15876},
    {"ANSI B (280 x 430 mm)", 15876, 24381},   {"A4 (297 x 210 mm)", 16839, 11907},
    {"A4 (210 x 297 mm)", 11907, 16839},       {"A3 (420 x 297 mm)", 23814, 16839},
    {"A3 (297 x 420 mm)", 16839, 23814},       {"Max (558 x 390 mm)", 31678, 22113},
};

} // namespace

CPaperSelDlg::CPaperSelDlg(QWidget* parent)
    : QDialog(parent)
    , m_paper(WithControlId(new QComboBox(this), IDC_PAPER))
    , m_buttons(this)
{
    setObjectName(QString::number(IDD));
    connect(m_buttons.ok, &QPushButton::clicked, this, &CPaperSelDlg::OnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_paper);
    layout->addLayout(m_buttons.Row());
}

int CPaperSelDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CPaperSelDlg::OnInitDialog()
{
    setWindowTitle(IAppInterface::TextOf(MovrekUi, QStringLiteral("CAPTION_PAPERSIZE"),
                                         QStringLiteral("Select output paper size")));
    m_buttons.Translate();
    m_paper->clear();
    for (const PaperSize& size : PaperSizes)
        m_paper->addItem(QLatin1String(size.text));
    m_paper->setCurrentIndex(0);
}

void CPaperSelDlg::OnOK()
{
    const int chosen = m_paper->currentIndex();
    if (chosen < 0 || chosen >= int(std::size(PaperSizes)))
        return;
    PaperWidth = PaperSizes[chosen].width;
    PaperHeight = PaperSizes[chosen].height;
    accept();
}

} // namespace RiskAssessmentUI
