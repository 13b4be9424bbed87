#pragma once

#include <cstdint>

// Codes the client shows itself through the server error texts.
namespace Errors {

inline constexpr int32_t CretaeBuidlerError = 1;
// An awaited answer did not come within the network time-out.
inline constexpr int32_t NetError = 10000;

}  // namespace Errors
