/*
 * Runs a private cupsd from a temporary folder and gives back what its queues print. The
 * constructor writes the configuration, compiles the sample drivers, starts the server and only
 * then adds the queues, since lpadmin and cupsreject need a server that answers. Each queue uses
 * the shell backend, which leaves a finished job as a file in "out". WaitForJob picks these files
 * up in the order of their job numbers and has them decoded into pages. The last number read is
 * kept across calls and restarts, so a job is handed out once.
 */
#include "tests/support/print_server.h"

#include <cups/cups.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <stdexcept>

namespace test {
namespace {

namespace fs = std::filesystem;

// @ stands for the server's folder.
constexpr char kFileSettings[] = R"(ServerRoot @/etc
ServerBin @/bin
RequestRoot @/spool
TempDir @/spool/tmp
CacheDir @/cache
StateDir @/state
ErrorLog @/log
AccessLog @/state/access
PageLog @/state/pages
Printcap @/state/printcap
)";

// MaxJobs 0 sets no limit, so the server does not drop old jobs to make room and CountJobs("all")
// can count them.
constexpr char kServerSettings[] = R"(Listen @/socket
ServerName localhost
Browsing No
DefaultShared No
WebInterface No
DefaultAuthType None
MaxJobs 0
PreserveJobFiles No
ErrorPolicy abort-job
<Policy default>
JobPrivateValues none
<Limit All>
Order deny,allow
</Limit>
</Policy>
)";

// What would go to the printer becomes the file <job number>.<queue>, once it is complete.
constexpr char kBackend[] = R"(#!/bin/sh
umask 022
cat "${6:--}" > "@/out/.$1" && mv "@/out/.$1" "@/out/$1.$PRINTER"
)";

// The search goes on behind the inserted text, so `to` may contain `from`: the "*cupsFilter:" edit
// of the office queue relies on this to put lines in front of that keyword. `from` must not be
// empty, or the loop would not end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string Run(const std::vector<std::string>& command) {
    const CommandResult result = RunCommand(command);
    if (result.exitCode != 0) throw std::runtime_error(command[0] + " failed: " + result.output);
    return result.output;
}

}  // namespace

int PrintedJob::Copies() const {
    int copies = 0;
    for (const PrintedPage& page : pages) copies += page.copies;
    return copies;
}

