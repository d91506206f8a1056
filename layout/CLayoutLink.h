#pragma once

#include "layout/CLayoutObject.h"
#include "layout/CLinkOSSDMap.h"
#include "layout/ValidationParam.h"
#include "layout/drawing/DevicePixelCache.h"
#include "layout/drawing/LinkCurve.h"
#include "layout/drawing/UprightTextLayout.h"

#include <QFont>
#include <QPainterPath>
#include <QPoint>
#include <QSize>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QFont;

namespace LayoutMatrixSpace {

class CLayoutElement;

// A wire of the layout from an input element (its source) to an output element (its
// target). The elements belong to the layout; the link only points at them, and while an
// end is not attached (a link just read) the link answers with the end's stored id.
class CLayoutLink : public CLayoutObject
{
    QENTAR_DECLARE_SERIAL(CLayoutLink)

public:
    // Stored as a 32-bit integer; values below IOLink are ordinary links.
    enum eSWType : qint32 {
        SwitchedOffLink = 0,
        // A logic block's link that switches its output on.
        LogicOnLink = 1,
        SwitchedOnLink = 2,
        // Occupies IO-module signals, counted by the consumptions.
        IOLink = 3,
        // From an output or auxiliary relay back into an input of an IO module.
        FeedbackLink = 4
    };
    // Per output element id, the step-by-step tests of that output reached through the link.
    using StepByStepValidations = std::map<long, std::unique_ptr<ValidationParamList>>;

    CLayoutLink();
    // Every field, the ends included; the tests are copied, never shared.
    CLayoutLink(const CLayoutLink& source);
    CLayoutLink& operator=(const CLayoutLink&) = delete;
    ~CLayoutLink() override;

    // The object's level, then colours, end ids, switch type, flags, consumptions, safety
    // function, tests and OSSDs; older schemas leave out what came later.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;
    // The start and end points of the curve as a normalized box.
    void GetRect(QRect& rect) const override;
    using CLayoutObject::GetRect;
    // Measured against the curve of the last drawing, never hit before it. The tolerance is
    // compared with the squared distance (GetDistFromPoint): views and modules pass the square
    // of the distance they mean.
    int HitTest(const QPoint& point, float tolerance) const override;
    // The tests and the curve's points.
    void Free() override;
    // The curve, its arrow and the widgets, in the colour of the switch type; the curve's
    // points are kept for the hit tests. Nothing without a painter or an end.
    void Draw(QPainter* painter) override;
    // A selected link is the link drawn in the selection colour; it has no handles.
    void DrawTracker(QPainter* painter, quint32 color, int handleSize) override;
    int HitTestHandles(const QPoint&, int) const override { return -1; }
    // A link follows its elements: it is not moved by its tracker.
    int AllowTrackerMove() const override { return 0; }
    // Holds the curve, its arrow and its widgets as a drawing now would place them, from the
    // present ends, whatever the stored points say; empty while an end is missing. The drawing
    // is clipped to it: a class whose arrow or widgets reach further widens it.
    QRect GetPaintBounds() const override;

    // The link's own virtual operations, in this order for the plug-ins that derive from it.
protected:
    // The filled arrowhead with its tip on to, coming from from.
    virtual void DrawLinkArrow(QPainter* painter, const QPoint& from, const QPoint& to, quint32 color);

public:
    // The link drawn in one of two colours as its validated flag says.
    virtual void DrawValidation(QPainter* painter, quint32 validatedColor, quint32 notValidatedColor);
    // Draw with the given colour; the switch type still decides dashes and the widened ends.
    void DrawUsingColor(QPainter* painter, quint32 color);
    // The validation module's table at p, growing downwards: per output a row of its id and
    // one cell per test, green passed, red failed. out gets (p.x, p.y) as left and top and the
    // far corner, one row below the last, as right and bottom. Only for links from inputs.
    void DrawValidationTable(QPainter* painter, const QPoint& p, QRect& out);
    // Non-zero when the point lies in the widget's circle around the widget point; never
    // before a widget was drawn.
    int HitTestValidationWidget(const QPoint& point) const;
    int HitTestOSSDsWidget(const QPoint& point) const;
    // The squared distance to the curve of the last drawing; the largest double before it.
    double GetDistFromPoint(const QPoint& point) const;
    // Where the widgets were last drawn: the middle point of the curve; (0, 0) before.
    QPoint GetValWidgetPoint() const { return m_valWidgetPoint.value_or(QPoint()); }
    // The curve of the last drawing, flattened.
    const std::vector<QPoint>& GetPathPoints() const { return m_curve.Points(); }
    void FreePoints();

