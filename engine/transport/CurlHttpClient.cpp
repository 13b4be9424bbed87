/*
 * Runs HTTP transfers on one worker thread that drives a libcurl multi handle. send() puts a
 * Transfer into a locked queue and wakes the worker, which prepares it, owns it while it runs and
 * turns the result into a response. The response is then posted to the main thread, where the
 * callback runs only if the client still exists. The mutex guards just the queue and the stop
 * flag; the multi handle's transfers are touched by the worker alone until it has been joined.
 */
#include "engine/transport/CurlHttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include "engine/runtime/Log.h"
#include "engine/transport/CurlEasy.h"

namespace engine::transport {

namespace {

// Fields keep their order and repeated keys stay: {a: "1 2"}, {b: "x&y"} becomes "a=1+2&b=x%26y".
std::string encodeForm(const HttpFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        if (!out.empty()) out += '&';
        out += formEscape(key);
        out += '=';
        out += formEscape(value);
    }
    return out;
}

// One request together with the memory libcurl points into while it runs: this object, `payload`,
// `headers` and `errorText`. It must therefore stay at one address once prepared, which is why it
// is passed around by unique_ptr.
struct Transfer {
    HttpRequest request;
    HttpClient::Done done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string payload;
    HttpResponse response;
    char errorText[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;

    // Appends a piece of the reply; a reply past its limit ends the transfer (0 tells libcurl so).
    static size_t appendBody(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const size_t n = size * count;
        // With a limit of 10 and 8 bytes stored, a piece of 3 makes 11 and is refused. libcurl
        // reports that as a write error, so `tooLarge` records the real cause for finish().
        if (self->request.maxBytes && self->response.body.size() + n > *self->request.maxBytes) {
            self->tooLarge = true;
            return 0;
        }
        self->response.body.append(data, n);
        return n;
    }

    // One header line; a status line starts the headers of a new reply (after a redirect).
    static size_t appendHeader(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const size_t n = size * count;
        std::string_view line(data, n);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        if (line.starts_with("HTTP/")) {
            self->response.headers.clear();
            return n;
        }
        const size_t colon = line.find(':');
        // Skips the blank line that ends the headers and anything else without a name.
        // "Content-Type: text/html" is stored as the pair "Content-Type" and "text/html".
        // Returning `n` matters even for skipped lines, because any other count makes libcurl
        // abort the transfer.
        if (colon == std::string_view::npos || colon == 0) return n;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        self->response.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
        return n;
    }

    // The easy handle must already be out of the multi handle; run() sees to that after completion
    // and on shutdown.
    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }

    // Called on the worker thread before the handle joins the multi handle. False means that no
    // easy handle could be made, and `easy` is then null.
    bool prepare() {
        easy = newHttpEasy(request.url);
        if (!easy) return false;
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // The connect limit equals the total one, so connecting may use up the whole time; with
        // the default both are 10000 ms.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::appendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::appendHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        if (request.cookieStore) curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");
        if (request.maxBytes)
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(*request.maxBytes));
        if (request.stallTimeout) {
            // Fails the transfer when it stays below 1 byte per second for the given number of
            // seconds.
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallTimeout->count()));
        }
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        // Lets run() get from a finished easy handle back to its Transfer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
        if (request.method == HttpMethod::Post) {
            if (request.form) {
                payload = encodeForm(*request.form);
                headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
            } else {
                payload = request.body;
            }
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // The explicit size lets the body contain zero bytes. libcurl doesn't copy POSTFIELDS,
            // so `payload` must stay unchanged until the transfer ends.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(payload.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, payload.data());
        }
        // Set only once the list is complete; libcurl keeps using the list, so it is freed in the
        // destructor.
        if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        return true;
    }

    // Fills in the response from the transfer's result. The size case is tested first, because a
    // reply cut off by appendBody() would otherwise show up as a plain write error.
    void finish(CURLcode code) {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        char* finalUrl = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &finalUrl) == CURLE_OK && finalUrl) {
            response.finalUrl = finalUrl;
        }
        if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            response.body.clear();
            // `maxBytes` has a value here: appendBody() sets `tooLarge` only with a limit, and
            // libcurl is given a size limit only then.
            response.error = "reply larger than " + std::to_string(*request.maxBytes) + " bytes";
        } else if (code == CURLE_UNSUPPORTED_PROTOCOL && response.finalUrl != request.url) {
            response.error = "refused a redirect to " + std::string(urlWithoutQuery(response.finalUrl)) +
                             ": only http and https are followed";
            runtime::Log::warning("HTTP: " + response.error);
        } else if (code != CURLE_OK) {
            response.body.clear();  // what came before the failure is of no use
            response.error = errorText[0] ? errorText : curl_easy_strerror(code);
        } else if (response.status >= 400) {
            // The transfer itself worked, so the body is kept for the caller: a 404 gives the
            // error "HTTP/1.1 404" and ok() is false. The prefix is fixed text, whatever version
            // the server spoke.
            response.error = "HTTP/1.1 " + std::to_string(response.status);
        }
    }
};

}  // namespace

