// The pages of a corrective measure under the measure validation dialog: which pages there are,
// what each shows, which controls its status opens, and the writes of every edit.
#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"
#include "ClipboardPictureSources.h"
#include "RiskAssessmentBuilder.h"

#include "controls/CMenuButtonImage.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/dialogs/CMCImplAndValTab.h"
#include "modules/checkmatrix/dialogs/CMCProposedTab.h"
#include "modules/checkmatrix/dialogs/CMCValidationTabs.h"
#include "modules/common/ModuleTexts.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/MCValidationData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "serialization/CPicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using CustomUICtrls::CMenuButtonImage;
using CustomUICtrls::CMenuButtonImageEvent;
using CustomUICtrls::CStaticPicture;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::MCValidationData;
using P = CMCImplAndValTab;

namespace {

QImage filled(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// A project with one access point whose hazard has a measure of two options, one the
// language database knows (2) and one it does not (99); an editor is logged on.
class MCValidationTabs : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // The pages' own texts, whatever lookup an earlier test left.
        g_pfnUIGetCtrlText = nullptr;
        logOnEditor();
        clock.now = QDateTime(QDate(2025, 7, 14), QTime(9, 30));
        document.SetImplementationTime(QDateTime(QDate(2025, 5, 20), QTime(12, 0)));
        document.SetValidationTime(QDateTime(QDate(2025, 6, 2), QTime(12, 0)));
        auto& implementer = document.GetDefaultRespImpl();
        implementer.setCompany(QStringLiteral("Integrators"));
        implementer.setDepartment(QStringLiteral("Automation"));
        implementer.setName(QStringLiteral("I. Builder"));
        implementer.setMail(QStringLiteral("i@integrators.example"));
        implementer.setSignature(filled(20, 10, Qt::darkGreen));
        document.GetDefaultRespVal().setName(QStringLiteral("V. Checker"));
        document.setImplSameVal(0);
        RiskAssessmentBuilder::AddAccessPoint(document, 2, QStringLiteral("Z02"), QStringLiteral("{ap-2}"), 0);
        auto& task = RiskAssessmentBuilder::AddTask(*document.GetAccesPointById(2), 1, QStringLiteral("Loading"), {10});
        measure = &RiskAssessmentBuilder::AddMeasure(*task.GetAt(0), 0, {2, 99}, 3);
        measure->SetInfoStr(QStringLiteral("Fence of 1.4 m"));
        own(*measure->GetMCImplData(), QStringLiteral("Own Ltd"));
        document.SetModifiedFlag(false);
    }
    void TearDown() override
    {
        g_pfnUIGetCtrlText = nullptr;
        AppServicesFixture::TearDown();
    }

    // The record names its own responsible, its own date and the status given.
    static void own(MCValidationData& record, const QString& company, int status = 1)
    {
        record.setStatus(status);
        record.setValInfoIsOwn(0);
        record.setDateDefault(0);
        record.setDate(QDateTime(QDate(2025, 3, 5), QTime(8, 15)));
        record.getResponsible()->setCompany(company);
        record.getResponsible()->setName(QStringLiteral("O. Wner"));
        record.getResponsible()->setSignature(filled(12, 6, Qt::red));
        record.setDesc(QStringLiteral("Fence mounted"));
        record.setDescGap(QStringLiteral("Gap closed"));
    }

    // The page of the kind, shown for the measure; the project unmodified afterwards.
    std::unique_ptr<CMCImplAndValTab> page(P::Kind kind, bool gap = false)
    {
        auto shown = std::make_unique<CMCImplAndValTab>(kind, &document);
        shown->ShowMeasure(measure, gap);
        document.SetModifiedFlag(false);
        return shown;
    }
    template <class Control = QWidget> static Control* control(QWidget& page, int id)
    {
        auto* found = page.findChild<Control*>(QString::number(id));
        EXPECT_NE(found, nullptr) << "no control " << id;
        return found;
    }
    static QString text(QWidget& page, int id) { return control<QLineEdit>(page, id)->text(); }
    static void choose(QWidget& page, int value)
    {
        auto* status = control<QComboBox>(page, P::IDC_STATUS);
        status->setCurrentIndex(status->findData(value));
    }

    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    MCData* measure = nullptr;
};

