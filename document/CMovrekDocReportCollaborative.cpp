#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentFrame.h"
#include "platform/NumberText.h"
#include "reports/CRTFWriter.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskDataServices.h"
#include "riskdata/RiskGenData.h"
#include "serialization/SafeFormat.h"

#include <cmath>
#include <map>

using RisksAssessmentSpace::collabHazardParams;

namespace {

constexpr int CollabQuasiStaticCode = 118;
constexpr int CollabTransientCode = 119;

// Right edges of the block's columns, in twips.
constexpr int CollabHeadingEdge = 2835;
constexpr int CollabLabelEdge = 3402;
constexpr int CollabValueEdge = 5103;
constexpr int CollabChartEdge = 6804;
constexpr int CollabNarrowPictureEdge = 7654;
constexpr int CollabSecondLabelEdge = 7938;
constexpr int CollabFullEdge = 10206;

constexpr int CollabLightRed = 1;
constexpr int CollabGrey = 2;
constexpr int CollabWhite = 3;

// The body picture's box and the charts' boxes, in twips.
constexpr int CollabBodyWidth = 2218;
constexpr int CollabBodyHeight = 2268;
constexpr int CollabSmallChart = 2410;
constexpr int CollabChart = 3119;

// One state of the contact, initial or final, as the block reports it.
struct CollabState
{
    double area = 0;
    double mass = 0;
    double payload = 0;
    double speed = 0;
    double appliedForce = 0;
    double quasiStaticPressure = 0;
    double force = 0;
    double pressure = 0;
    double effectiveMass = 0;
    double energy = 0;
    double reducedMass = 0;

    CollabState(const collabHazardParams& contact, const iso15066Entry& region, bool initial)
    {
        area = initial ? contact.GetArea() : contact.GetFinalArea();
        mass = initial ? contact.GetMass() : contact.GetFinalMass();
        payload = initial ? contact.GetPayload() : contact.GetFinalPayload();
        speed = initial ? contact.GetSpeed() : contact.GetFinalSpeed();
        appliedForce = initial ? contact.GetForce() : contact.GetFinalForce();
        quasiStaticPressure = initial ? contact.GetInitialPressureQS() : contact.GetFinalPressureQS();
        force = initial ? contact.GetInitialForce(region) : contact.GetFinalForce(region);
        pressure = initial ? contact.GetInitialPressure(region) : contact.GetFinalPressure(region);
        effectiveMass = initial ? contact.GetInitialmR() : contact.GetFinalmR();
        energy = initial ? contact.GetInitialEnergy(region) : contact.GetFinalEnergy(region);
        reducedMass = initial ? contact.GetInitialu(region) : contact.GetFinalu(region);
    }
};

// Writes the block's one table into the open file, editing its shared format records as the
// rows need them.
class CollabBlockWriter
{
public:
    CollabBlockWriter(CMovrekDoc& document, CRTFWriter& file, const iso15066Entry& region,
                      const collabHazardParams& contact, int code, bool initial)
        : m_document(document), m_file(file), m_region(region), m_contact(contact), m_code(code),
          m_initial(initial), m_state(contact, region, initial)
    {
    }

    void write(const RisksAssessmentSpace::CRiskZone& point, const RisksAssessmentSpace::RiskData& hazard,
               int hazardIndex)
    {
        setUp();
        titleRows(point, hazard, hazardIndex);
        limitRows();
        estimateRows();
        if (m_code == CollabTransientCode)
            transientRows();
        else if (m_code == CollabQuasiStaticCode)
            quasiStaticRows();
        RTF_PARAGRAPH_FORMAT& paragraph = m_file.GetParagraphFormat();
        paragraph.colourIndex = CollabWhite;
        paragraph.colourOn = false;
        paragraph.leftIndent = 170;
        paragraph.tableText = false;
        paragraph.keepTogether = false;
    }

private:
    bool transient() const { return m_code == CollabTransientCode; }
    double forceLimit() const { return transient() ? m_region.maxF * m_region.maxFMul : m_region.maxF; }
    double pressureLimit() const { return transient() ? m_region.maxP * m_region.maxPMul : m_region.maxP; }
    // The picture column ends at the right margin for a transient contact, beside a chart
    // column otherwise.
    int pictureEdge() const { return transient() ? CollabFullEdge : CollabNarrowPictureEdge; }

