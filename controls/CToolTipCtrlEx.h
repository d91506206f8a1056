#pragma once

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// A tooltip with its own colours: a light gradient behind its text, which may hold several
// lines. Tools are widgets; the tip shows for the widget under the mouse and goes after the
// pop-down delay.
class CToolTipCtrlEx : public QWidget
{
    Q_OBJECT

public:
    static constexpr int HorizontalMargin = 6;
    static constexpr int VerticalMargin = 4;

    explicit CToolTipCtrlEx(QWidget* parent = nullptr);

    void AddTool(QWidget* tool, const QString& text);
    QString GetToolText(const QWidget* tool) const;
    int GetToolCount() const { return int(m_tools.size()); }
    void SetAutoPopDelay(int milliseconds) { m_autoPop.setInterval(milliseconds); }
    int GetAutoPopDelay() const { return m_autoPop.interval(); }
    // Shows the text for the tool beside the global point.
    void ShowFor(const QWidget* tool, const QPoint& globalPoint);

    // The label's size; draws it unless only measuring.
    QSize OnDrawLabel(QPainter& painter, const QRect& rect, bool measureOnly) const;
    void OnFillBackground(QPainter& painter, const QRect& rect, QColor& textColour, QColor& borderColour) const;

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_gradientFirst;
    QColor m_gradientSecond;
    QColor m_textColour;
    QColor m_borderColour;
    QHash<const QWidget*, QString> m_tools;
    QTimer m_autoPop;
};