// Every control of the page but the status list.
const int detailControls[] = {
    P::IDC_USE_DEFAULT_DATE, P::IDC_DATE,         P::IDC_MEASURE,         P::IDC_PICTURE_BUTTON1,
    P::IDC_PICTURE_BUTTON2,  P::IDC_USE_DEFAULTS, P::IDC_COMPANY,         P::IDC_DEPARTMENT,
    P::IDC_RESPONSIBLE,      P::IDC_MAIL,         P::IDC_SIGNATURE_BUTTON};

} // namespace

TEST_F(MCValidationTabs, ThePagesFollowWhetherTheImplementerValidates)
{
    struct Case
    {
        int sameVal;
        QStringList labels;
    };
    const Case cases[] = {{0, {"Proposed", "Implementation", "Validation"}}, {1, {"Proposed", "Validation"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sameVal);
        document.setImplSameVal(c.sameVal);
        CMCValidationTabs tabs;
        EXPECT_FALSE(tabs.Create(nullptr));
        ASSERT_TRUE(tabs.Create(&document));
        EXPECT_FALSE(tabs.Create(&document));
        QStringList labels;
        for (int index = 0; index < tabs.count(); ++index)
            labels << tabs.tabText(index);
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(tabs.currentIndex(), 0);
        EXPECT_EQ(tabs.widget(0), tabs.ProposedPage());
        EXPECT_EQ(tabs.ImplementationPage() != nullptr, c.sameVal == 0);
        ASSERT_NE(tabs.ValidationPage(), nullptr);
        EXPECT_EQ(tabs.ValidationPage()->GetKind(), P::Validation);
        EXPECT_EQ(tabs.widget(tabs.count() - 1), tabs.ValidationPage());

        // The solution of non-conformities is the validator's to write only when they implement too.
        measure->GetMCValData()->setStatus(1);
        tabs.ValidationPage()->ShowMeasure(measure, true);
        EXPECT_EQ(control(*tabs.ValidationPage(), P::IDC_SOLUTION)->isEnabled(), c.sameVal == 1);
        EXPECT_EQ(control(*tabs.ValidationPage(), P::IDC_LABEL_SOLUTION)->isEnabled(), c.sameVal == 1);
    }
}

TEST_F(MCValidationTabs, TheImplementationPageWritesTheSolutionOnlyForAHazardWithAGap)
{
    for (bool gap : {false, true}) {
        auto implementation = page(P::Implementation, gap);
        EXPECT_EQ(control(*implementation, P::IDC_SOLUTION)->isEnabled(), gap);
        EXPECT_EQ(control(*implementation, P::IDC_LABEL_SOLUTION)->isEnabled(), gap);
    }
}

TEST_F(MCValidationTabs, OnlyImplementedPassAndFailOpenTheDetails)
{
    struct Case
    {
        P::Kind kind;
        int status;
        bool open;
    };
    const Case cases[] = {{P::Implementation, 0, false},
                          {P::Implementation, 1, true},
                          {P::Validation, 0, false},
                          {P::Validation, 1, true},
                          {P::Validation, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.status);
        own(*measure->GetMCValData(), QStringLiteral("Val Ltd"), c.status);
        own(*measure->GetMCImplData(), QStringLiteral("Own Ltd"), c.kind == P::Implementation ? c.status : 1);
        auto shown = page(c.kind);
        EXPECT_EQ(control<QComboBox>(*shown, P::IDC_STATUS)->currentData().toInt(), c.status);
        EXPECT_TRUE(control(*shown, P::IDC_STATUS)->isEnabled());
        for (int id : detailControls)
            EXPECT_EQ(control(*shown, id)->isEnabled(), c.open) << id;
    }
    // Choosing a status that has details opens them.
    own(*measure->GetMCImplData(), QStringLiteral("Own Ltd"), 0);
    auto implementation = page(P::Implementation);
    choose(*implementation, 1);
    for (int id : detailControls)
        EXPECT_TRUE(control(*implementation, id)->isEnabled()) << id;
}

TEST_F(MCValidationTabs, TheStatusListOffersTheStatusesOfThePagesKind)
{
    const std::pair<P::Kind, QStringList> cases[] = {{P::Implementation, {"Not Implemented", "Implemented"}},
                                                     {P::Validation, {"Not Tested", "Pass", "Fail"}}};
    for (const auto& [kind, texts] : cases) {
        auto shown = page(kind);
        auto* status = control<QComboBox>(*shown, P::IDC_STATUS);
        QStringList items;
        for (int index = 0; index < status->count(); ++index) {
            items << status->itemText(index);
            EXPECT_EQ(status->itemData(index).toInt(), index);
        }
        EXPECT_EQ(items, texts);
    }
}

TEST_F(MCValidationTabs, NotImplementedResetsTheValidationAndTheMarkFollowsPass)
{
    own(*measure->GetMCValData(), QStringLiteral("Val Ltd"), 0);
    CMCValidationTabs tabs;
    ASSERT_TRUE(tabs.Create(&document));
    CMCImplAndValTab& implementation = *tabs.ImplementationPage();
    CMCImplAndValTab& validation = *tabs.ValidationPage();
    implementation.ShowMeasure(measure, false);
    validation.ShowMeasure(measure, false);
    QSignalSpy changed(&validation, &CMCImplAndValTab::statusChanged);

    choose(validation, 1);
    EXPECT_EQ(measure->GetMCValData()->getStatus(), 1);
    EXPECT_EQ(measure->IsValidated(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(document.IsModified());

    choose(implementation, 0);
    EXPECT_EQ(measure->GetMCImplData()->getStatus(), 0);
    EXPECT_EQ(measure->GetMCValData()->getStatus(), 0);
    EXPECT_EQ(measure->IsValidated(), 0);
    // The validation page shows the reset and waits for the implementation.
    EXPECT_EQ(control<QComboBox>(validation, P::IDC_STATUS)->currentData().toInt(), 0);
    EXPECT_FALSE(control(validation, P::IDC_STATUS)->isEnabled());

    choose(implementation, 1);
    EXPECT_TRUE(control(validation, P::IDC_STATUS)->isEnabled());
    choose(validation, 2);
    EXPECT_EQ(measure->GetMCValData()->getStatus(), 2);
    EXPECT_EQ(measure->IsValidated(), 0);
}

TEST_F(MCValidationTabs, UseDefaultsEmptiesTheOwnResponsibleAndShowsTheProjects)
{
    auto implementation = page(P::Implementation);
    EXPECT_EQ(text(*implementation, P::IDC_COMPANY), QStringLiteral("Own Ltd"));
    EXPECT_FALSE(control<CStaticPicture>(*implementation, P::IDC_SIGNATURE)->IsEmpty());
    auto* useDefaults = control<QCheckBox>(*implementation, P::IDC_USE_DEFAULTS);

    useDefaults->click();
    const auto& person = *measure->GetMCImplData()->getResponsible();
    EXPECT_EQ(measure->GetMCImplData()->isValInfoIsOwn(), 1);
    EXPECT_TRUE(person.getCompany().isEmpty());
    EXPECT_TRUE(person.getName().isEmpty());
    EXPECT_FALSE(person.HasSignature());
    EXPECT_EQ(text(*implementation, P::IDC_COMPANY), QStringLiteral("Integrators"));
    EXPECT_EQ(text(*implementation, P::IDC_DEPARTMENT), QStringLiteral("Automation"));
    EXPECT_EQ(text(*implementation, P::IDC_RESPONSIBLE), QStringLiteral("I. Builder"));
    EXPECT_EQ(text(*implementation, P::IDC_MAIL), QStringLiteral("i@integrators.example"));
    auto* signature = control<CMenuButtonImage>(*implementation, P::IDC_SIGNATURE_BUTTON);
    EXPECT_TRUE(samePixels(signature->GetSelectedBitmap(), filled(20, 10, Qt::darkGreen)));
    EXPECT_FALSE(control(*implementation, P::IDC_COMPANY)->isEnabled());
    EXPECT_FALSE(signature->isEnabled());
    EXPECT_TRUE(document.IsModified());
    // The project's responsible stays as it was.
    EXPECT_EQ(document.GetDefaultRespImpl().getCompany(), QStringLiteral("Integrators"));

    useDefaults->click();
    EXPECT_EQ(measure->GetMCImplData()->isValInfoIsOwn(), 0);
    for (int id : {P::IDC_COMPANY, P::IDC_DEPARTMENT, P::IDC_RESPONSIBLE, P::IDC_MAIL}) {
        EXPECT_TRUE(text(*implementation, id).isEmpty()) << id;
        EXPECT_TRUE(control(*implementation, id)->isEnabled()) << id;
    }
    EXPECT_TRUE(control<CStaticPicture>(*implementation, P::IDC_SIGNATURE)->IsEmpty());
    control<QLineEdit>(*implementation, P::IDC_RESPONSIBLE)->setText(QStringLiteral("N. Ew"));
    EXPECT_EQ(person.getName(), QStringLiteral("N. Ew"));
    EXPECT_EQ(document.GetDefaultRespImpl().getName(), QStringLiteral("I. Builder"));
}

TEST_F(MCValidationTabs, UseDefaultDateShowsTheProjectsDateAndClearingItTakesNowFromTheClock)
{
    const std::pair<P::Kind, QDate> cases[] = {{P::Implementation, QDate(2025, 5, 20)},
                                               {P::Validation, QDate(2025, 6, 2)}};
    for (const auto& [kind, projectDate] : cases) {
        SCOPED_TRACE(kind);
        own(*measure->GetMCValData(), QStringLiteral("Val Ltd"));
        auto shown = page(kind);
        MCValidationData& record = kind == P::Implementation ? *measure->GetMCImplData() : *measure->GetMCValData();
        auto* date = control<QDateEdit>(*shown, P::IDC_DATE);
        auto* useDefault = control<QCheckBox>(*shown, P::IDC_USE_DEFAULT_DATE);
        EXPECT_EQ(date->date(), QDate(2025, 3, 5));
        EXPECT_TRUE(date->isEnabled());

        useDefault->click();
        EXPECT_EQ(record.isDateDefault(), 1);
        EXPECT_EQ(date->date(), projectDate);
        EXPECT_EQ(record.getDate().date(), projectDate);
        EXPECT_FALSE(date->isEnabled());
        EXPECT_TRUE(document.IsModified());

        clock.now = QDateTime(QDate(2025, 8, 1 + kind), QTime(10, 45));
        useDefault->click();
        EXPECT_EQ(record.isDateDefault(), 0);
        EXPECT_EQ(record.getDate(), clock.now);
        EXPECT_EQ(date->date(), clock.now.date());
        EXPECT_TRUE(date->isEnabled());
    }
}

TEST_F(MCValidationTabs, AShownRecordWithTheDefaultDateShowsTheProjectsDate)
{
    measure->GetMCImplData()->setDateDefault(1);
    auto implementation = page(P::Implementation);
    EXPECT_EQ(control<QDateEdit>(*implementation, P::IDC_DATE)->date(), QDate(2025, 5, 20));
    EXPECT_TRUE(control<QCheckBox>(*implementation, P::IDC_USE_DEFAULT_DATE)->isChecked());
}

TEST_F(MCValidationTabs, APickedDateIsWrittenWithItsTimeOfDayAndTheShownOneChangesNothing)
{
    auto implementation = page(P::Implementation);
    auto* date = control<QDateEdit>(*implementation, P::IDC_DATE);
    const QDateTime stored = measure->GetMCImplData()->getDate();

    date->setDate(QDate(2025, 3, 5));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(measure->GetMCImplData()->getDate(), stored);

    date->setDate(QDate(2025, 4, 9));
    EXPECT_EQ(measure->GetMCImplData()->getDate(), QDateTime(QDate(2025, 4, 9), QTime(8, 15)));
    EXPECT_EQ(measure->GetMCImplData()->isDateDefault(), 0);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(MCValidationTabs, EveryEditIsWrittenAtOnceAndMarksTheProjectModified)
{
    own(*measure->GetMCValData(), QStringLiteral("Val Ltd"));
    auto validation = page(P::Validation, true);
    document.setImplSameVal(1);
    validation->Refresh();
    const MCValidationData& record = *measure->GetMCValData();
    const auto retype = [&](int id, const QString& value) { control<QLineEdit>(*validation, id)->setText(value); };
    const auto rewrite = [&](int id, const QString& value) {
        control<QPlainTextEdit>(*validation, id)->setPlainText(value);
    };
    struct Case
    {
        const char* what;
        std::function<void()> edit;
        std::function<bool()> written;
    };
    const Case cases[] = {
        {"measure text", [&] { rewrite(P::IDC_MEASURE, "Checked"); }, [&] { return record.getDesc() == "Checked"; }},
        {"solution", [&] { rewrite(P::IDC_SOLUTION, "Moved"); }, [&] { return record.getDescGap() == "Moved"; }},
        {"company", [&] { retype(P::IDC_COMPANY, "Co"); },
         [&] { return record.getResponsible()->getCompany() == "Co"; }},
        {"department", [&] { retype(P::IDC_DEPARTMENT, "Dep"); },
         [&] { return record.getResponsible()->getDepartment() == "Dep"; }},
        {"person", [&] { retype(P::IDC_RESPONSIBLE, "Per"); },
         [&] { return record.getResponsible()->getName() == "Per"; }},
        {"mail", [&] { retype(P::IDC_MAIL, "m@x"); }, [&] { return record.getResponsible()->getMail() == "m@x"; }},
        {"status", [&] { choose(*validation, 2); }, [&] { return record.getStatus() == 2; }},
        {"date", [&] { control<QDateEdit>(*validation, P::IDC_DATE)->setDate(QDate(2025, 2, 1)); },
         [&] { return record.getDate().date() == QDate(2025, 2, 1); }},
        {"default date", [&] { control<QCheckBox>(*validation, P::IDC_USE_DEFAULT_DATE)->click(); },
         [&] { return record.isDateDefault() == 1; }},
        {"defaults", [&] { control<QCheckBox>(*validation, P::IDC_USE_DEFAULTS)->click(); },
         [&] { return record.isValInfoIsOwn() == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        document.SetModifiedFlag(false);
        EXPECT_FALSE(c.written());
        c.edit();
        EXPECT_TRUE(c.written());
        EXPECT_TRUE(document.IsModified());
    }
}

TEST_F(MCValidationTabs, PictureButtonsWriteTheRecordsPicturesAndTheOwnSignature)
{
    auto implementation = page(P::Implementation);
    ClipboardPictureSources sources;
    sources.clipboard = filled(8, 4, Qt::cyan);
    MCValidationData& record = *measure->GetMCImplData();
    const std::pair<int, std::function<const QImage*()>> buttons[] = {
        {P::IDC_PICTURE_BUTTON1, [&] { return record.getMCPic1(); }},
        {P::IDC_PICTURE_BUTTON2, [&] { return record.getMCPic2(); }},
        {P::IDC_SIGNATURE_BUTTON, [&] { return record.getResponsible()->getSignature(); }},
    };
    for (const auto& [id, held] : buttons) {
        SCOPED_TRACE(id);
        auto* button = control<CMenuButtonImage>(*implementation, id);
        button->SetPictureSources(&sources);
        document.SetModifiedFlag(false);
        button->OnBnClicked(CMenuButtonImage::cmdFromClipboard);
        EXPECT_TRUE(samePixels(*held(), sources.clipboard));
        EXPECT_TRUE(document.IsModified());

        // Saving the picture to a file is no change of the record.
        document.SetModifiedFlag(false);
        CMenuButtonImageEvent saved(CMenuButtonImage::cmdSaveAs, button);
        QCoreApplication::sendEvent(button->parentWidget(), &saved);
        EXPECT_EQ(saved.Result(), 0);
        EXPECT_FALSE(document.IsModified());

        button->OnBnClicked(CMenuButtonImage::cmdDelete);
        EXPECT_TRUE(held()->isNull());
        EXPECT_TRUE(document.IsModified());
        button->SetPictureSources(nullptr);
    }
    EXPECT_EQ(implementation->OnPictureCommand(CMenuButtonImage::cmdDelete, control(*implementation, P::IDC_COMPANY)),
              -1);
}

TEST_F(MCValidationTabs, AUserWhoMayNotEditChangesNothing)
{
    measure->GetMCImplData()->setMCPic1(filled(6, 6, Qt::yellow));
    asEachWhoMayNotEdit(document, [&] {
        auto implementation = page(P::Implementation);
        EXPECT_EQ(text(*implementation, P::IDC_COMPANY), QStringLiteral("Own Ltd"));
        EXPECT_FALSE(control(*implementation, P::IDC_STATUS)->isEnabled());
        for (int id : detailControls)
            EXPECT_FALSE(control(*implementation, id)->isEnabled()) << id;
        // Events that still arrive change nothing.
        choose(*implementation, 0);
        control<QLineEdit>(*implementation, P::IDC_COMPANY)->setText(QStringLiteral("Other"));
        control<CMenuButtonImage>(*implementation, P::IDC_PICTURE_BUTTON1)->OnBnClicked(CMenuButtonImage::cmdDelete);
        EXPECT_EQ(measure->GetMCImplData()->getStatus(), 1);
        EXPECT_EQ(measure->GetMCImplData()->getResponsible()->getCompany(), QStringLiteral("Own Ltd"));
        EXPECT_FALSE(measure->GetMCImplData()->getMCPic1()->isNull());
        EXPECT_FALSE(control<CStaticPicture>(*implementation, P::IDC_PICTURE1)->IsEmpty());
        EXPECT_FALSE(document.IsModified());
    });
}

TEST_F(MCValidationTabs, ANullMeasureEmptiesAndDisablesThePages)
{
    measure->GetMCImplData()->setMCPic1(filled(6, 6, Qt::yellow));
    CMCValidationTabs tabs;
    ASSERT_TRUE(tabs.Create(&document));
    tabs.ProposedPage()->ShowMeasure(measure);
    tabs.ImplementationPage()->ShowMeasure(measure, true);
    EXPECT_TRUE(tabs.ProposedPage()->isEnabled());

    tabs.ProposedPage()->ShowMeasure(nullptr);
    tabs.ImplementationPage()->ShowMeasure(nullptr, true);
    EXPECT_FALSE(tabs.ProposedPage()->isEnabled());
    EXPECT_TRUE(control<QPlainTextEdit>(*tabs.ProposedPage(), CMCProposedTab::IDC_INFO)->toPlainText().isEmpty());
    CMCImplAndValTab& implementation = *tabs.ImplementationPage();
    EXPECT_EQ(implementation.GetMeasure(), nullptr);
    EXPECT_FALSE(control(implementation, P::IDC_STATUS)->isEnabled());
    for (int id : detailControls)
        EXPECT_FALSE(control(implementation, id)->isEnabled()) << id;
    for (int id : {P::IDC_COMPANY, P::IDC_RESPONSIBLE})
        EXPECT_TRUE(text(implementation, id).isEmpty()) << id;
    EXPECT_TRUE(control<QPlainTextEdit>(implementation, P::IDC_MEASURE)->toPlainText().isEmpty());
    EXPECT_TRUE(control<CStaticPicture>(implementation, P::IDC_PICTURE1)->IsEmpty());
    EXPECT_TRUE(control<CStaticPicture>(implementation, P::IDC_SIGNATURE)->IsEmpty());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(MCValidationTabs, TheProposedPageShowsOptionsResultInformationAndPictures)
{
    measure->SetResultStr(QStringLiteral("Gap below 120 mm\n\nChecked"));
    const QString expected =
        QStringLiteral("\r\n-Fixed guard\r\n!! ERROR: ID not found\r\n\r\nGap below 120 mm\r\n\r\nChecked\r\n");
    EXPECT_EQ(CMCProposedTab::MeasureText(*measure), expected);

    CMCProposedTab proposed;
    proposed.ShowMeasure(measure);
    EXPECT_TRUE(proposed.isEnabled());
    EXPECT_TRUE(control<QPlainTextEdit>(proposed, CMCProposedTab::IDC_MEASURE)
                    ->toPlainText()
                    .contains(QStringLiteral("!! ERROR: ID not found")));
    EXPECT_EQ(control<QPlainTextEdit>(proposed, CMCProposedTab::IDC_INFO)->toPlainText(),
              QStringLiteral("Fence of 1.4 m"));
    EXPECT_TRUE(control<QPlainTextEdit>(proposed, CMCProposedTab::IDC_INFO)->isReadOnly());
    for (int id : {CMCProposedTab::IDC_PICTURE1, CMCProposedTab::IDC_PICTURE2, CMCProposedTab::IDC_PICTURE3})
        EXPECT_TRUE(control<CStaticPicture>(proposed, id)->IsEmpty()) << id;

    const CPicture second(filled(9, 7, Qt::magenta));
    measure->CopyToPicture2(&second);
    proposed.ShowMeasure(measure);
    EXPECT_TRUE(control<CStaticPicture>(proposed, CMCProposedTab::IDC_PICTURE1)->IsEmpty());
    EXPECT_FALSE(control<CStaticPicture>(proposed, CMCProposedTab::IDC_PICTURE2)->IsEmpty());
    EXPECT_TRUE(control<CStaticPicture>(proposed, CMCProposedTab::IDC_PICTURE3)->IsEmpty());

    MCData plain;
    plain.SetResultStr(QStringLiteral("No options"));
    EXPECT_TRUE(CMCProposedTab::MeasureText(plain).isEmpty());
}

namespace {

int colonLookup(const QString* section, const QString* key, QString* text)
{
    if (*section == QLatin1String("CHECKMATRIX_UI") && *key == QLatin1String("LABEL_SIGNATURE")) {
        *text = QStringLiteral("Unterschrift:");
        return 1;
    }
    const std::tuple<const char*, const char*, const char*> texts[] = {
        {"CHECKMATRIX_UI", "TAB_IMPLEMENTATION", "Umsetzung"},
        {"CHECKMATRIX_UI", "CHK_USEDEFAULT", "Vorgaben"},
        {"MOVREK_UI", "LABEL_CO", "Firma:"},
        {"RODEDEZAV_UI", "LABEL_FAIL", "Fehler"},
    };
    for (const auto& [wantedSection, wantedKey, translated] : texts)
        if (*section == QLatin1String(wantedSection) && *key == QLatin1String(wantedKey)) {
            *text = QString::fromUtf8(translated);
            return 1;
        }
    return 0;
}

} // namespace

TEST_F(MCValidationTabs, TextsComeFromTheModulesLookupAndTheSignatureLabelEndsInAnAddedColon)
{
    auto untranslated = page(P::Validation);
    EXPECT_EQ(control<QLabel>(*untranslated, P::IDC_LABEL_SIGNATURE)->text(), QStringLiteral("Signature:"));
    EXPECT_EQ(control<QCheckBox>(*untranslated, P::IDC_USE_DEFAULTS)->text(), QStringLiteral("Use defaults"));
    g_pfnUIGetCtrlText = colonLookup;
    auto translated = page(P::Validation);
    EXPECT_EQ(control<QLabel>(*translated, P::IDC_LABEL_SIGNATURE)->text(), QStringLiteral("Unterschrift::"));
    EXPECT_EQ(control<QCheckBox>(*translated, P::IDC_USE_DEFAULTS)->text(), QStringLiteral("Vorgaben"));
    EXPECT_EQ(control<QLabel>(*translated, P::IDC_LABEL_COMPANY)->text(), QStringLiteral("Firma:"));
    EXPECT_EQ(control<QComboBox>(*translated, P::IDC_STATUS)->itemText(2), QStringLiteral("Fehler"));
    CMCValidationTabs tabs;
    ASSERT_TRUE(tabs.Create(&document));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("Umsetzung"));
    EXPECT_EQ(tabs.tabText(2), QStringLiteral("Validation"));
}
