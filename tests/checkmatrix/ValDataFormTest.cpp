// The validation data form: loading the project, the same-person rule, the writes of the
// validator's and the implementer's data, dates and signatures, Enter and the read-only user.
#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"

#include "controls/CMenuButtonImage.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/CValDataForm.h"
#include "modules/common/ModuleTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using CustomUICtrls::CMenuButtonImage;
using CustomUICtrls::CMenuButtonImageEvent;
using F = CValDataForm;

namespace {

QImage signaturePicture(QColor colour)
{
    QImage picture(24, 12, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

class ValDataForm : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        document.SetPrjName(QStringLiteral("Palletiser cell"));
        document.SetPrjCompany(QStringLiteral("Packwell"));
        document.SetPrjResponsible(QStringLiteral("R. Engineer"));
        RisksAssessmentSpace::MachineData& machine = document.GetMachineData();
        machine.SetManufacturer(QStringLiteral("Stackers Ltd"));
        machine.SetDescription(QStringLiteral("Robot palletiser\nwith two infeeds"));
        machine.SetModel(QStringLiteral("PX-2"));
        machine.SetSerialNum(QStringLiteral("SN 4711"));
        machine.SetManufacturerDate(QDateTime(QDate(2021, 5, 17), QTime(12, 0)));
        document.SetPrjTime(QDateTime(QDate(2025, 1, 9), QTime(12, 0)));
        document.SetValidationTime(QDateTime(QDate(2025, 6, 2), QTime(12, 0)));
        document.SetImplementationTime(QDateTime(QDate(2025, 5, 20), QTime(12, 0)));
        auto& validator = document.GetDefaultRespVal();
        validator.setName(QStringLiteral("V. Checker"));
        validator.setCompany(QStringLiteral("Safety Audit"));
        validator.setDepartment(QStringLiteral("Validation"));
        validator.setMail(QStringLiteral("v@audit.example"));
        validator.setSignature(signaturePicture(Qt::blue));
        auto& implementer = document.GetDefaultRespImpl();
        implementer.setName(QStringLiteral("I. Builder"));
        implementer.setCompany(QStringLiteral("Integrators"));
        implementer.setDepartment(QStringLiteral("Automation"));
        implementer.setMail(QStringLiteral("i@integrators.example"));
        document.setImplSameVal(0);
    }

    // The form shown and filled from the project, which is unmodified afterwards.
    void open()
    {
        form = std::make_unique<CValDataForm>();
        form->SetDocument(&document);
        form->OnInitialUpdate();
        form->OnUpdate(nullptr, 0, nullptr);
        form->resize(900, 600);
        form->show();
        document.SetModifiedFlag(false);
    }
    template <class T = QLineEdit>
    T* control(int id) const
    {
        T* found = form->findChild<T*>(QString::number(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    QString text(int id) const { return control(id)->text(); }
    CMenuButtonImage* button(int id) const { return control<CMenuButtonImage>(id); }

    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    std::unique_ptr<CValDataForm> form;
};

} // namespace

TEST_F(ValDataForm, ShowsTheProjectOnlyAfterTheInitialUpdate)
{
    form = std::make_unique<CValDataForm>();
    form->SetDocument(&document);
    form->OnUpdate(nullptr, 0, nullptr);
    EXPECT_TRUE(text(F::IdProjectName).isEmpty());
    EXPECT_EQ(control<QComboBox>(F::IdProjectType)->count(), 0);

    open();
    EXPECT_EQ(text(F::IdProjectName), QStringLiteral("Palletiser cell"));
    EXPECT_EQ(text(F::IdCompany), QStringLiteral("Packwell"));
    EXPECT_EQ(text(F::IdResponsible), QStringLiteral("R. Engineer"));
    EXPECT_EQ(text(F::IdBuilder), QStringLiteral("Stackers Ltd"));
    EXPECT_EQ(control<QPlainTextEdit>(F::IdMachineDescription)->toPlainText(),
              QStringLiteral("Robot palletiser\nwith two infeeds"));
    EXPECT_EQ(text(F::IdMachineModel), QStringLiteral("PX-2"));
    EXPECT_EQ(text(F::IdMachineSerial), QStringLiteral("SN 4711"));
    EXPECT_EQ(text(F::IdValResponsible), QStringLiteral("V. Checker"));
    EXPECT_EQ(text(F::IdValCompany), QStringLiteral("Safety Audit"));
    EXPECT_EQ(text(F::IdValDepartment), QStringLiteral("Validation"));
    EXPECT_EQ(text(F::IdValMail), QStringLiteral("v@audit.example"));
    EXPECT_EQ(text(F::IdImplCompany), QStringLiteral("Integrators"));
    EXPECT_EQ(text(F::IdImplDepartment), QStringLiteral("Automation"));
    EXPECT_EQ(text(F::IdImplResponsible), QStringLiteral("I. Builder"));
    EXPECT_EQ(text(F::IdImplMail), QStringLiteral("i@integrators.example"));

    auto* type = control<QComboBox>(F::IdProjectType);
    EXPECT_EQ(type->count(), 3);
    EXPECT_EQ(type->itemText(2), QStringLiteral("Tertiary"));
    EXPECT_EQ(type->currentIndex(), int(document.GetPrjType()));
    EXPECT_FALSE(type->isEnabled());
    EXPECT_EQ(control<QDateEdit>(F::IdProjectDate)->date(), QDate(2025, 1, 9));
    EXPECT_FALSE(control<QDateEdit>(F::IdProjectDate)->isEnabled());
    auto* build = control<QDateEdit>(F::IdBuildDate);
    EXPECT_EQ(build->date(), QDate(2021, 5, 17));
    EXPECT_EQ(build->displayFormat(), QStringLiteral("MMMM , yyyy"));
    EXPECT_FALSE(build->isEnabled());
    EXPECT_EQ(control<QDateEdit>(F::IdValDate)->date(), QDate(2025, 6, 2));
    EXPECT_EQ(control<QDateEdit>(F::IdImplDate)->date(), QDate(2025, 5, 20));
    EXPECT_TRUE(control(F::IdProjectName)->isReadOnly());

    // The validator's signature is shown beside its button; the implementer has none.
    auto* validatorPicture = control<CustomUICtrls::CStaticPicture>(F::IdValSignaturePicture);
    EXPECT_FALSE(validatorPicture->IsEmpty());
    EXPECT_TRUE(button(F::IdValSignature)->IsPictureSelected());
    EXPECT_TRUE(control<CustomUICtrls::CStaticPicture>(F::IdImplSignaturePicture)->IsEmpty());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ValDataForm, TheSamePersonRuleGreysTheImplementationData)
{
    open();
    auto* same = control<QCheckBox>(F::IdImplSameVal);
    const int implementation[] = {F::IdImplCompany, F::IdImplDepartment, F::IdImplResponsible, F::IdImplMail,
                                  F::IdImplSignature, F::IdImplDate};
    for (int id : implementation)
        EXPECT_TRUE(control<QWidget>(id)->isEnabled()) << id;

    same->click();
    EXPECT_EQ(document.isImplSameVal(), 1);
    EXPECT_TRUE(document.IsModified());
    for (int id : implementation)
        EXPECT_FALSE(control<QWidget>(id)->isEnabled()) << id;
    EXPECT_TRUE(control(F::IdValCompany)->isEnabled());
    EXPECT_TRUE(button(F::IdValSignature)->isEnabled());

    same->click();
    EXPECT_EQ(document.isImplSameVal(), 0);
    for (int id : implementation)
        EXPECT_TRUE(control<QWidget>(id)->isEnabled()) << id;

    // A project that holds the flag shows the implementation data greyed when loaded.
    document.setImplSameVal(1);
    form->OnUpdate(nullptr, 0, nullptr);
    EXPECT_TRUE(same->isChecked());
    EXPECT_FALSE(control(F::IdImplMail)->isEnabled());
}

TEST_F(ValDataForm, ChangingTheValidationDateStoresBothDatesAndTheValidator)
{
    open();
    // The project changed behind the form: the form's fields are what a save writes.
    document.GetDefaultRespVal().setName(QStringLiteral("someone else"));
    document.GetDefaultRespVal().setMail(QString());
    const QTime stored = document.GetValidationTime().toLocalTime().time();

    control<QDateEdit>(F::IdValDate)->setDate(QDate(2026, 3, 4));
    EXPECT_EQ(document.GetValidationTime().toLocalTime().date(), QDate(2026, 3, 4));
    EXPECT_EQ(document.GetValidationTime().toLocalTime().time(), stored);
    EXPECT_EQ(document.GetImplementationTime().toLocalTime().date(), QDate(2025, 5, 20));
    EXPECT_EQ(document.GetResponsibleVal(), QStringLiteral("V. Checker"));
    EXPECT_EQ(document.GetCompanyVal(), QStringLiteral("Safety Audit"));
    EXPECT_EQ(document.GetDefaultRespVal().getDepartment(), QStringLiteral("Validation"));
    EXPECT_EQ(document.GetDefaultRespVal().getMail(), QStringLiteral("v@audit.example"));
    EXPECT_TRUE(document.IsModified());

    document.SetModifiedFlag(false);
    control<QDateEdit>(F::IdImplDate)->setDate(QDate(2026, 2, 1));
    EXPECT_EQ(document.GetImplementationTime().toLocalTime().date(), QDate(2026, 2, 1));
    EXPECT_EQ(document.GetValidationTime().toLocalTime().date(), QDate(2026, 3, 4));
    EXPECT_TRUE(document.IsModified());
}

TEST_F(ValDataForm, EachFieldIsWrittenToItsResponsibleAndMarksTheProjectModified)
{
    struct Case
    {
        int id;
        bool implementer;
        QString (RisksAssessmentSpace::CResponsibleData::*read)() const;
    };
    using R = RisksAssessmentSpace::CResponsibleData;
    const Case cases[] = {
        {F::IdValResponsible, false, &R::getName},   {F::IdValCompany, false, &R::getCompany},
        {F::IdValDepartment, false, &R::getDepartment}, {F::IdValMail, false, &R::getMail},
        {F::IdImplCompany, true, &R::getCompany},    {F::IdImplDepartment, true, &R::getDepartment},
        {F::IdImplResponsible, true, &R::getName},   {F::IdImplMail, true, &R::getMail},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        document.SetModifiedFlag(false);
        const QString typed = QStringLiteral("typed %1").arg(c.id);
        control(c.id)->setText(typed);
        R& written = c.implementer ? document.GetDefaultRespImpl() : document.GetDefaultRespVal();
        R& other = c.implementer ? document.GetDefaultRespVal() : document.GetDefaultRespImpl();
        EXPECT_EQ((written.*c.read)(), typed);
        EXPECT_NE((other.*c.read)(), typed);
        EXPECT_TRUE(document.IsModified());
    }
}

TEST_F(ValDataForm, EnterMovesTheFocusToTheNextField)
{
    open();
    form->activateWindow();
    const int chain[] = {F::IdImplCompany, F::IdImplDepartment, F::IdImplResponsible, F::IdImplMail};
    control(chain[0])->setFocus();
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        QTest::keyClick(control(chain[i - 1]), i % 2 ? Qt::Key_Return : Qt::Key_Enter);
        EXPECT_EQ(form->focusWidget(), control(chain[i]));
    }
    EXPECT_TRUE(form->isVisible());
}

TEST_F(ValDataForm, SignatureButtonsWriteTheirResponsiblesSignature)
{
    open();
    CMenuButtonImage* validator = button(F::IdValSignature);
    ASSERT_TRUE(document.HasValidationSignature());
    validator->OnBnClicked(CMenuButtonImage::cmdDelete);
    EXPECT_FALSE(document.HasValidationSignature());
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(control<CustomUICtrls::CStaticPicture>(F::IdValSignaturePicture)->IsEmpty());

    // A new picture chosen on the implementer's button becomes the implementer's signature.
    document.SetModifiedFlag(false);
    CMenuButtonImage* implementer = button(F::IdImplSignature);
    implementer->SetSelectedPicture(signaturePicture(Qt::darkGreen), 0);
    CMenuButtonImageEvent chosen(CMenuButtonImage::cmdFromClipboard, implementer);
    QCoreApplication::sendEvent(implementer->parentWidget(), &chosen);
    EXPECT_EQ(chosen.Result(), 0);
    ASSERT_TRUE(document.GetDefaultRespImpl().HasSignature());
    EXPECT_EQ(document.GetDefaultRespImpl().getSignature()->pixelColor(3, 3), QColor(Qt::darkGreen));
    EXPECT_FALSE(document.HasValidationSignature());
    EXPECT_TRUE(document.IsModified());

    // Saving the picture to a file changes nothing; a report from another window is refused.
    document.SetModifiedFlag(false);
    CMenuButtonImageEvent saved(CMenuButtonImage::cmdSaveAs, implementer);
    QCoreApplication::sendEvent(implementer->parentWidget(), &saved);
    EXPECT_EQ(saved.Result(), 0);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(form->OnSignatureCommand(CMenuButtonImage::cmdDelete, control<QWidget>(F::IdValMail)), -1);
    EXPECT_TRUE(document.GetDefaultRespImpl().HasSignature());
}

TEST_F(ValDataForm, AUserWhoMayNotEditSeesTheValuesAndChangesNothing)
{
    open();
    asEachWhoMayNotEdit(document, [this] {
        form->OnUpdate(nullptr, 0, nullptr);
        document.SetModifiedFlag(false);
        EXPECT_EQ(text(F::IdValResponsible), QStringLiteral("V. Checker"));
        EXPECT_TRUE(control(F::IdValResponsible)->isReadOnly());
        EXPECT_TRUE(control(F::IdImplMail)->isReadOnly());
        EXPECT_TRUE(control<QDateEdit>(F::IdValDate)->isReadOnly());
        EXPECT_FALSE(control<QCheckBox>(F::IdImplSameVal)->isEnabled());
        EXPECT_FALSE(button(F::IdValSignature)->isEnabled());
        EXPECT_FALSE(button(F::IdImplSignature)->isEnabled());

        // Whatever reaches the controls, nothing reaches the project.
        control(F::IdValResponsible)->setText(QStringLiteral("intruder"));
        control(F::IdImplCompany)->setText(QStringLiteral("intruder"));
        control<QDateEdit>(F::IdValDate)->setDate(QDate(2030, 1, 1));
        control<QCheckBox>(F::IdImplSameVal)->setChecked(true);
        form->OnImplSameValClick();
        button(F::IdValSignature)->OnBnClicked(CMenuButtonImage::cmdDelete);
        EXPECT_EQ(document.GetResponsibleVal(), QStringLiteral("V. Checker"));
        EXPECT_EQ(document.GetDefaultRespImpl().getCompany(), QStringLiteral("Integrators"));
        EXPECT_EQ(document.GetValidationTime().toLocalTime().date(), QDate(2025, 6, 2));
        EXPECT_EQ(document.isImplSameVal(), 0);
        EXPECT_FALSE(control<QCheckBox>(F::IdImplSameVal)->isChecked());
        EXPECT_TRUE(document.HasValidationSignature());
        EXPECT_TRUE(button(F::IdValSignature)->IsPictureSelected());
        EXPECT_FALSE(document.IsModified());
    });
}

namespace {

int formLookup(const QString* section, const QString* key, QString* text)
{
    if (*section == QLatin1String("CHECKMATRIX_UI") && *key == QLatin1String("LABEL_VALDATA")) {
        *text = QStringLiteral("Validierung:");
        return 1;
    }
    if (*section == QLatin1String("MOVREK_UI") && *key == QLatin1String("IDC_THIRDTYPE")) {
        *text = QStringLiteral("Tertiär");
        return 1;
    }
    return 0;
}

} // namespace

TEST_F(ValDataForm, TextsFoundInTheLanguageDatabaseReplaceTheFormsOwn)
{
    g_pfnUIGetCtrlText = formLookup;
    open();
    g_pfnUIGetCtrlText = nullptr;
    EXPECT_EQ(control<QGroupBox>(1562)->title(), QStringLiteral("Validierung:"));
    EXPECT_EQ(control<QGroupBox>(2086)->title(), QStringLiteral("Implementation data:"));
    EXPECT_EQ(control<QComboBox>(F::IdProjectType)->itemText(2), QStringLiteral("Tertiär"));
    EXPECT_EQ(control<QComboBox>(F::IdProjectType)->itemText(1), QStringLiteral("Machinery"));
    EXPECT_EQ(control<QCheckBox>(F::IdImplSameVal)->text(), QStringLiteral("The Implementer is the same as the Validator"));
}
