/*
 * Serves prepared responses to tests from a background thread and counts the requests for each
 * path. The constructor binds and listens before it starts the thread, so Url works as soon as the
 * object exists. Serve takes one connection at a time and hands it to Answer, which reads the
 * request head, looks up the response and sends it. Set and Hits are called from the test while
 * Answer runs on the server's thread, so both maps are guarded by the mutex.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

// A tiny HTTP/1.0 server on 127.0.0.1 at an ephemeral port, for download tests. It answers at
// most maxRequests requests and stops after lifetime, whichever comes first; unknown paths get
// 404. Each answer closes the connection.
class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        // Each header brings its own line end, because Answer puts the closing blank line directly
        // after this text.
        std::string extraHeaders; // "Location: ...\r\n"
    };

    explicit LoopbackHttpServer(int maxRequests = 64, std::chrono::seconds lifetime = std::chrono::seconds(20))
        : maxRequests(maxRequests), deadline(std::chrono::steady_clock::now() + lifetime) {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, which getsockname reads back below.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 16) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot listen on the loopback interface");
        }
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        stop = true;
        // The join comes before the close, so that Serve never polls a closed descriptor.
        thread.join();
        ::close(listener);
    }

    void Set(const std::string& path, int status, std::string body, std::string extraHeaders = "") {
        std::lock_guard guard(mutex);
        responses[path] = Response{status, std::move(body), std::move(extraHeaders)};
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    int Hits(const std::string& path) const {
        std::lock_guard guard(mutex);
        auto it = hits.find(path);
        return it == hits.end() ? 0 : it->second;
    }
    int TotalHits() const { return served.load(); }

private:
    void Serve() {
        while (!stop && served < maxRequests && std::chrono::steady_clock::now() < deadline) {
            pollfd wait{listener, POLLIN, 0};
            // The short timeout brings the loop back to its conditions about every 50 ms while
            // idle, so stop and the deadline are noticed without a connection.
            if (::poll(&wait, 1, 50) <= 0) {
                continue;
            }
            int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) {
                continue;
            }
            Answer(client);
            ::close(client);
            // Connections that Answer gave up on count too, so TotalHits can be larger than the
            // sum of the hits by path.
            ++served;
        }
    }

    void Answer(int client) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            pollfd wait{client, POLLIN, 0};
            if (::poll(&wait, 1, 2000) <= 0) {
                return;
            }
            ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) {
                return;
            }
            request.append(buffer, static_cast<size_t>(n));
        }
        // For "GET /a.png HTTP/1.1" start is 4 and the next space is at 10, which gives the six
        // characters "/a.png".
        size_t start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);
        Response response{404, "not found", ""};
        {
            std::lock_guard guard(mutex);
            // Unknown paths are counted as well. The response is copied under the lock, so a slow
            // client does not block Set or Hits during the send.
            ++hits[path];
            auto it = responses.find(path);
            if (it != responses.end()) {
                response = it->second;
            }
        }
        std::string head = "HTTP/1.0 " + std::to_string(response.status) + " X\r\nContent-Length: " +
                           std::to_string(response.body.size()) + "\r\nConnection: close\r\n" + response.extraHeaders + "\r\n";
        std::string all = head + response.body;
        for (size_t sent = 0; sent < all.size();) {
            // A send may take only part of the data, hence the loop; MSG_NOSIGNAL turns a client
            // that hung up into an error return instead of a SIGPIPE that would end the test
            // process.
            ssize_t n = ::send(client, all.data() + sent, all.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                return;
            }
            sent += static_cast<size_t>(n);
        }
    }

    int maxRequests;
    std::chrono::steady_clock::time_point deadline;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::atomic<int> served{0};
    mutable std::mutex mutex;
    std::map<std::string, Response> responses;
    std::map<std::string, int> hits;
    std::thread thread;
};
