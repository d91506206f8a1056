#include "layoutui/CCustomToolTipCtrl.h"

#include "app/CMainFrame.h"
#include "layoutui/CLayoutBase.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

namespace LayoutMatrixUI {

CCustomToolTipCtrl::CCustomToolTipCtrl(QWidget* parent)
    : CMFCToolTipCtrl(parent)
    , m_findView(&CCustomToolTipCtrl::ActiveLayoutView)
{
}

CLayoutBase* CCustomToolTipCtrl::ActiveLayoutView()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<CMainFrame*>(window))
            return qobject_cast<CLayoutBase*>(frame->GetActiveViewOfClass(CLayoutBase::staticMetaObject));
    return nullptr;
}

QSize CCustomToolTipCtrl::OnDrawLabel(QPainter& painter, const QRect& rect, bool measureOnly) const
{
    if (windowTitle().isEmpty())
        return {};
    return CMFCToolTipCtrl::OnDrawLabel(painter, rect, measureOnly);
}

bool CCustomToolTipCtrl::FetchLabel(const QPoint& globalCursor)
{
    QString label;
    QString description;
    const CLayoutBase* view = m_findView ? m_findView() : nullptr;
    if (!view || !view->GetToolTipLabelText(view->viewport()->mapFromGlobal(globalCursor), label, description)) {
        label.clear();
        description.clear();
    }
    setWindowTitle(label);
    SetDescription(description);
    return !label.isEmpty();
}

QSize CCustomToolTipCtrl::sizeHint() const
{
    QSize size = CMFCToolTipCtrl::sizeHint();
    if (m_fixedWidth > 0 && !GetDescription().isEmpty())
        size.setWidth(std::max(size.width(), m_fixedWidth));
    return size;
}

bool CCustomToolTipCtrl::OnShow(const QPoint& globalCursor)
{
    if (m_fixedWidth > 0)
        SetMaxTipWidth(m_fixedWidth - 2 * HorizontalMargin);
    if (!FetchLabel(globalCursor)) {
        hide();
        return false;
    }
    const QScreen* screen = QGuiApplication::screenAt(globalCursor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect workArea = screen ? screen->availableGeometry() : QRect(globalCursor, QSize(1, 1));
    setGeometry(Placement(sizeHint(), globalCursor, workArea));
    show();
    update();
    return true;
}

QRect CCustomToolTipCtrl::Placement(const QSize& size, const QPoint& cursor, const QRect& workArea)
{
    QPoint topLeft(cursor.x(), cursor.y() + CursorHeight);
    if (topLeft.y() + size.height() > workArea.bottom() + 1)
        topLeft.setY(cursor.y() - size.height() - 1);
    if (topLeft.x() + size.width() > workArea.right() + 1)
        topLeft.setX(workArea.right() + 1 - size.width());
    topLeft.setX(std::max(topLeft.x(), workArea.left()));
    topLeft.setY(std::max(topLeft.y(), workArea.top()));
    return QRect(topLeft, size);
}

} // namespace LayoutMatrixUI
