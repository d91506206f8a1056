#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// Shows the frame its source answers, fitted in its proportions on black; it takes no mouse
// input, so the window under it keeps the clicks.
class CVideoFrameView : public QWidget
{
    Q_OBJECT
public:
    explicit CVideoFrameView(QWidget* parent);

    void SetFrameSource(std::function<QImage()> source);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<QImage()> m_source;
};
