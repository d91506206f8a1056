#pragma once

#include <QEvent>
#include <QFrame>
#include <QPointer>

#include <functional>

namespace CustomUICtrls {

// Holds the place of an empty text edit until the user first focuses or clicks it, drawn as
// the empty edit it stands for. A form of many text fields shows far sooner when only the
// fields the user reaches pay for an editor (its document, layout, scroll bars and checker).
// Built, the edit takes the stand-in's parent, place, enabled state and tab position; the
// stand-in hides and goes.
class CDeferredEdit : public QFrame
{
    Q_OBJECT
public:
    using EditFactory = std::function<QWidget*()>;

    explicit CDeferredEdit(EditFactory make, QWidget* parent = nullptr);
    ~CDeferredEdit() override;

    // The edit, built at the first call; null when the factory gives none.
    QWidget* Build();

signals:
    // The edit now stands in the stand-in's place.
    void built(QWidget* edit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    QWidget* build(Qt::FocusReason reason);
    // One half of the click pressed on the stand-in, to the edit where it fell.
    void forwardClick(QWidget& edit, QEvent::Type type, const QMouseEvent& press);

    EditFactory m_make;
    QPointer<QWidget> m_edit;
};

} // namespace CustomUICtrls
