#include "modules/checkmatrix/dialogs/ValidationNoteControls.h"

#include "layout/CValidableElement.h"
#include "modules/checkmatrix/CheckMatrixModule.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

using namespace CheckMatrixModule;

void ValidationNoteControls::Translate() const
{
    testCommentLabel->setText(
        Text(CheckMatrixUi, QStringLiteral("LABEL_TVALCO"), QStringLiteral("Test Validation Coments:")));
    otherCommentLabel->setText(Text(CheckMatrixUi, QStringLiteral("LABEL_OTHERCO"), QStringLiteral("Other Comments:")));
    drawing->setText(Text(CheckMatrixUi, QStringLiteral("CHECK_DV"), QStringLiteral("Drawing Validation:")));
    software->setText(Text(CheckMatrixUi, QStringLiteral("CHECK_SV"), QStringLiteral("Software Validation:")));
}

void ValidationNoteControls::Load(const LayoutMatrixSpace::CValidableElement* element) const
{
    testComment->setPlainText(element ? element->GetTestValComment() : QString());
    otherComment->setPlainText(element ? element->GetTestOtherComment() : QString());
    drawing->setChecked(element && element->GetDrawingValidation());
    software->setChecked(element && element->GetSoftValidation());
}

void ValidationNoteControls::Store(LayoutMatrixSpace::CValidableElement& element) const
{
    element.SetTestOtherComment(otherComment->toPlainText());
    element.SetTestValComment(testComment->toPlainText());
    element.SetDrawingValidation(drawing->isChecked() ? 1 : 0);
    element.SetSoftValidation(software->isChecked() ? 1 : 0);
}
