#include <arpa/inet.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>

#include "server/text.h"
#include "server_test.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// A connection that sends nothing; -1 when refused.
int Connect(const char* host, int port) {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(host)}};
    if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return client;
    close(client);
    return -1;
}

}  // namespace

TEST_F(ServerTest, TellsItsTimeAndVersion) {
    EXPECT_EQ(Get("/api/").status, 200);
    const Json time = {{"i_time_now", mondayNoon}, {"s_time_now", "2025-01-06 12:00:00"}, {"time_zone", "+07:00"}};
    for (const char* path : {"/time", "/api/get_time", "/api//get_time"}) EXPECT_EQ(Get(path).Body(), time) << path;

    Start("9.1.0");
    EXPECT_EQ(Get("/api//player/servertime?v=1.0.0&pid=").Body()["version"], "9.1.0");
}

TEST_F(ServerTest, RefusesBadRequestsAndChangesNothing) {
    ASSERT_EQ(server::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const std::string stranger = Login("device-b")["pid"];
    const Json before = Login();
    const std::pair<Fields, int> saves[] = {
        {{{"sig", "0123"}}, 401},     {{{"pid", ""}}, 403},
        {{{"pid", stranger}}, 403},   {{{"pid", "' OR 1=1 --"}}, 403},
        {{{"gid", "5"}}, 400},        {{{"csc", "many"}}, 400},
        {{{"ece", "nan"}}, 400},      {{{"gem", "99999999999"}}, 400},
        {{{"nck", "\xff\xfe"}}, 400},
    };
    for (const auto& [fields, status] : saves) {
        const Response response = SaveRecord(fields);
        EXPECT_EQ(response.status, status) << fields.begin()->first;
        EXPECT_EQ(response.Body()["message"], status);
    }
    for (const char* body : {"", "no form", "uid=%zz&gid=4", "gid=4&uid=a%4", "gid=4&uid="}) {
        EXPECT_EQ(PostBody("/api/player/login", body).status, 400) << body;
    }
    EXPECT_EQ(SaveRecord({{"nck", std::string(3 << 20, 'a')}}).status, 413);
    EXPECT_EQ(Get("/api/player/login").status, 404);
    EXPECT_EQ(Signed("/api/player/delete").status, 404);
    EXPECT_EQ(Login(), before);
}

TEST_F(ServerTest, ServesNoFileOutsideItsFolders) {
    for (const char* name :
         {"../codes.yaml", "..%2Fcodes.yaml", "%2e%2e/%2e%2e/server/codes.yaml", "/etc/passwd", "", "*"}) {
        EXPECT_EQ(Get(std::string("/www/page/image_news/") + name).status, 404) << name;
        EXPECT_EQ(Get(std::string("/www/page/") + name).status, 404) << name;
    }
}

TEST_F(ServerTest, OwnsItsPortOnLoopbackAndStopsDespiteAnIdleClient) {
    const int port = server->Port();
    EXPECT_THROW(server::LocalServer({.dataDir = dataDir, .assetsDir = assetsDir, .port = port}), std::runtime_error);
    EXPECT_EQ(Connect("127.0.0.2", port), -1);

    const int idle = Connect("127.0.0.1", port);
    ASSERT_NE(idle, -1);
    EXPECT_EQ(Get("/time").status, 200);
    const auto start = Clock::now();
    server->Stop();
    EXPECT_LT(Clock::now() - start, 2s);
    EXPECT_EQ(Get("/time").status, 0);
    close(idle);
}

TEST_F(ServerTest, AnswersASaveWithinTwentyMilliseconds) {
    std::vector<Clock::duration> times;
    for (int i = 0; i < 51; ++i) {
        const auto start = Clock::now();
        ASSERT_EQ(SaveRecord({{"ple", std::to_string(i)}}).status, 200);
        times.push_back(Clock::now() - start);
    }
    std::sort(times.begin(), times.end());
    EXPECT_LT(times[times.size() / 2], 20ms);
}

TEST_F(ServerTest, AnAcceptedWriteSurvivesAKill) {
    server.reset();
    const std::string command =
        "echo $$; exec '" + (BinaryDir() / "wildmarch-server").string() + "' --data-dir '" + dataDir.string() + "'";
    FILE* output = popen(command.c_str(), "r");
    int process = 0;
    int port = 0;
    ASSERT_EQ(fscanf(output, "%d Listening on http://127.0.0.1:%d", &process, &port), 2);
    baseUrl = "http://127.0.0.1:" + std::to_string(port);
    EXPECT_EQ(SaveRecord({{"nck", "Survivor"}}).status, 200);
    kill(process, SIGKILL);
    pclose(output);

    Start();
    EXPECT_EQ(Login()["nck"], "Survivor");
}

TEST_F(ServerTest, MovesADamagedDatabaseAside) {
    server.reset();
    std::ofstream(dataDir / "server.db") << std::string(5000, 'x');
    Start();
    EXPECT_EQ(Login()["nck"], "PAVO");
    EXPECT_EQ(std::filesystem::file_size(dataDir / "server.db.damaged"), 5000);
}

TEST_F(ServerTest, NamesTheLineOfAMistakeInItsData) {
    std::filesystem::copy(assetsDir / "server", dataDir / "server", std::filesystem::copy_options::recursive);
    std::ofstream(dataDir / "server/discounts.yaml") << "dmd:\n  percent: [10]\n  evry: 7\n";
    assetsDir = dataDir;
    try {
        Start();
        FAIL() << "started";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(Contains(error.what(), "discounts.yaml:3: unknown name evry")) << error.what();
    }
}
