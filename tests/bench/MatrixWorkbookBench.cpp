// Writes the safety requirements matrix workbook of large layouts (40, 200 and 1,000 access
// points of 50 elements each: a PLC, a safety relay, four logic blocks, inputs, outputs and resets
// on each) per access point with PL matrices, each sheet listing the inputs that act on its
// access point, through the program's services over the shipped language database, and prints at
// each size the workbook's size, the median times, the time per cell and their ratio beside
// libxlsxwriter writing the same cell texts with one format, measured in the same run; exits
// non-zero when the workbook costs more than its bound over that baseline at any size. The sizes
// may be given as arguments.
#include "BenchServices.h"
#include "DocumentLayoutBuilder.h"
#include "MatrixLayoutFixture.h"
#include "PlainWorkbook.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutSafetyRelay.h"
#include "reports/workbooks/ReqMatrix.h"
#include "riskdata/CRiskZone.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

using namespace LayoutMatrixSpace;

namespace {

constexpr int InputsPerAccessPoint = 20;
constexpr int OutputsPerAccessPoint = 21;
constexpr int LogicBlocksPerAccessPoint = 4;
constexpr int ResetsPerAccessPoint = 2;
constexpr double WorkbookBound = 3.0; // the workbook over writing its texts with one format, at every size

// Element ids by type, a thousand to a type as the id sequences give them.
class BenchIds
{
public:
    long next(qint16 type) { return long(type) * 100000 + ++m_used[type]; }

private:
    std::map<qint16, long> m_used;
};

template <class Element>
Element& placed(DocumentLayoutBuilder& layout, BenchIds& ids, qint16 type, int accessPoint, const QString& text)
{
    Element& element = layout.place<Element>(ids.next(type), type);
    element.SetDescription(text);
    element.SetUserCode(QStringLiteral("U%1").arg(element.GetId()));
    element.SetAccessPointId(accessPoint, 0);
    return element;
}

void buildMatrixProject(CMovrekDoc& document, int accessPoints)
{
    using namespace MatrixTypes;
    DocumentLayoutBuilder layout(document);
    BenchIds ids;
    const qint16 inputTypes[] = {GuardSwitch, LightCurtain, EmergencyStop};
    const qint16 outputTypes[] = {Contactor, Drive, Valve, WarningLamp};
    for (int point = 1; point <= accessPoints; ++point) {
        auto zone = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        zone->SetID(point);
        zone->SetDescription(QStringLiteral("Station %1 of the assembly line").arg(point));
        document.GetAccessPointsArray().Add(std::move(zone));

        auto& plc = placed<CLayoutPLC>(layout, ids, SafetyPLC, -1, QStringLiteral("PLC of station %1").arg(point));
        plc.AddParam(QStringLiteral("Input address"), CParamData::InputParams);
        plc.AddParam(QStringLiteral("Test pulse"), CParamData::InputParams);
        plc.AddParam(QStringLiteral("Output address"), CParamData::OutputParams);
        auto& relay = placed<CLayoutSafetyRelay>(layout, ids, SafetyRelay, point,
                                                 QStringLiteral("Safety relay %1").arg(point));
        relay.AddParam(QStringLiteral("Input S12"), CParamData::InputParams);
        relay.AddParam(QStringLiteral("Output 13-14"), CParamData::OutputParams);

        std::vector<CLayoutInputElement*> inputs;
        for (int i = 0; i < InputsPerAccessPoint; ++i) {
            auto& input = placed<CLayoutInputElement>(layout, ids, inputTypes[i % 3], point,
                                                      QStringLiteral("Guard device %1 of station %2").arg(i).arg(point));
            input.SetPLC(plc.GetId(), 0);
            input.GetPLCParams()->Add(1, QStringLiteral("I%1.%2").arg(point).arg(i % 8));
            input.GetPLCParams()->Add(2, QStringLiteral("T%1").arg(i % 2 + 1));
            inputs.push_back(&input);
        }
        std::vector<CLayoutOutputElement*> outputs;
        for (int o = 0; o < OutputsPerAccessPoint; ++o) {
            auto& output = placed<CLayoutOutputElement>(layout, ids, outputTypes[o % 4], point,
                                                        QStringLiteral("Actuator %1 of station %2").arg(o).arg(point));
            output.SetPLC(plc.GetId(), 0);
            output.GetPLCParams()->Add(1, QStringLiteral("Q%1.%2").arg(point).arg(o % 8));
            outputs.push_back(&output);
        }
        for (int r = 0; r < ResetsPerAccessPoint; ++r) {
            auto& reset = placed<CLayoutResetElement>(layout, ids, ResetButton, point,
                                                      QStringLiteral("Reset %1 of station %2").arg(r).arg(point));
            reset.SetPLC(plc.GetId(), 0);
            layout.link(reset, *inputs[size_t(r)]);
        }
        // Four inputs into each logic block, each block switching five outputs on and off;
        // the last four inputs go through the relay to the last output and an auxiliary relay.
        for (int b = 0; b < LogicBlocksPerAccessPoint; ++b) {
            auto& block = placed<CLayoutLogicBlock>(layout, ids, AndBlock, point,
                                                    QStringLiteral("Interlock %1 of station %2").arg(b).arg(point));
            block.SetPLC(plc.GetId(), 0);
            QStringList expression;
            for (int i = 0; i < 4; ++i) {
                CLayoutInputElement& input = *inputs[size_t(b * 4 + i)];
                layout.link(input, block);
                expression << QString::number(input.GetId());
            }
            LogicParam offending;
            block.GetLogicExp().ParseStringToExpr(expression.join(QStringLiteral(" AND ")), offending);
            for (int o = 0; o < 5; ++o)
                layout.link(block, *outputs[size_t(b * 5 + o)])
                    .SetSWType(o == 0 ? CLayoutLink::LogicOnLink : CLayoutLink::SwitchedOffLink);
        }
        for (int i = LogicBlocksPerAccessPoint * 4; i < InputsPerAccessPoint; ++i)
            layout.link(*inputs[size_t(i)], relay);
        layout.link(relay, *outputs.back());
        layout.link(relay, placed<CLayoutAuxRelay>(layout, ids, AuxRelay, point,
                                                   QStringLiteral("Stop relay of station %1").arg(point)));
    }
}

} // namespace

int main(int argc, char** argv)
{
    BenchDocumentRun run(argc, argv);
    if (!run.services.Start())
        return 2;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {40, 200, 1000};
    int worst = 0;
    for (const int accessPoints : sizes) {
        CMovrekDoc project{&run.clock};
        buildMatrixProject(project, accessPoints);
        std::set<long> points;
        for (long point = 1; point <= accessPoints; ++point)
            points.insert(point);
        ReqMatrix writer;
        const int result = RunAgainstPlainWorkbook(
            "matrix workbook over its texts in one format", WorkbookBound,
            QStringLiteral("%1 access points, %2 elements").arg(accessPoints).arg(project.GetLayoutElementLst().size()),
            [&](const QString& path) {
                return writer.SaveSafetyMatrixXLS(0, path, &project, QImage(), points, GROUP_IO_BY_ACCESS_POINT, 1, 0,
                                                  1, 1, 1, 0) == 1;
            });
        worst = std::max(worst, result);
    }
    return worst;
}