    // A null element is refused (0) and the previous end kept; else the end points follow it.
    int SetInputElement(CLayoutElement* element);
    int SetOutputElement(CLayoutElement* element);
    CLayoutElement* GetInputElement() const { return m_inputElement; }
    CLayoutElement* GetOutputElement() const { return m_outputElement; }
    // The attached element's id, else the stored one.
    long GetInputId() const;
    long GetOutputId() const;
    void SetInputId(long id) { m_inputId = id; }
    void SetOutputId(long id) { m_outputId = id; }
    int IsIdInLink(long id) const;
    // 1 when both ends are attached and visible.
    int AllElementsAreVisible() const;
    int HasIOModule() const;

    // Where the ends are looked up while the link is bound to its elements by id; -1 once bound.
    long GetFirstContainerId() const { return m_firstContainerId; }
    void SetFirstContainerId(long id) { m_firstContainerId = id; }
    long GetSubOutputId() const { return m_subOutputId; }
    void SetSubElementId(long id) { m_subOutputId = id; }

    eSWType GetSWType() const { return m_swType; }
    void SetSWType(eSWType type) { m_swType = type; }
    quint32 GetColor() const { return m_color; }
    void SetColor(quint32 color) { m_color = color; }
    quint32 GetColorSWOff() const { return m_colorSWOff; }
    void SetColorSWOff(quint32 color) { m_colorSWOff = color; }
    // The IO-module outputs and inputs whose signals the link occupies.
    quint32 GetIOOutConsume() const { return m_outputConsume; }
    void SetIOOutConsume(quint32 count) { m_outputConsume = count; }
    quint32 GetIOInConsume() const { return m_inputConsume; }
    void SetIOInConsume(quint32 count) { m_inputConsume = count; }
    quint32 GetTotalSignals() const { return m_inputConsume + m_outputConsume; }
    // The safety function of the graphic PL model the link belongs to; 0 for none.
    long GetSFRef() const { return m_sfRef; }
    // A negative reference is stored as none.
    void SetSFRef(long sfRef) { m_sfRef = sfRef < 0 ? 0 : sfRef; }
    int GetValidation() const { return m_validated; }
    void SetValidation(int validated) { m_validated = validated; }
    int GetVerified() const { return m_verified; }
    void SetVerified(int verified) { m_verified = verified; }
    int GetValidationWidgetRadius() const { return m_validationWidgetRadius; }
    int GetOSSDWidgetRadius() const { return m_ossdWidgetRadius; }

