// Build-time tool: compiles one readable JSON table into its binary table file.
//
//   tablegen <table.json> <output file>
//
// The JSON is an object {"ClassName": "TC_ITEM", "items": [ {...row...}, ... ]}; the rows use
// protobuf's JSON mapping of the row class. The output is the serialised "<ClassName>_ARRAY"
// message, written to a temporary file first and then renamed into place.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

int fail(const std::string& what) {
    std::cerr << "tablegen: " << what << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: tablegen <table.json> <output file>");
    const std::filesystem::path input = argv[1];
    const std::filesystem::path output = argv[2];

    std::ifstream in(input, std::ios::binary);
    if (!in) return fail("cannot read " + input.string());
    std::stringstream text;
    text << in.rdbuf();

    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail(input.string() + ": not a JSON object");
    const auto cls = doc.find("ClassName");
    if (cls == doc.end() || !cls->is_string()) return fail(input.string() + ": missing \"ClassName\"");
    const std::string className = cls->get<std::string>();
    doc.erase("ClassName");

    const std::string tableName = "vellGameData." + className + "_ARRAY";
    const auto* descriptor =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(tableName);
    if (!descriptor) return fail(input.string() + ": no table class " + tableName);
    const auto* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor);
    std::unique_ptr<google::protobuf::Message> table(prototype->New());

    google::protobuf::util::JsonParseOptions options;
    options.ignore_unknown_fields = false;
    const auto status = google::protobuf::util::JsonStringToMessage(doc.dump(), table.get(), options);
    if (!status.ok()) return fail(input.string() + ": " + std::string(status.message()));

    std::string bytes;
    if (!table->SerializeToString(&bytes)) return fail(input.string() + ": cannot encode " + tableName);

    std::error_code ec;
    std::filesystem::create_directories(output.parent_path(), ec);
    const std::filesystem::path temp = output.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return fail("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, output, ec);
    if (ec) return fail("cannot rename " + temp.string() + ": " + ec.message());
    return 0;
}
