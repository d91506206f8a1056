#include "plcalc/pages/CategoryControls.h"

#include "controls/CMultiLineCheckListBox.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "plcalc/pages/PLPageControls.h"
#include "riskui/DialogControls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace PerformanceLevelCalculation {

namespace {
using RiskAssessmentUI::WithControlId;
} // namespace

QVBoxLayout* CategoryControls::Build(QWidget* page, int listId, RadioMaker makeRadio)
{
    categories = new QButtonGroup(page);
    auto* radios = new QHBoxLayout;
    for (int category = 0; category < CategoryCount; ++category) {
        QAbstractButton* radio = WithControlId(makeRadio(QString::fromLatin1(Marks[category]), page), RadioIds[category]);
        categories->addButton(radio, category);
        radios->addWidget(radio);
    }
    radios->addStretch();
    manufacturer = WithControlId(new QCheckBox(QStringLiteral("Category stated by manufacturer"), page), ManufacturerId);
    requirementsTitle =
        PLPageControls::MakeLabel(page, RequirementsTitleId, QStringLiteral("Requirements for the category"));
    requirements = WithControlId(new CustomUICtrls::CMultiLineCheckListBox(page), listId);
    reasoning = WithControlId(new CustomUICtrls::CSpellCheckEdit(page), ReasoningId);
    architecture = WithControlId(new QPlainTextEdit(page), ArchitectureId);
    architecture->setReadOnly(true);
    architecture->setMaximumHeight(60);
    schema = WithControlId(new CustomUICtrls::CStaticPicture(page), SchemaId);
    schema->setMinimumSize(200, 120);

    auto* column = new QVBoxLayout;
    column->addLayout(radios);
    column->addWidget(manufacturer);
    column->addWidget(requirementsTitle);
    column->addWidget(requirements, 2);
    column->addWidget(PLPageControls::MakeLabel(page, ReasoningTitleId, QStringLiteral("Reasoning:")));
    column->addWidget(reasoning, 1);
    return column;
}

void CategoryControls::ShowManufacturerState(bool stated)
{
    manufacturer->setChecked(stated);
    manufacturer->setEnabled(false);
    manufacturer->setVisible(stated);
    requirements->setVisible(!stated);
    requirementsTitle->setVisible(!stated);
}

} // namespace PerformanceLevelCalculation
