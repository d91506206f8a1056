#pragma once

#include "../support/AppServicesFixture.h"
#include "norms/CalculatorRegistry.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"

#include <QStringList>
#include <QWidget>

#include <memory>

// A norm calculator that records, in the fixture's log, how it was made and every setting it
// was given, in order, and answers as the fixture says.
struct WizardFakeCalculator : NormativeDialogs::ITableOpCalculator
{
    struct Script
    {
        QStringList log;
        int answer = MsgBox::IDCANCEL;
        NormativeDialogs::TableOpResult result;
    };
    Script& script;

    explicit WizardFakeCalculator(Script& s) : script(s) {}
    void SetReadOnly(bool readOnly) override { script.log << QStringLiteral("SetReadOnly %1").arg(readOnly); }
    void SetAccessPoint(RisksAssessmentSpace::CRiskZone* point) override
    {
        script.log << QStringLiteral("SetAccessPoint %1").arg(point != nullptr);
    }
    void SetEditingMeasure(bool editing) override { script.log << QStringLiteral("SetEditingMeasure %1").arg(editing); }
    void SetMCData(RisksAssessmentSpace::MCData* measure, RisksAssessmentSpace::RiskData* hazard) override
    {
        script.log << QStringLiteral("SetMCData %1 %2").arg(measure != nullptr).arg(hazard != nullptr);
    }
    void SetMatchesMeasureOption(bool matches) override
    {
        script.log << QStringLiteral("SetMatchesMeasureOption %1").arg(matches);
    }
    void SetOperation(const QString& operation) override { script.log << QStringLiteral("SetOperation ") + operation; }
    void SetOperation2(const QString& operation) override { script.log << QStringLiteral("SetOperation2 ") + operation; }
    void SetDescription(const QString& description) override
    {
        script.log << QStringLiteral("SetDescription ") + QString(description).replace(QLatin1String("\r\n"), QLatin1String("|"));
    }
    void SetOptionFlag(bool flag) override { script.log << QStringLiteral("SetOptionFlag %1").arg(flag); }
    void SetOptionPath(const std::vector<int>& path) override
    {
        QStringList ids;
        for (int id : path)
            ids << QString::number(id);
        script.log << QStringLiteral("SetOptionPath ") + ids.join(QLatin1Char(','));
    }
    int DoModal() override
    {
        script.log << QStringLiteral("DoModal");
        return script.answer;
    }
    const NormativeDialogs::TableOpResult& GetResult() const override { return script.result; }
};

// Every calculator the wizard names, registered as a fake while it lives (less those the
// test leaves out), unregistered after.
class WizardFakeCalculators
{
public:
    static QStringList allNames()
    {
        return {"EN-349",     "EN-294",     "EN-294-3",      "EN-294-4",    "EN-811-1",         "EN-811-A1",
                "EN-13855-1", "EN-13855-2", "EN-13855-3",    "EN-13855-4",  "EN-547",
                "EN-1037",    "EN-15066",   "IEC-61800-5-2", "ISO13857",    "EN-842",           "EN-999",
                "S=K(t1+t2)+(1200-0.4H)", "S=K(t1+t2)+250", "S=1600(t1+t2)+1200", "CEN626Dlg", "CInfoDlg"};
    }
    explicit WizardFakeCalculators(WizardFakeCalculator::Script& script, const QStringList& leftOut = {})
    {
        for (const QString& name : allNames()) {
            if (leftOut.contains(name))
                continue;
            m_names << name;
            NormativeDialogs::CalculatorRegistry::Instance().Register(
                name, [&script, name](QWidget* parent, RisksAssessmentSpace::collectionOfValueItemForDialog* values1,
                                      RisksAssessmentSpace::collectionOfValueItemForDialog* values2,
                                      const QString& operation2) -> std::unique_ptr<NormativeDialogs::ITableOpCalculator> {
                    // As the device factory, which serves these kinds only.
                    if (name == QLatin1String("EN-999")
                        && !QStringList{"COMPACT", "MULTI", "SCANNER"}.contains(operation2))
                        return nullptr;
                    script.log << QStringLiteral("new %1 parent %2 values %3%4%5")
                                      .arg(name)
                                      .arg(parent != nullptr)
                                      .arg(values1 != nullptr)
                                      .arg(values2 != nullptr)
                                      .arg(operation2.isEmpty() ? QString() : QLatin1Char(' ') + operation2);
                    return std::make_unique<WizardFakeCalculator>(script);
                });
        }
    }
    ~WizardFakeCalculators()
    {
        for (const QString& name : m_names)
            NormativeDialogs::CalculatorRegistry::Instance().Unregister(name);
    }
    WizardFakeCalculators(const WizardFakeCalculators&) = delete;
    WizardFakeCalculators& operator=(const WizardFakeCalculators&) = delete;

private:
    QStringList m_names;
};

