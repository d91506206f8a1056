#include "app/CWindowPlacement.h"

#include "platform/CSettingsStore.h"

#include <QDataStream>
#include <QIODevice>
#include <QWidget>

namespace {
const QString PlacementKey = QStringLiteral("Workspace\\WindowPlacement");
const QString RectValue = QStringLiteral("MainWindowRect");
const QString FlagsValue = QStringLiteral("Flags");
const QString ShowCmdValue = QStringLiteral("ShowCmd");
constexpr int RectBytes = 16;
} // namespace

bool CWindowPlacement::Store(const QWidget& window)
{
    const bool maximized = window.isMaximized() || window.isFullScreen();
    const QRect normal = maximized ? window.normalGeometry() : window.geometry();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << qint32(normal.left()) << qint32(normal.top()) << qint32(normal.left() + normal.width())
        << qint32(normal.top() + normal.height());
    const int show = maximized ? SW_SHOWMAXIMIZED : window.isMinimized() ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
    return m_settings.WriteBinary(PlacementKey, RectValue, bytes) && m_settings.WriteInt(PlacementKey, FlagsValue, 0)
        && m_settings.WriteInt(PlacementKey, ShowCmdValue, quint32(show));
}

bool CWindowPlacement::Load(QRect& normalRect, int& flags, int& showCmd) const
{
    showCmd = SW_HIDE;
    const QByteArray bytes = m_settings.GetBinary(PlacementKey, RectValue);
    if (bytes.size() != RectBytes)
        return false;
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    qint32 left = 0, top = 0, right = 0, bottom = 0;
    in >> left >> top >> right >> bottom;
    if (right <= left || bottom <= top)
        return false;
    normalRect = QRect(QPoint(left, top), QSize(right - left, bottom - top));
    flags = int(m_settings.GetInt(PlacementKey, FlagsValue, 0));
    return true;
}

bool CWindowPlacement::Restore(QWidget& window) const
{
    QRect normal;
    int flags = 0, showCmd = SW_HIDE;
    if (!Load(normal, flags, showCmd))
        return false;
    window.setGeometry(normal);
    window.hide();
    return true;
}
