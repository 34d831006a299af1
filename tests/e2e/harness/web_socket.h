#pragma once

#include <optional>
#include <string>

#include "platform/files/descriptor.h"

namespace test {

// As much of a WebSocket client as the browser's remote inspector needs: whole text messages.
class WebSocket {
public:
    // Nothing until the server is there and its front page lists the path: asked for one that it does not
    // know yet, the inspector takes the program down.
    static std::optional<WebSocket> Connect(const std::string& host, int port, const std::string& path);

    // Both throw when the connection has ended, or stays silent for too long.
    void Send(const std::string& text) const;
    std::string Receive() const;

private:
    WebSocket();
    bool Dial(const std::string& host, int port) const;
    std::string ReadToEnd() const;
    void Write(const std::string& bytes) const;
    std::string Read(std::size_t size) const;

    platform::Descriptor m_socket;
};

}  // namespace test
