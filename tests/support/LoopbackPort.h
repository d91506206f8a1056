#pragma once

#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Ports on 127.0.0.1 for the servers that tests start.
namespace LoopbackPort {

inline sockaddr_in address(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Whether a connection to the port is taken.
inline bool accepts(quint16 port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in target = address(port);
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0;
    close(fd);
    return connected;
}

// A port held bound but not listening while the object lives: connections to it are refused,
// and no other program can take it meanwhile.
class Refusing
{
public:
    Refusing() : m_fd(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in bound = address(0);
        socklen_t length = sizeof bound;
        if (bind(m_fd, reinterpret_cast<sockaddr*>(&bound), sizeof bound) == 0
            && getsockname(m_fd, reinterpret_cast<sockaddr*>(&bound), &length) == 0)
            m_port = ntohs(bound.sin_port);
    }
    ~Refusing() { close(m_fd); }
    Refusing(const Refusing&) = delete;
    Refusing& operator=(const Refusing&) = delete;

    quint16 port() const { return m_port; }

private:
    int m_fd;
    quint16 m_port = 0;
};

// A port that nothing listens on at the moment of asking.
inline quint16 unused()
{
    return Refusing().port();
}

} // namespace LoopbackPort
