#pragma once

#include <QProcess>

#include <memory>

// Ends a server a test started: politely first, then for good, so no server outlives its test.
inline void StopServerProcess(std::unique_ptr<QProcess>& server)
{
    if (server && server->state() != QProcess::NotRunning) {
        server->terminate();
        if (!server->waitForFinished(5000)) {
            server->kill();
            server->waitForFinished(5000);
        }
    }
    server.reset();
}
