#pragma once
// The libcurl handle every HTTP transfer starts from: libcurl set up once per process, the URL set,
// only http and https allowed (also on redirects), at most 5 redirects followed, no signals.
#include <curl/curl.h>

#include <string>

namespace engine::transport {

// Sets libcurl up once per process; call before starting threads that use it.
void initCurl();

// A new easy handle for `url`; null when libcurl can't make one. The caller cleans it up.
CURL* newHttpEasy(const std::string& url);

}  // namespace engine::transport
