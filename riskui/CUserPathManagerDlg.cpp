#include "riskui/CUserPathManagerDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

CUserPathManagerDlg::CUserPathManagerDlg(const dbUserData& user, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Folders of %1").arg(user.Usuario));
    const std::pair<const char*, const QString*> folders[] = {
        {"Projects", &user.PathZub},
        {"Documents", &user.PathDocuments},
        {"Templates", &user.PathTemplates},
        {"Blocks", &user.PathBlocks},
        {"Images", &user.PathImageFolder},
        {"VDMA 66413 libraries", &user.PathVDMAFolder},
        {"Product databases", &user.PathUDMFolder},
        {"Word templates", &user.PathWordTemplatesFolder}};
    auto* form = new QFormLayout;
    for (const auto& [label, path] : folders) {
        auto* value = new QLabel(*path, this);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(QLatin1String(label), value);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

} // namespace RiskAssessmentUI