    RTF_PARAGRAPH_FORMAT& paragraph() { return m_file.GetParagraphFormat(); }
    RTF_TABLECELL_FORMAT& cell() { return m_file.GetTableCellFormat(); }

    QString report(const QString& key, const QString& english)
    {
        return m_document.ReportText(QStringLiteral("REPORT_MSG"), key, english);
    }
    QString ui(const QString& key, const QString& english)
    {
        return m_document.ReportText(QStringLiteral("MOVREK_UI"), key, english);
    }

    void setUp()
    {
        RTF_PARAGRAPH_FORMAT& format = paragraph();
        format.fontNumber = 1;
        format.tableText = true;
        format.keepTogether = true;
        format.alignment = 0;
        format.leftIndent = 0;
        format.bold = true;
        format.paragraphBreak = 0;
        cell().cellWrap = true;
        cell().cellColourIndex = CollabWhite;
        cell().cellFlag = 1;
        RTF_TABLEROW_FORMAT& row = m_file.GetTableRowFormat();
        row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = 43;
    }

    void run(const QString& text) { m_file.StartParagraph(text, false); }
    void cellWith(int edge, const QString& text, int alignment)
    {
        m_file.StartTableCell(edge);
        paragraph().alignment = alignment;
        run(text);
        m_file.EndTableCell();
    }
    void labelCell(int edge, const QString& text) { cellWith(edge, text, 0); }
    void valueCell(int edge, const QString& text) { cellWith(edge, text, 1); }
    // A value against its limit: light red when it is not above 0 or is above the limit.
    void limitedValueCell(int edge, double value, double limit, const QString& shown, bool rawRtf = false)
    {
        m_file.StartTableCell(edge);
        paragraph().alignment = 1;
        paragraph().colourOn = true;
        paragraph().colourIndex =
            value <= 0 || !RisksAssessmentSpace::collabHazardParams::WithinLimit(value, limit) ? CollabLightRed : CollabWhite;
        if (rawRtf)
            m_file.StartParagraph(shown.toLatin1(), false, -1, 0);
        else
            run(shown);
        paragraph().colourIndex = CollabWhite;
        paragraph().colourOn = false;
        m_file.EndTableCell();
    }
    void emptyCell(int edge, CRTFWriter::Merge merge)
    {
        m_file.StartTableCellMerge(edge, merge);
        m_file.EndTableCell();
    }
    // The picture and chart columns continued down a row that has no cell of its own there.
    void continueColumns()
    {
        emptyCell(pictureEdge(), CRTFWriter::MergeNext);
        if (!transient())
            emptyCell(CollabFullEdge, CRTFWriter::MergeNext);
    }
    void parameterRow(const QString& label, const QString& value)
    {
        m_file.StartTableRow();
        labelCell(CollabLabelEdge, label);
        valueCell(CollabValueEdge, value);
        continueColumns();
        m_file.EndTableRow();
    }
    void limitedParameterRow(const QString& label, double value, double limit, const QString& shown,
                             bool rawRtf = false)
    {
        m_file.StartTableRow();
        labelCell(CollabLabelEdge, label);
        limitedValueCell(CollabValueEdge, value, limit, shown, rawRtf);
        continueColumns();
        m_file.EndTableRow();
    }
    // A heading over the label and value columns, in grey.
    void headingCells(const QString& text)
    {
        cell().cellColourIndex = CollabGrey;
        m_file.StartTableCellMerge(CollabHeadingEdge, CRTFWriter::MergeAcrossFirst);
        paragraph().alignment = 0;
        run(text);
        m_file.EndTableCell();
        cell().cellColourIndex = CollabWhite;
        paragraph().bold = false;
        emptyCell(CollabValueEdge, CRTFWriter::MergeAcrossNext);
    }

