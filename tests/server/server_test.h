#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "server/local_server.h"

using Json = nlohmann::json;
using Fields = std::map<std::string, std::string>;

struct Response {
    long status = 0;  // 0 when nothing answered
    std::string text;

    Json Body() const { return Json::parse(text); }
};

// A real server on an empty data folder, with a clock to move and a player logged in, spoken to through libcurl.
class ServerTest : public testing::Test {
protected:
    static constexpr std::int64_t hour = 3600;
    static constexpr std::int64_t day = 24 * hour;
    static constexpr std::int64_t mondayNoon = 1736139600;  // 6 January 2025 in the tests' zone, GMT+7

    void SetUp() override;
    void TearDown() override;
    // Stops the server that runs, if any, first.
    void Start(const std::string& version = "");
    static std::filesystem::path BinaryDir();

    Response Get(const std::string& path) const;
    Response PostBody(const std::string& path, const std::string& body) const;
    Response Post(const std::string& path, const Fields& fields) const;
    // Adds the player's ids and a signature over the named fields and them.
    Fields Sign(Fields fields = {}, const std::vector<std::string>& signedFields = {}) const;
    Response Signed(const std::string& path, Fields fields = {},
                    const std::vector<std::string>& signedFields = {}) const;

    // Becomes that device's player.
    Json Login(const std::string& device = "device-a");
    Response SaveRecord(Fields fields) const;

    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::atomic<std::int64_t> now = mondayNoon;
    std::optional<server::LocalServer> server;
    std::string baseUrl;
    std::string uid;
    std::string pid;
};

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
