#include "controls/CDialogExPos.h"

#include "controls/KeptInside.h"
#include "platform/CSettingsStore.h"
#include "serialization/WinUtils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QtEndian>
#include <array>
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

void CDialogExPos::RestorePlacement()
{
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    const double scale = scaleFactor();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect workArea = screen ? screen->availableGeometry() : QRect();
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
    // A dialog taller or wider than the screen would put its buttons out of reach: it opens no
    // bigger than the work area, and within it.
    QRect centred(QPoint(0, 0), size());
    if (workArea.isValid())
        centred.setSize(size().boundedTo(workArea.size()).expandedTo(minimumSize()));
    centred.moveCenter(around.center());
    if (workArea.isValid())
        centred.moveTopLeft(KeptInside(centred, workArea));
    setGeometry(centred);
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
