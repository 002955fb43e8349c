/*
 * Runs a server inside the test process and speaks to it through libcurl. SetUp fixes the time
 * zone, makes a temporary folder, starts the server and logs in; the login stores the uid and pid
 * that Sign adds to later forms. A signed request passes through Sign, Post and PostBody to Fetch,
 * which returns the status and text. Restarting keeps the data folder, so tests can check what was
 * stored.
 */
#include "server_test.h"

#include <curl/curl.h>

#include <cstdlib>

#include "server/text.h"

namespace {

// libcurl passes the byte count as the third argument, and a return value other than that count
// would abort the transfer.
std::size_t Append(char* data, std::size_t, std::size_t size, void* text) {
    static_cast<std::string*>(text)->append(data, size);
    return size;
}

Response Fetch(const std::string& url, const std::string* body) {
    Response response;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // Without this, libcurl would resolve "../" itself and the server would never see such paths.
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.text);
    // libcurl keeps only the pointer, so the body must live until the request is done. A null body
    // leaves the request a GET.
    if (body) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->c_str());
    curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);
    return response;
}

std::string Escape(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

}  // namespace

void ServerTest::SetUp() {
    // POSIX counts zones westwards, so "-7" means seven hours ahead of UTC.
    setenv("TZ", "TEST-7", 1);
    tzset();
    std::string folder = std::filesystem::temp_directory_path() / "wildmarch-server-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    dataDir = folder;
    assetsDir = BinaryDir() / ASSETS_FROM_BINARY;
    Start();
    Login();
}

void ServerTest::TearDown() {
    // The server must stop before its folder is deleted under it.
    server.reset();
    std::filesystem::remove_all(dataDir);
}

void ServerTest::Start(const std::string& version) {
    server.emplace(server::Options{
        .dataDir = dataDir, .assetsDir = assetsDir, .clock = [this] { return now.load(); }, .version = version});
    // The new server may listen on another port, so the address is read again.
    baseUrl = server->BaseUrl();
}

std::filesystem::path ServerTest::BinaryDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

Response ServerTest::Get(const std::string& path) const { return Fetch(baseUrl + path, nullptr); }

Response ServerTest::PostBody(const std::string& path, const std::string& body) const {
    return Fetch(baseUrl + path, &body);
}

Response ServerTest::Post(const std::string& path, const Fields& fields) const {
    std::string body;
    for (const auto& [name, value] : fields) body += (body.empty() ? "" : "&") + name + "=" + Escape(value);
    return PostBody(path, body);
}

Fields ServerTest::Sign(Fields fields, const std::vector<std::string>& signedFields) const {
    // insert keeps what the caller gave, so a test can sign a wrong pid or gid; emplace below
    // likewise keeps a given sig. A signed name that is absent makes at() throw.
    fields.insert({{"gid", "4"}, {"pid", pid}, {"uid", uid}});
    std::string text;
    for (const std::string& name : signedFields) text += fields.at(name);
    fields.emplace("sig", server::Md5Hex(text + fields["gid"] + fields["pid"] + fields["uid"]));
    return fields;
}

Response ServerTest::Signed(const std::string& path, Fields fields,
                            const std::vector<std::string>& signedFields) const {
    return Post(path, Sign(std::move(fields), signedFields));
}

Json ServerTest::Login(const std::string& device) {
    const Json record = Post("/api/player/login", {{"uid", device}, {"plf", "1"}, {"gid", "4"}}).Body();
    uid = device;
    pid = record.at("pid");
    return record;
}

Response ServerTest::SaveRecord(Fields fields) const {
    // The signature needs both fields, so they get defaults that a test may override.
    fields.insert({{"gem", "20"}, {"cin", "1500"}});
    return Signed("/api//player/save", fields, {"gem", "cin"});
}
