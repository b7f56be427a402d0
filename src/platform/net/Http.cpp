/*
 * Runs HTTP requests side by side on one curl multi handle, driven by the loop's pollers rather
 * than by threads of its own. `sendHttp` wraps a request in a `Transfer`, which sets up its curl
 * handle and moves into the map of running transfers. Each poll lets curl work, then takes the
 * finished transfers out of the map and has them report. Restoring the process state drops
 * whatever is still running without a report.
 */
#include "platform/net/Http.h"

#include "platform/NeverDestroyed.h"
#include "platform/ProcessState.h"
#include "platform/time/Loop.h"

#include <curl/curl.h>
#include <map>

namespace platform {
namespace {

constexpr long CONNECT_SECONDS = 10;
constexpr long SILENCE_SECONDS = 30;
constexpr long MAX_REDIRECTS = 5;
// 32 * 1,048,576 = 33,554,432 bytes.
constexpr std::size_t MAX_BODY_SIZE = std::size_t{32} << 20U;
constexpr int FIRST_ERROR_STATUS = 400;

/// One request, from its start to its report.
class Transfer {
public:
    // Curl keeps the addresses of the request body and of `_response.body`, so a `Transfer` must
    // stay where it was built until its handle is gone.
    Transfer(HttpRequest request, Callback<HttpResponse> onDone, Callback<int> onStatus)
        : _request(std::move(request)), _onDone(std::move(onDone)), _onStatus(std::move(onStatus)) {
        setLimits();
        setRequest();
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, &_response.body);
    }

    CURL* handle() const { return _handle.get(); }

    void report(CURLcode outcome) {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        // A failed transfer replaces the whole response: a connection lost halfway through a 200
        // answer reports status 0 and no partial body.
        if (outcome != CURLE_OK) {
            _response = {.error = curl_easy_strerror(outcome)};
        } else {
            _response.status = static_cast<int>(status);
            // A 404 keeps its status and body and gets the error "HTTP status 404", while a 399
            // counts as ok.
            if (status >= FIRST_ERROR_STATUS)
                _response.error = "HTTP status " + std::to_string(status);
        }
        _onStatus(_response.status);
        _onDone(_response);
    }

private:
    // `curl_easy_setopt` is variadic and converts nothing, so numeric options must arrive as
    // `long`, hence `1L` and the `long` constants.
    template <typename Setting>
    void set(CURLoption option, Setting setting) {
        curl_easy_setopt(handle(), option, setting);
    }

    // The append returns the head of the extended list. Releasing the old head first matters,
    // because `reset` would otherwise free the list it is about to hold.
    void addHeader(const std::string& header) { _headers.reset(curl_slist_append(_headers.release(), header.c_str())); }

    // Fewer than 1 byte per second over 30 seconds ends a transfer. There is no limit on the total
    // time, so a slow but steady download may go on.
    void setLimits() {
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, SILENCE_SECONDS);
        set(CURLOPT_NOSIGNAL, 1L);
        // A proxy named in the environment could not reach a server hosted on this machine.
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    }

    void setRequest() {
        set(CURLOPT_URL, _request.url.c_str());
        // The "host!" prefix makes curl read the rest as a host or address, never as the name of a
        // network interface.
        if (!_request.from.empty()) {
            _interface = "host!" + _request.from;
            set(CURLOPT_INTERFACE, _interface.c_str());
        }
        // Setting the post fields makes curl send a body, and the custom request puts the real
        // method in place of POST. The size is given because a body may contain zero bytes. An
        // empty body passes "" since a null pointer would make curl ask a read callback for data.
        if (_request.method != "GET") {
            set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body.size()));
            set(CURLOPT_POSTFIELDS, _request.body.empty() ? "" : asText(_request.body).data());
            // A header without a value removes the one curl may add itself, so a large body does
            // not wait for a "100 Continue".
            addHeader("Expect:");
        }
        if (!_request.contentType.empty())
            addHeader("Content-Type: " + _request.contentType);
        for (const std::string& header : _request.headers) {
            addHeader(header);
        }
        set(CURLOPT_HTTPHEADER, _headers.get());
    }

    // Curl calls this for each piece of the body. Returning less than `size` makes it abort with a
    // write error, so a body of exactly `MAX_BODY_SIZE` passes and one byte more fails the
    // request.
    static std::size_t receive(const char* data, std::size_t, std::size_t size, void* destination) {
        Bytes& body = *static_cast<Bytes*>(destination);
        if (body.size() + size > MAX_BODY_SIZE)
            return 0;
        body.insert(body.end(), data, data + size);
        return size;
    }

    HttpRequest _request;
    /// Where the request leaves from, as curl takes it.
    std::string _interface;
    HttpResponse _response;
    Callback<HttpResponse> _onDone;
    Callback<int> _onStatus;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    // Declared after the headers, request and response it points into, so it is cleaned up before
    // they are.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
    Loop::Busy _inFlight;
};

/// Every transfer in flight.
class Transfers {
public:
    static Transfers& instance() {
        static NeverDestroyed<Transfers> transfers;
        return *transfers;
    }

    Transfers() {
        Loop::pollers().add([] { instance().poll(); });
    }

    void start(std::unique_ptr<Transfer> transfer) {
        CURL* const handle = transfer->handle();
        curl_multi_add_handle(_multi, handle);
        _running.emplace(handle, std::move(transfer));
    }

    /// Drops every transfer unanswered, whose callbacks then never run.
    void cancelAll() {
        // The exchanged map lives until the loop ends, so every handle leaves the multi handle
        // before its `Transfer` cleans it up.
        for (const auto& [handle, transfer] : std::exchange(_running, {}))
            curl_multi_remove_handle(_multi, handle);
    }

private:
    void poll() {
        if (_running.empty())
            return;
        int unused = 0;
        curl_multi_perform(_multi, &unused);
        while (const CURLMsg* finished = curl_multi_info_read(_multi, &unused)) {
            // Copied now, because removing the handle below invalidates the message.
            const CURLcode outcome = finished->data.result;
            // Takes the transfer out of the map before its callbacks run, so they may start or
            // cancel others without freeing this one.
            const auto entry = _running.extract(finished->easy_handle);
            curl_multi_remove_handle(_multi, entry.key());
            entry.mapped()->report(outcome);
        }
    }

    CURLM* _multi = curl_multi_init();
    std::map<CURL*, std::unique_ptr<Transfer>> _running;
};

// Whoever waits for an answer is gone when the process state is restored.
const bool cancelled = (ProcessState::beforeRestore([] { Transfers::instance().cancelAll(); }), true);

using LibraryText = std::unique_ptr<char, decltype(&curl_free)>;

} // namespace

void sendHttp(HttpRequest request, Callback<HttpResponse> onDone, Callback<int> onStatus) {
    Transfers::instance().start(std::make_unique<Transfer>(std::move(request), std::move(onDone), std::move(onStatus)));
}

std::string percentEncode(std::string_view text) {
    // Curl takes a length of 0 as a request to measure the text itself, which a view without a
    // terminator does not allow.
    if (text.empty())
        return {};
    return LibraryText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free).get();
}

std::string percentDecode(std::string_view text) {
    if (text.empty())
        return {};
    int length = 0;
    const LibraryText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length),
                            curl_free);
    // The explicit length keeps decoded zero bytes: "a%00b" gives three bytes.
    return {plain.get(), static_cast<std::size_t>(length)};
}

} // namespace platform
