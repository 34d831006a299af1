#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct ssl_st;
struct ssl_ctx_st;

namespace test {

// One of 127.x.y.z, on which even a fixed port is free.
std::string RandomLoopbackAddress();

struct ReceivedRequest {
    std::string method;
    std::string target;  // the path and the query, undecoded
    std::string head;    // all before the body, the empty line included
    std::string body;

    std::string Path() const { return target.substr(0, target.find('?')); }
};

// The server's end of one connection, which closes when the handler returns.
class HttpConnection {
public:
    HttpConnection(int socket, ssl_ctx_st* tls);
    HttpConnection(const HttpConnection&) = delete;
    ~HttpConnection();

    void Reply(int status, std::string_view body, std::string_view contentType = "application/json");
    // For replies that are slow, cut short or wrong. False once the client has gone.
    bool Send(std::string_view bytes);
    // Says nothing more until the client hangs up or the server ends.
    void FallSilent();

private:
    friend class HttpServer;
    bool Read(ReceivedRequest& request);
    bool ReadMore(std::string& into);

    int m_socket;
    ssl_st* m_tls = nullptr;
};

// A web server on a loopback address of its own.
class HttpServer {
public:
    // Runs on a thread for each connection.
    using Handler = std::function<void(const ReceivedRequest&, HttpConnection&)>;
    // Gives a PEM file with the key and the certificate for the server's address.
    using Certifier = std::function<std::filesystem::path(const std::string& address)>;

    // Port 0 is any free one. With a certifier the server speaks HTTPS.
    explicit HttpServer(Handler handler, int port = 0, const Certifier& certifier = {});
    ~HttpServer();

    const std::string& Address() const { return m_address; }
    std::string AddressAndPort() const { return m_address + ":" + std::to_string(m_port); }
    std::string Url(const std::string& path = "/") const;
    std::vector<ReceivedRequest> Requests() const;

private:
    void Accept();
    void Serve(int socket);

    Handler m_handler;
    int m_listener;
    std::string m_address;
    int m_port = 0;
    std::shared_ptr<ssl_ctx_st> m_tls;
    mutable std::mutex m_lock;
    std::vector<ReceivedRequest> m_requests;
    std::thread m_acceptor;
};

}  // namespace test
