#pragma once

#include <QLabel>

namespace CustomUICtrls {

// A static text over a page's own background: while not opaque (as constructed) the parent's
// background shows through around the text; opaque, it stands on the button face.
class CStaticTransparent : public QLabel
{
    Q_OBJECT
public:
    explicit CStaticTransparent(const QString& text = QString(), QWidget* parent = nullptr);

    void SetOpaque(bool opaque);
    bool IsOpaque() const { return m_opaque; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_opaque = false;
};

} // namespace CustomUICtrls
