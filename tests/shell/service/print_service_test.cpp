/*
 * Starts the print service through PrintServiceLauncher and checks the code and message of each
 * result, joined by Text into one string. The fixture points the configuration and runtime
 * variables into a temporary folder, where a test registers the program to start. The service runs
 * as a process of its own, so its state is polled with Becomes rather than read once.
 */
#include "shell/service/print_service.h"

#include <gmock/gmock.h>

#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/outside.h"
#include "tests/support/scoped_variable.h"

namespace {

class PrintService : public testing::Test {
protected:
    static std::string Text(const BridgeResult& result) {
        return std::to_string(result.ret) + " " + platform::ToUtf8(result.msg);
    }
    static bool Becomes(int state) {
        return test::WaitUntil([&] { return GetPrintServiceStatus().ret == state; });
    }

    const test::TempFolder m_folder;
    // The members below are built from m_folder, so it has to stay declared first.
    const std::filesystem::path m_config = m_folder / "config";
    // The first folder in the list is not created here, so a registration is found only if the
    // search goes on to the second.
    const test::ScopedVariable m_configFolders{"XDG_CONFIG_DIRS",
                                               (m_folder / "none:").string() + m_config.string()};
    const test::ScopedVariable m_runtimeFolder{"XDG_RUNTIME_DIR", m_folder.Path()};
    const test::OutsideProgram m_service{m_folder / "print service", test::kPrintServiceCommands};
};

TEST_F(PrintService, EachReasonForNotStartingIsNamed) {
    PrintServiceLauncher launcher;
    EXPECT_EQ(Text(launcher.StartPrintService()), "-1 未安装打印服务!");

    // 260 slashes still name the root folder, so it is the length that gives -2. The last path
    // exists but is a folder, which cannot be executed.
    const std::pair<std::string, std::string> cases[] = {
        {"", "-2 未安装打印服务!"},
        {std::string(260, '/'), "-2 未安装打印服务!"},
        {m_folder / "deleted", "-3 打印服务程序文件不存在!"},
        {m_folder.Path(), "-100 启动打印服务失败!"},
    };
    for (const auto& [path, expected] : cases) {
        test::RegisterPrintService(m_config, path);
        EXPECT_EQ(Text(launcher.StartPrintService()), expected) << path;
    }
}

TEST_F(PrintService, IsStartedWithoutAShellAndClosedOnlyByWhoeverStartedIt) {
    test::RegisterPrintService(m_config, m_service.Path());
    EXPECT_EQ(Text(DescribePrintServiceStatus()), "0 打印服务未启动");
    {
        PrintServiceLauncher starter;
        // The quotes join two words into one argument, while the semicolon and $(id) arrive as
        // plain text, which a shell would have interpreted.
        EXPECT_EQ(Text(starter.StartPrintService("-user \"张 三\" ; $(id)")), "0 启动打印服务成功!");
        EXPECT_THAT(m_service.TakeArguments(), testing::ElementsAre("-user", "张 三", ";", "$(id)"));
        ASSERT_TRUE(Becomes(1));

        // This second launcher is destroyed at the end of the statement; the service that it
        // merely found must still run afterwards.
        EXPECT_EQ(Text(PrintServiceLauncher().StartPrintService()), "1 打印服务已经运行!");
        EXPECT_EQ(Text(DescribePrintServiceStatus()), "1 打印服务已经运行!");
    }
    // The starter has just left its scope, which is what ends the service.
    EXPECT_TRUE(Becomes(0));
}

}  // namespace
