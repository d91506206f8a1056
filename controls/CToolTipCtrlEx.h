#pragma once

#include "controls/CMFCToolTipCtrl.h"

#include <QColor>
#include <QHash>
#include <QTimer>

// A tooltip with its own colours: a light gradient behind its text, which may hold several
// lines. Tools are widgets; the tip shows for the widget under the mouse and goes after the
// pop-down delay.
class CToolTipCtrlEx : public CMFCToolTipCtrl
{
    Q_OBJECT

public:
    explicit CToolTipCtrlEx(QWidget* parent = nullptr);

    void AddTool(QWidget* tool, const QString& text);
    QString GetToolText(const QWidget* tool) const;
    int GetToolCount() const { return int(m_tools.size()); }
    void SetAutoPopDelay(int milliseconds) { m_autoPop.setInterval(milliseconds); }
    int GetAutoPopDelay() const { return m_autoPop.interval(); }
    // Shows the text for the tool beside the global point.
    void ShowFor(const QWidget* tool, const QPoint& globalPoint);

    // The label's size; draws it unless only measuring.
    // The label is the window text alone: this tip has no description.
    QSize OnDrawLabel(QPainter& painter, const QRect& rect, bool measureOnly) const override;
    void OnFillBackground(QPainter& painter, const QRect& rect, QColor& textColour,
                          QColor& borderColour) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QColor m_gradientFirst;
    QColor m_gradientSecond;
    QColor m_textColour;
    QColor m_borderColour;
    QHash<const QWidget*, QString> m_tools;
    QTimer m_autoPop;
};
