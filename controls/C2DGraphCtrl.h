#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <cfloat>
#include <memory>
#include <utility>
#include <vector>

class CPicture;
class QFont;

namespace CustomUICtrls {

// One curve y(x) over a labelled grid, with an optional limit that colours the area beyond
// it, a marked point, and a crosshair whose graph coordinates go to a partner window. The
// same drawing, in 0.1 mm units with y up, serves the window, the clipboard, PNG files and
// the pictures of reports.
class C2DGraphCtrl : public QWidget
{
    Q_OBJECT
public:
    using Point = std::pair<double, double>; // x, y

    static constexpr int ID_EDIT_COPY = 0xE122;
    static constexpr int ID_FILE_SAVE = 0xE103;

    explicit C2DGraphCtrl(QWidget* parent = nullptr);
    ~C2DGraphCtrl() override;

    // Replaces the points; without autoScale only the points inside the axes are kept. limit
    // DBL_MAX means none.
    void SetPoints(std::vector<Point> points, bool autoScale, double limit = DBL_MAX, bool redraw = true);
    void SetCaptions(const QString& title, const QString& xCaption, const QString& yCaption);
    void SetMenuTexts(const QString& copyText, const QString& saveText);
    // The window's "text" property receives the format filled with x, then y. False, and
    // nothing stored, for a null window.
    bool SetCoordinatesWnd(QWidget* window, const QString& format);
    void SetReferenceValue(double value) { m_referenceValue = value; }
    // The light fill follows: each channel 80 % of the way to white.
    void SetCurveColor(const QColor& colour);
    // False, and any earlier mark hidden, when x lies outside the points' x range.
    bool SetMarkedPoint(double x, double y);

    // The whole graph at one pixel per 0.1 mm; null when nothing could be drawn.
    std::unique_ptr<CPicture> RenderToEnhMetaFile();
    // The graph as drawn at the control's size, scaled onto a white picture of the pixels;
    // null for a control or a picture without area.
    QImage RenderToImage(const QSize& pixels);
    // Asks for a file and writes the graph as PNG; true when written, a file that cannot be
    // written is said.
    bool SaveAsImage();
    // Puts the graph on the clipboard as SVG and PNG.
    void CopyToClipboard();

    // Draws the graph for the control's client size onto a painter whose transform maps
    // client pixels to its device.
    void Draw(QPainter& painter);

    // Non-zero fills the area under the curve; set by the owner before drawing.
    int m_bFill = 0;

    double GetXLower() const { return m_xLower; }
    double GetXUpper() const { return m_xUpper; }
    double GetYLower() const { return m_yLower; }
    double GetYUpper() const { return m_yUpper; }
    double GetXStep() const { return m_xStep; }
    double GetYStep() const { return m_yStep; }
    QString GetXFormat() const { return m_xFormat; }
    QString GetYFormat() const { return m_yFormat; }
    int GetCrossingIndex() const { return m_crossingIndex; }
    bool IsAllBeyondLimit() const { return m_allBeyondLimit != 0; }
    QColor GetLightColor() const { return m_lightColour; }
    const std::vector<Point>& GetPoints() const { return m_points; }
    bool HasMarkedPoint() const { return m_marked != 0; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Where the drawing puts its logical units (0.1 mm, y up, origin at the plot's lower left).
    struct Frame
    {
        QTransform device;  // client pixels to the painter's device
        QTransform logical; // logical units to client pixels
        double dpiX = 96;
        double dpiY = 96;
    };

    void scaleAxes();
    Frame frameFor(const QPainter& painter) const;
    void computeMargins(double dpiX, double dpiY);
    void drawFrame(QPainter& painter, const Frame& frame, bool background);
    void drawGrid(QPainter& painter, const Frame& frame);
    void drawCurve(QPainter& painter, const Frame& frame);
    void drawPolygon(QPainter& painter, const QPolygon& polygon, const QColor& pen, const QColor& fill) const;
    void drawCallout(QPainter& painter, const Frame& frame);
    void drawMarkedPoint(QPainter& painter);
    void drawCaptions(QPainter& painter, const Frame& frame);
    void drawCrosshair(QPainter& painter);
    QPoint map(double x, double y) const;
    QFont pointFont(const Frame& frame) const;
    QImage renderImage(const QSize& size, double scale);
    void moveCrosshair(const QPoint& point);

    int m_marked = 0;
    int m_doubleBuffer = 1;
    int m_allBeyondLimit = 0;
    int m_lastX = -1;
    int m_lastY = -1;
    QColor m_curveColour = QColor(255, 0, 0);
    QColor m_lightColour;
    QColor m_beyondColour = QColor(255, 204, 204);
    double m_yLower = 0;
    double m_yUpper = 100;
    double m_xLower = 0;
    double m_xUpper = 100;
    QString m_xCaption;
    QString m_yCaption;
    QString m_title;
    QString m_yFormat = QStringLiteral("%d");
    QString m_xFormat = QStringLiteral("%d");
    std::vector<Point> m_points;
    QRect m_clientRect;
    double m_limit = DBL_MAX;
    int m_crossingIndex = -1;
    int m_plotHeight = 0;
    int m_plotWidth = 0;
    double m_yStep = 10;
    double m_xStep = 10;
    int m_labelFontSize = 0;
    int m_vMargin = 40;
    int m_hMargin = 35;
    int m_labelGap = 5;
    double m_markedX = 0;
    double m_markedY = 0;
    QPointer<QWidget> m_coordinatesWnd;
    QString m_coordinatesFormat;
    QString m_copyText = QStringLiteral("Copy to clipboard");
    QString m_saveText = QStringLiteral("Save as image...");
    double m_referenceValue = 0;
};

} // namespace CustomUICtrls
