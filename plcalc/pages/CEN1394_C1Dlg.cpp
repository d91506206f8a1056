#include "plcalc/pages/CEN1394_C1Dlg.h"

#include "services/IAppInterface.h"
#include "controls/CMultiLineListBox.h"
#include "plcalc/pages/PLPageControls.h"
#include "platform/MessageBoxStyles.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace PerformanceLevelCalculation {

namespace {
namespace Page = PLPageControls;

QLabel* makeCentredStatic(QWidget* parent, int id)
{
    QLabel* label = Page::MakeLabel(parent, id, QStringLiteral("-"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

CEN1394_C1Dlg::CEN1394_C1Dlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Page::Text(QStringLiteral("IDD_EN1394_C1DLG"), QStringLiteral("Typical component values")));
    m_list = new CustomUICtrls::CMultiLineListBox(this);
    m_list->setObjectName(QString::number(1327));
    m_kindText = makeCentredStatic(this, 1134);
    m_valueText = makeCentredStatic(this, 1135);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Page::MakeLabel(this, 1328, QStringLiteral("Select component type:")));
    layout->addWidget(m_list, 1);
    layout->addWidget(m_kindText);
    layout->addWidget(m_valueText);
    const Page::OkCancelRow row = Page::AddOkCancelRow(this, layout);
    m_ok = row.ok;
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    Page::TranslateCtrls(this, {{1328, "IDC_STATICSELECTCOMP", "Select component type:"},
                                {MsgBox::IDOK, "IDOK", "OK"},
                                {MsgBox::IDCANCEL, "IDCANCEL", "Cancel"}});
    IAppInterface* app = IAppInterface::instance();
    if (app) {
        m_valueText->setFont(app->GetFont());
        app->FillListBoxWith1394_C1(m_list);
    }
    m_ok->setEnabled(false);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &CEN1394_C1Dlg::onSelectionChanged);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* line) {
        if (line && line->isSelected() && m_ok->isEnabled())
            accept();
    });
}

int CEN1394_C1Dlg::DoModal()
{
    return Page::RunModal(*this);
}

void CEN1394_C1Dlg::onSelectionChanged()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        m_ok->setEnabled(false);
        return;
    }
    m_kindText->clear();
    m_valueText->clear();
    IAppInterface* app = IAppInterface::instance();
    const IAppInterface::C1Map* table = app ? &app->GetEN1394C1Map() : nullptr;
    const int id = selected.first()->data(Qt::UserRole).toInt();
    // A line the table does not know has no value to hand back: OK would return the
    // previous line's.
    const auto entry = table ? table->find(id) : IAppInterface::C1Map::const_iterator();
    m_ok->setEnabled(table && entry != table->end());
    if (!m_ok->isEnabled())
        return;
    m_value = entry->second.Valor;
    m_kind = entry->second.ValorAfectado;
    if (m_kind == KindMTTFd)
        m_kindText->setText(QStringLiteral("MTTFd[y]"));
    else if (m_kind == KindB10d)
        m_kindText->setText(QStringLiteral("B10d"));
    m_valueText->setText(QString::number(m_value));
}

} // namespace PerformanceLevelCalculation
