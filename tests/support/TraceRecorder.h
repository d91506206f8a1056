#pragma once

#include <QStringList>
#include <QtGlobal>

#include <mutex>

// Collects the program's trace lines while it lives.
class TraceRecorder
{
public:
    TraceRecorder()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(&TraceRecorder::record);
    }
    ~TraceRecorder() { qInstallMessageHandler(m_previous); }
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    static QStringList& lines()
    {
        static QStringList recorded;
        return recorded;
    }

private:
    // Module loading traces from worker threads.
    static void record(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        static std::mutex guard;
        const std::lock_guard<std::mutex> lock(guard);
        lines().append(message);
    }

    QtMessageHandler m_previous = nullptr;
};
