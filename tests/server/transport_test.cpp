/*
 * Tests how the server behaves as a network program: its replies to malformed requests, its port,
 * slow or silent clients, restarts and damaged files. Most tests use the fixture's server inside
 * the test process, while the ones about kills and many quiet clients also start the server's own
 * binary on the same data folder. Raw sockets stand in where libcurl would always send a whole
 * request. A test that changes servers must first stop the old one and then point baseUrl at the
 * new one, because the fixture's request helpers read it.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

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
    // Only a failed socket is closed here; one that is returned belongs to the caller.
    close(client);
    return -1;
}

// Of a client that has gone quiet: nothing, half a head, or a head and half its body.
int HalfRequest(int port, int kind) {
    static const std::string parts[] = {"", "POST /api/player/save HTTP/1.1\r\nHost: 127.0.0.1",
                                        "POST /api/player/save HTTP/1.1\r\nContent-Length: 300\r\n\r\ngid=4&"};
    const int client = Connect("127.0.0.1", port);
    // The kind wraps round, so 300 calls with 0 to 299 give a hundred clients of each sort.
    const std::string& part = parts[kind % std::size(parts)];
    if (client != -1 && !part.empty()) EXPECT_EQ(send(client, part.data(), part.size(), 0), std::ssize(part));
    return client;
}

// The server as a program of its own, until killed.
class AloneServer {
public:
    AloneServer(const std::filesystem::path& binaryDir, const std::filesystem::path& dataDir) {
        // The shell prints its own process id and exec then puts the server in its place under
        // that same id, so the kill below reaches the server and not a shell around it.
        const std::string command =
            "echo $$; exec '" + (binaryDir / "wildmarch-server").string() + "' --data-dir '" + dataDir.string() + "'";
        output = popen(command.c_str(), "r");
        // This read waits until the server has printed its address, so the object is ready for
        // requests once it is built. The space in the format also takes the line break after the
        // process id.
        EXPECT_EQ(fscanf(output, "%d Listening on http://127.0.0.1:%d", &process, &port), 2);
    }
    ~AloneServer() {
        // SIGKILL gives the server no chance to finish its writes. It must come before pclose,
        // which waits for the process to end.
        kill(process, SIGKILL);
        pclose(output);
    }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port); }

    int port = 0;

private:
    FILE* output = nullptr;
    int process = 0;
};

}  // namespace

TEST_F(ServerTest, TellsItsTimeAndVersion) {
    EXPECT_EQ(Get("/api/").status, 200);
    const Json time = {{"i_time_now", mondayNoon}, {"s_time_now", "2025-01-06 12:00:00"}, {"time_zone", "+07:00"}};
    for (const char* path : {"/time", "/api/get_time", "/api//get_time"}) EXPECT_EQ(Get(path).Body(), time) << path;

    Start("9.1.0");
    // The reply must name the server's own version, not the 1.0.0 that the client sends.
    EXPECT_EQ(Get("/api//player/servertime?v=1.0.0&pid=").Body()["version"], "9.1.0");
}

TEST_F(ServerTest, RefusesBadRequestsAndChangesNothing) {
    // The tests sign with the server's own function, so a wrong digest would agree on both sides;
    // this known value pins it from outside.
    ASSERT_EQ(server::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The stranger has to be a real player, so that its pid is refused for not belonging to the
    // uid. The second login makes device-a the current player again.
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
    // 3 << 20 is 3145728 bytes, or 3 MiB, before the other fields are added.
    EXPECT_EQ(SaveRecord({{"nck", std::string(3 << 20, 'a')}}).status, 413);
    EXPECT_EQ(Get("/api/player/login").status, 404);
    EXPECT_EQ(Signed("/api/player/delete").status, 404);
    // The whole record is compared, so a single field let through by one of the refused requests
    // would show.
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

    // The connection stays open and silent during the stop, which must not wait for it. Afterwards
    // a status of 0 means that nobody answers.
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
    // The median of 51 sorted times is the one at index 25, so a few slow writes do not fail the
    // test.
    EXPECT_LT(times[times.size() / 2], 20ms);
}

// Read and write by hand, as the game's client never does: a head in pieces, a wait for leave to send the body.
TEST_F(ServerTest, AnswersARequestThatArrivesInPieces) {
    const int client = Connect("127.0.0.1", server->Port());
    const std::string body = "uid=device-a&plf=1&gid=4";
    // The first piece ends in "\r" and the second begins with "\n": the server must recognise a
    // line end that is split between two reads.
    const std::string pieces[] = {"POST /api/player/login HTTP/1.1\r\nHost: 127.0.0.1\r", "\nExpect: 100-continue\r\n",
                                  "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n"};
    for (const std::string& piece : pieces) {
        ASSERT_EQ(send(client, piece.data(), piece.size(), 0), std::ssize(piece));
        std::this_thread::sleep_for(20ms);
    }
    std::string reply(4096, '\0');
    // No byte of the body has been sent yet, so a server that waited for it without answering
    // would leave both sides waiting here.
    ASSERT_GT(recv(client, reply.data(), reply.size(), 0), 0);
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 100 Continue\r\n\r\n")) << reply;
    for (const std::string& piece : {body.substr(0, 5), body.substr(5)}) {
        ASSERT_EQ(send(client, piece.data(), piece.size(), 0), std::ssize(piece));
        std::this_thread::sleep_for(20ms);
    }
    std::string answer;
    // The loop ends when recv returns 0, which means that the test relies on the server to close
    // the connection after its answer.
    for (ssize_t size = 0; (size = recv(client, reply.data(), reply.size(), 0)) > 0;) answer.append(reply.data(), size);
    close(client);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 OK\r\n")) << answer;
    EXPECT_TRUE(Contains(answer, "\"pid\":\"" + pid + "\"")) << answer;
}

// Each quiet client used to hold one of the server's few threads for 10 s, and the game gives up after 6.
TEST_F(ServerTest, KeepsAnsweringHoweverManyClientsGoQuiet) {
    const auto answersAtOnce = [this](int port) {
        // The quiet connections stay open until both requests are answered and timed; closing them
        // earlier would free whatever they hold.
        std::vector<int> quiet;
        for (int i = 0; i < 300; ++i) quiet.push_back(HalfRequest(port, i));
        EXPECT_EQ(std::ranges::count(quiet, -1), 0);
        const auto start = Clock::now();
        EXPECT_EQ(SaveRecord({{"nck", "Patient"}}).status, 200);
        EXPECT_EQ(Get("/time").status, 200);
        EXPECT_LT(Clock::now() - start, 2s);
        for (const int client : quiet) close(client);
    };
    answersAtOnce(server->Port());

    // The fixture's server lets go of the data folder before the other program opens it. The
    // player's ids stay valid, since the account is in that folder.
    server.reset();
    const AloneServer alone(BinaryDir(), dataDir);
    baseUrl = alone.BaseUrl();
    answersAtOnce(alone.port);
}

TEST_F(ServerTest, AnAcceptedWriteSurvivesAKill) {
    server.reset();
    {
        const AloneServer alone(BinaryDir(), dataDir);
        baseUrl = alone.BaseUrl();
        // The block ends right after the 200, and the server is killed there: whatever was
        // accepted must already be in the folder.
        EXPECT_EQ(SaveRecord({{"nck", "Survivor"}}).status, 200);
    }
    Start();
    EXPECT_EQ(Login()["nck"], "Survivor");
}

TEST_F(ServerTest, MovesADamagedDatabaseAside) {
    server.reset();
    // 5000 letters are no database. The start must succeed with new, empty data, and the renamed
    // file must keep its full size.
    std::ofstream(dataDir / "server.db") << std::string(5000, 'x');
    Start();
    EXPECT_EQ(Login()["nck"], "PAVO");
    EXPECT_EQ(std::filesystem::file_size(dataDir / "server.db.damaged"), 5000);
}

TEST_F(ServerTest, NamesTheLineOfAMistakeInItsData) {
    // The mistake goes into a copy, so the real assets stay as they are. "evry" stands on the
    // third line of the text written below, hence the ":3:" in the expected message.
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