struct CurlHttpClient::Impl {
    MainThreadPost post;
    // Tested on the main thread just before a callback runs; it expires as soon as the client's
    // destructor begins.
    std::weak_ptr<int> alive;
    CURLM* multi = nullptr;
    std::mutex mutex;
    std::deque<std::unique_ptr<Transfer>> incoming;
    bool stopping = false;
    std::thread worker;

    // Takes the callback and response out of the transfer and destroys the rest, including the
    // easy handle, on the worker thread.
    void deliver(std::unique_ptr<Transfer> t) {
        post([alive = alive, done = std::move(t->done), response = std::move(t->response)]() mutable {
            if (alive.lock() && done) done(std::move(response));
        });
    }

    void run() {
        std::list<std::unique_ptr<Transfer>> running;
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> fresh;
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                // Takes the whole queue in one swap, so preparing transfers happens outside the
                // lock and send() isn't held up by it.
                fresh.swap(incoming);
            }
            for (auto& t : fresh) {
                if (!t->prepare()) {
                    // A transfer that couldn't start still gets its callback, by the same route as
                    // a finished one.
                    t->response.error = "could not create a transfer";
                    deliver(std::move(t));
                    continue;
                }
                curl_multi_add_handle(multi, t->easy);
                running.push_back(std::move(t));
            }
            int active = 0;
            curl_multi_perform(multi, &active);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Transfer* done = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&done));
                // Copied before the handle is removed, because removal invalidates the memory
                // `msg` points to.
                CURLcode code = msg->data.result;
                curl_multi_remove_handle(multi, msg->easy_handle);
                for (auto it = running.begin(); it != running.end(); ++it) {
                    if (it->get() != done) continue;
                    done->finish(code);
                    // Ownership leaves the list before the entry is erased, so the transfer
                    // survives until deliver() has taken its response.
                    auto owned = std::move(*it);
                    running.erase(it);
                    deliver(std::move(owned));
                    break;
                }
            }
            // Sleeps until a socket is ready, a libcurl timeout is due, curl_multi_wakeup() is
            // called or one second has passed. A wakeup sent before the wait begins isn't lost: it
            // ends the next poll at once.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Unfinished transfers leave the multi handle before the list destroys them; their
        // callbacks never run.
        for (auto& t : running) curl_multi_remove_handle(multi, t->easy);
    }
};

CurlHttpClient::CurlHttpClient(MainThreadPost post)
    : impl_(std::make_unique<Impl>()), alive_(std::make_shared<int>(0)) {
    // Global setup and the multi handle come before the thread, which uses both as soon as it
    // starts.
    initCurl();
    impl_->post = std::move(post);
    impl_->alive = alive_;
    impl_->multi = curl_multi_init();
    impl_->worker = std::thread([impl = impl_.get()] { impl->run(); });
}

CurlHttpClient::~CurlHttpClient() {
    // Comes first, so replies already posted are dropped even while the worker is still winding
    // down.
    alive_.reset();
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    // Cuts the worker's poll short, so the join doesn't have to wait out the one-second limit.
    curl_multi_wakeup(impl_->multi);
    impl_->worker.join();
    // No lock is needed once the worker has been joined. These transfers were never prepared, so
    // they hold no easy handle.
    impl_->incoming.clear();
    curl_multi_cleanup(impl_->multi);
}

void CurlHttpClient::send(HttpRequest request, Done done) {
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->done = std::move(done);
    {
        std::lock_guard lock(impl_->mutex);
        impl_->incoming.push_back(std::move(t));
    }
    // Without the wakeup a request could sit in the queue for up to a second while the worker
    // sleeps.
    curl_multi_wakeup(impl_->multi);
}

}  // namespace engine::transport
