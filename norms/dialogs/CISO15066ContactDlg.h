#pragma once

#include "norms/dialogs/CTableOpDlg.h"
#include "riskdata/collabHazardParams.h"

#include <QImage>

#include <initializer_list>
#include <map>

class QGridLayout;
class QLabel;

namespace CustomUICtrls {
class C2DGraphCtrl;
class CColorStaticST;
class CMenuButtonImage;
class CNumEditCtrl;
class CStaticPicture;
}

namespace NormativeDialogs {

// What every robot-contact dialog shows: a value within its limit (equality included) on
// green, beyond it on red. Their inputs take as many characters as their numeric check allows:
// cut to a few, 314.159 mm/s would become 314.15 unseen, and a speed the speed calculator
// hands over would lose its last digits.
inline quint32 ContactVerdictColour(bool within)
{
    return within ? 0x00FF00u : 0x0000FFu; // RGB(0, 255, 0), RGB(255, 0, 0) as 0x00BBGGRR
}
inline constexpr int AssignSafetyFunctionBitmap = 326;

// The number a contact field holds, read from its text in double precision: in single
// precision 0.7 cm2 is less than 0.7, and 56 N on it beyond 80 N/cm2. The field's own value
// when it holds no number in range.
double ContactInput(CustomUICtrls::CNumEditCtrl* field);

// The result text's line of the energy an impact transfers, with every digit the figure
// needs: the energy of a slow robot is a few hundredths of a joule, which one decimal would
// show as no energy at all.
QString ContactEnergyLine(double energy);

// A label of its own background colour, with its id.
CustomUICtrls::CColorStaticST* ContactLabel(QWidget* parent, int id, const QString& text);

// One line of a contact form: its label, its field and the unit after it.
struct ContactFieldRow
{
    QWidget* label;
    QWidget* field;
    const char* unit;
};
// The lines one under the other from the row given, in columns label, field, unit.
void AddContactFields(QGridLayout* grid, QWidget* parent, std::initializer_list<ContactFieldRow> rows, int firstRow = 0);

// What the two robot-contact calculators of the wizard share: the body regions of
// ISO/TS 15066, the region the hazard was pre-calculated for with its picture, the graph of
// permissible values, the engineer's additional picture and the starting values the hazard
// holds. The region is not chosen here: it is the hazard's.
class CISO15066ContactDlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int {
        IDC_BODYPARTLABEL = 1751,
        IDC_BODYPARTPICTURE = 1771,
        IDC_GRAPH = 1772,
        IDC_GRAPHCOORDS = 1773,
        IDC_ADDIMAGE = 1774,
        IDC_ADDIMAGEDISPLAY = 1109,
    };

    // The table name the wizard hands over is not needed: the regions' table is fixed.
    void SetOperation(const QString&) override {}

    const std::map<int, iso15066Entry>& GetRegions() const { return m_iso15066Table; }
    CustomUICtrls::C2DGraphCtrl* GetGraph() const { return m_graph; }

protected:
    CISO15066ContactDlg(int templateId, QWidget* parent);

    // The regions from the language database (an error box when they cannot be read) and the
    // hazard's region picture; the part both calculators run first when they open.
    void OpenRegions();
    // The hazard's region, null without a hazard or for a region the table lacks.
    const iso15066Entry* HazardRegion() const;
    // The hazard's contact data, null without a hazard.
    const RisksAssessmentSpace::collabHazardParams* HazardContact() const;
    // Green curve, framed plot, the context menu's texts.
    void SetUpGraph(const QString& saveAsDefault);
    // At least two points go to the graph, with their x step when one is given (> 0);
    // fewer leave the curve on screen.
    bool Plot(const RisksAssessmentSpace::collabHazardParams::CurvePoints& points, double step, double limit);
    // Nothing is taken while the inputs on screen gave no result: the record would still hold
    // the last one computed, from values typed on the way (a speed of 2 while 250 was being
    // cleared). Otherwise the additional picture becomes the result's first picture; then the
    // base's OK.
    void OnOK() override;
    // The picture button and its display, the region label and picture, the graph and its
    // coordinates, laid out as one column.
    QWidget* MakeRegionColumn();
    // The assign-safety-function button (the base puts Manual Info beside it), then OK and
    // Cancel at the right.
    QWidget* MakeButtonRow();

    std::map<int, iso15066Entry> m_iso15066Table;
    // The result record holds the computation of the inputs as they stand.
    bool m_bResultCurrent = false;
    QImage m_bodyPartImage;
    CustomUICtrls::CColorStaticST* m_lblBodyPart = nullptr;
    CustomUICtrls::CStaticPicture* m_picBodyPart = nullptr;
    CustomUICtrls::C2DGraphCtrl* m_graph = nullptr;
    QLabel* m_txtGraphCoords = nullptr;
    CustomUICtrls::CMenuButtonImage* m_btnPicture = nullptr;
    CustomUICtrls::CStaticPicture* m_picMeasure = nullptr;
};

} // namespace NormativeDialogs
