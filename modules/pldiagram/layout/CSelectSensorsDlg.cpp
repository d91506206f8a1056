#include "modules/pldiagram/layout/CSelectSensorsDlg.h"

#include "controls/CMFCButtonEx.h"
#include "modules/pldiagram/ModuleDialogButtons.h"
#include "modules/pldiagram/PLDiagramModule.h"

#include <QRadioButton>
#include <QVBoxLayout>

using PLDiagram::Text;

CSelectSensorsDlg::CSelectSensorsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD));
    setWindowTitle(Text(QStringLiteral("PL_UI"), QStringLiteral("DLG_SELSENSORS"), QStringLiteral("Select the number of devices:")));
    auto* layout = new QVBoxLayout(this);
    const int ids[2] = {IDC_1SENSOR, IDC_2SENSOR};
    const QString keys[2] = {QStringLiteral("CHECK_1SENSOR"), QStringLiteral("CHECK_2SENSOR")};
    const QString defaults[2] = {QStringLiteral("1 device, in both channels"),
                                QStringLiteral("2 devices, one in each channel")};
    for (int i = 0; i < 2; ++i) {
        m_radio[i] = new QRadioButton(Text(QStringLiteral("PL_UI"), keys[i], defaults[i]), this);
        m_radio[i]->setObjectName(QString::number(ids[i]));
        layout->addWidget(m_radio[i]);
    }
    m_radio[0]->setChecked(true);
    PLDiagram::ModuleDialogButtons buttons(this, layout, PLDiagram::ModuleDialogButtons::WithBack);
    connect(buttons.back(), &QPushButton::clicked, this, [this] { done(BackResult); });
}

void CSelectSensorsDlg::SetChoice(int choice)
{
    m_choice = choice == 1 ? 1 : 0;
    m_radio[m_choice]->setChecked(true);
}

void CSelectSensorsDlg::accept()
{
    m_choice = m_radio[1]->isChecked() ? 1 : 0;
    QDialog::accept();
}
