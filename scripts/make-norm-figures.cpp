// Draws the figures of the guard and reach-distance calculators into resources/imagenes/:
// plain labelled line drawings of our own. Run it after changing a drawing and commit the files:
//   g++ -std=c++20 -fPIC scripts/make-norm-figures.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/figs
//   QT_QPA_PLATFORM=offscreen /tmp/figs resources/imagenes
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <cstdio>
#include <functional>

namespace {
constexpr int W = 320;
constexpr int H = 240;

using Drawing = std::function<void(QPainter&)>;

void arrow(QPainter& p, QPointF a, QPointF b, const QString& label)
{
    p.drawLine(a, b);
    const QLineF line(a, b);
    for (const QPointF tip : {a, b}) {
        const QLineF back(tip, tip == a ? b : a);
        QLineF wing1 = back, wing2 = back;
        wing1.setLength(8);
        wing2.setLength(8);
        wing1.setAngle(back.angle() + 25);
        wing2.setAngle(back.angle() - 25);
        p.drawLine(wing1);
        p.drawLine(wing2);
    }
    p.drawText(line.center() + QPointF(4, -4), label);
}

void hazard(QPainter& p, QRectF r)
{
    p.save();
    p.setBrush(QColor(255, 210, 0));
    p.drawRect(r);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("hazard"));
    p.restore();
}

bool save(const QString& folder, const QString& name, const QString& title, const Drawing& draw)
{
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(QPen(Qt::black, 2));
    draw(p);
    p.setPen(Qt::black);
    p.drawText(QRectF(4, 4, W - 8, 18), Qt::AlignLeft, title);
    p.end();
    const bool ok = image.save(QDir(folder).filePath(name), nullptr, name.endsWith(QStringLiteral(".png")) ? -1 : 92);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(name));
    return ok;
}

// A body part reaching through an opening to the distance it needs.
Drawing reachThrough(double depth, const QString& part)
{
    return [=](QPainter& p) {
        p.drawLine(QPointF(60, 40), QPointF(60, 200));
        p.drawText(QPointF(20, 220), QStringLiteral("guard"));
        QPainterPath limb;
        limb.moveTo(10, 110);
        limb.lineTo(60 + depth, 110);
        limb.lineTo(60 + depth, 130);
        limb.lineTo(10, 130);
        p.drawPath(limb);
        p.drawText(QPointF(70, 100), part);
        arrow(p, QPointF(60, 160), QPointF(60 + depth, 160), QStringLiteral("sr"));
        hazard(p, QRectF(70 + depth, 100, 50, 40));
    };
}

Drawing opening(int shape)
{
    return [=](QPainter& p) {
        const QRectF r(110, 70, 100, 100);
        if (shape == 1)
            p.drawRect(QRectF(60, 105, 200, 30));
        else if (shape == 2)
            p.drawRect(r);
        else
            p.drawEllipse(r);
        const double top = shape == 1 ? 105 : 70;
        const double bottom = shape == 1 ? 135 : 170;
        arrow(p, QPointF(240, top), QPointF(240, bottom), QStringLiteral("e"));
    };
}

// A hazard zone behind a structure of height b, reached over at height a.
Drawing reachingOver(const QString& structure)
{
    return [=](QPainter& p) {
        p.drawLine(QPointF(10, 210), QPointF(310, 210));
        p.drawLine(QPointF(120, 210), QPointF(120, 110));
        p.drawText(QPointF(80, 100), structure);
        arrow(p, QPointF(100, 210), QPointF(100, 110), QStringLiteral("b"));
        hazard(p, QRectF(240, 120, 50, 40));
        arrow(p, QPointF(300, 210), QPointF(300, 160), QStringLiteral("a"));
        arrow(p, QPointF(120, 60), QPointF(240, 60), QStringLiteral("c / C_RO"));
    };
}

// An upper limb whose movement the structure limits at a joint, with the distance sr past it.
Drawing limitedAt(double joint, const QString& where)
{
    return [=](QPainter& p) {
        p.drawLine(QPointF(40 + joint, 50), QPointF(40 + joint, 100));
        p.drawLine(QPointF(40 + joint, 140), QPointF(40 + joint, 200));
        p.drawLine(QPointF(20, 120), QPointF(260, 120));
        p.drawText(QPointF(30, 140), where);
        arrow(p, QPointF(40 + joint, 180), QPointF(260, 180), QStringLiteral("sr"));
        hazard(p, QRectF(262, 100, 50, 40));
    };
}

