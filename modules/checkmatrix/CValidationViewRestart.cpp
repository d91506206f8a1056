#include "modules/checkmatrix/CValidationView.h"

#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CDlgResetValidations.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"

using namespace CheckMatrixModule;

namespace {

constexpr unsigned QuestionIcon = 0x20;
constexpr unsigned OkCancelButtons = MsgBox::TDCBF_OK_BUTTON | MsgBox::TDCBF_CANCEL_BUTTON;

enum RestartKind { ElementValidations = 0, MeasureValidations = 1 };

struct OptionText
{
    const char* key;
    const char* defaultText;
};

// The program's own lookup, as its option dialog words its questions.
QString hostText(CMovrekAppServices& services, const OptionText& text)
{
    QString found = QString::fromUtf8(text.defaultText);
    services.GetUICtrlTxt(CheckMatrixUi, QString::fromLatin1(text.key), found);
    return found;
}

// The option chosen with OK, from 0; -1 when the question was left another way.
int askOption(QWidget* parent, const OptionText& question, std::initializer_list<OptionText> options)
{
    CMovrekAppServices* services = Services();
    if (!services)
        return -1;
    QStringList texts;
    for (const OptionText& option : options)
        texts << hostText(*services, option);
    int selected = 0;
    const int button = services->DoQentarOptionDialog(parent, selected, hostText(*services, question), {}, texts,
                                                      QuestionIcon, OkCancelButtons);
    return button == MsgBox::IDOK ? selected - MsgBox::FirstTaskOptionId : -1;
}

} // namespace

void CValidationView::RestartValidation()
{
    CMovrekDoc* document = GetDocument();
    if (!CheckMatrixModule::EditAllowed(document))
        return;
    const bool hasElements = !document->GetLayoutElementLst().empty();
    const bool hasZones = document->GetAccessPointsArray().GetSize() > 0;
    int kind = -1;
    if (hasElements && hasZones)
        kind = askOption(this, {"MSG_ASFVALRESETTYPE", "Select the type of validation you want to restart:"},
                         {{"IDC_TESTELEMRESTART", "Reiniciar los tests de validación de los Elementos"},
                          {"IDC_CMVALRESTART", "Restart the validation of the Corrective Measures"}});
    else if (hasElements)
        kind = ElementValidations;
    else if (hasZones)
        kind = MeasureValidations;

    if (kind == ElementValidations) {
        CDlgResetValidations options(this);
        options.SetMethod(document->GetValidationMethod());
        if (RunModal(options) != MsgBox::IDOK)
            return;
        // The new file keeps the project as validated so far, and the reset goes on in the
        // project's own file: bound to the new file, the next save would overwrite the validated
        // project with the reset one. Without the copy nothing is reset.
        if (options.GetTarget() == 1 && !document->SaveCopy(options.GetNewPath())) {
            MessageBox(QStringLiteral("ERROR: Could not write new project file"), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
            return;
        }
        UnSelectAll();
        document->ReStartValidationProcedure(quint8(options.GetMethod()));
        document->UpdateAllViews(nullptr, 1);
        viewport()->update();
    } else if (kind == MeasureValidations) {
        const int what = askOption(this, {"MSG_CMWHATRESET", "Select what data you want to restore:"},
                                   {{"IDC_ONLYRESPONSIBLERESET", "Reset only responsible data"},
                                    {"IDC_CMALLDATARESET", "Reset data of the responsible and states"}});
        if (what == 0 || what == 1)
            RestartCMValidationOfAllZones(what == 0 ? 1 : 0);
    }
}

void CValidationView::RestartCMValidationOfAllZones(int onlyResponsible)
{
    CMovrekDoc* document = GetDocument();
    if (!CheckMatrixModule::EditAllowed(document))
        return;
    const RisksAssessmentSpace::CAccessPoints& zones = document->GetAccessPointsArray();
    for (const std::unique_ptr<RisksAssessmentSpace::CRiskZone>& zone : zones)
        if (zone)
            zone->RestartCMValidation(onlyResponsible);
    if (zones.GetSize() > 0)
        document->SetModifiedFlag(true);
}
