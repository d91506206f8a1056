#include "controls/CDialogExPos.h"

#include "controls/KeptInside.h"
#include "platform/CSettingsStore.h"
#include "serialization/WinUtils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QtEndian>
#include <array>
#include <utility>
#include <dlfcn.h>

namespace {
// The platform's WINDOWPLACEMENT: length, flags, show command, minimized and maximized
// positions, normal rectangle (left, top, right, bottom); eleven 32-bit values.
using Placement = std::array<qint32, 11>;
enum PlacementField { WpLength, WpFlags, WpShowCmd, WpMinX, WpMinY, WpMaxX, WpMaxY, WpLeft, WpTop, WpRight, WpBottom };

QByteArray placementBytes(const Placement& placement)
{
    QByteArray bytes(CDialogExPos::PlacementSize, '\0');
    for (size_t i = 0; i < placement.size(); ++i)
        qToLittleEndian<qint32>(placement[i], bytes.data() + 4 * i);
    return bytes;
}

Placement placementOf(const QByteArray& bytes)
{
    Placement placement{};
    for (size_t i = 0; i < placement.size(); ++i)
        placement[i] = qFromLittleEndian<qint32>(bytes.constData() + 4 * i);
    return placement;
}
} // namespace

CDialogExPos::CDialogExPos(unsigned templateId, QWidget* parent)
    : QDialog(parent)
    , m_templateId(templateId)
{
}

CDialogExPos::~CDialogExPos()
{
    if (isVisible())
        StorePlacement();
}

QString CDialogExPos::GetDlgResourceIdAsString() const
{
    return QStringLiteral("DLG_%1").arg(m_templateId, 8, 10, QLatin1Char('0'));
}

bool CDialogExPos::GetModuleBaseName(QString& name, const void* addressInModule)
{
    const QString program = QStringLiteral("Qentar");
    if (!addressInModule) {
        name = program;
        return true;
    }
    Dl_info info{};
    if (!dladdr(addressInModule, &info) || !info.dli_fname)
        return false;
    const QFileInfo file(QString::fromLocal8Bit(info.dli_fname));
    const bool ownBinary = file.canonicalFilePath() == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath() ||
                           file.completeBaseName().startsWith(QLatin1String("libQentar"));
    name = ownBinary ? program : file.completeBaseName();
    return !name.isEmpty();
}

QString CDialogExPos::PlacementSection() const
{
    QString module;
    // The meta-object of the most derived class lives in the module that defines the dialog.
    return GetModuleBaseName(module, metaObject()) ? module + QStringLiteral("_WndPlacements") : QString();
}

double CDialogExPos::scaleFactor() const
{
    return m_scaleFactor > 0 ? m_scaleFactor : GetScreenScaleFactor();
}

void CDialogExPos::setVisible(bool visible)
{
    if (visible && !m_placed) {
        m_placed = true;
        m_frameUnfitted = true;
        RestorePlacement();
    }
    QDialog::setVisible(visible);
}

void CDialogExPos::done(int result)
{
    if (isVisible())
        StorePlacement();
    QDialog::done(result);
}

QRect CDialogExPos::workArea() const
{
    if (m_workArea.isValid())
        return m_workArea;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// What the content asks for, its wrapped texts at that width included. A window's adjusted size
// is cut to two thirds of the screen, which scrolls away or squeezes what a tall dialog holds.
QSize CDialogExPos::contentSize() const
{
    QSize wanted = sizeHint();
    if (layout() && layout()->hasHeightForWidth())
        wanted.setHeight(layout()->totalHeightForWidth(wanted.width()));
    return wanted.expandedTo(minimumSizeHint());
}

// A dialog taller or wider than the screen would put its buttons out of reach: it opens no
// bigger than the work area, and within it.
void CDialogExPos::placeCentred(const QSize& wanted, const QPoint& centre)
{
    const QRect area = workArea();
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    QRect centred(QPoint(0, 0), wanted);
    if (area.isValid())
        centred.setSize(wanted.boundedTo(area.marginsRemoved(frame).size()).expandedTo(minimumSize()));
    centred.moveCenter(centre);
    if (area.isValid()) {
        QRect framed = centred.marginsAdded(frame);
        framed.moveTopLeft(KeptInside(framed, area));
        centred = framed.marginsRemoved(frame);
    }
    setGeometry(centred);
    m_defaultSize = centred.size();
}

// The window manager frames a window only once it shows, so a dialog given the whole height of
// the work area reaches below it by its title bar, its buttons under the task bar: once the
// frame is known, the framed dialog is fitted inside the work area again.
void CDialogExPos::fitFrameInside()
{
    if (!m_frameUnfitted || !isVisible() || frameGeometry() == geometry())
        return;
    m_frameUnfitted = false;
    const QRect area = workArea();
    if (!area.isValid() || area.contains(frameGeometry()) || isMaximized() || isFullScreen())
        return;
    const QSize kept = m_defaultSize;
    placeCentred(size(), geometry().center());
    m_defaultSize = kept;
}

void CDialogExPos::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const QSize opened = std::exchange(m_defaultSize, QSize());
    if (opened.isValid() && size() == opened) {
        // A dialog fills its lists and texts as it shows, after it was sized: it grows to what
        // they ask for, once their layouts have caught up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QSize wanted = size().expandedTo(contentSize());
        if (wanted != size())
            placeCentred(wanted, geometry().center());
    }
    fitFrameInside();
}

void CDialogExPos::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    fitFrameInside();
}

void CDialogExPos::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitFrameInside();
}

void CDialogExPos::RestorePlacement()
{
    if (!testAttribute(Qt::WA_Resized)) {
        adjustSize();
        resize(size().expandedTo(contentSize()));
    }
    const double scale = scaleFactor();
    const QRect workArea = this->workArea();
    m_section = PlacementSection();
    const QString& section = m_section;
    const QByteArray stored = section.isEmpty() ? QByteArray() : CSettingsStore().GetBinary(section, GetDlgResourceIdAsString());
    if (stored.size() == PlacementSize) {
        Placement placement = placementOf(stored);
        const int right = int(float(placement[WpRight]) * float(scale));
        const int bottom = int(float(placement[WpBottom]) * float(scale));
        const QRect normal(QPoint(placement[WpLeft], placement[WpTop]), QPoint(right - 1, bottom - 1));
        if (normal.isValid() && workArea.contains(normal)) {
            setGeometry(normal);
            if (placement[WpShowCmd] == SW_SHOWMAXIMIZED)
                setWindowState(windowState() | Qt::WindowMaximized);
            return;
        }
    }
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect around = owner ? owner->geometry() : workArea;
    placeCentred(size(), around.center());
}

void CDialogExPos::StorePlacement()
{
    const QString section = m_section.isEmpty() ? PlacementSection() : m_section;
    if (section.isEmpty())
        return;
    const double scale = scaleFactor();
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    Placement placement{};
    placement[WpLength] = PlacementSize;
    placement[WpShowCmd] = SW_SHOW;
    placement[WpMinX] = placement[WpMinY] = placement[WpMaxX] = placement[WpMaxY] = -1;
    placement[WpLeft] = normal.left();
    placement[WpTop] = normal.top();
    placement[WpRight] = qint32(float(normal.left() + normal.width()) / float(scale));
    placement[WpBottom] = qint32(float(normal.top() + normal.height()) / float(scale));
    CSettingsStore().WriteBinary(section, GetDlgResourceIdAsString(), placementBytes(placement));
}
