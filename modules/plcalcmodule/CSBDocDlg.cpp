#include "modules/plcalcmodule/CSBDocDlg.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "modules/plcalcmodule/PLPagePicture.h"
#include "plcalc/Subsistema.h"
#include "plcalc/pages/PLPageControls.h"
#include "riskui/DialogControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

using PerformanceLevelCalculation::PLCommonStringData;
using PerformanceLevelCalculation::Subsistema;
using RiskAssessmentUI::WithControlId;

CSBDocDlg::CSBDocDlg(QWidget* parent) : CPLTreePage(TemplateId, parent)
{
    buildControls();
    SetToolTips();
    setLabels({{IDC_BTNLOADSFPIC, "IDC_BTNLOADSFPIC"},
               {IDC_STATICDOCUMENT, "IDC_STATICDOCUMENT"},
               {IDC_STATICNAME, "IDC_STATICNAME"},
               {IDC_STATICDOCUMENTATION, "IDC_STATICDOCUMENTATION"},
               {IDC_STATICREF, "IDC_STATICREF"},
               {IDC_STATICFAB, "IDC_STATICFAB"}});
    fill();
    lockIfReadOnly();
}

QWidget* CSBDocDlg::Control(int id) const
{
    return findChild<QWidget*>(QString::number(id));
}

void CSBDocDlg::buildControls()
{
    m_name = WithControlId(new QLineEdit(this), IDC_SBNAME);
    m_documentation = WithControlId(new CustomUICtrls::CSpellCheckEdit(this), IDC_SBDOCUMENTATION);
    m_reference = WithControlId(new QLineEdit(this), IDC_SBREFERENCE);
    m_manufacturer = WithControlId(new QLineEdit(this), IDC_SBMANUFACTURER);
    m_picture = WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_SBPICTURE);
    m_picture->setMinimumSize(160, 120);
    m_load = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_BTNLOADSFPIC);
    m_load->setText(QStringLiteral("&Load..."));
    m_load->setIcon(PLTree::Icon(LoadImage));
    m_remove = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_BTNREMOVESFPIC);
    m_remove->setText(QStringLiteral("X"));

    auto* fields = new QGridLayout;
    const struct
    {
        int label;
        const char* text;
        QWidget* field;
    } rows[] = {{IDC_STATICNAME, "Name:", m_name},
                {IDC_STATICDOCUMENTATION, "Documentation:", m_documentation},
                {IDC_STATICREF, "Reference:", m_reference},
                {IDC_STATICFAB, "Manufacturer:", m_manufacturer}};
    int row = 0;
    for (const auto& line : rows) {
        fields->addWidget(WithControlId(new QLabel(QString::fromLatin1(line.text), this), line.label), row, 0,
                          Qt::AlignTop);
        fields->addWidget(line.field, row++, 1);
    }
    auto* pictureButtons = new QHBoxLayout;
    pictureButtons->addWidget(m_load);
    pictureButtons->addWidget(m_remove);
    auto* picture = new QVBoxLayout;
    picture->addWidget(WithControlId(new QLabel(QStringLiteral("Document:"), this), IDC_STATICDOCUMENT));
    picture->addWidget(m_picture, 1);
    picture->addLayout(pictureButtons);
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(fields, 2);
    columns->addLayout(picture, 1);

    connect(m_name, &QLineEdit::textChanged, this, &CSBDocDlg::onNameChanged);
    PerformanceLevelCalculation::PLPageControls::ConnectDescriptionEntries(
        this, m_documentation, m_reference, m_manufacturer,
        [this](const QString& text, auto get, auto set) { storeText(text, get, set); });
    connect(m_load, &QPushButton::clicked, this, &CSBDocDlg::OnLoadPicture);
    connect(m_remove, &QPushButton::clicked, this, &CSBDocDlg::OnRemovePicture);
}

void CSBDocDlg::fill()
{
    const Subsistema* subsystem = form() ? form()->GetSelectedSubsystem() : nullptr;
    m_filling = true;
    if (subsystem) {
        m_reference->setText(subsystem->GetReference());
        m_manufacturer->setText(subsystem->GetManufacturer());
        m_name->setText(subsystem->GetName());
        m_documentation->setPlainText(subsystem->GetDocumentation());
    }
    m_filling = false;
    showPicture(subsystem);
}

void CSBDocDlg::storeText(const QString& text, QString (PLCommonStringData::*get)() const,
                          void (PLCommonStringData::*set)(const QString&))
{
    Subsistema* subsystem = canWrite() ? form()->GetSelectedSubsystem() : nullptr;
    if (!subsystem || (subsystem->*get)() == text)
        return;
    (subsystem->*set)(text);
    markModified();
}

void CSBDocDlg::onNameChanged(const QString& name)
{
    Subsistema* subsystem = canWrite() ? form()->GetSelectedSubsystem() : nullptr;
    if (!subsystem || subsystem->GetName() == name)
        return;
    subsystem->SetName(name);
    if (QTreeWidgetItem* item = form()->SelectedItem())
        item->setText(0, name);
    markModified();
}

void CSBDocDlg::showPicture(const Subsistema* subsystem)
{
    const CPicture* picture = subsystem ? subsystem->GetPicture() : nullptr;
    if (!picture || !m_picture->SetPicture(picture))
        m_picture->RemovePicture();
    m_picture->update();
    m_remove->setEnabled(picture && editAllowed());
}

Subsistema* CSBDocDlg::pictureSubsystem() const
{
    Subsistema* subsystem = form() ? form()->GetSelectedSubsystem() : nullptr;
    return subsystem && PLPagePicture::MayChange(document()) ? subsystem : nullptr;
}

void CSBDocDlg::OnLoadPicture()
{
    Subsistema* subsystem = pictureSubsystem();
    if (!subsystem)
        return;
    // The subsystem keeps its own copy; a picture it refuses leaves it with the one it had.
    const std::unique_ptr<CPicture> picture = PLPagePicture::Choose(document(), *m_picture);
    if (picture && subsystem->SetPicture(picture.get()))
        markModified();
    showPicture(subsystem);
}

void CSBDocDlg::OnRemovePicture()
{
    Subsistema* subsystem = pictureSubsystem();
    if (!subsystem)
        return;
    m_picture->RemovePicture();
    if (subsystem->GetPicture()) {
        subsystem->DeletePicture();
        markModified();
    }
    showPicture(subsystem);
}