    void titleRows(const RisksAssessmentSpace::CRiskZone& point, const RisksAssessmentSpace::RiskData& hazard,
                   int hazardIndex)
    {
        m_file.StartTableRow();
        labelCell(CollabFullEdge, m_initial ? report(QStringLiteral("LABEL_IHANA"), QStringLiteral("Initial Hazard Assessment"))
                                            : report(QStringLiteral("LABEL_FHANA"), QStringLiteral("Final Hazard Assessment")));
        m_file.EndTableRow();

        QString kind;
        if (const auto* services = RisksAssessmentSpace::RiskDataServices::instance())
            services->GetRiskDescByCode(m_code, kind);
        m_file.StartTableRow();
        labelCell(CollabValueEdge,
                  report(QStringLiteral("LABEL_HCOLLABAPP"), QStringLiteral("Hazard due to collaborative Applications")));
        labelCell(CollabFullEdge,
                  SafeFormat(QStringLiteral("%s.%d - %s"), {point.GetAccessPointTag(), hazardIndex + 1, kind}));
        m_file.EndTableRow();

        m_file.StartTableRow();
        m_file.StartTableCell(CollabValueEdge);
        paragraph().alignment = 0;
        run(report(QStringLiteral("MDESC_LABEL"), QStringLiteral("Description:")) + QLatin1Char(' '));
        paragraph().bold = false;
        if (!hazard.GetDescription().isEmpty())
            run(hazard.GetDescription());
        m_file.EndTableCell();
        cell().cellPaddingB = 0;
        cell().cellPaddingC = 0;
        cell().cellColourIndex = CollabGrey;
        paragraph().bold = true;
        labelCell(CollabFullEdge, SafeFormat(ui(QStringLiteral("MSG_RESBODYPART"), QStringLiteral("Body part in contact: %s")),
                                             {m_region.name}));
        m_file.EndTableRow();
    }

    void limitRows()
    {
        m_file.StartTableRow();
        headingCells(report(QStringLiteral("LABEL_BPARAMS15066"),
                            QStringLiteral("Body part parameters according to ISO/TS 15066")));
        m_file.StartTableCellMerge(pictureEdge(), CRTFWriter::MergeFirst);
        bodyPicture();
        m_file.EndTableCell();
        if (!transient()) {
            m_file.StartTableCellMerge(CollabFullEdge, CRTFWriter::MergeFirst);
            if (m_code == CollabQuasiStaticCode)
                quasiStaticChart();
            m_file.EndTableCell();
        }
        m_file.EndTableRow();

        parameterRow(ui(QStringLiteral("LABEL_FMAX"), QStringLiteral("Permissible force (Fmax):")),
                     SafeFormat(QStringLiteral("%.0f N"), {forceLimit()}));
        parameterRow(ui(QStringLiteral("LABEL_PMAX"), QStringLiteral("Permissible presure (Pmax):")),
                     SafeFormat(QStringLiteral("%.0f N/cm2"), {pressureLimit()}));
        if (!transient())
            return;
        parameterRow(report(QStringLiteral("LABEL_EMAX"), QStringLiteral("Permissible Energy (EMax):")),
                     SafeFormat(QStringLiteral("%.2f J"), {m_region.maxEnergy}));
        parameterRow(report(QStringLiteral("LABEL_KCONST"), QStringLiteral("Corporal body constant (k):")),
                     SafeFormat(QStringLiteral("%d N/mm"), {m_region.KConstant}));
        parameterRow(report(QStringLiteral("LABEL_MH"), QStringLiteral("Effective body mass (mh):")),
                     SafeFormat(QStringLiteral("%.2f Kg"), {m_region.EffectiveMass}));
    }

    void estimateRows()
    {
        m_file.StartTableRow();
        paragraph().bold = true;
        paragraph().leftIndent = 0;
        headingCells(m_initial ? report(QStringLiteral("LABEL_IESTPARAMS"), QStringLiteral("Initial estimated parameters : "))
                               : report(QStringLiteral("LABEL_FESTPARAMS"), QStringLiteral("Final estimated parameters : ")));
        paragraph().leftIndent = 170;
        continueColumns();
        m_file.EndTableRow();

        parameterRow(report(QStringLiteral("LABEL_CAREA"), QStringLiteral("Contact Area (A):")),
                     SafeFormat(QStringLiteral("%.2f cm2"), {m_state.area}));
        if (!transient())
            return;
        parameterRow(report(QStringLiteral("LABEL_MPMASS"), QStringLiteral("Mobile Parts Mass (M):")),
                     SafeFormat(QStringLiteral("%.1f Kg."), {m_state.mass}));
        parameterRow(report(QStringLiteral("LABEL_PLMASS"), QStringLiteral("Payload Mass (ml) :")),
                     SafeFormat(QStringLiteral("%.2f Kg."), {m_state.payload}));
        parameterRow(report(QStringLiteral("LABEL_VREL"), QStringLiteral("Relative Speed (vRel):")),
                     SafeFormat(QStringLiteral("%.0f mm/s"), {m_state.speed}));
    }

