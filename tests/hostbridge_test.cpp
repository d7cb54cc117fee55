/*
 * Covers the ways a command can leave the game. RecordingHost keeps commands in memory, HostBridge
 * passes them to whichever host is set for the current engine, and DesktopHost writes them to a
 * log file as one escaped line each. The desktop tests work in a temporary folder of their own and
 * read the file back after sending.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/hostbridge/DesktopHost.h"
#include "platform/hostbridge/HostBridge.h"
#include "platform/hostbridge/RecordingHost.h"

namespace {

namespace fs = std::filesystem;

TEST(HostTest, RecordingHostKeepsCommandsInOrderUntilCleared) {
    sk::RecordingHost host;
    host.Send("onReady", "");
    host.Send("TestADShowNative", "105");
    host.Send("TestADShowNative", "101");
    EXPECT_EQ(host.Commands(),
              (std::vector<sk::HostCommand>{
                  {"onReady", ""}, {"TestADShowNative", "105"}, {"TestADShowNative", "101"}}));
    host.Clear();
    EXPECT_TRUE(host.Commands().empty());
    host.Send("YinSiZhengCe", "");
    EXPECT_EQ(host.Commands(), (std::vector<sk::HostCommand>{{"YinSiZhengCe", ""}}));
}

TEST(HostTest, BridgeAlwaysHasAHostAndRoutesToTheOneSet) {
    sk::Engine engine;  // the bridge reaches the host of the current engine
    // Null does not mean "no host": it selects the built-in one, so callers may use Current()
    // without a check.
    sk::HostBridge::Set(nullptr);
    ASSERT_NE(sk::HostBridge::Current(), nullptr);
    sk::HostBridge::Current()->Send("onReady", "");  // the built-in host only logs

    sk::RecordingHost recorder;
    sk::HostBridge::Set(&recorder);
    EXPECT_EQ(sk::HostBridge::Current(), &recorder);
    sk::HostBridge::Current()->Send("ADShowQuit", "x");
    EXPECT_EQ(recorder.Commands(), (std::vector<sk::HostCommand>{{"ADShowQuit", "x"}}));

    // The bridge holds the plain address of a local recorder, so it is detached before the
    // recorder goes out of scope.
    sk::HostBridge::Set(nullptr);
    EXPECT_NE(sk::HostBridge::Current(), &recorder);
    EXPECT_NE(sk::HostBridge::Current(), nullptr);
}

class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "skylark-host-XXXXXX").string();
        // mkdtemp replaces the X's in place with a unique ending, so the pattern must be a
        // writable string and afterwards holds the real path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        logPath = (dir / "host.log").string();
        // The error list is shared, and the tests below count its entries.
        sk::log::ClearErrors();
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code form reports a failed removal without throwing out of TearDown.
        fs::remove_all(dir, ec);
    }
    std::string ReadLog() const {
        // Binary mode keeps the bytes as written, so line ends are compared exactly.
        std::ifstream in(logPath, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }
    fs::path dir;
    std::string logPath;
};

// Tabs and line breaks inside a parameter are escaped, since a raw tab separates the fields and a
// raw newline ends the line. Backslashes are doubled, so the path "\n.png" cannot be mistaken for
// an escaped newline. Non-ASCII text passes unchanged.
TEST_F(DesktopHostTest, WritesOneEscapedLinePerCommandAndAppends) {
    struct Case {
        std::string command, parameter, line;
    };
    const std::vector<Case> cases = {
        {"TestADShowNative", "103", "TestADShowNative\t103"},
        {"onReady", "", "onReady\t"},
        {"ADShowAlert", "first line\nsecond line", "ADShowAlert\tfirst line\\nsecond line"},
        {"ADShowTost", "a\tb\r\n", "ADShowTost\ta\\tb\\r\\n"},
        {"CustomizeImg", "C:\\pics\\n.png", "CustomizeImg\tC:\\\\pics\\\\n.png"},
        {"onChannelInfo", "{\"channel\": \"\u6d4b\u8bd5\"}",
         "onChannelInfo\t{\"channel\": \"\u6d4b\u8bd5\"}"},
    };
    // Text already in the file must survive, which shows that the host appends.
    std::string expected = "kept from an earlier run\n";
    { std::ofstream(logPath) << expected; }
    {
        sk::DesktopHost host(logPath);
        ASSERT_TRUE(host.HasLogFile());
        for (const Case& c : cases) {
            host.Send(c.command, c.parameter);
            expected += c.line + "\n";
            // Flushed per command: the file is complete while the host is still alive.
            EXPECT_EQ(ReadLog(), expected) << c.command;
        }
    }
    EXPECT_TRUE(sk::log::Errors().empty());
}

// The parent folder does not exist, so opening fails. Two sends still leave a single error, and it
// names the path.
TEST_F(DesktopHostTest, UnopenableLogFileIsReportedOnceAndSendsStillWork) {
    sk::DesktopHost host((dir / "missing-folder" / "host.log").string());
    EXPECT_FALSE(host.HasLogFile());
    host.Send("onReady", "");
    host.Send("ADShowQuit", "");
    ASSERT_EQ(sk::log::Errors().size(), 1u);
    EXPECT_NE(sk::log::Errors().front().find("missing-folder"), std::string::npos);
}

}  // namespace
