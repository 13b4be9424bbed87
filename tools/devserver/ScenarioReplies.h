#pragma once
// A scenario's answers to the game connection's requests: which answer of its "replies" a request
// gets, and the messages and frames that answer is made of. Used by the local server and by tests
// that answer a client as the server does without a socket. Not thread-safe.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "net/messages/ProtocolCMDList.h"

namespace devserver {

// A frame that arrived on the gateway.
struct ReceivedFrame {
    int32_t msgId = 0;
    int64_t playerId = 0;
    std::string body;
};

// Adds the required fields a scenario body leaves out, as zero, false, empty text or message (at any
// depth), as the server does before it builds the message.
void fillRequired(nlohmann::json& body, const google::protobuf::Descriptor& type);

// One frame of the game connection: the 18-byte big-endian header and the body.
std::string encodeFrame(int32_t msgId, int64_t playerId, const std::string& body);

class ScenarioReplies {
  public:
    using Message = std::pair<int32_t, std::unique_ptr<google::protobuf::Message>>;

    explicit ScenarioReplies(nlohmann::json scenario);

    const nlohmann::json& scenario() const { return scenario_; }

    // The message a scenario entry {"id", "body"} describes; null (and logged) when it can't.
    std::unique_ptr<google::protobuf::Message> build(int32_t msgId, const nlohmann::json& body) const;

    // The messages answering the frame, each with its id; none (and logged) when the scenario does not
    // answer its command. Each answer given moves its command on to the next.
    std::vector<Message> answer(const ReceivedFrame& frame);

    // The answer as frames to `playerId`.
    std::vector<std::string> framesFor(const ReceivedFrame& frame, int64_t playerId);

    // A message as the frame sent to `playerId`: under its id modulo 10000, as the client's registry
    // keys answers and pushes.
    static std::string frameOf(int32_t msgId, const google::protobuf::Message& message, int64_t playerId);

  private:
    nlohmann::json chooseAnswer(const ReceivedFrame& frame, const nlohmann::json& answers);

    nlohmann::json scenario_;
    vell::core::CmdList cmdList_;
    std::map<int32_t, size_t> replyIndex_;
    std::map<std::string, size_t> whenIndex_;
};

}  // namespace devserver