// A measure tree of the shapes the wizard meets, in the language database of the services:
// first level 500 General, 501 Guards, 502 Information.
//   501 > 505 Interlocked guard (marked) > 601-603 EN-13855-1..3
//   501 > 506 Fixed guard > 610 EN-294, 611 EN-349 (table absent), 612 EN-294-4,
//                           613 EN-1032, 614 unknown table
//   500 > 240 Collaborative > 272 (EN-15066 "PF"), 273 EN-294
//   500 > 260 Force limiting > 254 (EN-15066 "qs")
//   500 > 197 Two-hand control (marked) > 620 ISO13857
//   500 > 640 EN-999 SCANNER, 641 EN-999 LASER (no such variant), 642 S=K(t1+t2)+250
//   502 > 198 Marked information > 630 INFO; 502 > 631 kind 3 "NOTE", 632 no operation
//   700 below 699, an option without a row; 800 hidden
class MeasureWizardFixture : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("DELETE FROM [MC_RIESGOS_EN];"));
        const QVariant Null;
        // ID, Root, Level, Tipo, Hide, TipoOperacion, Operacion, Operacion2, Descripcion
        insert("MC_RIESGOS", {
                                 {500, 0, 0, 1, 0, 0, Null, Null, "General"},
                                 {501, 0, 0, 1, 0, 0, Null, Null, "Guards"},
                                 {502, 0, 0, 1, 0, 0, Null, Null, "Information"},
                                 {505, 501, 1, 1, 0, 0, Null, Null, "Interlocked guard"},
                                 {506, 501, 1, 1, 0, 0, Null, Null, "Fixed guard"},
                                 {601, 505, 2, 1, 0, 1, "EN-13855-1", Null, "Approach by hand"},
                                 {602, 505, 2, 1, 0, 1, "EN-13855-2", Null, "Approach by body"},
                                 {603, 505, 2, 1, 0, 1, "EN-13855-3", Null, "Approach by arm"},
                                 {610, 506, 2, 1, 0, 1, "EN-294", Null, "Reach over"},
                                 {611, 506, 2, 1, 0, 1, "EN-349", Null, "Crushing gaps"},
                                 {612, 506, 2, 1, 0, 1, "EN-294-4", Null, "Reach through openings"},
                                 {613, 506, 2, 1, 0, 1, "EN-1032", Null, "Whole-body vibration"},
                                 {614, 506, 2, 1, 0, 1, "EN-9999", Null, "Unknown table"},
                                 {240, 500, 1, 1, 0, 0, Null, Null, "Collaborative operation"},
                                 {272, 240, 2, 1, 0, 1, "EN-15066", "PF", "Power and force"},
                                 {273, 240, 2, 1, 0, 1, "EN-294", Null, "Fence"},
                                 {260, 500, 1, 1, 0, 0, Null, Null, "Force limiting"},
                                 {254, 260, 2, 1, 0, 1, "EN-15066", "qs", "Quasi-static contact"},
                                 {197, 500, 1, 1, 0, 0, Null, Null, "Two-hand control"},
                                 {620, 197, 2, 1, 0, 1, "ISO13857", Null, "Safety distances"},
                                 {640, 500, 1, 1, 0, 2, "EN-999", "SCANNER", "Scanner distance"},
                                 {641, 500, 1, 1, 0, 2, "EN-999", "LASER", "Laser distance"},
                                 {642, 500, 1, 1, 0, 2, "S=K(t1+t2)+250", Null, "Light curtain distance"},
                                 {198, 502, 1, 1, 0, 0, Null, Null, "Marked information"},
                                 {630, 198, 2, 1, 0, 3, "INFO", Null, "Warning signs"},
                                 {631, 502, 1, 1, 0, 3, "NOTE", Null, "A note"},
                                 {632, 502, 1, 1, 0, 0, Null, Null, "Nothing to do"},
                                 {700, 699, 2, 1, 0, 1, "EN-294", Null, "Orphan guard"},
                                 {800, 501, 1, 1, 1, 1, "EN-294", Null, "Hidden guard"},
                             });
        insert("LISTADO_RIESGOS", {{118, 2, "Quasi-static contact"}, {119, 2, "Transient contact"}});
        host->LoadReferenceCaches();
        hazard.SetDescription(QStringLiteral("Arm between rollers"));
        hazard.AllocateMCArray(0);
        hazard.GetMCData()->push_back(std::make_unique<RisksAssessmentSpace::MCData>());
    }

    RisksAssessmentSpace::MCData& measure() { return *hazard.GetMCAt(0); }

    WizardFakeCalculator::Script script;
    RisksAssessmentSpace::RiskData hazard;
};
