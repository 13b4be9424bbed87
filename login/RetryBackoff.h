#pragma once
// Delays between the tries of a request that failed in transport: doubling from the first delay up
// to the longest, for a bounded number of tries.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

class RetryBackoff {
  public:
    RetryBackoff(double firstSeconds, double longestSeconds, int maxRetries)
        : first_(firstSeconds), longest_(longestSeconds), maxRetries_(maxRetries) {}

    // Seconds to wait before the next try; nullopt once every retry is used up.
    std::optional<double> next() {
        if (retries_ >= maxRetries_) return std::nullopt;
        double delay = first_;
        for (int i = 0; i < retries_ && delay < longest_; ++i) delay *= 2;
        ++retries_;
        return std::min(delay, longest_);
    }
    void reset() { retries_ = 0; }
    int retries() const { return retries_; }

  private:
    double first_;
    double longest_;
    int maxRetries_;
    int retries_ = 0;
};

class BaseNet;

// After a transport failure of the request `what`: sends it again after the next delay (a routine on
// owner, so it ends with it), or, once the retries are used up, closes the long-wait spinner and shows
// the network error box whose button shows the spinner and sends it again.
void retryAfterFailure(BaseNet& owner, RetryBackoff& retry, const std::string& what,
                       std::function<void()> request);
