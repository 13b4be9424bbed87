/*
 * Prepares libcurl easy handles with common limits; newHttpEasy() runs initCurl() itself, and
 * concurrent first callers wait until the single global setup is done.
 */
#include "engine/transport/CurlEasy.h"

#include <mutex>

namespace engine::transport {

void initCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURL* newHttpEasy(const std::string& url) {
    initCurl();
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Signal-based timeouts act on the whole process and don't suit transfers on worker threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Addresses come from replies of servers: never local files or other schemes.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have their own list in libcurl; the line above doesn't cover them.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    return easy;
}

}  // namespace engine::transport
