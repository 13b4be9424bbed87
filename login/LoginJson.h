#pragma once
// Reads the fields of a JSON reply object by name: a missing or null field keeps its default, a field
// of the wrong type marks the reply as unreadable.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/runtime/JsonText.h"
#include "net/SocketMgr.h"

class JsonReader {
  public:
    explicit JsonReader(const nlohmann::json& object) : object_(object) {}

    void read(const char* key, std::string& out) { take(key, out, &nlohmann::json::is_string); }
    void read(const char* key, bool& out) { take(key, out, &nlohmann::json::is_boolean); }
    void read(const char* key, std::int32_t& out) { take(key, out, &nlohmann::json::is_number_integer); }
    void read(const char* key, std::int64_t& out) { take(key, out, &nlohmann::json::is_number_integer); }
    // A field that is present, not null and an object or array (for the caller to read itself).
    const nlohmann::json* child(const char* key, bool array) {
        auto it = object_.find(key);
        if (it == object_.end() || it->is_null()) return nullptr;
        if (array ? !it->is_array() : !it->is_object()) {
            ok_ = false;
            return nullptr;
        }
        return &*it;
    }
    bool ok() const { return ok_; }
    void fail() { ok_ = false; }

  private:
    template <class T>
    void take(const char* key, T& out, bool (nlohmann::json::*is)() const noexcept) {
        auto it = object_.find(key);
        if (it == object_.end() || it->is_null()) return;
        if (!((*it).*is)()) {
            ok_ = false;
            return;
        }
        out = it->get<T>();
    }

    const nlohmann::json& object_;
    bool ok_ = true;
};

// A {ret, data} reply of the account API: the ret, and for ret 0 the data object read by readData
// (false when a field has the wrong type). nullopt for a text that is no such reply.
template <class Reply, class ReadData>
std::optional<Reply> readReply(const std::string& text, ReadData readData) {
    auto status = vell::core::readHttpStatusInfo(text);
    if (!status) return std::nullopt;
    Reply reply;
    reply.ret = status->ret;
    if (reply.ret != 0) return reply;
    const auto doc = engine::runtime::parseJson(text);
    const auto it = doc.find("data");
    if (it == doc.end() || !it->is_object()) return std::nullopt;
    JsonReader in(*it);
    if (!readData(in, reply.data) || !in.ok()) return std::nullopt;
    return reply;
}
