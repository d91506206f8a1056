#pragma once

#include <QEvent>
#include <QString>

namespace vdml {

// Progress of a folder load, posted to the window that follows it; the event owns its text.
class CProgressEvent : public QEvent {
public:
    static constexpr QEvent::Type EventType = QEvent::Type(1026);

    CProgressEvent(unsigned position, const QString& text) : QEvent(EventType), m_position(position), m_text(text) {}

    unsigned GetPosition() const { return m_position; }
    const QString& GetText() const { return m_text; }

private:
    unsigned m_position;
    QString m_text;
};

} // namespace vdml
