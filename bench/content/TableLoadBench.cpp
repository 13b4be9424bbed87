// Loading a manifest of large config tables (over 20 MB in all) through the table store, beside a
// bare protobuf parse of the same files read from the same folder.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_LANGUAGE.pb.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Files.h"

namespace {

namespace fs = std::filesystem;
using namespace vell::content;

// The input both benchmarks share: eight table files, four of 60000 texts and four of 40000 items,
// with a manifest naming them. The process id in the folder name keeps parallel runs apart.
struct Fixture {
    fs::path root = fs::temp_directory_path() / ("vell-bench-tables-" + std::to_string(::getpid()));
    std::vector<std::pair<std::string, std::string>> tables;  // file name, class name
    std::size_t bytes = 0;

    Fixture() {
        // Clears what an earlier process with the same id may have left.
        fs::remove_all(root);
        std::string manifest = "[";
        for (int t = 0; t < 4; ++t) {
            vellGameData::TC_LANGUAGE_ARRAY language;
            for (int i = 0; i < 60000; ++i) {
                auto* row = language.add_items();
                row->set_id(i);
                row->set_key_language("module_txt_" + std::to_string(t) + "_" + std::to_string(i));
                // Row 27 gets 48 times "b" and then "27", so values differ in content and slightly
                // in length.
                row->set_value(std::string(48, static_cast<char>('a' + i % 26)) + std::to_string(i));
            }
            add("tc_language_big" + std::to_string(t), "TC_LANGUAGE", language.SerializeAsString(), manifest);
            vellGameData::TC_ITEM_ARRAY items;
            for (int i = 0; i < 40000; ++i) {
                auto* row = items.add_items();
                row->set_id(i);
                row->set_item_type(i % 7);
                row->set_quality(i % 5);
                row->set_open_get("1001,5;1002,7;" + std::to_string(i));
                row->set_key_name("item_txt_name_" + std::to_string(i));
                row->set_key_effect_desc("item_txt_effect_" + std::to_string(i));
                row->set_key_from_desc("item_txt_from_" + std::to_string(i));
            }
            add("tc_item_big" + std::to_string(t), "TC_ITEM", items.SerializeAsString(), manifest);
        }
        // Each entry ends in a comma, and the last one becomes the closing bracket. This needs at
        // least one entry, or the opening bracket would be overwritten.
        manifest.back() = ']';
        engine::assets::writeFileAtomic(root / "data/config_cn", manifest);
    }
    ~Fixture() { fs::remove_all(root); }

    // Writes one table and enters it in the list, the byte count and the manifest. Names go into
    // the JSON unescaped, so they must not contain quotes or backslashes. `bytes` leaves out the
    // manifest.
    void add(const std::string& file, const std::string& cls, const std::string& data,
             std::string& manifest) {
        engine::assets::writeFileAtomic(root / "data" / file, data);
        bytes += data.size();
        tables.emplace_back(file, cls);
        manifest += R"({"ExcelName":")" + file + R"(","ClassName":")" + cls + R"("},)";
    }
};

// Built at the first call and removed with its folder at program exit.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_ManifestLoad(benchmark::State& state) {
    // Called before the timed loop, so that writing the files is not measured.
    Fixture& f = fixture();
    ResMgr::setStore(std::make_unique<engine::assets::FileAssetStore>(f.root, f.root / "persistent"));
    for (auto _ : state) {
        // A new database for each iteration, so that none starts with tables already loaded; its
        // destruction is timed too.
        ProtoDatabase db;
        bool done = false;
        db.initData({{}, {}, [&] { done = true; }});
        while (!done) ResMgr::store().update();
        benchmark::DoNotOptimize(db.GetData<vellGameData::TC_ITEM>());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
    // The store is global, so it is taken down again before another benchmark runs.
    ResMgr::setStore(nullptr);
}
BENCHMARK(BM_ManifestLoad)->Unit(benchmark::kMillisecond);

void BM_BareParse(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // Like the store, keeps every table until all are in.
        std::vector<std::unique_ptr<google::protobuf::Message>> tables;
        // Reading the files is part of the measured time here too.
        for (const auto& [file, cls] : f.tables) {
            auto bytes = engine::assets::readFile(f.root / "data" / file);
            std::unique_ptr<google::protobuf::Message> t;
            if (cls == "TC_ITEM")
                t = std::make_unique<vellGameData::TC_ITEM_ARRAY>();
            else
                t = std::make_unique<vellGameData::TC_LANGUAGE_ARRAY>();
            // The partial form parses without demanding that required fields are set.
            t->ParsePartialFromString(*bytes);
            tables.push_back(std::move(t));
        }
        benchmark::DoNotOptimize(tables);
    }
    // The same byte count as in the manifest benchmark, which makes the two rates comparable.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

}  // namespace