    void transientRows()
    {
        limitedParameterRow(report(QStringLiteral("LABEL_CALCFT"), QStringLiteral("Calculated Force (Ft):")),
                            m_state.force, forceLimit(), SafeFormat(QStringLiteral("%.1f N"), {m_state.force}));

        m_file.StartTableRow();
        labelCell(CollabLabelEdge, report(QStringLiteral("LABEL_CALCPR"), QStringLiteral("Calculated Pressure (Pr):")));
        limitedValueCell(CollabValueEdge, m_state.pressure, pressureLimit(),
                         SafeFormat(QStringLiteral("%.1f N/cm2"), {m_state.pressure}));
        labelCell(CollabSecondLabelEdge, report(QStringLiteral("LABEL_EMR"), QStringLiteral("Effective Mass (mR):")));
        valueCell(CollabFullEdge, SafeFormat(QStringLiteral("%.2f Kg"), {m_state.effectiveMass}));
        m_file.EndTableRow();

        m_file.StartTableRow();
        labelCell(CollabLabelEdge,
                  report(QStringLiteral("LABEL_CALCER"), QStringLiteral("Calculated Transfered Energy (Er):")));
        // Every digit the energy needs: a slow robot's is a few thousandths of a joule, which
        // two decimals would print as none.
        limitedValueCell(CollabValueEdge, m_state.energy, m_region.maxEnergy,
                         NumberText::ShortestSingle(float(m_state.energy)) + QStringLiteral(" J"));
        m_file.StartTableCell(CollabSecondLabelEdge);
        paragraph().alignment = 0;
        run(report(QStringLiteral("LABEL_CRMU"), QStringLiteral("Calculated Reduced Mass")));
        // In the Symbol font the letter m shows as the Greek mu.
        paragraph().fontNumber = 2;
        run(QStringLiteral(" (m):"));
        paragraph().fontNumber = 1;
        m_file.EndTableCell();
        valueCell(CollabFullEdge, SafeFormat(QStringLiteral("%.1f Kg"), {m_state.reducedMass}));
        m_file.EndTableRow();

        m_file.StartTableRow();
        m_file.StartTableCell(CollabLabelEdge);
        speedChart();
        m_file.EndTableCell();
        m_file.StartTableCell(CollabChartEdge);
        massChart();
        m_file.EndTableCell();
        m_file.StartTableCell(CollabFullEdge);
        transientAreaChart();
        m_file.EndTableCell();
        m_file.EndTableRow();
    }

    void quasiStaticRows()
    {
        limitedParameterRow(report(QStringLiteral("LABEL_APFORCE"), QStringLiteral("Applied Force (Ft):")),
                            m_state.appliedForce, m_region.maxF,
                            SafeFormat(QStringLiteral("%.1f N"), {m_state.appliedForce}));
        const double pressure = m_state.quasiStaticPressure;
        // A pressure that cannot be computed (no contact area) or is not a number shows as
        // infinite rather than as a figure.
        const bool infinite = !std::isfinite(pressure) || pressure == collabHazardParams::NoResult;
        limitedParameterRow(report(QStringLiteral("LABEL_CALCPR"), QStringLiteral("Calculated Pressure (Pr):")),
                            pressure, m_region.maxP,
                            infinite ? QStringLiteral("\\u8734\\'3f N/cm2")
                                     : SafeFormat(QStringLiteral("%.1f N/cm2"), {pressure}),
                            infinite);
    }

    void bodyPicture()
    {
        IDocumentFrame* frame = m_document.GetFrame();
        if (!frame)
            return;
        const QImage picture = frame->DrawBodyPart(m_contact.GetBodyPart() - 1);
        if (picture.isNull())
            return;
        paragraph().alignment = 1;
        paragraph().leftIndent = 0;
        paragraph().rightIndent = 0;
        paragraph().newParagraphFlagA = false;
        m_document.DoInsertImageLimitedHeight(&m_file, picture, CollabBodyWidth, CollabBodyHeight);
    }

    void chart(const collabHazardParams::CurvePoints& curve, const QString& title, const QString& xCaption,
               const QString& yCaption, double limit, double x, double y, int size)
    {
        m_document.Insert2DGraphInRTF(&m_file, title, xCaption, yCaption, limit, x, y, curve, size, size);
    }
    QString areaTitle() { return ui(QStringLiteral("LABEL_AREAVSPR"), QStringLiteral("Pressure (Pr) based on Area (A).")); }

