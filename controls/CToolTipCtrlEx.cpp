#include "controls/CToolTipCtrlEx.h"

#include <QHelpEvent>
#include <QLinearGradient>
#include <QPainter>

CToolTipCtrlEx::CToolTipCtrlEx(QWidget* parent)
    : CMFCToolTipCtrl(parent)
    , m_gradientFirst(Qt::white)
    , m_gradientSecond(palette().color(QPalette::ToolTipBase))
    , m_textColour(palette().color(QPalette::ToolTipText))
    , m_borderColour(palette().color(QPalette::Dark))
{
    m_autoPop.setSingleShot(true);
    m_autoPop.setInterval(5000);
    connect(&m_autoPop, &QTimer::timeout, this, &QWidget::hide);
}

void CToolTipCtrlEx::AddTool(QWidget* tool, const QString& text)
{
    if (!tool)
        return;
    if (!m_tools.contains(tool)) {
        tool->installEventFilter(this);
        connect(tool, &QObject::destroyed, this, [this, tool] { m_tools.remove(tool); });
    }
    m_tools.insert(tool, text);
}

QString CToolTipCtrlEx::GetToolText(const QWidget* tool) const
{
    return m_tools.value(tool);
}

void CToolTipCtrlEx::ShowFor(const QWidget* tool, const QPoint& globalPoint)
{
    setWindowTitle(GetToolText(tool));
    resize(sizeHint());
    move(globalPoint + QPoint(0, 20));
    show();
    update();
    m_autoPop.start();
}

bool CToolTipCtrlEx::eventFilter(QObject* watched, QEvent* event)
{
    const auto* tool = qobject_cast<const QWidget*>(watched);
    if (!m_tools.contains(tool))
        return false;
    switch (event->type()) {
    case QEvent::ToolTip:
        ShowFor(tool, static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
        hide();
        return false;
    default:
        return false;
    }
}

QSize CToolTipCtrlEx::OnDrawLabel(QPainter& painter, const QRect& rect, bool measureOnly) const
{
    return DrawLabelText(painter, rect, windowTitle(), false, measureOnly);
}

void CToolTipCtrlEx::OnFillBackground(QPainter& painter, const QRect& rect, QColor& textColour,
                                      QColor& borderColour) const
{
    QLinearGradient gradient(rect.topLeft(), rect.topRight());
    gradient.setColorAt(0, m_gradientSecond);
    gradient.setColorAt(1, m_gradientFirst);
    painter.fillRect(rect, gradient);
    textColour = m_textColour;
    borderColour = m_borderColour;
}
