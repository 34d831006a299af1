#include "tests/support/http_server.h"

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "platform/base/ascii.h"
#include "platform/base/random.h"

namespace test {
namespace {

// Before any thread runs: a client that hangs up must not end the test, nor a proxy get its requests.
[[maybe_unused]] const bool kPrepared = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return setenv("no_proxy", "*", 1) == 0;
}();

}  // namespace

std::string RandomLoopbackAddress() {
    std::string address = "127";
    for (int i = 0; i < 3; ++i) address += "." + std::to_string(1 + platform::RandomBelow(254));
    return address;
}

HttpConnection::HttpConnection(int socket, SSL_CTX* tls) : m_socket(socket) {
    if (!tls) return;
    m_tls = SSL_new(tls);
    SSL_set_fd(m_tls, socket);
    SSL_set_accept_state(m_tls);
}

HttpConnection::~HttpConnection() {
    if (m_tls) SSL_shutdown(m_tls);
    SSL_free(m_tls);
    shutdown(m_socket, SHUT_RDWR);
}

void HttpConnection::Reply(int status, std::string_view body, std::string_view contentType) {
    Send("HTTP/1.1 " + std::to_string(status) +
         " Status\r\nConnection: close\r\nContent-Type: " + std::string(contentType) +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body));
}

bool HttpConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto sent = m_tls ? SSL_write(m_tls, bytes.data(), static_cast<int>(bytes.size()))
                                : write(m_socket, bytes.data(), bytes.size());
        if (sent <= 0) return false;
        bytes.remove_prefix(sent);
    }
    return true;
}

void HttpConnection::FallSilent() {
    std::string ignored;
    while (ReadMore(ignored)) ignored.clear();
}

bool HttpConnection::ReadMore(std::string& into) {
    char buffer[16384];
    const auto size = m_tls ? SSL_read(m_tls, buffer, sizeof buffer) : read(m_socket, buffer, sizeof buffer);
    if (size > 0) into.append(buffer, size);
    return size > 0;
}

bool HttpConnection::Read(ReceivedRequest& request) {
    std::string& head = request.head;
    while (head.find("\r\n\r\n") == head.npos) {
        if (!ReadMore(head)) return false;
    }
    request.body = head.substr(head.find("\r\n\r\n") + 4);
    head.resize(head.size() - request.body.size());

    const std::size_t target = head.find(' ') + 1;
    request.method = head.substr(0, target - 1);
    request.target = head.substr(target, head.find(' ', target) - target);

    constexpr std::string_view kLength = "\r\ncontent-length:";
    const std::size_t at = platform::AsciiLowerCase(head).find(kLength);
    const std::size_t length = at == head.npos ? 0 : std::stoul(head.substr(at + kLength.size()));
    while (request.body.size() < length) {
        if (!ReadMore(request.body)) return false;
    }
    return true;
}

HttpServer::HttpServer(Handler handler, int port, const Certifier& certifier)
    : m_handler(std::move(handler)),
      m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
      m_address(RandomLoopbackAddress()) {
    sockaddr_in endpoint{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, m_address.c_str(), &endpoint.sin_addr);
    auto* name = reinterpret_cast<sockaddr*>(&endpoint);
    socklen_t size = sizeof endpoint;
    if (bind(m_listener, name, size) != 0 || listen(m_listener, SOMAXCONN) != 0) {
        throw std::runtime_error("cannot listen on " + m_address);
    }
    getsockname(m_listener, name, &size);
    m_port = ntohs(endpoint.sin_port);

    if (certifier) {
        const std::filesystem::path identity = certifier(m_address);
        m_tls.reset(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
        if (SSL_CTX_use_certificate_chain_file(m_tls.get(), identity.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(m_tls.get(), identity.c_str(), SSL_FILETYPE_PEM) != 1) {
            throw std::runtime_error("cannot use " + identity.string());
        }
    }
    m_acceptor = std::thread(&HttpServer::Accept, this);
}

HttpServer::~HttpServer() {
    shutdown(m_listener, SHUT_RDWR);
    m_acceptor.join();
    close(m_listener);
}

std::string HttpServer::Url(const std::string& path) const {
    return (m_tls ? "https://" : "http://") + AddressAndPort() + path;
}

std::vector<ReceivedRequest> HttpServer::Requests() const {
    const std::lock_guard lock(m_lock);
    return m_requests;
}

void HttpServer::Accept() {
    std::vector<std::pair<int, std::thread>> connections;
    while (true) {
        const int socket = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket >= 0) {
            connections.emplace_back(socket, std::thread(&HttpServer::Serve, this, socket));
        } else if (errno != EINTR && errno != ECONNABORTED) {
            break;
        }
    }
    for (auto& [socket, thread] : connections) {
        shutdown(socket, SHUT_RDWR);
        thread.join();
        close(socket);
    }
}

void HttpServer::Serve(int socket) {
    HttpConnection connection(socket, m_tls.get());
    ReceivedRequest request;
    if (!connection.Read(request)) return;
    {
        const std::lock_guard lock(m_lock);
        m_requests.push_back(request);
    }
    m_handler(request, connection);
}

}  // namespace test