// By now m_variable has set CUPS_SERVER, for which m_folder had to exist: the order in which the
// members are declared matters.
PrintServer::PrintServer(const std::string& settings) {
    WriteConfiguration(settings);
    cupsSetServer(Address().c_str());  // libcups reads the variable only once in each thread
    Run({"ppdc", "-l", "en", "-d", m_folder / "drivers", "/usr/share/cups/drv/sample.drv"});
    Start();

    // These need the compiled drivers as well as the running server.
    SetQueue("zpl", "zebra");
    SetQueue("rejecting", "zebra");
    SetQueue("office", "laserjet",
             {{"cupsBitsPerColor 1", "cupsBitsPerColor 8"}, {"*cupsFilter:", R"(*HWMargins: 18 36 18 36
*CustomPageSize True: "pop pop pop <</PageSize[5 -2 roll]/ImagingBBox null>>setpagedevice"
*ParamCustomPageSize Width: 1 points 36 612
*ParamCustomPageSize Height: 2 points 36 1008
*ParamCustomPageSize WidthOffset: 3 points 0 0
*ParamCustomPageSize HeightOffset: 4 points 0 0
*ParamCustomPageSize Orientation: 5 int 0 0
*cupsFilter:)"}});
    // SetQueue makes every queue accept jobs, so the refusal has to come after it.
    Run({"/usr/sbin/cupsreject", "rejecting"});
    Run({"/usr/sbin/lpadmin", "-d", "zpl"});
}

// A stopped process acts on SIGTERM only once it is continued. The members go after this body,
// m_process before the folder it works in.
PrintServer::~PrintServer() {
    m_process->Signal(SIGCONT);  // a test may have frozen it
}

// Waiting lets the old server save its state and give up the socket before the new one reads and
// opens them.
void PrintServer::Restart() {
    m_process->Signal(SIGTERM);
    m_process->Wait();
    Start();
}

// With "-" in place of rastertohp, CUPS runs no filter after the raster is made, so the backend
// receives the raster itself. The edits are applied in turn, each to the result of the one before.
void PrintServer::SetQueue(const std::string& name, const std::string& driver, const PpdEdits& edits) {
    std::string ppd = Replaced(ReadFile(m_folder / "drivers" / (driver + ".ppd")), " 50 rastertohp", " 0 -");
    for (const auto& [from, to] : edits) ppd = Replaced(ppd, from, to);
    WriteFile(m_folder / "next.ppd", ppd);

    // Or the server would choose by the machine's paper size.
    const std::string paper = driver == "laserjet" ? "A4" : "w288h360";
    // The label size is in points: 288 x 360 is 4 x 5 inches. Behind -p, the option -E enables the
    // queue and lets it accept jobs.
    Run({"/usr/sbin/lpadmin", "-p", name, "-E", "-v", "tofile:/", "-P", m_folder / "next.ppd", "-o",
         "PageSize=" + paper});
}

// A file "7.zpl" gives the number 7. The backend's half-written ".7" gives 0, which is never above
// m_lastJobRead, so it is passed over.
PrintedJob PrintServer::WaitForJob() {
    std::map<int, fs::path> unread;
    bool idle = false;
    // The next number is taken at once. A gap is accepted only if the pass before had already
    // found the server idle, because a job may finish between the listing and the count. With 3
    // read and only 5 there, one more listing shows whether 4 has come after all.
    const bool came = WaitUntil([&] {
        for (const fs::path& file : fs::directory_iterator(m_folder / "out")) {
            const int number = std::atoi(file.filename().c_str());
            if (number > m_lastJobRead) unread[number] = file;
        }
        // A job before it may have been cancelled, or still be in another queue's driver.
        return unread.contains(m_lastJobRead + 1) ||
               (!unread.empty() && std::exchange(idle, UnfinishedJobCount() == 0));
    });
    if (!came) throw std::runtime_error("no job was printed: " + ReadFile(m_folder / "log"));

    // The map is sorted, so this is the lowest unread number.
    const auto& [number, file] = *unread.begin();
    m_lastJobRead = number;
    return {file.extension().string().substr(1), ReadPrinterData(file)};
}

// With -f cupsd stays in the foreground, so m_process is the server itself and can be signalled
// and waited for.
void PrintServer::Start() {
    m_process.reset();
    m_process.emplace(std::vector<std::string>{"/usr/sbin/cupsd", "-f", "-c", m_folder / "etc/cupsd.conf",
                                               "-s", m_folder / "etc/cups-files.conf"},
                      Environment{}, m_folder / "log");
    // The reply is compared word for word, hence the fixed locale.
    const auto answers = [] {
        return RunCommand({"lpstat", "-r"}, {{"LC_ALL", "C"}}).output == "scheduler is running\n";
    };
    // Watching the process too ends the wait early when cupsd gives up, for instance over a bad
    // line in `settings`.
    WaitUntil([&] { return !m_process->IsRunning() || answers(); });
    if (!m_process->IsRunning())
        throw std::runtime_error("cupsd did not start: " + ReadFile(m_folder / "log"));
}

void PrintServer::WriteConfiguration(const std::string& settings) const {
    // Under root the drivers run as "lp", who must be able to get in.
    using enum fs::perms;
    const auto open = owner_all | group_read | group_exec | others_read | others_exec;
    fs::permissions(m_folder.Path(), open);
    // create_directory makes one level only, so a parent must stand before its children. The
    // permissions are set separately because the umask cuts those of a new folder.
    for (const char* name : {"bin", "bin/backend", "cache", "out", "spool", "spool/tmp", "state"}) {
        fs::create_directory(m_folder / name);
        fs::permissions(m_folder / name, open);
    }
    // The backend writes here as an unprivileged user.
    fs::permissions(m_folder / "out", all);
    // ServerBin points into the folder, so the system's filters and helpers are linked in, while
    // the only backend is the one written below.
    for (const char* name : {"daemon", "filter"})
        fs::create_directory_symlink(fs::path("/usr/lib/cups") / name, m_folder / "bin" / name);

    const auto write = [this](const char* name, const std::string& text) {
        WriteFile(m_folder / name, Replaced(text, "@", m_folder.Path()));
    };
    write("etc/cups-files.conf", kFileSettings);
    // An @ in the caller's `settings` is replaced too.
    write("etc/cupsd.conf", kServerSettings + settings + "\n");
    write("bin/backend/tofile", kBackend);
    fs::permissions(m_folder / "bin/backend/tofile", open);
}

// lpstat prints a line for each job, so the line breaks are the count, and no output means 0. -W
// has effect only on an -o that follows it.
int PrintServer::CountJobs(const std::string& which) const {
    return static_cast<int>(std::ranges::count(Run({"lpstat", "-h", Address(), "-W", which, "-o"}), '\n'));
}

}  // namespace test
