#pragma once
// The rows of the table files under tests/fixtures.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace vell::test {

// The rows of a fixture file: its " | "-separated fields, comments and blank lines left out.
inline std::vector<std::vector<std::string>> fixtureRows(const std::string& file) {
    std::ifstream in(std::string(VELL_FIXTURES) + "/" + file);
    EXPECT_TRUE(in) << file;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        for (std::size_t at = 0;;) {
            const auto bar = line.find(" | ", at);
            fields.push_back(line.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
            if (bar == std::string::npos) break;
            at = bar + 3;
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

}  // namespace vell::test