    // Step-by-step validation: per output, its tests as run through this link.
    int IsEmptyValidation() const { return m_stepByStep.empty() ? 1 : 0; }
    int GetCountOfValidationsEntries() const { return int(m_stepByStep.size()); }
    // The output's list; without one a new empty list when create, else null.
    ValidationParamList* GetStepbyStepValParams(long outputId, int create);
    // -1 when the output has no list.
    int GetStepByStepValParamCount(long outputId) const;
    // The output's tests become copies of the given ones; replacing an existing list clears
    // the validated and verified flags. Gives the number of tests now held.
    int ReplaceStepByStepValParams(long outputId, const ValidationParamList& tests);
    // Empties the output's list and clears the flags; 0 when the output has no list.
    int ClearStepByStepValParams(long outputId);
    // Removes the output's entry with its tests; the flags stay.
    int DeleteValidationForOutput(long outputId);
    void ClearAllStepByStepValParams();
    // Marks the output's tests not passed and clears the flags; 0 without a list.
    int ResetStepByStepValidation(long outputId);
    // The whole step from the element to the output at once: the output's tests become the
    // element's, all passed, and the link validated and verified. 0 without an output or
    // when the element has no tests of its own.
    int ValidateAllStepByStepValParams(const CLayoutElement* output, const CLayoutElement* element);
    // 1 when the output has a list and every test in it passed (an empty list included).
    int HasValStepByStepCompleted(long outputId) const;
    int IsTestPass(long outputId, long testNum) const;
    // Passed and total tests of the type through the non-null pointers, untouched when the
    // output has no list (0); 1 when all of them passed.
    int GetTestsPassedOfType(long outputId, ValidationParam::testType type, int* passed, int* total) const;
    unsigned long GetCountOfTotalTests() const;
    unsigned long GetCountOfFailedTest() const;
    const StepByStepValidations& GetStepByStepValidations() const { return m_stepByStep; }

    // The OSSDs of its inputs that the link carries.
    int ConnectOSDD(long inputId, long ossdId) { return m_ossds.Connect(inputId, ossdId); }
    int DisconnectOSDD(long inputId, long ossdId) { return m_ossds.Disconnect(inputId, ossdId); }
    int DisconnectInputOSDD(long inputId) { return m_ossds.DisconnectInput(inputId); }
    void DisconnectAllOSSDs() { m_ossds.DisconnectAll(); }
    int IsOSSDConnected(long inputId, long ossdId) const { return m_ossds.IsConnected(inputId, ossdId); }
    int HasOSSDsEntriesForInput(long inputId) const { return m_ossds.HasEntriesForInput(inputId); }
    void CopyOSSDsMap(CLinkOSSDMap::Map& map) const { map = m_ossds.GetMap(); }
    void ReplaceOSSDsMap(const CLinkOSSDMap::Map& map) { m_ossds.Replace(map); }
    int GetCountOfOSSDsEntries() const { return m_ossds.GetCount(); }
    unsigned long GetOSSDList(long inputId, const QString* format, QStringList& list) const
    {
        return m_ossds.GetList(inputId, format, list);
    }

    // The class-wide switches of the widgets drawn on links.
    static void EnableDrawOSSDsWidget(int enable) { m_bEnableDrawOSSDsWidget = enable; }
    static void EnableDrawValidationWidget(int enable) { m_bEnableDrawValWidget = enable; }
    static void EnableDrawSFReference(int enable) { m_bEnableSFReference = enable; }
    static int IsDrawOSSDsWidgetEnabled() { return m_bEnableDrawOSSDsWidget; }
    static int IsDrawValidationWidgetEnabled() { return m_bEnableDrawValWidget; }
    static int IsDrawSFReferenceEnabled() { return m_bEnableSFReference; }
    static QString GetOSSDsFormat() { return CLinkOSSDMap::GetOSSDsFormat(); }

protected:
    // The start point of the curve as (left, top), its end point as (right, bottom), in that
    // order and not normalized.
    void CalcRect();
    // The start and end points as CalcRect stores them, from the present ends.
    QRect curveEnds() const;
    // The start and end points between a source's and a target's boxes.
    static QRect curveEnds(const QRect& source, const QRect& target);
    // At the point: the pie of failed tests, the dot of a link that carries OSSDs, the box of
    // the safety function; the painter's pen outlines the discs.
    void DrawValidationWidget(QPainter* painter, const QPoint* point);
    void DrawOSSDSWidget(QPainter* painter, const QPoint* point);
    void DrawSafetyFunctionWidget(QPainter* painter, const QPoint* point, quint32 color);

private:
    quint32 switchTypeColor() const;
    // The validation widget's radius for the present source: never below the radius drawn last.
    int validationWidgetRadius() const;
    // The font of the safety function's box; null when no box is drawn.
    const QFont* safetyFunctionFont() const;
    // The room the safety function's text takes in the font, measured once per font and number;
    // the text made then stays in m_sfExtent.
    QSize safetyFunctionExtent(const QFont& font) const;
    // All that the paint bounds are made from: the ends' boxes, the kind of curve, the widgets'
    // radii and the safety function box's extent, none without a box.
    struct PaintBoundsSource
    {
        QRect source, target;
        bool feedback = false;
        int validationRadius = 0;
        int ossdRadius = 0;
        QSize sfExtent;
        bool operator==(const PaintBoundsSource&) const = default;
    };
    static QRect paintBoundsFrom(const PaintBoundsSource& from);
    // The arrow and the widgets, after the curve.
    void drawArrowAndWidgets(QPainter* painter, quint32 color);
    // Holds what drawArrowAndWidgets draws at the curve's present points.
    QRect arrowAndWidgetsBounds() const;
    // The per-output tests of the link's archive form.
    void SerializeStepByStepValParams(CArchive& ar);
    const ValidationParamList* findStepByStepList(long outputId) const;
    ValidationParamList* findStepByStepList(long outputId);
    void clearValidationFlags();

