#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/printed_pages.h"
#include "tests/support/scoped_variable.h"

namespace test {

struct PrintedJob {
    std::string queue;
    std::vector<PrintedPage> pages;

    // How many sheets come out.
    int Copies() const;
};

// A CUPS server of the test's own, with real drivers, whose printers are files. While it lives it is the
// print server of this process and of the programs that it starts. Its queues:
//
//   zpl        the default: CUPS's ZPL label driver at 203 dpi
//   office     A4 at 300 dpi in shades of grey, with margins; it takes custom sizes and is sent PDF
//   rejecting  accepts no job
class PrintServer {
public:
    using PpdEdits = std::vector<std::pair<std::string, std::string>>;

    // `settings` are further lines for cupsd.conf.
    explicit PrintServer(const std::string& settings = {});
    ~PrintServer();

    // Adds or changes a queue. `driver` is one of CUPS's samples, such as "zebra" or "laserjet", with each
    // first text of `edits` replaced by the second. The raster for "laserjet" is kept, not turned into PCL.
    void SetQueue(const std::string& name, const std::string& driver, const PpdEdits& edits = {});

    // Stops the server, which saves its queues and jobs, and starts it again on the same socket. One that a
    // test has killed instead has saved only what it had a while before: it forgets its latest jobs, and
    // numbers the next ones as it did those.
    void Restart();

    // The next job in the order of submission, once its driver has finished. Throws when none comes.
    PrintedJob WaitForJob();

    // How many jobs the server has had, in whatever state; and how many of them have yet to end.
    int JobCount() const { return CountJobs("all"); }
    int UnfinishedJobCount() const { return CountJobs("not-completed"); }

    // The value of CUPS_SERVER.
    std::string Address() const { return m_folder / "socket"; }

    ChildProcess& Process() { return *m_process; }

private:
    void Start();
    void WriteConfiguration(const std::string& settings) const;
    int CountJobs(const std::string& which) const;

    TempFolder m_folder;
    ScopedVariable m_variable{"CUPS_SERVER", Address()};
    std::optional<ChildProcess> m_process;
    int m_lastJobRead = 0;
};

}  // namespace test
