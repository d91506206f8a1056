#pragma once

#include <QScrollArea>

class QLayout;

namespace CustomUICtrls {

// The long part of a dialog, scrolled so that the dialog fits a small screen while the rows
// around it (the buttons above all) stay in view. It asks for the room its content wants, at
// most the height of the screen it shows on, and may shrink to a few lines.
class CScrollPanel : public QScrollArea
{
    Q_OBJECT
public:
    // The panel takes the layout and the widgets it holds.
    explicit CScrollPanel(QLayout* content, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace CustomUICtrls
