/*
 * Speaks the client side of the WebSocket protocol over a blocking TCP socket. Connect reads the
 * front page over one connection, asks for the upgrade over a second, and hands that one out after
 * a 101 answer. Send then wraps a text in one frame and Receive unwraps one, through Write and
 * Read, which move the exact number of bytes or throw. Nothing is buffered in between, so a read
 * that took too much would lose the start of the next frame.
 */
#include "tests/e2e/harness/web_socket.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <stdexcept>

#include "tests/support/wait.h"

namespace test {

WebSocket::WebSocket() : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const timeval patience{kPatience.count()};
    const int yes = 1;
    // Without a limit, recv would block for good on a peer that stays silent.
    setsockopt(m_socket.Number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(m_socket.Number(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

bool WebSocket::Dial(const std::string& host, int port) const {
    const sockaddr_in address{AF_INET, htons(port), {inet_addr(host.c_str())}};
    return connect(m_socket.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

std::optional<WebSocket> WebSocket::Connect(const std::string& host, int port, const std::string& path) {
    WebSocket frontPage, client;
    if (!frontPage.Dial(host, port)) return std::nullopt;
    // HTTP/1.0 has the server close the connection after its answer, which is the end that
    // ReadToEnd waits for.
    frontPage.Write("GET / HTTP/1.0\r\n\r\n");
    if (frontPage.ReadToEnd().find(path) == std::string::npos || !client.Dial(host, port))
        return std::nullopt;

    client.Write("GET " + path + " HTTP/1.1\r\nHost: " + host +
                 "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                 "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n");
    // Byte by byte, so that nothing sent right behind the headers is swallowed.
    std::string answer;
    while (!answer.ends_with("\r\n\r\n")) answer += client.Read(1);
    return answer.starts_with("HTTP/1.1 101") ? std::optional(std::move(client)) : std::nullopt;
}

void WebSocket::Send(const std::string& text) const {
    // The length in its shortest form, and a mask of zeros, which leaves the text as it is.
    const int lengthBytes = text.size() < 126 ? 0 : text.size() < 0x10000 ? 2 : 8;
    std::string head = "\x81";
    // The top bit announces the mask. 5 bytes of text give 0x85; 300 give 0xFE, then 0x01 0x2C,
    // high byte first.
    head += static_cast<char>(0x80 | (lengthBytes == 0 ? text.size() : lengthBytes == 2 ? 126 : 127));
    for (int index = lengthBytes - 1; index >= 0; --index)
        head += static_cast<char>(text.size() >> 8 * index);
    Write(head + std::string(4, '\0') + text);
}

std::string WebSocket::Receive() const {
    std::size_t size = Read(2)[1] & 0x7F;
    if (size >= 126) {
        const std::string length = Read(size == 126 ? 2 : 8);
        size = 0;
        for (const unsigned char byte : length) size = size << 8 | byte;
    }
    return Read(size);
}

void WebSocket::Write(const std::string& bytes) const {
    if (send(m_socket.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) {
        throw std::runtime_error("The program no longer listens");
    }
}

std::string WebSocket::Read(std::size_t size) const {
    std::string bytes(size, '\0');
    // An empty message needs no recv. A timeout gives a short count or -1, and both throw.
    if (size > 0 && recv(m_socket.Number(), bytes.data(), size, MSG_WAITALL) != std::ssize(bytes)) {
        throw std::runtime_error("The program does not answer");
    }
    return bytes;
}

std::string WebSocket::ReadToEnd() const {
    std::string bytes;
    char piece[4096];
    for (ssize_t size; (size = recv(m_socket.Number(), piece, sizeof piece, 0)) > 0;)
        bytes.append(piece, size);
    return bytes;
}

}  // namespace test