// A leg under a structure at height h.
Drawing legUnder(const QString& posture)
{
    return [=](QPainter& p) {
        p.drawLine(QPointF(10, 210), QPointF(310, 210));
        p.drawLine(QPointF(120, 40), QPointF(120, 150));
        p.drawLine(QPointF(60, 150), QPointF(200, 210));
        arrow(p, QPointF(110, 150), QPointF(110, 210), QStringLiteral("h"));
        arrow(p, QPointF(120, 30), QPointF(260, 30), QStringLiteral("sr"));
        hazard(p, QRectF(262, 170, 50, 40));
        p.drawText(QPointF(130, 80), posture);
    };
}
// A body part between two closing surfaces, kept apart by the minimum gap a.
Drawing crushingGap(double gap)
{
    return [=](QPainter& p) {
        const double top = 120 - gap / 2;
        const double bottom = 120 + gap / 2;
        p.drawRect(QRectF(40, top - 40, 200, 40));
        p.drawRect(QRectF(40, bottom, 200, 40));
        arrow(p, QPointF(270, top), QPointF(270, bottom), QStringLiteral("a"));
    };
}
// ---- Access openings (EN 547) and danger signals (EN 842)

// An opening of width A and height B (with C and D where the clause gives them), with what
// passes through it.
Drawing accessOpening(const QString& passing, const QStringList& extra)
{
    return [=](QPainter& p) {
        const QRectF hole(90, 50, 140, 140);
        p.drawRect(QRectF(40, 30, 240, 180));
        p.save();
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(hole);
        p.restore();
        p.drawText(hole, Qt::AlignCenter | Qt::TextWordWrap, passing);
        arrow(p, QPointF(90, 200), QPointF(230, 200), QStringLiteral("A"));
        arrow(p, QPointF(250, 50), QPointF(250, 190), QStringLiteral("B"));
        double y = 60;
        for (const QString& more : extra) {
            p.drawText(QPointF(285, y), more);
            y += 18;
        }
    };
}