    void quasiStaticChart()
    {
        collabHazardParams::CurvePoints curve;
        if (m_contact.ComputeAreaVsPressureDataQS(m_initial, curve) < 2)
            return;
        chart(curve, areaTitle(), QStringLiteral("(A) cm2."), QStringLiteral("(Pr) N/cm2"), m_region.maxP,
              m_state.area, m_state.quasiStaticPressure, CollabSmallChart);
    }
    void speedChart()
    {
        collabHazardParams::CurvePoints curve;
        if (m_contact.ComputeSpeedVsForceData(m_initial, curve, m_region, 5) < 2)
            return;
        chart(curve, ui(QStringLiteral("LABEL_MAXFSPEED"), QStringLiteral("Force based on speed (vRel).")),
              QStringLiteral("(vRel) mm/s"), QStringLiteral("(Ft) N"), forceLimit(), m_state.speed, m_state.force,
              CollabChart);
    }
    void massChart()
    {
        collabHazardParams::CurvePoints curve;
        if (m_contact.ComputeMassVsForceData(m_initial, curve, m_region, 0.1) < 2)
            return;
        chart(curve, ui(QStringLiteral("LABEL_MAXFMASS"), QStringLiteral("Force based on mass (mR).")),
              QStringLiteral("(mR) kg."), QStringLiteral("(Ft) N"), forceLimit(), m_state.effectiveMass, m_state.force,
              CollabChart);
    }
    void transientAreaChart()
    {
        collabHazardParams::CurvePoints curve;
        m_contact.ComputeAreaVsPressureDataTC(m_initial, curve, m_region);
        chart(curve, areaTitle(), QStringLiteral("(A) cm2."), QStringLiteral("(Pr) N/cm2"), pressureLimit(),
              m_state.area, m_state.pressure, CollabChart);
    }

    CMovrekDoc& m_document;
    CRTFWriter& m_file;
    const iso15066Entry& m_region;
    const collabHazardParams& m_contact;
    const int m_code;
    const int m_initial;
    const CollabState m_state;
};

} // namespace

int CMovrekDoc::DoPrintCollaborativeHazard(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone* point,
                                           const RisksAssessmentSpace::RiskData* hazard, int hazardIndex,
                                           const RisksAssessmentSpace::ModeData*, int initial)
{
    IAppInterface* app = IAppInterface::instance();
    if (!file || !point || !hazard || !app)
        return 0;
    const auto& entries = point->GetGenericRiskData();
    if (hazardIndex < 0 || size_t(hazardIndex) >= entries.size() || !entries[size_t(hazardIndex)])
        return 0;
    std::map<int, iso15066Entry> regions;
    if (!app->GetISO15066Table(regions))
        return 0;
    const collabHazardParams& contact = hazard->GetCollabParams();
    const auto region = regions.find(contact.GetBodyPart());
    if (region == regions.end())
        return 0;
    CollabBlockWriter(*this, *file, region->second, contact, entries[size_t(hazardIndex)]->GetCode(), initial != 0)
        .write(*point, *hazard, hazardIndex);
    return 1;
}

int CMovrekDoc::Insert2DGraphInRTF(CRTFWriter* file, const QString& title, const QString& xCaption,
                                   const QString& yCaption, double limit, double markedX, double markedY,
                                   const std::vector<std::pair<double, double>>& curve, int width, int height)
{
    if (!file || !m_frame || width <= 0 || height <= 0)
        return 0;
    ReportChart chart{title, xCaption, yCaption, limit, QPointF(markedX, markedY), {}};
    chart.curve.reserve(curve.size());
    for (const auto& [x, y] : curve)
        chart.curve.emplace_back(x, y);
    const QImage picture = m_frame->DrawChart(chart, CRTFWriter::PixelSizeForBox(width, height));
    if (picture.isNull())
        return 0;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    paragraph.alignment = 1;
    paragraph.leftIndent = 0;
    paragraph.rightIndent = 0;
    const int written = file->InsertImage(picture, width, height);
    paragraph.leftIndent = 170;
    paragraph.rightIndent = 170;
    return written == CRTFWriter::Success ? 1 : 0;
}
