#include "modules/pldiagram/layout/CSelectComponentNodes.h"

#include "app/CMovrekAppServices.h"
#include "modules/pldiagram/ModuleDialogButtons.h"
#include "modules/pldiagram/PLDiagramModule.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

int g_bLoadInputComponents = 1;
int g_bLoadLogicComponents = 1;
int g_bLoadOutputComponents = 1;

namespace {

// The application's text of the key, or the default.
QString applicationText(const char* key, const char* defaultText)
{
    QString text = QString::fromLatin1(defaultText);
    if (CMovrekAppServices* services = PLDiagram::Services())
        services->GetUICtrlTxt(QStringLiteral("PL_UI"), QString::fromLatin1(key), text);
    return text;
}

QCheckBox* addBox(QWidget* parent, QVBoxLayout* layout, int id, const char* key, const char* defaultText, int ticked)
{
    auto* box = new QCheckBox(applicationText(key, defaultText), parent);
    box->setObjectName(QString::number(id));
    box->setChecked(ticked != 0);
    layout->addWidget(box);
    return box;
}

} // namespace

CSelectComponentNodes::CSelectComponentNodes(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD));
    setWindowTitle(applicationText("DLG_SFTPLLOAD", "Safety Function Template Load"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(applicationText("LABEL_SELCOLOAD", "Select components to load"), this);
    group->setObjectName(QString::number(IDC_GROUP));
    auto* boxes = new QVBoxLayout(group);
    m_input = addBox(group, boxes, IDC_INPUT, "LABEL_ICOMP", "Input components", g_bLoadInputComponents);
    m_logic = addBox(group, boxes, IDC_LOGIC, "LABEL_LCOMP", "Logic components", g_bLoadLogicComponents);
    m_output = addBox(group, boxes, IDC_OUTPUT, "LABEL_OCOMP", "Output components", g_bLoadOutputComponents);
    layout->addWidget(group);
    PLDiagram::ModuleDialogButtons(this, layout, PLDiagram::ModuleDialogButtons::PicturesOnlyWithText);
}

void CSelectComponentNodes::accept()
{
    g_bLoadInputComponents = m_input->isChecked() ? 1 : 0;
    g_bLoadLogicComponents = m_logic->isChecked() ? 1 : 0;
    g_bLoadOutputComponents = m_output->isChecked() ? 1 : 0;
    m_bits = (g_bLoadInputComponents ? InputComponents : 0) | (g_bLoadOutputComponents ? OutputComponents : 0) |
             (g_bLoadLogicComponents ? LogicComponents : 0);
    QDialog::accept();
}