    static inline int m_bEnableDrawOSSDsWidget = 1;
    static inline int m_bEnableDrawValWidget = 1;
    static inline int m_bEnableSFReference = 1;

    // A painter tests every link at every paint, most of them out of view, after drawing has
    // pushed them out of the caches: what the test reads (the ends, the kind, the widgets and
    // the paint bounds) stands together after the object's own fields, in few cache lines.
    CLayoutElement* m_inputElement = nullptr;
    CLayoutElement* m_outputElement = nullptr;
    eSWType m_swType = SwitchedOnLink;
    int m_validationWidgetRadius = 6;
    int m_ossdWidgetRadius = 4;
    long m_sfRef = 0;
    // The paint bounds are made again only when what they are made from differs from their
    // last asking.
    struct PaintBounds
    {
        PaintBoundsSource from;
        QRect bounds;
    };
    mutable std::optional<PaintBounds> m_paintBounds;
    struct SafetyFunctionExtent
    {
        QFont font;
        long ref = 0;
        QString text;
        QSize extent;
    };
    mutable std::optional<SafetyFunctionExtent> m_sfExtent;
    StepByStepValidations m_stepByStep;
    CLinkOSSDMap m_ossds;
    int m_validated = 0;
    int m_verified = 0;
    quint32 m_outputConsume = 0;
    quint32 m_inputConsume = 0;
    long m_firstContainerId = 0;
    long m_subOutputId = 0;
    long m_inputId = 0;
    long m_outputId = 0;
    std::optional<QPoint> m_valWidgetPoint;
    // The curve of the last drawing.
    LinkCurve m_curve;
    UprightTextLayout m_sfLayout;
    // The safety function box's pixels, put back while the link and the view stay: its text is
    // most of what a link's widgets cost to draw.
    DevicePixelCache m_sfPixels;
    // The arrowhead's and the validation and OSSD discs' pixels: filling a shape costs the
    // raster engine more than putting its pixels back.
    DevicePixelCache m_arrowPixels;
    DevicePixelCache m_validationPixels;
    DevicePixelCache m_ossdPixels;
    // The validation widget's slice of failed tests, kept while its place and share stay.
    struct FailedSlice
    {
        QPoint centre;
        int radius = 0;
        float sweep = 0;
        QPainterPath path;
    };
    std::optional<FailedSlice> m_failedSlice;
    quint32 m_color = 0x000000FF;      // red, as 0x00BBGGRR
    quint32 m_colorSWOff = 0x00FF0000; // blue
};

// The smallest squared distance from q to the polyline through the points; the largest
// double without points.
double PolylineSqDistance(const QPoint* points, int count, const QPoint& q);

} // namespace LayoutMatrixSpace
