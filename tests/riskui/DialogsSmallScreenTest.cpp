// The assessment's own dialogs, opened on an empty project or on the least data that fills them,
// fit a 1366 x 768 screen with their buttons in view.
#include "AppServicesFixture.h"
#include "SmallScreenFit.h"

#include "complib/CDevice.h"
#include "document/CMovrekDoc.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/userDefHRN.h"
#include "riskui/CCalculadoraAngularDlg.h"
#include "riskui/CLanguagePickerDlg.h"
#include "riskui/CPaperSelDlg.h"
#include "riskui/CPesoMolecularDlg.h"
#include "riskui/CProjectNotesDlg.h"
#include "riskui/CPropertyDlg.h"
#include "riskui/CTreeFilterDlg.h"
#include "riskui/CUserPathManagerDlg.h"
#include "riskui/CZoneFilterDlg.h"
#include "riskui/CZoneSelectorDlg.h"
#include "riskui/hrn/CHRNCalculationFactor.h"
#include "riskui/hrn/CHRNFactorNameEditDlg.h"
#include "riskui/measures/CChooseUseCaseForDeviceDlg.h"
#include "riskui/measures/CElementEditorDlg.h"
#include "riskui/measures/CMCReviewDlg.h"
#include "riskui/measures/CMCSearchDlg.h"
#include "riskui/measures/CMCViewerDlg.h"
#include "riskui/measures/CSFRelationsDlg.h"
#include "riskui/measures/CSortSafetyFunctionsDlg.h"
#include "riskui/measures/CValidationsManagerDlg.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace RiskAssessmentUI;

// One access point with two safety functions, and a device with one use case of each kind
// asked for as a subsystem whose category the engineer picks.
class DialogsSmallScreen : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        zone.SetID(1);
        zone.SetDescription(QStringLiteral("Infeed"));
        document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
        for (const long id : {1L, 2L}) {
            PerformanceLevelCalculation::FuncDataPLGfx function;
            function.SetName(QStringLiteral("Stop at the infeed %1").arg(id));
            function.SetAccessPointId(1);
            ASSERT_TRUE(document.GetPLGfxData().AddSafetyFunction(id, function));
        }
        device.SetName(QStringLiteral("Door switch"));
        for (const vdml::eDeviceType type : {vdml::eDevType1, vdml::eDevType2, vdml::eDevType3, vdml::eDevType4}) {
            vdml::CFunction function;
            function.SetFunctionType(false, true, false);
            vdml::CConstraints constraints(QStringLiteral("K1"), QStringLiteral("K2"), {}, {}, {});
            constraints.SetValues({QStringLiteral("guard open"), QStringLiteral("stop")});
            vdml::CUsecase useCase(constraints, function, vdml::eCat3, QStringLiteral("info"));
            useCase.SetDeviceType(type);
            device.AddUsecase(useCase);
        }
        useCases.Device = &device;
        useCases.SubsystemData = 1;
        useCases.CategoryChoice = 1;
    }

    CMovrekDoc document;
    RisksAssessmentSpace::CAccessPoints points;
    RisksAssessmentSpace::CRiskZone zone;
    const RisksAssessmentSpace::userDefHRN scoring;
    const QStringList factorNames = scoring.GetAllFactorNames();
    vdml::CDevice device;
    USECASEDATA_INPARAMS useCases;
    QWidget view;
};

TEST_F(DialogsSmallScreen, EachDialogFitsWithItsButtonsInView)
{
    ExpectEachFitsSmallScreen({
        [] { return std::make_unique<CCalculadoraAngularDlg>(0, true); },
        &madeDialog<CLanguagePickerDlg>,
        &madeDialog<CPaperSelDlg>,
        &madeDialog<CPesoMolecularDlg>,
        &madeDialog<CProjectNotesDlg>,
        &madeDialog<CTreeFilterDlg>,
        &madeDialog<CZoneFilterDlg>,
        &madeDialog<CZoneSelectorDlg>,
        &madeDialog<CHRNCalculationFactor>,
        [this] { return std::make_unique<CElementEditorDlg>(&document); },
        [this] { return std::make_unique<CMCReviewDlg>(&points); },
        [] { return std::make_unique<CMCSearchDlg>(1, nullptr); },
        &madeDialog<CMCViewerDlg>,
        &madeDialog<CSFRelationsDlg>,
        [] { return std::make_unique<CValidationsManagerDlg>(nullptr); },
        [this] {
            auto properties = std::make_unique<CPropertyDlg>(&view, &document);
            properties->SetAccessPoint(&zone);
            return properties;
        },
        [this] { return std::make_unique<CUserPathManagerDlg>(*host); },
        [this] { return std::make_unique<CSortSafetyFunctionsDlg>(&document, &zone); },
        [this] {
            return std::make_unique<CHRNFactorNameEditDlg>(0, 1, scoring.GetFactorIconId(1), std::string(),
                                                           QStringLiteral("Severity"), QStringLiteral("S"),
                                                           scoring.GetMapByType(1), nullptr,
                                                           scoring.GetAbbreviations(), &factorNames, nullptr);
        },
        [this] {
            return std::make_unique<CHRNFactorNameEditDlg>(4, 4, -1, std::string("S*F"), QStringLiteral("Risk"),
                                                           QStringLiteral("R"), nullptr, &scoring.GetFuncRanges(),
                                                           scoring.GetAbbreviations(), &factorNames, nullptr);
        },
        [this] { return std::make_unique<CChooseUseCaseForDeviceDlg>(useCases, vdml::eDevTypeAll); },
    });
}

} // namespace