// A visual signal in the observer's field of view: zone A around the line of sight, zone B
// beside it.
Drawing signalZones()
{
    return [](QPainter& p) {
        const QPointF eye(40, 130);
        p.drawEllipse(eye, 8, 8);
        p.drawLine(eye, QPointF(300, 130));
        for (const auto& [angle, label] : {std::pair{15.0, "A"}, std::pair{30.0, "B"}}) {
            for (const double sign : {1.0, -1.0}) {
                QLineF edge(eye, QPointF(300, 130));
                edge.setAngle(sign * angle);
                p.drawLine(edge);
            }
            QLineF mark(eye, QPointF(300, 130));
            mark.setAngle(angle * 0.75);
            mark.setLength(220);
            p.drawText(mark.p2(), QString::fromLatin1(label));
        }
        p.save();
        p.setBrush(QColor(255, 210, 0));
        p.drawEllipse(QPointF(260, 130), 12, 12);
        p.restore();
        p.drawText(QPointF(215, 165), QStringLiteral("signal"));
    };
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources/imagenes>\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    bool ok = save(out, QStringLiteral("EN-13855.jpg"), QStringLiteral("Reaching over a detection zone"),
                   reachingOver(QStringLiteral("detection zone")));
    ok &= save(out, QStringLiteral("EN-13855_3.JPG"), QStringLiteral("Guard with an aperture: S from the hazard"),
               [](QPainter& p) {
                   p.drawLine(QPointF(80, 40), QPointF(80, 100));
                   p.drawLine(QPointF(80, 140), QPointF(80, 200));
                   arrow(p, QPointF(60, 100), QPointF(60, 140), QStringLiteral("e"));
                   arrow(p, QPointF(80, 180), QPointF(240, 180), QStringLiteral("S"));
                   hazard(p, QRectF(242, 100, 60, 40));
               });
    const QString shapes[] = {QStringLiteral("Slot"), QStringLiteral("Square"), QStringLiteral("Round")};
    for (int i = 0; i < 3; ++i)
        ok &= save(out, QStringLiteral("EN-ABERTURAS-%1.png").arg(i + 1), shapes[i], opening(i + 1));
    const std::pair<const char*, double> parts[] = {
        {"Fingertip", 20},  {"Hand", 90},  {"Finger up to knuckle joint", 60}, {"Arm up to junction with shoulder", 200},
        {"Toe tip", 10},    {"Toe", 40},   {"Foot", 90},  {"Leg (toe tip to knee)", 150}, {"Leg (toe tip to crotch)", 200}};
    int id = 1;
    for (const auto& [name, depth] : parts)
        ok &= save(out, QStringLiteral("EN-PARTES-%1.png").arg(id++), QString::fromLatin1(name),
                   reachThrough(depth, QString::fromLatin1(name)));
    const std::pair<const char*, double> limits[] = {{"at shoulder and armpit", 0},
                                                     {"supported up to elbow", 80},
                                                     {"supported up to wrist", 150},
                                                     {"supported up to knuckle joint", 180}};
    id = 1;
    for (const auto& [where, joint] : limits)
        ok &= save(out, QStringLiteral("EN-294-3-%1.png").arg(id++), QStringLiteral("Movement limited"),
                   limitedAt(joint, QString::fromLatin1(where)));
    const char* postures[] = {"standing", "sitting", "kneeling"};
    id = 1;
    for (const char* posture : postures)
        ok &= save(out, QStringLiteral("EN-811-A1-%1.png").arg(id), QStringLiteral("Case %1").arg(id),
                   legUnder(QString::fromLatin1(posture))), ++id;
    ok &= save(out, QStringLiteral("EN-294.jpg"), QStringLiteral("Reaching over a protective structure"),
               reachingOver(QStringLiteral("structure")));
    ok &= save(out, QStringLiteral("EN-294-1.jpg"), QStringLiteral("Reaching over: low risk"),
               reachingOver(QStringLiteral("structure")));
    ok &= save(out, QStringLiteral("EN-294-2.jpg"), QStringLiteral("Reaching over: high risk"),
               reachingOver(QStringLiteral("structure")));
    const std::pair<const char*, double> crushed[] = {{"body", 120}, {"head", 100}, {"leg", 80}, {"foot", 60},
                                                      {"toes", 30},  {"arm", 60},  {"hand", 50}, {"finger", 20}};
    for (const auto& [part, gap] : crushed)
        ok &= save(out, QStringLiteral("EN-349-%1.png").arg(QString::fromLatin1(part)),
                   QStringLiteral("Minimum gap: %1").arg(QString::fromLatin1(part)), crushingGap(gap));
    // Access openings (EN 547) and danger signals (EN 842).
    const std::pair<const char*, const char*> openings547[] = {
        {"1-4.1", "whole body, upright"}, {"1-4.2", "whole body, sideways"}, {"1-4.3", "crawling"},
        {"1-4.4", "round hatch"},         {"1-4.5", "rectangular hatch"},    {"2-4.1", "upper body and arms"},
        {"2-4.2", "head"},                {"2-4.3", "both arms"},            {"2-4.4", "arm to the shoulder"},
        {"2-4.5", "forearm"},             {"2-4.6", "hand"},                 {"2-4.7", "index finger"},
        {"2-4.8", "flat hand"},           {"2-4.9", "fist"},                 {"2-4.10", "four fingers"},
        {"2-4.11", "foot"},               {"2-4.12", "foot with footwear"}};
    for (const auto& [clause, passing] : openings547) {
        const QString name = QString::fromLatin1(clause);
        QStringList extra;
        if (name == QStringLiteral("1-4.3"))
            extra = QStringList{QStringLiteral("C"), QStringLiteral("D")};
        else if (name == QStringLiteral("2-4.3") || name == QStringLiteral("2-4.4") || name == QStringLiteral("2-4.8")
                 || name == QStringLiteral("2-4.9") || name == QStringLiteral("2-4.12"))
            extra = QStringList{QStringLiteral("C")};
        ok &= save(out, QStringLiteral("EN-547-%1.jpg").arg(name), QStringLiteral("Access opening %1").arg(name),
                   accessOpening(QString::fromLatin1(passing), extra));
    }
    ok &= save(out, QStringLiteral("EN-842.jpg"), QStringLiteral("Visual danger signal: zones A and B"), signalZones());
    return ok ? 0 : 1;
}
